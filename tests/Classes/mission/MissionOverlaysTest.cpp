// What the mission host draws over the battle, on the harness battle with
// the overlays' hooks recorded: the wave banner, the first-attack notice,
// the skill-name queue and its log, the fade covers and the framing of a
// special battle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "core/Director.h"
#include "core/Scheduler.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleState.h"
#include "battle/BattleUnitSkill.h"
#include "battle/MonsterUnit.h"
#include "battle/view/BattlePlusDraw.h"
#include "battle/view/SSMonsterAnime.h"
#include "lib/anime/SSAnime.h"
#include "master/BattleGroupMst.h"
#include "master/SkillMst.h"
#include "mission/MissionOverlays.h"
#include "player/MissionLogInfo.h"
#include "player/UserConfigInfo.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

using namespace battleharness;

namespace {

constexpr int kMission = 5;  // the harness world's mission
constexpr int kScreenHeight = 1136;
// Registered with a display length of -1, so its banner stays until another skill comes.
constexpr int kHeldSkill = 9601;
// The first of a run of ids. Tests add small offsets for the skills they register, and an offset
// of 50 serves as an id that has no master row.
constexpr int kFirstSkill = 9610;

class MissionOverlaysTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, kScreenHeight);
        MissionSkillLogInfoList::shared()->removeAllObjects();
        FightScript fight = plainFight(2, 2);
        // The overlays put their nodes into the layer manager's layers, and many tests judge them
        // by counting the children there.
        fight.layers = true;
        battle = std::make_unique<HarnessWorld>(fight);
        MissionOverlays::Host hooks;
        hooks.waveCount = [this] { return waves; };
        hooks.setWait = [this](int n) { waits.push_back(n); };
        hooks.setPhase = [this](int n) { phases.push_back(n); };
        // Looks the manager up through battle on each call, so the overlays must not outlive it.
        hooks.manager = [this]() -> MissionBattleManager* { return battle->manager(); };
        overlays = std::make_unique<MissionOverlays>(*battle->host(), hooks);
    }
    void TearDown() override {
        // The overlays go first: they were built on the battle's host and their manager hook
        // reaches into the battle.
        overlays.reset();
        battle.reset();
        MissionSkillLogInfoList::shared()->removeAllObjects();
        MissionSerifLogInfoList::shared()->removeAllObjects();
        // Drained once the overlays and the battle are gone, so that autoreleased nodes are freed
        // before the base fixture takes its part down.
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }

    // The line starts with x, y, width and height and ends with the name the overlays look for.
    // The test's own reference is released after the host has been given the control.
    void addControl(const std::string& line) {
        LayoutControl* control = LayoutControl::createFromScript(line, 0, 0, false);
        ASSERT_NE(control, nullptr) << line;
        battle->host()->setLayoutControl(control);
        control->release();
    }
    // The number's control is 60 high, and half of that is the 30 in the expected position of the
    // wave number.
    void addBannerControls() {
        addControl("40,0,60,60,0,battle_sword_icon");
        addControl("100,0,120,60,0,battle_label_icon");
        addControl("240,0,80,60,0,battle_wave_num");
        addControl("330,20,80,40,0,battle_wave_max_num");
    }
    // A dispFrames of 0 stands for the usual 60 frames, a positive value is taken as it is and -1
    // holds the banner. A logType of 1 sends the name to the special window.
    static void addSkill(int id, const std::string& name, int dispFrames, int logType = 0) {
        auto* skill = new SkillMst();
        skill->setSkillID(id);
        skill->setSkillName(name);
        skill->setNameDispFrame(dispFrames);
        skill->setLogDispType(logType);
        SkillMstList::shared()->addObject(id, skill);
    }
    // A monster about to use the skill.
    engine::RefPtr<MonsterUnit> monsterUsing(int skillID, int monsterID = 8101, int index = 0) {
        // adoptRef takes over the reference that new gave. Many callers pass get() of the returned
        // temporary, so the test's hold on the monster ends with that statement and the overlays
        // must have taken what they need by then.
        auto monster = engine::adoptRef(new MonsterUnit());
        monster->setMonsterID(monsterID);
        monster->setMonsterIndex(index);
        auto skill = engine::adoptRef(new BattleUnitSkill());
        skill->setSkillID(skillID);
        monster->setSelectSkill(skill.get());
        return monster;
    }
    // One frame here is one update of the name queue followed by one step of the world, so n is
    // exactly the number of updates that the timing tests count.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            overlays->updateMonsterSkillName();
            battle->stepWorld();
        }
    }
    // A missing layer gives -1 and not 0, so a check for an empty layer fails instead of passing
    // by mistake.
    static int layerChildren(int layer) {
        GameLayer* l = LayerManager::getInstance()->get(layer);
        return l ? static_cast<int>(l->getChildrenCount()) : -1;
    }

    // The hook reads this when it is called, so a test may change it after the overlays were
    // built.
    int waves = 3;
    std::vector<int> waits;
    std::vector<int> phases;
    std::unique_ptr<HarnessWorld> battle;
    // Declared after battle, so it would also be destroyed before it if TearDown did not get that
    // far.
    std::unique_ptr<MissionOverlays> overlays;
};

}  // namespace

