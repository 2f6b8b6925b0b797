/*
 * Builds a button of any width from left, centre and right slices and keeps them in step with an
 * inner SpriteButton and a touch rectangle. The creation forms funnel through make into init,
 * which stores the pictures, creates the rectangle and inner button, wires up touching when a
 * callback was given and ends in addLayer. The inner button holds the position: updatePosition
 * reads it back to place the slices and labels, and setTouchRect to fit the rectangle. The slices
 * hang on the layer beside this node, not under it, so showing, fading, moving and removing must
 * each go through them one by one.
 */
#include "ui/SpriteVariableButton.h"

#include "base/CreateHelpers.h"
#include "common/CommonUtils.h"
#include "texture/Texture2D.h"
#include "ui/GameComponent.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
// The order is left, right, centre, because createStock hands entries 0, 1 and 2 to the file
// parameters in that order; reordering one table would swap its pictures.
const char* const kSlices[3] = {"l.png", "r.png", "c.png"};
const char* const kLargePressedSlices[3] = {"l_2.png", "r_2.png", "c_2.png"};
const char* const kLargeRedSlices[3] = {"l_red1.png", "r_red1.png", "c_red1.png"};

// Accepts null because pressed slices and labels are optional, which spares the loops below a
// check of their own.
void setShown(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Onto the layer at z unless it is there already.
void moveOnto(int layerId, int z, Node* node) {
    if (!node) return;
    GameLayer* layer = LayerManager::getInstance()->get(layerId);
    // A node already on the layer is left alone, its z included, so addLayer can be called again
    // without reordering anything.
    if (layer && node->getParent() == layer) return;
    // Detached without cleanup, because the node is only changing parents and goes straight onto
    // the layer below.
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    LayerManager::getInstance()->addChild(layerId, z, node);
}

// An empty name means that the slice is not wanted and yields null, which placeSlices and init
// both accept.
GameSprite* slice(const std::string& file) {
    return file.empty() ? nullptr : GameSprite::init(CommonUtils::getTextureForResourceCpk(file));
}

// Measures the unscaled picture, so a stretch applied earlier does not count; a missing slice is 0
// wide and leaves the sums in placeSlices valid.
float pixelWidth(const GameSprite* sprite) {
    if (!sprite) return 0;
    const Texture2D* texture = sprite->getTexture();
    return texture ? static_cast<float>(texture->getPixelsWide()) : sprite->getContentSize().width;
}

// Caps at the ends of the width, the centre between them stretched to fill it.
void placeSlices(GameSprite* left, GameSprite* right, GameSprite* centre, float x, float y, float width) {
    if (left) left->setPositionUI(x, y);
    // Backs off by the cap's own width so that its right edge ends at x + width: with x 100, width
    // 300 and a cap of 20 it stands at 380.
    if (right) right->setPositionUI(x + width - pixelWidth(right), y);
    if (centre) {
        centre->setPositionUI(x + pixelWidth(left), y);
        // Two caps of 20 in a width of 300 leave 260 for the centre. The width has to exceed both
        // caps together, or nothing is left to stretch.
        centre->setScaleWithWidth(width - pixelWidth(left) - pixelWidth(right));
    }
}

// Counts a missing slice as 0, so sizes can be summed without checks. Unlike pixelWidth it
// includes the current stretch.
float scaledWidth(const GameSprite* sprite) { return sprite ? sprite->getScaledWidth() : 0; }

float scaledHeight(const GameSprite* sprite) { return sprite ? sprite->getScaledHeight() : 0; }

}  // namespace

// The creator's reference is given up at birth, so something else must hold the button before the
// pool drains; addLayer, at the end of init, puts it on the layer for that.
SpriteVariableButton::SpriteVariableButton() { autorelease(); }

SpriteVariableButton::~SpriteVariableButton() {
    // The rectangle may outlive the button on its layer.
    if (TouchComponent* component = getTouchComponent()) {
        // Both handlers set in init capture a bare this, so they are cleared before the button's
        // memory goes.
        component->onPressingChanged = nullptr;
        component->onTap = nullptr;
    }
}

// ---------------------------------------------------------------- creation

