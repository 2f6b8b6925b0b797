#pragma once
#include <functional>

#include "scene/GameScene.h"

class SSAnime;

// The base of the side games shown over a screen (the party-combo timing
// games among them): the usual sub-header layer, the shared sheets loaded
// and the "uiSS" group bound on entering. Scripts start their mini-games
// through a settable maker.
class MiniGameBaseScene : public GameScene {
public:
    struct CResult { int a = 0; int b = -1; };
    // Returns whether a game was made (and, headless, has already popped).
    using Maker = std::function<bool(int id, int layer, CResult* result)>;
    static void setMaker(Maker maker) { maker_() = std::move(maker); }
    static bool createMiniGame(int id, int layer, CResult* result) {
        return maker_() ? maker_()(id, layer, result) : false;
    }

    MiniGameBaseScene();
    void loadFiles() override;
    void initialize() override;
    // Stops a player this scene started and takes it off its list and layer.
    void stopSsbpAnime(SSAnime* anime);

private:
    static Maker& maker_() { static Maker m; return m; }
};
