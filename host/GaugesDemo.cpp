/*
 * Builds one screen of gauges and a window, then steps the window's animation frame by frame. The
 * scene's initialize registers the animation players first, then adds the background, the
 * captions, both rows of gauges and the window. After that updateEvent drives only the window,
 * which the scene holds in a member together with its button so that both can be read on later
 * frames. The gauges get their values once, during setup, and are not touched again here.
 */
#include "GaugesDemo.h"

#include <vector>

#include "base/Log.h"
#include "battle/view/XqbGauge.h"
#include "core/Director.h"
#include "lib/anime/AnimeSetup.h"
#include "scene/GameScene.h"
#include "ui/DrawUtils.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/WindowController.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "ui-gauges";
constexpr int kBackLayer = 1;
constexpr int kTextLayer = 2;
constexpr int kLayer = 10;
// Base of the battle gauges' tags: the index is added, so three gauges use 200 to 202, below the
// button's 300.
constexpr int kCoreTag = 200;
constexpr int kButtonTag = 300;
const Color3B kBackground(24, 20, 40);

const int kBattleValues[] = {0, 50, 100};
const float kSwordValues[] = {30, 80};

class GaugesDemoScene : public GameScene {
public:
    GaugesDemoScene() { setName("GaugesDemoScene"); }

    void initialize() override {
        // The animations' textures come from the archives, as in the game.
        registerAnimePlayers();
        // The width is fixed at 640 units while the height is read from the director, so the fill
        // covers whatever height the view has.
        const float height = Director::getInstance()->getWinSize().height;
        addHostFill(kBackLayer, 0, 0, 640, height, kBackground);
        addHostText(kTextLayer, "UI gauges", 40, 30, 44);
        addBattleGauges();
        addSwordGauges();
        addWindow();
    }

    void updateEvent() override {
        if (!_window) return;
        // Sampled before the update, so that the log below runs only on the frame where the
        // animation goes from running to finished, not on every later frame.
        const bool moving = _window->isAnim();
        _window->update();
        if (moving && !_window->isAnim()) {
            ENGINE_LOGI(kTag, "window at y %g, %g high, button at y %g", _window->getPositionUI().y,
                        _window->getSize().height, _button ? _button->getPositionY() : 0.0f);
        }
    }

private:
    void addBattleGauges() {
        addHostText(kTextLayer, "battle gauges 0 50 100", 40, 100, 26);
        for (size_t i = 0; i < std::size(kBattleValues); ++i) {
            // Columns stand 110 apart: x is 80, 190 and 300, and the core images sit 40 to the
            // left, at 40, 150 and 260.
            const float x = 80 + 110 * static_cast<float>(i);
            XqbGauge* gauge = XqbGauge::create(x, 200, kLayer, kCoreTag + static_cast<int>(i), 10, 1.0f,
                                               "demo" + std::to_string(i));
            if (!gauge) continue;
            gauge->setValue(kBattleValues[i]);
            gauge->updateSprite();
            gauge->setXqbValid(true);
            gauge->setCoreImagePosition(x - 40, 440);
            _battle.emplace_back(gauge);
            ENGINE_LOGI(kTag, "battle gauge at %d, full %d", gauge->getValue(), gauge->isFull() ? 1 : 0);
        }
    }

    void addSwordGauges() {
        addHostText(kTextLayer, "sword 30 80", 420, 100, 26);
        for (size_t i = 0; i < std::size(kSwordValues); ++i) {
            MiniGameXQBGauge* sword = MiniGameXQBGauge::create(440 + 110 * static_cast<float>(i), 340, kLayer, 10, 1.0f);
            if (!sword) continue;
            sword->setValue(kSwordValues[i]);
            sword->updateSprite();
            ENGINE_LOGI(kTag, "sword gauge at %g", sword->getValue());
        }
    }

    void addWindow() {
        _window = CWindowController::create();
        LayerManager::getInstance()->addChild(kLayer, 20, _window.get());
        _window->setWindow(40, 640, 560, 200);
        // The clip lies inside the window's starting box: 20 in from each side, 60 below its top,
        // and ending at 820, 20 above the window's bottom at 840.
        _window->setClip(60, 700, 520, 120);
        _window->setScroll(60, 700, 520, 120);
        _window->setMinimumSize(Size(560, 80));
        _window->setPositionUI(Vec2(40, 640));
        _window->setWindowSprite("image/ui/window/window", true);
        StringLabelList* text = DrawUtils::setLabel(kLayer, "A window that moved and grew", 70, 670, 500, 40, 1, 30);
        if (text) _window->addString(text);
        _button = SpriteButton::createWithSpriteFrameName(kLayer, 70, 730, kButtonTag, "btn_short1.png",
                                                          "btn_short2.png", 30);
        if (_button) _window->addSpriteButton(_button.get());
        // From the box set above, the top goes from 640 to 700 and the height from 200 to 300,
        // while x and width stay the same.
        _window->startAnimToFrame(40, 700, 560, 300, GaugesDemoApplication::WINDOW_FRAMES);
    }

    std::vector<RefPtr<XqbGauge>> _battle;
    RefPtr<CWindowController> _window;
    RefPtr<SpriteButton> _button;
};

}  // namespace

GameScene* GaugesDemoApplication::makeScene() { return new GaugesDemoScene(); }

}  // namespace host
