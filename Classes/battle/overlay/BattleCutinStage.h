#pragma once
#include "scene/GameScene.h"

class BattleManager;

// What the three cut-in overlays share: no connect, download or loading
// screen of their own, no header or footer, the sub-header on layer 71,
// and a tap handed to the battle's automatic-battle buttons, which stay
// reachable under the presentation.
class BattleCutinStage : public GameScene {
public:
    static constexpr int SUB_HEADER_LAYER = 71;
    // The layer the presentations draw on, and the figures' layer at rest.
    static constexpr int CUTIN_LAYER = 16;
    static constexpr int UNIT_LAYER = 6;

    explicit BattleCutinStage(BattleManager* manager);

    void onInitializeParams(InitializeParams& params) const override;
    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    // Accepted whatever the framework says: the tap must come back here.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    BattleManager* getBattleManager() const { return _manager; }

protected:
    BattleManager* _manager;  // not owned: the battle outlives its overlays
};
