#include "rules/GameUtils.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "lib/anime/EdgeAnime.h"
#include "player/UserState.h"
#include "common/CommonUtils.h"

namespace {
constexpr int kFirstExtraId = 101;
}

int GameUtils::addEdgeAnimeCgs(EdgeAnime* anime, const std::string& names, int id, int afterMode) {
    if (!anime) return 0;
    int added = 0;
    bool first = true;
    for (const std::string& name : CommonUtils::split(names, ":")) {
        if (name.empty() || !CommonUtils::existsFile(name)) break;
        int useId = id;
        if (!first) {
            useId = kFirstExtraId;
            while (anime->existAnimeID(useId)) ++useId;
        }
        first = false;
        EdgeAnimeCgs* seq = EdgeAnimeCgs::cgsWithArray(CommonUtils::getCsvListForLocal(name));
        anime->addCgs(useId, seq, afterMode);
        ++added;
    }
    return added;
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
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
}  // namespace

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
    return static_cast<float>(battleRange(lo, hi < lo ? lo : hi, r)) / 1000.0f;
}

bool GameUtils::judgeBattlePercent(float percent) { return percent >= getBattleRandomForFloat(1, 100); }

long GameUtils::initBattleRandom(long seed) {
    const long fixed = UserState::shared()->getFixRandomSeed();
    if (fixed != 0) return fixed;
    srand48(seed);
    for (int i = 0; i < 4; ++i) lrand48();
    return lrand48();
}

long GameUtils::initBattleRandom() { return initBattleRandom(static_cast<long>(CommonUtils::getNowUnixTime())); }

std::string GameUtils::getUnitThumImage(int unitId, int kind) {
    std::string name = "unit_ills_thum_" + std::to_string(unitId);
    if (kind != 0) name += "_" + std::to_string(kind);
    return name + ".png";
}

std::string GameUtils::getUnitIllsImage(int unitId, const std::string& prefix, int kind) {
    std::string name = "unit_ills_" + prefix + "_" + std::to_string(unitId);
    if (kind != 0) name += "_" + std::to_string(kind);
    return name + ".png";
}

std::string GameUtils::getUnitIllsImageFromResource(int unitId, const std::string& prefix) {
    return "image/ui/unit/" + getUnitIllsImage(unitId, prefix);
}
