#pragma once
#include <memory>
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"
#include "script/ButtonMng.h"

class BgView;
class CEditBox;
class GameSprite;
class PetIllustView;

// The name of summoner 1's partner: a name box holding the current
// nickname and a decide button. A name of nothing but spaces (ideographic
// or plain) or holding a forbidden word is refused with its message (a
// forbidden word also puts the current nickname back); a valid one is sent
// as typed with PetNameRequest, then the screen leaves (to the back scene,
// or by a pop). A ninth character typed is cut back to eight with a notice.
// The refusal is a system message on the screen's own layer (tag 10000)
// that a tap closes; the first time brings a background and a fade-in.
class SummonerTameNameInputScene : public GameScene {
public:
    static constexpr int TOP_LAYER = 71;
    static constexpr int MAX_LENGTH = 10;
    static constexpr int TRIM_LENGTH = 8;
    static constexpr int NOTICE_REFUSED = 10000;
    static constexpr int FIRST_TIME_BG = 1010101;
    static constexpr int MASK_OPACITY = 180;
    static constexpr int DIM_OPACITY = 128;
    static constexpr const char* TEXT_FONT = "HiraKakuProN-W6";
    static constexpr const char* PEN_FRAME = "feather_pen.png";

    enum Step { SETUP = 0, RESET = 1, ENTRY = 2, CHECK = 3, WAIT1 = 4, WAIT2 = 5, REFUSED = 6, REFUSED_WAIT = 7,
                SEND = 8, SENT = 9, LEAVE = 10, LEFT = 11 };

    static SummonerTameNameInputScene* create() { return new SummonerTameNameInputScene(); }
    SummonerTameNameInputScene();
    ~SummonerTameNameInputScene() override;

    void setParam(bool isFirstTime, int layerBase);
    void setPopOnLeave(bool pop) { _popOnLeave = pop; }
    bool isPopOnLeave() const { return _popOnLeave; }
    bool isFirstTime() const { return _firstTime; }
    int getLayerBase() const { return _layerBase; }

    // The text key of what is wrong with the name, empty when it is valid.
    static std::string checkName(const std::string& name);

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void initSubHeader() override {}
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override;
    void noticeOK(int id) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The message box's button (tag 10000 of layer base + 6).
    void closeMessage();

    // The decide button.
    void decide();
    // The name box's text-change rule.
    void onNameChanged(const std::string& text);
    int getStep() const { return _step; }
    CEditBox* getNameBox() const { return _nameBox.get(); }
    const std::string& getMessage() const { return _message; }
    CButtonMng& getButtonMng() { return _buttons; }
    const CButtonMng::Button& getDecideButton() const { return _decideButton; }
    PetIllustView* getIllustView() const { return _illust.get(); }
    BgView* getBgView() const { return _bg.get(); }
    GameSprite* getDimFill() const { return _dim.get(); }
    GameSprite* getPen() const { return _pen.get(); }
    GameSprite* getMessageMask() const { return _mask.get(); }
    bool isMessageShown() const { return _step == REFUSED_WAIT && _mask.get() != nullptr; }

    void setInputArea();
    void set_STATE_NAME_ENTRY_LOOP();
    bool checkInputName();

private:
    void enterEntry() { set_STATE_NAME_ENTRY_LOOP(); }
    void setDecideEnabled(bool enabled);
    void leave();

    bool _firstTime = false;
    int _layerBase = 2;
    bool _popOnLeave = true;
    int _step = SETUP;
    std::string _message;
    std::unique_ptr<CEditBox> _nameBox;
    CButtonMng _buttons;
    CButtonMng::Button _decideButton;
    engine::RefPtr<PetIllustView> _illust;
    engine::RefPtr<BgView> _bg;
    engine::RefPtr<GameSprite> _dim;
    engine::RefPtr<GameSprite> _pen;
    engine::RefPtr<GameSprite> _mask;
    bool _visibleOnce = false;
    // The connecting overlay shows while the name is sent; put back as found.
    bool _connectVisibleAtEntry = true;
};
