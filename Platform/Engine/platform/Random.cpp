#include "platform/Random.h"
#include <cstdint>
#include <mutex>
#include <random>
#include <utility>

namespace engine {

namespace {

struct Source {
    std::mutex mutex;
    std::mt19937 engine{std::random_device{}()};
};

Source& source() {
    static Source s;
    return s;
}

}  // namespace

void Random::seed(uint32_t value) {
    Source& s = source();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.engine.seed(value);
}

int Random::nextInt(int min, int max) {
    if (min > max) std::swap(min, max);
    Source& s = source();
    std::lock_guard<std::mutex> lock(s.mutex);
    return std::uniform_int_distribution<int>(min, max)(s.engine);
}

int Random::nextIntLastOf(int min, int max, int count) {
    if (min > max) std::swap(min, max);
    if (count < 1) return min;
    Source& s = source();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::uniform_int_distribution<int> draw(min, max);
    // Over the whole 32-bit span each draw takes exactly one engine value,
    // so the draws before the last are skipped without being shaped.
    if (static_cast<uint32_t>(max) - static_cast<uint32_t>(min) == UINT32_MAX) {
        s.engine.discard(static_cast<unsigned long long>(count - 1));
        return draw(s.engine);
    }
    int v = min;
    for (int i = 0; i < count; ++i) v = draw(s.engine);
    return v;
}

// From the top bits directly: generate_canonical may round up to 1.0.
float Random::nextFloat() {
    Source& s = source();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<float>(s.engine() >> 8) * (1.0f / 16777216.0f);
}

double Random::nextDouble() {
    Source& s = source();
    std::lock_guard<std::mutex> lock(s.mutex);
    uint64_t hi = s.engine() >> 5, lo = s.engine() >> 6;  // 27 + 26 = 53 bits
    return static_cast<double>((hi << 26) | lo) * (1.0 / 9007199254740992.0);
}

}  // namespace engine
