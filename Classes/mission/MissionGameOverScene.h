#pragma once
#include <functional>
#include <map>
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"
#include "ui/LayoutCacheList.h"

class GameSprite;
class SSAnime;

// The screen pushed over a lost mission battle (10020): the game-over
// animation, then the continue offer for premium currency with the rewards
// so far, or the give-up after a confirm; under automatic repetition it
// continues or gives up by itself. A continue is revived only when the
// server took it; a refused one brings the offer back.
class MissionGameOverScene : public GameScene {
public:
    static constexpr int SCENE_ID = 10020;
    enum State { START = 0, EFFECT = 1, OFFER = 2, ANSWER = 3, GIVE_UP = 5, SEND = 8, REPLY = 9 };
    static constexpr int TAG_YES = 2211;
    static constexpr int TAG_NO = 2212;
    static constexpr int CONFIRM_GIVE_UP = 1504;
    static constexpr int NOTICE_DIA_SHORTAGE = 102;
    static constexpr int NOTICE_BACK = -9998;
    static constexpr int TOUCH_DELAY = 3;
    static constexpr int EFFECT_FRAMES = 300;  // 5 s at the game's 60 frames
    static constexpr int LAYER_EFFECT = 41;
    static constexpr int LAYER_REWARD = 42;
    static constexpr int LAYER_OFFER = 43;
    static constexpr int FIRST_WORK_LAYER = 2;
    static constexpr int LAST_WORK_LAYER = 69;
    static constexpr int SOUND_GAME_OVER = 7;
    static constexpr const char* EFFECT_FILE = "spritestudio/battle/game_over/game_over.ssbp";
    static constexpr const char* EFFECT_ANIME = "game_over/anime";
    using GiveUp = std::function<void()>;

    // What the screen asks of the battle under it; every part may be empty.
    struct Battle {
        GiveUp giveUp;                          // the manager's give-up flag
        std::function<void()> requestContinue;  // the host revives the party
        std::function<void()> removeSpecialGameOver;
        int missionId = 0;                      // 0: no mission record
        float fieldHeight = 0;                  // 0: no battle manager
    };

    MissionGameOverScene();
    MissionGameOverScene(bool continueBan, GiveUp giveUp);

    void setBattle(Battle battle);
    void setIsContinueBan(bool ban) { _continueBan = ban; }
    bool isContinueBan() const { return _continueBan; }
    bool isContinue() const;

    void initConnect() override;
    void downloadFiles() override;
    void loadFiles() override;
    void initialize() override;
    void initSubHeader() override {}
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    void noticeOK(int id) override;
    bool checkConnectResult() override;
    void setLayoutControl(LayoutControl* control) override;

    // The offer's buttons, as their taps do.
    void touchYes();
    void touchNo() { touchBackPressed(); }

    int getState() const { return _state; }
    int getTouchDelay() const { return _touchDelay; }
    bool isAnswered() const { return _answered; }
    bool isEffectShown() const { return _effect != nullptr; }
    bool isOfferShown() const { return _offerShown; }
    bool hasGivenUp() const { return _givenUp; }
    bool hasContinued() const { return _continued; }
    const std::map<int, bool>& getSavedLayerFlags() const { return _layerFlags; }
    void giveUp();

protected:
    virtual void playBattleSound(int id);
    // The looping game-over animation at the UI point; null when none could be made.
    virtual engine::Node* playEffect(float x, float y);

private:
    void initEffect();
    void loopEffect();
    void endEffect();
    void initContinueConfirm();
    void initContinue();
    void loopContinue();
    void changeStateOnTouch();
    void showRepeatNotice();
    void setMissionRewardInfo(int layer, float y);
    void close();
    const LayoutControl* control(const std::string& name) const;

    Battle _battle;
    int _state = START;
    int _touchDelay = 0;
    bool _answered = false;
    bool _repeatNotice = false;
    bool _continueBan = false;
    bool _givenUp = false;
    bool _continued = false;
    bool _closed = false;
    bool _offerShown = false;
    int _effectFrames = 0;
    int _reply = 0;  // 0 running, 1 accepted, -1 refused or failed
    engine::RefPtr<engine::Node> _effect;
    engine::RefPtr<GameSprite> _fill;
    std::map<int, bool> _layerFlags;
    bool _layerFlagsSaved = false;
    std::map<std::string, engine::RefPtr<LayoutControl>> _controls;
};