// --- wave banner

TEST_F(MissionOverlaysTest, ASingleDigitWaveStandsTenUnitsRightOfATwoDigitOne) {
    addBannerControls();
    waves = 12;
    struct Case {
        int wave;
        // Filled in by the loop with the position found, and compared once both waves are drawn.
        float x;
    } cases[] = {{9, 0}, {10, 0}};
    for (Case& c : cases) {
        overlays->setMissionInfo(37, 50, c.wave, false);
        BitmapLabelEx* number = overlays->getWaveNumberLabel();
        ASSERT_NE(number, nullptr) << "wave " << c.wave;
        EXPECT_EQ(number->getString(), std::to_string(c.wave));
        c.x = number->getPositionUI().x;
        // The 50 is the y given to the banner and the 30 is half the height of the 60-unit
        // control.
        EXPECT_EQ(number->getPositionUI().y, 50 + 30) << "centred in its control, below the banner's y";
    }
    EXPECT_EQ(cases[0].x - cases[1].x, 10);
    ASSERT_NE(overlays->getWaveCountLabel(), nullptr);
    EXPECT_EQ(overlays->getWaveCountLabel()->getString(), "/12");
    // Two banners were set without a clear between them, yet this single clear has to leave the
    // layer empty. A second banner that did not remove the first would be caught here.
    overlays->clearMissionInfo();
    EXPECT_EQ(overlays->getWaveNumberLabel(), nullptr);
    EXPECT_EQ(layerChildren(37), 0) << "the banner leaves its layer";
}

TEST_F(MissionOverlaysTest, TheAnimatedBannerCountsUpToTheComingWaveAndSetsTheHostsWait) {
    addBannerControls();
    overlays->setMissionInfo(37, 50, 3, true);
    BitmapLabelEx* number = overlays->getWaveNumberLabel();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "2") << "the wave before the coming one first";
    EXPECT_FLOAT_EQ(number->getScale(), 2.0f);
    // The host must not be told to wait when the banner appears, but only after the number has
    // changed.
    EXPECT_TRUE(waits.empty());
    for (int i = 0; i < 20; ++i) battle->stepWorld();  // 0.33 s: past the zoom in
    EXPECT_EQ(number->getString(), "3");
    EXPECT_FLOAT_EQ(number->getScale(), 1.0f);
    // Comparing the whole list also proves that the hook was called once and not on every frame of
    // the zoom.
    EXPECT_EQ(waits, std::vector<int>{20});
}

TEST_F(MissionOverlaysTest, AMissionWithoutWavesShowsNoBanner) {
    // The controls are there on purpose, so the missing banner can come only from the wave count
    // of 0.
    addBannerControls();
    waves = 0;
    overlays->setMissionInfo(37, 50, 1, false);
    EXPECT_EQ(overlays->getWaveNumberLabel(), nullptr);
    EXPECT_EQ(layerChildren(37), 0);
}

// --- first-attack notice

