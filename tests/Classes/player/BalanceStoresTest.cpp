/*
 * Exercises the player's balances and the stores near them: points, gems, timed resources,
 * counters, deck numbers, picked materials, favourites, mail and team. Many tests are tables of
 * cases run through one loop, which empties the shared lists before each case so that none sees
 * the records of the one before. Caps and recovery intervals come from constants or master rows
 * that the tests add themselves. Timed resources run under a fixed clock and are compared both
 * with written results and with a second-by-second model. Amounts that run past int are expected
 * to stop at its limits, not to wrap round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/CounterMst.h"
#include "master/DefineMst.h"
#include "platform/Clock.h"
#include "player/UserActionPointInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserCounterInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserFavoriteInfoList.h"
#include "player/UserItemInfo.h"
#include "player/UserMailInfo.h"
#include "player/UserMaterialInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPointInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfo.h"

namespace {

// The target matters for type 32, which has a record for each summoner; the other types used here
// pass 0.
UserPointInfo* point(int type, int target, int value) {
    auto* p = new UserPointInfo();
    p->setCommonType(type);
    p->setTargetID(target);
    p->setValue(value);
    return p;
}

// Three names for the same fixture, so that results are grouped by subject; none of them adds
// state of its own.
class BalanceStores : public tv2test::GameTestFixture {};
class MailStore : public tv2test::GameTestFixture {};
class TeamStore : public tv2test::GameTestFixture {};

TEST_F(BalanceStores, PointRecordsAreFoundByTypeAndTarget) {
    UserPointInfoList* list = UserPointInfoList::shared();
    list->removeAllObjects();
    list->addObject(point(30, 0, 500));
    list->addObject(point(32, 7, 50));
    list->addObject(point(32, 8, 60));
    EXPECT_EQ(list->getZod(), 500);
    EXPECT_EQ(list->getFriendPoint(), 0);  // no record
    // As a target, 0 and -1 both mean any, and the first record added is answered: 7 before 8.
    // Target 9 is taken literally, so it finds nothing.
    EXPECT_EQ(list->getObjectWithCommonType(32, 0)->getTargetID(), 7);  // first SP of either summoner
    EXPECT_EQ(list->getObjectWithCommonType(32, -1)->getTargetID(), 7);
    EXPECT_EQ(list->getValue(32, 8), 60);
    EXPECT_EQ(list->getObjectWithCommonType(32, 9), nullptr);
}

TEST_F(BalanceStores, GemSumsSplitFreeAndPaidAndTheDisplayMovesFreely) {
    UserDiamondInfoList* gems = UserDiamondInfoList::shared();
    gems->removeAllObjects();
    auto* free = new UserDiamondInfo();
    free->setCount(100);
    auto* paid = new UserDiamondInfo();
    // Flag 2 counts as paid, just as flag 1 does in the next test. The free lot above keeps its
    // default flag.
    paid->setPaidFlg(2);
    paid->setCount(50);
    gems->addObject(free);
    gems->addObject(paid);
    EXPECT_EQ(gems->getDiaCnt(), 150);
    EXPECT_EQ(gems->getFreeDiaCnt(), 100);
    EXPECT_EQ(gems->getOnerousDiaCnt(), 50);
    // The display number is separate from the sums: it is set to 10 while 150 gems are held, then
    // 10 - 30 = -20 and -20 + 25 = 5.
    gems->setDispDia(10);
    gems->decDispDia(30);
    EXPECT_EQ(gems->getDispDia(), -20);  // no bound: screens animate it
    gems->incDispDia(25);
    EXPECT_EQ(gems->getDispDia(), 5);
    gems->removeAllObjects();
    gems->setDispDia(0);
}

UserDiamondInfo* gemLot(int paidFlg, int count) {
    auto* lot = new UserDiamondInfo();
    lot->setPaidFlg(paidFlg);
    lot->setCount(count);
    return lot;
}

TEST_F(BalanceStores, GemSumsAndTheDisplayStopAtIntsLimits) {
    UserDiamondInfoList* gems = UserDiamondInfoList::shared();
    struct Case {
        const char* what;
        // Two lots on each side, so that a sum can pass the limit while the lots are being added
        // up.
        int free[2];
        int paid[2];
        int all, freeSum, paidSum;
    };
    // The total cannot be made from the two limited sums. In the last case the lots add up to
    // INT_MIN + 2 x INT_MAX = INT_MAX - 1, which fits, while the limited sums INT_MIN and INT_MAX
    // would give -1.
    const Case cases[] = {
        {"free lots beyond int", {INT_MAX, 1}, {0, 0}, INT_MAX, INT_MAX, 0},
        {"paid lots beyond int", {0, 0}, {INT_MAX, INT_MAX}, INT_MAX, 0, INT_MAX},
        {"negative lots below int", {INT_MIN, -1}, {INT_MIN, 0}, INT_MIN, INT_MIN, 0},
        {"paid at the top, free at the bottom", {INT_MIN, 0}, {INT_MAX, INT_MAX}, INT_MAX - 1, INT_MIN, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gems->removeAllObjects();
        for (int n : c.free) gems->addObject(gemLot(0, n));
        for (int n : c.paid) gems->addObject(gemLot(1, n));
        EXPECT_EQ(gems->getDiaCnt(), c.all);
        EXPECT_EQ(gems->getFreeDiaCnt(), c.freeSum);
        EXPECT_EQ(gems->getOnerousDiaCnt(), c.paidSum);
    }
    gems->setDispDia(INT_MAX - 1);
    gems->incDispDia(5);
    EXPECT_EQ(gems->getDispDia(), INT_MAX);
    gems->setDispDia(INT_MIN + 1);
    gems->decDispDia(5);
    EXPECT_EQ(gems->getDispDia(), INT_MIN);
    gems->setDispDia(0);
    // Taking away INT_MIN means adding 2147483648, one more than int can hold, so the change has
    // to be computed in a wider type and then held at INT_MAX.
    gems->decDispDia(INT_MIN);
    EXPECT_EQ(gems->getDispDia(), INT_MAX);
    gems->removeAllObjects();
    gems->setDispDia(0);
    engine::AutoreleasePool::getInstance()->clear();
}

TEST_F(BalanceStores, AbsentTypesAndKindsReadZero) {
    // With both lists emptied, the getters meet no record at all and have to answer 0.
    UserActionPointInfoList::shared()->removeAllObjects();
    UserActualInfoList::shared()->removeAllObjects();
    EXPECT_EQ(UserActionPointInfoList::shared()->getActionPoint(), 0);
    EXPECT_EQ(UserActionPointInfoList::shared()->getPointRecoverTimer(41), 0);
    EXPECT_EQ(UserActualInfoList::shared()->getActiveDeckNum(1), 0);
    EXPECT_EQ(UserActualInfoList::shared()->getActiveItemDeckNum(1), 0);
}

// The value is a text, so a test can also write a number beyond int, such as the cap of 5000000000
// further down.
void defineConstant(const std::string& name, const std::string& value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(value);
    DefineMstList::shared()->addObject(name, d);
}

// The clock fixed at a Unix second; the world's reset empties the tables.
class ClockedBalances : public tv2test::GameTestFixture {
protected:
    // The fixed time is not tied to a fixture object, so it is taken back here, or a later test
    // would run with it.
    void TearDown() override {
        engine::Clock::resetForTests();
        tv2test::GameTestFixture::TearDown();
    }
    // The clock takes milliseconds, while the tests and the last update time count in seconds.
    static void setNow(long long seconds) { engine::Clock::setFixedTime(seconds * 1000); }
};

// Serves both as the starting state and as the expected one. restTimer counts down in seconds, and
// 0 means there is nothing left to regain.
struct Resource {
    int point, maxPoint, restTimer;
};

// The elapsed time is the clock's now less lastUpdate, so a test picks a pause by choosing these
// two. The record stays reachable through the returned pointer after it is stored, which lets the
// tests read the result directly.
UserActionPointInfo* resource(int type, const Resource& r, long long lastUpdate) {
    auto* info = new UserActionPointInfo();
    info->setCommonType(type);
    info->setPoint(r.point);
    info->setMaxPoint(r.maxPoint);
    info->setRestTimer(r.restTimer);
    info->setLastUpdateTime(lastUpdate);
    UserActionPointInfoList::shared()->addObject(type, info);
    return info;
}

// The rule as the header states it, second by second: the reference the
// arithmetic must agree with.
Resource stepwise(Resource r, long long elapsed, int interval) {
    // A timer of 0 means full, and a pause of 0 or less means that no time has passed; in both
    // cases nothing changes.
    if (r.restTimer == 0 || elapsed <= 0) return r;
    for (long long i = 0; i < elapsed; ++i) {
        r.restTimer -= 1;
        // The timer goes down first and its new value is tested, so from 3000 with an interval of
        // 300 the first point comes at 2700, after 300 seconds, and not at the start. 0 is a
        // multiple too, so the last second also gives a point. The check for an interval above 0
        // has to come first, or the remainder would divide by zero.
        if (interval > 0 && r.restTimer % interval == 0) r.point += 1;
        // Done in every step and not just after a gain, so a value above the maximum drops to it
        // within the first second: 25 of 20 becomes 20.
        r.point = std::min(r.point, r.maxPoint);
        // Tested after the step, so a timer that starts below 0 still makes one step: -300 becomes
        // -301 and the loop ends.
        if (r.restTimer <= 0) break;
    }
    return r;
}

TEST_F(ClockedBalances, ResourcesRegainAPointAtEachMultipleOfTheirInterval) {
    constexpr long long kStart = 1767000000;
    // Types 40, 41 and 42 recover by these three constants in turn. Type 43 has no interval, so
    // its timer runs but brings no points.
    defineConstant("RECOVERTIME_ACTION_POINT", "300");
    defineConstant("RECOVERTIME_ARENA_ORB", "3600");
    defineConstant("RECOVERTIME_QUELHUN_ORB", "60");
    struct Case {
        const char* what;
        int type;
        Resource before;
        long long elapsed;
        Resource after;
        // Whether the last update time must move to the present; when nothing is counted it has to
        // stay where it was.
        bool stamped;
    };
    // From 3000, 301 seconds lead to 2699 and pass one multiple of 300, namely 2700, so 10 becomes
    // 11; 299 seconds lead to 2701 and pass none. Down to 0 the timer passes ten multiples, 2700
    // to 0, which fills 10 up to 20. With an interval of 60, going from 600 to 475 passes 540 and
    // 480, so two points are gained.
    const Case cases[] = {
        {"one interval crossed", 40, {10, 20, 3000}, 301, {11, 20, 2699}, true},
        {"just before the crossing", 40, {10, 20, 3000}, 299, {10, 20, 2701}, true},
        {"the last point as the timer reaches 0", 40, {10, 20, 3000}, 3000, {20, 20, 0}, true},
        {"a long pause: full at once", 40, {10, 20, 3000}, 100000, {20, 20, 0}, true},
        {"at the maximum the timer still runs", 40, {20, 20, 1000}, 500, {20, 20, 500}, true},
        {"above the maximum comes down to it", 40, {25, 20, 1000}, 1, {20, 20, 999}, true},
        {"a full timer: nothing, not even the stamp", 40, {5, 20, 0}, 500, {5, 20, 0}, false},
        {"no time gone by", 40, {5, 20, 900}, 0, {5, 20, 900}, false},
        {"a clock gone back", 40, {5, 20, 900}, -60, {5, 20, 900}, false},
        {"arena tickets by their own interval", 41, {1, 5, 7200}, 3601, {2, 5, 3599}, true},
        {"side-mode orbs by theirs", 42, {0, 10, 600}, 125, {2, 10, 475}, true},
        {"a type without an interval only counts down", 43, {3, 10, 600}, 600, {3, 10, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserActionPointInfoList::shared()->removeAllObjects();
        // The clock is moved and the stamp stays at kStart, so a negative elapsed time puts the
        // present before the last update.
        setNow(kStart + c.elapsed);
        UserActionPointInfo* info = resource(c.type, c.before, kStart);
        UserActionPointInfoList::shared()->decActionRestTimer(c.type);
        EXPECT_EQ(info->getPoint(), c.after.point);
        EXPECT_EQ(info->getRestTimer(), c.after.restTimer);
        EXPECT_EQ(info->getLastUpdateTime(), c.stamped ? kStart + c.elapsed : kStart);
        // The same case also goes through the model, so the written results and the reference rule
        // are checked against each other too.
        const Resource model = stepwise(c.before, c.elapsed, UserActionPointInfo::recoverInterval(c.type));
        EXPECT_EQ(info->getPoint(), model.point);
        EXPECT_EQ(info->getRestTimer(), model.restTimer);
    }
}

TEST_F(ClockedBalances, TheOneStepRuleAgreesWithTheSecondBySecondRule) {
    // 0 is no interval, 1 gives a point every second, 7 does not divide the timer of 3000, 300 and
    // 301 tell a neighbouring multiple apart, and 5000 is longer than every starting timer but
    // 10000.
    const int intervals[] = {0, 1, 7, 300, 301, 5000};
    // Besides ordinary states these hold points above the maximum, points below 0 and timers below
    // 0, where a shortcut formula is most likely to part from the step-by-step rule.
    const Resource starts[] = {{0, 20, 3000}, {10, 20, 2999}, {19, 20, 1}, {20, 20, 600},
                               {30, 20, 299}, {0, 3, 10000}, {2, 9, -1}, {2, 9, -300}, {-4, 9, 90}};
    // Mostly values just before, on and just after a multiple of an interval or the end of a
    // timer, where an error of one would show.
    const long long elapsedTimes[] = {1, 2, 6, 7, 8, 299, 300, 301, 599, 600, 601, 2998, 2999, 3000, 3001, 9999, 10000, 100000};
    int compared = 0;
    for (int interval : intervals) {
        for (const Resource& start : starts) {
            for (long long elapsed : elapsedTimes) {
                // A plain object, and regenerate is called on it directly, so the clock, the
                // constants and the shared list play no part in this comparison.
                UserActionPointInfo info;
                info.setPoint(start.point);
                info.setMaxPoint(start.maxPoint);
                info.setRestTimer(start.restTimer);
                info.regenerate(elapsed, interval);
                const Resource model = stepwise(start, elapsed, interval);
                // Stops at the first mismatch; a wrong rule could otherwise print hundreds of
                // failures.
                ASSERT_EQ(info.getPoint(), model.point)
                    << "interval " << interval << ", timer " << start.restTimer << ", elapsed " << elapsed;
                ASSERT_EQ(info.getRestTimer(), model.restTimer)
                    << "interval " << interval << ", timer " << start.restTimer << ", elapsed " << elapsed;
                ++compared;
            }
        }
    }
    // Shows that the loops really went through all 972 combinations. The three factors are the
    // lengths of the arrays above and have to change with them.
    EXPECT_EQ(compared, 6 * 9 * 18);
    // Two calls after each other reach the same as one over the whole span.
    setNow(1767000000);
    defineConstant("RECOVERTIME_ACTION_POINT", "300");
    // The first call covers 1000 seconds: 3000 goes to 2000, passing 2700, 2400 and 2100, so 3
    // becomes 6. The second covers 1100: 2000 goes to 900, passing 1800, 1500, 1200 and 900, so 6
    // becomes 10. One span of 2100 seconds passes the same seven multiples. This works because the
    // first call moves the last update time.
    UserActionPointInfo* split = resource(40, {3, 20, 3000}, 1767000000 - 1000);
    split->decActionRestTimer(40);
    setNow(1767000000 + 1100);
    split->decActionRestTimer(40);
    const Resource whole = stepwise({3, 20, 3000}, 2100, 300);
    EXPECT_EQ(split->getPoint(), whole.point);
    EXPECT_EQ(split->getRestTimer(), whole.restTimer);
}

TEST_F(ClockedBalances, AYearsLongPauseCostsOneCallNotOneStepASecond) {
    // The stepwise rule would walk a thousand million seconds here.
    constexpr long long kStart = 1767000000;
    defineConstant("RECOVERTIME_ACTION_POINT", "1000000");
    setNow(kStart + 1000000000);
    // The maximum is INT_MAX, so the cap cannot hide a wrong number of points, and the timer of
    // 2000000000 still fits in an int.
    UserActionPointInfo* info = resource(40, {0, INT_MAX, 2000000000}, kStart);
    // Real time is measured with steady_clock, which neither the fixed game clock nor a change of
    // the system time can move. The limit of one second is wide: it is there to tell a single
    // calculation from a loop over the seconds, not to measure speed.
    const auto began = std::chrono::steady_clock::now();
    UserActionPointInfoList::shared()->decActionPointRestTimer();
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_EQ(info->getRestTimer(), 1000000000);
    EXPECT_EQ(info->getPoint(), 1000);  // the multiples 1000000000 .. 1999000000
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 1000);
}

TEST_F(ClockedBalances, TheLastUpdateKeepsUnixSecondsBeyond32Bits) {
    // 4294967296 is 2 to the power of 32, so a stamp kept in 32 bits would come back as 1000 in
    // the last check.
    constexpr long long kLate = 4294967296LL + 1000;  // past 2106
    defineConstant("RECOVERTIME_ACTION_POINT", "300");
    setNow(kLate);
    UserActionPointInfo* info = resource(40, {10, 20, 3000}, kLate - 301);
    UserActionPointInfoList::shared()->decActionPointRestTimer();
    EXPECT_EQ(info->getRestTimer(), 2699);
    EXPECT_EQ(info->getPoint(), 11);
    EXPECT_EQ(info->getLastUpdateTime(), kLate);
}

TEST_F(BalanceStores, ResourceSettersAndGettersByTypeTouchOnlyHeldTypes) {
    UserActionPointInfoList* list = UserActionPointInfoList::shared();
    // A setter changes a held record and passes over a type that has none; the deck number setters
    // tested further down create theirs instead. The two timers are distinct fields: 3600 is the
    // point timer, 300 the rest timer.
    resource(41, {2, 5, 300}, 0)->setPointTimer(3600);
    list->setArenaTicket(4);
    list->setActionPoint(9);  // no record of 40
    list->setPoint(42, 9);
    EXPECT_EQ(list->getArenaTicket(), 4);
    EXPECT_EQ(list->getArenaTicketTimer(), 3600);
    EXPECT_EQ(list->getArenaTicketRestTimer(), 300);
    EXPECT_EQ(list->getMaxArenaTicket(), 5);
    EXPECT_EQ(list->getActionPoint(), 0);
    EXPECT_EQ(list->getQuelhunOrbNum(), 0);
    EXPECT_EQ(list->getQuelhunOrbRestTimer(), 0);
    list->decQuelhunOrbRestTimer();
    list->decArenaTicketRestTimer();
    EXPECT_EQ(list->count(), 1u);  // count-downs make no record either
}

TEST_F(BalanceStores, PointChangesAreCappedByTheirConstantAndHeldToIntsRange) {
    struct Case {
        const char* what;
        const char* capName;  // null: the constant is missing
        const char* capValue;
        int type;
        int before;
        int n;
        bool increase;
        int after;
    };
    // An increase is held to the cap if the cap is above 0, and to int's range in any case: 490 +
    // 20 = 510 becomes 500 under a cap of 500, and 2000000000 twice becomes 2147483647. An
    // increase has no floor at 0, so a negative one can go down to INT_MIN. A decrease does stop
    // at 0, and 5 - INT_MIN is beyond int, so it ends at INT_MAX.
    const Case cases[] = {
        {"zod up to its cap", "MAX_ZOD_CNT", "500", 30, 490, 20, true, 500},
        {"zod below its cap", "MAX_ZOD_CNT", "500", 30, 470, 20, true, 490},
        {"no constant: no cap", nullptr, nullptr, 30, 490, 20, true, 510},
        {"a cap of 0 is no cap", "MAX_ZOD_CNT", "0", 30, 490, 20, true, 510},
        {"a cap below 0 is no cap", "MAX_ZOD_CNT", "-1", 30, 490, 20, true, 510},
        {"no cap, past int", nullptr, nullptr, 30, 2000000000, 2000000000, true, INT_MAX},
        {"a cap beyond int, past int", "MAX_ZOD_CNT", "5000000000", 30, 2000000000, 2000000000, true, INT_MAX},
        {"the uncapped type past int", nullptr, nullptr, 70, 2000000000, 2000000000, true, INT_MAX},
        {"a negative change below int", nullptr, nullptr, 30, -2000000000, -2000000000, true, INT_MIN},
        {"friend points by their own cap", "MAX_FRIEND_POINT_CNT", "100", 31, 90, 50, true, 100},
        {"achievement points by theirs", "MAX_ACHIEVEMENT_P_CNT", "7", 33, 1, 50, true, 7},
        {"gems' cap", "MAX_DIA_CNT", "10", 90, 9, 5, true, 10},
        {"down to 0 at the least", nullptr, nullptr, 30, 5, 10, false, 0},
        {"down by a little", nullptr, nullptr, 30, 15, 10, false, 5},
        {"down by int's least: held at the top", nullptr, nullptr, 30, 5, INT_MIN, false, INT_MAX},
    };
    UserPointInfoList* list = UserPointInfoList::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->removeAllObjects();
        // The constants are emptied along with the points, or the cap of one case would still hold
        // in a later one that expects none.
        DefineMstList::shared()->removeAllObjects();
        if (c.capName) defineConstant(c.capName, c.capValue);
        list->addObject(point(c.type, 0, c.before));
        if (c.increase) list->incValue(c.type, c.n, 0);
        else list->decValue(c.type, c.n, 0);
        EXPECT_EQ(list->getValue(c.type, 0), c.after);
    }
}

TEST_F(BalanceStores, NamedPointFormsReachTheirTypeAndSummoner) {
    defineConstant("MAX_ZOD_CNT", "500");
    defineConstant("MAX_SP_CNT", "99");
    UserPointInfoList* list = UserPointInfoList::shared();
    list->addObject(point(30, 0, 490));
    list->addObject(point(32, 1, 10));
    list->addObject(point(32, 2, 20));
    list->addObject(point(31, 0, 5));
    list->incZod(20);
    EXPECT_EQ(list->getZod(), 500);
    list->decZod(200);
    EXPECT_EQ(list->getZod(), 300);
    list->setZod(7);
    EXPECT_EQ(list->getZod(), 7);
    // Summoner 2 goes from 20 to 115 and is held to 99, while the record of summoner 1 must keep
    // its 10.
    list->incSP(95, 2);
    EXPECT_EQ(list->getSP(2), 99);
    EXPECT_EQ(list->getSP(1), 10);
    list->decSP(4, 1);
    list->setSP(3, 2);
    EXPECT_EQ(list->getSP(1), 6);
    EXPECT_EQ(list->getSP(2), 3);
    list->incFriendPoint(1);
    list->decFriendPoint(2);
    EXPECT_EQ(list->getFriendPoint(), 4);
    list->incAchievePoint(5);  // no record: nothing is made
    list->setAchievePoint(5);
    list->decAchievePoint(5);
    list->setSP(1, 3);
    EXPECT_EQ(list->getAchievePoint(), 0);
    // Still the four records added at the start: neither the achievement point calls nor setSP for
    // summoner 3 has made one.
    EXPECT_EQ(list->count(), 4u);
}

UserCounterInfo* counter(int id, int count) {
    auto* info = new UserCounterInfo();
    info->setCounterID(id);
    info->setCount(count);
    UserCounterInfoList::shared()->addObject(id, info);
    return info;
}

TEST_F(BalanceStores, CountersAddUpToTheirRowsCapInSixtyFourBits) {
    struct Case {
        const char* what;
        bool hasRow;
        int maxCount;
        int before;
        int n;
        int after;
    };
    // The cap comes from the counter's master row and not from a named constant: 4 + 3 = 7 is held
    // to 5. A missing row and a cap of 0 or less both leave the 7 as it is. The sum of 2000000000
    // and 2000000000 has to be formed in 64 bits before it is held to INT_MAX.
    const Case cases[] = {
        {"capped", true, 5, 4, 3, 5},
        {"reaching the cap exactly", true, 5, 4, 1, 5},
        {"below the cap", true, 5, 2, 2, 4},
        {"a cap of 0 is no cap", true, 0, 4, 3, 7},
        {"a cap below 0 is no cap", true, -2, 4, 3, 7},
        {"no row: no cap", false, 0, 4, 3, 7},
        {"no row, past int", false, 0, 2000000000, 2000000000, INT_MAX},
        {"no cap, past int", true, 0, 2000000000, 2000000000, INT_MAX},
        {"no row, below int", false, 0, -2000000000, -2000000000, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserCounterInfoList::shared()->removeAllObjects();
        CounterMstList::shared()->removeAllObjects();
        if (c.hasRow) {
            auto* row = new CounterMst();
            row->setCounterID(8);
            row->setMaxCount(c.maxCount);
            CounterMstList::shared()->addObject(8, row);
        }
        counter(8, c.before);
        UserCounterInfoList::shared()->incCnt(8, c.n);
        EXPECT_EQ(UserCounterInfoList::shared()->getCnt(8), c.after);
    }
}

TEST_F(BalanceStores, CountersGoDownToZeroAndAbsentOnesStayAbsent) {
    UserCounterInfoList* list = UserCounterInfoList::shared();
    counter(3, 4);
    list->decCnt(3, 10);
    EXPECT_EQ(list->getCnt(3), 0);
    list->setCnt(3, 6);
    list->decCnt(3, 2);
    EXPECT_EQ(list->getCnt(3), 4);
    // 4 - INT_MIN is 2147483652, above what int can hold, so the count stops at INT_MAX.
    list->decCnt(3, INT_MIN);
    EXPECT_EQ(list->getCnt(3), INT_MAX);
    list->setCnt(4, 1);
    list->incCnt(4, 1);
    list->decCnt(4, 1);
    EXPECT_EQ(list->getCnt(4), 0);
    EXPECT_EQ(list->count(), 1u);
}

// A missing record and an empty list must not look the same, hence the marker text for the first.
std::string deckList(int kind) {
    const UserActualInfo* info = UserActualInfoList::shared()->getObject(kind);
    return info ? info->getActiveDeckNumList() : "<none>";
}

// Adding under a kind that is already held puts the new record in place of the old one; the next
// tests count on this when they call it twice for the same kind.
void holdDeckList(int kind, const std::string& text) {
    auto* info = new UserActualInfo();
    info->setDeckKind(kind);
    info->setActiveDeckNumList(text);
    UserActualInfoList::shared()->addObject(kind, info);
}

TEST_F(BalanceStores, ReplacingAPartysDeckNumberFillsShortListsWithTheValue) {
    struct Case {
        const char* held;  // null: no record
        int count;
        int value;
        const char* after;
    };
    // The count is the party's place, starting from 1: with 3, the value goes to the third place.
    // A list that is too short gets the value in the missing places as well, so "2" becomes
    // "2,7,7", and numbers behind the place stay, so "2,4,6,8" becomes "2,4,7,8". A count of 0 or
    // less changes nothing. Without a record one is made.
    const Case cases[] = {
        {"2", 3, 7, "2,7,7"},
        {"2,4,6,8", 3, 7, "2,4,7,8"},
        {"2,4,6", 3, 7, "2,4,7"},
        {"", 1, 5, "5"},
        {nullptr, 2, 5, "5,5"},
        {"2,4", 0, 5, "2,4"},
        {"2,4", -1, 5, "2,4"},
    };
    UserActualInfoList* list = UserActualInfoList::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.held ? c.held : "<none>") + " with " + std::to_string(c.count));
        list->removeAllObjects();
        if (c.held) holdDeckList(1, c.held);
        list->ReplaceActiveDeckNumList(1, c.count, c.value);
        EXPECT_EQ(deckList(1), c.after);
    }
    EXPECT_EQ(list->getObject(1)->getDeckKind(), 1);
}

TEST_F(BalanceStores, DeckNumberListsReadAndWriteDecimalNumbers) {
    UserActualInfoList* list = UserActualInfoList::shared();
    // Starts with a number in it, so the empty result shows that the call clears the vector even
    // when it finds no record.
    std::vector<int> out{99};
    list->MakeActiveDeckNumList(1, out);
    EXPECT_TRUE(out.empty());  // no record
    holdDeckList(1, "");
    list->MakeActiveDeckNumList(1, out);
    EXPECT_TRUE(out.empty());
    // The comma at the end opens a fourth, empty piece, which reads as 0 just as "x" does, while a
    // minus sign is understood.
    holdDeckList(1, "3,x,-2,");
    list->MakeActiveDeckNumList(1, out);
    EXPECT_EQ(out, (std::vector<int>{3, 0, -2, 0}));
    list->setActiveDeckNumList(2, {12, 0, -1});
    EXPECT_EQ(deckList(2), "12,0,-1");
    list->setActiveDeckNumList(2, {});
    EXPECT_EQ(deckList(2), "");
}

TEST_F(BalanceStores, ActiveDeckSettersCreateTheirKindsRecord) {
    UserActualInfoList* list = UserActualInfoList::shared();
    list->setActiveDeckNum(4, 1);
    EXPECT_EQ(list->getActiveDeckNum(1), 4);
    EXPECT_EQ(deckList(1), "4");
    holdDeckList(2, "2,6");
    // The number comes first and the kind second. The first place of the list is set along with
    // the active deck, and the rest of the list stays: "2,6" becomes "9,6".
    list->setActiveDeckNum(9, 2);
    EXPECT_EQ(deckList(2), "9,6");
    EXPECT_EQ(list->getActiveDeckNum(2), 9);

    // A missing record already reads as 0, so storing 0 needs none. Once a record is held the 0
    // has to be written, or the 5 would remain.
    list->setActiveItemDeckNum(0, 3);  // nothing to make for 0
    EXPECT_EQ(list->getObject(3), nullptr);
    list->setActiveItemDeckNum(5, 3);
    EXPECT_EQ(list->getActiveItemDeckNum(3), 5);
    list->setActiveItemDeckNum(0, 3);  // a held record takes 0
    EXPECT_EQ(list->getActiveItemDeckNum(3), 0);
    EXPECT_NE(list->getObject(3), nullptr);
}

TEST_F(BalanceStores, APartysDeckNumberFallsBackByKind) {
    UserActualInfoList* list = UserActualInfoList::shared();
    // For kind 100 the answer is worked out from the number and the party: the second party of
    // number 5 gets 6.
    EXPECT_EQ(list->getActiveDeckNum(100, 5, 2), 6);
    EXPECT_EQ(list->GetActiveDeckNumList(100, 5, 2), 6);
    EXPECT_EQ(list->getObject(100), nullptr);  // computed, never stored

    auto* story = new UserActualInfo();
    story->setDeckKind(1);
    story->setActiveDeckNum(4);
    story->setActiveDeckNumList("2");
    list->addObject(1, story);
    EXPECT_EQ(list->GetActiveDeckNumList(1, 0, 1), 2);  // held
    // The list "2" has no third place, so the active deck 4 is answered and also written into the
    // missing places. Reading can therefore change the stored list, here from "2" to "2,4,4".
    EXPECT_EQ(list->GetActiveDeckNumList(1, 0, 3), 4);  // the active deck
    EXPECT_EQ(deckList(1), "2,4,4");

    // Kind 101 starts without a record. Its parties fall back to the temporary deck numbers, and
    // the answers are kept in a new record.
    for (int party : {1, 2, 3}) {
        EXPECT_EQ(list->GetActiveDeckNumList(101, 0, party), UserPartyDeckList::GetDeckNumOfTemporaryType(0, party));
    }
    EXPECT_EQ(deckList(101), "0,10,20");
    // Party 0 has no place in the list, so the call answers 0 and must leave the list as it is.
    EXPECT_EQ(list->GetActiveDeckNumList(101, 0, 0), 0);
    EXPECT_EQ(deckList(101), "0,10,20");

    list->RemoveInfoOfTemporaryType();
    EXPECT_EQ(list->getObject(101), nullptr);
    EXPECT_NE(list->getObject(1), nullptr);
    // The deck number times ten: 3 gives 30, and INT_MAX, whose tenfold does not fit, stays at
    // INT_MAX.
    EXPECT_EQ(UserActualInfoList::GetFirstPartyDeckNumOfStoreDeckToServerAsStory(3), 30);
    EXPECT_EQ(UserActualInfoList::GetFirstPartyDeckNumOfStoreDeckToServerAsStory(INT_MAX), INT_MAX);
}

TEST_F(BalanceStores, TemporaryDeckNumbersGiveEachPartyItsOwnTen) {
    struct Case {
        int n, party, number;
    };
    // Ten is added for each party after the first: 3 of party 2 is 3 + 10 = 13, and 0 of party 3
    // is 20. Parties 0 and -1 count like the first, so 3 and 4 come back unchanged.
    const Case cases[] = {{3, 2, 13}, {3, 0, 3}, {0, 1, 0}, {9, 1, 9}, {0, 3, 20}, {4, -1, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(UserPartyDeckList::GetDeckNumOfTemporaryType(c.n, c.party), c.number) << c.n << " of party " << c.party;
    }
}

TEST_F(BalanceStores, MaterialsAreFoundByTheirThreeKeysAndPickedOnce) {
    UserMaterialInfoList* list = UserMaterialInfoList::shared();
    auto* unitRecord = new UserUnitInfo();
    unitRecord->autorelease();
    UserUnitInfo& unit = *unitRecord;
    unit.setUnitID(501);
    unit.setUserUnitID("77");
    // The arms has the same two ids as the unit on purpose, so the common type, 10 or 11, is what
    // tells the two entries apart.
    UserArmsInfo arms;
    arms.setArmsId(501);
    arms.setUserArmsId("77");

    UserMaterialInfo* pickedUnit = list->setObj(&unit);
    ASSERT_NE(pickedUnit, nullptr);
    EXPECT_EQ(pickedUnit->getCommonType(), 10);
    EXPECT_EQ(pickedUnit->getPossessionCnt(), 1);
    EXPECT_EQ(list->setObj(&unit), pickedUnit);  // picked once
    UserMaterialInfo* pickedArms = list->setObj(&arms);
    EXPECT_NE(pickedArms, pickedUnit);  // same ids, another kind
    EXPECT_EQ(pickedArms->getCommonType(), 11);
    EXPECT_EQ(list->getObj(&arms), pickedArms);
    EXPECT_EQ(list->getObj(&unit), pickedUnit);
    EXPECT_EQ(list->addObj(10, 501, "77", 9), pickedUnit);
    EXPECT_EQ(pickedUnit->getPossessionCnt(), 1);  // returned unchanged
    EXPECT_EQ(list->getObj(10, 501, "78"), nullptr);
    EXPECT_EQ(list->getObj(10, 502, "77"), nullptr);
    // The cast picks the overload; a bare nullptr would fit the unit form and the arms form
    // equally well and would not compile.
    EXPECT_EQ(list->setObj(static_cast<const UserUnitInfo*>(nullptr)), nullptr);

    UserItemInfoByFrame frame;
    frame.setItemKind(22);
    frame.setItemId(9001);
    frame.setFrameNo(2);
    // The item kind becomes the common type, the item id the target and the frame number the user
    // id as text, while the second argument is the possession count.
    UserMaterialInfo* first = list->setObj(&frame, 99);
    UserMaterialInfo* second = list->setObj(&frame, 40);
    EXPECT_NE(first, second);  // every frame sold is an entry of its own
    EXPECT_EQ(second->getCommonType(), 22);
    EXPECT_EQ(second->getTargetID(), 9001);
    EXPECT_EQ(second->getUserID(), "2");
    EXPECT_EQ(second->getPossessionCnt(), 40);
    EXPECT_EQ(list->getCount(), 4);
    EXPECT_EQ(list->getObject(2), first);  // the order of picking

    EXPECT_TRUE(list->removeObject(pickedUnit));
    EXPECT_FALSE(list->removeObject(pickedUnit));
    EXPECT_EQ(list->getObj(&unit), nullptr);
    // The entries behind the removed one move up: the arms goes from index 1 to 0, and 4 entries
    // become 3.
    EXPECT_EQ(list->getObject(0), pickedArms);
    EXPECT_EQ(list->getCount(), 3);
    list->removeAllObjects();
    engine::AutoreleasePool::getInstance()->clear();
}

TEST_F(BalanceStores, AFavouriteRecordFlagsItsIdInItsKind) {
    UserFavoriteInfoList* list = UserFavoriteInfoList::shared();
    struct Case {
        int kind;
        const char* id;
    };
    // The record is a local that ends with each turn of the loop, while the flags are read
    // afterwards, so the list must keep what it needs and not the record's address.
    for (const Case& c : {Case{10, "u1"}, Case{11, "a1"}, Case{21, "s1"}, Case{20, "i1"}}) {
        UserFavoriteInfo record;
        record.setKind(c.kind);
        record.setId(c.id);
        list->addObject(record);
    }
    // Setting 0 still makes an entry, so u2 appears among the keys of its kind below.
    list->setFavorite(10, "u2", 0);
    EXPECT_EQ(list->isFavoriteUnit("u1"), 1);
    EXPECT_EQ(list->isFavoriteArms("a1"), 1);
    EXPECT_TRUE(list->isFavoriteSphere("s1"));
    EXPECT_EQ(list->isFavoriteUnit("a1"), 0);  // kinds keep their own ids
    EXPECT_EQ(list->getKeys(10), (std::vector<std::string>{"u1", "u2"}));
    // Kind 20 is not kept: the record i1 was added above and has left no key.
    EXPECT_TRUE(list->getKeys(20).empty());
}

TEST_F(MailStore, AReceiptChangedOnTheDeviceIsRemembered) {
    auto* mail = new UserMailInfo();
    EXPECT_EQ(mail->getReceiveType(), -1);
    // The first value set counts as loading, not as a change: the previous type stays at -1. The
    // second one, from 0 to 2, is what isChangeReceiveType reports.
    mail->setReceiveType(0);
    EXPECT_EQ(mail->getPrevReceiveType(), -1);
    EXPECT_FALSE(mail->isChangeReceiveType());
    mail->setReceiveType(2);
    EXPECT_EQ(mail->getPrevReceiveType(), 0);
    EXPECT_TRUE(mail->isChangeReceiveType());
    EXPECT_TRUE(mail->getIsReceipt());

    auto* received = new UserMailInfo();  // received before it was loaded
    // The largest unsigned 64-bit number, so an id that is cut short or kept as a signed or
    // floating value somewhere would not be found again.
    received->setMailID(18446744073709551615ULL);
    received->setReceiveType(2);
    EXPECT_FALSE(received->isChangeReceiveType());
    UserMailInfoList::shared()->addObject(received);
    EXPECT_EQ(UserMailInfoList::shared()->getObjectWithMailID(18446744073709551615ULL), received);
    EXPECT_EQ(UserMailInfoList::shared()->getObjectWithMailID(1), nullptr);
    UserMailInfoList::shared()->removeAllObjects();
    // This mail was never given to the list, so the test drops its reference itself; the received
    // one went with removeAllObjects.
    mail->release();
}

TEST_F(TeamStore, TheTitleColourStartsAndResetsAtTheColourTablesDefault) {
    UserTeamInfo* team = UserTeamInfo::shared();
    // The team is a shared object and may have been changed before, so the test starts from a
    // reset and not from whatever it holds.
    team->reset();
    EXPECT_EQ(team->getTitleColorID(), 1);
    // The fields get values away from their reset values, so one that reset() forgets would show.
    // The title colour goes back to 1, unlike the numbers and texts below, which go back to 0 and
    // empty.
    team->setTitleColorID(9);
    team->setExtUnitCnt(4);
    team->setTeamParam3(7);
    team->setMessage("m");
    team->setReinInfo("1:2");
    team->reset();
    EXPECT_EQ(team->getTitleColorID(), 1);
    EXPECT_EQ(team->getExtUnitCnt(), 0);
    EXPECT_EQ(team->getTeamParam3(), 0);
    EXPECT_EQ(team->getMessage(), "");
    EXPECT_EQ(team->getReinInfo(), "");
}

}  // namespace
