#pragma once
#include <string>

#include "base/Ref.h"

class AreaMst;
class GameScene;
class GameSprite;
class MissionMst;

// The small rules about missions that the map, list, check and repeat
// screens share: clear states and their badges, challenge completion, the
// hero and guest tests, the dialog of a cost that cannot be paid and the
// limits of automatic repetition. It holds nothing; every operation is static.
class MissionUtils : public engine::Ref {
public:
    // A mission's (or area's) badge, in rising importance.
    enum ClearState {
        CLEAR_STATE_NONE = 0,
        CLEAR_STATE_NEXT = 1,      // a main-story mission still to be played
        CLEAR_STATE_NEW = 2,       // never seen by the player
        CLEAR_STATE_CLEAR = 3,
        CLEAR_STATE_COMPLETE = 4,  // cleared with every challenge
    };
    // Kinds an area's badge leaves out.
    static constexpr int MISSION_TYPE_SKIPPED_LOW = 98;
    static constexpr int MISSION_TYPE_SKIPPED_HIGH = 99;
    static constexpr int AREA_DISP_TYPE_SKIPPED = 99;
    static constexpr int COST_TYPE_ITEM = 20;
    static constexpr int MIN_REPEAT_COUNT = 1;
    static constexpr int MIN_USE_DIA_COUNT = 0;
    static constexpr int MAX_USE_DIA_COUNT = 100;

    MissionUtils() = default;
    ~MissionUtils() override = default;

    // A null mission is never cleared, new or next.
    static bool isClearMission(const MissionMst* mission);
    // No record of the id at all.
    static bool isNewMission(const MissionMst* mission);
    // A main-story mission that is new or not cleared.
    static bool isNextMission(const MissionMst* mission);
    static bool isClearChallenge(const MissionMst* mission, int challengeNo);
    // Challenges 1, 2, 3 in turn: the first number the mission lacks answers
    // whether the mission is cleared; an uncleared one answers false.
    static bool isCompleteChallenge(const MissionMst* mission);
    static int GetClearStateOfMissionMst(const MissionMst* mission);
    // The badge of an area plate over its dungeons' missions; 0 for null.
    static int GetClearStateOfAreaMst(const AreaMst* area);

    // The mission's terms ask for the hero (deck limit kind 1).
    static bool isNeedHero(const MissionMst* mission);
    // One of the mission's first-party deck rows brings a guest.
    static bool isGuestEntry(const MissionMst* mission);
    static bool isGuestFriendExist() { return false; }
    static std::string getMissionFixPt() { return "0"; }
    static void drawMissionListParts(GameScene*, const MissionMst*) {}
    // The area's first picture from the bound archives, autoreleased; null
    // when the area, its picture or the texture is missing.
    static GameSprite* getDungeonBaseSprite(int areaId);

    // The dialog for what the departure check found lacking; false (nothing
    // shown) for a kind it does not know, so the caller goes on.
    static bool DisplayDialogToLackCost(GameScene* scene, int dialogId, int lackKind, const std::string& title,
                                        const std::string& message);

    static int getMissionRepeatMinRepeatCount() { return MIN_REPEAT_COUNT; }
    // The define table's cap, lowered by what the last mission's item costs
    // allow; never below the minimum (a run the items cannot pay is refused
    // by the start's own cost check, not by a cap under the minimum).
    static int getMissionRepeatMaxRepeatCount();
    static int getMissionRepeatMinUseDiaCount() { return MIN_USE_DIA_COUNT; }
    static int getMissionRepeatMaxUseDiaCount() { return MAX_USE_DIA_COUNT; }
};
