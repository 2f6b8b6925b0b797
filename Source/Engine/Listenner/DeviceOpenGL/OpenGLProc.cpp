/*
 * Routes a dozen GL calls through a table of addresses filled by one lookup pass at first use. A
 * wrapper loads its slot by eProc value, casts it to the GL signature and calls it, or gives a
 * zero result when the slot is null. Slots can be replaced while running. Some wrappers first
 * report to the trace observer, which lives in two plain globals.
 */
#include "Engine/Listenner/DeviceOpenGL/OpenGLProc.h"

#include <EGL/egl.h>

#include <atomic>
#include <mutex>

namespace MIRNEngine {
namespace OpenGL {
namespace {

// Indexed by eProc, so the order must match the enum; a swapped pair would call one function
// through another's signature.
const char* const kProcNames[eProc_Count] = {
    "glBindVertexArray", "glGenVertexArrays", "glDeleteVertexArrays", "glMapBufferRange",
    "glUnmapBuffer",     "glMapBufferOES",    "glUnmapBufferOES",     "glGenSamplers",
    "glDeleteSamplers",  "glSamplerParameteri", "glSamplerParameterf", "glBindSampler",
};

std::atomic<void*> g_Procs[eProc_Count];
std::once_flag g_ProcsOnce;

void LookUp() {
    for (uint32_t i = 0; i < eProc_Count; ++i)
        g_Procs[i].store(reinterpret_cast<void*>(eglGetProcAddress(kProcNames[i])), std::memory_order_release);
}

template <typename Fn>
Fn Proc(eProc proc) {
    // The pass runs before the first load and is skipped afterwards. Reading the slot on every
    // call, with no pointer kept per wrapper, lets OverrideProc act on the next call.
    std::call_once(g_ProcsOnce, LookUp);
    return reinterpret_cast<Fn>(g_Procs[proc].load(std::memory_order_acquire));
}

TraceProc g_Trace = nullptr;
void* g_TraceUser = nullptr;

}  // namespace

void* GetProcAddress(eProc proc) { return Proc<void*>(proc); }

void OverrideProc(eProc proc, void* address) {
    // Spends the once flag first; otherwise the first wrapper call would run LookUp and overwrite
    // the address stored here.
    std::call_once(g_ProcsOnce, LookUp);
    g_Procs[proc].store(address, std::memory_order_release);
}

void ResetProcs() {
    std::call_once(g_ProcsOnce, LookUp);
    // Called directly because the once flag is spent and would not run it again.
    LookUp();
}

void SetTrace(TraceProc proc, void* user) {
    g_Trace = proc;
    g_TraceUser = user;
}

void Trace(const char* call, uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, const void* data,
           uint32_t size) {
    if (g_Trace == nullptr) return;
    // The record is a temporary that ends with this call, so an observer that keeps it must copy
    // it.
    g_Trace(TraceRecord{call, a, b, c, d, e, data, size}, g_TraceUser);
}

void glBindVertexArray(GLuint array) {
    if (auto f = Proc<void(GL_APIENTRY*)(GLuint)>(eProc_BindVertexArray)) f(array);
}
void glGenVertexArrays(GLsizei n, GLuint* arrays) {
    if (auto f = Proc<void(GL_APIENTRY*)(GLsizei, GLuint*)>(eProc_GenVertexArrays)) f(n, arrays);
}
void glDeleteVertexArrays(GLsizei n, const GLuint* arrays) {
    if (auto f = Proc<void(GL_APIENTRY*)(GLsizei, const GLuint*)>(eProc_DeleteVertexArrays)) f(n, arrays);
}
void* glMapBufferRange(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access) {
    // Traced before the lookup, so the record appears even when the entry point is missing.
    Trace("glMapBufferRange", target, static_cast<uint32_t>(offset), static_cast<uint32_t>(length), access);
    if (auto f = Proc<void*(GL_APIENTRY*)(GLenum, GLintptr, GLsizeiptr, GLbitfield)>(eProc_MapBufferRange))
        return f(target, offset, length, access);
    return nullptr;
}
GLboolean glUnmapBuffer(GLenum target) {
    if (auto f = Proc<GLboolean(GL_APIENTRY*)(GLenum)>(eProc_UnmapBuffer)) return f(target);
    return 0;
}
void* glMapBufferOES(GLenum target, GLenum access) {
    Trace("glMapBufferOES", target, access);
    if (auto f = Proc<void*(GL_APIENTRY*)(GLenum, GLenum)>(eProc_MapBufferOES)) return f(target, access);
    return nullptr;
}
GLboolean glUnmapBufferOES(GLenum target) {
    if (auto f = Proc<GLboolean(GL_APIENTRY*)(GLenum)>(eProc_UnmapBufferOES)) return f(target);
    return 0;
}
// With the entry point missing, samplers stays unwritten, so callers cannot count on names being
// there.
void glGenSamplers(GLsizei count, GLuint* samplers) {
    if (auto f = Proc<void(GL_APIENTRY*)(GLsizei, GLuint*)>(eProc_GenSamplers)) f(count, samplers);
}
void glDeleteSamplers(GLsizei count, const GLuint* samplers) {
    if (auto f = Proc<void(GL_APIENTRY*)(GLsizei, const GLuint*)>(eProc_DeleteSamplers)) f(count, samplers);
}
void glSamplerParameteri(GLuint sampler, GLenum name, GLint value) {
    if (auto f = Proc<void(GL_APIENTRY*)(GLuint, GLenum, GLint)>(eProc_SamplerParameteri)) f(sampler, name, value);
}
void glSamplerParameterf(GLuint sampler, GLenum name, GLfloat value) {
    if (auto f = Proc<void(GL_APIENTRY*)(GLuint, GLenum, GLfloat)>(eProc_SamplerParameterf)) f(sampler, name, value);
}
void glBindSampler(GLuint unit, GLuint sampler) {
    Trace("glBindSampler", unit, sampler);
    if (auto f = Proc<void(GL_APIENTRY*)(GLuint, GLuint)>(eProc_BindSampler)) f(unit, sampler);
}

}  // namespace OpenGL
}  // namespace MIRNEngine
