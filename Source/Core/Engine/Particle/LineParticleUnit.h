#pragma once
// A line particle: one segment per unit from its transformed position along
// its base axis, tail colour at the start and head colour at the end; two
// vertices and no indices.
#include <cstdint>

#include "Core/Engine/Particle/GeometryJobQueue.h"
#include "Core/Engine/Particle/ParticleUnit.h"

namespace MIRNCore {

namespace Runtime {
class LineParticle;
}

// 32 bytes; the last four are never written.
struct LineVertex {
    float m_Position[3];
    float m_DepthBias;
    VertexColor m_Color;
    RenderParameterShape m_Parameters;
    uint8_t m_Unused[4];
};
static_assert(sizeof(LineVertex) == 32, "line vertex");

class LineParticleUnit : public ParticleUnit {
public:
    LineParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle);

    void ExecuteUpdate(const TimeParameter& time) override;
    void ExecuteDraw() override;
    void CreateGeometry(const DrawJobParameter& at);

    JobQueue_CreateGeometry<DrawJobParameter, LineParticleUnit> m_Job;
    VertexColor m_HeadColor = {0, 0, 0, 0}, m_TailColor = {0, 0, 0, 0};
    Vector3 m_Start = {0, 0, 0}, m_End = {0, 0, 0};
    const Runtime::LineParticle* m_pLineParticle = nullptr;
    float m_LengthRandom = 0.0f;
    float m_HeadColorRandom[5] = {}, m_TailColorRandom[5] = {};
    RenderParameterShape m_LineParameters = {{0, 0, 0, 0}};
};

}  // namespace MIRNCore
