#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "base/Types.h"
#include "battle/BattlePassiveParam.h"
#include "rules/PassiveGroupConditions.h"

namespace engine {
class Sprite;
}

class ArmsSkillMst;
class BattleUnit;
class SphereItemMst;

// Helpers of the battle presentation that the units' moves and set-up use.
// The bad-state icons are cells of "battle_bad_icon.png" (34 x 34, cell
// id - 1, row by row).
// Least form: the approach points (beside a single target on the attacker's
// side; the field's middle for several targets); the passive builders add
// nothing yet; isEnablePassive tests an extra-skill group's four condition
// kinds by the rules' PassiveGroupConditions.
class BattleUtils {
public:
    static bool isEnablePassive(const PassiveSkillGroupMst* group, const std::vector<int>& unitIds,
                                const std::vector<int>& sphereIds) {
        return PassiveGroupConditions::isEnablePassive(group, unitIds, sphereIds);
    }
    // The passives a unit gets from its party and equipment, a sphere and
    // an arms skill, appended to list.
    static void addBattlPassiveListExs(engine::RefVector<BattlePassiveParam>&, BattleUnit*, const std::vector<int>&,
                                       const std::vector<int>&, int, bool, const std::string&) {}
    static void addBattlPassiveListEquip(engine::RefVector<BattlePassiveParam>&, const SphereItemMst*, bool,
                                         const std::string&) {}
    static void addBattlPassiveListArms(engine::RefVector<BattlePassiveParam>&, const ArmsSkillMst*, bool,
                                        const std::string&) {}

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
    static bool getStateIconRect(int index, float sheetWidth, engine::Rect& out);
};
