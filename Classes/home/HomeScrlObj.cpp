/*
 * Implements the home reel: items that take position, size and opacity from an ellipse, and the
 * list that spins them or lines them up in a row. The list's update advances the items' sparkles
 * first, then turns the ellipse, but only in turn form and once the countdown of a form change has
 * run out. Item geometry is read back from the parent list, so centre, radius and item count shape
 * every picture.
 */
#include "home/HomeScrlObj.h"

#include <algorithm>
#include <cmath>

#include "common/CommonUtils.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "rules/GameUtils.h"
#include "ui/GameMoveTo.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {
// Floor for the fade in getImgOpacity, which would otherwise reach 0 at the very back of the
// ellipse.
constexpr int kMinOpacity = 102;
}

// ---------------------------------------------------------------- HomeScrlObj

void HomeScrlObj::setVisible(bool visible) {
    if (_image) _image->setVisible(visible);
}

void HomeScrlObj::setImage(GameSprite* sprite) { _image = sprite; }

// The layer is stored even without a picture, since updateEffect puts the sparkles on it. The
// picture must be set beforehand to be attached here.
void HomeScrlObj::addObject(int layer, float x, float y) {
    _layer = layer;
    if (!_image) return;
    _image->setAnchorPoint(Vec2(0.5f, 0.5f));
    LayerManager::getInstance()->addChild(layer, _image.get());
    _image->setPosition(CommonUtils::convertPosition(layer, x, y));
}

void HomeScrlObj::updatePosition(float x, float y) {
    if (!_image) return;
    _image->setPosition(CommonUtils::convertPosition(_image->getParent(), x, y));
    // Lower items are drawn over higher ones.
    _image->setLocalZOrder(int(y));
    // Both values come from the item's display position in the list, not from the x and y passed
    // in.
    _image->setScale(getImgScale());
    _image->setOpacity(uint8_t(getImgOpacity()));
}

// On a canvas 640 wide the row is 768 and starts at -64; with 4 items the step is 153.6, so item 1
// stands at 89.6 and item 4 at 550.4.
Vec2 HomeScrlObj::getLineDispPos() const {
    const float canvas = float(CommonUtils::getGameCanvasWidth());
    const float row = canvas * 1.2f;
    const int count = getParentList() ? getParentList()->getCount() : 1;
    const float left = float(int(-((row - canvas) * 0.5f)));
    return Vec2(left + row / float(count + 1) * float(_lineIndex), LINE_DISP_Y);
}

// With centre y 500 and radius 100, y 400 gives 0.5, y 500 gives 0.75 and y 600 gives 1. The
// radius test also prevents a division by zero.
float HomeScrlObj::getImgScale() const {
    const ScrlObjectListRound* list = getParentList();
    if (!list || list->getRadiusY() <= 0) return 1.0f;
    const float top = list->getCenterPos().y - list->getRadiusY();
    return 0.5f + (getDispPosY() - top) / (2 * list->getRadiusY()) * 0.5f;
}

int HomeScrlObj::getImgOpacity() const {
    const ScrlObjectListRound* list = getParentList();
    if (!list || list->getRadiusY() <= 0) return 255;
    const float cy = list->getCenterPos().y;
    if (getDispPosY() >= cy) return 255;
    // With centre y 500 and radius 100, y 470 gives 178, while y 420 would give 51 and is raised
    // to 102.
    return std::max(kMinOpacity, int((1 - (cy - getDispPosY()) / list->getRadiusY()) * 255));
}

void HomeScrlObj::setImgScale(float scale) {
    if (_image) _image->setScale(scale);
}

void HomeScrlObj::setImgOpacity(int opacity) {
    if (_image) _image->setOpacity(uint8_t(opacity));
}

void HomeScrlObj::setMoveAnimetion(float duration, const Vec2& position, int opacity, float scale) {
    if (!_image) return;
    _image->runAction(GameMoveTo::createWithPositionUI(duration, position));
    _image->runAction(ScaleTo::create(duration, scale));
    // Opacity jumps at once while place and scale glide, so an item sent to line form passes
    // isTouchObject's opacity test from the start of the move.
    _image->setOpacity(uint8_t(opacity));
}

bool HomeScrlObj::isTouchObject(Touch* touch) const {
    if (!_image || !touch || _image->getOpacity() != 255) return false;
    Rect box = _image->getBoundingBox();
    // The bounding box is relative to the layer, so the layer's position is added before comparing
    // with the touch.
    if (const Node* layer = _image->getParent()) box.origin += layer->getPosition();
    return box.containsPoint(touch->getLocation());
}

