/*
 * Drives the detail page of a unit's evolution from one class-up record. setParam has to run
 * before initialize, because it looks the record up by the unit's id and a page without a record
 * goes straight back to the list. The getters then read the two sides from the owned unit, the
 * record and the unit master table. checkElem grades the materials, chooseElemUnits picks units
 * from the same pool, and setAllElem writes the picks to UserState. changeRequestScene puts the
 * unit and the record there as well before it moves to the connect scene, which is reached by id
 * and gets no parameters.
 */
#include "unit/UnitEvoDetailScene.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "base/Log.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "player/UserItemInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserUnitDictionary.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "lib/anime/EdgeAnime.h"
#include "rules/UnitDotView.h"
#include "rules/UnitUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {

constexpr const char* kLogTag = "UnitEvoDetailScene";

// Favourites, party members and free units (or item counts) of one material.
struct ElemCount {
    int favorite = 0;
    int party = 0;
    int free = 0;
};

// Puts each owned copy in exactly one bucket, so the three counts can be added up without counting
// a unit twice: a favourite that is also in a party counts as a favourite. The evolving unit is
// left out, since it cannot be its own material. Items have no such states and go to free by stack
// size, so matching stacks of 30 and 12 give 42. A kind that is neither unit nor item leaves all
// three at 0.
ElemCount countElem(int kind, int id, const UserUnitInfoList::Units& units, const UserUnitInfo* subject,
                    const std::vector<UserItemInfo*>& items) {
    ElemCount count;
    if (kind == EvoDetailBaseScene::ELEM_UNIT) {
        for (const UserUnitInfo* unit : units) {
            if (unit == subject || unit->getUnitID() != id) continue;
            if (subject && unit->getUserUnitID() == subject->getUserUnitID()) continue;
            if (unit->getFavorite() == 1)
                ++count.favorite;
            else if (GameUtils::checkEvoContainDeck(unit->getUserUnitID()))
                ++count.party;
            else
                ++count.free;
        }
    } else if (EvoDetailBaseScene::isItemElem(kind)) {
        // The item tables number their ids apart: only the material's own
        // kind is the same item.
        for (const UserItemInfo* item : items)
            if (item->getItemKind() == kind && item->getItemId() == id) count.free += item->getPossessionCnt();
    }
    return count;
}

// Every stack of every kind, the current summoner's only until the hero
// has met the heroine.
std::vector<UserItemInfo*> candidateItems() {
    const bool all = UserSwitchInfoList::shared()->isOpenHeroMeetHeroine();
    const int summoner = UserState::shared()->GetSummonerIDOfNowFunctionType();
    std::vector<UserItemInfo*> out;
    UserItemInfoList* list = UserItemInfoList::shared();
    for (int kind : list->getKindList())
        for (UserItemInfo* item : list->getList(kind))
            if (all || item->getSummonerId() == summoner) out.push_back(item);
    return out;
}

// The check and the pick both draw on this list, so a unit counted by checkElem is one
// chooseElemUnits can find. Unlike the items, units stay limited to the current summoner whatever
// the story switch says.
UserUnitInfoList::Units candidateUnits() {
    return UserUnitInfoList::shared()->getListFromSummonerID(UserState::shared()->GetSummonerIDOfNowFunctionType());
}

// Compares the user unit id as well as the pointer, so a separate object for the same owned unit
// is still recognised as the evolving one. With a null subject no listed unit matches.
bool isSameUnit(const UserUnitInfo* unit, const UserUnitInfo* subject) {
    return unit == subject || (subject && unit->getUserUnitID() == subject->getUserUnitID());
}

}  // namespace

