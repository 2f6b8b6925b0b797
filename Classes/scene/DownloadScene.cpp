/*
 * Draws a progress band on the loading layer and polls the file loader and the archive installer
 * once per update until both are done. initialize picks the small or the large form from the
 * number of queued files, and updateEvent then moves through loading, a short countdown and a
 * single pop. An error during loading opens the retry notice instead. Hiding the scene clears the
 * layer and the loader, both of which are shared singletons.
 */
#include "scene/DownloadScene.h"

#include <string>

#include "constants/ColorPalette.h"
#include "lib/cri/CriFileInstaller.h"
#include "player/UserFontSetting.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileLoader.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/GraphicUtils.h"
#include "ui/ProgressBar.h"
#include "ui/StringLabel.h"
#include "ui/SystemWindow.h"

namespace {
constexpr int kAlignTopLeft = 1;
constexpr int kAlignTopCentre = 2;
constexpr int kAlignTopRight = 3;
}  // namespace

DownloadScene::DownloadScene() {
    setName("DownloadScene");
    setDownloadFilesFlg(false);
    setLoadingFilesFlg(false);
}

DownloadScene::~DownloadScene() = default;

void DownloadScene::initialize() {
    FileLoader* loader = FileLoader::shared();
    loader->setConnectStartFlg(true);
    LayerManager::getInstance()->clear(LayerManager::LAYER_LOADING, true);
    // Decided once, because updateEvent relies on the same answer later: 29 files give the 64 high
    // band without a bar, 30 files the 96 high one with it.
    _large = loader->count() >= LARGE_DOWNLOAD_FILES;

    const float width = static_cast<float>(CommonUtils::getScreenWidth());
    const float half = CommonUtils::getScreenHeight() / 2.0f;
    GraphicUtils::fillRect(LayerManager::LAYER_LOADING, static_cast<float>(CommonUtils::getScreenStartX()), half - 32,
                           width, _large ? 96.0f : 64.0f, COLOR_BLACK, 0, 160);
    StringLabel::set(LayerManager::LAYER_LOADING, getText(_large ? "DOWNLOAD" : "CONNECT"),
                     CommonUtils::getGameCanvasWidth() / 2.0f, half - 8, COLOR_WHITE, kAlignTopCentre, 22);
    if (!_large) return;

    _progressBar = ProgressBar::create(width / 2 - 184, half + 34, LayerManager::LAYER_LOADING, 0);

    const float windowX = (width - 185) * 0.5f;
    const float windowY = half + 100;
    _noticeWindow = SystemWindow2::init(LayerManager::LAYER_LOADING, windowX, windowY, 185, 64, false);
    if (_noticeWindow) _noticeWindow->drawFrame();
    // The notice is drawn in its own face; the player's font comes back after.
    UserFontSetting* fonts = UserFontSetting::shared();
    fonts->setFontName(NOTICE_FONT);
    if (StringLabel* notice = StringLabel::set(LayerManager::LAYER_LOADING, getText("DOWNLOAD_NOTICE"), windowX + 8,
                                               windowY + 4, 169, 56, COLOR_WHITE, kAlignTopLeft, 12, NOTICE_FONT)) {
        notice->setLineSpacing(4);
        notice->enableShadow();
    }
    // The font name is shared state, so leaving it set would change text drawn later by others.
    fonts->resetFont();

    _percentLabel =
        StringLabel::set(LayerManager::LAYER_LOADING, "", width / 2 + 92, half + 50, COLOR_WHITE, kAlignTopRight, 10);
}

void DownloadScene::updateEvent() {
    // Runs before the early returns, so the parent is updated during the countdown and after the
    // pop too; the raw pointer must stay valid that long.
    if (_parentScene) _parentScene->updateEvent();  // the screen below keeps animating
    if (_popped) return;
    if (_finished) {
        // The countdown starts at 20 on the update that sees the end, so the twentieth update
        // after it pops; _popped keeps a further update from popping twice.
        if (--_popCountdown <= 0) {
            _popped = true;
            popScene();
        }
        return;
    }
    FileLoader* loader = FileLoader::shared();
    CriFileInstaller* installer = CriFileInstaller::shared();
    // Checked before completion, so a failed transfer is not taken for a finished one. A retry
    // count of 2 still gives the first text, 3 the second.
    if (loader->isError() || installer->isError()) {
        const std::string message = getText(loader->getRetryCnt() > 2 ? "CONNECT_ERROR2" : "CONNECT_ERROR");
        if (GameLayer* layer = LayerManager::getInstance()->get(LayerManager::LAYER_LOADING)) layer->setVisible(false);
        changeNoticeScene(RETRY_NOTICE_ID, message, false, std::string());
        return;
    }
    // Both must be done: a download done on the loader alone may still be
    // installing.
    if (!isNeedDownload()) {
        _finished = true;
        _popCountdown = FINISH_FRAMES;
    }
    if (_large) {
        // The total goes first, the finished count second. The label drops the fraction, so 99.9
        // reads 99%.
        const float percent = CommonUtils::getPercent(static_cast<float>(loader->count()),
                                                      static_cast<float>(loader->finishCount()));
        if (_progressBar) _progressBar->setPercent(percent);
        if (_percentLabel) _percentLabel->changeString(std::to_string(static_cast<int>(percent)) + "%");
    }
}

void DownloadScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (GameLayer* layer = LayerManager::getInstance()->get(LayerManager::LAYER_LOADING)) layer->setVisible(true);
}

void DownloadScene::onSceneInvisible() {
    LayerManager::getInstance()->clear(LayerManager::LAYER_LOADING, true);
    // The label went with the cleared layer; updateEvent tests this pointer before writing to it.
    _percentLabel = nullptr;
    FileLoader::shared()->clear();
}
