// The view framework over injected touches: a test screen subscribes to view
// events with addCustomEvent and records what doCustomEvent hears. Release
// distance, long press frames, first-registered-wins, disabled views,
// cancelled touches, listeners that outlive a view, child views and the
// view's own cache.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../scenekernel/KernelFixture.h"
#include "GameWorld.h"
#include "ViewEventsScene.h"
#include "constants/ViewMessages.h"
#include "core/EventDispatcher.h"
#include "core/TouchInput.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "ui/BaseView.h"
#include "ui/GameSprite.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

// Injected touches go through the shared TouchInput to a view, which tests them against the
// sprites in its event lists and sends the name and parameter of a hit. The recording screen
// subscribes to those names and stores what it hears as pairs, so most tests compare that list
// after a press, some frames or a release. Layers and input are shared between tests, which is why
// the fixture opens, resets and closes them around each one. The later tests turn to what a view
// owns: listeners, child views, cached sprites and labels, and its layer's clip.
constexpr int kLayer = 10;
using viewtest::Heard;
using RecordingScene = viewtest::EventRecordingScene;

// A view whose enabled state and cache key the test controls, and which counts the calls to its
// hooks. It names no layer, so it stands for a view without scroll or clip.
class TestView : public BaseView {
public:
    static TestView* create(std::string key = "test_view") {
        auto* view = new TestView();
        // The key is set before init, so anything init runs already sees the right one.
        view->_key = std::move(key);
        view->init();
        // The caller gets a pointer it does not own; the view has to be added to a parent before
        // the pool is next drained, or it is gone.
        view->autorelease();
        return view;
    }
    bool isEnable() override { return enabled; }
    std::string getCacheKey() override { return _key; }
    void onCustomEvent() override { ++customHooks; }
    void logCheckViewEvent() override { ++checks; }

    bool enabled = true;
    int customHooks = 0;
    int checks = 0;

private:
    std::string _key;
};

class BaseViewTest : public kerneltest::KernelFixture {
protected:
    // The order matters: the layers are opened for the view size set before, then joined to the
    // scene that is running, and the view under test goes in last, when all it draws on and
    // reports to is there.
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayersOnView();
        running = runScene();
        LayerManager::getInstance()->addToScene(running);
        screen = RefPtr<RecordingScene>(new RecordingScene());
        // Only these four names are recorded. A test that sends any other event has to subscribe
        // to it first, or the list stays empty.
        for (const char* name : {VIEW_MSG_UNIT_THUM_TOUCH, VIEW_MSG_UNIT_THUM_TOUCH_LONG, VIEW_MSG_SUMMONER_DOT,
                                 VIEW_MSG_SORT_FILTER}) {
            screen->addCustomEvent(name);
        }
        // The pointer held here is plain; the running scene, as parent, keeps the view alive.
        view = TestView::create();
        running->addChild(view);
    }
    void TearDown() override {
        // Some tests end with a finger still down, and the input object is shared, so the press is
        // cleared before the next test starts.
        input()->reset();
        // A test may have taken the view out itself, and a SetUp that stopped early leaves it
        // null, so both are checked.
        if (view && view->getParent()) view->removeFromParent();
        screen.reset();
        tv2test::GameWorld::closeLayers();
        kerneltest::KernelFixture::TearDown();
    }
    static TouchInput* input() { return TouchInput::getInstance(); }
    // A fill on the layer covering UI (x, y)..(x + w, y + h).
    static GameSprite* target(float x, float y, float w, float h) {
        // The fill needs no picture file, and its size is exactly the area a touch can hit. The
        // layer it is added to keeps it, so tests pass the pointer on without owning it.
        GameSprite* sprite = GameSprite::createFill(w, h, Color3B(255, 255, 255));
        sprite->setPositionUI(x, y);
        LayerManager::getInstance()->addChild(kLayer, 0, sprite);
        return sprite;
    }

    Scene* running = nullptr;
    RefPtr<RecordingScene> screen;
    TestView* view = nullptr;
};

// The one call comes from init inside create, before the view has a parent.
TEST_F(BaseViewTest, InitRunsTheCustomEventHookOnce) { EXPECT_EQ(view->customHooks, 1); }

