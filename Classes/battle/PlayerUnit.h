#pragma once
#include <vector>

#include "base/Ref.h"

class UserUnitInfoBase;

// A player-side battle unit built from a unit record. Unit records build
// one outside battle for their status queries and keep one reference.
// Least form: non-battle mode, the base and added status of a record and
// its totals now (HP held between 0 and 99999), not yet spheres, passives,
// buffs, skill costs (0), the figure or any battle behaviour.
class PlayerUnit : public engine::Ref {
public:
    static constexpr int kMaxTotalHp = 99999;

    PlayerUnit() = default;

    // Outside battle, with the equipment and passives of that function type.
    void setNotBattleModeStatus(int functionType) {
        setIsNotBattle(true);
        setNotBattleFunction(functionType);
    }
    void setIsNotBattle(bool v) { _isNotBattle = v; }
    bool getIsNotBattle() const { return _isNotBattle; }
    void setNotBattleFunction(int functionType) { _notBattleFunction = functionType; }
    int getNotBattleFunction() const { return _notBattleFunction; }

    // Level, base status (through the record's getters, so a record's
    // overrides hold), added status, skills and equipment of the record.
    virtual void initializeBaseStatus(UserUnitInfoBase* record);
    // The passives that apply outside battle: none yet.
    void addNotBattlePassiveListExs() {}

    virtual int getMstID() const { return _unitID; }
    int getUnitID() const { return _unitID; }
    virtual bool isSummonerFlg() const { return false; }
    int getLevel() const { return _level; }
    const std::vector<int>& getEquipItemIDList() const { return _equipItemIDs; }
    int getQbSkillID() const { return _qbSkillID; }
    int getSqbSkillID() const { return _sqbSkillID; }

    int getBaseHp() const { return _baseHp; }
    int getAtk() const { return _baseAtk; }
    int getDef() const { return _baseDef; }
    int getMDef() const { return _baseMDef; }
    // Base plus added status.
    int getTotalMaxHp() const;
    int getTotalAtk() const;
    int getTotalDef() const;
    int getTotalMDef() const;
    int getSkillCost() const { return 0; }
    int getExtraSkillCost() const { return 0; }

protected:
    ~PlayerUnit() override = default;

private:
    bool _isNotBattle = false;
    int _notBattleFunction = 0;
    int _unitID = 0;
    int _level = 0;
    int _qbSkillID = 0;
    int _sqbSkillID = 0;
    int _baseHp = 0, _baseAtk = 0, _baseDef = 0, _baseMDef = 0;
    int _addHp = 0, _addAtk = 0, _addDef = 0, _addMDef = 0;
    std::vector<int> _equipItemIDs;
};
