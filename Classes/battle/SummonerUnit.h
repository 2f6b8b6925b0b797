#pragma once
#include <vector>

#include "battle/PlayerUnit.h"

// The player's summoner as a battle unit, carrying its arms skills.
// Least form: as PlayerUnit, plus the arms skill list it was given.
class SummonerUnit : public PlayerUnit {
public:
    bool isSummonerFlg() const override { return true; }
    void setArmsSkillIDList(const std::vector<int>& ids) { _armsSkillIDs = ids; }
    const std::vector<int>& getArmsSkillIDList() const { return _armsSkillIDs; }

protected:
    ~SummonerUnit() override = default;

private:
    std::vector<int> _armsSkillIDs;
};
