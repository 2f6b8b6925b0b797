/*
 * Collects triangle commands into one CPU-side batch, transformed by their model view as they
 * arrive, and draws it in one call when the batch key changes or the 16-bit index range runs out.
 * Operations that switch the target, change the clip, clear or draw directly flush that batch
 * first, so it lands in order and under the state it was issued with. A stack of targets, each
 * with its viewport, projection, scissors and stencil levels, records where drawing goes, and
 * applyTarget() and applyClip() rewrite GL from its top. beginFrame() resets the stack to the
 * screen, and endFrame() closes what was left open.
 */
#include "render/GLRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/Log.h"
#include "gl/GLContext.h"
#include "gl/GLHeaders.h"
#include "gl/GLProgram.h"
#include "gl/GLProgramCache.h"
#include "gl/GLProgramState.h"
#include "gl/GLStateCache.h"

namespace engine {

namespace {
const char* kTag = "renderer";
constexpr size_t kMaxBatchVertices = 65535;  // 16-bit indices

int roundToInt(float v) { return static_cast<int>(std::lround(v)); }

// The backend feeds vertices from client memory: no vertex array, no buffers.
void unbindVertexData(GLStateCache& cache) {
    // The vertex array goes first because the element buffer binding belongs to it; the other
    // order would alter a foreign vertex array. With a buffer still bound, GL would read the
    // client pointers as offsets into it.
    cache.bindVertexArray(0);
    cache.bindArrayBuffer(0);
    cache.bindElementArrayBuffer(0);
}
}  // namespace

// The stack holds at least one target from here on: beginFrame() replaces this placeholder with
// the screen, and popRenderTarget() refuses to remove the last one.
GLRenderBackend::GLRenderBackend() { _targets.push_back(Target{0, Rect(), 1, 1, Mat4(), {}}); }

GLRenderBackend::~GLRenderBackend() = default;

GLRenderBackend* GLRenderBackend::from(Renderer* renderer) {
    return renderer ? dynamic_cast<GLRenderBackend*>(renderer->getBackend()) : nullptr;
}

// Takes effect at the next beginFrame(), which copies these values into the screen target. The
// scales turn scissor rectangles into pixels; one that is zero or negative becomes 1.
void GLRenderBackend::setScreenViewport(const Rect& viewportInPixels, float scaleX, float scaleY) {
    _screenViewport = viewportInPixels;
    _screenScaleX = scaleX > 0 ? scaleX : 1;
    _screenScaleY = scaleY > 0 ? scaleY : 1;
}

bool GLRenderBackend::ready() {
    if (GLContext::hasCurrent()) return true;
    // Logged once per backend, since drawing calls would otherwise repeat it every frame.
    if (!_warnedNoContext) {
        _warnedNoContext = true;
        ENGINE_LOGE(kTag, "GL backend used without a current GL context; nothing is drawn");
    }
    return false;
}

// ---------------------------------------------------------------- frame

void GLRenderBackend::beginFrame(const Mat4& projection, const Color4F& clearColor) {
    _frame = Stats{};
    _vertices.clear();
    _indices.clear();
    _batchOpen = false;
    // The batch and statistics are reset even without a context, but _inFrame is not set, so
    // endFrame() has no frame to close.
    if (!ready()) return;
    _inFrame = true;

    GLContext* context = GLContext::current();
    Target screen{};
    // Asked of the context because the screen's framebuffer need not be 0 on every platform.
    screen.framebuffer = context ? context->getDefaultFramebuffer() : 0;
    const int fbWidth = context ? context->getWidth() : 0;
    const int fbHeight = context ? context->getHeight() : 0;
    if (_screenViewport.size.width > 0 && _screenViewport.size.height > 0) {
        screen.viewport = _screenViewport;
        screen.scaleX = _screenScaleX;
        screen.scaleY = _screenScaleY;
    } else {
        GLint vp[4] = {0, 0, fbWidth, fbHeight};
        // Without a context object the current GL viewport stands in for the framebuffer size.
        if (!context) glGetIntegerv(GL_VIEWPORT, vp);
        screen.viewport = Rect(0, 0, static_cast<float>(vp[2]), static_cast<float>(vp[3]));
        screen.scaleX = screen.scaleY = 1;
    }
    screen.projection = projection;
    // Drops targets left from before, together with their scissors and stencil levels.
    _targets.assign(1, screen);

    GLStateCache& cache = GLStateCache::shared();
    unbindVertexData(cache);
    cache.setDepthTest(false);
    // Has to be off before the clear, because glClear is confined to the scissor rectangle.
    cache.setScissorTest(false);
    cache.setStencilTest(false);
    glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
    if (_clearEachFrame) {
        // The whole framebuffer, also the bars outside a letterboxed viewport.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // glClear obeys the write masks, and stencil clipping may have left this one at a single
        // bit.
        glStencilMask(0xFF);
        cache.setDepthMask(true);
        glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        glClearDepthf(1.0f);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    applyTarget();
}

void GLRenderBackend::endFrame() {
    if (!_inFrame) return;
    // Comes before the check below, so the last batch is still drawn in the target and clip it was
    // issued under.
    flush();
    if (_targets.size() > 1 || !target().clip.scissors.empty() || !target().clip.stencils.empty()) {
        ENGINE_LOGW(kTag, "frame ended with %zu render target(s), %zu scissor(s), %zu stencil level(s) open",
                    _targets.size() - 1, target().clip.scissors.size(), target().clip.stencils.size());
        _targets.resize(1);
        target().clip = ClipState{};
        applyTarget();
    }
    _inFrame = false;
}

// Both edges of a group end the batch, so triangles inside are not merged with those outside.
void GLRenderBackend::beginGroup(const GroupCommand&) { flush(); }
void GLRenderBackend::endGroup(const GroupCommand&) { flush(); }

// ---------------------------------------------------------------- triangles

void GLRenderBackend::drawTriangles(const TrianglesCommand& command, const Mat4&) {
    const TrianglesCommand::Triangles& t = command.getTriangles();
    if (!t.verts || !t.indices || t.vertCount == 0 || t.indexCount == 0) return;
    if (!ready()) return;
    // With at most 65535 vertices the highest index is 65534, which fits uint16_t.
    if (t.vertCount > kMaxBatchVertices) {
        ENGINE_LOGE(kTag, "triangles command with %zu vertices exceeds the 16-bit index range; skipped", t.vertCount);
        return;
    }
    // Checked before anything is appended, so a rejected command leaves the open batch as it was.
    // Once rebased, a bad index would reach another command's vertices or run past the array.
    for (size_t i = 0; i < t.indexCount; ++i) {
        if (t.indices[i] >= t.vertCount) {
            ENGINE_LOGE(kTag, "triangles command index %u out of %zu vertices; skipped", t.indices[i], t.vertCount);
            return;
        }
    }
    ++_frame.triangleCommands;

    BatchKey key;
    key.texture = command.getTextureId();
    key.state = command.getProgramState();
    // A program state's own program takes precedence over the program id given by the command.
    key.program = key.state && key.state->getGLProgram() ? key.state->getGLProgram()->getProgram()
                                                         : command.getProgramId();
    key.blend = command.getBlendFunc();
    // A batch of 65000 vertices followed by a command with 600 would reach 65600, so the first is
    // drawn before the second is added. The flush must precede the new key, since it draws with
    // _batchKey.
    if (_batchOpen && (!(key == _batchKey) || _vertices.size() + t.vertCount > kMaxBatchVertices)) flush();
    _batchKey = key;
    _batchOpen = true;

    const Mat4& mv = command.getModelView();
    const bool identity = mv.isIdentity();
    const size_t base = _vertices.size();
    for (size_t i = 0; i < t.vertCount; ++i) {
        V3F_C4B_T2F v = t.verts[i];
        // Transforming here lets commands with different model views share one draw call; flush()
        // then passes identity as the model view.
        if (!identity) v.vertices = mv.transformPoint(v.vertices);
        _vertices.push_back(v);
    }
    // Indices are shifted past the vertices already batched: after a first quad of 4 vertices,
    // index 2 of the next becomes 6.
    for (size_t i = 0; i < t.indexCount; ++i) _indices.push_back(static_cast<uint16_t>(base + t.indices[i]));
}

void GLRenderBackend::flush() {
    if (!_batchOpen) return;
    _batchOpen = false;
    if (_indices.empty() || !GLContext::hasCurrent()) {
        _vertices.clear();
        _indices.clear();
        return;
    }
    // The vertices are already in world space, hence the identity matrix and the _NO_MVP
    // built-ins. A result of 0 means no program was found, and the draw is skipped.
    if (prepareProgram(_batchKey, target().projection, Mat4::identity(), true) != 0) {
        GLStateCache& cache = GLStateCache::shared();
        cache.bindTexture2DN(0, _batchKey.texture);
        cache.blendFunc(_batchKey.blend.src, _batchKey.blend.dst);
        setupVertexPointers(_vertices.data());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_SHORT, _indices.data());
        countDraw(_vertices.size());
    }
    // Emptied even when nothing was drawn, or the next batch would draw these triangles under its
    // own key. The vectors keep their capacity for reuse.
    _vertices.clear();
    _indices.clear();
}

// Makes a program current, fills its uniforms and returns its name, or 0 when a built-in is not
// available. The order of choice is the alpha test, the command's program state, a bare program
// id, then a built-in chosen by whether there is a texture.
unsigned int GLRenderBackend::prepareProgram(const BatchKey& key, const Mat4& projection, const Mat4& modelView,
                                             bool worldSpace) {
    const ClipState& clip = target().clip;
    // Applies only while a stencil level's marks are being drawn, and then overrides the command's
    // own program. A threshold of 1 or more turns it off, so whole triangles leave marks.
    const bool alphaTest = key.texture != 0 && !clip.stencils.empty() && clip.stencils.back().drawing &&
                           clip.stencils.back().alphaThreshold < 1.0f;
    const char* builtin = nullptr;
    if (alphaTest) {
        // Stencil marks of textured content keep only texels above the threshold.
        builtin = worldSpace ? GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_ALPHA_TEST_NO_MVP
                             : GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_ALPHA_TEST;
    } else if (key.state && key.state->getGLProgram()) {
        key.state->apply(projection, modelView);
        return key.state->getGLProgram()->getProgram();
    } else if (key.program == 0) {
        builtin = key.texture ? (worldSpace ? GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP
                                            : GLProgramCache::SHADER_POSITION_TEXTURE_COLOR)
                              : (worldSpace ? GLProgramCache::SHADER_POSITION_COLOR_NO_MVP
                                            : GLProgramCache::SHADER_POSITION_COLOR);
    }
    if (builtin) {
        GLProgram* p = GLProgramCache::getInstance()->getGLProgram(builtin);
        if (!p) return 0;
        p->use();
        p->setUniformsForBuiltins(projection, modelView);
        if (alphaTest) p->setUniform(GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE, clip.stencils.back().alphaThreshold);
        return p->getProgram();
    }
    // A program given by name only: fill whichever built-in uniforms it declares.
    const GLuint program = key.program;
    GLStateCache::shared().useProgram(program);
    const Mat4 mvp = projection * modelView;
    const GLint p = glGetUniformLocation(program, GLProgram::UNIFORM_NAME_P_MATRIX);
    const GLint m = glGetUniformLocation(program, GLProgram::UNIFORM_NAME_MV_MATRIX);
    const GLint pm = glGetUniformLocation(program, GLProgram::UNIFORM_NAME_MVP_MATRIX);
    const GLint s = glGetUniformLocation(program, GLProgram::UNIFORM_NAME_SAMPLER);
    // glGetUniformLocation gives -1 for a uniform the program does not use; 0 is a valid location,
    // so the tests are for >= 0.
    if (p >= 0) glUniformMatrix4fv(p, 1, GL_FALSE, projection.m);
    if (m >= 0) glUniformMatrix4fv(m, 1, GL_FALSE, modelView.m);
    if (pm >= 0) glUniformMatrix4fv(pm, 1, GL_FALSE, mvp.m);
    // Texture unit 0 is where flush() and drawImmediate() bind the texture.
    if (s >= 0) glUniform1i(s, 0);
    return program;
}

// GL reads this memory at the draw call, not here, so the vertices must stay in place and
// unchanged until then.
void GLRenderBackend::setupVertexPointers(const V3F_C4B_T2F* vertices) {
    GLStateCache& cache = GLStateCache::shared();
    unbindVertexData(cache);
    cache.enableVertexAttribs(GLStateCache::ATTRIB_FLAG_POS_COLOR_TEX);
    const auto* base = reinterpret_cast<const uint8_t*>(vertices);
    const GLsizei stride = sizeof(V3F_C4B_T2F);
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(V3F_C4B_T2F, vertices));
    // Normalised, so colour bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          base + offsetof(V3F_C4B_T2F, colors));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(V3F_C4B_T2F, texCoords));
}

