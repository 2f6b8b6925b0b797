#include "platform/Random.h"
#include <algorithm>
#include <cstdint>
#include <mutex>
#include <random>
#include <utility>

namespace engine {

namespace {

// The 32-bit Mersenne Twister, std::mt19937's sequence, with a discard that
// skips the tempering of the values it drops: the game keeps the last of ten
// draws, many times a frame.
class Twister {
public:
    using result_type = uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT32_MAX; }

    explicit Twister(uint32_t value) { seed(value); }

    void seed(uint32_t value) {
        _state[0] = value;
        for (uint32_t i = 1; i < kSize; ++i) _state[i] = 1812433253u * (_state[i - 1] ^ (_state[i - 1] >> 30)) + i;
        _index = kSize;
    }

    result_type operator()() {
        if (_index >= kSize) twist();
        uint32_t y = _state[_index++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        return y ^ (y >> 18);
    }

    void discard(unsigned long long count) {
        while (count > 0) {
            if (_index >= kSize) twist();
            const size_t step = static_cast<size_t>(std::min<unsigned long long>(count, kSize - _index));
            _index += step;
            count -= step;
        }
    }

private:
    static constexpr size_t kSize = 624;
    static constexpr size_t kShift = 397;

    static uint32_t mixed(uint32_t upper, uint32_t lower, uint32_t far) {
        const uint32_t y = (upper & 0x80000000u) | (lower & 0x7fffffffu);
        return far ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
    }

    void twist() {
        size_t i = 0;
        for (; i < kSize - kShift; ++i) _state[i] = mixed(_state[i], _state[i + 1], _state[i + kShift]);
        for (; i < kSize - 1; ++i) _state[i] = mixed(_state[i], _state[i + 1], _state[i + kShift - kSize]);
        _state[kSize - 1] = mixed(_state[kSize - 1], _state[0], _state[kShift - 1]);
        _index = 0;
    }

    uint32_t _state[kSize];
    size_t _index = kSize;
};

struct Source {
    std::mutex mutex;
    Twister engine{std::random_device{}()};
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
