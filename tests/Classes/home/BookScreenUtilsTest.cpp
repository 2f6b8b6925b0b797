// What the achievement book screens show, over the book tables and the
// player's switches: visibility by home type, schedule and switch; the
// daily book's day; the remaining time; the slots; the new and complete
// marks; the row texts; the completion animations; the detail's refusals in
// order and the possession check with its running sums.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "GameSwitches.h"
#include "GameWorld.h"
#include "common/CommonUtils.h"
#include "common/StringComparator.h"
#include "home/BookScreenUtils.h"
#include "master/BookMst.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "master/RewardMst.h"
#include "master/SystemMst.h"
#include "platform/Clock.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/ScheduleInfo.h"
#include "player/UserBookInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/BookUtils.h"
#include "rules/MailUtil.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// 2016-03-01 and 2016-03-02, 12:00:00 UTC.
constexpr int64_t kMarch1 = 1456833600000LL;
// Exactly 86,400,000 ms after kMarch1, so the hour stays at noon and only the calendar day
// changes.
constexpr int64_t kMarch2 = 1456920000000LL;
constexpr int kItem = 500;

// Adds one named setting to the shared define table. The object is created here and never deleted
// here; the list holds the pointer from then on.
void define(const std::string& name, const std::string& value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(value);
    DefineMstList::shared()->addObject(name, d);
}

// Adds one balance of the player, told apart by kind and target: balance(32, 1, 500) and
// balance(32, 2, 0) are two separate SP records for summoners 1 and 2.
void balance(int type, int target, int value) {
    auto* p = new UserPointInfo();
    p->setCommonType(type);
    p->setTargetID(target);
    p->setValue(value);
    UserPointInfoList::shared()->addObject(p);
}

