#pragma once
// The per-frame list of frame-sprite animations lives with the player.
#include "lib/anime/EdgeAnime.h"
