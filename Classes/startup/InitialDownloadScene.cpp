/*
 * Shows a running download and closes itself once the archive installer reports the end. The
 * constructor collects and shuffles the unit tips, and whether it found any decides how initialize
 * lays out the screen. From then on updateEvent drives the work frame by frame: it steps the tip
 * states, lets checkRetry poll the installer, and writes the percentage. When checkRetry sets
 * _closing, those three stop and updateEvent only counts down to the pop.
 */
#include "startup/InitialDownloadScene.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "constants/ColorPalette.h"
#include "lib/cri/CriFileInstaller.h"
#include "master/DownloadMstFile.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "player/UserFontSetting.h"
#include "rules/GameUtils.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileLoader.h"
#include "lib/cri/FileManager.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/ProgressBar.h"
#include "ui/StringLabelList.h"
#include "rules/UnitIllustView.h"

using namespace engine;

namespace {

const char* kTag = "InitialDownloadScene";
constexpr int kAlignTopLeft = 1;
constexpr int kAlignTopCentre = 2;
constexpr int kAlignTopRight = 3;

// Text in the screen's own face; the player's font comes back after.
template <class F>
StringLabelList* inScreenFont(F draw) {
    UserFontSetting* fonts = UserFontSetting::shared();
    fonts->setFontName(InitialDownloadScene::FONT);
    StringLabelList* label = draw();
    fonts->resetFont();
    return label;
}

}  // namespace

// Scenes autorelease themselves when built.
InitialDownloadScene* InitialDownloadScene::create() { return new InitialDownloadScene(); }

// The generator is a function-local static, so it is built and seeded on the first call and keeps
// its sequence from one scene to the next.
std::mt19937& InitialDownloadScene::tipRandom() {
    static std::mt19937 random([] {
        std::random_device device("default");
        return device();
    }());
    return random;
}

// Has to be called before a scene is constructed to affect its order, since the constructor does
// the shuffling.
void InitialDownloadScene::seedTipShuffle(uint32_t seed) { tipRandom().seed(seed); }

// The base gets the sub-header layer, while this class draws on its own _layer, which starts as
// LAYER.
InitialDownloadScene::InitialDownloadScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setName("InitialDownloadScene");
    setMySceneID(SCENE_ID);
    // Only comments whose unit has its full illustration in the archives.
    for (UnitExplainMst* tip : UnitExplainMstList::shared()->getDownloadCommnetList()) {
        if (CommonUtils::existsFile(GameUtils::getUnitIllsImageFromResource(tip->getUnitID(), "full")))
            _tips.emplace_back(tip);
    }
    // With no usable tip, _showTips stays false and the state stays TIP_IDLE: updateEvent then
    // skips the slideshow, and initialize puts the logo in the middle. This also means createTip
    // is only reached with a non-empty list.
    if (!_tips.empty()) {
        shuffleTips(_tips, tipRandom());
        _showTips = true;
        _tipState = TIP_CREATE;
    }
}

InitialDownloadScene::~InitialDownloadScene() {
    DownloadMstFileList::shared()->saveVersion();
    _progressBar.reset();
}

void InitialDownloadScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 0;
    params.footerMode = 0;
}

