#pragma once
#include <string>
#include <vector>

#include "battle/PlayerUnit.h"

class PetMst;

// The player's summoner as a battle unit, carrying its arms skills.
// Least form: a player unit with a name, its arms skill list and the pet it
// was given (kept as master record and level; no pet unit is made yet).
class SummonerUnit : public PlayerUnit {
public:
    SummonerUnit() { setSummonerFlg(true); }
    bool isSummoner() const override { return true; }
    void setArmsSkillIDList(const std::vector<int>& ids) { _armsSkillIDs = ids; }
    std::vector<int> getArmsSkillIDList() const override { return _armsSkillIDs; }
    void setSummonerName(const std::string& name) { _summonerName = name; }
    std::string getUnitName() const override { return _summonerName.empty() ? PlayerUnit::getUnitName() : _summonerName; }
    void createPet(const PetMst* pet, int level) {
        _pet = pet;
        _petLevel = level;
    }
    const PetMst* getPetMst() const { return _pet; }
    int getPetLevel() const { return _petLevel; }

protected:
    ~SummonerUnit() override = default;

private:
    std::vector<int> _armsSkillIDs;
    std::string _summonerName;
    const PetMst* _pet = nullptr;
    int _petLevel = 0;
};
