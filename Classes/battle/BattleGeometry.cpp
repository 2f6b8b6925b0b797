// The battle field's rectangles and each party's part of it, the event
// scroll of the stage, and the mask over the player panels.
#include <cmath>
#include <string>

#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "common/CommonUtils.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "scene/GameScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

namespace {

// The stage picture's width the event scroll runs over.
constexpr int kStageWidth = 790;
constexpr float kScrollSeconds = 0.5f;
constexpr float kScrollHold = 0.5f;
// The panels hidden while the stage slides; the stage's own layers.
constexpr int kScrollHiddenLayers[] = {10, 39};
// Each of these layers gets its own slide, so they move together only because all use the same
// times and end points.
constexpr int kScrolledLayers[] = {6, 2, 3};
constexpr int kScrollLeadLayer = 6;

constexpr char kPanelMaskTop[] = "top";
constexpr char kPanelMaskBelow[] = "top_below";
constexpr char kPanelMaskPicture[] = "battle_plate_mask_top.png";
constexpr float kPanelMaskTopDrop = 4;
constexpr int kPanelMaskTopOpacity = 180;
constexpr int kPanelMaskBelowOpacity = 130;

// Values of getDispFieldRectState() that select half of the effect field; any other value means
// the whole field.
enum FieldCut { CUT_RIGHT = 1, CUT_LEFT = 2, CUT_MIDDLE = 3 };

// Widens a rectangle to cover the margin around the layout area. With a screen start x of -20, a
// rectangle at x 0 and 640 wide becomes x -20 and 680 wide, which is 20 more on each side.
engine::Rect stretched(const engine::Rect& r) {
    const float sx = static_cast<float>(CommonUtils::getScreenStartX());
    const float sy = static_cast<float>(CommonUtils::getScreenStartY());
    return engine::Rect(r.origin.x + sx, r.origin.y + sy, r.size.width + std::fabs(2 * sx),
                        r.size.height + std::fabs(2 * sy));
}

// A missing scene or a missing cache list gives null as well, so callers need only one test.
const LayoutCache* layoutBox(const GameScene* scene, const std::string& name) {
    const LayoutCacheList* boxes = scene ? scene->getLayoutCacheList() : nullptr;
    return boxes ? boxes->getObject(name) : nullptr;
}

// The parameter is a reference to an array of exactly two ids, so hiding a third layer means
// changing this signature too. Ids without a layer are skipped.
void setLayersVisible(const int (&ids)[2], bool visible) {
    for (int id : ids)
        if (GameLayer* layer = LayerManager::getInstance()->get(id)) layer->setVisible(visible);
}

}  // namespace

// --- rectangles

engine::Rect BattleManager::getFieldMaskRect() const { return stretched(getFieldRect()); }
engine::Rect BattleManager::getItemMaskRect() const { return stretched(getItemRect()); }
engine::Rect BattleManager::getPartyPanelMaskRect() const { return stretched(getPartyPanelRect()); }

engine::Rect BattleManager::getPartyFieldRect(BattleParty* party) const {
    // Works on a copy; the shared effect field stays whole for the other parties.
    engine::Rect r = _effectFieldRect;
    const float half = r.size.width / 2;
    // For a field at x 100 and 400 wide, the right cut gives x 300, the left cut x 100 and the
    // middle cut x 200, each 200 wide. A null party takes the default and gets the full field.
    switch (party ? party->getDispFieldRectState() : 0) {
    case CUT_RIGHT: r.origin.x += half; r.size.width = half; break;
    case CUT_LEFT: r.size.width = half; break;
    case CUT_MIDDLE: r.origin.x += half / 2; r.size.width = half; break;
    default: break;
    }
    return r;
}

void BattleManager::readFieldLayout() {
    struct Box {
        const char* name;
        engine::Rect BattleManager::*rect;
    };
    // Pairs a layout name with the member it fills, so a further rectangle needs just another row.
    static const Box boxes[] = {{"field_area", &BattleManager::_fieldRect},
                                {"effect_field_area", &BattleManager::_effectFieldRect},
                                {"item_frame", &BattleManager::_itemRect},
                                {"player_panel_area", &BattleManager::_partyPanelRect}};
    // A name the layout lacks leaves its rectangle unchanged.
    for (const Box& b : boxes)
        if (const LayoutCache* box = layoutBox(_battleScene, b.name)) this->*b.rect = box->rect;
}

