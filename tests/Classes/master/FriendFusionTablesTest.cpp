/*
 * Loads friend point and fusion rows, from fixture sources or from lines built in the test, and
 * checks which rows are kept, which rule is chosen and how columns are converted. The small
 * helpers turn rows into ids, so a whole result and its order compare in one step. The dungeon key
 * list has no entry among the registered loaders, so its test drives the reader by hand. The lists
 * are shared, and each load replaces the rows of the one before.
 */
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "GameSchedules.h"
#include "MasterFixture.h"
#include "master/DungeonKeyMst.h"
#include "master/FriendPointMst.h"
#include "master/MixInfoMst.h"
#include "rules/UnitUtils.h"

namespace {

// The friend point, fusion and dungeon key tables.
class FriendFusionTables : public MasterFixture {
protected:
    static std::vector<int> friendPointIds() {
        std::vector<int> ids;
        for (const FriendPointMst* r : *FriendPointMstList::shared()) ids.push_back(r->getFriendPointID());
        return ids;
    }
    // Writes the numbers as JSON strings and ends with a line break, so several results can be
    // joined with + into one text of records.
    static std::string rule(int id, int friendType, int point, int priority, int schedule) {
        return "{\"EyS6u9kp\":\"" + std::to_string(id) + "\",\"96Nxs2WQ\":\"" + std::to_string(friendType) +
               "\",\"J3stQ7jd\":\"" + std::to_string(point) + "\",\"yu18xScw\":\"" + std::to_string(priority) +
               "\",\"UYJk1GR4\":\"" + std::to_string(schedule) + "\"}\n";
    }
    static int bestPoint(int friendType) {
        const FriendPointMst* best = FriendPointMstList::shared()->getBestPriorityObject(friendType);
        // No rule for the type, or none that is open, comes back as null; -1 stands for it since
        // no rule in these tests has that id.
        return best ? best->getFriendPointID() : -1;
    }
    static std::vector<int> mixIds(const std::vector<MixInfoMst*>& rows) {
        std::vector<int> ids;
        for (const MixInfoMst* r : rows) ids.push_back(r->getMixInfoID());
        return ids;
    }
};

TEST_F(FriendFusionTables, TheFriendPointFileLoadsInOrderWithoutTheRowOfIdZero) {
    // Must stop on failure: the lookups further down go through the pointers they get without a
    // check of their own.
    ASSERT_EQ(loadFromSource(FriendPointMstList::shared(), "friend_point_mst.src.jsonl"), MstDataLoader::kLoaded);
    EXPECT_EQ(friendPointIds(), (std::vector<int>{1, 2, 3, 4}));
    const FriendPointMst* third = FriendPointMstList::shared()->getObjectAtIndex(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getFriendPointID(), 3) << "a lookup by id, not the fourth rule";
    EXPECT_EQ(third->getFriendType(), -1);
    EXPECT_EQ(FriendPointMstList::shared()->getObjectAtIndex(0), nullptr);
    EXPECT_EQ(FriendPointMstList::shared()->getObjectAtIndex(5), nullptr);
    EXPECT_EQ(FriendPointMstList::shared()->getObjectAtIndex(1)->getPoint(), 10);

    // A rule handed in by code follows the same rule.
    auto* zero = new FriendPointMst();
    // The id of this record was never set, and the list does not take it in: the count stays at 4.
    FriendPointMstList::shared()->addObject(zero);
    EXPECT_EQ(FriendPointMstList::shared()->getCount(), 4);
}

TEST_F(FriendFusionTables, TheBestRuleIsTheFirstOfTheGreatestPriorityWhoseScheduleIsOpen) {
    // Schedule 50 is open and 60 is closed. 61, which rule 6 names, is never added and so covers
    // the unknown schedule.
    tv2test::addSchedule(50, true);
    tv2test::addSchedule(60, false);
    // The arguments of rule() are id, type, point, priority and schedule. For type 1 the priority
    // 9 of rules 4 and 6 falls away with their schedules, which leaves rules 2 and 3 level at 5.
    // The tie goes to the row loaded first, so the order of the rows matters. Rule 5 is the only
    // one of type 2.
    ASSERT_EQ(loadLines(FriendPointMstList::shared(),
                        rule(1, 1, 10, 1, 0) + rule(2, 1, 20, 5, 50) + rule(3, 1, 30, 5, 0) +
                            rule(4, 1, 90, 9, 60) + rule(5, 2, 40, 2, 60) + rule(6, 1, 99, 9, 61)),
              MstDataLoader::kLoaded);
    struct Case {
        int friendType;
        int rule;  // -1: none applies
    };
    const Case cases[] = {
        {1, 2},   // 5 and 5: the earlier; 9 only in closed or unknown schedules
        {2, -1},  // its one rule's schedule is closed
        {3, -1},  // no rule of the type
    };
    for (const Case& c : cases) EXPECT_EQ(bestPoint(c.friendType), c.rule) << c.friendType;
}

TEST_F(FriendFusionTables, FusionRatesReadAsDecimalNumbersTruncatedWhileIntegersStayIntegers) {
    struct Case {
        const char* text;
        int rate;  // "1fDvANh7", a rate
        int id;    // "5Ninbp86", an integer column
    };
    // "1e3" separates the two conversions: read as a decimal number it is 1000, while the integer
    // rule stops at the "e" and gives 1. "2.75" shows that a rate is cut, not rounded, and "-1.5"
    // that it is cut towards zero.
    const Case cases[] = {{"12.7", 12, 12}, {"1e3", 1000, 1}, {"-1.5", -1, -1}, {"2.75", 2, 2}, {"x", 0, 0}};
    for (const Case& c : cases) {
        // The same text goes into all six columns, four of them rates and two integers, so that
        // one row shows both rules.
        const std::string line = std::string("{\"5Ninbp86\":\"") + c.text + "\",\"1fDvANh7\":\"" + c.text +
                                 "\",\"9IVcaP46\":\"" + c.text + "\",\"aBVm2u47\":\"" + c.text +
                                 "\",\"p95WfUbg\":\"" + c.text + "\",\"DzV9GoC7\":\"" + c.text + "\"}\n";
        ASSERT_EQ(loadLines(MixInfoMstList::shared(), line), MstDataLoader::kLoaded) << c.text;
        ASSERT_EQ(MixInfoMstList::shared()->getCount(), 1) << "a load replaces the rows";
        const MixInfoMst* row = MixInfoMstList::shared()->getObject(0);
        EXPECT_EQ(row->getMaterialExpRate(), c.rate) << c.text;
        EXPECT_EQ(row->getSameElementRate(), c.rate) << c.text;
        EXPECT_EQ(row->getZodRate(), c.rate) << c.text;
        EXPECT_EQ(row->getRate(), c.rate) << c.text;
        EXPECT_EQ(row->getMixInfoID(), c.id) << c.text;
        EXPECT_EQ(row->getBaseAmount(), c.id) << c.text;
    }
}

TEST_F(FriendFusionTables, TheFusionRulesRunOverTheLoadedRows) {
    ASSERT_EQ(loadFromSource(MixInfoMstList::shared(), "mix_info_mst.src.jsonl"), MstDataLoader::kLoaded);
    ASSERT_EQ(MixInfoMstList::shared()->getCount(), 4);
    const MixInfoMst* first = MixInfoMstList::shared()->getObject(0);
    EXPECT_EQ(first->getMixKind(), 10);
    EXPECT_EQ(first->getRewardKind(), 71);
    EXPECT_EQ(first->getMaterialExpRate(), 12);
    EXPECT_EQ(first->getZodBase(), 50);
    EXPECT_EQ(MixInfoMstList::shared()->getObject(2)->getMaterialExpRate(), 1000);
    EXPECT_EQ(MixInfoMstList::shared()->getObject(3)->getRate(), 33);
    // A unit of rarity 1 and id 10011: the rarity row gives unit exp, and for
    // QB exp the row of its id outranks the rarity row.
    EXPECT_EQ(mixIds(UnitUtils::getMixInfoMst(10, 10, 10011, 1, false, false)), (std::vector<int>{1, 4}));
    // This call and the next differ only in the unit id: 20001 finds row 3, while 20002 finds
    // nothing and gets an empty vector.
    EXPECT_EQ(mixIds(UnitUtils::getMixInfoMst(10, 22, 20001, 0, false, false)), (std::vector<int>{3}));
    EXPECT_TRUE(UnitUtils::getMixInfoMst(10, 22, 20002, 0, false, false).empty());
}

TEST_F(FriendFusionTables, TheTwoFilesAreRegisteredAndTheDungeonKeysAreNot) {
    DataMstManager::shared()->entryMstDataLoader();
    bool friendPoint = false;
    bool mixInfo = false;
    for (const DataMstManager::Entry& entry : DataMstManager::registrationTable()) {
        // An entry may come without a loader function, and calling an empty one would fail.
        if (!entry.loader) continue;
        MstDataLoader* loader = entry.loader();
        EXPECT_NE(loader, static_cast<MstDataLoader*>(DungeonKeyMstList::shared()));
        // Once found, the flag stays true for the remaining entries. The order of the table
        // therefore does not matter.
        friendPoint = friendPoint || loader == FriendPointMstList::shared();
        mixInfo = mixInfo || loader == MixInfoMstList::shared();
    }
    EXPECT_TRUE(friendPoint);
    EXPECT_TRUE(mixInfo);
    EXPECT_EQ(FriendPointMstList::shared()->getMstFileName(), "vxH5tn1i");
    EXPECT_FALSE(FriendPointMstList::shared()->getMstFileKey().empty());
    EXPECT_FALSE(MixInfoMstList::shared()->getMstFileKey().empty());
    EXPECT_EQ(DungeonKeyMstList::shared()->getMstName(), "F_DUNGEON_KEY_MST");
    EXPECT_EQ(DungeonKeyMstList::shared()->getMstFileName(), "");
    EXPECT_EQ(DungeonKeyMstList::shared()->getMstFileKey(), "");

    // A fatal assertion inside a helper only leaves the helper. This wrapper ends the test as
    // well, so loadMsts() never runs on a set that is half installed.
    ASSERT_NO_FATAL_FAILURE(installFullSet());
    ASSERT_TRUE(DataMstManager::shared()->loadMsts());
    EXPECT_EQ(FriendPointMstList::shared()->getCount(), 4);
    EXPECT_EQ(MixInfoMstList::shared()->getCount(), 4);
    // Loading everything that is registered still leaves this list empty, and a lookup in it gives
    // null for any id tried here.
    EXPECT_EQ(DungeonKeyMstList::shared()->getCount(), 0);
    for (int id : {0, 1, 100}) EXPECT_EQ(DungeonKeyMstList::shared()->getObject(id), nullptr) << id;
}

TEST_F(FriendFusionTables, TheDungeonKeyReaderFillsEveryColumn) {
    // No file fills the list; its reader still reads a record as the table says.
    engine::RefPtr<BaseResponse> reader = engine::adoptRef(DungeonKeyMstList::shared()->createParser());
    reader->onReadStarted();
    const std::pair<const char*, const char*> members[] = {
        {"16KMNJLb", "7"},    {"BM29ZgnK", "a"}, {"MHx05sXt", "2"}, {"M2cv6dum", "key.png"}, {"VX0j1fni", "b"},
        {"9unNZ6b0", "c"},    {"i9sBW8uD", "3"}, {"EK5I6MQ9", "4"}, {"khsb74Nq", "5"},       {"UYJk1GR4", "6"},
    };
    // The reader has to be told which member ends the record, hence the index of the last one. The
    // cast keeps the loop and the comparison in int.
    const int last = static_cast<int>(std::size(members)) - 1;
    // Row 0 for all members makes them one record. The calls must run between onReadStarted() and
    // onReadFinished(), and the list is asked only after that.
    for (int i = 0; i <= last; ++i) reader->readParam(0, i, members[i].first, members[i].second, i == last);
    reader->onReadFinished();
    // Looked up by id: this is the only record, and 7 is the value given for its first member.
    const DungeonKeyMst* key = DungeonKeyMstList::shared()->getObject(7);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->getImgThum(), "key.png");
    EXPECT_EQ(key->getExtraText3(), "c");
    EXPECT_EQ(key->getExtraValue4(), 5);
    EXPECT_EQ(key->getScheduleID(), 6);
}

}  // namespace
