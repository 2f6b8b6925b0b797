// The developer test screens: the sound lists' rows and what they play,
// the gauge test's unbounded value, the timing-game launcher's slots and
// the illustration adjuster's offsets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "Cri/CriAtom.h"
#include "ImageFixtures.h"
#include "SsbpWriter.h"
#include "common/CommonUtils.h"
#include "battle/minigame/XQBActionBaseScene.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "devtools/BattleDebugUnitStatusScene.h"
#include "devtools/DebugIllustAdjustScene.h"
#include "devtools/DebugIllustListScenes.h"
#include "devtools/DebugXQBActionScene.h"
#include "devtools/DevelopViewScene.h"
#include "devtools/SoundTestScenes.h"
#include "devtools/XqbUiTestScene.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "lib/cri/FileManager.h"
#include "master/UnitMst.h"
#include "ui/GraphicUtils.h"
#include "ui/StringLabelList.h"

namespace {

using engine::Vec2;

// Drives the developer test screens with simulated touches and frame steps, then reads back their
// rows, labels, slots and the running scene. A test first fills whatever its screen reads (cue
// sheets, unit records, layouts or animation packages), brings the screen up with open(), and then
// acts on it by taps or direct calls. The sound tests call startSound() before opening and cues()
// after tapping, which works out what was played from the playback ids between two probe sounds.
// The unit table and the sound system are shared by the whole process, so TearDown clears both for
// the next test.
class DeveloperScreensTest : public dialogtest::DialogFixture {
protected:
    // The held scene is let go first, while the unit table and the sound system it may have used
    // still exist. The base fixture's own clean-up comes last.
    void TearDown() override {
        shown.reset();
        UnitMstList::shared()->removeAllRecords();
        // The flag is set only after initialisation, so tests without sound, and a startSound()
        // that failed while writing its files, skip the finalise call.
        if (soundOn) criAtomEx_Finalize();
        dialogtest::DialogFixture::TearDown();
    }
    // Runs the scene and steps up to 30 frames until it reports itself initialised. A scene that
    // never gets there yields null, so callers assert on the result before using it.
    template <typename S>
    S* open(S* scene) {
        // This reference keeps the returned pointer valid after a later tap has replaced the scene
        // or pushed another over it.
        shown = scene;
        runScene(scene);
        return stepUntil([&] { return scene->isInitialized(); }, 30) ? scene : nullptr;
    }
    // Cue sheets: common effects 7 and 8, jingle 1, the built-in probe 9.
    void startSound() {
        // The assertions here return from this helper only, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE. All four files have to exist before the player is created.
        ASSERT_TRUE(tv2test::writeFile(world.resource("tv2_sound.acf"), "TV2ACF 1\n"));
        ASSERT_TRUE(tv2test::writeFile(world.resource("BUILTIN.acb"), "TV2ACB 1\n2,ok,200\n3,cancel,200\n9,probe,10\n"));
        ASSERT_TRUE(CommonUtils::saveFile("SE.acb", "TV2ACB 1\n7,seven,200\n8,eight,200\n"));
        ASSERT_TRUE(CommonUtils::saveFile("JINGLE.acb", "TV2ACB 1\n1,fanfare,900\n"));
        criAtomEx_Initialize(nullptr);
        soundOn = true;
        AdxSoundPlayer::shared()->createPlayer();
        // The first probe sets the lower bound for cues(), so the first call there doesn't start
        // counting from id zero.
        lastProbe = AdxSoundPlayer::shared()->playBuiltInSe(kProbe);
    }
    // The cues started since the last call, the probes left out.
    std::vector<int> cues() {
        // Relies on playback ids rising by one with each start. If the last probe had id 4 and
        // this one gets 7, ids 5 and 6 are what the screen started; both probes fall outside the
        // loop.
        const CriAtomExPlaybackId probe = AdxSoundPlayer::shared()->playBuiltInSe(kProbe);
        std::vector<int> out;
        for (CriAtomExPlaybackId id = lastProbe + 1; id < probe; ++id) {
            const int cue = criAtomExPlayback_GetCueId(id);
            // A negative cue id means the playback can't be tied to a cue, so it is left out of
            // the result.
            if (cue >= 0) out.push_back(cue);
        }
        // The new probe becomes the lower bound of the next call, so no cue is reported twice.
        lastProbe = probe;
        return out;
    }
    // Builds a touch for tests that call a scene's touch handlers directly. It carries the point
    // in both UI and GL coordinates, and the autorelease pool takes over the reference made by
    // new.
    static engine::Touch* touchAt(const Vec2& at) {
        auto* touch = new engine::Touch();
        touch->setTouchInfo(0, at, engine::Director::getInstance()->convertToGL(at));
        touch->autorelease();
        return touch;
    }

