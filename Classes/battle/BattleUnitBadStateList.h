#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "battle/BattleUnitBuffList.h"

class BattleUnit;

// One bad state on a unit: an id 1 to 19, its rest turn and six integer
// parameters. An id outside 1 to 19 has no icon, default or effect.
class BattleUnitBadState : public BattleUnitState {
public:
    static constexpr int PARAM_COUNT = 6;

    explicit BattleUnitBadState(BattleUnit* unit);
    ~BattleUnitBadState() override;

    int getBadStateID() const { return _badStateID; }
    void setBadStateID(int v) { _badStateID = v; }
    float getRestTurn() const { return _restTurn; }
    void setRestTurn(float v) { _restTurn = v; }
    void decRestTurn();
    void initParams();
    // Split at ":" when the text holds no ",", empty pieces dropped; the
    // first six read as floats and truncated.
    void setParams(const std::string& text);
    float getParam(int i) const;
    // The six joined with ",".
    std::string getParamStr() const;
    // Poison: truncated pct(total maximum HP, parameter 0) + parameter 1.
    int getPoisonDamage() const;
    int getEvaluation() const;

    int getIconIndex() override;
    int getIconType() const override { return 0; }
    engine::Node* getIcon() override;
    engine::Node* createIcon() override;
    void clearIcon() override;
    void update() override;
    std::string getDesc() override;
    std::string getDescP1() override;
    std::string getDescP2() override;
    std::string getDescP3() override;
    std::string getDescP4() override { return getDescP3(); }

private:
    int _badStateID = 0;
    float _restTurn = 0;
    int _iconIndex = 0;
    int _params[PARAM_COUNT] = {};
};

// The bad states on a unit, in the order laid, and the evaluation list (the
// strongest of each id); what they forbid, take and change. Held by value
// in its unit, which it names as owner.
class BattleUnitBadStateList {
public:
    static constexpr int FIRST_ID = 1;
    static constexpr int LAST_ID = 19;
    static constexpr int CLEAR_ALL = 20;
    static constexpr int DEFAULT_TURN = -255;
    static constexpr int POISON = 1;
    static constexpr int INJURY = 2;
    static constexpr int WEAKNESS = 3;
    static constexpr int DISTRACTED = 4;
    static constexpr int INFECTION = 5;
    static constexpr int SICK = 6;
    static constexpr int PARALYSIS = 7;
    static constexpr int CURSE = 8;
    static constexpr int HALLUCINATION = 9;
    static constexpr int CONFUSION = 10;
    static constexpr int FEAR = 11;
    static constexpr int DESPAIR = 12;
    static constexpr int FASCINATION = 13;
    static constexpr int SUMMONSTIE = 14;
    static constexpr int OBLIVION = 15;
    static constexpr int FLAMEGRILLED = 16;
    static constexpr int FROSTBITE = 17;
    static constexpr int TREETIE = 18;
    static constexpr int ELECTRICSHOCK = 19;
    static constexpr int ELEMENT_COUNT = 7;
    static constexpr int ACCUMU_LIMIT = 1000;
    static constexpr int ACCUMU_LIMIT_STEP = 500;
    static constexpr int ACCUMU_LIMIT_MAX = 5000;

    explicit BattleUnitBadStateList(BattleUnit* unit) : _unit(unit) { accumuElementInit(); }
    ~BattleUnitBadStateList();
    BattleUnitBadStateList(const BattleUnitBadStateList&) = delete;
    BattleUnitBadStateList& operator=(const BattleUnitBadStateList&) = delete;

    static bool isValidID(int id) { return id >= FIRST_ID && id <= LAST_ID; }
    // The word the AI conditions use for the id; "" outside 1 to 19.
    static const char* getWord(int id);

    // --- laying and clearing
    bool set(int id, int iconTimer, float restTurn, const std::string& params);
    // Every one of the id; CLEAR_ALL removes all.
    void clear(int id);
    void clear();