// --- event scroll

int BattleManager::getEventScrollW() { return kStageWidth - CommonUtils::getScreenWidth(); }

void BattleManager::setScreenEventScroll() {
    // A second request during a slide is ignored, so no layer gets two sequences that pull against
    // each other.
    if (_screenEventScroll) return;
    _screenEventScroll = true;
    setLayersVisible(kScrollHiddenLayers, false);
    // On a screen 640 wide the far end is -(790 - 640) = -150.
    const float far = static_cast<float>(-getEventScrollW());
    const float home = static_cast<float>(-CommonUtils::getScreenStartX());
    for (int id : kScrolledLayers) {
        GameLayer* layer = LayerManager::getInstance()->get(id);
        if (!layer) continue;
        // Each layer keeps its own height, so the slide is purely horizontal.
        const float y = layer->getPositionY();
        engine::FiniteTimeAction* back = engine::MoveTo::create(kScrollSeconds, engine::Vec2(home, y));
        engine::FiniteTimeAction* done = nullptr;
        // One layer alone carries the closing step, otherwise the panels would be restored and the
        // touch cancelled once per layer.
        if (id == kScrollLeadLayer) {
            done = engine::CallFunc::create([this] {
                _screenEventScroll = false;
                setLayersVisible(kScrollHiddenLayers, true);
                // A finger held through the slide must not act on the panels.
                if (_battleScene) _battleScene->onTouchCancelled(nullptr, nullptr);
            });
        }
        // Out, hold and back take 0.5 seconds each, 1.5 in all.
        std::vector<engine::FiniteTimeAction*> steps = {engine::MoveTo::create(kScrollSeconds, engine::Vec2(far, y)),
                                                        engine::DelayTime::create(kScrollHold), back};
        if (done) steps.push_back(done);
        layer->runAction(engine::Sequence::create(steps));
    }
}

// --- the player panel mask

void BattleManager::setPlayerPanelMask() {
    // Set before anything is drawn, so it records that the mask was requested even if the layout
    // boxes are missing.
    _playerPanelMask = true;
    LayerManager* layers = LayerManager::getInstance();
    const LayoutCache* top = layoutBox(_battleScene, "frame_top_mask");
    // Without the box or the picture, below stays 0 and the lower mask starts at the top of its
    // own box.
    GameSprite* plate = top ? GameSprite::createWithSpriteFrameName(kPanelMaskPicture) : nullptr;
    float below = 0;
    if (plate) {
        plate->setAnchorPoint(engine::Vec2(0, 0));
        plate->setPositionUI(top->rect.origin.x, top->rect.origin.y + kPanelMaskTopDrop);
        layers->setMask(kPanelMaskTop, LAYER_PANEL_MASK, plate, 0, kPanelMaskTopOpacity);
        below = top->rect.origin.y + kPanelMaskTopDrop + plate->getContentSize().height;
    }
    if (const LayoutCache* bg = layoutBox(_battleScene, "ui_bg")) {
        const engine::Rect& r = bg->rect;
        // Starts the lower mask where the plate ends, so the two do not overlap and darken a strip
        // twice. With the plate ending at 564 and a box at y 480 that is 480 high, the mask runs
        // from 564 with height 480 + 480 - 564 = 396.
        const float y = std::max(r.origin.y, below);
        const float height = r.origin.y + r.size.height - y;
        // Zero or less means the plate already reaches past the end of the box, leaving nothing to
        // cover.
        if (height > 0)
            layers->setMask(kPanelMaskBelow, LAYER_PANEL_MASK, r.origin.x, y, r.size.width, height, 0,
                            kPanelMaskBelowOpacity, engine::Color3B::BLACK);
    }
}

void BattleManager::removePlayerPanelMask() {
    _playerPanelMask = false;
    LayerManager::getInstance()->removeMask();
}
