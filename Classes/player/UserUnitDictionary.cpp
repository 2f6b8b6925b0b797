/*
 * Keeps the player's unit dictionary entries in two lists and carries the chosen image variants to
 * and from the local save data. Both lists share the same linear lookups but hold separate
 * references, so removing an entry from one leaves the other as it was. Entries must be in the
 * main list before the first unitImgTypeLoad, because saved variants are applied only to entries
 * already held. unitImgTypeSet marks a change, and nothing reaches the device until
 * unitImgTypeSave runs.
 */
#include "player/UserUnitDictionary.h"

#include "master/UnitMst.h"
#include "player/LocalSaveData.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"

namespace {

UserUnitDictionary* entryAt(const engine::RefVector<UserUnitDictionary>& entries, int index) {
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) return nullptr;
    return entries.at(static_cast<size_t>(index));
}

// Returns the first match from the front. That matters for the second view, whose addObject does
// not turn away a repeated unit id.
UserUnitDictionary* entryOf(const engine::RefVector<UserUnitDictionary>& entries, int unitID) {
    for (UserUnitDictionary* entry : entries) {
        if (entry->getUnitID() == unitID) return entry;
    }
    return nullptr;
}

}  // namespace

// --- the dictionary ---------------------------------------------------------

UserUnitDictionaryList* UserUnitDictionaryList::shared() {
    static UserUnitDictionaryList* instance = new UserUnitDictionaryList();
    return instance;
}

void UserUnitDictionaryList::addObject(UserUnitDictionary* entry) {
    if (!entry || existUnitID(entry->getUnitID())) return;
    _entries.pushBack(entry);
}

UserUnitDictionary* UserUnitDictionaryList::getObject(int index) const { return entryAt(_entries, index); }

UserUnitDictionary* UserUnitDictionaryList::getObjectWithUnitID(int unitID) const { return entryOf(_entries, unitID); }

int UserUnitDictionaryList::getCountElement(int element) const {
    int count = 0;
    for (const UserUnitDictionary* entry : _entries) {
        const UnitMst* unit = UnitMstList::shared()->getObject(entry->getUnitID());
        if (unit && unit->getElement() == element) ++count;
    }
    return count;
}

bool UserUnitDictionaryList::isUnitImgType(int unitID) const {
    const UserUnitDictionary* entry = getObjectWithUnitID(unitID);
    return entry && entry->getImgTypeFlg() == 1;
}

void UserUnitDictionaryList::unitImgTypeSet(int unitID, int imgType) {
    UserUnitDictionary* entry = getObjectWithUnitID(unitID);
    if (!entry) return;
    // The value is stored whatever the entry's image type flag says, but it reads back as 0 while
    // that flag is not 1.
    entry->setUnitImgType(imgType);
    entry->setUnitCacheClear(true);
    _dirty = true;
}

void UserUnitDictionaryList::unitCacheClearOff() {
    for (UserUnitDictionary* entry : _entries) entry->setUnitCacheClear(false);
}

void UserUnitDictionaryList::unitImgTypeLoad() {
    if (!_loadPending) return;
    // Cleared before the read, so an empty save is not read again until reset().
    _loadPending = false;
    const std::string saved = LocalSaveData::shared()->loadUnitImgType();
    if (saved.empty()) return;
    for (const std::string& piece : CommonUtils::split(saved, "@")) {
        if (piece.empty()) continue;
        const std::vector<std::string> parts = CommonUtils::split(piece, ":");
        // A malformed piece is dropped alone: "100:2@205" sets unit 100 to variant 2 and skips
        // "205".
        if (parts.size() != 2) continue;
        if (UserUnitDictionary* entry = getObjectWithUnitID(text_numbers::readInt(parts[0]))) {
            entry->setUnitImgType(text_numbers::readInt(parts[1]));
        }
    }
}

void UserUnitDictionaryList::unitImgTypeSave() {
    if (!_dirty) return;
    std::string text;
    for (const UserUnitDictionary* entry : _entries) {
        const int type = entry->getUnitImgType();
        // 0 is what a fresh entry already has, so it needs no piece. Variants 2, 0 and 1 for units
        // 100, 101 and 205 give "100:2@205:1".
        if (type == 0) continue;
        if (!text.empty()) text += "@";
        text += std::to_string(entry->getUnitID()) + ":" + std::to_string(type);
    }
    // Written even when empty: a variant set back to 0 must not come back.
    LocalSaveData::shared()->saveUnitImgType(text);
    _dirty = false;
}

void UserUnitDictionaryList::removeObjectWithUnitID(int unitID) {
    if (UserUnitDictionary* entry = getObjectWithUnitID(unitID)) _entries.eraseObject(entry);
}

// A variant change not yet saved is dropped here, and the next unitImgTypeLoad reads the device
// again.
void UserUnitDictionaryList::reset() {
    removeAllObjects();
    _dirty = false;
    _loadPending = true;
}

// --- the second view --------------------------------------------------------

UserUnitDictionaryReferenceList* UserUnitDictionaryReferenceList::shared() {
    static UserUnitDictionaryReferenceList* instance = new UserUnitDictionaryReferenceList();
    return instance;
}

UserUnitDictionary* UserUnitDictionaryReferenceList::getObject(int index) const { return entryAt(_entries, index); }

UserUnitDictionary* UserUnitDictionaryReferenceList::getObjectWithUnitID(int unitID) const {
    return entryOf(_entries, unitID);
}
