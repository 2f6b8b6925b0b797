/*
 * Turns flags raised on other threads into calls on the running scene. Once initialize() has
 * registered it, the scheduler calls update() each frame, and a noted back press goes on to that
 * scene's back-key handler.
 */
#include "scene/NativeCallbackHandler.h"

#include "core/Director.h"
#include "core/Scheduler.h"
#include "scene/GameScene.h"

using namespace engine;

NativeCallbackHandler* NativeCallbackHandler::sharedHandler() {
    static NativeCallbackHandler* instance = new NativeCallbackHandler();
    return instance;
}

void NativeCallbackHandler::initialize() {
    Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
    _initialized = true;
}

int NativeCallbackHandler::onCallback(const std::string&) { return 0; }

void NativeCallbackHandler::update(float) {
    // Taken before it is acted on, so a press arriving meanwhile is not lost.
    if (_backPressed.exchange(false)) setSceneTouchBackBtn();
    if (_callbackPending) {
        _callbackText.clear();
        _callbackPending = false;
    }
}

void NativeCallbackHandler::setSceneTouchBackBtn() {
    auto* scene = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
    if (!scene || !scene->checkTouchEnable()) return;
    // The back-key handler may pop its own scene, as NoticeScene does, so this reference keeps the
    // scene alive until the call returns.
    RefPtr<GameScene> held(scene);
    GameScene::forceTouchTagEnable(71, -2000);
    scene->onTouchAndroidBackKey();
    GameScene::forceTouchTagDisable();
}

void NativeCallbackHandler::resetForTests() {
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    _callbackText.clear();
    _callbackPending = false;
    _backPressed = false;
    _initialized = false;
}
