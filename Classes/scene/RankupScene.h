#pragma once
#include "scene/GameScene.h"
#include "ui/LayerManager.h"

// Pushed over any screen that enters while a rank-up is owed: the screen
// dimmed on the first upper work layer and the "RANK_UP" text centred on the
// next. The first touch (on its beginning) pops it and clears the rank-up
// flag, so the screen below resumes its stages and is not interrupted again.
class RankupScene : public GameScene {
public:
    static constexpr int MASK_LAYER = LayerManager::LAYER_UPPER_WORK_FIRST;
    static constexpr int TEXT_LAYER = LayerManager::LAYER_UPPER_WORK_FIRST + 1;

    RankupScene();

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    bool isRankupScene() const override { return true; }
    bool isCheckConnectResult() const override { return false; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void updateEvent() override {}
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl*) override {}

private:
    bool _closed = false;
};
