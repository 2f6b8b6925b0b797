#include "core/Director.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "core/ActionManager.h"
#include "core/EventDispatcher.h"
#include "core/GLView.h"
#include "core/NotificationCenter.h"
#include "core/Scene.h"
#include "core/Scheduler.h"
#include "gl/GLContext.h"
#include "render/GLRenderBackend.h"
#include "render/Renderer.h"

namespace engine {

const char* Director::EVENT_AFTER_VISIT = "director_after_visit";
const char* Director::EVENT_AFTER_UPDATE = "director_after_update";
const char* Director::EVENT_BEFORE_UPDATE = "director_before_update";

namespace {
const char* kTag = "director";
// Each drain at shutdown frees what the one before handed on; a chain deeper
// than this is a node that re-adds itself, not a teardown.
constexpr int kShutdownDrainRounds = 64;
}

Director* Director::getInstance() {
    // Never destroyed: nodes may outlive any teardown order and still ask for it.
    static Director* instance = new Director();
    return instance;
}

Director::Director() { createServices(); }

Director::~Director() { releaseServices(); }

void Director::createServices() {
    _scheduler = new Scheduler();
    _actionManager = new ActionManager();
    _actionManager->scheduleOn(_scheduler, Scheduler::PRIORITY_SYSTEM);
    _eventDispatcher = new EventDispatcher();
    _renderer = new Renderer();
    _glBackendInstalled = false;
}

void Director::releaseServices() {
    // Break the node <-> service reference cycles (managers retain their
    // targets, nodes retain their managers) before letting go.
    if (_actionManager) {
        _actionManager->removeAllActions();
        _actionManager->unscheduleFrom();
        _actionManager->release();
        _actionManager = nullptr;
    }
    if (_scheduler) {
        _scheduler->unscheduleAll();
        _scheduler->removeAllFunctionsToBePerformedInMainThread();
        _scheduler->release();
        _scheduler = nullptr;
    }
    if (_eventDispatcher) {
        _eventDispatcher->removeAllEventListeners();
        _eventDispatcher->release();
        _eventDispatcher = nullptr;
    }
    delete _renderer;
    _renderer = nullptr;
}

void Director::shutdown() {
    // Queued commands may belong to nodes that are about to go.
    if (_renderer) _renderer->clear();
    endAllScenes();
    // An object the pool releases can hand others to it (a node its owner's
    // destructor takes off a parent goes to the pool): no frame follows to
    // drain those, so the pool is drained until it stays empty.
    AutoreleasePool* pool = AutoreleasePool::getInstance();
    for (int round = 0; round < kShutdownDrainRounds && pool->size() > 0; ++round) drainPool();
    if (pool->size() > 0)
        ENGINE_LOGE(kTag, "%zu objects still in the autorelease pool after %d drains at shutdown", pool->size(),
                    kShutdownDrainRounds);
    if (_glView) {
        _glView->release();
        _glView = nullptr;
    }
}

void Director::resetForTests() {
    Director* d = getInstance();
    d->shutdown();
    d->releaseServices();
    d->createServices();
    d->_animationInterval = 1.0 / 60.0;
    d->_animating = true;
    d->_paused = false;
    d->_nextDeltaTimeZero = false;
    d->_totalFrames = 0;
    d->_deltaTime = 0;
    d->_contentScaleFactor = 1.0f;
    NotificationCenter::getInstance()->removeAllObservers();
    d->drainPool();
}

void Director::setScheduler(Scheduler* scheduler) {
    if (!scheduler || scheduler == _scheduler) return;
    scheduler->retain();
    if (_actionManager) _actionManager->unscheduleFrom();
    if (_scheduler) _scheduler->release();
    _scheduler = scheduler;
    if (_actionManager) _actionManager->scheduleOn(_scheduler, Scheduler::PRIORITY_SYSTEM);
}

void Director::setActionManager(ActionManager* manager) {
    if (!manager || manager == _actionManager) return;
    manager->retain();
    if (_actionManager) {
        _actionManager->unscheduleFrom();
        _actionManager->release();
    }
    _actionManager = manager;
    _actionManager->scheduleOn(_scheduler, Scheduler::PRIORITY_SYSTEM);
}

void Director::setOpenGLView(GLView* view) {
    if (view == _glView) return;
    if (view) view->retain();
    if (_glView) _glView->release();
    _glView = view;
    if (_renderer) _renderer->setProjectionMatrix(getProjectionMatrix());
    updateRenderBackend();
}

void Director::updateRenderBackend() {
    if (!_renderer) return;
    const bool drawable = _glView && _glView->hasGLContext();
    if (drawable && !_glBackendInstalled && _renderer->getRecordingBackend()) {
        _renderer->setBackend(std::make_unique<GLRenderBackend>());
        _glBackendInstalled = true;
    } else if (!drawable && _glBackendInstalled) {
        _renderer->setBackend(nullptr);
        _glBackendInstalled = false;
    }
}

// ---------------------------------------------------------------- scene stack

void Director::queueChange(Pending kind, Scene* scene, int level) {
    if (scene) scene->retain();
    _pending.push_back({kind, scene, level});
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        ENGINE_LOGE(kTag, "runWithScene: null scene");
        return;
    }
    queueChange(Pending::Run, scene, 0);
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        ENGINE_LOGE(kTag, "pushScene: null scene");
        return;
    }
    queueChange(Pending::Push, scene, 0);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        ENGINE_LOGE(kTag, "replaceScene: null scene");
        return;
    }
    queueChange(Pending::Replace, scene, 0);
}

