/*
 * Creates the shared list on first use and never deletes it.
 */
#include "lib/anime/EdgeAnimeList.h"

EdgeAnimeList* EdgeAnimeList::shared() {
    static EdgeAnimeList* instance = new EdgeAnimeList();
    return instance;
}
