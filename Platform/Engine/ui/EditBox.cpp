/*
 * Implements a text field whose keyboard is played by calls from the host. A tap or a direct call
 * reaches openKeyboard, which asks the delegate and starts the edit; typed text then passes the
 * mode filter and length limit before changeText stores it, redraws the label and tells the
 * delegate. The look setters and setText store their value and call updateLabel, which derives the
 * label's whole state from the fields. Delegate callbacks may release the box or call back into
 * it, so state flags are set before most of them and a temporary reference keeps the box alive.
 */
#include "ui/EditBox.h"

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/Touch.h"
#include "label/Label.h"
#include "nodes/Scale9Sprite.h"

namespace engine::ui {

namespace {
const char* const PASSWORD_MASK = "\xE2\x97\x8F";  // U+25CF BLACK CIRCLE
const char* const kTag = "EditBox";

// Reads the UTF-8 length from the lead byte's high bits. For the mask character, 0xE2 & 0xF0 is
// 0xE0, so the length is 3.
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;  // a stray byte counts as one character
}

bool isDigit(const std::string& ch) { return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9'; }

std::string joinFirst(const std::vector<std::string>& chars, size_t count) {
    std::string out;
    for (size_t i = 0; i < count && i < chars.size(); ++i) out += chars[i];
    return out;
}
}  // namespace

// Joining the pieces gives back the input bytes exactly, even for malformed text. A sequence that
// is cut short or lacks continuation bytes is taken one byte at a time: "\xE2\x97" announces 3
// bytes but has 2, so it yields two one-byte characters. Each pass advances by at least one byte,
// so the loop ends.
std::vector<std::string> EditBox::splitCharacters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = sequenceLength(static_cast<unsigned char>(text[i]));
        bool valid = i + n <= text.size();
        for (size_t k = 1; valid && k < n; ++k) valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!valid) n = 1;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

EditBox* EditBox::create(const Size& size, const std::string& backgroundName, ResourceType type) {
    Node* background = nullptr;
    if (!backgroundName.empty()) {
        background = type == ResourceType::SPRITE_FRAME ? Scale9Sprite::createWithSpriteFrameName(backgroundName)
                                                        : Scale9Sprite::create(backgroundName);
        // Without it the box has no background; the loader said why.
    }
    auto* box = new EditBox();
    // Recorded before init, so getBackgroundName reports the requested name even if no sprite
    // could be made.
    box->_backgroundName = backgroundName;
    box->_backgroundType = type;
    return autoreleasedIf(box, box->initWithSize(size, background));
}

EditBox* EditBox::create(const Size& size, Node* background) {
    auto* box = new EditBox();
    return autoreleasedIf(box, box->initWithSize(size, background));
}

EditBox::EditBox() = default;

// The listener's callbacks capture a raw this, so it must leave the dispatcher before the box is
// gone. The release pairs with the retain in initWithSize; the pointer is still null if init
// stopped early.
EditBox::~EditBox() {
    if (_touchListener) {
        if (_eventDispatcher) _eventDispatcher->removeEventListener(_touchListener);
        _touchListener->release();
    }
}

bool EditBox::initWithSize(const Size& size, Node* background) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    if (background) {
        _background = background;
        _background->setAnchorPoint(Vec2(0, 0));
        _background->setPosition(Vec2(0, 0));
        // Orders -1 and 1 leave 0 free for children that should sit between the background and the
        // text.
        addChild(_background, -1);
    }
    // Made before the size is set so the label takes its area from it.
    _label = Label::createWithSystemFont("", _fontName, _fontSize, Size::ZERO, TextHAlignment::LEFT,
                                         TextVAlignment::CENTER);
    if (_label) {
        _label->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(_label, 1);
    } else {
        ENGINE_LOGW(kTag, "no font for the box's text: it shows nothing");
    }
    // Calls the override below, which stretches the background and fills the label, so both
    // children must exist by now.
    setContentSize(size);

    _touchListener = EventListenerTouchOneByOne::create();
    // The box's own reference keeps the listener alive while it is not registered, so onEnter can
    // register it again.
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* touch, Event*) {
        // Hidden ancestors count too, so a box inside a hidden panel does not take the touch.
        if (!_enabled || !isVisibleInTree()) return false;
        Vec2 p = convertToNodeSpace(touch->getLocation());
        return Rect(0, 0, _contentSize.width, _contentSize.height).containsPoint(p);
    };
    _touchListener->onTouchEnded = [this](Touch* touch, Event*) {
        Vec2 p = convertToNodeSpace(touch->getLocation());
        // Tested again at the end so that dragging out of the box cancels the tap. openKeyboard
        // checks _enabled itself, which covers a box disabled during the touch.
        if (Rect(0, 0, _contentSize.width, _contentSize.height).containsPoint(p)) openKeyboard();
    };
    return true;
}

