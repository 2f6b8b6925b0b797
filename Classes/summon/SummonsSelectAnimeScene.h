#pragma once
#include "scene/GameScene.h"

// The animation between a unit shop summon and its result: a magic circle
// plays once with the summon sound of the highest rarity obtained, and its
// end hands over (onEndEffect, which changes to the result). Neither header
// nor footer shows. The tutorial's first unit derives from it and replaces
// the hand-over, the end and the rarity.
// Least form: the sound plays and the effect counts as ended in the first
// frame after the start; not yet the magic circle drawn, the touch that
// skips it behind a white fade, the rarity of the summon's results (1) and
// the result screen (changeResultScene only logs).
class SummonsSelectAnimeScene : public GameScene {
public:
    static constexpr int TOP_LAYER = 71;

    SummonsSelectAnimeScene();

    // The summon sound of a highest rarity: 29 up to 3, 30 for 4, 31 from 5.
    static int getSummonSe(int rarity);

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override;

    // --- the animation's own steps
    // Changes to the result.
    virtual void onEndEffect();
    // Starts the magic circle.
    virtual void playEffect() {}
    virtual void changeResultScene();
    // The highest rarity obtained, at least 1.
    virtual int getUnitRarity() const { return 1; }

    bool isEffectEnded() const { return _effectEnded; }

private:
    bool _started = false;
    bool _effectEnded = false;
};
