#include "Core/Engine/Math/Random.h"

#include <cmath>
#include <cstring>

namespace MIRNCore {

namespace {

struct PolarDraw {
    float cosTheta;
    float sinTheta;
    float sinPhi;
    float cosPhi;
};

// First draw: the polar angle from cos(theta) = c0 + (c1 - c0) * u;
// second draw: the azimuth.
PolarDraw DrawPolar(float c0, float c1, const RandomGenerator& random) {
    const float u1 = random.NextUnit();
    const float theta = std::acos(c0 + (c1 - c0) * u1);
    const float s = std::sin(theta);
    const float phi = kTwoPi * random.NextOneToTwo() - kTwoPi;
    return {std::cos(theta), s, std::sin(phi), std::cos(phi)};
}

}  // namespace

void RandomGenerator::SetSeed(uint32_t seed) {
    uint32_t s = seed;
    uint32_t words[4];
    for (uint32_t k = 1; k <= 4; ++k) {
        s = 1812433253u * (s ^ (s >> 30)) + k;
        words[k - 1] = s;
    }
    SetState(words[0], words[1], words[2], words[3]);
}

float RandomGenerator::NextOneToTwo() const {
    const uint32_t bits = (Next() & 0x7FFFFFu) | 0x3F800000u;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

float RandomGenerator::GetFloat(float min, float max) const {
    const float range = max - min;
    const float v = range * NextOneToTwo() - range + min;
    // Rounding can land on max itself (GetFloat(10, 10.5) with the largest
    // draw): the float just below it keeps the range half open. Every other
    // draw is unchanged.
    if (range > 0 && v >= max) return std::nextafter(max, min);
    return v;
}

void GetRandomUnitVector(Vector3& out, const RandomGenerator& random) {
    // cos(theta) = 1 - 2u covers the whole sphere.
    const PolarDraw d = DrawPolar(1.0f, -1.0f, random);
    out = {d.sinPhi * d.sinTheta, d.cosTheta, d.cosPhi * d.sinTheta};
}

void GetRandomUnitVectorX(Vector3& out, float angleMin, float angleMax, const RandomGenerator& random) {
    const PolarDraw d = DrawPolar(std::cos(angleMin), std::cos(angleMax), random);
    out = {d.cosTheta, d.sinPhi * d.sinTheta, d.cosPhi * d.sinTheta};
}

void GetRandomUnitVectorY(Vector3& out, float angleMin, float angleMax, const RandomGenerator& random) {
    const PolarDraw d = DrawPolar(std::cos(angleMin), std::cos(angleMax), random);
    out = {d.sinPhi * d.sinTheta, d.cosTheta, d.cosPhi * d.sinTheta};
}

void GetRandomUnitVectorZ(Vector3& out, float angleMin, float angleMax, const RandomGenerator& random) {
    const PolarDraw d = DrawPolar(std::cos(angleMin), std::cos(angleMax), random);
    out = {d.cosPhi * d.sinTheta, d.sinPhi * d.sinTheta, d.cosTheta};
}

}  // namespace MIRNCore
