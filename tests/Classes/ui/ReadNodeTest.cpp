/*
 * Reads single pixels of a drawn frame through a reader node in the scene. The read happens while
 * the frame is rendered, so each case sets the point, renders, and only then looks at the pixel.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "core/Scene.h"
#include "ui/ReadNode.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

using ReadNodeTest = tv2test::GameRenderSceneFixture;

TEST_F(ReadNodeTest, ReadsThePixelUnderItsPointWhenTheRendererReachesIt) {
    if (IsSkipped()) return;
    GameSprite* red = GameSprite::createFill(16, 16, Color3B(255, 0, 0));
    place(red, 8, 8);
    ReadNode* reader = ReadNode::getInstance();
    scene->addChild(reader, 10);
    struct Case {
        Vec2 point;
        uint8_t r, a;
    };
    // The red square spans 8 to 24 on both axes. The point 23.9 must fall in column 23, the last
    // red one; rounding up to 24 would miss it.
    const Case cases[] = {{Vec2(12.7f, 12.2f), 255, 255}, {Vec2(40, 40), 0, 255} /* the window clears to opaque black */, {Vec2(23.9f, 8), 255, 255}};
    for (const Case& c : cases) {
        reader->setReadPoint(c.point);
        renderFrame();
        EXPECT_EQ(reader->getPixel()[0], c.r) << c.point.x << "," << c.point.y;
        EXPECT_EQ(reader->getPixel()[3], c.a) << c.point.x << "," << c.point.y;
    }
    reader->removeFromParent();
}

}  // namespace
