/*
 * Builds a text field and a second picture of its box under one holder, and relays the field's
 * events to the owner's callbacks while keeping a copy of the text. The three node lists are
 * filled by init and emptied by clean; a list may stay empty when its node could not be made, so
 * the operations check for null first. Beginning an edit turns off the dispatcher shared by the
 * whole game, and ending it schedules the call that turns it on again. That state outlives a
 * single box, which is why clean restores it too.
 */
#include "ui/CEditBox.h"

#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "core/Scheduler.h"
#include "common/CommonUtils.h"
#include "common/StringComparator.h"
#include "nodes/Scale9Sprite.h"
#include "ui/GameLayer.h"

using namespace engine;

namespace {

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

// Does nothing when there is no dispatcher or it is already on, so it may be called repeatedly.
void enableDispatcher() {
    if (EventDispatcher* d = dispatcher(); d && !d->isEnabled()) d->setEnabled(true);
}

Scale9Sprite* boxPicture(const std::string& image, bool useFrameName) {
    return useFrameName ? Scale9Sprite::createWithSpriteFrameName(image) : Scale9Sprite::create(image);
}

// Each one off its parent with clean-up, then the list emptied.
template <class T>
void removeAll(RefVector<T>& nodes) {
    for (T* node : nodes) node->removeFromParentAndCleanup(true);
    nodes.clear();
}

}  // namespace

// Runs the full reset on empty lists, so constructing a box also turns the dispatcher on.
CEditBox::CEditBox() { clean(); }

// The field knows this object by pointer and may be held elsewhere, so clean must detach the
// delegate before the object goes.
CEditBox::~CEditBox() { clean(); }

void CEditBox::init(int fontSize, int maxLength, const Size& size, const Vec2& position, Node* parent,
                    const std::string& boxImage, bool useFrameName, const std::string& fontName, int inputMode,
                    const Color3B& fontColour) {
    // The default picture is still looked up as a frame name or as a file according to
    // useFrameName.
    const std::string image = boxImage.empty() ? DEFAULT_BOX_IMAGE : boxImage;
    _maxLength = maxLength;
    GameNode* holder = GameNode::create();
    holder->setAnchorPoint(Vec2(0, 1));
    _holders.pushBack(holder);

    // Without its picture the field has no background (the loader said why).
    ui::EditBox* field = ui::EditBox::create(
        size, image, useFrameName ? ui::EditBox::ResourceType::SPRITE_FRAME : ui::EditBox::ResourceType::FILE);
    if (field) {
        field->setSwallowTouches(false);
        if (!fontName.empty()) field->setFontName(fontName);
        field->setPlaceholder(std::string());
        field->setFontSize(static_cast<float>(fontSize));
        field->setFontColor(fontColour);
        field->setMaxLength(maxLength);
        field->setText(std::string());
        field->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
        // A number outside the engine's modes, such as -1, is skipped and the field keeps the mode
        // it was created with.
        if (inputMode >= 0 && inputMode <= static_cast<int>(ui::EditBox::InputMode::SINGLE_LINE))
            field->setInputMode(static_cast<ui::EditBox::InputMode>(inputMode));
        field->setFontColor(fontColour);
        field->setPosition(Vec2(0, 0));
        field->setAnchorPoint(Vec2(0, 1));
        // Comes after the setup calls, so nothing they trigger can arrive here as an event.
        field->setDelegate(this);
        _fields.pushBack(field);
        holder->addChild(field);
    }

    // Made whether or not the field was, from the same picture and at the same place and size, so
    // the two can stand in for each other.
    if (Scale9Sprite* frame = boxPicture(image, useFrameName)) {
        frame->setPosition(Vec2(0, 0));
        frame->setAnchorPoint(Vec2(0, 1));
        frame->setContentSize(size);
        holder->addChild(frame);
        _frames.pushBack(frame);
    }

    // Without a parent the holder stays unattached and unplaced, but _holders keeps it for
    // getHolder.
    if (parent) {
        parent->addChild(holder);
        holder->setPosition(CommonUtils::convertPosition(parent, position.x, position.y));
    }
    setActive(true);
}

