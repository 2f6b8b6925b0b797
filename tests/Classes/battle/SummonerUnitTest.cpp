// The summoner in battle (values of its arms and appearance, its skills) and
// its partner pet (chase, affinity attack, passives, pet skills).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "BattleHarness.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleState.h"
#include "battle/PetUnit.h"
#include "battle/SummonerUnit.h"
#include "master/ArmsMst.h"
#include "master/PassiveSkillMst.h"
#include "master/PetMst.h"
#include "master/SkillMst.h"
#include "master/XQBMst.h"
#include "player/UserUnitInfo.h"
#include "rules/SummonerUnitUtils.h"

using namespace battleharness;

namespace {

// Builds summoners and pets from master records written by hand and checks the values and actions
// that battle code derives from them. The helpers store rows in the shared master lists, tied
// together by the IDs below; the fixture adds the arms and its two skills, while a test that wants
// a pet adds the pet rows first. The summoner helper then creates the unit, gives it the pet if
// asked, and initializes it from a user record. Since units look their rows up in those lists, a
// row has to be stored before the unit that needs it is made.
constexpr int kArms = 101;
constexpr int kQb = 610;
constexpr int kSqb = 611;
constexpr int kPet = 30;
constexpr int kSummoner = 1;

// A skill with a level row for each of the levels 1 to 12.
void addSkillLevels(int id) {
    auto* skill = new SkillMst();
    skill->setSkillID(id);
    skill->setSkillName("skill " + std::to_string(id));
    skill->setSkillType(1);
    skill->setAtkPartitionText("100,0");
    SkillMstList::shared()->storeRecord(skill);
    for (int lv = 1; lv <= 12; ++lv) {
        auto* level = new SkillLevelMst();
        level->setSkillID(id);
        level->setLv(lv);
        level->setCostInfo("1,40");
        level->setProcessParamText("1:0:1:1:0@0@0@0@0@0@0:0");
        SkillLevelMstList::shared()->storeRecord(level);
    }
}

// The skill text becomes "610,611", the QB first and the SQB second. The "60,40" partition is read
// back as a physical rate of 60 and a magic rate of 40, and the alt point of 5 as both the maximum
// and the starting unique points.
ArmsMst* addBattleArms() {
    ArmsMst* arms = tv2test::addArmsRow({kArms, kSummoner, 1, 0, {500, 500}, {80, 80}, {40, 40}, {30, 30}});
    arms->setSkillInfo(std::to_string(kQb) + "," + std::to_string(kSqb));
    arms->setElement(3);
    arms->setMoveSpeed(7);
    arms->setAltPoint(5);
    arms->setAtkPartitionText("60,40");
    return arms;
}

engine::RefPtr<UserUnitInfo> summonerRecord(int qbLv, int sqbLv) {
    auto record = engine::adoptRef(new UserUnitInfo());
    record->setUserUnitID("-1");
    // For a summoner the unit ID names an arms record, so it must match the row that addBattleArms
    // stores.
    record->setUnitID(kArms);
    record->setUnitLv(1);
    record->setQbSkillLv(qbLv);
    record->setSqbSkillLv(sqbLv);
    return record;
}

// Stores the two rows a pet is built from. Skills and passives are comma-separated ID lists,
// either of which may be empty, and atkRate is a percentage of the master's attack.
void addPetRows(const std::string& skills, const std::string& passives, int atkRate) {
    auto* pet = new PetMst();
    pet->setPetId(kPet);
    pet->setSummonerID(kSummoner);
    pet->setElement(2);
    pet->setSkillInfo(skills);
    PetMstList::shared()->addObject(kPet, pet);
    auto* affinity = new PetAffinityMst();
    affinity->setSummonerID(kSummoner);
    // The same level the summoner helper passes to createPet; an affinity row of another level
    // would not belong to that pet.
    affinity->setLv(3);
    affinity->setAtkRate(atkRate);
    affinity->setPassiveSkillInfo(passives);
    PetAffinityMstList::shared()->storeRecord(affinity);
}

// A passive of the given chase chance, damage and critical texts and drop ups.
void addPetPassive(int id, const std::string& chase, int bcUp, int hcUp, const std::string& pickup) {
    auto* passive = new PetPassiveSkillMst();
    passive->setPassiveSkillID(id);
    passive->setRandomAttackInfo(chase);
    passive->setBcDropUp(bcUp);
    passive->setHcDropUp(hcUp);
    passive->setPickupItemInfo(pickup);
    PetPassiveSkillMstList::shared()->storeRecord(passive);
}

// The points text holds two numbers, of which the second is expected as the skill's point value.
// The level decides whether a pet can use the row at all.
void addPetSkill(int skillId, int lv, const std::string& name, const std::string& points) {
    auto* skill = new PetSkillMst();
    skill->setSkillId(skillId);
    skill->setPetId(kPet);
    skill->setLv(lv);
    skill->setName(name);
    skill->setUniquePointInfo(points);
    PetSkillMstList::shared()->storeRecord(skill);
}

class SummonerBattle : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        addSkillLevels(kQb);
        addSkillLevels(kSqb);
        addBattleArms();
    }
    void TearDown() override {
        // Autoreleased objects are let go while the game world still stands, before the base
        // fixture takes it down.
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    // Needs the arms row, and for a pet also the rows of addPetRows, to be stored already. The pet
    // is created before initialize, so the master's setup runs with its pet in place.
    static engine::RefPtr<SummonerUnit> summoner(int qbLv, int sqbLv, bool withPet = false) {
        auto unit = engine::adoptRef(new SummonerUnit());
        if (withPet) unit->createPet(PetMstList::shared()->getObject(kPet), 3);
        engine::RefPtr<UserUnitInfo> record = summonerRecord(qbLv, sqbLv);
        unit->initialize(record.get(), false);
        return unit;
    }
};

