#pragma once
// The uniforms the device sends at every draw, with where their values live,
// and the sampler names by texture slot. Shader creation resolves locations
// in exactly these orders.
#include <cstdint>

namespace MIRNEngine {
namespace OpenGL {

enum eRegisterKind : uint32_t {
    eRegisterKind_Rows,      // a matrix stored by value as rows
    eRegisterKind_Matrix,    // a 4x4 matrix kept by pointer
    eRegisterKind_Vectors,   // 4-vectors kept by pointer
};

struct RegisterRow {
    const char* Name;
    eRegisterKind Kind;
    uint32_t Count;
    uint32_t Register;
};

constexpr uint32_t kVertexRowCount = 13;
constexpr uint32_t kPixelRowCount = 19;

extern const RegisterRow kVertexRegisterTable[kVertexRowCount];
extern const RegisterRow kPixelRegisterTable[kPixelRowCount];
extern const char* const kSamplerNames[9];

}  // namespace OpenGL
}  // namespace MIRNEngine
