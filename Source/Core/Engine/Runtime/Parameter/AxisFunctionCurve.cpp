/*
 * Loads and evaluates curves of two or three axes in which one axis may drive others. WalkAxes
 * reads the chunks for both the size pass and the load, so the two passes pick the same axes. The
 * load then stores the link mode, which picks the randoms to draw and the axes to test, and a
 * separate procedure index, which picks how GetValue fills its output. InitRandom must fill the
 * random slots before GetValue reads them, and both follow the same slot layout: an axis reads the
 * slot of its own number.
 */
#include "Core/Engine/Runtime/Parameter/AxisFunctionCurve.h"

#include "Core/Engine/Runtime/Chunk.h"

namespace MIRNCore {
namespace Runtime {
namespace Parameter {
namespace {

constexpr uint32_t kLinkTag = Tag("Link");
constexpr uint32_t kAxisTags[3] = {Tag("X"), Tag("Y"), Tag("Z")};

// Bit i: axis i (X, Y, Z) is loaded for this link mode / tested for "fixed".
constexpr uint8_t kAxis2Loaded[16] = {3, 1, 2};
constexpr uint8_t kAxis3Loaded[16] = {7, 1, 6, 4, 5, 3, 6, 3, 6, 5};
// Differs from the loaded masks only at mode 2, with 2 in place of 6: Z is loaded there, but the
// output comes from Y alone, so Z must not affect the fixed test.
constexpr uint8_t kAxis3Tested[16] = {7, 1, 2, 4, 5, 3, 6, 3, 6, 5};

// Gives -1 for a tag that is not one of the first `axes` letters, so a "Z" chunk in a two-axis
// curve is passed over.
int AxisOf(uint32_t tag, int axes) {
    for (int i = 0; i < axes; ++i)
        if (tag == kAxisTags[i]) return i;
    return -1;
}

// Walks an axis curve's chunks in file order: "Link" governs the axis chunks
// after it. load(axis, chunk) is called for each axis chunk the mode loads.
template <typename Load>
bool WalkAxes(const unsigned char* data, uint32_t size, int axes, const uint8_t* loaded, uint8_t& link, bool& empty,
              Load load) {
    ChunkWalker walk(data, size);
    Chunk c;
    // Becomes false on the first chunk of whatever tag, even one that loads nothing.
    empty = true;
    while (walk.Next(c)) {
        empty = false;
        if (c.tag == kLinkTag) {
            // Keeping four bits makes the link 0 to 15, which is why the mode tables have 16
            // entries and are indexed without a bounds check. A stored 18 is read as mode 2.
            link = uint8_t(c.Word() & 15);
            continue;
        }
        const int axis = AxisOf(c.tag, axes);
        // Shifts the axis bit down before testing it: in mode 1 the mask is 1, so X gives 1 and
        // loads, while Y gives 1 >> 1 = 0 and is skipped. A failed load ends the walk at once.
        if (axis >= 0 && (loaded[link] >> axis & 1) != 0 && !load(axis, c)) return false;
    }
    return !walk.Malformed();
}

}  // namespace

// --- two axes -----------------------------------------------------------------

bool Axis2FunctionCurve::CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
    // Mode 0 applies until a "Link" chunk is met, so a curve without one loads all its axes.
    uint8_t link = 0;
    bool empty;
    return WalkAxes(data, size, 2, kAxis2Loaded, link, empty, [](int, const Chunk& c) {
        return ValueParameter::CalculateNeedMemorySize(c.payload, c.size);
    });
}

bool Axis2FunctionCurve::LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener) {
    ValueParameter* axes[2] = {&m_X, &m_Y};
    // An axis that is never loaded counts as zero, so in a linked mode the driver alone decides
    // whether the curve is disabled.
    bool zero[2] = {true, true};
    uint8_t link = 0;
    bool empty;
    const bool ok = WalkAxes(data, size, 2, kAxis2Loaded, link, empty, [&](int axis, const Chunk& c) {
        const bool loaded = axes[axis]->LoadBinary(c.payload, c.size, listener);
        // Has to follow the load, since it tests what the axis now holds.
        zero[axis] = axes[axis]->CheckFixedValue(0.0f);
        return loaded;
    });
    m_AxisLink = link;
    // A curve that can only give zero skips evaluation altogether. Otherwise the + 1 steps over
    // the Disable entry at the head of the table: mode 2 with a Y that is not fixed at zero
    // becomes index 3, AxisLink_Y_X.
    m_AxisLinkProc = (zero[0] && zero[1]) || empty || link > 2 ? uint8_t(AxisLinkDisable) : uint8_t(link + 1);
    // Computed last because CheckFixedValue picks its axes through m_AxisLink, set just above. Bit
    // 0 means fixed at 0, bit 1 fixed at 1 and bit 2 fixed at some value, so a curve passing the
    // last two tests stores 6.
    m_FixedFlags = uint8_t((CheckFixedValue(0.0f) ? 1 : 0) | (CheckFixedValue(1.0f) ? 2 : 0) | (CheckFixedValue() ? 4 : 0));
    return ok;
}

bool Axis2FunctionCurve::CheckFixedValue(float x) const {
    const uint8_t tested = kAxis2Loaded[m_AxisLink];
    // Modes 3 to 15 test no axis and answer false, although such a curve is disabled and outputs
    // zeros.
    return tested != 0 && ((tested & 1) == 0 || m_X.CheckFixedValue(x)) && ((tested & 2) == 0 || m_Y.CheckFixedValue(x));
}

bool Axis2FunctionCurve::CheckFixedValue() const {
    const uint8_t tested = kAxis2Loaded[m_AxisLink];
    // Each tested axis is asked on its own, so the axes may be fixed at different values and still
    // pass.
    return tested != 0 && ((tested & 1) == 0 || m_X.CheckFixedValue()) && ((tested & 2) == 0 || m_Y.CheckFixedValue());
}

const Axis2FunctionCurve::Proc Axis2FunctionCurve::m_pAxisLinkProc[4] = {
    &Axis2FunctionCurve::AxisLink_Disable,
    &Axis2FunctionCurve::AxisLink_None,
    &Axis2FunctionCurve::AxisLink_X_Y,
    &Axis2FunctionCurve::AxisLink_Y_X,
};

void Axis2FunctionCurve::GetValue(const TimeParameter& time, const float* randoms, const RandomGenerator& generator,
                                  float* out) const {
    (this->*m_pAxisLinkProc[m_AxisLinkProc])(time, randoms, generator, out);
}

void Axis2FunctionCurve::AxisLink_Disable(const TimeParameter&, const float*, const RandomGenerator&,
                                          float* out) const {
    out[0] = out[1] = 0.0f;
}
void Axis2FunctionCurve::AxisLink_None(const TimeParameter& time, const float* randoms, const RandomGenerator& g,
                                       float* out) const {
    out[0] = m_X.GetValue(time, randoms[0], g);
    out[1] = m_Y.GetValue(time, randoms[1], g);
}
void Axis2FunctionCurve::AxisLink_X_Y(const TimeParameter& time, const float* randoms, const RandomGenerator& g,
                                      float* out) const {
    out[0] = out[1] = m_X.GetValue(time, randoms[0], g);
}
void Axis2FunctionCurve::AxisLink_Y_X(const TimeParameter& time, const float* randoms, const RandomGenerator& g,
                                      float* out) const {
    out[0] = out[1] = m_Y.GetValue(time, randoms[1], g);
}

namespace {

using Init2 = void (*)(const ValueParameter&, const ValueParameter&, const RandomGenerator&, float*);
void Init2_None(const ValueParameter& x, const ValueParameter& y, const RandomGenerator& g, float* r) {
    r[0] = x.InitRandom(g);
    r[1] = y.InitRandom(g);
}
void Init2_X(const ValueParameter& x, const ValueParameter&, const RandomGenerator& g, float* r) {
    // Both slots get the one number drawn, although AxisLink_X_Y reads only slot 0.
    r[0] = r[1] = x.InitRandom(g);
}
void Init2_Y(const ValueParameter&, const ValueParameter& y, const RandomGenerator& g, float* r) {
    r[0] = r[1] = y.InitRandom(g);
}
// Leaves the caller's slots as they were, which does no harm because these modes evaluate through
// AxisLink_Disable, and that reads no randoms.
void Init2_Nothing(const ValueParameter&, const ValueParameter&, const RandomGenerator&, float*) {}
const Init2 kInit2[16] = {Init2_None,    Init2_X,       Init2_Y,       Init2_Nothing, Init2_Nothing, Init2_Nothing,
                          Init2_Nothing, Init2_Nothing, Init2_Nothing, Init2_Nothing, Init2_Nothing, Init2_Nothing,
                          Init2_Nothing, Init2_Nothing, Init2_Nothing, Init2_Nothing};

}  // namespace

void Axis2FunctionCurve::InitRandom(const RandomGenerator& generator, float* randoms) const {
    // Indexed by the link mode and not by m_AxisLinkProc, so a curve disabled for being zero still
    // draws its randoms.
    kInit2[m_AxisLink](m_X, m_Y, generator, randoms);
}

// --- three axes ---------------------------------------------------------------

bool Axis3FunctionCurve::CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
    uint8_t link = 0;
    bool empty;
    return WalkAxes(data, size, 3, kAxis3Loaded, link, empty, [](int, const Chunk& c) {
        return ValueParameter::CalculateNeedMemorySize(c.payload, c.size);
    });
}

