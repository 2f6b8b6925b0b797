/*
 * Percentage, random and plane geometry helpers without state of their own. The random ones all
 * end in getRandomForInt, which takes its bounds in either order and includes both.
 */
#include "scene/CommonUtils.h"

#include "platform/Random.h"

#include <climits>
#include <cmath>

namespace {

// Ten draws from the engine's random source, keeping only the last, as the
// game's original rule does.
uint32_t draw32() {
    uint32_t r = 0;
    for (int i = 0; i < 10; ++i) r = static_cast<uint32_t>(engine::Random::nextInt(INT_MIN, INT_MAX));
    return r;
}

}  // namespace

float CommonUtils::calcPercent(float value, float percent) {
    if (percent == 100.0f) return value;
    return value / 100.0f * percent;
}

float CommonUtils::getPercent(float whole, float part) {
    // Testing zero first makes 0 of 0 give 0 instead of dividing by zero; 50 of 200 gives 50 / 2 =
    // 25.
    if (part == 0.0f) return 0.0f;
    if (part == whole) return 100.0f;
    return part / (whole / 100.0f);
}

int CommonUtils::getRandomForInt(int a, int b) {
    int lo = a < b ? a : b;
    int hi = a < b ? b : a;
    // Unsigned arithmetic keeps wide spans from overflowing: -5 to 5 gives range 11, offsets 0 to
    // 10.
    uint32_t range = static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo) + 1u;
    uint32_t r = draw32();
    uint32_t offset = range == 0 ? r : r % range;  // range 0: the whole 32-bit span
    return static_cast<int>(static_cast<uint32_t>(lo) + offset);
}

int CommonUtils::getRandom(int a, int b) { return getRandomForInt(a, b); }

// Works in whole thousandths: 0.5 to 1.25 draws 500 to 1250. Bounds times 1000 must fit an int.
float CommonUtils::getRandomForFloat(float a, float b) {
    float loF = a < b ? a : b;
    float hiF = a < b ? b : a;
    // Truncation keeps the order, so the thousandths are already lo <= hi.
    return static_cast<float>(getRandomForInt(static_cast<int>(loF * 1000.0f), static_cast<int>(hiF * 1000.0f))) /
           1000.0f;
}

bool CommonUtils::judgePercent(float percent) { return getRandomForFloat(1.0f, 100.0f) <= percent; }

int CommonUtils::getDistance(float x1, float y1, float x2, float y2) {
    double dx = static_cast<double>(x2) - x1;
    double dy = static_cast<double>(y2) - y1;
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

float CommonUtils::getAngleBetweenTwoPoint(const engine::Vec2& from, const engine::Vec2& to) {
    const float kDegrees = 57.29578f;
    // Whole degrees, fraction cut: a target straight right gives 180 + 180 = 360, which the modulo
    // turns into 0; straight up gives 90.
    float angle = std::atan2(from.y - to.y, from.x - to.x) * kDegrees + 180.0f;
    return static_cast<float>(static_cast<int>(angle) % 360);
}
