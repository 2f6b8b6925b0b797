/*
 * Makes master rows in code for a demo unit, its level needs and a skill. Rows are tied by the
 * experience pattern, so a unit or skill and its need rows must be given the same one.
 */
#include "FusionDemoMasters.h"

#include "master/SkillMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"

namespace host {

// Only builds the record: entering it in a list is left to the caller.
UnitMst* addDemoFusionUnit(int unitId, int expPattern, const std::string& skills) {
    auto* unit = new UnitMst();
    unit->setUnitID(unitId);
    unit->setUnitName("Rina");
    unit->setMaxLv(80);
    unit->setRare(3);
    unit->setExpPatternID(std::to_string(expPattern));
    unit->setSkillInfo(skills);
    return unit;
}

void addDemoUnitExpRows(int expPattern) {
    // Level 1 gets no row; level 2 needs 200 and level 80 needs 8000.
    for (int lv = 2; lv <= 80; ++lv) {
        auto* row = new UnitExpMst();
        row->setExpPatternID(expPattern);
        row->setLv(lv);
        row->setNeedExp(100 * lv);
        UnitExpMstList::shared()->addObject(row);
    }
}

void addDemoSkill(int skillId, int expPattern, int maxLv, int need) {
    auto* skill = new SkillMst();
    skill->setSkillID(skillId);
    skill->setExpPatternID(expPattern);
    SkillMstList::shared()->addObject(skillId, skill);
    for (int lv = 1; lv <= maxLv; ++lv) {
        auto* level = new SkillLevelMst();
        level->setSkillID(skillId);
        level->setLv(lv);
        SkillLevelMstList::shared()->addObject(level);
        // Level 1 has no need row: maxLv 3 gives three level rows and two need rows.
        if (lv == 1) continue;
        auto* row = new SkillExpMst();
        row->setExpPatternID(expPattern);
        row->setLv(lv);
        row->setNeedExp(need);
        SkillExpMstList::shared()->addObject(row);
    }
}

}  // namespace host
