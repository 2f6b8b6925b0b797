/*
 * Provides the part that the polyline modes share: reading the record, drawing the random factors,
 * computing side vectors, owning the work block and submitting the geometry. A mode's constructor
 * first runs the base constructor here, then calls TakeWork, and only after that installs its own
 * update procedure in the block. At draw time SubmitDraw sizes the buffers from the point count
 * and passes on the mode's geometry procedure, which must write exactly that many vertices and
 * indices. The macro at the end instantiates the shared template for each mode and vertex shape.
 */
#include "Core/Engine/Particle/PolylineParticleUnit.h"

#include <cstddef>
#include <type_traits>
#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Particle/GeometryJob.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"

namespace MIRNCore {

// Approximates 1 / sqrt(q) for q of zero or more, such as a sum of squares. For q = 4 the result
// is slightly below 0.5. For q = 0 it is about 2e19, large but finite, so a zero vector multiplied
// by it stays zero and does not become NaN.
float PolylineInvRoot(float q) {
    int32_t bits;
    // The bits are copied with memcpy because reading a float through an integer pointer would
    // break the language's aliasing rules.
    std::memcpy(&bits, &q, sizeof bits);
    // Halving the bit pattern roughly halves the exponent and the subtraction negates it, which
    // gives a first guess. It is done on unsigned values, where wrapping is defined.
    bits = int32_t(0x5F375A86u - uint32_t(bits >> 1));
    float y;
    std::memcpy(&y, &bits, sizeof y);
    // One Newton-Raphson step refines the guess. The result remains approximate, so vectors scaled
    // by it are only nearly of unit length.
    return (1.5f - ((q * 0.5f) * y) * y) * y;
}

namespace {

// The side vector of point i: d runs from the next point back to the previous.
Vector3 Difference(const Vector3* points, int count, int index) {
    // The ends fall back on the point itself. With four points, index 0 gives point 0 minus point
    // 1, index 2 gives point 1 minus point 3, and index 3 gives point 2 minus point 3. A single
    // point gives zero.
    const int prev = index == 0 ? index : index - 1;
    const int next = index == count - 1 ? index : index + 1;
    return points[prev] - points[next];
}

// Accepts a zero vector and returns it as zero, so the side vectors need no test for degenerate
// directions.
Vector3 Normalise(const Vector3& c) { return c * PolylineInvRoot(Vector3::Dot(c, c)); }

}  // namespace

PolylineParticleUnit::PolylineParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
    : ParticleUnit(unitInstance, particle) {
    // A particle that is missing, or has no polyline record, leaves this null. The mode
    // constructors and TakeWork check it and stop.
    m_pPolylineParticle = particle != nullptr ? particle->GetPolylineParticle() : nullptr;
    // Without a draw work block the unit is disabled and draws nothing from the generator.
    if (m_pPolylineParticle == nullptr || m_pDrawWork == nullptr) return;
    const Runtime::PolylineParticle& p = *m_pPolylineParticle;
    m_IsNotUVScaleByTransform = p.GetNotUVScaleByTransform() != 0;
    m_IsTexcoordReverseUV = p.GetTexcoordReverseUV() != 0;
    const RandomGenerator& random = *m_pRandom;
    // The random factors are all drawn from the unit's one generator, so this sequence is part of
    // the result: moving, adding or dropping a line changes every later value for the same seed.
    // Centre and edge factors are drawn even when the record has edge colours switched off.
    m_DistortionRandom = p.GetDistortion()->InitRandom(random);
    m_LengthRandom = p.GetLength()->InitRandom(random);
    m_SoftnessRandom = p.GetSoftness()->InitRandom(random);
    m_WidthRandom = p.GetWidth()->InitRandom(random);
    m_WidthHeadRandom = p.GetWidthHead()->InitRandom(random);
    m_WidthCenterRandom = p.GetWidthCenter()->InitRandom(random);
    m_WidthTailRandom = p.GetWidthTail()->InitRandom(random);
    p.GetColorHead()->InitRandom(random, m_ColorHeadRandom);
    p.GetColorCenter()->InitRandom(random, m_ColorCenterRandom);
    p.GetColorTail()->InitRandom(random, m_ColorTailRandom);
    p.GetColorEdgeHead()->InitRandom(random, m_ColorEdgeHeadRandom);
    p.GetColorEdgeCenter()->InitRandom(random, m_ColorEdgeCenterRandom);
    p.GetColorEdgeTail()->InitRandom(random, m_ColorEdgeTailRandom);
    // Chosen once from the record, so the vertex loops call through the pointer without testing
    // the axis type for each point.
    m_GetTangentProc =
        p.GetPolylineAxisType() != 0 ? &PolylineParticleUnit::GetTangent_Axis : &PolylineParticleUnit::GetTangent_Billboard;
}

// The evaluation is handed the generator, so a second call in the same update could advance it
// again. The update bodies call this once and reuse the product for head and tail.
float PolylineParticleUnit::GetWidth(const TimeParameter& time) const {
    return m_pPolylineParticle->GetWidth()->GetValue(time, m_WidthRandom, *m_pRandom);
}

// The incoming side vector is ignored and overwritten: each point depends only on its neighbours
// and the eye, so points can be taken in any order here.
void PolylineParticleUnit::GetTangent_Billboard(Vector3& side, const Vector3* points, int count, int index,
                                                const Vector3& eye) const {
    const Vector3 d = Difference(points, count, index);
    side = Normalise(Vector3::Cross(d, points[index] - eye));
}

// Removes from the incoming side vector its part along the line. With side (1, 0, 1) and d (0, 0,
// 1), u is (0, -1, 0) and the result (1, 0, 0). Since each result feeds the next point, the calls
// must run in order from the first; a side parallel to d gives zero.
void PolylineParticleUnit::GetTangent_Axis(Vector3& side, const Vector3* points, int count, int index,
                                           const Vector3&) const {
    const Vector3 d = Difference(points, count, index);
    const Vector3 u = Vector3::Cross(side, d);
    side = Normalise(Vector3::Cross(d, u));
}

// ---- the modes' shared part

template <typename Self, typename Vertex, typename Parameter, typename WorkBlock>
PolylineModeUnit<Self, Vertex, Parameter, WorkBlock>::PolylineModeUnit(UnitInstance* unitInstance,
                                                            const Interface::IParticle* particle)
    : PolylineParticleUnit(unitInstance, particle) {}

template <typename Self, typename Vertex, typename Parameter, typename WorkBlock>
PolylineModeUnit<Self, Vertex, Parameter, WorkBlock>::~PolylineModeUnit() {
    // The block belongs to this unit and came from InstanceAllocator in TakeWork, so it goes back
    // to the same allocator. It is null when the constructor stopped early.
    if (m_pWork != nullptr) InstanceAllocator::Delete(m_pWork);
    m_pWork = nullptr;
}

template <typename Self, typename Vertex, typename Parameter, typename WorkBlock>
bool PolylineModeUnit<Self, Vertex, Parameter, WorkBlock>::TakeWork(DrawProc draw) {
    // Refuses without disabling the unit; only a failed allocation below does that.
    if (m_pDrawWork == nullptr || m_pPolylineParticle == nullptr) return false;
    m_pWork = InstanceAllocator::New<Work>();
    if (m_pWork == nullptr) {
        if (m_pUnitInstance->IsAlive()) m_pUnitInstance->SwitchToDisable();
        return false;
    }
    // A placeholder, so that the pointer is callable even if the mode's constructor returns before
    // it installs its own procedure, as the on-binder mode does when it finds no binder.
    m_pWork->m_OnExecuteUpdateProc = &Self::OnUpdate_Hold;
    m_pWork->m_OnExecuteDrawProc = draw;
    // Identity with the half added: the strip's centred coordinates land on 0..1.
    for (TextureTransformParameter& t : m_pWork->m_TextureTransform.m_Parameters)
        t = TextureTransformParameter{1.0f, 0.0f, 0.0f, 0.5f, 0.0f, 1.0f, 0.0f, 0.5f};
    return true;
}

template <typename Self, typename Vertex, typename Parameter, typename WorkBlock>
template <uint32_t R>
bool PolylineModeUnit<Self, Vertex, Parameter, WorkBlock>::SubmitDraw(GeometryProc proc) {
    // Unsigned: no point wraps the index bytes past every buffer, so it is refused.
    const uint32_t p = m_PointCount;
    // R is the number of vertices across the band. Five points make four segments: 10 vertices and
    // 24 indices for R = 2, or 15 and 48 for R = 3. The geometry procedures write by the same
    // arithmetic.
    const uint32_t v = R * p;
    const uint32_t i = (R == 2 ? 6u : 12u) * (p - 1u);
    Parameter parameter{};
    // Only the axis mode's parameter type has these two fields, so the choice must be made at
    // compile time; a plain if would not compile for the other modes.
    if constexpr (std::is_same<Parameter, PolylineAxisDrawJobParameter<Vertex>>::value) {
        parameter.m_VertexCount = v;
        parameter.m_IndexCount = i;
    }
    return SubmitCommandBufferGeometry<Parameter, Self>(*this, self(), proc, parameter, uint32_t(sizeof(Vertex)), v, i);
}

// The on-axis and on-motion modes' draw procedures live with the rest of them.
template <int N>
using PolylineAxisMode = PolylineModeUnit<PolylineParticleUnit_OnAxis<VertexShape<N>>, VertexShape<N>,
                                          PolylineAxisDrawJobParameter<VertexShape<N>>,
                                          PolylineAxisWork<PolylineParticleUnit_OnAxis<VertexShape<N>>, N>>;

// The aliases only shorten the macro below. Each must repeat the exact template arguments of its
// mode's base, or the SubmitDraw lines would name a different class.
template <int N>
using PolylineMotionMode = PolylineModeUnit<PolylineParticleUnit_OnMotion<VertexShape<N>>, VertexShape<N>,
                                            PolylineDrawJobParameter<VertexShape<N>>,
                                            PolylineMotionWork<PolylineParticleUnit_OnMotion<VertexShape<N>>, N>>;

template <int N>
using PolylinePositionMode = PolylineModeUnit<PolylineParticleUnit_OnPosition<VertexShape<N>>, VertexShape<N>,
                                              PolylineDrawJobParameter<VertexShape<N>>,
                                              PolylinePositionWork<PolylineParticleUnit_OnPosition<VertexShape<N>>, N>>;

template <int N>
using PolylineParentMode = PolylineModeUnit<PolylineParticleUnit_OnParent<VertexShape<N>>, VertexShape<N>,
                                            PolylineDrawJobParameter<VertexShape<N>>,
                                            PolylineParentWork<PolylineParticleUnit_OnParent<VertexShape<N>>, N>>;

template <int N>
using PolylineBinderMode = PolylineModeUnit<PolylineParticleUnit_OnBinder<VertexShape<N>>, VertexShape<N>,
                                            PolylineDrawJobParameter<VertexShape<N>>,
                                            PolylineBinderWork<PolylineParticleUnit_OnBinder<VertexShape<N>>, N>>;

// Instantiating a class template does not instantiate its member templates, so both widths of
// SubmitDraw are listed separately after each class. A new mode needs all three entries.
#define TV2_POLYLINE_MODES(N)                                                                                   \
    template class PolylineModeUnit<PolylineParticleUnit_OnAxis<VertexShape<N>>, VertexShape<N>,                 \
                                    PolylineAxisDrawJobParameter<VertexShape<N>>,                               \
                                    PolylineAxisWork<PolylineParticleUnit_OnAxis<VertexShape<N>>, N>>;          \
    template bool PolylineAxisMode<N>::SubmitDraw<2>(PolylineAxisMode<N>::GeometryProc);                      \
    template bool PolylineAxisMode<N>::SubmitDraw<3>(PolylineAxisMode<N>::GeometryProc);                      \
    template class PolylineModeUnit<PolylineParticleUnit_OnMotion<VertexShape<N>>, VertexShape<N>,               \
                                    PolylineDrawJobParameter<VertexShape<N>>,                                   \
                                    PolylineMotionWork<PolylineParticleUnit_OnMotion<VertexShape<N>>, N>>;      \
    template bool PolylineMotionMode<N>::SubmitDraw<2>(PolylineMotionMode<N>::GeometryProc);                  \
    template bool PolylineMotionMode<N>::SubmitDraw<3>(PolylineMotionMode<N>::GeometryProc);                  \
    template class PolylineModeUnit<PolylineParticleUnit_OnParent<VertexShape<N>>, VertexShape<N>,               \
                                    PolylineDrawJobParameter<VertexShape<N>>,                                   \
                                    PolylineParentWork<PolylineParticleUnit_OnParent<VertexShape<N>>, N>>;      \
    template bool PolylineParentMode<N>::SubmitDraw<2>(PolylineParentMode<N>::GeometryProc);                  \
    template bool PolylineParentMode<N>::SubmitDraw<3>(PolylineParentMode<N>::GeometryProc);                  \
    template class PolylineModeUnit<PolylineParticleUnit_OnPosition<VertexShape<N>>, VertexShape<N>,             \
                                    PolylineDrawJobParameter<VertexShape<N>>,                                   \
                                    PolylinePositionWork<PolylineParticleUnit_OnPosition<VertexShape<N>>, N>>;  \
    template bool PolylinePositionMode<N>::SubmitDraw<2>(PolylinePositionMode<N>::GeometryProc);              \
    template bool PolylinePositionMode<N>::SubmitDraw<3>(PolylinePositionMode<N>::GeometryProc);              \
    template class PolylineModeUnit<PolylineParticleUnit_OnBinder<VertexShape<N>>, VertexShape<N>,               \
                                    PolylineDrawJobParameter<VertexShape<N>>,                                   \
                                    PolylineBinderWork<PolylineParticleUnit_OnBinder<VertexShape<N>>, N>>;      \
    template bool PolylineBinderMode<N>::SubmitDraw<2>(PolylineBinderMode<N>::GeometryProc);                  \
    template bool PolylineBinderMode<N>::SubmitDraw<3>(PolylineBinderMode<N>::GeometryProc);
// The numbers match the vertex shapes that the mode files instantiate; a new shape has to be added
// in both places to link.
TV2_POLYLINE_MODES(0)
TV2_POLYLINE_MODES(1)
TV2_POLYLINE_MODES(2)
TV2_POLYLINE_MODES(3)
TV2_POLYLINE_MODES(4)
TV2_POLYLINE_MODES(5)
TV2_POLYLINE_MODES(6)
#undef TV2_POLYLINE_MODES

}  // namespace MIRNCore
