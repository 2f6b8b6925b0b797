/*
 * Builds sprite buttons and routes one touch at a time to them. A factory puts a base sprite in
 * the scene and returns a record tying it to its callbacks; the record takes no touches until the
 * caller hands it to set(). A touch that begins picks the first enabled button under it in
 * priority order, and its later moves and end go to that button alone. Hit areas are worked out
 * from the base's current place in the world at each test, so they follow a moved or scaled
 * parent.
 */
#include "script/ButtonMng.h"

#include <algorithm>

#include "core/Node.h"
#include "core/Touch.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "lib/cri/FilePath.h"
#include "script/ScriptResMng.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

namespace {

const char* const kMiddleBase = "btn_middle1.png";
const char* const kMiddleOverlay = "btn_middle2.png";
const char* const kToggleBase = "btn_short1.png";
const char* const kToggleLamp = "btn_short2.png";

// The label centred on the base.
void addLabel(GameSprite* base, const std::string& label) {
    // The label is an image name, not text; if no image is found the button simply stays without
    // one.
    GameSprite* sprite = CButtonMng::createGameSprite(label);
    if (!sprite) return;
    const engine::Size size = base->getContentSize();
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    sprite->setVisible(true);
    base->addChild(sprite);
}

// A child covering the base from its lower left corner.
GameSprite* addCover(GameSprite* base, const std::string& image, bool visible) {
    GameSprite* sprite = CButtonMng::createGameSprite(image);
    if (!sprite) return nullptr;
    // createGameSprite anchors at the upper left, which would hang the cover below the base, so
    // the anchor moves to the lower left.
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(engine::Vec2(0, 0));
    sprite->setVisible(visible);
    base->addChild(sprite);
    return sprite;
}

template <class Record>
std::shared_ptr<Record> recordOn(GameSprite* base) {
    auto record = std::make_shared<Record>();
    record->setBaseNode(base);
    record->display.emplace_back(base);
    // Unscaled, in the base's own units; getWorldRect applies the scale.
    record->size = base->getContentSize();
    return record;
}

std::shared_ptr<CButtonMng::CMidButtonInfo> middleButton(GameSprite* base, const std::string& label,
                                                         const std::string& overlayImage,
                                                         CButtonMng::Callback action) {
    addLabel(base, label);
    auto record = recordOn<CButtonMng::CMidButtonInfo>(base);
    GameSprite* overlay = addCover(base, overlayImage, false);
    record->overlay = overlay;
    record->action = std::move(action);
    // The callbacks keep the overlay as a bare pointer, good only while the base keeps it as a
    // child. It is null when its image was not found.
    record->onBegin = [overlay](CButtonMng*, const CButtonMng::Button&) {
        if (overlay) overlay->setVisible(true);
    };
    record->cancel = [overlay](CButtonMng*, const CButtonMng::Button&) {
        if (overlay) overlay->setVisible(false);
        AdxSoundPlayer::shared()->playCancel();
    };
    // The record's own setter stores the action; the base callback is this.
    record->pressed = [overlay](CButtonMng* manager, const CButtonMng::Button& button) {
        // Hidden before the action runs, since the action may close the page and take the overlay
        // with it.
        if (overlay) overlay->setVisible(false);
        AdxSoundPlayer::shared()->playOk();
        // The record comes from the argument: a callback capturing its own shared pointer would
        // keep the record alive forever. The action is read at press time, so one replaced later
        // takes effect.
        auto* middle = dynamic_cast<CButtonMng::CMidButtonInfo*>(button.get());
        if (middle && middle->action) middle->action(manager, button);
    };
    return record;
}

}  // namespace

// --- the record -----------------------------------------------------------------------

CButtonMng::CButtonInfo::~CButtonInfo() {
    // The sprite leaves the scene with its record, so whoever wants the button to stay on screen
    // must keep a reference to the record.
    for (auto& node : base)
        if (node->getParent()) node->removeFromParentAndCleanup(true);
}