SpriteVariableButton* SpriteVariableButton::make(int layer, float x, float y, float width, int z, GameSprite* left,
                                                 GameSprite* right, GameSprite* centre, GameSprite* label,
                                                 GameSprite* pressedLeft, GameSprite* pressedRight,
                                                 GameSprite* pressedCentre, GameSprite* pressedLabel,
                                                 Callback callback) {
    auto* button = new SpriteVariableButton();
    // Sets up the plain node first; the button's own init then sets anchor and size on it and
    // finally adds it to the layer.
    button->Node::init();
    // The 0 is the touch tag. It reaches the inner button only when the callback is empty, since
    // init uses the tag in that branch alone.
    button->init(layer, x, y, width, 0, z, left, right, centre, label, pressedLeft, pressedRight, pressedCentre,
                 pressedLabel, std::move(callback));
    return button;
}

SpriteVariableButton* SpriteVariableButton::create(int layer, float x, float y, float width, GameSprite* left,
                                                   GameSprite* right, GameSprite* centre, GameSprite* label,
                                                   GameSprite* pressedLeft, GameSprite* pressedRight,
                                                   GameSprite* pressedCentre, GameSprite* pressedLabel, int z,
                                                   Callback callback) {
    return make(layer, x, y, width, z, left, right, centre, label, pressedLeft, pressedRight, pressedCentre,
                pressedLabel, std::move(callback));
}

SpriteVariableButton* SpriteVariableButton::create(int layer, float x, float y, float width, GameSprite* left,
                                                   GameSprite* right, GameSprite* centre, GameSprite* label,
                                                   GameSprite* pressedLeft, GameSprite* pressedRight,
                                                   GameSprite* pressedCentre, GameSprite* pressedLabel,
                                                   Callback callback) {
    // The form without z: the 0 inserted before the callback puts the slices at z 0 and the inner
    // button at 2.
    return create(layer, x, y, width, left, right, centre, label, pressedLeft, pressedRight, pressedCentre,
                  pressedLabel, 0, std::move(callback));
}

SpriteVariableButton* SpriteVariableButton::create(int layer, float x, float y, float width, GameSprite* left,
                                                   GameSprite* right, GameSprite* centre, GameSprite* pressedLeft,
                                                   GameSprite* pressedRight, GameSprite* pressedCentre, int z,
                                                   Callback callback) {
    // The two nulls stand for the label pictures and make init create transparent fills in their
    // place.
    return create(layer, x, y, width, left, right, centre, nullptr, pressedLeft, pressedRight, pressedCentre,
                  nullptr, z, std::move(callback));
}

SpriteVariableButton* SpriteVariableButton::create(int layer, float x, float y, float width, GameSprite* left,
                                                   GameSprite* right, GameSprite* centre, GameSprite* pressedLeft,
                                                   GameSprite* pressedRight, GameSprite* pressedCentre,
                                                   Callback callback) {
    // The overloads differ in argument count, and the 12 passed here pick the form with z but
    // without labels.
    return create(layer, x, y, width, left, right, centre, pressedLeft, pressedRight, pressedCentre, 0,
                  std::move(callback));
}

SpriteVariableButton* SpriteVariableButton::createWithSpriteFrameName(
    int layer, float x, float y, float width, const std::string& leftFile, const std::string& rightFile,
    const std::string& centreFile, const std::string& labelFrame, const std::string& pressedLeftFile,
    const std::string& pressedRightFile, const std::string& pressedCentreFile, const std::string& pressedLabelFrame,
    Callback callback, int z) {
    GameSprite* left = slice(leftFile);
    GameSprite* right = slice(rightFile);
    GameSprite* centre = slice(centreFile);
    GameSprite* pressedLeft = slice(pressedLeftFile);
    GameSprite* pressedRight = slice(pressedRightFile);
    GameSprite* pressedCentre = slice(pressedCentreFile);
    // The stretch has to happen here, because init never scales a slice: updatePosition and the
    // argument-free setTouchRect later take the drawn width from the centre's scaled width.
    placeSlices(left, right, centre, x, y, width);
    placeSlices(pressedLeft, pressedRight, pressedCentre, x, y, width);
    GameSprite* label = GameSprite::createWithSpriteFrameName(labelFrame);
    // An empty name leaves the pressed label null. init supplies a fill for it only when the
    // normal label is missing as well.
    GameSprite* pressedLabel = pressedLabelFrame.empty() ? nullptr : GameSprite::createWithSpriteFrameName(pressedLabelFrame);
    return make(layer, x, y, width, z, left, right, centre, label, pressedLeft, pressedRight, pressedCentre,
                pressedLabel, std::move(callback));
}

