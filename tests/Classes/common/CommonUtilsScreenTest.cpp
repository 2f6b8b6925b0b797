/*
 * Checks the CommonUtils functions that depend on the screen: canvas size and offset, the flip
 * between a y counted down from the top and one counted up from the bottom, and hit tests for
 * touches. The fixture sets a view of 852 by 1136, so without a layer height the flip is 1136 - y.
 * A layer can be given as a node or as an id resolved through LayerManager, and the tests expect
 * the same results from both forms.
 */
#include "common/CommonUtils.h"

#include "GameWorld.h"
#include "core/Node.h"
#include "core/Touch.h"
#include "player/UserState.h"
#include "ui/LayerManager.h"

namespace {

using engine::Vec2;

class CommonUtilsScreen : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // This follows the base SetUp so that the view set here is the one in force when a test
        // body starts.
        useView(852, 1136, 852, 1136, engine::ResolutionPolicy::EXACT_FIT);
    }
    // The caller gives y counted from the top. The touch carries that point and its flipped twin,
    // so y 110 is also stored as 1026, the space in which the buttons below are placed.
    static engine::Touch* touchAt(float x, float yDown) {
        engine::Touch* t = engine::Touch::create();
        t->setTouchInfo(1, Vec2(x, yDown), Vec2(x, 1136 - yDown));
        return t;
    }
};

