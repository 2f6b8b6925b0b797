/*
 * Builds a particle unit from a QuadDraw and submits it through SubmitGeometry, with the unit's
 * embedded job and Write as the callback that fills in vertices and indices. The static Draw keeps
 * each unit in a ring and uses m_Writes to tell whether the write happened before it returned.
 */
#include "TestQuadKind.h"

#include <cstring>
#include <memory>
#include <vector>

namespace effects_test {
namespace {

struct StripVertex {
    float Position[4];
    int16_t Color[4];
    uint8_t Parameters[4];
    int16_t Uv[4];
};
static_assert(sizeof(StripVertex) == 36, "strip vertex with one coordinate pair");

}  // namespace

TestQuadKind::TestQuadKind(const QuadDraw& draw) : m_Job(this), m_Stride(draw.Stride) {
    m_pShader = draw.Shader;
    m_RenderState = draw.State;
    m_TextureStateBlock = *draw.Textures;
    m_TextureStageMask = uint8_t(draw.TextureFlags);
    std::memcpy(m_Rect, draw.Rect, sizeof m_Rect);
}

bool TestQuadKind::Draw(MIRNCore::IJobProcessor& jobs) {
    // Indices are 16-bit, so the byte size halves to a count of 6.
    return MIRNCore::SubmitGeometry(*this, m_Job, &TestQuadKind::Write, m_Stride, kVertexCount, kIndexBytes / 2, &jobs);
}

bool TestQuadKind::Draw(const QuadDraw& draw, MIRNCore::IJobProcessor& jobs) {
    // The pass's commands point at the unit's texture block, so units must
    // outlive the flush: a ring far larger than any test's pass.
    static std::vector<std::unique_ptr<TestQuadKind>> ring(kRingSize);
    static size_t next = 0;
    std::unique_ptr<TestQuadKind>& unit = ring[next];
    next = (next + 1) % kRingSize;
    // Frees the unit made kRingSize calls earlier, whose flush must be over by now.
    unit = std::make_unique<TestQuadKind>(draw);
    return unit->Draw(jobs) && unit->m_Writes == 1;
}

void TestQuadKind::Write(const MIRNCore::DrawJobParameter& at) {
    ++m_Writes;
    const float x[4] = {m_Rect[0], m_Rect[2], m_Rect[2], m_Rect[0]};
    const float y[4] = {m_Rect[1], m_Rect[1], m_Rect[3], m_Rect[3]};
    const int16_t u[4] = {0, 1000, 1000, 0};
    const int16_t v[4] = {0, 0, 1000, 1000};
    for (uint32_t i = 0; i < 4; ++i) {
        uint8_t* out = at.m_pVertex + i * m_Stride;
        std::memset(out, 0, m_Stride);
        StripVertex vertex = {{x[i], y[i], 0, 0}, {1000, 1000, 1000, 1000}, {128, 128, 128, 0}, {u[i], v[i], 0, 0}};
        // A shorter stride cuts the vertex off, a longer one keeps the zeros from memset as
        // padding.
        std::memcpy(out, &vertex, m_Stride < sizeof vertex ? m_Stride : sizeof vertex);
    }
    const uint16_t b = uint16_t(at.m_BaseVertex);
    // Two triangles sharing the 0-2 diagonal; base vertex 4 gives 4, 5, 6, 6, 7, 4.
    const uint16_t indices[6] = {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 2), uint16_t(b + 3), b};
    std::memcpy(at.m_pIndex, indices, sizeof indices);
}

}  // namespace effects_test
