#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"

#include "core/Node.h"

namespace engine {
class Sprite;
}  // namespace engine

class GameScene;
class BattleUnit;
class BattleUnitSkill;

// What buffs and bad states share: an icon on the unit's status row (with
// a darkening mask), a description row, a display delay and a layer.
class BattleUnitState : public engine::Ref {
public:
    static constexpr int ICON_SIZE = 34;
    static constexpr int MASK_OPACITY = 120;

    // A player unit's icons sit on layer 25 at z 105, any other's on layer 6
    // at z 1600; masks one above.
    static constexpr int PLAYER_LAYER = 25;
    static constexpr int OTHER_LAYER = 6;
    static constexpr int PLAYER_Z = 105;
    static constexpr int OTHER_Z = 1600;

    explicit BattleUnitState(BattleUnit* unit);
    ~BattleUnitState() override;

    virtual engine::Node* getIcon() = 0;
    virtual engine::Node* getIconMask() { return _iconMask.get(); }
    virtual int getIconIndex() = 0;
    // 1 for a buff, 0 for a bad state.
    virtual int getIconType() const = 0;
    virtual std::string getDesc() = 0;
    virtual std::string getDescP1() = 0;
    virtual std::string getDescP2() = 0;
    virtual std::string getDescP3() = 0;
    virtual std::string getDescP4() = 0;
    virtual engine::Node* createIcon() = 0;
    // An icon exists and its delay has run out.
    virtual bool isDispIcon() { return getIcon() && _dispIconTimer == 0; }
    virtual void update() {}
    virtual void clearIcon();

    void setDispIconTimer(int v) { _dispIconTimer = v; }
    int getDispIconTimer() const { return _dispIconTimer; }
    void decDispIconTimer() {
        if (_dispIconTimer > 0) --_dispIconTimer;
    }
    bool isDecTurnEnable() const { return _decTurnEnable; }
    void setLayerID(int v) {
        _layerID = v;
        update();
    }
    int getLayerID() const { return _layerID; }
    void exitTurn() { _decTurnEnable = true; }
    // The running manager's battle scene; null outside a battle.
    static GameScene* getGameScene();
    // Icon and mask leave the old layer; the next getIcon makes them on the new one.
    void changeLayer(int layer);
    BattleUnit* getUnit() const { return _unit; }
    // The shortest general form of six significant digits ("30", "2.5").
    static std::string floatText(float v);
    static std::string joinFloats(const std::vector<float>& values, const char* separator);
    // Plays an effect group over the unit's figure (x - width / 2, y - height).
    static void playEffectOver(BattleUnit* unit, int layer, int group, int delay);

protected:
    // The icon could not be made (its sheet is missing or cannot be
    // uploaded): asked every frame, it is not tried again until the icon is
    // cleared.
    bool _iconUnavailable = false;
    // A hidden 34 x 34 black mask at opacity 120 on (layer, z).
    void createIconMask(int z);

    int _layerID = 2;
    bool _decTurnEnable = true;
    BattleUnit* _unit = nullptr;
    engine::RefPtr<engine::Node> _icon;
    engine::RefPtr<engine::Node> _iconMask;
    int _dispIconTimer = 0;
    int _iconZOrder = OTHER_Z;
};

// One buff or debuff of a numbered kind on a unit. Its parameters are read
// from a text once; after the list merges a slot, the best buff carries the
// merged parameters (getBastParam).
class BattleUnitBuff : public BattleUnitState {
public:
    // Source classes (getType).
    static constexpr int TYPE_SKILL = 1;
    static constexpr int TYPE_ITEM = 2;
    static constexpr int TYPE_PASSIVE = 3;
    static constexpr int TYPE_DISPLAY = 4;
    static constexpr int DUPLICATION_XQB = 2;
    // The element barrier's kinds; they have no table row.
    static constexpr int ELEM_BARRIER_FIRST = 10000;
    static constexpr int ELEM_BARRIER_LAST = 10005;

    explicit BattleUnitBuff(BattleUnit* unit);
    ~BattleUnitBuff() override;

