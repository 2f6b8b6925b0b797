#pragma once
#include <string>

#include "base/Ref.h"
#include "scene/ModalDialogBaseScene.h"

class StringLabel;
class SystemWindow2;

// A message with one OK button over the screen that opened it (scene id 5),
// drawn on the system dialog layer. Closing (the button, the back key, the
// back action) plays the OK sound, hands the dialog id to the opener's
// noticeOK and pops.
class NoticeScene : public ModalDialogBaseScene {
public:
    static constexpr int SCENE_ID = 5;
    static constexpr int OK_TAG = 1;
    static constexpr const char* MASK_NAME = "notice_mask";
    static constexpr const char* FONT = "TT_RodinNTLG-B.ttf";

    NoticeScene();

    void setParam(GameScene* parent, int id, const std::string& message, const std::string& title);
    void setMaskFlg(bool on) { _mask = on; }
    bool getMaskFlg() const { return _mask; }
    GameScene* getParentScene() const { return _parent; }
    int getDialogID() const { return _dialogId; }
    const std::string& getMessage() const { return _message; }
    const std::string& getTitle() const { return _title; }

    void initialize() override;
    void onSceneInvisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override;
    void updateEvent() override {}
    void initSubHeader() override {}

    // The OK answer; once only.
    void answerOk();
    const Frame& getFrame() const { return _frame; }
    StringLabel* getMessageLabel() const { return _messageLabel; }
    SpriteButton* getOkButton() const { return _okButton; }

private:
    GameScene* _parent = nullptr;  // not owned: it stays below this dialog
    int _dialogId = 0;
    std::string _message;
    std::string _title;
    bool _mask = false;
    bool _answered = false;
    Frame _frame;
    StringLabel* _messageLabel = nullptr;  // children of the system dialog layer
    SpriteButton* _okButton = nullptr;
    engine::RefPtr<SystemWindow2> _window;
};

// Draws the title and message of a framed dialog on its layer and lays the
// window around them; shared by the notice and confirm dialogs.
namespace dialog_text {
// A white dialog text 492 wide in the dialog font, with shadow and line
// spacing 8, on the layer at z-order 10; null for an empty text.
StringLabel* make(int layer, const std::string& text, int fontSize, int align);
// Puts the text's box with its top-left at (left, top) in UI space; its
// alignment then acts inside the box. Nothing for null.
void place(StringLabel* label, int layer, float left, float top);
// The framed window on the layer (with a title bar when titled).
SystemWindow2* drawWindow(int layer, const ModalDialogBaseScene::Frame& frame, bool titled);
}  // namespace dialog_text
