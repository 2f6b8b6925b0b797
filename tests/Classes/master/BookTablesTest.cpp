/*
 * Checks the texts, sort orders and lookups of the book, challenge, archive and help lists, and
 * that the pet, archive and book tables are registered. Rows reach the shared lists from fixture
 * sources, from JSON lines given in the test, or as records built by addBook() and addChallenge().
 * Query results are turned into plain id vectors by idsOf(), so that one comparison covers both
 * the rows found and their order.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "MasterFixture.h"
#include "master/ArchiveMst.h"
#include "master/BookMst.h"
#include "master/HelpMst.h"
#include "master/PetMst.h"

namespace {

// The archive, book and help tables.
class MasterBookTables : public MasterFixture {
protected:
    // ASSERT_EQ returns from the enclosing function, which must be void: a failed load marks the
    // test as failed but leaves just this helper.
    void loadBooks() { ASSERT_EQ(loadFromSource(BookMstList::shared(), "book_mst.src.jsonl"), 0); }
    void loadChallenges() {
        ASSERT_EQ(loadFromSource(BookChallengeMstList::shared(), "book_challenge_mst.src.jsonl"), 0);
    }
    // Id is a pointer to a getter of R, so one helper serves books and challenges alike.
    template <class R, class Id>
    static std::vector<int> idsOf(const engine::RefVector<R>& rows, Id id) {
        std::vector<int> ids;
        for (const R* r : rows) ids.push_back((r->*id)());
        return ids;
    }
    // The id goes in twice, as the key for addObject() and into the record, from which the tests
    // read it back through getBookID(). The two have to agree.
    static void addBook(int id, int type, int dispOrder, const std::string& need) {
        auto* b = new BookMst();
        b->setBookID(id);
        b->setBookTypeID(type);
        b->setDispOrder(dispOrder);
        b->setNeedSwitchInfo(need);
        BookMstList::shared()->addObject(id, b);
    }
    static void addChallenge(int id, int book, int dispOrder) {
        auto* c = new BookChallengeMst();
        c->setChallengeID(id);
        c->setBookID(book);
        c->setDispOrder(dispOrder);
        BookChallengeMstList::shared()->addObject(id, c);
    }
};

TEST_F(MasterBookTables, AchievementConditionsReadSixtyFourBitValuesUntilAPieceWithoutAValue) {
    struct Case {
        const char* text;
        std::map<int, long long> expected;
    };
    // In "1:2:3" what follows the second number is ignored. In ":5,x:y" both pieces have id 0,
    // first with value 5 and then with 0, so the later one leaves {0, 0}. The smallest 64-bit
    // value is written as -9223372036854775807LL - 1, since its digits without the sign do not fit
    // a long long literal.
    const Case cases[] = {
        {"1:100,2:5000000000,3", {{1, 100}, {2, 5000000000LL}}},  // the third piece ends it
        {"1:100,2", {{1, 100}}},
        {"1:5,1:9", {{1, 9}}},  // a later piece of the id replaces it
        {"1:100,,2:5", {{1, 100}}},  // an empty piece has no value either
        {"", {}},
        {"4:-3", {{4, -3}}},
        {"1:9223372036854775807,2:-9223372036854775808", {{1, 9223372036854775807LL}, {2, -9223372036854775807LL - 1}}},
        {"1:99999999999999999999", {{1, 9223372036854775807LL}}},  // held at the limit
        {"1:2:3", {{1, 2}}},
        {":5,x:y", {{0, 0}}},  // the integer rule: no number is 0
    };
    for (const Case& c : cases) {
        // Must be a new record for each case: setAchieveCond() adds to what is there, so pairs of
        // an earlier text would stay.
        BookChallengeMst challenge;
        challenge.setAchieveCond(c.text);
        EXPECT_EQ(challenge.getAchieveCond(), c.expected) << '"' << c.text << '"';
    }
    BookChallengeMst twice;  // nothing is emptied first
    twice.setAchieveCond("1:5,2:6");
    // Id 2 goes from 6 to 7, while id 1, which this text does not name, keeps its 5.
    twice.setAchieveCond("2:7");
    EXPECT_EQ(twice.getAchieveCond(), (std::map<int, long long>{{1, 5}, {2, 7}}));
}

TEST_F(MasterBookTables, ChallengesComeBackByDisplayOrderThenId) {
    loadChallenges();
    const BookChallengeMstList* list = BookChallengeMstList::shared();
    // 1000 is at 20, 1001 and 1002 both at 10.
    EXPECT_EQ(idsOf(list->getListWithBookID(100), &BookChallengeMst::getChallengeID),
              (std::vector<int>{1001, 1002, 1000}));
    EXPECT_EQ(idsOf(list->getListWithBookID(101), &BookChallengeMst::getChallengeID), (std::vector<int>{1003}));
    EXPECT_TRUE(list->getListWithBookID(999).empty());
    const BookChallengeMst* win = list->getObject(1000);
    ASSERT_NE(win, nullptr);
    // 5000000000 is beyond 32 bits, so the value has to stay 64 bits wide on the way from the
    // source to the record.
    EXPECT_EQ(win->getAchieveCond(), (std::map<int, long long>{{1, 100}, {2, 5000000000LL}}));
    EXPECT_EQ(win->getRewardID(), 4);
    EXPECT_EQ(win->getExtraValue2(), 31);
    EXPECT_EQ(list->getObject(1002)->getChallengeType(), 2);
    EXPECT_EQ(list->getObject(1001)->getClearSwitchIndex(), 1);
    EXPECT_EQ(list->getObject(1001)->getAchieveCond(), (std::map<int, long long>{{1, 9}}));
}

TEST_F(MasterBookTables, TwoChallengesOfOneBookAtTwentyAndTenComeBackTenFirst) {
    // The challenge with the larger order is added first and has the smaller id, so {2, 1} can
    // come neither from the order of adding nor from the ids.
    addChallenge(1, 7, 20);
    addChallenge(2, 7, 10);
    EXPECT_EQ(idsOf(BookChallengeMstList::shared()->getListWithBookID(7), &BookChallengeMst::getChallengeID),
              (std::vector<int>{2, 1}));
}

TEST_F(MasterBookTables, BooksByTypeAndByNeedSwitch) {
    loadBooks();
    const BookMstList* books = BookMstList::shared();
    // 101 and 102 are both at 10.
    EXPECT_EQ(idsOf(books->getListWithBookTypeID(1), &BookMst::getBookID), (std::vector<int>{101, 102, 100}));
    EXPECT_EQ(idsOf(books->getListWithBookTypeID(2), &BookMst::getBookID), (std::vector<int>{103}));
    EXPECT_TRUE(books->getListWithBookTypeID(9).empty());
    struct Case {
        int switchID;
        int book;  // 0: none
    };
    const Case cases[] = {
        {12, 100}, {34, 100},  // 102 lists 34 too, with a higher id
        {0, 101},               // the empty text is one piece, read as 0
        {56, 103},              // "56|78" is one piece, read as 56
        {78, 0}, {99, 0},
    };
    for (const Case& c : cases) {
        // No match gives null, which becomes 0 to compare with the table. 78 has no match since a
        // need text is split at commas and not at "|".
        const BookMst* found = books->getMstWithNeedSwitchInfo(c.switchID);
        EXPECT_EQ(found ? found->getBookID() : 0, c.book) << c.switchID;
    }
    const BookMst* hero = books->getObject(101);
    EXPECT_EQ(hero->getSummonerID(), 1);
    EXPECT_EQ(hero->getScheduleID(), 3);
    EXPECT_EQ(hero->getHideSwitchInfo(), "40");
    EXPECT_EQ(hero->getExtraText4(), "y");
    EXPECT_EQ(books->getObject(100)->getBookIcon(), "icon_book_new");
    EXPECT_EQ(books->getObject(103)->getBookKind(), 1);
}

// Whatever order the map holds them in, ties and the switch lookup go by
// ascending id.
TEST_F(MasterBookTables, BookWalksDoNotDependOnTheMapsOrder) {
    // next_permutation() returns false once it has passed the last order, so the walk has to start
    // from sorted ids to see all 120 orders of the five.
    std::vector<int> ids = {3, 9, 5, 12, 1};
    std::sort(ids.begin(), ids.end());
    do {
        SCOPED_TRACE(::testing::PrintToString(ids));
        BookMstList::shared()->removeAllObjects();
        BookChallengeMstList::shared()->removeAllObjects();
        for (int id : ids) {
            // The books share type, order and switch text, so the id alone can decide. Switch 7 is
            // the second piece of "6,7", and the lookup has to give book 1 wherever in the
            // sequence it was added.
            addBook(id, 4, 8, "6,7");
            addChallenge(id, 4, 8);
        }
        const BookMst* found = BookMstList::shared()->getMstWithNeedSwitchInfo(7);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->getBookID(), 1);
        EXPECT_EQ(idsOf(BookMstList::shared()->getListWithBookTypeID(4), &BookMst::getBookID),
                  (std::vector<int>{1, 3, 5, 9, 12}));
        EXPECT_EQ(idsOf(BookChallengeMstList::shared()->getListWithBookID(4), &BookChallengeMst::getChallengeID),
                  (std::vector<int>{1, 3, 5, 9, 12}));
        // Clears the pool once per round, after the last use of this round's results, so that
        // autoreleased objects do not gather over 120 rounds.
        engine::AutoreleasePool::getInstance()->clear();
    } while (std::next_permutation(ids.begin(), ids.end()));
}

// Many equal orders, among others: the sort keeps ascending id among them.
TEST_F(MasterBookTables, EqualDisplayOrdersStayInIdOrderInALongList) {
    // Ids divisible by 3 have order 1 and the others 5, so the expected list is 3, 6 ... 60
    // followed by 1, 2, 4 ... 59. The length matters: a sort that is not stable may still keep a
    // short list of equals in order.
    std::vector<int> expected;
    for (int id = 1; id <= 60; ++id) {
        addChallenge(id, 4, id % 3 == 0 ? 1 : 5);
        addBook(id, 4, id % 3 == 0 ? 1 : 5, "");
    }
    for (int order : {1, 5}) {
        for (int id = 1; id <= 60; ++id) {
            if ((id % 3 == 0 ? 1 : 5) == order) expected.push_back(id);
        }
    }
    EXPECT_EQ(idsOf(BookChallengeMstList::shared()->getListWithBookID(4), &BookChallengeMst::getChallengeID), expected);
    EXPECT_EQ(idsOf(BookMstList::shared()->getListWithBookTypeID(4), &BookMst::getBookID), expected);
}

TEST_F(MasterBookTables, BookTypesArchivesAndTheirGroups) {
    ASSERT_EQ(loadFromSource(BookTypeMstList::shared(), "book_type_mst.src.jsonl"), 0);
    ASSERT_EQ(loadFromSource(ArchiveMstList::shared(), "archive_mst.src.jsonl"), 0);
    ASSERT_EQ(loadFromSource(ArchiveTypeMstList::shared(), "archive_type_mst.src.jsonl"), 0);
    EXPECT_EQ(BookTypeMstList::shared()->getObject(1)->getImg(), "book_type_1.png");
    const ArchiveMst* fame = ArchiveMstList::shared()->getObject(1);
    ASSERT_NE(fame, nullptr);
    EXPECT_EQ(fame->getArchiveTypeID(), 5);
    EXPECT_EQ(fame->getCounterID(), 1);
    EXPECT_EQ(fame->getImg(), "archive_fame.png");
    EXPECT_EQ(ArchiveMstList::shared()->getObject(2)->getCounterID(), -1);
    EXPECT_EQ(ArchiveMstList::shared()->getObject(2)->getExtraText2(), "b");
    EXPECT_EQ(ArchiveTypeMstList::shared()->getObject(5)->getName(), "Arena");
    EXPECT_EQ(ArchiveTypeMstList::shared()->getCount(), 2);
}

// The pet, archive and book tables are part of a login's load.
TEST_F(MasterBookTables, PetArchiveAndBookTablesLoadThroughTheRegistryFromTheFullSet) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    // The counts are read while this array is built, so it has to come after loadFullSet().
    const struct {
        MstDataLoader* table;
        int count;
        int rows;
    } cases[] = {
        {PetMstList::shared(), PetMstList::shared()->getCount(), 3},
        {PetClassUpMstList::shared(), PetClassUpMstList::shared()->getCount(), 2},
        {PetAffinityMstList::shared(), PetAffinityMstList::shared()->getCount(), 5},
        {PetFeedMstList::shared(), PetFeedMstList::shared()->getCount(), 3},
        {PetSkillMstList::shared(), PetSkillMstList::shared()->getCount(), 6},
        {PetPassiveSkillMstList::shared(), PetPassiveSkillMstList::shared()->getCount(), 2},
        {BookMstList::shared(), BookMstList::shared()->getCount(), 4},
        {BookTypeMstList::shared(), BookTypeMstList::shared()->getCount(), 2},
        {BookChallengeMstList::shared(), BookChallengeMstList::shared()->getCount(), 4},
        {ArchiveMstList::shared(), ArchiveMstList::shared()->getCount(), 3},
        {ArchiveTypeMstList::shared(), ArchiveTypeMstList::shared()->getCount(), 2},
    };
    for (const auto& c : cases) {
        // The registry must hand out the same object as shared(), or the load would fill one list
        // and the queries read another.
        EXPECT_EQ(DataMstManager::shared()->findMstDataLoader(c.table->getMstName()), c.table);
        EXPECT_EQ(c.count, c.rows) << c.table->getMstName();
    }
    EXPECT_EQ(PetAffinityMstList::shared()->getNeedTotalAffinity(1, 3), 60);
    EXPECT_EQ(BookChallengeMstList::shared()->getObject(1000)->getAchieveCond().at(2), 5000000000LL);
}

TEST_F(MasterBookTables, HelpTablesLoadThroughTheirReadersButAreNotRegistered) {
    // Id 1 occurs twice and both rows are held, hence a count of 3 with two different ids.
    ASSERT_EQ(loadLines(HelpMstList::shared(), R"({"v9dyS8fi":"1","v4QT2gbL":"Battle"})" "\n"
                                               R"({"v9dyS8fi":"2","v4QT2gbL":"Town"})" "\n"
                                               R"({"v9dyS8fi":"1","v4QT2gbL":"Battle again"})" "\n"),
              0);
    ASSERT_EQ(loadLines(HelpSubMstList::shared(), R"({"meg8fhr1":"10","gLUNSs24":"Crystals","v9dyS8fi":"1"})" "\n"),
              0);
    ASSERT_EQ(loadLines(HelpDetailMstList::shared(),
                        R"({"f1LKBoM9":"100","qp37xTDh":"Page one","v9dyS8fi":"1","meg8fhr1":"10","b5VveUd8":"help_1.png"})" "\n"
                        R"({"f1LKBoM9":"101","qp37xTDh":"Page two","v9dyS8fi":"1","meg8fhr1":"10"})" "\n"),
              0);
    EXPECT_EQ(HelpMstList::shared()->getCount(), 3);
    EXPECT_EQ(HelpMstList::shared()->getObjectAtKey(1)->getHelpName(), "Battle");  // the first of the id
    EXPECT_EQ(HelpMstList::shared()->getObjectAtKey(3), nullptr);
    EXPECT_EQ(HelpSubMstList::shared()->getObjectAtKey(10)->getHelpID(), 1);
    // With two arguments getObject() matches help id and sub id; both detail rows fit, and the
    // first, 100, is returned. With one argument it takes a position from 0, so getObject(1) below
    // is detail 101.
    const HelpDetailMst* page = HelpDetailMstList::shared()->getObject(1, 10);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getHelpDetailID(), 100);
    EXPECT_EQ(page->getImg(), "help_1.png");
    EXPECT_EQ(HelpDetailMstList::shared()->getObject(1, 11), nullptr);
    EXPECT_EQ(HelpDetailMstList::shared()->getObject(1)->getDescription(), "Page two");  // by position
    // A read starts from an empty list.
    ASSERT_EQ(loadLines(HelpMstList::shared(), R"({"v9dyS8fi":"7","v4QT2gbL":"Arena"})" "\n"), 0);
    EXPECT_EQ(HelpMstList::shared()->getCount(), 1);

    // The registry is filled first, since in an empty one the names would be missing anyway.
    DataMstManager::shared()->entryMstDataLoader();
    for (const char* name : {"F_HELP_MST", "F_HELP_SUB_MST", "F_HELP_DETAIL_MST"})
        EXPECT_FALSE(DataMstManager::shared()->existsMstDataLoaderMap(name)) << name;
}

}  // namespace
