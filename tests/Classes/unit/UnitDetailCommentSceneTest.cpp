// The unit comment scene: its four setters, the flash over the result panel
// with the unit-get sound, the taps it ignores while the flash fades, the
// detail page it opens and the way it leaves after that page, the summon
// list's tap that leaves at once, the entrance zoom, and the unit it keeps
// alive through a store refresh.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UnitMenuFixture.h"
#include "base/AutoreleasePool.h"
#include "common/CommonUtils.h"
#include "lib/cri/SoundPlayer.h"
#include "player/UserFontSetting.h"
#include "player/UserUnitInfoList.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"
#include "scene/UnitDetailStepScene.h"
#include "script/UnitResult.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"
#include "unit/UnitDetailCommentScene.h"
#include "unit/UnitDetailPages.h"

using namespace engine;

namespace {

// Takes the unit comment scene through a whole visit: one of four setters, the entrance over
// another screen, the fading flash, a tap, the detail page and the way out. pushOver runs the
// setter first, because the setter decides whether the scene is pushed or changed to. A tap counts
// only once waitForTaps has seen the waiting state, so tests call it before any tap that should
// work. Plain stands in for every neighbouring screen, and its scene ID tells a test where the
// scene went.
class Plain : public GameScene {
public:
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
};

// Layers are counted from this base: the result panel is on 31, the comment text on 32, the detail
// page starts at 34 and the flash is on 35.
constexpr int kBase = 30;

class UnitCommentTest : public unittest::UnitMenuFixture {
protected:
    void SetUp() override {
        unittest::UnitMenuFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so this one
        // has to stop by itself.
        if (IsSkipped() || HasFatalFailure()) return;
        world.pack("comment.cpk",
                   {{UnitDetailCommentScene::LAYOUT, "40,700,560,200,24,unit_comment_area\n", "", ""}});
        // The archive must be bound before a comment scene starts, since it holds the scene's
        // layout.
        FileManager::shared()->bindCpkAndWait("comment.cpk");
        // The detail page is a plain screen the test closes itself.
        UnitDetailStepScene::setPageMaker([this](UnitDetailStepScene*, UnitDetailInfo*) -> GameScene* {
            // Kept in the fixture so a test can wait for the page to run, and so a null page shows
            // that none was made.
            page = RefPtr<Plain>(new Plain());
            return page.get();
        });
        // These are the back scenes the setters can choose; registering plain ones lets the scene
        // really change to them.
        for (int id : {1000, 2400, 4120})
            SceneUtils::registerGameScene(id, [](int id) -> GameScene* {
                auto* scene = new Plain();
                // The ID is set by hand so a test can recognise the screen by number, without
                // having a pointer to it.
                scene->setMySceneID(id);
                return scene;
            });
        unit = addUnit("u1");
    }
    void TearDown() override {
        comment.reset();
        opener.reset();
        page.reset();
        // The page maker from SetUp captures this fixture and must not outlive it, so the regular
        // pages are registered again.
        registerUnitDetailPages();
        // Comes after the references are dropped, so the scenes can be freed before the base
        // fixture goes.
        AutoreleasePool::getInstance()->clear();
        unittest::UnitMenuFixture::TearDown();
    }
    // The opener runs (or the screen on show stands in for it); the comment
    // scene, set up by the caller, goes over it.
    void pushOver(const std::function<void(UnitDetailCommentScene*)>& setup) {
        // Runs once per test. When the leave test calls again for its second case, the opener is
        // still set and the new scene goes over the screen then running.
        if (!opener) {
            opener = RefPtr<Plain>(new Plain());
            // 1000 is also the comment scene's default back scene, so returning here matches that
            // ID.
            opener->setMySceneID(1000);
            runScene(opener.get());
            ASSERT_TRUE(stepUntil([&] { return opener->isInitialized(); }));
            settle();
        }
        auto* below = dynamic_cast<GameScene*>(running());
        ASSERT_NE(below, nullptr);
        comment = RefPtr<UnitDetailCommentScene>(new UnitDetailCommentScene());
        // Must come before isPushed is read: the evolution setter turns pushing off, and the scene
        // then replaces the one below.
        setup(comment.get());
        if (comment->isPushed()) {
            below->pushScene(comment.get(), false);
        } else {
            below->changeScene(comment.get());
        }
        // Running alone is not enough, as the tests read the panel and label, which need the scene
        // initialized.
        ASSERT_TRUE(stepUntil([&] { return running() == comment.get() && comment->isInitialized(); }));
        settle();
    }
    // Frames until the flash has faded and taps count.
    void waitForTaps() {
        // The limit of 200 frames turns a fade that never ends into a failure instead of a hang.
        ASSERT_TRUE(stepUntil([&] { return comment->getState() == UnitDetailCommentScene::STATE_WAIT_TAP; }, 200));
        settle();
    }
    void tapScreen() { tap(Vec2(320, 500)); }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }

