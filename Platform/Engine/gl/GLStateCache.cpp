/*
 * Filters GL state changes so that redundant ones never reach the driver. The setters compare a
 * request with the remembered value and its known flag, call GL when the value is unknown or
 * different, then record it. The delete functions make no GL call; they only forget a name.
 * invalidate() clears the flags, and restore() builds on it by replaying a snapshot through the
 * same setters. The single shared instance has no locking, so it belongs on the thread that owns
 * the current context.
 */
#include "gl/GLStateCache.h"

#include <EGL/egl.h>
#include <cstring>
#include "gl/GLContext.h"
#include "gl/GLHeaders.h"

namespace engine {

GLStateCache& GLStateCache::shared() {
    static GLStateCache* instance = new GLStateCache();  // outlives every static destructor
    return *instance;
}

void GLStateCache::useProgram(unsigned int program) {
    if (_programKnown && _program == program) return;
    glUseProgram(program);
    ++_glCalls;
    _program = program;
    _programKnown = true;
}

// GL may hand a deleted name out again. If the entry stayed known, useProgram() would take a new
// program with the same number for the one already in use and skip the call.
void GLStateCache::deleteProgram(unsigned int program) {
    if (_program == program) {
        _program = 0;
        _programKnown = false;
    }
}

void GLStateCache::activeTexture(unsigned int unit) {
    if (unit >= kMaxTextureUnits) return;
    if (_activeUnitKnown && _activeUnit == unit) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    ++_glCalls;
    _activeUnit = unit;
    _activeUnitKnown = true;
}

void GLStateCache::bindTexture2DN(unsigned int unit, unsigned int texture) {
    if (unit >= kMaxTextureUnits) return;
    // A hit returns before activeTexture(), so callers can't assume that this unit is the active
    // one afterwards.
    if (_texturesKnown[unit] && _textures[unit] == texture) return;
    // glBindTexture works on the active unit, so the unit has to be selected first.
    activeTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    ++_glCalls;
    _textures[unit] = texture;
    _texturesKnown[unit] = true;
}

// One texture can be bound to several units, so the search goes through all of them. A unit left
// known would skip the bind of a later texture that received the same number.
void GLStateCache::deleteTexture(unsigned int texture) {
    for (int i = 0; i < kMaxTextureUnits; ++i) {
        if (_textures[i] == texture) {
            _textures[i] = 0;
            _texturesKnown[i] = false;
        }
    }
}

void GLStateCache::blendFunc(unsigned int src, unsigned int dst) {
    if (_blendKnown && _blendSrc == src && _blendDst == dst) return;
    // The function is set even when blending goes off, so code that turns
    // blending on later starts from what the cache says.
    if (src == GL_ONE && dst == GL_ZERO) glDisable(GL_BLEND);
    else glEnable(GL_BLEND);
    glBlendFunc(src, dst);
    // Counts the enable or disable and the function call, which are both issued whenever the pair
    // is unknown or changed.
    _glCalls += 2;
    _blendSrc = src;
    _blendDst = dst;
    _blendKnown = true;
}

void GLStateCache::enableVertexAttribs(uint32_t flags) {
    const int count = maxVertexAttribs();
    for (int i = 0; i < count; ++i) {
        const uint32_t bit = 1u << i;
        const bool want = (flags & bit) != 0;
        // Only differing bits cost a call: going from 0b111 to 0b101 leaves locations 0 and 2
        // alone and disables location 1.
        const bool have = (_attribs & bit) != 0;
        // Unknown state (after invalidate): every location is set.
        if (_attribsKnown && want == have) continue;
        if (want) glEnableVertexAttribArray(static_cast<GLuint>(i));
        else glDisableVertexAttribArray(static_cast<GLuint>(i));
        ++_glCalls;
    }
    _attribs = flags;
    _attribsKnown = true;
}

int GLStateCache::maxVertexAttribs() {
    if (_maxAttribs <= 0) {
        GLint n = 0;
        glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &n);
        // Clamped to the cache's own maximum: a driver reporting 32 gives 16, one reporting 12
        // gives 12. A query that yields nothing falls back to 8.
        _maxAttribs = n > 0 ? (n < kMaxVertexAttribs ? n : kMaxVertexAttribs) : 8;
    }
    return _maxAttribs;
}

