#include "EffectsDemo.h"

#include <algorithm>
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
constexpr const char* kPrefix = "effects-";
constexpr float kWidth = 640.0f, kHeight = 1136.0f;
constexpr int kColumns = 2;
const Color3B kBackground(16, 20, 36);
constexpr float kMarker = 24.0f;  // the binder points' squares, UI units

class EffectsDemoScreen : public GameScene {
public:
    explicit EffectsDemoScreen(std::vector<EffectsDemoPackage> packages) : _packages(std::move(packages)) {
        setName("EffectsDemoScreen");
    }
    void initialize() override {}
    void initSubHeader() override {}
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override {
        if (++_frames != 1) {
            moveBinderPoints();
            return;
        }
        addHostFill(EffectsDemoApplication::BACKGROUND_LAYER, 0, 0, kWidth, kHeight, kBackground);
        if (_packages.size() == 1) {
            play(_packages[0], kWidth / 2, kHeight / 2, 1.0f);
            return;
        }
        const int rows = int((_packages.size() + kColumns - 1) / kColumns);
        const float cellWidth = kWidth / kColumns, cellHeight = kHeight / float(rows);
        for (size_t i = 0; i < _packages.size(); ++i) {
            const float left = cellWidth * float(i % kColumns), top = cellHeight * float(i / kColumns);
            // Below the status bar; each drawing fitted in its cell below the label.
            addHostText(EffectsDemoApplication::LABEL_LAYER, _packages[i].label, left + 16, top + 56, 28);
            const EffectsDemoPlacement at = effectsDemoPlacement(_packages[i].reach, left, top, cellWidth, cellHeight);
            play(_packages[i], at.x, at.y, at.scale);
        }
    }

private:
    void play(const EffectsDemoPackage& package, float x, float y, float scale) {
        GameAnimeMWNode* node =
            GameUtils::createEffectMirnWisp(package.file, x, y, EffectsDemoApplication::EFFECT_LAYER, 0, scale);
        if (!node || !node->hasInstance()) {
            ENGINE_LOGE(kTag, "%s did not load", package.file);
            return;
        }
        if (package.binderPoints) addBinderPoints(node);
        ENGINE_LOGI(kTag, "%s plays at (%.0f, %.0f), scale %.2f", package.file, x, y, scale);
    }

    // A sender square circling in the upper left and a receiver square
    // sliding up and down on the right; the node's binders join them.
    void addBinderPoints(GameAnimeMWNode* node) {
        _sender = GameSprite::createFill(kMarker, kMarker, Color3B(255, 200, 60));
        _receiver = GameSprite::createFill(kMarker, kMarker, Color3B(90, 220, 255));
        if (!_sender || !_receiver) return;
        LayerManager::getInstance()->addSprite(EffectsDemoApplication::EFFECT_LAYER, _sender, 0, 0, 1);
        LayerManager::getInstance()->addSprite(EffectsDemoApplication::EFFECT_LAYER, _receiver, 0, 0, 1);
        moveBinderPoints();
        node->setBinderPoints({_sender}, {_receiver});
    }
    void moveBinderPoints() {
        if (!_sender || !_receiver) return;
        const float a = float(_frames) * 6.2831853f / 120.0f;
        place(_sender, 170 + 70 * std::cos(a), 330 + 70 * std::sin(a));
        place(_receiver, 500, 330 + 150 * std::sin(a * 0.5f));
    }
    static void place(GameSprite* s, float x, float y) {
        // x, y the centre in UI units.
        s->setPosition(CommonUtils::convertPosition(LayerManager::getInstance()->get(EffectsDemoApplication::EFFECT_LAYER),
                                                    x - kMarker / 2, y - kMarker / 2));
    }

    std::vector<EffectsDemoPackage> _packages;
    GameSprite* _sender = nullptr;
    GameSprite* _receiver = nullptr;
    int _frames = 0;
};

}  // namespace

EffectsDemoPlacement effectsDemoPlacement(const EffectsDemoReach& reach, float left, float top, float width,
                                          float height) {
    const float freeLeft = left + EffectsDemoApplication::CELL_MARGIN;
    const float freeTop = top + EffectsDemoApplication::LABEL_BOTTOM;
    const float freeWidth = width - 2 * EffectsDemoApplication::CELL_MARGIN;
    const float freeHeight = height - EffectsDemoApplication::LABEL_BOTTOM - EffectsDemoApplication::CELL_MARGIN;
    const float wide = reach.left + reach.right, high = reach.up + reach.down;
    float scale = EffectsDemoApplication::GRID_SCALE;
    if (wide > 0) scale = std::min(scale, freeWidth / wide);
    if (high > 0) scale = std::min(scale, freeHeight / high);
    return {freeLeft + (freeWidth - wide * scale) / 2 + reach.left * scale,
            freeTop + (freeHeight - high * scale) / 2 + reach.up * scale, scale};
}

const std::vector<EffectsDemoPackage>& effectsDemoPackages() {
    // The grid's reaches: what each package was seen to draw over 300
    // frames at full size, with a little room.
    static const std::vector<EffectsDemoPackage> packages = {
        {"simple", "fx_simple.vfxb", "simple", true, false, {200, 520, 200, 10}},
        {"sprite", "fx_sprite.vfxb", "sprite", true, false, {160, 300, 160, 10}},
        {"line", "fx_line.vfxb", "line", true, false, {250, 310, 260, 5}},
        {"laser", "fx_laser.vfxb", "laser", true, false, {70, 285, 70, 285}},
        {"quad", "fx_quad.vfxb", "quad", true, false, {260, 260, 260, 260}},
        {"trail", "fx_trail.vfxb", "trail", true, false, {310, 260, 310, 260}},
        {"emitters", "fx_emitters.vfxb", "emitters", false, false, {}},
        {"polygon", "fx_polygon.vfxb", "polygon", false, false, {}},
        {"ring", "fx_ring.vfxb", "ring", false, false, {}},
        {"model", "fx_model.vfxb", "model", false, false, {}},
        {"polyline-axis", "fx_polyline_axis.vfxb", "polyline axis", false, false, {}},
        {"polyline-path", "fx_polyline_path.vfxb", "polyline path", false, false, {}},
        {"polyline-links", "fx_polyline_links.vfxb", "polyline links", false, true, {}},
        {"mass", "fx_mass.vfxb", "mass", false, false, {}},
        {"axis-trail", "fx_axis_trail.vfxb", "axis trail", false, false, {}},
        {"cross-trail", "fx_cross_trail.vfxb", "cross trail", false, false, {}},
    };
    return packages;
}

std::string effectsDemoKind(const std::string& scene) {
    if (scene.rfind(kPrefix, 0) != 0) return "";
    const std::string kind = scene.substr(std::string(kPrefix).size());
    for (const EffectsDemoPackage& p : effectsDemoPackages())
        if (kind == p.kind) return kind;
    return "";
}

GameScene* EffectsDemoApplication::makeScene() {
    std::vector<EffectsDemoPackage> packages;
    for (const EffectsDemoPackage& p : effectsDemoPackages())
        if (_kind.empty() ? p.inGrid : _kind == p.kind) packages.push_back(p);
    return new EffectsDemoScreen(packages);
}

}  // namespace host
