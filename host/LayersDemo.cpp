#include "LayersDemo.h"

#include <string>

#include "base/Log.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "gl/GLContext.h"
#include "label/Label.h"
#include "lib/cri/CriLibraryContextManager.h"
#include "common/CommonUtils.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"
#include "scene/SceneManager.h"
#include "ui/GameSprite.h"
#include "ui/ScrollBar.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "layers-demo";
constexpr int kListLayer = 10;
constexpr int kBarLayer = 11;
constexpr int kBadgeLayer = 40;
constexpr int kRows = 20;
constexpr float kRowPitch = 80;
// The list window, UI space (origin top left, y down).
constexpr int kWindowX = 60, kWindowY = 240, kWindowWidth = 520, kWindowHeight = 600;
constexpr float kScrollRange = kRows * kRowPitch - kWindowHeight;
// The list runs down to here, then back to the top.
constexpr float kDestination = 560;

class LayersDemoScene : public GameScene {
public:
    LayersDemoScene() { setName("LayersDemoScene"); }

    // The demo draws its own rows; the game's sheets are not needed.
    void initializeResource() override {}

    void initialize() override {
        LayerManager* layers = LayerManager::getInstance();
        const float height = Director::getInstance()->getWinSize().height;
        addFill(1, 0, 0, 640, height, Color3B(20, 28, 56));
        // The frame around the list window, under the list.
        addFill(9, kWindowX - 6, kWindowY - 6, kWindowWidth + 12, kWindowHeight + 12, Color3B(200, 200, 220));
        addFill(9, kWindowX, kWindowY, kWindowWidth, kWindowHeight, Color3B(8, 10, 20));

        GameLayer* list = layers->get(kListLayer);
        for (int i = 0; i < kRows; ++i) {
            const float y = kWindowY + 8 + i * kRowPitch;
            const Color3B colour = i % 2 ? Color3B(70, 150, 220) : Color3B(240, 170, 60);
            addFill(kListLayer, kWindowX + 10, y, kWindowWidth - 40, kRowPitch - 12, colour);
            addText(kListLayer, "row " + std::to_string(i + 1), kWindowX + 40, y + 20, 32);
        }
        // The list sticks out of its window above and below: the clip cuts it.
        list->setClip(kWindowX, kWindowY, kWindowWidth, kWindowHeight);
        ScrollBar::create(list, layers->get(kBarLayer), kWindowX, kWindowY, kWindowWidth - 4, kWindowHeight,
                          kScrollRange, true);

        addText(2, "GameScene layers", 60, 80, 48);
        addText(2, "clipped, scrolling list", 60, 150, 32);
        GameLayer* badge = layers->get(kBadgeLayer);
        addFill(kBadgeLayer, 420, 900, 160, 90, Color3B(220, 60, 90));
        addText(kBadgeLayer, "slide", 450, 920, 36);
        badge->startSlide(Vec2(640, 0), Vec2(0, 0), -1, 0.2f, 0, 1.0f,
                          [] { ENGINE_LOGI(kTag, "badge slid in"); });
    }

    void updateEvent() override {
        GameLayer* list = LayerManager::getInstance()->get(kListLayer);
        ++_frames;
        if (_frames == 10) list->setDestPosition(0, kDestination, Vec2(0, -64));
        if (!_arrived && _frames > 10 && !list->isMovingToDestination()) {
            _arrived = true;
            ENGINE_LOGI(kTag, "list scrolled to y %.0f of %.0f", list->getRealPosition().y, kScrollRange);
        }
    }

private:
    static void addFill(int layer, float x, float y, float width, float height, const Color3B& colour) {
        LayerManager::getInstance()->addSprite(layer, GameSprite::createFill(width, height, colour), x, y, 0);
    }
    // Text needs a GL context; logic-only runs go without it.
    static void addText(int layer, const std::string& text, float x, float y, float size) {
        if (!GLContext::current()) return;
        Label* label = Label::createWithSystemFont(text, "HiraKakuProN-W6", size);
        if (!label) return;
        label->setAnchorPoint(Vec2(0, 1));
        label->setPosition(CommonUtils::convertPosition(LayerManager::getInstance()->get(layer), x, y));
        LayerManager::getInstance()->addChild(layer, 1, label);
    }

    int _frames = 0;
    bool _arrived = false;
};

}  // namespace

bool LayersDemoApplication::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(GLView::create("talvessa2"));
    director->setAnimationInterval(1.0 / 60.0);
    director->getOpenGLView()->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
    LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
    // The base archives, as the game binds them: the scroll bar's pieces and
    // the status bar's sheet and font come from there.
    CriLibraryContextManager::shared()->initLibraryContext();
    SceneManager::getInstance()->runWithScene(new LayersDemoScene());
    return true;
}

void LayersDemoApplication::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void LayersDemoApplication::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

void LayersDemoApplication::initGLContextAttrs() { GLView::setGLContextAttrs(GLContextAttrs{}); }

}  // namespace host
