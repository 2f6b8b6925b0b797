#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "player/TimeData.h"
#include "scene/GameScene.h"

class BattleManager;
class BattleUnit;
class BitmapLabelEx;
class ProgressBar;
class SSAnime;

// The base of the defence games the battle script reserves on an enemy: it
// pauses and dims the battle, shows the guide, the "3, 2, 1" count, the
// eight-second timer with its gauge and the finish, hands the score back to
// the unit and clears up before the battle goes on. Each game brings its
// own state steps, drawing and score.
class BattledefActionBaseScene : public GameScene {
public:
    static constexpr int EFFECT_START = 40001000;
    static constexpr int EFFECT_FINISH = 40000900;
    static constexpr int EFFECT_PERFECT = 40000800;
    static constexpr int LAYER_FADE = 31;
    static constexpr int LAYER_FIRST = 32;
    static constexpr int LAYER_BACK = 33;
    static constexpr int LAYER_GAME = 34;
    static constexpr int LAYER_FRONT = 35;
    static constexpr int PLAY_TIME_MS = 8000;
    static constexpr int END_FORCE_FRAMES = 1000;
    static constexpr int STATE_GUIDE_WAIT = 2;
    static constexpr int STATE_END_WAIT = 7;
    static constexpr int PERFECT_DELAY_FRAMES = 10;
    // After the exit: nothing more runs.
    static constexpr int STATE_IDLE = 10;
    static constexpr int STEP_WAIT_FRAMES = 50;
    static constexpr int GUIDE_Z = 100;

    // The play timer's clock for every game made after; null the device's.
    static void setTimerClock(TimeData::Clock clock);

    BattledefActionBaseScene();
    ~BattledefActionBaseScene() override;

    // --- stages: no request, no download; the sheet the games draw from
    void loadFiles() override;
    void initialize() override;
    void onSceneInvisible() override;

    void setting(BattleUnit* unit, const std::string& params);
    // Item index of the "$"-joined parameters as a decimal integer; 0 past
    // the end or for an item that is not a whole number.
    int getParam(int index) const;
    const std::string& getParamText() const { return _params; }
    BattleUnit* getEventUnit() const { return _eventUnit; }
    void setEventUnit(BattleUnit* unit) { _eventUnit = unit; }
    BattleManager* getBattleManager() const { return _battleManager; }
    int getSceneState() const { return _state; }
    void sceneStateChange(int state);

    // The guide plays once; its end (or its absence) enters nextState.
    void guideDraw(int effectId, int z, int yOffset, int delay, int nextState);
    bool isGuide() const { return _guide.get() != nullptr; }

    void startCountSet();
    bool isStartCount() const { return _countLabel.get() != nullptr; }
    BitmapLabelEx* getCountLabel() const { return _countLabel.get(); }

    void drawTimeGauge();
    void drawTimeGaugeVisible(bool visible);
    ProgressBar* getTimeGauge() const { return _timeGauge.get(); }
    int getGaugeWidth() const { return _gaugeWidth; }
    void startTimeSet(int ms);
    void updateTime();
    int getTime() const;
    bool isTimeUp() const;
    void timeStop();

    void drawFinish(bool perfect);
    bool isDrawFinish() const { return _finish.get() != nullptr; }
    SSAnime* getFinishAnime() const { return _finish.get(); }
    SSAnime* getPerfectAnime() const { return _perfect.get(); }

    void waitSet(int frames) { _wait = frames; }
    bool isWait() const { return _wait > 0; }
    void waitUpdate() {
        if (_wait > 0) --_wait;
    }
    bool isEndForce() const { return _endForce == 0; }
    void endForceUpdate() {
        if (_endForce > 0) --_endForce;
    }

    // The prologue of every game step: true when the game may run this frame.
    using GameScene::update;
    bool update();
    void eventBaseResult(int score);
    // After the game removed its own nodes: the shared clean-up; the scene
    // pops once the battle has faded back in.
    void eventBaseExit();
    bool isExit() const { return _exit; }

    void SSAnimeRemoveAnime(engine::RefPtr<SSAnime>& anime);
    void BitMapLabelRemoveChild(engine::RefPtr<BitmapLabelEx>& label);

    // A game's one-shot effects (taps, slashes, cuts): held until they end.
    void holdOnce(SSAnime* effect);
    // Removes the held effects that have ended; a game calls it each frame.
    void removeEndedOnce();
    // Removes every held effect, at the game's exit.
    void removeAllOnce();

    // One frame of the steps every game runs once update() allows it: its
    // background, the guide, the "3, 2, 1" count, the timed play, the finish
    // and the exit. Each game fills its own moments through the hooks below.
    void runSteps();

    // --- the game's own parts of the steps
    virtual int getGuideEffect() const { return 0; }
    virtual int getGuideDelay() const { return 0; }
    virtual void backDraw() {}
    // Once the background is up.
    virtual void onBackDrawn() {}
    // The guide waits while this is false.
    virtual bool isGuideReady() const { return true; }
    // Just before the count starts.
    virtual void onCountStart() {}
    // Just before the timer starts.
    virtual void onPlayStart() {}
    virtual void gameMain() {}
    // Each frame the finish waits for the game to end.
    virtual void onEndWaiting() {}
    virtual bool isGameEndCheck() const { return true; }
    virtual bool perfectCheck() const { return false; }
    virtual void eventExit() { eventBaseExit(); }

private:
    void showCount(int n);
    // Ends what has finished playing: the guide, the count's start effect, the finish.
    void pollAnimations();

    int _state = 0;
    bool _exit = false;
    std::string _params;
    bool _fadedOut = false;
    int _gaugeWidth = 0;
    int _wait = 0;
    int _stateAfterGuide = 0;
    bool _guideMissing = false;
    int _endForce = 0;
    bool _battleWasPaused = false;
    TimeData _timer;
    BattleUnit* _eventUnit = nullptr;
    engine::RefPtr<ProgressBar> _timeGauge;
    BattleManager* _battleManager = nullptr;
    engine::RefPtr<SSAnime> _guide;
    engine::RefPtr<SSAnime> _countEffect;
    engine::RefPtr<SSAnime> _finish;
    engine::RefPtr<SSAnime> _perfect;
    engine::RefPtr<BitmapLabelEx> _countLabel;
    std::vector<engine::RefPtr<SSAnime>> _once;
};
