/*
 * Exercises the stores around a player's arms: single arms, the arms list, mastered skills, result
 * holders and summoner entries. The fixture first puts three arms rows and one growth point into
 * the master tables; the tests then add user records and ask the shared lists about them. What
 * joins the two sides is the arms id: a user record carries the id, while summoner and base stats
 * come from the row found under it. Arms id 999 breaks that link on purpose, to pin down what the
 * stores answer when there is no row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "GameSwitches.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/ArmsMst.h"
#include "player/ArmsResultInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserArmsSkillInfo.h"
#include "player/UserFavoriteInfoList.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "player/UserSwitchInfo.h"

namespace {

// Arms 101 and 103 are summoner 1's, 102 summoner 2's; arms 999 has no row.
// Arms 101: max level 80, growth pattern 2, HP 100 -> 900 (33 % at level 40).
class ArmsStores : public tv2test::GameTestFixture {
protected:
    // The rows go in before the test body runs, so a test is free to change them afterwards
    // through their setters, as the base stat test does.
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        row(101, 1)->setHpMax(900);
        row(102, 2);
        row(103, 1);
        // Max level 80 and growth pattern 2 are the values row() gives its arms. They have to stay
        // the same in both places, or a level 40 arms would not find this 33 percent.
        tv2test::addArmsGrowth(80, 2, {{40, 33}});
    }
    static ArmsMst* row(int armsId, int summonerId) {
        return tv2test::addArmsRow({armsId, summonerId, 80, 2, {100, 0}, {}, {}, {}});
    }
    // Not stored; released at the end of the frame unless retained.
    static UserArmsInfo* arms(const std::string& userArmsId, int armsId, int lv = 1) {
        // A new object starts with one reference, and autorelease hands that one to the pool. A
        // test that passes the object to a call which takes over a reference has to retain it
        // first.
        auto* a = new UserArmsInfo();
        a->setUserArmsId(userArmsId);
        a->setArmsId(armsId);
        a->setLv(lv);
        a->autorelease();
        return a;
    }
    static UserArmsInfo* add(const std::string& userArmsId, int armsId) {
        return tv2test::addUserArms(userArmsId, armsId, 1);
    }
    // Keeps the order of the list, so a comparison checks order along with content, and a failure
    // prints readable ids instead of pointers.
    static std::vector<std::string> ids(const std::vector<UserArmsInfo*>& list) {
        std::vector<std::string> out;
        for (const UserArmsInfo* a : list) out.push_back(a->getUserArmsId());
        return out;
    }
    static std::vector<std::string> storeIds() {
        const UserArmsInfoList* list = UserArmsInfoList::shared();
        return ids(std::vector<UserArmsInfo*>(list->begin(), list->end()));
    }
    static UserSummonerInfo* entry(int functionType, int summonerID, const std::string& userArmsID) {
        return tv2test::addSummonerEntry(functionType, summonerID, userArmsID);
    }
    // The switch is checked right after it is opened, so a failure points here and not at the
    // counts that depend on it. ASSERT_TRUE needs a function that returns void, and on failure it
    // leaves this helper, not the calling test.
    static void openHeroMeetsHeroine() {
        tv2test::openHeroMeetsHeroine();
        ASSERT_TRUE(UserSwitchInfoList::shared()->isOpenHeroMeetHeroine());
    }
};

// --- one arms ---------------------------------------------------------------------

TEST_F(ArmsStores, ABaseStatIsComputedOnceAndAgainAfterClearBaseParam) {
    UserArmsInfo* a = arms("a1", 101, 40);
    ArmsMst* r = ArmsMstList::shared()->getObject(101);
    // Each entry ties a getter to the two row setters it must depend on, so one loop can run the
    // same steps for four stats. A getter that read HP by mistake would show in the later rounds,
    // where the HP maximum is already 1900.
    struct Stat {
        const char* name;
        int (UserArmsInfo::*get)();
        void (ArmsMst::*setMin)(int);
        void (ArmsMst::*setMax)(int);
    } const stats[] = {
        {"hp", &UserArmsInfo::getBaseHp, &ArmsMst::setHpMin, &ArmsMst::setHpMax},
        {"atk", &UserArmsInfo::getBaseAtk, &ArmsMst::setAtkMin, &ArmsMst::setAtkMax},
        {"def", &UserArmsInfo::getBaseDef, &ArmsMst::setDefMin, &ArmsMst::setDefMax},
        {"mdef", &UserArmsInfo::getBaseMdef, &ArmsMst::setMdefMin, &ArmsMst::setMdefMax},
    };
    for (const Stat& s : stats) {
        SCOPED_TRACE(s.name);
        (r->*s.setMin)(100);
        (r->*s.setMax)(900);
        // The same arms goes through all four rounds, so the cache is dropped here to make the
        // first read of a round start from the row as just set.
        a->clearBaseParam();
        EXPECT_EQ((a->*s.get)(), 364);  // 100 + 800 x 33 / 100
        (r->*s.setMax)(1900);           // the cache answers; the row is not read again
        EXPECT_EQ((a->*s.get)(), 364);
        a->clearBaseParam();
        EXPECT_EQ((a->*s.get)(), 694);  // 100 + 1800 x 33 / 100
    }
    // Without a row every stat stays 0, and is asked again each time.
    UserArmsInfo* unknown = arms("a9", 999, 40);
    // The 0 must not be cached as an answer: once a row exists below, the next call returns 5
    // without a clearBaseParam in between. Both ends are 5, so growth adds nothing: 5 + 0 x 33 /
    // 100.
    EXPECT_EQ(unknown->getBaseHp(), 0);
    ArmsMst* late = row(999, 1);
    late->setHpMin(5);
    late->setHpMax(5);
    EXPECT_EQ(unknown->getBaseHp(), 5);
}

// A level of 0 means the attack is not there. The two levels are independent of each other: in the
// case 0/2 the second attack is there without the first.
TEST_F(ArmsStores, TheSpecialAttacksAreThereFromLevelOne) {
    struct Case {
        int qb, sqb;
        bool haveQb, haveSqb;
    } const cases[] = {{0, 0, false, false}, {1, 0, true, false}, {10, 3, true, true}, {0, 2, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.qb) + "/" + std::to_string(c.sqb));
        UserArmsInfo* a = arms("a1", 101);
        a->setQbLv(c.qb);
        a->setSqbLv(c.sqb);
        EXPECT_EQ(a->isHaveQBSkill(), c.haveQb);
        EXPECT_EQ(a->isHaveSQBSkill(), c.haveSqb);
    }
}

// The flag is set through the arms but is readable from the shared favourites list under the user
// arms id. The kind is part of the key, which keeps arms 77 apart from a unit 77.
TEST_F(ArmsStores, TheFavouriteIsKindElevenByUserArmsId) {
    UserArmsInfo* a = arms("77", 101);
    a->setFavorite(1);
    UserFavoriteInfoList* favorites = UserFavoriteInfoList::shared();
    EXPECT_EQ(favorites->isFavoriteArms("77"), 1);
    EXPECT_EQ(favorites->isFavoriteUnit("77"), 0);  // not a unit's flag
    EXPECT_EQ(favorites->getKeys(UserArmsInfo::kFavoriteKind), (std::vector<std::string>{"77"}));
    EXPECT_EQ(a->getFavorite(), 1);
    a->setFavorite(0);
    EXPECT_EQ(a->getFavorite(), 0);
    EXPECT_EQ(arms("78", 101)->getFavorite(), 0);
}

// --- the arms list --------------------------------------------------------------------

TEST_F(ArmsStores, LookupsAnswerTheFirstMatchOrNull) {
    // The records are laid out to catch loose matching: arms id 101 occurs twice, the user ids
    // share the prefix "a", and the new flag is 1 on one record and 2 on two others.
    UserArmsInfo* first = add("a1", 101);
    add("a2", 102)->setNewFlg(2);
    UserArmsInfo* third = add("a3", 101);
    third->setNewFlg(1);
    add("a4", 103)->setNewFlg(2);
    UserArmsInfoList* list = UserArmsInfoList::shared();
    EXPECT_EQ(list->getObjectAtArmsID(101), first);
    EXPECT_EQ(list->getObjectAtArmsID(555), nullptr);
    EXPECT_EQ(list->getObjectAtUserArmsID("a3"), third);
    EXPECT_EQ(list->getObjectAtUserArmsID("a"), nullptr);
    EXPECT_EQ(ids(list->getObjectListAtArmsID(101)), (std::vector<std::string>{"a1", "a3"}));
    EXPECT_EQ(ids(list->getObjectWithAllNewFlg()), (std::vector<std::string>{"a2", "a4"}));  // 1 is not 2
}

// replaceObject takes out the record with the same user arms id, if there is one, and appends the
// new one, so the old position is not kept. It also takes over one reference of what it is given,
// hence a retain before each call.
TEST_F(ArmsStores, ReplacingAStoredIdLeavesOneRecordWithItNowLast) {
    add("a1", 101);
    add("a2", 101);
    add("a3", 101);
    UserArmsInfoList* list = UserArmsInfoList::shared();

    UserArmsInfo* again = arms("a1", 102);
    again->retain();  // the reference replaceObject takes over
    list->replaceObject(again);
    EXPECT_EQ(storeIds(), (std::vector<std::string>{"a2", "a3", "a1"}));
    EXPECT_EQ(list->getObjectAtUserArmsID("a1"), again);

    UserArmsInfo* fresh = arms("a9", 101);
    fresh->retain();
    list->replaceObject(fresh);  // an id not held: appended
    EXPECT_EQ(storeIds(), (std::vector<std::string>{"a2", "a3", "a1", "a9"}));

    UserArmsInfo* held = list->getObjectAtUserArmsID("a2");
    // Replacing a record by itself is the delicate case. The count goes from 1 to 2 here, and back
    // to 1 when the list lets go of its old entry; without this retain the object could be
    // destroyed halfway.
    held->retain();
    list->replaceObject(held);  // replaced by itself: moved to the end, not lost
    // Drops pending pool references now instead of at the end of the frame, so the reference count
    // below shows the lasting owners.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(storeIds(), (std::vector<std::string>{"a3", "a1", "a9", "a2"}));
    EXPECT_EQ(held->getReferenceCount(), 1u);  // the list's alone

    // The list has the last reference, so held is not used again after it is removed.
    EXPECT_TRUE(list->removeObject(held));
    EXPECT_EQ(storeIds(), (std::vector<std::string>{"a3", "a1", "a9"}));
}

// A record is counted for the summoner of its row, not by anything it stores itself: 101, 101 and
// 103 give summoner 1 a count of 3, 102 gives summoner 2 a count of 1, and a5 belongs to neither.
TEST_F(ArmsStores, CountsBySummonerFunctionTypeAndHomeType) {
    add("a1", 101);
    add("a2", 101);
    add("a3", 102);
    add("a4", 103);
    add("a5", 999);  // no row
    UserArmsInfoList* list = UserArmsInfoList::shared();
    EXPECT_EQ(list->getCountFromSummonerID(1), 3);
    EXPECT_EQ(list->getCountFromSummonerID(2), 1);
    EXPECT_EQ(list->getCountAtArmsIDWithFunctionType(101, 1), 2);
    EXPECT_EQ(list->getCountAtArmsIDWithFunctionType(101, 2), 0);  // not summoner 2's
    EXPECT_EQ(list->getCountAtArmsIDWithFunctionType(102, 2), 1);
    EXPECT_EQ(list->getCountAtArmsIDWithFunctionType(999, 1), 0);  // no row

    struct Case {
        int homeType, count;
    } const homes[] = {{1, 3}, {2, 1}, {3, 5}, {0, 3}};
    for (const Case& c : homes) {
        UserState::shared()->setHomeType(c.homeType);
        EXPECT_EQ(list->getCountFromHomeType(), c.count) << "home type " << c.homeType;
    }

    // With the switch open the summoner no longer narrows the count, so both get all 5 records, a5
    // included. This comes last because the counts above need the switch closed.
    openHeroMeetsHeroine();
    EXPECT_EQ(list->getCountFromSummonerID(1), 5);
    EXPECT_EQ(list->getCountFromSummonerID(2), 5);
}

// --- arms skills and results -------------------------------------------------------------

TEST_F(ArmsStores, ArmsSkillTextsBecomeIdListsOrStayTextsAlone) {
    // The Info setters store the text and parse it into ids; the Str setters store the text and
    // leave the ids alone. After a Str setter the text and the ids can therefore disagree, and
    // isMaster and isMasterable go by the ids.
    UserArmsSkillInfo s;
    s.setArmsSkillInfo("700,701");
    s.setMasterableArmsSkillInfo("700,701,x");
    EXPECT_EQ(s.getArmsSkillIdList(), (std::vector<int>{700, 701}));
    // A piece that is no number becomes 0 and is not dropped, which is why isMasterable(0) is true
    // below.
    EXPECT_EQ(s.getMasterableArmsSkillIdList(), (std::vector<int>{700, 701, 0}));
    EXPECT_TRUE(s.isMaster(701));
    EXPECT_FALSE(s.isMaster(702));
    EXPECT_TRUE(s.isMasterable(0));
    EXPECT_EQ(s.getArmsSkillInfoStr(), "700,701");
    EXPECT_EQ(s.getMasterableArmsSkillStr(), "700,701,x");

    s.setArmsSkillStr("9");  // the text alone
    EXPECT_EQ(s.getArmsSkillStr(), "9");
    EXPECT_TRUE(s.isMaster(700));
    s.setMasterableArmsSkillStr("");
    EXPECT_TRUE(s.isMasterable(701));

    // An empty text gives an empty list, not a list with a single 0, so 0 is among the ids tested
    // below.
    s.setArmsSkillInfo("");
    EXPECT_TRUE(s.getArmsSkillIdList().empty());
    for (int id : {0, 700, 701}) EXPECT_FALSE(s.isMaster(id)) << id;
}

TEST_F(ArmsStores, ArmsSkillsAreFoundBySummonerAndByMasteredId) {
    // Two of the three records belong to summoner 1, so the lookup has to answer the first one
    // added. The search by mastered id goes past the first record: 701 is held by the last one.
    auto* hero = new UserArmsSkillInfo();
    hero->setSummonerId(1);
    hero->setArmsSkillInfo("700");
    hero->setMasterableArmsSkillInfo("800");
    auto* heroine = new UserArmsSkillInfo();
    heroine->setSummonerId(2);
    auto* second = new UserArmsSkillInfo();
    second->setSummonerId(1);
    second->setArmsSkillInfo("701");
    UserArmsSkillInfoList* list = UserArmsSkillInfoList::shared();
    for (UserArmsSkillInfo* r : {hero, heroine, second}) list->addObject(r);
    EXPECT_EQ(list->getObjectAtSummonerID(1), hero);
    EXPECT_EQ(list->getObjectAtSummonerID(2), heroine);
    EXPECT_EQ(list->getObjectAtSummonerID(3), nullptr);
    EXPECT_TRUE(list->checkContainArmsSkillID(701));
    EXPECT_FALSE(list->checkContainArmsSkillID(800));  // masterable, not mastered
}

TEST_F(ArmsStores, ClearingAResultZeroesItsIntegersAndEmptiesItsTexts) {
    ArmsEvoResultInfo* evo = ArmsEvoResultInfo::shared();
    evo->setArmsId(1);
    evo->setUserArmsId(2);
    evo->setEvoValue1(3);
    evo->setEvoValue2(4);
    evo->clear();
    // The four values are or-ed together, so one comparison shows that each of them is 0; a bit
    // left over in one of them would make the result differ.
    EXPECT_EQ(evo->getArmsId() | evo->getUserArmsId() | evo->getEvoValue1() | evo->getEvoValue2(), 0);

    ArmsOpeResultInfo* ope = ArmsOpeResultInfo::shared();
    ope->setExp(5);
    ope->setAfterExp(6);
    ope->setLvupStatus("hp");
    ope->setParamUpState("atk");
    ope->clear();
    EXPECT_EQ(ope->getExp(), 0);
    EXPECT_EQ(ope->getAfterExp(), 0);
    EXPECT_EQ(ope->getLvupStatus(), "");
    EXPECT_EQ(ope->getParamUpState(), "");
}

// --- summoners ------------------------------------------------------------------------------

TEST_F(ArmsStores, ASummonerIsFoundThroughItsArmsRowUnderItsFunctionType) {
    // The lookup follows a chain: the entry names a user arms, that names an arms row, and the row
    // names the summoner. The entry's own summoner number is not enough, as the two passed-over
    // entries show.
    add("a1", 101);
    add("a2", 102);
    add("a3", 999);  // no row
    entry(1, 1, "gone");  // no such arms: passed over
    entry(1, 1, "a3");    // no row: passed over
    UserSummonerInfo* hero = entry(1, 1, "a1");
    UserSummonerInfo* heroineOnHeroSide = entry(1, 2, "a2");
    UserSummonerInfo* heroine = entry(2, 2, "a2");
    struct Case {
        int summonerID, functionType;
        UserSummonerInfo* found;
    } const cases[] = {
        {1, 0, hero},  {1, 1, hero},    {1, 2, nullptr},
        {2, 0, heroineOnHeroSide}, {2, 1, heroineOnHeroSide}, {2, 2, heroine},
        {3, 0, nullptr},
    };
    UserSummonerInfoList* list = UserSummonerInfoList::shared();
    for (const Case& c : cases) {
        EXPECT_EQ(list->getObject(c.summonerID, c.functionType), c.found)
            << "summoner " << c.summonerID << ", function type " << c.functionType;
    }
}

TEST_F(ArmsStores, EitherFunctionTypeFindsTheSummonerWithZero) {
    add("a1", 101);
    UserSummonerInfo* onlyType2 = entry(2, 1, "a1");
    EXPECT_EQ(UserSummonerInfoList::shared()->getObject(1, 0), onlyType2);
    EXPECT_EQ(UserSummonerInfoList::shared()->getObject(1, 1), nullptr);
}

TEST_F(ArmsStores, AnArmsIsEquippedWhenAnEntryOfTheFunctionTypeWieldsIt) {
    UserArmsInfo* a1 = add("a1", 101);
    UserArmsInfo* a2 = add("a2", 102);
    UserArmsInfo* spare = add("a3", 101);
    entry(1, 1, "a1");
    entry(2, 2, "a2");
    // Function type -1 accepts either type. The spare has the same arms id as a1 and is still not
    // equipped, because the user arms id decides. A null arms is answered with false.
    struct Case {
        const UserArmsInfo* arms;
        int functionType;
        bool equipped;
    } const cases[] = {
        {a1, 1, true}, {a1, 2, false}, {a1, -1, true}, {a2, -1, true},
        {a2, 1, false}, {spare, -1, false}, {nullptr, -1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserSummonerInfoList::shared()->isEquip(c.arms, c.functionType), c.equipped)
            << (c.arms ? c.arms->getUserArmsId() : "null") << " for " << c.functionType;
    }
}

TEST_F(ArmsStores, AnEntryByIndexIsNullOutsideTheList) {
    UserSummonerInfo* first = entry(1, 1, "a1");
    UserSummonerInfo* second = entry(2, 2, "a2");
    UserSummonerInfoList* list = UserSummonerInfoList::shared();
    EXPECT_EQ(list->getObjectAtIndex(0), first);
    EXPECT_EQ(list->getObjectAtIndex(1), second);
    // One index below the list, one equal to its size and one far beyond it, so both bounds are
    // tested.
    for (int index : {-1, 2, 1000}) EXPECT_EQ(list->getObjectAtIndex(index), nullptr) << index;
    list->removeAllObjects();
    EXPECT_EQ(list->getObjectAtIndex(0), nullptr);
}

TEST_F(ArmsStores, EquippedArmsSkillsAreAnOrderedListWithTheirText) {
    UserSummonerEquipInfo e;
    EXPECT_EQ(e.getArmsSkillInfo(), "");
    e.setArmsSkillInfo("12,30");
    EXPECT_EQ(e.getArmsSkillInfo(), "12,30");
    e.setArmsSkillInfo("");  // every skill taken off
    EXPECT_TRUE(e.getArmsSkillInfoList().empty());
    EXPECT_EQ(e.getArmsSkillInfo(), "");
    e.setArmsSkillInfo("30");
    e.setArmsSkillInfo("30,x,12");  // replaced; a value that is no number is 0
    EXPECT_EQ(e.getArmsSkillInfoList(), (std::vector<int>{30, 0, 12}));
    // Adding does not look for duplicates, so 12 is now held twice.
    e.addArmsSkillInfo(12);
    EXPECT_EQ(e.getArmsSkillInfoList(), (std::vector<int>{30, 0, 12, 12}));
    e.addArmsSkillInfo(40);
    e.removeArmsSkillInfo(12);  // the first of two only
    EXPECT_EQ(e.getArmsSkillInfoList(), (std::vector<int>{30, 0, 12, 40}));
    // Taking off an id that is not held changes nothing. The text is expected to follow the
    // numbers here: the earlier "x" comes back as 0, and added and removed ids show in it.
    e.removeArmsSkillInfo(99);
    EXPECT_EQ(e.getArmsSkillInfo(), "30,0,12,40");
}

TEST_F(ArmsStores, EquipmentIsFoundByFunctionTypeAndUserArmsId) {
    // The same user arms id is stored under types 1 and 2, so neither key alone picks the record;
    // the pair does, and among equal pairs the earliest one is answered.
    auto make = [](int functionType, const char* userArmsID) {
        return tv2test::addSummonerEquip(functionType, userArmsID, "");
    };
    UserSummonerEquipInfo* hero = make(1, "a1");
    UserSummonerEquipInfo* heroine = make(2, "a1");
    make(1, "a1");  // a later record of both is not answered
    UserSummonerEquipInfoList* list = UserSummonerEquipInfoList::shared();
    EXPECT_EQ(list->getObjectAtUserArmsID(1, "a1"), hero);
    EXPECT_EQ(list->getObjectAtUserArmsID(2, "a1"), heroine);
    EXPECT_EQ(list->getObjectAtUserArmsID(3, "a1"), nullptr);
    EXPECT_EQ(list->getObjectAtUserArmsID(1, "a2"), nullptr);
}

}  // namespace
