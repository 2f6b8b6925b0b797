/*
 * Fills the shared master and player lists with a small demo box, opens the sphere list scene over
 * it, taps one unit and logs what the choice scene then shows. makeScene stores the master rows
 * first, since addPlayer filters and sorts spheres that refer to them. afterFrame then runs in two
 * steps, the tap on the list and the report on the choice scene. The held list scene links the
 * two: it is needed for the tap and released after the report, from which point afterFrame does
 * nothing.
 */
#include "SphereChoiceDemo.h"

#include <string>
#include <vector>

#include "base/Log.h"
#include "core/Director.h"
#include "item/ItemScenes.h"
#include "master/ItemMst.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "player/UserSphereInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitEquipInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/ItemUtils.h"
#include "unit/UnitEqpSphereScene.h"
#include "unit/UnitEqpSphereSelectScene.h"
#include "unit/UnitScenes.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "sphere-choice";
// The demo's two units, whose thumbnails the demo data holds.
constexpr int kUnit = 10011;
constexpr int kOtherUnit = 10030;
// User unit ids run from 101 to 100 plus this count, so six units give 101 to 106. The two ids
// that wear spheres, 101 and 102, must stay inside that range.
constexpr int kBoxUnits = 6;
constexpr int kSpheres = 12;
// One sphere kind per type; its icon row names its thumbnail picture.
struct Kind {
    int itemId;
    const char* name;
    int type;
    const char* explain;
};
// addPlayer picks a kind with n % 3, so the 3 there has to follow the number of rows here. The
// report of 3 types in makeScene depends on it too.
const Kind kKinds[] = {{50001, "Flame Orb", 1, "1:ATK up 10%"},
                       {50002, "Frost Orb", 2, "2:DEF up 10%"},
                       {50003, "Gale Orb", 3, "3:SPD up 5%"}};
constexpr const char* kChosen = "101";

std::string sphereId(int n) { return std::to_string(9000 + n); }

// The first demo unit serves as the mark that the rows are already stored: if the shared list has
// it, nothing is added, neither units nor spheres. The rows are therefore added together or not at
// all.
void addMasters() {
    if (UnitMstList::shared()->getObject(kUnit)) return;
    for (int id : {kUnit, kOtherUnit}) {
        auto* unit = new UnitMst();
        unit->setUnitID(id);
        unit->setUnitName(id == kUnit ? "Rina" : "Sol");
        unit->setMaxLv(80);
        unit->setRare(3);
        UnitMstList::shared()->addObject(unit);
    }
    int n = 1;
    for (const Kind& kind : kKinds) {
        auto* icon = new IconMst();
        icon->setIconId(kind.itemId);
        icon->setImageName("sphere_thum_" + std::to_string(n++) + ".png");
        IconMstList::shared()->addObject(kind.itemId, icon);
        auto* row = new SphereItemMst();
        row->setItemID(kind.itemId);
        row->setName(kind.name);
        row->setSphereType(kind.type);
        row->setRare(3);
        row->setIconID(kind.itemId);
        SphereItemMstList::shared()->storeRecord(row);
        auto* explain = new SphereItemExplainMst();
        explain->setItemID(kind.itemId);
        explain->setExplainShort(kind.explain);
        SphereItemExplainMstList::shared()->storeRecord(explain);
    }
}

// Several spheres go into one record as user sphere ids joined by commas, for example "9000,9001".
// These are the ids of owned spheres, not the item ids of their kinds.
void equip(const std::string& userUnitId, const std::string& spheres) {
    auto* record = new UserUnitEquipInfo();
    record->setFunctionType(1);
    record->setUserUnitID(userUnitId);
    record->setEquipInfo(spheres);
    UserUnitEquipInfoList::shared()->addObjectInfo(record);
}

