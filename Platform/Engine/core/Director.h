#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Node;
class Renderer;
class Scene;
class Scheduler;

// Runs the frame loop and owns the scene stack and the per-frame services
// (scheduler, action manager, event dispatcher, renderer).
//
// Scene changes (runWithScene, push, pop, replace, popToRoot) are recorded and
// take effect at the start of the next mainLoop(), so a scene may ask to be
// replaced from inside its own callbacks. When a scene leaves the stack it gets
// onExit and cleanup; the scene that becomes the running one gets onEnter and
// onEnterTransitionDidFinish. A scene that stays on the stack below a pushed
// one only gets onExit (and onEnter again when it comes back). Several
// requests of one frame apply in order, and only the scene left on top is
// entered (pop-to-root then replace never enters the root).
//
// One mainLoop(dt): apply pending scene changes; "director_before_update";
// the scheduler (the director's action manager runs on it at system
// priority); "director_after_update"; visit the running scene into the
// renderer and render; "director_after_visit"; drain the autorelease pool.
#if TV2_DEV_CONSOLE
class Console;
#endif

class Director {
public:
    static const char* EVENT_AFTER_VISIT;    // "director_after_visit"
    static const char* EVENT_AFTER_UPDATE;   // "director_after_update"
    static const char* EVENT_BEFORE_UPDATE;  // "director_before_update"

    static Director* getInstance();
    // Ends every scene, empties the stack, drops the view and replaces the
    // scheduler, action manager, dispatcher and renderer with fresh ones;
    // drains the pool. Suites call it so each test starts from a clean
    // director. Whatever was scheduled on the old scheduler is gone.
    static void resetForTests();

    Scheduler* getScheduler() const { return _scheduler; }
    void setScheduler(Scheduler* scheduler);
    ActionManager* getActionManager() const { return _actionManager; }
    void setActionManager(ActionManager* manager);
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    Renderer* getRenderer() const { return _renderer; }

    GLView* getOpenGLView() const { return _glView; }
    // Retained; the window size (and so the projection) comes from its design
    // size. A view with a GL context makes the renderer draw through GL (the
    // view's viewport, cleared each frame); without one it only records.
    void setOpenGLView(GLView* view);

    // --- scene stack
    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    // Pops down to the given stack depth (1 = root).
    void popToSceneStackLevel(int level);
    void replaceScene(Scene* scene);
    // The scene currently shown; a pending change is applied by the next frame.
    Scene* getRunningScene() const { return _runningScene; }
    size_t getSceneStackSize() const { return _sceneStack.size(); }
    // Ends the running scene and empties the stack at the next frame.
    void end();

    // --- frame loop
    // One frame of dt seconds.
    void mainLoop(float dt);
    // One frame of the animation interval.
    void mainLoop();
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _animationInterval; }
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return _animating; }
    // A paused director skips the scheduler (no updates, actions or timers)
    // but still applies scene changes, draws and drains the pool.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    uint64_t getTotalFrames() const { return _totalFrames; }
    // The frame statistics overlay's switch; this platform draws no overlay.
#if TV2_DEV_CONSOLE
    // The engine's text console, made on first use and kept for the process.
    Console* getConsole();
#endif
    void setDisplayStats(bool on) { _displayStats = on; }
    bool isDisplayStats() const { return _displayStats; }
    float getDeltaTime() const { return _deltaTime; }
    // The next frame runs with dt 0 (after a long stall, so nothing jumps).
    bool isNextDeltaTimeZero() const { return _nextDeltaTimeZero; }
    void setNextDeltaTimeZero(bool zero) { _nextDeltaTimeZero = zero; }

    // --- sizes (design units unless stated)
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getSafeAreaRect() const;
    float getContentScaleFactor() const { return _contentScaleFactor; }
    void setContentScaleFactor(float scale);
    // UI space: view coordinates in design units with y down from the top.
    Vec2 convertToGL(const Vec2& uiPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;
    // Orthographic projection for the window size, used as the root transform.
    Mat4 getProjectionMatrix() const;

    // Autorelease pool drains in mainLoop; exposed for the host's shutdown.
    void drainPool();
    // Ends every scene at once (onExit, cleanup), empties the stack, drains
    // the pool and drops the view. The host calls it before exiting.
    void shutdown();

private:
    Director();
    ~Director();
    void createServices();
    void releaseServices();
    void applyPendingSceneChange();
    void endAllScenes();

    enum class Pending { Run, Push, Pop, PopTo, Replace, End };
    struct Change {
        Pending kind;
        Scene* scene;  // retained
        int level;
    };
    void queueChange(Pending kind, Scene* scene, int level);
    // Puts the GL backend in place while the view has a context, and the
    // recording one back when it lost it. A backend set by hand is kept.
    void updateRenderBackend();
    bool _glBackendInstalled = false;
    std::vector<Change> _pending;

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    Renderer* _renderer = nullptr;
    GLView* _glView = nullptr;

    RefVector<Scene> _sceneStack;
    Scene* _runningScene = nullptr;  // retained

    double _animationInterval = 1.0 / 60.0;
    bool _animating = true;
    bool _paused = false;
    bool _displayStats = false;
    bool _nextDeltaTimeZero = false;
    uint64_t _totalFrames = 0;
    float _deltaTime = 0;
    float _contentScaleFactor = 1.0f;
};

}  // namespace engine
