#pragma once
#include <map>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"

// One stack of an item, material or important item of one summoner.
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
    // Set in an update reply: the stack is to go.
    int getDeleteFlg() const { return _deleteFlg; }
    void setDeleteFlg(int v) { _deleteFlg = v; }

    // Sets the count and the frame fields that follow from it. Without a
    // frame size (0 or less) the stack fills no frame.
    void setPossession(int count, int frameLimit);
    // Changes the count by n (no cap) and both frame fields with it;
    // answers the frames now filled.
    int incPossessionCnt(int n);
    int decPossessionCnt(int n);

private:
    int _itemKind = 0;
    int _itemId = 0;
    int _summonerId = 1;
    int _possessionCnt = 0;
    int _frameCnt = 0;
    int _frameLimit = 0;
    int _lastFrameCnt = 0;
    int _newFlg = 0;
    int _deleteFlg = 0;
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

// The stacks of one kind, in the order they were added; each retained.
class UserItemInfoArray : public engine::Ref {
public:
    void addObject(UserItemInfo* record) { _records.pushBack(record); }
    // That very record; false when it is not held.
    bool removeObject(UserItemInfo* record) { return _records.eraseObject(record); }
    const engine::RefVector<UserItemInfo>& getRecords() const { return _records; }
    int getCount() const { return static_cast<int>(_records.size()); }

private:
    engine::RefVector<UserItemInfo> _records;
};

// The player's stacks by kind, each kind in the order its stacks were added.
// Nothing keeps two stacks of one kind, id and summoner apart; the server
// never sends such pairs. Filled by the item reply groups; the mail screens
// add and take items before the next reply.
class UserItemInfoList : public engine::Ref {
public:
    using Stacks = std::vector<UserItemInfo*>;

    static UserItemInfoList* shared();

    void removeAllObjects() { _stacks.clear(); }
    // Whether the kind ever had a stack: an emptied kind still counts.
    bool exist(int kind) const { return _stacks.count(kind) != 0; }
    // Takes over the caller's reference.
    void addObject(UserItemInfo* record);
    // That very record; nothing when it is not held.
    void removeObject(UserItemInfo* record);
    // Takes the place of the stack getObjectWithSummnerId finds for the
    // record's kind, id and summoner (then added at the end); takes over the
    // caller's reference.
    void replaceObject(UserItemInfo* record);
    // A copy; empty for a kind without stacks.
    Stacks getList(int kind) const;
    // Every kind that ever had a stack, ascending.
    std::vector<int> getKindList() const;

    // The first stack of the kind and id, any summoner; null when none.
    UserItemInfo* getObject(int kind, int itemId) const;
    int getPossessionCount(int kind, int itemId) const;
    // The stack of the current function type's summoner.
    UserItemInfo* getObjectWithFunctionType(int kind, int itemId) const;
    // The summoner's stack; with hero meets heroine open any summoner's.
    UserItemInfo* getObjectWithSummnerId(int kind, int itemId, int summonerId) const;
    // The stack of summoner 2 for function type 2, else of summoner 1.
    int getPossessionCountWithFunctionType(int kind, int itemId, int functionType) const;

    // Adds n to the summoner's stack (a new one when there is none), never
    // past the kind's maximum; answers the whole frames filled, 0 without a
    // frame size. For items (20) and materials (22): only they take their
    // frame size from a master record. Defined in
    // rules/UserItemCaps.cpp (the maximum is a game rule).
    int addItem(int kind, int itemId, int n, int summonerId);
    // Takes n from the current function type's stack; a stack left with
    // none goes. Answers the whole frames left, 0 when no stack was found,
    // the stack went or it has no frame size.
    int subItem(int kind, int itemId, int n);
    // The same from the stack getObjectWithSummnerId finds.
    int subItem(int kind, int itemId, int n, int summonerId);

    // Frames the summoner's items (20) and materials (22) use.
    int getActiveFrameFromSummonerID(int summonerId) const;
    // The same for the current function type's summoner.
    int getActiveFrame() const;
    // Frames of the kind counted at 99 a frame, for the stacks the
    // home type shows: every stack with hero meets heroine, summoner 2's in
    // the heroine's home, summoner 1's otherwise.
    int getCountFromHomeType(int kind) const;
    // Items and materials together.
    int getCountFromHomeType() const;

    // Items (20) by their record's item kind; stacks without a record are
    // left out.
    Stacks getConsumItemList() const;
    Stacks getConsumeWitnBoostItemList() const;
    Stacks getBoostItemList() const;
    // Materials for crafting; with a summoner only that summoner's unless
    // hero meets heroine is open.
    Stacks getElementItemList() const;
    Stacks getElementItemList(int summonerId) const;
    // Materials for unit fusion.
    Stacks getReinforcementItemList() const;
    // Important items (23) that have a record.
    Stacks getImportantItemList() const;
    // Over getElementItemList(summonerId): the count of the id, its first stack.
    int getElementItemPossessionCnt(int itemId, int summonerId) const;
    UserItemInfo* getElementItemInfo(int itemId, int summonerId) const;

private:
    UserItemInfo* find(int kind, int itemId, int summonerId, bool anySummoner) const;
    // Takes n from a found stack (see subItem).
    int takeFrom(UserItemInfo* stack, int n);

    std::map<int, engine::RefPtr<UserItemInfoArray>> _stacks;
};