bool GLStateCache::vaoSupported() {
    // Probed once and remembered: -1 means not asked yet, 0 no, 1 yes. Support counts only if the
    // entry point was found too, so a result of true means _bindVertexArrayFn can be called.
    if (_vaoSupport < 0) {
        _vaoSupport = 0;
        GLContext* context = GLContext::current();
        const int major = context ? context->getMajorVersion() : 0;
        if (major >= 3) {
            _bindVertexArrayFn = reinterpret_cast<void (*)(unsigned int)>(eglGetProcAddress("glBindVertexArray"));
        } else {
            const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
            if (ext && std::strstr(ext, "GL_OES_vertex_array_object"))
                _bindVertexArrayFn = reinterpret_cast<void (*)(unsigned int)>(eglGetProcAddress("glBindVertexArrayOES"));
        }
        _vaoSupport = _bindVertexArrayFn ? 1 : 0;
    }
    return _vaoSupport == 1;
}

void GLStateCache::bindVertexArray(unsigned int vao) {
    if (_vaoKnown && _vao == vao) return;
    // Without support nothing is recorded either, so _vaoKnown stays false and restore() skips the
    // vertex array.
    if (!vaoSupported()) return;
    _bindVertexArrayFn(vao);
    ++_glCalls;
    _vao = vao;
    _vaoKnown = true;
    // Buffer bindings belong to the vertex array object in part; re-issue.
    _elementBufferKnown = false;
}

// bound and known refer to the caller's own pair of fields, so each buffer target keeps separate
// state while sharing this logic.
void GLStateCache::bindBuffer(unsigned int target, unsigned int buffer, unsigned int& bound, bool& known) {
    if (known && bound == buffer) return;
    glBindBuffer(target, buffer);
    ++_glCalls;
    bound = buffer;
    known = true;
}

void GLStateCache::bindArrayBuffer(unsigned int buffer) {
    bindBuffer(GL_ARRAY_BUFFER, buffer, _arrayBuffer, _arrayBufferKnown);
}

void GLStateCache::bindElementArrayBuffer(unsigned int buffer) {
    bindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer, _elementBuffer, _elementBufferKnown);
}

// The same buffer may sit on both targets, so both are checked. As with textures, a reused number
// must not look already bound.
void GLStateCache::deleteBuffer(unsigned int buffer) {
    if (_arrayBuffer == buffer) { _arrayBuffer = 0; _arrayBufferKnown = false; }
    if (_elementBuffer == buffer) { _elementBuffer = 0; _elementBufferKnown = false; }
}

void GLStateCache::deleteVertexArray(unsigned int vao) {
    if (_vao == vao) { _vao = 0; _vaoKnown = false; }
}

void GLStateCache::setCapability(unsigned int cap, bool enabled, bool& current, bool& known) {
    if (known && current == enabled) return;
    if (enabled) glEnable(cap);
    else glDisable(cap);
    ++_glCalls;
    current = enabled;
    known = true;
}

void GLStateCache::setScissorTest(bool enabled) { setCapability(GL_SCISSOR_TEST, enabled, _scissor, _scissorKnown); }

void GLStateCache::setScissorRect(int x, int y, int width, int height) {
    if (_scissorRectKnown && _scissorRect[0] == x && _scissorRect[1] == y && _scissorRect[2] == width &&
        _scissorRect[3] == height)
        return;
    glScissor(x, y, width, height);
    ++_glCalls;
    _scissorRect[0] = x; _scissorRect[1] = y; _scissorRect[2] = width; _scissorRect[3] = height;
    _scissorRectKnown = true;
}

void GLStateCache::setStencilTest(bool enabled) { setCapability(GL_STENCIL_TEST, enabled, _stencil, _stencilKnown); }

void GLStateCache::setDepthTest(bool enabled) { setCapability(GL_DEPTH_TEST, enabled, _depth, _depthKnown); }

void GLStateCache::setDepthMask(bool enabled) {
    if (_depthMaskKnown && _depthMask == enabled) return;
    glDepthMask(enabled ? GL_TRUE : GL_FALSE);
    ++_glCalls;
    _depthMask = enabled;
    _depthMaskKnown = true;
}

