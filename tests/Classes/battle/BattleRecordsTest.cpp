// The small records of a unit: action status, queued commands, passive
// parameters, AI logs and queued events; the arena's record beside its
// fighters; and the battle skill's process list.
#include <gtest/gtest.h>

#include "BattleNumbersUnit.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleActionStatus.h"
#include "battle/BattleCommandSkill.h"
#include "battle/BattlePassiveParam.h"
#include "battle/BattleUnitRecords.h"
#include "battle/BattleUnitSkill.h"
#include "master/EffectProcessMst.h"

// The reserve and the revise value are separate stores. clear(false) copies the reserve of 30 into
// the revise value and keeps the reserve, while clear(true) zeroes both. The critical value and
// the sub-elements have no reserve here, so even clear(false) empties them.
TEST(BattleActionStatus, ClearReflectsOrDropsTheReserve) {
    BattleActionStatus s;
    s.incReserveAtkPer(30);
    s.setReviseCritical(5);
    s.setSubElements("1,3");
    s.setReserveDamageRate(7);
    s.clear(false);
    EXPECT_FLOAT_EQ(s.getReviseAtkPer(), 30.0f);
    EXPECT_EQ(s.getReserveAtkPer(), 30);
    EXPECT_FLOAT_EQ(s.getReviseCritical(), 0.0f);
    EXPECT_EQ(s.getSubElements(), "");
    s.clear(true);
    EXPECT_FLOAT_EQ(s.getReviseAtkPer(), 0.0f);
    EXPECT_EQ(s.getReserveAtkPer(), 0);
    EXPECT_EQ(s.getReserveDamageRate(), 7) << "the damage rate is not cleared";
    // The fraction is dropped toward zero: 12.9 is stored as 12, and the -3.7 below as -3 where
    // rounding down would give -4.
    s.setReviseDamagePer(12.9f);
    EXPECT_FLOAT_EQ(s.getReviseDamagePer(), 12.0f);
    // This setter writes the value that getReserveDamageRate reads, so it replaces the 7 that
    // survived both clears.
    s.setReviseDamangeRate(-3.7f);
    EXPECT_EQ(s.getReserveDamageRate(), -3);
}

// The element has to equal a whole entry of the comma list: "13" does not hold 3. An empty list
// holds nothing, not even 0, which a plain number parse of an empty text would wrongly match.
TEST(BattleActionStatus, SubElements) {
    struct Case {
        const char* list;
        int e;
        bool expected;
    } cases[] = {{"1,3", 3, true}, {"1,3", 2, false}, {"", 3, false}, {"", 0, false}, {"13", 3, false}, {"4", 4, true}};
    for (const Case& c : cases) {
        BattleActionStatus s;
        s.setSubElements(c.list);
        EXPECT_EQ(s.isSubElement(c.e), c.expected) << c.list << " " << c.e;
    }
}

TEST(BattleCommandSkill, TargetsAndFrames) {
    BattleCommandSkill c;
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 1, 1);
    NumbersUnit b(BattleUnit::TYPE_ENEMY, 1, 1);
    // The counts below are compared with this start value, so the test does not depend on how many
    // references a new unit begins with.
    const unsigned before = a.getReferenceCount();
    c.addTarget(&a);
    engine::RefVector<BattleUnit> list;
    list.pushBack(&b);
    list.pushBack(&a);
    // Adding a list appends to the targets already there and keeps duplicates: a, then b and a,
    // makes three entries with b at index 1.
    c.addTarget(list);
    EXPECT_EQ(c.getTargetCnt(), 3);
    EXPECT_EQ(c.getTarget(1), &b);
    EXPECT_EQ(c.getTarget(3), nullptr);
    EXPECT_EQ(c.getTarget(-1), nullptr);
    // Two of the three extra references to a belong to its two entries in the command, the third
    // to the local list.
    EXPECT_EQ(a.getReferenceCount(), before + 3);
    {
        // The copy takes references of its own, so it lives in an inner block and gives them back
        // before the final count is compared.
        engine::RefVector<BattleUnit> copy = c.getTargetList();
        EXPECT_EQ(copy.size(), 3u);
    }
    c.removeTargetList();
    // The local list still holds a after the command lets go. Without this clear the count would
    // stay one above the start value.
    list.clear();
    EXPECT_EQ(a.getReferenceCount(), before);
    c.setStartFrame(10);
    // The argument is not the amount taken off: 10 becomes 9 here, not 5.
    c.decStartFrame(5);
    EXPECT_EQ(c.getStartFrame(), 9);
    EXPECT_EQ(c.getSkillID(), 0);
}

