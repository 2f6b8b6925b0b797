#pragma once
// xorshift128 generator of the effects engine and its float and unit-vector
// draws. Draws work through const references: the state is mutable because
// every owner hands its generator around by const reference.
#include <cstdint>

#include "Core/Engine/Math/Math.h"

namespace MIRNCore {

class RandomGenerator {
public:
    // The engine replaces an initialisation seed of 0 by this one.
    static constexpr uint32_t kZeroSeedReplacement = 87654321u;

    RandomGenerator() = default;
    explicit RandomGenerator(uint32_t seed) { SetSeed(seed); }

    // s1..s4 with s_k = 1812433253 * (s_{k-1} ^ (s_{k-1} >> 30)) + k.
    void SetSeed(uint32_t seed);
    // The engine's own generator: as SetSeed, with 0 meaning kZeroSeedReplacement.
    void SetEngineSeed(uint32_t seed) { SetSeed(seed == 0 ? kZeroSeedReplacement : seed); }
    void SetState(uint32_t x, uint32_t y, uint32_t z, uint32_t w) {
        x_ = x;
        y_ = y;
        z_ = z;
        w_ = w;
    }

    // One xorshift128 step; the result is the new w.
    uint32_t Next() const {
        const uint32_t t = x_ ^ (x_ << 11);
        x_ = y_;
        y_ = z_;
        z_ = w_;
        w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
        return w_;
    }
    // One draw mapped to [1, 2) through the mantissa bits.
    float NextOneToTwo() const;
    // One draw in [0, 1).
    float NextUnit() const { return NextOneToTwo() - 1.0f; }
    // One draw in [min, max); GetFloat(a, a) == a.
    float GetFloat(float min, float max) const;

    uint32_t X() const { return x_; }
    uint32_t Y() const { return y_; }
    uint32_t Z() const { return z_; }
    uint32_t W() const { return w_; }

private:
    mutable uint32_t x_ = 123456789u;
    mutable uint32_t y_ = 362436069u;
    mutable uint32_t z_ = 521288629u;
    mutable uint32_t w_ = 88675123u;
};

// Uniform on the unit sphere: the first draw fixes the polar angle from +Y,
// the second the azimuth.
void GetRandomUnitVector(Vector3& out, const RandomGenerator& random);
// Cones uniform in the cosine of the polar angle about +X, +Y or +Z; angles
// in radians.
void GetRandomUnitVectorX(Vector3& out, float angleMin, float angleMax, const RandomGenerator& random);
void GetRandomUnitVectorY(Vector3& out, float angleMin, float angleMax, const RandomGenerator& random);
void GetRandomUnitVectorZ(Vector3& out, float angleMin, float angleMax, const RandomGenerator& random);

}  // namespace MIRNCore