TEST_F(MissionOverlaysTest, TheFirstAttackNoticeLastsHalfItsCounterAsItCountsTwiceAFrame) {
    overlays->setFirstAttackNotice();
    EXPECT_EQ(overlays->getFirstAttackCounter(), 30);
    EXPECT_GT(layerChildren(15), 0);
    EXPECT_GT(layerChildren(23), 0);
    // Each update takes off 2, so 14 of them bring 30 down to 2 and the notice still stands. The
    // fifteenth reaches 0 and clears both of its layers.
    for (int i = 0; i < 14; ++i) overlays->updateFirstAttackNotice();
    EXPECT_EQ(overlays->getFirstAttackCounter(), 2);
    EXPECT_GT(layerChildren(15), 0);
    overlays->updateFirstAttackNotice();
    EXPECT_EQ(overlays->getFirstAttackCounter(), 0);
    EXPECT_EQ(layerChildren(15), 0);
    EXPECT_EQ(layerChildren(23), 0);
}

// --- skill-name banners and the skill log

TEST_F(MissionOverlaysTest, OfFiveSkillsInOneFrameTheFirstShowsAtOnceAndHeadsDropWhileMoreThanFourWait) {
    for (int i = 0; i < 6; ++i) addSkill(kFirstSkill + i, "skill" + std::to_string(i), 0);
    std::vector<engine::RefPtr<MonsterUnit>> monsters;
    for (int i = 0; i < 5; ++i) {
        monsters.push_back(monsterUsing(kFirstSkill + i));
        overlays->setMonsterSkillName(monsters.back().get());
    }
    EXPECT_EQ(overlays->getShownSkillName(), "skill0");
    // The skill on show stays at the head of the queue, so the five include it.
    EXPECT_EQ(overlays->getMonsterSkillQueue().size(), 5u);
    frames(1);
    // Five is more than four, so the first update drops skill0 at once. The banner is gone for
    // this one frame, and the next update draws the new head, skill1.
    EXPECT_EQ(overlays->getMonsterSkillQueue().size(), 4u) << "dropped without waiting its 60 frames";
    EXPECT_FALSE(overlays->isMonsterSkillNameShown());
    frames(1);
    EXPECT_EQ(overlays->getShownSkillName(), "skill1");
    // Half of the usual 60 frames, so skill1 is still within its time and, with four in the queue,
    // nothing hurries it.
    frames(30);
    EXPECT_EQ(overlays->getMonsterSkillQueue().size(), 4u) << "four may wait their turn";
    EXPECT_EQ(overlays->getShownSkillName(), "skill1");
    // A sixth while five wait drops the head again at once.
    overlays->setMonsterSkillName(monsterUsing(kFirstSkill + 5).get());
    EXPECT_EQ(overlays->getShownSkillName(), "skill1") << "a queue in use draws nothing new";
    // The sixth skill made the queue five long again. This update drops skill1, which leaves
    // skill2 to skill5 with skill2 at the head.
    frames(1);
    EXPECT_EQ(overlays->getMonsterSkillQueue().size(), 4u);
    EXPECT_EQ(overlays->getMonsterSkillQueue().front().name, "skill2");
}

TEST_F(MissionOverlaysTest, ABannerShowsItsFramesOrSixtyAndAHeldOneStaysUntilTheNextArrives) {
    struct Case {
        int dispFrames;
        int shownFrames;  // -1: held
    } const cases[] = {{0, 60}, {5, 5}, {90, 90}, {-1, -1}};
    // Raised before each use, so every case registers a skill of its own and never meets the
    // display length of an earlier one.
    int id = kFirstSkill;
    for (const Case& c : cases) {
        addSkill(++id, "named", c.dispFrames);
        overlays->setMonsterSkillName(monsterUsing(id).get());
        // 400 frames are far beyond the longest timed case of 90, enough to tell a held banner
        // from a slow one.
        const int limit = c.shownFrames < 0 ? 400 : c.shownFrames;
        // Shown on the frame it came, then its frames count down to below 0.
        frames(limit + 1);
        EXPECT_TRUE(overlays->isMonsterSkillNameShown()) << "display " << c.dispFrames;
        // With a display of 5, the banner still stands after six updates and is gone on the
        // seventh, because the counter has to fall below 0 and not just reach it.
        frames(1);
        EXPECT_EQ(overlays->isMonsterSkillNameShown(), c.shownFrames < 0) << "display " << c.dispFrames;
        if (c.shownFrames < 0) {
            addSkill(++id, "next", 0);
            overlays->setMonsterSkillName(monsterUsing(id).get());
            frames(1);
            // As with a crowded queue, the removal takes one update and the drawing the next. The
            // one entry left is the newcomer, which has not been shown yet.
            EXPECT_EQ(overlays->getMonsterSkillQueue().size(), 1u) << "the held banner gives way";
            frames(1);
            EXPECT_EQ(overlays->getShownSkillName(), "next");
        }
        overlays->clearMonsterSkillName();
        // More updates than any timed banner lasts, so nothing left over from this case can
        // disturb the next one.
        frames(200);
    }
}

