#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"

class GameSprite;
class ProgressBar;
class StringLabelList;
class UnitExplainMst;
class UnitIllustView;

// The full-screen download screen (scene id 17), pushed over the
// initialisation (masters, param 2) or the login (resources, param 1) while
// the archive installer runs: background, product logo, title line, gauge
// with its percentage and two notice lines, and, while it runs, a slideshow
// of unit illustrations with their download comments. It retries a stalled
// or failed install three times a second apart (a timer on the frame time:
// no frame waits), then reports "CONNECT_ERROR" with notice -10000, and pops
// 20 frames after the install first reports finished.
class InitialDownloadScene : public GameScene {
public:
    static constexpr int SCENE_ID = 17;
    static constexpr int LAYER = LayerManager::LAYER_WORK_FIRST;
    static constexpr int CLOSE_FRAMES = 20;
    static constexpr int RETRY_MAX = 3;
    static constexpr float RETRY_DELAY = 1.0f;  // seconds of frame time
    static constexpr float STALL_LIMIT = 5.0f;  // seconds without progress
    static constexpr int NOTICE_CONNECT_ERROR = -10000;

    static constexpr const char* SHEET_PLIST = "image/ui/common/common2.plist";
    static constexpr const char* SHEET_PNG = "image/ui/common/common2.png";
    static constexpr const char* BACKGROUND_PATH = "image/ui/common/loading_bg2.jpg";
    static constexpr const char* LOGO_PATH = "image/ui/title/tv2_logo_fix.png";
    static constexpr const char* GAUGE_FRAME = "loading_gauge_1.png";
    static constexpr const char* GAUGE_BAR = "loading_gauge_2.png";
    static constexpr const char* DIALOG_FRAME = "loading_dialog.png";
    static constexpr const char* FONT = "TT_RodinNTLG-EB.ttf";
    // The logo's place: the corner (scaled) beside the slideshow, else the middle.
    static constexpr float LOGO_TIPS_X = 130;
    static constexpr float LOGO_TIPS_Y = 40;
    static constexpr float LOGO_TIPS_SCALE = 0.4f;
    static constexpr float LOGO_Y = 300;
    static constexpr float PERCENT_Y = 955;
    // The percentage's line and a margin above the screen's bottom edge.
    static constexpr float PERCENT_ROOM = 30;

    // Tip states.
    enum TipState { TIP_IDLE = 0, TIP_CREATE = 1, TIP_FADE_IN = 2, TIP_SHOW = 3, TIP_FADE_OUT = 4, TIP_NEXT = 5 };
    static constexpr int TIP_SHOW_FRAMES = 180;
    static constexpr int TIP_OPACITY_STEP = 5;
    static constexpr float TIP_UNIT_X = 300;
    static constexpr float TIP_UNIT_Y = 370;

    static InitialDownloadScene* create();
    InitialDownloadScene();
    ~InitialDownloadScene() override;

    // The tips are shuffled by one process-wide generator, seeded once from
    // the platform's random device; a seed set here replaces that state.
    static void seedTipShuffle(uint32_t seed);
    // For each position i from 1 up, swaps it with a uniformly drawn
    // position in 0..i.
    template <class T>
    static void shuffleTips(std::vector<T>& list, std::mt19937& random) {
        for (size_t i = 1; i < list.size(); ++i) {
            std::uniform_int_distribution<size_t> pick(0, i);
            std::swap(list[i], list[pick(random)]);
        }
    }

    // 1: resources (from the login), 2: masters (from the initialisation).
    void setParam(int param) { _param = param; }
    int getParam() const { return _param; }

    void initialize() override;
    bool isCheckConnectResult() const override { return false; }
    void onInitializeParams(InitializeParams& params) const override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void initResourcesCpk() { _showProgress = true; }
    void initResourcesMst() {}

    int getRetryCount() const { return _retryCount; }
    bool isClosing() const { return _closing; }
    const std::string& getPercentText() const { return _percentText; }
    // The notice of the fourth failure in a row.
    virtual void openConnectErrorNotice();

    // The slideshow.
    bool isShowTips() const { return _showTips; }
    const std::vector<engine::RefPtr<UnitExplainMst>>& getTips() const { return _tips; }
    int getTipState() const { return _tipState; }
    int getTipOpacity() const { return _tipOpacity; }
    int getTipIndex() const { return _tipIndex; }
    int getDisplayCounter() const { return _displayCounter; }
    UnitIllustView* getUnitView() const { return _unitView.get(); }
    StringLabelList* getUnitNameLabel() const { return _unitNameLabel.get(); }
    StringLabelList* getTipLabel() const { return _tipLabel.get(); }
    GameSprite* getDialogSprite() const { return _dialogSprite.get(); }
    // What initialize drew.
    GameSprite* getLogo() const { return _logo.get(); }
    ProgressBar* getProgressBar() const { return _progressBar.get(); }
    StringLabelList* getPercentLabel() const { return _percentLabel.get(); }
    StringLabelList* getTitleLabel() const { return _titleLabel.get(); }

private:
    static std::mt19937& tipRandom();
    void checkRetry(float dt);
    void checkUnitInfoState();
    void createTip();
    void setTipOpacity(int opacity);
    void updateProgress();

    int _layer = LAYER;
    std::vector<engine::RefPtr<UnitExplainMst>> _tips;
    engine::RefPtr<ProgressBar> _progressBar;
    bool _closing = false;
    int _closeCountdown = CLOSE_FRAMES;
    engine::RefPtr<StringLabelList> _percentLabel;
    bool _showProgress = false;
    bool _finishedOnce = false;
    int _param = 0;
    float _stallTime = 0;
    bool _showTips = false;
    int _displayCounter = 0;
    int _tipIndex = 0;
    engine::RefPtr<UnitIllustView> _unitView;
    engine::RefPtr<StringLabelList> _unitNameLabel;
    engine::RefPtr<GameSprite> _dialogSprite;
    engine::RefPtr<StringLabelList> _tipLabel;
    int _tipState = TIP_IDLE;
    int _tipOpacity = 0;
    int _retryCount = 0;

    float _retryWait = -1;  // counting down to the next retry; below 0: none due
    std::string _percentText;
    bool _popped = false;
    engine::RefPtr<GameSprite> _logo;
    engine::RefPtr<StringLabelList> _titleLabel;
};