// The QB level in the record decides whether there is an SQB at all: 9/4 gives none although the
// SQB level is 4, while 10/4 installs both as recorded. A level of 0 is raised to 1, so 0/0 gives
// QB level 1 and still no SQB, and 11/0 gives an SQB of level 1.
TEST_F(SummonerBattle, TheArmsSqbComesFromQbLevelTenAndALevelOfZeroInstallsLevelOne) {
    struct Case {
        int qbLv, sqbLv;
        int wantQbLv;
        int wantSqbLv;  // 0: no SQB
    } cases[] = {{9, 4, 9, 0}, {10, 4, 10, 4}, {0, 0, 1, 0}, {11, 0, 11, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.qbLv) + "/" + std::to_string(c.sqbLv));
        engine::RefPtr<SummonerUnit> unit = summoner(c.qbLv, c.sqbLv);
        ASSERT_NE(unit->getSkill(), nullptr);
        EXPECT_EQ(unit->getSkill()->getSkillID(), kQb);
        EXPECT_EQ(unit->getSkill()->getSkillLevel(), c.wantQbLv);
        // Parameter 8 carries the level as installed, so a recorded 0 reads as 1 here too.
        EXPECT_EQ(unit->getOriginParam(8), c.wantQbLv);
        if (c.wantSqbLv == 0) {
            EXPECT_EQ(unit->getExtraSkill(), nullptr);
            EXPECT_EQ(unit->getOriginSqbSkillID(), 0);
            // There is no extra skill in this case, and the checks below would dereference null.
            continue;
        }
        ASSERT_NE(unit->getExtraSkill(), nullptr);
        EXPECT_EQ(unit->getExtraSkill()->getSkillLevel(), c.wantSqbLv);
        EXPECT_EQ(unit->getOriginSqbSkillID(), kSqb);
    }
}

