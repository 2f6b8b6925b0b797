#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"

// One unit dictionary entry: a unit the player has owned, with the image
// variant chosen for it.
class UserUnitDictionary : public engine::Ref {
public:
    const std::string& getUserID() const { return _userID; }
    void setUserID(const std::string& v) { _userID = v; }
    void incUserID(const std::string& text) { _userID += text; }
    int getUnitID() const { return _unitID; }
    void setUnitID(int v) { _unitID = v; }
    void incUnitID(int n) { _unitID += n; }
    int getImgTypeFlg() const { return _imgTypeFlg; }
    void setImgTypeFlg(int v) { _imgTypeFlg = v; }
    // The chosen variant, 0 for a unit without choosable variants.
    int getUnitImgType() const { return _imgTypeFlg == 1 ? _unitImgType : 0; }
    void setUnitImgType(int v) { _unitImgType = v; }
    bool getUnitCacheClear() const { return _unitCacheClear; }
    void setUnitCacheClear(bool v) { _unitCacheClear = v; }

private:
    std::string _userID;
    int _unitID = 0;
    int _imgTypeFlg = 0;
    int _unitImgType = 0;
    bool _unitCacheClear = false;
};

// The dictionary entries, one per unit id, in the order added, with the
// chosen variants saved on the device. No reply group fills it today, so
// every query answers null, false or 0 until something adds entries.
class UserUnitDictionaryList : public engine::Ref {
public:
    static UserUnitDictionaryList* shared();

    // Retains; nothing when an entry of the same unit id is held.
    void addObject(UserUnitDictionary* entry);
    int getCount() const { return static_cast<int>(_entries.size()); }
    // Null outside the list.
    UserUnitDictionary* getObject(int index) const;
    UserUnitDictionary* getObjectWithUnitID(int unitID) const;
    bool existUnitID(int unitID) const { return getObjectWithUnitID(unitID) != nullptr; }
    // Entries whose unit row has this element; a unit without a row is not counted.
    int getCountElement(int element) const;
    bool isUnitImgType(int unitID) const;
    // Marks the unit's images for reloading and the variants for saving.
    void unitImgTypeSet(int unitID, int imgType);
    void unitCacheClearOff();
    // Reads the saved variants the first time only.
    void unitImgTypeLoad();
    // Writes "unitID:variant" pieces joined with "@" when something changed.
    void unitImgTypeSave();
    // A copy holding its own reference to each entry.
    engine::RefVector<UserUnitDictionary> get() const { return _entries; }
    // Releases the entry of that unit id, if held.
    void removeObjectWithUnitID(int unitID);
    void removeAllObjects() { _entries.clear(); }

    bool isDirty() const { return _dirty; }
    bool isLoadPending() const { return _loadPending; }
    // Back to the state after launch (tests, account change).
    void reset();

private:
    UserUnitDictionaryList() = default;
    engine::RefVector<UserUnitDictionary> _entries;
    bool _dirty = false;
    bool _loadPending = true;
};

// A second view of the dictionary entries, filled alongside the list. It
// holds its own reference to each entry, so emptying the list leaves no
// dangling entry here.
class UserUnitDictionaryReferenceList {
public:
    static UserUnitDictionaryReferenceList* shared();

    void addObject(UserUnitDictionary* entry) {
        if (entry) _entries.pushBack(entry);
    }
    void removeAllObjects() { _entries.clear(); }
    int getCount() const { return static_cast<int>(_entries.size()); }
    UserUnitDictionary* getObject(int index) const;
    UserUnitDictionary* getObjectWithUnitID(int unitID) const;
    bool existUnitID(int unitID) const { return getObjectWithUnitID(unitID) != nullptr; }

private:
    UserUnitDictionaryReferenceList() = default;
    engine::RefVector<UserUnitDictionary> _entries;
};
