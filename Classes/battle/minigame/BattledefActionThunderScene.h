#pragma once
#include <algorithm>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "battle/minigame/BattledefActionBaseScene.h"

class GameSprite;
class SSAnime;

// A bolt of the thunder game; the game's array holds those that have armed.
struct DefActionThunderHit {
    bool armed = false;
    float startX = 0, startY = 0;
    float endX = 0, endY = 0;
    engine::RefPtr<SSAnime> picture;
    int serial = 0;  // tells the bolt apart while the arrays shift under its phases

    void crear();
};

// Defence game "THUNDER": bolts strike from the top of the screen and the
// player drags an object about the lower part to dodge them; each hit costs
// one point of 100. Parameter 0 shortens the interval between bolts in percent.
class BattledefActionThunderScene : public BattledefActionBaseScene {
public:
    static constexpr int SCENE_ID = 10204;
    static constexpr int EFFECT_GUIDE = 40000000;
    static constexpr int EFFECT_BACKGROUND = 40000600;
    static constexpr int EFFECT_OBJECT = 40000100;
    static constexpr int EFFECT_BOLT = 40000300;
    static constexpr int EFFECT_DAMAGE = 40000500;
    static constexpr int OBJECT_TAG = 2000;
    static constexpr float OBJECT_START_Y = 900;
    static constexpr float AREA_SIZE = 160;
    static constexpr float HIT_SIZE = 80;
    static constexpr float MIN_X = 70, MAX_X = 570;
    static constexpr float BAND_TOP = 450, BAND_BOTTOM = 80;  // above the screen's bottom
    static constexpr float REACH_PER_SCALE = 750;
    static constexpr int AIMED_PERCENT = 35;

    // Frames between bolts for parameter 0: 50, shortened in percent, at least 1.
    static int intervalFor(int param);
    // The bolt's rotation for a start x and a target x at the screen's bottom.
    static int boltRotation(float startX, float targetX);
    // Where a drag to the UI point places the object: the start x added, within the band.
    static engine::Vec2 dragPlace(const engine::Vec2& ui);

    BattledefActionThunderScene();
    ~BattledefActionThunderScene() override;

    void initialize() override;
    void updateEvent() override;
    int getGuideEffect() const override { return EFFECT_GUIDE; }
    void onCountStart() override { playerDraw(); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;

    // The drag at UI points of the screen, as the touch handlers take it.
    void dragBegan(const engine::Vec2& ui);
    void dragMoved(const engine::Vec2& ui);
    void dragEnded();

    void backDraw() override;
    void playerDraw();
    // Null when the bolt's picture cannot be made.
    SSAnime* thunderAdd(float startX, float targetX, float f);
    void thunderPlay();
    // Whether the armed bolt reaches and meets the object now.
    bool isHit(const DefActionThunderHit& bolt) const;
    // Unless damage runs: the first armed bolt that hits counts and starts the damage.
    void hitCheck();
    void MyDamegeDraw();
    void gameMain() override;
    bool isGameEndCheck() const override { return _hits.empty() || isEndForce(); }
    bool perfectCheck() const override { return _hitCount == 0; }
    int eventResult() const { return std::max(0, 100 - _hitCount); }
    void eventExit() override;

    bool isHeld() const { return _held; }
    engine::Vec2 getObjectPosition() const { return _objectAt; }
    SSAnime* getObject() const { return _object.get(); }
    SSAnime* getDamage() const { return _damage.get(); }
    GameSprite* getTouchArea() const { return _touchArea.get(); }
    bool isDamageRunning() const { return _damageRunning; }
    int getInterval() const { return _interval; }
    int getFrameCounter() const { return _frameCounter; }
    int getHitCount() const { return _hitCount; }
    // The armed bolts in order of arming.
    const std::vector<DefActionThunderHit>& getHits() const { return _hits; }
    // Every bolt on the screen, growing or armed, in order of starting.
    const std::vector<DefActionThunderHit>& getBolts() const { return _bolts; }
    SSAnime* getBackground(int i) const { return i == 0 ? _backLeft.get() : _backRight.get(); }

private:
    void placeObject(const engine::Vec2& at);
    void arm(int serial);
    void spend(int serial);
    void pollOnce();

    bool _held = false;
    bool _damageRunning = false;
    int _interval = 50;
    int _frameCounter = 0;
    int _hitCount = 0;
    int _nextSerial = 1;
    engine::Vec2 _objectAt;
    engine::RefPtr<SSAnime> _backLeft, _backRight;
    engine::RefPtr<SSAnime> _object;
    engine::RefPtr<SSAnime> _damage;
    engine::RefPtr<GameSprite> _touchArea;
    std::vector<DefActionThunderHit> _hits;
    std::vector<DefActionThunderHit> _bolts;
    std::vector<engine::RefPtr<SSAnime>> _spent;  // bolts over, removed outside their actions
};
