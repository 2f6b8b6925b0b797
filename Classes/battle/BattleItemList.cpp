/*
 * Makes the drops, owns them while they are on the field and steps them on each update. The set
 * functions work out a rectangle and a collector or value, then hand the new drop to place, which
 * decides whether it is shown, starts it and adds it. getAll begins the collection; shown drops
 * then take themselves out through removeObject, while update erases the hidden ones once they are
 * delivered. The counts of shown drops per kind are rebuilt in update and raised by place in
 * between. The text data of the figures is cached here by path.
 */
#include "battle/BattleItemList.h"

#include "battle/BattleUnit.h"
#include "battle/BattleUnitDropItem.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "lib/anime/BattleAnime.h"
#include "lib/anime/EdgeAnime.h"
#include "player/UserConfigInfo.h"
#include "rules/GameUtils.h"

namespace {

// The user's setting is a percentage of this, rounded down: 50 gives 125 and 33 gives 82. At 0 a
// drop that obeys the limit is hidden from the first one on.
constexpr int kDispCntAtFull = 250;

template <class T>
bool isKind(const BattleItem* item) {
    return dynamic_cast<const T*>(item) != nullptr;
}

const char* flag(bool on) { return on ? "1" : "0"; }

}  // namespace

// --- making drops

int BattleItemList::getMaxDispCnt() { return kDispCntAtFull * UserConfigInfo::shared()->getDropItemDisp() / 100; }

// Whatever matches no test counts as material, so a new kind of drop needs a test here. The result
// is an index into _dispCounts. update stores it in the item, which spares these casts on later
// frames.
int BattleItemList::kindOf(const BattleItem* item) {
    if (isKind<BattleItemCrystal>(item)) return kBattleCrystal;
    if (isKind<BattleItemHeartCrystal>(item)) return kHeartCrystal;
    if (isKind<BattleItemScoreCrystal>(item)) return kScoreCrystal;
    if (isKind<BattleItemZod>(item)) return kZod;
    if (isKind<BattleItemUnit>(item)) return kUnit;
    return kMaterial;
}

// The shown flag has to be set before init, which makes the figure or leaves it out. With a limit
// of 125 the 126th drop of a kind is hidden. Drops placed without the limit are shown regardless,
// but still use up room for the others.
void BattleItemList::place(BattleItem* item, int kind, int layer, const engine::Rect& rect, bool limitShown) {
    if (limitShown && _dispCounts[kind] >= getMaxDispCnt()) item->setDisp(false);
    item->init(layer, rect);
    addObject(item);
    // Hidden ones too: the next update counts the shown ones afresh.
    ++_dispCounts[kind];
}

// Just the party is stored; the drop picks the collecting unit itself when its move starts, or at
// delivery if it is hidden.
void BattleItemList::setBattleCrystal(int layer, const engine::Rect& rect, BattleParty* party, bool limitShown) {
    BattleItemCrystal* item = BattleItemCrystal::create();
    item->setTargetParty(party);
    place(item, kBattleCrystal, layer, rect, limitShown);
}

void BattleItemList::setBattleCrystal(int layer, const engine::Rect& rect, BattlePartyList* list, bool limitShown) {
    BattleItemCrystal* item = BattleItemCrystal::create();
    item->setTargetPartyList(list);
    place(item, kBattleCrystal, layer, rect, limitShown);
}

void BattleItemList::setBattleCrystal(int layer, BattleUnit* unit, BattleParty* party) {
    setBattleCrystal(layer, getUnitRect(unit), party, true);
}

void BattleItemList::setHeartCrystal(int layer, const engine::Rect& rect, BattleParty* party, bool limitShown) {
    BattleItemHeartCrystal* item = BattleItemHeartCrystal::create();
    item->setTargetParty(party);
    place(item, kHeartCrystal, layer, rect, limitShown);
}

void BattleItemList::setHeartCrystal(int layer, const engine::Rect& rect, BattlePartyList* list, bool limitShown) {
    BattleItemHeartCrystal* item = BattleItemHeartCrystal::create();
    item->setTargetPartyList(list);
    place(item, kHeartCrystal, layer, rect, limitShown);
}

void BattleItemList::setHeartCrystal(int layer, BattleUnit* unit, BattleParty* party) {
    setHeartCrystal(layer, getUnitRect(unit), party, true);
}

void BattleItemList::setScoreCrystal(int layer, BattleUnit* unit, bool limitShown) {
    if (!unit) return;
    place(BattleItemScoreCrystal::create(), kScoreCrystal, layer, getUnitRect(unit), limitShown);
}

