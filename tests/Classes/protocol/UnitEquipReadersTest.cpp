/*
 * Checks how a reply's equipment and favourite groups update their two shared stores. Both stores
 * are first seeded with records of unit 1, which show afterwards whether a store was replaced or
 * left alone. Repeated records resolve in opposite ways: the later equipment record wins, but the
 * first favourite stays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "player/UnitFavoriteList.h"
#include "player/UserUnitEquipInfo.h"

namespace {

// Replies with the unit equipment and unit favourite groups.
class UnitEquipReaders : public ReplyFixtureTest {
protected:
    // What the store held before the reply.
    static void holdOld() {
        auto* old = new UserUnitEquipInfo();
        // Type 3 does not come in the reply, so its disappearance shows that the whole store is
        // emptied, not just the types sent.
        old->setFunctionType(3);
        old->setUserUnitID("1");
        old->setEquipInfo("900");
        UserUnitEquipInfoList::shared()->addObjectInfo(old);
        auto* fav = new UnitFavoriteObj();
        fav->setUserUnitID("1");
        fav->setFavorit(1);
        UnitFavoriteList::shared()->addObject(fav);
        // The list holds its own reference by now, so the count from new is given back.
        fav->release();
    }
    static std::vector<std::string> slots(const std::string& unit, int type) {
        const UserUnitEquipInfo* r = UserUnitEquipInfoList::shared()->getObjectWithUserUnitID(unit, type);
        // The marker keeps a missing record apart from one with no spheres, and avoids a null
        // dereference.
        return r ? r->getSphereIDList() : std::vector<std::string>{"<none>"};
    }
};

TEST_F(UnitEquipReaders, AnEquipmentGroupReplacesTheWholeStore) {
    holdOld();
    EXPECT_TRUE(parse("unit_equip_groups"));
    UserUnitEquipInfoList* list = UserUnitEquipInfoList::shared();
    EXPECT_TRUE(list->existList(1));
    EXPECT_TRUE(list->existList(2));
    EXPECT_FALSE(list->existList(3));  // emptied at the first record
    EXPECT_EQ(slots("7", 1), (std::vector<std::string>{"501", "503"}));
    EXPECT_EQ(slots("7", 2), (std::vector<std::string>{"601"}));
    EXPECT_EQ(slots("9", 1), (std::vector<std::string>{"511", "512"}));  // the later record wins
    // Counted per type: units 7 and 9, although 9 came twice.
    EXPECT_EQ(list->getCount(1), 2);
    EXPECT_EQ(list->getObjectWithUserUnitID("7", 2)->getFunctionType(), 2);
}

TEST_F(UnitEquipReaders, AFavouriteGroupKeepsTheFirstRecordOfAUnit) {
    holdOld();
    EXPECT_TRUE(parse("unit_equip_groups"));
    UnitFavoriteList* list = UnitFavoriteList::shared();
    EXPECT_EQ(list->getCount(), 2);
    EXPECT_TRUE(list->checkFavorite("7"));  // the second record of 7 says 0
    EXPECT_TRUE(list->exist("8"));
    EXPECT_FALSE(list->exist("1"));  // replaced
}

// The stores are emptied by a first record, not by the group itself, so unit 1 keeps sphere 900
// and its favourite flag.
TEST_F(UnitEquipReaders, GroupsWithoutRecordsChangeNothing) {
    holdOld();
    EXPECT_TRUE(parse("unit_equip_empty"));
    EXPECT_EQ(slots("1", 3), (std::vector<std::string>{"900"}));
    EXPECT_TRUE(UnitFavoriteList::shared()->checkFavorite("1"));
}

}  // namespace
