// The skill panels in the older window's look: the drawer of DrawSkillUtils
// with the other look; the window controller takes the nodes as any holder.
#include "rules/DrawSkillUtils2.h"

#include "rules/SkillPanelDrawer.h"
#include "ui/WindowController.h"

#define DRAW_SKILL_UTILS2_FORWARD(result, name, params, args) \
    result DrawSkillUtils2::name params { return SkillPanelDrawer(SkillPanelDrawer::OLDER_WINDOW).name args; }
SKILL_PANEL_OPS(DRAW_SKILL_UTILS2_FORWARD, CWindowController)
#undef DRAW_SKILL_UTILS2_FORWARD

int DrawSkillUtils2::drawPassiveSkill(UICacheOwner* scene, int layer, const std::vector<int>& groupIds, float x,
                                      float y, const std::string& group, const std::string& key,
                                      CWindowController* controller) {
    return SkillPanelDrawer(SkillPanelDrawer::OLDER_WINDOW)
        .drawPassiveSkill(scene, layer, groupIds, {}, {}, x, y, group, key, controller);
}
