// Whether a sphere is worn: every equipment set counts, equipment left by a
// unit the player no longer has does not.
#include <string>

#include <vector>

#include "RulesFixture.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/UnitRequests.h"
#include "player/UserUnitEquipInfo.h"
#include "rules/ItemUtils.h"
#include "rules/SphereUtils.h"

namespace {

// The tests tell the equipment sets apart by function type: 1 is the normal set, 2 a second
// summoner's and 3 the arena set. Records for units the player does not have can be added freely,
// since `equip` does not look at the unit list.
class SphereEquipRules : public RulesFixture {
protected:
    static void equip(int functionType, const std::string& userUnitId, const std::string& spheres) {
        auto* record = new UserUnitEquipInfo();
        record->setFunctionType(functionType);
        record->setUserUnitID(userUnitId);
        record->setEquipInfo(spheres);
        UserUnitEquipInfoList::shared()->addObjectInfo(record);
    }
    // The caution type decides how a sale is treated: 1 brings the precious warning but allows the
    // sale, 2 forbids it, and 0 does neither.
    static void sphereRow(int sphereId, int rare, int cautionType) {
        auto* row = new SphereItemMst();
        row->setItemID(sphereId);
        row->setRare(rare);
        row->setCautionType(cautionType);
        SphereItemMstList::shared()->storeRecord(row);
    }
    static UserSphereInfo* ownSphere(const std::string& userSphereId, int sphereId, int favorite = 0) {
        auto* sphere = new UserSphereInfo();
        sphere->setUserSphereId(userSphereId);
        sphere->setSphereId(sphereId);
        UserSphereInfoList::shared()->addObject(userSphereId, sphere);
        if (favorite) sphere->setFavorite(favorite);
        return sphere;
    }
    // The `(none)` entry tells a unit without a record of this type from one whose set is there
    // but emptied, which reads `0`.
    static std::vector<std::string> slotsOf(const std::string& userUnitId, int functionType) {
        const UserUnitEquipInfo* equip = SphereUtils::getDispEquipInfo(userUnitId, functionType);
        return equip ? equip->getSphereIDList() : std::vector<std::string>{"(none)"};
    }
    // Each text ends in a full stop and has no blank, so a joined message shows exactly which
    // parts were added and in what order.
    void SetUp() override {
        RulesFixture::SetUp();
        TextManager::shared()->addLines({"SPHERE_NOT_PERMIT_APPEND_FAVORITE,fav.", "SPHERE_NOT_PERMIT_APPEND_EQUIP,worn.",
                                         "SPHERE_NOT_PERMIT_APPEND_IMPOSSIBLE,unsellable."});
    }
};

// A record alone does not make a sphere worn; its unit must also be in the player's unit list. The
// search must go on after a record that fails this, since 505 is named first by unit 99 and then
// by unit 2.
TEST_F(SphereEquipRules, ASphereCountsAsWornOnlyOnAUnitThePlayerHas) {
    addUserUnit("1", 100);
    addUserUnit("2", 100, 2);
    equip(1, "1", "501,502");
    equip(1, "99", "503,505");  // unit 99 was sold
    equip(2, "2", "505");
    equip(3, "1", "504");       // the arena set counts too
    const struct {
        const char* userSphereId;
        bool worn;
    } cases[] = {
        {"501", true}, {"502", true}, {"503", false}, {"504", true},
        {"505", true},  // the sold unit's slot is passed over, unit 2's found
        {"50", false},  // the id must match whole
        {"5010", false}, {"", false}, {"999", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemUtils::checkEquipSphere(c.userSphereId), c.worn) << '"' << c.userSphereId << '"';
    }
    // Only the unit is removed and its equipment record stays, so 501 must now count as free while
    // 505 on unit 2 is unaffected.
    UserUnitInfoList::shared()->removeObjectWithUserUnitID("1");
    EXPECT_FALSE(ItemUtils::checkEquipSphere("501"));
    EXPECT_TRUE(ItemUtils::checkEquipSphere("505"));
}

// The flags are bits that add up: 1 for a favorite, 2 for a worn sphere, 4 for one that may not be
// sold. Sphere 501 as a favorite of kind 11 gives 1 + 2 + 4 = 7, and the message lists its parts
// in that order. Sphere 504 gets no 2 because only the sold unit wears it.
TEST_F(SphereEquipRules, TheRefusalFlagsAndTheirMessage) {
    addUserUnit("1", 100);
    sphereRow(10, 1, 0);
    sphereRow(11, 1, 2);
    sphereRow(12, 1, 1);  // precious, yet it may be sold
    equip(1, "1", "501");
    equip(1, "99", "504");  // unit 99 was sold
    const struct {
        const char* userSphereId;
        int sphereId, favorite, flags;
        const char* message;
    } cases[] = {
        {"501", 10, 1, 3, "fav.worn."},
        {"502", 10, 0, 0, ""},
        {"503", 11, 0, 4, "unsellable."},
        {"501", 11, 1, 7, "fav.worn.unsellable."},
        {"504", 10, 0, 0, ""},
        {"505", 12, 0, 0, ""},
        {"506", 77, 1, 1, "fav."},  // no master row: only the mark counts
    };
    for (const auto& c : cases) {
        UserSphereInfo* sphere = ownSphere(c.userSphereId, c.sphereId, c.favorite);
        const int flags = ItemUtils::checkPermitSphereSell(sphere);
        EXPECT_EQ(flags, c.flags) << c.userSphereId << " of " << c.sphereId;
        EXPECT_EQ(ItemUtils::getNotPermitAppendMessage(flags), c.message) << c.userSphereId;
    }
    EXPECT_EQ(ItemUtils::checkPermitSphereSell(nullptr), 0);
}

// One matching sphere is enough to warn for the whole selection. The rarity warning starts at 3,
// and 2 stays below it. Caution type 2 does not count as precious, and a sphere without a master
// row raises neither warning. An empty selection gives false for both.
TEST_F(SphereEquipRules, PreciousAndHighRarityWarnings) {
    sphereRow(20, 2, 1);
    sphereRow(21, 3, 0);
    sphereRow(22, 2, 0);
    sphereRow(23, 5, 2);
    UserSphereInfo* precious = ownSphere("601", 20);
    UserSphereInfo* rare3 = ownSphere("602", 21);
    UserSphereInfo* rare2 = ownSphere("603", 22);
    UserSphereInfo* rare5 = ownSphere("604", 23);
    UserSphereInfo* noRow = ownSphere("605", 99);
    const struct {
        std::vector<UserSphereInfo*> spheres;
        bool precious, highRare;
    } cases[] = {
        {{precious}, true, false},
        {{rare3}, false, true},
        {{rare2}, false, false},
        {{rare2, rare5}, false, true},
        {{noRow, rare2, precious}, true, false},
        {{noRow}, false, false},
        {{}, false, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(ItemUtils::checkPreciousSphere(cases[i].spheres), cases[i].precious) << "case " << i;
        EXPECT_EQ(ItemUtils::checkHighRareSphere(cases[i].spheres), cases[i].highRare) << "case " << i;
    }
    EXPECT_TRUE(ItemUtils::checkSellImpossibleSphere(23));
    EXPECT_FALSE(ItemUtils::checkSellImpossibleSphere(20));
    EXPECT_FALSE(ItemUtils::checkSellImpossibleSphere(99));
}

// The arena set starts as a copy of the normal one, less the spheres in other units' arena sets.
// With `s2` taken, `s1,s2,s3` becomes `s1,s3`. If nothing is left, the set holds a single `0`. The
// removed ids come in the order of the unit's own slots, so `s3,s2,s1` on unit 2 still gives
// `s1,s2,s3`.
TEST_F(SphereEquipRules, TheArenaSetLeavesOutWhatOtherUnitsWearThere) {
    using Ids = std::vector<std::string>;
    const struct {
        const char* othersArena;  // the arena set of unit 2
        Ids arenaSet;
        Ids removed;
    } cases[] = {
        {"s2", {"s1", "s3"}, {"s2"}},
        {"s3,s2,s1", {"0"}, {"s1", "s2", "s3"}},
        {"s2,s3", {"s1"}, {"s2", "s3"}},  // two in a row: the one moved up is looked at too
        {"s9", {"s1", "s2", "s3"}, {}},
    };
    for (const auto& c : cases) {
        // Each case must start without records: an arena set made by the case before would keep
        // `createArenaEquipInfo` from making a new one.
        UserUnitEquipInfoList::shared()->removeAllObjects();
        equip(1, "1", "s1,s2,s3");
        equip(3, "2", c.othersArena);
        const SphereUtils::ArenaEquipInfo result = SphereUtils::createArenaEquipInfo("1");
        EXPECT_EQ(result.created, 1) << c.othersArena;
        EXPECT_EQ(result.removed, c.removed) << c.othersArena;
        EXPECT_EQ(slotsOf("1", 3), c.arenaSet) << c.othersArena;
        EXPECT_EQ(slotsOf("1", 1), (Ids{"s1", "s2", "s3"})) << "the normal set stays";
    }
}

// Each unit fails for a different reason: unit 1 already has an arena set, unit 2 has only a set
// of type 2, and unit 3 has nothing. The existing `s5` must not be overwritten.
TEST_F(SphereEquipRules, NoArenaSetIsMadeOverAnotherOrWithoutANormalSet) {
    equip(1, "1", "s1");
    equip(3, "1", "s5");
    equip(2, "2", "s1");  // a second summoner's set is no source
    for (const char* unit : {"1", "2", "3"}) {
        const SphereUtils::ArenaEquipInfo result = SphereUtils::createArenaEquipInfo(unit);
        EXPECT_EQ(result.created, 0) << unit;
        EXPECT_TRUE(result.removed.empty()) << unit;
    }
    EXPECT_EQ(slotsOf("1", 3), (std::vector<std::string>{"s5"}));
    EXPECT_EQ(slotsOf("2", 3), (std::vector<std::string>{"(none)"}));
}

// A repeated call for the same unit adds neither a second request nor a second entry, and a call
// for another unit joins the request already waiting.
TEST_F(SphereEquipRules, OneQueuedEquipmentRequestCarriesEverySelectedUnit) {
    ConnectRequestList* queue = ConnectRequestList::shared();
    SphereUtils::stackEquipSphereRequest("1", 3);
    SphereUtils::stackEquipSphereRequest("1", 3);
    ASSERT_EQ(queue->getCount(), 1);
    SphereUtils::stackEquipSphereRequest("2", 3);
    ASSERT_EQ(queue->getCount(), 1);
    EXPECT_EQ(queue->getObject(0)->getRequestID(), UnitEquipSphereRequest().getRequestID());
    EXPECT_EQ(UserState::shared()->getSelectUserUnitList(), (std::vector<std::string>{"1", "2"}));
}

// The queued request needs its own list of units. The shared selection already names 7 before
// anything is queued, so it cannot tell whether a request is waiting, and it is emptied before the
// sending. The request must still hold 7 and 1 afterwards, take in 2, and not repeat 1.
TEST_F(SphereEquipRules, TheQueuedEquipmentRequestKeepsItsUnitsWhenTheSelectionIsEmptied) {
    ConnectRequestList* queue = ConnectRequestList::shared();
    UserState* state = UserState::shared();
    state->addSelectUserUnitIDList("7");  // a fusion base chosen before the change
    SphereUtils::stackEquipSphereRequest("7", 3);
    ASSERT_EQ(queue->getCount(), 1) << "a unit the shared selection already names is still queued";
    SphereUtils::stackEquipSphereRequest("1", 3);
    state->removeSelectUserUnitIDList();  // a fusion screen before the step scene sends
    SphereUtils::stackEquipSphereRequest("2", 3);
    SphereUtils::stackEquipSphereRequest("1", 3);
    ASSERT_EQ(queue->getCount(), 1);
    auto* queued = dynamic_cast<UnitEquipSphereRequest*>(queue->getObject(0));
    // The cast gives null for another kind of request, and the `ASSERT` ends the test before the
    // pointer is used.
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->getUserUnitIDList(), (std::vector<std::string>{"7", "1", "2"}));
    EXPECT_EQ(queued->getFunctionType(), 3);
}

}  // namespace
