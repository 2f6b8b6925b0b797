#pragma once
#include "base/Ref.h"
#include "master/MstTable.h"

#define TV2_INITIAL_FIELDS(X)       \
    X(VAL, int, Id, "N1b6SUW4")       \
    X(VAL, int, ItemType, "chi8BwY9") \
    X(VAL, int, ItemId, "TdDHf59J")   \
    X(VAL, int, Value, "EF16dQxK")    \
    X(VAL, int, Lv, "D9wXQI2V")

// One thing granted at account creation.
class InitialMst : public engine::Ref {
public:
    int getId() const { return _id; }
    void setId(int v) { _id = v; }
    // A common item type code (11: an arms item).
    int getItemType() const { return _itemType; }
    void setItemType(int v) { _itemType = v; }
    int getItemId() const { return _itemId; }
    void setItemId(int v) { _itemId = v; }
    int getValue() const { return _value; }
    void setValue(int v) { _value = v; }
    int getLv() const { return _lv; }
    void setLv(int v) { _lv = v; }

private:
    int _id = 0;
    int _itemType = 0;
    int _itemId = 0;
    int _value = 0;
    int _lv = 0;
};

// "F_INITIAL_MST": the initial grants in file order.
class InitialMstList : public MstVectorTable<InitialMstList, InitialMst> {
public:
    static const MstKeyTable<InitialMst>& keyTable();
    // The arms id of the first arms grant whose arms belong to the hero
    // (summoner 1) or the heroine (summoner 2); grants of arms missing from
    // the arms table are passed over. 0 when none.
    int getSummonerHeroInitialArmsID() const { return initialArmsIDOf(1); }
    int getSummonerHeroineInitialArmsID() const { return initialArmsIDOf(2); }

private:
    friend TableBase;
    InitialMstList() = default;
    int initialArmsIDOf(int summonerID) const;
};

using InitialMstResponse = InitialMstList::Reader;
