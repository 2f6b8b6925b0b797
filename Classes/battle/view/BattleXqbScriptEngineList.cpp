#include "battle/view/BattleXqbScriptEngineList.h"

BattleXqbScriptEngine* BattleXqbScriptEngineList::getEngine(int index) {
    const std::string key = std::to_string(index);
    for (BattleXqbScriptEngine* engine : _engines)
        if (engine->getKey() == key) return engine;
    BattleXqbScriptEngine* engine = BattleXqbScriptEngine::create(key);
    _engines.pushBack(engine);
    return engine;
}

int BattleXqbScriptEngineList::getVacantIndexUniqe() {
    for (int i = 0; i < kEngineCount; ++i)
        if (!getEngine(i)->getStartFlg()) return i;
    return -1;
}

void BattleXqbScriptEngineList::setReadyParam(int index, int type, XQBMst* xqb, const std::vector<BattleUnit*>& units,
                                              bool reAction) {
    BattleXqbScriptEngine* engine = getEngine(index);
    engine->setProcXqbMst(xqb);
    engine->addXQBUnit(units);
    engine->setReAction(reAction);
    engine->setEngingType(type);
}

void BattleXqbScriptEngineList::setProcXqbMst(int index, XQBMst* xqb) {
    getEngine(index)->setProcXqbMst(xqb);
    _procIndex = index;
}

bool BattleXqbScriptEngineList::isEndAll() {
    for (BattleXqbScriptEngine* engine : _engines)
        if (!engine->isEndAll()) return false;
    return true;
}

void BattleXqbScriptEngineList::removeAllObjects() {
    _engines.clear();
    _procIndex = 0;
}
