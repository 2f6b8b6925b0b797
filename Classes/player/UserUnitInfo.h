#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"

class UnitMst;

// The common base of every unit record: which unit, its level, its QB and
// SQB skills and the status points the player added.
// Least form: plain fields and the growth-formula base status now, not yet
// the equipment, passive list, battle-unit totals and QB costs.
class UserUnitInfoBase : public engine::Ref {
public:
    UserUnitInfoBase() = default;

    const std::string& getUserUnitID() const { return _userUnitID; }
    void setUserUnitID(const std::string& v) { _userUnitID = v; }
    // Owned: the server named it (not a master-row or deck placeholder).
    virtual bool IsOwnedUnit() const { return !_userUnitID.empty(); }
    // "-1", "-2" and "-3" are summoners 1 to 3.
    bool isSummoner() const;

    virtual int getUnitID() const { return _unitID; }
    virtual void setUnitID(int v) { _unitID = v; }
    virtual int getFunctionType() const { return _functionType; }
    virtual void setFunctionType(int v) { _functionType = v; }
    virtual int getUnitLv() const { return _unitLv; }
    virtual void setUnitLv(int v) { _unitLv = v; }
    virtual int getQbSkillID() const { return _qbSkillID; }
    virtual void setQbSkillID(int v) { _qbSkillID = v; }
    virtual int getQbSkillLv() const { return _qbSkillLv; }
    virtual void setQbSkillLv(int v) { _qbSkillLv = v; }
    virtual int getQbExp() const { return _qbExp; }
    virtual void setQbExp(int v) { _qbExp = v; }
    virtual int getSqbSkillID() const { return _sqbSkillID; }
    virtual void setSqbSkillID(int v) { _sqbSkillID = v; }
    virtual int getSqbSkillLv() const { return _sqbSkillLv; }
    virtual void setSqbSkillLv(int v) { _sqbSkillLv = v; }
    bool isHaveQBSkill() const { return _qbSkillLv != 0; }
    bool isHaveSQBSkill() const { return _sqbSkillLv != 0; }

    // Base status by the growth formula at the level, cached until
    // clearBaseParam; a summoner keeps what was set (0 unless set).
    virtual int getBaseHp();
    virtual int getBaseAtk();
    virtual int getBaseDef();
    virtual int getBaseMDef();
    void setBaseHp(int v) { _baseHp = v; }
    void setBaseAtk(int v) { _baseAtk = v; }
    void setBaseDef(int v) { _baseDef = v; }
    void setBaseMDef(int v) { _baseMDef = v; }
    void clearBaseParam() { _baseHp = _baseAtk = _baseDef = _baseMDef = 0; }

    virtual int getAddHpStP() const { return _addHpStP; }
    virtual void setAddHpStP(int v) { _addHpStP = v; }
    virtual int getAddAtkStP() const { return _addAtkStP; }
    virtual void setAddAtkStP(int v) { _addAtkStP = v; }
    virtual int getAddDefStP() const { return _addDefStP; }
    virtual void setAddDefStP(int v) { _addDefStP = v; }
    virtual int getAddMDefStP() const { return _addMDefStP; }
    virtual void setAddMDefStP(int v) { _addMDefStP = v; }
    virtual int getSphereCnt() const { return _sphereCnt; }
    virtual void setSphereCnt(int v) { _sphereCnt = v; }

protected:
    ~UserUnitInfoBase() override = default;

private:
    // The cache slot filled from the unit's growth row on first use.
    int baseStat(int& cache, int (*formula)(const UnitMst*, int));

    std::string _userUnitID;
    int _unitID = 0;
    int _functionType = 0;
    int _unitLv = 0;
    int _qbSkillID = 0;
    int _qbSkillLv = 1;
    int _qbExp = 0;
    int _sqbSkillID = 0;
    int _sqbSkillLv = 1;
    int _baseHp = 0;
    int _baseAtk = 0;
    int _baseDef = 0;
    int _baseMDef = 0;
    int _addHpStP = 0;
    int _addAtkStP = 0;
    int _addDefStP = 0;
    int _addMDefStP = 0;
    int _sphereCnt = 0;
};

// One of the player's own units.
// Least form: the experience, favourite, new flag and summoner fields now,
// not yet the reply reader, the sphere link and the mission-deck overrides.
class UserUnitInfo : public UserUnitInfoBase {
public:
    UserUnitInfo() = default;

    int getExp() const { return _exp; }
    void setExp(int v) { _exp = v; }
    int getTotalExp() const { return _totalExp; }
    void setTotalExp(int v) { _totalExp = v; }
    int getTotalQbExp() const { return _totalQbExp; }
    void setTotalQbExp(int v) { _totalQbExp = v; }
    int getReceiveDate() const { return _receiveDate; }
    void setReceiveDate(int v) { _receiveDate = v; }
    // 0 not new; above 0 new; 2 the first of its kind.
    int getNewFlg() const { return _newFlg; }
    void setNewFlg(int v) { _newFlg = v; }
    int getFavorite() const { return _favorite; }
    void setFavorite(int v) { _favorite = v; }
    // 1 or 2: whose side the unit is on.
    int getSummonerID() const { return _summonerID; }
    void setSummonerID(int v) { _summonerID = v; }
    int getDeleteFlg() const { return _deleteFlg; }
    void setDeleteFlg(int v) { _deleteFlg = v; }

protected:
    ~UserUnitInfo() override = default;

private:
    int _exp = 0;
    int _totalExp = 0;
    int _totalQbExp = 0;
    int _receiveDate = 0;
    int _newFlg = 0;
    int _favorite = 0;
    int _summonerID = 1;
    int _deleteFlg = 0;
};
