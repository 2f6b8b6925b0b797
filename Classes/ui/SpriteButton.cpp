/*
 * Builds a button out of separate sprites, a normal image and label with their pressed looks, that
 * stand on a layer beside the button node and not under it. The creation forms all end in one
 * setup that finishes by placing everything on the layer. A nonzero tag gives the button a touch
 * object on the layer, while a callback gives its pressed image a touch component. Moves and
 * blinks run on an unseen proxy sprite, whose position and visibility are copied to the images
 * while the button is being visited. The destructor cuts the links that lead back to the button.
 */
#include "ui/SpriteButton.h"

#include "base/CreateHelpers.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/GameComponent.h"
#include "ui/GameSprite.h"
#include "ui/TouchComponent.h"
#include "ui/TouchObject.h"

using namespace engine;

namespace {

constexpr int kProxyLayer = LayerManager::LAYER_BOTTOM;

// An image from a texture file of the archives; none for an empty name.
GameSprite* fromFile(const std::string& name) {
    if (name.empty()) return nullptr;
    return GameSprite::init(FileManager::shared()->getTextureFromCpk(name));
}

// The pressed label only when its texture loads.
GameSprite* fromFileIfLoaded(const std::string& name) {
    if (name.empty()) return nullptr;
    Texture2D* texture = FileManager::shared()->getTextureFromCpk(name);
    // Without a texture the button has no pressed label; the methods that use the label skip a
    // null one.
    return texture ? GameSprite::init(texture) : nullptr;
}

GameSprite* fromFrame(const std::string& name) { return GameSprite::createWithSpriteFrameName(name); }

// Used for the labels, where an empty name means none. Normal and pressed frames go through
// fromFrame() and are looked up even when the name is empty.
GameSprite* fromFrameIfNamed(const std::string& name) { return name.empty() ? nullptr : fromFrame(name); }

void centre(GameSprite* sprite) {
    if (sprite) sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
}

void setShown(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Off whatever parent it has unless that is the layer, then onto the layer.
void moveOnto(int layerId, int z, Node* node) {
    if (!node) return;
    GameLayer* layer = LayerManager::getInstance()->get(layerId);
    // Taken off without cleanup, so that actions running on the node are not thrown away by the
    // move.
    if (node->getParent() && node->getParent() != layer) node->removeFromParentAndCleanup(false);
    LayerManager::getInstance()->addChild(layerId, z, node);
}

}  // namespace

SpriteButton::SpriteButton() { autorelease(); }

SpriteButton::~SpriteButton() {
    // Nothing that outlives the button may call back into it.
    if (_touchObject) _touchObject->setSpriteButton(nullptr);
    for (TouchObject* object : _forgotten) {
        // Cleared only if it still names this button; one that has been linked to another button
        // since then keeps that link.
        if (object->getSpriteButton() == this) object->setSpriteButton(nullptr);
    }
    // The handlers set in init() and setCallBackFunc() capture this. Members are destroyed after
    // this body, so _pressed can still be followed to the component.
    if (TouchComponent* component = getTouchComponent()) {
        component->onPressingChanged = nullptr;
        component->onTap = nullptr;
    }
}

// ---------------------------------------------------------------- creation

SpriteButton* SpriteButton::make(int layer, float x, float y, int tag, int z, GameSprite* normal, GameSprite* label,
                                 GameSprite* pressed, GameSprite* pressedLabel, Callback callback) {
    auto* button = new SpriteButton();
    button->Node::init();
    // The button's size comes from its normal image: an empty one when none.
    if (!normal) normal = GameSprite::create();
    // Tag 0 means no touch object and an empty callback means no touch component. The forms with a
    // tag pass no callback and those with a callback pass tag 0, so a button is given one way of
    // being touched at most.
    button->init(layer, x, y, tag, z, normal, label, pressed, pressedLabel, std::move(callback));
    return button;
}

// This form and the sprite forms below differ only in what they leave out: without z it is 0,
// without labels both are null.
SpriteButton* SpriteButton::create(int layer, float x, float y, int tag, GameSprite* normal, GameSprite* label,
                                   GameSprite* pressed, GameSprite* pressedLabel, int z) {
    return make(layer, x, y, tag, z, normal, label, pressed, pressedLabel, nullptr);
}
SpriteButton* SpriteButton::create(int layer, float x, float y, int tag, GameSprite* normal, GameSprite* label,
                                   GameSprite* pressed, GameSprite* pressedLabel) {
    return make(layer, x, y, tag, 0, normal, label, pressed, pressedLabel, nullptr);
}
SpriteButton* SpriteButton::create(int layer, float x, float y, int tag, GameSprite* normal, GameSprite* pressed,
                                   int z) {
    return make(layer, x, y, tag, z, normal, nullptr, pressed, nullptr, nullptr);
}
SpriteButton* SpriteButton::create(int layer, float x, float y, int tag, GameSprite* normal, GameSprite* pressed) {
    return make(layer, x, y, tag, 0, normal, nullptr, pressed, nullptr, nullptr);
}
SpriteButton* SpriteButton::create(int layer, float x, float y, GameSprite* normal, GameSprite* label,
                                   GameSprite* pressed, GameSprite* pressedLabel, int z, Callback callback) {
    return make(layer, x, y, 0, z, normal, label, pressed, pressedLabel, std::move(callback));
}
SpriteButton* SpriteButton::create(int layer, float x, float y, GameSprite* normal, GameSprite* label,
                                   GameSprite* pressed, GameSprite* pressedLabel, Callback callback) {
    return make(layer, x, y, 0, 0, normal, label, pressed, pressedLabel, std::move(callback));
}
SpriteButton* SpriteButton::create(int layer, float x, float y, GameSprite* normal, GameSprite* pressed, int z,
                                   Callback callback) {
    return make(layer, x, y, 0, z, normal, nullptr, pressed, nullptr, std::move(callback));
}
SpriteButton* SpriteButton::create(int layer, float x, float y, GameSprite* normal, GameSprite* pressed,
                                   Callback callback) {
    return make(layer, x, y, 0, 0, normal, nullptr, pressed, nullptr, std::move(callback));
}

SpriteButton* SpriteButton::create(int layer, float x, float y, int tag, const std::string& normal,
                                   const std::string& label, const std::string& pressed,
                                   const std::string& pressedLabel, int z) {
    return make(layer, x, y, tag, z, fromFile(normal), fromFile(label), fromFile(pressed),
                fromFileIfLoaded(pressedLabel), nullptr);
}
SpriteButton* SpriteButton::create(int layer, float x, float y, int tag, const std::string& normal,
                                   const std::string& label, const std::string& pressed,
                                   const std::string& pressedLabel) {
    return create(layer, x, y, tag, normal, label, pressed, pressedLabel, 0);
}
SpriteButton* SpriteButton::create(int layer, float x, float y, int tag, const std::string& normal,
                                   const std::string& pressed, int z) {
    return create(layer, x, y, tag, normal, "", pressed, "", z);
}
SpriteButton* SpriteButton::create(int layer, float x, float y, int tag, const std::string& normal,
                                   const std::string& pressed) {
    return create(layer, x, y, tag, normal, "", pressed, "", 0);
}
SpriteButton* SpriteButton::create(int layer, float x, float y, const std::string& normal, const std::string& label,
                                   const std::string& pressed, const std::string& pressedLabel, int z,
                                   Callback callback) {
    return make(layer, x, y, 0, z, fromFile(normal), fromFile(label), fromFile(pressed),
                fromFileIfLoaded(pressedLabel), std::move(callback));
}
SpriteButton* SpriteButton::create(int layer, float x, float y, const std::string& normal, const std::string& label,
                                   const std::string& pressed, const std::string& pressedLabel, Callback callback) {
    return create(layer, x, y, normal, label, pressed, pressedLabel, 0, std::move(callback));
}
SpriteButton* SpriteButton::create(int layer, float x, float y, const std::string& normal, const std::string& pressed,
                                   int z, Callback callback) {
    return create(layer, x, y, normal, "", pressed, "", z, std::move(callback));
}
SpriteButton* SpriteButton::create(int layer, float x, float y, const std::string& normal, const std::string& pressed,
                                   Callback callback) {
    return create(layer, x, y, normal, "", pressed, "", 0, std::move(callback));
}

SpriteButton* SpriteButton::createWithSpriteFrameName(int layer, float x, float y, int tag, const std::string& normal,
                                                      const std::string& label, const std::string& pressed,
                                                      const std::string& pressedLabel, int z) {
    return make(layer, x, y, tag, z, fromFrame(normal), fromFrameIfNamed(label), fromFrame(pressed),
                fromFrameIfNamed(pressedLabel), nullptr);
}
SpriteButton* SpriteButton::createWithSpriteFrameName(int layer, float x, float y, int tag, const std::string& normal,
                                                      const std::string& label, const std::string& pressed,
                                                      const std::string& pressedLabel) {
    return createWithSpriteFrameName(layer, x, y, tag, normal, label, pressed, pressedLabel, 0);
}
SpriteButton* SpriteButton::createWithSpriteFrameName(int layer, float x, float y, int tag, const std::string& normal,
                                                      const std::string& pressed, int z) {
    return createWithSpriteFrameName(layer, x, y, tag, normal, "", pressed, "", z);
}
SpriteButton* SpriteButton::createWithSpriteFrameName(int layer, float x, float y, int tag, const std::string& normal,
                                                      const std::string& pressed) {
    return createWithSpriteFrameName(layer, x, y, tag, normal, "", pressed, "", 0);
}
SpriteButton* SpriteButton::createWithSpriteFrameName(int layer, float x, float y, const std::string& normal,
                                                      const std::string& label, const std::string& pressed,
                                                      const std::string& pressedLabel, int z, Callback callback) {
    return make(layer, x, y, 0, z, fromFrame(normal), fromFrameIfNamed(label), fromFrame(pressed),
                fromFrameIfNamed(pressedLabel), std::move(callback));
}
SpriteButton* SpriteButton::createWithSpriteFrameName(int layer, float x, float y, const std::string& normal,
                                                      const std::string& label, const std::string& pressed,
                                                      const std::string& pressedLabel, Callback callback) {
    return createWithSpriteFrameName(layer, x, y, normal, label, pressed, pressedLabel, 0, std::move(callback));
}
SpriteButton* SpriteButton::createWithSpriteFrameName(int layer, float x, float y, const std::string& normal,
                                                      const std::string& pressed, int z, Callback callback) {
    return createWithSpriteFrameName(layer, x, y, normal, "", pressed, "", z, std::move(callback));
}
SpriteButton* SpriteButton::createWithSpriteFrameName(int layer, float x, float y, const std::string& normal,
                                                      const std::string& pressed, Callback callback) {
    return createWithSpriteFrameName(layer, x, y, normal, "", pressed, "", 0, std::move(callback));
}

// Large and middle buttons have fixed background frames, and only the labels vary. In their
// callback forms z comes after the callback, the other way round from the form they call.
SpriteButton* SpriteButton::createLargeBtnWithSpriteFrameName(int layer, float x, float y, int tag,
                                                              const std::string& label,
                                                              const std::string& pressedLabel, int z) {
    return createWithSpriteFrameName(layer, x, y, tag, LARGE_NORMAL_FRAME, label, LARGE_PRESSED_FRAME, pressedLabel,
                                     z);
}
SpriteButton* SpriteButton::createLargeBtnWithSpriteFrameName(int layer, float x, float y, const std::string& label,
                                                              const std::string& pressedLabel, Callback callback,
                                                              int z) {
    return createWithSpriteFrameName(layer, x, y, LARGE_NORMAL_FRAME, label, LARGE_PRESSED_FRAME, pressedLabel, z,
                                     std::move(callback));
}
SpriteButton* SpriteButton::createMiddleBtnWithSpriteFrameName(int layer, float x, float y, int tag,
                                                               const std::string& label,
                                                               const std::string& pressedLabel, int z) {
    return createWithSpriteFrameName(layer, x, y, tag, MIDDLE_NORMAL_FRAME, label, MIDDLE_PRESSED_FRAME,
                                     pressedLabel, z);
}
SpriteButton* SpriteButton::createMiddleBtnWithSpriteFrameName(int layer, float x, float y, const std::string& label,
                                                               const std::string& pressedLabel, Callback callback,
                                                               int z) {
    return createWithSpriteFrameName(layer, x, y, MIDDLE_NORMAL_FRAME, label, MIDDLE_PRESSED_FRAME, pressedLabel, z,
                                     std::move(callback));
}

SpriteButton* SpriteButton::createWithManager(int layer, float x, float y, int tag, const std::string& normalFile,
                                              const std::string& pressedFile) {
    return make(layer, x, y, tag, 0, fromFile(normalFile), nullptr, fromFile(pressedFile), nullptr, nullptr);
}
SpriteButton* SpriteButton::createWithManager(int layer, float x, float y, const std::string& normalFile,
                                              const std::string& pressedFile, int, Callback callback) {
    return make(layer, x, y, 0, 0, fromFile(normalFile), nullptr, fromFile(pressedFile), nullptr,
                std::move(callback));
}

// The normal image must not be null, since size, scale and touch rectangle are taken from it;
// make() puts an empty sprite there if need be. Tag and layer are stored before setTouchRect(),
// which reads both, and addLayer() comes last because it places the images stored by then.
void SpriteButton::init(int layer, float x, float y, int touchTag, int z, GameSprite* normal, GameSprite* label,
                        GameSprite* pressed, GameSprite* pressedLabel, Callback callback) {
    _normal = normal;
    // The image fields are plain pointers, so each sprite also goes into _owned, the button's hold
    // on it.
    _owned.pushBack(normal);
    centre(normal);
    _touchTag = touchTag;
    _layerId = layer;
    _x = x;
    _y = y;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(normal->getContentSize());
    setScaleX(normal->getScaleX());
    setScaleY(normal->getScaleY());
    _z = z;
    _callback = std::move(callback);

    setTouchRect(x, y, normal->getScaledWidth(), normal->getScaledHeight());

    if (label) {
        _label = label;
        _owned.pushBack(label);
        centre(label);
    }
    if (pressed) {
        _pressed = pressed;
        _owned.pushBack(pressed);
        centre(pressed);
        pressed->setVisible(false);
        // The component is attached to the pressed image, so a callback needs such an image to
        // take effect. Without a callback no component is made here.
        if (_callback) {
            auto* component = new TouchComponent();
            component->onPressingChanged = [this](bool pressing) { showPressed(pressing); };
            component->onTap = [this] {
                // The pressed look goes off first, so the callback starts with the normal look
                // back in place.
                showPressed(false);
                if (_callback) _callback();
            };
            if (autoreleasedIf(component, component->init())) pressed->addComponent(component);
        }
    }
    if (pressedLabel) {
        _pressedLabel = pressedLabel;
        centre(pressedLabel);
        pressedLabel->setVisible(false);
        _owned.pushBack(pressedLabel);
    }
    addLayer();
}

// ---------------------------------------------------------------- placing

void SpriteButton::addLayer(int layer) {
    // The labels lie two above the images, which leaves _z + 1 for the decoration: with z 5 the
    // images are at 5, the decoration at 6 and the labels at 7.
    moveOnto(layer, _z, _normal);
    moveOnto(layer, _z, _pressed);
    moveOnto(layer, _z + 2, _label);
    moveOnto(layer, _z + 2, _pressedLabel);
    // The button node has to be on the layer as well: its visit() is what carries the proxy's
    // movement over to the images.
    moveOnto(layer, getLocalZOrder(), this);
    if (layer != _layerId) {
        // Stored first, since the new touch object is made on _layerId. The old object goes to the
        // forgotten list if it still stands on its layer.
        _layerId = layer;
        resetTouchObject();
    } else if (_touchObject && !_touchObject->getParent()) {
        // Taken off by removeFromParent: a fresh one on the layer.
        resetTouchObject();
    }
    updatePosition();
    // Placing the button also shows and enables it, whatever its state was before.
    setIsVisible(true);
    setIsEnable(true);
}

void SpriteButton::updatePosition() {
    // _x and _y name the corner, while the images are anchored at their centres. With x 100 and a
    // scaled width of 80 the centre lies at 140, and images of other sizes share that same centre.
    const Vec2 centrePoint(_x + _normal->getScaledWidth() / 2, _y + _normal->getScaledHeight() / 2);
    for (GameSprite* image : {_normal, _label, _pressed, _pressedLabel, _decorat.get()}) {
        if (image) image->setPositionUI(centrePoint);
    }
}

void SpriteButton::updatePosition(float x, float y) {
    _x = x;
    _y = y;
    updatePosition();
    // The form without arguments moves the images alone, so the touch rectangle has to be brought
    // along here.
    setTouchRect();
}

// ---------------------------------------------------------------- touching

void SpriteButton::setTouchRect(float x, float y, float width, float height) {
    if (_touchTag == 0) return;
    if (_touchObject) {
        // The existing object is set up again in place, so position and size can change without a
        // second object on the layer.
        _touchObject->init(x, y, width, height, _touchTag);
        return;
    }
    _touchObject = TouchObject::setTouchPoint(_layerId, x, y, width, height, _touchTag);
    if (_touchObject) _touchObject->setSpriteButton(this);
}

void SpriteButton::setTouchRect() { setTouchRect(_x, _y, _normal->getScaledWidth(), _normal->getScaledHeight()); }

// Lets go of the touch object without taking it off its layer. One that still stands there keeps
// its link to the button, so it is remembered in _forgotten for the destructor to cut. A detached
// one has its link cut at once.
void SpriteButton::forgetTouchObject() {
    if (!_touchObject) return;
    if (_touchObject->getParent()) {
        _forgotten.pushBack(_touchObject.get());
    } else {
        _touchObject->setSpriteButton(nullptr);  // nobody can find it any more
    }
    _touchObject.reset();
}

void SpriteButton::resetTouchObject() {
    forgetTouchObject();
    setTouchRect();
}

void SpriteButton::setTouchTag(int t) {
    if (_touchObject) {
        if (t != 0) {
            // The tag goes to the object only. _touchTag keeps the one given at creation, and that
            // is the tag setIsEnable() and setTouchEnable() bring back when switching on.
            _touchObject->setTag(t);
        } else {
            // Off the layer first: forgetTouchObject() then finds no parent and cuts the link
            // itself, leaving nothing for the destructor to do.
            _touchObject->removeFromParent();
            forgetTouchObject();
        }
        return;
    }
    const Size& size = _normal->getContentSize();
    setTouchRect(_x, _y, size.width, size.height);
}

// Works on the touch object alone; colours, _enabled and the touch component stay as they are.
void SpriteButton::setTouchEnable(bool on) { setTouchTag(on ? _touchTag : 0); }

// Covers the touch object as well as the touch component. The colours are the same two that
// setMask() uses, so whichever of the two methods is called last decides how the button looks.
void SpriteButton::setIsEnable(bool on) {
    const Color3B& colour = on ? GameSprite::DEFAULT_COLOR : GameSprite::MASKMODE_COLOR;
    _normal->setColor(colour);
    if (_label) _label->setColor(colour);
    setTouchTag(on ? _touchTag : 0);
    if (TouchComponent* component = getTouchComponent()) component->setEnabled(on);
    _enabled = on;
}

// The component sits on the pressed image, so a button without that image has none, and callers
// have to test for null.
TouchComponent* SpriteButton::getTouchComponent() const {
    return _pressed ? ccsutil::node::getTouchComponent(_pressed) : nullptr;
}

void SpriteButton::setCallBackFunc(const Callback& callback) {
    // An empty callback is ignored, so this method cannot be used to take a callback away.
    if (!callback) return;
    TouchComponent* component = getTouchComponent();
    if (!component) return;
    // Replaces the tap handler and keeps its own copy of the callback. _callback still holds the
    // one given at creation, and anime() goes on testing that.
    component->onTap = [this, callback] {
        showPressed(false);
        callback();
    };
}

void SpriteButton::setSwallowTouches(bool on) {
    if (TouchComponent* component = getTouchComponent()) component->setSwallowTouches(on);
}

// ---------------------------------------------------------------- looks

void SpriteButton::setMask(bool on) {
    // Changes the look only; whether the button can be touched is left as it was.
    const Color3B& colour = on ? GameSprite::MASKMODE_COLOR : GameSprite::DEFAULT_COLOR;
    _normal->setColor(colour);
    if (_label) _label->setColor(colour);
}

// Showing brings back just the normal look. Hiding also takes off the pressed images, which would
// otherwise stay visible by themselves, as they are separate sprites on the layer.
void SpriteButton::setIsVisible(bool visible) {
    setShown(_normal, visible);
    setShown(_label, visible);
    if (!visible) showPressed(false);
}

void SpriteButton::setOpacity(int opacity) {
    // Wrapped into 0 to 255 rather than held there: 300 becomes 44, 256 becomes 0 and -1 becomes
    // 255. The added 256 is for negative input, whose remainder is zero or negative in C++.
    const auto o = static_cast<uint8_t>(((opacity % 256) + 256) % 256);
    for (GameSprite* image : {_normal, _pressed, _label, _pressedLabel}) {
        if (image) image->setOpacity(o);
    }
}

void SpriteButton::showPressed(bool on) {
    setShown(_pressed, on);
    setShown(_pressedLabel, on);
}

// Flashes the pressed look on a button made without a callback, which gets no component from
// init() to do it.
void SpriteButton::anime() {
    if (_callback) return;  // the touch component shows the pressed look
    actionSceneChangeSprite(_pressed);
    actionSceneChangeSprite(_pressedLabel);
}

void SpriteButton::actionSceneChangeSprite(Node* node) {
    if (!node) return;
    // The sequence ends with Hide, so the pressed image goes off again without a further call.
    node->runAction(Sequence::create(Show::create(), DelayTime::create(PRESS_SECONDS), Hide::create()));
}

void SpriteButton::changeSprite(int flag) {
    for (GameSprite* image : {_pressed, _pressedLabel}) {
        if (!image) continue;
        // The flag reads the other way round from showPressed(): 0 shows the pressed images and
        // anything else hides them.
        if (flag != 0) {
            image->runAction(Hide::create());
        } else {
            image->runAction(Show::create());
        }
    }
}

void SpriteButton::changeBtnSprite(const std::string& normalFrame, const std::string& pressedFrame) {
    if (!normalFrame.empty()) _normal->changeSpriteFrame(normalFrame);
    if (_pressed && !pressedFrame.empty()) _pressed->changeSpriteFrame(pressedFrame);
    // The new frame may have another size, and the common centre is worked out from the normal
    // image.
    updatePosition();
}

void SpriteButton::changeLabelSprite(const std::string& labelFrame, const std::string& pressedLabelFrame) {
    if (_label && !labelFrame.empty()) _label->changeSpriteFrame(labelFrame);
    if (_pressedLabel && !pressedLabelFrame.empty()) _pressedLabel->changeSpriteFrame(pressedLabelFrame);
    updatePosition();
}

GameSprite* SpriteButton::addDecoratSprite(const std::string& frame) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    centre(sprite);
    // Lies between the images and the labels. Storing it in _decorat lets updatePosition() keep it
    // on the button's centre.
    LayerManager::getInstance()->addChild(_layerId, _z + 1, sprite);
    _decorat = sprite;
    updatePosition();
    return sprite;
}

