#pragma once
#include <string>
#include <vector>

#include "scene/GameScene.h"

class MissionMst;
class UIPartsMissionSelectionPlate;
class UserMissionScoreInfo;

// The top of the Quelhun ranking mode (35000). While the mode runs (state 1)
// it lists the held missions with the player's rank and best score or time,
// the held period and a ranking button; in states 2 and 3 a navigator with a
// ranking button stands in place of the list. A plate's tap checks the boxes
// and the cost (an orb refill for premium currency is offered) and goes on
// to the mode's helper list or the two-party edit.
class QuelhunListScene : public GameScene {
public:
    static constexpr int SCENE_ID = 35000;
    static constexpr int BACK_SCENE_ID = 33000;
    static constexpr int HELPER_LIST_SCENE_ID = 35010;
    static constexpr int NAVI_BACKGROUND_SCENE_ID = 33000;
    static constexpr int TOP_LAYER = 71;
    static constexpr int ORB_GAUGE_TYPE = 42;
    static constexpr int BASE_LAYER = 1;
    static constexpr int BUTTON_LAYER = 2;
    static constexpr int LIST_LAYER = 3;
    static constexpr int SCROLL_LAYER = 4;
    static constexpr int PLATE_KIND = 5;
    static constexpr int MASK_ALPHA = 180;
    static constexpr int MASK_Z = 100;
    static constexpr int TIME_MISSION_KIND = 12;
    static constexpr int RANK_SHOWN_MAX = 999999;
    static constexpr int REFILL_USE_KIND = 7;
    // Dialog ids of the entry check.
    static constexpr int DIALOG_DIA_SHORT = 100;
    static constexpr int DIALOG_REFILL = 101;
    static constexpr const char* MASK_NAME = "quelhun_base_mask";
    static constexpr const char* LAYOUT = "layout/quelhun/QuelhunSelect.csv";
    static constexpr const char* PLATE_LAYOUT = "layout/quelhun/QuelhunListParts.csv";
    static constexpr const char* NAVI_LAYOUT = "layout/duriviz/DurivizEachTop.csv";
    // The period's box and its label's right end.
    static constexpr float PERIOD_X = 341, PERIOD_Y = 220, PERIOD_W = 162, PERIOD_H = 18;
    static constexpr float PERIOD_LABEL_Y = 217;
    static constexpr int PERIOD_ALIGN = 9;
    static constexpr int PERIOD_FONT_SIZE = 18;

    QuelhunListScene();
    ~QuelhunListScene() override;

    // --- texts, also for tests and the fuzz target
    // "〜" and the period with "/" for "-", less its last three characters
    // (the seconds); a text of fewer than three characters is kept whole.
    static std::string makePeriodText(const std::string& period);
    // "-" without a record or rank; the rank; above 999999 "999999+".
    static std::string makeRankText(const UserMissionScoreInfo* record);
    // The dialog id for a lack kind of the cost check, 0 for none of ours.
    static int lackDialogId(int lackKind);

    // --- stages
    void initConnect() override;
    void setLayoutControl(LayoutControl* control) override;
    void initSubHeader() override;
    void initialize() override;
    void updateEvent() override {}
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    bool touchBackPressed() override;
    bool checkConnectResult() override;
    void confirmAnswerYes(int id) override { _confirmResult = id; }
    void confirmAnswerNo(int) override {}

    // --- own operations
    void drawList();
    void drawNaviCharacter();
    void pushRankingWebview();
    // False when a cost dialog was shown.
    bool isEntryMission(const MissionMst* mission);
    void missionStart();
    // What a plate's tap does.
    void onTouchPlate(const MissionMst* mission);

    // --- state, for tests
    const std::vector<UIPartsMissionSelectionPlate*>& getPlates() const { return _plates; }
    int getChosenMissionID() const { return _chosenMissionId; }
    int getConfirmResult() const { return _confirmResult; }
    bool isRefillSent() const { return _refillSent; }
    int getContentHeight() const { return _contentHeight; }
    bool isNaviDrawn() const { return _naviDrawn; }

private:
    void drawPeriod();
    void showFirstTime(int entryDungeonId);
    void drawRow(const MissionMst* mission, const engine::Vec2& at);

    std::vector<UIPartsMissionSelectionPlate*> _plates;  // on their layer
    int _confirmResult = -1;
    int _chosenMissionId = 0;
    bool _refillSent = false;
    bool _naviDrawn = false;
    int _contentHeight = 0;
};