    virtual int getPassiveType() const { return _passiveType; }
    virtual void setPassiveType(int v) { _passiveType = v; }
    virtual int getPassiveIndex() const { return _passiveIndex; }
    virtual void setPassiveIndex(int v) { _passiveIndex = v; }

    // --- the kind table
    // The row of the kind; 0 (kind 1's) for a kind not in the table.
    static int getTableIndex(int kind);
    static bool isKnownKind(int kind);
    static bool isDebuff(int kind);
    // Kinds whose parameters are never merged (conversions, slip damage).
    static bool bastParamsEvaluationCheck(int kind);
    static bool isConvertKind(int kind);
    int getTableIndex() const { return getTableIndex(_buffID); }
    bool isDebuff() const { return isDebuff(_buffID); }
    // 1 raises, 2 lowers, 3 other, 0 not in the table; conversions by the
    // sign of merged parameter 1.
    int getBuffCategory() const;
    // Parameter 3 for the kinds limited per turn, else 0.
    float getEvaluation() const;
    void initParamTurnLimitMax();

    // --- fields
    int getBuffID() const { return _buffID; }
    void setBuffID(int v) { _buffID = v; }
    int getDuplication() const { return _duplication; }
    void setDuplication(int v) { _duplication = v; }
    bool isDuplicationXQB() const { return _duplication == DUPLICATION_XQB; }
    float getRestTurn() const { return _restTurn; }
    void setRestTurn(float v) { _restTurn = v; }
    int getType() const { return _type; }
    void setType(int v) { _type = v; }
    int getElement() const { return _element; }
    void setElement(int v) { _element = v; }
    bool getClearEnable() const { return _clearEnable; }
    void setClearEnable(bool v) { _clearEnable = v; }
    int getActPartyType() const { return _actPartyType; }
    void setActPartyType(int v) { _actPartyType = v; }
    bool isBestPartyMyFlg() const { return _bestPartyMyFlg; }
    void setBestPartyMyFlg(bool v) { _bestPartyMyFlg = v; }
    bool isBestPartyOtherFlg() const { return _bestPartyOtherFlg; }
    void setBestPartyOtherFlg(bool v) { _bestPartyOtherFlg = v; }
    const std::string& getBestPassiveTypeListText() const { return _bestPassiveTypeList; }
    void setBestPassiveTypeList(const std::string& v) { _bestPassiveTypeList = v; }
    // The passive types of the merge, split at ",".
    std::vector<std::string> getBestPassiveTypeList() const;
    // The last of them that is a passive type 1 to 7; 0 for none.
    int getBestPassiveTypePriority() const;
    float getBuffBestTurn() const { return _buffBestTurn; }
    void setBuffBestTurn(float v) { _buffBestTurn = v; }
    int getTurnLimitNowCount() const { return _turnLimitNowCount; }
    void setTurnLimitNowCount(int v) { _turnLimitNowCount = v; }
    int getTurnLimitMaxCount() const { return _turnLimitMaxCount; }
    void setTurnLimitMaxCount(int v) { _turnLimitMaxCount = v; }
    bool isTurnLimit() const { return _turnLimitMaxCount == -1 || _turnLimitNowCount < _turnLimitMaxCount; }
    void incTurnLimitNowCount() { ++_turnLimitNowCount; }
    const std::string& getBaseParams() const { return _baseParams; }
    void setBaseParams(const std::string& v) { _baseParams = v; }
    const std::vector<float>& getParams() const { return _params; }
    // 0 past the end.
    float getParam(int i) const { return at(_params, i); }
    float getBastParam(int i) const { return at(_bastParams, i); }
    int getBastParamCount() const { return static_cast<int>(_bastParams.size()); }
    void setBastParams(const std::vector<float>& v);
    // Half a turn; only while the turn may count down and turns are left.
    void decRestTurn();
    void buffParamsClean();
    // Reads the parameter text, only while nothing is read: split at ":"
    // when it holds no ",", empty pieces dropped, each read as a float.
    void initParams();
    // Parameter index becomes value; the text is rewritten from all of them.
    void setParamUpdate(int index, int value);

