/*
 * Checks which values a status record takes from each kind of source: an owned unit, a deck unit,
 * an NPC, a friend or follower helper, or no master row at all. The fixture puts one unit row, two
 * spheres and the player's ID into the shared lists, and the tests add units, equipment texts and
 * switch values to them. Those entries have to be in place before a record is built, because
 * building it is what looks them up. A later updateStatus reads the unit from the list again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/MissionDeckMst.h"
#include "master/UnitMst.h"
#include "player/NpcUnitInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserSwitchInfo.h"
#include "player/UserUnitEquipInfo.h"
#include "player/UserUnitInfoList.h"

namespace {

// Unit 100: rarity 5, element 3, maximum level 60, display order 12,
// dictionary bit 2. Spheres s1 (301) and s2 (302). The player is "me".
class UnitStatusRecords : public tv2test::GameTestFixture {
protected:
    // The minimum HP of 500 comes back as the NPC's base HP below, and the user ID "me" differs
    // from the "friend" that the helpers carry.
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        auto* unit = new UnitMst();
        unit->setUnitID(100);
        unit->setRare(5);
        unit->setElement(3);
        unit->setMaxLv(60);
        unit->setDispOrder(12);
        unit->setDictionaryBit(2);
        unit->setHpMin(500);
        unit->setAtkMin(70);
        UnitMstList::shared()->addObject(unit);
        // The first pair spells out its type so that the element type can be deduced; the second
        // can then be a bare brace.
        for (auto [id, sphere] : {std::pair{"s1", 301}, {"s2", 302}}) {
            auto* record = new UserSphereInfo();
            record->setUserSphereId(id);
            record->setSphereId(sphere);
            UserSphereInfoList::shared()->addObject(id, record);
        }
        UserInfo::shared()->setUserID("me");
    }
    // Returns the same object that the shared list holds, so a test can go on changing it after it
    // was added. Passing a unitID other than 100 gives a unit without a master row.
    static UserUnitInfo* ownUnit(const std::string& id, int unitID = 100) {
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID(id);
        unit->setUnitID(unitID);
        unit->setUnitLv(10);
        UserUnitInfoList::shared()->addObject(unit);
        return unit;
    }
    // The text names the player's sphere entries, not sphere IDs: "s2" leads through
    // UserSphereInfoList to 302. A unit can have one such record for each function type.
    static void equip(const std::string& userUnitID, int functionType, const std::string& text) {
        auto* record = new UserUnitEquipInfo();
        record->setUserUnitID(userUnitID);
        record->setFunctionType(functionType);
        record->setEquipInfo(text);
        UserUnitEquipInfoList::shared()->addObjectInfo(record);
    }
    // A second call with the same type changes what later records see, as the dictionary test does
    // with "2" and then "8".
    static void switchText(long long type, const std::string& value) {
        auto* info = new UserSwitchInfo();
        info->setGroupID(type);
        info->setValue(value);
        UserSwitchInfoList::shared()->addObject(type, info);
    }
    // The static type of the argument picks the constructor, which is why a null row is passed
    // with a cast. adoptRef takes over the reference that new created, so the record goes with the
    // RefPtr.
    template <class... A>
    static engine::RefPtr<UnitStatusInfo> status(A... source) {
        return engine::adoptRef(new UnitStatusInfo(source...));
    }
    // Friend and follower helpers get identical values here, so a difference between their records
    // can come only from the helper's type.
    template <class Helper>
    static engine::RefPtr<Helper> helper() {
        engine::RefPtr<Helper> h = engine::adoptRef(new Helper());
        h->setUserID("friend");
        h->setUserUnitID("f1");
        h->setUnitID(100);
        h->setUnitLv(30);
        h->setAddHpStP(2);
        h->setAddDefStP(1);
        h->setFriendID("F-77");
        return h;
    }
};

TEST_F(UnitStatusRecords, AnOwnUnitKeepsItsFunctionTypeAndShowsThatTypesSpheres) {
    ownUnit("55")->setSphereCnt(2);
    equip("55", 1, "s1");
    equip("55", 2, "s2,s1");
    auto record = status(UserUnitInfoList::shared()->getObjectWithUserUnitID("55"), 2);
    EXPECT_EQ(record->getFunctionType(), 2);
    // Text order is kept: "s2,s1" becomes 302, 301. Reading the type 1 text by mistake would give
    // 301 alone.
    EXPECT_EQ(record->getEquipItemIDArray(), (std::vector<int>{302, 301}));
    EXPECT_EQ(record->getFlags() & UnitStatusInfo::kNotOwn, 0);
    EXPECT_EQ(record->getRare(), 5);
    EXPECT_EQ(record->getElement(), 3);
    EXPECT_EQ(record->getMaxLv(), 60);
    EXPECT_EQ(record->getDispOrder(), 12);
    EXPECT_TRUE(record->getDispExpFlg());
    EXPECT_FALSE(record->isReinforcement());
}

TEST_F(UnitStatusRecords, DeckUnitsShowNoBudgetRarityOrElement) {
    UserUnitInfo* deck = ownUnit("56");
    // The unit stays in the player's own list, yet this flag is enough to have its record marked
    // kNotOwn.
    deck->setDeckFlags(UserUnitInfo::kDeckGivenByRow);
    auto fromDeckUnit = status(deck, 1);

    auto* row = new MissionDeckMst();
    row->setUnitID(100);
    row->setUnitLv(10);
    row->setAltSkillInfo("61,62");
    row->setSphereInfo("301,302");
    // This row goes into no shared list, so held owns it and keeps it alive until the test ends.
    engine::RefPtr<MissionDeckMst> held = engine::adoptRef(row);
    engine::RefPtr<NpcUnitInfo> npc = NpcUnitInfo::create();
    npc->parse(row);
    auto fromNpc = status(npc.get());

    for (const UnitStatusInfo* record : {fromDeckUnit.get(), fromNpc.get()}) {
        EXPECT_NE(record->getFlags() & UnitStatusInfo::kNotOwn, 0);
        EXPECT_EQ(record->getMaxStatusPoint(), 0);
        // The master row says rarity 5 and element 3, so these zeros are chosen for deck units.
        // kNotOwn alone does not cause them: helper records carry it too and still show rarity 5.
        EXPECT_EQ(record->getRare(), 0);
        EXPECT_EQ(record->getElement(), 0);
    }
    EXPECT_EQ(fromNpc->getFunctionType(), 1);
    // Of the two skills in "61,62" the first is taken, while the sphere count is the number of
    // entries in "301,302".
    EXPECT_EQ(fromNpc->getAltSkillID(), 61);
    EXPECT_EQ(fromNpc->getSphereCnt(), 2);
    EXPECT_EQ(fromNpc->getBaseHp(), 500) << "no status text: the growth formula";
    EXPECT_TRUE(fromNpc->isReinforcement());
}

TEST_F(UnitStatusRecords, AnEquipIndexOutsideTheListIsZero) {
    // Covers an index just past the end, a negative one and an empty list, next to valid first and
    // last positions.
    struct Case {
        std::vector<int> list;
        int index, id;
    } const cases[] = {
        {{301, 302}, 1, 302}, {{301}, 1, 0}, {{301, 302}, -1, 0}, {{}, 0, 0}, {{301, 302}, 0, 301},
    };
    auto record = status(static_cast<const UnitMst*>(nullptr), 1);
    for (const Case& c : cases) {
        record->setEquipItemIDArray(c.list);
        EXPECT_EQ(record->getEquipItemID(c.index), c.id) << c.index;
    }
    record->setEquipItemIDArray({301, 302});
    // This getter counts from one, so it returns the entry at index 1.
    EXPECT_EQ(record->getEquipItemID2(), 302);
}

TEST_F(UnitStatusRecords, AFriendHelperShowsItsStatusPointsAndAFollowerDoesNot) {
    auto asFriend = status(helper<FriendReinforcementInfo>().get());
    auto asFollower = status(helper<FollowerReinforcementInfo>().get());
    const std::vector<int> friendPoints{asFriend->getAddHpStP(), asFriend->getAddAtkStP(), asFriend->getAddDefStP(),
                                        asFriend->getAddMDefStP()};
    const std::vector<int> followerPoints{asFollower->getAddHpStP(), asFollower->getAddAtkStP(),
                                          asFollower->getAddDefStP(), asFollower->getAddMDefStP()};
    // The order is HP, attack, defence, magic defence; the helper set only 2 for HP and 1 for
    // defence.
    EXPECT_EQ(friendPoints, (std::vector<int>{2, 0, 1, 0}));
    EXPECT_EQ(followerPoints, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(asFriend->getFriendID(), "F-77");
    EXPECT_EQ(asFollower->getFriendID(), "");
    for (const UnitStatusInfo* record : {asFriend.get(), asFollower.get()}) {
        EXPECT_EQ(record->getOwnerUserID(), "friend");
        EXPECT_EQ(record->getFunctionType(), 1);
        EXPECT_EQ(record->getExp(), 0);
        EXPECT_EQ(record->getRare(), 5);
        EXPECT_NE(record->getFlags() & UnitStatusInfo::kNotOwn, 0);
        EXPECT_TRUE(record->isReinforcement());
    }
}

TEST_F(UnitStatusRecords, ADictionaryBitUnlocksTheEntryAndUpdateStatusReadsTheStoreAgain) {
    ownUnit("55");
    EXPECT_FALSE(status(UserUnitInfoList::shared()->getObjectWithUserUnitID("55"), 1)->getObtainFlg());
    // Bits count from the highest of the digit's four: bit 0 is 8, bit 1 is 4, bit 2 is 2. The
    // unit's bit 2 is therefore set by "2" and not by "8".
    switchText(50, "2");  // bit 2 of the first digit
    auto record = status(UserUnitInfoList::shared()->getObjectWithUserUnitID("55"), 1);
    EXPECT_TRUE(record->getObtainFlg());
    switchText(50, "8");  // bit 0 only
    EXPECT_FALSE(status(UserUnitInfoList::shared()->getObjectWithUserUnitID("55"), 1)->getObtainFlg());

    EXPECT_EQ(record->getLv(), 10);
    UserUnitInfoList::shared()->getObjectWithUserUnitID("55")->setUnitLv(25);
    record->updateStatus();
    EXPECT_EQ(record->getLv(), 25);
    UserUnitInfoList::shared()->removeAllObjects();
    record->updateStatus();  // the source is gone: nothing changes
    EXPECT_EQ(record->getLv(), 25);
}

TEST_F(UnitStatusRecords, AUnitWithoutARowLeavesTheRowValuesZero) {
    // With "f" all four bits of the digit are set, so the false flag below comes from the missing
    // row and not from an unset bit.
    switchText(50, "f");
    auto record = status(ownUnit("57", 999), 1);
    EXPECT_EQ(record->getUnitID(), 999);
    EXPECT_EQ(record->getRare(), 0);
    EXPECT_EQ(record->getElement(), 0);
    EXPECT_EQ(record->getMaxLv(), 0);
    EXPECT_EQ(record->getDispOrder(), 0);
    EXPECT_FALSE(record->getObtainFlg());
}

TEST_F(UnitStatusRecords, ArmsSkillListsAreReadFromTheirTexts) {
    auto record = status(static_cast<const UnitMst*>(nullptr), 1);
    record->createMasterArmsSkillList("4,7");
    EXPECT_EQ(record->getMasterArmsSkillList(), (std::vector<int>{4, 7}));
    EXPECT_TRUE(record->isMasterArmsSkill(7));
    EXPECT_FALSE(record->isMasterableArmsSkill(7));
    // Each call replaces the list, so an empty text clears the 4 and 7 read before.
    record->createMasterArmsSkillList("");
    EXPECT_TRUE(record->getMasterArmsSkillList().empty());
    record->createEquipArmsSkillList("9");
    EXPECT_EQ(record->getEquipArmsSkillList(), (std::vector<int>{9}));
}

}  // namespace
