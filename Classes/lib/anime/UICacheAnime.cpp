// UICache's animation kinds: their element types live on this floor.
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/ParticleAnime.h"
#include "lib/anime/SSAnime.h"
#include "ui/UICacheKind.h"

UICACHE_DEFINE_KIND(Anime, EdgeAnime, setIsVisible)
UICACHE_DEFINE_KIND(ParticleAnime, ParticleAnime, setVisible)
UICACHE_DEFINE_KIND(SSAnime, SSAnime, setVisible)