SpriteVariableButton* SpriteVariableButton::createStock(int layer, float x, float y, float width,
                                                        const std::string& prefix, const char* const suffixes[3],
                                                        const std::string& pressedPrefix,
                                                        const char* const pressedSuffixes[3],
                                                        const std::string& labelFrame,
                                                        const std::string& pressedLabelFrame, Callback callback,
                                                        int z) {
    // Joins prefix and suffix into full paths, for instance LARGE_PREFIX with "l.png" gives
    // "image/ui/window/btn_large_variable1_l.png".
    return createWithSpriteFrameName(layer, x, y, width, prefix + suffixes[0], prefix + suffixes[1],
                                     prefix + suffixes[2], labelFrame, pressedPrefix + pressedSuffixes[0],
                                     pressedPrefix + pressedSuffixes[1], pressedPrefix + pressedSuffixes[2],
                                     pressedLabelFrame, std::move(callback), z);
}

SpriteVariableButton* SpriteVariableButton::createLargeBtnWithSpriteFrameName(int layer, float x, float y,
                                                                              float width,
                                                                              const std::string& labelFrame,
                                                                              const std::string& pressedLabelFrame,
                                                                              Callback callback, int z) {
    // The two states differ in both prefix and suffix: idle uses "..._variable1_l.png", pressed
    // "..._variable_l_2.png".
    return createStock(layer, x, y, width, LARGE_PREFIX, kSlices, LARGE_PRESSED_PREFIX, kLargePressedSlices,
                       labelFrame, pressedLabelFrame, std::move(callback), z);
}

SpriteVariableButton* SpriteVariableButton::createMiddleBtnWithSpriteFrameName(int layer, float x, float y,
                                                                               float width,
                                                                               const std::string& labelFrame,
                                                                               const std::string& pressedLabelFrame,
                                                                               Callback callback, int z) {
    // Here only the prefix tells the states apart, so both use the same suffix table.
    return createStock(layer, x, y, width, MIDDLE_PREFIX, kSlices, MIDDLE_PRESSED_PREFIX, kSlices, labelFrame,
                       pressedLabelFrame, std::move(callback), z);
}

SpriteVariableButton* SpriteVariableButton::createLargeRedBtnWithSpriteFrameName(int layer, float x, float y,
                                                                                 float width,
                                                                                 const std::string& labelFrame,
                                                                                 const std::string& pressedLabelFrame,
                                                                                 Callback callback, int z) {
    // Both states share one prefix; the idle slices are the red ones, while the pressed ones are
    // the same files that the large button uses.
    return createStock(layer, x, y, width, LARGE_PRESSED_PREFIX, kLargeRedSlices, LARGE_PRESSED_PREFIX,
                       kLargePressedSlices, labelFrame, pressedLabelFrame, std::move(callback), z);
}

void SpriteVariableButton::init(int layer, float x, float y, float width, int tag, int z, GameSprite* left,
                                GameSprite* right, GameSprite* centre, GameSprite* label, GameSprite* pressedLeft,
                                GameSprite* pressedRight, GameSprite* pressedCentre, GameSprite* pressedLabel,
                                Callback callback) {
    // The members hold references, so the slices survive removeFromParent and addLayer can put
    // them back.
    _left = left;
    _right = right;
    _centre = centre;
    _layerId = layer;
    _z = z;
    const float capHeight = scaledHeight(left);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Size(width, left ? left->getContentSize().height : 0));
    // From here on the member must be tested, not the parameter, which has been moved from.
    _callback = std::move(callback);

    _touchRect = GraphicUtils::fillRect(layer, x, y, width, capHeight, kWhite, z, 0);

    // Without label pictures the inner button still needs pictures: clear
    // ones the size of a cap.
    if (!label) {
        label = GameSprite::createFill(scaledWidth(left), capHeight, kWhite);
        label->setOpacity(0);
        // Only reached without a normal label; a pressed label that was passed in is kept even
        // then.
        if (!pressedLabel) {
            pressedLabel = GameSprite::createFill(scaledWidth(left), capHeight, kWhite);
            pressedLabel->setOpacity(0);
        }
    }
    _label = label;
    // The touch component below does the callback form's touching: the inner
    // button gets none of its own.
    _inner = _callback ? SpriteButton::create(layer, x, y, label, pressedLabel, z + 2, SpriteButton::Callback())
                       : SpriteButton::create(layer, x, y, tag, label, pressedLabel, z + 2);
    // Has to follow the creation of _inner, which receives the rectangle first. It uses the
    // requested width, not the sum of the slices.
    setTouchRect(x, y, width, capHeight);

    _pressedLeft = pressedLeft;
    _pressedRight = pressedRight;
    _pressedCentre = pressedCentre;
    _pressedLabel = pressedLabel;
    // The button starts out idle. showPressed reads the members, so it can only run once the four
    // above are set.
    showPressed(false);

    // Without a callback no component is made, and touches are left to the tag-driven inner
    // button.
    if (_callback && _touchRect) {
        auto* component = new TouchComponent();
        component->onPressingChanged = [this](bool pressing) { showPressed(pressing); };
        component->onTap = [this] {
            // Back to the idle look before the callback runs, so whatever the callback does starts
            // from a released button.
            showPressed(false);
            if (_callback) _callback();
        };
        // A component whose init fails is not attached, and getTouchComponent then finds none of
        // ours on the rectangle.
        if (autoreleasedIf(component, component->init())) _touchRect->addComponent(component);
    }
    // Comes last because it parents, places, shows and enables everything assembled above.
    addLayer();
}

