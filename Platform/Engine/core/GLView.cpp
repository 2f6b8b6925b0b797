/*
 * Connects a window or off-screen frame, measured in pixels, with the design coordinates the game
 * works in, and holds the GL context that frames are drawn to. The frame size, the requested
 * design size and the policy feed updateDesignResolution, which derives the scales, the effective
 * design size and the viewport; the point conversions and visible-area queries read those results.
 * Context settings and the headless switch are static, shared by all views, and take effect only
 * when a context or view is created afterwards. Touch input is passed straight on to TouchInput.
 */
#include "core/GLView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "core/TouchInput.h"
#include "gl/GLContext.h"

namespace engine {

namespace {
GLContextAttrs s_contextAttrs;
bool s_headlessRendering = false;
int s_headlessMajor = 2;

// Rounds a derived design length up to whole units, ignoring float noise so
// an exact fit (1536 x 2048 at height 1136 -> width 852) does not become 853.
float fitUp(double length) { return static_cast<float>(std::ceil(length - 1e-4)); }
}  // namespace

GLView::GLView(const std::string& viewName, const Size& frameSize) : _viewName(viewName) {
    setFrameSize(frameSize.width, frameSize.height);
}

GLView* GLView::create(const std::string& viewName) {
    const auto& s = Settings::shared();
    return createWithFrameSize(viewName, Size(static_cast<float>(s.getInt("engine.frame_width")),
                                              static_cast<float>(s.getInt("engine.frame_height"))));
}

// In headless mode a failed context is only logged and the view is still returned, so its size and
// coordinate logic work without drawing.
GLView* GLView::createWithFrameSize(const std::string& viewName, const Size& frameSize) {
    auto* view = new GLView(viewName, frameSize);
    view->autorelease();
    if (s_headlessRendering && !view->createOwnContext(s_headlessMajor))
        ENGINE_LOGW("glview", "no EGL context for the view; frames are not drawn");
    return view;
}

GLView* GLView::createWithEGL(const std::string& viewName, const Size& frameSize, int esMajorVersion) {
    auto* view = new GLView(viewName, frameSize);
    // Here, unlike in createWithFrameSize, the outcome of creating the context decides what the
    // caller gets back.
    return autoreleasedIf(view, view->createOwnContext(esMajorVersion));
}

void GLView::setHeadlessRendering(bool enabled, int esMajorVersion) {
    s_headlessRendering = enabled;
    // Any version below 3 becomes 2 and anything above becomes 3; createOwnContext applies the
    // same limit to its own argument.
    s_headlessMajor = esMajorVersion >= 3 ? 3 : 2;
}

bool GLView::isHeadlessRendering() { return s_headlessRendering; }

GLView::~GLView() { setGLContext(nullptr, false); }

bool GLView::createOwnContext(int esMajorVersion) {
    GLContextAttributes a;
    a.redBits = s_contextAttrs.redBits;
    a.greenBits = s_contextAttrs.greenBits;
    a.blueBits = s_contextAttrs.blueBits;
    a.alphaBits = s_contextAttrs.alphaBits;
    a.depthBits = s_contextAttrs.depthBits;
    a.stencilBits = s_contextAttrs.stencilBits;
    a.esMajorVersion = esMajorVersion >= 3 ? 3 : 2;
    a.width = static_cast<int>(std::lround(_frameSize.width));
    a.height = static_cast<int>(std::lround(_frameSize.height));
    std::unique_ptr<GLContext> context = GLContext::create(a);
    if (!context) {
        ENGINE_LOGE("glview", "cannot create an OpenGL ES %d context of %dx%d", a.esMajorVersion, a.width, a.height);
        return false;
    }
    // Ownership moves from the unique_ptr to the view, which deletes the context when it is
    // replaced or the view is destroyed.
    setGLContext(context.release(), true);
    return true;
}

void GLView::setGLContext(GLContext* context, bool takeOwnership) {
    // Setting the same context again changes only who owns it. Without this branch an owned
    // context would be deleted and then stored as a dangling pointer.
    if (context == _glContext) {
        _ownsContext = context && takeOwnership;
        return;
    }
    if (_ownsContext) delete _glContext;
    _glContext = context;
    // A null context is never marked as owned.
    _ownsContext = context && takeOwnership;
}

bool GLView::makeContextCurrent() {
    if (!_glContext) return false;
    return _glContext->isCurrent() || _glContext->makeCurrent();
}

void GLView::swapBuffers() {
    if (_glContext && makeContextCurrent()) _glContext->swapBuffers();
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { s_contextAttrs = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return s_contextAttrs; }

void GLView::setFrameSize(float width, float height) {
    // Written as a negated comparison so that NaN is caught as well. Only the bad side is
    // replaced: 0x600 becomes 1x600.
    if (!(width > 0) || !(height > 0)) {
        ENGINE_LOGE("glview", "frame size %gx%g is not positive; using 1x1", width, height);
        if (!(width > 0)) width = 1;
        if (!(height > 0)) height = 1;
    }
    _frameSize = Size(width, height);
    updateDesignResolution();
    // Only an owned context is resized; the size of a borrowed one is left to its owner. Sizes are
    // compared after rounding, so a change of a fraction of a pixel need not trigger a resize.
    if (_glContext && _ownsContext) {
        const int w = static_cast<int>(std::lround(width)), h = static_cast<int>(std::lround(height));
        if (w != _glContext->getWidth() || h != _glContext->getHeight()) _glContext->resize(w, h);
    }
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0) || !(height > 0)) {
        ENGINE_LOGE("glview", "design resolution %gx%g is not positive; ignored", width, height);
        return;
    }
    // Kept apart from _designSize, which the FIXED policies overwrite. Each recalculation starts
    // from the request, so repeated frame changes do not build up rounding.
    _requestedDesignSize = Size(width, height);
    _policy = policy;
    updateDesignResolution();
}

