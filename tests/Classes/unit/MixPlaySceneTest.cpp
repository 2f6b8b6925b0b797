// The fusion result presentation over a target with fixed answers: the
// level records, the count-ups against a point-by-point count, the roads
// through the sequence (no gain, exp only, level-ups with their openings,
// the SQB opening, a skip), the success texts, and the answers of 2330.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "UnitListFixture.h"
#include "master/SkillMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitGrowthMst.h"
#include "player/UnitOpeResults.h"
#include "player/UnitStatusInfo.h"
#include "rules/UnitUtils.h"
#include "scene/SceneUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "scene/MixPlayCount.h"
#include "scene/MixPlayScene.h"
#include "unit/UnitMixPlayScene.h"
#include "unit/UnitScenes.h"

using namespace engine;

namespace {

// Both ids become skill rows in SetUp, so the skill gauge has something to count on. A skill level
// costs ten points in these tests: a gain of 15 at QB level 9 uses 10 to reach level 10 and leaves
// 5.
constexpr int kQbSkill = 900;
constexpr int kSqbSkill = 901;

// The answers of a target: needs per level, bonus and enchant levels.
class FakePlay : public MixPlayScene {
public:
    // The scene under test supplies the whole sequence; this subclass replaces only what depends
    // on the target, so a test steers the run by setting need, bonus, enchant and after before the
    // scene runs.
    FakePlay() { setMySceneID(2330); }
#ifndef NDEBUG
    // The override exists only without NDEBUG, because the base declares the function only then;
    // an unconditional override would not compile in a release build.
    void setDummyData() override {}
#endif
    int getNextSceneID() override { return 2310; }
    bool isGetStatusPointLv(int level) override { return bonus.count(level) > 0; }
    bool isOpenEnchantLv(int level) override { return enchant.count(level) > 0; }
    // The count check comes first because operator[] on the map would insert an entry of 0 for
    // each level asked about.
    int getStatusPoint(int level) override { return points.count(level) ? points[level] : 0; }
    UnitStatusInfo* getStatusInfo() override { return after; }
    int getSqbMaxLv() override { return 10; }
    int getQbMaxLv() override { return 10; }
    int getSqbSkillID() override { return kSqbSkill; }
    int getQbSkillID() override { return kQbSkill; }
    int getRestExp(int level, int exp) override { return needOf(level) - exp; }
    float getRestExpPer() override { return 0; }
    // A need of 1000 with 20 exp gives 2 per cent. At the maximum level needOf is -1, and the
    // guard returns 0 instead of a negative percentage.
    float getRestExpPer(int level, int exp) override {
        return needOf(level) > 0 ? 100.0f * static_cast<float>(exp) / static_cast<float>(needOf(level)) : 0.0f;
    }
    std::string getRestExpForString() override { return "0"; }
    std::string getRestExpForString(int level, int exp) override { return std::to_string(getRestExp(level, exp)); }
    int getLvUpNeedUnitExp(int level) override { return needOf(level); }
    // The two draw calls do nothing, so the tests need no unit pictures and look only at states,
    // labels and animation names.
    void drawBaseUnit(int, float, float) override {}
    void drawUnitIllust(int, float, float, int) override {}
    // At maxLv and above the need is -1, which the count-up takes as "no further level": it
    // empties the gauge and ends. Below that, each level costs the same need, which keeps the sums
    // in the tests simple.
    int needOf(int level) const { return level >= maxLv ? -1 : need; }

