/*
 * Creates OpenGL ES contexts that draw off screen, into an EGL pbuffer or else into a framebuffer
 * object, and tracks which context is current on each thread. Creation goes from display to
 * config, context and surface, and a failing step gives the shared display back. t_current names
 * the engine's context for the thread, while currentContext tells what EGL holds; when current()
 * finds that they disagree, it invalidates GLStateCache, whose knowledge belongs to one context.
 * At the end of a frame, swapBuffers waits on a fence so that work does not pile up.
 */
#include "gl/GLContext.h"

// Both macros must stand before the EGL headers: they keep the X11 headers out, whose macros such
// as None and Status clash with ordinary names.
#define EGL_NO_X11 1
#define MESA_EGL_NO_X11_HEADERS 1
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include "base/Log.h"
#include "gl/GLHeaders.h"
#include "gl/GLStateCache.h"
#include "image/Image.h"

namespace engine {
namespace {

const char* kTag = "GL";

// EGL keeps one display per platform for the whole process and
// eglTerminate ends it for everybody, so contexts share one reference-
// counted display.
struct SharedDisplay {
    // Valid only while users is above zero: acquireDisplay fills it in and the last releaseDisplay
    // resets it.
    EGLDisplay display = EGL_NO_DISPLAY;
    bool surfaceless = false;
    int users = 0;
};
SharedDisplay g_display;
// Set by makeCurrent and blind to raw EGL calls, so current() checks it against EGL before handing
// it out.
thread_local GLContext* t_current = nullptr;
// Inside a frame scope, the EGL context current on this thread as EGL last
// said or as our own makeCurrent / release left it.
thread_local int t_frameDepth = 0;
// t_frameContext counts only while this is set. EGL_NO_CONTEXT with the flag set is a real answer,
// that nothing is current.
thread_local bool t_frameKnown = false;
thread_local EGLContext t_frameContext = EGL_NO_CONTEXT;
// Relaxed ordering is enough for it: a bare counter that guards no other data.
std::atomic<uint64_t> g_currentQueries{0};

// The one call of eglGetCurrentContext, so the count sees every query.
EGLContext queryCurrentContext() {
    g_currentQueries.fetch_add(1, std::memory_order_relaxed);
    return eglGetCurrentContext();
}

// Needed after an eglMakeCurrent whose result is not checked: the next currentContext then asks
// EGL again.
void forgetCurrentAnswer() { t_frameKnown = false; }
// Our own eglMakeCurrent succeeded: no need to ask EGL what it did.
void rememberCurrent(EGLContext context) {
    // Outside a frame scope this has no effect: currentContext does not read the answer there, and
    // the outermost FrameScope drops it on entry.
    t_frameKnown = true;
    t_frameContext = context;
}

// Every frame draw asks, and each query is a call into the driver: inside a
// frame scope EGL is asked once, outside every time.
EGLContext currentContext() {
    if (t_frameDepth > 0 && t_frameKnown) return t_frameContext;
    const EGLContext context = queryCurrentContext();
    if (t_frameDepth > 0) rememberCurrent(context);
    return context;
}
// Starts at 1 because currentSerial returns 0 when no engine context is current.
uint64_t g_nextSerial = 1;
int g_available = -1;  // -1 not probed

// Matches whole names in a space-separated list, where a plain strstr would also accept a longer
// name. Looking for EGL_KHR_image in "EGL_KHR_image_base EGL_KHR_image" first hits offset 0, but
// the next character is '_', so the search moves on by the 13 characters of the name and finds the
// match at offset 19. A null list counts as empty.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n) {
        bool startOk = p == list || p[-1] == ' ';
        bool endOk = p[n] == ' ' || p[n] == '\0';
        if (startOk && endOk) return true;
    }
    return false;
}