TEST_F(MissionOverlaysTest, ASpecialWindowSkillShowsInItsWindowAndAnUnknownSkillAnnouncesNothing) {
    addSkill(kFirstSkill, "deadly", 0, 1);
    // This id has no master row, so there is no name to show. The call must leave both the banner
    // and the log untouched.
    overlays->setMonsterSkillName(monsterUsing(kFirstSkill + 50).get());
    EXPECT_FALSE(overlays->isMonsterSkillNameShown());
    EXPECT_EQ(MissionSkillLogInfoList::shared()->getCount(), 0);
    overlays->setMonsterSkillName(monsterUsing(kFirstSkill).get());
    EXPECT_TRUE(overlays->isMonsterSkillNameShown());
    EXPECT_TRUE(overlays->isShownSkillSpecial());
    EXPECT_TRUE(overlays->getMonsterSkillQueue().front().special);
}

TEST_F(MissionOverlaysTest, TheSkillLogKeepsAThousandEntriesNumberedWithTheSpeechLines) {
    // No frames run in this test, so no banner is ever taken down and the calls below fill the log
    // through setMonsterSkillName alone.
    addSkill(kHeldSkill, "held", -1);
    BattleState::shared()->setBattleOrder(2);
    // The logged turn is not this count itself: 7 is written down as turn 3.
    battle->manager()->setTurnCnt(7);
    // Read from the manager and not assumed to be 0, since skills and speech lines draw their
    // numbers from the same counter.
    const int firstNumber = battle->manager()->getSerifLogEntryNo();
    for (int i = 0; i < 1000; ++i) overlays->setMonsterSkillName(monsterUsing(kHeldSkill, 8101, i % 3).get());
    MissionSkillLogInfoList* log = MissionSkillLogInfoList::shared();
    ASSERT_EQ(log->getCount(), 1000);
    const MissionSkillLogInfo* first = log->getObject(0);
    EXPECT_EQ(first->getLogEntryNo(), firstNumber);
    EXPECT_EQ(first->getMonsterID(), 8101);
    EXPECT_EQ(first->getSkillID(), kHeldSkill);
    EXPECT_EQ(first->getDispWave(), 2);
    EXPECT_EQ(first->getDispTurn(), 3);
    // The thousand skills took firstNumber to firstNumber + 999, so this line takes firstNumber +
    // 1000 and the next skill gets firstNumber + 1001. The line has its own list and does not push
    // a skill out of the log.
    battle->manager()->setCMsgLog("a", "line", "", engine::Rect());
    overlays->setMonsterSkillName(monsterUsing(kHeldSkill, 8102, 4).get());
    ASSERT_EQ(log->getCount(), 1000);
    EXPECT_EQ(log->getObject(0)->getLogEntryNo(), firstNumber + 1) << "the 1001st drops the first";
    // The log is full, so the newest entry sits at index 999 while the older ones have each moved
    // up by one.
    const MissionSkillLogInfo* last = log->getObject(999);
    EXPECT_EQ(last->getLogEntryNo(), firstNumber + 1001) << "the speech line took one number";
    EXPECT_EQ(last->getMonsterIndex(), 4);
    EXPECT_EQ(last->getMonsterID(), 8102);
}

