#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "scene/MiniGameBaseScene.h"

class GameSprite;
class SSAnime;

// The base of the party-combo timing games pushed before a combo plays: its
// four layers over the battle (the battle below takes no touches), the
// shared course of nine steps, the grade shown with its word, sound and
// energy, the value written into the combo's units and the leave count.
// Each game brings its pictures and the game proper.
class XQBActionBaseScene : public MiniGameBaseScene {
public:
    enum State {
        STATE_ENTER = 0,
        STATE_SETUP_INIT,
        STATE_SETUP_UPDATE,
        STATE_SETUP_END_WAIT,
        STATE_GAME_INIT,
        STATE_GAME_UPDATE,
        STATE_GAME_END_WAIT,
        STATE_BACK_INIT,
        STATE_BACK_UPDATE,
        STATE_BACK_END_WAIT,
    };
    enum Grade { GRADE_NONE = 0, GRADE_MISS, GRADE_HIT, GRADE_GREAT, GRADE_FANTASTIC };
    static constexpr const char* PACKAGE = "xqb_action.ssbp";
    static constexpr const char* JUDGE_PACKAGE = "xqb_judge_words.ssbp";
    // The battle's overlay base layer: L1 to L4 are 42 to 45 until setParame.
    static constexpr int DEFAULT_BASE_LAYER = 41;
    static constexpr int MASK_ALPHA = 180;
    static constexpr int LEAVE_FRAMES = 20;
    static constexpr int GUIDE_TEXT_Z = 111;
    static constexpr int GRADE_Z = 110;
    static constexpr int ENERGY_Z = 101;
    static constexpr float GUIDE_TEXT_TOP = 100;
    // The judge word and battle sound of a grade (1 to 4); null and -1 outside.
    static const char* gradeAnime(int grade);
    static int gradeSound(int grade);

    XQBActionBaseScene();
    ~XQBActionBaseScene() override;

    void setParame(int baseLayer, bool waitForTouch, int xqbId);
    void changeNextState();
    void changeState(int state) { _state = state; }
    int getState() const { return _state; }
    int getGrade() const { return _grade; }
    // The grade's word has been started (from the game end wait on).
    bool isGradeShown() const { return _gradeAnime != nullptr; }
    void setGrade(int grade) { _grade = grade; }
    int getXqbId() const { return _xqbId; }
    // L1 to L4 (n 1 to 4); 0 for another n.
    int getUseLayer(int n) const { return n >= 1 && n <= 4 ? _layers[n - 1] : 0; }
    bool isWaitForTouch() const { return _waitForTouch; }
    int getLeaveCount() const { return _leaveCount; }
    // Every unit of the running combo carries the value; nothing without one.
    void setMinigameValue(int value);

    void initialize() override;
    void onSceneInvisible() override;
    // Every control of the game's layout is kept by name.
    void setLayoutControl(LayoutControl* control) override;
    // The control's rectangle in UI units; empty when the layout lacks it.
    engine::Rect layoutRect(const std::string& name) const;
    void updateEvent() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Touches reach the game only once its guide text has moved up.
    bool isTouchOpen() const { return _touchOpen; }
    // A short-lived tap effect, held while listed; every frame of play
    // stops and drops the finished ones.
    void addTapEffect(SSAnime* effect);
    size_t getTapEffectCount() const { return _tapEffects.size(); }

protected:
    // --- the nine steps; the base does the shared work of its course
    virtual void stateSetUpInit() { changeNextState(); }
    virtual void stateSetUpUpdate() { changeNextState(); }
    virtual void stateSetUpEndWait() { changeNextState(); }
    // Plays the guide text once the game's guide has ended.
    virtual void stateMiniGameInit();
    // Moves the guide text up, then runs the game proper once it is over.
    virtual void stateMiniGameUpdate();
    virtual void stateMiniGameEndWait();
    virtual void stateBackInit();
    virtual void stateBackUpdate();
    virtual void stateBackEndWait();

    // --- what each game tells the course
    // The guide animation still playing (null: none, or ended).
    virtual SSAnime* getGuideAnime() const { return nullptr; }
    virtual std::string getGuideTextName() const = 0;
    // One frame of the game proper; it sets the grade and calls changeNextState at its end.
    virtual void gameMain() = 0;
    virtual bool touchGame(engine::Touch*, engine::Event*) { return true; }
    virtual float getGradeOffsetY() const { return 0; }
    virtual std::string getMiddleEnergyName() const = 0;
    virtual std::string getMaxEnergyName() const = 0;
    virtual float getEnergyOffsetY() const { return 0; }
    // What the combo's units carry: the grade unless the game says otherwise.
    virtual int getMinigameValue() const { return _grade; }
    // The game's frame picture; the leave waits while it runs an action.
    virtual engine::Node* getFrameNode() const { return nullptr; }

    // A player of the package on the layer, held by the scene until it ends
    // or the scene stops it.
    SSAnime* playAnime(const std::string& package, const std::string& anime, float x, float y, int layer, int z,
                       int loop, float scale = 1.0f);
    static bool isAnimeEnd(const SSAnime* anime);
    // Stops and drops every player the scene still holds.
    void stopAllAnime();
    SSAnime* getGuideText() const { return _guideText.get(); }
    SSAnime* getGradeAnime() const { return _gradeAnime.get(); }
    SSAnime* getEnergyAnime() const { return _energyAnime.get(); }

private:
    bool isFrameIdle() const;
    void dropFinishedTapEffects();

    int _state = STATE_ENTER;
    int _grade = GRADE_NONE;
    int _layers[4] = {0, 0, 0, 0};
    bool _waitForTouch = false;
    bool _lastStateTouch = false;
    int _xqbId = 0;
    int _leaveCount = LEAVE_FRAMES;
    bool _touchOpen = false;
    bool _guideTextMoving = false;
    bool _backStarted = false;
    engine::RefPtr<GameSprite> _mask;
    engine::RefPtr<SSAnime> _guideText;
    engine::RefPtr<SSAnime> _gradeAnime;
    engine::RefPtr<SSAnime> _energyAnime;
    std::vector<engine::RefPtr<SSAnime>> _players;
    std::vector<engine::RefPtr<SSAnime>> _tapEffects;
};
