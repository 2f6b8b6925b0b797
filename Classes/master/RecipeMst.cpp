/*
 * Answers recipe look-ups by walking the whole table in id order, so when several recipes fit, the
 * one with the smallest id is returned.
 */
#include "master/RecipeMst.h"

engine::RefVector<RecipeMst> RecipeMstList::getListByTargetType(int targetType) const {
    engine::RefVector<RecipeMst> out;
    for (RecipeMst* r : mstRecordsByKey(*this)) {
        if (r->getTargetType() == targetType) out.pushBack(r);
    }
    return out;
}

RecipeMst* RecipeMstList::getRecipeByItem(int targetType, int targetID) const {
    for (RecipeMst* r : mstRecordsByKey(*this)) {
        if (r->getTargetType() == targetType && r->getTargetID() == targetID) return r;
    }
    return nullptr;
}

// The summoner must match exactly: asking for summoner 3 does not fall back to a recipe of
// summoner 0.
RecipeMst* RecipeMstList::getRecipeByItemWithSummonerID(int targetType, int targetID, int summonerID) const {
    for (RecipeMst* r : mstRecordsByKey(*this)) {
        if (r->getTargetType() == targetType && r->getTargetID() == targetID && r->getSummonerID() == summonerID)
            return r;
    }
    return nullptr;
}

ShopMstList* ShopMstList::shared() {
    static ShopMstList* instance = new ShopMstList();
    return instance;
}
