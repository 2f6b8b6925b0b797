/*
 * Cuts the server's drop text into records per battle, and keeps track of which boost items are
 * chosen for a mission. MissionDropInfoList::parse splits the text into battles and hands the unit
 * and box parts to a MissionDropInfo, which parses them itself; lookups then go by battle order
 * and, inside a battle, by group order. New records pass through adoptRef, which takes over the
 * reference from new, before a list holds them. The boost items are separate: their records are
 * built from the item master on the first call of shared(), so the master has to be loaded by
 * then.
 */
#include "player/MissionDropInfo.h"

#include <algorithm>
#include <vector>

#include "common/CommonUtils.h"
#include "master/ItemMst.h"
#include "player/UserItemInfo.h"
#include "player/UserState.h"

namespace {

// Part n of a cut, "" past its end.
const std::string& partOf(const std::vector<std::string>& parts, size_t n) {
    // Static because a reference to it is returned and has to outlive the call. Otherwise the
    // reference points into parts, which the caller must keep alive while using it.
    static const std::string none;
    return n < parts.size() ? parts[n] : none;
}

int intPartOf(const std::vector<std::string>& parts, size_t n) { return mst_convert::from<int>(partOf(parts, n)); }

// True for "" as well as for a run of spaces; a tab or line break is not blank.
bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

template <class R>
R* firstOfGroup(const engine::RefVector<R>& list, int groupOrder) {
    for (R* r : list) {
        if (r->getGroupOrder() == groupOrder) return r;
    }
    return nullptr;
}

}  // namespace

// --- one battle ----------------------------------------------------------------

MissionUnitDropInfo* MissionDropInfo::getDropUnit(int groupOrder) const { return firstOfGroup(_units, groupOrder); }

MissionTreasureBoxDropInfo* MissionDropInfo::getDropTreasureBox(int groupOrder) const {
    return firstOfGroup(_boxes, groupOrder);
}

void MissionDropInfo::parseUnitDropInfo(const std::string& text) {
    if (isBlank(text)) return;
    // The fields go by position, so the text is cut with split and an empty field keeps its place.
    // "2:1001:5:1" gives group 2, unit "1001", level 5, type 1 and an empty extra skill.
    const std::vector<std::string> parts = CommonUtils::split(text, ":");
    auto unit = engine::adoptRef(new MissionUnitDropInfo());
    unit->setGroupOrder(intPartOf(parts, 0));
    unit->setUnitID(partOf(parts, 1));
    unit->setUnitLv(intPartOf(parts, 2));
    unit->setUnitType(intPartOf(parts, 3));
    unit->setExtraSkill(partOf(parts, 4));
    _units.pushBack(unit.get());
}

void MissionDropInfo::parseTreasureBoxDropInfo(const std::string& text) {
    if (isBlank(text)) return;
    for (const std::string& piece : CommonUtils::parseList(text, "-")) {
        const std::vector<std::string> parts = CommonUtils::parseList(piece, "/");
        // parts[2] is read directly below, so all three parts must exist.
        if (parts.size() < 3) continue;
        auto box = engine::adoptRef(new MissionTreasureBoxDropInfo());
        box->setGroupOrder(intPartOf(parts, 0));
        box->setTreasureBoxType(intPartOf(parts, 1));
        // isMimic reads the box type, so the type has to be set before this test.
        if (box->isMimic()) {
            box->setMimicParam(parts[2]);
        } else {
            // The count's place depends on the target type, which must be set before isDropItem is
            // asked. "1:0:300" is 300 zod, with the count third; "4:0:501:2" is two of item "501",
            // with the count fourth.
            const std::vector<std::string> content = CommonUtils::split(parts[2], ":");
            box->setTargetType(intPartOf(content, 0));
            if (box->isDropItem()) {
                box->setTargetID(partOf(content, 2));
                box->setTargetCount(intPartOf(content, 3));
            } else {
                box->setTargetCount(intPartOf(content, 2));
            }
        }
        _boxes.pushBack(box.get());
    }
}

// --- the mission ----------------------------------------------------------------

MissionDropInfoList* MissionDropInfoList::shared() {
    static MissionDropInfoList* instance = new MissionDropInfoList();
    return instance;
}

void MissionDropInfoList::parse(const std::string& text) {
    // Clears the previous mission's drops first, so an empty text leaves an empty list.
    removeAllObjects();
    for (const std::string& battle : CommonUtils::parseList(text, "@")) {
        // Empty parts are dropped here, so a blank has to hold the place of a missing one. "1|
        // |1/1/3:0:5" is battle 1 with no unit and a box of 5 battle crystals; with "1||" the box
        // text would be taken for the unit.
        const std::vector<std::string> parts = CommonUtils::parseList(battle, "|");
        if (parts.empty() || isBlank(parts[0])) continue;
        auto info = engine::adoptRef(new MissionDropInfo());
        info->setBattleOrder(intPartOf(parts, 0));
        info->parseUnitDropInfo(partOf(parts, 1));
        info->parseTreasureBoxDropInfo(partOf(parts, 2));
        _battles.pushBack(info.get());
    }
}

