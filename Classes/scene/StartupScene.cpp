#include "scene/StartupScene.h"

#include "base/Log.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "player/LocalSaveData.h"
#include "player/UserConfigInfo.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "ui/LayerManager.h"
#include "scene/SceneUtils.h"
#include "ui/GameSprite.h"

using namespace engine;

StartupScene::StartupScene() {
    setName("StartupScene");
    setMySceneID(SCENE_ID);
}

void StartupScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 0;
    params.footerMode = 0;
}

void StartupScene::onInitialize() {
    LayerManager::getInstance()->removeAllGameLayer();
    // The saved options (0 to 10) as fractions, before the first sound plays.
    LocalSaveData::shared()->loadGameConfig();
    const UserConfigInfo* config = UserConfigInfo::shared();
    AdxSoundPlayer::shared()->setBgmVolume(config->getBgmVolPer());
    AdxSoundPlayer::shared()->setSeVolume(config->getSeVolPer());
    ENGINE_LOGI("StartupScene", "initialized (scene id %d)", SCENE_ID);
}

void StartupScene::updateEvent() { checkState(); }

void StartupScene::checkState() {
    switch (_state) {
    case LogoState::Create: {
        _logo = FileManager::shared()->createSpriteFromCpk(LOGO_PATH);
        if (!_logo) _logo = GameSprite::createFill(1, 1, Color3B(0, 0, 0));
        _logo->setScale(1.0f);
        _logo->setAnchorPoint(Vec2(0.5f, 0.5f));
        _logo->setPosition(Vec2(CommonUtils::getScreenWidth() / 2, CommonUtils::getScreenHeight() / 2));
        _logo->setOpacity(0);
        addChild(_logo, 0);
        enter(LogoState::FadeIn);
        break;
    }
    case LogoState::FadeIn:
        // Started again on every update of the state; the first callback ends it.
        _logo->runAction(Sequence::create(FadeIn::create(_fadeTime), CallFunc::create([this] {
                                              _logo->stopAllActions();
                                              enter(LogoState::Hold);
                                          })));
        break;
    case LogoState::ShowAtOnce:
        _logo->stopAllActions();
        _logo->runAction(FadeIn::create(0));
        enter(LogoState::Hold);
        break;
    case LogoState::Hold:
        if (_holdCounter < static_cast<int>(_holdTime * 60)) {
            ++_holdCounter;
        } else if (_tappedDuringHold) {
            _tappedDuringHold = false;
            _logo->runAction(FadeIn::create(0));
        } else {
            enter(LogoState::FadeOut);
        }
        break;
    case LogoState::FadeOut:
        // Started on every update of the state, like the fade-in; the first to
        // end stops the others, which would otherwise re-enter FadedOut one
        // frame after another and hold the move for as long again as the
        // fade-out took.
        _logo->runAction(Sequence::create(FadeOut::create(_fadeTime), DelayTime::create(_afterFadeDelay),
                                          CallFunc::create([this] {
                                              _logo->stopAllActions();
                                              enter(LogoState::FadedOut);
                                          })));
        break;
    case LogoState::FadedOut:
        enter(LogoState::MoveOn);
        break;
    case LogoState::MoveOn: {
        if (_moved) break;  // the change is under way
        if (_logo) _logo->stopAllActions();
        _moved = true;
        // The start-up screens stand above this one: the logos come by id, with the skip asked as a value.
        GameScene* next = SceneUtils::getGameScene(
            NEXT_SCENE_ID, _skipNext ? std::vector<int>{NEXT_SKIP_MODE} : std::vector<int>{});
        if (!next) {
            ENGINE_LOGE("StartupScene", "no scene for id %d (the middleware logos): registerStartupScenes() not called",
                        NEXT_SCENE_ID);
            break;
        }
        changeScene(next);
        break;
    }
    }
}

bool StartupScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    switch (_state) {
    case LogoState::FadeIn: enter(LogoState::ShowAtOnce); break;
    case LogoState::ShowAtOnce: enter(LogoState::Hold); break;
    case LogoState::Hold: _tappedDuringHold = true; break;
    case LogoState::FadeOut:
    case LogoState::FadedOut:
        _skipNext = true;
        enter(LogoState::MoveOn);
        break;
    default: break;
    }
    return true;
}