void GLStateCache::setViewport(int x, int y, int width, int height) {
    if (_viewportKnown && _viewport[0] == x && _viewport[1] == y && _viewport[2] == width && _viewport[3] == height)
        return;
    glViewport(x, y, width, height);
    ++_glCalls;
    _viewport[0] = x; _viewport[1] = y; _viewport[2] = width; _viewport[3] = height;
    _viewportKnown = true;
}

// Only the flags are cleared. The remembered values stay, so getters such as currentProgram()
// still return the old ones until a setter runs.
void GLStateCache::invalidate() {
    _programKnown = _activeUnitKnown = _blendKnown = _attribsKnown = false;
    _vaoKnown = _arrayBufferKnown = _elementBufferKnown = false;
    _scissorKnown = _scissorRectKnown = _stencilKnown = _depthKnown = _depthMaskKnown = _viewportKnown = false;
    for (bool& known : _texturesKnown) known = false;
    // A new context may differ in what it supports.
    _vaoSupport = -1;
    _bindVertexArrayFn = nullptr;
    _maxAttribs = 0;
}

void GLStateCache::restore() {
    // Snapshot what is known, forget it, and set it again so every value
    // reaches GL whatever the foreign code did.
    const GLStateCache saved = *this;
    invalidate();
    // The context is still the same one, so the probe results cleared by invalidate() are put back
    // rather than queried again.
    _vaoSupport = saved._vaoSupport;
    _bindVertexArrayFn = saved._bindVertexArrayFn;
    _maxAttribs = saved._maxAttribs;

    // The vertex array goes first because it owns the element buffer binding and the attribute
    // enables; set before it, those would land in whichever array the foreign code left bound.
    if (saved._vaoKnown) bindVertexArray(saved._vao);
    if (saved._arrayBufferKnown) bindArrayBuffer(saved._arrayBuffer);
    if (saved._elementBufferKnown) bindElementArrayBuffer(saved._elementBuffer);
    if (saved._programKnown) useProgram(saved._program);
    for (unsigned int unit = 0; unit < kMaxTextureUnits; ++unit)
        if (saved._texturesKnown[unit]) bindTexture2DN(unit, saved._textures[unit]);
    // Must follow the texture loop, which moves the active unit: with textures on units 0 and 3
    // the loop ends on 3, and this returns to the saved unit.
    if (saved._activeUnitKnown) activeTexture(saved._activeUnit);
    if (saved._blendKnown) blendFunc(saved._blendSrc, saved._blendDst);
    if (saved._attribsKnown) enableVertexAttribs(saved._attribs);
    if (saved._scissorKnown) setScissorTest(saved._scissor);
    if (saved._scissorRectKnown)
        setScissorRect(saved._scissorRect[0], saved._scissorRect[1], saved._scissorRect[2], saved._scissorRect[3]);
    if (saved._stencilKnown) setStencilTest(saved._stencil);
    if (saved._depthKnown) setDepthTest(saved._depth);
    if (saved._depthMaskKnown) setDepthMask(saved._depthMask);
    if (saved._viewportKnown) setViewport(saved._viewport[0], saved._viewport[1], saved._viewport[2], saved._viewport[3]);
}

// The reset values replace the remembered ones, so a later restore() replays this state and not
// the one before it. Scissor, stencil, depth and viewport are left as they are.
void GLStateCache::resetForForeignDraw() {
    useProgram(0);
    _programKnown = true;
    if (vaoSupported()) {
        // The flag is dropped so the bind goes out even if 0 is already recorded. Array 0 has to
        // be bound before the element buffer and attributes are cleared below, or those changes
        // would be made inside the engine's own vertex array.
        _vaoKnown = false;
        bindVertexArray(0);
    }
    _arrayBufferKnown = _elementBufferKnown = false;
    bindArrayBuffer(0);
    bindElementArrayBuffer(0);
    _blendKnown = false;
    blendFunc(GL_ONE, GL_ZERO);
    // Every location, not only the engine's three.
    _attribsKnown = false;
    enableVertexAttribs(0);
    _activeUnitKnown = false;
    activeTexture(0);
}

}  // namespace engine
