#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "script/ButtonMng.h"
#include "script/ScriptBackLog.h"
#include "script/ScriptMainMenu.h"
#include "script/ScriptSummary.h"

class CLogMsg;
class GameScene;
namespace engine { class Node; }

// The fast-forward toggle: on, the script clock runs four times as fast.
class CFastForward {
public:
    static constexpr float kOnSpeed = 4.0f;

    void setup(int layer);
    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    const CButtonMng::Button& getButton() const { return _button; }

private:
    float _speed = 1.0f;
    CButtonMng::Button _button;
};

// The automatic-feed toggle: on, messages advance by themselves.
class CAutoFeed {
public:
    void setup(int layer);
    bool isOn() const { return _on; }
    void setOn(bool on) { _on = on; }
    const CButtonMng::Button& getButton() const { return _button; }

private:
    bool _on = false;
    CButtonMng::Button _button;
};

// The story menu of a story scene: the menu button, the main menu with its
// backlog and summary pages, the fast-forward and automatic-feed toggles,
// over one button manager whose active group decides which page answers.
class CScriptMenuMng {
public:
    // The button groups (active group mask of the button manager).
    static constexpr uint32_t kGroupStage = 0x1;
    static constexpr uint32_t kGroupMainMenu = 0x2;
    static constexpr uint32_t kGroupBackLog = 0x4;
    static constexpr uint32_t kGroupSummary = 0x8;
    static constexpr uint32_t kGroupNone = 0x8000;
    static constexpr float kFastForwardSpeed = CFastForward::kOnSpeed;
    static constexpr int kSkipDialog = 100;
    static constexpr int kBeginningDialog = 200;
    // Where the menu button stands and the toggles lie (UI points).
    static constexpr float kMenuButtonX = 540, kMenuButtonY = 35;

    // What a button of the menu shows: the script's system UI switches it
    // on and off (shown and answering together).
    struct ButtonState {
        bool enabled = true;
        bool shown = true;
        CButtonMng::Button button;
        void set(bool on);
    };

    CScriptMenuMng() = default;
    CScriptMenuMng(const CScriptMenuMng&) = delete;
    CScriptMenuMng& operator=(const CScriptMenuMng&) = delete;
    virtual ~CScriptMenuMng();
    // The dim over the whole screen on the menu layer; hidden.
    virtual void mkBG();
    virtual void mkMenu() {}
    virtual void mkBackLog(CButtonMng& buttons);

    // Hands over the scene, the five layers (menu, backlog scroll and bar,
    // summary scroll and bar), the backlog record and the summary text; the
    // stage group answers.
    void set(GameScene* scene, const int layers[5], CLogMsg* record, const std::string& summary);
    GameScene* getScene() const { return _scene; }
    int getLayer(int index) const { return index >= 0 && index < 5 ? _layers[index] : -1; }
    int getMenuLayer() const { return _layers[0]; }
    CButtonMng& getButtons() { return _buttons; }
    const CButtonMng& getButtons() const { return _buttons; }
    const std::string& getSummary() const { return _summaryPage.getText(); }
    // A new summary text; a built page lays it out again.
    void setSummary(const std::string& text);

    // The parts, in the order the scene builds them.
    void setupToggles();
    // The menu button, registered; empty when its picture is missing.
    CButtonMng::Button mkMenuBtn();
    void mkMainMenu();
    void mkSummary();
    // The groups and pressed actions of every button; the stage group answers.
    void initButon();

    // Set up by the scene's initMenu: the menu then answers.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool on) { _enabled = on; }

    // 1 while the main menu or one of its pages is shown (the script holds).
    int isOpen() const { return _open; }
    void setOpen(int open) { _open = open; }
    bool isMainMenuOpen() const { return _mainMenu.isOpen(); }
    void openMainMenu(bool open) { _mainMenu.Open(open); }
    void openBackLog(bool open) { _backLog.Open(open); }
    void openSummary(bool open) { _summaryPage.Open(open); }
    // The backlog or summary page shown; false closes both.
    bool isPageOpen() const { return _backLog.isOpen() || _summaryPage.isOpen(); }
    void openPage(bool open);
    // Back to the bare stage: main menu closed, stage group, the menu button shown.
    void DspMainBtn();

    // The answers of the skip and restart confirm dialogs.
    bool isReqSkip() const { return _reqSkip; }
    void setReqSkip(bool on) { _reqSkip = on; }
    bool isFromBegin() const { return _reqFromBegin; }
    void setFromBegin(bool on) { _reqFromBegin = on; }

    // The fast-forward toggle's speed factor and the automatic-feed toggle's setting.
    float getSpeed() const { return _fastForward.getSpeed(); }
    void setFastForward(bool on) { _fastForward.setSpeed(on ? kFastForwardSpeed : 1.0f); }
    bool isAutoFeed() const { return _autoFeed.isOn(); }
    void setAutoFeed(bool on) { _autoFeed.setOn(on); }
    CFastForward& getFastForward() { return _fastForward; }
    CAutoFeed& getAutoFeed() { return _autoFeed; }

    uint32_t getActiveGroup() const { return _buttons.getActiveGroup(); }
    void setActiveGroup(uint32_t group) { _buttons.setActiveGroup(group); }

    ButtonState& mainButton() { return _mainButton; }
    ButtonState& autoFeedButton() { return _autoFeedButton; }
    ButtonState& fastForwardButton() { return _fastForwardButton; }
    const ButtonState& mainButton() const { return _mainButton; }
    const ButtonState& autoFeedButton() const { return _autoFeedButton; }
    const ButtonState& fastForwardButton() const { return _fastForwardButton; }
    const CButtonMng::Button& getMenuButton() const { return _mainButton.button; }
    // The main menu's skip and restart items: enabled colour or greyed.
    bool isSkipItemEnabled() const { return _skipItem; }
    void setSkipItemEnabled(bool on);
    bool isRestartItemEnabled() const { return _restartItem; }
    void setRestartItemEnabled(bool on);

    CScriptMainMenu& getMainMenu() { return _mainMenu; }
    CScriptBackLog& getBackLog() { return _backLog; }
    CScriptSummary& getSummaryPage() { return _summaryPage; }
    engine::Node* getDimNode() const { return _dim.get(); }

private:
    GameScene* _scene = nullptr;
    CButtonMng _buttons;
    CFastForward _fastForward;
    CAutoFeed _autoFeed;
    int _layers[5] = {-1, -1, -1, -1, -1};
    CLogMsg* _record = nullptr;
    engine::RefPtr<engine::Node> _dim;
    ButtonState _mainButton;
    int _open = 0;
    CScriptMainMenu _mainMenu;
    CScriptSummary _summaryPage;
    CScriptBackLog _backLog;
    bool _enabled = false;
    bool _reqSkip = false;
    bool _reqFromBegin = false;
    ButtonState _autoFeedButton;
    ButtonState _fastForwardButton;
    bool _skipItem = true;
    bool _restartItem = true;
};
