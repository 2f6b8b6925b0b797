#include "LayersDemo.h"

#include <string>

#include "base/Log.h"
#include "core/Director.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"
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
        addHostFill(1, 0, 0, 640, height, Color3B(20, 28, 56));
        // The frame around the list window, under the list.
        addHostFill(9, kWindowX - 6, kWindowY - 6, kWindowWidth + 12, kWindowHeight + 12, Color3B(200, 200, 220));
        addHostFill(9, kWindowX, kWindowY, kWindowWidth, kWindowHeight, Color3B(8, 10, 20));

        GameLayer* list = layers->get(kListLayer);
        for (int i = 0; i < kRows; ++i) {
            const float y = kWindowY + 8 + i * kRowPitch;
            const Color3B colour = i % 2 ? Color3B(70, 150, 220) : Color3B(240, 170, 60);
            addHostFill(kListLayer, kWindowX + 10, y, kWindowWidth - 40, kRowPitch - 12, colour);
            addHostText(kListLayer, "row " + std::to_string(i + 1), kWindowX + 40, y + 20, 32);
        }
        // The list sticks out of its window above and below: the clip cuts it.
        list->setClip(kWindowX, kWindowY, kWindowWidth, kWindowHeight);
        ScrollBar::create(list, layers->get(kBarLayer), kWindowX, kWindowY, kWindowWidth - 4, kWindowHeight,
                          kScrollRange, true);

        addHostText(2, "GameScene layers", 60, 80, 48);
        addHostText(2, "clipped, scrolling list", 60, 150, 32);
        GameLayer* badge = layers->get(kBadgeLayer);
        addHostFill(kBadgeLayer, 420, 900, 160, 90, Color3B(220, 60, 90));
        addHostText(kBadgeLayer, "slide", 450, 920, 36);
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
    int _frames = 0;
    bool _arrived = false;
};

}  // namespace

GameScene* LayersDemoApplication::makeScene() { return new LayersDemoScene(); }

}  // namespace host