TEST_F(SummonerBattle, ItsValuesComeFromTheArmsRecord) {
    engine::RefPtr<SummonerUnit> unit = summoner(1, 1);
    const ArmsMst* arms = ArmsMstList::shared()->getObject(kArms);
    EXPECT_EQ(unit->getArmsMst(), arms);
    // A summoner is described by its arms record alone, so it has no unit record to return.
    EXPECT_EQ(unit->getUnitMst(), nullptr);
    EXPECT_EQ(unit->getElement(), 3);
    EXPECT_EQ(unit->getMoveSpeed(), 7);
    EXPECT_EQ(unit->getPhysicalAtkRate(), 60);
    EXPECT_EQ(unit->getMagicAtkRate(), 40);
    EXPECT_EQ(unit->getUniquePointMax(), 5);
    EXPECT_EQ(unit->getUniquePoint(), 5);
    // The expected values come from the rules helper at level 1, the level summonerRecord sets, so
    // the test holds whatever growth formula the helper uses.
    EXPECT_EQ(unit->getBaseHp(), SummonerUnitUtils::getArmsBaseHp(arms, 1));
    EXPECT_EQ(unit->getBaseAtk(), SummonerUnitUtils::getArmsBaseAtk(arms, 1));
    EXPECT_EQ(unit->getOriginParam(3), unit->getBaseHp());
    // The unit enters with full HP, measured against the total maximum and not the base value.
    EXPECT_EQ(unit->getHp(), unit->getTotalMaxHp());
    EXPECT_EQ(unit->getType(), BattleUnit::TYPE_PLAYER);
    EXPECT_TRUE(unit->isSummonerFlg());
}

// One text, "12,-34", feeds both the buff icon and the target cursor offset, while the HP offset
// has a text of its own. Before an appearance is set the icon offset is the zero vector.
TEST_F(SummonerBattle, TheBuffIconsStandWhereTheAppearancePutsTheCursor) {
    engine::RefPtr<SummonerUnit> unit = summoner(1, 1);
    EXPECT_EQ(unit->getBuffIconDispOffset(), engine::Vec2()) << "no appearance, nothing to place by";
    auto image = engine::adoptRef(new ArmsImageMst());
    image->setCursorDispPos("12,-34");
    image->setHpDispPos("5,6");
    image->setSummonerSex(2);
    unit->setSummonerImageMst(image.get());
    EXPECT_EQ(unit->getBuffIconDispOffset(), engine::Vec2(12, -34));
    EXPECT_EQ(unit->getTargetCursorDispOffset(), engine::Vec2(12, -34));
    EXPECT_EQ(unit->getHpDispOffset(), engine::Vec2(5, 6));
    EXPECT_EQ(unit->getSex(), 2);
}

TEST_F(SummonerBattle, PetSkillsJoinTheMastersUniqueSkillsWithNegativeIds) {
    addPetRows("71,72,73", "", 100);
    addPetSkill(71, 3, "Bite", "1,3");
    // Skill 72 has a row of level 5 only: the level-3 pet finds none.
    addPetSkill(72, 5, "Roar", "1,4");
    addPetSkill(73, 3, "Dash", "1,2");
    // The explanation is found by the pet skill's positive ID. Skill 71 gets no such row and still
    // joins the list.
    auto* explain = new XQBExplainMst();
    explain->setXqbID(73);
    explain->setExplainText1("runs through");
    XQBExplainMstList::shared()->storeRecord(explain);
    engine::RefPtr<SummonerUnit> unit = summoner(1, 1, true);
    ASSERT_NE(unit->getPetUnit(), nullptr);
    EXPECT_EQ(unit->getPetUnit()->getUserUnitID(), "P_" + std::to_string(kArms));
    EXPECT_EQ(unit->getPetUnit()->getMasterUnit(), unit.get());
    std::vector<int> ids;
    for (const AltSkillMst* alt : unit->getUniqueSkillList()) ids.push_back(alt->getAltSkillID());
    // Pet skill IDs are negated in the master's list, in the order of the pet's skill text. As 72
    // is left out, -73 follows -71 directly and Dash sits at index 1 below.
    ASSERT_EQ(ids, (std::vector<int>{-71, -73}));
    const AltSkillMst* dash = unit->getUniqueSkillList().at(1);
    EXPECT_EQ(dash->getAltSkillName(), "Dash");
    EXPECT_EQ(dash->getAltType(), 2);
    // The parameter keeps the ID positive, so the pet skill can be traced back from an entry whose
    // own ID is -73.
    EXPECT_EQ(dash->getAltParam(), "73");
    EXPECT_EQ(dash->getAltPoint(), 2);
    EXPECT_EQ(dash->getAltText(), "runs through");
}

