// The achievement book rules: the cleared and collected switch groups (the
// daily ones carry today's date), availability by need switch, home type and
// schedule, the badge, new-book and completed counts, and book ids that have
// no book row.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "GameSwitches.h"
#include "GameWorld.h"
#include "common/CommonUtils.h"
#include "master/BookMst.h"
#include "platform/Clock.h"
#include "player/ScheduleInfo.h"
#include "player/UserSwitchInfo.h"
#include "rules/BookUtils.h"

using namespace engine;

namespace {

// 2026-12-21 12:00:00 UTC.
constexpr int64_t kDecember21 = 1797854400000LL;
// The calendar day of kDecember21 as one decimal number, year, month, day. It has to change
// together with that constant, since the expected daily group ids are built from it.
constexpr long long kToday = 20261221;
constexpr long long kYesterday = 20261220;

// Pins the clock and the time zone, then offers small builders for switch groups, books, book
// types and challenges, so that a test states just the rows its rule reads.
class BookUtilsTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // The zone matters as much as the instant: the date is taken in local time, and a zone
        // twelve or more hours ahead would already give the 22nd. The assertion below stops the
        // test if the date is not the expected one.
        Clock::setTimeZone("UTC0");
        Clock::setFixedTime(kDecember21);
        ASSERT_EQ(CommonUtils::getNowYMD(), (std::vector<int>{2026, 12, 21}));
    }
    void TearDown() override {
        Clock::resetForTests();
        tv2test::GameTestFixture::TearDown();
    }
    // Puts the date in the eight lowest decimal digits: 41 and 20261221 give 4120261221. That is
    // beyond a signed 32-bit int, hence long long throughout.
    static long long daily(long long base, long long date) { return base * 100000000LL + date; }
    // The player's group with exactly these bits on.
    static void setBits(long long group, std::initializer_list<int> bits) {
        // Switches are held as hexadecimal digits read from the left, four to a digit with the
        // highest bit first. Bit 5 falls in digit 1 with mask 8 >> 1 = 4, giving "04000000". Eight
        // digits cover bits 0 to 31, and a higher bit lengthens the text.
        std::string text(8, '0');
        for (int bit : bits) {
            const size_t nibble = static_cast<size_t>(bit / 4);
            if (text.size() <= nibble) text.resize(nibble + 1, '0');
            // The digit already there is read back and combined, so bits sharing a digit add up:
            // {0, 1, 2, 7} becomes "e1000000".
            const int value = std::stoi(std::string(1, text[nibble]), nullptr, 16) | (8 >> (bit % 4));
            text[nibble] = "0123456789abcdef"[value];
        }
        // Reads the text back through the game's own reader, so an encoding that disagrees with it
        // fails here and not as a puzzling rule result later.
        for (int bit : bits) ASSERT_TRUE(UserSwitchInfoList::IsOnSwitchInfo(bit, text)) << bit;
        auto* g = new UserSwitchInfo();
        g->setGroupID(group);
        g->setValue(text);
        UserSwitchInfoList::shared()->addObject(group, g);
    }
    // With the defaults this is an ordinary book of home type 0 with no schedule. Kind 1 makes it
    // daily. The row is returned so that a test can still set its switches.
    static BookMst* addBook(int id, int type, int homeType = 0, int kind = 0, int schedule = 0) {
        auto* b = new BookMst();
        b->setBookID(id);
        b->setBookTypeID(type);
        b->setSummonerID(homeType);
        b->setBookKind(kind);
        b->setScheduleID(schedule);
        BookMstList::shared()->addObject(id, b);
        return b;
    }
    static void addType(int id) {
        auto* t = new BookTypeMst();
        t->setBookTypeID(id);
        BookTypeMstList::shared()->addObject(id, t);
    }
    // Type 1 is an ordinary challenge, type 2 the one that stands for completing the whole book.
    static void addChallenge(int id, int book, int bit, int type = 1) {
        auto* c = new BookChallengeMst();
        c->setChallengeID(id);
        c->setBookID(book);
        c->setClearSwitchIndex(bit);
        c->setChallengeType(type);
        BookChallengeMstList::shared()->addObject(id, c);
    }
};