void Director::popScene() { queueChange(Pending::Pop, nullptr, 0); }

void Director::popToRootScene() { popToSceneStackLevel(1); }

void Director::popToSceneStackLevel(int level) {
    if (level < 1) {
        ENGINE_LOGE(kTag, "popToSceneStackLevel: level %d below 1; use end()", level);
        return;
    }
    queueChange(Pending::PopTo, nullptr, level);
}

void Director::end() { queueChange(Pending::End, nullptr, 0); }

void Director::applyPendingSceneChange() {
    if (_pending.empty()) return;
    std::vector<Change> changes;
    changes.swap(_pending);

    // First the stack, all requests in order; then one switch of the running
    // scene, so a scene that was only on top between two requests of the same
    // frame is never entered.
    RefVector<Scene> left;
    auto popTop = [&]() {
        left.pushBack(_sceneStack.back());
        _sceneStack.popBack();
    };
    for (Change& c : changes) {
        switch (c.kind) {
            case Pending::Run:
                if (_sceneStack.empty()) {
                    _sceneStack.pushBack(c.scene);
                } else {
                    ENGINE_LOGE(kTag, "runWithScene: a scene already runs; use replaceScene");
                }
                break;
            case Pending::Push:
                _sceneStack.pushBack(c.scene);
                break;
            case Pending::Pop:
                if (_sceneStack.empty()) {
                    ENGINE_LOGW(kTag, "popScene: no scene to pop");
                } else {
                    popTop();
                }
                break;
            case Pending::PopTo:
                while (_sceneStack.size() > static_cast<size_t>(c.level)) popTop();
                break;
            case Pending::Replace:
                if (!_sceneStack.empty()) popTop();
                _sceneStack.pushBack(c.scene);
                break;
            case Pending::End:
                while (!_sceneStack.empty()) popTop();
                break;
        }
        if (c.scene) c.scene->release();
    }

    Scene* top = _sceneStack.empty() ? nullptr : _sceneStack.back();
    std::set<Scene*> cleaned;
    if (top != _runningScene) {
        RefPtr<Scene> old(_runningScene);
        if (old) {
            old->onExitTransitionDidStart();
            old->onExit();
            if (!_sceneStack.contains(old.get())) {
                old->cleanup();
                cleaned.insert(old.get());
            }
        }
        if (top) top->retain();
        if (_runningScene) _runningScene->release();
        _runningScene = top;
    }
    // Scenes that left the stack without being the running one were already
    // off stage; they only need their actions and schedules dropped.
    for (Scene* s : left) {
        if (s == _runningScene || _sceneStack.contains(s) || cleaned.count(s)) continue;
        if (s->isRunning()) s->onExit();
        s->cleanup();
        cleaned.insert(s);
    }
    if (top && !top->isRunning()) {
        top->onEnter();
        top->onEnterTransitionDidFinish();
    }
}