MissionDropInfo* MissionDropInfoList::getObject(int battleOrder) const {
    for (MissionDropInfo* info : _battles) {
        if (info->getBattleOrder() == battleOrder) return info;
    }
    return nullptr;
}

void MissionDropInfoList::addObject(MissionDropInfo* info) {
    if (!info) return;
    _battles.pushBack(engine::adoptRef(info).get());  // the caller's reference is now the list's
}

// --- boost items -------------------------------------------------------------------

namespace {

// Returns a reference to the pointer itself, so shared() and destroyInstance() set the same one.
MissionBoostItemInfo*& boostInstance() {
    static MissionBoostItemInfo* instance = nullptr;
    return instance;
}

}  // namespace

MissionBoostItemInfo* MissionBoostItemInfo::shared() {
    MissionBoostItemInfo*& instance = boostInstance();
    if (!instance) instance = new MissionBoostItemInfo();
    return instance;
}

void MissionBoostItemInfo::destroyInstance() {
    // Deleting null does nothing, so this may run before the first shared(). A pointer kept from
    // an earlier shared() must not be used afterwards.
    delete boostInstance();
    boostInstance() = nullptr;
}

void MissionBoostItemInfo::readBoostParam(const std::string& text, int* type, int* value) {
    // "2,50:1" gives type 2 and value 50; without a second entry the value is 0. Both pointers are
    // written unconditionally and must not be null.
    const std::vector<std::string> entries = CommonUtils::split(text, ",");
    *type = intPartOf(entries, 0);
    *value = intPartOf(CommonUtils::split(partOf(entries, 1), ":"), 0);
}

MissionBoostItemInfo::MissionBoostItemInfo() {
    for (const ItemMst* item : ItemMstList::shared()->getBoostItemList()) {
        // An item id that the master lists twice gets one record, from its first entry.
        if (isExist(item->getItemID())) continue;
        auto use = engine::adoptRef(new BoostItemUseInfo());
        use->setItemID(item->getItemID());
        int type = 0;
        int value = 0;
        readBoostParam(item->getBoostParam(), &type, &value);
        use->setBoostType(type);
        use->setBoostValue(value);
        _items.pushBack(use.get());
    }
}

void MissionBoostItemInfo::init() {
    for (BoostItemUseInfo* item : _items) item->setUseFlg(false);
}

BoostItemUseInfo* MissionBoostItemInfo::getBoostItemUseInfoWithItemID(int itemID) const {
    for (BoostItemUseInfo* item : _items) {
        if (item->getItemID() == itemID) return item;
    }
    return nullptr;
}

bool MissionBoostItemInfo::getBoostItemUseFlg(int itemID) const {
    const BoostItemUseInfo* item = getBoostItemUseInfoWithItemID(itemID);
    return item && item->getUseFlg();
}

std::vector<int> MissionBoostItemInfo::getUseBoostItemWithType(int type) const {
    std::vector<int> ids;
    for (const BoostItemUseInfo* item : _items) {
        if (item->getBoostType() == type) ids.push_back(item->getItemID());
    }
    return ids;
}

void MissionBoostItemInfo::changeUseFlg(int itemID, bool flag) {
    BoostItemUseInfo* target = getBoostItemUseInfoWithItemID(itemID);
    // An unknown id changes nothing, so the item in use stays in use.
    if (!target) return;
    for (BoostItemUseInfo* item : _items) {
        if (item->getBoostType() == target->getBoostType()) item->setUseFlg(false);
    }
    // Has to follow the loop, which turns the target off along with the rest of its type. With
    // flag false, no item of the type is left in use.
    target->setUseFlg(flag);
}

void MissionBoostItemInfo::changeUseFlg(int itemID) {
    const BoostItemUseInfo* target = getBoostItemUseInfoWithItemID(itemID);
    // The opposite value is worked out before the call clears the type's flags; read after that,
    // it would always come out true.
    if (target) changeUseFlg(itemID, !target->getUseFlg());
}

std::string MissionBoostItemInfo::getBoostItemUseList() const {
    std::string out;
    for (const BoostItemUseInfo* item : _items) {
        if (!item->getUseFlg()) continue;
        // Looks at the text and not at a position, since unused items are skipped: items 3 and 8
        // in use give "3,8" wherever they stand in the list.
        if (!out.empty()) out += ",";
        out += std::to_string(item->getItemID());
    }
    return out;
}

void MissionBoostItemInfo::removeNothingUseFlg(int functionType) {
    const int summonerID = UserState::GetSummonerIDByFunctionType(functionType);
    std::vector<int> held;
    for (const UserItemInfo* stack : UserItemInfoList::shared()->getBoostItemList()) {
        // Only stacks of this summoner count; the same item held by another summoner does not keep
        // its flag.
        if (stack->getSummonerId() == summonerID) held.push_back(stack->getItemId());
    }
    for (BoostItemUseInfo* item : _items) {
        // Flags are only turned off here, never on. If 3 and 8 are in use and only 3 is held, 3
        // stays and 8 goes off; with nothing held, all go off.
        if (std::find(held.begin(), held.end(), item->getItemID()) == held.end()) item->setUseFlg(false);
    }
}
