// A unit's set-up from its record and the tables: skills and their effect
// process, the SQB rule, a monster's skill set, transformation and back,
// and a guest's change.
#include <gtest/gtest.h>

#include <string>

#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "master/MissionDeckMst.h"
#include "master/MonsterMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "player/UserUnitInfo.h"

namespace {

// Chosen apart from the 555 that one skill process names for itself, so a test can tell which of
// the two a skill took.
constexpr int kUnitEffectProcess = 321;

// A unit with its own effect process; it answers as a guest when asked to.
class SetupUnit : public NumbersUnit {
public:
    SetupUnit() : NumbersUnit(BattleUnit::TYPE_PLAYER, 10, 10) {}
    int getEffectProcessID() const override { return kUnitEffectProcess; }
    bool isGuestUnit() const override { return guest; }
    bool guest = false;
};

void addSkill(int id, const std::string& processes, int type = 1) {
    auto* skill = new SkillMst();
    skill->setSkillID(id);
    skill->setSkillName("skill " + std::to_string(id));
    skill->setSkillType(type);
    skill->setAtkPartitionText("100,0");
    SkillMstList::shared()->storeRecord(skill);
    // Each skill gets a record for level 1 alone, so asking for level 2 finds nothing. The 40 in
    // the cost text is what the unit's skill later reports as its burst cost.
    auto* level = new SkillLevelMst();
    level->setSkillID(id);
    level->setLv(1);
    level->setCostInfo("1,40");
    level->setProcessParamText(processes);
    SkillLevelMstList::shared()->storeRecord(level);
}

void addUnit(int id, const std::string& skills, int hp) {
    auto* unit = new UnitMst();
    unit->setUnitID(id);
    unit->setMaxLv(10);
    unit->setSkillInfo(skills);
    // Lowest and highest HP are equal, so growth by level cannot change the expected maximum.
    unit->setHpMin(hp);
    unit->setHpMax(hp);
    unit->setAtkMin(10);
    unit->setDefMin(10);
    unit->setMdefMin(10);
    UnitMstList::shared()->addObject(unit);
}

// The unit record of a unit at level 1 (released with the frame).
UserUnitInfo* recordOf(int unitID) {
    UserUnitInfo* record = UserUnitInfo::createFromUnitRow(UnitMstList::shared()->getObject(unitID), false, 1);
    return record;
}

}  // namespace

class BattleUnitSetup : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // The tests rely on these links. Skills 9 and 10 stand on either side of the id limit for
        // the SQB, and units 1101 and 1102 differ in that first skill alone. Unit 2002 brings its
        // own skill and three times the HP, so a change into it shows in both.
        addSkill(9, "1:0:1:1:0@0@0@0@0@0@0:0");
        addSkill(10, "1:0:1:1:0@0@0@0@0@0@0:0,1:555:1:1:0@0@0@0@0@0@0:0");
        addSkill(20, "1:0:1:1:0@0@0@0@0@0@0:0", 2);
        addSkill(30, "1:0:1:1:0@0@0@0@0@0@0:0", 3);
        addUnit(1101, "9,20", 1000);
        addUnit(1102, "10,20", 1000);
        addUnit(2002, "30", 3000);
    }
};

TEST_F(BattleUnitSetup, AQbIdOfNineOrLessCarriesNoSqb) {
    struct Case {
        int unitID;
        int qb;
        int sqb;
    } cases[] = {{1101, 9, 0}, {1102, 10, 20}};
    // Both units list skill 20 second. With 9 as the first id it is dropped, and with 10 it
    // becomes the extra skill, so the limit lies between these two ids.
    for (const Case& c : cases) {
        SetupUnit unit;
        unit.initializeBaseStatus(recordOf(c.unitID));
        ASSERT_NE(unit.getSkill(), nullptr) << c.unitID;
        EXPECT_EQ(unit.getSkill()->getSkillID(), c.qb);
        EXPECT_EQ(unit.getExtraSkill() ? unit.getExtraSkill()->getSkillID() : 0, c.sqb) << c.unitID;
        EXPECT_EQ(unit.getOriginParam(7), c.qb);
        EXPECT_EQ(unit.getOriginParam(3), 1000);
        EXPECT_EQ(unit.getHp(), 1000) << "HP starts full";
        EXPECT_EQ(unit.getSkill()->getKorvBurstCost(), 40);
    }
}

TEST_F(BattleUnitSetup, ASkillWithoutItsOwnEffectProcessTakesTheUnits) {
    SetupUnit unit;
    unit.setUnitSkill(10, 1);
    ASSERT_NE(unit.getSkill(), nullptr);
    // Skill 10 has two processes. The first names effect process 0 and takes the unit's 321, the
    // second names 555 and keeps it; the order of the processes is kept.
    EXPECT_EQ(unit.getSkill()->getEffectProcessID(),
              (std::vector<std::string>{std::to_string(kUnitEffectProcess), "555"}));
    unit.setUnitSkill(10, 0);
    EXPECT_EQ(unit.getSkillList().size(), 1u) << "level 0 sets nothing";
    unit.setUnitSkill(77, 1);
    EXPECT_EQ(unit.getSkillList().size(), 1u) << "a skill the tables lack sets nothing";
    BattleUnitSkill untouched;
    // Two failures answer differently. Skill id 0 hands back the given object unchanged, while a
    // known skill without the asked level returns null, so a caller has to check for null before
    // using the result.
    EXPECT_EQ(unit.setSkillParam(&untouched, 0, 1, 1), &untouched);
    EXPECT_EQ(untouched.getSkillID(), 0);
    EXPECT_EQ(unit.setSkillParam(&untouched, 10, 2, 1), nullptr) << "no level 2";
}

