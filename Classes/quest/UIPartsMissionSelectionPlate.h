#pragma once
#include <string>

#include "quest/UIPartsBase.h"

class GameScene;
class GameSprite;
class MissionMst;
class UserClearMissionInfo;
namespace engine {
class Node;
}

// A mission's plate in every mission list: its background by mission type
// or plate kind, frame, name, badge, deck-limit icons, challenge stars with
// the loupe that opens the requirement screen, costs and number.
class UIPartsMissionSelectionPlate : public UIPartsBase<UIPartsMissionSelectionPlate> {
public:
    static constexpr float NEXT_X = 60, NEXT_DOWN = 4;
    static constexpr float NEW_X = 54, NEW_DOWN = 6;
    static constexpr float REQUIREMENT_SUB_HEADER_OFFSET = 175.0f;
    static constexpr float LOUPE_TOUCH_SCALE = 1.5f;
    static constexpr int MAX_STARS = 3;
    static constexpr int MAX_DECK_LIMIT_ICONS = 2;

    // The clear record may be null; it is kept, not drawn. The base layer is
    // handed to the requirement screen.
    static UIPartsMissionSelectionPlate* Create(GameScene* scene, MissionMst* mission,
                                                UserClearMissionInfo* clearRecord, int baseLayer);

    void BuildUI() override;
    void MakeNeedLayoutMap(UICacheOwner* scene) override;

    // The background frame a mission gets: by mission type, then plate kind.
    static std::string getBackgroundFrame(int missionType, int plateKind);
    // The cost shown for a mission: 0 for a trial mission with every
    // challenge complete.
    static int getShownCost(const MissionMst* mission, int amount);

    // What the loupe's tap does: the confirm sound and the requirement screen.
    void onTouchLoupe();

    const MissionMst* getMissionMst() const { return _mission.get(); }
    UserClearMissionInfo* getClearRecord() const { return _clearRecord.get(); }
    int getBaseLayer() const { return _baseLayer; }
    // Null before BuildUI or without "quest_frame_base".
    GameSprite* getBackground() const { return _background; }
    engine::Node* getLoupeTouchNode() const { return _loupeTouch; }

protected:
    friend class UIPartsBase<UIPartsMissionSelectionPlate>;
    UIPartsMissionSelectionPlate();

private:
    void drawBadge();
    void drawDeckLimits();
    void drawChallenges();
    void drawCosts();
    void drawNumber(const std::string& text, const std::string& rectName);

    engine::RefPtr<MissionMst> _mission;
    engine::RefPtr<UserClearMissionInfo> _clearRecord;
    int _baseLayer = 0;
    GameSprite* _background = nullptr;   // a child
    engine::Node* _loupeTouch = nullptr;  // a child of the background
};
