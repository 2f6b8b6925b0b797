#pragma once
#include "summon/SummonsSelectAnimeScene.h"

// The summon animation of the tutorial's first unit: the unit shop's
// animation with the chosen unit's rarity; its end pushes the unit-obtained
// presentation, and once that is closed the screen goes black and changes
// to the next scene (the tutorial's hub).
class TutorialUnitSelectAnimeScene : public SummonsSelectAnimeScene {
public:
    // Where the unit-obtained presentation draws from.
    static constexpr int GET_LAYER_OFFSET = 73;
    enum Phase { PLAYING = 0, GET_SCREEN = 1, LEAVING = 2 };

    static TutorialUnitSelectAnimeScene* create() { return new TutorialUnitSelectAnimeScene(); }
    TutorialUnitSelectAnimeScene();

    void setParams(int unitID, int nextSceneID) {
        _unitID = unitID;
        _nextSceneID = nextSceneID;
    }
    int getUnitID() const { return _unitID; }
    int getNextSceneID() const { return _nextSceneID; }
    int getPhase() const { return _phase; }

    void onSceneVisible() override;
    void updateEvent() override;
    void initSubHeader() override {}
    void onEndEffect() override;
    void changeResultScene() override { onEndEffect(); }
    // The chosen unit's rarity; 1 without its record.
    int getUnitRarity() const override;

private:
    int _unitID = 0;
    int _nextSceneID = 0;
    int _phase = PLAYING;
    bool _left = false;
};