void GLRenderBackend::countDraw(size_t vertices) {
    ++_frame.drawCalls;
    _frame.vertices += vertices;
}

void GLRenderBackend::drawImmediate(unsigned int mode, const V3F_C4B_T2F* vertices, size_t count,
                                    const Mat4& modelView, const BlendFunc& blend, unsigned int texture,
                                    float lineWidth) {
    if (!vertices || count == 0 || !ready()) return;
    // Draws the waiting triangles first, so they stay beneath this draw; flushing later would
    // replace the program and pointers set up below.
    flush();
    BatchKey key;
    key.texture = texture;
    key.blend = blend;
    // Unlike batched triangles, these vertices stay untransformed and the model view goes to the
    // shader. The key has no state or program, so a built-in is used.
    if (prepareProgram(key, target().projection, modelView, false) == 0) return;
    GLStateCache& cache = GLStateCache::shared();
    cache.bindTexture2DN(0, texture);
    cache.blendFunc(blend.src, blend.dst);
    setupVertexPointers(vertices);
    const bool lines = mode == GL_LINES || mode == GL_LINE_STRIP || mode == GL_LINE_LOOP;
    if (lines) glLineWidth(lineWidth > 0 ? lineWidth : 1.0f);
    glDrawArrays(mode, 0, static_cast<GLsizei>(count));
    // Line width is lasting GL state, so it goes back to 1 for later line draws.
    if (lines) glLineWidth(1.0f);
    ++_frame.immediateDraws;
    countDraw(count);
}