TEST_F(MissionOverlaysTest, TheFirstTurnAndWaveAreLoggedAsOne) {
    addSkill(kFirstSkill, "named", 0);
    // Order 0 is logged as wave 1, whereas the test before logs order 2 as wave 2. The logged
    // number is therefore not simply the order plus one.
    BattleState::shared()->setBattleOrder(0);
    battle->manager()->setTurnCnt(1);
    overlays->setMonsterSkillName(monsterUsing(kFirstSkill).get());
    const MissionSkillLogInfo* entry = MissionSkillLogInfoList::shared()->getObject(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getDispWave(), 1);
    EXPECT_EQ(entry->getDispTurn(), 1);
}

// --- fade covers

TEST_F(MissionOverlaysTest, TheWipeCoversTheFieldAboveTheItemsAndPanelsThenCallsBack) {
    addControl("0,700,640,100,0,item_area");
    // The panels take the lowest 300 units of the 1136 and the item area is 100 high. The wipe
    // measures both heights to learn how much of the screen is left for it.
    battle->manager()->setPartyPanelRect(engine::Rect(0, 836, 640, 300));
    int called = 0;
    overlays->animFadeOut(1, [&] { ++called; }, false);
    engine::Node* cover = overlays->getFadeCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getParent(), LayerManager::getInstance()->get(16));
    // The cover is a small texture scaled up, so its height is the scale times the texture size:
    // 1136 - 400 + 20 = 756 units. The extra 20 makes it reach past the edge of the field.
    EXPECT_FLOAT_EQ(cover->getScaleY() * GraphicUtils::FILL_TEXTURE_SIZE, kScreenHeight - (100 + 300) + 20);
    EXPECT_EQ(cover->getOpacity(), 0);
    EXPECT_TRUE(overlays->isFadeAnim());
    for (int i = 0; i < 20; ++i) battle->stepWorld();
    EXPECT_EQ(cover->getOpacity(), 255);
    // Called once by the time the cover is opaque. The host goes on with the wave change from this
    // call, so a second one would matter.
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(overlays->isFadeAnim());
    overlays->animFadeIn(1);
    for (int i = 0; i < 30; ++i) battle->stepWorld();
    // The fade in stands at 155 after these 30 steps, and this is the value handed to the next
    // cover.
    EXPECT_EQ(cover->getOpacity(), 155);
    // The dimming cover takes the wipe's opacity over.
    overlays->animFadeOut(2, nullptr, true);
    ASSERT_NE(overlays->getFadeCover(), nullptr);
    EXPECT_EQ(overlays->getFadeCover()->getParent(), LayerManager::getInstance()->get(31));
    EXPECT_EQ(overlays->getFadeCover()->getOpacity(), 155);
    // Just one cover exists at a time: the dimming one stands in layer 31 and the wipe has left
    // layer 16.
    EXPECT_EQ(layerChildren(16), 0);
    overlays->delFadeData();
    EXPECT_FALSE(overlays->isFadeData());
    EXPECT_EQ(layerChildren(31), 0);
}

TEST_F(MissionOverlaysTest, WithoutTheItemAreaTheWipeDrawsNothingButTheWaveChangeGoesOn) {
    int called = 0;
    overlays->animFadeOut(1, [&] { ++called; }, false);
    EXPECT_FALSE(overlays->isFadeData());
    EXPECT_EQ(layerChildren(16), 0);
    // No step of the world has run, so the callback came from within animFadeOut itself. Without
    // it the wave change would stop here, as there is no fade whose end could call it.
    EXPECT_EQ(called, 1) << "the host waits for this call to leave the wipe";
}

TEST_F(MissionOverlaysTest, TheDimmingCoverFadesToItsOpacityAndBackToNothing) {
    // The dimming cover is started without a callback, so its end has to cope with an empty one.
    overlays->animFadeOut(2, nullptr, false);
    engine::Node* cover = overlays->getFadeCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getOpacity(), 0);
    for (int i = 0; i < 40; ++i) battle->stepWorld();
    EXPECT_EQ(cover->getOpacity(), 155);
    EXPECT_FALSE(overlays->isFadeAnim());
    overlays->animFadeIn(2);
    EXPECT_TRUE(overlays->isFadeAnim());
    for (int i = 0; i < 40; ++i) battle->stepWorld();
    // The same node is read after the fade in, so reaching 0 must leave the cover in place. Taking
    // it away is left to delFadeData.
    EXPECT_EQ(cover->getOpacity(), 0);
}