// Common ground for the book tests: a clock fixed at noon UTC, empty local switch records, a known
// home type and the texts the expected strings are built from. The static helpers fill the shared
// tables directly, so a test sees just the rows it adds on top of the base fixture.
class BookScreenUtilsTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        Clock::setTimeZone("UTC0");
        // The clock must be fixed before the next line reads it. Schedule seconds count from the
        // time of receipt, so with a running clock the rest times could not be compared exactly.
        Clock::setFixedTime(kMarch1);
        ScheduleInfoList::shared()->setReceivedAt(CommonUtils::getNowUnixTime());
        OpeUpdateSwitchInfo::shared()->clear();
        UserState::shared()->setHomeType(3);
        UserState::shared()->setFunctionType(1);
        // Each line is a key and its text, split at the comma. The blank after "Rest" belongs to
        // the text and gives "Rest 59m" its space.
        TextManager::shared()->addLines({"REST,Rest ", "DAY,d", "HOUR,h", "MINUTES,m", "THREE_DOT,...",
                                         "COMMON_TYPE_ZOD,Zod", "MULTIPLY,x", "BOOK_NO_ACHIEVEMENT,Not yet",
                                         "BOOK_REWARD_ALREADY,Taken", "DURIVIZ_TRADE_LIMIT_END,Closed",
                                         "MAIL_RECV_ERROR_OVER_LIMIT,Over"});
    }
    void TearDown() override {
        OpeUpdateSwitchInfo::shared()->clear();
        // The fixed time is global to the process and would otherwise reach the tests that run
        // after this one.
        Clock::resetForTests();
        tv2test::GameTestFixture::TearDown();
    }
    // The player's group with exactly these bits on.
    static void setBits(long long group, std::initializer_list<int> bits) {
        // Eight hex digits hold 32 switches, so a bit must lie between 0 and 31. Bit 0 is the
        // highest bit of the first digit: {0, 1} gives "c0000000" and {1, 2} gives "60000000".
        std::string text(8, '0');
        for (int bit : bits) {
            const size_t nibble = static_cast<size_t>(bit / 4);
            // Reads the digit back before adding to it, so that several bits in one digit add up.
            // Bit 5, for example, falls in digit 1 with the value 8 >> 1 = 4.
            const int value = std::stoi(std::string(1, text[nibble]), nullptr, 16) | (8 >> (bit % 4));
            text[nibble] = "0123456789abcdef"[value];
        }
        // The old record goes first, so a second call for the same group replaces the bits and
        // does not merge them. An empty list leaves a record with every switch off.
        UserSwitchInfoList::shared()->removeObject(group);
        auto* g = new UserSwitchInfo();
        g->setGroupID(group);
        g->setValue(text);
        UserSwitchInfoList::shared()->addObject(group, g);
    }
    // With the defaults the book belongs to every home, is not daily and has no schedule. Kind 1
    // makes it daily. The pointer is returned so that a test can still set switches on the stored
    // book.
    static BookMst* addBook(int id, int type, int homeType = 0, int kind = 0, int schedule = 0) {
        auto* b = new BookMst();
        b->setBookID(id);
        b->setBookTypeID(type);
        b->setSummonerID(homeType);
        b->setBookKind(kind);
        b->setScheduleID(schedule);
        b->setDispOrder(id);
        BookMstList::shared()->addObject(id, b);
        return b;
    }
    static void addType(int id) {
        auto* t = new BookTypeMst();
        t->setBookTypeID(id);
        BookTypeMstList::shared()->addObject(id, t);
    }
    // The bit is the position in the groups written by setBits: the same index is read in the
    // achieved group and in the received group. Two challenges of a book therefore need different
    // bits to have states of their own.
    static BookChallengeMst* addChallenge(int id, int book, int bit, int type = 1, int reward = 0) {
        auto* c = new BookChallengeMst();
        c->setChallengeID(id);
        c->setBookID(book);
        c->setClearSwitchIndex(bit);
        c->setChallengeType(type);
        c->setRewardID(reward);
        c->setDispOrder(id);
        BookChallengeMstList::shared()->addObject(id, c);
        return c;
    }
    // Items are written as kind:id:count and joined by commas, so "30:0:100,20:500:1" is a reward
    // of two items.
    static void addReward(int id, const std::string& items) {
        auto* r = new RewardMst();
        r->setRewardID(id);
        r->setRewardInfo(items);
        RewardMstList::shared()->addObject(id, r);
    }
    // Both ends are seconds relative to the receipt set in SetUp. An end of -5 is a window already
    // closed at the start of the test, while 3599 leaves it open for just under an hour.
    static void addSchedule(int id, int endSec) {
        auto* window = new ScheduleInfo();
        window->setId(id);
        window->setStartSec(-10);
        window->setEndSec(endSec);
        ScheduleInfoList::shared()->addObject(id, window);
    }
    // Keeps the order in which the kinds are listed, so comparing the vectors checks the sorting
    // as well as the selection.
    static std::vector<int> kindIds(int homeType) {
        std::vector<int> ids;
        for (const BookTypeMst* k : BookScreenUtils::listedKinds(homeType)) ids.push_back(k->getBookTypeID());
        return ids;
    }
};

TEST_F(BookScreenUtilsTest, HomeTypeScheduleAndSwitchDecideWhatIsListed) {
    tv2test::defineSwitch(900, false);
    addSchedule(5, -5);
    // Added out of order on purpose: the expected lists are ascending, which insertion order alone
    // would not give.
    for (int kind : {30000000, 10000000, 20000000, 40000000}) addType(kind);
    addBook(1, 10000000, 2);      // the heroine's
    addBook(2, 20000000, 0, 0, 5); // closed schedule
    addBook(3, 40000000)->setNeedSwitchInfo("900");
    addBook(4, 30000000);
    // A kind is listed only while it has a visible book. Here the first kind has just a heroine's
    // book, the second a closed schedule and the fourth a switch that is off, which leaves the
    // third.
    EXPECT_EQ(kindIds(1), (std::vector<int>{30000000})) << "the hero's home";
    EXPECT_EQ(kindIds(3), (std::vector<int>{10000000, 30000000})) << "by ascending id";
    EXPECT_EQ(kindIds(2), (std::vector<int>{10000000, 30000000}));
    EXPECT_TRUE(BookScreenUtils::visibleBooks(10000000, 1).empty());
    EXPECT_EQ(BookScreenUtils::visibleBooks(10000000, 3).size(), 1u);
    EXPECT_TRUE(BookScreenUtils::visibleBooks(20000000, 3).empty());
    EXPECT_TRUE(BookScreenUtils::visibleBooks(40000000, 3).empty());
    // The two flags only select home type 1, 2 or 3, and userHomeType must give the same number
    // back.
    for (auto [hero, heroine, expected] : {std::tuple{true, false, 1}, {false, true, 2}, {false, false, 3}}) {
        UserState::shared()->setHomeType(hero ? 1 : heroine ? 2 : 3);
        EXPECT_EQ(BookScreenUtils::userHomeType(), expected);
    }
}