// ---------------------------------------------------------------- custom

void GLRenderBackend::runCustom(const CustomCommand& command) {
    // The command may draw directly through GL, so the triangles issued before it have to be on
    // the target first.
    flush();
    ++_frame.customCommands;
    command.execute();
    if (GLContext::hasCurrent()) restoreState();
}

// Brings GL back to the state the backend draws with after a command that used GL on its own.
// Within a frame this includes the current target's framebuffer, viewport and clip.
void GLRenderBackend::restoreState() {
    GLStateCache& cache = GLStateCache::shared();
    cache.restore();
    // What the cache does not track but a foreign draw may have changed.
    glDisable(GL_CULL_FACE);
    glBlendEquation(GL_FUNC_ADD);
    cache.setDepthTest(false);
    unbindVertexData(cache);
    if (_inFrame) applyTarget();
}

// ---------------------------------------------------------------- targets and clipping

unsigned int GLRenderBackend::getCurrentFramebuffer() const { return target().framebuffer; }

void GLRenderBackend::applyTarget() {
    const Target& t = target();
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    GLStateCache::shared().setViewport(roundToInt(t.viewport.origin.x), roundToInt(t.viewport.origin.y),
                                       roundToInt(t.viewport.size.width), roundToInt(t.viewport.size.height));
    // Clipping belongs to the target, so a switch also swaps the scissors and stencil levels in
    // force.
    applyClip();
}

