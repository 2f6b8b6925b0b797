/*
 * Keeps favourite records in the order added and finds them by user unit id with a linear scan
 * that stops at the first match.
 */
#include "player/UnitFavoriteList.h"

UnitFavoriteList* UnitFavoriteList::shared() {
    static UnitFavoriteList* instance = new UnitFavoriteList();
    return instance;
}

long UnitFavoriteList::find(const std::string& userUnitID) const {
    if (userUnitID.empty()) return -1;
    for (size_t i = 0; i < _records.size(); ++i) {
        if (_records.at(i)->getUserUnitID() == userUnitID) return static_cast<long>(i);
    }
    return -1;
}

void UnitFavoriteList::addObject(UnitFavoriteObj* record) {
    if (!record || record->getUserUnitID().empty()) return;
    // Ids are not compared here, so a second record of an id stays hidden behind the first until
    // remove takes that one out.
    _records.pushBack(record);
}

bool UnitFavoriteList::checkFavorite(const std::string& userUnitID) const {
    const long at = find(userUnitID);
    // The sign test must come first: -1 cast to size_t would be a huge index.
    return at >= 0 && _records.at(static_cast<size_t>(at))->getFavorit() == 1;
}

void UnitFavoriteList::remove(const std::string& userUnitID) {
    const long at = find(userUnitID);
    if (at >= 0) _records.erase(static_cast<size_t>(at));
}

UnitFavoriteObj* UnitFavoriteList::getObject(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _records.size()) return nullptr;
    return _records.at(static_cast<size_t>(index));
}
