#pragma once
#include <functional>
#include <string>
#include <vector>

#include "scene/GameScene.h"

// The question whether a running automatic repetition stops (12111), pushed
// over the battle or a result step: how far the repetition came, a window
// sized to that message and centred on the design height, yes and no. Yes
// ends the repetition; either answer closes and reaches the opener's
// callback when it gave one.
class MissionRepeatCancelCheckScene : public GameScene {
public:
    static constexpr int SCENE_ID = 12111;
    static constexpr int DIALOG_LAYER = 90;
    static constexpr int MASK_LAYER = 52;
    static constexpr int YES_TAG = -9999;
    static constexpr int NO_TAG = -9998;
    static constexpr float DESIGN_HEIGHT = 1136;

    // Where the window, the message and the buttons stand for a message height.
    struct Geometry {
        float windowX, windowY, windowWidth, windowHeight;
        float labelX, labelY;
        float yesX, noX, buttonY;
    };
    static Geometry layoutFor(float messageHeight);
    // The text keys of the message, in order, as the repeat settings choose.
    static std::vector<std::string> messageKeys();
    // The values the message's parameter tags read.
    static void setTextParams(bool resultFlg);

    MissionRepeatCancelCheckScene();

    void setResultFlg(bool on) { _resultFlg = on; }
    bool getResultFlg() const { return _resultFlg; }
    // true when the repetition was stopped.
    std::function<void(bool)> answerCallback;

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    void initSubHeader() override {}
    void updateEvent() override {}
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;

    // The two answers; each closes once.
    void answerYes();
    void answerNo();
    const Geometry& getGeometry() const { return _geometry; }

private:
    void createDialog();
    void close(bool stopped);

    bool _resultFlg = false;
    bool _closed = false;
    Geometry _geometry{};
};
