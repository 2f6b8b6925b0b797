#pragma once
// A particle kind for tests: one axis-aligned quad per draw, written through
// the geometry-cache protocol by a job queued on the job processor, with
// the strip vertex layout (position, colour, parameters, one coordinate set)
// padded to the requested stride.
#include <cstdint>

#include "Core/Engine/JobProcessor.h"
#include "Core/Engine/Renderer/Renderer.h"

namespace effects_test {

struct QuadDraw {
    MIRNCore::IShader* Shader;
    MIRNCore::RenderState State;
    const MIRNCore::TextureStateBlock* Textures;
    uint32_t TextureFlags;
    float Rect[4];  // x0, y0, x1, y1 in clip space
    uint32_t Stride = 36;
};

class TestQuadKind {
public:
    static constexpr uint32_t kVertexCount = 4;
    static constexpr uint32_t kIndexBytes = 6 * 2;
    // False when the protocol skipped the draw.
    static bool Draw(const QuadDraw& draw, MIRNCore::IJobProcessor& jobs);
};

// Runs every job at once, on the calling thread.
class ImmediateJobs : public MIRNCore::IJobProcessor {
public:
    void PushJob(MIRNCore::IJobQueue* job) override { job->Execute(); }
    void ExecuteSingleThread() override {}
    void ExecuteMultiThread() override {}
};

}  // namespace effects_test
