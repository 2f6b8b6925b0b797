/*
 * Draws one two-vertex segment from the drawn position along the unit's base axis. ExecuteUpdate
 * works out both end points and both colours for the frame, and CreateGeometry, submitted by
 * ExecuteDraw, copies them into vertex memory with the current depth bias, so an update has to
 * come before the first draw. With no line data or no draw work, update and draw both do nothing.
 */
#include "Core/Engine/Particle/LineParticleUnit.h"

#include <cstddef>
#include <cstring>

#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Particle/GeometryJob.h"
#include "Core/Engine/Runtime/ParticleKinds.h"

namespace MIRNCore {

LineParticleUnit::LineParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
    : ParticleUnit(unitInstance, particle), m_Job(this) {
    m_pLineParticle = particle != nullptr ? particle->GetLineParticle() : nullptr;
    if (m_pLineParticle == nullptr || m_pDrawWork == nullptr) return;
    m_LengthRandom = m_pLineParticle->GetLength()->InitRandom(*m_pRandom);
    m_pLineParticle->GetColorHead()->InitRandom(*m_pRandom, m_HeadColorRandom);
    m_pLineParticle->GetColorTail()->InitRandom(*m_pRandom, m_TailColorRandom);
}

void LineParticleUnit::ExecuteUpdate(const TimeParameter& time) {
    if (m_pLineParticle == nullptr || m_pDrawWork == nullptr) return;
    UnitInstance& unit = *m_pUnitInstance;
    ApplyParameter(m_LineParameters, time);
    Vector4 c;
    ApplyDrawColor(c, unit.GetColor(), time);
    Vector4 head, tail;
    m_pLineParticle->GetColorHead()->GetValue(time, m_HeadColorRandom, *m_pRandom, &head.x);
    m_pLineParticle->GetColorTail()->GetValue(time, m_TailColorRandom, *m_pRandom, &tail.x);
    // Both gradients are multiplied by the same draw colour, so a draw alpha of 0.5 halves the
    // alpha at each end.
    head = {head.x * c.x, head.y * c.y, head.z * c.z, head.w * c.w};
    tail = {tail.x * c.x, tail.y * c.y, tail.z * c.z, tail.w * c.w};
    ConvertColor(m_HeadColor, head);
    ConvertColor(m_TailColor, tail);
    Matrix3x4 m;
    (this->*m_pDrawWork->m_pApplyDrawSRTProc)(m, unit.GetWorldMatrix(), time);
    Vector3 axis;
    unit.GetBaseAxis(axis, m);
    const float length = m_pLineParticle->GetLength()->GetValue(time, m_LengthRandom, *m_pRandom);
    // Row 3 is the translation of the matrix after the draw transform, so the segment starts where
    // that transform puts it, not at the unit's own world position.
    m_Start = m.Row(3);
    m_End = m_Start + axis * length;
}

void LineParticleUnit::ExecuteDraw() {
    if (m_pLineParticle == nullptr || m_pDrawWork == nullptr) return;
    SubmitVertexGeometry(*this, m_Job, &LineParticleUnit::CreateGeometry, uint32_t(sizeof(LineVertex)), 2);
}

void LineParticleUnit::CreateGeometry(const DrawJobParameter& at) {
    const float bias = GetDepthBias();
    const Vector3 p[2] = {m_Start, m_End};
    // The start takes the tail colour and the end takes the head colour; swapping one array alone
    // would turn the gradient round.
    const VertexColor c[2] = {m_TailColor, m_HeadColor};
    for (int i = 0; i < 2; ++i) {
        // Only the written fields: the last four bytes stay as they are.
        uint8_t* out = at.m_pVertex + i * sizeof(LineVertex);
        const float position[4] = {p[i].x, p[i].y, p[i].z, bias};
        std::memcpy(out + offsetof(LineVertex, m_Position), position, sizeof position);
        std::memcpy(out + offsetof(LineVertex, m_Color), &c[i], sizeof c[i]);
        std::memcpy(out + offsetof(LineVertex, m_Parameters), &m_LineParameters, sizeof m_LineParameters);
    }
}

}  // namespace MIRNCore
