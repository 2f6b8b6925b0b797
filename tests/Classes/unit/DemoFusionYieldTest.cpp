// The fusion the demo's confirmation run asks about (demo/taps/unit-fusion-confirm.taps):
// the player's first Rina as the base and two Rinas as its materials, over
// the demo's own fusion table. What the material list and the confirmation
// show as EXP GAIN and ZOD COST is what these yields give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoTables.h"
#include "UnitListFixture.h"
#include "master/ItemMst.h"
#include "master/MixInfoMst.h"
#include "master/UnitMst.h"
#include "player/UserMaterialInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/UnitUtils.h"

using namespace engine;

namespace {

constexpr const char* kBase = "900001";
// The confirmation run's third row's second and third units.
const char* const kMaterials[] = {"900013", "900017"};

class DemoFusionYieldTest : public unittest::UnitListFixture {
protected:
    void SetUp() override {
        UnitListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const auto& [list, source] :
             {std::pair<ParsableMstDataLoader*, const char*>{UnitMstList::shared(), "unit_mst"},
              {UnitExpMstList::shared(), "unit_exp_mst"},
              {MixInfoMstList::shared(), "mix_info_mst"},
              {ElementItemMstList::shared(), "element_item_mst"}})
            ASSERT_NO_FATAL_FAILURE(unittest::loadDemoTable(list, source));
        ASSERT_NO_FATAL_FAILURE(unittest::loadDemoUserInfo());
    }
    void TearDown() override {
        materials.clear();
        UnitListFixture::TearDown();
    }
    std::vector<RefPtr<UserMaterialInfo>> materials;
};

// Two Rinas of the base's own series and element, each worth 60 exp and half
// again for the element, and 100 Zod: the base rises from level 1 to 2.
TEST_F(DemoFusionYieldTest, TheConfirmationRunsTwoRinasGiveExpAndCostZod) {
    const UserUnitInfo* base = UserUnitInfoList::shared()->getObjectWithUserUnitID(kBase);
    ASSERT_NE(base, nullptr);
    std::vector<UserMaterialInfo*> list;
    for (const char* id : kMaterials) {
        const UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(id);
        ASSERT_NE(unit, nullptr) << id;
        auto material = adoptRef(new UserMaterialInfo());
        material->setCommonType(10);
        material->setTargetID(unit->getUnitID());
        material->setUserID(id);
        material->setPossessionCnt(1);
        list.push_back(material.get());
        materials.push_back(material);
    }
    int totals[6] = {};
    UnitUtils::getMixInfo(base, list, totals[UnitUtils::MIX_EXP], totals[UnitUtils::MIX_QB_EXP],
                          totals[UnitUtils::MIX_EXP_ZOD], totals[UnitUtils::MIX_QB_EXP_ZOD],
                          totals[UnitUtils::MIX_LOW_RATE_EXP], totals[UnitUtils::MIX_LOW_RATE_QB_EXP]);
    EXPECT_EQ(totals[UnitUtils::MIX_EXP], 180) << "EXP GAIN";
    EXPECT_EQ(totals[UnitUtils::MIX_EXP_ZOD] + totals[UnitUtils::MIX_QB_EXP_ZOD], 200) << "ZOD COST";
    EXPECT_EQ(base->getUnitLv(), 1);
    EXPECT_GT(totals[UnitUtils::MIX_EXP], UnitUtils::getLvUpNeedUnitExp(base, 1)) << "the base reaches level 2";
    // Rina's own row still gives her QB experience by chance alone.
    EXPECT_EQ(totals[UnitUtils::MIX_QB_EXP], 0);
    EXPECT_EQ(totals[UnitUtils::MIX_LOW_RATE_QB_EXP], 6);
}

}  // namespace
