/*
 * Plays one effects package at the centre of a 640 by 1136 screen and joins its binders to two
 * moving squares. The initializers are empty: the first updateEvent builds the fill, the effect
 * and the squares, and later ones only move the squares. Their places follow from the frame count
 * alone, so a given frame shows them at the same places in each run.
 */
#include "EffectsDemo.h"

#include <cmath>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "rules/GameUtils.h"
#include "scene/GameScene.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "effects-demo";
constexpr const char* kFile = "fx_polyline_links.vfxb";
constexpr float kWidth = 640.0f, kHeight = 1136.0f;
const Color3B kBackground(16, 20, 36);
constexpr float kMarker = 24.0f;  // the binder points' squares, UI units

class EffectsDemoScreen : public GameScene {
public:
    EffectsDemoScreen() { setName("EffectsDemoScreen"); }
    void initialize() override {}
    void initSubHeader() override {}
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override {
        // The count goes up before the test, so the first update sees 1 and builds, and the second
        // is the first to move.
        if (++_frames != 1) {
            moveBinderPoints();
            return;
        }
        addHostFill(EffectsDemoApplication::BACKGROUND_LAYER, 0, 0, kWidth, kHeight, kBackground);
        play(kWidth / 2, kHeight / 2);
    }

private:
    void play(float x, float y) {
        GameAnimeMWNode* node = GameUtils::createEffectMirnWisp(kFile, x, y, EffectsDemoApplication::EFFECT_LAYER, 0, 1.0f);
        if (!node || !node->hasInstance()) {
            // Leaving here keeps both square pointers null, and moveBinderPoints then does
            // nothing.
            ENGINE_LOGE(kTag, "%s did not load", kFile);
            return;
        }
        addBinderPoints(node);
        ENGINE_LOGI(kTag, "%s plays at (%.0f, %.0f), scale %.2f", kFile, x, y, 1.0);
    }

    // A sender square circling in the upper left and a receiver square
    // sliding up and down on the right; the node's binders join them.
    void addBinderPoints(GameAnimeMWNode* node) {
        _sender = GameSprite::createFill(kMarker, kMarker, Color3B(255, 200, 60));
        _receiver = GameSprite::createFill(kMarker, kMarker, Color3B(90, 220, 255));
        if (!_sender || !_receiver) return;
        LayerManager::getInstance()->addSprite(EffectsDemoApplication::EFFECT_LAYER, _sender, 0, 0, 1);
        LayerManager::getInstance()->addSprite(EffectsDemoApplication::EFFECT_LAYER, _receiver, 0, 0, 1);
        // The squares were added at (0, 0); this puts them on their paths before the binders get
        // them.
        moveBinderPoints();
        node->setBinderPoints({_sender}, {_receiver});
    }
    void moveBinderPoints() {
        if (!_sender || !_receiver) return;
        // One turn takes 120 frames, and the receiver's half angle makes its swing last 240. At
        // frame 30 the angle is a quarter turn: the sender is at (170, 400), the receiver at about
        // (500, 436).
        const float a = float(_frames) * 6.2831853f / 120.0f;
        place(_sender, 170 + 70 * std::cos(a), 330 + 70 * std::sin(a));
        place(_receiver, 500, 330 + 150 * std::sin(a * 0.5f));
    }
    // Takes half the marker off for the corner: a centre at (500, 330) places the square at (488,
    // 318).
    static void place(GameSprite* s, float x, float y) {
        // x, y the centre in UI units.
        s->setPosition(CommonUtils::convertPosition(LayerManager::getInstance()->get(EffectsDemoApplication::EFFECT_LAYER),
                                                    x - kMarker / 2, y - kMarker / 2));
    }

    GameSprite* _sender = nullptr;
    GameSprite* _receiver = nullptr;
    int _frames = 0;
};

}  // namespace

GameScene* EffectsDemoApplication::makeScene() { return new EffectsDemoScreen(); }

}  // namespace host
