/*
 * Builds the title screen from its layout and turns a tap, a button press or a quit answer into
 * one scene change. initialize empties the layers, then loads the sheet and the layout;
 * setLayoutControl draws the part for each control name it knows. updateEvent counts updates, and
 * onTouchBegan holds that count against a threshold before it looks at the tap. The ways out share
 * _moved, which is raised once and not lowered here, so a second tap during a fade finds the
 * screen already leaving. Players begun by startAnime stay in _players for the destructor.
 */
#include "startup/TitleScene.h"

#include "constants/TextConstants.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "player/InformationParameter.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "rules/GameUtils.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "lib/cri/FileManager.h"
#include "ui/LayerManager.h"
#include "scene/SceneUtils.h"
#include "common/Talvessa2JNI.h"
#include "startup/TitleInfoScene.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {
const Color3B kWhite(255, 255, 255);
constexpr int kAlignBottomLeft = 7;
}  // namespace

// Scenes autorelease themselves when built.
TitleScene* TitleScene::create() { return new TitleScene(); }

TitleScene::TitleScene() {
    setName("TitleScene");
    setMySceneID(SCENE_ID);
}

TitleScene::~TitleScene() {
    // Only this screen's players: the next screen may already run its own.
    SSAnimeList* list = SSAnimeList::shared();
    for (SSAnime* player : _players) list->removeAnime(player);
}

void TitleScene::initialize() {
    // Clearing comes before any drawing: run later, it would also remove the version text added
    // below.
    clearLayersButTransition();
    setMultipleTouchEnable(false);
    loadSpriteFrame(LABEL_SHEET_PLIST, LABEL_SHEET_PNG);
    loadLayout(LAYOUT_PATH);
    _frameCounter = 0;
    AdxSoundPlayer::shared()->playResourceBgm(BGM_TITLE);
    GraphicUtils::drawString(VERSION_LAYER, CommonUtils::getProjectVersion(), 15,
                             static_cast<float>(getScreenHeight() - 53), static_cast<float>(getScreenWidth()), 20,
                             kWhite, kAlignBottomLeft, 20, 0, true, true, 0);
}

void TitleScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    LayerManager* layers = LayerManager::getInstance();
    const Rect& r = control->rect;
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    if (control->name == "title_logo") {
        GraphicUtils::fillRect(PICTURE_LAYER, x, y, w, h, kWhite, 0, 0);
        GameSprite* picture = FileManager::shared()->createSpriteFromCpk(PICTURE_PATH);
        // Without the picture the tap still needs its target.
        if (!picture) picture = GameSprite::createFill(w, h, Color3B(40, 40, 64));
        picture->setAnchorPoint(Vec2(0.5f, 0.5f));
        // Centred on the canvas, not on the control's rectangle, which only sizes the white fill
        // and the plain fallback.
        picture->setPosition(Vec2(getGameCanvasWidth() / 2, getGameCanvasHeight() / 2));
        picture->setTag(PICTURE_TAG);
        layers->addChild(PICTURE_LAYER, 0, picture);
    } else if (control->name == "title_bg") {
        if (GameSprite* logo = FileManager::shared()->createSpriteFromCpk(PRODUCT_LOGO_PATH)) {
            logo->setAnchorPoint(Vec2(0.5f, 1.0f));
            logo->setPosition(Coord::UItoCCS(Vec2(getGameCanvasWidth() / 2, 200)));
            layers->addChild(LOGO_LAYER, 0, logo);
        }
    } else if (control->name == "start_btn") {
        // The title animation takes the middle of the visible screen; the control's own rectangle
        // serves only the prompt below.
        startAnime(TITLE_ANIME_FILE, TITLE_ANIME, getScreenStartX() + getScreenWidth() / 2,
                   getScreenStartY() + getScreenHeight() / 2, 1);
        const float cx = x + w / 2, cy = y + h / 2;
        // The prompt waits 0.7 s and sits at the middle of the control: x 200 and w 240 give cx
        // 320. The centre is captured by value, so the delayed call does not depend on control.
        runAction(Sequence::create(DelayTime::create(TOUCH_ANIME_DELAY), CallFunc::create([this, cx, cy] {
                                       startAnime(TOUCH_ANIME_FILE, TOUCH_ANIME, cx, cy, 2);
                                   })));
    } else if (control->name == "info_btn") {
        SpriteButton::createLargeBtnWithSpriteFrameName(
            BUTTON_LAYER, x, y, INFO_LABEL, INFO_LABEL,
            [this] {
                if (_moved) return;
                playOkSe();
                leaveTo(INFO_SCENE_ID, false);
            },
            0);
    } else if (control->name == "transfer_btn") {
        SpriteButton::createLargeBtnWithSpriteFrameName(
            BUTTON_LAYER, x, y, RESTORATION_LABEL, RESTORATION_LABEL,
            [this] {
                if (_moved) return;
                playOkSe();
                // Built here rather than through leaveTo because setParam has to reach the menu
                // before the change, so this path checks and sets _moved itself.
                TitleInfoScene* menu = TitleInfoScene::create();
                menu->setParam(true);
                _moved = true;
                changeScene(menu);
            },
            0);
    }
}