void SpriteButton::fitWidth(float width) {
    // This is the unscaled width, so a second call measures from full size again and scales do not
    // multiply: an image 300 wide gets 0.8 for a width of 240 and 0.9 for a later 270. An image
    // that already fits at full size leaves the current scale alone.
    const float shown = _normal ? _normal->getContentSize().width : 0;
    if (shown <= width || width <= 0) return;
    const float scale = width / shown;
    for (GameSprite* image : {_normal, _label, _pressed, _pressedLabel, _decorat.get()})
        if (image) image->setScale(scale);
    setScaleX(scale);
    setScaleY(scale);
    // The corner stays at _x and _y while the size changes, so the centre and the touch rectangle
    // both have to be worked out again.
    updatePosition();
    setTouchRect();
}

// ---------------------------------------------------------------- actions

void SpriteButton::runButtonAction(Action* action) {
    // Made at the first action and kept for later ones. The images are separate sprites on the
    // layer, so one action on the proxy stands in for an action on each of them.
    if (!_proxy) {
        GameSprite* proxy = GameSprite::init(FileManager::shared()->getTextureFromCpk(PROXY_TEXTURE));
        if (!proxy) proxy = GameSprite::create();
        centre(proxy);
        // It only carries position and visibility: drawn, it would show a
        // white square wherever the button moves or blinks.
        proxy->setOpacity(0);
        LayerManager::getInstance()->addChild(kProxyLayer, proxy);
        _proxy = proxy;
    }
    // The earlier action is stopped before the new start position is set. The proxy has to be made
    // visible again because visit() hides it once an action is over, and its visibility is copied
    // to the button.
    _proxy->stopAllActions();
    _proxy->setVisible(true);
    // The proxy's engine coordinates hold the button's UI coordinates.
    _proxy->setPositionUI(CommonUtils::convertPosition(_x, _y));
    // A null action just ends the running one: the next visit() copies the button's own position
    // back and hides the proxy.
    if (action) _proxy->runAction(action);
}

