/*
 * Checks how a summoner's arms turn into stats and a unit record, and which skills a pet gives its
 * summoner. The first fixture stores arms, growth rows and optional entries or equipment, and the
 * tests read them back through SummonerUnitUtils and GameUtils. The second fixture stores pet
 * skill rows and compares the names of the rows returned, in order. All rows live in shared lists
 * that the code under test reads for itself, so they must be added before the call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "master/PetMst.h"
#include "RulesFixture.h"
#include "player/UserFavoriteInfoList.h"
#include "player/UserPetInfoList.h"
#include "player/UserSummonerInfo.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"

namespace {

// Arms 101 (summoner 1): max level 80, growth pattern 2, HP 100 -> 900,
// ATK 50 -> 450, DEF 30 -> 300, MDEF 200 -> 20 (a stat that falls); growth
// rows at levels 40 (33 %), 80 (100 %) and 90 (120 %, past the maximum),
// none at level 10. Arms 102 is summoner 2's.
class SummonerArms : public RulesFixture {
protected:
    // The growth rows carry the same maximum level 80 and pattern 2 as arms 101, which is how the
    // two belong together. Arms 102 has no stats because its tests look only at whose record comes
    // out.
    void SetUp() override {
        RulesFixture::SetUp();
        tv2test::addArmsRow({101, 1, 80, 2, {100, 900}, {50, 450}, {30, 300}, {200, 20}});
        tv2test::addArmsRow({102, 2, 0, 0, {}, {}, {}, {}});
        tv2test::addArmsGrowth(80, 2, {{40, 33}, {80, 100}, {90, 120}});
    }
    static const ArmsMst* sword() { return ArmsMstList::shared()->getObject(101); }
    static UserArmsInfo* ownArms(const std::string& userArmsId, int armsId, int lv) {
        return tv2test::addUserArms(userArmsId, armsId, lv);
    }
    // The one number serves as function type and as summoner id, so entry 1 is summoner 1's and
    // entry 2 summoner 2's.
    static void wields(int functionType, const std::string& userArmsId) {
        tv2test::addSummonerEntry(functionType, functionType, userArmsId);
    }
    static void equips(int functionType, const std::string& userArmsId, const std::string& skills) {
        tv2test::addSummonerEquip(functionType, userArmsId, skills);
    }
};

// A stat is the first value plus the growth percentage of the difference. HP at level 40 is 100 +
// 800 * 33 / 100 = 364. The difference is what gets truncated, towards zero: MDEF is 200 - 59.4,
// taken as 200 - 59 = 141. At 120 % it is 200 - 216 = -16, and a negative result is kept.
TEST_F(SummonerArms, BaseStatsFollowTheGrowthRowOfTheUnclampedLevel) {
    struct Case {
        const char* name;
        int level;
        int hp, atk, def, mdef;
    } const cases[] = {
        {"33 % at 40, truncated", 40, 364, 182, 119, 141},
        {"the maximum level", 80, 900, 450, 300, 20},
        {"past the maximum: 120 %, not held", 90, 1060, 530, 354, -16},
        {"no growth row: the level-1 value", 10, 100, 50, 30, 200},
        {"no row past the maximum either", 85, 100, 50, 30, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SummonerUnitUtils::getArmsBaseHp(sword(), c.level), c.hp);
        EXPECT_EQ(SummonerUnitUtils::getArmsBaseAtk(sword(), c.level), c.atk);
        EXPECT_EQ(SummonerUnitUtils::getArmsBaseDef(sword(), c.level), c.def);
        EXPECT_EQ(SummonerUnitUtils::getArmsBaseMDef(sword(), c.level), c.mdef);
    }
    EXPECT_EQ(SummonerUnitUtils::getArmsBaseHp(nullptr, 40), 0);
    EXPECT_EQ(SummonerUnitUtils::getArmsBaseMDef(nullptr, 40), 0);
}

TEST_F(SummonerArms, AGrowthRateBeyondReasonIsHeldInsideTheIntRange) {
    // HP would gain 800 * 2000000000 / 100 = 16000000000, far beyond an int, and MDEF would fall
    // by 3600000000. Both ends have to be clamped; a wrapped value would have the wrong size or
    // sign.
    tv2test::addArmsGrowth(80, 2, {{99, 2000000000}});
    EXPECT_EQ(SummonerUnitUtils::getArmsBaseHp(sword(), 99), INT_MAX);
    EXPECT_EQ(SummonerUnitUtils::getArmsBaseMDef(sword(), 99), INT_MIN);  // the falling stat
}

// Follows one arms through the whole copy: level and experience as they are, stats from the growth
// row of level 40, and skills from the equipment.
TEST_F(SummonerArms, AnArmsBecomesItsSummonersUnitRecord) {
    UserArmsInfo* arms = ownArms("a1", 101, 40);
    arms->setExp(1200);
    arms->setQbLv(10);
    arms->setSqbLv(-2);
    arms->setQbExp(30);
    arms->setReceiveDate(1704164645);
    // Type 2's equipment is stored first, so taking the first match for "a1" would give 900 in
    // place of 700 and 701.
    equips(2, "a1", "900");
    equips(1, "a1", "700,701");

    UserUnitInfo* unit = GameUtils::copyUnitInfo(arms);
    ASSERT_NE(unit, nullptr);
    // The record's id is the summoner's id made negative, "-1" here and "-2" for summoner 2 below.
    EXPECT_EQ(unit->getUserUnitID(), "-1");
    EXPECT_TRUE(unit->isSummoner());
    EXPECT_EQ(unit->getUnitID(), 101);
    EXPECT_EQ(unit->getUnitLv(), 40);
    EXPECT_EQ(unit->getExp(), 1200);
    EXPECT_EQ(unit->getBaseHp(), 364);
    EXPECT_EQ(unit->getBaseAtk(), 182);
    EXPECT_EQ(unit->getBaseDef(), 119);
    EXPECT_EQ(unit->getBaseMDef(), 141);
    EXPECT_EQ(unit->getQbSkillLv(), 10);
    EXPECT_EQ(unit->getSqbSkillLv(), 0);  // never below 0
    EXPECT_EQ(unit->getQbExp(), 30);
    EXPECT_EQ(unit->getReceiveDate(), 1704164645);
    EXPECT_EQ(unit->getUserArmsID(), "a1");
    EXPECT_EQ(unit->getArmsSkillIDArray(), (std::vector<int>{700, 701}));  // function type 1's
    EXPECT_EQ(UserUnitInfoList::shared()->getCount(), 0);  // not added anywhere

    // The heroine's arms, without equipment.
    UserUnitInfo* heroine = GameUtils::copyUnitInfo(ownArms("a2", 102, 1));
    ASSERT_NE(heroine, nullptr);
    EXPECT_EQ(heroine->getUserUnitID(), "-2");
    EXPECT_TRUE(heroine->getArmsSkillIDArray().empty());
    // The cast gives the null pointer the type that selects the overload for an arms record.
    EXPECT_EQ(GameUtils::copyUnitInfo(static_cast<UserArmsInfo*>(nullptr)), nullptr);
}

TEST_F(SummonerArms, TheSummonersRecordHasItsArmsFavourite) {
    UserUnitInfo* unit = GameUtils::copyUnitInfo(ownArms("a1", 101, 1));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getFavorite(), 0);
    // Changed after the copy was made: the record looks up its arms' flag at each call and does
    // not keep the value from the time of copying.
    UserArmsInfoList::shared()->getObjectAtUserArmsID("a1")->setFavorite(1);
    EXPECT_EQ(unit->getFavorite(), 1);
    unit->setFavorite(0);  // written to the arms' flag, not to a unit "-1"
    EXPECT_EQ(UserFavoriteInfoList::shared()->isFavoriteArms("a1"), 0);
    EXPECT_TRUE(UserFavoriteInfoList::shared()->getKeys(UserFavoriteInfoList::kUnit).empty());
}

TEST_F(SummonerArms, ASummonerWithoutAnEntryOrArmsHasNoRecord) {
    ownArms("a1", 101, 40);
    ownArms("a2", 102, 5);
    wields(1, "a1");
    wields(2, "a2");
    // A second entry for summoner 2 names arms that are not in the store. The cases below still
    // expect "a2".
    wields(2, "gone");
    struct Case {
        int functionType, summonerID;
        const char* userArmsID;  // nullptr: no record
    } const cases[] = {
        {1, 1, "a1"}, {0, 1, "a1"}, {1, -1, "a1"},  // the summoner's id as a number either way
        {2, 2, "a2"}, {0, 2, "a2"}, {1, 2, nullptr}, {2, 1, nullptr}, {1, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.functionType) + " " + std::to_string(c.summonerID));
        UserUnitInfo* unit = GameUtils::copyUnitInfo(c.functionType, c.summonerID);
        if (!c.userArmsID) {
            EXPECT_EQ(unit, nullptr);
            continue;
        }
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->getUserArmsID(), c.userArmsID);
    }
    // An entry whose arms has left the store.
    UserArmsInfoList::shared()->removeAllObjects();
    EXPECT_EQ(GameUtils::copyUnitInfo(1, 1), nullptr);
}

// Pet 10's skills: 5 from levels 1 and 10, 2 from level 3, 7 from levels 1
// and 20, each row at most once; pet 20's skill 8 from level 1.
class SummonerPetSkills : public RulesFixture {
protected:
    // Skill 5 is stored before skill 2, so a list in storage order would differ from the expected
    // order by skill id.
    void SetUp() override {
        RulesFixture::SetUp();
        for (const auto& r : {Row{5, 10, 1, "glow"}, Row{5, 10, 10, "glow 2"}, Row{2, 10, 3, "nose"},
                              Row{7, 10, 1, "breath"}, Row{7, 10, 20, "breath 2"}, Row{8, 20, 1, "gust"},
                              Row{7, 10, 20, "breath 2 again"}}) {
            auto* row = new PetSkillMst();
            row->setSkillId(r.skill);
            row->setPetId(r.pet);
            row->setLv(r.lv);
            row->setName(r.name);
            PetSkillMstList::shared()->addObject(row);
        }
    }
    struct Row {
        int skill, pet, lv;
        const char* name;
    };
    // Names differ from row to row, which lets one comparison check both the choice of rows and
    // their order.
    static std::vector<std::string> names(const engine::RefVector<PetSkillMst>& rows) {
        std::vector<std::string> out;
        for (const PetSkillMst* r : rows) out.push_back(r->getName());
        return out;
    }
};

// At level 10 skill 5 has rows from levels 1 and 10 and the higher one, "glow 2", wins, while
// skill 7 stays at "breath" because its next row needs level 20. Level 0 reaches no row and gives
// an empty list.
TEST_F(SummonerPetSkills, EachSkillsHighestRowThePetHasReachedBySkillId) {
    struct Case {
        int level;
        std::vector<std::string> skills;
    } const cases[] = {
        {0, {}},
        {1, {"glow", "breath"}},
        {3, {"nose", "glow", "breath"}},
        {10, {"nose", "glow 2", "breath"}},
        {99, {"nose", "glow 2", "breath 2"}},  // the earlier of the two level-20 rows
    };
    for (const Case& c : cases) {
        EXPECT_EQ(names(SummonerUnitUtils::getPetSkillList(10, c.level)), c.skills) << c.level;
    }
    EXPECT_EQ(names(SummonerUnitUtils::getPetSkillList(20, 5)), (std::vector<std::string>{"gust"}));
    EXPECT_TRUE(SummonerUnitUtils::getPetSkillList(30, 5).empty());
}

TEST_F(SummonerPetSkills, ASummonersListIsItsPetsAtThePetsLevel) {
    EXPECT_TRUE(SummonerUnitUtils::getPetSkillList(1).empty()) << "no pet";
    // Pet 10 belongs to summoner 1 at level 3 and pet 20 to summoner 2 at level 1. The list for
    // summoner 1 must therefore equal that of pet 10 at level 3.
    tv2test::addUserPet(10, 1, 3);
    tv2test::addUserPet(20, 2, 1);
    EXPECT_EQ(names(SummonerUnitUtils::getPetSkillList(1)), (std::vector<std::string>{"nose", "glow", "breath"}));
    EXPECT_EQ(names(SummonerUnitUtils::getPetSkillList(2)), (std::vector<std::string>{"gust"}));
    EXPECT_TRUE(SummonerUnitUtils::getPetSkillList(3).empty());
}

}  // namespace