TEST_F(BookScreenUtilsTest, ADailyBookAchievedOnTheFirstOfMarchShowsNothingOnTheSecond) {
    addType(10000000);
    const BookMst* book = addBook(1, 10000000, 0, 1);
    addChallenge(11, 1, 0);
    addChallenge(12, 1, 1);
    // A daily book keeps its achievements in a group per day: 41 followed by the date, here
    // 20160301. The number exceeds 32 bits signed, hence the long long.
    setBits(4120160301LL, {0});
    const BookTypeMst* kind = BookTypeMstList::shared()->getObject(10000000);
    EXPECT_EQ(BookUtils::calcBadgeCount(book), 1);
    EXPECT_EQ(BookUtils::calcBadgeCount(kind, 3), 1);
    EXPECT_EQ(BookScreenUtils::achievedCount(book), 1);
    EXPECT_EQ(BookScreenUtils::challengeCount(book), 2);
    // Nothing is cleared. The new day leads to another group, for which the player has no record,
    // and a missing record counts as nothing achieved.
    Clock::setFixedTime(kMarch2);
    EXPECT_EQ(BookUtils::calcBadgeCount(book), 0);
    EXPECT_EQ(BookUtils::calcBadgeCount(kind, 3), 0);
    EXPECT_EQ(BookScreenUtils::achievedCount(book), 0);
}

TEST_F(BookScreenUtilsTest, TheRemainingTimeTakesTheLargestWholeUnit) {
    // Units are cut down, never rounded: 200,000 seconds are 2.3 days and show as 2d. Under a
    // minute still shows 0m, but zero and negative rests give an empty text.
    const struct {
        long long seconds;
        std::string text;
    } cases[] = {{3599, "Rest 59m"}, {3600, "Rest 1h"}, {86399, "Rest 23h"}, {86400, "Rest 1d"},
                 {200000, "Rest 2d"}, {59, "Rest 0m"},  {0, ""},          {-4, ""}};
    for (const auto& c : cases) EXPECT_EQ(BookScreenUtils::restTimeText(c.seconds), c.text) << c.seconds;
    addSchedule(5, 3599);
    EXPECT_EQ(BookScreenUtils::restTimeText(addBook(1, 1, 0, 0, 5)), "Rest 59m");
    EXPECT_EQ(BookScreenUtils::restTimeText(addBook(2, 1)), "") << "no schedule";
    // Counted down from when the schedules were read, to nothing at the end.
    const struct {
        int64_t later;
        std::string text;
    } later[] = {{600, "Rest 49m"}, {3540, "Rest 0m"}, {3599, ""}, {7200, ""}};
    for (const auto& c : later) {
        // Only the clock moves; the time of receipt stays. After 600 s, 3599 - 600 = 2999 s
        // remain, which is 49 whole minutes. At 3540 s, 59 s remain and show as 0m.
        Clock::setFixedTime(kMarch1 + c.later * 1000);
        EXPECT_EQ(BookScreenUtils::restTimeText(BookMstList::shared()->getObject(1)), c.text) << c.later << " s on";
    }
}

TEST_F(BookScreenUtilsTest, TenBooksLieInRowsZeroToTwoOfFourSlots) {
    std::vector<std::pair<int, float>> slots;
    for (int i = 0; i < 10; ++i) {
        // The index is the column, i % 4, and the offset is the row times 240. Book 9 lies in
        // column 1 of row 2, at 480.
        const auto s = BookScreenUtils::bookSlot(i);
        slots.emplace_back(s.index, s.offset);
    }
    EXPECT_EQ(slots, (std::vector<std::pair<int, float>>{
                         {0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 240}, {1, 240}, {2, 240}, {3, 240}, {0, 480}, {1, 480}}));
    // A started row counts in full: ten books need three rows of 240, eight fill exactly two, and
    // none need no height.
    EXPECT_EQ(BookScreenUtils::bookContentHeight(10), 720);
    EXPECT_EQ(BookScreenUtils::bookContentHeight(8), 480);
    EXPECT_EQ(BookScreenUtils::bookContentHeight(0), 0);
    EXPECT_EQ(BookScreenUtils::kindSlot(5).index, 1);
    // Kinds have a spacing of their own: slot 5 lies at 192, where a book in slot 5 would lie at
    // 240.
    EXPECT_EQ(BookScreenUtils::kindSlot(5).offset, 192);
}