    // --- icon and texts
    int getIconIndex() override;
    int getIconType() const override { return 1; }
    engine::Node* getIcon() override;
    engine::Node* createIcon() override;
    void clearIcon() override;
    int getPatternNum();
    std::string getDesc() override;
    std::string getDescP1() override;
    std::string getDescP2() override;
    std::string getDescP3() override;
    std::string getDescP4() override;

private:
    static float at(const std::vector<float>& list, int i) {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : 0.0f;
    }
    int _buffID = 0;
    int _duplication = 0;
    float _restTurn = 0;
    int _type = 0;
    int _element = -1;
    int _iconIndexCache = -1;
    bool _clearEnable = true;
    int _actPartyType = 0;
    bool _bestPartyMyFlg = false;
    bool _bestPartyOtherFlg = false;
    std::string _bestPassiveTypeList;
    int _turnLimitNowCount = 0;
    int _turnLimitMaxCount = -1;
    std::string _baseParams;
    std::vector<float> _params;
    std::vector<float> _bastParams;
    float _buffBestTurn = 0;
    int _passiveType = 0;
    int _passiveIndex = 0;
};

// The buffs on a unit (every one, in the order added) and the evaluation
// list: one effective buff per kind and duplication slot, carrying the
// slot's merged parameters. The queries turn the effective buffs into the
// unit's numbers. Held by value in its unit, which it names as owner.
// Slip damage finds no layer (units carry no search ids yet) and answers 0.
class BattleUnitBuffList {
public:
    static constexpr const char* ICON_SHEET = "battle_buff_icon.png";
    static constexpr const char* TARGET_MARK = "battle_target_r.png";
    static constexpr int TARGET_MARK_KIND = 143;

    explicit BattleUnitBuffList(BattleUnit* unit) : _unit(unit) {}
    ~BattleUnitBuffList();
    BattleUnitBuffList(const BattleUnitBuffList&) = delete;
    BattleUnitBuffList& operator=(const BattleUnitBuffList&) = delete;

    // --- adding
    BattleUnitBuff* set(int kind, BattleUnit* from, int type, int element, const std::string& params, float restTurn,
                        int iconTimer, int duplication = 0);
    BattleUnitBuff* set(int kind, BattleUnit* from, int type, int element, int params, float restTurn, int iconTimer,
                        int duplication = 0);
    BattleUnitBuff* set(int kind, BattleUnit* from, int type, int element, float params, float restTurn,
                        int iconTimer, int duplication = 0);
    BattleUnitBuff* setMain(int kind, BattleUnit* from, int type, int element, const std::string& params,
                            float restTurn, int iconTimer, bool withEffect, int duplication = 0);

    // --- contents
    int getCount() const { return static_cast<int>(_buffs.size()); }
    BattleUnitBuff* getObject(int i) const;
    // Asked for every unit every frame, mostly of units without a buff.
    bool exist(int kind) const { return !_evaluationList.empty() && existListed(kind); }
    bool existType(int kind, int type) const;
    bool existType(int kind, int duplication, int element) const;
    bool existCategory(int category) const;
    BattleUnitBuff* getObjectAtDuplication(int kind, int element, int duplication) const;
    BattleUnitBuff* getObjectAtDuplication(int kind, int element, int duplication, float restTurn) const;
    BattleUnitBuff* getObjectFromPassive(int kind, int passiveIndex) const;
    std::vector<BattleUnitBuff*> getEvaluationList() const;
    // The same list without a copy, for walks that change nothing in it.
    const engine::RefVector<BattleUnitBuff>& getEvaluationRefList() const { return _evaluationList; }
    std::vector<BattleUnitBuff*> getEvaluationList(int kind) const;
    std::vector<BattleUnitBuff*> getEvaluationCategoryList(int category) const;
    static std::vector<BattleUnitBuff*> getSameList(const std::vector<BattleUnitBuff*>& list, int kind,
                                                    int duplication);
    std::vector<BattleUnitBuff*> getDispList(int category) const;

