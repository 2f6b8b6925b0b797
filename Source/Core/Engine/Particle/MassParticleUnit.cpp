/*
 * Simulates a table of particles on the CPU and draws them as quads, lines, lasers or polylines.
 * Each ExecuteUpdate copies last frame's items into a new buffer, steps them through
 * BasicMassItemControl, then has the shape's builder fill a vertex buffer with a fixed slot per
 * item. The draw call later splits that buffer into groups and pushes jobs that copy it to the
 * renderer with indices and depth bias. The constructor picks builder and draw procedure once from
 * the parameter flags. The template argument R selects one of three data revisions, which differ
 * in when scale and rotation are applied.
 */
#include "Core/Engine/Particle/MassParticleUnit.h"

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Math/FloatToInteger.h"
#include "Core/Engine/Math/Noise.h"
#include "Core/Engine/Particle/GeometryJob.h"
#include "Core/Engine/Particle/LineParticleUnit.h"
#include "Core/Engine/Particle/SimpleParticleUnit.h"
#include "Core/Engine/Particle/VertexShape.h"
#include "Core/Engine/Renderer/Renderer.h"

namespace MIRNCore {
namespace {

Vector3 Mul(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vector3 Load3(const float (&v)[3]) { return {v[0], v[1], v[2]}; }
Vector3 Translation(const Matrix3x4& m) { return m.Row(3); }
// Applies the whole matrix, translation included; Direction below uses only the first three rows,
// so velocities turn and scale but do not shift.
Vector3 Point(const Matrix3x4& m, const Vector3& v) {
    Vector3 out;
    Vector3::TransformCoord(out, v, m);
    return out;
}
Vector3 Direction(const Matrix3x4& m, const Vector3& v) {
    return m.Row(0) * v.x + m.Row(1) * v.y + m.Row(2) * v.z;
}

// A rough square root: removing the exponent bias, halving and putting the bias back halves the
// exponent. For x = 4 the bits 0x40800000 become 0x40000000, exactly 2; for x = 2 the result is
// 1.5, not 1.414. At x = 0 it returns a tiny positive number, not 0, so callers compare against a
// threshold.
float BitSqrt(float x) {
    int32_t i;
    std::memcpy(&i, &x, 4);
    i = ((i & 0x7FFFFFFF) - 0x3F800000) >> 1;
    i += 0x3F800000;
    float f;
    std::memcpy(&f, &i, 4);
    return f;
}
// Estimate plus one Newton step. At x = 0 the result is large but finite, so multiplying a zero
// vector by it still gives zero; a plain 1/sqrt would give NaN there.
float BitInvSqrt(float x) {
    int32_t i;
    std::memcpy(&i, &x, 4);
    const int32_t j = 0x5F375A86 - (i >> 1);
    float r;
    std::memcpy(&r, &j, 4);
    return r * (1.5f - 0.5f * x * r * r);
}

// The eight rotation inheritances by bOBD (z only), bIUR and bIPR.
using InheritProc = void (*)(Vector3&, const MassStartInputs&);
// A set bIUR drops the billboard term and a set bIPR drops the package term, while the draw
// rotation is added in every entry. The entry order must match the index built in
// OnInitializeItem.
const InheritProc RotationInheritProcs[8] = {
    // bOBD x 4 + bIUR x 2 + bIPR
    [](Vector3& r, const MassStartInputs& s) { r = r - s.PackageRotation + s.BillboardRotation + s.DrawRotation; },
    [](Vector3& r, const MassStartInputs& s) { r = r + s.BillboardRotation + s.DrawRotation; },
    [](Vector3& r, const MassStartInputs& s) { r = r - s.PackageRotation + s.DrawRotation; },
    [](Vector3& r, const MassStartInputs& s) { r = r + s.DrawRotation; },
    [](Vector3& r, const MassStartInputs& s) {
        r.z = r.z + s.PackageRotation.z + s.BillboardRotation.z + s.DrawRotation.z;
    },
    [](Vector3& r, const MassStartInputs& s) { r.z = r.z + s.BillboardRotation.z + s.DrawRotation.z; },
    [](Vector3& r, const MassStartInputs& s) { r.z = r.z + s.PackageRotation.z + s.DrawRotation.z; },
    [](Vector3& r, const MassStartInputs& s) { r.z = r.z + s.DrawRotation.z; },
};

// Each kCorner pair indexes b, where 0 and 2 are the u values and 1 and 3 the v values. The
// corners come out as first row left, right, then second row left, right. For a cell from (0,0) to
// (10,20), Turn 1 gives (0,20), (0,0), (10,20), (10,0).
template <int Turn>
void UVConvertImpl(int16_t u1, int16_t v1, int16_t u2, int16_t v2, UVResult& o) {
    static constexpr int kCorner[6][4][2] = {
        {{0, 1}, {2, 1}, {0, 3}, {2, 3}},  // None
        {{0, 3}, {0, 1}, {2, 3}, {2, 1}},  // Right90
        {{2, 3}, {0, 3}, {2, 1}, {0, 1}},  // Right180
        {{2, 1}, {2, 3}, {0, 1}, {0, 3}},  // Right270
        {{2, 1}, {0, 1}, {2, 3}, {0, 3}},  // ReverseU
        {{0, 3}, {2, 3}, {0, 1}, {2, 1}},  // ReverseV
    };
    const int16_t b[4] = {u1, v1, u2, v2};
    for (int k = 0; k < 4; ++k) {
        o.uv[k][0] = b[kCorner[Turn][k][0]];
        o.uv[k][1] = b[kCorner[Turn][k][1]];
    }
}

}  // namespace

template <int R>
const typename BasicMassItemControl<R>::UVConvertProc BasicMassItemControl<R>::UVConvertTbl[6] = {
    &UVConvertImpl<0>, &UVConvertImpl<1>, &UVConvertImpl<2>, &UVConvertImpl<3>, &UVConvertImpl<4>, &UVConvertImpl<5>};

// A turn of 6 or more counts as no turn, which keeps the table index in range whatever the data
// holds.
template <int R>
void BasicMassItemControl<R>::UVConvert(uint32_t turn, int16_t u1, int16_t v1, int16_t u2, int16_t v2, UVResult& out) {
    UVConvertTbl[turn < 6 ? turn : 0](u1, v1, u2, v2, out);
}

// Bakes the surroundings into an item once, at birth. Items with bOPT and the whole 3903 revision
// skip this, because their builders apply scale and rotation every frame instead; doing both would
// apply them twice.
template <int R>
void BasicMassItemControl<R>::OnInitializeItem(const MassStepContext& c, MassParticleItem& item) {
    const MassParticleParameter& p = *c.Parameter;
    if (R == kMassRevision3903 || p.bOPT()) return;
    RotationInheritProcs[(p.bOBD() ? 4 : 0) + (p.bIUR() ? 2 : 0) + (p.bIPR() ? 1 : 0)](item.Rotation, c.Start);
    // Revision 4305 bakes global, pivot and draw size together and only under bAUS. The current
    // revision bakes pivot and draw size whatever bAUS says, and leaves the global scale to the
    // builders, which read it each frame.
    if (R == kMassRevision4305) {
        if (!p.bAUS()) return;
        item.Scale = Mul(Mul(Mul(item.Scale, c.Start.GlobalScale), c.Start.PivotScale), c.Start.DrawSize);
        return;
    }
    if (!c.Start.IgnorePivotScale) item.Scale = Mul(item.Scale, c.Start.PivotScale);
    item.Scale = Mul(item.Scale, c.Start.DrawSize);
    // Growth is scaled along with the size so the curve keeps its shape: scale 1 growing by 0.1 a
    // frame under a pivot scale of 2 becomes 2 growing by 0.2. With bISV set the growth stays in
    // its own units.
    if (!p.bISV()) {
        if (!c.Start.IgnorePivotScale) item.ScaleVelocity = Mul(item.ScaleVelocity, c.Start.PivotScale);
        item.ScaleVelocity = Mul(item.ScaleVelocity, c.Start.DrawSize);
    }
}

// Resets an item from its table entry, for a first birth and for a repeat. It leaves Time alone,
// and also the fields StepItems took from RandomBits, so a repeated item keeps its goal mode, cell
// row and flips.
template <int R>
void BasicMassItemControl<R>::Start(const MassStepContext& c, const MassParticleInitializeItem& init,
                                    MassParticleItem& item, bool restart) {
    const MassParticleParameter& p = *c.Parameter;
    // A first birth starts at 0, so UpdateDelta_Run simulates the frames already gone by. A repeat
    // starts at the left-over time, so those frames are skipped: a remainder of 0.5 gives RunTime
    // 0.5 and no step in this call.
    item.RunTime = restart ? item.Time : 0.0f;
    item.State = kMassRun;
    item.Direction = Vector3::Z;
    item.Scale = Load3(init.Scale);
    item.ScaleVelocity = Load3(init.ScaleVelocity);
    item.Rotation = Load3(init.Rotation);
    item.RotationVelocity = Load3(init.RotationVelocity);
    // The other revisions never read this field, so it keeps the zero from StepItems.
    if (R == kMassRevisionCurrent) item.ColorTimeScale = init.ColorTimeScale;
    // Untransformed items stay in local space and UpdateDelta_Run applies the unit matrix, or its
    // translation, each frame, so they follow the unit. The others are placed in the world here
    // and stay behind when it moves. Revision 3903 does not look at bFPL, here or in
    // UpdateDelta_Run.
    const bool untransformed = R == kMassRevision3903 ? p.bOPT() : (p.bFPL() || p.bOPT());
    if (untransformed) {
        item.StartPosition = Load3(init.LocalStartPosition);
        item.Velocity = Load3(init.LocalVelocity);
    } else {
        item.StartPosition = Point(c.UnitMatrix, Load3(init.LocalStartPosition));
        item.Velocity = Direction(c.UnitMatrix, Load3(init.LocalVelocity));
        // With bLSC the item stores its position relative to the emitter or unit at birth, and
        // ExecuteUpdate_Quad adds the present translation back. The item then follows movement but
        // keeps the rotation it was born with. Both places must choose the same matrix.
        if (R == kMassRevisionCurrent && p.bLSC())
            item.StartPosition = item.StartPosition - Translation(p.bPLS() ? c.EmitterMatrix : c.UnitMatrix);
    }
    // The positions have to agree at birth, or the first step length would measure a jump from the
    // old place.
    item.BasePosition = item.PrevPosition = item.Position = item.StartPosition;
    item.Travel = 0.0f;
    item.StepLength = 0.0f;
    OnInitializeItem(c, item);
}

// Decides whether a running item has reached its end, either by Life or by running out of texture
// cells, and then parks or restarts it. The life test comes first, so the cell test only matters
// while life remains or when bIfL switches the life test off.
template <int R>
void BasicMassItemControl<R>::Update_Run(const MassStepContext& c, const MassParticleInitializeItem& init,
                                         MassParticleItem& item) {
    const MassParticleParameter& p = *c.Parameter;
    const float life = init.Life;
    bool ended = false;
    float reduce = 0.0f;
    if (!p.bIfL() && life <= item.Time) {
        ended = true;
        reduce = life;
    } else if (p.bTAK()) {
        // The loader clears bTAK when TCAI is 0; a zero grid count takes 1.
        const int cell = FloatToInteger<int>(item.Time) / (p.TCAI != 0 ? int(p.TCAI) : 1);
        const int across = p.TCDU != 0 ? p.TCDU : 1, down = p.TCDV != 0 ? p.TCDV : 1;
        // With bTAO one row is the whole animation, otherwise the full grid is. A 4 by 2 grid with
        // TCAI 4 has 8 cells: at Time 33 the cell is 8, the item ends, and 32 is taken off,
        // leaving 1.
        const int frames = p.bTAO() ? across : across * down;
        if (cell >= frames) {
            ended = true;
            // The product is formed in 64 bits because a large cell number times the interval
            // could overflow an int.
            reduce = float(int64_t(cell) * int64_t(p.TCAI));
        }
    }
    if (!ended) return;
    // Only the finished span is removed, so the fraction carries into the next round and repeated
    // items keep their rhythm instead of drifting by up to a frame each time.
    item.Time -= reduce;
    // An item without bORD, or any item ending after a kill, goes to standby. Step does nothing
    // for that state, so the item never starts again.
    if (!p.bORD() || c.KillEmission) {
        item.State = kMassStandby;
        return;
    }
    Start(c, init, item, true);
}

// Adds a push from the noise field to Velocity. It runs once per UpdateDelta_Run call, after the
// frame steps, so the push first moves the item at its next step.
template <int R>
void BasicMassItemControl<R>::Update_VectorField(const MassStepContext& c, MassParticleItem& item) {
    const MassParticleParameter& p = *c.Parameter;
    if (c.Noise == nullptr) return;
    const int type = p.FTyp;
    if (type != 1 && !(type == 2 && R == kMassRevisionCurrent)) return;  // others: no field
    const Vector3& P = item.BasePosition;
    const Vector3& S = c.PackageScale;
    // Dividing by the package scale samples the field in the package's own units, so a scaled
    // effect sees the same pattern; the final push is multiplied by that scale again.
    Vector3 cpos = {p.FieldScaleX * P.x / S.x, p.FieldScaleY * P.y / S.y, p.FieldScaleZ * P.z / S.z};
    const PerlinNoise& N = *c.Noise;
    Vector3 v;
    float k;
    if (type == 1) {
        cpos = cpos + Vector3{p.FieldOffsetX, p.FieldOffsetY, p.FieldOffsetZ};
        // One noise function serves three axes; the shifts by 1 make each component read a
        // different place, so the three do not come out equal.
        v = {N.Noise(cpos.x, cpos.y + 1, cpos.z + 1), N.Noise(cpos.x + 1, cpos.y, cpos.z + 1),
             N.Noise(cpos.x + 1, cpos.y + 1, cpos.z)};
        k = p.FInf * (1.0f / 60.0f);
    } else {
        cpos = cpos * (1.0f / 150.0f) + Vector3{p.FieldOffsetX, p.FieldOffsetY, p.FieldOffsetZ};
        // Differences across half a unit each way give the gradient of the noise, so the push
        // points up its slope.
        v = {N.Noise(cpos.x + 0.5f, cpos.y, cpos.z) - N.Noise(cpos.x - 0.5f, cpos.y, cpos.z),
             N.Noise(cpos.x, cpos.y + 0.5f, cpos.z) - N.Noise(cpos.x, cpos.y - 0.5f, cpos.z),
             N.Noise(cpos.x, cpos.y, cpos.z + 0.5f) - N.Noise(cpos.x, cpos.y, cpos.z - 0.5f)};
        k = p.FInf * (1.0f / 6000.0f);
    }
    const float g = Vector3::LengthSq(v);
    // A nearly flat field has no usable direction, and normalising it would blow up rounding
    // noise. The negated test also turns away NaN.
    if (!(g > 0.00001f)) return;
    // Normalising leaves the field only its direction: before the package scale, the added speed
    // is FInf / 60 for type 1 and FInf / 6000 for type 2, however strong the noise is.
    k = k * BitInvSqrt(g);
    item.Velocity = item.Velocity + Mul(v, S) * k;
}

// Pulls the computed position towards a goal. P is worked out afresh from BasePosition on each
// call and the pull is not stored there, so the blend does not build up from frame to frame. Modes
// 0 and 5 to 7, which the three random bits can also hold, mean no goal.
template <int R>
void BasicMassItemControl<R>::GotoPositionGoal(Vector3& P, const MassParticleItem& item,
                                               const MassParticleParameter& p, const Matrix3x4& unitMatrix) {
    if (item.GoalMode == 0 || item.GoalMode > 4) return;
    if (item.RunTime <= p.GoFO) return;
    const float frame = R == kMassRevisionCurrent ? item.RunTime * item.ColorTimeScale : item.RunTime;
    const float t = (frame - p.GoFO) / p.GoFW;
    const Vector3 S = item.StartPosition;
    const Vector3 G = Point(unitMatrix, item.GoalPoint);
    // GoTR sets how much of the way is travelled: 1 ends on the goal, 0.5 ends midway between the
    // start position and the goal.
    const Vector3 T = S + (G - S) * p.GoTR;
    // Past the end of the span the item is pinned to T, whatever its own motion would be.
    if (t >= 1.0f) {
        P = T;
        return;
    }
    // The modes are linear, ease in, ease out, and ease in then out. At t = 0.5 the share covered
    // is 0.5, 0.25, 0.75 and 0.5; at t = 0.25 the last mode has covered 0.125.
    switch (item.GoalMode) {
        case 1: P = P + (T - P) * t; break;
        case 2: P = P + (T - P) * (t * t); break;
        case 3: P = P + (T - P) * (1.0f - (1.0f - t) * (1.0f - t)); break;
        default: {
            const Vector3 M = P + (T - P) * 0.5f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                P = P + (M - P) * (u * u);
            } else {
                const float w = 1.0f - 2.0f * (t - 0.5f);
                P = M + (T - M) * (1.0f - w * w);
            }
            break;
        }
    }
}

// A straight ramp from POVB at frame POTB to POBE at frame POTE. With frames 10 to 20 and values 0
// to 1, frame 15 gives 0.5. At frame 30 the current revision holds 1, because it clamps the frame,
// while the others run on to 2 unless PObC limits the value to -1 to 1.
template <int R>
void BasicMassItemControl<R>::Update_PaletteOffset(MassParticleItem& item, const MassParticleParameter& p) {
    if (!p.PaletteOrder()) return;
    float f = R == kMassRevisionCurrent ? item.ColorTimeScale * item.RunTime : item.RunTime;
    if (R == kMassRevisionCurrent) f = f < p.POTB ? p.POTB : (f > p.POTE ? p.POTE : f);
    float v = p.POVB + (f - p.POTB) / (p.POTE - p.POTB) * (p.POBE - p.POVB);
    if (p.PObC()) v = v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
    item.PaletteOffset = v;
}

// When the limit cuts a long skip short, RunTime keeps the point reached and the following calls
// go on from there.
constexpr int kMaxStepsPerFrame = 4096;

// Brings a running item from RunTime up to Time in frame steps, then derives the drawn position,
// direction and travel. BasePosition holds only the integrated velocity; acceleration, unit
// transform and goal are laid over it in Position and never fed back.
template <int R>
void BasicMassItemControl<R>::UpdateDelta_Run(const MassStepContext& c, MassParticleItem& item) {
    const MassParticleParameter& p = *c.Parameter;
    item.PrevPosition = item.Position;
    const bool fractional = R == kMassRevisionCurrent && p.bVFR();
    // Past 2^24 frames a whole step no longer moves RunTime, and a huge skip
    // would step for ever: the steps of one frame are bounded and a step
    // that moves nothing ends them.
    for (int steps = 0; item.RunTime < item.Time && steps < kMaxStepsPerFrame; ++steps) {
        const float left = item.Time - item.RunTime;
        // Without bVFR the steps are whole, so RunTime may pass Time by less than one frame: from
        // 0 to a Time of 2.5 it takes three steps and ends at 3. With bVFR the steps are 1, 1 and
        // 0.5.
        const float s = fractional && left < 1.0f ? left : 1.0f;
        // The factor is applied before the velocity is used, so even the first step is already
        // damped; rotation and movement below keep the same order.
        item.ScaleVelocity = Mul(item.ScaleVelocity, {p.SRX, p.SRY, p.SRZ});
        item.Scale = item.Scale + item.ScaleVelocity * s;
        item.RotationVelocity = Mul(item.RotationVelocity, {p.RRX, p.RRY, p.RRZ});
        item.Rotation = item.Rotation + item.RotationVelocity * s;
        item.Velocity = Mul(item.Velocity, {p.MvRX, p.MvRY, p.MvRZ});
        item.BasePosition = item.BasePosition + item.Velocity * s;
        const float before = item.RunTime;
        item.RunTime += s;
        if (item.RunTime == before) break;
    }
    Update_VectorField(c, item);
    // Acceleration uses the closed form, half the time squared, instead of adding to Velocity, so
    // the damping factors never touch it. An MvAY of -0.1 at RunTime 10 gives an offset of -5.
    const float h = item.RunTime * item.RunTime * 0.5f;
    const Vector3 accel = {p.MvAX, p.MvAY, p.MvAZ};
    // The three cases match the space Start chose. Local items pass through the present unit
    // matrix, bFPL items take only its translation, and world items need just their acceleration
    // scaled to the package.
    if (p.bOPT()) {
        item.Position = Point(c.UnitMatrix, item.BasePosition + accel * h);
    } else if (R != kMassRevision3903 && p.bFPL()) {
        item.Position = item.BasePosition + accel * h + Translation(c.UnitMatrix);
    } else {
        item.Position = item.BasePosition + Mul(accel * h, c.PackageScale);
    }
    // This must come before the difference below, so that the direction and the travelled length
    // include the pull.
    GotoPositionGoal(item.Position, item, p, c.UnitMatrix);
    // Points from the new position back to the old one, so adding a multiple of Direction to
    // Position moves towards the tail.
    const Vector3 d = item.PrevPosition - item.Position;
    const float len = BitSqrt(Vector3::LengthSq(d));
    // An item that barely moved keeps its last direction and step length, so a resting streak
    // holds its orientation, and dividing by len stays harmless.
    if (len > 0.001f) {
        item.StepLength = len;
        item.Direction = d * (1.0f / len);
        item.Travel += len;
    }
    Update_PaletteOffset(item, p);
}

// One frame for one item. Sleeping items wait until Time reaches 0, so a negative start time works
// as a delay.
template <int R>
void BasicMassItemControl<R>::Step(const MassStepContext& c, const MassParticleInitializeItem& init,
                                   MassParticleItem& item) {
    switch (item.State) {
        case kMassSleep:
            // Only the current revision stops births after a kill.
            if ((R == kMassRevisionCurrent && c.KillEmission) || item.Time < 0.0f) break;
            Start(c, init, item, false);
            break;
        case kMassRun: Update_Run(c, init, item); break;
        default: break;
    }
    // The state is tested again because the switch may have changed it: an item born in this call
    // moves at once, and one that has just gone to standby does not.
    if (item.State == kMassRun) UpdateDelta_Run(c, item);
}

// The member definitions live in this source file, so each revision used elsewhere has to be
// instantiated here.
template struct BasicMassItemControl<kMassRevisionCurrent>;
template struct BasicMassItemControl<kMassRevision3903>;
template struct BasicMassItemControl<kMassRevision4305>;

// ---- the unit

template <int R>
BasicMassParticleUnit<R>::BasicMassParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
    : ParticleUnit(unitInstance, particle) {
    m_pMassParticle = particle != nullptr ? particle->GetMassParticle() : nullptr;
    m_pParameter = m_pMassParticle != nullptr ? m_pMassParticle->GetMassParticleParameter() : nullptr;
    if (m_pParameter == nullptr) return;
    const MassParticleParameter& p = *m_pParameter;
    // Without an item table the count is 0, and ExecuteUpdate then stops before it allocates or
    // reads anything.
    m_ItemCount = m_pMassParticle->GetMassParticleInitializeItem() != nullptr ? p.ItemCount() : 0;
    // These are the divisors in GetSourceColor. A pair of equal keys gives a span of 0, but no
    // frame can fall between them, so that span is never divided by.
    m_ColorSpan[0] = float(p.CoF[1] - p.CoF[0]);
    m_ColorSpan[1] = float(p.CoF[2] - p.CoF[1]);
    m_ColorSpan[2] = float(p.CoF[3] - p.CoF[2]);
    m_pEmitterInstance = unitInstance;
    // The emitter is the unit itself unless bPLS asks for the parent and the parent has type 4.
    // Its matrix matters only where bLSC and bPLS are both read.
    if (R == kMassRevisionCurrent && p.bPLS() && unitInstance != nullptr) {
        BaseInstance* parent = unitInstance->GetParent();
        if (parent != nullptr && parent->GetType() == 4) m_pEmitterInstance = parent;
    }
    using U = BasicMassParticleUnit;
    // Ordered as a binary number with AUS worth 8, OBD 4, ScL 2 and OPT 1, the same order as the
    // template arguments. The index formula in the switch relies on this.
    static const UpdateProc kQuad[16] = {
        &U::ExecuteUpdate_Quad<false, false, false, false>, &U::ExecuteUpdate_Quad<false, false, false, true>,
        &U::ExecuteUpdate_Quad<false, false, true, false>,  &U::ExecuteUpdate_Quad<false, false, true, true>,
        &U::ExecuteUpdate_Quad<false, true, false, false>,  &U::ExecuteUpdate_Quad<false, true, false, true>,
        &U::ExecuteUpdate_Quad<false, true, true, false>,   &U::ExecuteUpdate_Quad<false, true, true, true>,
        &U::ExecuteUpdate_Quad<true, false, false, false>,  &U::ExecuteUpdate_Quad<true, false, false, true>,
        &U::ExecuteUpdate_Quad<true, false, true, false>,   &U::ExecuteUpdate_Quad<true, false, true, true>,
        &U::ExecuteUpdate_Quad<true, true, false, false>,   &U::ExecuteUpdate_Quad<true, true, false, true>,
        &U::ExecuteUpdate_Quad<true, true, true, false>,    &U::ExecuteUpdate_Quad<true, true, true, true>,
    };
    // The first index is DTyp and becomes the Fade argument; the second counts AUS as 2 and OPT as
    // 1.
    static const UpdateProc kLine[2][4] = {
        {&U::ExecuteUpdate_Line<false, false, false>, &U::ExecuteUpdate_Line<false, true, false>,
         &U::ExecuteUpdate_Line<true, false, false>, &U::ExecuteUpdate_Line<true, true, false>},
        {&U::ExecuteUpdate_Line<false, false, true>, &U::ExecuteUpdate_Line<false, true, true>,
         &U::ExecuteUpdate_Line<true, false, true>, &U::ExecuteUpdate_Line<true, true, true>},
    };
    switch (p.DTyp) {
        case 0:
        case 1:
            m_pUpdateProc = kLine[p.DTyp][(p.bAUS() ? 2 : 0) + (p.bOPT() ? 1 : 0)];
            m_pDrawProc = &U::ExecuteDraw_Line;
            break;
        case 2:
            m_pUpdateProc =
                kQuad[(p.bAUS() ? 8 : 0) + (p.bOBD() ? 4 : 0) + (p.bScL() ? 2 : 0) + (p.bOPT() ? 1 : 0)];
            m_pDrawProc = &U::ExecuteDraw_Quad;
            break;
        case 3: {
            static const UpdateProc kLaser[8] = {
                &U::ExecuteUpdate_Laser<false, false, false>, &U::ExecuteUpdate_Laser<false, false, true>,
                &U::ExecuteUpdate_Laser<false, true, false>,  &U::ExecuteUpdate_Laser<false, true, true>,
                &U::ExecuteUpdate_Laser<true, false, false>,  &U::ExecuteUpdate_Laser<true, false, true>,
                &U::ExecuteUpdate_Laser<true, true, false>,   &U::ExecuteUpdate_Laser<true, true, true>,
            };
            m_pUpdateProc = kLaser[(p.bAUS() ? 4 : 0) + (p.bScL() ? 2 : 0) + (p.bOPT() ? 1 : 0)];
            m_pDrawProc = &U::ExecuteDraw_Laser;
            break;
        }
        case 4: {
            static const UpdateProc kPolyline[8] = {
                &U::ExecuteUpdate_Polyline<false, false, false>, &U::ExecuteUpdate_Polyline<false, false, true>,
                &U::ExecuteUpdate_Polyline<false, true, false>,  &U::ExecuteUpdate_Polyline<false, true, true>,
                &U::ExecuteUpdate_Polyline<true, false, false>,  &U::ExecuteUpdate_Polyline<true, false, true>,
                &U::ExecuteUpdate_Polyline<true, true, false>,   &U::ExecuteUpdate_Polyline<true, true, true>,
            };
            m_pUpdateProc = kPolyline[(p.bAUS() ? 4 : 0) + (p.bScL() ? 2 : 0) + (p.bOPT() ? 1 : 0)];
            m_pDrawProc = &U::ExecuteDraw_Polyline;
            break;
        }
        default: break;  // no shape: nothing to build or draw
    }
}

// Bytes one item takes in the frame's vertex buffer. These must equal vertices per item times
// stride in the matching builder and ExecuteDraw method: the laser's 288 is 8 times 36 and the
// polyline's 144 is 4 times 36. Too small a number would let a builder write past the buffer.
template <int R>
uint32_t BasicMassParticleUnit<R>::VertexBytesPerItem(uint32_t shape) {
    switch (shape) {
        case 0:
        case 1: return 64;
        case 2: return 208;
        case 3: return 288;
        case 4: return 144;
        default: return 0;  // no shape: nothing to draw
    }
}

// Fills the new item buffer, from the table on the first call and from last frame's buffer
// afterwards. prev is only read, so the two must not overlap.
template <int R>
void BasicMassParticleUnit<R>::StepItems(const MassStepContext& c, const MassParticleItem* prev,
                                         MassParticleItem* next, int count) {
    if (prev == nullptr) {
        for (int i = 0; i < count; ++i) {
            const MassParticleInitializeItem& r = c.Initialize[i];
            MassParticleItem& it = next[i];
            std::memset(&it, 0, sizeof it);
            it.State = kMassSleep;
            // RandomBits is cut from the low end into 1, 1, 3, 4 and 8 bits. The value 2665, for
            // example, gives ReverseU 1, ReverseV 0, GoalMode 2, CellRow 3 and CellOffset 5.
            it.ReverseU = r.RandomBits & 1u;
            it.ReverseV = (r.RandomBits >> 1) & 1u;
            it.GoalMode = (r.RandomBits >> 2) & 7u;
            it.CellRow = (r.RandomBits >> 5) & 15u;
            it.CellOffset = (r.RandomBits >> 9) & 0xFFu;
            it.Time = r.Time;
            it.RunTime = r.RunTime;
            it.GoalPoint = Load3(r.GoalPoint);
            it.PaletteOffset = 0.0f;
        }
        // The first call only sets items up; none is born or moved until the next one.
        return;
    }
    // A pause still needs the copy, since the items now live in a new buffer that would otherwise
    // hold nothing useful.
    if (c.Paused) {
        std::memcpy(static_cast<void*>(next), prev, sizeof(MassParticleItem) * size_t(count));
        return;
    }
    for (int i = 0; i < count; ++i) {
        next[i] = prev[i];
        next[i].Time += c.FrameStep;
        BasicMassItemControl<R>::Step(c, c.Initialize[i], next[i]);
    }
}

// Shared exit for a failed allocation. Setting the count to 0 matters as much as disabling the
// unit: later updates return early and the draw methods submit nothing, so the missing buffer is
// not read.
template <int R>
void BasicMassParticleUnit<R>::Fail() {
    if (m_pUnitInstance != nullptr && m_pUnitInstance->IsAlive()) m_pUnitInstance->SwitchToDisable();
    m_ItemCount = 0;
}

// Runs the frame in a fixed order: matrix and scale, new item buffer, step context, stepping, then
// vertices. The shape builders read m_pItems, m_UnitMatrix and m_GlobalScale, so these must be up
// to date before the last call.
template <int R>
void BasicMassParticleUnit<R>::ExecuteUpdate(const TimeParameter& time) {
    if (m_pUnitInstance == nullptr || m_pDrawWork == nullptr || m_pParameter == nullptr) return;
    UnitInstance& u = *m_pUnitInstance;
    (this->*m_pDrawWork->m_pTextureNoUpdateProc)(time);
    (this->*m_pDrawWork->m_pApplyDrawSRTProc)(m_UnitMatrix, u.GetWorldMatrix(), time);
    if (m_ItemCount == 0) return;
    if (R == kMassRevisionCurrent) u.GetGlobalScale(m_GlobalScale);
    // Rounds up to a multiple of 16: 300 bytes become 304, and 304 stay 304.
    const uint32_t bytes = (uint32_t(sizeof(MassParticleItem)) * uint32_t(m_ItemCount) + 15u) & ~15u;
    // Last frame's buffer is the source for this frame, so the pointer is saved before it is
    // replaced. That memory has to stay readable for one update after it was allocated.
    MassParticleItem* prev = m_pItems;
    m_pItems = static_cast<MassParticleItem*>(CacheAllocator::Allocate(bytes));
    if (m_pItems == nullptr) return Fail();

    const PackageInstance* package = u.GetPackage();
    MassStepContext c{};
    c.Parameter = m_pParameter;
    c.Initialize = m_pMassParticle->GetMassParticleInitializeItem();
    c.UnitMatrix = m_UnitMatrix;
    c.EmitterMatrix = m_pEmitterInstance != nullptr ? m_pEmitterInstance->GetWorldMatrix() : u.GetWorldMatrix();
    const Vector3 pivot = package != nullptr ? package->m_GlobalScale : Vector3::ONE;
    // Only the current revision lets the unit ignore the pivot scale while stepping. Start gets
    // the real pivot scale together with the flag, and OnInitializeItem decides what to do with
    // them.
    c.PackageScale = R == kMassRevisionCurrent && u.IsIgnorePivotScale() ? Vector3::ONE : pivot;
    c.Start.PivotScale = pivot;
    c.Start.IgnorePivotScale = u.IsIgnorePivotScale();
    c.Start.PackageRotation = package != nullptr ? package->m_GlobalRotation : Vector3::ZERO;
    u.GetBillboardRotation(c.Start.BillboardRotation);
    c.Start.DrawRotation = m_pDrawWork->m_Rotate;
    c.Start.DrawSize = m_pDrawWork->m_Size;
    if (R == kMassRevision4305) u.GetGlobalScale(c.Start.GlobalScale);
    else c.Start.GlobalScale = m_GlobalScale;
    // Without engine data there is no noise source, and Update_VectorField then leaves the
    // velocity alone.
    c.Noise = Engine::m_pWorkData != nullptr ? &Engine::m_pWorkData->perlin : nullptr;
    c.FrameStep = time.deltaFrame;
    c.KillEmission = m_KillEmission;
    c.Paused = package != nullptr && package->m_StepIsZero != 0;
    StepItems(c, prev, m_pItems, m_ItemCount);

    const uint32_t perItem = VertexBytesPerItem(m_pParameter->DTyp);
    if (perItem == 0) return;  // a shape kind without a builder draws nothing
    void* vertices = CacheAllocator::Allocate(perItem * uint32_t(m_ItemCount));
    // DTyp is 4 or less by now, because other kinds gave 0 bytes and returned, so the last case
    // covers exactly 3 and 4.
    void** slot = m_pParameter->DTyp == 2 ? &m_Vertices.QuadVertices
                  : m_pParameter->DTyp <= 1 ? &m_Vertices.LineVertices
                                            : &m_Vertices.StripVertices;
    *slot = vertices;
    if (vertices == nullptr) return Fail();
    if (m_pUpdateProc != nullptr) (this->*m_pUpdateProc)(time);
}

// Colour at a frame from four keys placed at CoF[0] to CoF[3], held flat before the first and
// after the last. With keys at 0, 10, 20 and 30, frame 15 is halfway between the second and third
// colours. The draw colour is multiplied in after the blend.
template <int R>
void BasicMassParticleUnit<R>::GetSourceColor(Vector4& out, int frame, const MassParticleParameter& p,
                                              const float (&span)[3], const Vector4& modulate) {
    auto key = [&](int k) { return Vector4{p.Color[k][0], p.Color[k][1], p.Color[k][2], p.Color[k][3]}; };
    auto blend = [&](int k, float t) {
        const Vector4 a = key(k), b = key(k + 1);
        return Vector4{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    };
    Vector4 c;
    if (frame < p.CoF[0]) c = key(0);
    else if (frame < p.CoF[1]) c = blend(0, float(frame - p.CoF[0]) / span[0]);
    else if (frame < p.CoF[2]) c = blend(1, float(frame - p.CoF[1]) / span[1]);
    else if (frame < p.CoF[3]) c = blend(2, float(frame - p.CoF[2]) / span[2]);
    else c = key(3);
    out = {c.x * modulate.x, c.y * modulate.y, c.z * modulate.z, c.w * modulate.w};
}

// Finds the tail point of a streak. L is the whole path so far or just the last step, and is kept
// between the two limits; a maxLength of 0 means no upper limit. With limits 2 and 5, an L of 1
// puts the tail 2 behind the item and an L of 8 puts it 5 behind. At 3 the travel form goes 3 back
// along Direction, while the step form returns the previous position itself.
template <int R>
template <bool ByTravel>
void BasicMassParticleUnit<R>::LengthCompute(Vector3& out, const MassParticleItem& item, float minLength,
                                             float maxLength) {
    const float L = ByTravel ? item.Travel : item.StepLength;
    if (L <= 0.001f) out = item.PrevPosition;
    else if (L < minLength) out = item.Position + item.Direction * minLength;
    else if (maxLength > 0.0f && L > maxLength) out = item.Position + item.Direction * maxLength;
    else out = ByTravel ? item.Position + item.Direction * L : item.PrevPosition;
}

// ---- shapes

template <int R>
Vector3 BasicMassParticleUnit<R>::PackageScaleVector() const {
    // A unit without a package gets a scale of one, so the products in the builders are unchanged;
    // PackageAngles returns zero for the same reason.
    const PackageInstance* package = m_pUnitInstance != nullptr ? m_pUnitInstance->GetPackage() : nullptr;
    return package != nullptr ? package->m_GlobalScale : Vector3::ONE;
}

template <int R>
Vector3 BasicMassParticleUnit<R>::PackageAngles() const {
    const PackageInstance* package = m_pUnitInstance != nullptr ? m_pUnitInstance->GetPackage() : nullptr;
    return package != nullptr ? package->m_GlobalRotation : Vector3::ZERO;
}

// Picks the texture cell for a quad and returns its corners, with 32767 standing for the full
// texture. On a 4 by 2 grid with TCAI 4, Time 20 and offset 0, the cell is 5: column 1, row 1, so
// u runs from 8191 to 16383 and v from 16383 to 32767.
template <int R>
void BasicMassParticleUnit<R>::CellCorners(UVResult& out, const MassParticleItem& item, const MassParticleParameter& p) {
    // A grid the data leaves at 0 counts as one cell.
    const int across = p.TCDU != 0 ? p.TCDU : 1, down = p.TCDV != 0 ? p.TCDV : 1;
    int64_t number = item.CellOffset;
    if (p.TCAI != 0) number += FloatToInteger<int>(item.Time / float(p.TCAI));
    const int16_t cell = int16_t(number);
    const int16_t column = int16_t(cell % across);
    const int16_t row = p.bTAO() ? int16_t(item.CellRow) : int16_t((cell / across) % down);
    const int rU = item.ReverseU, rV = item.ReverseV;
    // A flip swaps the two edges of the cell: with rU = 1 the first u comes from column + 1 and
    // the second from column, so the cell stays the same and only its direction changes.
    const int16_t u1 = int16_t((column + rU) * 32767 / across), v1 = int16_t((row + rV) * 32767 / down);
    const int16_t u2 = int16_t((column + 1 - rU) * 32767 / across), v2 = int16_t((row + 1 - rV) * 32767 / down);
    // Only the current revision turns the cell.
    BasicMassItemControl<R>::UVConvert(R == kMassRevisionCurrent ? p.UVTp : 0u, u1, v1, u2, v2, out);
}

// Writes four vertices per item for DTyp 2. The four share one position and carry their corner
// offset and rotation beside it, so the corners are not expanded here.
template <int R>
template <bool AUS, bool OBD, bool ScL, bool OPT>
void BasicMassParticleUnit<R>::ExecuteUpdate_Quad(const TimeParameter& time) {
    const MassParticleParameter& p = *m_pParameter;
    UnitInstance& u = *m_pUnitInstance;
    const Vector3 K = PackageScaleVector(), P = PackageAngles(), U = m_pDrawWork->m_Rotate;
    Vector3 offset = Vector3::ZERO;
    if (R == kMassRevisionCurrent && p.bLSC())
        offset = Translation(p.bPLS() && m_pEmitterInstance != nullptr ? m_pEmitterInstance->GetWorldMatrix()
                                                                        : m_UnitMatrix);
    Vector4 drawColor;
    ApplyDrawColor(drawColor, u.GetColor(), time);

    // The factors hold just the scale that was not baked in at birth. Revision 3903 bakes nothing
    // and always takes the package scale; 4305 needs both scales only with AUS and OPT; the
    // current revision adds the global scale with AUS and the package scale with OPT.
    float sx = 1.0f, sy = 1.0f;
    if (R == kMassRevisionCurrent) {
        if (AUS) sx *= m_GlobalScale.x, sy *= m_GlobalScale.y;
        if (OPT) sx *= K.x, sy *= K.y;
    } else if (R == kMassRevision4305) {
        if (AUS && OPT) {
            Vector3 h;
            u.GetGlobalScale(h);
            sx = h.x * K.x, sy = h.y * K.y;
        }
    } else {
        sx = K.x, sy = K.y;
        if (AUS) {
            Vector3 z;
            u.GetGlobalScale(z);
            (this->*m_pDrawWork->m_pApplyDrawSizeProc)(z, time);
            sx *= z.x, sy *= z.y;
        }
    }
    // The same split applies to rotation: this stays zero for items whose rotation
    // OnInitializeItem has already combined with the surroundings.
    Vector3 turn = Vector3::ZERO;
    if (R == kMassRevision3903) {
        if (!OBD) {
            Vector3 b;
            u.GetBillboardRotation(b);
            turn = {b.x, b.y, b.z + P.z};
        }
    } else if (OPT) {
        if (OBD) turn = p.bIPR() ? Vector3::ZERO : Vector3{0.0f, 0.0f, U.z - P.z};
        else turn = p.bIPR() ? U : U - P;
    }

    auto* out = static_cast<SimpleVertex*>(m_Vertices.QuadVertices);
    // Passing the pivot mode as a type fixes the choice at compile time, so each version of the
    // loop contains one corner formula.
    auto items = [&](auto fixedPivot) {
        constexpr bool kFixedPivot = decltype(fixedPivot)::value;
        for (int i = 0; i < m_ItemCount; ++i) {
            const MassParticleItem& it = m_pItems[i];
            SimpleVertex* v = out + 4 * i;
            // With ScL the x scale stands for every axis, so y and z are not tested. A hidden item
            // still fills its slot, because the index pattern counts on item i starting at vertex
            // 4 * i.
            const bool shown =
                it.State == kMassRun && it.Scale.x > 0.0f && (ScL || (it.Scale.y > 0.0f && it.Scale.z > 0.0f));
            if (!shown) {
                // Position and corner only: the triangles collapse to the origin.
                for (int k = 0; k < 4; ++k) std::memset(&v[k], 0, offsetof(SimpleVertex, m_DepthBias));
                continue;
            }
            const int frame = FloatToInteger<int>(R == kMassRevisionCurrent ? it.ColorTimeScale * it.RunTime
                                                                            : it.RunTime);
            Vector4 c;
            GetSourceColor(c, frame, p, m_ColorSpan, drawColor);
            VertexColor colour;
            ConvertColor(colour, c);
            UVResult uv;
            CellCorners(uv, it, p);
            const float Sx = it.Scale.x, Sy = ScL ? it.Scale.x : it.Scale.y;
            float x0, x1, y0, y1;
            // With a fixed pivot the item's scale changes the size but not the pivot offset:
            // factor 1, BPOX 0.5 and scale 2 give -1.5 to 2.5. Otherwise the offset grows as well:
            // BPOX 0.5, BSZX 1 and scale 2 give 0 to 4.
            if (kFixedPivot) {
                const float h = ScL ? sx * it.Scale.x : sy * it.Scale.y;
                x0 = sx * p.BPOX - sx * Sx, x1 = sx * p.BPOX + sx * Sx;
                y0 = sy * p.BPOY - h, y1 = sy * p.BPOY + h;
            } else {
                x0 = (2.0f * p.BPOX - p.BSZX) * (sx * Sx), x1 = (2.0f * p.BPOX + p.BSZX) * (sx * Sx);
                y0 = (2.0f * p.BPOY - p.BSZY) * (sy * Sy), y1 = (2.0f * p.BPOY + p.BSZY) * (sy * Sy);
            }
            // The corner order, y1 pair first and then y0 pair, has to match the corner order of
            // UVConvertImpl and the indices in CreateGeometry_Quad.
            const float cx[4] = {x0, x1, x0, x1}, cy[4] = {y1, y1, y0, y0};
            const Vector3 at = it.Position + offset, r = it.Rotation + turn;
            for (int k = 0; k < 4; ++k) {
                SimpleVertex& w = v[k];
                w.m_Position[0] = at.x, w.m_Position[1] = at.y, w.m_Position[2] = at.z;
                w.m_CornerX = cx[k], w.m_CornerY = cy[k];
                w.m_PaletteOffset = it.PaletteOffset;
                w.m_Rotate[0] = r.x, w.m_Rotate[1] = r.y, w.m_Rotate[2] = r.z;
                w.m_U = uint16_t(uv.uv[k][0]), w.m_V = uint16_t(uv.uv[k][1]);
                w.m_Color = colour;
            }
        }
    };
    if (p.bPAS()) items(std::true_type{});
    else items(std::false_type{});
}

// Writes a segment per item from its position to the tail point found by LengthCompute. V gathers
// the scale for the length limits, by the same revision rules as the quad's size factors.
template <int R>
template <bool AUS, bool OPT, bool Fade>
void BasicMassParticleUnit<R>::ExecuteUpdate_Line(const TimeParameter& time) {
    const MassParticleParameter& p = *m_pParameter;
    UnitInstance& u = *m_pUnitInstance;
    Vector4 drawColor;
    ApplyDrawColor(drawColor, u.GetColor(), time);
    const Vector3 K = PackageScaleVector();
    Vector3 V = Vector3::ONE;
    if (R == kMassRevisionCurrent) {
        V = Mul(AUS ? m_GlobalScale : Vector3::ONE, OPT ? K : Vector3::ONE);
    } else if (R == kMassRevision3903) {
        V = K;
        if (AUS) {
            Vector3 h;
            u.GetGlobalScale(h);
            (this->*m_pDrawWork->m_pApplyDrawSizeProc)(h, time);
            V = Mul(h, K);
        }
    } else if (AUS && OPT) {
        Vector3 h;
        u.GetGlobalScale(h);
        V = Mul(h, K);
    }
    // Length limits are single numbers, so the largest axis of the scale stands for the whole: a
    // scale of (1, 3, 2) multiplies LMin and LMax by 3.
    float s = V.y > V.x ? V.y : V.x;
    s = V.z > s ? V.z : s;
    const float minLength = s * p.LMin, maxLength = s * p.LMax;
    Vector3 offset = Vector3::ZERO;
    if (R == kMassRevisionCurrent && p.bLSC())
        offset = Translation(p.bPLS() && m_pEmitterInstance != nullptr ? m_pEmitterInstance->GetWorldMatrix()
                                                                        : m_UnitMatrix);
    using LengthProc = void (*)(Vector3&, const MassParticleItem&, float, float);
    static const LengthProc pLengthComputeTbl[2] = {&LengthCompute<false>, &LengthCompute<true>};
    const LengthProc length = pLengthComputeTbl[p.bLA() ? 1 : 0];

    auto* out = static_cast<LineVertex*>(m_Vertices.LineVertices);
    for (int i = 0; i < m_ItemCount; ++i) {
        const MassParticleItem& it = m_pItems[i];
        LineVertex* v = out + 2 * i;
        // Both ends at the origin make a segment of no length, which keeps the slot without
        // showing anything.
        if (it.State != kMassRun || !(it.Scale.x > 0.0f && it.Scale.y > 0.0f && it.Scale.z > 0.0f)) {
            for (int k = 0; k < 2; ++k) v[k].m_Position[0] = v[k].m_Position[1] = v[k].m_Position[2] = 0.0f;
            continue;
        }
        const int frame =
            FloatToInteger<int>(R == kMassRevisionCurrent ? it.ColorTimeScale * it.RunTime : it.RunTime);
        Vector4 c;
        GetSourceColor(c, frame, p, m_ColorSpan, drawColor);
        VertexColor colour;
        ConvertColor(colour, c);
        Vector3 far;
        length(far, it, minLength, maxLength);
        const Vector3 near = it.Position + offset;
        v[0].m_Position[0] = near.x, v[0].m_Position[1] = near.y, v[0].m_Position[2] = near.z;
        v[1].m_Position[0] = far.x, v[1].m_Position[1] = far.y, v[1].m_Position[2] = far.z;
        v[0].m_Color = colour;
        v[1].m_Color = colour;
        // For DTyp 1 the far end is fully transparent, so the line fades out along its length.
        if (Fade) v[1].m_Color.a = 0;
        v[0].m_Parameters = RenderParameterShape{{0, 0, 0, 0}};
        v[1].m_Parameters = RenderParameterShape{{0, 0, 0, 0}};
    }
}

// Like CellCorners, but in units of 1000 for the full texture and driven by RunTime instead of
// Time. On a grid 4 across, column 1 runs from 250 to 500.
template <int R>
void BasicMassParticleUnit<R>::StripCellCorners(UVResult& out, const MassParticleItem& item,
                                                const MassParticleParameter& p) {
    const int across = p.TCDU != 0 ? p.TCDU : 1, down = p.TCDV != 0 ? p.TCDV : 1;
    int64_t number = item.CellOffset;
    if (p.TCAI != 0) number += FloatToInteger<int>(item.RunTime) / int(p.TCAI);
    const int16_t cell = int16_t(number);
    const int16_t column = int16_t(cell % across);
    const int16_t row = p.bTAO() ? int16_t(item.CellRow) : int16_t((cell / across) % down);
    const int rU = item.ReverseU, rV = item.ReverseV;
    const int16_t u1 = int16_t(1000 * (column + rU) / across), v1 = int16_t(1000 * (row + rV) / down);
    const int16_t u2 = int16_t(1000 * (column + 1 - rU) / across), v2 = int16_t(1000 * (row + 1 - rV) / down);
    BasicMassItemControl<R>::UVConvert(R == kMassRevisionCurrent ? p.UVTp : 0u, u1, v1, u2, v2, out);
}

// Maps -1 to 0 and 1 to 255. Values beyond that wrap instead of stopping at the ends: 3 gives 510,
// which is stored as 254.
template <int R>
uint8_t BasicMassParticleUnit<R>::PaletteByte(float paletteOffset) {
    return uint8_t(FloatToInteger<uint32_t>(127.5f + 127.5f * paletteOffset) & 0xFFu);
}

// Writes a flat ribbon of four vertices per item, from the item's position to its tail and turned
// about its direction to face the eye. wf is the extra width factor and L the factor for the
// length limits.
template <int R>
template <bool AUS, bool ScL, bool OPT>
void BasicMassParticleUnit<R>::ExecuteUpdate_Polyline(const TimeParameter& time) {
    const MassParticleParameter& p = *m_pParameter;
    UnitInstance& u = *m_pUnitInstance;
    const Vector3 K = PackageScaleVector(), Z = m_pDrawWork->m_Size;
    auto largest = [](const Vector3& v) {
        const float m = v.y > v.x ? v.y : v.x;
        return v.z > m ? v.z : m;
    };
    Vector3 offset = Vector3::ZERO;
    if (R == kMassRevisionCurrent && p.bLSC())
        offset = Translation(p.bPLS() && m_pEmitterInstance != nullptr ? m_pEmitterInstance->GetWorldMatrix()
                                                                        : m_UnitMatrix);
    float wf = 1.0f, L = 1.0f;
    if (R == kMassRevisionCurrent) {
        if (AUS) {
            const Vector3 G = Mul(m_GlobalScale, u.IsIgnorePivotScale() ? Vector3::ONE : K);
            if (p.bOPT()) wf = G.x;
            L = largest(G) * largest(Z);
        } else {
            L = largest(K) * largest(Z);
        }
    } else if (R == kMassRevision4305) {
        if (AUS) {
            Vector3 h;
            u.GetGlobalScale(h);
            const Vector3 G = Mul(h, K);
            if (p.bOPT()) wf = G.x;
            L = largest(G);
        } else {
            L = largest(K);
        }
    } else {
        Vector3 G = K;
        if (p.bAUS()) {
            Vector3 h;
            u.GetGlobalScale(h);
            (this->*m_pDrawWork->m_pApplyDrawSizeProc)(h, time);
            G = Mul(h, K);
        }
        wf = G.x;
        L = largest(G);
    }
    Vector4 drawColor;
    ApplyDrawColor(drawColor, u.GetColor(), time);
    const float minLength = L * p.LMin, maxLength = L * p.LMax;
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    const Vector3 eye = r != nullptr && r->m_pCameraPosition != nullptr ? *r->m_pCameraPosition : Vector3::ZERO;
    using LengthProc = void (*)(Vector3&, const MassParticleItem&, float, float);
    static const LengthProc pLengthComputeTbl[2] = {&LengthCompute<false>, &LengthCompute<true>};
    const LengthProc length = pLengthComputeTbl[p.bLA() ? 1 : 0];

    auto* out = static_cast<VertexShape<1>*>(m_Vertices.StripVertices);
    for (int i = 0; i < m_ItemCount; ++i) {
        const MassParticleItem& it = m_pItems[i];
        VertexShape<1>* v = out + 4 * i;
        // Width comes from the x scale alone, so y is tested only without ScL, and z not at all.
        if (it.State != kMassRun || !(it.Scale.x > 0.0f) || (!ScL && !(it.Scale.y > 0.0f))) {
            for (int k = 0; k < 4; ++k) {
                v[k].m_Position[0] = v[k].m_Position[1] = v[k].m_Position[2] = 0.0f;
                v[k].m_Parameters = RenderParameterShape{{0, 0, 0, 0}};
            }
            continue;
        }
        const int frame =
            FloatToInteger<int>(R == kMassRevisionCurrent ? it.ColorTimeScale * it.RunTime : it.RunTime);
        Vector4 c;
        GetSourceColor(c, frame, p, m_ColorSpan, drawColor);
        VertexColor colour;
        ConvertColor(colour, c);
        const RenderParameterShape palette{{0, PaletteByte(it.PaletteOffset), 0, 0}};
        UVResult uv;
        StripCellCorners(uv, it, p);
        Vector3 tail;
        length(tail, it, minLength, maxLength);
        const Vector3 head = it.Position + offset;
        // Perpendicular to both the view ray and the direction, so the ribbon shows its full width
        // to the camera. Scale.x is the full width, hence the half on each side.
        const Vector3 s = Vector3::Cross(head - eye, it.Direction);
        // A null cross product gives a zero side through the finite estimate.
        const Vector3 side = s * (BitInvSqrt(Vector3::LengthSq(s)) * (0.5f * it.Scale.x * wf));
        const Vector3 at[4] = {head - side, head + side, tail - side, tail + side};
        // The minus side of each pair takes the right-hand UV corner and the plus side the
        // left-hand one.
        static constexpr int kCorner[4] = {1, 0, 3, 2};
        for (int k = 0; k < 4; ++k) {
            VertexShape<1>& w = v[k];
            w.m_Position[0] = at[k].x, w.m_Position[1] = at[k].y, w.m_Position[2] = at[k].z;
            w.m_Color = colour;
            w.m_Parameters = palette;
            w.m_Uv.m_UvSet[0].m_UV[0] = uv.uv[kCorner[k]][0];
            w.m_Uv.m_UvSet[0].m_UV[1] = uv.uv[kCorner[k]][1];
        }
    }
}

// Writes eight vertices per item: a front cap, the body and a back cap, as four pairs across the
// beam. wx scales the width, wy the cap length, and L the limits passed to LengthCompute.
template <int R>
template <bool AUS, bool ScL, bool OPT>
void BasicMassParticleUnit<R>::ExecuteUpdate_Laser(const TimeParameter& time) {
    const MassParticleParameter& p = *m_pParameter;
    UnitInstance& u = *m_pUnitInstance;
    const Vector3 K = PackageScaleVector(), Z = m_pDrawWork->m_Size;
    auto largest = [](const Vector3& v) {
        const float m = v.y > v.x ? v.y : v.x;
        return v.z > m ? v.z : m;
    };
    Vector3 offset = Vector3::ZERO;
    if (R == kMassRevisionCurrent && p.bLSC())
        offset = Translation(p.bPLS() && m_pEmitterInstance != nullptr ? m_pEmitterInstance->GetWorldMatrix()
                                                                        : m_UnitMatrix);
    float wx = 1.0f, wy = 1.0f, L = 1.0f;
    if (R == kMassRevisionCurrent) {
        const bool ignore = u.IsIgnorePivotScale();
        const Vector3 G = Mul(m_GlobalScale, ignore ? Vector3::ONE : K);
        if (AUS && p.bOPT()) wx = G.x, wy = G.y;
        L = largest(AUS ? G : ignore ? m_GlobalScale : K) * largest(Z);
    } else if (R == kMassRevision4305) {
        Vector3 G = K;
        if (AUS) {
            Vector3 h;
            u.GetGlobalScale(h);
            G = Mul(h, K);
            if (p.bOPT()) wx = G.x, wy = G.y;
        }
        L = largest(G);
    } else {
        Vector3 G = K;
        if (p.bAUS()) {
            Vector3 h;
            u.GetGlobalScale(h);
            (this->*m_pDrawWork->m_pApplyDrawSizeProc)(h, time);
            G = Mul(h, K);
        }
        wx = G.x, wy = G.y;
        L = largest(G);
    }
    Vector4 drawColor;
    ApplyDrawColor(drawColor, u.GetColor(), time);
    const float minLength = L * p.LMin, maxLength = L * p.LMax;
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    const Vector3 eye = r != nullptr && r->m_pCameraPosition != nullptr ? *r->m_pCameraPosition : Vector3::ZERO;
    using LengthProc = void (*)(Vector3&, const MassParticleItem&, float, float);
    static const LengthProc pLengthComputeTbl[2] = {&LengthCompute<false>, &LengthCompute<true>};
    const LengthProc length = pLengthComputeTbl[p.bLA() ? 1 : 0];

    auto* out = static_cast<VertexShape<1>*>(m_Vertices.StripVertices);
    for (int i = 0; i < m_ItemCount; ++i) {
        const MassParticleItem& it = m_pItems[i];
        VertexShape<1>* v = out + 8 * i;
        if (it.State != kMassRun || !(it.Scale.x > 0.0f) || (!ScL && !(it.Scale.y > 0.0f))) {
            for (int k = 0; k < 8; ++k) {
                v[k].m_Position[0] = v[k].m_Position[1] = v[k].m_Position[2] = 0.0f;
                v[k].m_Parameters = RenderParameterShape{{0, 0, 0, 0}};
            }
            continue;
        }
        const int frame =
            FloatToInteger<int>(R == kMassRevisionCurrent ? it.ColorTimeScale * it.RunTime : it.RunTime);
        Vector4 c;
        GetSourceColor(c, frame, p, m_ColorSpan, drawColor);
        VertexColor colour;
        ConvertColor(colour, c);
        const RenderParameterShape palette{{0, PaletteByte(it.PaletteOffset), 0, 0}};
        const float w = 0.5f * wx * it.Scale.x;
        // With ScL the caps are as long as half the beam's width; without it they take their own
        // length from the y scale.
        const float cap = ScL ? w : 0.5f * wy * it.Scale.y;
        UVResult uv;
        StripCellCorners(uv, it, p);
        // Both inner pairs use the middle of the cell, so the body has a constant v and each cap
        // shows one half of the cell. A cell from 0 to 500 gives 250.
        const int16_t midV = int16_t((int(uv.uv[0][1]) + int(uv.uv[2][1])) / 2);
        Vector3 tail;
        length(tail, it, minLength, maxLength);
        // Null cross products give zero offsets through the finite estimate.
        const Vector3 head = it.Position + offset, toHead = head - eye;
        const Vector3 s = Vector3::Cross(toHead, it.Direction);
        const Vector3 across = s * BitInvSqrt(Vector3::LengthSq(s));
        // Square to the view ray and pointing towards the tail, since Direction does. Subtracting
        // it carries the front cap ahead of the head, and adding its counterpart m carries the
        // back cap beyond the tail.
        const Vector3 n = Vector3::Cross(across, toHead);
        const Vector3 front = head - n * (cap * BitInvSqrt(Vector3::LengthSq(n)));
        const Vector3 m = Vector3::Cross(across, it.PrevPosition - eye);
        const Vector3 back = tail + m * (cap * BitInvSqrt(Vector3::LengthSq(m)));
        const Vector3 side = across * w;
        const Vector3 at[8] = {front - side, front + side, head - side, head + side,
                               tail - side,  tail + side,  back - side, back + side};
        const int16_t us[8] = {uv.uv[0][0], uv.uv[1][0], uv.uv[0][0], uv.uv[1][0],
                               uv.uv[2][0], uv.uv[3][0], uv.uv[2][0], uv.uv[3][0]};
        const int16_t vs[8] = {uv.uv[0][1], uv.uv[1][1], midV, midV, midV, midV, uv.uv[2][1], uv.uv[3][1]};
        for (int k = 0; k < 8; ++k) {
            VertexShape<1>& o = v[k];
            o.m_Position[0] = at[k].x, o.m_Position[1] = at[k].y, o.m_Position[2] = at[k].z;
            o.m_Color = colour;
            o.m_Parameters = palette;
            o.m_Uv.m_UvSet[0].m_UV[0] = us[k];
            o.m_Uv.m_UvSet[0].m_UV[1] = vs[k];
        }
    }
}

// Sends the frame's vertices off in groups, each with its own reservation and job. A false return
// can come after some groups were already pushed; those stay queued and the rest of the items are
// not drawn this time.
template <int R>
bool BasicMassParticleUnit<R>::DrawGroups(const uint8_t* source, uint32_t verticesPerItem, uint32_t stride,
                                          uint32_t indicesPerItem, GeometryProc proc) {
    Renderer::WorkData* w = Renderer::m_pWorkData;
    IJobProcessor* jobs = detail::Jobs();
    if (w == nullptr || jobs == nullptr || source == nullptr) return false;
    static_assert(alignof(Job) <= alignof(std::max_align_t), "the command buffer's slots are aligned for pointers");
    const uint32_t itemVertexBytes = verticesPerItem * stride, itemIndexBytes = indicesPerItem * 2u;
    int32_t left = m_ItemCount;
    uint32_t first = 0;
    while (left > 0) {
        const auto& set = Renderer::CurrentCacheSet();
        // A group is limited by kMaxGroupItems and by how many whole items each cache buffer
        // holds. If that comes to 300, then 1000 items go out as 300, 300, 300 and 100.
        uint32_t g = left < kMaxGroupItems ? uint32_t(left) : uint32_t(kMaxGroupItems);
        const uint32_t byVertex = set.m_VertexCache.m_BufferSize / itemVertexBytes;
        if (byVertex < g) g = byVertex;
        if (itemIndexBytes != 0 && set.m_IndexCache.m_BufferSize / itemIndexBytes < g)
            g = set.m_IndexCache.m_BufferSize / itemIndexBytes;
        // Buffers smaller than one item: no group ever fits, so stop before
        // taking command-buffer room for nothing, group after group.
        if (g == 0) return false;
        if (w->m_IsCacheFull) return false;
        Renderer::GeometryReservation at{};
        const bool reserved =
            itemIndexBytes != 0
                ? Renderer::ReserveGeometry(m_pShader, m_RenderState, m_TextureStateBlock, m_TextureStageMask, stride,
                                            g * itemVertexBytes, g * itemIndexBytes, g * verticesPerItem, at)
                : Renderer::ReserveVertexGeometry(m_pShader, m_RenderState, m_TextureStateBlock, stride,
                                                  g * itemVertexBytes, at);
        if (!reserved) return false;
        void* room = Renderer::AllocateCommandBuffer(uint32_t(sizeof(Job)));
        if (room == nullptr) return false;
        // The job is built in place in command-buffer memory, so this method neither owns nor
        // frees it.
        Job* job = ::new (room) Job(this);
        job->m_Proc = proc;
        job->m_Parameter.VertexDestination = at.m_pVertex;
        // first counts vertices, not items, so multiplying by the stride gives the byte offset of
        // the group.
        job->m_Parameter.SourceVertices = source + size_t(first) * stride;
        job->m_Parameter.IndexDestination =
            itemIndexBytes != 0 ? reinterpret_cast<uint16_t*>(at.m_pIndex) : nullptr;
        // Indices must start at the group's base vertex in the shared buffer; a draw without
        // indices has no use for it.
        job->m_Parameter.FirstVertex = itemIndexBytes != 0 ? uint16_t(at.m_BaseVertex) : uint16_t(0);
        job->m_Parameter.Count = int32_t(g);
        left -= int32_t(g);
        first += g * verticesPerItem;
        // Pushed last, once every field is set, because from here on the job belongs to the
        // processor.
        jobs->PushJob(job);
    }
    return true;
}

template <int R>
void BasicMassParticleUnit<R>::ExecuteDraw_Quad() {
    if (m_pParameter == nullptr || Renderer::m_pWorkData == nullptr) return;
    // The shader's rotation type is set before the item count is looked at, so it is set even when
    // there is nothing to draw.
    Renderer::SetupSimpleParticleRotationTypeBillboard(m_pParameter->bOBD());
    if (m_ItemCount <= 0) return;
    DrawGroups(static_cast<const uint8_t*>(m_Vertices.QuadVertices), 4, uint32_t(sizeof(SimpleVertex)), 6,
               &BasicMassParticleUnit::CreateGeometry_Quad);
}

template <int R>
void BasicMassParticleUnit<R>::ExecuteDraw_Line() {
    if (m_ItemCount <= 0) return;
    // Zero indices per item sends DrawGroups down the vertex-only reservation.
    DrawGroups(static_cast<const uint8_t*>(m_Vertices.LineVertices), 2, uint32_t(sizeof(LineVertex)), 0,
               &BasicMassParticleUnit::CreateGeometry_Line);
}

template <int R>
void BasicMassParticleUnit<R>::ExecuteDraw_Laser() {
    if (m_ItemCount <= 0) return;
    // The literal 36 is the stride and has to stay equal to sizeof(VertexShape<1>), which
    // CreateGeometry_Laser uses to copy the same vertices.
    DrawGroups(static_cast<const uint8_t*>(m_Vertices.StripVertices), 8, 36, 18,
               &BasicMassParticleUnit::CreateGeometry_Laser);
}

template <int R>
void BasicMassParticleUnit<R>::ExecuteDraw_Polyline() {
    if (m_ItemCount <= 0) return;
    DrawGroups(static_cast<const uint8_t*>(m_Vertices.StripVertices), 4, 36, 6,
               &BasicMassParticleUnit::CreateGeometry_Polyline);
}

// Copies each vertex whole and then overwrites its depth bias at the destination, so the builders
// can leave that field unset and the frame's source buffer stays unchanged. biasOffset depends on
// the layout; for strips it is the fourth position float.
template <int R>
void BasicMassParticleUnit<R>::CopyVertices(const DrawJobParameter& at, uint32_t verticesPerItem, uint32_t stride,
                                            uint32_t biasOffset) {
    const float bias = GetDepthBias();
    const uint32_t n = verticesPerItem * uint32_t(at.Count);
    for (uint32_t i = 0; i < n; ++i) {
        uint8_t* to = at.VertexDestination + size_t(i) * stride;
        std::memcpy(to, at.SourceVertices + size_t(i) * stride, stride);
        std::memcpy(to + biasOffset, &bias, sizeof bias);
    }
}

// Six indices per item, two triangles that share the edge between corners 1 and 2. With
// FirstVertex 0, item 1 gets 6, 5, 4, 7, 5, 6.
template <int R>
void BasicMassParticleUnit<R>::CreateGeometry_Quad(const DrawJobParameter& at) {
    for (int32_t k = 0; k < at.Count; ++k) {
        const uint16_t b = uint16_t(at.FirstVertex + 4 * k);
        const uint16_t six[6] = {uint16_t(b + 2), uint16_t(b + 1), b, uint16_t(b + 3), uint16_t(b + 1),
                                 uint16_t(b + 2)};
        std::memcpy(at.IndexDestination + 6 * k, six, sizeof six);
    }
    CopyVertices(at, 4, uint32_t(sizeof(SimpleVertex)), uint32_t(offsetof(SimpleVertex, m_DepthBias)));
}

template <int R>
void BasicMassParticleUnit<R>::CreateGeometry_Line(const DrawJobParameter& at) {
    CopyVertices(at, 2, uint32_t(sizeof(LineVertex)), uint32_t(offsetof(LineVertex, m_DepthBias)));
}

template <int R>
void BasicMassParticleUnit<R>::CreateGeometry_Laser(const DrawJobParameter& at) {
    // Three quads over vertices 0 to 3, 2 to 5 and 4 to 7. Neighbours share a pair, so eight
    // vertices are enough for the caps and the body.
    static constexpr uint8_t kBand[18] = {0, 1, 3, 3, 2, 0, 2, 3, 5, 5, 4, 2, 4, 5, 7, 7, 6, 4};
    for (int32_t k = 0; k < at.Count; ++k) {
        const uint16_t b = uint16_t(at.FirstVertex + 8 * k);
        for (int j = 0; j < 18; ++j) at.IndexDestination[18 * k + j] = uint16_t(b + kBand[j]);
    }
    CopyVertices(at, 8, uint32_t(sizeof(VertexShape<1>)), uint32_t(offsetof(VertexShape<1>, m_Position) + 3u * sizeof(float)));
}

template <int R>
void BasicMassParticleUnit<R>::CreateGeometry_Polyline(const DrawJobParameter& at) {
    for (int32_t k = 0; k < at.Count; ++k) {
        const uint16_t b = uint16_t(at.FirstVertex + 4 * k);
        // The vertices run in pairs, head then tail, so the outline goes 0, 1, 3, 2 and is cut
        // from 0 to 3.
        const uint16_t six[6] = {b, uint16_t(b + 1), uint16_t(b + 3), uint16_t(b + 3), uint16_t(b + 2), b};
        std::memcpy(at.IndexDestination + 6 * k, six, sizeof six);
    }
    CopyVertices(at, 4, uint32_t(sizeof(VertexShape<1>)), uint32_t(offsetof(VertexShape<1>, m_Position) + 3u * sizeof(float)));
}

// Instantiating the class does not instantiate its member templates, so both forms of
// LengthCompute are named separately to make them available to other source files.
#define MIRN_MASS_REVISION(R)                                                                                      \
    template class BasicMassParticleUnit<R>;                                                                       \
    template void BasicMassParticleUnit<R>::LengthCompute<false>(Vector3&, const MassParticleItem&, float, float); \
    template void BasicMassParticleUnit<R>::LengthCompute<true>(Vector3&, const MassParticleItem&, float, float);
MIRN_MASS_REVISION(kMassRevisionCurrent)
MIRN_MASS_REVISION(kMassRevision3903)
MIRN_MASS_REVISION(kMassRevision4305)
#undef MIRN_MASS_REVISION

}  // namespace MIRNCore
