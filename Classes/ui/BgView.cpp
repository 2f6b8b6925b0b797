/*
 * Looks up a background id in two master tables, puts its picture on the view's layer and starts
 * the sprite animations listed in the row. All of this happens inside init, through createView;
 * afterwards the per-frame update keeps faded players dark and runs the show and hide timers.
 * Sounds, player creation and player release go through one set of hooks shared by all views, so
 * the hooks must be installed before a view is created for its effects to start.
 */
#include "ui/BgView.h"

#include "SpriteStudio/Player.h"
#include "base/CreateHelpers.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "master/BattleGroupMst.h"
#include "master/EffectMst.h"
#include "player/UserConfigInfo.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCheck.h"

namespace {

constexpr int kSpriteAnimation = 3;
// Offsets from the effect base layer, which is the view's layer minus 2: near is the view's own
// layer, far is 5 above it.
constexpr int kNearLayer = 2, kFarLayer = 7;
constexpr int kBackZ = 40, kFrontZ = 50;

BgView::EffectHooks& hooks() {
    static BgView::EffectHooks h;
    return h;
}

struct BgRow {
    std::string image;
    std::string effects;
    engine::Vec2 position;
};

// The battle-background row first: ids of the two tables do not meet.
bool findRow(int bgId, BgRow* out) {
    if (const BattleBGMst* battle = BattleBGMstList::shared()->getObject(bgId)) {
        *out = BgRow{battle->getBgImg(), battle->getBgEffectInfo(), battle->getPosPoint()};
        return true;
    }
    if (const BgMst* plain = BgMstList::shared()->getObject(bgId)) {
        *out = BgRow{plain->getBgImg(), plain->getBgEffectInfo(), plain->getPosPoint()};
        return true;
    }
    return false;
}

bool effectsOn() { return UserConfigInfo::shared()->getBackGroundEffect() != 0; }

}  // namespace

void BgView::setEffectHooks(EffectHooks h) { hooks() = std::move(h); }

BgView* BgView::create(int layer, int bgId) {
    auto* view = new BgView();
    return engine::autoreleasedIf(view, view->init(layer, bgId));
}

BgView::~BgView() {
    // The view's own list still holds the players here, because members are destroyed only after
    // this body ends.
    if (hooks().release)
        for (auto& player : _effectPlayers) hooks().release(player.get());
}

// An id found in neither table still gives a valid view, just without picture or effects.
// Placement settings changed after this call do not move effects already started.
bool BgView::init(int layer, int bgId) {
    if (!BaseView::init()) return false;
    _layer = layer;
    _bgId = bgId;
    createView();
    return true;
}

// Custom placements win outright, even over the layer override, which replaces the layer but keeps
// z. For a view on layer 10 the base is 8: kind 0 goes to layer 10 at z 40, kind 2 to 15 at 40,
// kind 3 to 15 at 50, and other kinds to 10 at 50.
BgView::Placement BgView::placementFor(int kind) const {
    const int index = kind == 0 ? 0 : kind == 2 ? 1 : kind == 3 ? 2 : 3;
    if (_useCustomEffectLayers) return _placements[index];
    const int base = getEffectBaseLayer();
    Placement at;
    at.layer = base + (kind == 2 || kind == 3 ? kFarLayer : kNearLayer);
    at.z = kind == 0 || kind == 2 ? kBackZ : kFrontZ;
    if (_effectLayerOverride >= 0) at.layer = _effectLayerOverride;
    return at;
}

void BgView::createView() {
    BgRow row;
    if (findRow(_bgId, &row)) {
        float w = 0, h = 0;
        if (engine::Texture2D* texture = CommonUtils::getTextureForLocalCpk(row.image)) {
            if (GameSprite* sprite = GameSprite::init(texture)) {
                sprite->setAnchorPoint(engine::Vec2(0, 1));
                // The screen's ground: everything of the screen stands on it.
                sprite->addLayoutMarks(layout_marks::ON_PURPOSE);
                LayerManager::getInstance()->addSprite(_layer, sprite, row.position.x, row.position.y, 0);
                w = sprite->getContentSize().width;
                h = sprite->getContentSize().height;
                _image = sprite;
            }
        }
        // Effects are centred on the picture. If the picture did not load, w and h are 0 and they
        // start at the row's position itself.
        if (effectsOn() && !row.effects.empty())
            startEffects(row.effects, row.position.x + w / 2, row.position.y + h / 2);
    }
    if (hooks().stepAll) hooks().stepAll();
}

// The list reads "kind:effect id" separated by commas. Entries with fewer than two fields or an
// unknown effect are skipped without stopping the rest.
void BgView::startEffects(const std::string& effectList, float x, float y) {
    for (const std::string& item : CommonUtils::parseList(effectList, ",")) {
        const std::vector<std::string> fields = CommonUtils::parseList(item, ":");
        if (fields.size() < 2) continue;
        const EffectMst* effect = EffectMstList::shared()->getObject(text_numbers::readInt(fields[1]));
        if (!effect) continue;
        // Comes before the type test, so an effect that is not a sprite animation still gets its
        // sound.
        if (hooks().playSound) hooks().playSound(effect);
        if (effect->getEffectType() != kSpriteAnimation || !hooks().start) continue;
        const Placement at = placementFor(text_numbers::readInt(fields[0]));
        if (ss::Player* player = hooks().start(effect->getEffectFile(), x, y, at.layer, at.z))
            _effectPlayers.emplace_back(player);
    }
}

void BgView::update(float dt) {
    BaseView::update(dt);
    // A faded player is kept at alpha 0 so its next frame does not flash.
    for (auto& player : _effectPlayers) {
        if (player->getOpacity() == 255) continue;
        player->setAlpha(0);
        player->update(0);
    }
    // With the option off the timers stand still and resume from the same count once it is on
    // again.
    if (!effectsOn()) return;
    if (tick(_bgEffectOnTimer)) setPlayersVisible(true);
    // Runs after the on timer, so when both act on the same frame the players end up hidden.
    if (tick(_bgEffectOffTimer)) setPlayersVisible(false);
}

bool BgView::tick(int& timer) {
    if (timer < 0) return false;
    // The decrement also happens on the acting frame, leaving -1, which is idle. A timer of 2
    // gives false, false, true, then false from there on.
    return timer-- == 0;
}

void BgView::setPlayersVisible(bool visible) {
    for (auto& player : _effectPlayers) player->setVisible(visible);
}