    // --- removal and insertion (each marks the evaluation list stale)
    void addObject(BattleUnitBuff* buff);
    void removeObject(BattleUnitBuff* buff);
    void clear(BattleUnitBuff* buff) { removeObject(buff); }
    void clear(const std::vector<BattleUnitBuff*>& buffs);
    // Every buff of the kind, and of the type unless it is 0.
    void removeObject(int kind, int type);
    void removeAllObjects();
    // The display-only passive entries.
    void removeDispObjects();
    void clear() { removeAllObjects(); }
    // Every buff of the kind whose clearEnable is set.
    void clearBuff(int kind);
    // Every buff but 72, 142, 143, those without a turn limit (buff 12
    // goes nonetheless) and those whose kind is one of keepIds.
    void clearUpBuffList(const std::vector<std::string>& keepIds = {});

    // --- turns and frames
    void startTurn();
    void exitTurn();
    void decTurn();
    void update();
    // Nothing held and nothing to evaluate again: update() changes nothing.
    bool isIdle() const { return _buffs.empty() && _evaluationList.empty() && !_updateFlg; }
    void updateFlgOn() { _updateFlg = true; }
    void updateEvaluationList();
    // Counts one firing for every buff of the slot; true when one of them
    // reached buff's limit.
    bool incTurnLimitNowCount(BattleUnitBuff* buff);

    // --- merging steps
    static BattleUnitBuff* getMaxEvaluationBuff(const std::vector<BattleUnitBuff*>& list);
    static float getEvaluation(BattleUnitBuff* buff);
    static void setBastParams(BattleUnitBuff* best, const std::vector<BattleUnitBuff*>& slot);
    static bool bastParamsEvaluationCheck(int kind) { return BattleUnitBuff::bastParamsEvaluationCheck(kind); }

    // --- presentation
    void effectPlay(bool withEffect, int kind, int delay);
    void updateBuffTargetMark(bool show);
    engine::Node* getTargetMark() const { return _targetMark.get(); }

    // --- element barrier: a buff of kinds 10000 to 10005 (elements 1 to 6)
    // whose parameters are the HP it was laid with, the percent of each hit
    // it takes, the HP it has left and two more kept as they were laid. It
    // takes its share of a hit until its HP is spent; spent, it is broken
    // and the attacker's action end removes it.
    // The first barrier entry of the buffs; null without one.
    BattleUnitBuff* getElemBarrier() const;
    bool isElemBarrier() const { return getElemBarrier() != nullptr; }
    // A barrier whose HP is spent.
    bool isElemBarrierBreak() const;
    // 1 to 6 by the kind of the first barrier entry; 0 without one.
    int getElemBarrierElem() const;
    void elemBarrierHpSet(BattleUnitBuff* buff, int hp);
    // The percent of damage the barrier takes: its share, no more than its HP
    // left covers; 0 without a barrier or once broken. With spend, what it
    // takes comes off its HP.
    float elemBarrierDamage(float damage, bool spend);
    float elemBarrierDamage(float damage) const { return elemBarrierShare(damage, nullptr); }
    void elemBarrierRemove();

    // --- suspend text: one record of nine ":"-closed fields per buff, "#" between
    std::string getSuspendStr() const;
    // Rebuilds the buffs for unit; a record of fewer than nine fields is skipped.
    void parseSuspendStr(BattleUnit* unit, const std::string& text);
    // The fields of one suspend record: split at ":", the empty piece after
    // the closing ":" is no field.
    static std::vector<std::string> getSuspendFields(const std::string& record);

