#pragma once
#include <functional>
#include <string>

#include "scene/ModalDialogBaseScene.h"

class StringLabel;
class SystemWindow2;

// A yes/no question over the screen that asked it (scene id 6), drawn on
// the system dialog layer. The left button answers yes, the right button,
// the back key and the back action no, each through the opener's
// confirmAnswerYes/No with the dialog id (or the yes/no callback when set);
// the optional cancel button closes without an answer. Every answer pops the
// dialog.
class ConfirmScene : public ModalDialogBaseScene {
public:
    static constexpr int SCENE_ID = 6;
    static constexpr int YES_TAG = 1;
    static constexpr int NO_TAG = 2;
    static constexpr int CANCEL_TAG = 3;
    static constexpr const char* MASK_NAME = "notice_mask";

    ConfirmScene();
    ~ConfirmScene() override;

    void setParam(GameScene* parent, int id, const std::string& title, const std::string& message, bool mask);
    void setBtnLLabel(const std::string& normal, const std::string& pressed);
    void setBtnRLabel(const std::string& normal, const std::string& pressed);
    void setNeedCancelButton(bool on) { _cancelButton = on; }
    void setNeedOkSeRightButton(bool on) { _okSeRight = on; }
    void setOffset(int x, int y) {
        _offsetX = x;
        _offsetY = y;
    }
    void setKeepMaskFlg(bool on) { _keepMask = on; }
    bool getKeepMaskFlg() const { return _keepMask; }
    // Only the first callback given is kept.
    void setRemoveCallback(std::function<void(ConfirmScene*)> callback);

    // Set right after changeConfirmScene, before the dialog first runs.
    std::function<void()> yesCallback;
    std::function<void()> noCallback;

    void initialize() override;
    void onSceneInvisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override;
    void updateEvent() override {}
    void initSubHeader() override {}

    // The three ways out; each once.
    void answerYes();
    void answerNo();
    void answerCancel();

    GameScene* getParentScene() const { return _parent; }
    int getDialogID() const { return _dialogId; }
    const std::string& getTitle() const { return _title; }
    const std::string& getMessage() const { return _message; }
    // The yes and no buttons' label pictures (normal state).
    const std::string& getBtnLLabel() const { return _leftLabel; }
    const std::string& getBtnRLabel() const { return _rightLabel; }
    const Frame& getFrame() const { return _frame; }
    StringLabel* getMessageLabel() const { return _messageLabel; }
    SpriteButton* getYesButton() const { return _yesButton; }
    SpriteButton* getNoButton() const { return _noButton; }
    SpriteButton* getCancelButton() const { return _cancel; }

private:
    bool close();

    std::string _title;
    std::string _message;
    GameScene* _parent = nullptr;  // not owned: it stays below this dialog
    int _dialogId = 0;
    bool _mask = true;
    bool _cancelButton = false;
    bool _okSeRight = false;
    int _offsetX = 0, _offsetY = 0;
    std::string _leftLabel = "btn_middle_label_yes.png", _leftLabelPressed = "btn_middle_label_yes.png";
    std::string _rightLabel = "btn_middle_label_no.png", _rightLabelPressed = "btn_middle_label_no.png";
    bool _keepMask = false;
    std::function<void(ConfirmScene*)> _removeCallback;
    bool _closed = false;
    Frame _frame;
    StringLabel* _messageLabel = nullptr;  // children of the system dialog layer
    SpriteButton* _yesButton = nullptr;
    SpriteButton* _noButton = nullptr;
    SpriteButton* _cancel = nullptr;
    engine::RefPtr<SystemWindow2> _window;
};
