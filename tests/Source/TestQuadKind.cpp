#include "TestQuadKind.h"

#include <cstring>
#include <new>

namespace effects_test {
namespace {

struct StripVertex {
    float Position[4];
    int16_t Color[4];
    uint8_t Parameters[4];
    int16_t Uv[4];
};
static_assert(sizeof(StripVertex) == 36, "strip vertex with one coordinate pair");

// The job's record lives in the command buffer, like the real kinds' do.
class QuadJob : public MIRNCore::IJobQueue {
public:
    QuadJob(uint8_t* vertices, uint8_t* indices, uint32_t base, uint32_t stride, const float* rect)
        : m_pVertices(vertices), m_pIndices(indices), m_Base(base), m_Stride(stride) {
        std::memcpy(m_Rect, rect, sizeof m_Rect);
    }
    void Execute() override {
        const float x[4] = {m_Rect[0], m_Rect[2], m_Rect[2], m_Rect[0]};
        const float y[4] = {m_Rect[1], m_Rect[1], m_Rect[3], m_Rect[3]};
        const int16_t u[4] = {0, 1000, 1000, 0};
        const int16_t v[4] = {0, 0, 1000, 1000};
        for (uint32_t i = 0; i < 4; ++i) {
            uint8_t* out = m_pVertices + i * m_Stride;
            std::memset(out, 0, m_Stride);
            StripVertex vertex = {{x[i], y[i], 0, 0}, {1000, 1000, 1000, 1000}, {128, 128, 128, 0}, {u[i], v[i], 0, 0}};
            std::memcpy(out, &vertex, m_Stride < sizeof vertex ? m_Stride : sizeof vertex);
        }
        const uint16_t b = uint16_t(m_Base);
        const uint16_t indices[6] = {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 2), uint16_t(b + 3), b};
        std::memcpy(m_pIndices, indices, sizeof indices);
    }

private:
    uint8_t* m_pVertices;
    uint8_t* m_pIndices;
    uint32_t m_Base, m_Stride;
    float m_Rect[4];
};

}  // namespace

bool TestQuadKind::Draw(const QuadDraw& draw, MIRNCore::IJobProcessor& jobs) {
    // The record first: reserved geometry must always be written.
    void* record = MIRNCore::Renderer::AllocateCommandBuffer(sizeof(QuadJob));
    if (record == nullptr) return false;
    MIRNCore::Renderer::GeometryReservation at{};
    if (!MIRNCore::Renderer::ReserveGeometry(draw.Shader, draw.State, *draw.Textures, draw.TextureFlags, draw.Stride,
                                             kVertexCount * draw.Stride, kIndexBytes, kVertexCount, at))
        return false;
    jobs.PushJob(::new (record) QuadJob(at.m_pVertex, at.m_pIndex, at.m_BaseVertex, draw.Stride, draw.Rect));
    return true;
}

}  // namespace effects_test
