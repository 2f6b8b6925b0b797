/*
 * Carries the settings of one effect command together with the units it is aimed at. The setters
 * store what they are given without checking it, and interpreting the values is left to the code
 * that reads them. The start frame is the one number the class changes by itself.
 */
#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"

class BattleUnit;

// One effect command queued by a skill, an item or an XQB; the unit's
// command list runs them when their start frame comes.
class BattleCommandSkill : public engine::Ref {
public:
    BattleCommandSkill() = default;
    ~BattleCommandSkill() override;

    void addTarget(BattleUnit* unit);
    void addTarget(const engine::RefVector<BattleUnit>& list);
    int getTargetCnt() const { return static_cast<int>(_targets.size()); }
    // Null for an index outside the list.
    BattleUnit* getTarget(int i) const;
    // Returns a copy of the list, so a caller may loop over it while targets are added to or
    // removed from the command.
    engine::RefVector<BattleUnit> getTargetList() const { return _targets; }
    void removeTargetList();

    int getSkillID() const { return _skillID; }
    void setSkillID(int v) { _skillID = v; }
    int getStartFrame() const { return _startFrame; }
    void setStartFrame(int v) { _startFrame = v; }
    // One frame per call, whatever the argument.
    void decStartFrame(int) { --_startFrame; }
    int getRange() const { return _range; }
    void setRange(int v) { _range = v; }
    // Without an argument this is the stored number _target, not a unit; the overload with an
    // index reads the target list.
    int getTarget() const { return _target; }
    void setTarget(int v) { _target = v; }
    const std::string& getEffectFrame() const { return _effectFrame; }
    void setEffectFrame(const std::string& v) { _effectFrame = v; }
    const std::string& getDamageFrame() const { return _damageFrame; }
    void setDamageFrame(const std::string& v) { _damageFrame = v; }
    int getProcessID() const { return _processID; }
    void setProcessID(int v) { _processID = v; }
    const std::string& getProcessParam() const { return _processParam; }
    void setProcessParam(const std::string& v) { _processParam = v; }
    int getRangeType() const { return _rangeType; }
    void setRangeType(int v) { _rangeType = v; }
    int getSkillCategory() const { return _skillCategory; }
    void setSkillCategory(int v) { _skillCategory = v; }

private:
    int _skillID = 0;
    // Has no floor: from 2, three calls of decStartFrame leave -1.
    int _startFrame = 0;
    int _range = 0;
    int _target = 0;
    std::string _effectFrame;
    std::string _damageFrame;
    int _processID = 0;
    // Kept as plain text; the class never parses it.
    std::string _processParam;
    int _rangeType = 0;
    int _skillCategory = 0;
    engine::RefVector<BattleUnit> _targets;
};
