#pragma once
#include <cstddef>

// The per-frame list of engine particle systems. This form holds none yet: an
// empty list has nothing to step and nothing to remove. The entries come
// with their node classes.
class ParticleAnimeList {
public:
    static ParticleAnimeList* shared();

    // Once per frame from the scene framework.
    void process() {}
    void removeAllAnime() {}
    size_t getCount() const { return 0; }

private:
    ParticleAnimeList() = default;
};
