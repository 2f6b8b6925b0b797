#pragma once
#include <string>
#include <vector>

#include "rules/DrawSkillUtils.h"
#include "rules/SkillUtils.h"

class SkillMst;

// The body of both skill panel drawers: DrawSkillUtils (the unit detail's
// window controller) and DrawSkillUtils2 (the older CWindowController) draw
// the same panels and differ only in the pieces of one Look, one row each.
class SkillPanelDrawer : public DrawSkillUtils {
public:
    struct Look {
        bool levelPlateDrops;    // the level plate moves down when there is no bar
        bool expBarOfFrames;     // the bar's images are sheet frames, not archive images
        bool sphereLineImage;    // a sphere headline without buttons ends in an image, not a fill
        bool endLineAtPosition;  // the end line sits at the position, without its entry's x
        bool qbTitleView;        // a QB or SQB panel is a title view and its end line
        bool altWholeText;       // an alternative skill is one line of its whole text
        bool checkConditions;    // an extra skill with condition flag 1 shows only while they hold
    };
    static const Look UNIT_DETAIL;
    static const Look OLDER_WINDOW;
    static constexpr int TITLE_VIEW_HEIGHT = 45;

    explicit SkillPanelDrawer(const Look& look) : _look(look) {}

    // ---- pieces
    int drawSkillHeadLine(UICacheOwner* scene, int layer, int kind, const std::string& name,
                          const std::string& partition, int level, float exp, int x, int y,
                          const std::string& group, const std::string& key, bool withLine,
                          WindowNodeHolder* controller);
    int drawSphereHeadLine(UICacheOwner* scene, int layer, const SphereItemMst* sphere, int slot, int buttonTag,
                           int x, int y, const std::string& group, const std::string& key, bool withLine,
                           WindowNodeHolder* controller);
    // lineKind 0 panels without buttons, 1 with.
    int drawSkillDescLine(UICacheOwner* scene, int layer, int lineKind, int iconId, const std::string& text,
                          int x, int y, const std::string& group, const std::string& key, bool withSeparator,
                          WindowNodeHolder* controller);
    int drawEndLine(UICacheOwner* scene, int layer, const std::string& group, const std::string& key,
                    const engine::Vec2& position, WindowNodeHolder* controller);
    void drawSkillWindow(UICacheOwner* scene, int layer, float x, float y, float width, float height,
                         const std::string& group, const std::string& key, WindowNodeHolder* controller);

    // ---- panels
    int drawNormalAttack(UICacheOwner* scene, int processId, int element, const std::string& partition,
                         int layer, float x, float y, const std::string& group, WindowNodeHolder* controller);
    int drawNormalAttack(UICacheOwner* scene, const UnitMst* unit, int layer, float x, float y,
                         const std::string& group, WindowNodeHolder* controller);
    int drawNormalAttack(UICacheOwner* scene, const ArmsMst* arms, int layer, float x, float y,
                         const std::string& group, WindowNodeHolder* controller);
    int drawQbSqbSkill(UICacheOwner* scene, int layer, int skillId, int level, float exp, int kind, float x,
                       float y, const std::string& group, const std::string& key, WindowNodeHolder* controller);
    // The two unnamed arguments are not read.
    int drawAltSkill(UICacheOwner* scene, int layer, int altSkillId, int, float, float x, float y,
                     const std::string& group, const std::string& key, WindowNodeHolder* controller);
    int drawPetAltSkill(UICacheOwner* scene, int layer, const PetSkillMst* petSkill, float x, float y,
                        const std::string& group, const std::string& key, WindowNodeHolder* controller);
    int drawLeaderSkill(UICacheOwner* scene, int layer, int leaderSkillId, float x, float y,
                        const std::string& group, const std::string& key, WindowNodeHolder* controller);
    // One panel per group; in a look that checks them, a group whose
    // condition flag is 1 shows only while its conditions hold for the unit
    // ids and item ids.
    int drawPassiveSkill(UICacheOwner* scene, int layer, const std::vector<int>& groupIds,
                         const std::vector<int>& unitIds, const std::vector<int>& itemIds, float x, float y,
                         const std::string& group, const std::string& key, WindowNodeHolder* controller);
    int drawSphereSkill(UICacheOwner* scene, int layer, const std::vector<int>& sphereIds, float x, float y,
                        const std::string& group, const std::string& key, WindowNodeHolder* controller);
    int drawArmsEquipSkill(UICacheOwner* scene, int layer, const std::vector<int>& armsSkillIds, float x,
                           float y, const std::string& group, const std::string& key,
                           WindowNodeHolder* controller);
    int drawEquipSphere(UICacheOwner* scene, int layer, const SphereItemMst* sphere, int slot, int buttonTag,
                        float x, float y, const std::string& group, const std::string& key,
                        WindowNodeHolder* controller);

private:
    // Lines (a separator after every one but the last) and the end line;
    // the height they add.
    int drawLinesAndEnd(UICacheOwner* scene, int layer, const SkillUtils::DescList& lines, int x, int y,
                        const std::string& group, const std::string& descKey, const std::string& endKey,
                        WindowNodeHolder* controller);
    int drawTitleViewPanel(UICacheOwner* scene, int layer, const SkillMst* skill, int level, float exp, int x, int y,
                           const std::string& group, const std::string& key, WindowNodeHolder* controller);

    const Look& _look;
};