    static constexpr int kProbe = 9;
    bool soundOn = false;
    CriAtomExPlaybackId lastProbe = 0;
    engine::RefPtr<GameScene> shown;
};

// ---------------------------------------------------------------- sound test

TEST_F(DeveloperScreensTest, SoundRowsPlayTheirCueAndTheGapsNothing) {
    ASSERT_NO_FATAL_FAILURE(startSound());
    auto* se = open(new SoundTestSeScene());
    ASSERT_NE(se, nullptr);
    // Rows are 110 apart and placed by cue id, not by list index: 110 * 7 - 470 = 300 and 110 * 8
    // - 470 = 410.
    EXPECT_EQ(se->rowY(7), 300);
    EXPECT_EQ(se->rowY(8), 410);
    EXPECT_EQ(se->rowY(507), 110 * 507 - 470);
    // Throws away anything started while the screen was opening, so the first tap is judged alone.
    cues();
    struct Tap {
        float y;
        std::vector<int> played;
    };
    // 350 and 450 lie inside the rows that start at 300 and 410. 405 is past the end of the first
    // row but short of the second, and 299 is one unit above the first.
    for (const Tap& t : {Tap{350, {7}}, Tap{405, {}}, Tap{450, {8}}, Tap{299, {}}}) {
        tap(Vec2(300, t.y));
        settle();
        EXPECT_EQ(cues(), t.played) << t.y;
    }
    // The final tap at 299 hit nothing, so the last played cue must still be the 8 from the tap
    // before it.
    EXPECT_EQ(se->getLastPlayed(), 8);
}

TEST_F(DeveloperScreensTest, TheJingleRowOfCueOnePlaysJingleOne) {
    ASSERT_NO_FATAL_FAILURE(startSound());
    auto* jingles = open(new SoundTestJingleScene());
    ASSERT_NE(jingles, nullptr);
    // The same 110 spacing with another base: 110 * 1 + 190 = 300, so jingle 1 sits where cue 7
    // sits in the effect list.
    EXPECT_EQ(jingles->rowY(1), 300);
    EXPECT_EQ(jingles->rowY(101), 110 * 101 + 190);
    cues();
    tap(Vec2(300, 350));
    settle();
    EXPECT_EQ(cues(), std::vector<int>{1});
    EXPECT_EQ(jingles->getLastPlayed(), 1);
}

TEST_F(DeveloperScreensTest, TheSoundTopOpensEachListAndTheListsReturnToIt) {
    auto* top = open(new SoundTestTopScene());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getBackSceneID(), 1900);
    tap(Vec2(300, 350));
    settle();
    auto* se = dynamic_cast<SoundTestSeScene*>(running());
    ASSERT_NE(se, nullptr);
    se->touchBackPressed();
    settle();
    // Only the type is checked, so it doesn't matter whether going back shows the old top screen
    // or builds a new one.
    ASSERT_NE(dynamic_cast<SoundTestTopScene*>(running()), nullptr);
    tap(Vec2(300, 460));
    settle();
    EXPECT_NE(dynamic_cast<SoundTestJingleScene*>(running()), nullptr);
}

// ---------------------------------------------------------------- gauge test

TEST_F(DeveloperScreensTest, HoldingSubtractGoesBelowZeroAndResetReturnsToZero) {
    auto* gauge = open(new XqbUiTestScene());
    ASSERT_NE(gauge, nullptr);
    StringLabelList* label = gauge->getCacheStringLabelList("label", "name");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "0%");
    touchDown(Vec2(60, 550));  // "減算"
    EXPECT_EQ(gauge->getChange(), -1);
    gauge->updateEvent();
    EXPECT_EQ(label->getString(), "-100%");
    gauge->updateEvent();
    EXPECT_EQ(label->getString(), "-200%");
    touchUp(Vec2(60, 550));
    EXPECT_EQ(gauge->getChange(), 0);
    gauge->updateEvent();
    EXPECT_EQ(label->getString(), "-200%") << "nothing moves once released";
    touchDown(Vec2(60, 350));  // "加算"
    // Five steps up from -200% give 300%, which passes both zero and 100% without being clamped.
    for (int i = 0; i < 5; ++i) gauge->updateEvent();
    touchUp(Vec2(60, 350));
    EXPECT_EQ(label->getString(), "300%") << "no upper bound either";
    tap(Vec2(60, 150));  // "リセット"
    EXPECT_EQ(label->getString(), "0%");
    EXPECT_EQ(gauge->getGauge()->getValue(), 0);
    EXPECT_EQ(XqbUiTestScene::valueText(-0.5f), "-50%");
}

