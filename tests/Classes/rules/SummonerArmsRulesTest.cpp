/*
 * Checks the arms rules of SummonerUnitUtils against small hand-built master tables and player
 * records: exp curve, evolution, fusion, sale values, lookups and recipe conversions. The
 * fixture's SetUp and static helpers put rows into shared lists, and the rules find them there by
 * id, so a row has to be added before the call that needs it. Some tests call a rule both before
 * and after adding a row to show what a missing one gives. A derived fixture stocks a box of
 * units, items and zod for the evolution checks. Where a rule answers through reference
 * parameters, the tests preset them with known values.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ArmsRecords.h"
#include "GameSwitches.h"
#include "RulesFixture.h"
#include "common/CommonUtils.h"
#include "master/MstTable.h"
#include "master/RecipeMst.h"
#include "player/UnitStatusInfo.h"
#include "player/UserSummonerInfo.h"
#include "rules/SummonerUnitUtils.h"

namespace {

using SUU = SummonerUnitUtils;

// Arms 101 (summoner 1): max level 80, exp pattern 4, element 3, rarity 5;
// arms 102 is summoner 2's; arms 103 is what 101 evolves into.
class SummonerArmsRules : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        ArmsMst* sword = tv2test::addArmsRow({101, 1, 80, 2, {100, 900}, {50, 450}, {30, 300}, {200, 20}});
        sword->setExpPatternID(4);
        sword->setElement(3);
        sword->setRare(5);
        tv2test::addArmsRow({102, 2, 60, 2, {}, {}, {}, {}});
        tv2test::addArmsRow({103, 1, 99, 2, {}, {}, {}, {}});
        // The current function type is 1, the same one heroUnit puts on its units, so an entry or
        // unit made under type 2 belongs to the other side.
        UserState::shared()->setFunctionType(1);
    }
    static ArmsMst* arms(int id) { return ArmsMstList::shared()->getObject(id); }
    // The need is stored under the level it leads to: an arms at level 40 reads the row with lv
    // 41. Rows of different patterns share one list, so both pattern and level have to match.
    static void expRow(int pattern, int lv, int need) {
        auto* row = new ArmsExpMst();
        row->setExpPatternID(pattern);
        row->setLv(lv);
        row->setNeedExp(need);
        ArmsExpMstList::shared()->addObject(row);
    }
    // The costs string is a flat run of kind and amount, so "30,5000,10,3" is 5000 of kind 30 and
    // 3 of kind 10. The materials string holds type:id:count entries, so "10:501:2,10:502:2" asks
    // for two of unit 501 and two of unit 502. A row is found by source and target arms together.
    static ArmsClassUpMst* classUp(int from, int to, const std::string& costs, const std::string& materials) {
        auto* row = new ArmsClassUpMst();
        row->setArmsID(from);
        row->setClassUpArmsID(to);
        row->setCostInfo(costs);
        row->setElemInfo(materials);
        ArmsClassUpMstList::shared()->addObject(row);
        return row;
    }
    // In these tests condition kind 1 is met by the material's rarity and kind 2 by its id. The
    // two fixed rates are percentages: a base of 100 becomes 150 exp when the elements agree, and
    // brings 10 zod either way.
    static MixInfoMst* mixRow(int materialType, int conditionKind, int conditionValue, int rewardKind, int base,
                              int rate = 100) {
        auto* row = new MixInfoMst();
        row->setMixKind(11);
        row->setMaterialType(materialType);
        row->setConditionKind(conditionKind);
        row->setConditionValue(conditionValue);
        row->setRewardKind(rewardKind);
        row->setBaseAmount(base);
        row->setRate(rate);
        row->setSameElementRate(150);
        row->setZodRate(10);
        MixInfoMstList::shared()->addObject(row);
        return row;
    }
    static UnitMst* unitRow(int id, int element, int rarity) {
        auto* u = new UnitMst();
        u->setUnitID(id);
        u->setElement(element);
        u->setRare(rarity);
        UnitMstList::shared()->addObject(u);
        return u;
    }
    // A unit of the hero's: function type and summoner 1.
    static UserUnitInfo* heroUnit(const std::string& id, int unitId) {
        UserUnitInfo* u = addUserUnit(id, unitId, 1);
        u->setFunctionType(1);
        return u;
    }
    // Stock is kept per kind as well as id, so item 700 of kind 20 and item 700 of kind 22 are two
    // records.
    static void heroItems(int kind, int itemId, int count) {
        auto* item = new UserItemInfo();
        item->setItemKind(kind);
        item->setItemId(itemId);
        item->setSummonerId(1);
        item->setPossessionCnt(count);
        UserItemInfoList::shared()->addObject(item);
    }
};

// Level 40 with 200 exp reads row 41: 500 needed, 300 left. Level 79 still finds row 80. From
// level 80 on the answer is -1, which means no further level, while 0 means that the exp row or
// arms row is missing; a caller has to tell the two apart. The percentage is 100 in both cases.
TEST_F(SummonerArmsRules, TheExpCurveEndsAtTheMaxLevel) {
    expRow(4, 41, 500);
    expRow(4, 80, 900);
    expRow(5, 41, 7);  // another pattern
    struct Case {
        const char* name;
        int armsId, lv, exp;
        int need, rest;
        float per;
    } const cases[] = {
        {"the next level's row", 101, 40, 200, 500, 300, CommonUtils::getPercent(500.0f, 200.0f)},
        {"the last level up", 101, 79, 0, 900, 900, CommonUtils::getPercent(900.0f, 0.0f)},
        {"at the max level", 101, 80, 10, -1, -1, 100.0f},
        {"past the max level", 101, 95, 10, -1, -1, 100.0f},
        {"no exp row", 101, 10, 0, 0, 0, 100.0f},
        {"no arms row", 999, 40, 0, 0, 0, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SUU::getLvUpNeedArmsExp(c.armsId, c.lv), c.need);
        EXPECT_EQ(SUU::getRestArmsExp(c.armsId, c.lv, c.exp), c.rest);
        EXPECT_FLOAT_EQ(SUU::getRestArmsExpPer(c.armsId, c.lv, c.exp), c.per);
    }
    UserArmsInfo* own = tv2test::addUserArms("a1", 101, 40);
    own->setExp(200);
    EXPECT_EQ(SUU::getLvUpNeedArmsExp(own, 40), 500);
    EXPECT_EQ(SUU::getRestArmsExp(own), 300);
    // Level and exp given in the call win over the record's: it still says level 40 with 200 exp,
    // but 80 and 0 give the max-level answer.
    EXPECT_EQ(SUU::getRestArmsExp(own, 80, 0), -1);
    EXPECT_FLOAT_EQ(SUU::getRestArmsExpPer(own, 80, 0), 100.0f);
}

TEST_F(SummonerArmsRules, EvolutionLevelNeedsTheMaxLevelAndAClassUpRow) {
    EXPECT_TRUE(SUU::checkMaxLv(101, 80));
    EXPECT_FALSE(SUU::checkMaxLv(101, 79));
    // Level 0 is the telling input here: a missing arms row read as max level 0 would make this
    // true.
    EXPECT_FALSE(SUU::checkMaxLv(999, 0));
    EXPECT_FALSE(SUU::checkIsEvoLevel(101, 80)) << "no class-up row";
    classUp(101, 103, "", "");
    EXPECT_TRUE(SUU::checkIsEvoLevel(101, 80));
    EXPECT_FALSE(SUU::checkIsEvoLevel(101, 79));
    // The record form gives the same verdict as arms id and level. The record made here stays in
    // the store, and the next check counts on it.
    EXPECT_TRUE(SUU::checkIsEvoLevel(tv2test::addUserArms("a1", 101, 80)));

    EXPECT_EQ(SUU::getUserArmsMaxLv(101), 80);
    // The result is the highest level owned, not the latest: the new arms at level 20 leaves it at
    // 80.
    tv2test::addUserArms("a2", 101, 20);
    EXPECT_EQ(SUU::getUserArmsMaxLv(101), 80);
    EXPECT_EQ(SUU::getUserArmsMaxLv(102), 0) << "no records";
}

// Both units have rarity 4 and so match the same mix row; only their element differs. For unit 500
// the exp is 100 * 150 / 100 = 150, while zod stays at 10 percent of the plain 100; taken after
// the bonus it would be 15.
TEST_F(SummonerArmsRules, FusionAddsTheSameElementBonusOnlyForAUnitOfTheArmsElement) {
    unitRow(500, 3, 4);  // the sword's element
    unitRow(501, 2, 4);
    auto* element = new ElementItemMst();
    element->setItemID(600);
    ArmsMst* fire = arms(101);
    ElementItemMstList::shared()->addObject(600, element);
    mixRow(10, 1, 4, 71, 100);
    mixRow(10, 2, 999, 71, 5000);  // a unit without a row matches nothing
    mixRow(22, 2, 600, 71, 100);
    UserArmsInfo* target = tv2test::addUserArms("a1", fire->getArmsID(), 1);
    struct Case {
        const char* name;
        int type, id;
        int exp, expZod;
    } const cases[] = {
        {"a unit of the same element", 10, 500, 150, 10},  // zod on the amount before the bonus
        {"a unit of another element", 10, 501, 100, 10},
        {"an element item: never the bonus", 22, 600, 100, 10},
        {"a unit without a unit row", 10, 999, 0, 0},
        {"an element item without a row", 22, 601, 0, 0},
        {"another material type", 20, 600, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The outputs start at distinct non-zero values because getMixInfo adds to them. The first
        // case must leave 1 + 150 = 151 and 3 + 10 = 13; a rule that assigned instead of adding
        // would fail even in the cases that bring nothing.
        int v[6] = {1, 2, 3, 4, 5, 6};
        SUU::getMixInfo(target, c.type, c.id, 0, 0, v[0], v[1], v[2], v[3], v[4], v[5]);
        EXPECT_EQ(v[0], 1 + c.exp);
        EXPECT_EQ(v[2], 3 + c.expZod);
        EXPECT_EQ(v[1], 2);
        EXPECT_EQ(v[5], 6);
    }
}

TEST_F(SummonerArmsRules, TheListFormMultipliesEachOfTheSixValuesByTheCount) {
    unitRow(500, 3, 4);
    auto* element = new ElementItemMst();
    element->setItemID(600);
    ElementItemMstList::shared()->addObject(600, element);
    // The unit brings certain exp and QB exp, the item both at a low rate.
    mixRow(10, 1, 4, 71, 100);
    mixRow(10, 1, 4, 72, 40);
    // The rate of 50 sends the item's rewards to other outputs than the unit's, so that together
    // the two materials fill all six.
    mixRow(22, 2, 600, 71, 70, 50);
    mixRow(22, 2, 600, 72, 30, 50);
    UserUnitInfo* material = heroUnit("u1", 500);
    material->setExp(1000);
    UserArmsInfo* target = tv2test::addUserArms("a1", 101, 1);

    // One of each material is summed into the same array by two calls, which works only because
    // the outputs accumulate.
    int one[6] = {0, 0, 0, 0, 0, 0};
    SUU::getMixInfo(target, 10, 500, material->getTotalExp(), material->getTotalQbExp(), one[0], one[1], one[2],
                    one[3], one[4], one[5]);
    SUU::getMixInfo(target, 22, 600, 0, 0, one[0], one[1], one[2], one[3], one[4], one[5]);
    // Without this guard a value of 0 would pass the comparison below unnoticed, since 3 * 0 is 0
    // too.
    for (int i = 0; i < 6; ++i) EXPECT_NE(one[i], 0) << "value " << i << " of one of each";

    // Both picks have a count of 3, so the whole list must come to three times the sum for one of
    // each.
    UserMaterialInfoList::shared()->addObj(10, 500, "u1", 3);
    UserMaterialInfoList::shared()->addObj(22, 600, "", 3);
    const std::vector<UserMaterialInfo*> picks(UserMaterialInfoList::shared()->begin(),
                                               UserMaterialInfoList::shared()->end());
    int three[6] = {0, 0, 0, 0, 0, 0};
    SUU::getMixInfo(target, picks, three[0], three[1], three[2], three[3], three[4], three[5]);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(three[i], 3 * one[i]) << "value " << i;
    // These forms take units without a target arms and give 0 here, although mix rows match the
    // same unit above.
    EXPECT_EQ(SUU::getMixZod({material}), 0);
    EXPECT_EQ(SUU::getMixArmExp({material}), 0);
    EXPECT_EQ(SUU::getMixSp({material}), 0);
}

// A sale price is looked up by arms id, and arms without a price add nothing: 250 + 250 + 0 = 500.
// The refusal is a set of bits, 1 for a favourite, 2 for equipped and 4 for arms that may not be
// sold, with 0 meaning that the sale is permitted.
TEST_F(SummonerArmsRules, SaleValuesAndRefusals) {
    auto* price = new PointExchangeMst();
    price->setTargetType(11);
    price->setConditionType(2);
    price->setConditionValue(101);
    price->setPointType(30);
    price->setValue(250);
    PointExchangeMstList::shared()->addObject(price);
    UserArmsInfo* a1 = tv2test::addUserArms("a1", 101, 1);
    UserArmsInfo* a2 = tv2test::addUserArms("a2", 101, 1);
    UserArmsInfo* lost = tv2test::addUserArms("a3", 999, 1);
    EXPECT_EQ(SUU::getAmountSell({a1, a2, lost}), 500);
    EXPECT_EQ(SUU::getAmountSell(a1), 250);
    EXPECT_EQ(SUU::getAmountSell(lost), 0);

    TextManager::shared()->addLines({"UNIT_NOT_PERMIT_APPEND_FAVORITE,Favourite.",
                                     "UNIT_NOT_PERMIT_APPEND_EQUIP_WEAPON,Equipped.",
                                     "UNIT_NOT_PERMIT_APPEND_IMPOSSIBLE_SELL,Never."});
    EXPECT_EQ(SUU::checkPermitUnitSell(a1), 0);
    a1->setFavorite(1);
    // The entry is for function type 2 while the current one is 1, and the equipped bit must still
    // be set.
    tv2test::addSummonerEntry(2, 1, "a1");  // any function type counts
    const int flags = SUU::checkPermitUnitSell(a1);
    EXPECT_EQ(flags, 3);
    // A message is built by joining the text of each set bit, so 3 gives the favourite text
    // followed by the equipped text.
    EXPECT_EQ(SUU::getNotPermitAppendMessage(flags), "Favourite.Equipped.");
    // The caution type sits on the arms row, not on the owned record, so it reaches both copies:
    // a1 goes from 3 to 7 and a2 from 0 to 4.
    arms(101)->setCautionType(2);
    EXPECT_EQ(SUU::checkPermitUnitSell(a1), 7);
    EXPECT_EQ(SUU::checkPermitUnitSell(a2), 4);
    EXPECT_EQ(SUU::getNotPermitAppendMessage(4), "Never.");
}

// The cost string is read two numbers at a time and the first pair of kind 30 supplies the zod. In
// "10,3,30" the 30 comes third with no amount after it, so the result is 0, the same as for a
// missing row.
TEST_F(SummonerArmsRules, TheEvolutionZodIsTheFirstZodPair) {
    UserArmsInfo* own = tv2test::addUserArms("a1", 101, 80);
    classUp(101, 103, "30,5000,10,3", "");
    classUp(101, 102, "10,3,30", "");
    EXPECT_EQ(SUU::getEvoZod(own, arms(103)), 5000);
    EXPECT_EQ(SUU::getEvoZod(own, arms(102)), 0) << "an unpaired last number is no pair";
    EXPECT_EQ(SUU::getEvoZod(own, arms(101)), 0) << "no row";
}

// Owned by the hero: unit 500 twice (free), 501 free and favourite, 502 free
// and in the party, 503 four times free, item 700 three and two; ten other
// units so no evolution here empties the box.
class SummonerArmsEvolution : public SummonerArmsRules {
protected:
    void SetUp() override {
        SummonerArmsRules::SetUp();
        int n = 0;
        // The counter is captured by reference, so each call makes a new user unit id: u1, u2 and
        // so on.
        auto own = [&n](int unitId) { return heroUnit("u" + std::to_string(++n), unitId); };
        own(500);
        own(500);
        own(501);
        own(501)->setFavorite(1);
        own(502);
        UserUnitInfo* member = own(502);
        addDeck(1, 0, {member->getUserUnitID().c_str()});
        for (int i = 0; i < 4; ++i) own(503);
        for (int i = 0; i < 10; ++i) own(900);
        heroItems(20, 700, 3);
        heroItems(22, 700, 2);
        // The balance equals the cost of the first case exactly: 5000 is enough, 5001 is not.
        balance(30, 0, 5000);
        // Level 80 is the max level of arms 101, so the level check passes and the other codes can
        // show.
        sword = tv2test::addUserArms("a1", 101, 80);
    }
    UserArmsInfo* sword = nullptr;
};

// The codes seen in these tests are 0 no class-up row, 1 possible, 2 too few materials, 3 short
// without a favourite, 4 below the max level, 5 too little zod, 6 no units left in the box and 7
// short without a party member. With several materials a later 3 or 7 replaces an earlier one, but
// a 2 ends the walk at once.
TEST_F(SummonerArmsEvolution, TheResultCodes) {
    struct Case {
        const char* name;
        const char* materials;
        const char* costs;
        int code;
    } const cases[] = {
        {"enough free copies", "10:500:2", "30,5000", 1},
        {"too few in total", "10:500:3", "", 2},
        {"short unless the favourite counts", "10:501:2", "", 3},
        {"short unless the party member counts", "10:502:2", "", 7},
        {"the last material decides: party", "10:501:2,10:502:2", "", 7},
        {"the last material decides: favourite", "10:502:2,10:501:2", "", 3},
        {"too few in total stops the walk", "10:500:3,10:502:2", "", 2},
        {"items of every kind", "20:700:5", "", 1},
        {"too few items", "20:700:6", "", 2},
        {"too little zod", "10:500:1", "30,5001", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses the pair 101 to 103, so the previous case's row has to go before the new
        // one is added.
        ArmsClassUpMstList::shared()->removeAllObjects();
        classUp(101, 103, c.costs, c.materials);
        // Set back to -1 for each case, so a code left over from the case before cannot pass as
        // the answer.
        int code = -1;
        EXPECT_EQ(SUU::isPossibleEvo(sword, arms(103), code), c.code == 1);
        EXPECT_EQ(code, c.code);
    }
    EXPECT_EQ(SUU::checkPermitEvoElem(sword, arms(102)), 0) << "no row";
    int code = -1;
    EXPECT_FALSE(SUU::isPossibleEvo(sword, arms(102), code));
    EXPECT_EQ(code, 0);

    UserArmsInfo* young = tv2test::addUserArms("a2", 101, 40);
    ArmsClassUpMstList::shared()->removeAllObjects();
    classUp(101, 103, "", "10:500:1");
    // The material check does not look at the level: it gives 1 for an arms at level 40, and only
    // isPossibleEvo turns that into 4.
    EXPECT_EQ(SUU::checkPermitEvoElem(young, arms(103)), 1);
    EXPECT_FALSE(SUU::isPossibleEvo(young, arms(103), code));
    EXPECT_EQ(code, 4);
}

// The hero owns two free copies of unit 500 and three are needed. The third belongs to summoner 2
// under function type 2, so the result is 2 until the meeting is open and 1 afterwards.
TEST_F(SummonerArmsEvolution, AnotherSummonersUnitsCountOnlyOnceHeroAndHeroineMet) {
    UserUnitInfo* hers = addUserUnit("h1", 500, 2);
    hers->setFunctionType(2);
    classUp(101, 103, "", "10:500:3");
    EXPECT_EQ(SUU::checkPermitEvoElem(sword, arms(103)), 2);
    tv2test::openHeroMeetsHeroine();
    EXPECT_EQ(SUU::checkPermitEvoElem(sword, arms(103)), 1);
}

// The hero owns exactly three units and all three are needed: 3 - 3 leaves none, which is code 6
// even though the materials themselves suffice.
TEST_F(SummonerArmsRules, TheTakenCopiesMustLeaveUnitsInTheBox) {
    for (int i = 0; i < 3; ++i) heroUnit("u" + std::to_string(i), 505);
    tv2test::addUserArms("a1", 101, 80);
    classUp(101, 103, "", "10:505:3");
    EXPECT_EQ(SUU::checkPermitEvoElem(UserArmsInfoList::shared()->getObjectAtUserArmsID("a1"), arms(103)), 6);
}

TEST_F(SummonerArmsRules, OnlyTheNeededCopiesCountTowardsTheUnitsTaken) {
    // Fifty free copies, two needed, fifty units owned: two leave, not fifty.
    for (int i = 0; i < 50; ++i) heroUnit("u" + std::to_string(i), 504);
    UserArmsInfo* sword = tv2test::addUserArms("a1", 101, 80);
    classUp(101, 103, "", "10:504:2");
    EXPECT_EQ(SUU::checkPermitEvoElem(sword, arms(103)), 1);
    // The form without a code gives the verdict alone. It passes here because the arms is at level
    // 80, the cost string is empty and 50 - 2 = 48 units stay.
    EXPECT_TRUE(SUU::isPossibleEvo(sword, arms(103)));
}

TEST_F(SummonerArmsRules, Lookups) {
    UserTeamInfo::shared()->setSummonerSex(1);
    UserTeamInfo::shared()->setSummonerHair(2);
    // Only the first entry names std::tuple; the braced ones after it take their type from it, so
    // it cannot be shortened to bare braces. Image 1 differs from the player in hair only, so a
    // match on sex alone would pick it.
    for (auto [id, sex, hair] : {std::tuple{1, 1, 3}, {2, 1, 2}, {3, 0, 0}}) {
        auto* image = new ArmsImageMst();
        image->setArmsImgID(id);
        image->setArmsID(101);
        image->setSummonerSex(sex);
        image->setSummonerHair(hair);
        ArmsImageMstList::shared()->addObject(image);
    }
    UserArmsInfo* own = tv2test::addUserArms("a1", 101, 1);
    UserSummonerInfo* hero = tv2test::addSummonerEntry(1, 1, "a1");
    // Summoner 3 wears the same arms, yet gets the (0, 0) image: the player's sex and hair apply
    // to the hero's entry, not to this one.
    UserSummonerInfo* other = tv2test::addSummonerEntry(1, 3, "a1");
    ASSERT_NE(SUU::getArmsImageMst(hero, arms(101)), nullptr);
    EXPECT_EQ(SUU::getArmsImageMst(hero, arms(101))->getArmsImgID(), 2) << "the player's appearance";
    EXPECT_EQ(SUU::getArmsImageMst(other, arms(101))->getArmsImgID(), 3) << "(0, 0)";
    EXPECT_EQ(SUU::getArmsImageMst(nullptr, arms(101))->getArmsImgID(), 3);
    // The cast selects the overload that takes an owned record, since a bare nullptr would fit the
    // ArmsMst form as well.
    EXPECT_EQ(SUU::getArmsImageMst(hero, static_cast<const UserArmsInfo*>(nullptr))->getArmsImgID(), 2)
        << "the summoner's current arms";
    EXPECT_EQ(SUU::getArmsImageMst(hero, own)->getArmsImgID(), 2);

    EXPECT_EQ(SUU::getSummonerIDByArmsID(102), 2);
    EXPECT_EQ(SUU::getSummonerIDByArmsID(999), 0);
    EXPECT_EQ(SUU::getSummonerNowArmsInfo(1, 1), own);
    // Entries (2, 1) and (1, 2) are added only further down, so this check has to stay ahead of
    // them.
    EXPECT_EQ(SUU::getSummonerNowArmsInfo(2, 1), nullptr);

    UserState::shared()->setHomeType(2);
    EXPECT_EQ(SUU::getActiveFunctionType(), 2);
    UserState::shared()->setHomeType(1);
    EXPECT_EQ(SUU::getActiveFunctionType(), 1);

    tv2test::addSummonerEntry(2, 1, "a1");
    tv2test::addSummonerEntry(1, 2, "a1");
    // The entries of function type 1 went in as summoners 1, 3, 2 and come out in ascending order.
    // That is also why the last record below is the one of summoner 3, although it was added
    // second.
    EXPECT_EQ(SUU::getActiveSummonerIdList(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(SUU::getActiveSummonerIdList(2), (std::vector<int>{1}));
    const std::vector<UserSummonerInfo*> entries = SUU::getActiveSummonerInfoList(1);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries.front(), hero);
    EXPECT_EQ(entries.back(), other);
}

TEST_F(SummonerArmsRules, RecipeConversions) {
    int recipeId = 0;
    auto recipe = [&recipeId](int armsId) { return tv2test::addArmsRecipe(++recipeId, armsId); };
    RecipeMst* first = recipe(101);
    recipe(101);  // the same arms again
    RecipeMst* lost = recipe(999);
    SUU::RecipeList recipes;
    // The walk by key fixes the order as recipes 1, 2 and 3, which the index checks below depend
    // on.
    for (RecipeMst* r : mstRecordsByKey(*RecipeMstList::shared())) recipes.pushBack(r);

    const SUU::ArmsList made = SUU::recipe2UserArmsList(recipes);
    // This conversion keeps a recipe whose arms has no row, so its indices line up with the input;
    // the status conversion below drops it, so there they may not.
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made.at(2)->getArmsId(), 999);
    EXPECT_EQ(made.at(0)->getLv(), 0);
    EXPECT_EQ(UserArmsInfoList::shared()->getCount(), 0) << "not stored";

    // A product without an arms row has no status to show.
    const engine::RefVector<UnitStatusInfo> status = SUU::recipe2UnitStatusList(recipes);
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status.at(0)->getUnitID(), 101);
    EXPECT_EQ(status.at(0)->getLv(), 1);
    // The way back goes by arms id and takes the first recipe that makes those arms. Recipes 1 and
    // 2 both make arms 101, so both positions return recipe 1 and the second recipe cannot be
    // recovered.
    EXPECT_EQ(SUU::unitStatus2RecipeList(status), (std::vector<RecipeMst*>{first, first}));
    EXPECT_EQ(SUU::userArms2RecipeList(made), (std::vector<RecipeMst*>{first, first, lost}));
}

TEST_F(SummonerArmsRules, NewMarksDictionaryAndXqb) {
    UserState::shared()->addNewUserArmsIdList("a7");
    EXPECT_TRUE(SUU::isNewUserArmsId("a7"));
    EXPECT_FALSE(SUU::isNewUserArmsId("a8"));
    arms(101)->setDictionarySwitchID(2);
    arms(102)->setDictionarySwitchID(0);
    // The arms already has switch 2, but the group record is added only below, so the answer is
    // still false.
    EXPECT_FALSE(SUU::isArmsDictionaryEntry(101)) << "no switch group";
    auto* group = new UserSwitchInfo();
    group->setGroupID(51);
    // The digit 2 is 0010 in binary; counted from the left starting at 0, the set bit is number 2,
    // which is the switch of arms 101.
    group->setValue("2");  // bit 2 of the first four, the first bit leftmost
    UserSwitchInfoList::shared()->addObject(51, group);
    EXPECT_TRUE(SUU::isArmsDictionaryEntry(101));
    EXPECT_FALSE(SUU::isArmsDictionaryEntry(102));
    EXPECT_FALSE(SUU::isArmsDictionaryEntry(999));
    EXPECT_FALSE(SUU::isXqbSkillArms(arms(101)));
    EXPECT_FALSE(SUU::isXqbSkillArms(nullptr));
}

}  // namespace
