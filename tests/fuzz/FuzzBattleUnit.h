#pragma once
// A battle unit with no party and no manager for the battle targets: the
// kind's answers fixed, its numbers set by the target.
#include "battle/BattleUnit.h"

namespace tv2fuzz {

class FuzzBattleUnit : public BattleUnit {
public:
    explicit FuzzBattleUnit(int type) : _type(type) {}
    BattlePartyList* getMyPartyList() override { return nullptr; }
    BattlePartyList* getOtherPartyList() override { return nullptr; }
    int getElement() const override { return 1; }
    int getType() const override { return _type; }
    bool isMyTurn() override { return true; }
    int getActionMoveType() const override { return 1; }
    int getMoveSpeed() const override { return 1; }
    int getEffectProcessID() const override { return 0; }
    void checkCmdInput() override {}

private:
    int _type;
};

}  // namespace tv2fuzz