const char* eglErrorName(EGLint e) {
    switch (e) {
        case EGL_SUCCESS: return "EGL_SUCCESS";
        case EGL_NOT_INITIALIZED: return "EGL_NOT_INITIALIZED";
        case EGL_BAD_ACCESS: return "EGL_BAD_ACCESS";
        case EGL_BAD_ALLOC: return "EGL_BAD_ALLOC";
        case EGL_BAD_ATTRIBUTE: return "EGL_BAD_ATTRIBUTE";
        case EGL_BAD_CONFIG: return "EGL_BAD_CONFIG";
        case EGL_BAD_CONTEXT: return "EGL_BAD_CONTEXT";
        case EGL_BAD_DISPLAY: return "EGL_BAD_DISPLAY";
        case EGL_BAD_MATCH: return "EGL_BAD_MATCH";
        case EGL_BAD_PARAMETER: return "EGL_BAD_PARAMETER";
        case EGL_BAD_SURFACE: return "EGL_BAD_SURFACE";
        default: return "EGL error";
    }
}

// Surfaceless Mesa first (no window system needed), then the default display.
bool acquireDisplay() {
    // Later users only raise the count; the display is already initialized. Each successful call
    // needs one releaseDisplay.
    if (g_display.users > 0) {
        ++g_display.users;
        return true;
    }
    // Asked without a display, this gives the client extensions. An EGL that has none to report
    // returns null, which leads to the default display below.
    const char* clientExt = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    EGLDisplay display = EGL_NO_DISPLAY;
    bool surfaceless = false;
    if (hasExtension(clientExt, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            EGLint major = 0, minor = 0;
            if (display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor)) {
                surfaceless = true;
            } else {
                ENGINE_LOGW(kTag, "surfaceless EGL display failed (%s); trying the default display",
                            eglErrorName(eglGetError()));
                // Cleared so that the fallback below runs; a display that did not initialize must
                // not be stored.
                display = EGL_NO_DISPLAY;
            }
        }
    }
    if (display == EGL_NO_DISPLAY) {
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        EGLint major = 0, minor = 0;
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
            ENGINE_LOGE(kTag, "no EGL display available (%s)", eglErrorName(eglGetError()));
            return false;
        }
    }
    // Stored only after eglInitialize succeeded, so a failed attempt leaves users at 0 and a later
    // call tries afresh.
    g_display.display = display;
    g_display.surfaceless = surfaceless;
    g_display.users = 1;
    return true;
}

void releaseDisplay() {
    if (g_display.users <= 0) return;
    if (--g_display.users == 0) {
        // Ends every context and surface on the display, which is why callers destroy their own
        // objects before they release it.
        eglTerminate(g_display.display);
        eglReleaseThread();
        g_display.display = EGL_NO_DISPLAY;
    }
}

EGLConfig chooseConfig(EGLDisplay display, const GLContextAttributes& a, bool pbuffer) {
    const EGLint renderable = a.esMajorVersion >= 3 ? EGL_OPENGL_ES3_BIT_KHR : EGL_OPENGL_ES2_BIT;
    // Without a pbuffer the context draws into its own framebuffer object, so the surface types a
    // config supports do not matter.
    EGLint attribs[] = {
        EGL_SURFACE_TYPE, pbuffer ? EGL_PBUFFER_BIT : EGL_DONT_CARE,
        EGL_RED_SIZE, a.redBits, EGL_GREEN_SIZE, a.greenBits, EGL_BLUE_SIZE, a.blueBits,
        EGL_ALPHA_SIZE, a.alphaBits, EGL_DEPTH_SIZE, a.depthBits, EGL_STENCIL_SIZE, a.stencilBits,
        EGL_RENDERABLE_TYPE, renderable,
        EGL_NONE,
    };
    EGLConfig configs[32];
    EGLint count = 0;
    if (!eglChooseConfig(display, attribs, configs, 32, &count) || count == 0) return nullptr;
    // eglChooseConfig sorts deeper buffers first; prefer the exact sizes asked for.
    for (EGLint i = 0; i < count; ++i) {
        EGLint r, g, b, al, d, s;
        eglGetConfigAttrib(display, configs[i], EGL_RED_SIZE, &r);
        eglGetConfigAttrib(display, configs[i], EGL_GREEN_SIZE, &g);
        eglGetConfigAttrib(display, configs[i], EGL_BLUE_SIZE, &b);
        eglGetConfigAttrib(display, configs[i], EGL_ALPHA_SIZE, &al);
        eglGetConfigAttrib(display, configs[i], EGL_DEPTH_SIZE, &d);
        eglGetConfigAttrib(display, configs[i], EGL_STENCIL_SIZE, &s);
        if (r == a.redBits && g == a.greenBits && b == a.blueBits && al == a.alphaBits &&
            d == a.depthBits && s == a.stencilBits)
            return configs[i];
    }
    // The sizes in the request are minimums, so this config has at least the bits asked for: a
    // request for 16 depth bits may end up with 24.
    return configs[0];
}

}  // namespace

