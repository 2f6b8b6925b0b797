/*
 * Evaluates a colour by letting the key curve write the output and then multiplying the channels
 * in place. Loading decides which multipliers matter and records them as bits, and evaluation
 * turns each bit into an index that picks either a working function or an empty one. The five
 * random values keep one fixed order through drawing and evaluation.
 */
#include "Core/Engine/Runtime/Parameter/ColorFunctionCurve.h"

#include "Core/Engine/Runtime/Chunk.h"

namespace MIRNCore {
namespace Runtime {
namespace Parameter {
namespace {

// Red, green, blue, alpha, brightness: the order of the random values.
constexpr uint32_t kMultiplierTags[5] = {Tag("Red"), Tag("Gree"), Tag("Blue"), Tag("Alph"), Tag("Brig")};
// Parallel to kMultiplierTags: index i must name the same multiplier in both and in the array
// inside LoadBinary. The bit values follow another order, with brightness last here but holding
// bit 1.
constexpr uint8_t kActiveBits[5] = {ColorFunctionCurve::ActiveRed, ColorFunctionCurve::ActiveGreen,
                                    ColorFunctionCurve::ActiveBlue, ColorFunctionCurve::ActiveAlpha,
                                    ColorFunctionCurve::ActiveBrightness};

using ChannelProc = void (*)(const ValueParameter&, const TimeParameter&, float, const RandomGenerator&, float*);
void Channel_Off(const ValueParameter&, const TimeParameter&, float, const RandomGenerator&, float*) {}
void Channel_On(const ValueParameter& p, const TimeParameter& time, float random, const RandomGenerator& g,
                float* channel) {
    *channel *= p.GetValue(time, random, g);
}
// Receives the start of the colour rather than one channel, and leaves alpha at rgb[3] untouched.
void Brightness_On(const ValueParameter& p, const TimeParameter& time, float random, const RandomGenerator& g,
                   float* rgb) {
    const float b = p.GetValue(time, random, g);
    rgb[0] *= b;
    rgb[1] *= b;
    rgb[2] *= b;
}
const ChannelProc kChannelProc[2] = {Channel_Off, Channel_On};
const ChannelProc kBrightnessProc[2] = {Channel_Off, Brightness_On};

// Returns the multiplier's index, or -1 for a foreign tag, which callers must test before
// indexing.
int MultiplierOf(uint32_t tag) {
    for (int i = 0; i < 5; ++i)
        if (tag == kMultiplierTags[i]) return i;
    return -1;
}

}  // namespace

bool ColorFunctionCurve::CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
    ChunkWalker walk(data, size);
    Chunk c;
    while (walk.Next(c)) {
        bool ok = true;
        if (c.tag == Tag("Rgba"))
            ok = RgbaFunctionCurve::CalculateNeedMemorySize(c.payload, c.size);
        else if (MultiplierOf(c.tag) >= 0)
            ok = ValueParameter::CalculateNeedMemorySize(c.payload, c.size);
        if (!ok) return false;
    }
    return !walk.Malformed();
}

bool ColorFunctionCurve::LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener) {
    ValueParameter* const multipliers[5] = {&m_Red, &m_Green, &m_Blue, &m_Alpha, &m_Brightness};
    // Remembers which multipliers the record carried, since the objects alone do not tell a loaded
    // one from an untouched one.
    uint8_t loaded = 0;
    bool ok = true;
    ChunkWalker walk(data, size);
    Chunk c;
    while (ok && walk.Next(c)) {
        if (c.tag == Tag("Rgba")) {
            ok = m_Curve.LoadBinary(c.payload, c.size, listener);
            // A failed curve load still stops the walk, because continue goes back to the loop
            // condition, which tests ok.
            continue;
        }
        const int m = MultiplierOf(c.tag);
        if (m < 0) continue;
        ok = multipliers[m]->LoadBinary(c.payload, c.size, listener);
        loaded |= kActiveBits[m];
    }
    bool fixed = m_Curve.CheckFixedValue();
    // Cleared first, so bits from an earlier load cannot survive.
    m_ActiveFlags = 0;
    for (int i = 0; i < 5; ++i) {
        fixed = fixed && multipliers[i]->CheckFixedValue();
        // A multiplier the record never carried multiplies by nothing, not by 0.
        if ((loaded & kActiveBits[i]) != 0 && !multipliers[i]->CheckFixedValue(1.0f)) m_ActiveFlags |= kActiveBits[i];
    }
    m_FixedFlags = fixed ? 4 : 0;
    return ok && !walk.Malformed();
}

void ColorFunctionCurve::GetValue(const TimeParameter& time, const float* randoms, const RandomGenerator& generator,
                                  float* out) const {
    // Must run first: it fills out, which the steps below only scale. With red 0.5, a red
    // multiplier of 0.8 and brightness 2, out[0] goes 0.5, 0.4, 0.8.
    m_Curve.GetValue(time, out);
    kChannelProc[(m_ActiveFlags & ActiveRed) != 0](m_Red, time, randoms[0], generator, &out[0]);
    kChannelProc[(m_ActiveFlags & ActiveGreen) != 0](m_Green, time, randoms[1], generator, &out[1]);
    kChannelProc[(m_ActiveFlags & ActiveBlue) != 0](m_Blue, time, randoms[2], generator, &out[2]);
    kChannelProc[(m_ActiveFlags & ActiveAlpha) != 0](m_Alpha, time, randoms[3], generator, &out[3]);
    kBrightnessProc[(m_ActiveFlags & ActiveBrightness) != 0](m_Brightness, time, randoms[4], generator, out);
}

void ColorFunctionCurve::InitRandom(const RandomGenerator& generator, float* randoms) const {
    // Every slot is written even when its multiplier is skipped, so randoms needs room for five
    // floats and GetValue can use fixed positions.
    randoms[0] = m_Red.InitRandom(generator);
    randoms[1] = m_Green.InitRandom(generator);
    randoms[2] = m_Blue.InitRandom(generator);
    randoms[3] = m_Alpha.InitRandom(generator);
    randoms[4] = m_Brightness.InitRandom(generator);
}

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