// Must run after every change of frame size, requested size or policy. The examples below use a
// 1000x500 frame and a 500x500 request, so sx is 2 and sy is 1.
void GLView::updateDesignResolution() {
    const Size& frame = _frameSize;
    if (_policy == ResolutionPolicy::UNKNOWN || !(_requestedDesignSize.width > 0) ||
        !(_requestedDesignSize.height > 0)) {
        // No design resolution yet: one design unit per pixel.
        _designSize = frame;
        _scaleX = _scaleY = 1;
        _viewPortRect = Rect(0, 0, frame.width, frame.height);
        return;
    }
    _designSize = _requestedDesignSize;
    const float sx = frame.width / _designSize.width;
    const float sy = frame.height / _designSize.height;
    switch (_policy) {
        // Fills the frame by stretching each axis on its own, here 2 across and 1 down.
        case ResolutionPolicy::EXACT_FIT:
            _scaleX = sx;
            _scaleY = sy;
            break;
        // The larger scale covers the frame and crops the rest: scale 2 gives a 1000x1000 viewport
        // starting at y -250.
        case ResolutionPolicy::NO_BORDER:
            _scaleX = _scaleY = std::max(sx, sy);
            break;
        // The smaller scale keeps everything visible and leaves bars: scale 1 gives a 500x500
        // viewport starting at x 250.
        case ResolutionPolicy::SHOW_ALL:
            _scaleX = _scaleY = std::min(sx, sy);
            break;
        // Keeps the requested height and widens or narrows the design to the frame: 1000 * 500 /
        // 500 gives a width of 1000.
        case ResolutionPolicy::FIXED_HEIGHT:
            _scaleX = _scaleY = sy;
            _designSize.width = fitUp(double(frame.width) * _designSize.height / frame.height);
            break;
        // The same with the axes swapped: 500 * 500 / 1000 gives a height of 250 at scale 2.
        case ResolutionPolicy::FIXED_WIDTH:
            _scaleX = _scaleY = sx;
            _designSize.height = fitUp(double(frame.height) * _designSize.width / frame.width);
            break;
        case ResolutionPolicy::UNKNOWN:
            break;
    }
    const float vw = _designSize.width * _scaleX;
    const float vh = _designSize.height * _scaleY;
    // Centres the viewport. The origin turns negative when the content is larger than the frame,
    // also slightly after fitUp: a 1000x600 frame at design height 500 gives width 834, a viewport
    // 1000.8 wide and x -0.4.
    _viewPortRect = Rect((frame.width - vw) / 2, (frame.height - vh) / 2, vw, vh);
}

// Only NO_BORDER crops the design, so only there does the visible part differ from it. In the
// example above, 1000x500 at scale 2 shows 500x250 units.
Size GLView::getVisibleSize() const {
    if (_policy == ResolutionPolicy::NO_BORDER) return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    return _designSize;
}

Vec2 GLView::getVisibleOrigin() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        Size v = getVisibleSize();
        // The cropped amount is split evenly between both sides: (500 - 250) / 2 puts the visible
        // origin at (0, 125).
        return Vec2((_designSize.width - v.width) / 2, (_designSize.height - v.height) / 2);
    }
    return Vec2();
}

Vec2 GLView::frameToView(const Vec2& framePoint) const {
    // The viewport's origin is measured from the bottom; frame points from the top.
    const float top = _frameSize.height - (_viewPortRect.origin.y + _viewPortRect.size.height);
    // Both y values count downwards from the top, so y is shifted and scaled but not flipped. With
    // the NO_BORDER example top is -250, and frame point (0, 0) maps to (0, 125).
    return Vec2((framePoint.x - _viewPortRect.origin.x) / _scaleX, (framePoint.y - top) / _scaleY);
}

// Exact inverse of frameToView apart from float rounding, so both must change together: (0, 125)
// gives 125 * 2 - 250 = 0 again.
Vec2 GLView::viewToFrame(const Vec2& viewPoint) const {
    const float top = _frameSize.height - (_viewPortRect.origin.y + _viewPortRect.size.height);
    return Vec2(viewPoint.x * _scaleX + _viewPortRect.origin.x, viewPoint.y * _scaleY + top);
}

// TouchInput maps frame pixels through this view (frameToView) itself.
void GLView::handleTouchesBegin(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    // Like the three handlers below, hands over ids and coordinates unchanged; the view keeps no
    // touch state.
    TouchInput::getInstance()->touchesBegin(num, ids, xs, ys);
}

void GLView::handleTouchesMove(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    TouchInput::getInstance()->touchesMove(num, ids, xs, ys);
}

void GLView::handleTouchesEnd(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    TouchInput::getInstance()->touchesEnd(num, ids, xs, ys);
}

void GLView::handleTouchesCancel(int num, const intptr_t ids[], const float xs[], const float ys[]) {
    TouchInput::getInstance()->touchesCancel(num, ids, xs, ys);
}

}  // namespace engine