TEST_F(BaseViewTest, AReleaseWithinTheTouchSlopSendsTheEndedEventAndPastItNone) {
    struct Case {
        float dx, dy;
        bool sent;
    };
    // The limit of 8 is inclusive and applies to each axis by itself: (-8, -8) is about 11.3 away
    // in a straight line and still counts, while 8.5 on one axis does not.
    const Case cases[] = {{0, 0, true},      {8, 0, true},     {0, 8, true},      {-8, -8, true},
                          {8.5f, 0, false},  {0, 8.5f, false}, {-8.5f, 0, false}, {0, -8.5f, false}};
    // Registered once for all eight cases, so sending an event must not use it up. The number
    // given here is heard as the text "10011".
    view->addTouchEndedEvent(target(100, 100, 80, 40), VIEW_MSG_UNIT_THUM_TOUCH, 10011);
    for (const Case& c : cases) {
        screen->heard.clear();
        // The target spans 100 to 180 across and 100 to 140 down. Even at 8.5 off, the release
        // stays inside it (121.5 to 138.5, 111.5 to 128.5), so a missing event is due to the
        // distance and not to a missed target.
        input()->begin(Vec2(130, 120));
        input()->move(Vec2(130 + c.dx, 120 + c.dy));
        input()->end(Vec2(130 + c.dx, 120 + c.dy));
        if (c.sent) {
            EXPECT_EQ(screen->heard, (Heard{{VIEW_MSG_UNIT_THUM_TOUCH, "10011"}})) << c.dx << "," << c.dy;
        } else {
            EXPECT_TRUE(screen->heard.empty()) << c.dx << "," << c.dy;
        }
        // The press is over whether or not an event was sent.
        EXPECT_FALSE(view->getTouchParam().pressed);
    }
}

TEST_F(BaseViewTest, HoldingStillSendsTheLongEventOnTheSixteenthFrameThenTheEndedEventOnRelease) {
    GameSprite* thumb = target(100, 100, 80, 40);
    // The same sprite is in both lists. The long event does not consume the touch, so the release
    // still sends its own.
    view->addTouchLongEvent(thumb, VIEW_MSG_UNIT_THUM_TOUCH_LONG, "7");
    view->addTouchEndedEvent(thumb, VIEW_MSG_UNIT_THUM_TOUCH, "7");
    input()->begin(Vec2(130, 120));
    stepFrames(15);
    EXPECT_TRUE(screen->heard.empty()) << "not before the 16th update";
    stepFrames(1);
    EXPECT_EQ(screen->heard, (Heard{{VIEW_MSG_UNIT_THUM_TOUCH_LONG, "7"}}));
    // Almost two more periods of 16 frames with the finger down, enough to show a timer that
    // starts over.
    stepFrames(30);
    EXPECT_EQ(screen->heard.size(), 1u) << "once";
    input()->end(Vec2(130, 120));
    EXPECT_EQ(screen->heard, (Heard{{VIEW_MSG_UNIT_THUM_TOUCH_LONG, "7"}, {VIEW_MSG_UNIT_THUM_TOUCH, "7"}}));
}

TEST_F(BaseViewTest, OfTwoOverlappingTargetsTheOneRegisteredFirstWins) {
    view->addTouchEndedEvent(target(100, 100, 80, 40), VIEW_MSG_SUMMONER_DOT, "first");
    // This target covers the first one whole and joins the layer after it, at the same order. The
    // first still wins at (130, 120), so the order of registration decides, not which sprite was
    // added last.
    view->addTouchEndedEvent(target(90, 90, 100, 60), VIEW_MSG_SORT_FILTER, "second");
    input()->tap(Vec2(130, 120));
    EXPECT_EQ(screen->heard, (Heard{{VIEW_MSG_SUMMONER_DOT, "first"}}));
    screen->heard.clear();
    input()->tap(Vec2(95, 95));
    EXPECT_EQ(screen->heard, (Heard{{VIEW_MSG_SORT_FILTER, "second"}})) << "only the second covers this point";
    screen->heard.clear();
    input()->tap(Vec2(300, 300));
    EXPECT_TRUE(screen->heard.empty()) << "no target there";
}

TEST_F(BaseViewTest, ATargetKeepsItsFirstEventInAList) {
    GameSprite* thumb = target(100, 100, 80, 40);
    view->addTouchEndedEvent(thumb, VIEW_MSG_SUMMONER_DOT, "0");
    // The sprite alone decides what a duplicate is: another event name and parameter on the same
    // sprite, in the same list, is dropped without replacing the first.
    view->addTouchEndedEvent(thumb, VIEW_MSG_SORT_FILTER, "9");
    ASSERT_EQ(view->getTouchEndedEvents().size(), 1u);
    view->addTouchBeganEvent(thumb, VIEW_MSG_SORT_FILTER, "b");
    EXPECT_EQ(view->getTouchBeganEvents().size(), 1u) << "lists are apart";
    input()->begin(Vec2(130, 120));
    EXPECT_EQ(screen->heard, (Heard{{VIEW_MSG_SORT_FILTER, "b"}})) << "began events on the press";
    input()->end(Vec2(130, 120));
    EXPECT_EQ(screen->heard.back(), (std::pair<std::string, std::string>(VIEW_MSG_SUMMONER_DOT, "0")));
}

