/*
 * Checks that the battle lists hold the rows they were given and find them by the right keys.
 * Waves and monster groups arrive as JSON lines through the reader that the list itself creates;
 * the other tables load from fixture sources, or together through the registry. The lists are
 * shared instances, so a test queries the same object that it has just filled.
 */
#include <string>
#include <vector>

#include "MasterFixture.h"
#include "master/BattleGroupMst.h"

namespace {

// The wave tables, filled through their readers as a reply group fills
// them, and the file tables from their fixture sources.
class MasterBattleTables : public MasterFixture {
protected:
    // Each object one line, read by the list's own reader.
    template <class List>
    static bool readLines(List* list, const std::string& lines) {
        // The caller gives the reader back after use. The result is stored before release(), so
        // that this happens after a failed parse too.
        BaseResponse* reader = list->createParser();
        const bool ok = reader->parse(lines, "");
        reader->release();
        return ok;
    }
    static std::string wave(const std::string& group, int mission, int order) {
        // The group name goes in twice, plain and with an "m" in front: wave("b", 101, 2) can be
        // found as battle group "b" and as monster group "mb".
        return R"({"ZSf8e1MG":")" + group + R"(","Qzhp8B40":"m)" + group + R"(","j28VNcUW":")" +
               std::to_string(mission) + R"(","VETu07N6":")" + std::to_string(order) + "\"}\n";
    }
};

TEST_F(MasterBattleTables, WavesCountPerMissionAndASecondGroupLeavesOnlyItsRows) {
    BattleGroupMstList* list = BattleGroupMstList::shared();
    ASSERT_TRUE(readLines(list, wave("a", 101, 1) + wave("b", 101, 2) + wave("c", 101, 3) + wave("d", 102, 1)));
    EXPECT_EQ(list->getCount(101), 3);
    EXPECT_EQ(list->getCount(102), 1);
    EXPECT_EQ(list->getCount(103), 0);
    EXPECT_EQ(list->getObjectWithMissionID(101, 3)->getBattleGroupID(), "c");
    EXPECT_EQ(list->getObjectWithMissionID(101, 4), nullptr);  // past the last wave
    EXPECT_EQ(list->getObjectWithBattleMonsterGroupID("mb")->getBattleOrder(), 2);
    EXPECT_EQ(list->getObjectWithBattleGroupID("B"), nullptr);
    ASSERT_EQ(list->getList(101).size(), 3u);
    EXPECT_EQ(list->getList(101).at(1)->getBattleGroupID(), "b");

    // One row replaces four. Mission 101 had three waves and must now count none.
    ASSERT_TRUE(readLines(list, wave("e", 200, 1)));
    EXPECT_EQ(list->getCount(), 1);
    EXPECT_EQ(list->getCount(101), 0);
    // A group of no objects empties the list too.
    ASSERT_TRUE(readLines(list, ""));
    EXPECT_EQ(list->getCount(), 0);
}

// Rows a caller added before the group (not through a read start) go at the
// first member too.
TEST_F(MasterBattleTables, TheFirstMemberOfTheFirstRecordEmptiesTheWaveTables) {
    auto* stale = new BattleMonsterGroupMst();
    stale->setBattleMonsterGroupID("old");
    BattleMonsterGroupMstList::shared()->addObject(stale);
    BaseResponse* reader = BattleMonsterGroupMstList::shared()->createParser();
    // readParam() is called by hand, without parse(), so the emptying can only come from member 0
    // of record 0. "old" must be gone after this first member, while "g1" is looked up after the
    // last one, whose final argument is true.
    reader->readParam(0, 0, "Qzhp8B40", "g1", false);
    EXPECT_FALSE(BattleMonsterGroupMstList::shared()->contains("old"));
    reader->readParam(0, 1, "o49dYfpH", "5", true);
    reader->release();
    EXPECT_TRUE(BattleMonsterGroupMstList::shared()->contains("g1"));
}

TEST_F(MasterBattleTables, BossAndFirstStrikeFlagsAreNonZeroIntegers) {
    struct Case {
        const char* text;
        bool set;
    };
    for (const Case& c : {Case{"2", true}, Case{"1", true}, Case{"0", false}, Case{"abc", false}, Case{"", false}}) {
        // One text goes into both flags, so a case checks them together. "abc" and "" hold no
        // number, read as 0 and leave the flags off.
        const std::string line = std::string(R"({"etM5TCb9":")") + c.text + R"(","mFxqsc7Y":")" + c.text + "\"}";
        ASSERT_TRUE(readLines(BattleGroupMstList::shared(), line));
        // The parse of this case has replaced the row of the case before, so index 0 is the row
        // just read.
        const BattleGroupMst* w = BattleGroupMstList::shared()->getObject(0);
        EXPECT_EQ(w->getBossFlg(), c.set) << c.text;
        EXPECT_EQ(w->getFirstAttackMsgFlg(), c.set) << c.text;
        EXPECT_EQ(w->getBattleFormationType(), 0);
    }
}

