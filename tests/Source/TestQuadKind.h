#pragma once
// A particle kind for tests: one axis-aligned quad per draw on the particle
// base, written through the geometry-cache protocol by its embedded job,
// with the strip vertex layout (position, colour, parameters, one
// coordinate set) padded to the requested stride.
#include <cstdint>

#include "Core/Engine/JobProcessor.h"
#include "Core/Engine/Particle/GeometryJob.h"
#include "Core/Engine/Particle/ParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"

namespace effects_test {

struct QuadDraw {
    MIRNCore::IShader* Shader;
    MIRNCore::RenderState State;
    const MIRNCore::TextureStateBlock* Textures;
    uint32_t TextureFlags;  // the stage mask: slots 0 to 7
    float Rect[4];          // x0, y0, x1, y1 in clip space
    uint32_t Stride = 36;
};

class TestQuadKind : public MIRNCore::ParticleUnit {
public:
    static constexpr uint32_t kVertexCount = 4;
    static constexpr uint32_t kIndexBytes = 6 * 2;
    static constexpr size_t kRingSize = 4096;
    explicit TestQuadKind(const QuadDraw& draw);
    // One submission of this unit; false when the protocol skipped it (or
    // it is the unit's second draw in the pass).
    bool Draw(MIRNCore::IJobProcessor& jobs);
    // A unit of its own per call (kept until kRingSize later calls), so
    // several quads of one pass all draw. The
    // processor must run the job before returning (as ImmediateJobs does);
    // a job left queued is reported as a skipped draw.
    static bool Draw(const QuadDraw& draw, MIRNCore::IJobProcessor& jobs);

    int m_Writes = 0;

private:
    void Write(const MIRNCore::DrawJobParameter& at);
    MIRNCore::JobQueue_CreateGeometry<MIRNCore::DrawJobParameter, TestQuadKind> m_Job;
    uint32_t m_Stride;
    float m_Rect[4];
};

// Runs every job at once, on the calling thread.
class ImmediateJobs : public MIRNCore::IJobProcessor {
public:
    void PushJob(MIRNCore::IJobQueue* job) override { job->Execute(); }
    void ExecuteSingleThread() override {}
    void ExecuteMultiThread() override {}
};

}  // namespace effects_test