TEST_F(BookScreenUtilsTest, ABookOpenedOnThisDeviceIsNoLongerNewBeforeTheServerSaysSo) {
    tv2test::defineSwitch(902, false);
    tv2test::defineSwitch(903, true);
    BookMst* fresh = addBook(1, 1);
    fresh->setOpenSwitchInfo("902");
    BookMst* seen = addBook(2, 1);
    seen->setOpenSwitchInfo("903");
    EXPECT_TRUE(BookScreenUtils::isNew(fresh));
    EXPECT_FALSE(BookScreenUtils::isNew(seen));
    // The player's own switch 902 remains off. The note kept on the device is enough to end the
    // new mark, which is why SetUp and TearDown both clear that store.
    OpeUpdateSwitchInfo::shared()->addOpenSwitchInfo("902");
    EXPECT_FALSE(BookScreenUtils::isNew(fresh));
}

TEST_F(BookScreenUtilsTest, OnlyABookWithEveryChallengeReceivedIsComplete) {
    const BookMst* empty = addBook(1, 1);
    EXPECT_FALSE(BookScreenUtils::isComplete(empty)) << "a book needs a challenge";
    const BookMst* book = addBook(2, 1);
    const BookChallengeMst* a = addChallenge(21, 2, 0);
    const BookChallengeMst* b = addChallenge(22, 2, 1, BookScreenUtils::COMPLETION_CHALLENGE);
    // Group 41 holds what is achieved and group 42 what is received. Both challenges are achieved
    // here, but only the first is received, so the second can still be collected and the book is
    // not complete.
    setBits(41, {0, 1});
    setBits(42, {0});
    EXPECT_FALSE(BookScreenUtils::isComplete(book));
    EXPECT_STREQ(BookScreenUtils::stateIconFrame(book, a), "icon_completion.png");
    EXPECT_STREQ(BookScreenUtils::stateIconFrame(book, b), "icon_receivable.png");
    setBits(42, {0, 1});
    EXPECT_TRUE(BookScreenUtils::isComplete(book));
    // Group 42 still marks both as received. The icon nevertheless turns to not achieved, so the
    // achieved switch is tested before the received one.
    setBits(41, {});
    EXPECT_STREQ(BookScreenUtils::stateIconFrame(book, a), "icon_achieved_notachieved.png");
}

