/*
 * Fills the shared master and player lists with a small data set, then builds the evolution page
 * on it. The masters describe the units, their evolutions and the items, and the player part says
 * what is owned. Both must be in place before the scene is set up, since its unit is fetched from
 * the player's list by the id "101". The amounts in the two parts belong together: changing one
 * side can change whether the evolution is refused.
 */
#include "UnitEvoDetailDemo.h"

#include <utility>

#include "base/Log.h"
#include "master/ItemMst.h"
#include "master/SystemMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "player/UserItemInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "unit/UnitEvoDetailScene.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "unit-evo-detail";
// The demo's own unit and its evolution, whose pictures the demo data
// holds, and a power-up unit; Spirit and Spirit Crystal of the demo items.
constexpr int kUnit = 10011;
constexpr int kEvolved = 10012;
constexpr int kMaterial = 10030;
constexpr int kSpirit = 2;
constexpr int kCrystal = 4;
constexpr int kItemIcon = 31;

// Adds the row to the shared list and also returns it, so that a caller can set what only one unit
// needs, as the kind of kMaterial. Every id other than kEvolved gets the pictures of unit 10011,
// the material included.
UnitMst* unitRow(int id, const char* name, int maxLv, int rare, int element) {
    auto* row = new UnitMst();
    row->setUnitID(id);
    row->setUnitName(name);
    row->setMaxLv(maxLv);
    row->setRare(rare);
    row->setElement(element);
    // Each side shows its unit's own figure: Rina's pair, or Rina+'s sheet
    // playing the shared sequences.
    if (id == kEvolved) {
        row->setImgCgg("unit_10012_cgg.csv");
        row->setImgCgsInfo("figure_stand_cgs.csv,figure_step_cgs.csv,figure_strike_cgs.csv,figure_strike_cgs.csv,"
                           "figure_win_cgs.csv,figure_hit_cgs.csv,figure_fall_cgs.csv,,");
    } else {
        row->setImgCgg("unit_10011_cgg.csv");
        row->setImgCgsInfo("unit_10011_cgs.csv");
    }
    UnitMstList::shared()->addObject(row);
    return row;
}

void classUp(int from, int to, const char* cost, const char* elems) {
    auto* row = new UnitClassUpMst();
    row->setUnitID(from);
    row->setClassUpUnitID(to);
    row->setCostInfo(cost);
    row->setElemInfo(elems);
    UnitClassUpMstList::shared()->addObject(row);
}

void addMasters() {
    // The base unit's row stands for the whole set: once it is there, a further call adds nothing.
    if (UnitMstList::shared()->getObject(kUnit)) return;
    unitRow(kUnit, "Rina", 40, 3, 1);
    unitRow(kEvolved, "Rina+", 60, 4, 1);
    unitRow(kMaterial, "Sol", 40, 3, 3)->setKind(1);
    // The materials read kind:id:count and come out as "10:10030:2,22:2:3,23:4:1", that is two of
    // the material unit, three Spirit and one Spirit Crystal. The joined string is a temporary
    // that lives until the call returns.
    classUp(kUnit, kEvolved, "20,1,30,800",
            ("10:" + std::to_string(kMaterial) + ":2,22:" + std::to_string(kSpirit) + ":3,23:" +
             std::to_string(kCrystal) + ":1").c_str());
    // The second step, from the material unit to the base unit, asks for one base unit.
    classUp(kMaterial, kUnit, "30,5000", ("10:" + std::to_string(kUnit) + ":1").c_str());
    // The items show the demo's potion picture.
    auto* icon = new IconMst();
    icon->setIconId(kItemIcon);
    icon->setImageName("item_thum_20001.png");
    IconMstList::shared()->addObject(kItemIcon, icon);
    auto* spirit = new ElementItemMst();
    spirit->setItemID(kSpirit);
    spirit->setIconID(kItemIcon);
    // Both items point at the one icon row added above.
    ElementItemMstList::shared()->addObject(kSpirit, spirit);
    // The kept material is an important item.
    auto* crystal = new ImportantItemMst();
    crystal->setItemID(kCrystal);
    crystal->setIconID(kItemIcon);
    ImportantItemMstList::shared()->addObject(kCrystal, crystal);
}

void addPlayer() {
    const struct {
        const char* id;
        int unit, level;
    } owned[] = {{"101", kUnit, 40}, {"102", kMaterial, 12}};
    for (const auto& o : owned) {
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID(o.id);
        unit->setUnitID(o.unit);
        unit->setSummonerID(1);
        unit->setUnitLv(o.level);
        UserUnitInfoList::shared()->addObject(unit);
    }
    // Kinds 22 and 23 are those named in the material string. Five of each cover the three and the
    // one it asks for, which leaves the unit as the only material in short supply.
    for (auto [kind, id] : {std::pair{22, kSpirit}, std::pair{23, kCrystal}}) {
        auto* stack = new UserItemInfo();
        stack->setItemKind(kind);
        stack->setItemId(id);
        stack->setSummonerId(1);
        stack->setPossession(5, 99);
        UserItemInfoList::shared()->addObject(stack);
    }
    auto* zod = new UserPointInfo();
    zod->setCommonType(UserPointInfoList::ZOD);
    UserPointInfoList::shared()->addObject(zod);
    UserPointInfoList::shared()->setZod(50000);
    UserState::shared()->setFunctionType(1);
}

}  // namespace

GameScene* UnitEvoDetailDemoApplication::makeScene() {
    addMasters();
    addPlayer();
    UnitEvoDetailScene* scene = UnitEvoDetailScene::create();
    scene->setParam(UserUnitInfoList::shared()->getObjectWithUserUnitID("101"), nullptr);
    // The lambda is called on the spot: it runs the check first and then reads the code, so the
    // log shows the result for the unit just set.
    ENGINE_LOGI(kTag, "unit 101 (unit %d) to unit %d, refusal code %d", kUnit, kEvolved,
                [&] {
                    scene->checkPermitEvo();
                    return scene->getRefusalCode();
                }());
    return scene;
}

}  // namespace host