void BattleItemList::setZod(int layer, const engine::Rect& rect, int value, bool limitShown) {
    BattleItemZod* item = BattleItemZod::create();
    item->setItemValue(value);
    place(item, kZod, layer, rect, limitShown);
}

void BattleItemList::setZod(int layer, BattleUnit* unit, int value) { setZod(layer, getUnitRect(unit), value, true); }

// Money and crystal types fall to the default and make nothing here; they have set functions of
// their own.
void BattleItemList::setItem(int layer, const engine::Rect& rect, const BattleUnitDropItem* drop) {
    if (!drop) return;
    switch (drop->getCommonType()) {
    case BattleItem::COMMON_ITEM:
    case BattleItem::COMMON_MATERIAL:
    case BattleItem::COMMON_IMPORTANT: setMaterial(layer, rect, drop); break;
    case BattleItem::COMMON_UNIT: setUnit(layer, rect, drop); break;
    default: break;
    }
}

void BattleItemList::setItem(int layer, BattleUnit* unit, const BattleUnitDropItem* drop) {
    if (drop && unit) setItem(layer, getUnitRect(unit), drop);
}

// No item value is set, so the drop is delivered as one piece. It ignores the display limit, as
// setUnit does, so each such reward is seen.
void BattleItemList::setMaterial(int layer, const engine::Rect& rect, const BattleUnitDropItem* drop) {
    if (!drop) return;
    BattleItemMaterial* item = BattleItemMaterial::create();
    item->setCommonType(drop->getCommonType());
    item->setItemID(drop->getItemID());
    place(item, kMaterial, layer, rect, false);
}

void BattleItemList::setMaterial(int layer, BattleUnit* unit, const BattleUnitDropItem* drop) {
    if (drop && unit) setMaterial(layer, getUnitRect(unit), drop);
}

void BattleItemList::setUnit(int layer, const engine::Rect& rect, const BattleUnitDropItem* drop) {
    if (!drop) return;
    BattleItemUnit* item = BattleItemUnit::create();
    item->setCommonType(drop->getCommonType());
    item->setItemID(drop->getItemID());
    item->setUnitID(text_numbers::readInt(drop->getItemID()));
    place(item, kUnit, layer, rect, false);
}

void BattleItemList::setUnit(int layer, BattleUnit* unit, const BattleUnitDropItem* drop) {
    if (drop && unit) setUnit(layer, getUnitRect(unit), drop);
}

// Built from the unit's default position, not its current one, with the top moved by up to 8
// either way so that drops don't start at one height. For y 300, height 80 and a draw of 3 the top
// is 263. Without a unit the rectangle is empty and lies at x 0, with the draw as its y.
engine::Rect BattleItemList::getUnitRect(BattleUnit* unit) {
    BattleAnime* figure = unit ? unit->getAnime() : nullptr;
    const engine::Size size = figure ? figure->getSize() : engine::Size();
    const int r = GameUtils::getBattleRandom(-8, 8);
    const float x = unit ? unit->getDefaultX() : 0.0f;
    const float y = unit ? unit->getDefaultY() : 0.0f;
    return engine::Rect(x, y - size.height / 2 + static_cast<float>(r), size.width, size.height);
}

// --- counts

int BattleItemList::getCount() const {
    // A shown drop that overran its move limit is disabled but still in the list, so this can be
    // less than the list's size.
    int n = 0;
    for (BattleItem* item : _items)
        if (item->isEnable()) ++n;
    return n;
}

// Counts the drops whose collection has not started yet, not those on the move.
int BattleItemList::getMoveCount() const {
    int n = 0;
    for (BattleItem* item : _items)
        if (!item->isMoveStart()) ++n;
    return n;
}

void BattleItemList::getAll() {
    // A move that ends at once takes its drop out of the list.
    const engine::RefVector<BattleItem> items = _items;
    for (BattleItem* item : items) item->initMove();
}

int BattleItemList::getBattleCrystalCnt() const {
    int n = 0;
    for (BattleItem* item : _items)
        if (isBattleCrystal(item)) ++n;
    return n;
}

int BattleItemList::getHeartCrystalCnt() const {
    int n = 0;
    for (BattleItem* item : _items)
        if (isHeartCrystal(item)) ++n;
    return n;
}

bool BattleItemList::isBattleCrystal(const BattleItem* item) { return item && isKind<BattleItemCrystal>(item); }
bool BattleItemList::isHeartCrystal(const BattleItem* item) { return item && isKind<BattleItemHeartCrystal>(item); }
bool BattleItemList::isScoreCrystal(const BattleItem* item) { return item && isKind<BattleItemScoreCrystal>(item); }
bool BattleItemList::isZod(const BattleItem* item) { return item && isKind<BattleItemZod>(item); }

