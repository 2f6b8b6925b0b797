#pragma once
#include <vector>

#include "base/Ref.h"
#include "scene/GameScene.h"

class AreaMst;
class MissionMst;
class UIPartsMissionSelectionPlate;

// The missions of one laboratory dungeon (33100), UserState's last dungeon.
// A plate's tap checks the boxes and, unless every challenge of the mission
// is complete, its cost (a stamina refill for premium currency is offered);
// the mission goes on to the friends' helper list or the two-party edit.
class LaboratoryMissionSelectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 33100;
    static constexpr int BACK_SCENE_ID = 33000;
    static constexpr int NAVI_BACKGROUND_SCENE_ID = 33000;
    static constexpr int TOP_LAYER = 71;
    static constexpr int BASE_LAYER = 1;
    static constexpr int LIST_LAYER = 2;
    static constexpr int SCROLL_LAYER = 3;
    static constexpr int MASK_ALPHA = 180;
    static constexpr int MASK_Z = 100;
    static constexpr int REFILL_USE_KIND = 5;
    static constexpr int DIALOG_DIA_SHORT = 100;
    static constexpr int DIALOG_REFILL = 101;
    static constexpr const char* MASK_NAME = "lab_base_mask";
    static constexpr const char* LAYOUT = "layout/mission/MissionSelect.csv";
    static constexpr const char* PLATE_LAYOUT = "layout/mission/MissionListParts.csv";

    LaboratoryMissionSelectScene();
    ~LaboratoryMissionSelectScene() override;

    // The dialog id for a lack kind of the cost check, 0 for none of ours.
    static int lackDialogId(int lackKind);

    void initConnect() override;
    void initSubHeader() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void onSceneVisible() override;
    void updateEvent() override {}
    bool touchBackPressed() override;
    bool checkConnectResult() override;
    void confirmAnswerYes(int id) override { _confirmResult = id; }
    void confirmAnswerNo(int) override {}

    void drawList();
    // False when a cost dialog was shown.
    bool isEntryMission(const MissionMst* mission);
    void missionStart();
    void onTouchPlate(const MissionMst* mission);

    // --- state, for tests
    const AreaMst* getArea() const { return _area.get(); }
    const std::vector<UIPartsMissionSelectionPlate*>& getPlates() const { return _plates; }
    int getChosenMissionID() const { return _chosenMissionId; }
    int getConfirmResult() const { return _confirmResult; }
    bool isRefillSent() const { return _refillSent; }
    int getContentHeight() const { return _contentHeight; }

private:
    void showFirstTime();

    engine::RefPtr<AreaMst> _area;
    std::vector<UIPartsMissionSelectionPlate*> _plates;  // on their layer
    int _confirmResult = -1;
    int _chosenMissionId = 0;
    bool _refillSent = false;
    int _contentHeight = 0;
};
