#include "lib/anime/SSAnimeList.h"

SSAnimeList* SSAnimeList::shared() {
    static SSAnimeList* instance = new SSAnimeList();
    return instance;
}