TEST_F(BookUtilsTest, ADailyBookReadsTheGroupsOfTodayAndForgetsYesterday) {
    EXPECT_EQ(BookUtils::getClearGroup(1), 4120261221LL);
    EXPECT_EQ(BookUtils::getRewardGroup(1), 4220261221LL);
    // Kinds 0 and 2 carry no date; of the kinds tried here, 1 alone does.
    EXPECT_EQ(BookUtils::getClearGroup(0), 41);
    EXPECT_EQ(BookUtils::getRewardGroup(2), 42);
    addBook(1, 1, 0, 1);
    addBook(2, 1, 0, 0);
    // Bit 3 is on yesterday and in the undated group, bit 5 today. Reading any group but today's
    // for book 1 would therefore swap both of its answers.
    setBits(daily(41, kYesterday), {3});
    setBits(daily(41, kToday), {5});
    setBits(41, {3});
    EXPECT_FALSE(BookUtils::judgeChallengeClear(1, 3)) << "cleared yesterday, not today";
    EXPECT_TRUE(BookUtils::judgeChallengeClear(1, 5));
    EXPECT_TRUE(BookUtils::judgeChallengeClear(2, 3)) << "an ordinary book reads group 41";
    EXPECT_FALSE(BookUtils::judgeChallengeClear(2, 5));
}

TEST_F(BookUtilsTest, OnlyAClearedChallengeNotYetCollectedIsAWaitingReward) {
    for (int kind : {0, 1}) {
        BookMstList::shared()->removeAllObjects();
        BookChallengeMstList::shared()->removeAllObjects();
        UserSwitchInfoList::shared()->removeAllObjects();
        addBook(1, 1, 0, kind);
        const long long cleared = kind == 1 ? daily(41, kToday) : 41;
        const long long collected = kind == 1 ? daily(42, kToday) : 42;
        // Together the two groups give bits 0 to 3 all four states: cleared and collected,
        // cleared, collected without being cleared, and neither. Bit 1 alone waits.
        setBits(cleared, {0, 1});
        setBits(collected, {0, 2});
        const struct {
            int bit;
            bool waiting;
        } cases[] = {{0, false}, {1, true}, {2, false}, {3, false}};
        for (const auto& c : cases) {
            EXPECT_EQ(BookUtils::judgeRewardNotReceive(1, c.bit), c.waiting) << "kind " << kind << " bit " << c.bit;
        }
        // Bits 0 to 2 now become challenges of the book, and the badge must count just the one for
        // bit 1.
        for (int bit : {0, 1, 2}) addChallenge(10 + bit, 1, bit);
        EXPECT_EQ(BookUtils::calcBadgeCount(BookMstList::shared()->getObject(1)), 1) << "kind " << kind;
    }
}