// ---------------------------------------------------------------- launcher

TEST_F(DeveloperScreensTest, TheLauncherPlacesFourteenBoxesAndPushesEachGame) {
    auto* launcher = open(new DebugXQBActionScene());
    ASSERT_NE(launcher, nullptr);
    // Four boxes to a row, 120 apart both ways. Box 13 is column 1 of row 3, so x = 100 + 120 and
    // y = 220 + 360.
    EXPECT_EQ(DebugXQBActionScene::boxPosition(0), Vec2(100, 220));
    EXPECT_EQ(DebugXQBActionScene::boxPosition(5), Vec2(220, 340));
    EXPECT_EQ(DebugXQBActionScene::boxPosition(13), Vec2(220, 580));
    for (int i = 0; i < DebugXQBActionScene::BOXES; ++i)
        EXPECT_NE(launcher->getObjectByTag(2, DebugXQBActionScene::TAG_FIRST + i), nullptr) << i;
    const int ids[] = {0, 200014, 200054, 200034};
    for (int i = 0; i < 4; ++i) {
        tap(DebugXQBActionScene::boxPosition(i) + Vec2(50, 50));
        // The change waits for the work layers to fade out.
        stepUntil([&] { return dynamic_cast<XQBActionBaseScene*>(running()) != nullptr; }, 240);
        auto* game = dynamic_cast<XQBActionBaseScene*>(running());
        ASSERT_NE(game, nullptr) << i;
        EXPECT_EQ(game->getXqbId(), ids[i]);
        EXPECT_EQ(game->getUseLayer(1), 3);
        EXPECT_EQ(game->getUseLayer(4), 6);
        game->popScene();
        settle();
        // The very same launcher has to come back, because the next pass taps it again.
        EXPECT_EQ(running(), launcher);
    }
}

TEST_F(DeveloperScreensTest, AnAnimationPressedTwiceTracksOnlyTheSecondCopy) {
    // The two animation packages, each animation a few frames long.
    std::vector<critest::Entry> entries;
    // Each package gets exactly the animations that the launcher's own box table names for it, so
    // a box added to that table needs no change here.
    for (const char* package : {"xqb_action.ssbp", "xqb_judge_words.ssbp"}) {
        ssbptest::Project project;
        project.cellMap("fx", "fx.png").cell("fx", "a", 0, 0, 8, 8);
        for (const DebugXQBActionScene::Box& box : DebugXQBActionScene::boxes())
            if (box.project && std::string(box.project) == package)
                project.anime(box.animation, 60, 6).part("body").key(0, "cell", 0, "fx/a");
        entries.push_back({package, ssbptest::write(project), "", ""});
    }
    ASSERT_NO_FATAL_FAILURE(world.pack("xqbanime.cpk", entries));
    // The package has to be bound before any box is pressed, since the presses look their
    // animations up in it.
    FileManager::shared()->bindCpkAndWait("xqbanime.cpk");

    auto* launcher = open(new DebugXQBActionScene());
    ASSERT_NE(launcher, nullptr);
    tap(DebugXQBActionScene::boxPosition(4) + Vec2(50, 50));
    // Holds its own reference, because the slot is about to point at the second copy and the first
    // is still examined after that.
    engine::RefPtr<SSAnime> first(launcher->getSlot(1));
    ASSERT_NE(first, nullptr);
    // The same request again before the first has started is refused and
    // the slot keeps the first.
    tap(DebugXQBActionScene::boxPosition(4) + Vec2(50, 50));
    EXPECT_EQ(launcher->getSlot(1), first.get());
    // One frame lets the first copy start; without it the next press would be refused like the one
    // before.
    stepFrames(1);
    tap(DebugXQBActionScene::boxPosition(4) + Vec2(50, 50));
    SSAnime* second = launcher->getSlot(1);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.get()) << "the second press plays a second copy";
    EXPECT_TRUE(first->isPlaying() || !first->isStart()) << "the first copy is not stopped";
    // A judge word goes into its own slot, 300 below the canvas centre.
    tap(DebugXQBActionScene::boxPosition(13) + Vec2(50, 50));
    ASSERT_NE(launcher->getSlot(10), nullptr);
    EXPECT_EQ(launcher->getSlot(10)->getPositionUI().y,
              static_cast<float>(CommonUtils::getGameCanvasHeight()) / 2 + 300);
    // Box 4 filled slot 1 and box 13 filled slot 10; the slots on the outer side of each must stay
    // empty.
    EXPECT_EQ(launcher->getSlot(0), nullptr);
    EXPECT_EQ(launcher->getSlot(11), nullptr);
    // Once over, each slot lets its player go.
    stepUntil([&] { return launcher->getSlot(1) == nullptr && launcher->getSlot(10) == nullptr; }, 120);
    EXPECT_EQ(launcher->getSlot(1), nullptr);
    EXPECT_EQ(launcher->getSlot(10), nullptr);
}

