#pragma once
// Coherent noise. Tables are built once from a seed and only read while
// evaluating, so evaluation is safe from any number of threads; building or
// re-timing a table must not overlap evaluation of the same object.
#include <cstdint>

#include "Core/Engine/Math/Math.h"

namespace MIRNCore {

// Counter hash shared by the gradient noises and HashedRandomUnitVector.
uint32_t NoiseHash(uint32_t s);
// Unit vector by rejection from hashed triples; the seed moves on by 3 for
// every triple tried.
void HashedRandomUnitVector(Vector3& out, unsigned int& seed);

// Improved Perlin noise over a 256-entry permutation repeated once, so no
// index up to 511 needs wrapping.
class PerlinNoise {
public:
    static constexpr uint32_t kDefaultSeed = 0x7F7F7F7Fu;
    static constexpr int kTableSize = 512;

    PerlinNoise() { CreateTable(kDefaultSeed); }
    explicit PerlinNoise(uint32_t seed) { CreateTable(seed); }

    void CreateTable(uint32_t seed);

    float Noise(float x, float y, float z) const;
    float Noise(float x) const { return Noise(x, 0.0f, 0.0f); }
    float Noise(float x, float y) const { return Noise(x, y, 0.0f); }

    // Sum of octaves with halving amplitude and doubling frequency; fewer
    // than one octave gives 0.
    float OctaveNoise(float x, float y, float z, int octaves) const;
    float OctaveNoise(float x, int octaves) const { return OctaveNoise(x, 0.0f, 0.0f, octaves); }
    float OctaveNoise(float x, float y, int octaves) const { return OctaveNoise(x, y, 0.0f, octaves); }

    const uint8_t* Table() const { return p_; }

private:
    uint8_t p_[kTableSize];
};

// Gradient noise over 128 hashed unit vectors.
class Noise3 {
public:
    static constexpr int kSize = 128;

    explicit Noise3(uint32_t seed);
    // Reshuffles the permutation from the given counter.
    void reinitialize(uint32_t seed);
    float operator()(float x, float y, float z) const;

    const Vector3& Basis(int i) const { return basis_[i]; }
    int32_t Permutation(int i) const { return perm_[i]; }

protected:
    Vector3 basis_[kSize];
    int32_t perm_[kSize];
};

// Noise3 whose basis vectors spin about their own axes over time.
class FlowNoise3 : public Noise3 {
public:
    FlowNoise3(uint32_t seed, float spinVariation);
    // Rotates every basis vector from its rest direction by rate * t.
    void set_time(float t);

    const Vector3& RestBasis(int i) const { return rest_[i]; }
    const Vector3& SpinAxis(int i) const { return axis_[i]; }
    float SpinRate(int i) const { return rate_[i]; }

private:
    Vector3 rest_[kSize];
    float rate_[kSize];
    Vector3 axis_[kSize];
};

}  // namespace MIRNCore
