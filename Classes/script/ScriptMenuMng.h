#pragma once
#include <cstdint>
#include <string>

#include "script/ButtonMng.h"

class GameScene;

// The story menu of a story scene: the menu button, the main menu with its
// backlog and summary pages, the fast-forward and automatic-feed toggles,
// over one button manager whose active group decides which page answers.
// Least form: the state the story scene reads and sets (open flag, skip and
// restart requests, speed factor, automatic feed, button group, the buttons'
// and items' shown and enabled states); not yet its buttons and pages.
class CScriptMenuMng {
public:
    // The button groups (active group mask of the button manager).
    static constexpr uint32_t kGroupStage = 0x1;
    static constexpr uint32_t kGroupMainMenu = 0x2;
    static constexpr uint32_t kGroupBackLog = 0x4;
    static constexpr uint32_t kGroupSummary = 0x8;
    static constexpr uint32_t kGroupNone = 0x8000;
    static constexpr float kFastForwardSpeed = 4.0f;

    // What a button of the menu shows: enabled and shown go together.
    struct ButtonState {
        bool enabled = true;
        bool shown = true;
    };

    virtual ~CScriptMenuMng() = default;

    // Hands over the scene and the five layers (menu, backlog scroll and bar,
    // summary scroll and bar) and the summary text; the stage group answers.
    void set(GameScene* scene, const int layers[5], const std::string& summary);
    GameScene* getScene() const { return _scene; }
    int getLayer(int index) const { return index >= 0 && index < 5 ? _layers[index] : -1; }
    CButtonMng& getButtons() { return _buttons; }
    const CButtonMng& getButtons() const { return _buttons; }
    const std::string& getSummary() const { return _summary; }
    void setSummary(const std::string& text) { _summary = text; }

    // Set up by the scene's initMenu: the menu then answers.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool on) { _enabled = on; }

    // 1 while the main menu or one of its pages is shown (the script holds).
    int isOpen() const { return _open; }
    void setOpen(int open) { _open = open; }
    bool isMainMenuOpen() const { return _mainMenuOpen; }
    void openMainMenu(bool open) { _mainMenuOpen = open; }
    // The backlog or summary page shown.
    bool isPageOpen() const { return _pageOpen; }
    void openPage(bool open) { _pageOpen = open; }
    // Back to the bare stage: main menu closed, stage group, the menu button shown.
    void DspMainBtn();

    // The answers of the skip and restart confirm dialogs.
    bool isReqSkip() const { return _reqSkip; }
    void setReqSkip(bool on) { _reqSkip = on; }
    bool isFromBegin() const { return _reqFromBegin; }
    void setFromBegin(bool on) { _reqFromBegin = on; }

    // The fast-forward toggle's speed factor and the automatic-feed toggle's setting.
    float getSpeed() const { return _speed; }
    void setFastForward(bool on) { _speed = on ? kFastForwardSpeed : 1.0f; }
    bool isAutoFeed() const { return _autoFeed; }
    void setAutoFeed(bool on) { _autoFeed = on; }

    uint32_t getActiveGroup() const { return _buttons.getActiveGroup(); }
    void setActiveGroup(uint32_t group) { _buttons.setActiveGroup(group); }

    ButtonState& mainButton() { return _mainButton; }
    ButtonState& autoFeedButton() { return _autoFeedButton; }
    ButtonState& fastForwardButton() { return _fastForwardButton; }
    const ButtonState& mainButton() const { return _mainButton; }
    const ButtonState& autoFeedButton() const { return _autoFeedButton; }
    const ButtonState& fastForwardButton() const { return _fastForwardButton; }
    // The main menu's skip and restart items: enabled colour or greyed.
    bool isSkipItemEnabled() const { return _skipItem; }
    void setSkipItemEnabled(bool on) { _skipItem = on; }
    bool isRestartItemEnabled() const { return _restartItem; }
    void setRestartItemEnabled(bool on) { _restartItem = on; }

private:
    GameScene* _scene = nullptr;
    CButtonMng _buttons;
    float _speed = 1.0f;
    bool _autoFeed = false;
    int _layers[5] = {-1, -1, -1, -1, -1};
    std::string _summary;
    int _open = 0;
    bool _enabled = false;
    bool _mainMenuOpen = false;
    bool _pageOpen = false;
    bool _reqSkip = false;
    bool _reqFromBegin = false;
    ButtonState _mainButton;
    ButtonState _autoFeedButton;
    ButtonState _fastForwardButton;
    bool _skipItem = true;
    bool _restartItem = true;
};
