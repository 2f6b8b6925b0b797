/*
 * Checks the unit rules against small master tables built by hand: stat growth, exp curves,
 * fusion, sale, evolution, combos and leader skills. The fixtures and tests put rows into the
 * shared lists, add owned units where a rule needs them, and then call the static rule functions,
 * which find their rows through those lists. The base set-up has to run before any row is added,
 * and a row must be in its list before the call that reads it. Expected numbers are worked out
 * from the rows, so changing a fixture row changes the results of several tests.
 */
#include <climits>

#include "RulesFixture.h"
#include "master/PassiveSkillMst.h"
#include "rules/UnitUtils.h"

namespace {

// Unit 100: max level 50, growth pattern 3, HP 100 -> 1100, ATK 10 -> 20,
// DEF 0 -> 7, MDEF 50 -> 30 (a stat that falls). Growth rows at levels 1,
// 25 (45 %) and 50 (100 %); level 10 has no row.
class UnitGrowthTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        addGrowingUnit100();
    }
    static const UnitMst* unit() { return UnitMstList::shared()->getObject(100); }
};

// The four base stats expected at one level.
struct GrowthCase {
    int level;
    int hp, atk, def, mdef;
};

TEST_F(UnitGrowthTest, BaseStatsFollowTheGrowthRowCappedAtTheMaxLevel) {
    // HP at level 25 is 100 + 1000 * 0.45 = 550. The gain is cut to a whole number before it is
    // added, which is why ATK gives 14. MDEF falls by 20 * 0.45 = 9 through the same formula.
    const GrowthCase cases[] = {
        {1, 100, 10, 0, 50},
        {25, 550, 14, 3, 41},   // 10 * 0.45 = 4.5 -> 14; 7 * 0.45 = 3.15 -> 3; 50 - 9 = 41
        {50, 1100, 20, 7, 30},
        {51, 1100, 20, 7, 30},  // above the max level: the max-level stats
        {99, 1100, 20, 7, 30},
        {10, 100, 10, 0, 50},   // no growth row: rate 0, the level-1 value
    };
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(UnitUtils::getUnitBaseHp(unit(), c.level), c.hp);
        EXPECT_EQ(UnitUtils::getUnitBaseAtk(unit(), c.level), c.atk);
        EXPECT_EQ(UnitUtils::getUnitBaseDef(unit(), c.level), c.def);
        EXPECT_EQ(UnitUtils::getUnitBaseMdef(unit(), c.level), c.mdef);
    }
    // A null unit yields 0 and does not crash.
    EXPECT_EQ(UnitUtils::getUnitBaseHp(nullptr, 10), 0);
}

TEST_F(UnitGrowthTest, AUnitRecordCachesItsBaseStatsUntilCleared) {
    auto* rec = new UserUnitInfo();
    rec->setUserUnitID("7");
    rec->setUnitID(100);
    rec->setUnitLv(25);
    EXPECT_EQ(rec->getBaseHp(), 550);
    // Changing the level does not drop the cached value. Whoever changes it has to call
    // clearBaseParam before the stats follow.
    rec->setUnitLv(50);
    EXPECT_EQ(rec->getBaseHp(), 550);  // cached
    rec->clearBaseParam();
    EXPECT_EQ(rec->getBaseHp(), 1100);
    EXPECT_EQ(rec->getBaseMDef(), 30);

    auto* summoner = new UserUnitInfo();
    // A negative user unit id marks a summoner. Its unit id of 100 has a growth row, yet the base
    // HP stays 0 until a value is set from outside.
    summoner->setUserUnitID("-2");
    summoner->setUnitID(100);
    summoner->setUnitLv(50);
    EXPECT_EQ(summoner->getBaseHp(), 0);  // summoners take their stats from the arms
    summoner->setBaseHp(321);
    EXPECT_EQ(summoner->getBaseHp(), 321);
    // Both records were made with new and put in no list, so the test gives up its own references.
    rec->release();
    summoner->release();
}


