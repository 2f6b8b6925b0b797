// Programs from shader keys: generated, compiled, linked, their locations
// resolved, and cached by key.
#include <cstdio>

#include "Core/Engine/ShaderFactory/ShaderFactory.h"
#include "Engine/Allocator.h"
#include "Engine/Listenner/DeviceOpenGL/Device.h"
#include "Engine/Listenner/DeviceOpenGL/GLHelper.h"
#include "Engine/Listenner/DeviceOpenGL/OpenGLProc.h"
#include "Engine/Listenner/DeviceOpenGL/RegisterTable.h"

namespace MIRNEngine {
namespace OpenGL {
namespace {

// Differs from 0 so that CompileShader can report a failed create, compile or link with one value.
const GLuint kFailedProgram = 0xFFFFFFFFu;
#ifndef NDEBUG
char g_LastLog[1024];  // the driver's words on the last failure, for the one debug message
#endif

// One vertex attribute: Count components of Type, starting Offset bytes into the vertex. Name must
// match the generated text, or the location comes out as -1.
struct AttributeRow {
    const char* Name;
    GLenum Type;
    uint32_t Count;
    bool Normalized;
    uint32_t Offset;
    uint32_t Stream;
};

// The rows leave no gaps: 12 + 16 + 12 + 4 + 8 makes a 52-byte vertex. TexCoord is normalized, so
// 32767 reaches the shader as 1.0, while a color of 255 arrives as 255.0.
const AttributeRow kBillboardLayout[] = {
    {"IN_Position", GL_FLOAT, 3, false, 0, 0}, {"IN_Offset", GL_FLOAT, 4, false, 12, 0},
    {"IN_Rotation", GL_FLOAT, 3, false, 28, 0}, {"IN_TexCoord", GL_SHORT, 2, true, 40, 0},
    {"IN_Color", GL_SHORT, 4, false, 44, 0},
};
const AttributeRow kStripLayout[] = {
    {"IN_Position", GL_FLOAT, 4, false, 0, 0},
    {"IN_Color", GL_SHORT, 4, false, 16, 0},
    {"IN_Parameters", GL_UNSIGNED_BYTE, 4, true, 24, 0},
};
// Continues kStripLayout, which ends at 16 + 8 + 4 = 28. Each row is four shorts, 8 bytes, and
// rows are taken from the top: a count of 2 reads offsets 28 and 36.
const AttributeRow kStripUv[] = {
    {"IN_UvSet_1_2", GL_SHORT, 4, false, 28, 0},
    {"IN_UvSet_3_4", GL_SHORT, 4, false, 36, 0},
    {"IN_UvSet_5_6", GL_SHORT, 4, false, 44, 0},
};
const AttributeRow kModelLayout[] = {
    {"IN_Position", GL_FLOAT, 3, false, 0, 0},
    {"IN_Tangent", GL_UNSIGNED_BYTE, 4, true, 12, 0},
    {"IN_Normal", GL_UNSIGNED_BYTE, 4, true, 16, 0},
    {"IN_Color", GL_UNSIGNED_BYTE, 4, true, 20, 0},
};
// Starts at 24, the end of kModelLayout (12 + 4 + 4 + 4); a change to that layout moves these
// offsets too.
const AttributeRow kModelUv[] = {
    {"IN_UvSet_1_2", GL_SHORT, 4, false, 24, 0},
    {"IN_UvSet_3_4", GL_SHORT, 4, false, 32, 0},
    {"IN_UvSet_5_6", GL_SHORT, 4, false, 40, 0},
};
// Same types and offsets as kModelLayout, but read from stream 1, so the offsets start again at 0.
const AttributeRow kMorphLayout[] = {
    {"IN_PositionTarget", GL_FLOAT, 3, false, 0, 1},
    {"IN_TangentTarget", GL_UNSIGNED_BYTE, 4, true, 12, 1},
    {"IN_NormalTarget", GL_UNSIGNED_BYTE, 4, true, 16, 1},
    {"IN_ColorTarget", GL_UNSIGNED_BYTE, 4, true, 20, 1},
};
const AttributeRow kProjectionLayout[] = {{"IN_Position", GL_FLOAT, 3, false, 0, 0}};

uint32_t UvAttributeCount(uint32_t uvSetCount) { return MIRNShaderFactory::OpenGL::UvGroup(uvSetCount); }

// The length is passed explicitly, so GL does not look for a terminating zero. Status starts as
// false, so a query that writes nothing counts as a failed compile.
bool CompileStage(GLuint shader, const char* text, uint32_t length) {
    const GLchar* source = text;
    const GLint sourceLength = static_cast<GLint>(length);
    glShaderSource(shader, 1, &source, &sourceLength);
    glCompileShader(shader);
    Trace("glCompileShader", shader, length);
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
#ifndef NDEBUG
    if (status != GL_TRUE) glGetShaderInfoLog(shader, sizeof g_LastLog, nullptr, g_LastLog);
#endif
    return status == GL_TRUE;
}

}  // namespace

// Only looks in the cache; on a miss out becomes null and nothing is compiled.
bool Device::GetShader(const MIRNCore::ShaderCreationParameter& key, MIRNCore::IShader*& out) {
    out = m_ShaderContainer.Get(key);
    return out != nullptr;
}

GLuint Device::CompileShader(const char* vertexText, uint32_t vertexLength, const char* pixelText,
                             uint32_t pixelLength) {
    const GLuint program = glCreateProgram();
    const GLuint vertex = glCreateShader(GL_VERTEX_SHADER);
    const GLuint pixel = glCreateShader(GL_FRAGMENT_SHADER);
    // Stops at the first failure: when the vertex stage fails the pixel stage is not compiled, and
    // its log cannot replace the vertex one.
    bool ok = program != 0 && vertex != 0 && pixel != 0 && CompileStage(vertex, vertexText, vertexLength) &&
              CompileStage(pixel, pixelText, pixelLength);
    if (ok) {
        glAttachShader(program, vertex);
        glAttachShader(program, pixel);
        glLinkProgram(program);
        GLint status = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &status);
        ok = status == GL_TRUE;
#ifndef NDEBUG
        if (!ok) glGetProgramInfoLog(program, sizeof g_LastLog, nullptr, g_LastLog);
#endif
    }
    // Deleting an attached shader only marks it, and GL frees it along with the program. After a
    // failed compile nothing is attached yet, so it goes at once.
    if (vertex != 0) glDeleteShader(vertex);
    if (pixel != 0) glDeleteShader(pixel);
    if (ok) return program;
    if (program != 0) glDeleteProgram(program);
    return kFailedProgram;
}

// Joins up to three tables, chosen by vertex kind, UV set count and morphing, into one list of
// records in the shader.
void Device::CreateVertexLayout(const MIRNCore::ShaderCreationParameter& key, Shader*& shader) {
    const AttributeRow* pieces[4] = {};
    uint32_t counts[4] = {};
    uint32_t n = 0;
    const uint32_t uv = key.GetUvSetCount();
    switch (key.GetVertexKind()) {
    case 0:
        pieces[n] = kBillboardLayout, counts[n++] = 5;
        break;
    case 1:
        // Leaves before any record is written, so VertexLayoutCount stays 0 for this UV count.
        if (uv == 7) return;
        pieces[n] = kStripLayout, counts[n++] = 3;
        pieces[n] = kStripUv, counts[n++] = UvAttributeCount(uv);
        break;
    case 2:
        if (uv == 7) return;
        pieces[n] = kModelLayout, counts[n++] = 4;
        pieces[n] = kModelUv, counts[n++] = UvAttributeCount(uv);
        // The longest layout: with three UV rows it takes 4 + 3 + 4 = 11 records, exactly
        // kMaxVertexLayout. A further row would be dropped by the bound in the loop below.
        if (key.GetMorphingEnable()) pieces[n] = kMorphLayout, counts[n++] = 4;
        break;
    default:
        pieces[n] = kProjectionLayout, counts[n++] = 1;
        break;
    }
    uint32_t records = 0;
    for (uint32_t p = 0; p < n; ++p)
        for (uint32_t i = 0; i < counts[p] && records < Shader::kMaxVertexLayout; ++i) {
            const AttributeRow& row = pieces[p][i];
            Shader::VertexAttribute& a = shader->VertexLayout[records++];
            // An attribute the linker removed gives -1 but still takes a record, so code walking
            // the layout has to skip negative locations.
            a.Location = glGetAttribLocation(shader->Program, row.Name);
            a.Type = row.Type;
            a.Count = row.Count;
            a.Normalized = row.Normalized ? 1 : 0;
            a.Offset = row.Offset;
            a.Stream = row.Stream;
            a.Reserved = 0;
        }
    shader->VertexLayoutCount = records;
}

// True means the request was dealt with, not that a program exists. On failure out keeps the
// caller's value, so the caller has to set it to null first to tell the two apart. The host getter
// is ignored.
bool Device::CreateShader(const MIRNCore::ShaderCreationParameter& key, MIRNCore::IShader*& out,
                          MIRNCore::IHostShaderGetter*) {
    // A key that failed once fails again: it is not compiled for every particle.
    if (m_ShaderContainer.IsFailed(key)) return true;

    using Factory = MIRNShaderFactory::ShaderFactory;
    const Factory::ePlatformType platform = m_ShadingLanguageFlavour == 0   ? Factory::ePlatformType_OpenGL120
                                            : m_ShadingLanguageFlavour == 1 ? Factory::ePlatformType_OpenGL140
                                                                            : Factory::ePlatformType_OpenGLES;
    const bool vertexText = Factory::GetVertexShaderCode(platform, key, m_VertexText);
    const bool pixelText = Factory::GetPixelShaderCode(platform, key, false, m_PixelText);

    // The host or an earlier draw may have a program in use; both exits put it back.
    GLint saved = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &saved);
    const GLuint program = vertexText && pixelText ? CompileShader(m_VertexText.Text, m_VertexText.Length,
                                                                   m_PixelText.Text, m_PixelText.Length)
                                                   : kFailedProgram;
    Shader* shader = nullptr;
    if (program != kFailedProgram) {
        // glUniform1i below writes to the program in use, so the new one must be current before
        // the sampler units are set.
        glUseProgram(program);
        shader = MIRN_NEW(Shader, "Shader", this, program);
        // The program is still in use here, so GL only marks it and frees it once glUseProgram
        // below switches away.
        if (shader == nullptr) glDeleteProgram(program);
    }
    if (shader == nullptr) {
        glUseProgram(saved);
        // These switches bypass the state cache, so it is told which program is really bound;
        // otherwise a later draw could skip a switch it needs.
        GLHelper::m_StateCache.Program = saved;
        if (m_ShaderContainer.MarkFailed(key)) {
#ifndef NDEBUG
            std::fprintf(stderr, "MIRNEngine: no program for a shader key: %s\n",
                         !vertexText || !pixelText ? "text too long" : g_LastLog);
#endif
        }
        return true;
    }

