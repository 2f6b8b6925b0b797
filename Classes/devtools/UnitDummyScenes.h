#pragma once
#include "base/Ref.h"
#include "lib/anime/SSAnime.h"
#include "ui/GameSprite.h"
#include "scene/GameScene.h"

class GameSprite;
class SSAnime;

// The sprite-animation test: the party-combo gauge's full animation fading
// out while it flips and stretches over three seconds.
class UnitAnimeDummyScene : public GameScene {
public:
    static constexpr int ANIME_LAYER = 10;
    static constexpr int MENU_ID = 1900;

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override;
    void loadFiles() override {}
    void initSubHeader() override { setSubHeader("ユニットアニメ"); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void updateEvent() override {}

    SSAnime* getAnime() const { return _anime.get(); }

private:
    engine::RefPtr<SSAnime> _anime;
};

// The transparent-pixel touch test: a unit picture waving in a grid; a
// touch asks whether it landed on an opaque pixel (the answer is not shown).
class UnitDetailDummyScene : public GameScene {
public:
    static constexpr int WORK_LAYER = 2;
    static constexpr const char* TEXTURE = "unit_ills_full_10011.png";

    void initialize() override;
    void initSubHeader() override {}
    void onSceneInvisible() override {}
    void initConnect() override { setUseConnectScene(false); }
    void loadFiles() override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void updateEvent() override {}

    GameSprite* getSprite() const { return _sprite.get(); }
    engine::Node* getGrid() const { return _grid.get(); }
    // The answer of the last touch (-1: none yet).
    int getLastAnswer() const { return _lastAnswer; }

private:
    engine::RefPtr<GameSprite> _sprite;
    engine::RefPtr<engine::Node> _grid;
    int _lastAnswer = -1;
};
