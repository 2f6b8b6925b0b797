#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "scene/EventReturnCode.h"
#include "scene/GameScene.h"

class AreaMst;
class MissionMst;
class UIPartsMissionSelectionPlate;

// The mission list of one dungeon (15300): the missions as plates, the box
// and cost checks of a touched plate with their dialogs, the stamina refill,
// the story events of the dungeon and of the chosen mission, and the way on
// to the two-party editor, the mission check or the helper choice. A story
// scene hands back to it through CEventReturnCode, so a finished dungeon
// event never plays again on that entry.
class MissionSelectScene : public GameScene, public CEventReturnCode {
public:
    static constexpr int SCENE_ID = 15300;
    static constexpr int DUNGEON_SELECT_SCENE_ID = 15200;
    static constexpr int STORY_DUNGEON_BACK_SCENE_ID = 16505;
    static constexpr int HELPER_SELECT_SCENE_ID = 13000;
    static constexpr int UNIT_TOP_SCENE_ID = 2000;
    static constexpr int STORAGE_SCENE_ID = 8000;
    static constexpr int UNIT_BOX_EXTENSION_SCENE_ID = 3300;
    static constexpr int ITEM_BOX_EXTENSION_SCENE_ID = 3310;
    // Dialog ids of this screen.
    static constexpr int DIALOG_UNIT_BOX = 100;
    static constexpr int DIALOG_ITEM_BOX = 101;
    static constexpr int DIALOG_DIA_SHORT = 102;
    static constexpr int DIALOG_REFILL = 103;
    static constexpr int DIALOG_CHALLENGE_LIMIT = 104;
    static constexpr int DIALOG_COST_NOTICE = 120000;
    static constexpr int REFILL_USE_KIND = 5;
    static constexpr int PLATE_BASE_LAYER = 4;
    static constexpr int LIST_LAYER = 2;
    static constexpr int SCROLL_LAYER = 3;
    static constexpr float REFRESH_SECONDS = 60.0f;
    static constexpr float BGM_FADE_SECONDS = 0.13333334f;
    static constexpr float SLIDE_OUT_DELAY = 0.15f;
    // Ten characters or more take the long sub-header plate.
    static constexpr int LONG_NAME_CHARACTERS = 10;
    static constexpr const char* LAYOUT = "layout/mission/MissionSelect.csv";
    static constexpr const char* PLATE_LAYOUT = "layout/mission/MissionListParts.csv";

    // A non-zero dungeon id becomes UserState's last dungeon first.
    static MissionSelectScene* Create(int dungeonId);
    MissionSelectScene();
    ~MissionSelectScene() override;

    void initialize() override;
    void updateEvent() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }
    void noticeOK(int id) override;
    // Remembers whether the refill was answered without a server message.
    bool checkConnectResult() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;

    // The touch of a plate: the box check, then the cost check unless a
    // mission is already chosen.
    void onTouchPlate(MissionMst* mission, UIPartsMissionSelectionPlate* plate);

    // The dialog id for what the departure check found lacking (0: none of ours).
    static int lackDialogId(int lackKind);
    // The name's characters (UTF-8 code points), not its bytes, choose the plate.
    static bool usesLongSubHeader(const std::string& name);

    // --- state, for the screens and tests that follow it
    const AreaMst* getDungeon() const { return _dungeon.get(); }
    const engine::RefVector<MissionMst>& getMissions() const { return _missions; }
    const MissionMst* getChosenMission() const { return _chosen.get(); }
    const engine::RefVector<UIPartsMissionSelectionPlate>& getPlates() const { return _plates; }
    bool isEventStarted() const { return _eventStarted; }
    float getRefreshTimer() const { return _refreshTimer; }
    float getListHeight() const { return _listHeight; }
    int getPendingBoxScene() const { return _pendingBoxDialog; }
    bool isRefillPending() const { return _proceedAfterRefill; }
    bool isConfirmPending() const { return _proceedAfterConfirm; }

private:
    // True when a story or the tutorial took over.
    bool eventCheck();
    void loadMissions();
    void drawMissionList();
    void checkCost();
    void selectMission();
    void recoverStamina();
    void clearChoice();
    void leaveForBox(int sceneId);

    engine::RefPtr<AreaMst> _dungeon;
    engine::RefVector<MissionMst> _missions;
    engine::RefPtr<MissionMst> _chosen;
    engine::RefVector<UIPartsMissionSelectionPlate> _plates;
    bool _proceedAfterConfirm = false;
    bool _proceedAfterRefill = false;
    int _pendingBoxDialog = 0;
    bool _eventStarted = false;
    bool _listShown = false;
    bool _lastRequestGood = true;
    float _refreshTimer = REFRESH_SECONDS;
    float _listHeight = 0;
};