void EditBox::onEnter() {
    Node::onEnter();
    // Registered on stage so that a cleanup (which drops the node's
    // listeners) followed by a new parent keeps the box tappable.
    if (_eventDispatcher && !_touchListener->isRegistered()) {
        _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
    }
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (_background) _background->setContentSize(size);
    updateLabel();
}

void EditBox::updateLabel() {
    if (!_label) return;
    const bool placeholder = isShowingPlaceholder();
    // Only the font name falls back to the text font when unset; the placeholder's size and colour
    // are always its own.
    const std::string& name = placeholder && !_placeholderFontName.empty() ? _placeholderFontName : _fontName;
    const float size = placeholder ? _placeholderFontSize : _fontSize;
    // Switching fonts resolves and opens a face: only when it changed.
    if (name != _label->getSystemFontName() || size != _label->getSystemFontSize()) {
        _label->setTTFFont(name, size);
    }
    _label->setTextColor(placeholder ? _placeholderColor : _fontColor);
    const TextHAlignment h = _alignment == HAlignment::CENTER  ? TextHAlignment::CENTER
                             : _alignment == HAlignment::RIGHT ? TextHAlignment::RIGHT
                                                               : TextHAlignment::LEFT;
    _label->setAlignment(h, TextVAlignment::CENTER);
    // Both sides must be positive for the custom area to count: 200 x 0 falls back to the box's
    // size.
    const Size area = _labelDimensions.width > 0 && _labelDimensions.height > 0 ? _labelDimensions : _contentSize;
    _label->setDimensions(area.width, area.height);
    // The label's anchor is its middle, so this centres it whatever its area: a 300 x 60 box puts
    // it at (150, 30).
    _label->setPosition(_contentSize.width / 2, _contentSize.height / 2);
    _label->setString(getDisplayedText());
}

void EditBox::setPlaceholder(const std::string& text) {
    _placeholder = text;
    updateLabel();
}

void EditBox::setFontName(const std::string& name) {
    _fontName = name;
    updateLabel();
}

void EditBox::setFontSize(float size) {
    _fontSize = size;
    updateLabel();
}

void EditBox::setFontColor(const Color4B& color) {
    _fontColor = color;
    updateLabel();
}

void EditBox::setPlaceholderFontName(const std::string& name) {
    _placeholderFontName = name;
    updateLabel();
}

void EditBox::setPlaceholderFontSize(float size) {
    _placeholderFontSize = size;
    updateLabel();
}

void EditBox::setPlaceholderFontColor(const Color4B& color) {
    _placeholderColor = color;
    updateLabel();
}

void EditBox::setTextHorizontalAlignment(HAlignment alignment) {
    _alignment = alignment;
    updateLabel();
}

void EditBox::setLabelDimensions(const Size& size) {
    _labelDimensions = size;
    updateLabel();
}

void EditBox::setInputFlag(InputFlag flag) {
    _inputFlag = flag;
    updateLabel();
}

void EditBox::setBackgroundCapInsets(const Rect& insets) {
    // Stored even when the background is missing or is another kind of node; the cast then gives
    // null and only the getter sees the value.
    _capInsets = insets;
    if (auto* nine = dynamic_cast<Scale9Sprite*>(_background)) {
        nine->setCapInsets(insets);
    }
}

void EditBox::setText(const std::string& text) {
    // Cuts on whole characters, not bytes: with a limit of 3, "héllo" becomes "hél", which is 4
    // bytes. The input mode is not applied here, and a limit changed later leaves the stored text
    // alone until the next call.
    _text = _maxLength > 0 ? joinFirst(splitCharacters(text), static_cast<size_t>(_maxLength)) : text;
    updateLabel();
}

std::string EditBox::getDisplayedText() const {
    // Tested before the flag so that a placeholder is never masked. isShowingPlaceholder uses the
    // same test, which keeps the label's font and colour in step with its string.
    if (_text.empty()) return _placeholder;
    if (_inputFlag != InputFlag::PASSWORD) return _text;
    std::string masked;
    for (size_t i = 0, n = countCharacters(_text); i < n; ++i) masked += PASSWORD_MASK;
    return masked;
}

// Sets both fields before the single updateLabel, so the label never switches to a face with the
// new name and the old size.
void EditBox::setFont(const std::string& name, float size) {
    _fontName = name;
    _fontSize = size;
    updateLabel();
}

void EditBox::setPlaceholderFont(const std::string& name, float size) {
    _placeholderFontName = name;
    _placeholderFontSize = size;
    updateLabel();
}

