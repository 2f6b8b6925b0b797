#pragma once
#include <cstddef>

// The per-frame list of frame-sprite animations. This form holds none yet: an
// empty list has nothing to step and nothing to remove. The entries come
// with their node classes.
class EdgeAnimeList {
public:
    static EdgeAnimeList* shared();

    // Once per frame from the scene framework.
    void action(float) {}
    void removeAllAnime() {}
    size_t getCount() const { return 0; }

private:
    EdgeAnimeList() = default;
};
