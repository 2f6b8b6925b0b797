#pragma once
#include <string>

#include "base/Ref.h"
#include "constants/FeatureConstants.h"
#include "lib/anime/SSAnime.h"
#include "scene/GameScene.h"

// The gate after a gacha draw: it comes up in fog coloured by the first
// unit's rarity and waits for a touch (sound 26, then 27 on the touch); the
// touch opens it once, and its end leads to the result. The appearing
// gate's tail repeats from its "loop" label while it waits (the whole
// animation without the label).
class SummonsGachaAnimeScene : public GameScene {
public:
    static constexpr int TOP_LAYER = 71;
    static constexpr int GATE_LAYER = 2;
    static constexpr int FOG_LAYER = 3;
    static constexpr int APPEAR_SE = 26;
    static constexpr int TOUCH_SE = 27;
    enum Step { WAIT_TOUCH = 1, TOUCHED = 2, OPENING = 3 };

    static SummonsGachaAnimeScene* create() { return new SummonsGachaAnimeScene(); }
    SummonsGachaAnimeScene();
    ~SummonsGachaAnimeScene() override;

    void setParams(int rarity) { _rarity = rarity; }
    void initialize() override;
    void onSceneVisible() override;
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    virtual void changeResultScene();
    // The open's end; once.
    void onOpenEnded();
    virtual std::string getColorName() const { return summon_gate::gateColorOf(_rarity); }
    virtual std::string getFogColorName() const { return summon_gate::fogColorOf(_rarity); }

    // The package and names the gate plays, by the rarity given.
    summon_gate::Animes getAnimes() const { return summon_gate::animesOf(summon_gate::Scene::GACHA, _rarity); }
    std::string getAppearAnimeName() const { return getAnimes().doorIn; }
    std::string getFogAnimeName() const { return getAnimes().fogs.front(); }
    std::string getOpenAnimeName() const { return getAnimes().doorOpen; }
    int getRarity() const { return _rarity; }
    int getStep() const { return _step; }
    int getOpenCount() const { return _openCount; }
    SSAnime* getAppearPlayer() const { return _appear.get(); }
    SSAnime* getOpenPlayer() const { return _open.get(); }
    bool isResultChanged() const { return _resultChanged; }

private:
    int _rarity = 1;
    int _step = 0;
    int _openCount = 0;
    engine::RefPtr<SSAnime> _appear;
    engine::RefPtr<SSAnime> _fog;
    engine::RefPtr<SSAnime> _open;
    bool _resultChanged = false;
};