void EditBox::setEnabled(bool enabled) {
    // Cleared before closing, so a delegate that tries to reopen the keyboard from
    // editBoxEditingDidEnd is refused.
    _enabled = enabled;
    if (!enabled) closeKeyboard();
}

void EditBox::setSwallowTouches(bool swallow) {
    if (_touchListener) _touchListener->setSwallowTouches(swallow);
}

bool EditBox::isSwallowTouches() const { return _touchListener && _touchListener->isSwallowTouches(); }

bool EditBox::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool EditBox::openKeyboard() {
    // Already editing counts as success, and the delegate is not asked a second time.
    if (_editing) return true;
    if (!_enabled) return false;
    RefPtr<EditBox> keep(this);  // a delegate may drop the box
    if (_delegate && !_delegate->editBoxShouldBeginEditing(this)) return false;
    _editing = true;
    _nativeViewShown = false;
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
    // Not simply true: the delegate may have closed the keyboard again from
    // editBoxEditingDidBegin.
    return _editing;
}

void EditBox::closeKeyboard() {
    if (!_editing) return;
    RefPtr<EditBox> keep(this);
    // Cleared before the callback, so a nested closeKeyboard returns at once and the delegate
    // hears one end per edit.
    _editing = false;
    if (_delegate) _delegate->editBoxEditingDidEnd(this);
}

void EditBox::releaseFocus() {
    // closeKeyboard's own reference ends when it returns, yet members are used after it, so this
    // method needs one too.
    RefPtr<EditBox> keep(this);
    closeKeyboard();
    _nativeViewShown = true;
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
}

// textSoFar is the text already in the box plus what this input has added. In DECIMAL mode, typing
// "-1.5.2" into an empty box gives "-1.52": the minus is taken because nothing precedes it, and
// the second point is skipped.
bool EditBox::acceptsCharacter(const std::string& ch, const std::string& textSoFar) const {
    switch (_inputMode) {
        case InputMode::NUMERIC:
            return isDigit(ch);
        case InputMode::DECIMAL:
            if (isDigit(ch)) return true;
            if (ch == ".") return textSoFar.find('.') == std::string::npos;
            if (ch == "-") return textSoFar.empty();
            return false;
        case InputMode::PHONE_NUMBER:
            // The size test comes first so that a multi-byte character is not judged by its first
            // byte alone.
            return isDigit(ch) || (ch.size() == 1 && std::string("+*#-(),; ").find(ch[0]) != std::string::npos);
        case InputMode::SINGLE_LINE:
        case InputMode::EMAIL_ADDRESS:
        case InputMode::URL:
            // "\r\n" arrives as two characters, and each is dropped by its own comparison.
            return ch != "\n" && ch != "\r";
        case InputMode::ANY:
            return true;
    }
    return true;
}

void EditBox::changeText(const std::string& text) {
    _text = text;
    updateLabel();
    // The label is already up to date when the delegate runs. It receives a reference to _text
    // itself, so a setText inside the callback changes the string it was handed.
    RefPtr<EditBox> keep(this);
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
}

bool EditBox::testType(const std::string& text) {
    if (!_editing) return false;
    std::string result = _text;
    size_t count = countCharacters(_text);
    for (const auto& ch : splitCharacters(text)) {
        // A full box ends the loop, while a refused character is merely skipped. With limit 4,
        // NUMERIC mode and "12" in the box, typing "a345" skips "a", adds "3" and "4" and stops at
        // "5", leaving "1234".
        if (_maxLength > 0 && count >= static_cast<size_t>(_maxLength)) break;
        if (!acceptsCharacter(ch, result)) continue;
        result += ch;
        ++count;
    }
    if (result == _text) return false;
    // Called once for the whole input, so pasting ten characters gives one editBoxTextChanged.
    changeText(result);
    return true;
}

bool EditBox::testDeleteBackward(int count) {
    if (!_editing || _text.empty() || count <= 0) return false;
    auto chars = splitCharacters(_text);
    // The comparison keeps the unsigned subtraction from wrapping: deleting 5 from "abc" keeps 0
    // characters, and the placeholder shows again. Counts of zero or less were turned away above,
    // before the cast.
    size_t keep = chars.size() > static_cast<size_t>(count) ? chars.size() - count : 0;
    changeText(joinFirst(chars, keep));
    return true;
}

bool EditBox::testPressReturn() {
    if (!_editing) return false;
    RefPtr<EditBox> keep(this);
    // Editing is over before editBoxReturn runs, so that handler can open this box or another one
    // afresh.
    closeKeyboard();
    if (_delegate) _delegate->editBoxReturn(this);
    return true;
}

void EditBox::onExit() {
    // Closed before the base class runs its exit, so a box removed in mid-edit still reports
    // editBoxEditingDidEnd.
    closeKeyboard();
    Node::onExit();
}

}  // namespace engine::ui