// Unit 10: max level 4, exp pattern "3" (needs 100, 200, 300 to levels 2
// to 4), QB skill 900 and SQB skill 901 (needs 10 per level on pattern 1,
// 20 on pattern 2). Unit 11 has a QB skill and no SQB skill.
class UnitRulesTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        unit(10, 4, "3", "900,901");
        unit(11, 4, "x3", "900");
        // Each row is stored under the level it leads to, so there is none for level 1: the step
        // from 1 to 2 reads the row of level 2.
        for (auto [lv, need] : {std::pair{2, 100}, {3, 200}, {4, 300}}) {
            auto* row = new UnitExpMst();
            row->setExpPatternID(3);
            row->setLv(lv);
            row->setNeedExp(need);
            UnitExpMstList::shared()->addObject(row);
        }
        // Both skills get rows for levels 2 to 10 at a flat price per level: 10 for skill 900 and
        // 20 for skill 901. The different prices show which track a call has read.
        for (auto [id, pattern] : {std::pair{900, 1}, {901, 2}}) {
            auto* skill = new SkillMst();
            skill->setSkillID(id);
            skill->setExpPatternID(pattern);
            SkillMstList::shared()->addObject(id, skill);
            for (int lv = 2; lv <= 10; ++lv) {
                auto* row = new SkillExpMst();
                row->setExpPatternID(pattern);
                row->setLv(lv);
                row->setNeedExp(10 * pattern);
                SkillExpMstList::shared()->addObject(row);
            }
        }
    }
    // Adds the row to the shared list and returns it, so a test can go on setting fields such as
    // the element or rarity.
    static UnitMst* unit(int id, int maxLv, const char* expPattern, const char* skills) {
        auto* u = new UnitMst();
        u->setUnitID(id);
        u->setMaxLv(maxLv);
        u->setExpPatternID(expPattern);
        u->setSkillInfo(skills);
        UnitMstList::shared()->addObject(u);
        return u;
    }
    // The record is registered by its id, so the rules that count or look up owned units see it as
    // well.
    static UserUnitInfo* owned(const std::string& id, int unitID, int lv, int exp) {
        UserUnitInfo* u = addUserUnit(id, unitID);
        u->setUnitLv(lv);
        u->setExp(exp);
        return u;
    }
    // A rate of 100 makes the row certain; a test that wants the uncertain kind lowers it
    // afterwards. Fields not set here keep their defaults until a test fills them in.
    static MixInfoMst* mixRow(int materialType, int conditionKind, int conditionValue, int rewardKind, int base) {
        auto* row = new MixInfoMst();
        row->setMixKind(10);
        row->setMaterialType(materialType);
        row->setConditionKind(conditionKind);
        row->setConditionValue(conditionValue);
        row->setRewardKind(rewardKind);
        row->setBaseAmount(base);
        row->setRate(100);
        MixInfoMstList::shared()->addObject(row);
        return row;
    }
};

// At level 2 with 50 exp the row of level 3 needs 200, so 150 remain and 25 percent is done. At
// the max level there is no next row: need and rest are -1, the percentage is full and the text is
// dashes, whatever exp the unit carries.
TEST_F(UnitRulesTest, TheExpCurveReadsTheNextLevelsRow) {
    struct Case {
        int lv, exp;
        int need, rest;
        float per;
        const char* text;
    } cases[] = {
        {1, 0, 100, 100, 0.0f, "100"},
        {1, 100, 100, 0, 100.0f, "0"},
        {2, 50, 200, 150, 25.0f, "150"},
        {3, 0, 300, 300, 0.0f, "300"},  // max level - 1 reads the max level's row
        {4, 0, -1, -1, 100.0f, "-----"},
        {4, 999, -1, -1, 100.0f, "-----"},
    };
    for (const Case& c : cases) {
        // Folds level and exp into one number for the failure message: level 2 with 50 exp reads
        // 2050.
        SCOPED_TRACE(c.lv * 1000 + c.exp);
        EXPECT_EQ(UnitUtils::getLvUpNeedUnitExp(10, c.lv), c.need);
        EXPECT_EQ(UnitUtils::getRestUnitExp(10, c.lv, c.exp), c.rest);
        EXPECT_FLOAT_EQ(UnitUtils::getRestUnitExpPer(10, c.lv, c.exp), c.per);
        EXPECT_EQ(UnitUtils::getRestUnitExpForString(10, c.lv, c.exp), c.text);
    }
    EXPECT_EQ(UnitUtils::getLvUpNeedUnitExp(11, 1), 0);  // "x3" is no number: pattern 0 has no rows
    // A unit without a master row gives 0, which differs from the -1 of a unit at its max level.
    EXPECT_EQ(UnitUtils::getMaxLv(12345), 0);
    EXPECT_EQ(UnitUtils::getLvUpNeedUnitExp(12345, 1), 0);

    // The rest of the current step plus every later step: 150 to level 3 and 300 to level 4. At
    // the max level this total is 0, not -1.
    EXPECT_EQ(UnitUtils::getRestUnitExpLvMax(owned("1", 10, 2, 50)), 150 + 300);
    EXPECT_EQ(UnitUtils::getRestUnitExpLvMax(owned("2", 10, 4, 0)), 0);
}

