#pragma once
#include <map>
#include <string>
#include <vector>

#include "script/Script.h"

class BattleUnit;

// The battle variant of the script interpreter, run by a mission battle.
// Least form: only BTL_SETSKILL; its target lists are read from a table
// that its owner (or a test) fills, not yet worked out from the target selector.
// The battle commands touch battle units, so their bodies live on the
// battle floor (battle/BtlScriptCommands.cpp).
class CBtlScript : public CScript {
public:
    CBtlScript();
    ~CBtlScript() override;

    // "PLAYER"|"MONSTER", a target selector, "SKILL"|"ITEM"|"BREAK" and
    // "<process id>$<parameter text>": the side's top unit runs the effect
    // command on every target. Always completes at once.
    int ScriptCMD_BTL_SETSKILL(CScriptCmd* cmd, CMD_RESULT* result) override;

    // The units a target selector names, in order.
    std::vector<BattleUnit*> GetCmdTargetList(const std::string& selector) const;
    void setCmdTargetList(const std::string& selector, const std::vector<BattleUnit*>& units) {
        _targets[selector] = units;
    }

private:
    std::map<std::string, std::vector<BattleUnit*>> _targets;
};