// ---------------------------------------------------------------- adjuster

class IllustAdjustTest : public DeveloperScreensTest {
protected:
    // Adds the unit record before opening the scene that is given its id. The record is removed by
    // the inherited TearDown.
    DebugUnitIllustAdjustScene* openAdjuster() {
        auto* unit = new UnitMst();
        unit->setUnitID(10011);
        unit->setUnitName("Rina");
        UnitMstList::shared()->addObject(unit);
        auto* adjuster = new DebugUnitIllustAdjustScene();
        adjuster->setParams(10011);
        return open(adjuster);
    }
    static std::string shownText(DebugIllustAdjustScene* scene) { return scene->getPositionLabel()->getString(); }
};

TEST_F(IllustAdjustTest, PositionsAreWrittenTheWayAStreamWritesFloats) {
    struct Case {
        Vec2 offset;
        const char* text;
    };
    // A stream's default is six significant digits without trailing zeros, so 1234567 turns into
    // 1.23457e+06. Switching to std::to_string would print 0.100000 for the 0.1 and break this.
    for (const Case& c : {Case{Vec2(0, 0), "x=0 y=0"}, Case{Vec2(3, -2.5f), "x=3 y=-2.5"},
                          Case{Vec2(0.1f, 1234567), "x=0.1 y=1.23457e+06"}})
        EXPECT_EQ(DebugIllustAdjustScene::positionText(c.offset), c.text);
    EXPECT_EQ(DebugIllustAdjustScene::defaultPosition(0), Vec2(368, 360));
    EXPECT_EQ(DebugIllustAdjustScene::defaultPosition(1), Vec2(320, 870));
}

TEST_F(IllustAdjustTest, ATapMovesOneUnitAndTheOtherAnchorKeepsItsOwnOffset) {
    auto* adjuster = openAdjuster();
    ASSERT_NE(adjuster, nullptr);
    ASSERT_NE(adjuster->getPositionLabel(), nullptr);
    EXPECT_EQ(shownText(adjuster), "x=0 y=0");
    tap(Vec2(56, 910));  // "←"
    // The left arrow raises x and, further down, the down arrow lowers y.
    EXPECT_EQ(shownText(adjuster), "x=1 y=0");
    tap(Vec2(540, 40));  // the anchor switch
    EXPECT_EQ(adjuster->getAnchor(), DebugIllustAdjustScene::ANCHOR_FEET);
    EXPECT_EQ(shownText(adjuster), "x=0 y=0");
    tap(Vec2(136, 980));  // "↓"
    EXPECT_EQ(shownText(adjuster), "x=0 y=-1");
    tap(Vec2(540, 40));
    EXPECT_EQ(adjuster->getAnchor(), DebugIllustAdjustScene::ANCHOR_FACE);
    // The -1 entered for the feet must not leak into the face offset, which still holds the 1 from
    // the first tap.
    EXPECT_EQ(shownText(adjuster), "x=1 y=0");
}

TEST_F(IllustAdjustTest, HoldingUpSpeedsUpEveryTenFramesAndTheReleaseAddsOne) {
    auto* adjuster = openAdjuster();
    ASSERT_NE(adjuster, nullptr);
    engine::Touch* up = touchAt(Vec2(136, 840));
    // The handlers and updateEvent() are called directly, so the hold lasts an exact number of
    // frames.
    adjuster->onTouchLong(up, nullptr);
    EXPECT_TRUE(adjuster->isHeld(DebugIllustAdjustScene::TAG_UP));
    for (int i = 0; i < 25; ++i) adjuster->updateEvent();
    // The step is one for the first ten frames, two for the next ten and three after that: 10 * 1
    // + 10 * 2 + 5 * 3 = 45.
    EXPECT_EQ(adjuster->getActivePos(), Vec2(0, 45));
    EXPECT_EQ(adjuster->getHoldCount(), 25);
    adjuster->onTouchEnded(up, nullptr);
    EXPECT_EQ(shownText(adjuster), "x=0 y=46");
    EXPECT_FALSE(adjuster->isHeld(DebugIllustAdjustScene::TAG_UP));
    EXPECT_EQ(adjuster->getHoldCount(), 0);
    // Past 90 frames the step stays at ten.
    adjuster->onTouchLong(up, nullptr);
    for (int i = 0; i < 100; ++i) adjuster->updateEvent();
    // Measures the size of a single step instead of the total, so the check doesn't depend on how
    // the earlier frames added up.
    const float y = adjuster->getActivePos().y;
    adjuster->updateEvent();
    EXPECT_EQ(adjuster->getActivePos().y - y, 10);
}

