#pragma once
#include <functional>
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "ui/EditBox.h"

namespace engine {
class Node;
}

// The text field of the screens that ask for a name, a comment or an id: the
// engine's edit box with its framed background inside a holder node, its
// events forwarded to four callbacks, every other touch blocked while the
// keyboard is up.
// Least form: one field in its holder taking typed text, the callbacks and
// the dispatcher block; not yet the separate inactive frame, opacity and
// trimming helpers.
class CEditBox : public engine::ui::EditBoxDelegate {
public:
    static constexpr const char* DEFAULT_BOX_IMAGE = "friend_id_search_search_id_area.png";
    static constexpr const char* ENABLE_DISPATCHER_KEY = "CEditBox_enable_dispatcher";

    CEditBox() { clean(); }
    ~CEditBox() override { clean(); }
    CEditBox(const CEditBox&) = delete;
    CEditBox& operator=(const CEditBox&) = delete;

    // The position is UI space inside the parent.
    void init(int fontSize, int maxLength, const engine::Size& size, const engine::Vec2& position,
              engine::Node* parent, const std::string& boxImage, bool useFrameName, const std::string& fontName,
              int inputMode, const engine::Color3B& fontColour);
    void setActive(bool active);
    bool isActive() const { return _active; }
    const std::string& getText() const { return _text; }
    void setText(const std::string& text);
    // 0 left, 1 centre, 2 right.
    void setAlignment(int horizontal);
    void setMaxLength(int n);
    void setBoxLabelDimensions(const engine::Size& size);
    engine::ui::EditBox* getEditBox() const { return _field.get(); }
    engine::Node* getHolder() const { return _holder.get(); }
    bool isEditingFinished() const { return _editingFinished; }
    // Everything taken off its parent, callbacks emptied, the dispatcher on.
    void clean();

    std::function<void(engine::ui::EditBox*)> onEditingBegan;
    std::function<void(engine::ui::EditBox*)> onEditingEnded;
    std::function<void(engine::ui::EditBox*, const std::string&)> onTextChanged;
    std::function<void(engine::ui::EditBox*)> onReturn;

    // --- engine::ui::EditBoxDelegate
    // Refused while the field sits in a layer that takes no touches.
    bool editBoxShouldBeginEditing(engine::ui::EditBox* box) override;
    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxReturn(engine::ui::EditBox* box) override;

private:
    bool _editingFinished = true;
    std::string _text;
    bool _active = false;
    int _maxLength = 0;
    engine::RefPtr<engine::Node> _holder;
    engine::RefPtr<engine::ui::EditBox> _field;
};
