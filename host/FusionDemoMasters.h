#pragma once
#include <string>

class UnitMst;

namespace host {

// Master rows both fusion scenes of the host make for the demo's own unit:
// its record (max level 80, rarity 3), its level needs (100 × level) and a
// skill's levels with one need each.
UnitMst* addDemoFusionUnit(int unitId, int expPattern, const std::string& skills);
void addDemoUnitExpRows(int expPattern);
void addDemoSkill(int skillId, int expPattern, int maxLv, int need);

}  // namespace host