    // The queries below, what the effective buffs add up to, are in
    // BattleUnitBuffCorrections.cpp.
    // --- additive percentages
    int calcBuffAtkCorrection(int pct) const;
    int calcBuffDefCorrection(int pct) const;
    int calcBuffMDefCorrection(int pct) const;
    int calcBCSkillGageCorrection(int pct) const;
    // --- additive float rates
    float calcBuffCriticalCorrection(float v) const;
    float calcAtkSparkRateCorrection(float v) const;
    float calcDefSparkRateCorrection(float v) const;
    float calcAtkCriticalRateCorrection(float v) const;
    float calcHeartCrystalRecoverCorrection(float v) const;
    // --- drop-rate bonuses (extended: the bonuses only some callers ask for)
    float calcBattleCrystalDropCorrection(float v, bool extended) const;
    float calcHeartCrystalDropCorrection(float v, bool extended) const;
    float calcMaterialDropCorrection(float v, bool extended) const;
    float calcZodDropCorrection(float v, bool extended) const;
    // --- successive percentages
    int calcBuffAtkDownCorrection(int v) const;
    int calcBuffDefDownCorrection(int v) const;
    int calcBuffMDefDownCorrection(int v) const;
    int calcIncSkillGageDownCorrection(int v) const;
    // --- two-part resistances
    void calcDefCriticalRateResist(float& first, float& second) const;
    void calcDefSparkRateResist(float& first, float& second) const;
    void calcDefWeakElemRateResist(float& first, float& second) const;
    void calcBattleCrystalDropResist(float& first, float& second) const;
    void calcHeartCrystalDropResist(float& first, float& second) const;
    // --- chance reductions
    float calcResistBadStateCorrection(int badState, float chance) const;
    // Debuff 1 attack, 2 defence, 3 magic defence.
    float calcDebuffResistCorrection(int debuff, float chance) const;

    // --- stats
    int calcBuffHpCorrection(int pct, float& flat) const;
    int getConvertBaseStatus(int stat) const;
    int getConvertStatus(int kindA, int kindB) const;
    int getConvertAtk() const { return getConvertStatus(62, 138); }
    int getConvertDef() const { return getConvertStatus(63, 139); }
    int getConvertMDef() const { return getConvertStatus(64, 140); }

    // --- damage
    void calcAtkDamageCorrection(int attackKind, float& physical, float& magic, const BattleUnitSkill* skill) const;
    void calcAtkDamageDownCorrection(int attackKind, float& physical, float& magic,
                                     const BattleUnitSkill* skill) const;
    void calcDefDamageCorrection(int element, float& physical, float& magic) const;
    void calcLimitlessDefDamageCorrection(int element, float& physical, float& magic) const;
    float calcAtkStrongElementRateCorrection(float x) const;
    float calcDefGuardRateCorrection(float x, float& second) const;
    float calcElemBadStateAccCorrection(int badState, float x) const;

    // --- recoveries
    int getBuffTurnRecoverHp() const;
    int getTurnRecoverSkillGage() const;
    int getTurnDownSkillGage() const;
    int getDamageRecoverHpPer(int damage);
    int getSparkRecoverHp();
    int getDamageRecoverSkillGage();
    int getSparkDamageSkillGage();
    void calcReraise();
    void calcBadStateAdd(BattleUnit* target) const;
    // draw false: the figure the merging compares, without a number from the
    // battle's stream, so rebuilding the list cannot move a fight.
    int getTurnSlipDamage(BattleUnitBuff* buff, bool draw = true) const;
    int getTurnSlipDamage() const;
    bool isSubElement(int element) const;
    bool isIgnoreDef() const { return false; }
    int getReActionCount() const { return 0; }
    int getSparkCritiDamageUpPer() const { return 0; }

private:
    bool existListed(int kind) const;
    // The event recoveries: chance p2, a draw of p0..p1 (a percentage of
    // base when base is not negative), limited per turn.
    int eventRecovery(int kind, int base);
    // The barrier's percent of damage, and the amount that is into taken.
    float elemBarrierShare(float damage, float* taken) const;

    BattleUnit* _unit = nullptr;
    bool _updateFlg = false;
    engine::RefPtr<engine::Node> _targetMark;
    engine::RefVector<BattleUnitBuff> _buffs;
    engine::RefVector<BattleUnitBuff> _evaluationList;
};
