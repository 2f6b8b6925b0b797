/*
 * Plugs a tap game into the state steps that XQBActionBaseScene declares: the overridden steps,
 * gameMain and touchGame are its entry points, and the small getters give the base class the
 * guide, the frame node and the effect names. The play's numbers sit in _params, _energy and
 * _counter, while _touchAllowed, _warningOn and _backStarted are flags that outlast a single call.
 * The static helpers take what they need as arguments, so they can be called without a scene.
 * Nodes and animations are held through RefPtr, and the getters lend plain pointers that keep
 * nothing alive.
 */
#pragma once
#include <string>

#include "base/Ref.h"
#include "battle/minigame/XQBActionBaseScene.h"
#include "lib/anime/SSAnime.h"
#include "ui/GameSprite.h"
#include "nodes/DrawNode.h"
#include "ui/GameClippingNode.h"
#include "ui/ProgressBar.h"

// Party-combo game 2: taps fill an energy gauge that drains by itself,
// against a time bar; the energy at the end gives the grade the combo's
// units carry.
class XQBActionRushScene : public XQBActionBaseScene {
public:
    static constexpr float ENERGY_START = 45;
    static constexpr float ENERGY_FULL = 540;
    // ENERGY_FULL minus ENERGY_START, 540 - 45 = 495, written out as its own number: a change to
    // either end has to be carried over here.
    static constexpr float ENERGY_RANGE = 495;
    static constexpr float FULL_BONUS = 25;
    static constexpr float WARNING_SHARE = 0.7f;
    static constexpr int SOUND_START = 124;
    static constexpr int SOUND_TAP = 126;
    static constexpr int SOUND_END = 127;
    static constexpr int SOUND_BACK = 128;
    static constexpr const char* LAYOUT = "layout/xqbaction/XQBActionRush.csv";
    static constexpr const char* TOUCH_RECT = "rush_touch_rect";

    // "taps,seconds,interval:amount"; fewer items leave the values 0.
    struct Params {
        float taps = 0;
        float seconds = 0;
        int interval = 0;
        int amount = 0;
    };
    static Params readParams(const std::string& text);
    static int gradeOfEnergy(float energy);
    // Without a positive interval nothing drains.
    static bool drainsOn(int counter, int interval);

    void initialize() override;
    // The raw value, not a share of the range: halfway up the gauge is 45 + 495 / 2 = 292.5. The
    // setter stores its argument without a clamp, so a value outside 45 to 540 comes back
    // unchanged.
    float getEnergy() const { return _energy; }
    // Test and script hooks.
    void setEnergy(float energy) { _energy = energy; }
    const Params& getParams() const { return _params; }
    int getFrameCount() const { return _counter; }
    ProgressBar* getTimeBar() const { return _timeBar.get(); }
    bool isWarning() const { return _warningOn; }
    bool isTouchAllowed() const { return _touchAllowed; }
    // Taps needed and seconds both positive; otherwise the play ends at
    // once with MISS, as taps or time could not be measured.
    bool isPlayable() const { return _params.taps > 0 && _params.seconds > 0; }
    GameSprite* getRushGauge() const { return _gauge.get(); }
    float getCircleScale() const;
    float getGlowScale() const;

protected:
    void stateSetUpInit() override;
    void stateSetUpUpdate() override;
    void stateSetUpEndWait() override;
    void stateMiniGameInit() override;
    void stateMiniGameEndWait() override;
    void stateBackInit() override;
    void stateBackUpdate() override;

    // Null as long as _guide has not been filled.
    SSAnime* getGuideAnime() const override { return _guide.get(); }
    std::string getGuideTextName() const override { return "x_rush_guide_text/anime"; }
    void gameMain() override;
    bool touchGame(engine::Touch* touch, engine::Event* event) override;
    float getGradeOffsetY() const override { return 120; }
    std::string getMiddleEnergyName() const override { return "x_rush_middle_energy/anime"; }
    std::string getMaxEnergyName() const override { return "x_rush_max_energy/anime"; }
    engine::Node* getFrameNode() const override { return _gauge.get(); }

private:
    void xqbGaugeUpdate();
    void endPlay();
    engine::Vec2 gaugeCentre() const;

    Params _params;
    // The scale's lower end is 45, not 0, so a new scene already stands at the bottom of the
    // range.
    float _energy = ENERGY_START;
    int _counter = 0;
    bool _touchAllowed = false;
    bool _warningOn = false;
    bool _backStarted = false;
    engine::RefPtr<ProgressBar> _timeBar;
    engine::RefPtr<GameSprite> _warning;
    engine::RefPtr<GameSprite> _gauge;
    engine::RefPtr<GameSprite> _buttons[3];
    engine::RefPtr<GameSprite> _shine;
    engine::RefPtr<GameSprite> _rim;
    engine::RefPtr<GameSprite> _flash;
    engine::RefPtr<engine::DrawNode> _circle;
    engine::RefPtr<GameClippingNode> _circleClip;
    engine::RefPtr<GameClippingNode> _glowClip;
    engine::RefPtr<SSAnime> _energyInside;
    engine::RefPtr<SSAnime> _glow;
    engine::RefPtr<SSAnime> _transformation;
    engine::RefPtr<SSAnime> _ripple;
    engine::RefPtr<SSAnime> _particle;
    engine::RefPtr<SSAnime> _guide;
};