TEST_F(BookScreenUtilsTest, ADescriptionOfSeveralLinesShowsItsFirstAndTheEllipsis) {
    // Ten units per byte, not per character, so a three-byte character measures 30. This makes
    // every cut below computable by hand.
    const auto width = [](const std::string& t) { return static_cast<float>(t.size() * 10); };
    // Three lines of 20 would fit the height of 100. The line break alone causes the cut to the
    // first line.
    EXPECT_EQ(BookScreenUtils::cutDescription("Win 10 battles<br>in the desert<br>at night", 400, 100, 20, "...",
                                              width),
              "Win 10 battles...");
    EXPECT_EQ(BookScreenUtils::cutDescription("Short", 400, 20, 20, "...", width), "Short") << "fits in one line";
    // 60 characters of 10 units in 200: four lines of 20 do not fit 40 high; the
    // cut keeps what fits 200 less the font size.
    EXPECT_EQ(BookScreenUtils::cutDescription(std::string(60, 'a'), 200, 40, 20, "...", width),
              std::string(18, 'a') + "...");
    EXPECT_EQ(BookScreenUtils::cutDescription(std::string(60, 'a'), 200, 80, 20, "...", width), std::string(60, 'a'))
        << "four lines of twenty in eighty";
    // Three-byte characters are never split.
    std::string wide;
    for (int i = 0; i < 40; ++i) wide += "\xe3\x81\x82";
    // The box has room for a single line. Of its 200 units, 20 are kept back for the font size,
    // and the remaining 180 hold six characters of 30.
    const std::string cut = BookScreenUtils::cutDescription(wide, 200, 20, 20, "...", width);
    ASSERT_GE(cut.size(), 3u);
    // Takes off the three bytes of the ellipsis to look at the kept text alone. Its length must be
    // a multiple of three, or a character was split.
    const std::string kept = cut.substr(0, cut.size() - 3);
    EXPECT_EQ(kept.size() % 3, 0u);
    EXPECT_LE(width(kept), 180);
    // One character more would measure 210, so the cut is not only short enough but also as long
    // as possible.
    EXPECT_GT(width(kept + "\xe3\x81\x82"), 180);
    // A combining mark and a cut-off character stay the bytes they were.
    const std::string odd = "\xe3\x82\x99\xe3\x81\xe3\x81\x82\x8e$" + std::string(40, 'b');
    const std::string oddCut = BookScreenUtils::cutDescription(odd, 200, 20, 20, "...", width);
    // The 18 bytes kept are the ten irregular ones and eight of the letter b. They must come
    // through unchanged, neither dropped nor replaced.
    EXPECT_EQ(oddCut, odd.substr(0, 18) + "...");
    // At offset 3 a lead byte announces three bytes, but a new lead byte follows after two. The
    // length stops there, so the next character is not swallowed.
    EXPECT_EQ(BookScreenUtils::utf8CharLength(odd, 3), 2u) << "a lead byte whose continuation stops";
    EXPECT_EQ(BookScreenUtils::utf8CharLength(odd, 8), 1u) << "a stray continuation byte";
}

TEST_F(BookScreenUtilsTest, TheRewardNameIsTheFirstItemsWithEtcForMore) {
    addReward(1, "30:0:100");
    addReward(2, "30:0:100,20:500:1");
    EXPECT_EQ(BookScreenUtils::rewardRowName(1), MailUtil::createMailName(30, 0, 100));
    EXPECT_EQ(BookScreenUtils::rewardRowName(2), MailUtil::createMailName(30, 0, 100) + " etc");
    // Without this line the first comparison would also hold if both names were empty.
    EXPECT_FALSE(BookScreenUtils::rewardRowName(1).empty());
    EXPECT_EQ(BookScreenUtils::rewardRowName(3), "") << "no reward row";
}

TEST_F(BookScreenUtilsTest, TheSubHeaderIsLongPastThirtyFiveBytesOfThePlainName) {
    // Tags vanish without a blank in their place, so the words around the break run together.
    EXPECT_EQ(BookScreenUtils::plainBookName("<center>Heroes<br>of old</center>"), "Heroesof old");
    EXPECT_FALSE(BookScreenUtils::needsLongSubHeader(std::string(35, 'n')));
    EXPECT_TRUE(BookScreenUtils::needsLongSubHeader(std::string(36, 'n')));
    // The raw name has 38 bytes and would count as long. With the tag removed it has 34, so the
    // length must be taken from the plain name.
    EXPECT_FALSE(BookScreenUtils::needsLongSubHeader(BookScreenUtils::plainBookName(std::string(34, 'n') + "<br>")));
}

TEST_F(BookScreenUtilsTest, EachKnownKindHasItsAnimationAndAnyOtherTheEvents) {
    const struct {
        int kind;
        const char* anime;
    } cases[] = {{10000000, "book_complete_record/anime"}, {20000000, "book_complete_summoner/anime"},
                 {30000000, "book_complete_events/anime"}, {40000000, "book_complete_battle/anime"},
                 {50000000, "book_complete_arena/anime"},  {60000000, "book_complete_story/anime"},
                 {70000000, "book_complete_events/anime"}, {0, "book_complete_events/anime"}};
    // Kinds 70000000 and 0 are not in the table and fall back to the same animation as 30000000.
    for (const auto& c : cases) EXPECT_STREQ(BookScreenUtils::completeAnimation(c.kind), c.anime) << c.kind;
}