TEST_F(BaseViewTest, ADisabledViewFindsTheHitButSendsNothing) {
    GameSprite* thumb = target(100, 100, 80, 40);
    view->addTouchEndedEvent(thumb, VIEW_MSG_SUMMONER_DOT, "0");
    view->enabled = false;
    input()->tap(Vec2(130, 120));
    EXPECT_TRUE(screen->heard.empty());
    input()->begin(Vec2(130, 120));
    // The finger is kept down after begin so that there is a live touch to hand to the hit test
    // directly.
    Touch* touch = input()->getTouch(0);
    ASSERT_NE(touch, nullptr);
    // Read after the press, so that the rise by one below belongs to the direct call alone.
    const int checks = view->checks;
    EXPECT_TRUE(view->checkViewEvent(touch, view->getTouchEndedEvents())) << "the hit test still runs";
    EXPECT_EQ(view->checks, checks + 1);
    EXPECT_TRUE(screen->heard.empty());
}

TEST_F(BaseViewTest, ACancelledTouchNeverSendsTheLongEvent) {
    GameSprite* thumb = target(100, 100, 80, 40);
    view->addTouchLongEvent(thumb, VIEW_MSG_UNIT_THUM_TOUCH_LONG, "1");
    input()->begin(Vec2(130, 120));
    stepFrames(5);
    input()->cancel(Vec2(130, 120));
    EXPECT_FALSE(view->getTouchParam().pressed);
    // With the 5 frames before the cancel this makes 35, well past the sixteenth, so silence means
    // the count was stopped and not merely that it was too early.
    stepFrames(30);
    EXPECT_TRUE(screen->heard.empty());
    // The next touch starts counting afresh.
    input()->begin(Vec2(130, 120));
    // Had the 5 frames of the cancelled touch been kept, the event would come on the 11th frame
    // here, within these 15.
    stepFrames(15);
    EXPECT_TRUE(screen->heard.empty());
    stepFrames(1);
    EXPECT_EQ(screen->heard.size(), 1u);
    input()->end(Vec2(130, 120));
}

TEST_F(BaseViewTest, AScreenStillHearsAnEventAfterAViewListeningToItIsDestroyed) {
    int viewHeard = 0;
    {
        TestView* listener = TestView::create("listener");
        running->addChild(listener);
        // The counter is captured by reference and declared outside the block, so it can still be
        // read once the listener is gone.
        listener->addCustomEventListener(VIEW_MSG_UNIT_THUM_TOUCH_LONG, [&](EventCustom*) { ++viewHeard; });
        ASSERT_EQ(listener->getCustomEventNames(), std::vector<std::string>{VIEW_MSG_UNIT_THUM_TOUCH_LONG});
        view->dispatchEvent(VIEW_MSG_UNIT_THUM_TOUCH_LONG, "3");
        EXPECT_EQ(viewHeard, 1);
        listener->removeFromParent();
        // Leaving the parent may not be the end of the view while the pool still holds it; one
        // frame drains the pool, and only then does the check below mean anything.
        stepFrames(1);  // the pool lets it go
    }
    // Sent by the other view under the same name. Cleaning up by name instead of by listener would
    // silence the screen too, and "4" would be missing from its list.
    view->dispatchEvent(VIEW_MSG_UNIT_THUM_TOUCH_LONG, "4");
    EXPECT_EQ(viewHeard, 1) << "the destroyed view's listener is gone";
    EXPECT_EQ(screen->heard, (Heard{{VIEW_MSG_UNIT_THUM_TOUCH_LONG, "3"}, {VIEW_MSG_UNIT_THUM_TOUCH_LONG, "4"}}))
        << "the screen's listener of the same name stays";
}

TEST_F(BaseViewTest, ShowingAViewShowsItsCacheAndItsChildViewsCachesNotItsNode) {
    TestView* child = TestView::create("child_key");
    view->addChildView("child", child);
    EXPECT_EQ(view->getChildView("child"), child);
    EXPECT_EQ(child->getParent(), view);
    // No picture of this name is loaded, yet a sprite comes back and is placed on the layer;
    // visibility can be tested without any image.
    GameSprite* own = view->createCacheSprite(view->getCacheKey(), "s", kLayer, 1, 2, "missing.png", Vec2(0, 1));
    GameSprite* childs = child->cacheFillRect(child->getCacheKey(), "f", kLayer, 3, 4, 5, 6, Color3B(1, 2, 3));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(childs, nullptr);
    EXPECT_EQ(own->getParent(), LayerManager::getInstance()->get(kLayer));
    // Hiding reaches the view's own cached sprites and, through the child view, the child's cache.
    // These sprites hang on the layer and not under the view's node, so hiding the node would not
    // have touched them.
    view->setVisible(false);
    EXPECT_FALSE(own->isVisible());
    EXPECT_FALSE(childs->isVisible());
    EXPECT_TRUE(view->isVisible()) << "the node's own visibility is left";
    view->setVisible(true);
    EXPECT_TRUE(own->isVisible());
    EXPECT_TRUE(childs->isVisible());

    TestView* replacement = TestView::create("other");
    // A second view under the same name takes the first one's place in the lookup; an unknown name
    // gives null.
    view->addChildView("child", replacement);
    EXPECT_EQ(view->getChildView("child"), replacement);
    EXPECT_EQ(view->getChildView("none"), nullptr);
}

