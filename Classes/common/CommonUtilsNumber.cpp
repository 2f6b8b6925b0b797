#include "common/CommonUtils.h"

#include "platform/Random.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// Ten draws from the engine's random source, keeping only the last, as the
// game's original rule does.
uint32_t draw32() { return static_cast<uint32_t>(engine::Random::nextIntLastOf(INT_MIN, INT_MAX, 10)); }

// Bounds up to this keep their thousandths inside int64.
constexpr float kThousandthsLimit = 9.0e15f;

int64_t thousandths(float v) { return static_cast<int64_t>(std::trunc(static_cast<double>(v) * 1000.0)); }

}  // namespace

float CommonUtils::calcPercent(float value, float percent) {
    if (percent == 100.0f) return value;
    return value / 100.0f * percent;
}

float CommonUtils::getPercent(float whole, float part) {
    if (part == 0.0f) return 0.0f;
    if (part == whole) return 100.0f;
    // An empty whole (a need of 0, a curve without rows) is full, not infinite.
    if (whole <= 0.0f) return 100.0f;
    return part / (whole / 100.0f);
}

int CommonUtils::getRandomForInt(int a, int b) {
    int lo = a < b ? a : b;
    int hi = a < b ? b : a;
    uint32_t range = static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo) + 1u;
    uint32_t r = draw32();
    uint32_t offset = range == 0 ? r : r % range;  // range 0: the whole 32-bit span
    return static_cast<int>(static_cast<uint32_t>(lo) + offset);
}

int CommonUtils::getRandom(int a, int b) { return getRandomForInt(a, b); }

float CommonUtils::getRandomForFloat(float a, float b) {
    float loF = a < b ? a : b;
    float hiF = a < b ? b : a;
    // Thousandths in 64 bits: a bound past about 2.1 million made the int
    // conversion overflow and gave negative results. Truncation keeps the
    // order, so lo <= hi; within int the draw is the same as before.
    if (!(std::fabs(loF) < kThousandthsLimit && std::fabs(hiF) < kThousandthsLimit)) {
        // Too large for thousandths in 64 bits (or not finite): a plain
        // uniform draw between the bounds.
        if (!std::isfinite(loF) || !std::isfinite(hiF)) return std::isfinite(loF) ? loF : hiF;
        const uint64_t r = (static_cast<uint64_t>(draw32()) << 32) | draw32();
        const double u = static_cast<double>(r >> 11) / static_cast<double>(uint64_t{1} << 53);
        const double v = static_cast<double>(loF) + (static_cast<double>(hiF) - loF) * u;
        return std::min(hiF, std::max(loF, static_cast<float>(v)));
    }
    const int64_t lo = thousandths(loF), hi = thousandths(hiF);
    const uint64_t range = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) + 1u;
    uint64_t r = draw32();
    if (range == 0 || range > (uint64_t{1} << 32)) r |= static_cast<uint64_t>(draw32()) << 32;
    const uint64_t offset = range == 0 ? r : r % range;  // range 0: the whole 64-bit span
    const int64_t value = static_cast<int64_t>(static_cast<uint64_t>(lo) + offset);
    return static_cast<float>(static_cast<double>(value) / 1000.0);
}

bool CommonUtils::judgePercent(float percent) { return getRandomForFloat(1.0f, 100.0f) <= percent; }

int CommonUtils::getDistance(float x1, float y1, float x2, float y2) {
    double dx = static_cast<double>(x2) - x1;
    double dy = static_cast<double>(y2) - y1;
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

float CommonUtils::getAngleBetweenTwoPoint(const engine::Vec2& from, const engine::Vec2& to) {
    const float kDegrees = 57.29578f;
    float angle = std::atan2(from.y - to.y, from.x - to.x) * kDegrees + 180.0f;
    return static_cast<float>(static_cast<int>(angle) % 360);
}