TEST_F(BookScreenUtilsTest, ProgressCountsTheOtherChallengesForCompletionAndTheTargetOnceAchieved) {
    const BookMst* book = addBook(1, 1);
    BookChallengeMst* big = addChallenge(11, 1, 0);
    // The target is beyond 32 bits, so the counter and the progress must be carried in 64 bits all
    // the way.
    big->setAchieveCond("7:5000000000");
    BookChallengeMst* done = addChallenge(12, 1, 1);
    BookChallengeMst* whole = addChallenge(13, 1, 2, BookScreenUtils::COMPLETION_CHALLENGE);
    // The first challenge stays unachieved and has to read its counter; the other two are
    // achieved.
    setBits(41, {1, 2});
    auto* info = new UserBookChallengeInfo();
    info->setArchiveCounter(7);
    info->setChallengeValue(4999999999LL);
    UserBookChallengeInfoList::shared()->addObject(info);
    EXPECT_EQ(BookScreenUtils::progressValue(book, big, 7, 5000000000LL), 4999999999LL);
    EXPECT_EQ(BookScreenUtils::progressValue(book, big, 8, 5000000000LL), 0) << "no counter of the player";
    // An achieved challenge shows its full target of 30, although the counter of type 7 holds a
    // far larger number.
    EXPECT_EQ(BookScreenUtils::progressValue(book, done, 7, 30), 30);
    // Of the two other challenges only the second is achieved, which gives 1. Its own bit is on as
    // well but adds nothing.
    EXPECT_EQ(BookScreenUtils::progressValue(book, whole, 7, 2), 1) << "itself not counted";
}

// The detail's receipt check over a world of 400 Zod of 1,000, 60 pieces of
// room in an item stack of 99, and the SP of summoner 1 full.
class BookReceiptCheckTest : public BookScreenUtilsTest {
protected:
    void SetUp() override {
        BookScreenUtilsTest::SetUp();
        // These limits and the balances below set the room for each kind: Zod starts at 0 and can
        // take 1,000, while the SP of summoner 1 stands at its limit of 500 and that of summoner 2
        // at 0.
        define("MAX_ZOD_CNT", "1000");
        define("MAX_SP_CNT", "500");
        define("MAX_ITEM_CNT", "99");
        balance(30, 0, 0);
        balance(32, 1, 500);
        balance(32, 2, 0);
        auto* item = new ItemMst();
        item->setItemID(kItem);
        item->setFrameLimit(99);
        ItemMstList::shared()->addObject(kItem, item);
        auto* row = new TeamLvMst();
        row->setLv(1);
        row->setItemFrame(10);
        // The unit limit equals what summoner 1 holds at this moment, so the box is exactly full
        // and one more unit is refused.
        row->setUnitCnt(UserUnitInfoList::shared()->getCountFromSummonerID(1, true));
        TeamLvMstList::shared()->addObject(1, row);
        UserTeamInfo::shared()->setLv(1);
    }
};

TEST_F(BookReceiptCheckTest, EachItemIsTestedWithTheRunningSumOfItsKindOrItemId) {
    // Items are summed as they are read, per kind or, for kind 20, per item id. Two items of 600
    // Zod each fit alone but fail together. The last case adds up to 4,294,967,294, which a 32-bit
    // sum would wrap to -2 and wrongly accept.
    const struct {
        const char* items;
        bool passes;
    } cases[] = {
        {"30:0:600", true},
        {"30:0:600,30:0:600", false},          // 1,200 of 1,000 room
        {"30:0:500,30:0:500", true},
        {"20:500:60", true},
        {"20:500:60,20:500:60", false},        // 120 over the stack of 99
        {"20:500:60,20:501:60", false},        // no record for 501
        {"23:1:5,50:1:1,99:1:9", true},
        {"77:1:1", false},                     // a kind outside the table
        {"30:0:1,77:1:1", false},
        {"32:0:1", false},                     // summoner 1's SP is full
        {"30:0:2147483647,30:0:2147483647", false},
    };
    for (const auto& c : cases) {
        // Every case reuses reward id 9, so the previous row has to go first.
        RewardMstList::shared()->removeAllObjects();
        addReward(9, c.items);
        EXPECT_EQ(BookScreenUtils::canReceive(9, 0), c.passes) << c.items;
    }
    // No row for the id: nothing to check the boxes against, so no receipt.
    RewardMstList::shared()->removeAllObjects();
    EXPECT_FALSE(BookScreenUtils::canReceive(9, 0));
    // Id 0 has no row either, and the refusal does not depend on the home type.
    EXPECT_FALSE(BookScreenUtils::canReceive(0, 2));
}

