#pragma once
#include <vector>

#include "base/Ref.h"
#include "scene/GameScene.h"

class SSAnime;

// The play after an accepted evolution: the magic circle over the subject
// before evolution, then the obtained presentation, then the result's
// detail page, then back to the list. The unit and arms plays supply the
// subject and the screens.
class EvoPlayScene : public GameScene {
public:
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr int EFFECT_LAYER = 2;
    static constexpr int EFFECT_SE = 12;
    static constexpr const char* EFFECT_FILE = "unit_summons_confirmed.ssbp";
    static constexpr const char* EFFECT_ANIME = "summons_magiccircle_first/anime";
    // The canvas centre.
    static constexpr float EFFECT_X = 320;
    static constexpr float EFFECT_Y = 568;
    static constexpr int BASE_LAYER = 3;
    static constexpr float BASE_X = 320;
    static constexpr float BASE_Y = 690;
    enum Step { STEP_PLAYING = 0, STEP_EFFECT_ENDED = 1, STEP_GET_SHOWN = 2, STEP_DETAIL_SHOWN = 3 };

    EvoPlayScene();
    ~EvoPlayScene() override;

    // --- the steps, in this order
    virtual void onEndEffect();
    virtual void playEffect();
    virtual void invisibleEffect();
    virtual void pushGetScene() = 0;
    virtual void pushDetailScene() = 0;
    virtual void returnListScene() = 0;
    virtual void drawBaseUnit(int layer, float x, float y) = 0;
    virtual void removeBaseUnit() = 0;

    int getStep() const { return _step; }
    const std::vector<engine::RefPtr<SSAnime>>& getPlayers() const { return _players; }

    // --- GameScene
    void loadFiles() override;
    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    bool isCheckConnectResult() const override { return false; }

protected:
    // Starts the play; a subject the play cannot show leaves before this.
    void startPlay();

private:
    int _step = STEP_PLAYING;
    std::vector<engine::RefPtr<SSAnime>> _players;
};
