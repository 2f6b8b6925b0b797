/*
 * Checks how a unit's table row is turned into a player's unit record, and how summoner ids map to
 * the negative user unit ids that stand for them. One growing unit is put into the shared table
 * before each record test, and the record is worked out from that row and a level. The id
 * conversions use fixed texts and numbers and need no table row.
 */
#include <gtest/gtest.h>

#include <string>

#include "RulesFixture.h"
#include "rules/GameUtils.h"

namespace {

// Unit 100: HP 100 to 1100, ATK 10 to 20, DEF 0 to 7, MDEF 50 to 30 over
// levels 1 to 50 (growth 45 % at level 25), two extra sphere slots.
class UnitCopies : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        // The 2 is the number of extra sphere slots, which the record later shows as 3.
        addGrowingUnit100(2);
    }
    static const UnitMst* row() { return UnitMstList::shared()->getObject(100); }
};

// Growth is a share of the distance from first to last value, with the fraction dropped. At level
// 25 HP is 100 + 1000 * 0.45 = 550, ATK 14.5 becomes 14 and DEF 3.15 becomes 3. MDEF falls, from
// 50 by 9 to 41.
TEST_F(UnitCopies, AUnitRowBecomesARecordAtALevelOrAtItsMaximum) {
    struct Case {
        const char* name;
        bool atMax;
        int level;
        int lv, hp, atk, def, mdef;
    } const cases[] = {
        {"growth formula at 25", false, 25, 25, 550, 14, 3, 41},
        {"level 1", false, 1, 1, 100, 10, 0, 50},
        {"the maximum ignores the level", true, 5, 50, 1100, 20, 7, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserUnitInfo* unit = GameUtils::copyUnitInfo(row(), c.atMax, c.level);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->getUserUnitID(), "0");
        EXPECT_EQ(unit->getUnitID(), 100);
        EXPECT_EQ(unit->getUnitLv(), c.lv);
        EXPECT_EQ(unit->getBaseHp(), c.hp);
        EXPECT_EQ(unit->getBaseAtk(), c.atk);
        EXPECT_EQ(unit->getBaseDef(), c.def);
        EXPECT_EQ(unit->getBaseMDef(), c.mdef);
        EXPECT_EQ(unit->getQbSkillLv(), 1);
        EXPECT_EQ(unit->getSqbSkillLv(), 1);
        EXPECT_EQ(unit->getQbExp(), 0);
        EXPECT_EQ(unit->getExp(), 0);
        EXPECT_EQ(unit->getSphereCnt(), 3);  // the row's extra slots + 1
        EXPECT_EQ(unit->getUnitImgType(), 0);
        EXPECT_EQ(UserUnitInfoList::shared()->getCount(), 0);  // not added anywhere
    }
    EXPECT_EQ(GameUtils::copyUnitInfo(nullptr, false, 1), nullptr);
}

TEST_F(UnitCopies, SummonerIdsAndTheirUserUnitIds) {
    struct Case {
        const char* userUnitID;
        int summonerID;
    } const cases[] = {{"-1", 1}, {"-2", 2}, {"-3", 3}, {"12345", 0}, {"", 0}, {"-4", 0}, {"-1 ", 0}};
    // The whole text has to match: "-1 " with a trailing space gives 0, though a plain number
    // parse would read it as -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userUnitID);
        EXPECT_EQ(GameUtils::convertUserUnitIDToSummonerID(c.userUnitID), c.summonerID);
    }
    EXPECT_EQ(GameUtils::convertSummonerIDToUserUnitID(1), "-1");
    EXPECT_EQ(GameUtils::convertSummonerIDToUserUnitID(3), "-3");
    EXPECT_EQ(GameUtils::convertSummonerIDToUserUnitID(4), "");
    EXPECT_EQ(GameUtils::convertSummonerIDToUserUnitID(0), "");
    EXPECT_EQ(GameUtils::convertSummonerIDToUserUnitID(-1), "");
}

}  // namespace