TEST_F(UnitRulesTest, OneQbCounterFeedsTheQbThenTheSqbTrack) {
    UserUnitInfo* u = owned("1", 10, 1, 0);
    // The counter holds the exp within the current level: 4 of 10 leaves 6 and makes 40 percent.
    u->setQbSkillLv(3);
    u->setQbExp(4);
    EXPECT_EQ(UnitUtils::getLvUpNeedUnitSkillExp(u), 10);
    EXPECT_EQ(UnitUtils::getRestUnitSkillExp(u), 6);
    EXPECT_FLOAT_EQ(UnitUtils::getRestUnitSkillExpPer(u), 40.0f);
    EXPECT_EQ(UnitUtils::getRestUnitSkillExpForString(u), "6");
    EXPECT_EQ(UnitUtils::getRestUnitSkillExpLvMax(u), 6 + 10 * 6);  // levels 4 to 9 still to go

    // With the QB track at level 10 the same counter counts for the SQB track, at 20 per level.
    // Level 9 is one step from the end, so the rest of the step and the rest to the top are both
    // 15.
    u->setQbSkillLv(10);
    u->setSqbSkillLv(9);
    u->setQbExp(5);
    EXPECT_EQ(UnitUtils::getLvUpNeedUnitSkillExp(u), 20);
    EXPECT_EQ(UnitUtils::getRestUnitSkillExp(u), 15);
    EXPECT_EQ(UnitUtils::getRestUnitSkillExpLvMax(u), 15);

    // Both tracks are full now, and the counter still at 5 no longer matters.
    u->setSqbSkillLv(10);
    EXPECT_EQ(UnitUtils::getRestUnitSkillExp(u), 0);
    EXPECT_FLOAT_EQ(UnitUtils::getRestUnitSkillExpPer(u), 100.0f);
    EXPECT_EQ(UnitUtils::getRestUnitSkillExpForString(u), "-----");

    // QB level 10 and no SQB skill: nothing rests, the track is full.
    UserUnitInfo* single = owned("2", 11, 1, 0);
    single->setQbSkillLv(10);
    EXPECT_EQ(UnitUtils::getRestUnitSkillExp(single), 0);
    EXPECT_FLOAT_EQ(UnitUtils::getRestUnitSkillExpPer(single), 100.0f);
    // The text is "0" here, not the dashes shown when both tracks are full.
    EXPECT_EQ(UnitUtils::getRestUnitSkillExpForString(single), "0");
    // The overload by skill id and level tells two cases apart: -1 for a known skill at its top
    // level, 0 for a skill without a row.
    EXPECT_EQ(UnitUtils::getLvUpNeedUnitSkillExp(900, 10), -1);
    EXPECT_EQ(UnitUtils::getLvUpNeedUnitSkillExp(999, 1), 0);
}

