#pragma once
#include <functional>
#include <string>

#include "base/Ref.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The one way scenes change: run the first scene, push, pop, pop to the root
// and replace, each optionally behind a fade-out and a fade-in drawn by
// ScreenFader on the given layer (game screens use the scene transition
// layer).
//
// One switch at a time: while a switch is under way every new request is
// refused (a refused push or replace does not keep its scene). A switch
// without fades happens on the next scheduler tick, never inside the
// caller's frame; the engine's director then shows the new scene when it
// applies its scene changes at the start of the following frame. Every
// switch ends in finish(), exactly once, whatever the fader was doing when
// it was asked for.
class SceneManager {
public:
    static constexpr const char* SWITCH_KEY = "switch_scene";

    static SceneManager* getInstance();

    // Hands the first scene to the director; no flag changes.
    void runWithScene(engine::Scene* scene);
    // Each returns false when refused because a switch is under way.
    bool pushScene(engine::Scene* scene, engine::Node* layer, bool fadeOut, bool fadeIn);
    bool popScene(engine::Node* layer, bool fadeOut, bool fadeIn);
    bool popToRootScene(engine::Node* layer, bool fadeOut, bool fadeIn);
    // The whole stack gives way to the scene.
    bool replaceScene(engine::Scene* scene, engine::Node* layer, bool fadeOut, bool fadeIn);

    // Runs action behind the fades asked for, then finish().
    void switchScene(engine::Node* layer, std::function<void()> action, bool fadeOut, bool fadeIn);
    // Ends the switch: both flags clear, the pending scene let go.
    void finish();

    // Both flags live in ui (SceneSwitchFlags), where layers and touch
    // components read them; this is their only writer.
    bool isSwitching() const;
    bool isSwitching4TouchComponent() const;
    // A scene with a change pending keeps touch components away meanwhile.
    void setOnSwitching4TouchComponent();
    engine::Scene* getPendingScene() const { return _pendingScene.get(); }
    // A debug aid that does nothing in this build.
    void dumpSceneStack() const {}

    // The developer stress tester's switch; nothing in the game sets it.
    bool isMonkeyMode() const { return _monkeyMode; }
    void setMonkeyMode(bool on) { _monkeyMode = on; }

    // True while a fade-less switch waits for its tick under the "switch_scene" key.
    bool isSwitchScheduled() const;
    // Idle again, nothing pending, nothing scheduled.
    void resetForTests();

private:
    SceneManager();
    engine::RefPtr<engine::Node> _switchTarget;  // scheduler target of the fade-less switch
    engine::RefPtr<engine::Scene> _pendingScene;
    bool _monkeyMode = false;
};
