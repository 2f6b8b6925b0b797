#pragma once
#include <algorithm>
#include <climits>

#include "base/RefVector.h"
#include "battle/BattleNumber.h"
#include "battle/BattleTreasure.h"
#include "battle/BattleUnitDropItem.h"

// What a unit may drop: its drop entries, those it drops when it dies, the
// treasure box it carries and its zod drops. BattleUnit derives from it; the
// drop chances (BattleUnitDrops.cpp) and the death read the fields.
class BattleUnitDropState {
public:
    // --- drops (index past the end: null, 0, nothing)
    void addDropItem(BattleUnitDropItem* item) {
        if (item) _dropItemList.pushBack(item);
    }
    void addOnDeadDropItem(BattleUnitDropItem* item) {
        if (item) _onDeadDropItemList.pushBack(item);
    }
    void clearOnDeadDropItemList() { _onDeadDropItemList.clear(); }
    const engine::RefVector<BattleUnitDropItem>& getOnDeadDropItemList() const { return _onDeadDropItemList; }
    int getDropItemCnt() const { return static_cast<int>(_dropItemList.size()); }
    const BattleUnitDropItem* getDropItem(int i) const;
    int getDropItemID(int i) const;
    float getItemDropPer(int i) const;
    int getItemDropRest(int i) const;
    void decItemDropRest(int n, int i);
    // The treasure box the unit carries, held while it does.
    BattleTreasure* getBattleTreasure() const { return _battleTreasure.get(); }
    void setBattleTreasure(BattleTreasure* box) { _battleTreasure = box; }

    int getZodDropValue() const { return _zodDropValue; }
    void setZodDropValue(int v) { _zodDropValue = v; }
    int getZodDropCnt() const { return _zodDropCnt; }
    void setZodDropCnt(int v) { _zodDropCnt = v; }
    int getZodDropRest() const { return _zodDropRest; }
    void setZodDropRest(int v) { _zodDropRest = v; }
    // Both stop at 0.
    void decZodDropCnt(int n) { _zodDropCnt = std::max(0, battlenum::sum(_zodDropCnt, -std::max(n, -INT_MAX))); }
    void decZodDropRest(int n) { _zodDropRest = std::max(0, battlenum::sum(_zodDropRest, -std::max(n, -INT_MAX))); }

protected:
    BattleUnitDropState() = default;
    ~BattleUnitDropState() = default;

    engine::RefVector<BattleUnitDropItem> _dropItemList;
    engine::RefVector<BattleUnitDropItem> _onDeadDropItemList;
    engine::RefPtr<BattleTreasure> _battleTreasure;
    int _zodDropValue = 0;
    int _zodDropCnt = 0;
    int _zodDropRest = 0;
};
