#pragma once
#include <cstddef>
#include <string>

#include "base/RefVector.h"
#include "lib/anime/ParticleAnime.h"

// The engine particle systems that wait for their start and leave when no
// longer active; stepped once per frame by the scene.
class ParticleAnimeList {
public:
    static ParticleAnimeList* shared();

    void addAnime(ParticleAnime* anime);
    // Stops it, then drops it.
    void removeAnime(ParticleAnime* anime);
    // Stops every system and empties it, then drops all.
    void removeAllAnime();
    size_t getCount() const { return _list.size(); }
    // No range check.
    ParticleAnime* getObject(int index) const { return _list.at(static_cast<size_t>(index)); }
    // Off and back on the engine's per-frame update.
    void pause();
    void resume();
    // A system not yet started with that id, UI position and wait.
    bool exist(const std::string& animeId, float x, float y, int waitFrames) const;
    // Each unpaused system's process(); drops the inactive ones.
    void process();

private:
    ParticleAnimeList() = default;
    engine::RefVector<ParticleAnime> _list;
};
