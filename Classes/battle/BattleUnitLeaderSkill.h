#pragma once

#include "base/Ref.h"

// The leader skill id a party keeps while it builds its party passives.
class BattleUnitLeaderSkill : public engine::Ref {
public:
    int getLeaderSkillID() const { return _leaderSkillID; }
    void setLeaderSkillID(int v) { _leaderSkillID = v; }

private:
    int _leaderSkillID = 0;
};