// Sets the full clip state from the tops of the two stacks, whatever GL held before, so a pop
// needs no saved state and repeated calls do no harm.
void GLRenderBackend::applyClip() {
    GLStateCache& cache = GLStateCache::shared();
    const ClipState& clip = target().clip;
    if (clip.scissors.empty()) {
        cache.setScissorTest(false);
    } else {
        // The top rectangle alone is enough, because pushScissor() has already cut it to the ones
        // around it.
        const Rect& r = clip.scissors.back();
        cache.setScissorTest(true);
        cache.setScissorRect(roundToInt(r.origin.x), roundToInt(r.origin.y), roundToInt(r.size.width),
                             roundToInt(r.size.height));
    }
    if (clip.stencils.empty()) {
        cache.setStencilTest(false);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xFF);
        glStencilFunc(GL_ALWAYS, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        return;
    }
    const ClipState::Stencil& s = clip.stencils.back();
    // Each level owns one stencil bit. For layer 2 the mask is 4 and withLower is 4 | 3 = 7, its
    // own bit plus those of the levels around it.
    const GLuint mask = 1u << s.layer;
    const GLuint withLower = mask | (mask - 1);
    cache.setStencilTest(true);
    // Limits writes to this level's bit, so drawing its marks leaves the enclosing levels' marks
    // intact.
    glStencilMask(mask);
    if (s.drawing) {
        // Every fragment fails and so writes the mark; no colour reaches the target.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_NEVER, static_cast<GLint>(mask), mask);
        // GL_REPLACE stores the reference value and so sets the bit. Inverted, GL_ZERO removes the
        // bit that beginStencil() set everywhere, which leaves the drawn shape as a hole.
        glStencilOp(s.inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
    } else {
        // Inside this level's marks and inside every enclosing level.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // At layer 2 a fragment passes only where all three low bits are set, that is where value
        // & 7 equals 7.
        glStencilFunc(GL_EQUAL, static_cast<GLint>(withLower), withLower);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

void GLRenderBackend::pushRenderTarget(unsigned int framebuffer, int width, int height, const Mat4& projection) {
    if (!ready()) return;
    // The waiting batch belongs to the old target, so it is drawn before the new one is pushed.
    flush();
    // Starts with empty clip stacks: the outer target's scissors and stencil levels do not apply
    // here, and return with popRenderTarget().
    Target t{};
    t.framebuffer = framebuffer;
    t.viewport = Rect(0, 0, static_cast<float>(std::max(width, 0)), static_cast<float>(std::max(height, 0)));
    t.scaleX = t.scaleY = 1;
    t.projection = projection;
    _targets.push_back(t);
    applyTarget();
}

void GLRenderBackend::popRenderTarget() {
    if (!ready()) return;
    flush();
    // The bottom entry is the screen and has to stay, since target() is used throughout.
    if (_targets.size() <= 1) {
        ENGINE_LOGE(kTag, "popRenderTarget without pushRenderTarget");
        return;
    }
    _targets.pop_back();
    applyTarget();
}

void GLRenderBackend::clearTarget(const Color4F& color, bool depth, bool stencil, float depthValue, int stencilValue) {
    if (!ready()) return;
    flush();
    // Colour writes are off while stencil marks are being drawn, which would block the clear.
    // applyClip() at the end puts the masks back as the clip needs them.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    GLbitfield bits = GL_COLOR_BUFFER_BIT;
    if (depth) {
        GLStateCache::shared().setDepthMask(true);
        glClearDepthf(depthValue);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (stencil) {
        glStencilMask(0xFF);
        glClearStencil(stencilValue);
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(bits);
    applyClip();
}

void GLRenderBackend::pushScissor(const Rect& r) {
    if (!ready()) return;
    flush();
    const Target& t = target();
    // Converts from the target's units to framebuffer pixels: with a viewport origin of 100 and a
    // scale of 2, an edge at 10 lands on 120 and one at 60 on 220.
    float x0 = t.viewport.origin.x + r.getMinX() * t.scaleX;
    float y0 = t.viewport.origin.y + r.getMinY() * t.scaleY;
    float x1 = t.viewport.origin.x + r.getMaxX() * t.scaleX;
    float y1 = t.viewport.origin.y + r.getMaxY() * t.scaleY;
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    // The edges are rounded rather than the origin and size, so rectangles that share an edge meet
    // on the same pixel: 10.5 becomes 11 for both.
    x0 = std::round(x0);
    y0 = std::round(y0);
    x1 = std::round(x1);
    y1 = std::round(y1);
    ClipState& clip = target().clip;
    if (!clip.scissors.empty()) {
        const Rect& outer = clip.scissors.back();
        // Keeps the new rectangle inside the enclosing one: 50 to 150 within 0 to 100 leaves 50 to
        // 100.
        x0 = std::max(x0, outer.getMinX());
        y0 = std::max(y0, outer.getMinY());
        x1 = std::min(x1, outer.getMaxX());
        y1 = std::min(y1, outer.getMaxY());
    }
    // Rectangles that do not overlap would give a negative size, which glScissor rejects; a zero
    // size lets nothing through.
    clip.scissors.push_back(Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)));
    applyClip();
}

void GLRenderBackend::popScissor() {
    if (!ready()) return;
    // The batched triangles were issued inside this scissor, so they are drawn before it goes.
    flush();
    ClipState& clip = target().clip;
    if (clip.scissors.empty()) {
        ENGINE_LOGE(kTag, "popScissor without pushScissor");
        return;
    }
    clip.scissors.pop_back();
    applyClip();
}

size_t GLRenderBackend::getScissorDepth() const { return target().clip.scissors.size(); }

int GLRenderBackend::getStencilDepth() const { return static_cast<int>(target().clip.stencils.size()); }

int GLRenderBackend::stencilBits() {
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    // Describes the framebuffer bound now, so the number of levels depends on the target. The cap
    // of 8 fits the 0xFF masks used in this code.
    return std::min<int>(bits, 8);
}

// Opens a level in marking mode. The shape is drawn next, endStencilDraw() switches to clipped
// content, and endStencil() closes the level. On false no level was pushed, so the caller must
// leave out those two calls, which would act on an enclosing level.
bool GLRenderBackend::beginStencil(bool inverted, float alphaThreshold) {
    if (!ready()) return false;
    flush();
    ClipState& clip = target().clip;
    // Levels count from 0, so a target with 8 stencil bits holds layers 0 to 7.
    const int layer = static_cast<int>(clip.stencils.size());
    const int bits = stencilBits();
    if (layer >= bits) {
        ENGINE_LOGE(kTag, "stencil clipping needs level %d but the target has %d stencil bit(s); drawn unclipped",
                    layer + 1, bits);
        return false;
    }
    // This level starts unmarked: clear (or, inverted, set) its bit.
    glStencilMask(1u << layer);
    // The write mask confines the clear to this level's bit. For layer 1, inverted, a stored 1
    // becomes 3 and the mark of layer 0 survives.
    glClearStencil(inverted ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glClearStencil(0);
    // Pushed with drawing set, so applyClip() turns colour off and lets draws write marks.
    clip.stencils.push_back({layer, inverted, alphaThreshold, true});
    applyClip();
    return true;
}

void GLRenderBackend::endStencilDraw() {
    if (!ready()) return;
    // The shape may still be waiting in the batch; it has to be drawn while the level is marking,
    // or it would appear as content and leave no mark.
    flush();
    ClipState& clip = target().clip;
    if (clip.stencils.empty() || !clip.stencils.back().drawing) {
        ENGINE_LOGE(kTag, "endStencilDraw without beginStencil");
        return;
    }
    clip.stencils.back().drawing = false;
    applyClip();
}

void GLRenderBackend::endStencil() {
    if (!ready()) return;
    // Draws the remaining content while this level still clips it.
    flush();
    ClipState& clip = target().clip;
    if (clip.stencils.empty()) {
        ENGINE_LOGE(kTag, "endStencil without beginStencil");
        return;
    }
    // The level's bit stays in the stencil buffer, but the enclosing levels test only their own
    // and lower bits, and beginStencil() clears the bit before it is used again.
    clip.stencils.pop_back();
    applyClip();
}

}  // namespace engine
