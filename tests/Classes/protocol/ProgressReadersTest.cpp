/*
 * Feeds reply fixtures through the shared parser and checks what the switch, schedule and notice
 * lists hold afterwards. Each test follows the same path: optional records are put into the shared
 * stores, parse() reads a fixture as the answer to one user info request, and the stores are then
 * queried through shared(). Switch groups merge into their list, while schedules and notices
 * replace theirs. The clock stands still unless a test advances it, so time windows can be checked
 * to the second.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ProtocolFixture.h"
#include "gameserver/GameServer.h"
#include "master/DefineMst.h"
#include "master/SwitchMst.h"
#include "platform/Clock.h"
#include "player/ScheduleInfo.h"
#include "player/UserNoticeInfo.h"
#include "player/UserSwitchInfo.h"
#include "protocol/request/AccountRequests.h"
#include "protocol/response/ProgressResponses.h"

namespace {

constexpr long long kNow = 1767000000;

// Replies with switch, schedule and notice groups through the parser.
class ProgressReaders : public ProtocolFixture {
protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        // The clock is set in milliseconds while kNow counts seconds, so the received time further
        // down compares with kNow unscaled.
        engine::Clock::setFixedTime(kNow * 1000);
        request = new GetUserInfoRequest();
    }
    void TearDown() override {
        request->release();
        engine::Clock::resetForTests();
        ProtocolFixture::TearDown();
    }
    // Clearing the pool comes last: objects that are only waiting there for their release would
    // otherwise still count as live.
    static void emptyStores() {
        UserSwitchInfoList::shared()->removeAllObjects();
        SwitchMstList::shared()->removeAllObjects();
        DefineMstList::shared()->removeAllObjects();
        ScheduleInfoList::shared()->removeAllObjects();
        ScheduleInfoList::shared()->setReceivedAt(0);
        UserNoticeInfoList::shared()->removeAllObjects();
        engine::AutoreleasePool::getInstance()->clear();
    }
    // Unlike parseReply() of the base, this leaves the autorelease pool alone, so a test that
    // counts objects has to clear it itself.
    bool parse(const std::string& name) {
        std::string text = gameserver::readFile(gameserver::fixturePath("protocol/" + name + ".reply"));
        EXPECT_FALSE(text.empty()) << name;
        return GameResponseParser::shared()->parse(text, request);
    }
    static std::string state(long long group) {
        const UserSwitchInfo* info = UserSwitchInfoList::shared()->getObject(group);
        return info ? info->getValue() : "<none>";
    }

    BaseRequest* request = nullptr;
};

TEST_F(ProgressReaders, SwitchGroupsMergeByTheirWholeId) {
    auto* kept = new UserSwitchInfo();
    kept->setGroupID(3);
    kept->setValue("4");
    UserSwitchInfoList::shared()->addObject(3, kept);

    EXPECT_TRUE(parse("switch_groups"));
    // 4294967296 is 2^32, whose low 32 bits are all zero, so an id cut to 32 bits would land in
    // group 0.
    EXPECT_EQ(state(4294967296LL), "8");  // sent as 4294967296.000000
    EXPECT_EQ(state(0), "<none>");         // not wrapped to 32 bits
    EXPECT_EQ(state(7), "1");              // the second record of the group
    EXPECT_EQ(state(9), "F0");             // the update tag merges too
    EXPECT_EQ(state(3), "4");              // a group the reply does not carry stays
    // The four are 3, 7, 9 and 4294967296; both records of group 7 share one entry.
    EXPECT_EQ(UserSwitchInfoList::shared()->count(), 4u);
    EXPECT_TRUE(UserState::shared()->isHomeTypeHero());  // no hero-meets-heroine switch defined
}

TEST_F(ProgressReaders, AnOpenHeroMeetsHeroineHomeBecomesTheHomeType) {
    // The constant's value and the definition's id have to agree (31 here), and type 7 names a
    // group that switch_groups carries. The test before defines neither and ends with the hero
    // home type.
    auto* constant = new DefineMst();
    constant->setName("SWITCH_ID_HERO_MEET_HEROINE");
    constant->setValue("31");
    DefineMstList::shared()->addObject("SWITCH_ID_HERO_MEET_HEROINE", constant);
    auto* definition = new SwitchMst();
    definition->setSwitchID(31);
    definition->setSwitchType(7);
    definition->setBitIndex(3);
    SwitchMstList::shared()->addObject(31, definition);

    EXPECT_TRUE(parse("switch_groups"));
    EXPECT_TRUE(UserState::shared()->isHomeTypeHeroMeetHeroine());

    // Off in the reply's last record of the group: the home type stays.
    UserState::shared()->setHomeType(2);
    // The list holds this same object, so changing its bit affects the next parse. Home type 2 was
    // set just before, so a parse that switched the type again would show.
    definition->setBitIndex(0);
    EXPECT_TRUE(parse("switch_groups"));
    EXPECT_TRUE(UserState::shared()->isHomeTypeHeroine());
}

TEST_F(ProgressReaders, GroupIdsOfEveryFormFitIn64Bits) {
    struct Case {
        const char* text;
        long long id;
    };
    // A fraction is cut off, not rounded (7.9 gives 7), text without a number gives 0, and values
    // beyond 64 bits stop at the nearest limit.
    const Case cases[] = {
        {"4294967296.000000", 4294967296LL},
        {"4120240101.000000", 4120240101LL},
        {"4120240101", 4120240101LL},
        {"-5.000000", -5},
        {"7.900000", 7},
        {"abc", 0},
        {"1e30", std::numeric_limits<long long>::max()},
        {"-1e30", std::numeric_limits<long long>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(UserSwitchInfoResponse::groupIDFromText(c.text), c.id) << c.text;
}

TEST_F(ProgressReaders, ScheduleWindowsCountFromTheMomentTheGroupWasRead) {
    auto* stale = new ScheduleInfo();
    stale->setId(77);
    ScheduleInfoList::shared()->addObject(77, stale);

    EXPECT_TRUE(parse("schedule_windows"));
    ScheduleInfoList* list = ScheduleInfoList::shared();
    EXPECT_EQ(list->getReceivedAt(), kNow);
    EXPECT_EQ(list->getObject(77), nullptr);  // the group replaces the list
    ASSERT_NE(list->getObject(1), nullptr);
    // Seconds are relative to the reading: -10 means the window had already been open for ten
    // seconds when the reply arrived.
    EXPECT_EQ(list->getObject(1)->getStartSec(), -10);
    EXPECT_EQ(list->getObject(1)->getEndSec(), 3600);
    EXPECT_EQ(list->getObject(1)->getStartDate(), "1999-01-01 00:00:00");
    EXPECT_EQ(list->getObject(1)->getScheduleText1(), "spring");
    EXPECT_EQ(list->getObject(1)->getScheduleText3(), "x");

    EXPECT_TRUE(list->isOpenEnable(1));  // open at once, whatever the dates say
    EXPECT_TRUE(list->isBeforeStartEnable(2));
    engine::Clock::advanceFixedTime(60 * 1000);
    EXPECT_TRUE(list->isOpenEnable(2));
    // Together with the 60 s above this makes 3599 s, the last second in which window 1 is open;
    // the end itself is already outside.
    engine::Clock::advanceFixedTime((3599 - 60) * 1000);
    EXPECT_TRUE(list->isOpenEnable(1));
    engine::Clock::advanceFixedTime(1000);
    EXPECT_FALSE(list->isOpenEnable(1));  // 3600 s after the group was read
}

TEST_F(ProgressReaders, NoticesOfAReplyReplaceTheList) {
    EXPECT_TRUE(parse("notices_read"));
    UserNoticeInfoList* list = UserNoticeInfoList::shared();
    EXPECT_EQ(list->count(), 2u);
    EXPECT_TRUE(list->isValidWithTargetYear(2025, 0));
    EXPECT_FALSE(list->isValidWithTargetYear(2026, 0));
    // Year 2026 fails with 0 and passes with 3, so the second argument takes part in the match.
    EXPECT_TRUE(list->isValidWithTargetYear(2026, 3));
    EXPECT_TRUE(parse("notices_read"));
    EXPECT_EQ(list->count(), 2u);  // not doubled
    EXPECT_TRUE(parse("notices_none"));
    EXPECT_EQ(list->count(), 0u);
}

TEST_F(ProgressReaders, ReadersLeaveNoRecordBehind) {
    EXPECT_TRUE(parse("notices_none"));  // the parser's own first-use objects
    engine::AutoreleasePool::getInstance()->clear();
    // The baseline is taken after the pool is emptied; temporaries counted here would raise it and
    // could mask records left over later.
    const long before = engine::Ref::liveObjectCount();
    EXPECT_TRUE(parse("switch_groups"));
    EXPECT_TRUE(parse("schedule_windows"));
    EXPECT_TRUE(parse("notices_read"));
    emptyStores();
    EXPECT_EQ(engine::Ref::liveObjectCount(), before);
}

}  // namespace
