#pragma once
// The GL state the effects engine changes, mirrored in a cache so repeated
// draws with equal state issue no calls, and the host's state saved before
// the engine draws and put back afterwards. The host's 2D drawing must find
// GL exactly as it left it: scissor, depth test and mask, both blend
// equations and all four factors, and every attribute array come back.
// GL thread only; the statics are shared by every device.
#include <GLES3/gl3.h>
#include <cstdint>

namespace MIRNEngine {
namespace OpenGL {

class GLHelper {
public:
    static constexpr uint32_t kMaxTextureUnits = 9;
    static constexpr uint32_t kMaxVertexAttribs = 12;

    struct VertexAttribute {
        GLint Enabled, Size, Type, Normalized, Stride, Buffer;
        const void* Pointer;
    };
    struct State {
        uint8_t CullFace, Blend, StencilTest, DepthTest, DepthMask, RestoreVertexAttributes, ScissorTest;
        GLint DepthFunc, BlendEquation, BlendEquationAlpha, BlendSrc, BlendDst, BlendSrcAlpha, BlendDstAlpha;
        GLint CullFaceMode, FrontFace, Program, ActiveTexture, VertexArray, ArrayBuffer, ElementArrayBuffer;
        VertexAttribute Attributes[kMaxVertexAttribs];
        GLint Texture2D[kMaxTextureUnits], TextureCube[kMaxTextureUnits];
        GLint Sampler[kMaxTextureUnits];
    };

    static void Initialize(bool vertexArray, bool samplerObject);
    static void Uninitialize();
    static void Capture(State& state);
    // The engine starts drawing: snapshot the host, then set the engine's fixed state.
    static void Backup();
    static void Apply(const State& state);
    // The engine is done: the snapshot comes back.
    static void Restore();

    // State changes through the cache; each calls GL only when the value differs.
    static void Enable(GLenum cap, bool on);
    static void DepthMask(bool on);
    static void DepthFunc(GLenum func);
    static void BlendEquation(GLenum rgb, GLenum alpha);
    static void BlendFunc(GLenum srcRgb, GLenum dstRgb, GLenum srcAlpha, GLenum dstAlpha);
    static void CullFace(GLenum mode);
    static void FrontFace(GLenum mode);
    static void UseProgram(GLuint program);
    static void ActiveTexture(uint32_t unit);
    static void GLBindTexture_2D(GLuint name);
    static void GLBindTexture_CUBE(GLuint name);
    static void BindSampler(uint32_t unit, GLuint sampler);
    static void BindArrayBuffer(GLuint buffer);
    static void BindElementArrayBuffer(GLuint buffer);
    static void EnableVertexAttribArray(uint32_t index, bool on);
    // The cache no longer trusts what GL has (someone else changed it).
    static void Invalidate();

    static bool m_IsSupported_VertexArray;
    static bool m_IsSupported_SamplerObject;
    static GLint m_MaxVertexTextureUnits;
    static GLint m_MaxTextureUnits;
    static GLint m_MaxVertexAttribs;
    static GLuint m_VertexArray;
    static State m_StateSnapshot;
    static State m_StateCache;
};

}  // namespace OpenGL
}  // namespace MIRNEngine
