#pragma once
#include "base/Ref.h"
#include "scene/GameScene.h"

class BattleManager;

// The give-up question pushed over the battle menu (14002): a window with
// the (arena) give-up text, yes and no over a dark mask. Yes ends automatic
// repetition and sets the battle's give-up flag once; the menu then closes
// itself and the battle host ends the mission as a loss.
class MissionBattleGiveupScene : public GameScene {
public:
    static constexpr int SCENE_ID = 14002;
    static constexpr int LAYER = 56;
    static constexpr int TAG_YES = 2211;
    static constexpr int TAG_NO = 2212;
    static constexpr int MASK_ALPHA = 180;
    static constexpr const char* LAYOUT = "layout/mission/layout_mission_giveup.csv";

    explicit MissionBattleGiveupScene(BattleManager* manager = nullptr);

    void setParam(bool arena) { _arena = arena; }
    bool isArena() const { return _arena; }

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override {}
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;

    // The two answers, as their buttons do; each closes once.
    void answerYes();
    void answerNo();
    // The text key of the question for the arena flag.
    const char* confirmTextKey() const;
    bool isClosed() const { return _closed; }

private:
    void close();

    engine::RefPtr<BattleManager> _manager;
    bool _arena = false;
    bool _closed = false;
};
