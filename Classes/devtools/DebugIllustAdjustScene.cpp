/*
 * Shows one illustration over a cross-hair and moves it by an offset that the arrow buttons
 * change. initialize draws the view, the guides and the buttons; after that, touches set held
 * flags or step the offset, and updateEvent keeps moving it while an arrow is held. Face and feet
 * each have their own offset, and switching the anchor rebuilds the view with the other one. The
 * base class handles input and drawing, while the unit and arms forms supply createView and
 * updatePos. Their setParams must run before initialize, which already creates the view.
 */
#include "devtools/DebugIllustAdjustScene.h"

#include <algorithm>
#include <sstream>

#include "constants/ColorPalette.h"
#include "texture/SpriteFrameCache.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "player/UserTeamInfo.h"
#include "rules/SummonerIllustView.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitIllustView.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

namespace {

constexpr char kReturnFrame[] = "btn_middle_label_return.png";
constexpr char kArrowFrame[] = "btn_square_sub1.png";
constexpr char kSwitchFrame[] = "btn_short1.png";

struct Arrow {
    int tag;
    float x, y;
    const char* label;
};
const Arrow kArrows[] = {
    {DebugIllustAdjustScene::TAG_UP, 96, 800, "↑"},
    {DebugIllustAdjustScene::TAG_DOWN, 96, 940, "↓"},
    {DebugIllustAdjustScene::TAG_LEFT, 16, 870, "←"},
    {DebugIllustAdjustScene::TAG_RIGHT, 174, 870, "→"},
};

// A button frame at its top-left point; without the frame, a grey box of
// the frame's size, so the button can still be pressed.
void placeSprite(int layer, const std::string& frame, float x, float y, float w, float h, int tag) {
    if (!engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
        GameSprite* box = GraphicUtils::fillRect(layer, x, y, w, h, engine::Color3B(96, 96, 96), 0, 255);
        // The box gets the button's tag too, since the touch handlers find buttons by tag.
        if (box) box->setTag(tag);
        return;
    }
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return;
    sprite->setTag(tag);
    LayerManager::getInstance()->addSprite(layer, sprite, x, y, 0);
}

}  // namespace

engine::Vec2 DebugIllustAdjustScene::defaultPosition(int anchor) {
    // Any anchor value other than ANCHOR_FEET gets the face point.
    return anchor == ANCHOR_FEET ? engine::Vec2(320, 870) : engine::Vec2(368, 360);
}

std::string DebugIllustAdjustScene::positionText(const engine::Vec2& offset) {
    std::ostringstream out;
    // An offset of (12, -3) reads "x=12 y=-3", with no trailing zeros.
    out << "x=" << offset.x << " " << "y=" << offset.y;
    return out.str();
}

bool DebugIllustAdjustScene::isHeld(int tag) const {
    switch (tag) {
    case TAG_UP: return _up;
    case TAG_DOWN: return _down;
    case TAG_LEFT: return _left;
    case TAG_RIGHT: return _right;
    default: return false;
    }
}

void DebugIllustAdjustScene::initialize() {
    _anchor = ANCHOR_FACE;
    setIllust();

    SpriteButton::createMiddleBtnWithSpriteFrameName(BUTTON_LAYER, 0, 16, TAG_BACK, kReturnFrame, kReturnFrame, 0);
    for (const Arrow& a : kArrows) {
        placeSprite(BUTTON_LAYER, kArrowFrame, a.x, a.y, 80, 80, a.tag);
        // Centred on the 80 by 80 button by adding half its size: the up arrow at (96, 800) has
        // its label at (136, 840).
        GraphicUtils::drawString(BUTTON_LAYER, a.label, a.x + 40, a.y + 40, COLOR_WHITE, 5, 48, 0, true);
    }
    placeSprite(BUTTON_LAYER, kSwitchFrame, 500, 16, 144, 56, TAG_ANCHOR);
    // The centre of the switch button: 500 + 144 / 2 = 572 and 16 + 56 / 2 = 44.
    GraphicUtils::drawString(BUTTON_LAYER, "表示切替", 572, 44, COLOR_WHITE, 5, 24, 0, true);

    const float w = static_cast<float>(getScreenWidth());
    const float h = static_cast<float>(getScreenHeight());
    GraphicUtils::fillRect(GUIDE_LAYER, 0, h - 48, w, 48, COLOR_BLACK, 0, 128);
    // Created empty and filled by drawAdjustPos at the end. It sits on BUTTON_LAYER, which
    // setIllust does not clear, so the pointer stays usable across an anchor switch.
    _positionLabel = GraphicUtils::drawString(BUTTON_LAYER, "", 630, h - 40, COLOR_WHITE, 3, 32, 0, true);

    drawDispAnchor();
    drawAdjustPos();
}

