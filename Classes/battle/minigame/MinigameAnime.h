#pragma once
#include "lib/anime/SSAnime.h"

// A once-played player is over when it has run to its end or its list
// dropped it (a missing animation).
inline bool isOncePlayEnded(const SSAnime* anime) {
    return !anime || !anime->isValid() || (anime->isStart() && !anime->isPlaying());
}
