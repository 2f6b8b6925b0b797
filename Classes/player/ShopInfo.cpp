/*
 * Looks up shop offers, turns a chosen one into a purchase record and collects the values and
 * targets of one shop use. The shop use is a shared object whose targets pile up, so init must run
 * before it is filled for another use.
 */
#include "player/ShopInfo.h"

ShopUnitInfoList* ShopUnitInfoList::shared() {
    static ShopUnitInfoList* instance = new ShopUnitInfoList();
    return instance;
}

// Searches in list order, so the first offer wins if a unit id occurs twice.
ShopUnitInfo* ShopUnitInfoList::getObjectByUnitID(int unitID) const {
    for (ShopUnitInfo* offer : *this) {
        if (offer->getUnitID() == unitID) return offer;
    }
    return nullptr;
}

// The dia number is the offer's own, not multiplied by count. The record is autoreleased, so a
// caller that keeps it must retain it.
ShopUnitBuyInfo* ShopUnitBuyInfo::create(const ShopUnitInfo* offer, int count) {
    if (!offer) return nullptr;
    auto* buy = new ShopUnitBuyInfo();
    buy->setUnitID(offer->getUnitID());
    buy->setDiaNum(offer->getSellDiaNum());
    buy->setBuyNum(count);
    buy->autorelease();
    return buy;
}

ShopUseInfo* ShopUseInfo::shared() {
    static ShopUseInfo* instance = new ShopUseInfo();
    return instance;
}

void ShopUseInfo::init() {
    _useType = 0;
    _amount = 0;
    _subAmount = 0;
    _commonType = 0;
    _extraValue = 0;
    _shopItemID = 0;
    _targets.clear();
}

// Appends a target instead of replacing one; its index is the number of targets before the call.
void ShopUseInfo::setTargetInfo(int targetType, const std::string& targetID, int opeType, int targetCnt) {
    _targets.push_back({targetType, targetID, opeType, targetCnt});
}

void ShopUseInfo::setTargetInfo(int targetType, int targetID, int opeType, int targetCnt) {
    // The converted id is a std::string, which selects the text overload, so this does not call
    // itself.
    setTargetInfo(targetType, std::to_string(targetID), opeType, targetCnt);
}

// The pointer leads into the vector, so it holds only until the next setTargetInfo or init.
const ShopUseInfo::TARGET_INFO* ShopUseInfo::targetAt(int i) const {
    return i < 0 || static_cast<size_t>(i) >= _targets.size() ? nullptr : &_targets[static_cast<size_t>(i)];
}

int ShopUseInfo::getTargetType(int i) const {
    const TARGET_INFO* t = targetAt(i);
    return t ? t->targetType : 0;
}

std::string ShopUseInfo::getTargetID(int i) const {
    const TARGET_INFO* t = targetAt(i);
    return t ? t->targetID : std::string();
}

int ShopUseInfo::getOpeType(int i) const {
    const TARGET_INFO* t = targetAt(i);
    return t ? t->opeType : 0;
}

// As with the type getters, 0 can mean a missing target as well as a stored 0.
int ShopUseInfo::getTargetCnt(int i) const {
    const TARGET_INFO* t = targetAt(i);
    return t ? t->targetCnt : 0;
}
