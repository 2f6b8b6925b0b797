#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "base/Types.h"
#include "battle/BattlePartyPassive.h"
#include "rules/PassiveGroupConditions.h"

namespace engine {
class Sprite;
}

class ArmsSkillMst;
class GameSprite;
class LeaderSkillMst;
class BattleUnit;
class SphereItemMst;

// Helpers of the battle presentation that the units' moves and set-up use.
// The bad-state icons are cells of "battle_bad_icon.png" (34 x 34, cell
// id - 1, row by row).
// The passive builders turn leader skills, spheres, extra-skill groups and
// arms skills into passive entries: types 1 leader, 2 sphere, 3 extra-skill
// group, 4 arms skill, and 5 to 7 for the process-61 entries of spheres,
// groups and arms skills, gathered only for a leader, friend or guest.
// Least form in the rest: the approach points (beside a single target on
// the attacker's side; the field's middle for several targets).
class BattleUtils {
public:
    static bool isEnablePassive(const PassiveSkillGroupMst* group, const std::vector<int>& unitIds,
                                const std::vector<int>& sphereIds) {
        return PassiveGroupConditions::isEnablePassive(group, unitIds, sphereIds);
    }
    // The unit ids of the units that are not null, in order.
    static std::vector<int> getPartyUnitIDList(const std::vector<BattleUnit*>& units);
    static void addBattlPassiveList(BattlePartyPassiveList& list, int parentID, int groupID, int priority,
                                    int processID, const std::string& processParam, int passiveType,
                                    const std::string& userDisID);
    static void addBattlPassiveListLeader(BattlePartyPassiveList& list, const LeaderSkillMst* leaderSkill,
                                          const std::string& userDisID);
    static void addBattlPassiveListLeaderAdd(BattlePartyPassiveList& list, BattleUnit* unit,
                                             const std::vector<int>& unitIds, const std::vector<int>& sphereIds,
                                             bool skipSpheres, bool skipExtra, const std::string& userDisID);
    static void addBattlPassiveListExs(BattlePartyPassiveList& list, BattleUnit* unit, const std::vector<int>& unitIds,
                                       const std::vector<int>& sphereIds, int scope, bool only61,
                                       const std::string& userDisID);
    static void addBattlPassiveListGroup(BattlePartyPassiveList& list, const std::vector<int>& groupIds,
                                         const std::vector<int>& unitIds, const std::vector<int>& sphereIds,
                                         int passiveType, int scope, bool only61, const std::string& userDisID);
    static void addBattlPassiveListEquip(BattlePartyPassiveList& list, const SphereItemMst* sphere, bool only61,
                                         const std::string& userDisID);
    static void addBattlPassiveListArms(BattlePartyPassiveList& list, const ArmsSkillMst* armsSkill, bool only61,
                                        const std::string& userDisID);

    static constexpr float MULTI_TARGET_X = 320.0f;
    static constexpr float MULTI_TARGET_Y = 560.0f;

    static engine::Vec2 getMovePositionWithSingleTarget(BattleUnit* attacker, BattleUnit* target);
    static engine::Vec2 getMovePositionWithMultiTarget() { return engine::Vec2(MULTI_TARGET_X, MULTI_TARGET_Y); }

    static constexpr const char* BAD_STATE_ICON_SHEET = "battle_bad_icon.png";
    static constexpr int STATE_ICON_SIZE = 34;
    // The cell of bad state id (hidden); null for an id outside 1 to 19 or
    // without the sheet.
    static engine::Sprite* getBadStateIcon(int id);
    // The cell rectangle of icon index on a sheet of the width; false for a
    // negative index.
    static bool getStateIconRect(int index, float sheetWidth, engine::Rect& out) {
        return getIconCellRect(index, sheetWidth, STATE_ICON_SIZE, out);
    }
    // The same for square cells of any size, as many a row as the width holds.
    static bool getIconCellRect(int index, float sheetWidth, int cellSize, engine::Rect& out);

    static constexpr const char* SKILL_ICON_SHEET = "skill_icon.png";
    static constexpr int SKILL_ICON_SIZE = 32;
    // The cell of skill icon id of the sheet; null for a negative id or
    // without the sheet.
    static GameSprite* createSkillIcon(int id);
    // Also placed at UI (x, y) on the layer at z.
    static GameSprite* createSkillIcon(int id, int layer, int z, float x, float y);
};