bool GLContext::isAvailable() {
    // Probes once and keeps the answer, a failure included, for the life of the process. The
    // probe's reference goes back at once; while a context holds the display, this only moves the
    // count up and down.
    if (g_available < 0) {
        g_available = acquireDisplay() ? 1 : 0;
        if (g_available) releaseDisplay();
    }
    return g_available == 1;
}

std::unique_ptr<GLContext> GLContext::create(int width, int height, int esMajorVersion) {
    GLContextAttributes a;
    a.width = width;
    a.height = height;
    a.esMajorVersion = esMajorVersion;
    return create(a);
}

std::unique_ptr<GLContext> GLContext::create(const GLContextAttributes& attributes) {
    if (attributes.width <= 0 || attributes.height <= 0) {
        ENGINE_LOGE(kTag, "context size %dx%d is not positive", attributes.width, attributes.height);
        return nullptr;
    }
    if (attributes.esMajorVersion != 2 && attributes.esMajorVersion != 3) {
        ENGINE_LOGE(kTag, "OpenGL ES %d is not supported (2 or 3)", attributes.esMajorVersion);
        return nullptr;
    }
    std::unique_ptr<GLContext> context(new GLContext());
    // Once it has the display, initialize gives it back on each failing path. The destructor
    // relies on that: with _context null it returns at once and does not release the display a
    // second time.
    if (!context->initialize(attributes)) return nullptr;
    return context;
}

bool GLContext::initialize(const GLContextAttributes& attributes) {
    _attributes = attributes;
    if (!acquireDisplay()) return false;
    _display = g_display.display;
    EGLDisplay display = static_cast<EGLDisplay>(_display);
    // eglCreateContext makes a context for the API bound on the calling thread, so this has to
    // come first.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        ENGINE_LOGE(kTag, "OpenGL ES API not available (%s)", eglErrorName(eglGetError()));
        releaseDisplay();
        _display = nullptr;
        return false;
    }

    // The pbuffer is tried first unless the caller forces the framebuffer. When no config supports
    // one, the second search drops that demand, and wantPbuffer then records which kind was found,
    // for the choice of backend below.
    bool wantPbuffer = !attributes.forceFramebuffer;
    EGLConfig config = wantPbuffer ? chooseConfig(display, attributes, true) : nullptr;
    if (!config) {
        wantPbuffer = false;
        config = chooseConfig(display, attributes, false);
    }
    if (!config) {
        ENGINE_LOGE(kTag, "no EGL config with RGBA %d%d%d%d, depth %d, stencil %d for ES %d",
                    attributes.redBits, attributes.greenBits, attributes.blueBits, attributes.alphaBits,
                    attributes.depthBits, attributes.stencilBits, attributes.esMajorVersion);
        releaseDisplay();
        _display = nullptr;
        return false;
    }
    _config = config;

    // No share context is passed below, so textures, buffers and programs made in one context do
    // not exist in another.
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, attributes.esMajorVersion, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        ENGINE_LOGE(kTag, "cannot create an OpenGL ES %d context (%s)", attributes.esMajorVersion,
                    eglErrorName(eglGetError()));
        releaseDisplay();
        _display = nullptr;
        return false;
    }
    _context = context;
    // Serials are not reused, unlike EGL handles and object addresses, which a new context can
    // inherit from a destroyed one.
    _serial = g_nextSerial++;
    _backend = wantPbuffer ? (g_display.surfaceless ? Backend::SurfacelessPbuffer : Backend::DefaultDisplayPbuffer)
                           : Backend::Framebuffer;

    bool ok = createSurface(attributes.width, attributes.height);
    // A config that supports pbuffers does not guarantee that one of this size can be made. Going
    // on without a surface needs the extension, since makeCurrent then passes EGL_NO_SURFACE
    // together with a live context.
    if (!ok && _backend != Backend::Framebuffer &&
        hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        ENGINE_LOGW(kTag, "pbuffer failed; drawing into a framebuffer object instead");
        _backend = Backend::Framebuffer;
        ok = createSurface(attributes.width, attributes.height);
    }
    if (!ok) {
        // The context leaves the thread first, because EGL only marks a current context for
        // deletion. The display goes last, as the calls before it still need it.
        if (currentContext() == context) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        forgetCurrentAnswer();
        if (t_current == this) t_current = nullptr;
        eglDestroyContext(display, context);
        _context = nullptr;
        releaseDisplay();
        _display = nullptr;
        return false;
    }
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // "OpenGL ES 3.2 Mesa" gives 3 and 2. The driver may return a newer version than was
    // requested, and waitPreviousFrame goes by this one. If the text does not match, both numbers
    // are overwritten, since sscanf may have filled in only the first.
    if (!version || std::sscanf(version, "OpenGL ES %d.%d", &_glMajor, &_glMinor) != 2) {
        _glMajor = attributes.esMajorVersion;
        _glMinor = 0;
    }
    GLint maxTextureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    // The limit belongs to Image as a whole, not to this context, so the context created last
    // decides. A query that yields nothing leaves it as it was.
    if (maxTextureSize > 0) Image::setTextureSizeLimit(maxTextureSize);
    ENGINE_LOGI(kTag, "context %llu: %s on %s, %dx%d", static_cast<unsigned long long>(_serial),
                version ? version : "?", getRendererString().c_str(), _width, _height);
    return true;
}

