// The battle's touches: flick and tap orders with their thresholds, the
// flick time limit on the touch clock, the tutorial gate, the flick guide,
// the long press and the target lock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "TouchDriver.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleState.h"

using namespace battleharness;

namespace {

// Two players against one enemy unless the caller asks for more; the target button test passes 3.
FightScript touchTwoOnOne(int enemies = 1) {
    FightScript script;
    for (int i = 0; i < 2; ++i) script.players.push_back(UnitSetup{1200, 120, "", 100, 0, "", true});
    for (int i = 0; i < enemies; ++i) script.enemies.push_back(UnitSetup{1500, 90, "", 80, 0, "", false});
    return script;
}

engine::Vec2 centreOf(const engine::Rect& r) {
    return engine::Vec2(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
}

// Two players with usable QB and SQB skills waiting for fingers on the
// player's turn, one enemy.
class BattleTouch : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        build(touchTwoOnOne());
    }
    // The driver was built on the world's manager, so it goes first. The pool is cleared after the
    // world is gone, and the tutorial mode is put back because it lives in the shared battle
    // state.
    void TearDown() override {
        driver.reset();
        world.reset();
        BattleState::shared()->setTutorialMode(0);
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    void build(const FightScript& script) {
        driver.reset();
        // The old world is dropped before the new one is made. A plain assignment would build the
        // new one while the old still stood, with two managers at once meeting the one shared
        // battle state.
        world.reset();
        world = std::make_unique<HarnessWorld>(script);
        // The flag is set before the first frame runs, so that frame already leaves the orders to
        // the fingers.
        world->manager()->waitForTouch = true;
        world->step();
        driver = std::make_unique<TouchDriver>(world->manager());
    }
    HarnessManager* manager() const { return world->manager(); }
    // The orders the touches gave, joined by "; ".
    std::string orders() const {
        std::string out;
        for (const std::string& o : manager()->orders) out += (out.empty() ? "" : "; ") + o;
        return out;
    }
    static engine::Vec2 panel(int position) { return centreOf(HarnessManager::panelRect(position)); }

    std::unique_ptr<HarnessWorld> world;
    std::unique_ptr<TouchDriver> driver;
};

// Screen y grows downwards, so an upward flick has a negative dy. The cases stand on both sides of
// each limit: 30 up for the QB, 30 right with less than 20 down for the SQB, and 60 down with at
// most 100 across for a guard.
TEST_F(BattleTouch, FlickThresholdsChooseTheOrder) {
    const engine::Rect p0 = HarnessManager::panelRect(0);
    // A start 5 units under the panel's top: a short upward move leaves it.
    const engine::Vec2 nearTop(p0.origin.x + 50, p0.origin.y + 5);
    // A start 10 units left of the panel's right edge: a move right leaves it.
    const engine::Vec2 nearRight(p0.origin.x + p0.size.width - 10, p0.origin.y + 50);
    struct Case {
        const char* what;
        engine::Vec2 from;
        float dx;
        float dy;
        const char* order;
    } cases[] = {
        {"up 30 orders the QB", panel(0), 0, -30, "order P0 skill qb"},
        {"up 29 ending on the panel is a tap", panel(0), 0, -29, "order P0 attack"},
        {"up 29 ending off the panel orders nothing", nearTop, 0, -29, ""},
        {"right 30, down 19 orders the SQB", panel(0), 30, 19, "order P0 skill sqb"},
        {"right 30, down 20 orders nothing", nearRight, 30, 20, ""},
        {"down 60, across 100 guards", panel(0), 100, 60, "order P0 guard"},
        {"down 60, across 101 orders nothing", panel(0), 101, 60, ""},
        {"down 60, across -100 guards", panel(0), -100, 60, "order P0 guard"},
    };
    for (const Case& c : cases) {
        // The manager's list of orders grows with every touch, so each case needs a new battle to
        // be compared on its own.
        build(touchTwoOnOne());
        driver->flick(c.from, c.dx, c.dy);
        EXPECT_EQ(orders(), c.order) << c.what;
        EXPECT_FALSE(manager()->getFlickNavi().exists) << c.what << ": the guide goes with the finger";
    }
}

TEST_F(BattleTouch, ASkillFlickCountsOnlyWithinTheTimeLimitOfTheTouchClock) {
    const engine::Rect p0 = HarnessManager::panelRect(0);
    const engine::Vec2 nearTop(p0.origin.x + 50, p0.origin.y + 5);
    struct Case {
        int64_t micros;
        const char* order;
    } cases[] = {{0, "order P0 skill qb"}, {999999, "order P0 skill qb"}, {1000000, ""}, {5000000, ""}};
    for (const Case& c : cases) {
        build(touchTwoOnOne());
        driver->flick(nearTop, 0, -30, c.micros);
        EXPECT_EQ(orders(), c.order) << c.micros << " microseconds on the touch clock";
    }
}

TEST_F(BattleTouch, TutorialStepOneTakesOnlyTaps) {
    const engine::Rect p0 = HarnessManager::panelRect(0);
    const engine::Vec2 nearTop(p0.origin.x + 50, p0.origin.y + 5);
    // Starting 5 above the bottom edge, a move of 70 down ends 65 below the panel, so the refused
    // guard cannot pass as the tap this step does allow.
    const engine::Vec2 nearBottom(p0.origin.x + 50, p0.origin.y + p0.size.height - 5);
    struct Case {
        const char* what;
        engine::Vec2 from;
        float dx;
        float dy;
        bool moved;
        const char* order;
    } cases[] = {
        {"QB flick", nearTop, 0, -40, true, ""},
        {"SQB flick", panel(0), 60, 0, true, ""},
        {"guard flick", nearBottom, 0, 70, true, ""},
        {"tap", panel(0), 0, 0, false, "order P0 attack"},
    };
    for (const Case& c : cases) {
        build(touchTwoOnOne());
        BattleState::shared()->setTutorialMode(1);
        if (c.moved) driver->flick(c.from, c.dx, c.dy);
        else driver->tap(c.from);
        EXPECT_EQ(orders(), c.order) << c.what;
    }
}

TEST_F(BattleTouch, TheTutorialGateAllowsOnlyTheStepsOwnOperation) {
    BattleState* state = BattleState::shared();
    state->setTutorialMode(0);
    EXPECT_TRUE(manager()->isActionctionOpeCheck(false, false, false, false, true)) << "outside tutorials, guards too";
    struct Case {
        int mode;
        bool tap, flick, xqb, unique, guard;
        // Step 1 allows the tap, 2 the flick, 3 the extra skill and 4 the unique skill. A second
        // kind beside the right one is refused (4 with a tap), and so is a guard in step 2. With
        // no operation named the gate lets the call through, as the last case shows.
        bool allowed;
    } cases[] = {
        {1, true, false, false, false, false, true},  {1, false, true, false, false, false, false},
        {2, false, true, false, false, false, true},  {3, false, false, true, false, false, true},
        {4, false, false, false, true, false, true},  {4, true, false, false, true, false, false},
        {2, false, false, false, false, true, false}, {3, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        state->setTutorialMode(c.mode);
        EXPECT_EQ(manager()->isActionctionOpeCheck(c.tap, c.flick, c.xqb, c.unique, c.guard), c.allowed)
            << "mode " << c.mode << " " << c.tap << c.flick << c.xqb << c.unique << c.guard;
    }
}

TEST_F(BattleTouch, TheFlickGuideIsNamedByWhatTheUnitCanUse) {
    struct Case {
        bool skill, extra, unique;
        const char* anime;
    } cases[] = {
        {true, true, true, "gbsa/anime"}, {true, true, false, "sbg/anime"}, {true, false, true, "gba/anime"},
        {true, false, false, "gb/anime"}, {false, true, true, "sga/anime"}, {false, true, false, "sg/anime"},
        {false, false, true, "ga/anime"}, {false, false, false, "g/anime"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattleManager::flickNaviFileName(c.skill, c.extra, c.unique), c.anime) << c.skill << c.extra << c.unique;
    // adoptRef takes over the reference that new gives, so the unit is released when the test
    // ends.
    auto bare = engine::adoptRef(new NumbersUnit(BattleUnit::TYPE_PLAYER, 10, 10));
    EXPECT_EQ(manager()->getFlickNaviFileName(bare.get()), "g/anime") << "no skill at all";
    EXPECT_EQ(manager()->getFlickNaviFileName(world->player(0)), "sbg/anime") << "QB and SQB usable, no unique";
}

TEST_F(BattleTouch, TheGuideShowsOnTheNinthLongPressAndThenNoTapIsTaken) {
    driver->begin(panel(0));
    const BattleManager::FlickNavi& navi = manager()->getFlickNavi();
    ASSERT_TRUE(navi.exists);
    EXPECT_EQ(navi.file, BattleManager::FLICK_NAVI_FILE);
    EXPECT_EQ(navi.anime, "sbg/anime");
    // The guide follows the touch but is kept within limits: the centre of the first panel lies
    // further left than 150, so x is raised to 150. In y it stands 400 above the finger.
    EXPECT_EQ(navi.position.x, 150) << "x held to 150..490";
    EXPECT_EQ(navi.position.y, panel(0).y - 400);
    // Eight long presses leave the guide hidden and the ninth shows it. It has existed since the
    // touch began, so existing and being visible are separate things.
    driver->longPress(8);
    EXPECT_FALSE(manager()->getFlickNavi().visible);
    driver->longPress(1);
    EXPECT_TRUE(manager()->getFlickNavi().visible);
    EXPECT_TRUE(manager()->getFlickNavi().playing);
    EXPECT_TRUE(manager()->isFlickNaviShown());
    // The finger never moved, so without the shown guide this would be a tap and order an attack.
    // The end also sets the long touch count back to zero for the next finger.
    driver->end();
    EXPECT_EQ(orders(), "") << "a finger that rested until the guide showed orders no attack";
    EXPECT_FALSE(manager()->getFlickNavi().exists);
    EXPECT_EQ(manager()->getLongTouchCnt(), 0);
}

TEST_F(BattleTouch, TheSkillInfoWaitsTwentyFramesOfAFingerOnThePanel) {
    driver->begin(panel(0));
    EXPECT_EQ(manager()->getSkillInfoUnit(), world->player(0));
    // One update short of the delay: the info must still be hidden here, and the next update
    // brings it up.
    for (int i = 0; i < BattleManager::SKILL_INFO_DELAY - 1; ++i) manager()->updateDrawSkillInfo();
    EXPECT_FALSE(manager()->isSkillInfoShown());
    manager()->updateDrawSkillInfo();
    EXPECT_TRUE(manager()->isSkillInfoShown());
    driver->end();
    EXPECT_FALSE(manager()->isSkillInfoShown()) << "every touch end clears it";
    EXPECT_EQ(manager()->getSkillInfoUnit(), nullptr);
}

TEST_F(BattleTouch, TouchingAnEnemyLocksItAndTheTargetButtonReleasesTheOnlyOne) {
    FixtureUnit* enemy = world->enemy(0);
    const engine::Vec2 onEnemy = centreOf(manager()->getUnitRect(enemy->getBasePartyPosition(), 2));
    driver->tap(onEnemy);
    EXPECT_EQ(manager()->getLockTarget(), enemy);
    EXPECT_EQ(manager()->getFocusTarget(), enemy);
    EXPECT_TRUE(manager()->isLockMarkVisible());
    EXPECT_EQ(manager()->getTarget(), enemy);

    // The footer button's state comes from these two calls. Here they are made by hand after the
    // lock, because the button has to be enabled before the tap on it can count.
    manager()->createCommonSprite();
    manager()->updateFooterBtn();
    ASSERT_TRUE(manager()->getButtonState(BattleManager::TAG_TARGET_BTN).enabled);
    driver->tap(centreOf(HarnessManager::targetButtonRect()));
    EXPECT_EQ(manager()->getLockTarget(), nullptr) << "the only selectable enemy: the button releases the lock";
    EXPECT_FALSE(manager()->isLockMarkVisible());

    // The lock is empty at this point, so the first tap sets it and the second, on the same enemy,
    // takes it off again.
    driver->tap(onEnemy);
    driver->tap(onEnemy);
    EXPECT_EQ(manager()->getLockTarget(), nullptr) << "touching the locked enemy releases it";
}

TEST_F(BattleTouch, TheTargetButtonStepsTheLockThroughSeveralEnemies) {
    build(touchTwoOnOne(3));
    std::vector<BattleUnit*> picked;
    // Four steps over three enemies: with no lock the first step picks enemy 0, then 1 and 2
    // follow, and the fourth wraps round to 0. The HP display goes along with the lock.
    for (int i = 0; i < 4; ++i) {
        manager()->changeTarget();
        picked.push_back(manager()->getLockTarget());
    }
    EXPECT_EQ(picked, (std::vector<BattleUnit*>{world->enemy(0), world->enemy(1), world->enemy(2), world->enemy(0)}));
    EXPECT_EQ(manager()->getHpDispEnemyUnit(), world->enemy(0));
}

TEST_F(BattleTouch, GuardAllOrdersEveryUnitInOneFrame) {
    manager()->actionUnitAllGuard(0);
    // Both guards come out of one call, with no world step between them.
    EXPECT_EQ(orders(), "order P0 guard; order P1 guard");
}

TEST_F(BattleTouch, AutoBattleTakesNoFingerOrders) {
    BattleState::shared()->setAutoBattleFlg(true);
    // Without auto battle these two touches would order the QB and an attack, as the cases above
    // show, so the empty list is due to the flag.
    driver->flick(panel(0), 0, -40);
    driver->tap(panel(1));
    EXPECT_EQ(orders(), "");
    // The flag lives in the shared battle state, and this class's own teardown puts back just the
    // tutorial mode.
    BattleState::shared()->setAutoBattleFlg(false);
}

}  // namespace

namespace {

TEST_F(BattleTouch, TutorialGuidesUseTheirOwnFile) {
    // In a mission the unique-skill step (4) is a portion tutorial: its guide
    // comes with the step, not with the touch.
    struct Case {
        int mode;
        const char* file;
        const char* anime;
        bool byTouch;
    } cases[] = {{0, BattleManager::FLICK_NAVI_FILE, "sbg/anime", true},
                 {2, BattleManager::FLICK_NAVI_TUTORIAL_FILE, "qb/anime", true},
                 {4, BattleManager::FLICK_NAVI_TUTORIAL_FILE, "alt/anime", false}};
    for (const Case& c : cases) {
        BattleState::shared()->setTutorialMode(c.mode);
        if (c.byTouch)
            driver->begin(panel(0));
        else
            manager()->setTutoModeInit(c.mode, 0);
        // A touch brings the guide in modes 0 and 2; in mode 4 it appears from the step's own
        // set-up call, with no finger down.
        EXPECT_EQ(manager()->getFlickNavi().file, c.file) << c.mode;
        EXPECT_EQ(manager()->getFlickNavi().anime, c.anime) << c.mode;
        if (c.byTouch) driver->cancel();
        BattleState::shared()->setTutorialMode(0);
        // All cases run in one battle, so the guide is removed here; a leftover one could
        // otherwise answer for the next case.
        manager()->offFlickNavi();
    }
}

TEST_F(BattleTouch, AMoveWithinTheSameWholeUnitIsNoMove) {
    const engine::Rect p0 = HarnessManager::panelRect(0);
    const engine::Vec2 nearTop(p0.origin.x + 50.2f, p0.origin.y + 5.3f);
    driver->begin(nearTop);
    // The offsets go from 50.2 and 5.3 to 50.7 and 5.9, which cut down to whole units are the same
    // 50 and 5. The touch therefore counts as unmoved, and lifting 40 higher does not make it a
    // flick afterwards.
    driver->move(engine::Vec2(nearTop.x + 0.5f, nearTop.y + 0.6f));
    driver->end(engine::Vec2(nearTop.x, nearTop.y - 40));
    EXPECT_EQ(orders(), "") << "not a flick, and a tap that left the panel";
    build(touchTwoOnOne());
    driver->begin(nearTop);
    // One full unit up, from 5.3 to 4.3, is a move, and the same lift now orders the QB.
    driver->move(engine::Vec2(nearTop.x, nearTop.y - 1));
    driver->end(engine::Vec2(nearTop.x, nearTop.y - 40));
    EXPECT_EQ(orders(), "order P0 skill qb");
}

TEST_F(BattleTouch, ALongPressOnAnEnemyAsksForItsStatusList) {
    FixtureUnit* enemy = world->enemy(0);
    driver->begin(centreOf(manager()->getUnitRect(enemy->getBasePartyPosition(), 2)));
    // The requests made so far are dropped, so those found below come from the long presses.
    manager()->clearHostRequests();
    driver->longPress(1);
    ASSERT_FALSE(manager()->getHostRequests().empty());
    EXPECT_EQ(manager()->getHostRequests().back(), "scene BattleBuffListScene 41 0 enemy");
    const auto sheetsAsked = [&] {
        int n = 0;
        // rfind with position 0 matches at the start of the text only, and the true or false
        // result is added as 1 or 0.
        for (const std::string& r : manager()->getHostRequests()) n += r.rfind("scene BattleBuffListScene", 0) == 0;
        return n;
    };
    driver->longPress(20);
    EXPECT_EQ(sheetsAsked(), 1) << "a finger held on asks once";
    driver->cancel();
    // A new touch lifts the once-per-touch limit. The requests were not cleared in between, so the
    // total goes from 1 to 2.
    driver->begin(centreOf(manager()->getUnitRect(enemy->getBasePartyPosition(), 2)));
    driver->longPress(1);
    EXPECT_EQ(sheetsAsked(), 2) << "the next touch asks again";
    driver->cancel();
}

}  // namespace