TEST_F(BattleUnitSetup, SkillTypes) {
    SetupUnit unit;
    unit.initializeBaseStatus(recordOf(1102));
    unit.setNowSkillGage(0);
    EXPECT_TRUE(unit.isHaveAttackSkill());
    EXPECT_FALSE(unit.isHaveSupportSkill());
    EXPECT_EQ(unit.getSkillType(unit.getSkill()), 1);
    EXPECT_EQ(unit.getSkillType(nullptr), 0);
    // The answer follows the skills held now and not the unit's record: once the list is emptied,
    // the attack skill is gone too.
    unit.removeSkillList();
    EXPECT_FALSE(unit.isHaveAttackSkill());
}

TEST_F(BattleUnitSetup, TransformingFillsHpAndChangingBackKeepsThePercent) {
    SetupUnit unit;
    unit.initializeBaseStatus(recordOf(1101));
    // Half HP before the change shows that the percent is not carried over: 50 % of 3000 would be
    // 1500, but the transformed unit starts at the full 3000.
    unit.setHpRaw(500);
    unit.initializeTrance(2002, 2, true);
    EXPECT_TRUE(unit.getIsTrance());
    EXPECT_FLOAT_EQ(unit.getTranceTurn(), 2.0f);
    EXPECT_EQ(unit.getUnitID(), 2002);
    EXPECT_EQ(unit.getHp(), 3000) << "HP fills to the new maximum";
    ASSERT_NE(unit.getSkill(), nullptr);
    EXPECT_EQ(unit.getSkill()->getSkillID(), 30);
    unit.setHpRaw(750);
    unit.initializeTranceClear();
    EXPECT_FALSE(unit.getIsTrance());
    EXPECT_EQ(unit.getUnitID(), 1101);
    EXPECT_EQ(unit.getBaseHp(), 1000);
    // 750 of 3000 is 25 %, and 25 % of the own 1000 is 250. The 500 HP held before the
    // transformation is not brought back.
    EXPECT_EQ(unit.getHp(), 250) << "a quarter of the transformed maximum, a quarter of the own";
    EXPECT_EQ(unit.getSkill()->getSkillID(), 9);
    unit.initializeTrance(4242, 1, true);
    EXPECT_EQ(unit.getUnitID(), 1101) << "a unit without a record changes nothing";
}

TEST_F(BattleUnitSetup, AMonsterSkillSetShowsTheNamesItsItemsAskFor) {
    auto* set = new MonsterSkillSetMst();
    set->setMonsterSkillSetID(7);
    // An item may carry ":1" after the skill id to have the name shown; without it the name stays
    // hidden. The set is reached through the monster's set id 7, which both records must share.
    set->setSkillInfo("10:1,20");
    MonsterSkillSetMstList::shared()->storeRecord(set);
    auto* monster = new MonsterMst();
    monster->setMonsterSkillSetID(7);
    SetupUnit unit;
    unit.setUnitSkill(monster);
    // The monster was not put into a master list, so the test gives up its own reference here. The
    // skills have been set by then, and the checks below read the unit alone.
    monster->release();
    ASSERT_EQ(unit.getSkillList().size(), 2u);
    EXPECT_TRUE(unit.getSkillList().at(0)->getSkillNameDispFlg()) << "\"10:1\"";
    EXPECT_FALSE(unit.getSkillList().at(1)->getSkillNameDispFlg()) << "\"20\"";
    // The first listed skill becomes the unit's main skill, but none is selected yet.
    EXPECT_EQ(unit.getSkill(), unit.getSkillList().at(0));
    EXPECT_EQ(unit.getSelectSkill(), nullptr);
}

TEST_F(BattleUnitSetup, AGuestChangesOnlyIntoADeckUnitThatExists) {
    auto* row = new MissionDeckMst();
    row->setDeckID(5);
    row->setPositionNo(3);
    row->setUnitID(2002);
    row->setUnitLv(1);
    // The row gives a QB level but no QB id, so the skill has to come from unit 2002's own record,
    // which names skill 30.
    row->setQbLv(1);
    row->setGuestText("g1");
    MissionDeckMstList::shared()->addObject(row);
    struct Case {
        bool guest;
        int deck;
        const char* id;
        int unitID;
    } cases[] = {{true, 5, "nope", 1101}, {true, 6, "g1", 1101}, {false, 5, "g1", 1101}, {true, 5, "", 1101},
                 {true, 5, "g1", 2002}};
    // Each of the first four rows breaks one condition: an unknown guest id, a deck without rows,
    // a unit that is not a guest, and an empty id. A refused change must leave unit, HP and
    // remembered deck untouched.
    for (const Case& c : cases) {
        SetupUnit unit;
        unit.guest = c.guest;
        unit.initializeBaseStatus(recordOf(1101));
        unit.changeGuestUnit(c.deck, c.id);
        EXPECT_EQ(unit.getUnitID(), c.unitID) << c.guest << " " << c.deck << " " << c.id;
        if (c.unitID == 2002) {
            // The guest id joins the deck position and the unit id, here position 3 and unit 2002.
            EXPECT_EQ(unit.getGuestID(), "3_2002");
            EXPECT_EQ(unit.getHp(), 3000);
            ASSERT_NE(unit.getSkill(), nullptr);
            EXPECT_EQ(unit.getSkill()->getSkillID(), 30) << "the master's QB when the deck names none";
            EXPECT_EQ(unit.getChangeGuestDeck(), 5);
        } else {
            EXPECT_EQ(unit.getHp(), 1000);
            EXPECT_EQ(unit.getChangeGuestDeck(), 0);
        }
    }
}