TEST_F(UnitRulesTest, TheWorkedFusionRow) {
    UnitMst* target = UnitMstList::shared()->getObject(10);
    target->setElement(2);
    UnitMst* material = unit(20, 10, "1", "");
    material->setElement(2);
    material->setRare(3);
    // The material brings 1000 exp, of which 10 percent is 100. With the base of 100 that makes
    // 200, and the same-element rate of 150 percent lifts it to 300. The second amount is 50
    // percent of the 200.
    MixInfoMst* row = mixRow(10, 2, 20, 71, 100);
    row->setMaterialExpRate(10);
    row->setZodRate(50);
    row->setZodBase(0);
    row->setSameElementRate(150);
    UserUnitInfo* t = owned("1", 10, 1, 0);
    // Distinct starting values show that the results are added to what the caller passes in, and
    // that outputs without a matching row are left alone.
    int v[6] = {1, 2, 3, 4, 5, 6};
    UnitUtils::getMixInfo(t, 10, 20, 1000, 0, v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_EQ(v[0], 1 + 300);
    EXPECT_EQ(v[2], 3 + 100);  // zod from the amount before the element bonus
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[3], 4);
    EXPECT_EQ(v[4], 5);
    EXPECT_EQ(v[5], 6);

    // Another element: no bonus; a rate below 100 is counted apart.
    material->setElement(3);
    // At 99 the exp goes to the fifth output instead of the first, and without the element bonus
    // it stays 200. The third output is still 100.
    row->setRate(99);
    int w[6] = {0, 0, 0, 0, 0, 0};
    UnitUtils::getMixInfo(t, 10, 20, 1000, 0, w[0], w[1], w[2], w[3], w[4], w[5]);
    EXPECT_EQ(w[0], 0);
    EXPECT_EQ(w[4], 200);
    EXPECT_EQ(w[2], 100);
}

// At most one row is returned for each reward kind. With the fifth argument true, the condition
// kind 3 row wins over the rarity row for reward 71; with false, the rarity row is used.
TEST_F(UnitRulesTest, FusionRowsByConditionPriority) {
    MixInfoMst* byRarity = mixRow(10, 1, 3, 71, 1);
    MixInfoMst* byCategory = mixRow(10, 3, 3, 71, 2);
    MixInfoMst* qbFirst = mixRow(10, 1, 3, 72, 3);
    mixRow(10, 1, 3, 72, 4);  // the same kind later in the file: the first stays
    mixRow(22, 2, 3, 71, 5);  // another material type
    std::vector<MixInfoMst*> rows = UnitUtils::getMixInfoMst(10, 10, 77, 3, true, false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], byCategory);
    EXPECT_EQ(rows[1], qbFirst);
    rows = UnitUtils::getMixInfoMst(10, 10, 77, 3, false, false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], byRarity);
    EXPECT_TRUE(UnitUtils::getMixInfoMst(10, 10, 77, 0, false, false).empty());  // rarity 0 never matches kind 1
}

