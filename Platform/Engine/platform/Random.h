#pragma once
#include <cstdint>

namespace engine {

// The engine's one random source (thread-safe). Seeded from the system at
// first use; seed() makes a run repeatable.
class Random {
public:
    static void seed(uint32_t value);
    // Uniform in [min, max], both ends included; the bounds may come in either order.
    static int nextInt(int min, int max);
    // The last of count draws of nextInt(min, max), taken under one lock: the
    // same value and the same state after as count calls (none for count < 1: min).
    static int nextIntLastOf(int min, int max, int count);
    // Uniform in [0, 1).
    static float nextFloat();
    static double nextDouble();
};

}  // namespace engine