// ---------------------------------------------------------------- showing

void CEditBox::setActive(bool active) {
    // Recorded even when there is no field or frame to show.
    _active = active;
    if (ui::EditBox* field = getEditBox()) field->setVisible(active);
    if (Scale9Sprite* frame = getFrame()) frame->setVisible(!active);
}

// The box image is switched separately because setBoxImgVisible may have hidden it;
// setActive(true) does not bring it back, this does.
void CEditBox::setActiveBox(bool active) {
    _active = active;
    if (ui::EditBox* field = getEditBox()) {
        if (Node* box = field->getBackground()) box->setVisible(active);
        field->setVisible(active);
    }
    if (Scale9Sprite* frame = getFrame()) frame->setVisible(active);
}

void CEditBox::setBoxImgVisible(bool) {
    if (ui::EditBox* field = getEditBox(); field && field->getBackground()) field->getBackground()->setVisible(false);
}

// Values are clamped before the cast to a byte, which would otherwise wrap: 300 becomes 255 and -5
// becomes 0. The separate frame keeps its own opacity.
void CEditBox::setBoxImgOpacity(int opacity) {
    ui::EditBox* field = getEditBox();
    if (!field) return;
    field->setCascadeOpacityEnabled(true);
    const auto o = static_cast<uint8_t>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity);
    if (Node* box = field->getBackground()) box->setOpacity(o);
}

// ---------------------------------------------------------------- text

void CEditBox::setText(const std::string& text) {
    ui::EditBox* field = getEditBox();
    if (!field) return;
    field->setText(text);
    _text = field->getText();  // as the field keeps it (cut to the maximum length)
}

// Uses the same splitter as trimString, so a length measured here can be compared with the count
// given there.
int CEditBox::getTextLength(const std::string& text) const {
    return static_cast<int>(StringComparator::comparate(text).size());
}

// With "abcde" and a count of 3 the loop takes a, b and c and stops, leaving "abc". A count of
// zero or less empties the text, and one beyond the length keeps it whole.
void CEditBox::trimString(const std::string& text, int count) {
    // Setting the text or dropping the focus below may lead an owner's callback back here; the
    // flag makes that inner call return at once.
    if (_trimming) return;
    _trimming = true;
    std::string kept;
    int taken = 0;
    for (const std::string& unit : StringComparator::comparate(text)) {
        if (taken >= count) break;
        kept += unit;
        ++taken;
    }
    _text = kept;
    if (ui::EditBox* field = getEditBox()) field->setText(kept);
    // Done while _trimming is still set, so a begin event raised by it cannot turn the dispatcher
    // off.
    forcusOut();
    _trimming = false;
}

void CEditBox::forcusOut() {
    if (ui::EditBox* field = getEditBox()) field->releaseFocus();
}

// ---------------------------------------------------------------- forwarded

void CEditBox::setAlignment(int horizontal) {
    ui::EditBox* field = getEditBox();
    if (!field) return;
    // Any number other than 1 or 2 means left.
    const auto a = horizontal == 1   ? ui::EditBox::HAlignment::CENTER
                   : horizontal == 2 ? ui::EditBox::HAlignment::RIGHT
                                     : ui::EditBox::HAlignment::LEFT;
    field->setTextHorizontalAlignment(a);
}

void CEditBox::setInputFlag(int flag) {
    ui::EditBox* field = getEditBox();
    // A number out of range leaves the current flag unchanged, since the cast itself would accept
    // it.
    if (!field || flag < 0 || flag > static_cast<int>(ui::EditBox::InputFlag::LOWERCASE_ALL_CHARACTERS)) return;
    field->setInputFlag(static_cast<ui::EditBox::InputFlag>(flag));
}

