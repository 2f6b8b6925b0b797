#pragma once
#include <memory>
#include <string>

#include "account/AccountDialogParts.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"

class CEditBox;

// Issuing a transfer code on the old device: the password form (scene id
// 100), pushed by the account page, and the result (101), which asks the
// server for the code and shows code and password with three ways to keep
// them: a screenshot, a mail with the code (never the password), or writing
// them down.
class ModelChangeIDIssueScene : public GameScene {
public:
    static constexpr int SCENE_ID = 100;
    static constexpr int RESULT_SCENE_ID = 101;
    static constexpr int NOTICE_ID = 1000;
    static constexpr int MIN_LENGTH = 4;
    static constexpr int MAX_LENGTH = 12;
    static constexpr int OK_TAG = 1;
    static constexpr int BACK_TAG = 2;
    static constexpr int MASK_LAYER = account_dialog::MASK_LAYER;
    static constexpr int DIALOG_LAYER = account_dialog::DIALOG_LAYER;
    static constexpr int EDIT_MASK_LAYER = account_dialog::EDIT_MASK_LAYER;
    static constexpr int BOX_LAYER = account_dialog::BOX_LAYER;
    static constexpr const char* LAYOUT = "layout/menu/option/ModelChangeIDIssue.csv";

    // The text key of the notice that refuses the password, or "" when it
    // may be sent: empty first, then the kind of its characters, then its
    // length (so "abc-" is refused for its hyphen, not for being short).
    static std::string getPasswordErrorKey(const std::string& password);

    static ModelChangeIDIssueScene* create() { return new ModelChangeIDIssueScene(); }
    ModelChangeIDIssueScene();
    ~ModelChangeIDIssueScene() override;

    void initSubHeader() override;
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void setLayoutControl(LayoutControl* control) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override;

    // The button that issues the code, with what the box holds.
    void submit();
    CEditBox* getPasswordBox() const { return _passwordBox.get(); }

private:
    std::unique_ptr<CEditBox> _passwordBox;
    bool _leaving = false;
};

class ModelChangeIDIssueRequestScene : public GameScene {
public:
    static constexpr int SCENE_ID = 101;
    static constexpr int OK_TAG = 100;
    static constexpr int SCREENSHOT_TAG = 101;
    static constexpr int MAIL_TAG = 103;
    static constexpr int SAVED_NOTICE_ID = 102;
    static constexpr int REFUSED_NOTICE_ID = 0;
    static constexpr const char* LAYOUT = "layout/menu/option/ModelChangeIDIssueRequest.csv";

    static ModelChangeIDIssueRequestScene* create() { return new ModelChangeIDIssueRequestScene(); }
    ModelChangeIDIssueRequestScene();
    ~ModelChangeIDIssueRequestScene() override;

    void initSubHeader() override;
    void initConnect() override;
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void setLayoutControl(LayoutControl* control) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The three buttons.
    void finish();
    // The saved notice comes once the picture is written and copied to the
    // gallery; a failed save shows nothing.
    void takeScreenshot();
    void sendMail();
    // The mail composed for the code: its caption and the code, never the password.
    static std::string mailBody();

private:
    bool _leaving = false;
};
