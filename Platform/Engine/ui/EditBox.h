#pragma once
#include <string>
#include <vector>
#include "base/Types.h"
#include "core/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Label;
}

namespace engine::ui {

class EditBox;

// Told about the life of an edit. Not retained by the box: clear it with
// setDelegate(nullptr) before the delegate goes away.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    // Asked before the keyboard opens; false refuses the focus.
    virtual bool editBoxShouldBeginEditing(EditBox*) { return true; }
    virtual void editBoxEditingDidBegin(EditBox*) {}
    // After each change made through the keyboard (not after setText).
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    // The return key; comes right after editBoxEditingDidEnd.
    virtual void editBoxReturn(EditBox*) {}
};

// A one-field text input with the platform's keyboard. There is no keyboard
// here: the host and tests play its part with openKeyboard, testType,
// testDeleteBackward, testPressReturn and closeKeyboard.
//
// A tap (touch began and ended inside the box) opens the keyboard while the
// box is enabled and visible. Lengths count Unicode code points. The maximum
// length (0: none) applies to typing and to setText; the input mode filters
// what is typed (not what setText sets):
//   NUMERIC digits; DECIMAL digits, one '.', a leading '-'; PHONE_NUMBER
//   digits and "+*#-(),; "; SINGLE_LINE, EMAIL_ADDRESS, URL drop line breaks;
//   ANY takes everything.
// With the PASSWORD flag the shown text is one "●" (U+25CF) per character;
// getText() still returns the real text.
//
// Drawn as two children: the background (a nine-slice sprite of the named
// file or sprite frame, or the node given) stretched to the box, and a label
// centred in the box showing getDisplayedText() in the text font and colour,
// or in the placeholder font and colour while the text is empty. The label's
// area is the label dimensions (the box's size when zero), its text centred
// vertically and aligned horizontally as set. The native keyboard's own view
// does not exist here, so the label keeps showing while editing.
class EditBox : public Node {
public:
    // Numbering is the game's: mode 1 is e-mail, 2 numeric, 6 single line.
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };
    enum class HAlignment { LEFT, CENTER, RIGHT };
    // Where a named background comes from.
    enum class ResourceType { FILE, SPRITE_FRAME };

    // Autoreleased. The background is a nine-slice sprite of the named file
    // or sprite frame; when it cannot be made the box has none (logged).
    static EditBox* create(const Size& size, const std::string& backgroundName,
                           ResourceType type = ResourceType::FILE);
    // The background node (may be null) becomes a child sized to the box.
    static EditBox* create(const Size& size, Node* background);

    bool initWithSize(const Size& size, Node* background);

    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }

    // --- content
    // Truncated to the maximum length; no delegate call.
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    void setPlaceholder(const std::string& text);
    const std::string& getPlaceholder() const { return _placeholder; }
    // What the label shows: the placeholder while the text is empty, the
    // mask under PASSWORD, the text otherwise.
    std::string getDisplayedText() const;
    bool isShowingPlaceholder() const { return _text.empty(); }
    // 0 or less: no limit.
    void setMaxLength(int length) { _maxLength = length; }
    int getMaxLength() const { return _maxLength; }

    // --- look
    void setFont(const std::string& name, float size);
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return _fontName; }
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }
    void setFontColor(const Color3B& color) { setFontColor(Color4B(color.r, color.g, color.b, 255)); }
    void setFontColor(const Color4B& color);
    const Color4B& getFontColor() const { return _fontColor; }
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontName(const std::string& name);
    const std::string& getPlaceholderFontName() const { return _placeholderFontName; }
    void setPlaceholderFontSize(float size);
    float getPlaceholderFontSize() const { return _placeholderFontSize; }
    void setPlaceholderFontColor(const Color3B& color) {
        setPlaceholderFontColor(Color4B(color.r, color.g, color.b, 255));
    }
    void setPlaceholderFontColor(const Color4B& color);
    const Color4B& getPlaceholderFontColor() const { return _placeholderColor; }
    void setTextHorizontalAlignment(HAlignment alignment);
    HAlignment getTextHorizontalAlignment() const { return _alignment; }
    // Area of the text label inside the box (zero: the box's size).
    void setLabelDimensions(const Size& size);
    const Size& getLabelDimensions() const { return _labelDimensions; }

    Node* getBackground() const { return _background; }
    // The label drawing the shown text (null only when no font can be opened).
    Label* getLabel() const { return _label; }
    const std::string& getBackgroundName() const { return _backgroundName; }
    ResourceType getBackgroundResourceType() const { return _backgroundType; }
    // Applied to a nine-slice background.
    void setBackgroundCapInsets(const Rect& insets);
    const Rect& getBackgroundCapInsets() const { return _capInsets; }

    // --- behaviour
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return _inputFlag; }
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }
    // A disabled box refuses the keyboard and closes it if open.
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // Whether a tap on the box is kept from the nodes behind it (default true).
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;

    // --- keyboard
    // Asks the delegate, then opens; returns whether the box is editing now.
    bool openKeyboard();
    // Ends editing (editBoxEditingDidEnd); nothing when not editing.
    void closeKeyboard();
    bool isEditing() const { return _editing; }
    // The game taking the focus away, as the platform's field does when its
    // text is replaced from code: the keyboard closes (editBoxEditingDidEnd
    // when editing), the drawn text gives way to the native view, and the
    // native view reports the text it now holds (editBoxTextChanged), also
    // when nothing was being edited. The native view draws nothing here: the
    // label stands in for it and keeps showing the text.
    void releaseFocus();
    // From releaseFocus until the keyboard opens again.
    bool isNativeViewShown() const { return _nativeViewShown; }

    // --- test and host hooks: what the keyboard would do
    bool testFocus() { return openKeyboard(); }
    // Inserts at the end, through the mode filter and the maximum length;
    // returns whether the text changed. Ignored unless editing.
    bool testType(const std::string& text);
    // Removes the last count characters; ignored unless editing.
    bool testDeleteBackward(int count = 1);
    // Ends editing, then reports the return key.
    bool testPressReturn();
    void testEndEditing() { closeKeyboard(); }

    void setContentSize(const Size& size) override;
    void onEnter() override;
    void onExit() override;

    // UTF-8 helpers shared with the other widgets: the text cut into code points.
    static std::vector<std::string> splitCharacters(const std::string& text);
    static size_t countCharacters(const std::string& text) { return splitCharacters(text).size(); }

protected:
    EditBox();
    ~EditBox() override;

private:
    bool acceptsCharacter(const std::string& ch, const std::string& textSoFar) const;
    bool isVisibleInTree() const;
    void changeText(const std::string& text);
    // Brings the label in line with the text, placeholder, fonts and area.
    void updateLabel();

    EditBoxDelegate* _delegate = nullptr;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    Node* _background = nullptr;  // child
    Label* _label = nullptr;      // child
    std::string _backgroundName;
    ResourceType _backgroundType = ResourceType::FILE;
    Rect _capInsets;

    std::string _text;
    std::string _placeholder;
    int _maxLength = 0;
    std::string _fontName;
    float _fontSize = 20;
    Color4B _fontColor = Color4B(255, 255, 255, 255);
    std::string _placeholderFontName;
    float _placeholderFontSize = 20;
    Color4B _placeholderColor = Color4B(170, 170, 170, 255);
    HAlignment _alignment = HAlignment::LEFT;
    Size _labelDimensions;

    InputMode _inputMode = InputMode::ANY;
    InputFlag _inputFlag = InputFlag::INITIAL_CAPS_SENTENCE;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    bool _enabled = true;
    bool _editing = false;
    bool _nativeViewShown = false;
};

}  // namespace engine::ui
