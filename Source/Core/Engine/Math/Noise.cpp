/*
 * Builds repeatable gradient noise from a stateless integer hash and seeded tables. PerlinNoise
 * hashes lattice corners through a shuffled byte table and uses fixed gradient directions, while
 * Noise3 looks up random unit vectors. FlowNoise3 extends Noise3 by spinning those vectors:
 * set_time rewrites the gradients that the sampling operator then reads, so it must run before
 * sampling at a new time and not at the same moment from another thread.
 */
#include "Core/Engine/Math/Noise.h"

#include <cmath>
#include <utility>

#include "Core/Engine/Math/Random.h"

namespace MIRNCore {

namespace {

// Slope and curvature are zero at t = 0 and t = 1, so neighbouring cells join without a visible
// crease; t = 0.5 gives 0.5.
float Fade(float t) { return t * t * t * (10.0f + (t * 6.0f - 15.0f) * t); }

float Lerp(float t, float a, float b) { return a + t * (b - a); }

// The low four bits choose two coordinates and their signs, which replaces a dot product with a
// stored gradient. Hash 5, for example, gives -x + z.
float Grad(int hash, float x, float y, float z) {
    const int h = hash & 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
    return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
}

// The factor is 2^-31, so 0 maps to -1, 0x80000000 to 0 and the largest hash to 1.
float HashToSigned(uint32_t h) { return static_cast<float>(h) * 4.6566128730773926e-10f - 1.0f; }

}  // namespace

uint32_t NoiseHash(uint32_t s) {
    uint32_t h = (s ^ 0x00BC602Fu) * 0x9E3779B9u;
    h ^= (h << 6) | (h >> 26);
    h *= 0x9E3779B9u;
    h += (h << 5) ^ (h >> 12);
    return h;
}

// Draws points in a cube and keeps those inside the unit ball, since normalising the corners too
// would crowd directions towards them. The seed moves on by 3 even after a rejected try; otherwise
// the loop would repeat the same point forever.
void HashedRandomUnitVector(Vector3& out, unsigned int& seed) {
    for (;;) {
        const float c0 = HashToSigned(NoiseHash(seed)), c1 = HashToSigned(NoiseHash(seed + 1)),
                    c2 = HashToSigned(NoiseHash(seed + 2));
        const float lengthSq = (c2 * c2 + c1 * c1) + c0 * c0;
        seed += 3;
        if (lengthSq != 0.0f && lengthSq <= 1.0f) {
            const float inverse = 1.0f / std::sqrt(lengthSq);
            out = {c0 * inverse, c1 * inverse, c2 * inverse};
            return;
        }
    }
}

void PerlinNoise::CreateTable(uint32_t seed) {
    for (int i = 0; i < 256; ++i) p_[i] = static_cast<uint8_t>(i);
    RandomGenerator random(seed);
    for (int i = 0; i < 1024; ++i) {
        // Two separate statements fix the order of the draws, which function arguments would not,
        // so a seed gives the same table everywhere.
        const uint32_t a = random.Next();
        const uint32_t b = random.Next();
        std::swap(p_[a & 255], p_[b & 255]);
    }
    // The second copy spares Noise a wrap: an entry plus a masked coordinate plus 1 reaches at
    // most 255 + 255 + 1 = 511.
    for (int i = 0; i < 256; ++i) p_[256 + i] = p_[i];
}

float PerlinNoise::Noise(float x, float y, float z) const {
    const float fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    // Masking repeats the pattern every 256 units and handles negative cells: -0.5 floors to -1,
    // which becomes 255, with offset 0.5.
    const int X = static_cast<int>(fx) & 255;
    const int Y = static_cast<int>(fy) & 255;
    const int Z = static_cast<int>(fz) & 255;
    x -= fx;
    y -= fy;
    z -= fz;
    const float u = Fade(x), v = Fade(y), w = Fade(z);
    const int A = p_[X] + Y, A0 = p_[A] + Z, A1 = p_[A + 1] + Z;
    const int B = p_[X + 1] + Y, B0 = p_[B] + Z, B1 = p_[B + 1] + Z;
    return Lerp(w,
                Lerp(v, Lerp(u, Grad(p_[A0], x, y, z), Grad(p_[B0], x - 1, y, z)),
                     Lerp(u, Grad(p_[A1], x, y - 1, z), Grad(p_[B1], x - 1, y - 1, z))),
                Lerp(v, Lerp(u, Grad(p_[A0 + 1], x, y, z - 1), Grad(p_[B0 + 1], x - 1, y, z - 1)),
                     Lerp(u, Grad(p_[A1 + 1], x, y - 1, z - 1), Grad(p_[B1 + 1], x - 1, y - 1, z - 1))));
}

// The sum is not normalised: three octaves weigh 1 + 0.5 + 0.25 = 1.75. Zero or fewer octaves give
// 0.
float PerlinNoise::OctaveNoise(float x, float y, float z, int octaves) const {
    float sum = 0.0f;
    float amplitude = 1.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * Noise(x, y, z);
        x *= 2.0f;
        y *= 2.0f;
        z *= 2.0f;
        amplitude *= 0.5f;
    }
    return sum;
}

