#pragma once
#include <map>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"

// One stack of an item, material or important item of one summoner.
// Least form: the fields and counts the item rules read now, not yet the
// reply reader, the item decks and the filtered lists.
class UserItemInfo : public engine::Ref {
public:
    // 20 item, 21 sphere, 22 material, 23 important item.
    int getItemKind() const { return _itemKind; }
    void setItemKind(int v) { _itemKind = v; }
    int getItemId() const { return _itemId; }
    void setItemId(int v) { _itemId = v; }
    int getSummonerId() const { return _summonerId; }
    void setSummonerId(int v) { _summonerId = v; }
    int getPossessionCnt() const { return _possessionCnt; }
    void setPossessionCnt(int v) { _possessionCnt = v; }
    int getFrameCnt() const { return _frameCnt; }
    void setFrameCnt(int v) { _frameCnt = v; }
    int getFrameLimit() const { return _frameLimit; }
    void setFrameLimit(int v) { _frameLimit = v; }
    int getLastFrameCnt() const { return _lastFrameCnt; }
    void setLastFrameCnt(int v) { _lastFrameCnt = v; }
    int getNewFlg() const { return _newFlg; }
    void setNewFlg(int v) { _newFlg = v; }
    // Sets the count and the frame fields that follow from it.
    void setPossession(int count, int frameLimit);

private:
    int _itemKind = 0;
    int _itemId = 0;
    int _summonerId = 1;
    int _possessionCnt = 0;
    int _frameCnt = 0;
    int _frameLimit = 0;
    int _lastFrameCnt = 0;
    int _newFlg = 0;
};

// One frame of a stack (or a whole stack, for the edit list) as the item
// list and the item sale request see it.
class UserItemInfoByFrame : public engine::Ref {
public:
    int getItemKind() const { return _itemKind; }
    void setItemKind(int v) { _itemKind = v; }
    int getItemId() const { return _itemId; }
    void setItemId(int v) { _itemId = v; }
    int getSummonerId() const { return _summonerId; }
    void setSummonerId(int v) { _summonerId = v; }
    int getCount() const { return _count; }
    void setCount(int v) { _count = v; }
    // From 1.
    int getFrameNo() const { return _frameNo; }
    void setFrameNo(int v) { _frameNo = v; }
    int getNewFlg() const { return _newFlg; }
    void setNewFlg(int v) { _newFlg = v; }

private:
    int _itemKind = 0;
    int _itemId = 0;
    int _summonerId = 0;
    int _count = 0;
    int _frameNo = 0;
    int _newFlg = 0;
};

// The player's stacks by kind, in the order they were added.
// Least form: holds and finds stacks and counts frames now, not yet the
// reply reader, adding and taking pieces and the filtered lists.
class UserItemInfoList : public engine::Ref {
public:
    static UserItemInfoList* shared();

    // Takes over the caller's reference.
    void addObject(UserItemInfo* record);
    void removeAllObjects() { _stacks.clear(); }
    std::vector<UserItemInfo*> getList(int kind) const;

    // The first stack of the kind and id, any summoner; null when none.
    UserItemInfo* getObject(int kind, int itemId) const;
    int getPossessionCount(int kind, int itemId) const;
    // The stack of the current function type's summoner.
    UserItemInfo* getObjectWithFunctionType(int kind, int itemId) const;
    // The summoner's stack; with hero meets heroine open any summoner's.
    UserItemInfo* getObjectWithSummnerId(int kind, int itemId, int summonerId) const;
    // The stack of summoner 2 for function type 2, else of summoner 1.
    int getPossessionCountWithFunctionType(int kind, int itemId, int functionType) const;
    // Frames the summoner's items (20) and materials (22) use.
    int getActiveFrameFromSummonerID(int summonerId) const;

private:
    UserItemInfo* find(int kind, int itemId, int summonerId, bool anySummoner) const;

    std::map<int, engine::RefVector<UserItemInfo>> _stacks;
};