bool SpriteButton::isRunningAction() const { return _proxy && _proxy->getNumberOfRunningActions() > 0; }

void SpriteButton::copyActionParam() {
    if (!_proxy) return;
    const Vec2 ui = CommonUtils::convertUIPosition(_proxy->getPositionUI());
    _x = ui.x;
    _y = ui.y;
    // Applied to the images, so a blinking proxy makes the button blink.
    setIsVisible(_proxy->isVisible());
    updatePosition();
}

void SpriteButton::removeFromParent() {
    Node::removeFromParent();
    // These stand on a layer and are not children of the button, so each has to be taken off by
    // itself. A later addLayer() puts the images back and, finding the touch object without a
    // parent, makes a new one.
    for (Node* node : {static_cast<Node*>(_normal), static_cast<Node*>(_label), static_cast<Node*>(_pressed),
                       static_cast<Node*>(_pressedLabel), static_cast<Node*>(_proxy.get()),
                       static_cast<Node*>(_decorat.get()), static_cast<Node*>(_touchObject.get())}) {
        if (node) node->removeFromParent();
    }
}

void SpriteButton::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    Node::visit(renderer, parentTransform, parentFlags);
    if (!_proxy) return;
    if (isRunningAction()) {
        copyActionParam();
    } else if (_proxy->isVisible()) {
        // One last copy after the action has ended takes over its final position. It comes before
        // the proxy is hidden, because the other way round setIsVisible() would hide the button
        // too. The hidden proxy then tells later visits that nothing is left to copy.
        copyActionParam();
        _proxy->setVisible(false);
    }
}
