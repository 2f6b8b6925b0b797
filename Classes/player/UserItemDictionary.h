#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"

// One item the item dictionary has seen, by its id as text.
class UserItemDictionary : public engine::Ref {
public:
    const std::string& getItemID() const { return _itemID; }
    void setItemID(const std::string& v) { _itemID = v; }
    void incItemID(const std::string& text) { _itemID += text; }

private:
    std::string _itemID;
};

// The item dictionary's entries, at most one per item id text, in the order
// added. No reply group fills it today (its reader has no tag), so it stays
// empty until something adds entries.
class UserItemDictionaryList : public engine::Ref {
public:
    static UserItemDictionaryList* shared();

    int getCount() const { return static_cast<int>(_entries.size()); }
    // Null outside the list.
    UserItemDictionary* getObject(int index) const;
    UserItemDictionary* getObjectWithItemID(const std::string& itemID) const;
    bool getObjectExistWithItemID(const std::string& itemID) const { return getObjectWithItemID(itemID) != nullptr; }
    // Retains; nothing when an entry of the same id text is held.
    void addObject(UserItemDictionary* entry);
    void removeAllObjects() { _entries.clear(); }
    // A copy holding its own reference to each entry.
    engine::RefVector<UserItemDictionary> get() const { return _entries; }

private:
    UserItemDictionaryList() = default;
    engine::RefVector<UserItemDictionary> _entries;
};