// ---------------------------------------------------------------- forwarded

void SpriteVariableButton::setIsEnable(bool on) { _inner->setIsEnable(on); }
bool SpriteVariableButton::getIsEnable() const { return _inner->getIsEnable(); }
void SpriteVariableButton::setTouchEnable(bool on) { _inner->setTouchEnable(on); }
void SpriteVariableButton::setTouchTag(int tag) { _inner->setTouchTag(tag); }
void SpriteVariableButton::anime() { _inner->anime(); }
void SpriteVariableButton::runButtonAction(Action* action) { _inner->runButtonAction(action); }
bool SpriteVariableButton::isRunningAction() const { return _inner->isRunningAction(); }
void SpriteVariableButton::changeSprite(int flag) { _inner->changeSprite(flag); }
void SpriteVariableButton::setSwallowTouches(bool on) { _inner->setSwallowTouches(on); }
void SpriteVariableButton::changeLabelSprite(const std::string& labelFrame, const std::string& pressedLabelFrame) {
    _inner->changeLabelSprite(labelFrame, pressedLabelFrame);
}
GameSprite* SpriteVariableButton::addDecoratSprite(const std::string& frame) { return _inner->addDecoratSprite(frame); }
void SpriteVariableButton::setCallBackFunc(const Callback& callback) { _inner->setCallBackFunc(callback); }
// The inner button's position counts as the button's own; updatePosition and setTouchRect start
// from the same two values.
float SpriteVariableButton::getPositionX() const { return _inner->getPositionX(); }
float SpriteVariableButton::getPositionY() const { return _inner->getPositionY(); }

TouchComponent* SpriteVariableButton::getTouchComponent() const {
    // Looked up on each call instead of being stored, so the destructor sees what the rectangle
    // carries at that moment, or null.
    return _touchRect ? ccsutil::node::getTouchComponent(_touchRect.get()) : nullptr;
}

// ---------------------------------------------------------------- looks

void SpriteVariableButton::showPressed(bool on) {
    // Switches the pressed set only. The normal slices stay visible beneath, so the pressed ones
    // have to cover them.
    for (GameSprite* sprite : {_pressedLeft.get(), _pressedRight.get(), _pressedCentre.get(), _pressedLabel.get()})
        setShown(sprite, on);
}

void SpriteVariableButton::setIsVisible(bool visible) {
    _inner->setIsVisible(visible);
    for (GameSprite* sprite : {_left.get(), _right.get(), _centre.get()}) setShown(sprite, visible);
    // One-sided on purpose: showing again must not bring up pressed slices, so a button hidden in
    // mid-press returns with its idle slices. Its label pictures are the inner button's business.
    if (!visible) {
        for (GameSprite* sprite : {_pressedLeft.get(), _pressedRight.get(), _pressedCentre.get()})
            setShown(sprite, false);
    }
}

void SpriteVariableButton::setOpacity(int opacity) {
    // The remainder of a negative number is negative in C++, hence the added 256: 300 becomes 44,
    // 256 becomes 0 and -1 becomes 255.
    const auto o = static_cast<uint8_t>(((opacity % 256) + 256) % 256);
    for (GameSprite* sprite : {_left.get(), _right.get(), _centre.get(), _pressedLeft.get(), _pressedRight.get(),
                               _pressedCentre.get()}) {
        if (sprite) sprite->setOpacity(o);
    }
    // Passes the value on unwrapped. The touch rectangle is left out of the fade, so it does not
    // become visible.
    _inner->setOpacity(opacity);
}

