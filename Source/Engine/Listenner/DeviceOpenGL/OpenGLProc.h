#pragma once
// The OpenGL ES entry points the device looks up at run time (ES 3.0 or
// extension calls). Each has the GL call's name and signature, looks the
// entry point up once with eglGetProcAddress, calls it when found and
// otherwise does nothing and returns 0. They live in this namespace so they
// never clash with the GL library's own exports.
//
// Also the device's trace: every GL call the device issues through its state
// cache, every draw, upload, map and compile is reported to an optional
// observer (tests, profiling); it costs one null check when nobody listens.
#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>
#include <cstdint>

namespace MIRNEngine {
namespace OpenGL {

void glBindVertexArray(GLuint array);
void glGenVertexArrays(GLsizei n, GLuint* arrays);
void glDeleteVertexArrays(GLsizei n, const GLuint* arrays);
void* glMapBufferRange(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access);
GLboolean glUnmapBuffer(GLenum target);
void* glMapBufferOES(GLenum target, GLenum access);
GLboolean glUnmapBufferOES(GLenum target);
void glGenSamplers(GLsizei count, GLuint* samplers);
void glDeleteSamplers(GLsizei count, const GLuint* samplers);
void glSamplerParameteri(GLuint sampler, GLenum name, GLint value);
void glSamplerParameterf(GLuint sampler, GLenum name, GLfloat value);
void glBindSampler(GLuint unit, GLuint sampler);

// The twelve run-time entry points, for tests that stand in for a driver.
enum eProc : uint32_t {
    eProc_BindVertexArray,
    eProc_GenVertexArrays,
    eProc_DeleteVertexArrays,
    eProc_MapBufferRange,
    eProc_UnmapBuffer,
    eProc_MapBufferOES,
    eProc_UnmapBufferOES,
    eProc_GenSamplers,
    eProc_DeleteSamplers,
    eProc_SamplerParameteri,
    eProc_SamplerParameterf,
    eProc_BindSampler,
    eProc_Count
};
// The address eglGetProcAddress gave (null when the driver lacks it).
void* GetProcAddress(eProc proc);
// Replaces one entry point (null: missing); ResetProcs looks them up again.
void OverrideProc(eProc proc, void* address);
void ResetProcs();

struct TraceRecord {
    const char* Call;  // the GL function's name
    uint32_t A, B, C, D, E;
    const void* Data;
    uint32_t Size;
};
using TraceProc = void (*)(const TraceRecord& record, void* user);
void SetTrace(TraceProc proc, void* user);
void Trace(const char* call, uint32_t a = 0, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0, uint32_t e = 0,
           const void* data = nullptr, uint32_t size = 0);

}  // namespace OpenGL
}  // namespace MIRNEngine
