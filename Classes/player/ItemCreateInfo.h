#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/GenericCCMap.h"
#include "master/GenericCCVector.h"

// What a craft, a sphere sale or a town dedication pays: the id of what is
// paid, the kind of cost and the amount. The screens fill the list; a crafting
// or point exchange request takes what is in it when it is queued.
class ItemCreateCostInfo : public engine::Ref {
public:
    const std::string& getCostID() const { return _costID; }
    void setCostID(const std::string& v) { _costID = v; }
    int getCostType() const { return _costType; }
    void setCostType(int v) { _costType = v; }
    int getCostNum() const { return _costNum; }
    void setCostNum(int v) { _costNum = v; }

private:
    std::string _costID;
    int _costType = 0;
    int _costNum = 0;
};

// The costs in the order added.
class ItemCreateCostInfoList : public GenericCCVector<ItemCreateCostInfo> {
public:
    static ItemCreateCostInfoList* shared();

    // Takes over the caller's reference, as addObject does.
    void add(ItemCreateCostInfo* record) { addObject(record); }
    void add(const std::string& costID, int costType, int costNum);
    // The costs of that kind in order, each with a reference for the caller.
    engine::RefVector<ItemCreateCostInfo> getListByType(int costType) const;
    // Moves every cost out to the caller, leaving the list empty.
    engine::RefVector<ItemCreateCostInfo> takeAll();

private:
    ItemCreateCostInfoList() = default;
};

// A material a craft consumes and how many.
class ItemCreateResultInfo : public engine::Ref {
public:
    int getItemID() const { return _itemID; }
    void setItemID(int v) { _itemID = v; }
    int getItemNum() const { return _itemNum; }
    void setItemNum(int v) { _itemNum = v; }

private:
    int _itemID = 0;
    int _itemNum = 0;
};

// The materials of a craft by item id, added by the crafting screens and
// read by the crafting requests.
class ItemCreateResultInfoList : public GenericCCMap<int, ItemCreateResultInfo> {
public:
    static ItemCreateResultInfoList* shared();

    // n more of the item: a new record with the stored count plus n
    // replaces the stored one.
    void add(int itemID, int n);

private:
    ItemCreateResultInfoList() = default;
};
