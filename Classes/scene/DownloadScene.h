#pragma once
#include "base/Ref.h"
#include "scene/GameScene.h"

class ProgressBar;
class StringLabel;
class SystemWindow2;

// Shown on the loading layer while a stage waits for file downloads and archive
// installs: a band with "CONNECT", or for a large download (30 files and
// more) a taller band with "DOWNLOAD", a progress bar, a notice window and
// the percentage. A failure hides the layer and opens the retry notice
// -10000 ("CONNECT_ERROR", after more than two retries "CONNECT_ERROR2").
// Once the file loader and the installer have both finished it stays 20
// more frames, so the full bar is seen, and pops.
class DownloadScene : public GameScene {
public:
    static constexpr int FINISH_FRAMES = 20;
    static constexpr int LARGE_DOWNLOAD_FILES = 30;
    static constexpr int RETRY_NOTICE_ID = -10000;
    static constexpr const char* NOTICE_FONT = "HiraKakuProN-W6";

    DownloadScene();
    ~DownloadScene() override;

    void setParentScene(GameScene* parent) { _parentScene = parent; }
    void initialize() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool isCheckConnectResult() const override { return false; }
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    bool isLargeDownload() const { return _large; }
    bool isFinished() const { return _finished; }
    ProgressBar* getProgressBar() const { return _progressBar.get(); }
    StringLabel* getPercentLabel() const { return _percentLabel; }

private:
    engine::RefPtr<ProgressBar> _progressBar;
    bool _finished = false;
    int _popCountdown = 0;
    StringLabel* _percentLabel = nullptr;  // a child of the loading layer
    bool _large = false;
    GameScene* _parentScene = nullptr;  // not owned
    engine::RefPtr<SystemWindow2> _noticeWindow;
    bool _popped = false;
};
