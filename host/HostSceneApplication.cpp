/*
 * Brings up one screen with the engine's director, layers and archives in place, then feeds it
 * scripted touches. Launch must finish before touches are played, since the screen's height and
 * the numbered layers are used from then on. Flicks, drags and long presses outlive the frame they
 * start in, so they wait in a held list that the next playTaps calls advance, while taps and
 * two-finger taps are sent whole. The two free functions put fills and text on the same layers.
 */
#include "HostSceneApplication.h"

#include "ViewTap.h"
#include "base/Log.h"

#include "common/CommonUtils.h"
#include "common/Screen.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "gl/GLContext.h"
#include "platform/FileUtils.h"
#include "base/Settings.h"
#include "label/Label.h"
#include "lib/cri/CriLibraryContextManager.h"
#include "scene/GameScene.h"
#include "scene/SceneManager.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace host {

bool HostSceneApplication::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    // A view set before launch is kept; one is created only when the director has none.
    if (!director->getOpenGLView()) director->setOpenGLView(GLView::create("talvessa2"));
    director->setAnimationInterval(1.0 / 60.0);
    director->getOpenGLView()->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
    // UI points flip against the window, as the launch sets it.
    Screen::setWindowSize(0, 0);
    LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
    // Plain file names (an edit box's default picture) resolve in the resource directory, as at launch.
    FileUtils::getInstance()->setSearchPaths({Settings::shared().get("game.resource_dir")});
    CriLibraryContextManager::shared()->initLibraryContext();
    SceneManager::getInstance()->runWithScene(makeScene());
    return true;
}

void HostSceneApplication::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void HostSceneApplication::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

void HostSceneApplication::initGLContextAttrs() { GLView::setGLContextAttrs(GLContextAttrs{}); }

// Expects one call per frame: held touches count calls, not the frame number. Without a view
// nothing advances, and a touch due on that frame is not made up later, as frames must match
// exactly.
void HostSceneApplication::playTaps(int frame, GLView* view) {
    if (!view) return;
    // A flick is lifted at its end a frame after it went down; a drag and a
    // long press are moved each frame until their frames are over.
    for (size_t i = 0; i < _held.size();) {
        HeldTouch& held = _held[i];
        float x = 0, y = 0;
        // The count is raised first, so the first step after the press is 1. A drag of 100 over 4
        // frames moves to 25, 50, 75 and 100, and lifts at the last.
        const bool lifted = hostTouchStep(held.tap, ++held.frames, &x, &y);
        touchUiAt(view, held.touchId, UiTouchStep::MOVE, x, y);
        if (lifted) {
            touchUiAt(view, held.touchId, UiTouchStep::UP, x, y);
            // Erasing shifts the next touch into slot i, so i stays put here.
            _held.erase(_held.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Indexed by HostTap::Kind, so the order must match that enum.
    static const char* const kKinds[] = {"tap", "flick", "long press", "two-finger tap", "drag"};
    for (const HostTap& given : _taps) {
        if (given.frame != frame) continue;
        // On a screen 1136 high, a Y of -100 becomes 1036.
        const HostTap tap = hostTapOnScreen(given, Screen::UIViewHeight());
        ENGINE_LOGI("host", "%s at UI (%.0f, %.0f), frame %d", kKinds[tap.kind], tap.x, tap.y, frame);
        if (tap.kind == HostTap::TAP) {
            tapUiAt(view, tap.x, tap.y);
        } else if (tap.kind == HostTap::TWO_FINGERS) {
            twoFingersUiAt(view, _nextTouchId, Vec2(tap.x, tap.y), Vec2(tap.x2, tap.y2));
            // Sets two ids aside for the pair.
            _nextTouchId += 2;
        } else {
            const intptr_t id = _nextTouchId++;
            touchUiAt(view, id, UiTouchStep::DOWN, tap.x, tap.y);
            // Stores the converted tap, so later steps work from screen coordinates.
            _held.push_back({tap, id, 0});
        }
    }
}

void addHostFill(int layer, float x, float y, float width, float height, const Color3B& colour) {
    LayerManager::getInstance()->addSprite(layer, GameSprite::createFill(width, height, colour), x, y, 0);
}

void addHostText(int layer, const std::string& text, float x, float y, float size) {
    if (!GLContext::current()) return;
    Label* label = Label::createWithSystemFont(text, "HiraKakuProN-W6", size);
    if (!label) return;
    label->setAnchorPoint(Vec2(0, 1));
    label->setPosition(CommonUtils::convertPosition(LayerManager::getInstance()->get(layer), x, y));
    LayerManager::getInstance()->addChild(layer, 1, label);
}

}  // namespace host