    // A plain pointer that holds nothing: once the unit list is emptied, the unit lives on only if
    // something else keeps it.
    UserUnitInfo* unit = nullptr;
    RefPtr<Plain> opener;
    RefPtr<Plain> page;
    RefPtr<UnitDetailCommentScene> comment;
};

TEST_F(UnitCommentTest, TheFourSettersFollowOneTable) {
    const struct {
        const char* name;
        std::function<void(UnitDetailCommentScene*, UserUnitInfo*)> set;
        bool pushed;
        int back;
        bool slideFooter;
        bool evolution;
    } cases[] = {
        {"summon", [](UnitDetailCommentScene* s, UserUnitInfo* u) { s->setParamSummon(u, false, 7); }, true, 1000,
         true, false},
        {"summon list", [](UnitDetailCommentScene* s, UserUnitInfo* u) { s->setParamSummonList(u, 7); }, true, 4120,
         false, false},
        {"mission result", [](UnitDetailCommentScene* s, UserUnitInfo* u) { s->setParamMissionResult(u, 7); }, true,
         1000, true, false},
        {"evolution result",
         [](UnitDetailCommentScene* s, UserUnitInfo* u) { s->setParamUnitEvoResult(u, 7, true); }, false, 2400, false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, so no setter sees what an earlier one chose.
        RefPtr<UnitDetailCommentScene> scene(new UnitDetailCommentScene());
        EXPECT_EQ(scene->getMySceneID(), 2912);
        EXPECT_EQ(scene->getBackSceneID(), 1000);
        c.set(scene.get(), unit);
        EXPECT_EQ(scene->getUnit(), unit);
        EXPECT_EQ(scene->getBaseLayer(), 7);
        EXPECT_EQ(scene->isPushed(), c.pushed);
        EXPECT_EQ(scene->getBackSceneID(), c.back);
        EXPECT_EQ(scene->isSlideFooterDetail(), c.slideFooter);
        EXPECT_EQ(scene->isEvolution(), c.evolution);
        // Touches are locked from the start, before the scene has even been shown.
        EXPECT_TRUE(scene->isTouchLocked());
        EXPECT_EQ(scene->getUnitSprite(nullptr, 0, 0), nullptr);
    }
    // The mission result leaves an earlier setter's choices as they were.
    RefPtr<UnitDetailCommentScene> scene(new UnitDetailCommentScene());
    scene->setParamSummonList(unit, 3);
    scene->setParamMissionResult(unit, 4);
    // 4120 and the false below come from the list setter, while the base layer moved from 3 to 4.
    // The 1000 and true in the mission row above are therefore the scene's defaults, not choices
    // of that setter.
    EXPECT_EQ(scene->getBackSceneID(), 4120);
    EXPECT_FALSE(scene->isSlideFooterDetail());
    EXPECT_EQ(scene->getBaseLayer(), 4);
}

TEST_F(UnitCommentTest, EnteringFlashesOverTheResultPanelWithTheUnitGetSound) {
    pushOver([&](UnitDetailCommentScene* s) { s->setParamMissionResult(unit, kBase); });
    CUnitResult* panel = comment->getResultPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), layer(kBase + 1));
    EXPECT_EQ(panel->getLocalZOrder(), 1);
    const std::vector<std::string>& effects = SoundPlayer::shared()->getEffectList();
    // The effect list holds full paths, so the sound's name is joined to the local path before the
    // search.
    EXPECT_NE(std::find(effects.begin(), effects.end(),
                        CommonUtils::getLocalPath() + "/" + UnitDetailCommentScene::UNIT_GET_SE),
              effects.end());
    StringLabelList* label = comment->getCommentLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), layer(kBase + 2));
    EXPECT_EQ(label->getLocalZOrder(), 100);
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(UserFontSetting::shared()->getFontName(), UserFontSetting::shared()->getDefaultFontName())
        << "the font is set back";
    // The white fill on base + 5 is gone after 0.8 s.
    ASSERT_FALSE(layer(kBase + 5)->getChildren().empty());
    // The check above keeps at(0) from reading an empty list.
    auto* flash = dynamic_cast<GameSprite*>(layer(kBase + 5)->getChildren().at(0));
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getColor(), Color3B(255, 255, 255));
    EXPECT_GT(flash->getOpacity(), 0);
    // At 60 frames a second 0.8 s is 48 frames, so 60 steps go past the end of the fade.
    stepFrames(60);
    EXPECT_EQ(flash->getOpacity(), 0);
    EXPECT_FALSE(layer(2)->isVisible()) << "the screen below is hidden";
}