void Director::endAllScenes() {
    for (Change& c : _pending) {
        if (c.scene) c.scene->release();
    }
    _pending.clear();
    RefPtr<Scene> old(_runningScene);
    if (old) {
        _runningScene->release();
        _runningScene = nullptr;
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        old->cleanup();
    }
    RefVector<Scene> stack(_sceneStack);
    _sceneStack.clear();
    for (Scene* s : stack) {
        if (s == old.get()) continue;
        if (s->isRunning()) s->onExit();
        s->cleanup();
    }
}

// ---------------------------------------------------------------- frame loop

void Director::mainLoop() { mainLoop(static_cast<float>(_animationInterval)); }

void Director::mainLoop(float dt) {
    if (!_animating) {
        drainPool();
        return;
    }
    applyPendingSceneChange();

    if (_nextDeltaTimeZero) {
        dt = 0;
        _nextDeltaTimeZero = false;
    }
    _deltaTime = std::max(0.0f, dt);  // also turns NaN into 0

    // Held for the frame: a callback may swap the services.
    RefPtr<Scheduler> scheduler(_scheduler);
    RefPtr<EventDispatcher> dispatcher(_eventDispatcher);
    dispatcher->dispatchCustomEvent(EVENT_BEFORE_UPDATE);
    if (!_paused) scheduler->update(_deltaTime);
    dispatcher->dispatchCustomEvent(EVENT_AFTER_UPDATE);

    // Commands queued since the last render (a render texture drawn or saved
    // from an update) are kept: they execute first in this frame.
    _renderer->setProjectionMatrix(getProjectionMatrix());
    updateRenderBackend();
    RefPtr<GLView> view(_glView);
    GLContext::FrameScope frame;  // the draws of the frame ask for a current context once
    const bool drawing = view && view->hasGLContext() && view->makeContextCurrent();
    if (drawing) {
        if (GLRenderBackend* gl = GLRenderBackend::from(_renderer))
            gl->setScreenViewport(view->getViewPortRect(), view->getScaleX(), view->getScaleY());
    }
    if (_runningScene) {
        RefPtr<Scene> scene(_runningScene);
        scene->visit(_renderer, Mat4::identity(), 0);
    }
    _renderer->render();
    if (drawing) view->swapBuffers();
    dispatcher->dispatchCustomEvent(EVENT_AFTER_VISIT);

    ++_totalFrames;
    drainPool();
}

void Director::drainPool() { AutoreleasePool::getInstance()->clear(); }

void Director::setAnimationInterval(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        ENGINE_LOGE(kTag, "animation interval %g is not a positive time; kept %g", seconds, _animationInterval);
        return;
    }
    _animationInterval = seconds;
}

void Director::startAnimation() { _animating = true; }
void Director::stopAnimation() { _animating = false; }
void Director::pause() { _paused = true; }
void Director::resume() { _paused = false; }

// ---------------------------------------------------------------- sizes

Size Director::getWinSize() const { return _glView ? _glView->getDesignResolutionSize() : Size::ZERO; }

Size Director::getWinSizeInPixels() const { return getWinSize() * _contentScaleFactor; }

Size Director::getVisibleSize() const { return _glView ? _glView->getVisibleSize() : Size::ZERO; }

Vec2 Director::getVisibleOrigin() const { return _glView ? _glView->getVisibleOrigin() : Vec2(); }

Rect Director::getSafeAreaRect() const { return _glView ? _glView->getSafeAreaRect() : Rect::ZERO; }

void Director::setContentScaleFactor(float scale) {
    if (!(scale > 0) || !std::isfinite(scale)) {
        ENGINE_LOGE(kTag, "content scale factor %g is not positive; ignored", scale);
        return;
    }
    _contentScaleFactor = scale;
}

Vec2 Director::convertToGL(const Vec2& uiPoint) const { return Vec2(uiPoint.x, getWinSize().height - uiPoint.y); }

Vec2 Director::convertToUI(const Vec2& glPoint) const { return Vec2(glPoint.x, getWinSize().height - glPoint.y); }

Mat4 Director::getProjectionMatrix() const {
    Size s = getWinSize();
    if (!(s.width > 0) || !(s.height > 0)) return Mat4::identity();
    return Mat4::orthographic(0, s.width, 0, s.height, -1024, 1024);
}

}  // namespace engine
