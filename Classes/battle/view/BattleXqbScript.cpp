/*
 * Plays combo commands one at a time for a unit, an animation or an effect. process() steps the
 * active command and moves on once it ends. After the last it calls exit(), which sets the end
 * flag and, for a unit, also starts the way back that isEndBack() then steps.
 */
#include "battle/view/BattleXqbScript.h"

#include "battle/BattleUnit.h"
#include "battle/view/BattleXqbScriptEngine.h"
#include "lib/anime/EdgeAnime.h"

void BattleXqbScript::pushCmd(BattleXqbScriptCmd* cmd) {
    if (cmd) _cmds.pushBack(cmd);
}

void BattleXqbScript::createCmd(int order, int cmdID, const std::string& params) {
    auto cmd = engine::adoptRef(makeCmd());
    cmd->setCmdOrder(order);
    cmd->setProcessCmdID(cmdID);
    cmd->setCmdParams(params);
    // The command has its data and its script before precedeProcess() runs, and joins the queue
    // after it.
    cmd->setScript(this);
    cmd->precedeProcess();
    pushCmd(cmd.get());
}

// An empty queue never counts as ended, even with the flag set.
bool BattleXqbScript::isEnd() const {
    if (!_endFlg) return false;
    for (BattleXqbScriptCmd* cmd : _cmds)
        if (cmd->isEnd()) return true;
    return false;
}

BattleXqbScriptCmd* BattleXqbScript::getCmd() const {
    return _active >= 0 && static_cast<size_t>(_active) < _cmds.size() ? _cmds.at(static_cast<size_t>(_active))
                                                                       : nullptr;
}

BattleXqbScriptCmd* BattleXqbScript::getCmdwithOrder(int order) const {
    BattleXqbScriptCmd* found = nullptr;
    for (BattleXqbScriptCmd* cmd : _cmds)
        if (cmd->getCmdOrder() == order) found = cmd;
    return found;
}

void BattleXqbScript::process() {
    BattleXqbScriptCmd* cmd = getCmd();
    if (_endFlg || !cmd) return;
    cmd->process();
    if (!cmd->isEnd()) return;
    // With two commands _active goes 0, 1, 2; at 2 getCmd() is null and exit() has run, so later
    // calls do nothing.
    ++_active;
    if (static_cast<size_t>(_active) >= _cmds.size()) exit();
}

// --- unit scripts

BattleXqbScriptUnit::~BattleXqbScriptUnit() {
    // A copy unit's figure belongs to the combo alone.
    if (_unit && _unit->getUserUnitID() == BattleXqbScriptEngine::COPY_USER_UNIT_ID)
        if (auto* anime = dynamic_cast<EdgeAnime*>(_unit->getAnime())) EdgeAnimeList::shared()->removeAnime(anime);
}

void BattleXqbScriptUnit::setProcUnit(BattleUnit* unit) { _unit = unit; }

void BattleXqbScriptUnit::exit() {
    BattleXqbScript::exit();
    if (_unit) _unit->initXqbBack();
}

bool BattleXqbScriptUnit::isEndBack() { return !_unit || _unit->loopXqbBack(); }

engine::Vec2 BattleXqbScriptUnit::getPositionUI() const {
    return _unit && _unit->getAnime() ? _unit->getAnime()->getPositionUI() : engine::Vec2(0, 0);
}

// --- animation scripts

BattleXqbScriptAnime::~BattleXqbScriptAnime() {
    // The list lets go of the figure here, while _anime still holds its reference until the
    // members are destroyed.
    if (_anime) EdgeAnimeList::shared()->removeAnime(_anime.get());
}

void BattleXqbScriptAnime::setProcAnime(EdgeAnime* anime) { _anime = anime; }

engine::Vec2 BattleXqbScriptAnime::getPositionUI() const {
    return _anime ? _anime->getPositionUI() : engine::Vec2(0, 0);
}