Noise3::Noise3(uint32_t seed) {
    uint32_t c = seed;
    for (int i = 0; i < kSize; ++i) {
        HashedRandomUnitVector(basis_[i], c);
        perm_[i] = i;
    }
    reinitialize(c);
}

// Shuffles the present order instead of starting from the identity, so a second call with the same
// seed generally gives another table. The gradients stay as they are.
void Noise3::reinitialize(uint32_t seed) {
    for (int i = 1; i < kSize; ++i) {
        const uint32_t j = NoiseHash(seed) % static_cast<uint32_t>(i + 1);
        ++seed;
        std::swap(perm_[i], perm_[j]);
    }
}

float Noise3::operator()(float x, float y, float z) const {
    const float fx0 = std::floor(x), fy0 = std::floor(y), fz0 = std::floor(z);
    const int i = static_cast<int>(fx0), j = static_cast<int>(fy0), k = static_cast<int>(fz0);
    const float fx = x - fx0, fy = y - fy0, fz = z - fz0;
    auto index = [this](int a, int b, int c) {
        // The masks make the noise repeat every 128 cells along an axis, and they fit the tables
        // only while kSize is 128.
        return perm_[(perm_[(perm_[a & 127] + b) & 127] + c) & 127];
    };
    float value[2][2][2];
    for (int di = 0; di < 2; ++di) {
        for (int dj = 0; dj < 2; ++dj) {
            for (int dk = 0; dk < 2; ++dk) {
                const Vector3& g = basis_[index(i + di, j + dj, k + dk)];
                value[di][dj][dk] = g.x * (fx - di) + g.y * (fy - dj) + g.z * (fz - dk);
            }
        }
    }
    const float sx = Fade(fx), sy = Fade(fy), sz = Fade(fz);
    const float x00 = Lerp(sx, value[0][0][0], value[1][0][0]);
    const float x10 = Lerp(sx, value[0][1][0], value[1][1][0]);
    const float x01 = Lerp(sx, value[0][0][1], value[1][0][1]);
    const float x11 = Lerp(sx, value[0][1][1], value[1][1][1]);
    return Lerp(sz, Lerp(sy, x00, x10), Lerp(sy, x01, x11));
}

FlowNoise3::FlowNoise3(uint32_t seed, float spinVariation) : Noise3(seed) {
    uint32_t c = seed + 1024u;
    const float lo = 1.0f - 0.5f * spinVariation;
    const float hi = 1.0f + 0.5f * spinVariation;
    for (int i = 0; i < kSize; ++i) {
        rest_[i] = basis_[i];
        HashedRandomUnitVector(axis_[i], c);
        // The factor is 2^-32, so rates lie between lo and hi turns per unit of time: a
        // spinVariation of 0.5 gives 0.75 to 1.25 turns.
        rate_[i] = kTwoPi * (lo + (hi - lo) * static_cast<float>(NoiseHash(c)) * 2.3283064365386963e-10f);
        ++c;
    }
}

// Rotates from rest_ and not from the current basis_, so times may come in any order, rounding
// errors do not build up, and t = 0 restores the starting gradients.
void FlowNoise3::set_time(float t) {
    for (int i = 0; i < kSize; ++i) {
        const float angle = rate_[i] * t;
        const float c = std::cos(angle), s = std::sin(angle);
        const Vector3& a = axis_[i];
        const Vector3& v = rest_[i];
        // Rodrigues: v c + a (a.v)(1 - c) + (a x v) s.
        const float ad = Vector3::Dot(a, v) * (1.0f - c);
        const Vector3 cr = Vector3::Cross(a, v);
        basis_[i] = {v.x * c + a.x * ad + cr.x * s, v.y * c + a.y * ad + cr.y * s, v.z * c + a.z * ad + cr.z * s};
    }
}

}  // namespace MIRNCore