void addPlayer() {
    for (int i = 1; i <= kBoxUnits; ++i) {
        auto* owned = new UserUnitInfo();
        owned->setUserUnitID(std::to_string(100 + i));
        // Odd units are the first kind and even ones the second, so 101 is a Rina at level 10 and
        // 102 a Sol at level 20.
        owned->setUnitID(i % 2 == 1 ? kUnit : kOtherUnit);
        owned->setSummonerID(1);
        owned->setUnitLv(10 * i);
        owned->setSphereCnt(3);
        UserUnitInfoList::shared()->addObject(owned);
    }
    for (int n = 0; n < kSpheres; ++n) {
        auto* sphere = new UserSphereInfo();
        sphere->setUserSphereId(sphereId(n));
        // Twelve spheres over three kinds make four of each: 9000, 9003, 9006 and 9009 are all
        // Flame Orbs.
        sphere->setSphereId(kKinds[n % 3].itemId);
        sphere->setSummonerId(1);
        UserSphereInfoList::shared()->addObject(sphere->getUserSphereId(), sphere);
    }
    // In the list's order: the unit wears the first row's sphere and the
    // first of another type, so both badges are on screen; another unit
    // wears the second row's.
    const std::vector<UserSphereInfo*> rows =
        ItemUtils::sortSphereList(ItemUtils::filterSphereList(UserSphereInfoList::shared()->getUserSphereInfoList()));
    const UserSphereInfo* first = rows.at(0);
    const UserSphereInfo* other = nullptr;
    // Keeps the first row whose item id differs from the first row's. The rows must hold at least
    // two kinds, because the result is dereferenced below without a check.
    for (const UserSphereInfo* sphere : rows)
        if (!other && sphere->getSphereId() != first->getSphereId()) other = sphere;
    equip(kChosen, first->getUserSphereId() + "," + other->getUserSphereId());
    equip("102", rows.at(1)->getUserSphereId());
    UserTeamInfo::shared()->setExtUnitCnt(100);
    UserTeamInfo::shared()->setExtSphereCnt(50);
    UserState* state = UserState::shared();
    state->setFunctionType(1);
    state->removeSelectUserUnitIDList();
}

}  // namespace

// Constructor and destructor are defined here, where UnitEqpSphereScene is a complete type; the
// header only forward declares it for its RefPtr member.
SphereChoiceDemoApplication::SphereChoiceDemoApplication() = default;
SphereChoiceDemoApplication::~SphereChoiceDemoApplication() = default;

GameScene* SphereChoiceDemoApplication::makeScene() {
    registerUnitScenes();
    registerItemScenes();
    addMasters();
    addPlayer();
    ENGINE_LOGI(kTag, "%d box units, %d spheres of 3 types; unit %s wears 2 in 3 slots", kBoxUnits, kSpheres,
                kChosen);
    // The reference is kept so that afterFrame can still ask this scene for its entries and tap
    // it.
    _list = RefPtr<UnitEqpSphereScene>(UnitEqpSphereScene::create());
    return _list.get();
}

bool SphereChoiceDemoApplication::afterFrame(int frame, GLView*, GLContext*) {
    if (!_list) return true;
    // Tried again on each later frame until the list is initialized and holds the chosen unit;
    // only a tap that was made sets _opened.
    if (!_opened && frame >= OPEN_FRAME && _list->isInitialized()) {
        const auto& units = _list->getUnitListEntries();
        for (size_t i = 0; i < units.size(); ++i) {
            if (units.at(i)->getUserUnitID() != kChosen) continue;
            // The entry's index is shifted by addFirstListNum, as touchUnitThum takes a position
            // in the list that counts from that offset.
            _list->touchUnitThum(static_cast<int>(i) + _list->addFirstListNum());
            _opened = true;
            ENGINE_LOGI(kTag, "unit %s tapped on the list", kChosen);
            break;
        }
    }
    auto* choice = dynamic_cast<UnitEqpSphereSelectScene*>(Director::getInstance()->getRunningScene());
    // The cast gives null while another scene runs, so this waits for the choice scene to be on
    // top and fully drawn before its counts are read.
    if (!_reported && choice && choice->isInitialized() && choice->isAllDrawn()) {
        _reported = true;
        ENGINE_LOGI(kTag, "choice of unit %s: %zu spheres, %zu badges, remove button %s",
                    choice->getUnit() ? choice->getUnit()->getUserUnitID().c_str() : "(none)",
                    choice->getSphereList().size(), choice->getBadgeRows().size(),
                    choice->isRemoveButtonEnabled() ? "enabled" : "disabled");
        // The scene stack holds the list now; the host lets go of it before
        // the engine goes down.
        _list.reset();
    }
    return true;
}

}  // namespace host
