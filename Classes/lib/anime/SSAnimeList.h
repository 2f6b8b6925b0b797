#pragma once
#include <cstddef>

// The per-frame list of sprite-animation players. This form holds none yet: an
// empty list has nothing to step and nothing to remove. The entries come
// with their node classes.
class SSAnimeList {
public:
    static SSAnimeList* shared();

    // Once per frame from the scene framework.
    void update(float) {}
    void removeAllAnime() {}
    size_t getCount() const { return 0; }

private:
    SSAnimeList() = default;
};
