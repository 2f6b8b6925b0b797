#pragma once
#include <cstdint>
#include <deque>
#include <functional>

#include "base/Ref.h"
#include "base/Types.h"

namespace engine {
class Action;
class ActionManager;
class LayerColor;
class Node;
}  // namespace engine

// The full-screen colour fader. It draws a colour layer (the fade node, tag
// FADE_NODE_TAG, z-order 0) inside a given layer and fades it on an action
// manager of its own, stepped by the engine's scheduler at system priority
// before the scenes update; a scene that stops or pauses its own actions, or
// leaves the stage, does not stop a fade.
//
// Every fade runs the callbacks it is given. A fade asked for while another
// is drawn takes over from the current cover: it fades on from the cover's
// opacity, and the callbacks the interrupted fade had not run yet run at the
// moment it is interrupted (also when remove() or forceFadeIn() cut a fade
// short). So a caller waiting for a callback (the scene manager waits for
// the end of its switch) always gets it. Only fadeIn() with nothing drawn
// does nothing at all.
class ScreenFader {
public:
    // 0xFADEFADE as a node tag.
    static constexpr int FADE_NODE_TAG = static_cast<int>(0xFADEFADEu);
    static constexpr float DEFAULT_DURATION = 0.3f;

    static ScreenFader* getInstance();

    void setFadeColor(const engine::Color3B& color) { _fadeColor = color; }
    const engine::Color3B& getFadeColor() const { return _fadeColor; }
    void setFadeInDuration(float seconds) { _fadeInDuration = seconds; }
    void setFadeOutDuration(float seconds) { _fadeOutDuration = seconds; }
    // Both durations become half the given time.
    void setFadeDuration(float seconds);
    float getFadeInDuration() const { return _fadeInDuration; }
    float getFadeOutDuration() const { return _fadeOutDuration; }

    // The layer's fade node, created (fade colour, opacity 0) when absent.
    engine::LayerColor* getOrCreate(engine::Node* layer);
    // A layer is held and holds a fade node.
    bool isDrawing() const;
    // A fade action is under way.
    bool isFading() const;
    engine::Node* getLayer() const { return _layer.get(); }
    engine::LayerColor* getFadeNode() const;
    engine::ActionManager* getActionManager() const { return _actionManager; }

    // To full cover over the fade-out duration, then `then`; the cover stays.
    void fadeOut(engine::Node* layer, std::function<void()> then);
    // From the cover to clear over the fade-in duration, then `then`, then
    // the node goes. Nothing (and no callback) when no fade is drawn.
    void fadeIn(engine::Node* layer, std::function<void()> then);
    // Cover, `middle`, clear, `then`, and the node goes.
    void fadeOutAndIn(engine::Node* layer, std::function<void()> middle, std::function<void()> then);
    // Covered at once (a running fade keeps running).
    void forceFadeOut(engine::Node* layer);
    // Clear at once: stops the fade and removes the node.
    void forceFadeIn();
    // Removes the fade node (with clean-up) from the held layer and lets the
    // layer go.
    void remove();

    // Back to the state of a new fader: nothing drawn, black, 0.3 s each.
    void resetForTests();

private:
    ScreenFader();
    // The director's scheduler may have been replaced since the last fade.
    void ensureScheduled();
    // Stops the running fade; its callbacks still to come run now, and so do
    // those of any fade they start.
    void interrupt();
    static constexpr int kMaxInterruptRounds = 32;
    // Stops the running fade and hands back its callbacks still to come.
    std::deque<std::function<void()>> stopRunning();
    // The node a new fade runs on: the held fade node when it is on `layer`,
    // else a fresh node on `layer` at the cover's opacity.
    engine::LayerColor* takeOver(engine::Node* layer);
    void hold(engine::Node* layer);
    void runFade(engine::LayerColor* node, engine::Action* sequence);
    // Runs the next callback of the fade `token`, when that fade still runs;
    // false when it no longer does.
    bool step(uint64_t token);

    engine::RefPtr<engine::Node> _layer;
    engine::Color3B _fadeColor = engine::Color3B::BLACK;
    float _fadeInDuration = DEFAULT_DURATION;
    float _fadeOutDuration = DEFAULT_DURATION;
    engine::ActionManager* _actionManager = nullptr;  // never freed, like the fader
    // Callbacks of the running fade not run yet, in order.
    std::deque<std::function<void()>> _pending;
    uint64_t _token = 0;  // names the running fade
};
