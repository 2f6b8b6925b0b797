/*
 * Checks the player's unit record: its equipment, its status totals, and the values it takes from
 * master rows and deck rows. The user unit ID decides the path: an empty ID uses the record's own
 * equipment list, a positive one goes through the shared equipment and sphere stores, and a
 * negative one stands for a summoner. Totals come from a battle unit which the record builds and
 * keeps, so changes to added points show only after a rebuild. SetUp fills the shared master
 * lists, sphere store and status constants that these paths read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/PlayerUnit.h"
#include "battle/SummonerUnit.h"
#include "master/ArmsMst.h"
#include "master/DefineMst.h"
#include "master/MissionDeckMst.h"
#include "master/UnitMst.h"
#include "player/UserFavoriteInfoList.h"
#include "player/UserMissionInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserState.h"
#include "player/UserUnitEquipInfo.h"
#include "player/UserUnitInfo.h"

namespace {

// Unit 100 (no growth rows: the level-1 status holds at every level, HP
// 500, ATK 77, DEF 30, MDEF 20; maximum level 60, element 3) and arms 7000
// (maximum level 40, element 5);
// spheres s1 (sphere 301) and s2 (302); status constants 10, 2, 3 and 4.
class UnitRecord : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        auto* unit = new UnitMst();
        unit->setUnitID(100);
        unit->setMaxLv(60);
        unit->setElement(3);
        unit->setHpMin(500);
        unit->setAtkMin(77);
        unit->setDefMin(30);
        unit->setMdefMin(20);
        UnitMstList::shared()->addObject(unit);
        auto* arms = new ArmsMst();
        arms->setArmsID(7000);
        arms->setMaxLv(40);
        arms->setElement(5);
        ArmsMstList::shared()->storeRecord(arms);
        // The stores are keyed by the user sphere ID, while equipment lists answer the sphere ID:
        // "s1" in a slot reads back as 301.
        for (auto [id, sphere] : {std::pair{"s1", 301}, {"s2", 302}}) {
            auto* record = new UserSphereInfo();
            record->setUserSphereId(id);
            record->setSphereId(sphere);
            UserSphereInfoList::shared()->addObject(id, record);
        }
        constant("STATUS_P_BASE_HP", "10");
        constant("STATUS_P_BASE_ATK", "2");
        constant("STATUS_P_BASE_DEF", "3");
        constant("STATUS_P_BASE_MDEF", "4");
    }
    // Registers a status constant as text. Calling it again with the same name makes the later
    // value count, which the integer range test relies on.
    static void constant(const char* name, const char* value) {
        auto* record = new DefineMst();
        record->setName(name);
        record->setValue(value);
        DefineMstList::shared()->addObject(name, record);
    }
    // A record the test owns; released by the fixture's holder.
    UserUnitInfo* unit(const std::string& userUnitID, int unitID = 100) {
        auto* record = new UserUnitInfo();
        record->setUserUnitID(userUnitID);
        record->setUnitID(unitID);
        record->setUnitLv(10);
        // Leaves the release to the autorelease pool, so tests can use the pointer without
        // releasing it as long as the pool is not cleared.
        record->autorelease();
        return record;
    }
    // Writes an equipment record directly, bypassing the slot check that setUserEquipID makes; the
    // text is a comma-separated list of user sphere IDs.
    static void equip(const std::string& userUnitID, int functionType, const std::string& text) {
        auto* record = new UserUnitEquipInfo();
        record->setUserUnitID(userUnitID);
        record->setFunctionType(functionType);
        record->setEquipInfo(text);
        UserUnitEquipInfoList::shared()->addObjectInfo(record);
    }
};

TEST_F(UnitRecord, OwnListEquipmentReadsZeroWritesAppendAndRemovalsDoNothingOutside) {
    UserUnitInfo* npc = unit("");  // not owned: the record's own list
    npc->setEquipItemIDArray({9});
    npc->setEquipItemID(5, 3);
    EXPECT_EQ(npc->getEquipItemIDArray(), (std::vector<int>{9, 5}));  // appended, not at 3
    // Slot 0 exists, so its 9 is replaced; a write past the end, such as the one to slot 3 above,
    // appends instead.
    npc->setEquipItemID(6, 0);
    EXPECT_EQ(npc->getEquipItemID(0), 6);
    EXPECT_EQ(npc->getEquipItemID2(), 5);
    EXPECT_EQ(npc->getEquipItemID(2), 0);
    EXPECT_EQ(npc->getEquipItemID(-1), 0);
    // Slot 7 does not exist and the call changes nothing. Removing slot 0 from {6, 5} then closes
    // the gap and leaves {5}.
    npc->removeEquip(7);
    npc->removeEquip(0);
    EXPECT_EQ(npc->getEquipItemIDArray(), (std::vector<int>{5}));

    npc->setEquipItemIDArray({101, 0, 102});
    EXPECT_EQ(npc->getEqpIremIDStr(), "101$0$102");
    // Only positive IDs count as equipped, so 0 and -1 are passed over and the number is 2,
    // although the list has four entries.
    npc->setEquipItemIDArray({101, 0, -1, 102});
    EXPECT_EQ(npc->getEquipNum(), 2);
    npc->removeEquipAll();
    EXPECT_EQ(npc->getEqpIremIDStr(), "");
}

TEST_F(UnitRecord, OwnedEquipmentGoesThroughTheEquipmentAndSphereStores) {
    UserUnitInfo* owned = unit("55");
    owned->setSphereCnt(2);
    owned->setEquipItemIDArray({999});  // never read for an owned unit
    EXPECT_TRUE(owned->getEquipItemIDArray(1).empty());  // no equipment record
    EXPECT_EQ(owned->getEquipNum(), 0);

    // Two sphere slots mean that 0 and 1 are valid. The refused write must not create an equipment
    // record either, which the null check confirms.
    owned->setUserEquipID("s1", 2);  // past the sphere slots: nothing
    EXPECT_EQ(owned->getEquipInfo(), nullptr);
    // The first accepted write creates the record, under function type 1, as the reads below show;
    // type 2 still has none.
    owned->setUserEquipID("s2", 0);
    owned->setUserEquipID("s1", 1);
    ASSERT_NE(owned->getEquipInfo(), nullptr);
    EXPECT_EQ(owned->getUserEquipID(0), "s2");
    EXPECT_EQ(owned->getEquipItemID(0), 302);
    EXPECT_EQ(owned->getEquipItemID2(), 301);
    EXPECT_EQ(owned->getEquipItemIDArray(1), (std::vector<int>{302, 301}));
    EXPECT_EQ(owned->getEquipNum(), 2);  // counted in the store, not the own list
    EXPECT_EQ(owned->getEquipInfo(2), nullptr);

    owned->setUserEquipID("gone", 1);  // a sphere the store does not know
    // The readers treat the unknown sphere differently: the slot answers 0, the whole list comes
    // back empty even though s2 in slot 0 is known, and the count still includes s2.
    EXPECT_EQ(owned->getEquipItemID(1), 0);
    EXPECT_TRUE(owned->getEquipItemIDArray(1).empty());
    EXPECT_EQ(owned->getEquipNum(), 1);

    // Removal shifts the later slots down, so "gone" moves from slot 1 to slot 0.
    owned->removeEquip(0);
    EXPECT_EQ(owned->getUserEquipID(0), "gone");
    owned->removeEquipAll();
    EXPECT_EQ(owned->getUserEquipID(0), "");
    EXPECT_TRUE(owned->getEquipItemIDArray(1).empty());
}

TEST_F(UnitRecord, EquipmentFollowsTheFunctionType) {
    UserUnitInfo* owned = unit("55");
    equip("55", 1, "s1");
    equip("55", 2, "s2,s1");
    EXPECT_EQ(owned->getEquipItemIDArray(2), (std::vector<int>{302, 301}));
    // Without an argument the type comes from the shared mission info, and there is no equipment
    // of type 0 here.
    EXPECT_TRUE(owned->getEquipItemIDArray().empty());  // the mission's type, 0
    UserMissionInfo::shared()->setFunctionType(2);
    EXPECT_EQ(owned->getEquipItemIDArray(), (std::vector<int>{302, 301}));
    EXPECT_EQ(owned->getEquipNum(2), 2);

    // The first argument marks the built unit as not in battle and the second picks the equipment
    // of type 1, so only s1, sphere 301, arrives, although the mission's type is 2 by now.
    owned->updateUnitStatusInfo(true, 1);  // outside battle on side 1
    EXPECT_TRUE(owned->getPlayerUnit()->getIsNotBattle());
    EXPECT_EQ(owned->getPlayerUnit()->getEquipItemIDList(), (std::vector<int>{301}));
    owned->changeEquipItem();  // rebuilt in battle mode: the mission's type
    EXPECT_FALSE(owned->getPlayerUnit()->getIsNotBattle());
    EXPECT_EQ(owned->getPlayerUnit()->getEquipItemIDList(), (std::vector<int>{302, 301}));
}

// A summoner that has arms reads equipment from its own list even when the store holds a record
// for its ID: 301 comes from the list, whereas s2 in the store would give 302.
TEST_F(UnitRecord, ASummonerWithArmsKeepsItsOwnListAndReadsTheArmsRow) {
    UserUnitInfo* summoner = unit("-1", 7000);
    summoner->setUserArmsID("a1");
    summoner->setEquipItemIDArray({301});
    equip("-1", 1, "s2");
    EXPECT_EQ(summoner->getEquipItemIDArray(1), (std::vector<int>{301}));
    // Maximum level and element come from arms row 7000, 40 and 5, and not from the unit table.
    EXPECT_EQ(summoner->GetUnitMaxLv(), 40);
    EXPECT_EQ(summoner->getElement(), 5);
    EXPECT_EQ(summoner->getBaseHp(), 0);  // never from the unit tables

    UserUnitInfo* plain = unit("8");
    EXPECT_EQ(plain->GetUnitMaxLv(), 60);
    EXPECT_EQ(plain->getElement(), 3);
    // A missing master row answers 0 instead of failing, for ordinary units and, further down, for
    // a summoner ID too.
    EXPECT_EQ(unit("9", 4242)->GetUnitMaxLv(), 0);
    EXPECT_EQ(unit("9", 0)->getElement(), 0);
    EXPECT_EQ(unit("-2", 4242)->getElement(), 0);
}

// Each added point is multiplied by the constant of its stat: three HP points at 10 give 30, and
// 500 + 30 = 530.
TEST_F(UnitRecord, TotalsAreBasePlusAddedThroughTheBattleUnit) {
    UserUnitInfo* u = unit("5");
    u->setAddHpStP(3);
    u->setAddAtkStP(3);
    u->setAddDefStP(3);
    u->setAddMDefStP(3);
    EXPECT_EQ(u->getAddHp(), 30);
    EXPECT_EQ(u->getTotalHp(), 530);
    EXPECT_EQ(u->getTotalAtk(), 77 + 6);
    EXPECT_EQ(u->getTotalDef(), 30 + 9);
    EXPECT_EQ(u->getTotalMDef(), 20 + 12);
    EXPECT_EQ(u->getQBCost(), 0);
    EXPECT_EQ(u->getSQBCost(), 0);

    u->setAddHpStP(10000);  // the cached unit keeps its totals until rebuilt
    EXPECT_EQ(u->getTotalHp(), 530);
    // Drops the stale totals. 10000 points at 10 would make 100500 HP, which is held at the
    // maximum.
    u->updateUnitStatusInfo(false, 0);
    EXPECT_EQ(u->getTotalHp(), PlayerUnit::kMaxTotalHp);
    // -100 points at 10 take 1000 from the base of 500; the total stops at 0 instead of going to
    // -500. changeEquipItem rebuilds the battle unit as well.
    u->setAddHpStP(-100);
    u->changeEquipItem();
    EXPECT_EQ(u->getTotalHp(), 0);

    // A summoner takes its base status from the record itself, so it has to be set by hand before
    // the first total is read, and its battle unit is reached through getSummonerUnit.
    UserUnitInfo* summoner = unit("-3", 7000);
    summoner->setBaseHp(1000);
    summoner->setArmsSkillIDArray({41, 42});
    EXPECT_EQ(summoner->getTotalHp(), 1000);
    EXPECT_EQ(summoner->getSummonerUnit()->getArmsSkillIDList(), (std::vector<int>{41, 42}));
    EXPECT_TRUE(summoner->getSummonerUnit()->isSummonerFlg());
    EXPECT_EQ(summoner->getSummonerUnit()->getMstID(), 7000);
}

// The product has to be formed in a wider type than int: 100000 points at 100000 are 10000000000,
// far above INT_MAX, and must stop at the limit instead of wrapping.
TEST_F(UnitRecord, AddedStatusHoldsInsideTheIntRange) {
    constant("STATUS_P_BASE_HP", "100000");
    constant("STATUS_P_BASE_ATK", "100000");
    UserUnitInfo* u = unit("5");
    u->setAddHpStP(100000);
    u->setAddAtkStP(-100000);
    EXPECT_EQ(u->getAddHp(), INT_MAX);
    EXPECT_EQ(u->getAddAtk(), INT_MIN);
    EXPECT_EQ(u->getTotalHp(), PlayerUnit::kMaxTotalHp);
    // ATK has no lower limit of 0 on this path, unlike the HP total. The base of 77 is added to
    // the limited value, which stays inside the int range.
    EXPECT_EQ(u->getTotalAtk(), INT_MIN + 77);
}

// A status text counts only if it gives a number other than 0; each stat is decided by itself, so
// HP can come from the row while ATK and DEF come from unit 100.
TEST_F(UnitRecord, ADeckRowStatusTextOverridesOnlyItsOwnStat) {
    auto* row = new MissionDeckMst();
    row->setUnitID(100);
    row->setRole(0);
    row->setBaseHpText("1234");
    row->setBaseDefText("0");
    auto* guest = new UserUnitInfo(row);
    guest->setUnitID(100);
    guest->setUnitLv(10);
    EXPECT_EQ(guest->getGuestUnitID(), 100);
    EXPECT_EQ(guest->getBaseHp(), 1234);
    EXPECT_EQ(guest->getBaseAtk(), 77);  // empty text: the growth formula
    EXPECT_EQ(guest->getBaseDef(), 30);  // 0 gives nothing either
    EXPECT_EQ(guest->getTotalHp(), 1234);
    EXPECT_FALSE(guest->IsLeaderOfGuestUnit());  // not marked as given by a row yet
    // Being the leader takes two things: the mark that a row supplied the unit, and role 0 in that
    // row. Setting either differently gives false.
    guest->setDeckFlags(UserUnitInfo::kDeckGivenByRow);
    EXPECT_TRUE(guest->IsLeaderOfGuestUnit());
    row->setRole(1);
    // The role is taken over at this call, so changing the row has to be followed by a new setup.
    guest->SetupGuestUnitStatus(row);
    EXPECT_FALSE(guest->IsLeaderOfGuestUnit());
    // A null row is accepted and leaves the guest values as they were.
    guest->SetupGuestUnitStatus(nullptr);
    EXPECT_EQ(guest->getGuestBaseHp(), 1234);
    // Both objects came from new without being put in the pool, so the test releases its own
    // reference to each.
    guest->release();
    row->release();
}

TEST_F(UnitRecord, FavouritePassivesAndOwnership) {
    UserUnitInfo* u = unit("77");
    u->setFavorite(1);
    // The favourite flag is visible in the shared favourite list under the unit's ID, so both ways
    // of reading it must agree.
    EXPECT_EQ(UserFavoriteInfoList::shared()->isFavoriteUnit("77"), 1);
    EXPECT_EQ(u->getFavorite(), 1);
    u->setFavorite(0);
    EXPECT_EQ(u->getFavorite(), 0);

    u->setPassiveSkillInfo("11,x,13,");
    EXPECT_EQ(u->getPassiveSkillInfo(), "11,x,13,");
    // Each comma-separated part keeps its place: the unreadable "x" and the empty part after the
    // last comma both become 0.
    EXPECT_EQ(u->getPassiveSkillArray(), (std::vector<int>{11, 0, 13, 0}));

    EXPECT_TRUE(u->IsOwnedUnit());
    EXPECT_FALSE(unit("")->IsOwnedUnit());
    u->setNewFlg(2);
    EXPECT_TRUE(u->isNewEntry());
    EXPECT_EQ(u->getQbSkillLv(), 1);  // both levels start at 1
    EXPECT_TRUE(u->isHaveSQBSkill());
    u->setSqbSkillLv(0);
    // Having the SQB skill is decided by its level alone; level 0 means no skill.
    EXPECT_FALSE(u->isHaveSQBSkill());
}

TEST_F(UnitRecord, BeforeMixStatusHoldsElevenValuesInOrder) {
    // The numbers set below differ from one another, apart from the sphere count that is meant to
    // appear twice, so a swapped position shows. The first four are the level-1 status and the
    // fifth is the level, 10.
    UserUnitInfo* u = unit("5");
    u->setExp(6);
    u->setQbExp(7);
    u->setQbSkillLv(8);
    u->setSqbSkillLv(9);
    u->setSphereCnt(2);
    u->setStatusPoint(11);
    UserState::shared()->setBeforeMixStatus(u);
    EXPECT_EQ(UserState::shared()->getBeforeMixStatus(),
              (std::vector<int>{500, 77, 30, 20, 10, 6, 7, 8, 9, 2, 2}))
        << "the eleventh value is the record's sphere count, not its status points";
    // A null unit is accepted, and the list still has its eleven values afterwards, so readers can
    // index it as before.
    UserState::shared()->setBeforeMixStatus(static_cast<UserUnitInfo*>(nullptr));
    EXPECT_EQ(UserState::shared()->getBeforeMixStatus().size(), 11u);
}

}  // namespace
