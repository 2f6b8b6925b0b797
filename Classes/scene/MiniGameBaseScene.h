#pragma once
#include <functional>

// The base of the mini-game scenes. Least form: createMiniGame asks a
// settable maker that plays the game at once and sets the result; not yet
// the game scenes themselves.
class MiniGameBaseScene {
public:
    struct CResult { int a = 0; int b = -1; };
    // Returns whether a game was made (and, headless, has already popped).
    using Maker = std::function<bool(int id, int layer, CResult* result)>;
    static void setMaker(Maker maker) { maker_() = std::move(maker); }
    static bool createMiniGame(int id, int layer, CResult* result) {
        return maker_() ? maker_()(id, layer, result) : false;
    }
private:
    static Maker& maker_() { static Maker m; return m; }
};