// --- special battles

TEST_F(MissionOverlaysTest, ASpecialBattleShrinksTheUnitsToSevenTenthsInThirtyFrames) {
    // The row has to match both the mission in the battle state and the order given to
    // readySpBattle, here mission 5 and order 1.
    auto* row = new BattleSpInfoMst();
    row->setMissionID(kMission);
    row->setBattleOrder(1);
    row->setTriggerType(1);
    BattleSpInfoMstList::shared()->addObject(row);
    BattleState::shared()->setMissionId(kMission);
    // One enemy with a sprite animation; the others keep their frame figures.
    SSMonsterAnime* figure = SSMonsterAnime::create();
    SSAnime* sprite = SSAnime::createSSAnime();
    figure->addAnime(0, sprite);
    battle->enemy(1)->setAnime(figure);
    SSAnime* effect = SSAnime::createSSAnime();
    // The layer draws the effect, but the zoom reaches it through the manager's list, so it is
    // entered in both.
    LayerManager::getInstance()->addChild(2, effect);
    battle->manager()->pushBgEffect(effect);
    // Only prepares the framing: the field is enlarged to 1.2 while the units keep their 1.8. The
    // movement begins with initSpBattle.
    overlays->readySpBattle(1);
    EXPECT_FLOAT_EQ(overlays->getUnitScale(), 1.8f);
    EXPECT_FLOAT_EQ(effect->getScaleX(), 1.2f) << "the field starts zoomed in";
    overlays->initSpBattle();
    EXPECT_EQ(phases, std::vector<int>{4});
    for (int i = 0; i < 45; ++i) battle->stepWorld();  // 0.75 s
    EXPECT_FLOAT_EQ(effect->getScaleX(), 1.0f);
    // The zoom of the field and the shrinking of the units are separate: the first has ended here,
    // while the second is scheduled on the host but has not moved yet.
    EXPECT_TRUE(battle->host()->isScheduled(MissionOverlays::UNIT_SCALE_SCHEDULE));
    // 0.7 x 1.8 = 1.26, so the units lose 0.54 of their scale over the thirty frames.
    const float target = 0.7f * 1.8f;
    // The host is not on stage here: its schedule runs once let go.
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->resumeTarget(battle->host());
    float last = overlays->getUnitScale();
    // Stops one update before the end and asks for a smaller scale each time, so a pause or a jump
    // back on the way fails with its frame number.
    for (int i = 0; i < 29; ++i) {
        scheduler->update(1.0f / 60);
        EXPECT_LT(overlays->getUnitScale(), last) << "frame " << i + 1;
        last = overlays->getUnitScale();
    }
    // The margin keeps rounding out of the check. A shrink that arrived a frame early would fail
    // here.
    EXPECT_GT(overlays->getUnitScale(), target + 0.001f);
    EXPECT_TRUE(battle->host()->isScheduled(MissionOverlays::UNIT_SCALE_SCHEDULE));
    scheduler->update(1.0f / 60);
    EXPECT_FLOAT_EQ(overlays->getUnitScale(), target);
    EXPECT_FALSE(battle->host()->isScheduled(MissionOverlays::UNIT_SCALE_SCHEDULE));
    // The scale is also published in the shared battle state, so it must agree with the overlays
    // when the schedule ends.
    EXPECT_FLOAT_EQ(BattleState::shared()->getUnitNowScale(), target);
    EXPECT_FLOAT_EQ(battle->player(0)->getAnime()->getScale(), target);
    EXPECT_FLOAT_EQ(battle->enemy(0)->getAnime()->getScale(), target);
    // A sprite animation takes the scale relative to the normal 1.8, so 1.26 / 1.8 gives 0.7. The
    // frame figures above take the full 1.26.
    EXPECT_FLOAT_EQ(sprite->getScaleX(), target / 1.8f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), target / 1.8f);
    scheduler->update(1.0f / 60);
    EXPECT_FLOAT_EQ(overlays->getUnitScale(), target) << "the schedule has ended";
    // The next wave starts at the normal scale again.
    overlays->resetSpBattle();
    EXPECT_FLOAT_EQ(overlays->getUnitScale(), 1.8f);
    EXPECT_FLOAT_EQ(battle->player(0)->getAnime()->getScale(), 1.8f);
    EXPECT_FALSE(battle->player(0)->getAnime()->getIsFlipX());
}

