/*
 * Keeps a fixed set of slots, each with a combo record, its units and an ended flag, and logs some
 * calls as text while running nothing. Slot writes with an index outside 0 to 6 are ignored, and
 * such reads give null, an empty list or false.
 */
#include "battle/view/BattleXqbScriptEngineList.h"

void BattleXqbScriptEngineList::setEngine(int index, XQBMst* xqb, const std::vector<BattleUnit*>& units) {
    if (!valid(index)) return;
    _engines[index].xqb = xqb;
    _engines[index].units = units;
    _engines[index].ended = false;
}

void BattleXqbScriptEngineList::setEndAll(int index, bool ended) {
    if (valid(index)) _engines[index].ended = ended;
}

XQBMst* BattleXqbScriptEngineList::getProcXqbMst(int index) const {
    return valid(index) ? _engines[index].xqb.get() : nullptr;
}

std::vector<BattleUnit*> BattleXqbScriptEngineList::getXQBUnit(int index) const {
    return valid(index) ? _engines[index].units : std::vector<BattleUnit*>();
}

bool BattleXqbScriptEngineList::isEndAll(int index) const { return valid(index) && _engines[index].ended; }

void BattleXqbScriptEngineList::setReadyParam(int index, int type, XQBMst* xqb, const std::vector<BattleUnit*>& units,
                                              bool) {
    if (!valid(index)) return;
    setEngine(index, xqb, units);
    _calls.push_back("setReadyParam " + std::to_string(index) + " " + std::to_string(type));
}

int BattleXqbScriptEngineList::getVacantIndexUniqe() const {
    // A slot set with a null record and no units still counts as vacant, so its index can be
    // handed out again.
    for (int i = 0; i < kEngineCount; ++i)
        if (!_engines[i].xqb && _engines[i].units.empty()) return i;
    return -1;
}

void BattleXqbScriptEngineList::removeAllObjects() {
    // Overwriting with a fresh Engine also lets go of the held combo record.
    for (Engine& e : _engines) e = Engine();
    _calls.clear();
    _runIndex = -1;
    _minigameValues.clear();
}