bool Axis3FunctionCurve::LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener) {
    ValueParameter* axes[3] = {&m_X, &m_Y, &m_Z};
    bool zero[3] = {true, true, true};
    uint8_t link = 0;
    bool empty;
    const bool ok = WalkAxes(data, size, 3, kAxis3Loaded, link, empty, [&](int axis, const Chunk& c) {
        const bool loaded = axes[axis]->LoadBinary(c.payload, c.size, listener);
        zero[axis] = axes[axis]->CheckFixedValue(0.0f);
        return loaded;
    });
    m_AxisLink = link;
    // An empty curve needs no test of its own here: nothing was loaded, so all three flags are
    // still true. Modes 10 and above have no procedure and are disabled too.
    m_AxisLinkProc = (zero[0] && zero[1] && zero[2]) || link > 9 ? uint8_t(AxisLinkDisable) : uint8_t(link + 1);
    m_FixedFlags = uint8_t((CheckFixedValue(0.0f) ? 1 : 0) | (CheckFixedValue(1.0f) ? 2 : 0) | (CheckFixedValue() ? 4 : 0));
    return ok;
}

bool Axis3FunctionCurve::CheckFixedValue(float x) const {
    const uint8_t tested = kAxis3Tested[m_AxisLink];
    if (tested == 0) return false;
    // Only axes the mode outputs are asked; in mode 4 the mask is 5, so Y may vary without making
    // the test fail.
    for (int i = 0; i < 3; ++i)
        if ((tested >> i & 1) != 0 && !Axis(i).CheckFixedValue(x)) return false;
    return true;
}

