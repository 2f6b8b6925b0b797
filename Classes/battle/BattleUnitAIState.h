#pragma once
#include <string>

#include "base/RefVector.h"
#include "master/AIMst.h"

class BattleUnit;

// What the unit's AI chose and is waiting on: the entries it checks at
// command input and in the background, the unit its last choice referred
// to, the active event and operation, the weight the other side aims at it
// with, and the values the conditions read. BattleUnit derives from it; its
// AI (BattleUnitAI.cpp) writes the fields.
class BattleUnitAIState {
public:
    int getTargetedPer() const { return _targetedPer; }
    void setTargetedPer(int v) { _targetedPer = v; }
    bool isAiRegularlyFlg() const { return _aiRegularlyFlg; }
    void setAiRegularlyFlg(bool on, bool resetWait) {
        _aiRegularlyFlg = on;
        if (resetWait) _aiRegularlyWait = 0;
    }
    int getAiRegularlyWait() const { return _aiRegularlyWait; }
    int getActiveEventID() const { return _activeEventID; }
    void setActiveEventID(int v) { _activeEventID = v; }
    const std::string& getActiveOperation() const { return _activeOperation; }
    void setActiveOperation(const std::string& v) { _activeOperation = v; }
    BattleUnit* getAiReferenceUnit() const { return _aiReferenceUnit; }
    // The entry the last choice came from (null: the random attack).
    const AIMst* getAiChosenMst() const { return _aiChosenMst; }
    // Values the conditions and the AI text read that no action writes yet.
    int getDefActResult() const { return _defActResult; }
    void setDefActResult(int v) { _defActResult = v; }
    int getBeforeTurnAltID() const { return _beforeTurnAltID; }
    void setBeforeTurnAltID(int v) { _beforeTurnAltID = v; }
    int getBeforeTurnXqbID() const { return _beforeTurnXqbID; }
    void setBeforeTurnXqbID(int v) { _beforeTurnXqbID = v; }

protected:
    BattleUnitAIState() = default;
    ~BattleUnitAIState() = default;

    engine::RefVector<AIMst> _aiMstCheckList;
    engine::RefVector<AIMst> _aiRegularlyList;
    BattleUnit* _aiReferenceUnit = nullptr;
    const AIMst* _aiChosenMst = nullptr;
    bool _aiRegularlyFlg = false;
    int _aiRegularlyWait = 0;
    int _activeEventID = 0;
    std::string _activeOperation;
    int _targetedPer = 0;
    int _defActResult = 0;
    int _beforeTurnAltID = 0;
    int _beforeTurnXqbID = 0;
};