TEST_F(BookUtilsTest, TheHomeTypeDecidesWhichBooksCount) {
    addType(1);
    addType(2);
    for (int home : {0, 1, 2}) {
        addBook(10 + home, 1, home);
        addChallenge(100 + home, 10 + home, home);
    }
    addBook(20, 2, 1);
    addChallenge(200, 20, 7);
    setBits(41, {0, 1, 2, 7});
    // Home type 3 takes every book. Types 1 and 2 take their own books and those of type 0, and
    // type 0 takes its own alone. For 1 that is books 10 and 11 in book type 1, and book 20 of
    // type 2 raises the overall badge from 2 to 3.
    const struct {
        int homeType, typeOneBooks, typeOneBadge, allBadge;
    } cases[] = {{3, 3, 3, 4}, {1, 2, 2, 3}, {2, 2, 2, 2}, {0, 1, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(BookUtils::getBookCountWithBookType(1, c.homeType), c.typeOneBooks) << c.homeType;
        EXPECT_EQ(BookUtils::calcBadgeCount(BookTypeMstList::shared()->getObject(1), c.homeType), c.typeOneBadge)
            << c.homeType;
        EXPECT_EQ(BookUtils::calcBadgeCount(c.homeType), c.allBadge) << c.homeType;
    }
}

TEST_F(BookUtilsTest, AClosedScheduleOrAClosedNeedSwitchAddsNothingToAnyCount) {
    addType(1);
    tv2test::defineSwitch(900, false);
    tv2test::defineSwitch(902, false);  // no book seen yet
    // The windows below are in seconds from this moment, which is the fixed now: 5 runs from -10
    // to 1000 and is open, 7 ended at -5.
    ScheduleInfoList::shared()->setReceivedAt(CommonUtils::getNowUnixTime());
    for (auto [id, end] : {std::pair{5, 1000}, {7, -5}}) {
        auto* window = new ScheduleInfo();
        window->setId(id);
        window->setStartSec(-10);
        window->setEndSec(end);
        ScheduleInfoList::shared()->addObject(id, window);
    }
    // Schedule 0 means no schedule and stays open, while 6 has no row and counts as closed. The
    // last case has no schedule, so its closed need switch alone shuts the book.
    struct Case {
        int schedule;
        std::string need;
        bool counts;
    } const cases[] = {{0, "", true}, {5, "", true}, {6, "", false}, {7, "", false}, {0, "900", false}};
    for (const Case& c : cases) {
        BookMstList::shared()->removeAllObjects();
        BookChallengeMstList::shared()->removeAllObjects();
        BookMst* book = addBook(1, 1, 0, 0, c.schedule);
        book->setNeedSwitchInfo(c.need);
        book->setOpenSwitchInfo("902");
        addChallenge(1, 1, 0);
        // setBits adds a whole new group, so the one from the previous case is taken out first.
        UserSwitchInfoList::shared()->removeObject(41);
        setBits(41, {0});
        const int n = c.counts ? 1 : 0;
        EXPECT_EQ(BookUtils::getBookCountWithBookType(1, 3), n) << c.schedule << " " << c.need;
        EXPECT_EQ(BookUtils::calcBadgeCount(3), n) << c.schedule << " " << c.need;
        EXPECT_EQ(BookUtils::getNewBookCount(3), n) << c.schedule << " " << c.need;
    }
}

TEST_F(BookUtilsTest, ASeenBookIsNoLongerNew) {
    tv2test::defineSwitch(901, true);
    tv2test::defineSwitch(902, false);
    // The open switch marks a book as seen: 901 is on and 902 off, which leaves book 2 as the one
    // new book.
    addBook(1, 1)->setOpenSwitchInfo("901");
    addBook(2, 1)->setOpenSwitchInfo("902");
    EXPECT_EQ(BookUtils::getNewBookCount(3), 1);
}

TEST_F(BookUtilsTest, TheCompletionChallengeCountsTheBookCompletedButNotItsClearCount) {
    addBook(1, 1);
    addChallenge(1, 1, 0, 2);  // the completion challenge
    addChallenge(2, 1, 1);
    addChallenge(3, 1, 2);
    addBook(2, 1, 0, 1);  // daily: never completed
    addChallenge(4, 2, 4, 2);
    // Bit 4 is on in the undated group and in today's, so book 2 stays out of the completed count
    // for being daily, whichever group is read. For book 1, bit 1 gives the clear count of 1,
    // while bit 0 belongs to the completion challenge.
    setBits(41, {0, 1, 4});
    setBits(daily(41, kToday), {4});
    EXPECT_EQ(BookUtils::getClearCountWithOutComplete(1), 1);
    EXPECT_EQ(BookUtils::getClearCountWithOutComplete(2), 0);
    EXPECT_EQ(BookUtils::calcCompletedCount(), 1);
}

TEST_F(BookUtilsTest, ABookIdWithoutABookRowIsNeitherClearedNorWaitingAndCountsNothing) {
    // Both challenges have their switches on, so the missing book row is what turns every answer
    // to false or zero.
    addChallenge(1, 77, 0, 2);
    addChallenge(2, 77, 1);
    setBits(41, {0, 1});
    EXPECT_FALSE(BookUtils::judgeChallengeClear(77, 1));
    EXPECT_FALSE(BookUtils::judgeRewardNotReceive(77, 1));
    EXPECT_EQ(BookUtils::getClearCountWithOutComplete(77), 0);
    EXPECT_EQ(BookUtils::calcCompletedCount(), 0);
    // The cast picks the overload for a single book; a null book has a badge of 0.
    EXPECT_EQ(BookUtils::calcBadgeCount(static_cast<const BookMst*>(nullptr)), 0);
}

}  // namespace