void TitleScene::startAnime(const std::string& file, const std::string& animation, float x, float y, int z) {
    if (SSAnime* player = GameUtils::createEffectSpriteStudio(file, animation, x, y, PICTURE_LAYER, z, 0, 0, 1.0f))
        _players.pushBack(player);
}

void TitleScene::leaveTo(int id, bool fadeBlack) {
    if (_moved) return;
    GameScene* next = SceneUtils::getGameScene(id);
    // An id without a scene leaves _moved down, so the screen goes on taking taps.
    if (!next) return;
    _moved = true;
    if (fadeBlack) {
        changeSceneWithFadeBlack(next);
    } else {
        changeScene(next);
    }
}

void TitleScene::updateEvent() { ++_frameCounter; }

void TitleScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Once initialize has run, a clear here would wipe the picture, logo and buttons.
    if (!isInitialized()) clearLayersButTransition();
}

void TitleScene::clearLayersButTransition() {
    // The fade into this screen may still run on the transition layer.
    LayerManager* layers = LayerManager::getInstance();
    // Two ranges leave out one layer: the first ends just below LAYER_SCENE_TRANSITION, the second
    // begins just above it.
    layers->removeAllChildren(LayerManager::LAYER_BOTTOM, LayerManager::LAYER_SCENE_TRANSITION - 1);
    layers->removeAllChildren(LayerManager::LAYER_SCENE_TRANSITION + 1, LayerManager::LAYER_COUNT - 1);
}

bool TitleScene::onTouchBegan(Touch* touch, Event* event) {
    // After 59 updates the touch is refused, after 60 it is accepted. A refused touch does not
    // reach the base class either.
    if (_frameCounter < TOUCH_AFTER_UPDATES) return false;
    GameScene::onTouchBegan(touch, event);
    if (!_moved && isTouchTag(touch, PICTURE_LAYER, PICTURE_TAG)) {
        AdxSoundPlayer* sound = AdxSoundPlayer::shared();
        sound->stopBgm();
        sound->playSeAlloc(START_SE, false, false);
        // The notice screens open in title mode.
        InformationParameter::shared()->setMode(0);
        leaveTo(NEXT_SCENE_ID, true);
    }
    // Claimed also when the tap misses the picture or the screen is already leaving.
    return true;
}

void TitleScene::onTouchAndroidBackKey() {
    if (_moved || isConnect()) return;
    playCancelSe();
    changeConfirmScene(CONFIRM_EXIT, getText(EXIT_TEXT_KEY));
}

void TitleScene::confirmAnswerYes(int id) {
    // The id given to changeConfirmScene comes back with the answer, so answers to other questions
    // are ignored.
    if (id != CONFIRM_EXIT) return;
    playOkSe();
    leaveTo(APP_EXIT_SCENE_ID, true);
}

void TitleScene::confirmAnswerNo(int id) {
    if (id == CONFIRM_EXIT) playCancelSe();
}
