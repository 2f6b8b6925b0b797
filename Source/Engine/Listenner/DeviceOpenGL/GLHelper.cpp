/*
 * Keeps a copy of the GL state the engine touches, so that a setter reaches the driver only when
 * its value differs from the cached one, and gives the host its own state back after the engine's
 * draws. Initialize comes first, as it sets the limits the loops run to and creates the engine's
 * vertex array. Backup reads the host's state into a snapshot, starts the cache from it and sets
 * the engine's fixed state; Restore sends the snapshot back through the same setters. The state is
 * static and shared by all callers, so code that changes GL directly must put it back or call
 * Invalidate.
 */
#include "Engine/Listenner/DeviceOpenGL/GLHelper.h"

#include <cstring>

#include "Engine/Listenner/DeviceOpenGL/OpenGLProc.h"

namespace MIRNEngine {
namespace OpenGL {

bool GLHelper::m_IsSupported_VertexArray = false;
bool GLHelper::m_IsSupported_SamplerObject = false;
GLint GLHelper::m_MaxVertexTextureUnits = 0;
GLint GLHelper::m_MaxTextureUnits = 0;
GLint GLHelper::m_MaxVertexAttribs = 0;
// The engine's own vertex array, 0 when vertex arrays are not supported.
GLuint GLHelper::m_VertexArray = 0;
// The host's state as Backup found it; Restore reads it and the setters never write it.
GLHelper::State GLHelper::m_StateSnapshot;
// What GL is believed to hold now. The setters compare with it and update it after each call.
GLHelper::State GLHelper::m_StateCache;

namespace {

// No real unit is negative, so this never equals a requested one and the next ActiveTexture call
// is sent.
const GLint kNoUnit = -1;

// Finds the cached byte of a capability: 0 is off, 1 is on and 0xFF unknown. Null means that the
// capability is not tracked.
uint8_t* EnableSlot(GLenum cap) {
    GLHelper::State& c = GLHelper::m_StateCache;
    switch (cap) {
    case GL_CULL_FACE: return &c.CullFace;
    case GL_BLEND: return &c.Blend;
    case GL_STENCIL_TEST: return &c.StencilTest;
    case GL_DEPTH_TEST: return &c.DepthTest;
    case GL_SCISSOR_TEST: return &c.ScissorTest;
    }
    return nullptr;
}

// GL leaves the variable alone when a query fails, so the result is then 0.
GLint GetInteger(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// Initialize has removed negative limits, so the conversion to unsigned cannot produce a huge loop
// count.
uint32_t Units() { return static_cast<uint32_t>(GLHelper::m_MaxTextureUnits); }
uint32_t Attribs() { return static_cast<uint32_t>(GLHelper::m_MaxVertexAttribs); }

}  // namespace

// Needs a current GL context, since it queries limits and creates an object.
void GLHelper::Initialize(bool vertexArray, bool samplerObject) {
    m_IsSupported_VertexArray = vertexArray;
    m_IsSupported_SamplerObject = samplerObject;
    m_MaxVertexTextureUnits = GetInteger(GL_MAX_VERTEX_TEXTURE_IMAGE_UNITS);
    m_MaxTextureUnits = GetInteger(GL_MAX_TEXTURE_IMAGE_UNITS);
    // The arrays in State have a fixed size, so a GPU with more units is used only up to that
    // size. The attribute limit is cut in the same way.
    if (m_MaxTextureUnits > GLint(kMaxTextureUnits)) m_MaxTextureUnits = kMaxTextureUnits;
    if (m_MaxTextureUnits < 0) m_MaxTextureUnits = 0;
    m_MaxVertexAttribs = GetInteger(GL_MAX_VERTEX_ATTRIBS);
    if (m_MaxVertexAttribs > GLint(kMaxVertexAttribs)) m_MaxVertexAttribs = kMaxVertexAttribs;
    if (m_MaxVertexAttribs < 0) m_MaxVertexAttribs = 0;
    if (m_IsSupported_VertexArray) OpenGL::glGenVertexArrays(1, &m_VertexArray);
    Invalidate();
}

void GLHelper::Uninitialize() {
    if (m_IsSupported_VertexArray && m_VertexArray != 0) OpenGL::glDeleteVertexArrays(1, &m_VertexArray);
    m_VertexArray = 0;
}

// Filled with 0xFF, an integer field reads as -1 and a byte as 255. Neither equals a value the
// setters are given, so the next call of each goes through to GL.
void GLHelper::Invalidate() {
    std::memset(&m_StateCache, 0xFF, sizeof m_StateCache);  // every field unknown
    State& c = m_StateCache;
    c.CullFace = c.Blend = c.StencilTest = c.DepthTest = c.DepthMask = c.ScissorTest = 0xFF;
    c.ActiveTexture = kNoUnit;
}

void GLHelper::Capture(State& state) {
    // Clears fields that are not queried below, such as the samplers when sampler objects are not
    // supported.
    std::memset(&state, 0, sizeof state);
    state.ArrayBuffer = GetInteger(GL_ARRAY_BUFFER_BINDING);
    // This binding is part of the vertex array object, so it has to be read before the engine's
    // own array is bound below.
    state.ElementArrayBuffer = GetInteger(GL_ELEMENT_ARRAY_BUFFER_BINDING);
    if (m_IsSupported_VertexArray) {
        state.VertexArray = GetInteger(GL_VERTEX_ARRAY_BINDING);
        // From here the engine's attribute changes land in its own vertex array. The host's array
        // keeps its attributes, so they need not be read one by one.
        OpenGL::glBindVertexArray(m_VertexArray);
        state.RestoreVertexAttributes = 0;
    } else {
        // Without vertex array objects the attributes are global state, so each one is read with
        // the buffer and pointer it uses.
        for (uint32_t i = 0; i < Attribs(); ++i) {
            VertexAttribute& a = state.Attributes[i];
            glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &a.Enabled);
            glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_SIZE, &a.Size);
            glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_TYPE, &a.Type);
            glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &a.Normalized);
            glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &a.Stride);
            glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &a.Buffer);
            void* pointer = nullptr;
            glGetVertexAttribPointerv(i, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
            a.Pointer = pointer;
        }
        // The engine's draws change the arrays, so the host's come back.
        state.RestoreVertexAttributes = 1;
    }
    // GL reports an enum; the state keeps the plain unit number, so GL_TEXTURE0 + 3 is stored as
    // 3.
    state.ActiveTexture = GetInteger(GL_ACTIVE_TEXTURE) - GL_TEXTURE0;
    // Binding queries answer for the active unit, so each unit is made active in turn. The test
    // comes before the decrement: four units are visited as 3, 2, 1, 0, and none if the limit is
    // 0.
    for (uint32_t u = Units(); u-- > 0;) {
        glActiveTexture(GL_TEXTURE0 + u);
        state.Texture2D[u] = GetInteger(GL_TEXTURE_BINDING_2D);
        state.TextureCube[u] = GetInteger(GL_TEXTURE_BINDING_CUBE_MAP);
        if (m_IsSupported_SamplerObject) state.Sampler[u] = GetInteger(GL_SAMPLER_BINDING);
    }
    state.Program = GetInteger(GL_CURRENT_PROGRAM);
    state.CullFace = glIsEnabled(GL_CULL_FACE);
    state.Blend = glIsEnabled(GL_BLEND);
    state.StencilTest = glIsEnabled(GL_STENCIL_TEST);
    state.DepthTest = glIsEnabled(GL_DEPTH_TEST);
    state.ScissorTest = glIsEnabled(GL_SCISSOR_TEST);
    GLboolean mask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    state.DepthMask = mask ? 1 : 0;
    state.DepthFunc = GetInteger(GL_DEPTH_FUNC);
    state.BlendEquation = GetInteger(GL_BLEND_EQUATION_RGB);
    state.BlendEquationAlpha = GetInteger(GL_BLEND_EQUATION_ALPHA);
    state.BlendSrc = GetInteger(GL_BLEND_SRC_RGB);
    state.BlendDst = GetInteger(GL_BLEND_DST_RGB);
    state.BlendSrcAlpha = GetInteger(GL_BLEND_SRC_ALPHA);
    state.BlendDstAlpha = GetInteger(GL_BLEND_DST_ALPHA);
    state.CullFaceMode = GetInteger(GL_CULL_FACE_MODE);
    state.FrontFace = GetInteger(GL_FRONT_FACE);
}