TEST(BattlePassiveParam, ParametersByIndex) {
    BattlePassiveParam p;
    // The text is split at commas into three parameters, and the unsplit text stays readable
    // through getParamStr.
    p.create(42, "5,abc,-7");
    EXPECT_EQ(p.getProcID(), 42);
    EXPECT_EQ(p.getParamSize(), 3);
    EXPECT_EQ(p.getParamStr(), "5,abc,-7");
    EXPECT_EQ(p.getParam(0), 5);
    // A parameter that is not a number reads 0 as an integer, while getStrParam(1) below still
    // gives its text. A 0 therefore does not prove that the parameter was a number.
    EXPECT_EQ(p.getIntParam(1), 0);
    EXPECT_EQ(p.getIntParam(2), -7);
    // An index past the end reads 0, or an empty text from getStrParam, so callers need no size
    // check before reading.
    EXPECT_EQ(p.getParam(5), 0);
    EXPECT_EQ(p.getStrParam(5), "");
    EXPECT_EQ(p.getStrParam(1), "abc");
    EXPECT_EQ(p.getUseUserDisID(), "0");
    p.subParamSet(24, 9);
    // 24 is the last index that is kept. The write to 25 is dropped, and reading 25 or -1 gives 0.
    p.subParamSet(25, 9);
    EXPECT_EQ(p.getParamSet(24), 9);
    EXPECT_EQ(p.getParamSet(25), 0);
    EXPECT_EQ(p.getParamSet(-1), 0);
}

TEST(BattleUnitRecords, AIDamageLogsByFlag) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 1, 1);
    EXPECT_EQ(u.getAIDamageLog(70, 0), 0);
    // Type -1 adds to the total of flag 70. The three logs after it, with types 0, 3 and 9, leave
    // that total at 40.
    u.incAIDamageLog(70, -1, 40);
    u.incAIDamageLog(70, 0, 5);
    u.incAIDamageLog(70, 3, 7);
    u.incAIDamageLog(70, 9, 100);
    EXPECT_EQ(u.getAIDamageLog(70, 0), 40) << "type 0 reads the total";
    EXPECT_EQ(u.getAIDamageLog(70, 3), 7);
    // Type 7 has no log of its own here and reads the total of 40, whereas type 3 reads its own 7.
    EXPECT_EQ(u.getAIDamageLog(70, 7), 40);
    // Setting flag 72 alone lets the next call show which logs it reaches: 72 gets the 11, and 70,
    // whose flag is not set, stays at 40.
    u.setAIFlg(72, 1);
    u.incAIDamageLog(-1, 11);  // every set flag of 70 to 79
    EXPECT_EQ(u.getAIDamageLog(72, 0), 11);
    EXPECT_EQ(u.getAIDamageLog(70, 0), 40);
    // Clearing a flag's log drops both the total and the amounts kept by type.
    u.clearAIDamageLog(70);
    EXPECT_EQ(u.getAIDamageLog(70, 3), 0);
    EXPECT_EQ(u.getAIDamageLog(70, 0), 0);
}