    // --- queries
    int getCount() const { return static_cast<int>(_badStates.size()); }
    BattleUnitBadState* getObject(int i) const;
    bool isBadState() const { return !_evaluationList.empty(); }
    bool isBadState(int id) const { return exist(id); }
    // Asked for every unit every frame, mostly of units without a state.
    bool exist(int id) const { return !_evaluationList.empty() && getEvaluation(id) != nullptr; }
    BattleUnitBadState* getEvaluation(int id) const;
    float getEvaluationParam(int id, int i) const;
    // The largest parameter i over every state of the id.
    float getMaxParam(int id, int i) const;
    std::vector<BattleUnitBadState*> getEvaluationList() const;
    // The same list without a copy, for walks that change nothing in it.
    const engine::RefVector<BattleUnitBadState>& getEvaluationRefList() const { return _evaluationList; }
    static std::vector<BattleUnitBadState*> getSameList(const std::vector<BattleUnitBadState*>& list, int id);
    std::vector<BattleUnitBadState*> getDispList() const;
    static BattleUnitBadState* getMaxEvaluationBadState(const std::vector<BattleUnitBadState*>& list);
    void updateEvaluationList();

    // --- defaults and elements
    int getDefaultTurn(int id) const;
    static std::string getDefaultParam(int id);
    static int getStateElement(int id);
    static int getElementState(int element);
    void setEffectAnim(int id, int delay);

    // --- turns and frames
    void exitTurn();
    void decTurn();
    void update();
    // Nothing held and nothing to evaluate again: update() changes nothing.
    bool isIdle() const { return _badStates.empty() && _evaluationList.empty() && !_updateFlg; }
    int getTurnDecHp(int id) const;

    // --- locks and seals
    bool isIncapacitatedEnable() const { return exist(PARALYSIS) || exist(SUMMONSTIE); }
    bool isConfusionEnable() const { return exist(CONFUSION); }
    bool isFascinationEnable() const { return exist(FASCINATION); }
    bool isSummonstie() const { return exist(SUMMONSTIE); }
    bool isOblivionQB() const { return oblivionFlag(0); }
    bool isOblivionSQB() const { return oblivionFlag(1); }
    bool isOblivionXQB() const { return oblivionFlag(2); }
    bool isOblivionALT() const { return oblivionFlag(3); }
    bool isOblivionLS() const { return oblivionFlag(4); }
    bool noUseSkillCheck(int qb, int sqb, int xqb) const;
    bool noUseXQBCheck() const;
    bool noUseUniqeSkillCheck() const { return isOblivionALT(); }
    bool noLeaderSkillCheck() const { return isOblivionLS(); }
    bool noIncSkillGageCheck() const { return exist(CURSE) || exist(DESPAIR) || exist(SUMMONSTIE); }
    int incSkillGageCorrection(int gain, bool flag) const;

    // --- damage
    int baseDamageActCorrection(int damage, bool physical) const;
    int baseDamageDefCorrection(int damage, bool physical) const;
    int calcAttackDamageDefCorrection(int damage, int) const { return damage; }

    // --- element accumulation (index = element 0 to 6)
    void accumuElementInit();
    void accumuElementInc(int element, int amount);
    bool accumuElementFullCheck(int element) const;
    int accumuElementLimitUp(int element);
    int getAccumuElement(int element) const;
    int getAccumuElementLimit(int element) const;

    // --- suspend text: one record of four ":"-closed fields per state, "#" between
    std::string getSuspendStr() const;
    // A record of fewer than four fields is skipped.
    void parseSuspendStr(BattleUnit* unit, const std::string& text);

private:
    bool oblivionFlag(int i) const;

    bool _updateFlg = false;
    engine::RefVector<BattleUnitBadState> _badStates;
    engine::RefVector<BattleUnitBadState> _evaluationList;
    BattleUnit* _unit = nullptr;
    int _accumuElement[ELEMENT_COUNT] = {};
    int _accumuElementLimit[ELEMENT_COUNT] = {};
};
