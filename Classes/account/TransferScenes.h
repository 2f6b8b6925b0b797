#pragma once
#include <memory>
#include <string>

#include "account/AccountDialogParts.h"
#include "scene/ModalDialogBaseScene.h"
#include "ui/LayerManager.h"

class BaseRequest;
class CEditBox;

// What tells the two transfers onto this device apart: through the maker
// account (mail address and password) or by a transfer code issued on the
// old device (code and password). The screens are one flow; each transfer
// is one of these rows.
struct TransferFlow {
    int inputSceneId;
    int confirmSceneId;
    int requestSceneId;
    int confirmLayer;  // the confirmation's dialog layer
    int requestLayer;  // the request screen's dialog layer
    // The form.
    const char* titleKey;
    const char* descriptionKey;
    const char* firstTitleKey;
    const char* passwordTitleKey;
    int firstMaxLength;
    int firstInputMode;
    bool firstLabelNarrow;
    int passwordMaxLength;
    int emptyFirstNotice;
    const char* emptyFirstKey;
    int emptyPasswordNotice;
    const char* emptyPasswordKey;
    // The first box's text when the form opens.
    std::string (*initialFirst)();
    // Where the typed texts go; the requests send them.
    void (*store)(const std::string& first, const std::string& password);
    BaseRequest* (*newCheckRequest)();
    BaseRequest* (*newEndRequest)();
    // Called once the end request is answered and when the flow goes back
    // to the account page or the title: drops a typed secret kept in memory.
    void (*forgetSecret)();

    static const TransferFlow& makerAccount();
    static const TransferFlow& transferCode();
};

// The form of a transfer (scenes 143 and 102): its two boxes on the layout
// "layout/menu/option/ModelChangeIDTransferInput.csv", the empty-field
// notices and the way back: to the account page, or to the title's
// information screen in restoration mode when there is no player yet (the
// flow was started from the title).
class TransferInputSceneBase : public ModalDialogBaseScene {
public:
    static constexpr int MASK_LAYER = account_dialog::MASK_LAYER;
    static constexpr int DIALOG_LAYER = account_dialog::DIALOG_LAYER;
    static constexpr int EDIT_MASK_LAYER = account_dialog::EDIT_MASK_LAYER;
    static constexpr int BOX_LAYER = account_dialog::BOX_LAYER;
    static constexpr int MASK_OPACITY = account_dialog::MASK_OPACITY;
    static constexpr int ACCOUNT_SCENE_ID = 7510;
    static constexpr int TITLE_INFO_SCENE_ID = 31;
    static constexpr const char* MASK_NAME = "transfer_input_mask";
    static constexpr const char* LAYOUT = "layout/menu/option/ModelChangeIDTransferInput.csv";

    // The scene that opened the flow; the ways back do not depend on it.
    void setParam(int backSceneId) { setBackSceneID(backSceneId); }
    const TransferFlow& getFlow() const { return _flow; }

    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void setLayoutControl(LayoutControl* control) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override;

    // The OK button with what the two boxes hold.
    void submit();
    CEditBox* getFirstBox() const { return _firstBox.get(); }
    CEditBox* getPasswordBox() const { return _passwordBox.get(); }
    bool isLeaving() const { return _leaving; }

protected:
    TransferInputSceneBase(int sceneId, const TransferFlow& flow);
    ~TransferInputSceneBase() override;

private:
    const TransferFlow& _flow;
    std::unique_ptr<CEditBox> _firstBox;
    std::unique_ptr<CEditBox> _passwordBox;
    bool _leaving = false;
};

// The server's check of what was typed and the game data found, shown with
// its player's name and rank (scenes 144 and 103). Taking it makes the found
// player the one the end request sends; the device keeps its stored account
// until the transfer has completed.
class TransferConfirmSceneBase : public ModalDialogBaseScene {
public:
    static constexpr const char* LAYOUT = "layout/menu/option/ModelChangeIDTransferConfirm.csv";

    void initConnect() override;
    bool isCheckConnectResult() const override { return true; }
    bool checkConnectResult() override { return !checkResponseMessage(); }
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void setLayoutControl(LayoutControl* control) override;
    bool touchBackPressed() override;
    void noticeOK(int id) override;

    // The OK button.
    void adopt();
    const TransferFlow& getFlow() const { return _flow; }

protected:
    TransferConfirmSceneBase(int sceneId, const TransferFlow& flow);
    ~TransferConfirmSceneBase() override;

private:
    const TransferFlow& _flow;
    bool _leaving = false;
};

// The end of a transfer (scenes 145 and 104): drawn only once the server
// completed it, which is when the device stores the new account, marks the
// device as transferred and forgets the sort settings; OK and back leave
// for the app's exit.
class TransferRequestSceneBase : public GameScene {
public:
    static constexpr int APP_EXIT_SCENE_ID = 22;
    static constexpr const char* LAYOUT = "layout/menu/option/ModelChangeIDTransferRequest.csv";

    void initConnect() override;
    bool checkConnectResult() override;
    void initialize() override;
    void onSceneVisible() override;
    void setLayoutControl(LayoutControl* control) override;
    bool touchBackPressed() override;
    const TransferFlow& getFlow() const { return _flow; }

protected:
    TransferRequestSceneBase(int sceneId, const TransferFlow& flow);

private:
    const TransferFlow& _flow;
    bool _leaving = false;
};
