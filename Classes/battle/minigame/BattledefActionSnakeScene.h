#pragma once
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "battle/minigame/BattledefActionBaseScene.h"

class SSAnime;

// Defence game "SNAKE": snakes cross the screen from outside one corner to
// outside the opposite one and the player cuts them with swipes; the share
// cut is the score. Parameter 0 is the number of extra snakes.
class BattledefActionSnakeScene : public BattledefActionBaseScene {
public:
    static constexpr int SCENE_ID = 10201;
    static constexpr int EFFECT_GUIDE = 40010000;
    static constexpr int EFFECT_BACKGROUND = 40010400;
    static constexpr int EFFECT_SNAKE = 40010100;
    static constexpr int EFFECT_SLASH = 40010200;
    static constexpr int EFFECT_CUT = 40010300;
    static constexpr int SWIPE_MIN = 10;  // a swipe must be longer to slash
    static constexpr float SLASH_LENGTH = 340;
    static constexpr int SLASH_FRAMES = 5;
    static constexpr float HIT_HALF = 160;
    static constexpr int FIRST_WAVE = 8;

    // The region a snake from region start aims at, by the coin drawn (0 or 1).
    static int targetRegion(int start, int coin);
    // The 320-unit line along a snake's body at p with rotation r.
    static void hitLine(const engine::Vec2& p, float rotation, engine::Vec2& a, engine::Vec2& b);

    BattledefActionSnakeScene();
    ~BattledefActionSnakeScene() override;

    void initialize() override;
    void updateEvent() override;
    int getGuideEffect() const override { return EFFECT_GUIDE; }
    void onPlayStart() override { snakeEntry(); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;

    // The swipe at UI points of the screen, as the touch handlers take it.
    void swipeBegan(const engine::Vec2& ui);
    void swipeMoved(const engine::Vec2& ui);
    void swipeEnded();

    engine::Vec2 getSnakeEntryPoint(int region, float f) const;
    // The start and the target of a path from region.
    void setSnakeEntryPoint(int region, engine::Vec2& start, engine::Vec2& target) const;
    SSAnime* addSnake(int region, float minDelay, float maxDelay);
    void snakeEntry();
    void slashingAnime(const engine::Vec2& p1, const engine::Vec2& p2);
    void getSnakeHitLine(SSAnime* snake, engine::Vec2& a, engine::Vec2& b) const;
    void delSnake(SSAnime* snake, bool cut);
    void backDraw() override;
    void snakePlay();
    void gameMain() override;
    bool isGameEndCheck() const override { return _snakes.empty() || isEndForce(); }
    bool perfectCheck() const override { return _spawned > 0 && _cut == _spawned; }
    int eventResult() const { return _spawned > 0 ? _cut * 100 / _spawned : 0; }
    void eventExit() override;

    const std::vector<engine::RefPtr<SSAnime>>& getSnakes() const { return _snakes; }
    int getSpawned() const { return _spawned; }
    int getCut() const { return _cut; }
    bool isSlashing() const { return _slashFrames > 0; }
    engine::Vec2 getSlashStart() const { return _slashStart; }
    engine::Vec2 getSlashEnd() const { return _slashEnd; }
    engine::Vec2 getSwipeStart() const { return _swipeStart; }

private:
    void pollOnce();

    engine::Vec2 _swipeStart;
    engine::Vec2 _slashStart, _slashEnd;
    int _slashFrames = 0;
    bool _slashAllowed = true;
    int _spawned = 0;
    int _cut = 0;
    engine::RefPtr<SSAnime> _background;
    std::vector<engine::RefPtr<SSAnime>> _snakes;
    std::vector<SSAnime*> _arrived;  // reached their targets this frame
};