// Creates the drawing surface for the backend and makes the context current.
bool GLContext::createSurface(int width, int height) {
    EGLDisplay display = static_cast<EGLDisplay>(_display);
    if (_backend != Backend::Framebuffer) {
        const EGLint attribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        EGLSurface surface = eglCreatePbufferSurface(display, static_cast<EGLConfig>(_config), attribs);
        if (surface == EGL_NO_SURFACE) {
            ENGINE_LOGW(kTag, "cannot create a %dx%d pbuffer (%s)", width, height, eglErrorName(eglGetError()));
            return false;
        }
        _surface = surface;
        _width = width;
        _height = height;
        return makeCurrent();
    }

    // The gl calls below need a current context. The pbuffer path creates its surface first
    // instead, because makeCurrent has to bind it.
    if (!makeCurrent()) return false;
    // Core in ES 3; the OES extensions give the same on ES 2 drivers.
    const GLenum colorFormat = GL_RGBA8_OES;
    const GLenum depthFormat = GL_DEPTH24_STENCIL8_OES;
    // Names are generated only when missing: resize comes through here with live objects, and then
    // only their storage is replaced.
    if (!_framebuffer) glGenFramebuffers(1, &_framebuffer);
    if (!_colorRenderbuffer) glGenRenderbuffers(1, &_colorRenderbuffer);
    if (!_depthStencilRenderbuffer) glGenRenderbuffers(1, &_depthStencilRenderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colorRenderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, colorFormat, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencilRenderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorRenderbuffer);
    // One packed renderbuffer serves both attachment points. They are attached separately because
    // core ES 2 has no combined depth-stencil attachment.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthStencilRenderbuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencilRenderbuffer);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        ENGINE_LOGE(kTag, "framebuffer object incomplete (0x%x)", status);
        destroySurface();
        return false;
    }
    // A context first made current without a surface starts with an empty viewport, and after a
    // resize the old size would still be set.
    glViewport(0, 0, width, height);
    _width = width;
    _height = height;
    return true;
}

void GLContext::destroySurface() {
    EGLDisplay display = static_cast<EGLDisplay>(_display);
    if (_framebuffer || _colorRenderbuffer || _depthStencilRenderbuffer) {
        // GL names can be deleted only in their own context. When it is not current they are just
        // forgotten here and go when the context is destroyed.
        if (isCurrent()) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
            if (_colorRenderbuffer) glDeleteRenderbuffers(1, &_colorRenderbuffer);
            if (_depthStencilRenderbuffer) glDeleteRenderbuffers(1, &_depthStencilRenderbuffer);
        }
        _framebuffer = _colorRenderbuffer = _depthStencilRenderbuffer = 0;
    }
    if (_surface) {
        // EGL keeps a surface that is still current until it is unbound, so it is taken off the
        // thread before it is destroyed. The context leaves with it, and resize relies on
        // createSurface to make it current again.
        if (isCurrent()) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        forgetCurrentAnswer();
        if (t_current == this) t_current = nullptr;
        eglDestroySurface(display, static_cast<EGLSurface>(_surface));
        _surface = nullptr;
    }
}

