/*
 * Builds the bodies of the unit requests, mostly from the player's shared stores. Each createBody
 * writes the common tags first and then its main group; evolution, fusion, sale and favourites
 * fill that group with operation targets, rows made of a role, a kind, an id and a count. The
 * stores are read when the body is built, not when the request is constructed, so the selection,
 * materials and favourites must still stand at that moment. Fusion and sale amounts come from the
 * rules passed to setUnitPriceRules, which has to run earlier for them to be other than 0.
 */
#include "protocol/request/UnitRequests.h"

#include <algorithm>

#include <vector>

#include "master/UnitGrowthMst.h"
#include "player/UserFavoriteInfoList.h"
#include "player/UserMaterialInfo.h"
#include "player/UserUnitInfoList.h"
#include "player/UserState.h"
#include "player/UserUnitEquipInfo.h"
#include "protocol/request/ItemRequests.h"
#include "protocol/request/OperationTargets.h"

namespace {

// A local static is built on first use, so rules can be installed even while other files' globals
// are still being initialised.
UnitPriceRules& priceRules() {
    static UnitPriceRules rules;
    return rules;
}

}  // namespace

// Replaces both rules at once: a function left empty in the argument also removes the one
// installed before.
void setUnitPriceRules(UnitPriceRules rules) { priceRules() = std::move(rules); }

// Rows go out as role 1 for the unit evolved, role 2 for what is used up and role 3 for the
// resulting unit.
void UnitEvoRequest::createBody() {
    createCommonTags();
    using V = OpeValue;
    const UserState* state = UserState::shared();
    JsonGroup* group = addGroup("8Z2NQrx1");
    addOperationTarget(group, {1, 10, state->getSelectUserUnitID(), 1}, {V::Role, V::Kind, V::Id, V::Count, V::SummonerType});
    for (const std::string& id : state->getSelectUserUnitList())
        addOperationTarget(group, {2, 10, id, 1}, {V::Role, V::Kind, V::Id, V::Count, V::SummonerType});
    // An item's kind is its own element type and its count can exceed 1, while a unit row has the
    // fixed kind 10 and count 1.
    for (const UserState::SelectItemData& item : state->getSelectUserItemDataList()) {
        addOperationTarget(group, {2, item.elementType, std::to_string(item.id), item.count},
                           {V::Role, V::Id, V::Kind, V::Count, V::SummonerType});
    }
    // Without a chosen step (the table reloaded under the screen) the
    // result names unit 0, which the server refuses.
    const UnitClassUpMst* step = state->unitEvoClassUpMst.get();
    addOperationTarget(group, {3, 10, std::to_string(step ? step->getClassUpUnitID() : 0), 1},
                       {V::Role, V::Id, V::Kind, V::Count, V::SummonerType});
}

void UnitMixRequest::createBody() {
    createCommonTags();
    using V = OpeValue;
    const std::string selected = UserState::shared()->getSelectUserUnitID();
    JsonGroup* group = addGroup("8Z2NQrx1");
    addOperationTarget(group, {1, 10, selected, 1}, {V::Role, V::Kind, V::Id, V::Count});
    // The call both writes the material rows and returns the materials, so the cost below is
    // worked out from the same set that is sent.
    const std::vector<UserMaterialInfo*> materials = addMaterialTargets(group);
    const UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(selected);
    addMixCostTarget(group, priceRules().mixCost ? priceRules().mixCost(unit, materials) : 0);
}

// Repeated calls add to the list. Null entries are dropped here, which lets createBody dereference
// every unit without a check.
void UnitSellRequest::addResult(const std::vector<UserUnitInfo*>& units) {
    for (UserUnitInfo* unit : units) {
        if (unit) _units.pushBack(unit);
    }
}

// The flag, not the mission id, decides whether the mission group is sent, so a mission id of 0
// still goes out once this was called.
void UnitSellRequest::setAutoRepeatParam(int missionID, int value) {
    _autoRepeat = true;
    _missionID = missionID;
    _repeatValue = value;
}