void GLHelper::Backup() {
    Capture(m_StateSnapshot);
    // The cache starts from the values just read, so the fixed-state calls below reach GL only
    // where the host's settings differ.
    m_StateCache = m_StateSnapshot;
    // Capture walked the units down to 0: the cache must not trust a unit.
    m_StateCache.ActiveTexture = kNoUnit;
    if (!m_IsSupported_VertexArray) m_StateCache.VertexArray = 0;
    m_StateCache.RestoreVertexAttributes = 1;

    // The engine's fixed state.
    Enable(GL_SCISSOR_TEST, false);
    Enable(GL_STENCIL_TEST, false);
    FrontFace(GL_CCW);
    BlendEquation(GL_FUNC_ADD, GL_FUNC_ADD);
    BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE);
}

// Sends a saved state through the caching setters, so values that are already right cost no GL
// call. Some steps depend on each other: vertex array, attributes, buffers, texture units, active
// unit.
void GLHelper::Apply(const State& s) {
    Enable(GL_CULL_FACE, s.CullFace != 0);
    CullFace(s.CullFaceMode);
    FrontFace(s.FrontFace);
    Enable(GL_STENCIL_TEST, s.StencilTest != 0);
    Enable(GL_SCISSOR_TEST, s.ScissorTest != 0);
    Enable(GL_DEPTH_TEST, s.DepthTest != 0);
    DepthMask(s.DepthMask != 0);
    glDepthFunc(s.DepthFunc);
    // The depth function is sent without a comparison, so the cache has to be written by hand.
    m_StateCache.DepthFunc = s.DepthFunc;
    Enable(GL_BLEND, s.Blend != 0);
    BlendEquation(s.BlendEquation, s.BlendEquationAlpha);
    BlendFunc(s.BlendSrc, s.BlendDst, s.BlendSrcAlpha, s.BlendDstAlpha);
    UseProgram(s.Program);
    if (m_IsSupported_VertexArray) {
        // Must come before the element buffer is bound below, because that binding is stored in
        // whichever vertex array is current.
        OpenGL::glBindVertexArray(s.VertexArray);
        m_StateCache.VertexArray = s.VertexArray;
    }
    // Set only when the host's attributes were read one by one; otherwise they came back with its
    // vertex array.
    if (s.RestoreVertexAttributes) {
        for (uint32_t i = 0; i < Attribs(); ++i) {
            const VertexAttribute& a = s.Attributes[i];
            if (a.Enabled) {
                // The pointer call records the buffer bound at that moment, so each attribute's
                // own buffer is bound first.
                BindArrayBuffer(a.Buffer);
                glVertexAttribPointer(i, a.Size, a.Type, a.Normalized ? GL_TRUE : GL_FALSE, a.Stride, a.Pointer);
                Trace("glVertexAttribPointer", i, a.Size, a.Type, a.Stride);
            }
            EnableVertexAttribArray(i, a.Enabled != 0);
        }
    }
    // Comes after the attribute loop, which leaves the buffer of the last enabled attribute bound.
    glBindBuffer(GL_ARRAY_BUFFER, s.ArrayBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ElementArrayBuffer);
    m_StateCache.ArrayBuffer = s.ArrayBuffer;
    m_StateCache.ElementArrayBuffer = s.ElementArrayBuffer;
    for (uint32_t u = 0; u < Units(); ++u) {
        const bool sampler = m_IsSupported_SamplerObject && m_StateCache.Sampler[u] != s.Sampler[u];
        // Units whose bindings already agree are passed over, which also saves the switch of the
        // active unit.
        if (!sampler && m_StateCache.TextureCube[u] == s.TextureCube[u] && m_StateCache.Texture2D[u] == s.Texture2D[u])
            continue;
        ActiveTexture(u);
        if (m_IsSupported_SamplerObject) BindSampler(u, s.Sampler[u]);
        GLBindTexture_CUBE(s.TextureCube[u]);
        GLBindTexture_2D(s.Texture2D[u]);
    }
    // Comes last, because the loop above moves the active unit.
    ActiveTexture(s.ActiveTexture);
}

