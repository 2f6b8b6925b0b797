#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "base/Types.h"
#include "render/Renderer.h"

namespace engine {

class GLProgram;
class GLProgramState;

// Draws the renderer's commands with OpenGL ES through the GL state cache.
//
// Triangle commands are transformed to world space on the CPU and collected;
// consecutive commands with the same texture, program (or program state) and
// blend function become one draw call. A custom command first flushes what is
// collected, runs, and then the backend writes its whole state back (the
// state cache plus what the cache does not know: framebuffer, colour mask,
// stencil function), because the function may issue raw GL calls.
//
// Clipping and render targets are stacks the nodes drive from custom
// commands (beginStencil/pushScissor/pushRenderTarget and their ends), so a
// foreign custom command in between cannot undo them.
//
// Needs a current GL context while rendering; without one every call is a
// logged no-op.
class GLRenderBackend : public RenderBackend {
public:
    struct Stats {
        size_t drawCalls = 0;         // glDrawElements/glDrawArrays issued
        size_t triangleCommands = 0;  // TrianglesCommands received
        size_t customCommands = 0;
        size_t immediateDraws = 0;
        size_t vertices = 0;
    };

    GLRenderBackend();
    ~GLRenderBackend() override;

    // The renderer's backend when it is a GL one, else null.
    static GLRenderBackend* from(Renderer* renderer);

    // Where the design space lands in the screen framebuffer (pixels, origin
    // bottom left) and pixels per design unit, for the viewport and for
    // scissor rectangles. A zero-sized viewport means the whole framebuffer
    // at one pixel per unit.
    void setScreenViewport(const Rect& viewportInPixels, float scaleX, float scaleY);
    const Rect& getScreenViewport() const { return _screenViewport; }
    // Clear the whole screen framebuffer in beginFrame (default on).
    void setClearEachFrame(bool clear) { _clearEachFrame = clear; }

    // --- RenderBackend
    void beginFrame(const Mat4& projection, const Color4F& clearColor) override;
    void drawTriangles(const TrianglesCommand& command, const Mat4& projection) override;
    void runCustom(const CustomCommand& command) override;
    void beginGroup(const GroupCommand& command) override;
    void endGroup(const GroupCommand& command) override;
    void endFrame() override;

    // Draws now (after flushing the batch): mode is GL_TRIANGLES, GL_LINES,
    // GL_LINE_STRIP or GL_LINE_LOOP; vertices in model space. Texture 0 draws
    // with vertex colours only.
    void drawImmediate(unsigned int mode, const V3F_C4B_T2F* vertices, size_t count, const Mat4& modelView,
                       const BlendFunc& blend, unsigned int texture = 0, float lineWidth = 1.0f);

    // --- scissor, in points of the current target (design units on screen)
    // Intersects with the scissor already in effect.
    void pushScissor(const Rect& pointsRect);
    void popScissor();
    size_t getScissorDepth() const;

    // --- stencil clipping. Between beginStencil and endStencilDraw, draws
    // only mark the stencil (no colour); after it, draws land only inside the
    // marks (outside them when inverted) and inside every enclosing clip.
    // alphaThreshold < 1 marks only texels whose alpha is above it. Returns
    // false (nothing changed, end calls must not follow) when the stencil
    // buffer has no bit left for another level.
    bool beginStencil(bool inverted, float alphaThreshold);
    void endStencilDraw();
    void endStencil();
    int getStencilDepth() const;

    // --- render targets: framebuffer, its size in pixels and the projection
    // to draw it with. The clip stacks start empty in a target.
    void pushRenderTarget(unsigned int framebuffer, int width, int height, const Mat4& projection);
    void popRenderTarget();
    size_t getRenderTargetDepth() const { return _targets.size() - 1; }
    // Clears the current target (inside the current scissor).
    void clearTarget(const Color4F& color, bool depth, bool stencil, float depthValue = 1.0f, int stencilValue = 0);
    unsigned int getCurrentFramebuffer() const;

    // Flushes collected triangles.
    void flush();
    // Writes the backend's state back to GL after foreign GL calls.
    void restoreState();

    // Counts of the frame in progress (reset by beginFrame).
    const Stats& getFrameStats() const { return _frame; }

private:
    struct BatchKey {
        unsigned int texture = 0;
        unsigned int program = 0;
        GLProgramState* state = nullptr;
        BlendFunc blend;
        bool operator==(const BatchKey& o) const {
            return texture == o.texture && program == o.program && state == o.state && blend == o.blend;
        }
    };
    struct ClipState {
        std::vector<Rect> scissors;  // pixels, already intersected
        struct Stencil {
            int layer;
            bool inverted;
            float alphaThreshold;
            bool drawing;  // marking the stencil
        };
        std::vector<Stencil> stencils;
    };
    struct Target {
        unsigned int framebuffer;
        Rect viewport;  // pixels
        float scaleX, scaleY;
        Mat4 projection;
        ClipState clip;
    };

    bool ready();
    Target& target() { return _targets.back(); }
    const Target& target() const { return _targets.back(); }
    void applyTarget();
    void applyClip();
    // The program for a batch with this key, and the built-in uniforms set.
    unsigned int prepareProgram(const BatchKey& key, const Mat4& projection, const Mat4& modelView,
                                bool worldSpace);
    void setupVertexPointers(const V3F_C4B_T2F* vertices);
    void countDraw(size_t vertices);
    int stencilBits();

    std::vector<Target> _targets;
    Rect _screenViewport;
    float _screenScaleX = 1, _screenScaleY = 1;
    bool _clearEachFrame = true;
    bool _inFrame = false;
    bool _warnedNoContext = false;

    BatchKey _batchKey;
    bool _batchOpen = false;
    std::vector<V3F_C4B_T2F> _vertices;
    std::vector<uint16_t> _indices;

    Stats _frame;
};

}  // namespace engine