void CButtonMng::CButtonInfo::init() {
    priority = 0;
    flags = 0;
    group = 0;
    name.clear();
    display.clear();
    for (auto& node : base)
        if (node->getParent()) node->removeFromParentAndCleanup(true);
    base.clear();
    origin = engine::Vec2();
    size = engine::Size();
    onBegin = nullptr;
    pressed = nullptr;
    cancel = nullptr;
    update = nullptr;
}

void CButtonMng::CButtonInfo::setVisibleBaseNode(bool visible) {
    if (engine::Node* node = getBaseNode()) node->setVisible(visible);
}

// The former base stays under its parent, unlike in init(). Null leaves the record without a base,
// and it can't be hit then.
void CButtonMng::CButtonInfo::setBaseNode(engine::Node* node) {
    base.clear();
    if (node) base.emplace_back(node);
}

// --- the manager ----------------------------------------------------------------------

CButtonMng::~CButtonMng() { clear(); }

// Null is ignored, so a factory's failed result may be passed straight in. Higher priorities come
// first: adding 10 to 5 and 0 gives 10, 5, 0. Equal priorities have no fixed order, and a priority
// changed later counts only from the next set().
void CButtonMng::set(const Button& button) {
    if (!button) return;
    _buttons.push_back(button);
    std::sort(_buttons.begin(), _buttons.end(),
              [](const Button& a, const Button& b) { return a->priority > b->priority; });
}

void CButtonMng::clear() {
    // Dropping the held button too makes the rest of a running touch do nothing.
    _held.reset();
    _buttons.clear();
}

engine::Rect CButtonMng::getWorldRect(const CButtonInfo& button) const {
    engine::Node* node = button.getBaseNode();
    if (!node) return engine::Rect();
    const engine::Vec2 corner = node->convertToWorldSpace(button.origin);
    // The scale is measured by converting two points 100 units apart: if they land 200 apart in
    // the world, the scale is 2 and a width of 80 becomes 160. This suits bases that are moved or
    // scaled, not rotated.
    const engine::Vec2 zero = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 hundred = node->convertToWorldSpace(engine::Vec2(100, 100));
    const float sx = (hundred.x - zero.x) / 100.0f, sy = (hundred.y - zero.y) / 100.0f;
    return engine::Rect(corner.x, corner.y, button.size.width * sx, button.size.height * sy);
}

// The touch must not be null; the handlers check it first.
bool CButtonMng::contains(const CButtonInfo& button, engine::Touch* touch) const {
    return button.getBaseNode() && getWorldRect(button).containsPoint(touch->getLocation());
}

// Each handler holds the button in a local pointer for the length of its
// call: a callback may empty the manager or drop its own pointer (a menu
// page closing from its own button).
bool CButtonMng::onTouchBegan(engine::Touch* touch) {
    // A second touch is refused while a button is held.
    if (_touchDisabled || _held || !touch) return false;
    Button hit;
    for (const Button& button : _buttons) {
        if (button->flags & kFlagDisabled) continue;
        // Group 0 on the manager lets every button through; otherwise one shared bit is enough.
        // With 6 active, a button of group 2 passes and one of group 1 or 0 does not.
        if (_activeGroup != 0 && (_activeGroup & button->group) == 0) continue;
        if (contains(*button, touch)) {
            hit = button;
            break;
        }
    }
    if (!hit) return false;
    // Set before onBegin, so that a callback calling clear() really leaves nothing held. The
    // callback also runs outside the loop, because it may change the list being walked.
    _held = hit;
    if (hit->onBegin) hit->onBegin(this, hit);
    return true;
}

void CButtonMng::onTouchMoved(engine::Touch* touch) {
    const Button held = _held;
    if (!held || !touch) return;
    if (_touchDisabled) {
        if (held->cancel) held->cancel(this, held);
        return;
    }
    // Sliding off cancels and lets go, so sliding back does not press. A button without a cancel
    // callback, such as the toggle, stays held.
    if (!contains(*held, touch) && held->cancel) {
        held->cancel(this, held);
        if (_held == held) _held.reset();
    }
}