bool Axis3FunctionCurve::CheckFixedValue() const {
    const uint8_t tested = kAxis3Tested[m_AxisLink];
    if (tested == 0) return false;
    for (int i = 0; i < 3; ++i)
        if ((tested >> i & 1) != 0 && !Axis(i).CheckFixedValue()) return false;
    return true;
}

template <int Driver>
void Axis3FunctionCurve::AxisLink_One(const TimeParameter& time, const float* randoms, const RandomGenerator& g,
                                      float* out) const {
    out[0] = out[1] = out[2] = Axis(Driver).GetValue(time, randoms[Driver], g);
}

template <int A, int OutA, int B, int OutB>
void Axis3FunctionCurve::AxisLink_Pair(const TimeParameter& time, const float* randoms, const RandomGenerator& g,
                                       float* out) const {
    const float a = Axis(A).GetValue(time, randoms[A], g);
    const float b = Axis(B).GetValue(time, randoms[B], g);
    // In each pair the two masks share no bit and add up to 7, so every output is written exactly
    // once. For X_Z the masks are 5 and 2: X goes to outputs 0 and 2, and Y to output 1.
    for (int i = 0; i < 3; ++i) {
        if ((OutA >> i & 1) != 0) out[i] = a;
        if ((OutB >> i & 1) != 0) out[i] = b;
    }
}

