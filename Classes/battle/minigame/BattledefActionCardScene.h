#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "battle/minigame/BattledefActionBaseScene.h"
#include "base/Types.h"

class GameSprite;
class SSAnime;

// One of the nine cards, in the order it was dealt.
struct DefActionCardInfo {
    static constexpr int FLYING = 0, STANDING = 1, TURNING = 2, OPEN = 3;
    int state = FLYING;
    bool hit = false;
    engine::Vec2 cell;  // UI centre of its place in the grid
    engine::RefPtr<SSAnime> picture;
    engine::RefPtr<SSAnime> hitFrame;
    engine::RefPtr<GameSprite> touchArea;
    bool backTurned = false;  // the back has shrunk away; the face follows
};

// A place of the grid: its key, its offset from the canvas centre, and how
// long the card waits before it flies there.
struct DefActionCardSlot {
    const char* key;
    float dx, dy;
    float delay;
};

// Defence game "CARD": nine cards fly face down into a three-by-three grid,
// three are hits; the player turns over three and scores the share of hits.
class BattledefActionCardScene : public BattledefActionBaseScene {
public:
    static constexpr int SCENE_ID = 10200;
    static constexpr int EFFECT_GUIDE = 40040000;
    // The guide waits for the dealt cards to land.
    static constexpr int GUIDE_DELAY_FRAMES = 20;
    static constexpr int EFFECT_BACKGROUND = 40040600;
    static constexpr int EFFECT_BACK = 40040100;
    static constexpr int EFFECT_HIT = 40040200;
    static constexpr int EFFECT_MISS = 40040300;
    static constexpr int EFFECT_FRAME = 40040400;
    static constexpr int EFFECT_TOUCH = 40040500;
    static constexpr int CARD_COUNT = 9;
    static constexpr int HIT_COUNT = 3;
    static constexpr int OPEN_LIMIT = 3;
    static constexpr int FIRST_TOUCH_TAG = 2000;
    static constexpr float AREA_WIDTH = 160, AREA_HEIGHT = 210;

    // The deal's calendar seconds for every game made after; null the device's.
    static void setCalendarClock(std::function<long long()> clock);
    static const DefActionCardSlot (&slots())[CARD_COUNT];

    BattledefActionCardScene();
    ~BattledefActionCardScene() override;

    void initialize() override;
    void updateEvent() override;
    int getGuideEffect() const override { return EFFECT_GUIDE; }
    void onBackDrawn() override { cardEntry(); }
    bool isGuideReady() const override;
    int getGuideDelay() const override { return GUIDE_DELAY_FRAMES; }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void backDraw() override;
    void cardEntry();
    // False once the grid holds nine cards.
    bool addCard(bool hit, const engine::Vec2& start, const engine::Vec2& cell, float delay, const std::string& key);
    void cardOpen(DefActionCardInfo& card);
    void gameMain() override;
    bool isGameEndCheck() const override;
    bool perfectCheck() const override;
    int eventResult() const;
    void eventExit() override;

    // A touch at a UI point of the screen, as the touch handler takes it.
    void touchAt(const engine::Vec2& ui);

    const std::vector<DefActionCardInfo>& getCards() const { return _cards; }
    int getOpenCount() const { return _opened; }
    int getHitCount() const { return _hits; }
    SSAnime* getBackground() const { return _background.get(); }

private:
    void showFace(DefActionCardInfo& card);

    int _nextTouchTag = FIRST_TOUCH_TAG;
    int _opened = 0;
    int _hits = 0;
    engine::RefPtr<SSAnime> _background;
    std::vector<DefActionCardInfo> _cards;
};
