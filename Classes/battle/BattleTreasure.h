#pragma once
#include "base/Ref.h"
#include "battle/BattleObject.h"
#include "battle/BattleUnitDropItem.h"

// A treasure box a monster carries; it falls onto the field when the monster
// dies, and opening it releases its content.
// Least form: the identity of the box, its content and its drop flag only; no
// figure, finger, opening or suspend text yet.
class BattleTreasure : public BattleObject {
public:
    void stopAction() override {}
    void reStartAction() override {}

    // Enabled at every player turn start while a monster carries the box.
    void judgeDrop() { _dropFlg = true; }
    void setDropFlg(bool v) { _dropFlg = v; }
    bool isDropFlg() const { return _dropFlg; }

    virtual int getGroupOrder() const { return _groupOrder; }
    virtual void setGroupOrder(int v) { _groupOrder = v; }
    virtual int getWaveNum() const { return _waveNum; }
    virtual void setWaveNum(int v) { _waveNum = v; }
    virtual int getMimicMonsterGroupID() const { return _mimicMonsterGroupID; }
    virtual void setMimicMonsterGroupID(int v) { _mimicMonsterGroupID = v; }
    // Where the box stands on the field (its mimic comes out there).
    float getAnimeX() const { return getPositionX(); }
    float getAnimeY() const { return getPositionY(); }
    // What opening the box gives (and what its mimic drops).
    BattleUnitDropItem* getDropItem() const { return _dropItem.get(); }
    void setDropItem(BattleUnitDropItem* item) { _dropItem = item; }

protected:
    ~BattleTreasure() override = default;

private:
    bool _dropFlg = false;
    int _groupOrder = 0;
    int _waveNum = 0;
    int _mimicMonsterGroupID = 0;
    engine::RefPtr<BattleUnitDropItem> _dropItem;
};
