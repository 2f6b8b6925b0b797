#pragma once
#include <cstdint>
#include <string>
#include "base/Ref.h"
#include "base/Types.h"

namespace engine {

class GLContext;

// The kind of device the engine reports; this host always says Android.
enum class Platform { Android, IPhone, IPad, Linux };

// How the design resolution is fitted to the frame.
enum class ResolutionPolicy {
    // Stretches the design size over the whole frame (x and y scale differ).
    EXACT_FIT,
    // Uniform scale that covers the frame; the overflow is cut off and the
    // visible part is smaller than the design size.
    NO_BORDER,
    // Uniform scale that fits the whole design inside the frame (letterbox).
    SHOW_ALL,
    // Keeps the design height; the design width follows the frame's aspect.
    FIXED_HEIGHT,
    // Keeps the design width; the design height follows the frame's aspect.
    FIXED_WIDTH,
    UNKNOWN,
};

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    bool operator==(const GLContextAttrs& o) const {
        return redBits == o.redBits && greenBits == o.greenBits && blueBits == o.blueBits &&
               alphaBits == o.alphaBits && depthBits == o.depthBits && stencilBits == o.stencilBits;
    }
};

// The window the engine draws into. Headless here: it knows its frame size
// in pixels, maps the design resolution onto it, and turns frame-pixel
// touches into engine touches. It may have a GL context (an off-screen EGL
// surface of the frame size) to draw into; without one the director only
// records what it would draw.
class GLView : public Ref {
public:
    // Frame size from the engine.frame_width / engine.frame_height settings.
    // With headless rendering on, the view gets its own EGL context.
    static GLView* create(const std::string& viewName);
    static GLView* createWithFrameSize(const std::string& viewName, const Size& frameSize);
    // A view with its own EGL context of the frame size (colour, depth and
    // stencil from getGLContextAttrs; OpenGL ES 2 unless 3 is asked for). The
    // context is current afterwards. nullptr, with a log line, when EGL
    // gives no context.
    static GLView* createWithEGL(const std::string& viewName, const Size& frameSize, int esMajorVersion = 2);

    // Off by default, so logic-only runs never touch EGL. The host turns it on
    // before the application creates its view.
    static void setHeadlessRendering(bool enabled, int esMajorVersion = 2);
    static bool isHeadlessRendering();

    // Attributes asked for by the application before the view exists.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getViewName() const { return _viewName; }
    void setViewName(const std::string& name) { _viewName = name; }

    Platform getPlatform() const { return _platform; }
    void setPlatform(Platform platform) { _platform = platform; }

    // Pixels. Changing it re-applies the design resolution.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }

    // The size the game lays out in. FIXED_HEIGHT/FIXED_WIDTH adjust the
    // stored width/height to the frame's aspect (rounded up).
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }

    // The part of the design space that is on screen, and where it starts.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }
    Rect getSafeAreaRect() const { return getVisibleRect(); }
    // Pixels per design unit.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Where the design space lands in the frame, in pixels (origin bottom left).
    const Rect& getViewPortRect() const { return _viewPortRect; }

    // Frame pixels (y down from the top) to design units in view space (y down),
    // and back (to inject a touch at a design point).
    Vec2 frameToView(const Vec2& framePoint) const;
    Vec2 viewToFrame(const Vec2& viewPoint) const;

    bool isOpenGLReady() const { return true; }
    // Ends the frame on the context (nothing without one).
    void swapBuffers();

    // The context drawn into; when owned it is destroyed with the view (or
    // when replaced) and follows frame size changes. nullptr detaches.
    void setGLContext(GLContext* context, bool takeOwnership);
    GLContext* getGLContext() const { return _glContext; }
    bool hasGLContext() const { return _glContext != nullptr; }
    // Makes the context current; false without one.
    bool makeContextCurrent();
    void end() { _ended = true; }
    bool isEnded() const { return _ended; }

    // Touch entry points: frame-pixel coordinates with y down. They forward to
    // the engine's touch input, which dispatches through the director's
    // event dispatcher.
    void handleTouchesBegin(int num, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int num, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int num, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int num, const intptr_t ids[], const float xs[], const float ys[]);

protected:
    GLView(const std::string& viewName, const Size& frameSize);
    ~GLView() override;
    void updateDesignResolution();
    bool createOwnContext(int esMajorVersion);

    GLContext* _glContext = nullptr;
    bool _ownsContext = false;

    std::string _viewName;
    Platform _platform = Platform::Android;
    Size _frameSize;
    Size _designSize;
    Size _requestedDesignSize;
    ResolutionPolicy _policy = ResolutionPolicy::UNKNOWN;
    float _scaleX = 1, _scaleY = 1;
    Rect _viewPortRect;
    bool _ended = false;
};

}  // namespace engine
