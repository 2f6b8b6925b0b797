#pragma once
#include <string>

#include "base/Ref.h"

// Modifiers of a unit's current action, written by effect commands and
// skills and read by the totals and formulas.
class BattleActionStatus : public engine::Ref {
public:
    BattleActionStatus() { clear(true); }

    // Every modifier from reviseAtkAdd to dorainHpPer back to 0; then the
    // reserve is dropped (resetReserve) or added to reviseAtkPer, so that an
    // attack percentage reserved by the previous action applies to this one.
    // reserveDamageRate is kept either way.
    void clear(bool resetReserve);
    void clearReserve() { _reserveAtkPer = 0; }
    void reflectReserve() { _reviseAtkPer += static_cast<float>(_reserveAtkPer); }
    void reviseDmgPerClear();
    void incReviseAtkPer(float x) { _reviseAtkPer += x; }
    void incReserveAtkPer(int n) { _reserveAtkPer += n; }
    // Whether an entry of the comma list subElements reads as e.
    bool isSubElement(int e) const;

    float getReviseAtkAdd() const { return _reviseAtkAdd; }
    void setReviseAtkAdd(float v) { _reviseAtkAdd = v; }
    float getReviseAtkPer() const { return _reviseAtkPer; }
    void setReviseAtkPer(float v) { _reviseAtkPer = v; }
    int getAddBadCondition() const { return _addBadCondition; }
    void setAddBadCondition(int v) { _addBadCondition = v; }
    float getReviseCritical() const { return _reviseCritical; }
    void setReviseCritical(float v) { _reviseCritical = v; }
    int getReviseComboFrame() const { return _reviseComboFrame; }
    void setReviseComboFrame(int v) { _reviseComboFrame = v; }
    float getReviseBattleCrystal() const { return _reviseBattleCrystal; }
    void setReviseBattleCrystal(float v) { _reviseBattleCrystal = v; }
    float getReviseHeartCrystal() const { return _reviseHeartCrystal; }
    void setReviseHeartCrystal(float v) { _reviseHeartCrystal = v; }
    bool isReviseElementInvalid() const { return _reviseElementInvalid; }
    void setReviseElementInvalid(bool v) { _reviseElementInvalid = v; }
    bool isReviseHit() const { return _reviseHit; }
    void setReviseHit(bool v) { _reviseHit = v; }
    bool isReviseParry() const { return _reviseParry; }
    void setReviseParry(bool v) { _reviseParry = v; }
    bool isReviseAvoidance() const { return _reviseAvoidance; }
    void setReviseAvoidance(bool v) { _reviseAvoidance = v; }
    float getReviseDamagePer() const { return static_cast<float>(_reviseDamagePer); }
    void setReviseDamagePer(float v);
    int getDorainHpPer() const { return _dorainHpPer; }
    void setDorainHpPer(int v) { _dorainHpPer = v; }
    const std::string& getSubElements() const { return _subElements; }
    void setSubElements(const std::string& v) { _subElements = v; }
    int getReserveAtkPer() const { return _reserveAtkPer; }
    void setReserveAtkPer(int v) { _reserveAtkPer = v; }
    float getReviseDamangeRate() const { return static_cast<float>(_reserveDamageRate); }
    void setReviseDamangeRate(float v);
    int getReserveDamageRate() const { return _reserveDamageRate; }
    void setReserveDamageRate(int v) { _reserveDamageRate = v; }

private:
    float _reviseAtkAdd = 0;
    float _reviseAtkPer = 0;
    int _addBadCondition = 0;
    float _reviseCritical = 0;
    int _reviseComboFrame = 0;
    float _reviseBattleCrystal = 0;
    float _reviseHeartCrystal = 0;
    bool _reviseElementInvalid = false;
    bool _reviseHit = false;
    bool _reviseParry = false;
    bool _reviseAvoidance = false;
    int _reviseDamagePer = 0;
    int _dorainHpPer = 0;
    std::string _subElements;
    int _reserveAtkPer = 0;
    int _reserveDamageRate = 0;
};