void CButtonMng::onTouchEnded(engine::Touch* touch) {
    const Button held = _held;
    if (!held || !touch) return;
    if (_touchDisabled) {
        if (held->cancel) held->cancel(this, held);
        return;
    }
    if (contains(*held, touch)) {
        if (held->pressed) held->pressed(this, held);
    } else if (held->cancel) {
        held->cancel(this, held);
    }
    // The callback may have emptied the manager or left another button held; only this touch's own
    // button is released.
    if (_held == held) _held.reset();
}

// --- factories ------------------------------------------------------------------------

GameSprite* CButtonMng::createGameSprite(const std::string& name) {
    GameSprite* sprite = nullptr;
    // An archive texture wins over a sprite frame of the same name; null when neither exists.
    if (engine::Texture2D* texture = GetTexture2D(FilePath(name, FilePath::ArchiveCpk)))
        sprite = GameSprite::createWithTexture(texture);
    else if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        sprite = GameSprite::createWithSpriteFrameName(name);
    if (!sprite) return nullptr;
    // Positions given to the factories therefore name the button's upper left corner.
    sprite->setAnchorPoint(engine::Vec2(0, 1));
    sprite->setScale(1);
    return sprite;
}

CButtonMng::Button CButtonMng::createSpriteMidButton(int layer, const engine::Vec2& position,
                                                     const std::string& label, Callback action) {
    GameSprite* base = createGameSprite(kMiddleBase);
    // Without the base image there is no button at all, while a missing label or overlay only
    // leaves that part out.
    if (!base) return nullptr;
    LayerManager::getInstance()->addChild(layer, 0, base);
    base->setPositionUI(position);
    return middleButton(base, label, kMiddleOverlay, std::move(action));
}

CButtonMng::Button CButtonMng::createSpriteMidButtonNode(engine::Node* parent, const engine::Vec2& position,
                                                         const std::string& label, Callback action) {
    return createSpriteMidButtonNode(parent, position, kMiddleBase, label, kMiddleOverlay, std::move(action));
}

CButtonMng::Button CButtonMng::createSpriteMidButtonNode(engine::Node* parent, const engine::Vec2& position,
                                                         const std::string& baseImage, const std::string& label,
                                                         const std::string& overlayImage, Callback action) {
    GameSprite* base = createGameSprite(baseImage);
    if (!base) return nullptr;
    // With no parent given, the caller has to add the base to the scene.
    if (parent) parent->addChild(base);
    base->setPosition(position);
    return middleButton(base, label, overlayImage, std::move(action));
}

CButtonMng::Button CButtonMng::createSpriteLongTgStButton(int layer, const engine::Vec2& position,
                                                          const std::string& label, Callback onAction,
                                                          Callback offAction, bool initialState) {
    GameSprite* base = createGameSprite(kToggleBase);
    if (!base) return nullptr;
    LayerManager::getInstance()->addChild(layer, 0, base);
    base->setPositionUI(position);
    addLabel(base, label);
    auto record = recordOn<CToggleButtonInfo>(base);
    // The starting state only sets the lamp; neither action is called for it.
    record->state = initialState;
    record->lamp = addCover(base, kToggleLamp, initialState);
    // The toggle acts when the touch begins, whatever follows.
    record->onBegin = [onAction, offAction](CButtonMng* manager, const Button& button) {
        auto* toggle = dynamic_cast<CToggleButtonInfo*>(button.get());
        if (!toggle) return;
        // Flipped before the action, which thus sees the new state: a toggle made with false turns
        // true on its first touch, lights the lamp and calls onAction.
        toggle->state = !toggle->state;
        if (toggle->lamp) toggle->lamp->setVisible(toggle->state);
        const Callback& then = toggle->state ? onAction : offAction;
        if (then) then(manager, button);
    };
    return record;
}

// The same sound a middle button plays when pressed; a toggle plays none by itself.
void ScriptSeOk() { AdxSoundPlayer::shared()->playOk(); }
