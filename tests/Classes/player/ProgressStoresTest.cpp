/*
 * Checks the player stores for switches, yearly notices, schedules, refresh times and account
 * data. A switch question runs through up to three tables: a named constant gives a switch id, the
 * switch table gives that id's group and bit, and the player's text for the group says whether the
 * bit is on. Time questions are measured against a frozen clock that the tests move by hand. The
 * stores are shared, so the fixture fixes the clock after the base setup and undoes the clock and
 * the installed callbacks before the base teardown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "app/LaunchHooks.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "master/ColorMst.h"
#include "master/SystemMst.h"
#include "master/DefineMst.h"
#include "master/MstFixedTexts.h"
#include "master/SwitchMst.h"
#include "platform/Clock.h"
#include "player/PlayerStores.h"
#include "player/ScheduleInfo.h"
#include "player/UpdateInfo.h"
#include "player/UserAccountInfo.h"
#include "player/UserDebugInfo.h"
#include "player/UserInfo.h"
#include "player/UserNoticeInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "protocol/BaseRequest.h"

namespace {

constexpr long long kNow = 1767000000;  // seconds

// Empty stores, switch and constant tables, a frozen clock.
class PlayerProgress : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // The clock takes milliseconds while the stores count in seconds, hence the factor of 1000
        // here and in the advances below.
        engine::Clock::setFixedTime(kNow * 1000);
    }
    void TearDown() override {
        // These three are set on classes and not on the fixture, so without this they would stay
        // in place after the test that installed them.
        BaseRequest::setTutorialEndCheck(nullptr);
        MstFixedTexts::setSource(nullptr);
        ColorMstList::setSwitchConditions(nullptr, nullptr);
        engine::Clock::resetForTests();
        tv2test::GameTestFixture::TearDown();
    }
    // Lets one test run several cases from the same empty state; the base fixture's setup runs
    // just once per test.
    static void resetStores() {
        UserSwitchInfoList::shared()->removeAllObjects();
        SwitchMstList::shared()->removeAllObjects();
        DefineMstList::shared()->removeAllObjects();
        ScheduleInfoList::shared()->removeAllObjects();
        ScheduleInfoList::shared()->setReceivedAt(0);
        UserNoticeInfoList::shared()->removeAllObjects();
        UpdateInfo::shared()->clear();
        UserState::shared()->reset();
        engine::AutoreleasePool::getInstance()->clear();
    }

    // Ties a switch id to one bit of one group. The row says nothing about on or off: the switch
    // stays off until setGroup gives that group a text with the bit set.
    static void defineSwitch(int id, long long group, int bit) {
        auto* s = new SwitchMst();
        s->setSwitchID(id);
        s->setSwitchType(group);
        s->setBitIndex(bit);
        SwitchMstList::shared()->addObject(id, s);
    }
    // The text is hexadecimal with bit 0 leftmost, so "8" turns on bit 0 and "1" turns on bit 3. A
    // second call for the same group replaces its text.
    static void setGroup(long long group, const std::string& bits) {
        auto* g = new UserSwitchInfo();
        g->setGroupID(group);
        g->setValue(bits);
        UserSwitchInfoList::shared()->addObject(group, g);
    }
    static void defineConstant(const std::string& name, const std::string& value) {
        auto* d = new DefineMst();
        d->setName(name);
        d->setValue(value);
        DefineMstList::shared()->addObject(name, d);
    }
    static UserSwitchInfoList* switches() { return UserSwitchInfoList::shared(); }
};

TEST_F(PlayerProgress, BitsOfASwitchTextAreReadMostSignificantFirst) {
    struct Case {
        const char* text;
        int bit;
        bool on;
    };
    // Bit n sits in digit n / 4, where n % 4 = 0, 1, 2, 3 picks the weights 8, 4, 2, 1. In "0F",
    // bit 3 is the last bit of the 0 and is off, while bit 4 is the first bit of the F and is on.
    // "a" is 1010, so bits 0 and 2 are on, and lower case is read too. A bit beyond the text, such
    // as 4 in "8" or 0 in "", is off.
    const Case cases[] = {
        {"8", 0, true}, {"8", 1, false}, {"8", 2, false}, {"8", 3, false}, {"8", 4, false},
        {"1", 0, false}, {"1", 1, false}, {"1", 2, false}, {"1", 3, true},
        {"0F", 4, true}, {"0F", 3, false}, {"a", 0, true}, {"a", 2, true}, {"", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserSwitchInfoList::IsOnSwitchInfo(c.bit, c.text), c.on) << c.text << " bit " << c.bit;
    }
}

TEST_F(PlayerProgress, ConditionsAlternativesAndUndefinedSwitches) {
    defineSwitch(3, 1, 0);
    defineSwitch(4, 1, 1);
    defineSwitch(7, 1, 3);
    defineSwitch(9, 55, 0);  // its group never arrives
    setGroup(1, "1");        // only bit 3: switch 7 on, 3 and 4 off

    // A comma joins switches that must all be on, and a bar separates alternatives of which one is
    // enough. The comma binds tighter: "3,4|7" means (3 and 4) or 7 and passes through 7 alone,
    // whereas 3 and (4 or 7) would fail because 3 is off.
    EXPECT_TRUE(switches()->isSwitchValid("3,4|7"));
    EXPECT_FALSE(switches()->isSwitchValid("3,4"));
    EXPECT_FALSE(switches()->isSwitchValid("3|4"));
    // An empty condition passes here because there is nothing to fail. The any-on checks further
    // down answer false for the same empty text, because no switch in it is on.
    EXPECT_TRUE(switches()->isSwitchValid(""));
    EXPECT_TRUE(switches()->isSwitchValid(std::vector<int>{}));
    EXPECT_FALSE(switches()->isSwitchValid(9));  // defined, group missing

    // An id the table lacks: counts as on for the all-on rule, off for the
    // any-on rule. A fresh id each run: each is named once per process.
    static int nextUndefined = 50000;
    const int undefined = nextUndefined++;
    const std::string name = std::to_string(undefined);
    engine::LogCapture log;
    EXPECT_TRUE(switches()->isSwitchValid(undefined));
    EXPECT_TRUE(switches()->isSwitchValid("7," + name));
    EXPECT_FALSE(switches()->isOpenSwitchHaving(undefined));
#ifndef NDEBUG
    EXPECT_TRUE(log.contains("switch " + name + " is not in the switch table"));
    // Emptying the capture separates the first warning from the second question, which must add no
    // new one.
    log.clear();
    EXPECT_TRUE(switches()->isSwitchValid(undefined));
    EXPECT_FALSE(log.contains(name));  // named once
#endif

    EXPECT_FALSE(switches()->isOpenSwitchHaving(""));
    EXPECT_FALSE(switches()->isHideSwitchValid(""));
    EXPECT_TRUE(switches()->isOpenSwitchHaving("3,7"));
    // Each id here is off for its own reason: 3 and 4 have clear bits, 9 has no group text, and
    // the last is not in the switch table.
    EXPECT_FALSE(switches()->isOpenSwitchHaving("3,4,9," + name));
    EXPECT_TRUE(switches()->isHideSwitchValid(std::vector<int>{4, 7}));
    EXPECT_TRUE(switches()->isOpenSwitchHaving(7));
}

TEST_F(PlayerProgress, SwitchIndexesOfAGroup) {
    // "C0" is 1100 0000, so indexes 0 and 1 are on and 2 is off. The group id is larger than a
    // 32-bit integer can hold, so it has to stay a long long all the way to the lookup.
    setGroup(4120240101LL, "C0");
    EXPECT_TRUE(switches()->isSwitchIndexValid(0, 4120240101LL));
    EXPECT_TRUE(switches()->isSwitchIndexValid("0,1", 4120240101LL));
    EXPECT_FALSE(switches()->isSwitchIndexValid("0,2", 4120240101LL));
    EXPECT_TRUE(switches()->isSwitchIndexValid("", 4120240101LL));
    EXPECT_FALSE(switches()->isSwitchIndexValid(0, 2147483647LL));  // the 32-bit misreading of the id
    // No indexes pass for a group that is present but fail for one that is absent, so the presence
    // of the group is a condition of its own.
    EXPECT_FALSE(switches()->isSwitchIndexValid("", 7));            // absent group
}

TEST_F(PlayerProgress, ARecordReplacesItsGroupAndKeepsTheOthers) {
    defineSwitch(1, 1, 0);
    defineSwitch(2, 2, 0);
    setGroup(1, "8");
    setGroup(2, "8");
    // Group 1 goes from bit 0 on to bit 0 off, and the count stays at 2 because the record is
    // replaced and not added.
    setGroup(1, "0");
    EXPECT_FALSE(switches()->isSwitchValid(1));
    EXPECT_TRUE(switches()->isSwitchValid(2));
    EXPECT_EQ(switches()->count(), 2u);
}

TEST_F(PlayerProgress, NamedChecksFollowTheConstantsSwitches) {
    struct Named {
        const char* constant;
        bool (UserSwitchInfoList::*check)() const;
        bool whenOn;
    };
    // whenOn is false for the checks that hold while their switch is off. The heroine constant is
    // listed twice because two checks read the same switch in opposite senses.
    const Named named[] = {
        {"SWITCH_ID_TUTORIAL_HOME_TAP", &UserSwitchInfoList::isHomeTutorial, false},
        {"SWITCH_ID_TUTORIAL_OP2_END", &UserSwitchInfoList::isTutorialAllEnd, true},
        {"SWITCH_ID_OPEN_HEROINE_SIDE", &UserSwitchInfoList::isHeroSingle, false},
        {"SWITCH_ID_OPEN_HEROINE_SIDE", &UserSwitchInfoList::isOpenHeroine, true},
        {"SWITCH_ID_HERO_MEET_HEROINE", &UserSwitchInfoList::isOpenHeroMeetHeroine, true},
        {"SWITCH_ID_OPEN_GATE", &UserSwitchInfoList::isOpenGate, true},
        {"SWITCH_ID_OPEN_ARENA", &UserSwitchInfoList::isOpenArena, true},
        {"SWITCH_ID_OPEN_LABO", &UserSwitchInfoList::isOpenLab, true},
        {"SWITCH_ID_OPEN_DURIVIZ", &UserSwitchInfoList::isOpenDuriviz, true},
    };
    // Each row gets its own id, so a check that held on to an earlier row's id would ask for a
    // switch that resetStores has already removed.
    int id = 100;
    for (const auto& n : named) {
        SCOPED_TRACE(n.constant);
        resetStores();
        defineConstant(n.constant, std::to_string(id));
        // The switch uses bit 2 of its group: "0" leaves it clear, and "2", which is 0010, sets
        // it.
        defineSwitch(id, 6, 2);
        setGroup(6, "0");
        EXPECT_EQ((switches()->*n.check)(), !n.whenOn);
        setGroup(6, "2");
        EXPECT_EQ((switches()->*n.check)(), n.whenOn);
        ++id;
    }
}

TEST_F(PlayerProgress, RequestsAskTheSwitchesWhetherTheTutorialIsOver) {
    // A request reaches the switches through a check installed on BaseRequest, so the
    // registrations must come before the first request is built. TearDown takes the check out
    // again.
    registerPlayerStores();
    registerLaunchHooks();
    defineConstant("SWITCH_ID_TUTORIAL_OP2_END", "40");
    defineSwitch(40, 1, 0);
    // The smallest concrete request. Its body is empty, so the field read below is written by
    // BaseRequest itself.
    class Probe : public BaseRequest {
    public:
        std::string getRequestID() const override { return "probe001"; }
        std::string getEncodeKey() const override { return "ProbeKey"; }

    protected:
        void createBody() override {}
    };
    auto flag = [] {
        auto* request = new Probe();
        std::string sent = request->getSendData();
        request->release();
        // The marker is 12 characters long with its three quotes and the colon, so find + 12 lands
        // on the first character of the value. One character is enough for "0" or "1".
        return sent.substr(sent.find("\"21RdgrEQ\":\"") + 12, 1);
    };
    // The flag is "1" while the tutorial is still running. Setting bit 0 of group 1 turns on
    // switch 40, which the constant names as the tutorial's end, and the flag becomes "0".
    EXPECT_EQ(flag(), "1");
    setGroup(1, "8");
    EXPECT_EQ(flag(), "0");
}

TEST_F(PlayerProgress, ColoursOnOfferFollowTheSwitchConditions) {
    registerPlayerStores();
    defineSwitch(20, 2, 0);
    defineSwitch(7, 1, 3);
    auto add = [](int id, const char* need, const char* hide) {
        auto* c = new ColorMst();
        c->setColorID(id);
        c->setNeedSwitchInfo(need);
        c->setHideSwitchInfo(hide);
        ColorMstList::shared()->addObject(c);
    };
    ColorMstList::shared()->removeAllObjects();
    // Colour 1 has no conditions, colour 5 needs switch 20 and colour 2 is hidden by switch 7. An
    // empty need lets a row through, and an empty hide does not hide it.
    add(1, "", "");
    add(5, "20", "");
    add(2, "", "7");
    auto offered = [] {
        std::vector<int> ids;
        for (ColorMst* c : ColorMstList::shared()->getObjectListAtSwicth()) ids.push_back(c->getColorID());
        return ids;
    };
    // Titles answer through the same installed conditions.
    TitleMstList::shared()->removeAllObjects();
    for (int id : {5, 12}) {
        auto* t = new TitleMst();
        t->setId(id);
        t->setNeedSwitchInfo(id == 12 ? "20" : "");
        TitleMstList::shared()->addObject(t);
    }
    auto titles = [] {
        std::vector<int> ids;
        for (TitleMst* t : TitleMstList::shared()->getObjectListAtSwicth()) ids.push_back(t->getId());
        return ids;
    };
    EXPECT_EQ(offered(), (std::vector<int>{1, 2}));
    EXPECT_EQ(titles(), (std::vector<int>{5}));
    // "8" sets bit 0 of group 2, which is switch 20, and "1" sets bit 3 of group 1, which is
    // switch 7. So colour 5 and title 12 come in and colour 2 drops out.
    setGroup(2, "8");
    setGroup(1, "1");
    EXPECT_EQ(offered(), (std::vector<int>{1, 5}));
    EXPECT_EQ(titles(), (std::vector<int>{5, 12}));
    ColorMstList::shared()->removeAllObjects();
    TitleMstList::shared()->removeAllObjects();
}

TEST_F(PlayerProgress, NoticeBitsPerYear) {
    UserNoticeInfoList* list = UserNoticeInfoList::shared();
    // Returns the record with its creator's reference. Each caller hands it to the list and then
    // releases it, after which the list's own reference keeps it alive.
    auto make = [](int year, const char* text) {
        auto* n = new UserNoticeInfo();
        n->setTargetYear(year);
        n->setNoticeInfo(text);
        return n;
    };
    UserNoticeInfo* y8 = make(2025, "8");
    UserNoticeInfo* y7 = make(2026, "7");
    UserNoticeInfo* empty = make(2027, "");
    for (UserNoticeInfo* n : {y8, y7, empty}) {
        list->addObject(n);
        n->release();
    }
    EXPECT_TRUE(list->isValidWithTargetYear(2025, 0));
    // "7" is 0111, so index 0 is off and index 1 is on. A year with an empty text and a year
    // without a record both answer false.
    EXPECT_FALSE(list->isValidWithTargetYear(2026, 0));
    EXPECT_TRUE(list->isValidWithTargetYear(2026, 1));
    EXPECT_FALSE(list->isValidWithTargetYear(2027, 0));
    EXPECT_FALSE(list->isValidWithTargetYear(2030, 0));

    UserNoticeInfo* replacement = make(2026, "8");
    // Replaces the record of the same year or adds one for a new year: 2026 leaves the count at 3,
    // and 2031 raises it to 4.
    list->updateObject(replacement);
    replacement->release();
    EXPECT_EQ(list->count(), 3u);
    EXPECT_TRUE(list->isValidWithTargetYear(2026, 0));
    UserNoticeInfo* later = make(2031, "8");
    list->updateObject(later);
    later->release();
    EXPECT_EQ(list->count(), 4u);

    std::vector<engine::RefPtr<UserNoticeInfo>> copy = list->getUserNoticeInfoList();
    list->removeAllObjects();
    ASSERT_EQ(copy.size(), 4u);
    EXPECT_EQ(copy[3]->getTargetYear(), 2031);  // the copy's own references keep them
    copy.clear();
    EXPECT_EQ(list->getObjectWithTargetYear(2025), nullptr);
}

TEST_F(PlayerProgress, ScheduleWindowsCountFromTheirReading) {
    ScheduleInfoList* list = ScheduleInfoList::shared();
    list->setReceivedAt(kNow);
    // Start and end are seconds counted from the moment given to setReceivedAt, not absolute
    // times. Window 1 opened 10 seconds before that moment and closes 3600 seconds after it.
    auto add = [&](int id, int start, int end) {
        auto* s = new ScheduleInfo();
        s->setId(id);
        s->setStartSec(start);
        s->setEndSec(end);
        list->addObject(id, s);
    };
    add(1, -10, 3600);
    add(2, 60, 600);
    // Id 0 means no window at all and is open even when the list is empty. An id that is not in
    // the list, such as 99, is neither open nor waiting to start.
    EXPECT_TRUE(list->isOpenEnable(0));
    EXPECT_FALSE(list->isOpenEnable(99));
    EXPECT_FALSE(list->isBeforeStartEnable(99));
    EXPECT_TRUE(list->isOpenEnable(1));
    EXPECT_FALSE(list->isOpenEnable(2));
    EXPECT_TRUE(list->isBeforeStartEnable(2));

    // Exactly 60 seconds after the reading, window 2 is open and no longer waiting, so the start
    // second belongs to the window.
    engine::Clock::advanceFixedTime(60 * 1000);
    EXPECT_TRUE(list->isOpenEnable(2));
    EXPECT_FALSE(list->isBeforeStartEnable(2));
    // Moves the clock to 3599 seconds after the reading, the last second in which window 1 is
    // open; the end second itself no longer belongs to it.
    engine::Clock::advanceFixedTime((3599 - 60) * 1000);
    EXPECT_TRUE(list->isOpenEnable(1));
    engine::Clock::advanceFixedTime(1000);  // end reached 0: closed
    EXPECT_FALSE(list->isOpenEnable(1));
    EXPECT_EQ(list->getObject(1)->getNowEndSec(), 0);
    list->removeAllObjects();
    EXPECT_TRUE(list->isOpenEnable(0));  // even with no windows
}

TEST_F(PlayerProgress, ReceivedTimesAreHeldIn64Bits) {
    const long long far = 4102444800LL;  // 2100-01-01, beyond 32-bit seconds
    engine::Clock::setFixedTime(far * 1000);
    ScheduleInfoList::shared()->setReceivedAt(far);
    auto* s = new ScheduleInfo();
    s->setId(3);
    s->setEndSec(100);
    ScheduleInfoList::shared()->addObject(3, s);
    // No time has passed since the reading, so the full 100 seconds remain. If either the clock or
    // the reading were cut to 32 bits, their difference would no longer be 0.
    EXPECT_EQ(s->getNowEndSec(), 100);
    UpdateInfo::shared()->setUpdatetime(0);
    engine::Clock::advanceFixedTime(5000);
    EXPECT_EQ(UpdateInfo::shared()->getPastTime(0), 5);
}

TEST_F(PlayerProgress, RefreshesFallDueStrictlyAfterTheirInterval) {
    defineConstant("HOME_UPDATE_INTERVAL", "600");
    defineConstant("HOME_NOTICE_INTERVAL", "120");
    UpdateInfo* update = UpdateInfo::shared();
    EXPECT_EQ(UpdateInfo::getUpdateIntervalFromDefineMst(0), 600);
    EXPECT_EQ(UpdateInfo::getUpdateIntervalFromDefineMst(1), 120);
    // Kinds without a constant of their own, negative ones included, fall back to 300 seconds.
    for (int other : {2, -1, 7}) EXPECT_EQ(UpdateInfo::getUpdateIntervalFromDefineMst(other), 300) << other;

    // Sets the stamp back by one whole interval, so the time passed is 600 at once. That equals
    // the interval, and a refresh is due only when more has passed, so it takes one more second.
    update->setUpdateNow(0);
    EXPECT_EQ(update->getPastTime(0), 600);
    EXPECT_FALSE(update->isNeedUpdate(0));
    engine::Clock::advanceFixedTime(1000);
    EXPECT_TRUE(update->isNeedUpdate(0));

    // Unlike setUpdateNow, this stamps the present time, so the full interval has to run first:
    // not due at 120 seconds, due at 121.
    update->setUpdatetime(1);
    EXPECT_FALSE(update->isNeedUpdate(1));
    engine::Clock::advanceFixedTime(120 * 1000);
    EXPECT_FALSE(update->isNeedUpdate(1));
    engine::Clock::advanceFixedTime(1000);
    EXPECT_TRUE(update->isNeedUpdate(1));

    EXPECT_EQ(update->getPastTime(5), 0);  // never refreshed
    EXPECT_EQ(update->getUpdateServerTime(5), 0);
    // Storing a server time also restarts the local count: kind 1 stood at 121 seconds past and is
    // back at 0 afterwards.
    update->setUpdateServerTime(1, 1766999999);
    EXPECT_EQ(update->getUpdateServerTime(1), 1766999999);
    EXPECT_EQ(update->getPastTime(1), 0);
}

TEST_F(PlayerProgress, AccountStores) {
    UserInfo* user = UserInfo::shared();
    user->clear();
    EXPECT_FALSE(user->existUser());
    user->setUserID("100");
    user->setLv(12);
    EXPECT_TRUE(user->existUser());
    EXPECT_EQ(user->getLv(), 12);

    NewUserInfo* found = NewUserInfo::shared();
    found->clear();
    // NewUserInfo is a kind of UserInfo but has its own shared instance, so filling in a found
    // account must leave the player's own id and level alone.
    EXPECT_NE(static_cast<UserInfo*>(found), user);
    found->setUserID("200");
    found->setLv(40);
    EXPECT_EQ(user->getUserID(), "100");
    EXPECT_EQ(user->getLv(), 12);
    found->clear();
    user->clear();

    UserAccountInfo* account = UserAccountInfo::shared();
    account->transferCode = "ABCD";
    account->issueState = 2;
    account->clear();
    EXPECT_EQ(account->transferCode, "");
    EXPECT_EQ(account->issueState, 0);
}

TEST_F(PlayerProgress, DeveloperSwitchesNeverTakeEffect) {
    UserDebugInfo* debug = UserDebugInfo::shared();
    // The setters accept these values, but the flag getters go on answering false, as does
    // isDebugMode even when it is passed true. The chapter id is plain data and does come back as
    // 4.
    debug->setTutoDebugFlg(true);
    debug->setTutoChapterID(4);
    debug->setTutoAllPlayFlg(true);
    debug->setAgeingFlg(true);
    debug->setUnitBattleCheckFlg(true);
    debug->setDebugMode(true);
    EXPECT_FALSE(debug->isDebugMode());
    EXPECT_FALSE(debug->isDebugMode(true));
    EXPECT_FALSE(debug->getTutoDebugFlg());
    EXPECT_FALSE(debug->getTutoAllPlayFlg());
    EXPECT_FALSE(debug->getAgeingFlg());
    EXPECT_FALSE(debug->getUnitBattleCheckFlg());
    EXPECT_EQ(debug->getTutoChaterID(), 4);
    debug->clear();
}

}  // namespace
