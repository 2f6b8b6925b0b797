#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"

#include "base/RefVector.h"
#include "base/Types.h"
#include "battle/BattlePartyPassive.h"
#include "rules/ArenaUtils.h"
#include "rules/PassiveGroupConditions.h"
#include "ui/GameSprite.h"

namespace engine {
class Node;
class Sprite;
class SpriteBatchNode;
}

class ArmsSkillMst;
class BattleManager;
class BattleSpInfoMst;
class GameClippingNode;
class GameScene;
class GameSprite;
class LayoutCache;
class MissionBattleManager;
class SSAnime;
class LeaderSkillMst;
class BattleUnit;
class SphereItemMst;
class XQBMst;
class XqbListExt;

// Helpers of the battle presentation that the units' moves and set-up use.
// The bad-state icons are cells of "battle_bad_icon.png" (34 x 34, cell
// id - 1, row by row).
// The passive builders turn leader skills, spheres, extra-skill groups and
// arms skills into passive entries: types 1 leader, 2 sphere, 3 extra-skill
// group, 4 arms skill, and 5 to 7 for the process-61 entries of spheres,
// groups and arms skills, gathered only for a leader, friend or guest.
// The rest: name colours, icon cells and actions, guard effects, points
// around a unit, move targets, special-battle entries, effect-group texts
// and clipped thumbnails. Nothing keeps state; main thread only.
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

    // --- colours and percentages
    // Types 1 to 6 the elements; 0 reads as 1, anything else is grey.
    static engine::Color3B getNameColor(int type);
    // The share of max that value is, for gauges and panels: 0 for a max of
    // 0 or less (the plain quotient is infinite there), else held to [0, 100]
    // so that a truncation of it is always defined.
    static float getDispPercent(float max, float value);
    // A unit's QB/SQB gauge as shown, 0 to 200: each stage's share of its
    // cost, truncated, the QB stage first.
    static int getSkillGaugeValue(BattleUnit* unit);

    // --- icons and actions
    static constexpr const char* BAD_STATE_ICON_SHEET = "battle_bad_icon.png";
    static constexpr int STATE_ICON_SIZE = 34;
    static constexpr int BATCH_ICON_SIZE = 16;
    // The cell of bad state id (hidden); null for an id outside 1 to 19, a
    // missing sheet or one narrower than a cell.
    static engine::Sprite* getBadStateIcon(int id);
    // The cell id - 1 of the batch's texture, 16 x 16 in one row; null for
    // an id below 1 or without the batch's texture.
    static engine::Sprite* getBadStateIcon(engine::SpriteBatchNode* batch, int id);
    // The cell rectangle of icon index on a sheet of the width; false for a
    // negative index or a sheet narrower than one cell.
    static bool getStateIconRect(int index, float sheetWidth, engine::Rect& out) {
        return getIconCellRect(index, sheetWidth, STATE_ICON_SIZE, out);
    }
    // The same for square cells of any size, as many a row as the width holds.
    static bool getIconCellRect(int index, float sheetWidth, int cellSize, engine::Rect& out) {
        return getIconCellRect(index, sheetWidth, cellSize, cellSize, out);
    }
    // The same for cells of any width and height.
    static bool getIconCellRect(int index, float sheetWidth, int cellWidth, int cellHeight, engine::Rect& out);

    static constexpr const char* SKILL_ICON_SHEET = "skill_icon.png";
    static constexpr int SKILL_ICON_SIZE = 32;
    // The cell of skill icon id of the sheet; null for a negative id or
    // without the sheet.
    static GameSprite* createSkillIcon(int id);
    // Also placed at UI (x, y) on the layer at z.
    static GameSprite* createSkillIcon(int id, int layer, int z, float x, float y);
    // Types 1 sword, 2 rush, 3 chain; null for another type or a missing frame.
    static GameSprite* createXQBIcon(int type);
    static const char* getXQBIconFrameName(int type);
    static constexpr const char* FINGER_FRAME = "battle_finger.png";
    // The bouncing finger, centred on UI (x, y); null without its frame.
    static GameSprite* createFingerAnim(int layer, int z, float x, float y);
    // Down 10 and back over a second, for ever.
    static void createSelectIconAction(engine::Node* sprite);

    // --- guard effects
    static constexpr const char* GUARD_PACKAGE = "spritestudio/battle/battle_guard/battle_guard_parry_dodge.ssbp";
    static constexpr int GUARD_LAYER = 10;
    static constexpr int GUARD_Z = 4000;
    static SSAnime* createGuradCommondEffect(float x, float y);
    static SSAnime* createGuradEffect(float x, float y, int delay);

    // --- points (UI space)
    static engine::Vec2 getUnitMiniHpBarPoint(BattleUnit* unit);
    static engine::Vec2 getUnitBuffIconPoint(BattleUnit* unit);
    // Beside the target on the attacker's side, at a drawn height (one
    // battle draw).
    static engine::Vec2 getMovePositionWithSingleTarget(BattleUnit* attacker, BattleUnit* target);
    // Below the middle of the battle manager's field.
    static engine::Vec2 getMovePositionWithMultiTarget();
    static engine::Vec2 getMovePositionWithMultiTarget(const engine::Rect& field);
    static constexpr float MULTI_TARGET_DROP = 148.0f;
    // Whether other is among the units other's party gives for unit and row.
    static bool isUnitFrontOrBack(BattleUnit* unit, BattleUnit* other, int row);

    // --- special battles (a party joins during a mission)
    static constexpr int SP_KIND_NPC = 1;
    static constexpr int SP_KIND_PLAYER = 2;
    static constexpr int SP_KIND_MONSTER = 3;
    static constexpr int SP_DISP_STATE = 3;
    static constexpr float SP_ENEMY_SHIFT = 130.0f;
    static void initSpBattleEntryParty(MissionBattleManager* manager, const BattleSpInfoMst* info, bool flag);
    static void setSpBattlePartyPosition(MissionBattleManager* manager, const BattleSpInfoMst* info);
    static void initSpBattleMoveParty(MissionBattleManager* manager, const BattleSpInfoMst* info);

    // --- effect-group texts
    // "kind:frame:group" entries joined by ","; kinds -1 and -2 switch the
    // background effect off and on and need no group. Nothing for "" or "0".
    static void playBattleEffect(BattleUnit* unit, BattleUnit* target, const std::string& text, int frameOffset,
                                 int layerOffset);
    // One entry of such a text, as it will be played.
    struct EffectStep {
        enum Action { BG_OFF, BG_ON, GROUP } action = GROUP;
        int layer = 0;
        int group = 0;
        int delay = 0;
        int z = 0;
        engine::Rect placement;
        engine::Rect area;
    };
    // The steps of a text; entries too short for their kind are skipped and
    // numbers are read by their leading digits.
    static std::vector<EffectStep> readBattleEffect(const std::string& text, int frameOffset, int layerOffset,
                                                    engine::Rect placement, engine::Rect area);
    static constexpr int FIXED_EFFECT_Y = 800;

    // --- thumbnails
    // Clipped to a hexagon as high as the frame; scale is not used.
    static GameClippingNode* createBattleUnitThum(int layer, int z, float x, float y, float scale,
                                                  engine::Node* frame, engine::Node* image);
    static std::vector<engine::Vec2> getThumHexagon(float x, float y, float r);
    // Clipped to the 80 x 20 strip below (x, y); scale is not used.
    static GameClippingNode* createMonsterUnitThum(int layer, int z, float x, float y, float scale,
                                                   engine::Node* frame, engine::Node* image);
    static constexpr float STRIP_WIDTH = 80.0f;
    static constexpr float STRIP_HEIGHT = 20.0f;
    static constexpr float STRIP_IMAGE_RISE = 30.0f;

    // --- the party-combo list (BattleUtilsXqbList.cpp)
    // One row of the list, for the screen that frames the chosen row and
    // flags the missing members: the thumbnail of each activation member
    // under its kind and id written one after the other ("105001").
    struct frameInfo {
        int nameRightX = 0;
        int top = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::map<std::string, engine::RefPtr<GameSprite>> thums;
    };
    static constexpr int XQB_LIST_Z = 10;
    static constexpr const char* XQB_EXPLAIN_FONT = "HiraKakuProN-W6";
    static constexpr const char* XQB_IMPROPER_FRAME = "battle_xqb_icon_improper.png";
    // One framed row per combo down the layer from UI (x, y), row i touched
    // as touchIdBase + i, then the layer made to scroll inside the clip. The
    // appearance values choose the arms images; a catalogue extension draws
    // its block in place of the cost gauge and the type icon.
    static std::vector<frameInfo> drawXQBList(const std::vector<XQBMst*>& combos, GameScene* scene, int appearanceA,
                                              int appearanceB, float x, float y, int layer, int scrollLayer,
                                              const LayoutCache* clipCache, const LayoutCache* barCache,
                                              const LayoutCache* areaCache, int touchIdBase, const XqbListExt* ext);
    // An explanation line "icon:text"; "<br>" before the icon's digits, no
    // digits or no ":" give icon 0.
    struct XqbExplainLine {
        int iconId = 0;
        std::string text;
    };
    static XqbExplainLine readXqbExplainLine(const std::string& line);
};

// The arena battle's view of its opponent.
class ArenaBattleUtils {
public:
    ArenaBattleUtils() = delete;
    static ArenaUtils::EnemyInfo searchEnemy(int battleCount) { return ArenaUtils::searchEnemy(battleCount); }
};