GLContext::~GLContext() {
    if (!_context) return;
    EGLDisplay display = static_cast<EGLDisplay>(_display);
    // Only this backend has framebuffer and renderbuffer names to delete, so it is worth switching
    // contexts for.
    if (_backend == Backend::Framebuffer && !isCurrent()) makeCurrent();
    // Must come before destroySurface, which takes a pbuffer context off the thread; after that
    // the fence could no longer be deleted by hand.
    dropFrameFence();
    destroySurface();
    if (currentContext() == static_cast<EGLContext>(_context))
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    forgetCurrentAnswer();
    if (t_current == this) {
        t_current = nullptr;
        GLStateCache::shared().invalidate();
    }
    eglDestroyContext(display, static_cast<EGLContext>(_context));
    _context = nullptr;
    releaseDisplay();
}

bool GLContext::makeCurrent() {
    if (!_context) return false;
    EGLDisplay display = static_cast<EGLDisplay>(_display);
    EGLSurface surface = _surface ? static_cast<EGLSurface>(_surface) : EGL_NO_SURFACE;
    const bool made = eglMakeCurrent(display, surface, surface, static_cast<EGLContext>(_context));
    if (!made) {
        forgetCurrentAnswer();  // a failed switch may leave any context current
        ENGINE_LOGE(kTag, "eglMakeCurrent failed (%s)", eglErrorName(eglGetError()));
        return false;
    }
    rememberCurrent(static_cast<EGLContext>(_context));
    // Making the same context current again keeps the state cache; only a change of context drops
    // what it knows.
    if (t_current != this) {
        t_current = this;
        GLStateCache::shared().invalidate();
    }
    return true;
}

void GLContext::releaseCurrent() {
    // Does nothing when another context is current, so one context cannot take the thread away
    // from another.
    if (!isCurrent()) return;
    if (eglMakeCurrent(static_cast<EGLDisplay>(_display), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT))
        rememberCurrent(EGL_NO_CONTEXT);
    else
        forgetCurrentAnswer();
    t_current = nullptr;
    GLStateCache::shared().invalidate();
}

// Answers for the calling thread: a context that is current on another thread counts as not
// current here.
bool GLContext::isCurrent() const {
    return _context && currentContext() == static_cast<EGLContext>(_context);
}

GLContext* GLContext::current() {
    if (t_current && !t_current->isCurrent()) {
        // Switched with raw EGL calls: what the cache knows belongs to the old context.
        t_current = nullptr;
        GLStateCache::shared().invalidate();
    }
    return t_current;
}

// True for any EGL context, even one this class did not create, for which current() returns null.
bool GLContext::hasCurrent() { return currentContext() != EGL_NO_CONTEXT; }

GLContext::FrameScope::FrameScope() {
    // Only the outermost scope forgets: on entry because the stored answer may be older than the
    // frame, on exit so that it does not outlive it. In between, a raw eglMakeCurrent can go
    // unnoticed, so code inside a scope must switch through makeCurrent or releaseCurrent.
    if (t_frameDepth++ == 0) forgetCurrentAnswer();
}

GLContext::FrameScope::~FrameScope() {
    if (--t_frameDepth == 0) forgetCurrentAnswer();
}

uint64_t GLContext::currentContextQueryCount() { return g_currentQueries.load(std::memory_order_relaxed); }

uint64_t GLContext::currentSerial() {
    // Going through current() means that a raw EGL switch to a foreign context gives 0, not the
    // serial of the context used before.
    GLContext* c = current();
    return c ? c->_serial : 0;
}