// The chase texts add up position by position: "30,10,5" and "15,5" give 30 + 15 = 45 for the
// chance, 10 + 5 = 15 for damage and 5 + 0 = 5 for criticals, a missing third number counting as
// nothing. Passive 999 has no row and adds nothing, and so does the empty pickup text of 802.
TEST_F(SummonerBattle, ThePetsPassivesAddUpAndItsAttackIsTheAffinityShareOfItsMasters) {
    addPetRows("", "801,802,999", 40);
    addPetPassive(801, "30,10,5", 2, 3, "7");
    addPetPassive(802, "15,5", 1, 0, "");
    engine::RefPtr<SummonerUnit> unit = summoner(1, 1, true);
    const PetUnit* pet = unit->getPetUnit();
    ASSERT_NE(pet, nullptr);
    EXPECT_FLOAT_EQ(pet->getPetAtkParamJudge(), 45);
    EXPECT_FLOAT_EQ(pet->getPetAtkParamDamage(), 15);
    EXPECT_FLOAT_EQ(pet->getPetAtkParamCritical(), 5);
    EXPECT_FLOAT_EQ(pet->getPetBcDropUp(), 3);
    EXPECT_FLOAT_EQ(pet->getPetHcDropUp(), 3);
    EXPECT_FLOAT_EQ(pet->getPetMaterialDropUp(), 7);
    // The product is taken before the integer division, so the share is cut only once: a total
    // attack of 55 would give 2200 / 100 = 22.
    EXPECT_EQ(pet->getAtk(), unit->getTotalAtk() * 40 / 100);
    EXPECT_EQ(pet->getType(), BattleUnit::TYPE_PET);
    EXPECT_EQ(pet->getElement(), 2);
    EXPECT_EQ(pet->getLineNum(), unit->getLineNum());
    EXPECT_TRUE(engine::adoptRef(new SummonerUnit())->getPetUnit() == nullptr);
    // The cast yields null if copyUnit builds some other kind of unit. The copy keeps the pet's ID
    // and attack but takes a user unit ID of its own.
    auto* copy = dynamic_cast<PetUnit*>(unit->getPetUnit()->copyUnit());
    ASSERT_NE(copy, nullptr) << "a pet copies into a pet";
    EXPECT_EQ(copy->getPetID(), kPet);
    EXPECT_EQ(copy->getAtk(), pet->getAtk());
    EXPECT_EQ(copy->getUserUnitID(), "CopyUnit");
}

