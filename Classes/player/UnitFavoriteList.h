#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"

// A unit's favourite flag as the unit favourite group reports it
// ("favorit": 1 = favourite).
class UnitFavoriteObj : public engine::Ref {
public:
    const std::string& getUserUnitID() const { return _userUnitID; }
    void setUserUnitID(const std::string& v) { _userUnitID = v; }
    int getFavorit() const { return _favorit; }
    void setFavorit(int v) { _favorit = v; }

private:
    std::string _userUnitID;
    int _favorit = 0;
};

// The favourite flags of the unit favourite group, one per user unit id,
// replaced by every non-empty group. The screens keep the favourite they
// show in UserFavoriteInfoList; nothing else reads this list.
class UnitFavoriteList {
public:
    static UnitFavoriteList* shared();

    // Retains; ignored for a null record or one without a user unit id.
    void addObject(UnitFavoriteObj* record);
    bool exist(const std::string& userUnitID) const { return find(userUnitID) >= 0; }
    bool checkFavorite(const std::string& userUnitID) const;
    // Releases the first record of that id.
    void remove(const std::string& userUnitID);
    int getCount() const { return static_cast<int>(_records.size()); }
    // Null outside the list.
    UnitFavoriteObj* getObject(int index) const;
    void removeAllObjects() { _records.clear(); }

private:
    UnitFavoriteList() = default;
    long find(const std::string& userUnitID) const;
    engine::RefVector<UnitFavoriteObj> _records;
};