void Axis3FunctionCurve::AxisLink_Disable(const TimeParameter&, const float*, const RandomGenerator&,
                                          float* out) const {
    out[0] = out[1] = out[2] = 0.0f;
}
void Axis3FunctionCurve::AxisLink_None(const TimeParameter& time, const float* randoms, const RandomGenerator& g,
                                       float* out) const {
    out[0] = m_X.GetValue(time, randoms[0], g);
    out[1] = m_Y.GetValue(time, randoms[1], g);
    out[2] = m_Z.GetValue(time, randoms[2], g);
}

// Masks: 1 X, 2 Y, 4 Z. The pairs evaluate in the order the table of modes
// gives (Y_Z and Z_Y take the independent axis first).
const Axis3FunctionCurve::Proc Axis3FunctionCurve::m_pAxisLinkProc[AxisLinkProcCount] = {
    &Axis3FunctionCurve::AxisLink_Disable,
    &Axis3FunctionCurve::AxisLink_None,
    &Axis3FunctionCurve::AxisLink_One<0>,
    &Axis3FunctionCurve::AxisLink_One<1>,
    &Axis3FunctionCurve::AxisLink_One<2>,
    &Axis3FunctionCurve::AxisLink_Pair<0, 3, 2, 4>,  // X_Y: X, then Z
    &Axis3FunctionCurve::AxisLink_Pair<0, 5, 1, 2>,  // X_Z: X, then Y
    &Axis3FunctionCurve::AxisLink_Pair<1, 3, 2, 4>,  // Y_X: Y, then Z
    &Axis3FunctionCurve::AxisLink_Pair<0, 1, 1, 6>,  // Y_Z: X, then Y
    &Axis3FunctionCurve::AxisLink_Pair<1, 2, 2, 5>,  // Z_X: Y, then Z
    &Axis3FunctionCurve::AxisLink_Pair<0, 1, 2, 6>,  // Z_Y: X, then Z
};

void Axis3FunctionCurve::GetValue(const TimeParameter& time, const float* randoms, const RandomGenerator& generator,
                                  float* out) const {
    (this->*m_pAxisLinkProc[m_AxisLinkProc])(time, randoms, generator, out);
}

namespace {

using Init3 = void (*)(const ValueParameter* const* axes, const RandomGenerator&, float*);
void Init3_None(const ValueParameter* const* a, const RandomGenerator& g, float* r) {
    r[0] = a[0]->InitRandom(g);
    r[1] = a[1]->InitRandom(g);
    r[2] = a[2]->InitRandom(g);
}
template <int Driver>
void Init3_One(const ValueParameter* const* a, const RandomGenerator& g, float* r) {
    r[0] = r[1] = r[2] = a[Driver]->InitRandom(g);
}
// Driver into slots S1 and S2, then the independent axis into its own slot.
template <int Driver, int S1, int S2, int Other>
void Init3_Pair(const ValueParameter* const* a, const RandomGenerator& g, float* r) {
    // The driver is drawn first in every pair, whereas evaluation takes the independent axis first
    // in modes 7, 8 and 9. Swapping these lines would change the order of the InitRandom calls.
    r[S1] = r[S2] = a[Driver]->InitRandom(g);
    r[Other] = a[Other]->InitRandom(g);
}
void Init3_Nothing(const ValueParameter* const*, const RandomGenerator&, float*) {}
// Ordered by link mode with no Disable entry in front, so it takes m_AxisLink without the + 1 that
// m_pAxisLinkProc needs. Mode 7 draws Y into slots 1 and 2, then X into slot 0.
const Init3 kInit3[16] = {
    Init3_None,           Init3_One<0>,         Init3_One<1>,         Init3_One<2>,
    Init3_Pair<0, 0, 1, 2>, Init3_Pair<0, 0, 2, 1>, Init3_Pair<1, 1, 0, 2>, Init3_Pair<1, 1, 2, 0>,
    Init3_Pair<2, 2, 0, 1>, Init3_Pair<2, 2, 1, 0>, Init3_Nothing,        Init3_Nothing,
    Init3_Nothing,        Init3_Nothing,        Init3_Nothing,        Init3_Nothing,
};

}  // namespace

void Axis3FunctionCurve::InitRandom(const RandomGenerator& generator, float* randoms) const {
    const ValueParameter* const axes[3] = {&m_X, &m_Y, &m_Z};
    kInit3[m_AxisLink](axes, generator, randoms);
}

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