// Relies on an earlier Backup, which fills the snapshot.
void GLHelper::Restore() { Apply(m_StateSnapshot); }

void GLHelper::Enable(GLenum cap, bool on) {
    uint8_t* slot = EnableSlot(cap);
    // An unknown byte of 0xFF equals neither 0 nor 1, so the call is sent. Capabilities without a
    // slot are sent each time.
    if (slot != nullptr && *slot == (on ? 1 : 0)) return;
    if (on)
        glEnable(cap);
    else
        glDisable(cap);
    Trace(on ? "glEnable" : "glDisable", cap);
    if (slot != nullptr) *slot = on ? 1 : 0;
}

void GLHelper::DepthMask(bool on) {
    if (m_StateCache.DepthMask == (on ? 1 : 0)) return;
    glDepthMask(on ? GL_TRUE : GL_FALSE);
    Trace("glDepthMask", on);
    m_StateCache.DepthMask = on ? 1 : 0;
}

void GLHelper::DepthFunc(GLenum func) {
    if (m_StateCache.DepthFunc == GLint(func)) return;
    glDepthFunc(func);
    Trace("glDepthFunc", func);
    m_StateCache.DepthFunc = func;
}

void GLHelper::BlendEquation(GLenum rgb, GLenum alpha) {
    // One GL call sets both equations, so a change in either sends the pair again.
    if (m_StateCache.BlendEquation == GLint(rgb) && m_StateCache.BlendEquationAlpha == GLint(alpha)) return;
    glBlendEquationSeparate(rgb, alpha);
    Trace("glBlendEquationSeparate", rgb, alpha);
    m_StateCache.BlendEquation = rgb;
    m_StateCache.BlendEquationAlpha = alpha;
}