    CreateVertexLayout(key, shader);
    // Entry i belongs to row i of the register table. Uniforms the program lacks stay in the list
    // as -1, a location GL silently ignores on upload.
    for (uint32_t i = 0; i < kVertexRowCount; ++i)
        shader->VertexUniformLocations[i] = glGetUniformLocation(program, kVertexRegisterTable[i].Name);
    shader->VertexUniformCount = kVertexRowCount;
    for (uint32_t i = 0; i < kPixelRowCount; ++i)
        shader->PixelUniformLocations[i] = glGetUniformLocation(program, kPixelRegisterTable[i].Name);
    shader->PixelUniformCount = kPixelRowCount;
    // Units are handed out without gaps to the samplers the program really has. If only slots 0
    // and 3 are found, slot 0 gets unit 0 and slot 3 unit 1, so SamplerSlots begins 0, 3 and
    // SamplerCount is 2.
    for (uint32_t slot = 0; slot < Shader::kMaxSamplers; ++slot) {
        const GLint location = glGetUniformLocation(program, kSamplerNames[slot]);
        if (location == -1) continue;
        glUniform1i(location, static_cast<GLint>(shader->SamplerCount));
        shader->SamplerSlots[shader->SamplerCount++] = slot;
    }

    // Cached only once layout, locations and units are complete, so a later GetShader with this
    // key finds a shader ready to draw.
    m_ShaderContainer.Push(key, shader);
    out = shader;
    glUseProgram(saved);
    GLHelper::m_StateCache.Program = saved;
    return true;
}

}  // namespace OpenGL
}  // namespace MIRNEngine
