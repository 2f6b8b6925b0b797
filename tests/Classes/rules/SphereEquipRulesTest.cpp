// Whether a sphere is worn: every equipment set counts, equipment left by a
// unit the player no longer has does not.
#include <string>

#include "RulesFixture.h"
#include "player/UserUnitEquipInfo.h"
#include "rules/ItemUtils.h"

namespace {

class SphereEquipRules : public RulesFixture {
protected:
    static void equip(int functionType, const std::string& userUnitId, const std::string& spheres) {
        auto* record = new UserUnitEquipInfo();
        record->setFunctionType(functionType);
        record->setUserUnitID(userUnitId);
        record->setEquipInfo(spheres);
        UserUnitEquipInfoList::shared()->addObjectInfo(record);
    }
};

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
    UserUnitInfoList::shared()->removeObjectWithUserUnitID("1");
    EXPECT_FALSE(ItemUtils::checkEquipSphere("501"));
    EXPECT_TRUE(ItemUtils::checkEquipSphere("505"));
}

}  // namespace