TEST_F(UnitCommentTest, TapsDuringTheFadeAreIgnoredAndATapThenOpensTheDetail) {
    pushOver([&](UnitDetailCommentScene* s) { s->setParamSummon(unit, false, kBase); });
    EXPECT_EQ(comment->getState(), UnitDetailCommentScene::STATE_FADE);
    EXPECT_GT(comment->getFadeCounter(), 0);
    tapScreen();
    // One frame gives the scene the chance to act on the tap; without it an unchanged state would
    // prove nothing.
    stepFrames(1);
    EXPECT_EQ(comment->getState(), UnitDetailCommentScene::STATE_FADE);
    EXPECT_TRUE(comment->isTouchLocked());
    waitForTaps();
    EXPECT_FALSE(comment->isTouchLocked());
    tapScreen();
    // page is null until the detail is made, so it is tested before it is compared.
    ASSERT_TRUE(stepUntil([&] { return page && running() == page.get(); }, 120));
    settle();
    // The step scene exists only once a detail has been opened; the summon list's test finds it
    // null.
    UnitDetailStepScene* step = comment->getDetailStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getUnitDetailInfo()->getUserUnitInfo(), unit);
    const UnitDetailStepScene::Params& params = step->getParams();
    EXPECT_EQ(params.baseLayer, kBase + 4);
    EXPECT_EQ(params.hideFlags, 1);
    EXPECT_EQ(params.functionType, 1);
    EXPECT_TRUE(params.footerOnClose) << "the sliding footer's detail";
    EXPECT_EQ(comment->getState(), UnitDetailCommentScene::STATE_IN_DETAIL);
}

