#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "battle/view/BattleXqbScriptEngine.h"
#include "master/XQBMst.h"

class BattleUnit;

// The combo choreography engines, keyed "0" to "6", so that several combos
// run at once. Every operation on an index works on getEngine(index), which
// makes the engine when there is none yet.
class BattleXqbScriptEngineList {
public:
    static constexpr int kEngineCount = 7;

    static BattleXqbScriptEngineList* shared() {
        static BattleXqbScriptEngineList instance;
        return &instance;
    }

    // Never null: a new engine keyed by the index when there is none.
    BattleXqbScriptEngine* getEngine(int index);
    size_t getEngineCount() const { return _engines.size(); }
    // The first index whose engine has not started; -1 when all seven run.
    // Asking makes the engines up to the index given.
    int getVacantIndexUniqe();

    // type 0 a party combo, 1 a combo from a unique skill; units are appended.
    void setReadyParam(int index, int type, XQBMst* xqb, const std::vector<BattleUnit*>& units, bool reAction);
    void setProcXqbMst(int index, XQBMst* xqb);
    XQBMst* getProcXqbMst(int index) { return getEngine(index)->getProcXqbMst(); }
    void setEngingType(int index, int type) { getEngine(index)->setEngingType(type); }
    bool isIndexXqb(int index) { return getEngine(index)->getEngingType() == BattleXqbScriptEngine::ENGINE_COMBO; }
    void addXQBUnit(int index, BattleUnit* unit) { getEngine(index)->addXQBUnit(unit); }
    void addXQBUnit(int index, const std::vector<BattleUnit*>& units) { getEngine(index)->addXQBUnit(units); }
    std::vector<BattleUnit*> getXQBUnit(int index) { return getEngine(index)->getXQBUnit(); }
    void setStartFlg(int index, bool on) { getEngine(index)->setStartFlg(on); }
    bool getStartFlg(int index) { return getEngine(index)->getStartFlg(); }
    void setReAction(int index, bool on) { getEngine(index)->setReAction(on); }
    bool isReAction(int index) { return getEngine(index)->isReAction(); }
    // The grade of the combo's timing game, for every unit taking part.
    void setMinigameValue(int index, int value) { getEngine(index)->setMinigameValue(value); }

    void initEngine(int index) { getEngine(index)->initEngine(); }
    void initEngine(int index, const std::vector<BattleUnit*>& units, int xqbID) {
        getEngine(index)->initEngine(units, xqbID);
    }
    void process(int index) { getEngine(index)->process(); }
    bool isEndAll(int index) { return getEngine(index)->isEndAll(); }
    void exit(int index) { getEngine(index)->exit(); }
    // Every engine has ended (true without engines).
    bool isEndAll();

    // The combo the cut-in overlays show.
    void setPrcoXqbIndex(int index) { _procIndex = index; }
    int getProcXqbIndex() const { return _procIndex; }
    void clearProcXqbIndex() { _procIndex = 0; }
    void setRunIndex(int index) { setPrcoXqbIndex(index); }
    int getRunIndex() const { return getProcXqbIndex(); }
    // The dictionary preview's index.
    int getIndexXqb() const { return 0; }

    void removeAllObjects();

private:
    BattleXqbScriptEngineList() = default;
    engine::RefVector<BattleXqbScriptEngine> _engines;
    int _procIndex = 0;
};
