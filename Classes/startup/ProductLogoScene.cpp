/*
 * Shows one picture that fades in, is held and fades out, then moves on to the title. updateEvent
 * runs one step of the state machine in checkState per call. The two fades are ended by action
 * callbacks that write _state, while the other steps advance it directly. A touch merely writes
 * MoveOn, so the scene change itself is made by checkState on a later update. _moved keeps that
 * change from being asked for twice.
 */
#include "startup/ProductLogoScene.h"

#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"

using namespace engine;

// Scenes autorelease themselves when built.
ProductLogoScene* ProductLogoScene::create() { return new ProductLogoScene(); }

ProductLogoScene::ProductLogoScene() {
    setName("ProductLogoScene");
    setMySceneID(SCENE_ID);
}

void ProductLogoScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 0;
    params.footerMode = 0;
}

void ProductLogoScene::onInitialize() { LayerManager::getInstance()->removeAllGameLayer(); }

void ProductLogoScene::onResume() { CommonUtils::outputLogCat("------------- ProductLogoScene::onResume"); }

void ProductLogoScene::updateEvent() { checkState(); }

void ProductLogoScene::checkState() {
    switch (_state) {
    case LogoState::Create:
        // Skip mode leaves before a sprite is made, so _logo is still null when MoveOn is reached;
        // that is why MoveOn tests it.
        if (_skipMode) {
            _state = LogoState::MoveOn;
            break;
        }
        _logo = FileManager::shared()->createSpriteFromCpk(LOGO_PATH);
        // A black 1x1 fill stands in for a picture that cannot be loaded, so the later states have
        // a node to run their actions on and keep the same timing.
        if (!_logo) _logo = GameSprite::createFill(1, 1, Color3B(0, 0, 0));
        _logo->setScale(1.0f);
        _logo->setAnchorPoint(Vec2(0.5f, 0.5f));
        _logo->setPosition(Vec2(CommonUtils::getScreenWidth() / 2, CommonUtils::getScreenHeight() / 2));
        // Starts transparent; otherwise the picture would show at full strength before the
        // fade-in.
        _logo->setOpacity(0);
        addChild(_logo, 0);
        _state = LogoState::FadeIn;
        break;
    case LogoState::FadeIn:
        // Started again on every update of the state; the first callback ends it.
        _logo->runAction(Sequence::create(FadeIn::create(_fadeTime), DelayTime::create(_afterFadeInDelay),
                                          CallFunc::create([this] {
                                              _logo->stopAllActions();
                                              _state = LogoState::Hold;
                                          })));
        break;
    case LogoState::ShowAtOnce:
        _logo->stopAllActions();
        _logo->runAction(FadeIn::create(0));
        _state = LogoState::Hold;
        break;
    case LogoState::Hold:
        // With _holdUpdates at 20, updates 1 to 20 raise the counter from 0 to 20, update 21
        // switches to FadeOut and update 22 starts the fade.
        if (_holdCounter < _holdUpdates) {
            ++_holdCounter;
        } else {
            _state = LogoState::FadeOut;
        }
        break;
    case LogoState::FadeOut:
        // Started on every update of the state; the first to end stops the
        // others (see StartupScene).
        _logo->runAction(Sequence::create(FadeOut::create(_fadeTime), DelayTime::create(_afterFadeOutDelay),
                                          CallFunc::create([this] {
                                              _logo->stopAllActions();
                                              _state = LogoState::FadedOut;
                                          })));
        break;
    case LogoState::FadedOut:
        _state = LogoState::MoveOn;
        break;
    case LogoState::MoveOn:
        if (_moved) break;  // the change is under way
        // After a tap a fade may still be running; its callback would set _state back to Hold or
        // FadedOut.
        if (_logo) _logo->stopAllActions();
        // Once: a missing title is logged, not retried every update.
        moveTitleScene();
        _moved = true;
        break;
    }
}

bool ProductLogoScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    // In Create there is no logo to cut short yet, and in MoveOn the change is already decided, so
    // a tap leaves both states alone.
    if (_state != LogoState::Create && _state != LogoState::MoveOn) _state = LogoState::MoveOn;
    return true;
}
