#pragma once
#include <string>
#include <vector>

#include "base/Types.h"

class ArmsMst;
class BitmapLabelEx;
class CProgressBar;
class GameSprite;
class PetSkillMst;
class SphereItemMst;
class SpriteButton;
class StringLabelList;
class UICacheOwner;
class UnitMst;
class WindowNodeHolder;

// The skill panels of the unit detail screens and the battle's skill
// preview: a headline, description lines and an end line per skill, each
// node made once per cache group and key (a screen that redraws a panel
// every frame makes its nodes once) and placed in UI space from the
// screen's layout entries. `scene` is the screen (a GameScene) that owns the
// caches and layouts; a controller, when given (the unit detail's
// WindowController), gets each new node once so that its window moves it.
// A layout entry a piece needs and the screen lacks leaves the piece out
// (height 0) with one log line naming it. Every drawer returns the height
// it used. The drawing itself is SkillPanelDrawer's, in this class's look
// (DrawSkillUtils2 draws the same in the older window's).
class DrawSkillUtils {
public:

    // Headline kinds.
    enum Kind {
        KIND_NORMAL_ATTACK = 0,
        KIND_QB = 1,
        KIND_SQB = 2,
        KIND_LEADER = 3,
        KIND_EXTRA = 4,
        KIND_SPHERE = 5,
        KIND_ALT = 6,
        KIND_ENCHANT = 7,
    };
    static constexpr int NORMAL_ATTACK_ICON = 14;
    static constexpr float NO_EXP = -1;

    // The title frame and background plate of a kind ("" for none, or for a
    // kind outside the table).
    static std::string getTitleFrame(int kind);
    static std::string getPlateFrame(int kind);
    // The physical and magical percentages of a partition text "P,M"; true
    // only when both are whole integers. A missing or unreadable one reads 0.
    static bool readPartition(const std::string& partition, int* physical, int* magical);

    // ---- pieces
    static int drawSkillHeadLine(UICacheOwner* scene, int layer, int kind, const std::string& name,
                                 const std::string& partition, int level, float exp, int x, int y,
                                 const std::string& group, const std::string& key, bool withLine,
                                 WindowNodeHolder* controller);
    static int drawSphereHeadLine(UICacheOwner* scene, int layer, const SphereItemMst* sphere, int slot, int buttonTag,
                                  int x, int y, const std::string& group, const std::string& key, bool withLine,
                                  WindowNodeHolder* controller);
    // lineKind 0 panels without buttons, 1 with.
    static int drawSkillDescLine(UICacheOwner* scene, int layer, int lineKind, int iconId, const std::string& text,
                                 int x, int y, const std::string& group, const std::string& key, bool withSeparator,
                                 WindowNodeHolder* controller);
    static int drawEndLine(UICacheOwner* scene, int layer, const std::string& group, const std::string& key,
                           const engine::Vec2& position, WindowNodeHolder* controller);
    static void drawSkillWindow(UICacheOwner* scene, int layer, float x, float y, float width, float height,
                                const std::string& group, const std::string& key, WindowNodeHolder* controller);

    // ---- panels
    static int drawNormalAttack(UICacheOwner* scene, int processId, int element, const std::string& partition,
                                int layer, float x, float y, const std::string& group, WindowNodeHolder* controller);
    static int drawNormalAttack(UICacheOwner* scene, const UnitMst* unit, int layer, float x, float y,
                                const std::string& group, WindowNodeHolder* controller);
    static int drawNormalAttack(UICacheOwner* scene, const ArmsMst* arms, int layer, float x, float y,
                                const std::string& group, WindowNodeHolder* controller);
    static int drawQbSqbSkill(UICacheOwner* scene, int layer, int skillId, int level, float exp, int kind, float x,
                              float y, const std::string& group, const std::string& key, WindowNodeHolder* controller);
    // The two unnamed arguments are not read.
    static int drawAltSkill(UICacheOwner* scene, int layer, int altSkillId, int, float, float x, float y,
                            const std::string& group, const std::string& key, WindowNodeHolder* controller);
    static int drawPetAltSkill(UICacheOwner* scene, int layer, const PetSkillMst* petSkill, float x, float y,
                               const std::string& group, const std::string& key, WindowNodeHolder* controller);
    static int drawLeaderSkill(UICacheOwner* scene, int layer, int leaderSkillId, float x, float y,
                               const std::string& group, const std::string& key, WindowNodeHolder* controller);
    // One panel per group; a group whose condition flag is 1 shows only
    // while its conditions hold for the unit ids and item ids.
    static int drawPassiveSkill(UICacheOwner* scene, int layer, const std::vector<int>& groupIds,
                                const std::vector<int>& unitIds, const std::vector<int>& itemIds, float x, float y,
                                const std::string& group, const std::string& key, WindowNodeHolder* controller);
    static int drawSphereSkill(UICacheOwner* scene, int layer, const std::vector<int>& sphereIds, float x, float y,
                               const std::string& group, const std::string& key, WindowNodeHolder* controller);
    static int drawArmsEquipSkill(UICacheOwner* scene, int layer, const std::vector<int>& armsSkillIds, float x,
                                  float y, const std::string& group, const std::string& key,
                                  WindowNodeHolder* controller);
    static int drawEquipSphere(UICacheOwner* scene, int layer, const SphereItemMst* sphere, int slot, int buttonTag,
                               float x, float y, const std::string& group, const std::string& key,
                               WindowNodeHolder* controller);

protected:
    // Only for the drawer, which shares the tables above.
    DrawSkillUtils() = default;
};