// How the scene leaves once its detail page closes: popped when pushed,
// else changed to its back scene.
TEST_F(UnitCommentTest, AfterTheDetailClosesTheSceneLeaves) {
    // The evolution case passes false as its last argument where the setter table passes true, and
    // the back scene is 2400 both times.
    const struct {
        const char* name;
        std::function<void(UnitDetailCommentScene*, UserUnitInfo*)> set;
        bool footerOnClose;
        int next;
    } cases[] = {
        {"mission result: popped", [](UnitDetailCommentScene* s, UserUnitInfo* u) { s->setParamMissionResult(u, kBase); },
         true, 1000},
        {"evolution: changed to 2400",
         [](UnitDetailCommentScene* s, UserUnitInfo* u) { s->setParamUnitEvoResult(u, kBase, false); }, false, 2400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pushOver([&](UnitDetailCommentScene* s) { c.set(s, unit); });
        waitForTaps();
        tapScreen();
        ASSERT_TRUE(stepUntil([&] { return page && running() == page.get(); }, 120));
        settle();
        EXPECT_EQ(comment->getDetailStep()->getParams().footerOnClose, c.footerOnClose);
        Director::getInstance()->popScene();
        ASSERT_TRUE(stepUntil([&] { return running() == comment.get(); }, 120));
        EXPECT_EQ(comment->getState(), UnitDetailCommentScene::STATE_LEAVE) << "it leaves on the next frame";
        EXPECT_FALSE(comment->getMaskTag().empty()) << "a black mask covers the way out";
        ASSERT_TRUE(stepUntil(
            [&] {
                auto* scene = dynamic_cast<GameScene*>(running());
                // Compared by ID because the 2400 screen is made by the registered maker, and the
                // test has no pointer to it. The switch must also be over before the next case
                // starts.
                return scene && scene->getMySceneID() == c.next && !SceneManager::getInstance()->isSwitching();
            },
            240));
        settle();
        // Drops the old page so the next case waits for one made for it.
        page.reset();
    }
}

TEST_F(UnitCommentTest, TheSummonListsTapLeavesAtOnce) {
    pushOver([&](UnitDetailCommentScene* s) { s->setParamSummonList(unit, kBase); });
    waitForTaps();
    tapScreen();
    // A single frame is enough: the list's tap goes straight to leaving, without passing through
    // the detail state.
    stepFrames(1);
    EXPECT_EQ(comment->getState(), UnitDetailCommentScene::STATE_LEAVE);
    // The scene was pushed, so it is popped back to the opener with ID 1000, although its back
    // scene ID is 4120.
    ASSERT_TRUE(stepUntil([&] { return running() == opener.get(); }, 240));
    EXPECT_EQ(comment->getDetailStep(), nullptr);
    EXPECT_EQ(page.get(), nullptr) << "no detail page was made";
}

TEST_F(UnitCommentTest, TheUnitOutlivesAStoreRefresh) {
    RefPtr<UnitDetailCommentScene> scene(new UnitDetailCommentScene());
    scene->setParamMissionResult(unit, kBase);
    // Emptying the list and then the pool removes the other holds, so the unit survives only
    // through the one the setter took.
    UserUnitInfoList::shared()->removeAllObjects();
    AutoreleasePool::getInstance()->clear();
    ASSERT_NE(scene->getUnit(), nullptr);
    EXPECT_EQ(scene->getUnit()->getUserUnitID(), "u1");
    EXPECT_EQ(scene->getUnit()->getUnitID(), 100);
}

TEST_F(UnitCommentTest, TheEntranceZoomGrowsFromTheScreensLowerCentre) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName("txt_lv.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setContentSize(Size(50, 60));
    // Left, top, width and height as text, the form in which animUnit takes them.
    const std::vector<std::string> place = {"100", "200", "50", "60"};
    const struct {
        int frame;
        float scale;
        // The scale falls evenly from 4 to 1 over 20 frames, 2.5 at frame 10. Positions spread
        // from the point 320, 568 by that scale: at frame 0, x is 320 + (100 - 320) * 4 = -560 and
        // y is 568 + (200 - 568) * 4 = -904.
        Vec2 at;
    } cases[] = {{0, 4, Vec2(-560, -904)}, {10, 2.5f, Vec2(-230, -352)}, {20, 1, Vec2(100, 200)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        // Only the distance between the two counters matters, so starting at 100 shows that the
        // zoom does not depend on the absolute frame.
        UnitDetailCommentScene::animUnit(sprite, place, 100 + c.frame, 100, false);
        EXPECT_FLOAT_EQ(sprite->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), c.scale);
        EXPECT_FLOAT_EQ(sprite->getPositionUI().x, c.at.x);
        EXPECT_FLOAT_EQ(sprite->getPositionUI().y, c.at.y);
    }
    // A position the zoom would not produce here, so any later move would show. Frame 121 is 21
    // after the start, one past the last zoom frame.
    sprite->setPositionUI(1, 2);
    UnitDetailCommentScene::animUnit(sprite, place, 121, 100, false);
    EXPECT_EQ(sprite->getPositionUI(), Vec2(1, 2)) << "past the zoom nothing changes";
    EXPECT_EQ(sprite->getOpacity(), 255);
    // With the last flag set the sprite turns fully transparent after the zoom, still without
    // moving.
    UnitDetailCommentScene::animUnit(sprite, place, 121, 100, true);
    EXPECT_EQ(sprite->getOpacity(), 0);
    EXPECT_EQ(sprite->getPositionUI(), Vec2(1, 2));
    // Below the lower centre the sprite grows upwards by half its growth.
    UnitDetailCommentScene::animUnit(sprite, {"100", "600", "50", "60"}, 0, 0, false);
    // The bottom edge at 660 lies 92 below 568. Scale 4 adds 3 times that, and half of it is 138,
    // so y becomes 462.
    EXPECT_FLOAT_EQ(sprite->getPositionUI().y, 600 - (600 + 60 - 568) * 3 * 0.5f);
}

}  // namespace