void GLHelper::BlendFunc(GLenum srcRgb, GLenum dstRgb, GLenum srcAlpha, GLenum dstAlpha) {
    State& c = m_StateCache;
    if (c.BlendSrc == GLint(srcRgb) && c.BlendDst == GLint(dstRgb) && c.BlendSrcAlpha == GLint(srcAlpha) &&
        c.BlendDstAlpha == GLint(dstAlpha))
        return;
    glBlendFuncSeparate(srcRgb, dstRgb, srcAlpha, dstAlpha);
    Trace("glBlendFuncSeparate", srcRgb, dstRgb, srcAlpha, dstAlpha);
    c.BlendSrc = srcRgb;
    c.BlendDst = dstRgb;
    c.BlendSrcAlpha = srcAlpha;
    c.BlendDstAlpha = dstAlpha;
}

void GLHelper::CullFace(GLenum mode) {
    if (m_StateCache.CullFaceMode == GLint(mode)) return;
    glCullFace(mode);
    Trace("glCullFace", mode);
    m_StateCache.CullFaceMode = mode;
}

void GLHelper::FrontFace(GLenum mode) {
    if (m_StateCache.FrontFace == GLint(mode)) return;
    glFrontFace(mode);
    Trace("glFrontFace", mode);
    m_StateCache.FrontFace = mode;
}

void GLHelper::UseProgram(GLuint program) {
    if (m_StateCache.Program == GLint(program)) return;
    glUseProgram(program);
    Trace("glUseProgram", program);
    m_StateCache.Program = program;
}

void GLHelper::ActiveTexture(uint32_t unit) {
    if (m_StateCache.ActiveTexture == GLint(unit)) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    Trace("glActiveTexture", unit);
    m_StateCache.ActiveTexture = unit;
}

// A binding belongs to the active unit, so it is compared and stored under that unit. While the
// unit is unknown the bind is always sent and not recorded, since there is no entry to file it
// under.
void GLHelper::GLBindTexture_2D(GLuint name) {
    const GLint unit = m_StateCache.ActiveTexture;
    if (unit >= 0 && unit < GLint(kMaxTextureUnits) && m_StateCache.Texture2D[unit] == GLint(name)) return;
    glBindTexture(GL_TEXTURE_2D, name);
    Trace("glBindTexture", GL_TEXTURE_2D, name);
    if (unit >= 0 && unit < GLint(kMaxTextureUnits)) m_StateCache.Texture2D[unit] = name;
}

void GLHelper::GLBindTexture_CUBE(GLuint name) {
    const GLint unit = m_StateCache.ActiveTexture;
    if (unit >= 0 && unit < GLint(kMaxTextureUnits) && m_StateCache.TextureCube[unit] == GLint(name)) return;
    glBindTexture(GL_TEXTURE_CUBE_MAP, name);
    Trace("glBindTexture", GL_TEXTURE_CUBE_MAP, name);
    if (unit >= 0 && unit < GLint(kMaxTextureUnits)) m_StateCache.TextureCube[unit] = name;
}

// Samplers are bound by unit number, whatever unit is active. A unit past the cached range is sent
// without being remembered.
void GLHelper::BindSampler(uint32_t unit, GLuint sampler) {
    if (unit < kMaxTextureUnits && m_StateCache.Sampler[unit] == GLint(sampler)) return;
    OpenGL::glBindSampler(unit, sampler);
    if (unit < kMaxTextureUnits) m_StateCache.Sampler[unit] = sampler;
}

void GLHelper::BindArrayBuffer(GLuint buffer) {
    if (m_StateCache.ArrayBuffer == GLint(buffer)) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Trace("glBindBuffer", GL_ARRAY_BUFFER, buffer);
    m_StateCache.ArrayBuffer = buffer;
}

void GLHelper::BindElementArrayBuffer(GLuint buffer) {
    if (m_StateCache.ElementArrayBuffer == GLint(buffer)) return;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    Trace("glBindBuffer", GL_ELEMENT_ARRAY_BUFFER, buffer);
    m_StateCache.ElementArrayBuffer = buffer;
}

// Caches only whether the array is on. The pointers are not compared, so ApplyVertexAttributes
// sends them at each draw. An index past the cached range is ignored.
void GLHelper::EnableVertexAttribArray(uint32_t index, bool on) {
    if (index >= kMaxVertexAttribs) return;
    GLint& cached = m_StateCache.Attributes[index].Enabled;
    if (cached == (on ? 1 : 0)) return;
    if (on)
        glEnableVertexAttribArray(index);
    else
        glDisableVertexAttribArray(index);
    Trace(on ? "glEnableVertexAttribArray" : "glDisableVertexAttribArray", index);
    cached = on ? 1 : 0;
}

}  // namespace OpenGL
}  // namespace MIRNEngine