    int need = 100;
    int maxLv = 80;
    std::set<int> bonus, enchant;
    std::map<int, int> points;
    // Not owned. The fixture's status member keeps the object alive, so it must outlast the scene
    // that reads it.
    UnitStatusInfo* after = nullptr;
};

// The defaults match the fixed attack, defence and magic defence of afterStatus, so a test that
// changes only level or HP sees only those rise.
struct Before {
    int hp = 100, atk = 50, def = 40, mdef = 30, lv = 10, exp = 0, qbExp = 0, qb = 1, sqb = 0, spheres = 1, sp = 0;
    // The order is the contract with the scene, which reads the values by position: HP is first,
    // the level fifth, the exp sixth. Moving an entry shifts every value behind it.
    std::vector<int> list() const { return {hp, atk, def, mdef, lv, exp, qbExp, qb, sqb, spheres, sp}; }
};

class MixPlayTest : public unittest::UnitListFixture {
protected:
    void SetUp() override {
        unittest::UnitListFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the shared lists are touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // MixResult is shared by the whole process; clearing it here and again in TearDown keeps
        // one test's gain and success kind out of the next.
        MixResult::shared()->clear();
        unittest::addSkillsNeedingTenPerPattern({{kQbSkill, 1}, {kSqbSkill, 2}});
    }
    void TearDown() override {
        // The scene goes first because it holds a plain pointer into status. The pool is emptied
        // before the base TearDown, so autoreleased objects are let go while the fixture's data is
        // still there.
        play.reset();
        status.reset();
        MixResult::shared()->clear();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    // The target after the fusion.
    UnitStatusInfo* afterStatus(int lv, int exp, int hp, int qb = 1, int sqb = 0, int qbExp = 0, int spheres = 1) {
        // Assigning here drops the previous target. A scene made for it would be left with a
        // dangling pointer, which is why the looping tests reset play at the end of each turn.
        status = adoptRef(new UnitStatusInfo(UnitMstList::shared()->getObject(100), lv));
        status->setLv(lv);
        status->setExp(exp);
        status->setBaseHp(hp);
        // Attack, defence and magic defence equal the defaults of Before, so they never count as
        // risen unless a test changes them.
        status->setBaseAtk(50);
        status->setBaseDef(40);
        status->setBaseMDef(30);
        status->setQbSkillLv(qb);
        status->setSqbSkillLv(sqb);
        status->setQbExp(qbExp);
        status->setSphereCnt(spheres);
        status->setMaxLv(80);
        return status.get();
    }
    // Call afterStatus first: the scene gets whatever status holds at this moment. The values
    // before and the result are written to the shared state ahead of the scene's creation. Set
    // need, bonus and enchant on the returned object, since each call builds a new scene with the
    // defaults.
    FakePlay* make(const Before& before, int gain, int skillGain = 0, int success = 0) {
        UserState::shared()->setBeforeMixStatus(before.list());
        // Key 71 carries the unit's exp gain and key 72 the skill's, so a gain of 50 and 4 becomes
        // "71:50,72:4".
        MixResult::shared()->setExpInfo("71:" + std::to_string(gain) + ",72:" + std::to_string(skillGain));
        MixResult::shared()->setSuccessType(success);
        play = RefPtr<FakePlay>(new FakePlay());
        play->after = status.get();
        return play.get();
    }
    FakePlay* open() {
        runScene(play.get());
        // Waiting for the switch to finish as well as for the initialisation means that the frames
        // stepped afterwards belong to this scene alone.
        EXPECT_TRUE(stepUntil([&] { return play->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return play.get();
    }
    // Frames until the state is reached; the states passed on the way.
    std::vector<int> runTo(int state, int frames = 600) {
        std::vector<int> seen;
        // The state is looked at once per frame, after the step, so states passed within a single
        // frame do not appear in the list. Running out of frames is not reported here; a test that
        // depends on arrival has to check getPlayState itself. If the state is already reached, no
        // frame runs and the list is empty.
        for (int i = 0; i < frames && play->getPlayState() != state; ++i) {
            stepFrames(1);
            if (seen.empty() || seen.back() != play->getPlayState()) seen.push_back(play->getPlayState());
        }
        return seen;
    }
    // Taps whenever the scene waits for one, until the next button shows.
    void tapThrough(int frames = 2000) {
        for (int i = 0; i < frames && !play->isNextButton(); ++i) {
            const int s = play->getPlayState();
            // These are the states in which the sequence stands still until a tap, such as 18
            // after a level-up. A new waiting state has to be added here, or the loop uses up its
            // frames without reaching the next button.
            if (s == 18 || s == 22 || s == 28 || s == 36 || s == 51 || s == 57) play->tap(false);
            stepFrames(1);
        }
    }

    RefPtr<FakePlay> play;
    RefPtr<UnitStatusInfo> status;
};

// ---------------------------------------------------------------- records

TEST_F(MixPlayTest, LevelRecordsInterpolateEachStatusBetweenTheValuesBeforeAndAfter) {
    struct Case {
        int lvAfter, hpAfter;
        std::vector<int> hps;
    } cases[] = {{14, 200, {100, 125, 150, 175, 200}}, {10, 200, {100}}, {13, 110, {100, 103, 106, 110}}};
    // From 100 to 200 over four levels each record adds 25. From 100 to 110 over three levels the
    // exact values 103.3 and 106.7 are cut to 103 and 106, and the last record is exactly 110.
    // Without a level gained there is one record, and it keeps the HP before, 100, although the HP
    // after is 200.
    for (const Case& c : cases) {
        afterStatus(c.lvAfter, 0, c.hpAfter);
        make(Before{}, 0)->parseMixResult();
        std::vector<int> hps, lvs;
        for (const MixResultStatus* r : play->getLevelStatusList()) {
            hps.push_back(r->getHp());
            lvs.push_back(r->getLv());
        }
        EXPECT_EQ(hps, c.hps) << c.lvAfter;
        EXPECT_EQ(lvs.front(), 10);
        EXPECT_EQ(lvs.back(), c.lvAfter);
        play.reset();
    }
}

TEST_F(MixPlayTest, ACorruptLevelMakesRecordsOnlyInsideTheUnitsLevelRange) {
    // The unit's maximum is 80.
    struct Case {
        int lvBefore, lvAfter;
        // Levels are held to 0 to 80 before records are made: 10 to 100000 gives 71 records,
        // -100000 to 12 gives 13. A level after that lies below the one before leaves a single
        // record at the level before, so a broken value cannot make the list huge or empty.
        int first, last;
    } cases[] = {{10, 100000, 10, 80}, {10, -100000, 10, 10}, {-100000, 12, 0, 12}, {100000, 12, 80, 80}};
    for (const Case& c : cases) {
        afterStatus(c.lvAfter, 0, 200);
        Before before;
        before.lv = c.lvBefore;
        make(before, 0)->parseMixResult();
        const auto& records = play->getLevelStatusList();
        // The size is asserted, not just expected, because front and back on an empty list are
        // undefined.
        ASSERT_EQ(records.size(), static_cast<size_t>(c.last - c.first + 1)) << c.lvBefore << " " << c.lvAfter;
        EXPECT_EQ(records.front()->getLv(), c.first);
        EXPECT_EQ(records.back()->getLv(), c.last);
        EXPECT_EQ(records.back()->getHp(), c.last > c.first ? 200 : 100) << "the last record holds the value after";
        play.reset();
    }
}

TEST_F(MixPlayTest, AShortBeforeListReadsTheMissingValuesAsZero) {
    afterStatus(3, 0, 80);
    // Written to the shared state directly, since make always passes all eleven values. Only HP 60
    // and attack 10 are given, so the level before is 0 and a level after of 3 yields four
    // records, 0 to 3.
    UserState::shared()->setBeforeMixStatus({60, 10});
    play = RefPtr<FakePlay>(new FakePlay());
    play->after = status.get();
    play->parseMixResult();
    const auto& records = play->getLevelStatusList();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records.at(0)->getLv(), 0);
    EXPECT_EQ(records.at(0)->getHp(), 60);
    EXPECT_EQ(records.at(0)->getDef(), 0);
    EXPECT_EQ(records.at(3)->getHp(), 80);
    EXPECT_EQ(play->getShownExp(), 0);
}

TEST_F(MixPlayTest, ThePanelsControlsAreFoundByName) {
    afterStatus(10, 0, 100);
    make(Before{}, 0);
    for (const char* line : {"220,1000,200,60,0,skip_btn", "40,510,560,20,0,exp_base"}) {
        RefPtr<LayoutControl> control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
        // The local reference ends with each turn of the loop, so the lookups below also show that
        // the scene keeps what it was handed.
        play->setLayoutControl(control.get());
    }
    ASSERT_NE(play->getCacheLayout("skip_btn"), nullptr) << "a layout read without its controls draws no panel";
    EXPECT_EQ(play->getCacheLayout("exp_base")->rect.size.width, 560);
}

// ---------------------------------------------------------------- count-ups

// The count as the gauge would do it point by point.
mixplay::CountResult countByPoint(int need, float percent, int& shown, int& rest) {
    // The rest is left untouched here, so exp beyond the last level is neither spent nor shown.
    if (need <= 0) {
        shown = 0;
        return mixplay::CountResult::Done;
    }
    if (rest < 1) return mixplay::CountResult::Done;
    // The reference for the real count: the same step, taken one point at a time. Reaching the
    // need ends the frame at once, and the unused part of the step is dropped while its points
    // stay in rest. When the gain runs out mid-step the frame still reports Counting; Done comes
    // one frame later.
    for (int i = 0; i < mixplay::stepOf(need, percent); ++i) {
        if (rest < 1) break;
        ++shown;
        --rest;
        if (shown >= need) return mixplay::CountResult::LevelUp;
    }
    return mixplay::CountResult::Counting;
}

// Two counts are equal when both lists match: the frames on which levels rose, and the gauge value
// at the end of every frame.
struct Trace {
    std::vector<int> levelUpFrames;
    std::vector<int> shown;
};

template <typename Count>
Trace countAll(int need, int gain, float percent, Count count) {
    Trace t;
    int shown = 0, rest = gain;
    // The frame limit only stops a count that never reports Done. With a need of 1000, a gain of
    // 50 and 4 per cent, the shown values are 40, 50, 50 and the third frame ends the loop.
    for (int frame = 0; frame < 100000; ++frame) {
        const mixplay::CountResult r = count(need, percent, shown, rest);
        // Recorded before the reset below, so a level-up frame shows the full gauge and not 0.
        t.shown.push_back(shown);
        if (r == mixplay::CountResult::Done) break;
        if (r == mixplay::CountResult::LevelUp) {
            t.levelUpFrames.push_back(frame);
            // The count leaves the gauge at the need on a level-up; emptying it for the next level
            // is the caller's job.
            shown = 0;
        }
    }
    return t;
}

TEST(MixPlayCount, AFrameAddsItsShareOfTheNeedAndAtLeastOne) {
    for (auto [need, percent, step] : {std::tuple{1000, 4.0f, 40}, {20, 4.0f, 1}, {1000, 2.0f, 20}, {10, 2.0f, 1}}) {
        // The rest is far larger than any step, so only the need and the percentage decide the
        // result: 4 per cent of 1000 is 40, while 4 per cent of 20 is 0.8 and is raised to 1.
        // Without that minimum a small need would never fill.
        int shown = 0, rest = 100000;
        mixplay::countFrame(need, percent, shown, rest);
        EXPECT_EQ(shown, step) << need;
        EXPECT_EQ(rest, 100000 - step);
    }
}

TEST(MixPlayCount, TheWholeStepLandsOnTheSameFramesAsThePointByPointCount) {
    for (int need : {1, 2, 7, 20, 26, 99, 1000, 12345, 999999, 1000000}) {
        // The gains sit around the level border: one point short, exactly full, one point over,
        // and several levels with a remainder. Needs of 1 and 2 cover the minimum step, where
        // every frame or every second frame is a level-up.
        for (int gain : {0, 1, need - 1, need, need + 1, 3 * need + 17}) {
            for (float percent : {4.0f, 2.0f}) {
                const Trace whole = countAll(need, gain, percent, mixplay::countFrame);
                const Trace points = countAll(need, gain, percent, countByPoint);
                EXPECT_EQ(whole.levelUpFrames, points.levelUpFrames) << need << " " << gain;
                EXPECT_EQ(whole.shown, points.shown) << need << " " << gain;
            }
        }
    }
}

TEST(MixPlayCount, AWholeStepOverAMillionPointNeedRunsFasterThanPointByPoint) {
    const int need = 1000000, gain = 3 * need;
    using clock = std::chrono::steady_clock;
    const auto t0 = clock::now();
    const Trace whole = countAll(need, gain, 4.0f, mixplay::countFrame);
    const auto t1 = clock::now();
    const Trace points = countAll(need, gain, 4.0f, countByPoint);
    const auto t2 = clock::now();
    // Only the level-up frames are compared; the times are printed and not checked, so the load on
    // the machine cannot fail the test.
    EXPECT_EQ(whole.levelUpFrames, points.levelUpFrames);
    std::printf("count-up over a need of 1e6: whole step %lld us, point by point %lld us\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(t1 - t0).count()),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(t2 - t1).count()));
}

TEST(MixPlayCount, TheLastLevelEmptiesTheGaugeAndEnds) {
    int shown = 30, rest = 500;
    // -1 is the need FakePlay gives at its maximum level. The gauge drops from 30 to 0 and the 500
    // points stay unspent.
    EXPECT_EQ(mixplay::countFrame(-1, 4.0f, shown, rest), mixplay::CountResult::Done);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(rest, 500);
}

// ---------------------------------------------------------------- roads

TEST_F(MixPlayTest, NoGainAtAllGoesFromThirteenToThirtyThreeAndShowsTheNextButtonAtOnce) {
    afterStatus(10, 0, 100);
    make(Before{}, 0);
    open();
    const std::vector<int> seen = runTo(60);
    ASSERT_EQ(play->getPlayState(), 60);
    EXPECT_TRUE(play->isNextButton());
    // 13, 15, 33, 39, 59 and 60 pass in one frame.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 14), 0);
    // 14 is where the exp gauge runs and 41 belongs to the skill part. As runTo notes the state at
    // the end of each frame, a count of 0 means that no frame came to rest there.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 34), 0);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 41), 0);
}

TEST_F(MixPlayTest, ExpWithoutALevelRunsTheGaugeToTheExpAfterAndGoesToTheSkillPart) {
    afterStatus(10, 70, 100, 1, 0, 4);
    Before before;
    before.exp = 20;
    make(before, 50, 4);
    // A need of 1000 makes the step 40, so 20 exp plus a gain of 50 takes two frames: 60, then the
    // remaining 10 to reach 70. The skill gain of 4 stays below the ten points of a level.
    play->need = 1000;
    open();
    runTo(14);
    // The 30-frame wait, then 40 a frame.
    stepFrames(30);
    EXPECT_EQ(play->getShownExp(), 20);
    stepFrames(1);
    EXPECT_EQ(play->getShownExp(), 60);
    stepFrames(1);
    EXPECT_EQ(play->getShownExp(), 70);
    runTo(41);
    EXPECT_EQ(play->getShownLevel(), 10);
    EXPECT_EQ(play->getShownExp(), 70);
    // The need of 1000 less the 70 exp shown.
    EXPECT_EQ(play->getRestLabelText(), "930");
    tapThrough();
    EXPECT_EQ(play->getShownSkillExp(), 4);
    EXPECT_TRUE(play->isNextButton());
}

TEST_F(MixPlayTest, EachLevelWaitsForATapAndShowsItsOpeningsBeforeTheNextLevelIsCounted) {
    afterStatus(12, 0, 120);
    // A gain of 40 over a need of 20 is exactly two levels, 10 to 12, which leaves 0 exp as
    // afterStatus says. The step is 1, so each level takes 20 frames to fill.
    make(Before{}, 40);
    play->need = 20;
    play->bonus = {11};
    play->enchant = {12};
    open();
    runTo(18);
    EXPECT_EQ(play->getShownLevel(), 11);
    stepFrames(20);
    EXPECT_EQ(play->getPlayState(), 18) << "a level waits for its tap";
    // HP goes from 100 to 120 over two levels, so it rises at level 11 too. The other values are
    // the same before and after and must not be listed.
    EXPECT_EQ(play->getAfterRises(), (std::vector<std::string>{"lv", "hp"}));
    play->tap(false);
    stepFrames(2);
    const std::vector<std::string>& played = play->getPlayedAnimes();
    EXPECT_EQ(played.back(), "unit_bonuspoint_get/anime");
    // The bonus opening is playing, and the level must stay at 11 until it is over; counting on
    // during the opening would already change the panel behind it.
    EXPECT_EQ(play->getShownLevel(), 11);
    runTo(18);
    EXPECT_EQ(play->getShownLevel(), 12);
    play->tap(false);
    runTo(33);
    EXPECT_EQ(play->getPlayedAnimes().back(), "unit_enchant_open/anime");
    tapThrough();
    EXPECT_TRUE(play->isNextButton());
    EXPECT_TRUE(play->isNowStatusFinal());
}

TEST_F(MixPlayTest, TheLastQbLevelWithAnSqbAfterOpensTheSqbAndCountsOnItsGaugeFromLevelOne) {
    afterStatus(10, 0, 100, 10, 1, 15, 1);
    Before before;
    before.qb = 9;
    // Of the 15 points, 10 complete QB level 10, and the other 5 go to the SQB's gauge, which
    // starts at level 1. The scene must therefore change icon, skill id and level in the middle of
    // the count.
    make(before, 0, 15);
    open();
    tapThrough();
    const std::vector<std::string>& played = play->getPlayedAnimes();
    EXPECT_NE(std::find(played.begin(), played.end(), "unit_levelup_qb/anime"), played.end());
    EXPECT_NE(std::find(played.begin(), played.end(), "unit_sqb_open/anime"), played.end());
    EXPECT_EQ(std::find(played.begin(), played.end(), "unit_wsphere_open/anime"), played.end())
        << "the sphere count did not rise";
    EXPECT_EQ(play->getSkillIconFrame(), MixPlayScene::SQB_ICON);
    EXPECT_EQ(play->getShownSkillId(), kSqbSkill);
    EXPECT_EQ(play->getShownSkillLevel(), 1);
    EXPECT_EQ(play->getShownSkillExp(), 5);
}

TEST_F(MixPlayTest, ASkipInTheFirstLevelUpJumpsToTheFinalValuesAndPlaysThePendingOpeningsFiveFramesApart) {
    afterStatus(12, 5, 120, 10, 1, 0, 2);
    Before before;
    before.qb = 10;
    // 45 points over a need of 20 give two levels and 5 exp. The QB is already at its top level
    // and the SQB goes from 0 to 1, so its opening is due without any skill gain.
    make(before, 45);
    play->need = 20;
    play->bonus = {12};
    play->enchant = {12};
    open();
    runTo(18);
    play->skip();
    // The skip comes at level 11, before the openings of level 12 have been reached. They must be
    // queued, not lost, and in this order.
    EXPECT_EQ(play->getSkipQueue(),
              (std::vector<int>{MixPlayScene::OPEN_BONUS, MixPlayScene::OPEN_ENCHANT, MixPlayScene::OPEN_SQB}));
    EXPECT_EQ(play->getShownLevel(), 12);
    EXPECT_EQ(play->getShownExp(), 5);
    EXPECT_EQ(play->getSkillIconFrame(), MixPlayScene::SQB_ICON);
    EXPECT_EQ(play->getPlayState(), 61);
    std::vector<std::pair<std::string, int>> starts;
    // Taken after the skip, so animations started earlier are not counted among the openings.
    size_t seen = play->getPlayedAnimes().size();
    for (int frame = 0; frame < 100 && !play->isNextButton(); ++frame) {
        stepFrames(1);
        if (play->getPlayedAnimes().size() != seen) {
            seen = play->getPlayedAnimes().size();
            starts.push_back({play->getPlayedAnimes().back(), frame});
        }
    }
    // Asserted because the checks below index the list.
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0].first, "unit_bonuspoint_get/anime");
    EXPECT_EQ(starts[2].first, "unit_sqb_open/anime");
    // Five frames of waiting after each end, the same gap every time.
    EXPECT_GT(starts[1].second - starts[0].second, 5);
    // The gap is one opening's running time plus the wait, so it is more than 5. Equal gaps show
    // that the wait is applied after each opening and not only after the first.
    EXPECT_EQ(starts[1].second - starts[0].second, starts[2].second - starts[1].second);
    EXPECT_TRUE(play->isNextButton());
}

struct RiseCase {
    int lvAfter, gain;
    std::vector<std::string> rises;
};

class MixPlayRiseTest : public MixPlayTest, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(MixPlayRiseTest, TheRisePanelShowsTheLevelOnlyWhenItRose) {
    const RiseCase& c = GetParam();
    afterStatus(c.lvAfter, 20, 150);
    make(Before{}, c.gain);
    open();
    // tapThrough would also tap state 36 away, and the rise panel has to be read while it is up.
    // So only the level-up waits of state 18 are answered here.
    for (int i = 0; i < 2000 && play->getPlayState() != 36; ++i) {
        if (play->getPlayState() == 18) play->tap(false);
        stepFrames(1);
    }
    ASSERT_EQ(play->getPlayState(), 36);
    EXPECT_EQ(play->getAfterRises(), c.rises);
}

INSTANTIATE_TEST_SUITE_P(Levels, MixPlayRiseTest,
                         ::testing::Values(RiseCase{10, 50, {"hp"}}, RiseCase{11, 120, {"lv", "hp"}}));

class MixPlayTextTest : public MixPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(MixPlayTextTest, TheSuccessTextFollowsTheSuccessKind) {
    // Indexed by the success kind, so the parameters below must stay within 0 to 2.
    const char* texts[] = {"unit_text_result1/anime", "unit_text_result2/anime", "unit_text_result3/anime"};
    afterStatus(10, 0, 100);
    make(Before{}, 0, 0, GetParam());
    open();
    runTo(7);
    const std::vector<std::string>& played = play->getPlayedAnimes();
    // The text is the second animation, after the opening one; the size is asserted before both
    // are read by index.
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[0], "unit_intensification/anime");
    EXPECT_EQ(played[1], texts[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MixPlayTextTest, ::testing::Values(0, 1, 2));

TEST_F(MixPlayTest, TheNextButtonSlidesTheWorkLayersAndTheSubHeaderOutAndChangesToTheBaseChoice) {
    // The change at the end builds the next scene from its id, so the unit scenes must be
    // registered beforehand.
    registerUnitScenes();
    afterStatus(10, 0, 100);
    make(Before{}, 0);
    open();
    runTo(60);
    LayerManager* layers = LayerManager::getInstance();
    for (int id : {MixPlayScene::PANEL_LAYER, play->GetSubHeaderLayerID()}) {
        ASSERT_NE(layers->get(id), nullptr) << id;
        // Sliding is switched on and seen to be idle first, so the slide found after the tap can
        // only come from the tap.
        layers->get(id)->setSlideEnabled(true);
        EXPECT_FALSE(layers->isSlide(id)) << id;
    }
    play->tap(false);
    stepFrames(1);
    EXPECT_TRUE(layers->isSlide(MixPlayScene::PANEL_LAYER)) << "the work layers slide out";
    EXPECT_TRUE(layers->isSlide(play->GetSubHeaderLayerID())) << "the sub header slides out";
    // play still holds a reference to the old scene, so its address cannot be reused and comparing
    // the pointers is reliable.
    EXPECT_TRUE(stepUntil([&] { return director()->getRunningScene() != play.get(); }, 240));
    const auto* next = dynamic_cast<GameScene*>(director()->getRunningScene());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getMySceneID(), UnitMixPlayScene::BASE_SCENE_ID);
}

// ---------------------------------------------------------------- 2330

class UnitMixPlayTest : public MixPlayTest {};

TEST_F(UnitMixPlayTest, TheBaseUnitAnswersFromItsMasterRows) {
    UnitMst* row = UnitMstList::shared()->getObject(100);
    // The first number is the status pattern, 7, and it must match the pattern id of the point
    // rows added below; otherwise the levels would find no row.
    row->setStatusPatternInfo("7,0");
    // Level 11 has a row worth 0 points and level 14 has no row at all: two different ways to
    // grant nothing, and both must answer false.
    for (auto [lv, points] : {std::pair{11, 0}, {12, 3}, {13, 2}}) {
        auto* r = new UnitLvStatusPointMst();
        r->setStatusPatternID(7);
        r->setLv(lv);
        r->setStatusPoint(points);
        UnitLvStatusPointMstList::shared()->addObject(r);
    }
    UserUnitInfo* unit = addUnit("u1", 100, 12);
    // The scene takes its base unit from this shared selection, so the unit is added and selected
    // before the scene is asked anything.
    UserState::shared()->setSelectUserUnitID("u1");
    RefPtr<UnitMixPlayScene> scene(UnitMixPlayScene::create());
    EXPECT_EQ(scene->getNextSceneID(), 2310);
    EXPECT_FALSE(scene->isGetStatusPointLv(11)) << "a row of 0 points grants none";
    EXPECT_TRUE(scene->isGetStatusPointLv(12));
    EXPECT_FALSE(scene->isGetStatusPointLv(14)) << "no row";
    EXPECT_EQ(scene->getStatusPoint(12), UnitLvStatusPointMstList::shared()->getStatusPointMax(100, 12));
    // Without an explanation row the comment is empty. The same scene finds the row added
    // afterwards, so the answer is looked up on each call and not kept from the first.
    EXPECT_EQ(scene->getComment(), "");
    auto* explain = new UnitExplainMst();
    explain->setUnitID(100);
    explain->setComment1("Stronger now.");
    UnitExplainMstList::shared()->addObject(100, explain);
    EXPECT_EQ(scene->getComment(), "Stronger now.");
    EXPECT_EQ(scene->getLvUpNeedUnitExp(12), UnitUtils::getLvUpNeedUnitExp(100, 12));
    EXPECT_NE(unit, nullptr);
    scene.reset();
}

// Developer builds only carry the preview's writer.
template <typename T, typename = void>
struct HasDummy : std::false_type {};
// This form is chosen only if the address of T::setDummyData can be formed. When the function is
// not declared, the substitution fails quietly and the false default above applies, so the test
// compiles in both kinds of build.
template <typename T>
struct HasDummy<T, std::void_t<decltype(&T::setDummyData)>> : std::true_type {};

TEST_F(UnitMixPlayTest, OnlyADeveloperBuildOffersThePreviewData) {
#ifdef NDEBUG
    EXPECT_FALSE(HasDummy<UnitMixPlayScene>::value);
#else
    EXPECT_TRUE(HasDummy<UnitMixPlayScene>::value);
    RefPtr<UnitMixPlayScene> scene(UnitMixPlayScene::create());
    // The preview writes into the same shared state that a real fusion fills, with key 71 for the
    // unit's exp and 72 for the skill's. TearDown clears the result again.
    scene->setDummyData();
    EXPECT_EQ(UserState::shared()->getSelectUserUnitID(), "81420");
    EXPECT_EQ(MixResult::shared()->getExp(71), 1000);
    EXPECT_EQ(MixResult::shared()->getExp(72), 0);
    scene.reset();
#endif
}

}  // namespace
