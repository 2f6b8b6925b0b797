/*
 * Checks that five shared tables keep the fields of their rows and that a later file acts on each
 * table in its own way. Both tests first fill all five from the fixture sources, then read rows
 * back by id. The second test goes on to load a one-row file into each table and tells merging
 * from refilling by the row count that remains. The loads act on shared lists, so the order of
 * loading and reading matters.
 */
#include <functional>
#include <string>

#include "MasterFixture.h"
#include "master/EffectMst.h"

namespace {

// The effect, effect group, effect process, sound effect and vibration
// tables, each loaded from its readable fixture source.
class MasterEffectTables : public MasterFixture {
protected:
    // The ASSERT macros return from the function they stand in, which is why this one is void. A
    // failed load ends only loadAll, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop their
    // test as well, before they read rows that were not loaded.
    void loadAll() {
        ASSERT_EQ(loadFromSource(EffectMstList::shared(), "effect_mst.src.jsonl"), 0);
        ASSERT_EQ(loadFromSource(EffectGroupMstList::shared(), "effect_group_mst.src.jsonl"), 0);
        ASSERT_EQ(loadFromSource(EffectProcessMstList::shared(), "effect_process_mst.src.jsonl"), 0);
        ASSERT_EQ(loadFromSource(SoundEffectMstList::shared(), "sound_effect_mst.src.jsonl"), 0);
        ASSERT_EQ(loadFromSource(VibratorEffectMstList::shared(), "vibrator_effect_mst.src.jsonl"), 0);
    }
};

TEST_F(MasterEffectTables, RowsKeepTheirTextsAndAMissingScaleIsOne) {
    ASSERT_NO_FATAL_FAILURE(loadAll());
    const EffectMst* slash = EffectMstList::shared()->getObject(101);
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(slash->getEffectType(), 1);
    EXPECT_FLOAT_EQ(slash->getScale(), 150.5f);
    // Lists inside a text are not split by the table: commas and colons come back as they stood in
    // the source.
    EXPECT_EQ(slash->getEffectFile(), "effect_slash.png,effect_slash_cgg.csv,effect_slash_cgs.csv");
    EXPECT_EQ(slash->getSeInfo(), "0:12,5:-1");
    EXPECT_EQ(slash->getEditStatus(), 2) << "P_EDIT_STATUS is read like any key";
    EXPECT_EQ(EffectMstList::shared()->getObject(102)->getEditStatus(), 0);
    EXPECT_FLOAT_EQ(EffectMstList::shared()->getObject(103)->getScale(), 1.0f) << "no scale column";
    EXPECT_FLOAT_EQ(EffectMstList::shared()->getObject(102)->getScale(), 80.0f);

    const EffectGroupMst* group = EffectGroupMstList::shared()->getObject(201);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getEffectInfo(), "0:101:100:1:2:2:0:0,6:101:120:3:2:5:0:-10:1");
    EXPECT_EQ(group->getSeInfo(), "0:12");
    EXPECT_EQ(group->getShakeInfo(), "4:8:2");
    EXPECT_EQ(group->getEditStatus(), 1);
    EXPECT_EQ(EffectGroupMstList::shared()->getObject(202)->getEditStatus(), 0) << "no P_EDIT_STATUS";

    const EffectProcessMst* sword = EffectProcessMstList::shared()->getObjectAtProcessID(7);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getName(), "sword");
    EXPECT_EQ(sword->getDamageFrame(), "10:60,20:40");
    EXPECT_EQ(sword->getExtraText1(), "kept");
    EXPECT_EQ(EffectProcessMstList::shared()->getObjectAtProcessID(1)->getEffectFrame(), "0:201");
    // An id that no row has gives null, and so does 0; neither falls back to another row.
    EXPECT_EQ(EffectProcessMstList::shared()->getObjectAtProcessID(999), nullptr);
    EXPECT_EQ(EffectProcessMstList::shared()->getObjectAtProcessID(0), nullptr);

    EXPECT_EQ(SoundEffectMstList::shared()->getObject(20)->getSoundFile(), "se_burst");
    EXPECT_EQ(VibratorEffectMstList::shared()->getObject(1)->getExtraValue1(), 150);
}

// One later-file check for one table. The lists share a loader base but differ in row type and
// lookup, so count and text are read through callables, which also puts the reading off until the
// later file is loaded.
struct LaterFileCase {
    const char* table;
    MstDataLoader* list;
    const char* laterLine;  // one row: an id the fixture holds, its text changed
    std::function<int()> count;
    // Tells the two behaviours apart. As the later row's id is already held, a merged table keeps
    // its fixture count, such as 4 effects, while a refilled one drops to the single row of the
    // later file.
    int countAfter;
    std::function<std::string()> changedText;  // the changed text of that id
    const char* expectedText;
};

// The three effect tables merge a later file key by key: the row of a held
// id is replaced whole, the others stay. The sound and vibration tables
// are refilled by each file.
TEST_F(MasterEffectTables, ALaterFileMergesTheEffectTablesAndRefillsTheOthers) {
    // Built before loadAll runs, which works because the lambdas look nothing up until they are
    // called in the loop; only the list pointers are taken here.
    const LaterFileCase cases[] = {
        {"effects", EffectMstList::shared(), R"({"1TED5ZSi":"101","CJpkT40r":"slash2"})",
         [] { return EffectMstList::shared()->getCount(); }, 4,
         [] { return EffectMstList::shared()->getObject(101)->getName(); }, "slash2"},
        {"groups", EffectGroupMstList::shared(), R"({"0UwMg18F":"202","5qBCQ1PJ":"storm2"})",
         [] { return EffectGroupMstList::shared()->getCount(); }, 2,
         [] { return EffectGroupMstList::shared()->getObject(202)->getName(); }, "storm2"},
        {"processes", EffectProcessMstList::shared(), R"({"y8cu5XYj":"7","sFaLnZ04":"sword2"})",
         [] { return EffectProcessMstList::shared()->getCount(); }, 2,
         [] { return EffectProcessMstList::shared()->getObjectAtProcessID(7)->getName(); }, "sword2"},
        {"sounds", SoundEffectMstList::shared(), R"({"C5BZ2Jhy":"12","8R5wDyXb":"se_new"})",
         [] { return SoundEffectMstList::shared()->getCount(); }, 1,
         [] { return SoundEffectMstList::shared()->getObject(12)->getSoundFile(); }, "se_new"},
        {"vibrations", VibratorEffectMstList::shared(), R"({"1rxQ9oUX":"1","JdU0NLa8":"long"})",
         [] { return VibratorEffectMstList::shared()->getCount(); }, 1,
         [] { return VibratorEffectMstList::shared()->getObject(1)->getExtraText1(); }, "long"},
    };
    ASSERT_NO_FATAL_FAILURE(loadAll());
    for (const LaterFileCase& c : cases) {
        // Adds the table's name to a failure message, since all five cases fail on the same lines.
        SCOPED_TRACE(c.table);
        ASSERT_EQ(loadLines(c.list, std::string(c.laterLine) + "\n"), 0);
        EXPECT_EQ(c.count(), c.countAfter);
        // The left side is a std::string, so this compares characters and not the address of
        // expectedText.
        EXPECT_EQ(c.changedText(), c.expectedText);
    }
    // The replaced effect is the later row whole: its scale is the default again.
    EXPECT_FLOAT_EQ(EffectMstList::shared()->getObject(101)->getScale(), 1.0f);
    // Effect 103 is not in the later line, so finding it under its old name shows that the merge
    // left other rows alone.
    EXPECT_EQ(EffectMstList::shared()->getObject(103)->getName(), "burst");
}

}  // namespace