TEST_F(BaseViewTest, ATouchAreaIsCachedInvisibleAndRegistersItsEventOnce) {
    GameSprite* area = view->createTouchArea("k", "area", kLayer, 100, 100, 80, 40, VIEW_MSG_SORT_FILTER, "");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getOpacity(), 0);
    // Asking again with the same keys returns the cached sprite, and its event is not added twice,
    // so this call can be repeated on each redraw.
    EXPECT_EQ(view->createTouchArea("k", "area", kLayer, 100, 100, 80, 40, VIEW_MSG_SORT_FILTER, ""), area);
    EXPECT_EQ(view->getTouchEndedEvents().size(), 1u);
    // Full transparency does not keep the area from being hit.
    input()->tap(Vec2(110, 110));
    EXPECT_EQ(screen->heard, (Heard{{VIEW_MSG_SORT_FILTER, ""}}));
}

TEST_F(BaseViewTest, ARichTextLabelIsOnOneLayerAtATime) {
    StringLabelList* label = view->getCacheStringLabelList("k", "l", kLayer, "abc", 10, 20, 100, 30,
                                                           Color3B(0, 0, 0), 1, 20, 0, true, true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), nullptr) << "the get form detaches";
    // The same two keys find the label made above, so it moves to the next layer instead of being
    // made twice, and the new text "xyz" is ignored.
    StringLabelList* shown = view->createCacheStringLabelList("k", "l", kLayer + 1, "xyz", 10, 20, 100, 30,
                                                              Color3B(0, 0, 0), 1, 20, 0, true, true);
    EXPECT_EQ(shown, label);
    EXPECT_EQ(shown->getParent(), LayerManager::getInstance()->get(kLayer + 1));
    EXPECT_EQ(shown->getString(), "abc") << "the boxed form keeps a cached label's text";
    StringLabelList* line = view->createCacheStringLabelList("k", "line", kLayer, "one", 10, 20, Color3B(0, 0, 0), 1,
                                                             20, 0, false);
    // The form without a width and height behaves differently: it finds the cached label too, but
    // gives it the new text.
    EXPECT_EQ(view->createCacheStringLabelList("k", "line", kLayer, "two", 10, 20, Color3B(0, 0, 0), 1, 20, 0, false)
                  ->getString(),
              "two");
    EXPECT_EQ(line->getParent(), LayerManager::getInstance()->get(kLayer));
    view->clearCache();
    EXPECT_EQ(view->getCache()->getCount(), 0u);
}

TEST_F(BaseViewTest, AViewOnALayerUsesItsScrollAndClip) {
    // Naming a layer is all that sets this view apart from the plain one, so the differences seen
    // below come from the layer.
    class LayerView : public TestView {
    public:
        int getLayerID() override { return kLayer; }
    };
    // Built by hand because create always makes a plain TestView; init and autorelease follow in
    // the same order as there.
    auto* onLayer = new LayerView();
    onLayer->init();
    onLayer->autorelease();
    running->addChild(onLayer);
    GameLayer* layer = LayerManager::getInstance()->get(kLayer);
    // The clip ends at 200 down. The first target (100 to 140) lies inside it and the second (300
    // to 340) below it, so the second tap hits a sprite and is still dropped.
    layer->setClip(0, 0, 640, 200);
    EXPECT_EQ(onLayer->getScrollY(), layer->getRealPosition().y);
    onLayer->addTouchEndedEvent(target(100, 100, 80, 40), VIEW_MSG_SUMMONER_DOT, "in");
    onLayer->addTouchEndedEvent(target(100, 300, 80, 40), VIEW_MSG_SORT_FILTER, "out");
    input()->tap(Vec2(130, 120));
    input()->tap(Vec2(130, 320));
    EXPECT_EQ(screen->heard, (Heard{{VIEW_MSG_SUMMONER_DOT, "in"}})) << "a touch outside the clip is not tested";
    EXPECT_EQ(view->getScrollY(), 0) << "a view without a layer has no scroll";
    EXPECT_TRUE(view->containsClipArea(nullptr));
    // TearDown only takes out the fixture's own view, so the extra one is removed here, while its
    // layer is still open.
    onLayer->removeFromParent();
}

}  // namespace
