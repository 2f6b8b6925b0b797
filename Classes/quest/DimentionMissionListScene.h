#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "scene/EventReturnCode.h"
#include "scene/GameScene.h"
#include "script/BaseEventScene.h"

class AreaMst;
class MissionMst;
class UIPartsMissionSelectionPlate;

namespace CChgEvent {
// The story block a chosen mission may play before it goes on.
class CMissonList {
public:
    BaseEventScene::CParam& getParam() { return _param; }
    const BaseEventScene::CParam& getParam() const { return _param; }

private:
    BaseEventScene::CParam _param;
};
}  // namespace CChgEvent

// The missions of one dimension area (16504), the latest area the player
// chose on the dimension gate: the missions as plates, the key counter of a
// key area, the cost check with its dialogs, the stamina refill, the
// mission's story and the way on to the two-party edit, the helper choice
// or the dimension mission check. An empty way, or an area the masters do
// not have, sends the player back to the dimension top.
class DimentionMissionListScene : public GameScene, public CEventReturnCode {
public:
    static constexpr int SCENE_ID = 16504;
    static constexpr int TOP_SCENE_ID = 16500;
    static constexpr int HELPER_SELECT_SCENE_ID = 16507;
    static constexpr int ITEM_SHOP_SCENE_ID = 3400;  // the shop of type 90
    static constexpr int LIST_LAYER = 2;
    static constexpr int SCROLL_LAYER = 3;
    static constexpr int PLATE_BASE_LAYER = 4;
    // Dialog ids: 99 + the lack kind.
    static constexpr int DIALOG_BASE = 99;
    static constexpr int DIALOG_CHALLENGE_LIMIT = 100;
    static constexpr int DIALOG_REFILL = 103;
    static constexpr int DIALOG_ITEM_SHORT = 104;
    static constexpr int REFILL_USE_KIND = 5;
    static constexpr int KEY_AREA_DISP_TYPE = 4;
    static constexpr int LONG_NAME_CHARACTERS = 10;
    static constexpr float BGM_FADE_SECONDS = 8.0f / 60.0f;
    static constexpr float POSSESSION_RIGHT = 430;
    static constexpr const char* LAYOUT = "layout/mission/MissionSelect.csv";
    static constexpr const char* PLATE_LAYOUT = "layout/mission/MissionListParts.csv";
    static constexpr const char* METAL_KEY_LABEL = "c_label_orange16_possession_key_silver.png";
    static constexpr const char* JEWEL_KEY_LABEL = "c_label_orange16_possession_key_gold.png";

    // A non-zero back id forgets the list's scroll position and is
    // remembered; 0 reuses the remembered one.
    static DimentionMissionListScene* Create(int backSceneId);
    static int getRememberedBackSceneID() { return m_snBackSceneID; }
    ~DimentionMissionListScene() override;

    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }
    bool checkConnectResult() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int) override {}
    void noticeOK(int id) override { GameScene::noticeOK(id); }
    bool touchBackPressed() override;

    void onTouchMissionPlate(MissionMst* mission, UIPartsMissionSelectionPlate* plate);
    // True when the mission may start: no cost dialog was raised.
    bool IsEntryMission(MissionMst* mission);
    void SelectMission();

    // The dialog of a lack kind (1 to 5), 0 for none.
    static int lackDialogId(int lackKind);
    static bool usesLongSubHeader(const std::string& name);
    // The possession label of a key item; empty for any other item.
    static std::string keyLabelOf(int itemId);

    // --- state, for tests
    const AreaMst* getArea() const { return _area.get(); }
    const engine::RefVector<MissionMst>& getMissions() const { return _missions; }
    const MissionMst* getChosenMission() const { return _chosen.get(); }
    const engine::RefVector<UIPartsMissionSelectionPlate>& getPlates() const { return _plates; }
    bool isEventStarted() const { return _eventFlg; }
    bool isProceedPending() const { return _proceed; }
    bool isRecoverySent() const { return _recoverySent; }
    int getConfirmResult() const { return _confirmResult; }
    float getListHeight() const { return _listHeight; }
    bool isLeftForTop() const { return _leftForTop; }
    // The key counter's label ("" when none is shown) and its count.
    const std::string& getKeyLabel() const { return _keyLabel; }
    int getKeyCount() const { return _keyCount; }

private:
    explicit DimentionMissionListScene(int backSceneId);
    void InitListSprites();
    void leaveForTop();

    static int m_snBackSceneID;

    engine::RefPtr<AreaMst> _area;
    engine::RefVector<MissionMst> _missions;
    engine::RefPtr<MissionMst> _chosen;
    engine::RefVector<UIPartsMissionSelectionPlate> _plates;
    CChgEvent::CMissonList _event;
    bool _recoverySent = false;
    bool _proceed = false;
    int _confirmResult = -1;
    bool _eventFlg = false;
    bool _leftForTop = false;
    bool _lastRequestGood = true;
    float _listHeight = 0;
    std::string _keyLabel;
    int _keyCount = 0;
};
