#pragma once
// Every skill panel operation that the two drawers share in one shape, once:
// X(result, name, (parameters), (arguments)), the controller's type given.
// DrawSkillUtils and DrawSkillUtils2 declare and forward them from this list
// (their drawPassiveSkill differ and are written out). Include after the
// types the parameters name.
#define SKILL_PANEL_OPS(X, Controller) \
    X(int, drawSkillHeadLine, (UICacheOwner* scene, int layer, int kind, const std::string& name, \
        const std::string& partition, int level, float exp, int x, int y, const std::string& group, \
        const std::string& key, bool withLine, Controller* controller), (scene, layer, kind, name, partition, \
        level, exp, x, y, group, key, withLine, controller)) \
    X(int, drawSphereHeadLine, (UICacheOwner* scene, int layer, const SphereItemMst* sphere, int slot, \
        int buttonTag, int x, int y, const std::string& group, const std::string& key, bool withLine, \
        Controller* controller), (scene, layer, sphere, slot, buttonTag, x, y, group, key, withLine, \
        controller)) \
    X(int, drawSkillDescLine, (UICacheOwner* scene, int layer, int lineKind, int iconId, \
        const std::string& text, int x, int y, const std::string& group, const std::string& key, \
        bool withSeparator, Controller* controller), (scene, layer, lineKind, iconId, text, x, y, group, key, \
        withSeparator, controller)) \
    X(int, drawEndLine, (UICacheOwner* scene, int layer, const std::string& group, const std::string& key, \
        const engine::Vec2& position, Controller* controller), (scene, layer, group, key, position, \
        controller)) \
    X(void, drawSkillWindow, (UICacheOwner* scene, int layer, float x, float y, float width, float height, \
        const std::string& group, const std::string& key, Controller* controller), (scene, layer, x, y, width, \
        height, group, key, controller)) \
    X(int, drawNormalAttack, (UICacheOwner* scene, int processId, int element, const std::string& partition, \
        int layer, float x, float y, const std::string& group, Controller* controller), (scene, processId, \
        element, partition, layer, x, y, group, controller)) \
    X(int, drawNormalAttack, (UICacheOwner* scene, const UnitMst* unit, int layer, float x, float y, \
        const std::string& group, Controller* controller), (scene, unit, layer, x, y, group, controller)) \
    X(int, drawNormalAttack, (UICacheOwner* scene, const ArmsMst* arms, int layer, float x, float y, \
        const std::string& group, Controller* controller), (scene, arms, layer, x, y, group, controller)) \
    X(int, drawQbSqbSkill, (UICacheOwner* scene, int layer, int skillId, int level, float exp, int kind, \
        float x, float y, const std::string& group, const std::string& key, Controller* controller), (scene, \
        layer, skillId, level, exp, kind, x, y, group, key, controller)) \
    X(int, drawAltSkill, (UICacheOwner* scene, int layer, int altSkillId, int unusedInt, float unusedFloat, \
        float x, float y, const std::string& group, const std::string& key, Controller* controller), (scene, \
        layer, altSkillId, unusedInt, unusedFloat, x, y, group, key, controller)) \
    X(int, drawPetAltSkill, (UICacheOwner* scene, int layer, const PetSkillMst* petSkill, float x, float y, \
        const std::string& group, const std::string& key, Controller* controller), (scene, layer, petSkill, x, \
        y, group, key, controller)) \
    X(int, drawLeaderSkill, (UICacheOwner* scene, int layer, int leaderSkillId, float x, float y, \
        const std::string& group, const std::string& key, Controller* controller), (scene, layer, \
        leaderSkillId, x, y, group, key, controller)) \
    X(int, drawSphereSkill, (UICacheOwner* scene, int layer, const std::vector<int>& sphereIds, float x, \
        float y, const std::string& group, const std::string& key, Controller* controller), (scene, layer, \
        sphereIds, x, y, group, key, controller)) \
    X(int, drawArmsEquipSkill, (UICacheOwner* scene, int layer, const std::vector<int>& armsSkillIds, float x, \
        float y, const std::string& group, const std::string& key, Controller* controller), (scene, layer, \
        armsSkillIds, x, y, group, key, controller)) \
    X(int, drawEquipSphere, (UICacheOwner* scene, int layer, const SphereItemMst* sphere, int slot, \
        int buttonTag, float x, float y, const std::string& group, const std::string& key, \
        Controller* controller), (scene, layer, sphere, slot, buttonTag, x, y, group, key, controller))