TEST(BattleUnitRecords, EventsFireWhenTheirWaitRunsOut) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 1, 1);
    u.giveSkills(100, 0);
    u.setHp(500);
    // With a wait of 2, the first two updates only count down and the third fires the event,
    // adding 40 to the gauge and taking the event off the list.
    u.setBattleEvent(&u, 1, 2, "40@0");
    u.updateBattleEvent();
    u.updateBattleEvent();
    EXPECT_EQ(u.getNowSkillGage(), 0);
    EXPECT_EQ(u.getBattleEventList().size(), 1u);
    u.updateBattleEvent();
    EXPECT_EQ(u.getNowSkillGage(), 40);
    EXPECT_TRUE(u.getBattleEventList().empty());
    // 0 judges the reraise at once; the unit carries none.
    u.setBattleEvent(&u, 2, 0, "0@1");
    // A wait of 0 fires on the very next update, which takes the hp from 500 to 0.
    u.updateBattleEvent();
    EXPECT_EQ(u.getHp(), 0);
    u.reserveAnime(5, -1);
    // A fatal check, because the next line reads entry 0 and an empty list has none.
    ASSERT_EQ(u.getAnimeReserveList().size(), 1u);
    EXPECT_EQ(u.getAnimeReserveList().at(0)->getAnimeID(), 5);
}

TEST(BattleUnitRecords, CopyUnitsRecordNoDefeat) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 1, 1);
    NumbersUnit killer(BattleUnit::TYPE_PLAYER, 1, 1);
    u.setDefeatUnit(&killer);
    EXPECT_EQ(u.getDefeatUnit(), &killer);
    // The same unit is renamed to a copy, so its ID alone changes the outcome. The second
    // setDefeatUnit replaces the earlier record with null; it does not leave the old one standing.
    killer.setUserUnitID("CopyUnit");
    u.setDefeatUnit(&killer);
    EXPECT_EQ(u.getDefeatUnit(), nullptr);
}

TEST(ArenaUnit, FourValuesStartAtZeroAndWritesOutsideThemChangeNothing) {
    ArenaUnit record;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(record.getValue(i), 0) << i;
    for (int i = 0; i < 4; ++i) record.setValue(i, 10 + i);
    // -1 and 4 lie just outside the valid range of 0 to 3. A read there gives 0 even right after
    // the write of 99.
    for (int index : {-1, 4, 100}) {
        record.setValue(index, 99);
        EXPECT_EQ(record.getValue(index), 0) << index;
    }
    record.deadInfoDel(nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(record.getValue(i), 10 + i) << "a death or a stray index leaves value " << i;
}

TEST(ArenaUnit, ARecordMadeOverItIsDestroyedWholeThroughIt) {
    struct Kept : ArenaUnit {
        explicit Kept(bool* gone) : gone(gone) {}
        // The delete below goes through the base pointer, so this destructor runs only if
        // ArenaUnit's is virtual. The flag lives outside the object because it is read after the
        // object is gone.
        ~Kept() override { *gone = true; }
        bool* gone;
    };
    bool gone = false;
    ArenaUnit* record = new Kept(&gone);
    delete record;
    EXPECT_TRUE(gone);
}

// Commas separate the processes and colons their fields: process, presentation, target, range,
// parameters, start frame. In "2:0:1:1:7@7:15" the parameters are "7@7" and the frame is 15. A
// process without some fields still takes a place in every list, so one index reads the same
// process everywhere.
TEST(BattleUnitSkill, ProcessListsStayParallel) {
    struct Case {
        const char* text;
        int count;
        std::vector<int> ids, presentations, targets, ranges, frames;
        std::vector<std::string> params;
    } cases[] = {
        {"1:12:1:1:100@0@0@0@0@0@1:0,3:0:2:2:20@3@0@0@1@0",
         2,
         {1, 3},
         {12, 0},
         {1, 2},
         {1, 2},
         {0, 0},
         {"100@0@0@0@0@0@1", "20@3@0@0@1@0"}},
        {"", 0, {}, {}, {}, {}, {}, {}},
        {"4:0:3:1:1@2@3@4@5", 1, {4}, {0}, {3}, {1}, {0}, {"1@2@3@4@5"}},
        {"1:0:1:1,2:0:1:1:7@7:15", 2, {1, 2}, {0, 0}, {1, 1}, {1, 1}, {0, 15}, {"", "7@7"}},
        {"5:9", 1, {5}, {9}, {0}, {0}, {0}, {""}},  // short piece: missing fields read 0 or empty
    };
    for (const Case& c : cases) {
        BattleUnitSkill s;
        s.setProcessParamStr(c.text);
        // The text is only split here, so this call has to follow setProcessParamStr and come
        // before the reads.
        s.createParams();
        // The count must match before the loop, since it also indexes the expected vectors.
        ASSERT_EQ(s.getProcessIDCnt(), c.count) << c.text;
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(s.getProcessID(i), c.ids[i]) << c.text << " " << i;
            EXPECT_EQ(s.getEffectProcessID(i), c.presentations[i]) << c.text << " " << i;
            EXPECT_EQ(s.getTargetType(i), c.targets[i]) << c.text << " " << i;
            EXPECT_EQ(s.getRangeType(i), c.ranges[i]) << c.text << " " << i;
            EXPECT_EQ(s.getStartFrame(i), c.frames[i]) << c.text << " " << i;
            EXPECT_EQ(s.getParams(i), c.params[i]) << c.text << " " << i;
        }
        // Past the end every list reads 0 or empty.
        EXPECT_EQ(s.getProcessID(c.count), 0);
        EXPECT_EQ(s.getTargetType(c.count), 0);
        EXPECT_EQ(s.getStartFrame(c.count), 0);
        EXPECT_EQ(s.getParams(c.count), "");
        EXPECT_EQ(s.getEffectFrame(c.count), "");
        EXPECT_EQ(s.getDamageFrame(c.count), "");
        // Without an argument getProcessID gives the whole list; the reads past the end have not
        // made it longer.
        EXPECT_EQ(s.getProcessID().size(), static_cast<size_t>(c.count));
    }
}

