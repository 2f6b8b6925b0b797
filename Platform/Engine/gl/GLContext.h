#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Framebuffer and API wanted from a headless context. The defaults are the
// game's: RGBA8, depth 24, stencil 8, OpenGL ES 2.0.
struct GLContextAttributes {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int esMajorVersion = 2;  // 2 or 3
    int width = 1;
    int height = 1;
    // Skip the pbuffer and draw into a framebuffer object (drivers whose
    // pbuffers are broken; tests of that path).
    bool forceFramebuffer = false;
};

// A headless EGL context with its own drawing surface: a pbuffer of the frame
// size on Mesa's surfaceless platform (or the default display), or, when no
// pbuffer can be made, a surfaceless context drawing into a framebuffer
// object of the same size. Nothing here runs at static-initialisation time;
// a context exists only after create() succeeded.
class GLContext {
public:
    enum class Backend { SurfacelessPbuffer, DefaultDisplayPbuffer, Framebuffer };

    // Returns nullptr and logs why when no display, config or context can be
    // made. Never crashes when EGL is missing. The new context is current.
    static std::unique_ptr<GLContext> create(const GLContextAttributes& attributes);
    static std::unique_ptr<GLContext> create(int width, int height, int esMajorVersion = 2);

    // True when a display can be initialised (probed once, then remembered).
    static bool isAvailable();

    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    // The questions below about what is current ask EGL each time outside a
    // FrameScope. Inside one, EGL is asked once and the answer kept, updated
    // by this class's own makeCurrent and releaseCurrent: every draw of a
    // frame asks, and each EGL query is a call into the driver. A raw
    // eglMakeCurrent inside a frame is not seen until the frame ends.
    bool makeCurrent();
    // Leaves no context current on this thread (when this one was current).
    void releaseCurrent();
    bool isCurrent() const;
    // The GLContext current on this thread, or nullptr (also for contexts
    // made outside this class).
    static GLContext* current();
    // Serial of the current GLContext, 0 when none. GL objects remember the
    // serial they were made under so they never delete a name in another
    // context.
    static uint64_t currentSerial();
    uint64_t getSerial() const { return _serial; }
    // Whether any EGL context (ours or not) is current on this thread.
    static bool hasCurrent();
    class FrameScope {
    public:
        FrameScope();
        ~FrameScope();
        FrameScope(const FrameScope&) = delete;
        FrameScope& operator=(const FrameScope&) = delete;
    };
    // How many times the engine asked EGL for the current context, on any
    // thread (for tests and benchmarks).
    static uint64_t currentContextQueryCount();
    // True when the GLContext with this serial is current: the test before
    // deleting a GL name made under it.
    static bool isCurrentSerial(uint64_t serial) { return serial != 0 && currentSerial() == serial; }

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // Replaces the drawing surface with one of the new size; the context and
    // its GL objects stay. Makes the context current.
    bool resize(int width, int height);

    Backend getBackend() const { return _backend; }
    int getRequestedMajorVersion() const { return _attributes.esMajorVersion; }
    // Version the driver actually gave (it may exceed the request).
    int getMajorVersion() const { return _glMajor; }
    int getMinorVersion() const { return _glMinor; }
    std::string getVersionString() const;
    std::string getRendererString() const;
    const GLContextAttributes& getAttributes() const { return _attributes; }
    // Actual bit depths of the drawing surface.
    int getDepthBits() const;
    int getStencilBits() const;

    // The framebuffer that stands for the screen: 0 for a pbuffer, the
    // context's own framebuffer object otherwise.
    unsigned int getDefaultFramebuffer() const { return _framebuffer; }
    void bindDefaultFramebuffer();
    // Ends the frame, then waits until the frame before it is done (at most
    // one frame in flight off screen; a finish on an ES 2 context).
    void swapBuffers();
    // Reads RGBA8 pixels of the default framebuffer, rows bottom-up as GL
    // gives them. Empty when the context cannot be made current.
    std::vector<uint8_t> readPixels(int x, int y, int width, int height);
    // The same for any framebuffer of the current context; the framebuffer
    // binding and pack alignment are left as they were.
    static std::vector<uint8_t> readFramebufferPixels(unsigned int framebuffer, int x, int y, int width, int height);

private:
    GLContext() = default;
    bool initialize(const GLContextAttributes& attributes);
    bool createSurface(int width, int height);
    void destroySurface();
    void waitPreviousFrame();
    void dropFrameFence();

    GLContextAttributes _attributes;
    void* _display = nullptr;  // EGLDisplay
    void* _config = nullptr;   // EGLConfig
    void* _context = nullptr;  // EGLContext
    void* _surface = nullptr;  // EGLSurface
    Backend _backend = Backend::SurfacelessPbuffer;
    unsigned int _framebuffer = 0, _colorRenderbuffer = 0, _depthStencilRenderbuffer = 0;
    int _width = 0, _height = 0;
    int _glMajor = 0, _glMinor = 0;
    uint64_t _serial = 0;
    void* _frameFence = nullptr;  // GLsync of the last ended frame
    static constexpr uint64_t kFrameFenceTimeoutNs = 2000000000ull;
};

}  // namespace engine
