#pragma once
#include <string>
#include <vector>

#include "BattleHarness.h"

class XQBMst;

// Party-combo rows for tests and the fixture combo fight.
namespace battleharness {

// One process row of a combo, in file order.
struct XqbRow {
    int priority;
    int targetType;
    std::string targetID;
    int cmdID;
    std::string param;
};
void addXqbRows(int xqbID, const std::vector<XqbRow>& rows);
void addXqbIncidental(int id, const std::string& param);
// A combo record in the combo table (which owns it).
XQBMst* addXqbCombo(int xqbID, const std::string& incidentalInfo);
// A skill whose levels 1 to 3 have the processes (createParams text).
void addComboSkill(int skillID, const std::string& processes);

// The fixture combo: deck units 20001, 20002 and 20003 and a copy of 20001
// (unit id kFixtureCopyUnit). 20001 walks to the target and attacks, 20002
// fires kFixtureComboSkill after 20001's attack, 20003 steps aside and
// back, the copy stands in and fades out; an extra animation "flash" fades
// in and out, and an effect script plays after a wait. Every unit then
// walks home.
constexpr int kFixtureCombo = 9900;
constexpr int kFixtureComboSkill = 9910;
constexpr int kFixtureCopyUnit = 5001;
void installFixtureCombo();

// The deck fight with the fixture combo started on frame startFrame from
// the player party (startXQB, as the combo panel does). The transcript adds
// "<frame> xqb <script> <order> cmd=<id> end" for each command in the frame
// it ended, "<frame> xqb start <index>" and "<frame> xqb done <index>" on the
// frame the engine's isEndAll() first held.
FightResult runComboFight(long seed, int startFrame);

}  // namespace battleharness