TEST(BattleUnitSkill, FramesComeFromThePresentationRecord) {
    auto* process = new EffectProcessMst();
    process->setProcessID(12);
    process->setDamageFrame("10,20");
    process->setEffectFrame("5");
    // The record is put in the shared table before the skill is parsed, so that presentation 12
    // can be found by its number.
    EffectProcessMstList::shared()->addObject(12, process);
    BattleUnitSkill s;
    // The unknown 99 stands between two uses of 12: its frames stay empty but keep their place, so
    // index 2 still reads the frames of the third process.
    s.setProcessParamStr("1:12:1:1,1:99:1:1,1:12:1:1");
    s.createParams();
    EXPECT_EQ(s.getDamageFrame(0), "10,20");
    EXPECT_EQ(s.getEffectFrame(0), "5");
    EXPECT_EQ(s.getDamageFrame(1), "") << "no record for 99";
    EXPECT_EQ(s.getDamageFrame(2), "10,20");
    // The table is shared by the whole test program, so the record is taken out again before other
    // tests run.
    EffectProcessMstList::shared()->removeAllObjects();
    engine::AutoreleasePool::getInstance()->clear();  // the table took its record autoreleased
}

TEST(BattleUnitSkill, SettersKeepOldValuesForZeroAndEmpty) {
    BattleUnitSkill s;
    EXPECT_FALSE(s.isEnable());
    EXPECT_TRUE(s.isNormal());
    EXPECT_EQ(s.getElement(), 1);
    EXPECT_EQ(s.getSkillLevel(), 1);
    s.setWait(5);
    // Zero is ignored and the 5 stays, so this setter cannot be used to reset the wait. The turn,
    // name and description below follow the same rule with 0 or an empty text.
    s.setWait(0);
    EXPECT_EQ(s.getWait(), 5);
    s.setActiveTurn(2);
    s.setActiveTurn(0);
    EXPECT_EQ(s.getActiveTurn(), 2);
    s.setSkillName("Blaze");
    s.setSkillName("");
    EXPECT_EQ(s.getSkillName(), "Blaze");
    s.setDescription("x");
    s.setDescription("");
    EXPECT_EQ(s.getDescription(), "x");
    s.setSkillCategory(BattleUnitSkill::CATEGORY_UNIQUE);
    EXPECT_TRUE(s.isUnique());
    EXPECT_FALSE(s.isXqb());
    // The empty text adds no entry, which leaves one after the next call.
    s.setProcessParam("");
    s.setProcessParam("1@2");
    EXPECT_EQ(s.getProcessParam().size(), 1u);
    // The process list can also be filled from a text directly, without createParams.
    s.setProcessID("7");
    EXPECT_EQ(s.getProcessID(0), 7);
}
