#pragma once
#include "base/RefVector.h"
#include "battle/BattleUnitSkill.h"

// The unit's skills as its flow holds them: the QB and SQB skills with their
// gauges, the skill chosen and the one in use, the order a touch prepares,
// the cut-in request and the unique points. BattleUnit derives from it; its
// gauge operations (BattleUnitStatus.cpp) keep the gauges in their bounds.
class BattleUnitSkillSlots {
public:
    int getNowSkillGage() const { return _nowSkillGage; }
    int getNowExtraSkillGage() const { return _nowExtraSkillGage; }
    int getTotalNowSkillGauge() const { return _nowSkillGage + _nowExtraSkillGage; }
    bool skillCutinRequestCheck() const { return _skillCutinRequested; }
    void clearSkillCutinRequest() { _skillCutinRequested = false; }
    BattleUnitSkill* getSkill() const { return _skill.get(); }
    BattleUnitSkill* getExtraSkill() const { return _extraSkill.get(); }
    BattleUnitSkill* getSelectSkill() const { return _selectSkill.get(); }
    const engine::RefVector<BattleUnitSkill>& getSkillList() const { return _skillList; }
    // The order a touch prepares on the unit's panel: an attack, or the skill
    // a flick may then choose; the touch's end turns it into an order or
    // drops it.
    void reserveAttack() { _reserveAttackFlg = true; }
    void cancelReserveAttack() { _reserveAttackFlg = false; }
    bool isReserveAttack() const { return _reserveAttackFlg; }
    void reserveSkill() { _reserveSkillFlg = true; }
    void cancelReserveSkill() { _reserveSkillFlg = false; }
    bool isReserveSkill() const { return _reserveSkillFlg; }
    int getUniquePoint() const { return _uniquePoint; }
    void setUniquePoint(int v) { _uniquePoint = v; }
    int getUniquePointMax() const { return _uniquePointMax; }
    void setUniquePointMax(int v) { _uniquePointMax = v; }
    void decUniquePoint(int n) { _uniquePoint -= n; }

protected:
    BattleUnitSkillSlots() = default;
    ~BattleUnitSkillSlots() = default;

    engine::RefPtr<BattleUnitSkill> _skill;
    engine::RefPtr<BattleUnitSkill> _extraSkill;
    engine::RefPtr<BattleUnitSkill> _selectSkill;
    engine::RefPtr<BattleUnitSkill> _useSkill;
    engine::RefVector<BattleUnitSkill> _skillList;
    bool _reserveSkillFlg = false;
    bool _reserveAttackFlg = false;
    bool _skillCutinRequested = false;
    int _nowSkillGage = 0;
    int _nowExtraSkillGage = 0;
    int _uniquePoint = 0;
    int _uniquePointMax = 0;
};
