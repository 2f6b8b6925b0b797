#pragma once
// The vertex layout of the template particle kinds: N texture UV sets, N from
// 0 to 6.
// Least form: the UV-set count only; not yet the vertex fields and stride.
namespace MIRNCore {

template <int N>
struct VertexShape {
    static_assert(N >= 0 && N <= 6, "six UV sets at most");
    static constexpr int kUvSetCount = N;
};

}  // namespace MIRNCore
