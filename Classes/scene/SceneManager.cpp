/*
 * Runs every scene change through switchScene, which raises both switching flags, performs the
 * director call behind the chosen fades and ends in finish(). The push, pop and replace methods
 * test isSwitching() first, because _pendingScene and the fader serve one switch at a time.
 * finish() clears the flags and the pending scene, and so lets the next request in.
 */
#include "scene/SceneManager.h"

#include "base/Log.h"
#include "core/Director.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "core/Scheduler.h"
#include "ui/LayerManager.h"
#include "ui/SceneSwitchFlags.h"
#include "scene/ScreenFader.h"

using namespace engine;

namespace {
const char* kTag = "SceneManager";

const char* sceneName(Scene* scene) {
    return scene && !scene->getName().empty() ? scene->getName().c_str() : "scene";
}
}  // namespace

SceneManager* SceneManager::getInstance() {
    // Created on the heap, so no static destructor ends it at exit while a callback still holds
    // this.
    static SceneManager* instance = new SceneManager();
    return instance;
}

SceneManager::SceneManager() : _switchTarget(Node::create()) {}

bool SceneManager::isSwitching() const { return SceneSwitchFlags::isSwitching(); }
bool SceneManager::isSwitching4TouchComponent() const { return SceneSwitchFlags::isSwitching4TouchComponent(); }
// Raises the touch flag alone: isSwitching() is unaffected, so a scene change can still be
// requested. The next finish() clears it.
void SceneManager::setOnSwitching4TouchComponent() { SceneSwitchFlags::setSwitching4TouchComponent(true); }

void SceneManager::runWithScene(Scene* scene) {
    ENGINE_LOGI(kTag, "run first scene: %s", sceneName(scene));
    Director::getInstance()->runWithScene(scene);
}

bool SceneManager::pushScene(Scene* scene, Node* layer, bool fadeOut, bool fadeIn) {
    if (isSwitching() || !scene) return false;
    // The reference keeps the scene alive until the action runs, which may be many frames later
    // behind a fade.
    _pendingScene = scene;
    switchScene(layer, [this] { Director::getInstance()->pushScene(_pendingScene.get()); }, fadeOut, fadeIn);
    return true;
}

bool SceneManager::popScene(Node* layer, bool fadeOut, bool fadeIn) {
    if (isSwitching()) return false;
    switchScene(layer, [] { Director::getInstance()->popScene(); }, fadeOut, fadeIn);
    return true;
}

bool SceneManager::popToRootScene(Node* layer, bool fadeOut, bool fadeIn) {
    if (isSwitching()) return false;
    switchScene(layer, [] { Director::getInstance()->popToRootScene(); }, fadeOut, fadeIn);
    return true;
}

bool SceneManager::replaceScene(Scene* scene, Node* layer, bool fadeOut, bool fadeIn) {
    if (isSwitching() || !scene) return false;
    _pendingScene = scene;
    switchScene(
        layer,
        [this] {
            Director* director = Director::getInstance();
            // Popping to the root first leaves one scene for replaceScene to swap; without it the
            // scenes beneath the top would stay on the stack.
            director->popToRootScene();
            director->replaceScene(_pendingScene.get());
        },
        fadeOut, fadeIn);
    return true;
}

void SceneManager::switchScene(Node* layer, std::function<void()> action, bool fadeOut, bool fadeIn) {
    // Set before anything runs, so no path can finish before the switch has begun.
    LayerManager::getInstance()->resetScrollState();
    SceneSwitchFlags::setSwitching(true);
    SceneSwitchFlags::setSwitching4TouchComponent(true);

    if (!layer && (fadeOut || fadeIn)) {
        ENGINE_LOGW(kTag, "switch with fades but no layer to draw them on: switching without fades");
        fadeOut = fadeIn = false;
    }
    ScreenFader* fader = ScreenFader::getInstance();
    if (fadeOut && fadeIn) {
        fader->fadeOutAndIn(layer, std::move(action), [this] { finish(); });
    } else if (fadeOut) {
        fader->fadeOut(layer, [this, action = std::move(action)] {
            if (action) action();
            // No fade-in was asked for, so the cover is lifted at once after the change.
            ScreenFader::getInstance()->forceFadeIn();
            finish();
        });
    } else if (fadeIn) {
        // The screen is covered at once, so the change itself is not seen before the fade-in.
        fader->forceFadeOut(layer);
        if (action) action();
        // fadeIn does nothing on a screen that is not covered; the switch must end all the same.
        if (fader->isDrawing()) {
            fader->fadeIn(layer, [this] { finish(); });
        } else {
            finish();
        }
    } else {
        // Interval 0 and repeat 0 run the callback once, on the next tick.
        Director::getInstance()->getScheduler()->schedule(
            [this, action = std::move(action)](float) {
                if (action) action();
                finish();
            },
            _switchTarget.get(), 0.0f, 0, 0.0f, false, SWITCH_KEY);
    }
}

void SceneManager::finish() {
    SceneSwitchFlags::setSwitching(false);
    SceneSwitchFlags::setSwitching4TouchComponent(false);
    _pendingScene.reset();
}

bool SceneManager::isSwitchScheduled() const {
    return Director::getInstance()->getScheduler()->isScheduled(SWITCH_KEY, _switchTarget.get());
}

void SceneManager::resetForTests() {
    // Unscheduled before finish(), or a waiting push would run later with its pending scene
    // already released.
    Director::getInstance()->getScheduler()->unschedule(SWITCH_KEY, _switchTarget.get());
    finish();
    _monkeyMode = false;
}
