/*
 * Builds a two-sided selector from eight sprites on one numbered layer and changes its look by
 * switching their visibility, with a tint on the overlays. Both creation forms fill an array in
 * Image order, one half at a time through buildHalf, and hand it to make, which adds the pictures
 * to the layer and draws the first look. Afterwards the touch and state methods change _state
 * first and then pick one of the look tables, which show applies to all eight pictures. Two paths
 * lead there: showState knows the look with both halves selected, while updateBtnState also
 * handles the inactive look and the tint.
 */
#include "ui/SpriteSwitchButton.h"

#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "lib/cri/FileManager.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

using Image = SpriteSwitchButton::Image;
constexpr int kCount = SpriteSwitchButton::IMAGE_COUNT;

// The pictures each look shows, in Image order: base, label, overlay and
// overlay label of the first half, then of the second.
constexpr bool kValidLook[kCount] = {true, true, false, false, true, false, true, true};
constexpr bool kInvalidLook[kCount] = {true, false, true, true, true, true, false, false};
constexpr bool kAllValidLook[kCount] = {true, true, false, false, true, true, false, false};
constexpr bool kInactiveLook[kCount] = {true, false, true, true, true, false, true, true};
// Value-initialised, so all eight flags are false.
constexpr bool kNoLook[kCount] = {};

// The pictures that take the mask colour; bases and labels are never tinted here.
constexpr Image kOverlays[] = {SpriteSwitchButton::FIRST_OVERLAY, SpriteSwitchButton::FIRST_OVERLAY_LABEL,
                               SpriteSwitchButton::SECOND_OVERLAY, SpriteSwitchButton::SECOND_OVERLAY_LABEL};

// The names are borrowed pointers to the creation call's arguments, so a Half must not outlive
// that call.
struct Half {
    float x, y;
    const std::string* names[4];  // base, label, overlay, overlay label
};

// Takes one name and returns a sprite, like GameSprite::createWithSpriteFrameName, so buildHalf
// accepts either as its make.
GameSprite* fromFile(const std::string& name) {
    return GameSprite::init(FileManager::shared()->getTextureFromCpk(name));
}

// A half's four pictures into images[first..first + 3], anchored top-left
// and scaled, then placed by place(index in the half, sprite, the half's base).
template <class Make, class Place>
void buildHalf(const Half& half, int first, float scale, GameSprite* images[kCount], Make&& make, Place&& place) {
    for (int i = 0; i < 4; ++i) {
        GameSprite* sprite = make(*half.names[i]);
        // A picture that could not be made becomes an empty sprite, because make and the look
        // methods use all eight entries without a null check.
        if (!sprite) sprite = GameSprite::create();
        sprite->setAnchorPoint(Vec2(0, 1));
        if (scale != 1) sprite->setScale(scale);
        images[first + i] = sprite;
    }
    // The base already has its scale here, so place can measure it as it will appear. For the
    // second half first is 4: images 4 to 7 are placed against image 4.
    for (int i = 0; i < 4; ++i) place(i, images[first + i], images[first]);
}

}  // namespace

// The object starts with a deferred release pending, so make has to put it on the layer before
// control leaves the creation call.
SpriteSwitchButton::SpriteSwitchButton() { autorelease(); }

// ---------------------------------------------------------------- creation

SpriteSwitchButton* SpriteSwitchButton::make(int layer, int state, GameSprite* const images[IMAGE_COUNT], int tag1,
                                             int tag2) {
    auto* button = new SpriteSwitchButton();
    button->Node::init();
    button->_layerId = layer;
    LayerManager* layers = LayerManager::getInstance();
    for (int i = 0; i < IMAGE_COUNT; ++i) {
        // The switch holds its own reference to each picture besides the layer's.
        button->_images[i] = images[i];
        layers->addChild(layer, 0, images[i]);
        // The node between the halves: each overlay is drawn over its own base.
        if (i == FIRST_OVERLAY_LABEL) layers->addChild(layer, 0, button);
    }
    images[FIRST_OVERLAY]->setTag(tag1);
    images[SECOND_OVERLAY]->setTag(tag2);
    // Stored without the check setState makes, so a switch can start at -1.
    button->_state = state;
    // Not updateBtnState, which would draw a starting state of -1 as the second half selected.
    button->showState();
    return button;
}

SpriteSwitchButton* SpriteSwitchButton::create(int layer, int state, float x1, float y1, int tag1,
                                               const std::string& base1, const std::string& label1,
                                               const std::string& overlay1, const std::string& overlayLabel1,
                                               float x2, float y2, int tag2, const std::string& base2,
                                               const std::string& label2, const std::string& overlay2,
                                               const std::string& overlayLabel2, float scale) {
    GameSprite* images[IMAGE_COUNT] = {};
    const Half halves[] = {{x1, y1, {&base1, &label1, &overlay1, &overlayLabel1}},
                           {x2, y2, {&base2, &label2, &overlay2, &overlayLabel2}}};
    for (int h = 0; h < 2; ++h) {
        const Half& half = halves[h];
        buildHalf(half, h * 4, scale, images, fromFile,
                  [&half](int, GameSprite* sprite, GameSprite*) { sprite->setPositionUI(half.x, half.y); });
    }
    return make(layer, state, images, tag1, tag2);
}

