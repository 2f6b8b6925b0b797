#pragma once
#include <string>
#include <vector>

#include "base/Types.h"
#include "rules/SkillPanelOps.h"

class ArmsMst;
class CWindowController;
class PetSkillMst;
class SphereItemMst;
class UICacheOwner;
class UnitMst;

// The skill panels of DrawSkillUtils for screens that place them in the
// older window controller (CWindowController), with the same operations
// and cache keys. Its looks differ: the level plate never moves down, the
// bar and the sphere line are other images, the end line sits at its
// position, a QB or SQB panel is a SkillTitleView and its end line 45 below,
// an alternative skill is one line of its whole text, and every extra
// skill group with a row is drawn (no condition check).
class DrawSkillUtils2 {
public:
    DrawSkillUtils2() = delete;

#define DRAW_SKILL_UTILS2_DECLARE(result, name, params, args) static result name params;
    SKILL_PANEL_OPS(DRAW_SKILL_UTILS2_DECLARE, CWindowController)
#undef DRAW_SKILL_UTILS2_DECLARE

    static int drawPassiveSkill(UICacheOwner* scene, int layer, const std::vector<int>& groupIds, float x, float y,
                                const std::string& group, const std::string& key, CWindowController* controller);
};