TEST_F(CommonUtilsScreen, SizesAndCanvasOffsets) {
    EXPECT_EQ(CommonUtils::getScreenWidth(), 852);
    EXPECT_EQ(CommonUtils::getScreenHeight(), 1136);
    EXPECT_EQ(CommonUtils::getGameCanvasWidth(), 640);
    EXPECT_EQ(CommonUtils::getGameCanvasHeight(), 1136);
    // The view is wider than the canvas, so the canvas start is negative: (640 - 852) / 2 = -106.
    EXPECT_EQ(CommonUtils::getScreenStartX(), -106);
    EXPECT_EQ(CommonUtils::getScreenStartY(), 0);
    useView(640, 961, 640, 961, engine::ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(CommonUtils::getScreenStartX(), 0);
}

TEST_F(CommonUtilsScreen, ConvertFlipsYAgainstLayerOrWindow) {
    EXPECT_EQ(CommonUtils::convertPosition(10, 100), Vec2(10, 1036));
    EXPECT_EQ(CommonUtils::convertPosition(Vec2(0, 0)), Vec2(0, 1136));
    // The UI form undoes the first conversion: 1136 - 100 = 1036, and 1136 - 1036 = 100.
    EXPECT_EQ(CommonUtils::convertUIPosition(10, 1036), Vec2(10, 100));
    engine::Node* layer = engine::Node::create();
    layer->setContentSize(engine::Size(640, 960));
    // A layer with a height replaces the window in the flip: 960 - 60 = 900, where the window
    // would give 1076.
    EXPECT_EQ(CommonUtils::convertPosition(layer, 5, 60), Vec2(5, 900));
    EXPECT_EQ(CommonUtils::convertUIPosition(layer, 5, 900), Vec2(5, 60));
    // A layer without height falls back to the window.
    layer->setContentSize(engine::Size(640, 0));
    EXPECT_EQ(CommonUtils::convertPosition(layer, 5, 60), Vec2(5, 1076));
    EXPECT_EQ(CommonUtils::convertPosition(nullptr, 5, 60), Vec2(5, 1076));
}

TEST_F(CommonUtilsScreen, ContainsPointInUiSpace) {
    engine::Rect rect(100, 200, 50, 40);  // top-left at (100, 200), down to y 240
    EXPECT_TRUE(CommonUtils::containsPoint(rect, Vec2(120, 220)));
    EXPECT_TRUE(CommonUtils::containsPoint(rect, Vec2(100, 200)));
    // The far corner still counts as inside: x runs from 100 to 150 and y from 200 to 240, with
    // all edges included.
    EXPECT_TRUE(CommonUtils::containsPoint(rect, Vec2(150, 240)));
    EXPECT_FALSE(CommonUtils::containsPoint(rect, Vec2(120, 199)));
    EXPECT_FALSE(CommonUtils::containsPoint(rect, Vec2(120, 241)));
    EXPECT_FALSE(CommonUtils::containsPoint(rect, Vec2(151, 220)));
}

TEST_F(CommonUtilsScreen, TouchOnTaggedChildHonoursLayerOffset) {
    engine::Node* layer = engine::Node::create();
    // The offset moves the button's box from x 20..120 to x 126..226, so a touch at x 130 hits and
    // one at x 30 misses.
    layer->setPosition(106, 0);
    engine::Node* button = engine::Node::create();
    button->setContentSize(engine::Size(100, 50));
    button->setAnchorPoint(Vec2(0, 0));
    button->setPosition(20, 1000);  // engine space: x 20..120, y 1000..1050 before the layer offset
    layer->addChild(button, 0, 7);

    EXPECT_TRUE(CommonUtils::isTouchTag(touchAt(130, 110), layer, 7));   // (130, 1026) in engine space
    EXPECT_FALSE(CommonUtils::isTouchTag(touchAt(30, 110), layer, 7));   // left of the moved box
    // y 200 from the top is 936 in engine space, under the box that starts at 1000.
    EXPECT_FALSE(CommonUtils::isTouchTag(touchAt(130, 200), layer, 7));
    EXPECT_FALSE(CommonUtils::isTouchTag(touchAt(130, 110), layer, 8));  // no such child
    // The cast selects the form that takes a node instead of a tag; a null node counts as not
    // touched.
    EXPECT_FALSE(CommonUtils::isTouchTag(touchAt(130, 110), layer, static_cast<engine::Node*>(nullptr)));
    // Without a layer no offset is added, so the box is x 20..120 again and the touch that missed
    // above now hits.
    EXPECT_TRUE(CommonUtils::isTouchTag(touchAt(30, 110), nullptr, button));
}

TEST_F(CommonUtilsScreen, StatusBarIsDrawnForOddAspectTypes) {
    const std::pair<int, bool> table[] = {{0, false}, {3, true}, {4, false}, {9, true}, {17, true}};
    for (const auto& [type, drawn] : table) {
        // isDrawStatusBar takes no argument and follows the type held in the shared UserState, so
        // each row has to set it before asking.
        UserState::shared()->setDeviceAspectType(type);
        EXPECT_EQ(CommonUtils::isDrawStatusBar(), drawn) << "aspect type " << type;
    }
}

TEST_F(CommonUtilsScreen, LayerIdFormsUseTheLayerManagersLayer) {
    tv2test::GameWorld::openLayers();
    GameLayer* layer = LayerManager::getInstance()->get(12);
    // The layers must be opened before this lookup; the assertion ends the test here instead of
    // letting a null layer be used below.
    ASSERT_NE(layer, nullptr);
    layer->setContentSize(engine::Size(640, 960));
    EXPECT_EQ(CommonUtils::convertPosition(12, 5, 60), Vec2(5, 900));
    EXPECT_EQ(CommonUtils::convertUIPosition(12, 5, 900), Vec2(5, 60));
    // A layer without height and an id outside the set use the window.
    EXPECT_EQ(CommonUtils::convertPosition(13, 5, 60), Vec2(5, 1076));
    EXPECT_EQ(CommonUtils::convertPosition(500, 5, 60), Vec2(5, 1076));
    EXPECT_EQ(CommonUtils::convertUIPosition(-1, 5, 1076), Vec2(5, 60));

    // The layers are offset to centre the 640-wide canvas: (852 - 640) / 2.
    ASSERT_FLOAT_EQ(layer->getPosition().x, 106);
    // Same box as in the tagged child test, but here the offset of 106 is the one the opened layer
    // already has.
    engine::Node* button = engine::Node::create();
    button->setContentSize(engine::Size(100, 50));
    button->setAnchorPoint(Vec2(0, 0));
    button->setPosition(20, 1000);
    layer->addChild(button, 0, 7);
    EXPECT_TRUE(CommonUtils::isTouchTag(touchAt(130, 110), 12, 7));
    EXPECT_TRUE(CommonUtils::isTouchTag(touchAt(130, 110), 12, button));
    EXPECT_FALSE(CommonUtils::isTouchTag(touchAt(30, 110), 12, 7));  // left of the moved box
    EXPECT_FALSE(CommonUtils::isTouchTag(touchAt(130, 110), 13, 7));  // not on that layer
    EXPECT_FALSE(CommonUtils::isTouchTag(touchAt(130, 110), 12, static_cast<engine::Node*>(nullptr)));
    // No such layer: no offset, and no children to find.
    EXPECT_TRUE(CommonUtils::isTouchTag(touchAt(30, 110), 500, button));
    EXPECT_FALSE(CommonUtils::isTouchTag(touchAt(130, 110), 500, 7));
}

}  // namespace