void InitialDownloadScene::initialize() {
    FileManager* files = FileManager::shared();
    // The sheet comes first because the gauge's frames are later looked up in it by name.
    files->loadSpriteFrames(SHEET_PLIST, SHEET_PNG);
    FileLoader::shared()->setConnectStartFlg(true);
    LayerManager* layers = LayerManager::getInstance();
    layers->clear(_layer, false);
    _showProgress = true;

    const float canvasWidth = static_cast<float>(CommonUtils::getGameCanvasWidth());
    const float canvasHeight = static_cast<float>(CommonUtils::getGameCanvasHeight());
    if (GameSprite* background = files->createSpriteFromCpk(BACKGROUND_PATH)) {
        background->setAnchorPoint(Vec2(0.5f, 0.5f));
        background->setPositionUI(canvasWidth / 2, canvasHeight / 2);
        layers->addChild(_layer, 0, background);
    }
    if (GameSprite* logo = files->createSpriteFromCpk(LOGO_PATH)) {
        logo->setAnchorPoint(Vec2(0.5f, 1.0f));
        if (_showTips) {
            logo->setPositionUI(LOGO_TIPS_X, LOGO_TIPS_Y);
            logo->setScale(LOGO_TIPS_SCALE);
        } else {
            logo->setPositionUI(canvasWidth / 2, LOGO_Y);
        }
        layers->addChild(_layer, 0, logo);
        _logo.reset(logo);
    }

    // The parameter has to be set before this runs. Any value but 2, including the initial 0,
    // gives the resource title.
    const std::string title = getText(_param == 2 ? "MST_DOWNLOAD" : "RESOURCE_DOWNLOAD");
    _titleLabel.reset(inScreenFont([&] {
        StringLabelList* label = GraphicUtils::drawString(_layer, title, canvasWidth / 2, 858, COLOR_WHITE,
                                                          kAlignTopCentre, 26, 0, true);
        label->setZorder(100);
        return label;
    }));

    GameSprite* frame = GameSprite::createWithSpriteFrameName(GAUGE_FRAME);
    GameSprite* bar = GameSprite::createWithSpriteFrameName(GAUGE_BAR);
    _progressBar.reset(ProgressBar::create(85, 897, 0, 0, _layer, 0, 0, false, frame, bar));
    // The screen works without a gauge: updateProgress tests for it and still writes the
    // percentage.
    if (_progressBar) {
        _progressBar->setBaseSize(368, 25);
        _progressBar->setBarScaleY(1.2f);
    } else {
        ENGINE_LOGW(kTag, "no gauge: the sprite frame %s is not loaded", GAUGE_BAR);
    }

    GraphicUtils::drawString(_layer, getText("INITIAL_DOWNLOAD_NOTICE1"), canvasWidth / 2, 1010, COLOR_WHITE,
                             kAlignTopCentre, 24, 4, true);
    GraphicUtils::drawString(_layer, getText("INITIAL_DOWNLOAD_NOTICE2"), canvasWidth / 2, 1038, COLOR_WHITE,
                             kAlignTopCentre, 24, 4, true);

    // Under the gauge's right end; a screen too short for that line takes it
    // up to its own bottom edge, so the figure stays whole.
    const float percentY = std::min(PERCENT_Y, canvasHeight - PERCENT_ROOM);
    // A canvas 960 high puts the line at 930; from a height of 985 up it stays at 955. The text is
    // empty until the first updateProgress.
    _percentLabel.reset(inScreenFont([&] {
        return GraphicUtils::drawString(_layer, "", 500, percentY, COLOR_WHITE, kAlignTopRight, 25, 0, true);
    }));
}

void InitialDownloadScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Brings back the layer that checkRetry hides before opening the error notice.
    LayerManager::getInstance()->setVisible(_layer, true);
}

void InitialDownloadScene::onSceneInvisible() {
    LayerManager::getInstance()->clear(_layer, false);
    FileLoader::shared()->clear();
}

void InitialDownloadScene::openConnectErrorNotice() {
    ENGINE_LOGW(kTag, "notice %d: CONNECT_ERROR", NOTICE_CONNECT_ERROR);
    changeNoticeScene(NOTICE_CONNECT_ERROR, getText("CONNECT_ERROR"), false, std::string());
}

// ---------------------------------------------------------------- tips

void InitialDownloadScene::setTipOpacity(int opacity) {
    // Remembered as well as applied, because the fades compute their next step from _tipOpacity.
    // Parts that do not exist are skipped.
    _tipOpacity = opacity;
    if (_unitView && _unitView->getSprite()) _unitView->getSprite()->setOpacity(static_cast<uint8_t>(opacity));
    if (_unitNameLabel) _unitNameLabel->setOpacity(opacity);
    if (_dialogSprite) _dialogSprite->setOpacity(static_cast<uint8_t>(opacity));
    if (_tipLabel) _tipLabel->setOpacity(opacity);
}

