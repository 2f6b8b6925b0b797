#pragma once
#include <memory>
#include <string>

#include "account/AccountDialogParts.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"

class CEditBox;
class CustomLabelTTF;
class UrlMst;

// Linking this game data to a maker account: the mail address and password
// form (140), the server's check with the player's confirmation (141) and the
// link itself (142). Opened by the account page (back scene id -1) or by the
// official-links web page (7200), whose way out leads back to it.
//
// The password the player typed (and the server sends back) is kept only
// until the link request is answered or the flow returns to the account page.
class DravoAccountSceneBase : public GameScene {
public:
    static constexpr int MASK_LAYER = account_dialog::MASK_LAYER;
    static constexpr int DIALOG_LAYER = account_dialog::DIALOG_LAYER;
    static constexpr int MARQUEE_LAYER = account_dialog::EDIT_MASK_LAYER;
    static constexpr int BOX_LAYER = account_dialog::BOX_LAYER;
    static constexpr int MASK_OPACITY = account_dialog::MASK_OPACITY;
    static constexpr int WEB_SCENE_ID = 7200;
    static constexpr int ACCOUNT_SCENE_ID = 7510;
    static constexpr int INPUT_SCENE_ID = 140;
    static constexpr int CONFIRM_SCENE_ID = 141;
    static constexpr int REQUEST_SCENE_ID = 142;

    void setParam(int backSceneId) { setBackSceneID(backSceneId); }
    bool isFromWebPage() const { return getBackSceneID() == WEB_SCENE_ID; }

    void onTouchAndroidBackKey() override;

protected:
    DravoAccountSceneBase(int sceneId, int lastLayer);
    ~DravoAccountSceneBase() override;

    // The shared opening: no slides and the dim mask; then the layout drawn.
    void prepareDialog();
    void openDialog(const char* layout);
    // Back to the account page (a new one, not sliding in); the typed
    // password goes.
    void toAccountPage();
    // The official-links page again; false without its link record.
    bool toWebPage(int lastLayer);
    static void clearPassword();
    static const UrlMst* webLink();

private:
    int _lastLayer;
};

class DravoAccountInputScene : public DravoAccountSceneBase {
public:
    static constexpr int SCENE_ID = INPUT_SCENE_ID;
    static constexpr int OK_TAG = 102;
    static constexpr int BACK_TAG = 103;
    static constexpr int NOTICE_ID = 104;
    static constexpr int MAIL_LENGTH = 256;
    static constexpr int PASSWORD_LENGTH = 16;
    static constexpr const char* LAYOUT = "layout/menu/option/DravoAccountInput.csv";

    static DravoAccountInputScene* create() { return new DravoAccountInputScene(); }
    DravoAccountInputScene();
    ~DravoAccountInputScene() override;

    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void setLayoutControl(LayoutControl* control) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;

    // The OK button with what the two boxes hold.
    void submit();
    bool isEditing() const;
    CEditBox* getMailBox() const { return _mailBox.get(); }
    CEditBox* getPasswordBox() const { return _passwordBox.get(); }

private:
    std::unique_ptr<CEditBox> _mailBox;
    std::unique_ptr<CEditBox> _passwordBox;
};

class DravoAccountConfirmScene : public DravoAccountSceneBase {
public:
    static constexpr int SCENE_ID = CONFIRM_SCENE_ID;
    static constexpr int YES_TAG = 200;
    static constexpr int NO_TAG = 201;
    static constexpr int ANOTHER_TAG = 202;
    static constexpr const char* LAYOUT = "layout/menu/option/DravoAccountConfirm.csv";

    // The first matching row of the confirmation's table.
    struct ConfirmRow {
        int state;
        const char* description;  // text key; null: none
        float windowHeightChange;
        float contentOffsetY;
    };
    static ConfirmRow chooseConfirmRow(const std::string& accountId, const std::string& identityId,
                                       const std::string& mail, const std::string& password);

    static DravoAccountConfirmScene* create() { return new DravoAccountConfirmScene(); }
    DravoAccountConfirmScene();

    void initConnect() override;
    bool checkConnectResult() override;
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void setLayoutControl(LayoutControl* control) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void noticeOK(int id) override;

    int getConfirmState() const { return _confirmState; }
    bool getDrawFlag() const { return _drawFlag; }
    // The mail address label, scrolling when wider than its cell.
    CustomLabelTTF* getMailLabel() const { return _mailLabel; }

private:
    void drawMailText(const LayoutControl& control);

    int _confirmState = 0;
    bool _drawFlag = true;
    ConfirmRow _row{0, nullptr, 0, 0};
    CustomLabelTTF* _mailLabel = nullptr;  // kept by its layer
};

class DravoAccountRequestScene : public DravoAccountSceneBase {
public:
    static constexpr int SCENE_ID = REQUEST_SCENE_ID;
    static constexpr int OK_TAG = 300;
    static constexpr const char* LAYOUT = "layout/menu/option/DravoAccountRequest.csv";

    static DravoAccountRequestScene* create() { return new DravoAccountRequestScene(); }
    DravoAccountRequestScene();

    void initConnect() override;
    bool checkConnectResult() override;
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void setLayoutControl(LayoutControl* control) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void noticeOK(int id) override;
};
