#pragma once
#include <memory>
#include <string>

#include "scene/GameScene.h"

class CEditBox;

// The name of summoner 1's partner: a name box holding the current
// nickname and a decide button. A name of nothing but spaces (ideographic
// or plain) or holding a forbidden word is refused with its message (a
// forbidden word also puts the current nickname back); a valid one is sent
// as typed with PetNameRequest, then the screen leaves (to the back scene,
// or by a pop). A ninth character typed is cut back to eight with a notice.
// Least form: the refusal shows as notice 10000 in place of the message box
// drawn on its own layer, and the decide is a call; not yet the partner's
// illustration, the first-time background and fade, the texts and the pen.
class SummonerTameNameInputScene : public GameScene {
public:
    static constexpr int TOP_LAYER = 71;
    static constexpr int MAX_LENGTH = 10;
    static constexpr int TRIM_LENGTH = 8;
    static constexpr int NOTICE_REFUSED = 10000;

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

    void onSceneInvisible() override;
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override;
    void noticeOK(int id) override;

    // The decide button.
    void decide();
    // The name box's text-change rule.
    void onNameChanged(const std::string& text);
    int getStep() const { return _step; }
    CEditBox* getNameBox() const { return _nameBox.get(); }
    const std::string& getMessage() const { return _message; }

private:
    void setInputArea();
    void enterEntry();
    bool checkInputName();
    void leave();

    bool _firstTime = false;
    int _layerBase = 2;
    bool _popOnLeave = true;
    int _step = SETUP;
    std::string _message;
    std::unique_ptr<CEditBox> _nameBox;
};
