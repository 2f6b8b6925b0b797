#pragma once
// The second half of a particle draw: a job queued with the engine's job
// processor that writes the vertices and indices a draw reserved. Kinds that
// draw once per pass embed one in the unit and reuse it; the mass and
// polyline kinds take theirs from the render command buffer.
#include <cstddef>
#include <cstdint>

#include "Core/Engine/Engine.h"
#include "Core/Engine/JobProcessor.h"
#include "Core/Engine/Particle/GeometryJobQueue.h"
#include "Core/Engine/Particle/ParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"

namespace MIRNCore {

// Draws of a unit whose embedded job was already pushed in the pass.
extern uint32_t g_ParticleDoubleDrawCount;

namespace detail {
inline bool SecondDrawOfPass(bool pushed, uint32_t pass) {
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    if (!pushed || r == nullptr || pass != r->m_DrawPassSerial) return false;
    ++g_ParticleDoubleDrawCount;
#ifndef NDEBUG
    GlobalWork::Message("A particle unit was drawn twice in one draw pass; the second draw is skipped.\n");
#endif
    return true;
}
inline IJobProcessor* Jobs() {
    const Engine::WorkData* e = Engine::m_pWorkData;
    return e != nullptr ? e->parameter.pJobProcessor : nullptr;
}
}  // namespace detail

// The submission steps of an indexed kind with an embedded job: reserve n
// vertices of the stride and the indices, then queue the job. An embedded
// job holds one reservation: a second draw of the unit in one pass would
// leave the first span unwritten, so it reserves nothing. False: skipped.
template <typename U>
bool SubmitGeometry(ParticleUnit& unit, JobQueue_CreateGeometry<DrawJobParameter, U>& job,
                    typename JobQueue_CreateGeometry<DrawJobParameter, U>::Proc proc, uint32_t stride,
                    uint32_t vertexCount, uint32_t indexCount, IJobProcessor* processor = nullptr) {
    if (detail::SecondDrawOfPass(job.m_Pushed, job.m_Pass)) return false;
    IJobProcessor* jobs = processor != nullptr ? processor : detail::Jobs();
    if (jobs == nullptr) return false;
    Renderer::GeometryReservation at{};
    if (!Renderer::ReserveGeometry(unit.m_pShader, unit.m_RenderState, unit.m_TextureStateBlock,
                                   unit.m_TextureStageMask, stride, vertexCount * stride, indexCount * 2u, vertexCount,
                                   at))
        return false;
    job.m_Proc = proc;
    job.m_Parameter = DrawJobParameter{at.m_pVertex, at.m_pIndex, at.m_BaseVertex};
    job.m_Pass = Renderer::m_pWorkData->m_DrawPassSerial;
    job.m_Pushed = true;
    jobs->PushJob(&job);
    return true;
}

// The vertex-side-only form (the line kind).
template <typename U>
bool SubmitVertexGeometry(ParticleUnit& unit, JobQueue_CreateGeometry<DrawJobParameter, U>& job,
                          typename JobQueue_CreateGeometry<DrawJobParameter, U>::Proc proc, uint32_t stride,
                          uint32_t vertexCount) {
    if (detail::SecondDrawOfPass(job.m_Pushed, job.m_Pass)) return false;
    IJobProcessor* jobs = detail::Jobs();
    if (jobs == nullptr) return false;
    Renderer::GeometryReservation at{};
    if (!Renderer::ReserveVertexGeometry(unit.m_pShader, unit.m_RenderState, unit.m_TextureStateBlock, stride,
                                         vertexCount * stride, at))
        return false;
    job.m_Proc = proc;
    job.m_Parameter = DrawJobParameter{at.m_pVertex, nullptr, at.m_BaseVertex};
    job.m_Pass = Renderer::m_pWorkData->m_DrawPassSerial;
    job.m_Pushed = true;
    jobs->PushJob(&job);
    return true;
}

// The command-buffer form (mass and polyline kinds): a job of its own per
// draw, in the pass's command buffer, sized by the job's type; the
// reservation goes to the parameter's m_pVertex, m_pIndex and
// m_BaseVertexIndex, the kind's own fields come filled. False when the
// reservation or the job's room failed (the room then stays unwritten and no
// command of the pass covers it).
template <typename P, typename U>
bool SubmitCommandBufferGeometry(ParticleUnit& unit, U* owner, typename JobQueue_CreateGeometry<P, U>::Proc proc,
                                 const P& parameter, uint32_t stride, uint32_t vertexCount, uint32_t indexCount,
                                 IJobProcessor* processor = nullptr) {
    Renderer::GeometryReservation at{};
    IJobProcessor* jobs = processor != nullptr ? processor : detail::Jobs();
    if (jobs == nullptr) return false;
    if (!Renderer::ReserveGeometry(unit.m_pShader, unit.m_RenderState, unit.m_TextureStateBlock,
                                   unit.m_TextureStageMask, stride, vertexCount * stride, indexCount * 2u, vertexCount,
                                   at))
        return false;
    static_assert(alignof(JobQueue_CreateGeometry<P, U>) <= alignof(std::max_align_t),
                  "the command buffer's slots are aligned for pointers, not more");
    void* room = Renderer::AllocateCommandBuffer(uint32_t(sizeof(JobQueue_CreateGeometry<P, U>)));
    if (room == nullptr) return false;
    auto* job = ::new (room) JobQueue_CreateGeometry<P, U>(owner);
    job->m_Proc = proc;
    job->m_Parameter = parameter;
    job->m_Parameter.m_pVertex = reinterpret_cast<decltype(parameter.m_pVertex)>(at.m_pVertex);
    job->m_Parameter.m_pIndex = reinterpret_cast<decltype(parameter.m_pIndex)>(at.m_pIndex);
    job->m_Parameter.m_BaseVertexIndex = static_cast<decltype(parameter.m_BaseVertexIndex)>(at.m_BaseVertex);
    jobs->PushJob(job);
    return true;
}

}  // namespace MIRNCore