// ---------------------------------------------------------------- illustration lists

TEST_F(DeveloperScreensTest, AUnitWithoutAThumbnailGetsNoRowButKeepsItsTagGap) {
    // Added out of order on purpose: the entries are expected sorted by unit id.
    for (int id : {30, 10, 20}) {
        auto* unit = new UnitMst();
        unit->setUnitID(id);
        unit->setUnitName("unit " + std::to_string(id));
        UnitMstList::shared()->addObject(unit);
    }
    // Thumbnails for units 10 and 30 only.
    packLayouts({{GraphicUtils::getUnitThumbnailFilePath(10, 0), {"x"}},
                 {GraphicUtils::getUnitThumbnailFilePath(30, 0), {"x"}}});
    auto* list = open(new DebugUnitIllustListScene());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getEntries().size(), 3u);
    EXPECT_EQ(list->getEntries()[0]->getUnitID(), 10);
    EXPECT_EQ(list->getEntries()[2]->getUnitID(), 30);
    const std::vector<DebugIllustListBaseScene::Row>& rows = list->getRows();
    ASSERT_EQ(rows.size(), 2u);
    // Tags come from the index in the full entry list, 1001 + 0 and 1001 + 2, while y counts only
    // the rows placed, 96 for each.
    EXPECT_EQ(rows[0].tag, 1001);
    EXPECT_EQ(rows[0].y, 96);
    EXPECT_FALSE(rows[0].grey);
    EXPECT_EQ(rows[1].tag, 1003) << "the skipped unit keeps its index";
    EXPECT_EQ(rows[1].y, 192);
    // Shading alternates by placed row. Unit 30 has the even entry index 2 but is the second row,
    // so it is grey.
    EXPECT_TRUE(rows[1].grey);
    EXPECT_EQ(list->getContentLength(), 192);
    EXPECT_EQ(list->getObjectByTag(2, 1002), nullptr);
}

TEST_F(DeveloperScreensTest, AnEmptyTableGivesNoRowsAndNoContent) {
    // No records are added, so this covers the list's empty path: it must still initialise.
    auto* list = open(new DebugArmsIllustListScene());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getRows().empty());
    EXPECT_EQ(list->getContentLength(), 0);
}

}  // namespace

namespace {

// ---------------------------------------------------------------- battle overlay and development view

TEST_F(DeveloperScreensTest, TheStatusOverlayWithoutAPartyDrawsNothingAndPopsOnATouch) {
    engine::RefPtr<BattleDebugUnitStatusScene> overlay(new BattleDebugUnitStatusScene());
    ASSERT_TRUE(openOver(overlay.get()));
    EXPECT_EQ(overlay->getDrawnUnits(), 0);
    // The count of zero units is confirmed on the layer itself, which must have no children.
    EXPECT_EQ(layer(BattleDebugUnitStatusScene::OVERLAY_LAYER)->getChildrenCount(), 0u);
    tap(Vec2(300, 300));
    settle();
    EXPECT_EQ(running(), opener.get());
}

TEST_F(DeveloperScreensTest, TheDevelopmentViewPushesTheCatalogueOfItsUnit) {
    int madeLayer = 0, madeUnit = 0;
    // The maker writes to this test's locals by reference, so it must not stay installed once the
    // test ends.
    DevelopViewScene::setCatalogueMaker([&](int layer, int unit) -> GameScene* {
        madeLayer = layer;
        madeUnit = unit;
        return new dialogtest::StandIn();
    });
    auto* view = open(new DevelopViewScene());
    // Cleared before the assertion, so a failed open can't leave it behind. The push comes later,
    // so the view has to have picked up the maker or its scene while opening.
    DevelopViewScene::setCatalogueMaker(nullptr);
    ASSERT_NE(view, nullptr);
    // Pushed once the work layers have slid out.
    stepUntil([&] { return dynamic_cast<dialogtest::StandIn*>(running()) != nullptr; }, 240);
    EXPECT_EQ(madeLayer, 11);
    EXPECT_EQ(madeUnit, 1001312);
    EXPECT_NE(dynamic_cast<dialogtest::StandIn*>(running()), nullptr);
    // Two scenes on the stack mean the catalogue was pushed over the view and did not replace it.
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 2u);
    EXPECT_TRUE(view->getText().empty());
}

}  // namespace
