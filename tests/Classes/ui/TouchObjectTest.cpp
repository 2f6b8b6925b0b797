// Touch objects: one rectangle per tag on a layer, placed from UI space.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/TouchObject.h"

using namespace engine;

namespace {

// Opens the game's layers on a 640 x 1136 view, places touch objects with setTouchPoint and reads
// back their parent, tag and box. UI y counts down from the top while a node's box counts up from
// the bottom, so an expected y is 1136 - y - height. The view size has to be set before the layers
// open, and the layers close before the base fixture goes down.
class TouchObjectTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayersOnView();
    }
    void TearDown() override {
        tv2test::GameWorld::closeLayers();
        tv2test::GameTestFixture::TearDown();
    }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }
};

TEST_F(TouchObjectTest, TheRectangleCoversItsUIArea) {
    TouchObject* object = TouchObject::setTouchPoint(30, 10, 100, 80, 40, 7);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getParent(), layer(30));
    EXPECT_EQ(object->getTag(), 7);
    EXPECT_EQ(object->getAnchorPoint(), Vec2(0, 0));
    const Rect box = object->getBoundingBox();
    EXPECT_EQ(box, Rect(10, 1136 - 140, 80, 40)) << "engine y from H - 140 to H - 100";
    EXPECT_EQ(object->getSpriteButton(), nullptr);
    // The same object is placed again, now 6 high at UI y 0, so its engine y is 1136 - 0 - 6 =
    // 1130.
    object->init(0, 0, 5, 6, 8);
    EXPECT_EQ(object->getBoundingBox(), Rect(0, 1130, 5, 6)) << "init again moves, resizes and retags";
    EXPECT_EQ(object->getTag(), 8);
    EXPECT_EQ(TouchObject::setTouchPoint(5000, 0, 0, 1, 1, 1), nullptr) << "no such layer";
}

TEST_F(TouchObjectTest, ATagIsUniqueOnItsLayer) {
    Node* untagged = Node::create();
    layer(30)->addChild(untagged);
    TouchObject* first = TouchObject::setTouchPoint(30, 0, 0, 10, 10, 3);
    TouchObject* other = TouchObject::setTouchPoint(31, 0, 0, 10, 10, 3);
    TouchObject* second = TouchObject::setTouchPoint(30, 50, 50, 20, 20, 3);
    EXPECT_EQ(first->getParent(), nullptr) << "replaced";
    EXPECT_EQ(second->getParent(), layer(30));
    EXPECT_EQ(other->getParent(), layer(31)) << "another layer keeps its own";
    // The two are the untagged node and the second object; the first has left the layer.
    EXPECT_EQ(layer(30)->getChildrenCount(), 2u);
    // A node that was never given a tag carries INVALID_TAG too, so replacing by that value would
    // throw out the unrelated node.
    TouchObject::setTouchPoint(30, 0, 0, 1, 1, Node::INVALID_TAG);
    EXPECT_EQ(untagged->getParent(), layer(30)) << "an untagged object replaces nothing";
    SpriteButton* button = SpriteButton::create(31, 0, 0, 0, GameSprite::createFill(4, 4, Color3B(1, 2, 3)), nullptr);
    second->setSpriteButton(button);
    EXPECT_EQ(second->getSpriteButton(), button);
}

}  // namespace