// --- the list

void BattleItemList::addObject(BattleItem* item) {
    // The list's reference is what keeps a new drop alive, since its constructor leaves it to the
    // pool. No check is made for a drop that is already in the list.
    if (item) _items.pushBack(item);
}

// The figure is switched off before the erase, as the erase may give up the last reference; the
// item must not be used after it.
void BattleItemList::removeObject(BattleItem* item) {
    if (!item) return;
    item->remove();
    _items.eraseObject(item);
}

// Drops thrown away here deliver nothing: exitMove is not called, so whoever needs their effects
// has to collect them first.
void BattleItemList::removeAllObjects() {
    const engine::RefVector<BattleItem> items = _items;
    for (BattleItem* item : items) removeObject(item);
    for (int& n : _dispCounts) n = 0;
}


void BattleItemList::update() {
    for (int& n : _dispCounts) n = 0;
    size_t i = 0;
    while (i < _items.size()) {
        BattleItem* item = _items.at(i);
        // A hidden drop is erased here on the update after its delivery. The index stays, because
        // the next drop has moved into this place.
        if (!item->isEnable() && !item->isDisp()) {
            _items.erase(i);
            continue;
        }
        if (item->isDisp()) {
            if (item->getListKind() < 0) item->setListKind(kindOf(item));
            ++_dispCounts[item->getListKind()];
        }
        // The drop may leave the list during its own update; this reference keeps it alive until
        // the comparison below.
        engine::RefPtr<BattleItem> keep(item);
        item->update();
        // Moves on only if the drop is still in its place. When A of A, B, C removes itself, B is
        // now at index 0 and must be visited next, not skipped.
        if (i < _items.size() && _items.at(i) == item) ++i;
    }
}

const std::vector<std::string>* BattleItemList::getCacheCgg(const std::string& path) const {
    auto found = _cgg.find(path);
    return found == _cgg.end() ? nullptr : &found->second;
}

const std::vector<std::string>* BattleItemList::getCacheCgs(const std::string& path) const {
    auto found = _cgs.find(path);
    return found == _cgs.end() ? nullptr : &found->second;
}

// The result refers to the cache's own entry, not a copy, and the file is read just when the path
// isn't cached yet. loadCgs works the same way on its own map.
const std::vector<std::string>& BattleItemList::loadCgg(const std::string& path) {
    if (!getCacheCgg(path)) cacheCgg(path, CommonUtils::getCsvList(path));
    return _cgg[path];
}

const std::vector<std::string>& BattleItemList::loadCgs(const std::string& path) {
    if (!getCacheCgs(path)) cacheCgs(path, CommonUtils::getCsvList(path));
    return _cgs[path];
}

// Reports the list's size and the state of its first drop alone. A destination and delay of -1
// mean that no flight was ever set up for it.
void BattleItemList::sendZombieItemDebugInfo() const {
    CommonUtils::leaveBreadcrumb("BattleItemList count: " + std::to_string(_items.size()));
    if (_items.empty()) return;
    BattleItem* item = _items.at(0);
    CommonUtils::leaveBreadcrumb(std::string("Item 0 type: ") + item->getKindName());
    CommonUtils::leaveBreadcrumb("Item 0 dropCounter: " + std::to_string(item->getDropCounter()));
    CommonUtils::leaveBreadcrumb(std::string("Item 0 isEndInit: ") + flag(item->isEndInit()));
    CommonUtils::leaveBreadcrumb(std::string("Item 0 startMove: ") + flag(item->isMoveStart()));
    CommonUtils::leaveBreadcrumb("Item 0 destX: " + text_numbers::writeFloat(item->getDest().x));
    CommonUtils::leaveBreadcrumb("Item 0 destY: " + text_numbers::writeFloat(item->getDest().y));
    CommonUtils::leaveBreadcrumb("Item 0 delay: " + text_numbers::writeFloat(item->getDelay()));
    EdgeAnime* figure = item->getItemAnime();
    // Hidden drops, thumbnails and units have no such figure, so their report ends here.
    if (!figure) return;
    CommonUtils::leaveBreadcrumb(std::string("Item 0 EdgeAnim exists; isVisible: ") + flag(figure->getIsVisible()));
    if (engine::Node* sprite = figure->getActionSprite())
        CommonUtils::leaveBreadcrumb(std::string("Item 0 EdgeAnim actionsprite exists; m_bIsRunning: ") +
                                     flag(sprite->isRunning()));
}
