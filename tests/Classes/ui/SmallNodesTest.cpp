/*
 * Checks that a clipping node hands its opacity down one level of the tree, and that a NodeStatus
 * lives until the frame ends unless someone retains it.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "core/Node.h"
#include "ui/GameClippingNode.h"
#include "ui/NodeStatus.h"

namespace {

using SmallNodesTest = tv2test::GameTestFixture;

TEST_F(SmallNodesTest, ClippingOpacityReachesDirectChildrenOnly) {
    GameClippingNode* clip = GameClippingNode::create();
    ASSERT_NE(clip, nullptr);
    engine::Node* child = engine::Node::create();
    engine::Node* grandchild = engine::Node::create();
    clip->addChild(child);
    child->addChild(grandchild);
    clip->setOpacity(100);
    EXPECT_EQ(clip->getOpacity(), 100);
    EXPECT_EQ(child->getOpacity(), 100);
    // 255 is the untouched default: the child received 100 but didn't pass it on.
    EXPECT_EQ(grandchild->getOpacity(), 255);
}

// create() leaves the one reference to the autorelease pool, which gives it up when the frame
// ends. The retained object goes from 2 to 1 and keeps its fields; the other must not be used
// after stepFrames().
TEST_F(SmallNodesTest, ANodeStatusLastsTheFrameUnlessRetained) {
    NodeStatus* kept = NodeStatus::create();
    kept->retain();
    NodeStatus* dropped = NodeStatus::create();
    EXPECT_EQ(dropped->getNode(), nullptr);
    EXPECT_EQ(dropped->getOpacity(), 255);
    EXPECT_EQ(dropped->getLayerID(), -1);
    engine::Node* node = engine::Node::create();
    kept->setNode(node);
    kept->setOpacity(40);
    kept->setLayerID(103);
    EXPECT_EQ(dropped->getReferenceCount(), 1u);
    stepFrames(1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(kept->getNode(), node);
    EXPECT_EQ(kept->getOpacity(), 40);
    EXPECT_EQ(kept->getLayerID(), 103);
    kept->release();
}

}  // namespace
