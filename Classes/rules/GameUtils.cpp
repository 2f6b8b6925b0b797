/*
 * Registers frame-sprite sequences on an EdgeAnime and makes the random draws of a battle. The
 * row-based loaders turn an animation id into a slot, read that slot's name list from the unit,
 * arms, pet or monster row and pass it to the name-list overload, which loads the files. The draws
 * share one lrand48 state, so adding, dropping or reordering a draw changes the results after it.
 */
#include "rules/GameUtils.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "common/CommonUtils.h"
#include "lib/anime/EdgeAnime.h"
#include "master/ArmsMst.h"
#include "master/MonsterMst.h"
#include "master/PetMst.h"
#include "master/UnitMst.h"
#include "player/UserState.h"

namespace {
// Lies above the animation ids 1 to 11 of the slot tables, so a follow-up sequence cannot take the
// id of a regular animation.
constexpr int kFirstExtraId = 101;
}

int GameUtils::addEdgeAnimeCgs(EdgeAnime* anime, const std::string& names, int id, int afterMode) {
    if (!anime) return 0;
    int added = 0;
    bool first = true;
    for (const std::string& name : CommonUtils::split(names, ":")) {
        // Table names are joined to the player's directory: a name that climbs
        // out of it or is absolute registers nothing.
        if (name.empty() || !CommonUtils::isSafePath(name) || !CommonUtils::existsFile(name)) break;
        int useId = id;
        if (!first) {
            // With id 2 and three files on an animation holding no extra ids, the files go under
            // 2, 101 and 102.
            useId = kFirstExtraId;
            while (anime->existAnimeID(useId)) ++useId;
        }
        first = false;
        EdgeAnimeCgs* seq = EdgeAnimeCgs::cgsWithArray(CommonUtils::getCsvListForLocal(name));
        anime->addCgs(useId, seq, afterMode);
        ++added;
    }
    // Files added before an unusable name stay registered, so the count can be lower than the
    // number of names.
    return added;
}

namespace {
// Slots of animation ids 0 to 11: unit (also summoner and pet), monster.
constexpr int kAnimeSlots[2][12] = {
    {0, 1, 2, 3, 4, 5, GameUtils::kNoSlot, GameUtils::kNoSlot, GameUtils::kNoSlot, 6, 7, 8},
    {0, 1, 2, 3, GameUtils::kNoSlot, GameUtils::kNoSlot, 4, 5, 6, 7, 8, 9},
};

// The range test keeps the index inside the table. Id 9 is slot 6 for a unit but slot 7 for a
// monster, and id 6 exists only for monsters (slot 4).
int animeSlot(int table, int animeId) { return animeId >= 1 && animeId <= 11 ? kAnimeSlots[table][animeId] : 0; }

template <class Row>
int addSlotCgs(EdgeAnime* anime, const Row* row, int slot, int animeId, int afterMode) {
    // Tested before the row is read, so the marker 99 never reaches getImgCgsParam as a slot.
    if (!row || slot == GameUtils::kNoSlot) return 0;
    const std::string names = row->getImgCgsParam(slot);
    return names.empty() ? 0 : GameUtils::addEdgeAnimeCgs(anime, names, animeId, afterMode);
}
}  // namespace

int GameUtils::getUnitMstAnimeIndex(int animeId) { return animeSlot(0, animeId); }

int GameUtils::getMonsterAnimeIndex(int animeId) { return animeSlot(1, animeId); }

int GameUtils::addEdgeAnimeCgs(EdgeAnime* anime, int unitId, int animeId, int afterMode) {
    return addSlotCgs(anime, UnitMstList::shared()->getObject(unitId), getUnitMstAnimeIndex(animeId), animeId,
                      afterMode);
}

int GameUtils::addSummonerEdgeAnimeCgs(EdgeAnime* anime, const ArmsImageMst* armsImage, int animeId, int afterMode) {
    return addSlotCgs(anime, armsImage, getUnitMstAnimeIndex(animeId), animeId, afterMode);
}

int GameUtils::addPetEdgeAnimeCgs(EdgeAnime* anime, const PetMst* pet, int animeId, int afterMode) {
    return addSlotCgs(anime, pet, getUnitMstAnimeIndex(animeId), animeId, afterMode);
}

int GameUtils::addMonsterEdgeAnimeCgs(EdgeAnime* anime, int monsterId, int animeId, int afterMode) {
    return addSlotCgs(anime, MonsterMstList::shared()->getObject(monsterId), getMonsterAnimeIndex(animeId), animeId,
                      afterMode);
}

int GameUtils::addMonsterEdgeAnime(EdgeAnime* anime, int monsterId, int animeId, int afterMode) {
    const MonsterMst* monster = MonsterMstList::shared()->getObject(monsterId);
    if (!monster) return 0;
    // A unit id without a unit row falls back to the monster's own sequences. A borrowed look also
    // uses the unit slot table, so animation id 6 then adds nothing.
    if (UnitMstList::shared()->getObject(monster->getUnitID())) {
        return addEdgeAnimeCgs(anime, monster->getUnitID(), animeId, afterMode);
    }
    return addMonsterEdgeAnimeCgs(anime, monsterId, animeId, afterMode);
}

namespace {
// The device reduced with 32-bit arithmetic; a span past 2^31 wrapped. The
// span is taken in 64 bits so any pair of ints gives a value between them.
int battleRange(int lo, int hi, long r) {
    const int64_t span = static_cast<int64_t>(hi) - lo + 1;
    return static_cast<int>(lo + static_cast<int64_t>(r) % span);
}

// Truncation toward zero, saturated at the int range; NaN gives 0.
int truncSaturated(float v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    // As a float this limit is 2^31, so >= stops every value too large for the cast.
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
}  // namespace

// Both ends can be drawn, in either argument order: 3 and 7 with a raw value of 12 give 3 + 12 % 5
// = 5. Equal ends still use up a draw.
int GameUtils::getBattleRandom(int a, int b) {
    const int lo = a < b ? a : b;
    const int hi = a < b ? b : a;
    return battleRange(lo, hi, lrand48());
}

int GameUtils::getBattleRandom(int n) { return getBattleRandom(0, n); }

float GameUtils::getBattleRandomForFloat(float a, float b) {
    const float mn = a < b ? a : b;
    const float mx = a < b ? b : a;
    const int lo = truncSaturated(mn * 1000.0f);
    const long r = lrand48();
    const int hi = truncSaturated(mx * 1000.0f);
    // Works in thousandths: 1 to 100 becomes 1000 to 100000, and a raw value of 250000 gives
    // 52998, so 52.998. Raising hi to lo keeps the span at least 1, even when a NaN bound became
    // 0.
    return static_cast<float>(battleRange(lo, hi < lo ? lo : hi, r)) / 1000.0f;
}

// The draw is at least 1, so a percent below 1 never succeeds and 100 or more always does; both
// still advance the stream.
bool GameUtils::judgeBattlePercent(float percent) { return percent >= getBattleRandomForFloat(1, 100); }

long GameUtils::initBattleRandom(long seed) {
    const long fixed = UserState::shared()->getFixRandomSeed();
    // Zero counts as no fixed seed.
    if (fixed != 0) return fixed;
    srand48(seed);
    for (int i = 0; i < 4; ++i) lrand48();
    return lrand48();
}

long GameUtils::initBattleRandom() { return initBattleRandom(static_cast<long>(CommonUtils::getNowUnixTime())); }