TEST_F(SummonerBattle, APetChasesOnlyWithAChanceAndOnlyWhileItsMasterLives) {
    // A running battle supplies the enemies a pet can pick as its target.
    HarnessWorld world(sixOnSix(1));
    world.manager()->setNowTurn(1);
    struct Case {
        const char* chance;
        bool chases;
    } cases[] = {{"0", false}, {"100", true}};
    // Chances of 0 and 100 leave nothing to the dice, so the target count is certain. Each pass
    // empties the three pet lists first, because it stores rows under the same IDs with another
    // chance.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chance);
        PetAffinityMstList::shared()->removeAllObjects();
        PetMstList::shared()->removeAllObjects();
        PetPassiveSkillMstList::shared()->removeAllObjects();
        addPetRows("", "801", 100);
        addPetPassive(801, c.chance, 0, 0, "");
        engine::RefPtr<SummonerUnit> unit = summoner(1, 1, true);
        PetUnit* pet = unit->getPetUnit();
        pet->initActionAttack();
        EXPECT_EQ(pet->getTargetList().size(), c.chases ? 1u : 0u);
    }
    // The master's attack sends a waiting pet after the enemy; a dead
    // master's pet is not stepped.
    engine::RefPtr<SummonerUnit> unit = summoner(1, 1, true);
    // The rows of the last pass, with a chance of 100, are still stored, so this pet is sure to
    // chase.
    PetUnit* pet = unit->getPetUnit();
    ASSERT_TRUE(pet->isWaitAction());
    unit->initActionAttack();
    EXPECT_EQ(pet->getUnitState(), BattleUnit::STATE_MOVE_WAIT);
    EXPECT_EQ(pet->getActionType(), BattleUnit::ACTION_ATTACK);
    unit->setUnitState(BattleUnit::STATE_DEAD);
    unit->updateChild();
    EXPECT_EQ(pet->getUnitState(), BattleUnit::STATE_MOVE_WAIT);
    // Reviving the master and stepping again moves the pet on, which shows that the master's death
    // held it back in the step before.
    unit->setUnitState(BattleUnit::STATE_WAIT);
    unit->updateChild();
    EXPECT_NE(pet->getUnitState(), BattleUnit::STATE_MOVE_WAIT);
}

}  // namespace

TEST_F(SummonerBattle, ThePicturePlacesComeFromTheAppearanceAndThePetRecordAndNoVoiceIsHeard) {
    addPetRows("", "", 50);
    engine::RefPtr<SummonerUnit> unit = summoner(1, 1, true);
    PetUnit* pet = unit->getPetUnit();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(unit->getSkillCutinImgPos(), engine::Vec2()) << "no appearance yet";
    EXPECT_FLOAT_EQ(unit->getCutInImgScale(), 1.0f);
    auto image = engine::adoptRef(new ArmsImageMst());
    image->setBaseImgPos("10,20");
    image->setCutInImgPos("30,40,150");
    unit->setSummonerImageMst(image.get());
    // The pet already exists when its record is changed, yet the new places are expected from it,
    // so they must be read from the record when asked for.
    PetMstList::shared()->getObject(kPet)->setBaseImgPos("-5,7");
    PetMstList::shared()->getObject(kPet)->setCutInImgPos("1,2,80");
    // Summoner and pet are asked through the same base pointer, each answering from its own
    // source. The third number of the cut-in text is a percentage: 150 becomes a scale of 1.5 and
    // 80 becomes 0.8.
    struct Case {
        const BattleUnit* unit;
        engine::Vec2 base;
        engine::Vec2 cutin;
        float scale;
    } const cases[] = {{unit.get(), {10, 20}, {30, 40}, 1.5f}, {pet, {-5, 7}, {1, 2}, 0.8f}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.unit->getBaseImgPos(), c.base);
        EXPECT_EQ(c.unit->getSkillCutinImgPos(), c.cutin);
        EXPECT_FLOAT_EQ(c.unit->getCutInImgScale(), c.scale);
        EXPECT_TRUE(c.unit->isSkillCutin());
    }
    // These getters must return empty names even with an appearance set.
    for (const std::string& voice : {unit->getAtkStartVoiceFile(), unit->getAtkVoiceFile(), unit->getQbCutinVoiceFile(),
                                     unit->getQbVoiceFile(), unit->getDamageVoiceFile()})
        EXPECT_EQ(voice, "");
}

TEST_F(SummonerBattle, ThePetWalksInWithItsMaster) {
    addPetRows("", "", 50);
    engine::RefPtr<SummonerUnit> unit = summoner(1, 1, true);
    PetUnit* pet = unit->getPetUnit();
    ASSERT_NE(pet, nullptr);
    // Makes sure the pet's entry is not running yet, so the change below can only come from the
    // master's call.
    ASSERT_TRUE(pet->isMoveBattlePosition());
    unit->initMoveBattlePosition(false);
    EXPECT_FALSE(pet->isMoveBattlePosition()) << "the pet's own entry runs";
}