TEST_F(UnitRulesTest, AMaterialListMultipliesByItsCount) {
    auto* element = new ElementItemMst();
    element->setItemID(600);
    ElementItemMstList::shared()->addObject(600, element);
    // One item is worth 40 and, at 10 percent, 4 of the third output. Three of them make 120 and
    // 12.
    MixInfoMst* row = mixRow(22, 2, 600, 71, 40);
    row->setZodRate(10);
    row->setMaterialExpRate(50);
    mixRow(22, 1, 0, 72, 7);  // rarity rows never match an element item
    auto* pick = new UserMaterialInfo();
    // Type and target id must match the fusion row's material type and condition value, or the
    // pick finds no row.
    pick->setCommonType(22);
    pick->setTargetID(600);
    pick->setPossessionCnt(3);
    UserMaterialInfoList::shared()->addObject(pick);
    int v[6] = {0, 0, 0, 0, 0, 0};
    const std::vector<UserMaterialInfo*> picks(UserMaterialInfoList::shared()->begin(),
                                               UserMaterialInfoList::shared()->end());
    UnitUtils::getMixInfo(owned("1", 10, 1, 0), picks, v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_EQ(v[0], 120);  // an element item brings no exp of its own: base 40, three times
    EXPECT_EQ(v[2], 12);
    EXPECT_EQ(v[1], 0);
}

// The flags are bits that add up: 1 for a favourite and 2 for a party member give 3, and the
// message joins one text for each set bit in that order.
TEST_F(UnitRulesTest, SaleRefusalFlagsAndTheirMessage) {
    TextManager::shared()->addLines({"UNIT_NOT_PERMIT_APPEND_FAVORITE,Favourite.",
                                     "UNIT_NOT_PERMIT_APPEND_NORMAL_PARTY,In a party.",
                                     "UNIT_NOT_PERMIT_APPEND_MINIMUM,Too few."});
    UserState::shared()->setFunctionType(1);
    UserUnitInfo* fav = owned("1", 10, 1, 0);
    fav->setFavorite(1);
    owned("2", 10, 1, 0);
    owned("3", 10, 1, 0);
    addDeck(1, 0, {"1"});
    const int flags = UnitUtils::checkPermitUnitSell(fav, 0);
    EXPECT_EQ(flags, 3);
    EXPECT_EQ(UnitUtils::getNotPermitAppendMessage(flags), "Favourite.In a party.");
    EXPECT_EQ(UnitUtils::getNotPermitAppendMessage(0), "");

    UserUnitInfo* last = UserUnitInfoList::shared()->getObjectWithUserUnitID("3");
    EXPECT_EQ(UnitUtils::checkPermitUnitSell(last, 1), 0);
    // Three units are owned. With two already counted for sale, this one would leave none; with
    // one counted, as above, a unit still remains.
    EXPECT_EQ(UnitUtils::checkPermitUnitSell(last, 2), 8);  // it would be the last owned unit
    // The caution flag sits on the master row, so it affects every owned unit with id 10.
    UnitMstList::shared()->getObject(10)->setCautionFlag(2);
    EXPECT_EQ(UnitUtils::checkPermitUnitSell(last, 1), 16);
}

TEST_F(UnitRulesTest, SaleValuesSkipUnitsWithoutARow) {
    // Point type 30 feeds the sale price and 33 the dedicate points. Both rows match unit 10 by
    // its id.
    for (auto [pointType, value] : {std::pair{30, 250}, {33, 7}}) {
        auto* row = new PointExchangeMst();
        row->setTargetType(10);
        row->setConditionType(2);
        row->setConditionValue(10);
        row->setPointType(pointType);
        row->setValue(value);
        PointExchangeMstList::shared()->addObject(row);
    }
    // Two units with id 10 give 2 * 250 and 2 * 7. The third has no master row and adds nothing,
    // without spoiling the total.
    std::vector<UserUnitInfo*> units{owned("1", 10, 1, 0), owned("2", 10, 1, 0), owned("3", 4040, 1, 0)};
    EXPECT_EQ(UnitUtils::getSellPrice(units), 500);
    EXPECT_EQ(UnitUtils::getDedicatePoint(units), 14);
    EXPECT_EQ(UnitUtils::getSellPrice(UnitMstList::shared()->getObject(10)), 250);
}

TEST_F(UnitRulesTest, ASaleTotalBeyondIntStopsAtItsLimit) {
    for (auto [pointType, value] : {std::pair{30, INT_MAX}, {33, INT_MIN}}) {
        auto* row = new PointExchangeMst();
        row->setTargetType(10);
        row->setConditionType(2);
        row->setConditionValue(10);
        row->setPointType(pointType);
        row->setValue(value);
        PointExchangeMstList::shared()->addObject(row);
    }
    // Two units are the fewest that push the sum past either limit. The total has to stay at the
    // limit and not wrap round to the other sign.
    std::vector<UserUnitInfo*> units{owned("1", 10, 1, 0), owned("2", 10, 1, 0)};
    EXPECT_EQ(UnitUtils::getSellPrice(units), INT_MAX);
    EXPECT_EQ(UnitUtils::getDedicatePoint(units), INT_MIN);
}

TEST_F(UnitRulesTest, TheEvolutionLineStopsAfterTenSteps) {
    // Fifteen recipes link 101 through to 116, more than the walk will follow. The step limit also
    // bounds a walk over recipes that lead back to an earlier unit.
    for (int id = 101; id <= 115; ++id) {
        auto* row = new UnitClassUpMst();
        row->setUnitID(id);
        row->setClassUpUnitID(id + 1);
        UnitClassUpMstList::shared()->addObject(row);
    }
    const std::vector<int> line = UnitUtils::getEvoUnitList(101);
    // The starting unit plus ten steps makes eleven entries, ending at 111. A unit with no recipe,
    // such as 116, gives a line of just itself.
    ASSERT_EQ(line.size(), 11u);
    EXPECT_EQ(line.front(), 101);
    EXPECT_EQ(line.back(), 111);
    EXPECT_EQ(UnitUtils::getEvoUnitList(116), std::vector<int>{116});
    // The evolution check needs both a recipe and the max level: 105 passes at 40 and not at 39,
    // while unit 10 is at its max level but has no recipe.
    unit(105, 40, "1", "");
    EXPECT_TRUE(UnitUtils::checkIsEvoLevel(105, 40));
    EXPECT_FALSE(UnitUtils::checkIsEvoLevel(105, 39));
    EXPECT_FALSE(UnitUtils::checkIsEvoLevel(10, 4));  // no recipe
}

TEST_F(UnitRulesTest, CombosDictionaryAndNewUnits) {
    auto* xqb = new XQBMst();
    // Each pair is a type and an id: type 10 names a unit and type 20 a skill. Id 500 therefore
    // counts as a skill and not as a unit.
    xqb->setActivateCond("10:11,20:500");
    XQBMstList::shared()->addObject(xqb);
    auto* evo = new UnitClassUpMst();
    evo->setUnitID(10);
    evo->setClassUpUnitID(11);
    UnitClassUpMstList::shared()->addObject(evo);
    EXPECT_TRUE(UnitUtils::isXqbUnit(xqb, 11));
    EXPECT_FALSE(UnitUtils::isXqbUnit(xqb, 500));
    EXPECT_TRUE(UnitUtils::isXqbSkill(20, 500));
    // Unit 10 is not named in the condition itself. It counts only when the flag lets the
    // evolution line be followed, since it evolves into 11.
    EXPECT_FALSE(UnitUtils::isXqbSkillUnit(UnitMstList::shared()->getObject(10), false));
    EXPECT_TRUE(UnitUtils::isXqbSkillUnit(UnitMstList::shared()->getObject(10), true));

    UnitMstList::shared()->getObject(10)->setDictionaryBit(0);
    UnitMstList::shared()->getObject(11)->setDictionaryBit(1);
    EXPECT_FALSE(UnitUtils::isDictionaryEntry(10));  // no switch group 50 yet
    auto* group = new UserSwitchInfo();
    group->setGroupID(50);
    // Bits are counted from the high end of the digit: 8 is 1000 in binary, so bit 0 is set and
    // bit 1, which belongs to unit 11, is not.
    group->setValue("8");  // bit 0 only
    UserSwitchInfoList::shared()->addObject(50, group);
    EXPECT_TRUE(UnitUtils::isDictionaryEntry(10));
    EXPECT_FALSE(UnitUtils::isDictionaryEntry(11));

    UserState::shared()->addNewUserUnitIdList("42");
    EXPECT_TRUE(UnitUtils::isNewUserUnitId("42"));
    // Ids are compared whole, so "4" does not match the stored "42".
    EXPECT_FALSE(UnitUtils::isNewUserUnitId("4"));
}

TEST_F(UnitRulesTest, ALeaderSkillComesFromTheUnitOrTheSummonersArms) {
    for (int id : {70, 71}) {
        auto* skill = new LeaderSkillMst();
        skill->setLeaderSkillID(id);
        LeaderSkillMstList::shared()->addObject(skill);
    }
    // Of several ids the first one is used, so the unit gets 70 although 71 has a row too.
    UnitMstList::shared()->getObject(10)->setLeaderSkillInfo("70,71");
    auto* arms = new ArmsMst();
    arms->setArmsID(3001);
    arms->setLeaderSkillInfo("71");
    ArmsMstList::shared()->addObject(3001, arms);
    UserUnitInfo* u = owned("1", 10, 1, 0);
    ASSERT_NE(UnitUtils::getLeaderSkillMst(u), nullptr);
    EXPECT_EQ(UnitUtils::getLeaderSkillMst(u)->getLeaderSkillID(), 70);
    // For a summoner the unit id is looked up among the arms, which is why 3001 needs no unit row.
    // A unit with no row at all, or a null record, gives null.
    UserUnitInfo* summoner = owned("-1", 3001, 1, 0);
    ASSERT_NE(UnitUtils::getLeaderSkillMst(summoner), nullptr);
    EXPECT_EQ(UnitUtils::getLeaderSkillMst(summoner)->getLeaderSkillID(), 71);
    EXPECT_EQ(UnitUtils::getLeaderSkillMst(owned("2", 4040, 1, 0)), nullptr);
    EXPECT_EQ(UnitUtils::getLeaderSkillMst(nullptr), nullptr);
}

}  // namespace
