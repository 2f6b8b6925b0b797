#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCVector.h"

// The gem shop's unit offers, a purchase in progress and the shop use in
// progress. Main thread only.

// One unit offered for gems: the price now, the regular price and a second price.
class ShopUnitInfo : public engine::Ref {
public:
    ~ShopUnitInfo() override = default;
    virtual int getUnitID() const { return _unitID; }
    virtual void setUnitID(int v) { _unitID = v; }
    virtual int getDiaNum() const { return _diaNum; }
    virtual void setDiaNum(int v) { _diaNum = v; }
    virtual int getRegularDiaNum() const { return _regularDiaNum; }
    virtual void setRegularDiaNum(int v) { _regularDiaNum = v; }
    virtual int getSecondDiaNum() const { return _secondDiaNum; }
    virtual void setSecondDiaNum(int v) { _secondDiaNum = v; }
    virtual int getDispOrder() const { return _dispOrder; }
    virtual void setDispOrder(int v) { _dispOrder = v; }

    bool isDiscount() const { return _diaNum < _regularDiaNum; }
    int getSellDiaNum() const { return _diaNum; }

private:
    int _unitID = 0;
    int _diaNum = 0;
    int _regularDiaNum = 0;
    int _secondDiaNum = 0;
    int _dispOrder = 0;
};

// The offers in reply order ("2EQ3uIvP" replaces them).
class ShopUnitInfoList : public GenericCCVector<ShopUnitInfo> {
public:
    static ShopUnitInfoList* shared();
    // The first offer of the unit, null when none.
    ShopUnitInfo* getObjectByUnitID(int unitID) const;

private:
    ShopUnitInfoList() = default;
};

// One purchase of an offer: the unit, the price paid per unit and the count.
class ShopUnitBuyInfo : public engine::Ref {
public:
    // A new purchase (released at the end of the frame unless retained) at
    // the offer's selling price; null without an offer.
    static ShopUnitBuyInfo* create(const ShopUnitInfo* offer, int count);
    ~ShopUnitBuyInfo() override = default;
    virtual int getUnitID() const { return _unitID; }
    virtual void setUnitID(int v) { _unitID = v; }
    virtual int getDiaNum() const { return _diaNum; }
    virtual void setDiaNum(int v) { _diaNum = v; }
    virtual int getBuyNum() const { return _buyNum; }
    virtual void setBuyNum(int v) { _buyNum = v; }

private:
    int _unitID = 0;
    int _diaNum = 0;
    int _buyNum = 0;
};

// The shop use being built: what it is and costs, the summon page it came
// from, the shop item and the things it is used on.
class ShopUseInfo : public engine::Ref {
public:
    struct TARGET_INFO {
        int targetType = 0;
        std::string targetID;
        int opeType = 0;
        int targetCnt = 0;
    };

    static ShopUseInfo* shared();
    ~ShopUseInfo() override = default;
    // The five leading values, sent in this order.
    virtual int getUseType() const { return _useType; }
    virtual void setUseType(int v) { _useType = v; }
    virtual int getAmount() const { return _amount; }  // in the premium currency
    virtual void setAmount(int v) { _amount = v; }
    virtual int getSubAmount() const { return _subAmount; }
    virtual void setSubAmount(int v) { _subAmount = v; }
    virtual int getCommonType() const { return _commonType; }
    virtual void setCommonType(int v) { _commonType = v; }
    virtual int getExtraValue() const { return _extraValue; }  // e.g. the sex chosen for a sex change
    virtual void setExtraValue(int v) { _extraValue = v; }
    virtual int getSummonPageID() const { return _summonPageID; }
    virtual void setSummonPageID(int v) { _summonPageID = v; }
    virtual int getSummonPageIndex() const { return _summonPageIndex; }
    virtual void setSummonPageIndex(int v) { _summonPageIndex = v; }
    virtual int getSummonSceneType() const { return _summonSceneType; }
    virtual void setSummonSceneType(int v) { _summonSceneType = v; }
    virtual int getShopItemID() const { return _shopItemID; }
    virtual void setShopItemID(int v) { _shopItemID = v; }

    // The five values and shop item 0, no targets; the summon page fields
    // keep their values.
    void init();
    void setTargetInfo(int targetType, const std::string& targetID, int opeType, int targetCnt);
    // The id as decimal text.
    void setTargetInfo(int targetType, int targetID, int opeType, int targetCnt);
    int getTargetListSize() const { return static_cast<int>(_targets.size()); }
    // Target i; 0 or "" for an i outside the list.
    int getTargetType(int i) const;
    std::string getTargetID(int i) const;
    int getOpeType(int i) const;
    int getTargetCnt(int i) const;

private:
    ShopUseInfo() { init(); }
    const TARGET_INFO* targetAt(int i) const;

    int _useType = 0;
    int _amount = 0;
    int _subAmount = 0;
    int _commonType = 0;
    int _extraValue = 0;
    int _summonPageID = 0;
    int _summonPageIndex = 0;
    int _summonSceneType = 0;
    int _shopItemID = 0;
    std::vector<TARGET_INFO> _targets;
};