TEST_F(MissionOverlaysTest, AWaveWithoutASpecialRowKeepsItsFraming) {
    BattleState::shared()->setMissionId(kMission);
    // A different scale in the shared state shows that the wave without a row does not take it
    // over: the overlays stay at 1.8.
    BattleState::shared()->setUnitScale(1.5f);
    overlays->readySpBattle(2);
    EXPECT_FLOAT_EQ(overlays->getUnitScale(), 1.8f);
}

// --- score attack and the background effect

TEST_F(MissionOverlaysTest, TheScoreHuntShowsTheEarlierWavesWithThisWavesCrystalsOverTheStartHighScore) {
    BattleState* state = BattleState::shared();
    BattleScoreSetting::shared()->setScoreParam("10:10000,2:10000");  // crystals 10 each, sparks 2
    BattleScoreInfoList* scores = BattleScoreInfoList::shared();
    scores->setIsEnable(true);
    scores->addObject(1);
    scores->addObject(2);
    scores->incSparkCnt(1, 10);
    scores->incScoreCrystalCnt(1, 3);
    scores->incScoreCrystalCnt(2, 4);
    BattlePlusDraw* hud = BattlePlusDraw::shared();
    hud->setParam(battle->manager());
    hud->createNowScore();
    hud->createMaxScore();
    overlays->setBattlScore(2);
    // The scores are already filled in at this point, so the 0 comes from the battle mode and not
    // from an empty list.
    EXPECT_EQ(hud->getNowScore(), 0) << "only in the score hunt";
    state->setBattleMode(BattleState::MODE_SCORE_HUNT);
    struct Case {
        int startHighScore;
        const char* maxShown;
    } const cases[] = {{60, "90"}, {500, "500"}};  // the shown maximum never goes down
    // Wave 1 is worth 10 sparks x 2 + 3 crystals x 10 = 50, and wave 2 adds 4 crystals x 10 = 40,
    // which makes 90. That beats a start high score of 60 but not one of 500.
    for (const Case& c : cases) {
        state->setQHStartHighScore(c.startHighScore);
        overlays->setBattlScore(2);
        // The second case calls setBattlScore again with the same scores, so the middle score must
        // be worked out anew and not added to the 50 from the first.
        EXPECT_EQ(state->getQHMiddleScore(), 20 + 30) << "wave 1 with its crystals";
        EXPECT_EQ(hud->getNowScore(), 50 + 40);
        EXPECT_EQ(hud->getRow(BattlePlusDraw::NOW_SCORE).text, "90");
        EXPECT_EQ(hud->getRow(BattlePlusDraw::MAX_SCORE).text, c.maxShown) << c.startHighScore;
    }
    hud->release();
    // The score list and the point settings are shared, so they are emptied before another test
    // counts with them.
    scores->removeAllObjects();
    BattleScoreSetting::shared()->clear();
}

TEST_F(MissionOverlaysTest, TheBackgroundEffectFollowsTheOptionOrTheCaller) {
    SSAnime* effect = SSAnime::createSSAnime();
    // The effect is in no layer here. It is reached through the manager's list alone.
    battle->manager()->pushBgEffect(effect);
    struct Case {
        int option;
        bool visible;
    } const cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        UserConfigInfo::shared()->setBackGroundEffect(c.option);
        overlays->setBgEffectVisible();
        EXPECT_EQ(effect->isVisible(), c.visible) << "option " << c.option;
    }
    // The last case left the option at 1 and the effect visible, so hiding it now proves that the
    // caller's value wins over the option.
    overlays->setBgEffectVisible(false, 0);
    EXPECT_FALSE(effect->isVisible());
    UserConfigInfo::shared()->setBackGroundEffect(0);
}