// Scenes autorelease themselves when built.
UnitEvoDetailScene::UnitEvoDetailScene() {
    setName("UnitEvoDetailScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(LIST_SCENE_ID);
    UserState* state = UserState::shared();
    // setAllElem adds to these two lists and does not empty them, so picks left from an earlier
    // visit have to go before this page makes its own.
    state->removeSelectUserUnitIDList();
    state->removeSelectUserItemDataList();
}

UnitEvoDetailScene::~UnitEvoDetailScene() = default;

// A null unit clears the record here and in UserState but leaves the selected unit id as it was.
// The record is null as well when the unit's id has no class-up entry, and initialize relies on
// that to leave the page.
void UnitEvoDetailScene::setParam(UserUnitInfo* unit, UnitMst* master) {
    _unit = unit;
    _master = master;
    _classUp = unit ? UnitClassUpMstList::shared()->getObjectAtUnitID(unit->getUnitID()) : nullptr;
    UserState* state = UserState::shared();
    if (unit) state->setSelectUserUnitID(unit->getUserUnitID());
    state->unitEvoClassUpMst = _classUp;
}

// ---------------------------------------------------------------- rules

int UnitEvoDetailScene::readNeedZod(const std::string& cost) {
    // Empty pieces are kept so that a gap in the text does not shift the kinds and values after
    // it.
    std::vector<int> values;
    for (const std::string& piece : text_lists::splitKeepEmpty(cost, ","))
        values.push_back(text_numbers::readInt(piece));
    // Steps by pairs, so a 30 in a value position is not taken for the kind: "5,30,30,700" skips
    // the pair (5, 30) and returns 700 from the pair (30, 700). Testing i + 1 against the size
    // drops an unpaired last number and also copes with an empty list, where size() - 1 would wrap
    // around.
    for (size_t i = 0; i + 1 < values.size(); i += 2)
        if (values[i] == COST_ZOD) return values[i + 1];
    return 0;
}

// Works in two passes: the first adds up the need for each unit id, the second compares every need
// with what the player owns. A missing record counts as short, while a record with no materials
// passes as ELEM_FREE.
int UnitEvoDetailScene::checkElem(const UnitClassUpMst* record, const UserUnitInfo* subject) {
    if (!record) return ELEM_SHORT;
    const UserUnitInfoList::Units units = candidateUnits();
    const std::vector<UserItemInfo*> items = candidateItems();
    // A unit id named by several entries needs their sum from one pool: no
    // unit may stand for two entries.
    // Summed wide and held at the int range: a record's counts are outside data.
    std::map<int, long long> unitNeeds;
    for (int i = 0; i < record->getElemListSize(); ++i)
        if (record->getElemType(i) == ELEM_UNIT)
            unitNeeds[record->getElemID(i)] =
                std::clamp<long long>(unitNeeds[record->getElemID(i)] + record->getElemNum(i), INT32_MIN, INT32_MAX);
    int result = ELEM_FREE;
    for (int i = 0; i < record->getElemListSize(); ++i) {
        int need = record->getElemNum(i);
        if (record->getElemType(i) == ELEM_UNIT) {
            // The first entry of a unit id takes the whole sum and erases it, so later entries of
            // that id find nothing and are skipped. With entries of 1 and 2 for the same unit, the
            // first is checked against 3.
            auto it = unitNeeds.find(record->getElemID(i));
            if (it == unitNeeds.end()) continue;  // counted with its first entry
            need = static_cast<int>(it->second);
            unitNeeds.erase(it);
        }
        const ElemCount count = countElem(record->getElemType(i), record->getElemID(i), units, subject, items);
        // Being short of one material ends the check, whatever the others gave. Otherwise the
        // grade drops when free copies alone do not suffice: a need of 3 with 2 free and 1
        // favourite is not short, but gives ELEM_FAVORITE_ONLY.
        if (count.favorite + count.party + count.free < need) return ELEM_SHORT;
        // A later material decides between favourites and party members.
        if (count.free < need) result = count.favorite > 0 ? ELEM_FAVORITE_ONLY : ELEM_PARTY_ONLY2;
    }
    return result;
}

// Leaves out favourites and party members, so the result may hold fewer units than the record asks
// for. ELEM_FREE from checkElem tells beforehand that enough free ones exist.
std::vector<std::string> UnitEvoDetailScene::chooseElemUnits(const UnitClassUpMst* record,
                                                             const UserUnitInfo* subject) {
    std::vector<std::string> out;
    if (!record) return out;
    const UserUnitInfoList::Units units = candidateUnits();
    // Shared by all entries, so two entries of one id take different units: with a, b and c free,
    // an entry of 1 takes a and a following entry of 2 skips a and takes b and c.
    std::set<std::string> chosen;
    for (int i = 0; i < record->getElemListSize(); ++i) {
        if (record->getElemType(i) != ELEM_UNIT) continue;
        const int id = record->getElemID(i);
        int taken = 0;
        for (const UserUnitInfo* unit : units) {
            // Tested before a unit is taken, so an entry with a count of 0 or less takes none.
            if (taken >= record->getElemNum(i)) break;
            if (unit->getUnitID() != id || isSameUnit(unit, subject)) continue;
            if (GameUtils::checkEvoContainDeck(unit->getUserUnitID()) || unit->getFavorite() == 1) continue;
            // A unit already taken for an earlier entry of the same id.
            if (!chosen.insert(unit->getUserUnitID()).second) continue;
            out.push_back(unit->getUserUnitID());
            ++taken;
        }
    }
    return out;
}

int UnitEvoDetailScene::checkPermitEvoElem() { return checkElem(_classUp.get(), _unit.get()); }

// Does not check that the materials suffice; it adds whatever free units are found. Items go in as
// id, kind and needed count, not as particular stacks.
void UnitEvoDetailScene::setAllElem() {
    UserState* state = UserState::shared();
    for (const std::string& id : chooseElemUnits(_classUp.get(), _unit.get())) state->addSelectUserUnitIDList(id);
    if (!_classUp) return;
    for (int i = 0; i < _classUp->getElemListSize(); ++i) {
        const int kind = _classUp->getElemType(i);
        if (isItemElem(kind)) state->addSelectUserItemDataList(_classUp->getElemID(i), kind, _classUp->getElemNum(i));
    }
}

int UnitEvoDetailScene::getNeedZod() { return _classUp ? readNeedZod(_classUp->getCostInfo()) : 0; }

// The level has to equal the cap of the unit's current form: 40 of 40 passes, 39 of 40 does not. A
// missing unit or master refuses.
bool UnitEvoDetailScene::checkPermitEvoLv() {
    const UnitMst* before = getBeforeMst();
    return _unit && before && _unit->getUnitLv() == before->getMaxLv();
}

// UserState is shared by the scenes, so the record and the unit id are written again just before
// leaving, in case the selection moved on since setParam.
void UnitEvoDetailScene::changeRequestScene() {
    UserState* state = UserState::shared();
    state->unitEvoClassUpMst = _classUp;
    if (_unit) state->setSelectUserUnitID(_unit->getUserUnitID());
    changeScene(CONNECT_SCENE_ID);
}

// ---------------------------------------------------------------- the sides

UnitMst* UnitEvoDetailScene::getBeforeMst() const {
    return _unit ? UnitMstList::shared()->getObject(_unit->getUnitID()) : nullptr;
}

// Null without a record or without a master row for the evolved unit; the getters below turn that
// into an empty name or 0.
UnitMst* UnitEvoDetailScene::getAfterMst() const {
    return _classUp ? UnitMstList::shared()->getObject(_classUp->getClassUpUnitID()) : nullptr;
}

EdgeAnime* UnitEvoDetailScene::getBeforeUnitAnime() {
    return _unit ? GameUtils::getUnitAnime(2, _unit->getUnitID()) : nullptr;
}
EdgeAnime* UnitEvoDetailScene::getAfterUnitAnime() {
    return _classUp ? GameUtils::getUnitAnime(2, _classUp->getClassUpUnitID()) : nullptr;
}
std::string UnitEvoDetailScene::getBeforeName() {
    const UnitMst* m = getBeforeMst();
    return m ? m->getUnitName() : "";
}
std::string UnitEvoDetailScene::getAfterName() {
    const UnitMst* m = getAfterMst();
    return m ? m->getUnitName() : "";
}
int UnitEvoDetailScene::getBeforeRare() {
    const UnitMst* m = getBeforeMst();
    return m ? m->getRare() : 0;
}
int UnitEvoDetailScene::getAfterRare() {
    const UnitMst* m = getAfterMst();
    return m ? m->getRare() : 0;
}
int UnitEvoDetailScene::getBeforeMaxLv() {
    const UnitMst* m = getBeforeMst();
    return m ? m->getMaxLv() : 0;
}
int UnitEvoDetailScene::getAfterMaxLv() {
    const UnitMst* m = getAfterMst();
    return m ? m->getMaxLv() : 0;
}
int UnitEvoDetailScene::getBeforeElem() {
    const UnitMst* m = getBeforeMst();
    return m ? m->getElement() : 0;
}
int UnitEvoDetailScene::getAfterElem() {
    const UnitMst* m = getAfterMst();
    return m ? m->getElement() : 0;
}
int UnitEvoDetailScene::getBeforeLv() { return _unit ? _unit->getUnitLv() : 0; }
int UnitEvoDetailScene::getBeforeHp() { return _unit ? _unit->getBaseHp() : 0; }
int UnitEvoDetailScene::getBeforeAtk() { return _unit ? _unit->getBaseAtk() : 0; }
int UnitEvoDetailScene::getBeforeDef() { return _unit ? _unit->getBaseDef() : 0; }
int UnitEvoDetailScene::getBeforeMdef() { return _unit ? _unit->getBaseMDef() : 0; }
// The after side is worked out at the level cap of the form before evolution, not at the unit's
// present level, so these four values stay the same while the unit is still being levelled.
int UnitEvoDetailScene::getAfterHp() { return UnitUtils::getUnitBaseHp(getAfterMst(), getBeforeMaxLv()); }
int UnitEvoDetailScene::getAfterAtk() { return UnitUtils::getUnitBaseAtk(getAfterMst(), getBeforeMaxLv()); }
int UnitEvoDetailScene::getAfterDef() { return UnitUtils::getUnitBaseDef(getAfterMst(), getBeforeMaxLv()); }
int UnitEvoDetailScene::getAfterMdef() { return UnitUtils::getUnitBaseMdef(getAfterMst(), getBeforeMaxLv()); }

EvoDotViewInfo* UnitEvoDetailScene::getBeforeEvoDotView() {
    return _unit ? EvoDotViewInfo::create(static_cast<const UserUnitInfo*>(_unit.get())) : nullptr;
}
EvoDotViewInfo* UnitEvoDetailScene::getAfterEvoDotView() {
    const UnitMst* after = getAfterMst();
    return after ? EvoDotViewInfo::create(after) : nullptr;
}

// True once the evolved unit has an entry in the player's unit dictionary.
bool UnitEvoDetailScene::isAfterDispDetail() {
    return _classUp && UserUnitDictionaryList::shared()->getObjectWithUnitID(_classUp->getClassUpUnitID());
}

void UnitEvoDetailScene::pushBaseUnitDetailScene() {
    if (_unit) pushUnitDetailScene(PUSH_LAYER, _unit.get(), UserState::shared()->getFunctionType(), true);
}

// Opens the evolved unit at the same level that the after values are computed for, so both refer
// to one state.
void UnitEvoDetailScene::pushEvoUnitDetailScene() {
    if (UnitMst* after = getAfterMst()) pushUnitDetailScene(PUSH_LAYER, after, getBeforeMaxLv());
}

// Without a record the count is 0 and the three getters below give -1, which keeps a missing entry
// apart from an id or count of 0. The index is passed on as it is, so callers stay below this
// count.
int UnitEvoDetailScene::getElemListCnt() { return _classUp ? _classUp->getElemListSize() : 0; }
int UnitEvoDetailScene::getElemType(int i) { return _classUp ? _classUp->getElemType(i) : -1; }
int UnitEvoDetailScene::getElemID(int i) { return _classUp ? _classUp->getElemID(i) : -1; }
int UnitEvoDetailScene::getElemNum(int i) { return _classUp ? _classUp->getElemNum(i) : -1; }

// Two rarities share a plate: 1 and 2 give 1, 3 and 4 give 2, 5 and 6 give 3. Rarity 0, which
// stands for a missing master, also gives 1, because -1 / 2 is cut to 0.
std::string UnitEvoDetailScene::baseFrameOf(int rarity) {
    return "unit_base_unit_" + std::to_string((rarity - 1) / 2 + 1) + ".png";
}

// Element 0 has its mark under number 7, while 1 to 6 use their own number. Anything else gives an
// empty name, and drawUnitBase then draws no mark.
std::string UnitEvoDetailScene::elementMarkOf(int element) {
    if (element < 0 || element > 6) return "";
    return "weapon_attribute_mark" + std::to_string(element == 0 ? 7 : element) + ".png";
}

// The layout entries hold offsets and position moves them to one side of the page, so the same
// layout serves for both units. Plate and mark are independent: a missing entry or frame drops
// just that sprite.
void UnitEvoDetailScene::drawUnitBase(const Vec2& position, int rarity, int element) {
    LayerManager* layers = LayerManager::getInstance();
    if (const LayoutCache* plate = getCacheLayout("unit_base_unit")) {
        if (GameSprite* sprite = GameSprite::createWithSpriteFrameName(baseFrameOf(rarity)))
            layers->addSprite(SIDE_LAYER, sprite, plate->rect.origin.x + position.x, plate->rect.origin.y + position.y,
                              0);
    }
    const std::string mark = elementMarkOf(element);
    const LayoutCache* at = getCacheLayout("base_unit_elem");
    if (mark.empty() || !at) return;
    if (GameSprite* sprite = GameSprite::createWithSpriteFrameName(mark))
        layers->addSprite(SIDE_LAYER, sprite, at->rect.origin.x + position.x, at->rect.origin.y + position.y, 0);
}

// ---------------------------------------------------------------- stages

void UnitEvoDetailScene::initialize() {
    if (!_classUp) {
        // The factory takes any selected unit; one that cannot evolve has no
        // materials or cost to show.
        Log::write(LogLevel::Warning, kLogTag,
                   "no class-up record for unit " + std::string(_unit ? _unit->getUserUnitID() : "(none)") +
                       ": back to the evolution list");
        changeScene(LIST_SCENE_ID);
        // Leaves before the base class sets up a page that has nothing to show.
        return;
    }
    // Loaded ahead of the base initialize, so the layout is in place for whatever that draws.
    loadLayout(LAYOUT_BASE_UNIT);
    EvoDetailBaseScene::initialize();
}

void UnitEvoDetailScene::initSubHeader() { setSubHeader(getText("UNIT_EVO_TITLE")); }

void UnitEvoDetailScene::updateEvent() {}