// Builds the tip at _tipIndex. The illustration is made anew each time, while the frame and the
// two labels are created once and then reused with new text.
void InitialDownloadScene::createTip() {
    if (_tipIndex < 0 || _tipIndex >= static_cast<int>(_tips.size())) _tipIndex = 0;
    UnitExplainMst* tip = _tips[_tipIndex].get();
    const UnitMst* unit = UnitMstList::shared()->getObject(tip->getUnitID());

    // The old picture goes with its view: left on the layer, every tip would
    // add one more sprite for as long as the download runs.
    if (_unitView) {
        // The picture and its view are removed separately, so removing the view alone is not
        // enough.
        if (GameSprite* old = _unitView->getSprite()) old->removeFromParent();
        _unitView->removeFromParent();
    }
    UnitIllustSettings* settings = UnitIllustSettings::create();
    settings->setScale(0.95f);
    settings->setDispAnchor(0);
    settings->setLoadResourceFlg(true);
    _unitView.reset(UnitIllustView::create(_layer, unit, Vec2(TIP_UNIT_X, TIP_UNIT_Y), settings));
    addChild(_unitView.get());

    // A frame that could not be drawn stays null, so it is tried again with the next tip.
    if (!_dialogSprite) {
        _dialogSprite.reset(GraphicUtils::drawGameImage(DIALOG_FRAME, _layer, false, 30, 650, 1));
        if (!_dialogSprite) ENGINE_LOGW(kTag, "no tip frame: the sprite frame %s is not loaded", DIALOG_FRAME);
    }
    const std::string name = unit ? unit->getUnitName() : std::string();
    if (_unitNameLabel) {
        _unitNameLabel->changeString(name);
    } else {
        _unitNameLabel.reset(inScreenFont([&] {
            StringLabelList* label =
                GraphicUtils::drawString(_layer, name, 50, 675, COLOR_WHITE, kAlignTopLeft, 20, 0, true);
            label->setZorder(2);
            return label;
        }));
    }
    if (_tipLabel) {
        _tipLabel->changeString(tip->getDownloadComment());
    } else {
        _tipLabel.reset(GraphicUtils::drawString(_layer, tip->getDownloadComment(), 50, 714, 340, 60, COLOR_WHITE,
                                                 kAlignTopLeft, 20, 0, true, true, 2));
    }
    // A new tip starts unseen and with a fresh count. Setting the opacity last covers the new
    // illustration and the reused parts alike, so the text does not show before the picture.
    _displayCounter = 0;
    setTipOpacity(0);
}

