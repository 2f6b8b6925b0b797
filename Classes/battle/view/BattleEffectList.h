#pragma once
#include "base/Ref.h"
#include "base/RefVector.h"
#include "battle/BattleObject.h"

#include "lib/anime/SSAnime.h"

// A short reaction to a hit (critical flash, miss or parry sign, spark,
// shake), stepped by BattleEffectList: it waits its wait count, is
// initialised once, updated every frame, and dropped after the update that
// clears its enable flag.
class BattleBaseEffect : public BattleObject {
public:
    void stopAction() override { _pause = true; }
    void reStartAction() override { _pause = false; }
    void setZorder(int z) override { _zorder = z; }
    virtual void initialize() { _init = true; }
    virtual void update() {}
    using engine::Node::update;
    virtual int getEffectId() const { return 0; }

    float getEffectX() const { return _effectX; }
    void setEffectX(float v) { _effectX = v; }
    float getEffectY() const { return _effectY; }
    void setEffectY(float v) { _effectY = v; }
    bool getIsEnable() const { return _enable; }
    void setIsEnable(bool v) { _enable = v; }
    int getLayerID() const { return _layerID; }
    void setLayerID(int v) { _layerID = v; }
    int getWaitCount() const { return _waitCount; }
    void setWaitCount(int v) { _waitCount = v; }
    void decWaitCount() {
        if (_waitCount > 0) --_waitCount;
    }
    bool isInit() const { return _init; }
    int getZorder() const { return _zorder; }
    bool isPause() const { return _pause; }

protected:
    BattleBaseEffect(int layer, float x, float y, int z, int wait)
        : _layerID(layer), _effectX(x), _effectY(y), _waitCount(wait), _zorder(z) {}

    int _layerID = 0;
    float _effectX = 0;
    float _effectY = 0;
    bool _enable = true;
    bool _init = false;
    bool _pause = false;
    int _waitCount = 0;
    int _zorder = 0;
};

// An effect drawn by one sprite-animation player played once; it ends when
// the animation has played through, or at once when no player could be made.
class BattleAnimeEffect : public BattleBaseEffect {
public:
    ~BattleAnimeEffect() override;
    SSAnime* getAnime() const { return _anime.get(); }

protected:
    using BattleBaseEffect::BattleBaseEffect;
    // Plays the animation at UI (x, y); removeOnEnd: the end takes the player
    // off its list and layer rather than leaving that to the destructor.
    void play(const char* package, const char* animation, float x, float y, bool removeOnEnd);

private:
    void dropAnime();
    engine::RefPtr<SSAnime> _anime;
};

// The critical-hit flash, at x held to 100..540 and y - 60 raised to 12.
class BattleCriticalEffect : public BattleAnimeEffect {
public:
    static constexpr const char* PACKAGE = "spritestudio/battle/battle_critical/battle_critical.ssbp";
    static constexpr const char* ANIMATION = "critical/anime";
    static BattleCriticalEffect* create(int layer, float x, float y, int z, int waitCount);
    void initialize() override;

private:
    using BattleAnimeEffect::BattleAnimeEffect;
};

// The sign of a missed (1), parried (2) or avoided (3) hit; a parry asks
// for its sound at once.
class BattleMissEffect : public BattleAnimeEffect {
public:
    static constexpr int SE_PARRY = 205;
    static constexpr const char* PACKAGE = "spritestudio/battle/battle.ssbp";
    static constexpr const char* ANIMATION = "miss/anime";
    static constexpr const char* PARRY_PACKAGE = "spritestudio/battle/battle_guard/battle_guard_parry_dodge.ssbp";
    static constexpr const char* PARRY_ANIMATION = "parry/anime";
    static BattleMissEffect* create(int layer, float x, float y, int z, int missType);
    void initialize() override;
    int getMissType() const { return _missType; }
    void setMissType(int v) { _missType = v; }

private:
    BattleMissEffect(int layer, float x, float y, int z, int missType)
        : BattleAnimeEffect(layer, x, y, z, 0), _missType(missType) {}
    int _missType = 0;
};

// The spark at a point, x held to 60..540 and y raised to 12; spark types
// other than 1 have no picture and end at once.
class BattleSparkEffect : public BattleAnimeEffect {
public:
    static constexpr const char* PACKAGE = "spritestudio/battle/battle_spark/battle_spark.ssbp";
    static constexpr const char* ANIMATION = "spark/anime";
    static BattleSparkEffect* create(int layer, float x, float y, int z, int sparkType);
    void initialize() override;
    int getSparkType() const { return _sparkType; }
    void setSparkType(int v) { _sparkType = v; }

private:
    BattleSparkEffect(int layer, float x, float y, int z, int sparkType)
        : BattleAnimeEffect(layer, x, y, z, 0), _sparkType(sparkType) {}
    int _sparkType = 1;
};

// Every running hit effect, in insertion order; the battle manager steps it
// each frame, pauses and resumes it with the battle and empties it at each
// turn change. It also counts what was ever added, by kind, so a headless
// run can tell what would have been shown.
class BattleEffectList {
public:
    static BattleEffectList* shared() {
        static BattleEffectList instance;
        return &instance;
    }

    // The list keeps the effect.
    void addObject(BattleBaseEffect* effect);
    int getCount() const { return static_cast<int>(_effects.size()); }
    BattleBaseEffect* getObject(int i) const;
    void update();
    void pause() { _pause = true; }
    void resume() { _pause = false; }
    bool isPause() const { return _pause; }
    // A removed effect has ended, for whoever still holds it.
    void removeAllObjects();

    int getAddedCriticals() const { return _criticals; }
    int getAddedMisses() const { return _misses; }
    int getAddedSparks() const { return _sparks; }
    void resetCounts() { _criticals = _misses = _sparks = 0; }

private:
    BattleEffectList() = default;

    engine::RefVector<BattleBaseEffect> _effects;
    bool _pause = false;
    int _criticals = 0;
    int _misses = 0;
    int _sparks = 0;
};

// Hands the rules' shake texts (GameUtils::createShake) to this list as
// shake effects. Called once from the launch.
void registerBattleEffects();
