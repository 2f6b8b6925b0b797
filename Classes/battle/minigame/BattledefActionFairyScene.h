#pragma once
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "battle/minigame/BattledefActionBaseScene.h"

class GameSprite;
class SSAnime;

// One figure of the fairy game, fairy or decoy, in the order it was added.
struct DefActionFairyInfo {
    static constexpr int APPEARING = 0, APPEARED = 1, HOVERING = 2, LEAVING = 3;
    int state = APPEARING;
    bool fairy = false;
    float angle = 0;  // tilt in degrees, 0 to 360
    float x = 0, y = 0;
    float scale = 1.0f;
    engine::RefPtr<SSAnime> picture;
    engine::RefPtr<GameSprite> touchArea;
    int serial = 0;  // tells the figure apart while the array shifts under its timers
    bool leaveEnded = false;  // the decoy's turn-and-shrink is over

    void crear();
};

// Defence game "FAIRY": fairies and decoys pop up at free places, hover a
// few seconds and fly off; the player touches the fairies and leaves the
// decoys. Parameter 0 shortens the interval between figures in percent.
class BattledefActionFairyScene : public BattledefActionBaseScene {
public:
    static constexpr int SCENE_ID = 10203;
    static constexpr int EFFECT_GUIDE = 40020000;
    static constexpr int EFFECT_BACKGROUND = 40020500;
    static constexpr int EFFECT_FAIRY_APPEAR = 40020600;
    static constexpr int EFFECT_DECOY_APPEAR = 40020700;
    static constexpr int EFFECT_FAIRY_HOVER = 40020200;
    static constexpr int EFFECT_DECOY_HOVER = 40020100;
    static constexpr int EFFECT_FAIRY_TOUCHED = 40020300;
    static constexpr int EFFECT_LEAVE = 40020800;
    static constexpr int EFFECT_TOUCH = 40020400;
    static constexpr int FIGURE_LIMIT = 20;
    static constexpr int PLACE_TRIES = 50;
    static constexpr float PLACE_SIZE = 100;
    static constexpr float AREA_SIZE = 130;
    static constexpr int FIRST_TOUCH_TAG = 2000, LAST_TOUCH_TAG = 2099;
    static constexpr int NO_NEW_FIGURES_MS = 1500;  // remaining play time without new figures
    static constexpr int FAIRY_PERCENT = 70;
    static constexpr float DECOY_LEAVE_SECONDS = 1.0f;
    // How a figure leaves: timed out, a touched fairy, a touched decoy.
    enum LeaveKind { TIMED_OUT = 1, TOUCHED_FAIRY = 2, TOUCHED_DECOY = 3 };
    // A way of leaving: the animation played instead of the picture (0: the
    // picture turns and shrinks), whether it is tilted, what it counts.
    struct LeaveWay {
        int effect;
        bool tilted;
        bool countsFairy;
        bool countsDecoy;
    };
    static const LeaveWay& leaveWay(LeaveKind kind);

    // Frames between figures for parameter 0: 50, shortened in percent, at least 1.
    static int intervalFor(int param);

    BattledefActionFairyScene();
    ~BattledefActionFairyScene() override;

    void initialize() override;
    void updateEvent() override;
    int getGuideEffect() const override { return EFFECT_GUIDE; }
    void onPlayStart() override { initFairyEntry(); }
    void onEndWaiting() override { fairyPlay(); }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // A touch ending at a UI point of the screen, as the touch handler takes it.
    void touchAt(const engine::Vec2& ui);

    // A free place, or (0, 0) when all tries meet a figure.
    engine::Vec2 getFairyRandomPoint() const;
    // False when the figure is refused (20 figures, or no free place).
    bool addFairy(bool fairy, float minDelay, float maxDelay);
    // The figure at a place already chosen; false at 20 figures.
    bool addFairyAt(bool fairy, const engine::Vec2& place, float minDelay, float maxDelay);
    void initFairyEntry();
    void fairyPlay();
    void delFairyAnim(DefActionFairyInfo& figure, LeaveKind kind);
    void delFairy(int serial);
    void backDraw() override;
    void gameMain() override;
    bool isGameEndCheck() const override { return _figures.empty() || isEndForce(); }
    bool perfectCheck() const override;
    int eventResult() const;
    void eventExit() override;

    const std::vector<DefActionFairyInfo>& getFigures() const { return _figures; }
    int getInterval() const { return _interval; }
    int getFrameCounter() const { return _frameCounter; }
    int getNextTouchTag() const { return _nextTouchTag; }
    int getFairiesAppeared() const { return _fairiesAppeared; }
    int getDecoysAppeared() const { return _decoysAppeared; }
    int getFairiesTouched() const { return _fairiesTouched; }
    int getDecoysTouched() const { return _decoysTouched; }
    SSAnime* getBackground() const { return _background.get(); }

private:
    DefActionFairyInfo* find(int serial);
    void startHovering(DefActionFairyInfo& figure);
    // The appearing ends, the timed leavings and the ended leavings, outside the actions.
    void pollFigures();

    int _interval = 50;
    int _frameCounter = 0;
    int _nextTouchTag = FIRST_TOUCH_TAG;
    int _nextSerial = 1;
    int _fairiesAppeared = 0, _decoysAppeared = 0;
    int _fairiesTouched = 0, _decoysTouched = 0;
    engine::RefPtr<SSAnime> _background;
    std::vector<DefActionFairyInfo> _figures;
    std::vector<int> _timedOut;  // figures whose hovering time ran out
};