TEST_F(MasterBattleTables, MonsterGroupsKeepDuplicateRowsInOrderAndReadLeadingIntegers) {
    const std::string lines =
        R"({"Qzhp8B40":"g1","o49dYfpH":"1","hZtF1s8B":"0","6GbitVF7":"2","Gh2xT1tQ":"d1"})" "\n"
        R"({"Qzhp8B40":"g2","o49dYfpH":"2","hZtF1s8B":"1"})" "\n"
        R"({"Qzhp8B40":"g1","o49dYfpH":"1","hZtF1s8B":"x","6GbitVF7":"3abc","Gh2xT1tQ":"d1"})" "\n";
    ASSERT_TRUE(readLines(BattleMonsterGroupMstList::shared(), lines));
    const auto rows = BattleMonsterGroupMstList::shared()->getList("g1");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(0)->getLine(), 2);
    EXPECT_EQ(rows.at(1)->getLine(), 3);
    EXPECT_EQ(rows.at(1)->getGroupOrder(), 0);
    EXPECT_EQ(rows.at(1)->getAtkDrop(), "d1");
    EXPECT_FALSE(BattleMonsterGroupMstList::shared()->contains("G1"));
}

TEST_F(MasterBattleTables, TheFileTablesReadTheirFixtures) {
    ASSERT_EQ(loadFromSource(BattleMonsterGroupPartsMstList::shared(), "battle_monster_group_parts_mst.src.jsonl"), 0);
    const BattleMonsterGroupPartsMstList* parts = BattleMonsterGroupPartsMstList::shared();
    ASSERT_NE(parts->getObjectID("g_boss_1", 9001), nullptr);
    EXPECT_TRUE(parts->getObjectID("g_boss_1", 9001)->getMainBodyFlg());
    // The non-zero rule of the boss flag does not hold for this one: there 2 counts as set, here
    // it does not.
    EXPECT_FALSE(parts->getObjectID("g_boss_1", 9002)->getMainBodyFlg());  // stored 2
    EXPECT_EQ(parts->getObjectID("g_boss_1", 9002)->getImgCgg(), "boss_arm.cgg");
    // 9001 exists under g_boss_1, so group and id both have to match.
    EXPECT_EQ(parts->getObjectID("g_boss_2", 9001), nullptr);

    ASSERT_EQ(loadFromSource(BattleSpInfoMstList::shared(), "battle_sp_info_mst.src.jsonl"), 0);
    const BattleSpInfoMst* sp = BattleSpInfoMstList::shared()->getObjectWithMissionID(101, 3);
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->getSpInfo(), 50);
    EXPECT_EQ(sp->getScript(), "sp_boss_101");
    EXPECT_EQ(sp->getPosition(), "0,0");
    EXPECT_FLOAT_EQ(sp->getScale(), 1.0f);
    EXPECT_EQ(BattleSpInfoMstList::shared()->getObjectWithMissionID(101, 1), nullptr);

    ASSERT_EQ(loadFromSource(BattleBGMstList::shared(), "battle_bg_mst.src.jsonl"), 0);
    const BattleBGMst* forest = BattleBGMstList::shared()->getObject(1);
    ASSERT_NE(forest, nullptr);
    EXPECT_EQ(forest->getBgImg(), "battle_bg_forest.png");
    EXPECT_FLOAT_EQ(forest->getPosPoint().x, 320.5f);
    EXPECT_FLOAT_EQ(forest->getPosPoint().y, 568.0f);
    const BattleBGMst* cave = BattleBGMstList::shared()->getObject(2);
    EXPECT_EQ(cave->getPos(), "320");
    EXPECT_FLOAT_EQ(cave->getPosPoint().x, 0.0f);  // one value sets no point
    EXPECT_EQ(cave->getExtraValue2(), 7);
}

TEST_F(MasterBattleTables, AScreenBackgroundReadsXAsADecimalAndYAsAnInteger) {
    struct Case {
        const char* text;
        float x;
        float y;
    };
    for (const Case& c : {Case{"1.5,2.7", 1.5f, 2.0f}, Case{"320", 0.0f, 0.0f}, Case{"", 0.0f, 0.0f},
                          Case{"-4.25,-3.9,8", -4.25f, -3.0f}}) {
        // A new record per case, so the zeros expected for "320" and "" are the point's starting
        // values. In "1.5,2.7" y loses its fraction and becomes 2; -3.9 becomes -3, cut toward
        // zero and not rounded down; the third piece, 8, is ignored.
        BgMst bg;
        bg.setPos(c.text);
        EXPECT_FLOAT_EQ(bg.getPosPoint().x, c.x) << c.text;
        EXPECT_FLOAT_EQ(bg.getPosPoint().y, c.y) << c.text;
    }
    ASSERT_EQ(loadFromSource(BgMstList::shared(), "bg_mst.src.jsonl"), 0);
    EXPECT_FLOAT_EQ(BgMstList::shared()->getObject(1)->getPosPoint().y, 2.0f);
    EXPECT_EQ(BgMstList::shared()->getObject(1)->getBgEffectInfo(), "0:201:1");
}

TEST_F(MasterBattleTables, TheFileTablesLoadThroughTheRegistry) {
    // A fatal assertion inside a helper leaves just the helper. The wrapper ends the test as well,
    // so no count is read after a failed load.
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    EXPECT_EQ(BattleMonsterGroupPartsMstList::shared()->getCount(), 2);
    EXPECT_EQ(BattleSpInfoMstList::shared()->getCount(), 2);
    EXPECT_EQ(BattleBGMstList::shared()->getCount(), 2);
    EXPECT_EQ(BgMstList::shared()->getCount(), 2);
    EXPECT_EQ(BattleGroupMstList::shared()->getCount(), 0);  // no file fills the waves
}

}  // namespace
