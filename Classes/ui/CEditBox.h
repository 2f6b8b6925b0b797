#pragma once
#include <functional>
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "core/Node.h"
#include "ui/EditBox.h"
#include "ui/GameNodeBase.h"

namespace engine {
class Scale9Sprite;
}

// The text field of the screens that ask for a name, a comment or an id: the
// engine's edit box with its framed background inside a holder node, its
// events forwarded to four callbacks, every other touch blocked while the
// keyboard is up and for half a second after it closes, and a cut of the
// text to a number of display units (a combining mark counts with the
// character before it).
//
// A plain object owned by its screen; the field's delegate. init may run
// more than once: each run adds a holder, a field and a frame, and every
// operation works on the first ones. The frame is a second picture of the
// box shown while the box is inactive.
class CEditBox : public engine::ui::EditBoxDelegate {
public:
    static constexpr const char* DEFAULT_BOX_IMAGE = "friend_id_search_search_id_area.png";
    static constexpr const char* ENABLE_DISPATCHER_KEY = "CEditBox_enable_dispatcher";
    static constexpr float ENABLE_DISPATCHER_DELAY = 0.5f;

    CEditBox();
    ~CEditBox() override;
    CEditBox(const CEditBox&) = delete;
    CEditBox& operator=(const CEditBox&) = delete;

    // The position is UI space inside the parent; an empty box image is the
    // default one. inputMode numbers the engine's modes (2 digits, 6 one line).
    void init(int fontSize, int maxLength, const engine::Size& size, const engine::Vec2& position,
              engine::Node* parent, const std::string& boxImage, bool useFrameName, const std::string& fontName,
              int inputMode, const engine::Color3B& fontColour);

    // --- showing
    // The field while active, the frame while not.
    void setActive(bool active);
    bool isActive() const { return _active; }
    // The field, its own box image and the frame all together.
    void setActiveBox(bool active);
    // Hides the field's own box image, whatever the argument.
    void setBoxImgVisible(bool visible);
    void setBoxImgOpacity(int opacity);

    // --- text
    const std::string& getText() const { return _text; }
    // Nothing before init.
    void setText(const std::string& text);
    // Display units: UTF-8 characters, a combining mark joined to the one before.
    int getTextLength(const std::string& text) const;
    // Keeps the first count display units in the store and the field and
    // drops the focus. The field's own change events while it runs start no
    // second cut.
    void trimString(const std::string& text, int count);
    // Takes the keyboard focus away from the field.
    void forcusOut();

    // --- forwarded to the field when there is one
    // 0 left, 1 centre, 2 right.
    void setAlignment(int horizontal);
    // engine::ui::EditBox::InputFlag by number.
    void setInputFlag(int flag);
    // engine::ui::EditBox::KeyboardReturnType by number.
    void setReturnType(int type);
    void setMaxLength(int n);
    void setBoxLabelDimensions(const engine::Size& size);

    engine::ui::EditBox* getEditBox() const { return _fields.empty() ? nullptr : _fields.front(); }
    GameNode* getHolder() const { return _holders.empty() ? nullptr : _holders.front(); }
    engine::Scale9Sprite* getFrame() const { return _frames.empty() ? nullptr : _frames.front(); }
    int getMaxLength() const { return _maxLength; }
    bool isEditingFinished() const { return _editingFinished; }
    // Everything taken off its parent, callbacks emptied, the dispatcher on
    // and the pending call that would turn it on later taken back.
    void clean();

    std::function<void(engine::ui::EditBox*)> onEditingBegan;
    std::function<void(engine::ui::EditBox*)> onEditingEnded;
    std::function<void(engine::ui::EditBox*, const std::string&)> onTextChanged;
    std::function<void(engine::ui::EditBox*)> onReturn;

    // Refused while the field or a layer above it takes no touches.
    bool editBoxIsStartEdit(engine::ui::EditBox* box);

    // --- engine::ui::EditBoxDelegate
    bool editBoxShouldBeginEditing(engine::ui::EditBox* box) override { return editBoxIsStartEdit(box); }
    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxReturn(engine::ui::EditBox* box) override;

private:
    bool _editingFinished = true;
    std::string _text;
    bool _active = false;
    int _maxLength = 0;
    engine::RefVector<GameNode> _holders;
    engine::RefVector<engine::ui::EditBox> _fields;
    engine::RefVector<engine::Scale9Sprite> _frames;
    bool _trimming = false;
};
