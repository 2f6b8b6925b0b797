#include "UnitFusionDemo.h"

#include <string>

#include "FusionDemoMasters.h"
#include "base/Log.h"
#include "master/MixInfoMst.h"
#include "master/SkillMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "unit/UnitMixMaterialSelectScene.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "unit-fusion";
// The demo's own unit, the base, and a power-up unit (kind 1, the list's
// tab), whose pictures the demo data holds; the base's QB skill.
constexpr int kUnit = 10011;
constexpr int kMaterial = 10030;
constexpr int kQbSkill = 9001;
constexpr int kExpPattern = 1;
constexpr int kBoxUnits = 12;

void addMasters() {
    if (UnitMstList::shared()->getObject(kUnit)) return;
    UnitMstList::shared()->addObject(addDemoFusionUnit(kUnit, kExpPattern, std::to_string(kQbSkill)));
    auto* material = new UnitMst();
    material->setUnitID(kMaterial);
    material->setUnitName("Sol");
    material->setMaxLv(40);
    material->setRare(3);
    material->setKind(1);
    UnitMstList::shared()->addObject(material);
    addDemoUnitExpRows(kExpPattern);
    addDemoSkill(kQbSkill, kExpPattern, 10, 20);
    // One exp row of each match kind (rarity, unit id, series, getting
    // type, both); the unit id match is the strongest. A QB exp row by rarity.
    const struct {
        int kind, value, reward, amount;
    } rows[] = {{1, 3, 71, 300}, {2, kMaterial, 71, 900}, {3, 3, 71, 500}, {4, 3, 71, 400}, {5, 3, 71, 700}, {1, 3, 72, 5}};
    int id = 1;
    for (const auto& r : rows) {
        auto* row = new MixInfoMst();
        row->setMixInfoID(id++);
        row->setMixKind(10);
        row->setMaterialType(10);
        row->setConditionKind(r.kind);
        row->setConditionValue(r.value);
        row->setRewardKind(r.reward);
        row->setBaseAmount(r.amount);
        row->setSameElementRate(150);
        row->setZodRate(100);
        row->setRate(100);
        MixInfoMstList::shared()->addObject(row);
    }
}

void addPlayer() {
    for (int i = 1; i <= kBoxUnits; ++i) {
        auto* owned = new UserUnitInfo();
        owned->setUserUnitID(std::to_string(100 + i));
        owned->setUnitID(i == 1 ? kUnit : kMaterial);
        owned->setSummonerID(1);
        owned->setUnitLv(i == 1 ? 10 : i);
        owned->setQbSkillLv(1);
        owned->setSqbSkillLv(0);  // no SQB open: the QB part of the cost counts
        UserUnitInfoList::shared()->addObject(owned);
    }
    // A favourite is never a material: greyed.
    UserUnitInfoList::shared()->getObjectWithUserUnitID("112")->setFavorite(1);
    auto* zod = new UserPointInfo();
    zod->setCommonType(UserPointInfoList::ZOD);
    UserPointInfoList::shared()->addObject(zod);
    UserPointInfoList::shared()->setZod(50000);
    UserState* state = UserState::shared();
    state->setFunctionType(1);
    state->setSelectUserUnitID("101");
    state->removeSelectUserUnitIDList();
    state->addSelectUserUnitIDList("102");
    state->addSelectUserUnitIDList("103");
}

}  // namespace

GameScene* UnitFusionDemoApplication::makeScene() {
    addMasters();
    addPlayer();
    ENGINE_LOGI(kTag, "base 101 with materials 102 and 103 over %d box units", kBoxUnits);
    return UnitMixMaterialSelectScene::create();
}

}  // namespace host
