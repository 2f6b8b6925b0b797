#pragma once
// The vertex layout of the shape, trail and polyline kinds: N texture UV
// sets (0 to 6), two sets to an attribute; with N = 0 four bytes that no
// attribute reads follow the parameters.
#include <cstddef>
#include <cstdint>

#include "Core/Engine/Particle/ParticleUnit.h"

namespace MIRNCore {

// Two UV sets, u and v of each times 1000.
struct VertexUvPair {
    int16_t m_UV[4];
};

namespace detail {
template <int Pairs>
struct VertexShapeUv {
    VertexUvPair m_UvSet[Pairs];
};
template <>
struct VertexShapeUv<0> {
    uint8_t m_Unread[4];
};
}  // namespace detail

template <int N>
struct VertexShape {
    static_assert(N >= 0 && N <= 6, "six UV sets at most");
    static constexpr int kUvSetCount = N;
    static constexpr int kUvPairCount = (N + 1) / 2;

    float m_Position[4];  // x, y, z, depth bias
    VertexColor m_Color;
    RenderParameterShape m_Parameters;
    detail::VertexShapeUv<kUvPairCount> m_Uv;
};

#define TV2_VERTEX_SHAPE_LAYOUT(N, Stride)                                                         \
    static_assert(sizeof(VertexShape<N>) == (Stride), "VertexShape stride");                      \
    static_assert(offsetof(VertexShape<N>, m_Color) == 16, "IN_Color at 16");                     \
    static_assert(offsetof(VertexShape<N>, m_Parameters) == 24, "IN_Parameters at 24");           \
    static_assert(offsetof(VertexShape<N>, m_Uv) == 28, "IN_UvSet_1_2 at 28");
TV2_VERTEX_SHAPE_LAYOUT(0, 32)
TV2_VERTEX_SHAPE_LAYOUT(1, 36)
TV2_VERTEX_SHAPE_LAYOUT(2, 36)
TV2_VERTEX_SHAPE_LAYOUT(3, 44)
TV2_VERTEX_SHAPE_LAYOUT(4, 44)
TV2_VERTEX_SHAPE_LAYOUT(5, 52)
TV2_VERTEX_SHAPE_LAYOUT(6, 52)
#undef TV2_VERTEX_SHAPE_LAYOUT

}  // namespace MIRNCore