// Rebuilds the view and the cross-hair for the current anchor. It clears GUIDE_LAYER, so the
// anchor caption has to be drawn again afterwards with drawDispAnchor.
void DebugIllustAdjustScene::setIllust() {
    clearLayer(VIEW_LAYER);
    clearLayer(GUIDE_LAYER);
    engine::RefPtr<UnitIllustSettings> settings(UnitIllustSettings::create());
    settings->setDispAnchor(_anchor);
    const engine::Vec2 at = defaultPosition(_anchor);
    createView(VIEW_LAYER, at + getActivePos(), settings.get());
    const float w = static_cast<float>(getScreenWidth());
    const float h = static_cast<float>(getScreenHeight());
    // The cross-hair marks the default position without the offset, so it stays put while the
    // illustration moves. For the feet the lines cross at (320, 870).
    GraphicUtils::fillRect(GUIDE_LAYER, 0, at.y, w, 1, COLOR_WHITE, 0, 255);
    GraphicUtils::fillRect(GUIDE_LAYER, at.x, 0, 1, h, COLOR_WHITE, 0, 255);
    updatePos(getActivePos());
}

void DebugIllustAdjustScene::drawDispAnchor() {
    GraphicUtils::fillRect(GUIDE_LAYER, 0, 0, static_cast<float>(getScreenWidth()), 64, COLOR_BLACK, 0, 128);
    GraphicUtils::drawString(GUIDE_LAYER, _anchor == ANCHOR_FEET ? "足元基準" : "顔基準", 320, 24, COLOR_WHITE, 2, 32,
                             0, true);
}

void DebugIllustAdjustScene::drawAdjustPos() {
    if (_positionLabel) _positionLabel->changeString(positionText(getActivePos()));
}

// Stores the offset for the current anchor only and refreshes the label. It does not move the
// illustration; callers follow it with updatePos.
void DebugIllustAdjustScene::setActivePos(const engine::Vec2& offset) {
    (_anchor == ANCHOR_FEET ? _feetPos : _facePos) = offset;
    drawAdjustPos();
}

// Resetting the count with the flags makes the next hold start again at a step of 1.
void DebugIllustAdjustScene::clearHeld() {
    _up = _down = _left = _right = false;
    _holdCount = 0;
}

// Only records which arrow is held; the movement itself happens in updateEvent. The flags stay set
// until onTouchEnded clears them.
bool DebugIllustAdjustScene::onTouchLong(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchLong(touch, event);
    if (isTouchTag(touch, BUTTON_LAYER, TAG_UP)) _up = true;
    if (isTouchTag(touch, BUTTON_LAYER, TAG_DOWN)) _down = true;
    if (isTouchTag(touch, BUTTON_LAYER, TAG_LEFT)) _left = true;
    if (isTouchTag(touch, BUTTON_LAYER, TAG_RIGHT)) _right = true;
    return true;
}

void DebugIllustAdjustScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    // Comes before the button checks so that leaving the scene or switching the anchor also ends a
    // hold.
    clearHeld();
    if (isTouchTag(touch, BUTTON_LAYER, TAG_BACK)) {
        popScene();
        return;
    }
    if (isTouchTag(touch, BUTTON_LAYER, TAG_ANCHOR)) {
        // The other anchor's offset is left as it was, so switching back shows it again.
        _anchor = _anchor == ANCHOR_FACE ? ANCHOR_FEET : ANCHOR_FACE;
        setIllust();
        drawDispAnchor();
        drawAdjustPos();
        return;
    }
    engine::Vec2 pos = getActivePos();
    // A release on an arrow moves the offset by one, with the same signs as updateEvent. A release
    // elsewhere writes the same offset back.
    if (isTouchTag(touch, BUTTON_LAYER, TAG_UP)) pos.y += 1;
    if (isTouchTag(touch, BUTTON_LAYER, TAG_DOWN)) pos.y -= 1;
    if (isTouchTag(touch, BUTTON_LAYER, TAG_LEFT)) pos.x += 1;
    if (isTouchTag(touch, BUTTON_LAYER, TAG_RIGHT)) pos.x -= 1;
    setActivePos(pos);
    updatePos(pos);
}