void CEditBox::setReturnType(int type) {
    ui::EditBox* field = getEditBox();
    // Checked like the input flag: an unknown number keeps the current return type.
    if (!field || type < 0 || type > static_cast<int>(ui::EditBox::KeyboardReturnType::NEXT)) return;
    field->setReturnType(static_cast<ui::EditBox::KeyboardReturnType>(type));
}

void CEditBox::setMaxLength(int n) {
    // Stored even without a field. The kept text is not cut here.
    _maxLength = n;
    if (ui::EditBox* field = getEditBox()) field->setMaxLength(n);
}

void CEditBox::setBoxLabelDimensions(const Size& size) {
    if (ui::EditBox* field = getEditBox()) field->setLabelDimensions(size);
}

// Can run at any time and more than once. Delegates go first, then the nodes, then the callbacks,
// so removing a focused field cannot call into an owner that is closing.
void CEditBox::clean() {
    _editingFinished = true;
    _trimming = false;
    _text.clear();
    _maxLength = 0;
    // A field leaving the stage ends its edit: no word of it may come back here.
    for (ui::EditBox* field : _fields) field->setDelegate(nullptr);
    // Children come off before the holders that carry them.
    removeAll(_frames);
    removeAll(_fields);
    removeAll(_holders);
    onEditingBegan = nullptr;
    onEditingEnded = nullptr;
    onTextChanged = nullptr;
    onReturn = nullptr;
    // The dispatcher comes back now; the later call would turn it on under
    // another box's keyboard.
    if (Scheduler* scheduler = Director::getInstance()->getScheduler()) scheduler->unschedule(ENABLE_DISPATCHER_KEY, this);
    enableDispatcher();
}

// ---------------------------------------------------------------- field events

bool CEditBox::editBoxIsStartEdit(ui::EditBox* box) {
    // Starts at the field itself and climbs to the root. One inactive GameLayer on the way is
    // enough to refuse; nodes of other types are passed over.
    for (Node* node = box; node; node = node->getParent()) {
        if (auto* layer = dynamic_cast<GameLayer*>(node); layer && !layer->isActive()) return false;
    }
    return true;
}

void CEditBox::editBoxEditingDidBegin(ui::EditBox* box) {
    CommonUtils::outputLogCat("CEditBox::editBoxEditingDidBegin");
    // A begin event during a cut is dropped whole: the dispatcher stays as it is and the owner
    // hears nothing.
    if (_trimming) return;
    // No touch reaches any other node while the keyboard is up.
    if (EventDispatcher* d = dispatcher()) d->setEnabled(false);
    _editingFinished = false;
    // Called last, so the owner already sees isEditingFinished as false.
    if (onEditingBegan) onEditingBegan(box);
}

void CEditBox::editBoxTextChanged(ui::EditBox* box, const std::string& text) {
    CommonUtils::outputLogCat("CEditBox::editBoxTextChanged");
    // Stored before the callback, so getText inside onTextChanged gives the new text. This also
    // runs during trimString.
    _text = text;
    if (onTextChanged) onTextChanged(box, text);
}

void CEditBox::editBoxEditingDidEnd(ui::EditBox* box) {
    CommonUtils::outputLogCat("CEditBox::editBoxEditingDidEnd");
    _editingFinished = true;
    if (onEditingEnded) onEditingEnded(box);
    // The touch that closed the keyboard must not reach the screen as well.
    if (Scheduler* scheduler = Director::getInstance()->getScheduler()) {
        // The function captures nothing and touches no member. The object and key only identify
        // the timer, so that clean can cancel it.
        scheduler->scheduleOnce([](float) { enableDispatcher(); }, this, ENABLE_DISPATCHER_DELAY,
                                ENABLE_DISPATCHER_KEY);
    }
}

// Only passes the event on; the editing state changes in the begin and end events.
void CEditBox::editBoxReturn(ui::EditBox* box) {
    CommonUtils::outputLogCat("CEditBox::editBoxReturn");
    if (onReturn) onReturn(box);
}
