#pragma once
#include <memory>
#include <string>

#include "base/Ref.h"
#include "scene/StartupSceneBase.h"
#include "script/ButtonMng.h"
#include "ui/LayerManager.h"

class CEditBox;

// The new player's name (scene id 10): a name box and a decide button. A name
// of nothing but spaces (ideographic or plain) or holding a forbidden
// character opens notice 101 and the player edits again; a valid one is kept
// as typed and the user is created (11). A ninth character typed is cut
// back to eight with a notice. The decide button is a middle button of the
// scene's button manager, which the scene's touches are forwarded to.
class UserCreateScene : public GameScene {
public:
    static constexpr int SCENE_ID = 10;
    static constexpr int CONNECT_SCENE_ID = 11;
    static constexpr int NOTICE_NAME_ERROR = 101;
    static constexpr int MAX_LENGTH = 10;
    static constexpr int TRIM_LENGTH = 8;
    static constexpr int BACKGROUND_LAYER = LayerManager::LAYER_WORK_FIRST + 1;
    static constexpr int BOX_LAYER = LayerManager::LAYER_WORK_FIRST + 2;
    static constexpr int TEXT_LAYER = LayerManager::LAYER_WORK_FIRST + 3;

    enum State { SETUP = 0, ENTRY = 1, CHECK = 2, ACCEPT = 3, STORE = 4, ERROR = 5, ERROR_WAIT = 6, LEAVE = 9 };

    static UserCreateScene* create() { return new UserCreateScene(); }
    UserCreateScene();
    ~UserCreateScene() override;

    // The text key of what is wrong with the name, empty when it is valid.
    static std::string checkName(const std::string& name);

    void initialize() override;
    void updateEvent() override;
    void noticeOK(int id) override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool isCheckConnectResult() const override { return false; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The decide button's tap.
    void decide();
    // The name box's text-change rule.
    void onNameChanged(const std::string& text);

    int getState() const { return _state; }
    CEditBox* getNameBox() const { return _nameBox.get(); }
    CButtonMng& getButtonMng() { return _buttons; }
    const CButtonMng::Button& getDecideButton() const { return _decide; }
    bool isDecideEnabled() const { return _decide && !(_decide->flags & CButtonMng::kFlagDisabled); }
    const std::string& getErrorText() const { return _errorText; }

private:
    void buildInputArea();
    void enterEntry();
    void setDecideEnabled(bool enabled);

    int _state = SETUP;
    std::unique_ptr<CEditBox> _nameBox;
    CButtonMng _buttons;
    CButtonMng::Button _decide;  // shared with the manager
    std::string _errorText;
};

// Creates the user with the name typed (scene id 11), saves the account to
// the keychain and goes back to the login (20) through the step scene, which
// first fetches the new player's data and notices. Notice -9998 (a server
// message) returns to the name entry.
class UserCreateConnectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 11;
    static constexpr int LOGIN_SCENE_ID = 20;
    static constexpr int NOTICE_KIND = 4;

    static UserCreateConnectScene* create() { return new UserCreateConnectScene(); }
    UserCreateConnectScene();

    void initConnect() override;
    void initialize() override;
    void updateEvent() override;
    void noticeOK(int id) override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }

private:
    bool _left = false;
};