void DebugIllustAdjustScene::updateEvent() {
    // The step grows by one for every ten counts: 0 to 9 give 1, 10 to 19 give 2, and from 90 on
    // it stays at MAX_STEP, 10. It is worked out before the flags are read, so all directions in
    // one call use the same step. Two held arrows add two counts per call and so speed up twice as
    // fast; opposite arrows cancel out but still count.
    const float step = static_cast<float>(std::min(_holdCount / 10 + 1, MAX_STEP));
    engine::Vec2 pos = getActivePos();
    if (_up) {
        ++_holdCount;
        pos.y += step;
    }
    if (_down) {
        ++_holdCount;
        pos.y -= step;
    }
    if (_left) {
        ++_holdCount;
        pos.x += step;
    }
    if (_right) {
        ++_holdCount;
        pos.x -= step;
    }
    setActivePos(pos);
    updatePos(pos);
}

void DebugIllustAdjustScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Hides the layers below this scene's own three, 11 to 13. onSceneInvisible has to show them
    // again, as the layers are shared with other scenes.
    setLayerVisible(2, 10, false);
    clearLayer(11, 13);
}

void DebugIllustAdjustScene::onSceneInvisible() {
    setLayerVisible(2, 10, true);
    clearLayer(11, 13);
}

// ---------------------------------------------------------------- unit form

DebugUnitIllustAdjustScene::~DebugUnitIllustAdjustScene() = default;

// The record is looked up here and createView uses it later, so this must come before initialize.
void DebugUnitIllustAdjustScene::setParams(int unitId) {
    _unitId = unitId;
    _unit = UnitMstList::shared()->getObject(unitId);
}

void DebugUnitIllustAdjustScene::createView(int layer, const engine::Vec2& position, UnitIllustSettings* settings) {
    // setIllust has already cleared the layer, but the RefPtr keeps the old view alive, so this
    // call is still valid.
    if (_view) _view->removeFromParent();
    _view = UnitIllustView::create(layer, _unit.get(), position, settings);
    // Attached to the scene only if create left it without a parent, since a node can have just
    // one.
    if (_view && !_view->getParent()) addChild(_view.get());
}

void DebugUnitIllustAdjustScene::updatePos(const engine::Vec2& offset) {
    if (_view) _view->updateDispOffset(offset);
}

// ---------------------------------------------------------------- arms form

DebugArmsIllustAdjustScene::~DebugArmsIllustAdjustScene() = default;

void DebugArmsIllustAdjustScene::setParams(int armsId) {
    _armsId = armsId;
    _arms = ArmsMstList::shared()->getObject(armsId);
}

void DebugArmsIllustAdjustScene::createView(int layer, const engine::Vec2& position, UnitIllustSettings* settings) {
    if (_view) _view->removeFromParent();
    // These write to the shared UserTeamInfo, not to a copy held by this scene, and do so before
    // the summoner id is looked up.
    UserTeamInfo::shared()->setSummonerSex(1);
    UserTeamInfo::shared()->setSummonerHair(1);
    const int summonerId = SummonerUnitUtils::getSummonerIDByArmsID(_armsId);
    // The image is chosen by summoner and arms together, so the summoner id has to be found from
    // the arms id first.
    const ArmsImageMst* image = ArmsImageMstList::shared()->getObjectByArmsID(summonerId, _armsId);
    _view = SummonerIllustView::create(layer, image, position, settings, 1);
    if (_view && !_view->getParent()) addChild(_view.get());
}

void DebugArmsIllustAdjustScene::updatePos(const engine::Vec2& offset) {
    if (_view) _view->updateDispOffset(offset);
}
