/*
 * Creates the shared particle list on first use and keeps it.
 */
#include "lib/anime/ParticleAnimeList.h"

ParticleAnimeList* ParticleAnimeList::shared() {
    static ParticleAnimeList* instance = new ParticleAnimeList();
    return instance;
}
