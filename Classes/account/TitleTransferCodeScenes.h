#pragma once
#include <memory>

#include "scene/GameScene.h"
#include "ui/LayerManager.h"

class CEditBox;

// The transfer code typed at the title: input (32), the server's check and
// the account found (33), the end of the transfer and the app's exit (34).
// The account on the device is replaced only once the server has completed
// the transfer: until then a failure leaves the old account stored.
class TitleTransferCodeSceneBase : public GameScene {
public:
    static constexpr int LAYER = 11;
    static constexpr int BOX_LAYER = LAYER + 2;
    static constexpr int SHIFT = 62;

    void onSceneVisible() override;

protected:
    // Every control of these layouts sits 62 higher than its rectangle.
    static float top(const LayoutControl& control);
    static void drawText(const LayoutControl& control, const std::string& text, int align, int sizeAdd = 0);
    void setUp(const char* layout);
};

class TitleTransferCodeInputScene : public TitleTransferCodeSceneBase {
public:
    static constexpr int SCENE_ID = 32;
    static constexpr int CONFIRM_SCENE_ID = 33;
    static constexpr int TITLE_INFO_SCENE_ID = 31;
    static constexpr int OK_TAG = 102;
    static constexpr int BACK_TAG = 103;
    static constexpr int MESSAGE_LAYER = 90;
    static constexpr int MASK_LAYER = 14;
    static constexpr int CODE_MESSAGE_TAG = 105;
    static constexpr int PASSWORD_MESSAGE_TAG = 106;
    static constexpr int CODE_LENGTH = 10;
    // Issued passwords run to 12 characters; a shorter box could never take one.
    static constexpr int PASSWORD_LENGTH = 12;
    static constexpr const char* LAYOUT_PATH = "layout/menu/option/ModelChangeIDTransferInput.csv";

    static TitleTransferCodeInputScene* create() { return new TitleTransferCodeInputScene(); }
    TitleTransferCodeInputScene();
    ~TitleTransferCodeInputScene() override;

    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    bool isCheckConnectResult() const override { return false; }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The OK button with what the two boxes hold.
    void submit(const std::string& code, const std::string& password);
    // The open message's button.
    void closeMessage();
    void back();

    bool isMessageOpen() const { return _messageOpen; }
    bool isInputBlocked() const { return _inputBlocked; }
    CEditBox* getCodeBox() const { return _codeBox.get(); }
    CEditBox* getPasswordBox() const { return _passwordBox.get(); }

private:
    void showMessage(const std::string& key, int tag);

    bool _inputBlocked = false;
    bool _messageOpen = false;
    std::unique_ptr<CEditBox> _codeBox;
    std::unique_ptr<CEditBox> _passwordBox;
};

class TitleTransferCodeConfirmScene : public TitleTransferCodeSceneBase {
public:
    static constexpr int SCENE_ID = 33;
    static constexpr int OK_TAG = 200;
    static constexpr int BACK_TAG = 201;
    static constexpr const char* LAYOUT_PATH = "layout/menu/option/ModelChangeIDTransferConfirm.csv";

    static TitleTransferCodeConfirmScene* create() { return new TitleTransferCodeConfirmScene(); }
    TitleTransferCodeConfirmScene();

    void initConnect() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void noticeOK(int id) override;

    // The player takes the account found: it becomes the one the end
    // request sends; the device keeps the old one until the end succeeds.
    void confirm();
};

class TitleTransferCodeRequestScene : public TitleTransferCodeSceneBase {
public:
    static constexpr int SCENE_ID = 34;
    static constexpr int OK_TAG = 300;
    static constexpr const char* LAYOUT_PATH = "layout/menu/option/ModelChangeIDTransferRequest.csv";

    static TitleTransferCodeRequestScene* create() { return new TitleTransferCodeRequestScene(); }
    TitleTransferCodeRequestScene();

    void initConnect() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
};