bool GLContext::resize(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (width == _width && height == _height) return makeCurrent();
    // A framebuffer object keeps its names and gets new storage. A pbuffer's size is fixed when it
    // is created, so it is destroyed and made again below. Either way the old picture is lost.
    if (_backend == Backend::Framebuffer) {
        if (!makeCurrent()) return false;
        return createSurface(width, height);
    }
    destroySurface();
    if (!createSurface(width, height)) {
        ENGINE_LOGE(kTag, "resize to %dx%d failed", width, height);
        return false;
    }
    return true;
}

std::string GLContext::getVersionString() const {
    // glGetString needs a current context; without this one the result is an empty string, not the
    // text of another context.
    const char* s = isCurrent() ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : nullptr;
    return s ? s : "";
}

std::string GLContext::getRendererString() const {
    const char* s = isCurrent() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : nullptr;
    return s ? s : "";
}

int GLContext::getDepthBits() const {
    EGLint v = 0;
    // Reads the chosen config, so the context need not be current, and the value can be higher
    // than the attributes asked for. Without a config the result is 0.
    if (_config) eglGetConfigAttrib(static_cast<EGLDisplay>(_display), static_cast<EGLConfig>(_config), EGL_DEPTH_SIZE, &v);
    return v;
}

int GLContext::getStencilBits() const {
    EGLint v = 0;
    if (_config) eglGetConfigAttrib(static_cast<EGLDisplay>(_display), static_cast<EGLConfig>(_config), EGL_STENCIL_SIZE, &v);
    return v;
}

void GLContext::bindDefaultFramebuffer() {
    // _framebuffer is 0 for the pbuffer backends, which names the surface's own framebuffer, so
    // callers need not know the backend.
    if (isCurrent()) glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void GLContext::swapBuffers() {
    if (!isCurrent()) return;
    // By the EGL standard a swap has no effect on a pbuffer, so the pacing on both backends comes
    // from the wait that follows.
    if (_surface) eglSwapBuffers(static_cast<EGLDisplay>(_display), static_cast<EGLSurface>(_surface));
    waitPreviousFrame();
}

// Off screen nothing paces the frames: a software driver queues the work of
// every frame nobody waits for, and memory grows with each. So the end of a
// frame waits until the frame before it is done, one frame in flight.
void GLContext::waitPreviousFrame() {
    // Core ES 2 has no fences, so glFinish waits for the frame just drawn as well and none stays
    // in flight.
    if (_glMajor < 3) {
        glFinish();
        return;
    }
    // The new fence is placed and flushed before the wait on the old one. The end of frame 1 finds
    // no fence and goes on, the end of frame 2 waits for frame 1, and the end of frame 3 for frame
    // 2.
    GLsync done = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (_frameFence) {
        GLsync previous = static_cast<GLsync>(_frameFence);
        // The timeout bounds the wait and the result is not looked at: after a timeout the frame
        // goes on, and the old fence is deleted either way.
        glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, kFrameFenceTimeoutNs);
        glDeleteSync(previous);
    }
    _frameFence = done;
}

void GLContext::dropFrameFence() {
    if (!_frameFence) return;
    if (isCurrent()) glDeleteSync(static_cast<GLsync>(_frameFence));
    _frameFence = nullptr;
}

std::vector<uint8_t> GLContext::readPixels(int x, int y, int width, int height) {
    // Makes this context current and leaves it so. An empty result means a size that is not
    // positive or a failed switch.
    if (width <= 0 || height <= 0 || !makeCurrent()) return {};
    return readFramebufferPixels(_framebuffer, x, y, width, height);
}

std::vector<uint8_t> GLContext::readFramebufferPixels(unsigned int framebuffer, int x, int y, int width,
                                                      int height) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0) return out;
    // The binding and the pack alignment are read from GL and put back at the end, so callers find
    // the state they left. Needs a current context in which the framebuffer name is valid.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    GLint packAlignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
    // The buffer size below relies on rows without padding. With an alignment of 8, a row of 3
    // pixels would take 16 bytes instead of 12, and two such rows would reach byte 28 of a 24-byte
    // buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Widened before multiplying: 32768 x 32768 pixels at 4 bytes each would overflow an int. Rows
    // arrive bottom first, as glReadPixels delivers them.
    out.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return out;
}

}  // namespace engine
