#pragma once
#include "base/Ref.h"
#include "lib/anime/SSAnime.h"
#include "scene/GameScene.h"

// The animation between a unit shop summon and its result: a magic circle
// plays once with the summon sound of the highest rarity obtained, and its
// end hands over (onEndEffect, which changes to the result). The first touch
// skips it: white fades in over the screen, then the result. Neither header
// nor footer shows. The tutorial's first unit derives from it and replaces
// the hand-over, the end and the rarity.
// Without the circle's package the effect counts as ended EFFECT_FRAMES
// frames after the start.
class SummonsSelectAnimeScene : public GameScene {
public:
    static constexpr int TOP_LAYER = 71;
    static constexpr int EFFECT_FRAMES = 30;
    static constexpr float SKIP_FADE_SECONDS = 0.5f;

    static constexpr const char* PACKAGE = "unit_summons_confirmed.ssbp";
    static constexpr const char* CIRCLE_ANIME = "summons_magiccircle_first/anime";

    SummonsSelectAnimeScene();
    ~SummonsSelectAnimeScene() override;

    // The summon sound of a highest rarity: 29 up to 3, 30 for 4, 31 from 5.
    static int getSummonSe(int rarity);

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // --- the animation's own steps
    // Changes to the result.
    virtual void onEndEffect();
    // Starts the magic circle.
    virtual void playEffect();
    virtual void changeResultScene();
    // The highest rarity of the summon's units with a master record, at least 1.
    virtual int getUnitRarity() const;

    bool isEffectEnded() const { return _effectEnded; }
    bool isSkip() const { return _skip; }
    SSAnime* getCircle() const { return _circle.get(); }

private:
    void endEffect();

    engine::RefPtr<SSAnime> _circle;
    bool _started = false;
    int _effectFrames = 0;
    bool _effectEnded = false;
    bool _skip = false;
};