void InitialDownloadScene::checkUnitInfoState() {
    // One state is handled per frame. A full turn takes 1 frame to create, 51 to fade in, 182 to
    // show, 51 to fade out and 1 to move on, 286 in all.
    switch (_tipState) {
        case TIP_CREATE:
            createTip();
            _tipState = TIP_FADE_IN;
            break;
        case TIP_FADE_IN:
            // 255 / 5 gives 51 steps. The clamp keeps the value within the byte that setTipOpacity
            // casts it to.
            setTipOpacity(std::min(_tipOpacity + TIP_OPACITY_STEP, 255));
            if (_tipOpacity >= 255) _tipState = TIP_SHOW;
            break;
        case TIP_SHOW:
            // The counter goes from 0 to 181 in 181 frames, and the next frame starts the fade.
            if (_displayCounter > TIP_SHOW_FRAMES) {
                _tipState = TIP_FADE_OUT;
            } else {
                ++_displayCounter;
            }
            break;
        case TIP_FADE_OUT:
            setTipOpacity(std::max(_tipOpacity - TIP_OPACITY_STEP, 0));
            if (_tipOpacity <= 0) _tipState = TIP_NEXT;
            break;
        case TIP_NEXT:
            ++_tipIndex;
            // After the last tip the show begins again in the same order; the list is not shuffled
            // anew. A single tip simply repeats.
            if (_tipIndex >= static_cast<int>(_tips.size())) _tipIndex = 0;
            _tipState = TIP_CREATE;
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- install

void InitialDownloadScene::checkRetry(float dt) {
    CriFileInstaller* installer = CriFileInstaller::shared();
    // While a retry is pending, the installer is not polled and no stall time is added. The retry
    // fires when the wait drops below 0, not at 0: with frames of 0.25 s, a delay of 1 s fires on
    // the fifth.
    if (_retryWait >= 0) {
        // A retry is due: the wait runs on the frame time, so no frame blocks.
        _retryWait -= dt;
        if (_retryWait < 0) {
            installer->retry();
            ++_retryCount;
        }
        return;
    }
    // Read before checkInstall, so it holds the state from before that call. It counts only if
    // checkInstall then returns false.
    const bool error = installer->isError();
    // Progress clears both the stall time and the retry count, so the limit applies to failures in
    // a row, not to the whole download.
    if (installer->checkInstall()) {
        _stallTime = 0;
        _retryCount = 0;
    } else {
        _stallTime += dt;
        bool retry = error;
        // A stall of 5 s is treated like an error. The time starts over, so the next attempt gets
        // its own full limit.
        if (_stallTime >= STALL_LIMIT) {
            _stallTime = 0;
            retry = true;
        }
        if (retry) {
            // The count goes up when a retry is sent, not when it is scheduled. Failures met at
            // counts 0, 1 and 2 are retried; the next, at 3, opens the notice, and the count
            // returns to 0 for another round.
            if (_retryCount < RETRY_MAX) {
                _retryWait = RETRY_DELAY;
            } else {
                LayerManager::getInstance()->setVisible(_layer, false);
                removeMask();
                openConnectErrorNotice();
                _retryCount = 0;
            }
            return;
        }
    }
    if (installer->isFinished()) {
        _retryCount = 0;
        // The installer may go on reporting that it is finished, so this flag lets the countdown
        // be set only once.
        if (!_finishedOnce) {
            _finishedOnce = true;
            _closing = true;
            _closeCountdown = CLOSE_FRAMES;
        }
    }
}

void InitialDownloadScene::updateProgress() {
    CriFileInstaller* installer = CriFileInstaller::shared();
    // updateEvent calls this after checkRetry, so the frame that starts the closing still writes
    // its percentage.
    const float percent = CommonUtils::getPercent(static_cast<float>(installer->count()),
                                                  static_cast<float>(installer->finishCount()));
    if (_progressBar) _progressBar->setPercent(percent);
    // Rounded down, so 99.7 shows as "99%" and the text does not reach 100 early.
    _percentText = std::to_string(static_cast<int>(std::floor(percent))) + "%";
    if (_percentLabel) _percentLabel->changeString(_percentText);
}

void InitialDownloadScene::updateEvent() {
    if (_closing) {
        // The countdown starts on the frame after the finish is seen: from 20 it reaches 0 on the
        // 20th closing frame, which pops the scene.
        if (_closeCountdown > 0) --_closeCountdown;
        if (_closeCountdown == 0 && !_popped) {
            // Updates may still arrive after the pop is requested, and this flag keeps a second
            // popScene from closing the scene below.
            _popped = true;
            _tipState = TIP_IDLE;
            if (_unitView) _unitView->setVisible(false);
            // The picture is hidden apart from its view, just as createTip removes the two
            // separately.
            if (_unitView && _unitView->getSprite()) _unitView->getSprite()->setVisible(false);
            if (_unitNameLabel) _unitNameLabel->setIsVisible(false);
            if (_dialogSprite) _dialogSprite->setVisible(false);
            if (_tipLabel) _tipLabel->setIsVisible(false);
            popScene();
        }
        return;
    }
    if (_showTips) checkUnitInfoState();
    checkRetry(getDeltaTime());
    if (_showProgress) updateProgress();
}