void HomeScrlObj::updateEffect() {
    if (--_effectCount > 0) return;
    if (GameAnimeMWNode* sparkle =
            GameUtils::createEffectMirnWisp(SPARKLE_EFFECT, getDispPosX(), getDispPosY(), _layer, 0, 1)) {
        _effects.pushBack(sparkle);
    }
    _effectCount = 1;
}

void HomeScrlObj::update() {
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = _effects.size(); i-- > 0;) {
        GameAnimeMWNode* sparkle = _effects.at(i);
        if (sparkle->IsFinished()) {
            _effects.erase(i);
        } else {
            sparkle->setPosition(CommonUtils::convertPosition(sparkle->getParent(), getDispPosX(), getDispPosY()));
        }
    }
}

// ---------------------------------------------------------------- HomeScrlObjList

HomeScrlObjList* HomeScrlObjList::create(int layer, float centreX, float centreY, float objectWidth,
                                         float objectHeight, float radiusX, float radiusY) {
    auto* list = new HomeScrlObjList();
    list->setMaxFlickSpeed(MAX_ACCEL);
    list->initialize(layer, centreX, centreY, objectWidth, objectHeight, radiusX, radiusY);
    return list;
}

HomeScrlObj* HomeScrlObjList::getItem(int index) const { return dynamic_cast<HomeScrlObj*>(getObject(index)); }

void HomeScrlObjList::setAccel(float speed) {
    // Tests the speed held before this call: with 0.5 held, setting 0.3 switches to the gentle
    // brake. Update restores the default once the speed is 0.
    if (std::fabs(getAccel()) > HIGH_SPEED) {
        setBrake(HIGH_BRAKE);
        _highBrake = true;
    }
    ScrlObjectListRound::setAccel(speed);
}

// With 4 items, angle 2.0 gives 1.27 and so slot 1.
int HomeScrlObjList::slotOf(float angle) const { return int(angle / TWO_PI * float(getCount())); }

void HomeScrlObjList::update() {
    if (_highBrake && getAccel() == 0) {
        setBrake(DEFAULT_BRAKE);
        _highBrake = false;
    }
    const int count = getCount();
    for (int i = 0; i < count; ++i)
        if (HomeScrlObj* item = getItem(i)) item->update();
    if (_state == STATE_TURN && _transition == 0) {
        // Looks slightly ahead in the turning direction, so that leaving a slot boundary the reel
        // rests on does not count as passing it.
        const float nudge = getAccel() < 0 ? -0.01f : 0.01f;
        const int before = slotOf(getAngle() + nudge);
        // Must be read before the base update, which may end the settling; the end of settling
        // also fires the callback.
        const bool wasSettling = isAdjusting();
        ScrlObjectListRound::update();
        const int after = slotOf(getAngle());
        // Backwards over the seam (first slot to last) is no slot passed.
        const bool passed = before != after && before >= 0 && !(before == 0 && after == count - 1);
        const bool settled = wasSettling && !isAdjusting();
        if ((passed || settled) && _slotChange) _slotChange();
        if (getAccel() != 0)
            for (int i = 0; i < count; ++i)
                if (HomeScrlObj* item = getItem(i)) item->updateEffect();
    }
    // Counted down last, so the 12 updates after a form change leave the ellipse alone while the
    // pictures glide.
    if (_transition > 0) --_transition;
}

void HomeScrlObjList::changeState(int state) {
    if (getCount() == 1 || state == _state) return;
    _state = state;
    _transition = TRANSITION_FRAMES;
    const int count = getCount();
    if (state == STATE_TURN) {
        for (int i = 0; i < count; ++i)
            if (HomeScrlObj* item = getItem(i))
                item->setMoveAnimetion(MOVE_SECONDS, Vec2(item->getDispPosX(), item->getDispPosY()),
                                       item->getImgOpacity(), item->getImgScale());
    } else {
        // Calls the base version directly, so stopping a fast reel does not switch on the gentle
        // brake.
        ScrlObjectListRound::setAccel(0);
        for (int i = 0; i < count; ++i)
            if (HomeScrlObj* item = getItem(i))
                item->setMoveAnimetion(MOVE_SECONDS, item->getLineDispPos(), 255, HomeScrlObj::LINE_DISP_SCALE);
    }
}

void HomeScrlObjList::initDispLinePos() {
    _state = STATE_LINE;
    const int count = getCount();
    for (int i = 0; i < count; ++i) {
        HomeScrlObj* item = getItem(i);
        if (!item) continue;
        const Vec2 at = item->getLineDispPos();
        item->updatePosition(at.x, at.y);
        // Has to follow updatePosition, which has just applied the ellipse's opacity and scale.
        item->setImgOpacity(255);
        item->setImgScale(HomeScrlObj::LINE_DISP_SCALE);
    }
}
