/*
 * Keeps dictionary entries in the order added and finds them by position or by a scan over their
 * id texts.
 */
#include "player/UserItemDictionary.h"

UserItemDictionaryList* UserItemDictionaryList::shared() {
    // Lives for the process; its one reference is never given up.
    static UserItemDictionaryList* instance = new UserItemDictionaryList();
    return instance;
}

UserItemDictionary* UserItemDictionaryList::getObject(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _entries.size()) return nullptr;
    return _entries.at(static_cast<size_t>(index));
}

UserItemDictionary* UserItemDictionaryList::getObjectWithItemID(const std::string& itemID) const {
    for (UserItemDictionary* entry : _entries) {
        if (entry->getItemID() == itemID) return entry;
    }
    return nullptr;
}

// The id text is compared only at this moment, so set it before adding; a later change to a held
// entry is not checked against the others.
void UserItemDictionaryList::addObject(UserItemDictionary* entry) {
    if (entry && !getObjectExistWithItemID(entry->getItemID())) _entries.pushBack(entry);
}
