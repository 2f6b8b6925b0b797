#pragma once
#include "base/Ref.h"
#include "lib/cri/CriMovieSprite.h"
#include "scene/GameScene.h"

// The developer menu's movie test: the opening movie full screen when the
// "movie" archive group holds it; any tap goes home.
class PlayMovieDummyScene : public GameScene {
public:
    static constexpr int MOVIE_LAYER = 11;
    static constexpr const char* MOVIE_GROUP = "movie";
    static constexpr const char* MOVIE_FILE = "tv2_op.usm";

    void initialize() override;
    void initSubHeader() override {}
    void onSceneInvisible() override {}
    void initConnect() override { setUseConnectScene(false); }
    void loadFiles() override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void updateEvent() override;

    CriMovieSprite* getMovie() const { return _movie.get(); }

private:
    engine::RefPtr<CriMovieSprite> _movie;
};