TEST_F(BookReceiptCheckTest, TheBooksHomeNamesTheSummonerOfItsSpItemOnly) {
    // Summoner 1 holds one unit more than summoner 2, and the box takes no more.
    auto* unit = new UserUnitInfo();
    unit->setUserUnitID("b1");
    unit->setUnitID(100);
    unit->setSummonerID(1);
    UserUnitInfoList::shared()->addObject(unit);
    const int n1 = UserUnitInfoList::shared()->getCountFromSummonerID(1, true);
    // Keeps the test meaningful: were summoner 2's units counted by mistake, there would still be
    // room and the refusals below would not appear.
    ASSERT_GT(n1, UserUnitInfoList::shared()->getCountFromSummonerID(2, true));
    TeamLvMstList::shared()->getObject(1)->setUnitCnt(n1);
    addReward(9, "32:0:10");
    // The second argument is the book's home type. Type 2 leads the SP item to summoner 2, who has
    // 0 of 500, while type 0 leads it to summoner 1, who is full.
    EXPECT_TRUE(BookScreenUtils::canReceive(9, 2)) << "the heroine's SP has room";
    EXPECT_FALSE(BookScreenUtils::canReceive(9, 0));
    RewardMstList::shared()->removeAllObjects();
    // The SP item passes for home type 2, so the refusal can only come from the unit. One failing
    // item refuses the whole reward.
    addReward(9, "32:0:10,10:100:1");
    EXPECT_FALSE(BookScreenUtils::canReceive(9, 2)) << "the unit still goes to the player's full box";
    RewardMstList::shared()->removeAllObjects();
    addReward(9, "10:100:1");
    EXPECT_FALSE(BookScreenUtils::canReceive(9, 2));
}

TEST_F(BookReceiptCheckTest, TheRefusalsComeInTheirOrder) {
    addSchedule(5, -5);
    addReward(1, "30:0:100");
    addReward(2, "30:0:600,30:0:600");
    const BookMst* open = addBook(1, 1);
    const BookMst* closed = addBook(2, 1, 0, 0, 5);
    const BookMst* daily = addBook(3, 1, 0, 1);
    // Bit 3 is left off for the case without achievement. Group 41 serves the books that are not
    // daily.
    setBits(41, {0, 1, 2});
    setBits(42, {1});
    // The daily book reads the group of 1 March, which has no record. Neither yesterday's bit nor
    // bit 0 of group 41 counts for it.
    setBits(4120160229LL, {0});  // yesterday
    // Several cases meet two reasons at once to fix their order: achievement, already received,
    // schedule, room. The closed book with bit 1 is both received and expired and reports the
    // receipt; with bit 2 and reward 2 it is both expired and over the limit and reports the
    // schedule. An empty key means the reward can be taken.
    const struct {
        const BookMst* book;
        int bit;
        int reward;
        const char* key;
    } cases[] = {
        {open, 3, 1, "BOOK_NO_ACHIEVEMENT"},       {open, 1, 1, "BOOK_REWARD_ALREADY"},
        {closed, 1, 1, "BOOK_REWARD_ALREADY"},      {closed, 0, 1, "DURIVIZ_TRADE_LIMIT_END"},
        {closed, 2, 2, "DURIVIZ_TRADE_LIMIT_END"},  {open, 2, 2, "MAIL_RECV_ERROR_OVER_LIMIT"},
        {open, 0, 1, ""},                           {daily, 0, 1, "BOOK_NO_ACHIEVEMENT"},
        {open, 0, 404, "MAIL_RECV_ERROR_OVER_LIMIT"},  // a reward id without its row
    };
    int id = 100;
    for (const auto& c : cases) {
        // A fresh id per case keeps the challenges apart in the table, although several share a
        // book and a bit.
        const BookChallengeMst* challenge = addChallenge(++id, c.book->getBookID(), c.bit, 1, c.reward);
        EXPECT_EQ(BookScreenUtils::refusalKey(c.book, challenge), c.key) << c.book->getBookID() << " bit " << c.bit;
    }
}

}  // namespace
