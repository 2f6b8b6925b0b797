/*
 * Checks the skill side of SummonerUnitUtils: which skills an arms offers, which a summoner has
 * learned, how they are equipped within slot and cost limits, and how skills, arms and recipes are
 * filtered and sorted. The fixture fills the shared master lists with two arms and a handful of
 * skills, and its helpers add learned lists and extra skills. Equipping writes records to a shared
 * store that later queries read back, so the order of calls within a test matters. Filter and sort
 * settings also live in shared objects, which the tests set before each call that reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ArmsRecords.h"
#include "RulesFixture.h"
#include "master/MstTable.h"
#include "master/RecipeMst.h"
#include "player/ArmsSortInfo.h"
#include "player/UserArmsSkillInfo.h"
#include "player/UserSummonerInfo.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"

namespace {

using SUU = SummonerUnitUtils;

// Arms 101 (summoner 1): three slots, cost 10, offering skill 700 from
// level 1, 701 from 5, 702 from 10 (an entry of two parts is passed over);
// arms 110 (summoner 2) offers 700 too and 705.
class SummonerArmsSkills : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        ArmsMst* sword = tv2test::addArmsRow({101, 1, 80, 2, {}, {}, {}, {}});
        sword->setSkillSlotNum(3);
        sword->setCost(10);
        // Each entry is level:skill:value, and the last one lacks its third part. Skill 703 has a
        // row of its own below, so its absence from the results comes from the entry and not from
        // a missing skill.
        sword->setArmsSkillInfo("1:700:0,5:701:0,10:702:0,3:703");
        ArmsMst* staff = tv2test::addArmsRow({110, 2, 80, 2, {}, {}, {}, {}});
        staff->setArmsSkillInfo("20:700:0,1:705:0");
        staff->setSkillSlotNum(4);
        for (auto [id, cost, type] : {std::tuple{700, 2, 11}, {701, 3, 12}, {702, 3, 13}, {703, 0, 14}, {704, 2, 15},
                                      {705, 0, 16}}) {
            skill(id, cost, type);
        }
    }
    // The cost is held as the sort value and the type as the icon id. Each passive gets the id
    // skill * 10 + position, so skill 904 with two kinds owns 9040 and 9041. The position is the
    // current list size, so the id must be worked out before it is appended; more than ten kinds
    // would run into the next skill's ids.
    static ArmsSkillMst* skill(int id, int cost, int type = 0, std::vector<int> passiveKinds = {}) {
        auto* s = new ArmsSkillMst();
        s->setArmsSkillID(id);
        s->setSortValue(cost);
        s->setIconID(type);
        for (int kind : passiveKinds) {
            auto* p = new PassiveSkillMst();
            const int passiveId = id * 10 + static_cast<int>(s->getPassiveSkillIDList().size());
            p->setPassiveSkillID(passiveId);
            p->setProcessID(kind);
            PassiveSkillMstList::shared()->addObject(passiveId, p);
            s->addPassiveSkillID(passiveId);
        }
        ArmsSkillMstList::shared()->addObject(id, s);
        return s;
    }
    static ArmsSkillMst* skillOf(int id) { return ArmsSkillMstList::shared()->getObject(id); }
    static ArmsMst* armsOf(int id) { return ArmsMstList::shared()->getObject(id); }
    static std::vector<int> ids(const SUU::ArmsSkillList& skills) {
        std::vector<int> out;
        for (const ArmsSkillMst* s : skills) out.push_back(s->getArmsSkillID());
        return out;
    }
    static UserArmsSkillInfo* learned(int summonerId, const std::string& ids, const std::string& learnable) {
        auto* info = new UserArmsSkillInfo();
        info->setSummonerId(summonerId);
        info->setArmsSkillInfo(ids);
        info->setMasterableArmsSkillInfo(learnable);
        UserArmsSkillInfoList::shared()->addObject(info);
        return info;
    }
};

TEST_F(SummonerArmsSkills, WhatAnArmsOffers) {
    EXPECT_EQ(SUU::getArmsSKillIdList(armsOf(101)), (std::vector<int>{700, 701, 702}));
    EXPECT_EQ(SUU::getLvArmsSKillGet(armsOf(101), 701), 5);
    // The form that takes a skill record answers like the one that takes an id.
    EXPECT_EQ(SUU::getLvArmsSKillGet(armsOf(101), skillOf(702)), 10);
    EXPECT_EQ(SUU::getLvArmsSKillGet(armsOf(101), 703), -1) << "an entry of two parts";
    EXPECT_EQ(SUU::getLvArmsSKillGet(armsOf(101), 705), -1) << "not offered";
    EXPECT_TRUE(SUU::isArmsSkillContains(armsOf(101), skillOf(700)));
    EXPECT_FALSE(SUU::isArmsSkillContains(armsOf(101), skillOf(705)));

    // Both offer 700: the walk in ascending arms id keeps the last, 110.
    EXPECT_EQ(SUU::getArmsMstByArmsSkillID(700), armsOf(110));
    EXPECT_EQ(SUU::getArmsMstByArmsSkillID(701), armsOf(101));
    EXPECT_EQ(SUU::getArmsMstByArmsSkillID(704), nullptr);
    // The summoner is that of the arms found above: skill 700 leads to arms 110 and so to summoner
    // 2. With no arms to go by, the answer falls back to 1 rather than 0.
    EXPECT_EQ(SUU::getSummonerIDByArmsSkillID(700), 2);
    EXPECT_EQ(SUU::getSummonerIDByArmsSkillID(704), 1) << "no arms offers it";

    EXPECT_EQ(SUU::getArmsInfoEnableGetTargetSkill(skillOf(702)), nullptr);
    // Skill 702 needs level 10. An arms at level 9 is passed over and one at exactly 10 is
    // returned.
    tv2test::addUserArms("a1", 101, 9);
    UserArmsInfo* grown = tv2test::addUserArms("a2", 101, 10);
    EXPECT_EQ(SUU::getArmsInfoEnableGetTargetSkill(skillOf(702)), grown);
    EXPECT_EQ(SUU::getArmsInfoEnableGetTargetSkill(skillOf(704)), nullptr);
}

TEST_F(SummonerArmsSkills, LearnedAndLearnableSkills) {
    EXPECT_TRUE(SUU::getPossessionArmsSkillList(1).empty());
    // The first string holds the learned skills and the second the learnable ones, both
    // deliberately out of order.
    learned(1, "702,999,700", "705,701,704");
    EXPECT_EQ(ids(SUU::getPossessionArmsSkillList(1)), (std::vector<int>{702, 700})) << "store order, 999 has no row";
    // Learnable skills come back sorted by id, unlike the learned ones. The second argument
    // narrows the list to one skill, and 0 means no narrowing.
    EXPECT_EQ(ids(SUU::getEnableGetArmsSkillList(1, 0)), (std::vector<int>{701, 704, 705}));
    EXPECT_EQ(ids(SUU::getEnableGetArmsSkillList(1, 704)), (std::vector<int>{704}));
    EXPECT_TRUE(SUU::getEnableGetArmsSkillList(2, 0).empty());

    EXPECT_TRUE(SUU::isArmsSkillReleased(702));
    EXPECT_FALSE(SUU::isArmsSkillReleased(701));
    struct Case {
        int need, id, state, level;
        bool permitted;
    } const cases[] = {
        {5, 701, 2, 5, true}, {5, 701, 2, 4, false}, {5, 701, 1, 9, false}, {5, 702, 2, 9, false},
    };
    // Only the first case passes: level 5 meets the need of 5, the state is 2 and skill 701 is
    // still to be learned. The others fail through level 4, state 1 and skill 702, which is
    // learned already.
    for (const Case& c : cases) {
        EXPECT_EQ(SUU::checkPermitGetArmsSkill(c.need, c.id, c.state, c.level), c.permitted)
            << c.need << " " << c.id << " " << c.state << " " << c.level;
    }
}

TEST_F(SummonerArmsSkills, EquipAndReleaseEditTheLocalStore) {
    UserArmsInfo* sword = tv2test::addUserArms("a1", 101, 1);
    EXPECT_EQ(UserSummonerEquipInfoList::shared()->getCount(), 0);
    SUU::releaseEquipSkill(sword, skillOf(700));
    EXPECT_EQ(UserSummonerEquipInfoList::shared()->getCount(), 0) << "no record: nothing changes";

    // With no summoner given, the record goes to the one the arms row names, here summoner 1.
    SUU::equipArmsSkill(sword, skillOf(701));
    ASSERT_EQ(UserSummonerEquipInfoList::shared()->getCount(), 1) << "a missing record is made and appended";
    const UserSummonerEquipInfo* made = UserSummonerEquipInfoList::shared()->getObjectAtUserArmsID(1, "a1");
    ASSERT_NE(made, nullptr);
    // The second equip must extend the same record, so the pointer taken before it sees both
    // skills, in the order they were equipped.
    SUU::equipArmsSkill(sword, skillOf(700));
    EXPECT_EQ(made->getArmsSkillInfoList(), (std::vector<int>{701, 700}));
    EXPECT_TRUE(SUU::isEquipedSkill(sword, skillOf(700)));
    EXPECT_FALSE(SUU::isEquipedSkill(2, sword, skillOf(700)));
    EXPECT_EQ(ids(SUU::getEquipArmsSkillList(sword)), (std::vector<int>{701, 700}));
    // Skill 701 costs 3 and skill 700 costs 2, together 5.
    EXPECT_EQ(SUU::getEquipSkillCost(sword), 5);

    // Records are kept per summoner and arms, so equipping for summoner 2 makes a second one and
    // leaves the first untouched.
    SUU::equipArmsSkill(2, sword, skillOf(702));
    EXPECT_EQ(UserSummonerEquipInfoList::shared()->getCount(), 2);
    EXPECT_EQ(ids(SUU::getEquipSkillList(2, sword)), (std::vector<int>{702}));
    EXPECT_EQ(SUU::getEquipSkillCost(2, sword), 3);

    SUU::releaseEquipSkill(sword, skillOf(701));
    EXPECT_EQ(ids(SUU::getEquipArmsSkillList(sword)), (std::vector<int>{700}));
    EXPECT_FALSE(SUU::isEquipedSkill(sword, skillOf(701)));
}

// Arms 101 has three slots and a cost limit of 10. Skills 710 and 713 cost 8 together: adding 711
// gives exactly 10 and fits, adding 712 gives 11 and is refused with reason 0. In the second case
// 4 + 2 + 2 + 2 would also be 10, so reason 1 can only come from the slots.
TEST_F(SummonerArmsSkills, SlotsAndCostLimitEquipping) {
    UserArmsInfo* sword = tv2test::addUserArms("a1", 101, 1);
    skill(710, 4);
    skill(711, 2);
    skill(712, 3);
    skill(713, 4);
    struct Case {
        const char* name;
        const char* equipped;
        int candidate;
        bool fits;
        int reason;  // -1: left as it was
    } const cases[] = {
        {"three slots taken, even at cost 0", "700,703,705", 703, false, 1},
        {"a full arms is refused before its cost is read", "710,711,711", 711, false, 1},
        {"cost 8 of 10 takes 2: the limit is inclusive", "710,713", 711, true, -1},
        {"cost 8 of 10 refuses 3", "710,713", 712, false, 0},
        {"nothing equipped", "", 712, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserSummonerEquipInfoList::shared()->removeAllObjects();
        tv2test::addSummonerEquip(1, "a1", c.equipped);
        // The reason is written only on refusal, so -1 has to survive whenever the skill fits.
        int reason = -1;
        EXPECT_EQ(SUU::isPossibleEquipArmsSkill(sword, skillOf(c.candidate), reason), c.fits);
        EXPECT_EQ(reason, c.reason);
    }
    EXPECT_EQ(SUU::getEquipSkillCost(SUU::ArmsSkillList()), 0);
}

TEST_F(SummonerArmsSkills, OneSkillTypePerSlot) {
    UserArmsInfo* staff = tv2test::addUserArms("b1", 110, 1);
    tv2test::addSummonerEquip(1, "b1", "700,701");
    tv2test::addSummonerEquip(2, "b1", "702,702,702");
    // Given 0, the list is read from summoner 1's record, although the arms row names summoner 2,
    // who has a record too. Types 11 and 12 fill the first slots and zeros pad the list to the
    // four slots of the arms.
    EXPECT_EQ(SUU::getEquipSkillTypeListMaxFrame(0, staff), (std::vector<int>{11, 12, 0, 0}));
    UserArmsInfo* bare = tv2test::addUserArms("a1", 101, 1);
    EXPECT_EQ(SUU::getEquipSkillTypeListMaxFrame(0, bare), (std::vector<int>{0, 0, 0}));
}

TEST_F(SummonerArmsSkills, CostKeysHideTheirCosts) {
    SUU::ArmsSkillList all;
    // The id shows the cost, 801 to 807 for 1 to 7. The 23 is a passive kind that gives each skill
    // an effect category; it has nothing to do with filter key 23 below, which hides cost 5.
    for (int cost = 1; cost <= 7; ++cost) all.pushBack(skill(800 + cost, cost, 0, {23}));  // critical
    struct Case {
        int key;
        std::vector<int> shown;
    } const cases[] = {
        {0, {801, 802, 803, 804, 805, 806, 807}},
        {24, {801, 802, 803, 804, 805}},
        {23, {801, 802, 803, 804, 806, 807}},
        {19, {802, 803, 804, 805, 806, 807}},
    };
    for (const Case& c : cases) {
        // The filter state is shared and keeps its keys, so it is emptied before each case. Key 0
        // stands for no key at all.
        ArmsSkillSortInfo::shared()->setFilterState(SortInfoBase::FilterState{});
        if (c.key) ArmsSkillSortInfo::shared()->setFilterState(c.key, true);
        EXPECT_EQ(ids(SUU::filterArmsSkillList(all)), c.shown) << c.key;
    }
    ArmsSkillSortInfo::shared()->setFilterState(SortInfoBase::FilterState{{24, false}});
    EXPECT_EQ(SUU::filterArmsSkillList(all).size(), 7u) << "a key present with false is off";
}

// A key that is on takes its category away, and a skill is hidden once none of its categories is
// left. Skill 904 is in 7 and 15, so key 7 alone leaves it visible and both together hide it.
// Skill 900 has no effects and goes with key 16 like the other category, while 903 is hidden even
// with no key on.
TEST_F(SummonerArmsSkills, EffectKeysHideSkillsWithNoCategoryLeft) {
    SUU::ArmsSkillList all;
    all.pushBack(skill(900, 1));                // no effects
    all.pushBack(skill(901, 1, 0, {23}));       // critical (key 7)
    all.pushBack(skill(902, 1, 0, {5}));        // other (key 16)
    all.pushBack(skill(903, 1, 0, {999}));      // of no category
    all.pushBack(skill(904, 1, 0, {23, 14}));   // critical and ailment (key 15)
    struct Case {
        std::vector<int> keys;
        std::vector<int> shown;
    } const cases[] = {
        {{}, {900, 901, 902, 904}},
        {{16}, {901, 904}},
        {{7}, {900, 902, 904}},
        {{7, 15}, {900, 902}},
        {{7, 15, 16}, {}},
    };
    for (const Case& c : cases) {
        SortInfoBase::FilterState filter;
        for (int key : c.keys) filter[key] = true;
        ArmsSkillSortInfo::shared()->setFilterState(filter);
        EXPECT_EQ(ids(SUU::filterArmsSkillList(all)), c.shown) << c.keys.size();
    }
}

// State 0 sorts by cost, state 1 by type, and state 5 gives every skill 0. Order 0 is ascending
// and 1 descending, and any other value leaves the list alone. The tie-break does not turn with
// the order: descending by cost, 701 and 702 both cost 3 and still come as 701, 702.
TEST_F(SummonerArmsSkills, TheSkillSortBreaksTiesByAscendingId) {
    SUU::ArmsSkillList list;
    for (int id : {702, 700, 701, 705, 703}) list.pushBack(skillOf(id));
    // Costs: 700 2, 701 3, 702 3, 703 0, 705 0; types 11, 12, 13, 14, 16.
    struct Case {
        int state, order;
        std::vector<int> sorted;
    } const cases[] = {
        {0, 0, {703, 705, 700, 701, 702}},
        {0, 1, {701, 702, 700, 703, 705}},
        {1, 1, {705, 703, 702, 701, 700}},
        {5, 1, {700, 701, 702, 703, 705}},  // every value 0
        {0, 2, {702, 700, 701, 705, 703}},  // the input order
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids(SUU::sortArmsSkillList(list, c.state, c.order)), c.sorted) << c.state << " " << c.order;
    }
    EXPECT_EQ(SUU::getSortArmsSkillValue(1, skillOf(705)), 16);
    EXPECT_EQ(SUU::getSortArmsSkillValue(0, nullptr), 0);
}

// --- the arms list ---------------------------------------------------------------

class SummonerArmsSort : public SummonerArmsSkills {
protected:
    static std::vector<std::string> userIds(const SUU::ArmsList& list) {
        std::vector<std::string> out;
        for (const UserArmsInfo* a : list) out.push_back(a->getUserArmsId());
        return out;
    }
};

// States 0 to 3 are element, level, rarity and cost. Equal values fall back to ascending arms id
// and then ascending user arms id, in either direction, which keeps b ahead of c. Arms d has no
// row and counts as 0 even for its level of 99, so it leads when sorting upwards by rarity.
TEST_F(SummonerArmsSort, ValuesAndTieBreaks) {
    armsOf(101)->setElement(0);
    armsOf(110)->setElement(2);
    armsOf(101)->setRare(4);
    armsOf(110)->setRare(3);
    SUU::ArmsList list;
    for (auto [id, armsId, lv] : {std::tuple{"c", 101, 5}, {"a", 110, 9}, {"b", 101, 5}, {"d", 999, 99}}) {
        list.pushBack(tv2test::addUserArms(id, armsId, lv));
    }
    struct Case {
        int state, order;
        std::vector<std::string> sorted;
    } const cases[] = {
        {0, 0, {"b", "c", "d", "a"}},  // element 0 stays 0; no row sorts as 0; then by arms id
        {0, 1, {"a", "b", "c", "d"}},
        {1, 1, {"a", "b", "c", "d"}},  // no row: 0, whatever the level
        {2, 0, {"d", "a", "b", "c"}},
        {9, 0, {"b", "c", "a", "d"}},  // every value 0: arms id, then user arms id
        {2, 7, {"c", "a", "b", "d"}},  // the input order
    };
    for (const Case& c : cases) {
        EXPECT_EQ(userIds(SUU::sortArmsList(list, c.state, c.order)), c.sorted) << c.state << " " << c.order;
    }
    EXPECT_EQ(SUU::getSortArmsValue(3, list.at(0)), 10);
    // The form without state and order takes both from the shared sort info: ascending by level
    // gives 0, 5, 5, 9.
    ArmsSortInfo::shared()->setSortState(1);
    ArmsSortInfo::shared()->setOrderFlg(0);
    EXPECT_EQ(userIds(SUU::sortArmsList(list)), (std::vector<std::string>{"d", "b", "c", "a"}));
}

TEST_F(SummonerArmsSort, StatusStatesReadTheUnitRecordOfTheArms) {
    ArmsMst* sword = armsOf(101);
    // The four base values differ, so a state that read the wrong status would show up in the
    // comparisons below.
    sword->setHpMin(100);
    sword->setAtkMin(20);
    sword->setDefMin(30);
    sword->setMdefMin(40);
    UserArmsInfo* arms = tv2test::addUserArms("a1", 101, 1);
    arms->setReceiveDate(1700000000);
    arms->setFavorite(1);
    UserUnitInfo* unit = GameUtils::copyUnitInfo(arms);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(SUU::getSortArmsValue(4, arms), unit->getTotalHp());
    EXPECT_EQ(SUU::getSortArmsValue(5, arms), unit->getTotalAtk());
    EXPECT_EQ(SUU::getSortArmsValue(6, arms), unit->getTotalDef());
    EXPECT_EQ(SUU::getSortArmsValue(7, arms), unit->getTotalMDef());
    // Guards against every status being 0, in which case the four comparisons above would prove
    // nothing.
    EXPECT_NE(SUU::getSortArmsValue(4, arms), SUU::getSortArmsValue(7, arms));
    EXPECT_EQ(SUU::getSortArmsValue(8, arms), 1700000000);
    EXPECT_EQ(SUU::getSortArmsValue(12, arms), 1);
    EXPECT_EQ(SUU::getSortArmsValue(4, nullptr), 0);
}

TEST_F(SummonerArmsSort, RecipesSortByTheirArmsAndMapToTheFirstRecipe) {
    int recipeId = 0;
    auto recipe = [&recipeId](int armsId) { return tv2test::addArmsRecipe(++recipeId, armsId); };
    RecipeMst* staff = recipe(110);
    RecipeMst* sword = recipe(101);
    recipe(101);
    armsOf(101)->setRare(5);
    armsOf(110)->setRare(2);
    SUU::RecipeList recipes;
    // By key the recipes run staff, sword, sword, which is already ascending by rarity. The
    // descending check is therefore the one that proves a reordering.
    for (RecipeMst* r : mstRecordsByKey(*RecipeMstList::shared())) recipes.pushBack(r);
    ArmsSortInfo::shared()->setSortState(2);
    ArmsSortInfo::shared()->setOrderFlg(1);
    // The third recipe makes the same arms as the second, so both positions hold the second one.
    EXPECT_EQ(SUU::sortArmsRecipeList(recipes), (std::vector<RecipeMst*>{sword, sword, staff}));
    ArmsSortInfo::shared()->setOrderFlg(0);
    EXPECT_EQ(SUU::sortArmsRecipeList(recipes), (std::vector<RecipeMst*>{staff, sword, sword}));
}

}  // namespace