void UnitSellRequest::createBody() {
    createCommonTags();
    using V = OpeValue;
    // Plain pointers borrowed from _units, which holds the references; the price rule takes a
    // vector of this type.
    const std::vector<UserUnitInfo*> units(_units.begin(), _units.end());
    const int price = priceRules().sellPrice ? priceRules().sellPrice(units) : 0;
    JsonGroup* group = addGroup("8Z2NQrx1");
    // The money row comes first: role 3, kind 30, id 0, with the whole sale price as its count.
    // Each sold unit then follows as a role 2 row.
    addOperationTarget(group, {3, 30, "0", price}, {V::Role, V::Kind, V::Id, V::Count, V::SummonerType});
    for (const UserUnitInfo* unit : units)
        addOperationTarget(group, {2, 10, unit->getUserUnitID(), 1}, {V::Role, V::Kind, V::Id, V::Count, V::SummonerType});
    if (_autoRepeat) addAutoRepeatMissionGroup(this, _missionID, _repeatValue);
}

void UnitStatusEditRequest::setParam(const std::string& userUnitID, int hp, int atk, int def, int mdef) {
    _userUnitID = userUnitID;
    _points[0] = hp;
    _points[1] = atk;
    _points[2] = def;
    _points[3] = mdef;
}

void UnitStatusEditRequest::createBody() {
    createCommonTags();
    JsonNode* node = addGroup("9XPUS5dm")->addNode();
    node->addParam("edy7fq3L", _userUnitID);
    // Keys pair with _points by position (hp, atk, def, mdef), so this order and the one in
    // setParam must change together.
    const char* keys[] = {"fM6IAS2U", "9RFghs2N", "kZ9q8zIL", "Yj45raUI"};
    for (int i = 0; i < 4; ++i) node->addParam(keys[i], _points[i]);
}

void UnitEquipSphereRequest::addUserUnitID(const std::string& userUnitID) {
    if (std::find(_userUnitIDs.begin(), _userUnitIDs.end(), userUnitID) == _userUnitIDs.end())
        _userUnitIDs.push_back(userUnitID);
}

// The function type is looked up here, so the last one set applies to every listed unit, including
// those added before it.
void UnitEquipSphereRequest::createBody() {
    createCommonTags();
    JsonGroup* group = addGroup("SULK9x6P");
    const UserUnitEquipInfoList* equips = UserUnitEquipInfoList::shared();
    for (const std::string& id : _userUnitIDs) {
        const UserUnitEquipInfo* equip = equips->getObjectWithUserUnitID(id, _functionType);
        if (!equip) continue;  // nothing worn to report
        const std::vector<std::string> ids = equip->getSphereIDList();
        // Slots are joined by commas with their positions kept: ids "12", "" and "7" give
        // "12,0,7". Skipping the empty slot would move 7 into the second place.
        std::string spheres;
        for (size_t i = 0; i < ids.size(); ++i) {
            if (i) spheres += ',';
            spheres += ids[i].empty() ? "0" : ids[i];  // an empty slot
        }
        JsonNode* node = group->addNode();
        node->addParam("31YmCVJS", equip->getFunctionType());
        node->addParam("edy7fq3L", equip->getUserUnitID());
        node->addParam("nf4pU1sQ", spheres);
    }
}

// The kind flags are read only now, so a kind switched on while the request waits is still
// included.
void UpdateFavoriteRequest::createBody() {
    createCommonTags();
    using V = OpeValue;
    const UserFavoriteInfoList* favorites = UserFavoriteInfoList::shared();
    JsonGroup* group = addGroup("8Z2NQrx1");
    struct Kind {
        bool on;
        int kind;
        bool (*isFavorite)(const UserFavoriteInfoList*, const std::string&);
    };
    // The wrappers give the three lookups one signature; the unit and arms results are compared
    // with 0 to become a bool.
    const Kind kinds[] = {
        {_units, UserFavoriteInfoList::kUnit,
         [](const UserFavoriteInfoList* f, const std::string& id) { return f->isFavoriteUnit(id) != 0; }},
        {_arms, UserFavoriteInfoList::kArms,
         [](const UserFavoriteInfoList* f, const std::string& id) { return f->isFavoriteArms(id) != 0; }},
        {_spheres, UserFavoriteInfoList::kSphere,
         [](const UserFavoriteInfoList* f, const std::string& id) { return f->isFavoriteSphere(id); }},
    };
    for (const Kind& kind : kinds) {
        if (!kind.on) continue;
        for (const std::string& id : favorites->getKeys(kind.kind)) {
            // Role 10 says the id is a favourite now, 11 that it no longer is. A unit key "5"
            // whose mark was removed goes out as role 11, the unit kind and id 5; the count of 0
            // is not among the values named for sending.
            addOperationTarget(group, {kind.isFavorite(favorites, id) ? 10 : 11, kind.kind, id, 0},
                               {V::Kind, V::Id, V::Role, V::SummonerType});
        }
    }
}
