/*
 * Carries back presses and callback texts from Java threads to the main thread. The Java side
 * leaves a flag or a text, and the update scheduled by initialize() takes them once per frame, the
 * back press first. Until initialize() has run, whatever arrives stays pending.
 */
#include "app/NativeCallbackHandler.h"

#include "core/Director.h"
#include "core/Scheduler.h"
#include "scene/CQVideoPlayer.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"

using namespace engine;

NativeCallbackHandler* NativeCallbackHandler::sharedHandler() {
    // The instance is never deleted, so the scheduled lambda's captured pointer stays valid.
    static NativeCallbackHandler* instance = new NativeCallbackHandler();
    return instance;
}

void NativeCallbackHandler::initialize() {
    Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
    _initialized = true;
}

int NativeCallbackHandler::onCallback(const std::string& text) {
    std::lock_guard<std::mutex> lock(_textMutex);
    // Texts are joined by a line break: "a" and then "b" leave "a\nb" for one update.
    if (!_callbackText.empty()) _callbackText += "\n";
    _callbackText += text;
    _callbackPending = true;
    return 0;
}

void NativeCallbackHandler::update(float) {
    // Taken before it is acted on, so a press arriving meanwhile is not lost.
    if (_backPressed.exchange(false)) setSceneTouchBackBtn();
    if (_callbackPending) {
        std::string text;
        {
            // Text and flag are cleared under one lock, so a later text sets the flag again. The
            // lock ends before the video player is called.
            std::lock_guard<std::mutex> lock(_textMutex);
            text.swap(_callbackText);
            _callbackPending = false;
        }
        // The search is for a substring, so two finish reports within one frame reach the player
        // as one.
        if (text.find("videoFinishedCallback") != std::string::npos) {
            CQVideoPlayer::sharedVideoPlayer()->videoFinishedCallback();
        }
    }
}

void NativeCallbackHandler::setSceneTouchBackBtn() {
    auto* scene = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
    if (!scene || !scene->checkTouchEnable()) return;
    // Keeps the scene alive should its back key handling replace it as the running scene.
    RefPtr<GameScene> held(scene);
    GameScene::forceTouchTagEnable(LayerManager::LAYER_SUB_HEADER, GameScene::BACK_BUTTON_TAG);
    scene->onTouchAndroidBackKey();
    GameScene::forceTouchTagDisable();
}

void NativeCallbackHandler::resetForTests() {
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    {
        std::lock_guard<std::mutex> lock(_textMutex);
        _callbackText.clear();
        _callbackPending = false;
    }
    _backPressed = false;
    _initialized = false;
}
