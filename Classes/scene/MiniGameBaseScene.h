#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "scene/GameScene.h"

class SSAnime;

// The base of the side games shown over a screen (the story puzzles and the
// party-combo timing games): the usual sub-header layer, the shared sheets
// loaded and the "uiSS" group bound on entering. A puzzle writes its outcome
// into the caller's holder, records it for the server once per ending and
// pops itself; scripts start their mini-games through a settable maker.
class MiniGameBaseScene : public GameScene {
public:
    // The caller's result holder: a is the outcome (0 before the start, 2
    // cleared, 3 time up, 5 given up), b the number the gimmick chose for it
    // (-1 before the start).
    struct CResult { int a = 0; int b = -1; };
    // Returns whether a game was made (and, headless, has already popped).
    using Maker = std::function<bool(int id, int layer, CResult* result)>;
    static void setMaker(Maker maker) { maker_() = std::move(maker); }
    static bool createMiniGame(int id, int layer, CResult* result) {
        return maker_() ? maker_()(id, layer, result) : false;
    }

    // The puzzle the gimmick's first row names (types 1 and 3 the sliding
    // puzzle, 2 the code entry) with the entrance, the row's image prefix and
    // parameter text and its layers from layer; null for no row or another
    // type. Autoreleased, as every new scene. Defined with the puzzles
    // (town/minigame/MiniGameStart.cpp).
    static MiniGameBaseScene* doMiniGameScene(int gimmickId, int entrance, int layer);

    enum State {
        STATE_READY_INIT = 1,
        STATE_READY_UPDATE,
        STATE_READY_END,
        STATE_MAIN_INIT,
        STATE_MAIN_UPDATE,
        STATE_MAIN_END,
        STATE_RESULT_INIT,
        STATE_RESULT_UPDATE,
        STATE_RESULT_END,
    };
    static constexpr int CONFIRM_GIVE_UP = 1;
    static constexpr int DIALOG_LAYER = 73;

    // The gimmick state text sent to the server and the mission end state of
    // a holder state.
    struct Outcome { const char* stateText; int missionEndState; };
    static Outcome outcomeOf(int holderState);
    // The element of a value list an outcome takes; -1 when the list lacks it.
    static int valueAt(const std::vector<int>& values, size_t index);
    // Numbers separated by ":"; a part that is not a number reads 0.
    static std::vector<int> parseValues(const std::string& text);

    MiniGameBaseScene();
    ~MiniGameBaseScene() override;

    // 1 when a script started the game, 0 when the scene factory built it.
    void setEntrance(int entrance) { _entrance = entrance; }
    int getEntrance() const { return _entrance; }
    void setMiniGameParam(int gimmickId, const std::string& imagePrefix, const std::string& parameterText);
    int getGimmickId() const { return _gimmickId; }
    const std::string& getImagePrefix() const { return _imagePrefix; }
    const std::string& getParameterText() const { return _parameterText; }
    // The caller's holder; without one (a game the factory built) the game
    // writes into a holder of its own.
    void setResult(CResult* result) { _result = result ? result : &_ownResult; }
    CResult* getResult() const { return _result; }
    int getElapsedSeconds() const { return _elapsed; }
    void setElapsedSeconds(int seconds) { _elapsed = seconds; }
    const std::vector<int>& getClearValues() const { return _clearValues; }
    const std::vector<int>& getTimeUpValues() const { return _timeUpValues; }
    const std::vector<int>& getGiveUpValues() const { return _giveUpValues; }
    // Stores layer + 1 to layer + 8.
    void setLayer(int layer);
    // n from 1 to 8; 0 outside.
    int getUseLayer(int n) const { return n >= 1 && n <= 8 ? _layers[n - 1] : 0; }

    int getState() const { return _state; }
    void changeState(int state) { _state = state; }
    // 1 to 9 in turn; 9 and any other value stay.
    void changeNextState();

    bool isButtonEnabled() const { return _buttonsEnabled; }
    bool isMenuOpen() const { return _menuOpen; }
    bool isPaused() const { return _paused; }

    // The outcome record: the result store, one gimmick result and the
    // mission end state, all from the holder.
    void initializeMiniGameResultInfo(bool doResult);
    // The holder given up with the first give-up value, recorded, popped.
    void giveUp();
    // Stops a player this scene started and takes it off its list and layer.
    void stopSsbpAnime(SSAnime* anime);

    void initConnect() override {}
    void loadFiles() override;
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void updateEvent() override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Opens the pause menu over the game (nothing in the base).
    virtual void pushMenuButton(int layer);

protected:
    // The puzzles' back key and menu: the OK sound and the give-up question
    // (dialog CONFIRM_GIVE_UP).
    void openGiveUpConfirm();
    // The menu has closed: a give-up there ends the game.
    void menuClosed();

    CResult* _result;
    CResult _ownResult;
    int _entrance = 0;
    int _gimmickId = 0;
    std::string _imagePrefix;
    std::string _parameterText;
    int _elapsed = 0;
    std::vector<int> _clearValues;
    std::vector<int> _timeUpValues;
    std::vector<int> _giveUpValues;
    engine::RefPtr<SSAnime> _endAnime;
    engine::Vec2 _touchStart;
    int _moveCount = 0;
    bool _buttonsEnabled = false;
    bool _continueTapped = false;
    bool _boardToBuild = false;
    bool _completionCheck = false;
    bool _paused = false;
    bool _menuOpen = false;
    int _layers[8] = {};
    int _state = STATE_READY_INIT;
    bool _shown = false;

private:
    static Maker& maker_() { static Maker m; return m; }
};
