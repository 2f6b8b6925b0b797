#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "master/XQBMst.h"

class BattleUnit;

// The seven choreography engines of the party combos and unique actions,
// one per index.
// Least form: a recorder. Each index holds the combo record and the units a
// caller gave it (setEngine) and whether its choreography has ended
// (setEndAll); the calls are kept as lines ("<call> <index>"), no script runs.
class BattleXqbScriptEngineList {
public:
    static constexpr int kEngineCount = 7;

    static BattleXqbScriptEngineList* shared() {
        static BattleXqbScriptEngineList instance;
        return &instance;
    }

    // A combo record makes the index a party combo; null a unit's unique action.
    void setEngine(int index, XQBMst* xqb, const std::vector<BattleUnit*>& units);
    void setEndAll(int index, bool ended);

    bool isIndexXqb(int index) const { return getProcXqbMst(index) != nullptr; }
    XQBMst* getProcXqbMst(int index) const;
    std::vector<BattleUnit*> getXQBUnit(int index) const;
    void initEngine(int index) { record("initEngine", index); }
    void setStartFlg(int index, bool start) { record(start ? "setStartFlg 1" : "setStartFlg 0", index); }
    void exit(int index) { record("exit", index); }
    void process(int index) { record("process", index); }
    bool isEndAll(int index) const;
    // A combo or unique action readied on the index (type 0 a combo of the
    // script or the panel, 1 one from a unique skill): kept as setEngine
    // does, recorded as "setReadyParam <index> <type>".
    void setReadyParam(int index, int type, XQBMst* xqb, const std::vector<BattleUnit*>& units, bool flag);
    // The first index holding no combo and no units; -1 when all are taken.
    int getVacantIndexUniqe() const;
    void setRunIndex(int index) { _runIndex = index; }
    int getRunIndex() const { return _runIndex; }

    const std::vector<std::string>& getCalls() const { return _calls; }
    void removeAllObjects();

    // --- what the combo timing games reach until the engines run
    // The running engine (the run index), -1 when none runs.
    int getProcXqbIndex() const { return valid(_runIndex) ? _runIndex : -1; }
    // A taking-part unit's mini-game value; 0 until a game wrote one.
    void setMinigameValue(const BattleUnit* unit, int value) { _minigameValues[unit] = value; }
    int getMinigameValue(const BattleUnit* unit) const {
        auto found = _minigameValues.find(unit);
        return found == _minigameValues.end() ? 0 : found->second;
    }

private:
    struct Engine {
        engine::RefPtr<XQBMst> xqb;
        std::vector<BattleUnit*> units;
        bool ended = false;
    };
    bool valid(int index) const { return index >= 0 && index < kEngineCount; }
    void record(const char* call, int index) { _calls.push_back(std::string(call) + " " + std::to_string(index)); }

    Engine _engines[kEngineCount];
    std::vector<std::string> _calls;
    int _runIndex = -1;
    std::map<const BattleUnit*, int> _minigameValues;
};
