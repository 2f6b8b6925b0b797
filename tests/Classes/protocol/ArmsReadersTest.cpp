/*
 * Checks the replies that carry the player's arms, from the stored records to the unit record a
 * summoner ID answers. SetUp adds the arms and growth rows that base values are computed from. The
 * whole-list reply has to be parsed before a patch, because the patch changes the records the
 * first one left. The last test joins the arms, summoner and equipment stores, with the function
 * type choosing which entries apply.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "ProtocolFixture.h"
#include "master/ArmsMst.h"
#include "player/ArmsResultInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserArmsSkillInfo.h"
#include "player/UserSummonerInfo.h"
#include "player/UserUnitInfoList.h"

namespace {

// Replies with the arms groups and the arms patch. Arms 101 (summoner 1)
// grows over levels 1 to 80 along pattern 2: HP 100 -> 900, ATK 50 -> 450,
// DEF 30 -> 300, MDEF 20 -> 200, 33 % at level 40, 100 % at level 80.
// Arms 102 (summoner 2) has no growth rows: its level-1 values.
class ArmsReaders : public UserInfoReplyFixture {
protected:
    void SetUp() override {
        UserInfoReplyFixture::SetUp();
        // After the ID come the summoner, the maximum level and the growth pattern, then the value
        // pairs at level 1 and at maximum level for HP, ATK, DEF and MDEF.
        tv2test::addArmsRow({101, 1, 80, 2, {100, 900}, {50, 450}, {30, 300}, {20, 200}});
        tv2test::addArmsRow({102, 2, 40, 0, {70, 700}, {}, {}, {}});
        tv2test::addArmsGrowth(80, 2, {{40, 33}, {80, 100}});
    }
    // Collects the user arms IDs in list order, so that one comparison covers membership, order
    // and count.
    static std::vector<std::string> ids() {
        std::vector<std::string> out;
        for (const UserArmsInfo* a : *UserArmsInfoList::shared()) out.push_back(a->getUserArmsId());
        return out;
    }
    static UserArmsInfo* arms(const std::string& id) { return UserArmsInfoList::shared()->getObjectAtUserArmsID(id); }
};

// The planted "old" arms must disappear. In the whole list a delete flag is only stored, as a4
// shows; it removes a record only in a patch.
TEST_F(ArmsReaders, TheWholeArmsListIsReadInReplyOrderWithEveryField) {
    tv2test::addUserArms("old", 101, 1);
    ASSERT_TRUE(parse("arms_groups"));
    // Replaced; the delete flag of a4 does not apply to the whole list.
    EXPECT_EQ(ids(), (std::vector<std::string>{"a1", "a2", "a3", "a4"}));

    struct Field {
        const char* id;
        const char* name;
        // A pointer to the getter lets one loop check all the int fields, with each row naming the
        // arms and the field it reads.
        int (UserArmsInfo::*get)() const;
        int value;
    } const fields[] = {
        {"a1", "arms id", &UserArmsInfo::getArmsId, 101},
        {"a1", "extra value", &UserArmsInfo::getExtraParam, 5},
        {"a1", "level", &UserArmsInfo::getLv, 40},
        {"a1", "experience", &UserArmsInfo::getExp, 1200},
        {"a1", "QB experience", &UserArmsInfo::getQbExp, 30},
        {"a1", "added HP: the first of \"12,3\"", &UserArmsInfo::getAddHpStP, 12},
        {"a1", "added ATK: \"\" leaves it", &UserArmsInfo::getAddAtkStP, 0},
        {"a1", "added DEF", &UserArmsInfo::getAddDefStP, 2},
        {"a1", "added MDEF: the first there is of \",4\"", &UserArmsInfo::getAddMDefStP, 4},
        {"a1", "delete flag", &UserArmsInfo::getDeleteFlg, 0},
        {"a1", "new flag", &UserArmsInfo::getNewFlg, 1},
        {"a1", "receive date: 2024-01-02 03:04:05 in UTC", &UserArmsInfo::getReceiveDate, 1704164645},
        {"a2", "arms id sent as a number", &UserArmsInfo::getArmsId, 102},
        {"a2", "level sent as a number", &UserArmsInfo::getLv, 10},
        {"a2", "receive date \"\": 0, not convertToTime's -1", &UserArmsInfo::getReceiveDate, 0},
        {"a4", "level not sent", &UserArmsInfo::getLv, 0},
        {"a4", "delete flag", &UserArmsInfo::getDeleteFlg, 1},
    };
    for (const Field& f : fields) {
        const UserArmsInfo* a = arms(f.id);
        // Stops the test if the arms are missing, since the getter below is called through this
        // pointer.
        ASSERT_NE(a, nullptr) << f.id;
        EXPECT_EQ((a->*f.get)(), f.value) << f.id << ": " << f.name;
    }
    // Only arms with a new flag are announced, so a3 and a4 do not appear.
    EXPECT_EQ(UserState::shared()->getNewUserArmsIdList(), (std::vector<std::string>{"a1", "a2"}));
}

// QB takes up to ten levels and SQB the rest: 13 gives 10 and 3, and 7 gives 7 and 0. At exactly
// 10 nothing is left for SQB, so the skill counts as not owned.
TEST_F(ArmsReaders, OneSkillLevelFillsQbAndSqb) {
    ASSERT_TRUE(parse("arms_groups"));
    struct Case {
        const char* id;
        int reported, qb, sqb;
    } const cases[] = {
        {"a1", 13, 10, 3},
        {"a2", 7, 7, 0},
        {"a3", 10, 10, 0},
        {"a4", 12, 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        EXPECT_EQ(arms(c.id)->getQbLv(), c.qb);
        EXPECT_EQ(arms(c.id)->getSqbLv(), c.sqb);
        EXPECT_EQ(arms(c.id)->isHaveSQBSkill(), c.sqb != 0);
    }
}

TEST_F(ArmsReaders, APatchRemovesChangesInPlaceAndAppends) {
    ASSERT_TRUE(parse("arms_groups"));
    // The pointer is kept across the patch to show that an update changes the existing record and
    // does not put a new one in its place.
    UserArmsInfo* patched = arms("a1");
    ASSERT_NE(patched, nullptr);
    // 100 + (900 - 100) x 33 % = 364. Reading it before the patch matters: the value is now
    // cached, and the new level has to make the record compute it again.
    EXPECT_EQ(patched->getBaseHp(), 364);  // level 40: 33 %, cached

    ASSERT_TRUE(parse("arms_patch"));
    // a3 removed, a9 (unknown, delete flag) not added, a1 in its place, a5 at the end.
    EXPECT_EQ(ids(), (std::vector<std::string>{"a1", "a2", "a4", "a5"}));
    EXPECT_EQ(arms("a1"), patched);  // the same record, changed in place
    EXPECT_EQ(patched->getLv(), 80);
    EXPECT_EQ(patched->getExp(), 1200);    // fields the patch does not name stay
    // Level 80 stands at 100 %, so HP reaches its maximum of 900; a leftover cache would still say
    // 364.
    EXPECT_EQ(patched->getBaseHp(), 900);  // computed again at level 80
    EXPECT_EQ(arms("a5")->getArmsId(), 102);
    // The record's new flag keeps the number sent, here 2, so it is more than a yes or no.
    EXPECT_EQ(arms("a5")->getNewFlg(), 2);
    // New arms are announced also when the patch drops them (a9); a1 and a2
    // were announced by the whole list.
    EXPECT_EQ(UserState::shared()->getNewUserArmsIdList(), (std::vector<std::string>{"a1", "a2", "a9", "a5"}));
}

// An empty patch means no changes, but an empty whole-list group means that the player has none.
// The patch comes first, while there are still records it could wrongly remove.
TEST_F(ArmsReaders, GroupsWithoutRecordsEmptyTheirStoresAPatchWithoutRecordsChangesNothing) {
    ASSERT_TRUE(parse("arms_groups"));
    ASSERT_TRUE(parse("arms_patch_empty"));
    EXPECT_EQ(ids(), (std::vector<std::string>{"a1", "a2", "a3", "a4"}));
    ASSERT_EQ(UserSummonerInfoList::shared()->getCount(), 2);
    ASSERT_TRUE(parse("arms_groups_empty"));
    EXPECT_TRUE(ids().empty());
    EXPECT_EQ(UserArmsSkillInfoList::shared()->getCount(), 0);
    EXPECT_EQ(UserSummonerInfoList::shared()->getCount(), 0);
    EXPECT_EQ(UserSummonerEquipInfoList::shared()->getCount(), 0);
}

TEST_F(ArmsReaders, TheSummonersTheirEquipmentAndTheirArmsSkills) {
    // A second reply replaces each list rather than adding to it.
    ASSERT_TRUE(parse("arms_groups"));
    ASSERT_TRUE(parse("arms_groups"));

    UserSummonerInfoList* summoners = UserSummonerInfoList::shared();
    ASSERT_EQ(summoners->getCount(), 2);
    const UserSummonerInfo* heroine = summoners->getObjectAtIndex(1);
    EXPECT_EQ(heroine->getFunctionType(), 2);
    EXPECT_EQ(heroine->getSummonerID(), 2);
    EXPECT_EQ(heroine->getUserArmsID(), "a2");
    // This lookup takes the summoner ID and the function type, here 1 and 0, and returns the
    // list's own record.
    EXPECT_EQ(summoners->getObject(1, 0), summoners->getObjectAtIndex(0));
    // a2 is wielded by the second summoner and a3 by nobody. That summoner's function type is 2,
    // so -1 is not taken as a type to match.
    EXPECT_TRUE(summoners->isEquip(arms("a2"), -1));
    EXPECT_FALSE(summoners->isEquip(arms("a3"), -1));

    UserSummonerEquipInfoList* equipment = UserSummonerEquipInfoList::shared();
    ASSERT_EQ(equipment->getCount(), 2);
    // The same arms a1 have separate skill sets for each function type: 700 and 701 for type 1,
    // and 900 for type 2.
    EXPECT_EQ(equipment->getObjectAtUserArmsID(1, "a1")->getArmsSkillInfoList(), (std::vector<int>{700, 701}));
    EXPECT_EQ(equipment->getObjectAtUserArmsID(2, "a1")->getArmsSkillInfo(), "900");

    UserArmsSkillInfoList* skills = UserArmsSkillInfoList::shared();
    ASSERT_EQ(skills->getCount(), 2);
    const UserArmsSkillInfo* hero = skills->getObjectAtSummonerID(1);
    EXPECT_EQ(hero->getArmsSkillIdList(), (std::vector<int>{700, 701}));
    EXPECT_EQ(hero->getMasterableArmsSkillIdList(), (std::vector<int>{700, 701, 702}));
    // A summoner without learned skills still has a record: its learned list is empty while skill
    // 800 can be mastered.
    EXPECT_TRUE(skills->getObjectAtSummonerID(2)->getArmsSkillIdList().empty());
    EXPECT_TRUE(skills->getObjectAtSummonerID(2)->isMasterable(800));
}

TEST_F(ArmsReaders, EachResultGroupStartsFromAClearResult) {
    // Both results are shared objects that outlive a reply; the values planted here belong to
    // fields the reply does not send, so only clearing can remove them.
    ArmsEvoResultInfo::shared()->setEvoValue2(99);
    ArmsOpeResultInfo::shared()->setParamUpState("stale");
    ASSERT_TRUE(parse("arms_groups"));

    const ArmsEvoResultInfo* evo = ArmsEvoResultInfo::shared();
    EXPECT_EQ(evo->getArmsId(), 101);
    EXPECT_EQ(evo->getUserArmsId(), 55);  // a number here
    EXPECT_EQ(evo->getEvoValue1(), 3);
    EXPECT_EQ(evo->getEvoValue2(), 0);  // not in the reply: cleared

    const ArmsOpeResultInfo* ope = ArmsOpeResultInfo::shared();
    EXPECT_EQ(ope->getArmsId(), 101);
    EXPECT_EQ(ope->getUserArmsId(), 55);
    EXPECT_EQ(ope->getExp(), 300);
    EXPECT_EQ(ope->getSuccessType(), 2);
    EXPECT_EQ(ope->getBeforeLv(), 39);
    EXPECT_EQ(ope->getAfterLv(), 40);
    EXPECT_EQ(ope->getBeforeExp(), 900);
    EXPECT_EQ(ope->getAfterExp(), 1200);
    EXPECT_EQ(ope->getBeforeSkillLv(), "1,2");
    EXPECT_EQ(ope->getAfterSkillLv(), "2,2");
    EXPECT_EQ(ope->getLvupStatus(), "hp");
    EXPECT_EQ(ope->getParamUpState(), "");
}

// A negative ID is a summoner: "-1" is summoner 1 and "-2" summoner 2. The answer is assembled
// from the arms wielded for the function type in use, whose level, experience and status it takes
// over.
TEST_F(ArmsReaders, ASummonerIdAnswersTheRecordOfTheArmsItWields) {
    ASSERT_TRUE(parse("arms_groups"));
    UserUnitInfoList* units = UserUnitInfoList::shared();
    // Lookups without an explicit type use this one, so it has to be set before the first call.
    UserState::shared()->setFunctionType(1);

    UserUnitInfo* hero = units->getObjectWithUserUnitID("-1");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getUserUnitID(), "-1");
    EXPECT_EQ(hero->getUnitID(), 101);
    EXPECT_EQ(hero->getUnitLv(), 40);
    EXPECT_EQ(hero->getExp(), 1200);
    // 33 % of the way at level 40, truncated.
    EXPECT_EQ(hero->getBaseHp(), 364);
    // ATK is 50 + 400 x 33 % = 182. DEF comes to 119.1 and MDEF to 79.4, and both lose their
    // fraction.
    EXPECT_EQ(hero->getBaseAtk(), 182);
    EXPECT_EQ(hero->getBaseDef(), 119);
    EXPECT_EQ(hero->getBaseMDef(), 79);
    EXPECT_EQ(hero->getQbSkillLv(), 10);
    EXPECT_EQ(hero->getSqbSkillLv(), 3);
    EXPECT_EQ(hero->getQbExp(), 30);
    EXPECT_EQ(hero->getReceiveDate(), 1704164645);
    EXPECT_EQ(hero->getUserArmsID(), "a1");
    EXPECT_EQ(hero->getArmsSkillIDArray(), (std::vector<int>{700, 701}));  // function type 1's
    EXPECT_EQ(units->getListObjectWithUserUnitID("-1"), nullptr);  // a copy, not a list member

    // The heroine wields her arms for function type 2 only.
    EXPECT_EQ(units->getObjectWithUserUnitID("-2"), nullptr);
    // Passing type 2 finds her arms a2 without changing the shared function type, under which the
    // call above gave null.
    UserUnitInfo* heroine = units->getObjectWithUserUnitID("-2", 2);
    ASSERT_NE(heroine, nullptr);
    EXPECT_EQ(heroine->getUnitID(), 102);
    EXPECT_EQ(heroine->getBaseHp(), 70);  // no growth row: the level-1 value
    EXPECT_TRUE(heroine->getArmsSkillIDArray().empty());

    // After the patch the copy has the new level and stats.
    ASSERT_TRUE(parse("arms_patch"));
    // The record has to be fetched again, because the one from before the patch is a copy that
    // does not follow the arms; 100 % at level 80 gives 900.
    hero = units->getObjectWithUserUnitID("-1");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getUnitLv(), 80);
    EXPECT_EQ(hero->getBaseHp(), 900);
}

}  // namespace