// ---------------------------------------------------------------- placing

void SpriteVariableButton::addLayer() {
    for (GameSprite* sprite : {_left.get(), _right.get(), _centre.get(), _pressedLeft.get(), _pressedRight.get(),
                               _pressedCentre.get()}) {
        moveOnto(_layerId, _z, sprite);
    }
    // The node itself must be on the layer too, because its visit is what draws the inner button.
    moveOnto(_layerId, _z, this);
    // Back from removeFromParent: the label pictures and the touch rectangle too.
    if (!_inner->getParent()) _inner->addLayer();
    moveOnto(_layerId, _z, _touchRect.get());
    updatePosition();
    // A button hidden or disabled before it was taken off therefore comes back shown and enabled;
    // callers wanting otherwise must set that after addLayer.
    setIsVisible(true);
    setIsEnable(true);
}

void SpriteVariableButton::updatePosition() {
    // Goes first, since x and y below are read back from the inner button.
    _inner->updatePosition();
    // The offsets need all three normal slices; if one is missing, only the inner button has been
    // updated.
    if (!_left || !_right || !_centre) return;
    const float x = _inner->getPositionX();
    const float y = _inner->getPositionY();
    // Scaled widths, so the stretched centre counts in full: at x 100 with widths 20, 260 and 20
    // the centre stands at 120, the right cap at 380 and the label's middle at 250.
    const float wl = _left->getScaledWidth();
    const float wc = _centre->getScaledWidth();
    const float wr = _right->getScaledWidth();
    const float h = _left->getScaledHeight();
    // Pressed slices take the offsets of the normal ones, so both sets need equal cap widths to
    // line up.
    for (GameSprite* sprite : {_left.get(), _pressedLeft.get()}) {
        if (sprite) sprite->setPositionUI(x, y);
    }
    for (GameSprite* sprite : {_right.get(), _pressedRight.get()}) {
        if (sprite) sprite->setPositionUI(x + wl + wc, y);
    }
    for (GameSprite* sprite : {_centre.get(), _pressedCentre.get()}) {
        if (sprite) sprite->setPositionUI(x + wl, y);
    }
    const Vec2 middle(x + (wl + wc + wr) / 2, y + h / 2);
    for (GameSprite* sprite : {_label.get(), _pressedLabel.get()}) {
        if (sprite) sprite->setPositionUI(middle);
    }
}

void SpriteVariableButton::updatePosition(float x, float y) {
    // The inner button takes the new position first; the next two calls read it from there. The
    // touch rectangle comes last because updatePosition() does not move it.
    _inner->updatePosition(x, y);
    updatePosition();
    setTouchRect();
}

void SpriteVariableButton::setTouchRect(float x, float y, float width, float height) {
    _inner->setTouchRect(x, y, width, height);
    if (!_touchRect) return;
    _touchRect->setPositionUI(x, y);
    // Resizing by scale keeps the same sprite, and with it the touch component attached to it.
    _touchRect->setScaleWithWidth(width);
    _touchRect->setScaleWithHeight(height);
}

void SpriteVariableButton::setTouchRect() {
    // Measures the slices as drawn: 20 + 260 + 20 gives 300. Missing slices add 0, and the height
    // is the left cap's.
    setTouchRect(_inner->getPositionX(), _inner->getPositionY(),
                 scaledWidth(_left.get()) + scaledWidth(_centre.get()) + scaledWidth(_right.get()),
                 scaledHeight(_left.get()));
}

void SpriteVariableButton::removeFromParent() {
    RefPtr<SpriteVariableButton> keep(this);  // the layer may hold the last reference
    // Qualified because this method hides the base one; a bare call would recurse.
    Node::removeFromParent();
    _inner->removeFromParent();
    // These are siblings on the layer, so removing the node does not take them along. The members
    // still hold them for a later addLayer.
    for (GameSprite* sprite : {_touchRect.get(), _left.get(), _right.get(), _centre.get(), _pressedLeft.get(),
                               _pressedRight.get(), _pressedCentre.get()}) {
        if (sprite) sprite->removeFromParent();
    }
}

// Takes the place of the base visit without calling it, so a child added to this node would not be
// drawn from here.
void SpriteVariableButton::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // Followed every frame in the button's stead: its action proxy moves it.
    _inner->visit(renderer, parentTransform, parentFlags);
}
