#pragma once
#include <cstdint>

namespace engine {

// Remembers the GL state the engine set last, so repeated binds cost nothing,
// and can put that state back after code outside the engine (the effects
// engine inside a custom command) changed GL behind its back.
//
// One cache for the current context: GLContext::makeCurrent invalidates it
// when the current context changes. Every call needs a current context.
class GLStateCache {
public:
    static constexpr int kMaxTextureUnits = 16;
    static constexpr int kMaxVertexAttribs = 16;
    // Enabled vertex attribute bits (bit i = attribute location i).
    enum : uint32_t {
        ATTRIB_FLAG_NONE = 0,
        ATTRIB_FLAG_POSITION = 1u << 0,
        ATTRIB_FLAG_COLOR = 1u << 1,
        ATTRIB_FLAG_TEX_COORD = 1u << 2,
        ATTRIB_FLAG_POS_COLOR_TEX = ATTRIB_FLAG_POSITION | ATTRIB_FLAG_COLOR | ATTRIB_FLAG_TEX_COORD,
    };

    static GLStateCache& shared();

    void useProgram(unsigned int program);
    // Forgets the program when it is the one in use (call before glDeleteProgram).
    void deleteProgram(unsigned int program);

    // unit is 0-based (0 = GL_TEXTURE0).
    void activeTexture(unsigned int unit);
    void bindTexture2D(unsigned int texture) { bindTexture2DN(0, texture); }
    void bindTexture2DN(unsigned int unit, unsigned int texture);
    // Drops every cached binding of the texture (call before glDeleteTextures).
    void deleteTexture(unsigned int texture);

    // ONE/ZERO turns blending off; any other pair turns it on.
    void blendFunc(unsigned int src, unsigned int dst);

    // Enables exactly the attribute locations in flags, disables the others.
    void enableVertexAttribs(uint32_t flags);

    // Vertex array object (ES 3 or OES_vertex_array_object; ignored without).
    void bindVertexArray(unsigned int vao);
    void bindArrayBuffer(unsigned int buffer);
    void bindElementArrayBuffer(unsigned int buffer);
    void deleteBuffer(unsigned int buffer);
    void deleteVertexArray(unsigned int vao);

    void setScissorTest(bool enabled);
    void setScissorRect(int x, int y, int width, int height);
    void setStencilTest(bool enabled);
    void setDepthTest(bool enabled);
    void setDepthMask(bool enabled);
    void setViewport(int x, int y, int width, int height);

    // Forgets everything: the next call of each setter reaches GL.
    void invalidate();
    // Writes every remembered value back to GL (after foreign GL calls);
    // unknown values are left alone.
    void restore();
    // The state a foreign GL user expects to start from: no program, no
    // vertex array or buffers bound, blend ONE/ZERO, every attribute off,
    // texture unit 0 active. Applied to GL and remembered.
    void resetForForeignDraw();

    // What the cache believes (for the renderer and for tests).
    unsigned int currentProgram() const { return _program; }
    unsigned int activeTextureUnit() const { return _activeUnit; }
    unsigned int boundTexture(unsigned int unit) const { return unit < kMaxTextureUnits ? _textures[unit] : 0; }
    unsigned int blendSrc() const { return _blendSrc; }
    unsigned int blendDst() const { return _blendDst; }
    uint32_t enabledAttribs() const { return _attribs; }
    unsigned int boundVertexArray() const { return _vao; }
    bool scissorTest() const { return _scissor; }
    bool stencilTest() const { return _stencil; }
    bool depthTest() const { return _depth; }
    // GL calls issued through the cache since the last reset of the counter.
    uint64_t glCallCount() const { return _glCalls; }
    void resetGLCallCount() { _glCalls = 0; }

private:
    GLStateCache() = default;
    bool vaoSupported();
    int maxVertexAttribs();
    // Reach GL only when the value is unknown or different; shared by the
    // buffer and capability setters.
    void bindBuffer(unsigned int target, unsigned int buffer, unsigned int& bound, bool& known);
    void setCapability(unsigned int cap, bool enabled, bool& current, bool& known);

    // _known flags: a false entry means "unknown, always issue".
    unsigned int _program = 0;       bool _programKnown = false;
    unsigned int _activeUnit = 0;    bool _activeUnitKnown = false;
    unsigned int _textures[kMaxTextureUnits] = {};
    bool _texturesKnown[kMaxTextureUnits] = {};
    unsigned int _blendSrc = 1, _blendDst = 0; bool _blendKnown = false;
    uint32_t _attribs = 0;           bool _attribsKnown = false;
    unsigned int _vao = 0;           bool _vaoKnown = false;
    unsigned int _arrayBuffer = 0;   bool _arrayBufferKnown = false;
    unsigned int _elementBuffer = 0; bool _elementBufferKnown = false;
    bool _scissor = false;           bool _scissorKnown = false;
    int _scissorRect[4] = {};        bool _scissorRectKnown = false;
    bool _stencil = false;           bool _stencilKnown = false;
    bool _depth = false;             bool _depthKnown = false;
    bool _depthMask = true;          bool _depthMaskKnown = false;
    int _viewport[4] = {};           bool _viewportKnown = false;
    int _vaoSupport = -1;  // -1 not probed yet
    int _maxAttribs = 0;   // 0 not probed yet
    void (*_bindVertexArrayFn)(unsigned int) = nullptr;
    uint64_t _glCalls = 0;
};

}  // namespace engine