SpriteSwitchButton* SpriteSwitchButton::createWithSpriteFrameName(
    int layer, int state, float x1, float y1, int tag1, const std::string& base1, const std::string& label1,
    const std::string& overlay1, const std::string& overlayLabel1, float x2, float y2, int tag2,
    const std::string& base2, const std::string& label2, const std::string& overlay2,
    const std::string& overlayLabel2, float scale) {
    GameSprite* images[IMAGE_COUNT] = {};
    const Half halves[] = {{x1, y1, {&base1, &label1, &overlay1, &overlayLabel1}},
                           {x2, y2, {&base2, &label2, &overlay2, &overlayLabel2}}};
    for (int h = 0; h < 2; ++h) {
        const Half& half = halves[h];
        buildHalf(half, h * 4, scale, images, GameSprite::createWithSpriteFrameName,
                  [&half](int i, GameSprite* sprite, GameSprite* base) {
                      // Pictures 1 and 3 are the labels: on the centre of the base as shown.
                      if (i % 2 == 0) {
                          sprite->setPositionUI(half.x, half.y);
                          return;
                      }
                      // Measured after scaling: a half at x 100 whose base is shown 80 wide gets
                      // its label centred at x 140. The anchor moves from the top-left to the
                      // middle to match.
                      const Size shown = base->getSizeUI(true);
                      sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
                      sprite->setPositionUI(half.x + shown.width / 2, half.y + shown.height / 2);
                  });
    }
    return make(layer, state, images, tag1, tag2);
}

// ---------------------------------------------------------------- state

void SpriteSwitchButton::setState(int state) {
    // The both-halves state -1 is refused too; it comes only from creation or the three-state
    // toggles.
    if (state != 0 && state != 1) return;
    _state = state;
    updateBtnState();
}

// The result tells whether the switch is active, not whether the state changed. With _state
// already at to, or at -1, nothing is redrawn, but a non-zero tag still moves and 1 is returned.
int SpriteSwitchButton::choose(int from, int to, int tag, Image tagged, Image untagged) {
    if (!_active) return 0;
    if (_state == from) {
        _state = to;
        updateBtnState();
    }
    if (tag != 0) {
        _images[tagged]->setTag(tag);
        _images[untagged]->setTag(0);
    }
    return 1;
}

int SpriteSwitchButton::touchValid(int tag) { return choose(0, 1, tag, FIRST_OVERLAY, SECOND_OVERLAY); }

int SpriteSwitchButton::touchInvalid(int tag) { return choose(1, 0, tag, SECOND_OVERLAY, FIRST_OVERLAY); }

// Leaving at state 1 keeps at least one half selected, since only the second half is toggled here.
void SpriteSwitchButton::touchValidWithNotSpecified() {
    if (_state == 1) return;
    _state = _state == -1 ? 0 : -1;
    // An inactive switch still takes the new state but keeps its inactive look.
    if (_active) showState();
}

void SpriteSwitchButton::touchInvalidWithNotSpecified() {
    if (_state == 0) return;
    _state = _state == -1 ? 1 : -1;
    if (_active) showState();
}

// _state is left alone, so a switch at 1 that is turned off and on again shows the first half
// selected.
void SpriteSwitchButton::setActive(bool on) {
    _active = on;
    updateBtnState();
}

void SpriteSwitchButton::updateBtnState() {
    if (_active) {
        if (_state == 1) {
            stateValid();
        } else {
            stateInvalid();
        }
    } else {
        show(kInactiveLook);
    }
    const Color3B& colour = _active ? GameSprite::DEFAULT_COLOR : GameSprite::MASKMODE_COLOR;
    // Hidden overlays are tinted as well, because showState later reveals them without setting a
    // colour.
    for (Image which : kOverlays) _images[which]->setColor(colour);
}

// ---------------------------------------------------------------- looks

void SpriteSwitchButton::show(const bool shown[IMAGE_COUNT]) {
    for (int i = 0; i < IMAGE_COUNT; ++i) _images[i]->setVisible(shown[i]);
}

void SpriteSwitchButton::showState() {
    if (_state == 1) {
        stateValid();
    } else if (_state == -1) {
        stateAllValid();
    } else {
        stateInvalid();
    }
}

void SpriteSwitchButton::stateValid() { show(kValidLook); }

void SpriteSwitchButton::stateInvalid() { show(kInvalidLook); }

void SpriteSwitchButton::stateAllValid() { show(kAllValidLook); }

void SpriteSwitchButton::visibleOn() {
    if (_state == 1) {
        stateValid();
    } else {
        stateInvalid();
    }
}

// Changes visibility only; _state survives, and visibleOn reads it to choose the look to bring
// back.
void SpriteSwitchButton::visibleOff() { show(kNoLook); }

void SpriteSwitchButton::blinkBtn(bool firstHalf, float duration, int times, FiniteTimeAction* endCall) {
    GameSprite* base = _images[firstHalf ? FIRST_BASE : SECOND_BASE].get();
    GameSprite* label = _images[firstHalf ? FIRST_LABEL : SECOND_LABEL].get();
    // Base and label each get their own Blink, as one action instance can't run on two nodes.
    // endCall follows the base's blink only, so it runs once.
    FiniteTimeAction* blink = Blink::create(duration, times);
    base->runAction(endCall ? Sequence::create(blink, endCall) : blink);
    label->runAction(Blink::create(duration, times));
}
