/*
 * Records off-screen drawing as queued commands and reads the result back from a GL framebuffer.
 * begin() queues an outer group which, once end() returns, holds a bind command, an inner group
 * with whatever was visited in between, and an unbind command. Their GL work runs later, when the
 * renderer executes the queue, so the commands live in heap-allocated passes that are dropped
 * after they ran or once nothing is queued. begin() and end() must alternate on one object. The
 * context serial taken at creation is compared before a pass binds the framebuffer and before it
 * is read or deleted, because GL names belong to their context.
 */
#include "nodes/RenderTexture.h"

#include <algorithm>
#include <cstring>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "core/Director.h"
#include "gl/GLContext.h"
#include "gl/GLHeaders.h"
#include "gl/GLStateCache.h"
#include "image/Image.h"
#include "nodes/Sprite.h"
#include "render/GLRenderBackend.h"
#include "render/Renderer.h"
#include "texture/Texture2D.h"

namespace engine {

namespace {
const char* kTag = "rendertexture";

// A null extension string, which glGetString returns on an error, counts as not having the
// extension.
bool hasExtension(const char* name) {
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return ext && std::strstr(ext, name);
}
}  // namespace

RenderTexture::RenderTexture() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

RenderTexture::~RenderTexture() {
    releaseGL();
    if (_sprite) _sprite->release();
    if (_texture) _texture->release();
}

void RenderTexture::releaseGL() {
    // In another context the same numbers could name unrelated objects, so the names are then only
    // forgotten. Zeroing them also makes a second call do nothing, as when a failed init is
    // followed by the destructor.
    if (GLContext::isCurrentSerial(_contextSerial)) {
        if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
        if (_depthStencil) glDeleteRenderbuffers(1, &_depthStencil);
    }
    _framebuffer = _depthStencil = 0;
}

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format, bool depthStencil) {
    auto* rt = new RenderTexture();
    return autoreleasedIf(rt, rt->initWithWidthAndHeight(width, height, format, depthStencil));
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, PixelFormat format, bool depthStencil) {
    if (!Node::init()) return false;
    if (width <= 0 || height <= 0) {
        ENGINE_LOGE(kTag, "size %dx%d is not positive", width, height);
        return false;
    }
    if (!GLContext::current()) {
        ENGINE_LOGE(kTag, "a render texture needs a current GL context");
        return false;
    }
    // The replacement happens before the texture is made, so _format records the format really
    // used; saveToFileNow() decides by it later.
    if (format != PixelFormat::RGBA8888 && format != PixelFormat::RGB888 && format != PixelFormat::RGBA4444 &&
        format != PixelFormat::RGB565) {
        ENGINE_LOGE(kTag, "pixel format %s cannot be rendered to; using RGBA8888", pixelFormatName(format));
        format = PixelFormat::RGBA8888;
    }
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (maxSize > 0 && (width > maxSize || height > maxSize)) {
        ENGINE_LOGE(kTag, "size %dx%d exceeds the driver's %d", width, height, maxSize);
        return false;
    }

    // The new texture starts with one reference, which _texture takes over below and the
    // destructor gives back. The failure path drops it here, while _texture is still unset.
    auto* texture = new Texture2D();
    if (!texture->initWithData(nullptr, 0, format, width, height, true)) {
        texture->release();
        ENGINE_LOGE(kTag, "cannot make a %dx%d texture", width, height);
        return false;
    }
    texture->setAntiAliasTexParameters();
    _texture = texture;
    _width = width;
    _height = height;
    _format = format;
    // Stored before any framebuffer exists, so that releaseGL() on the incomplete path below
    // passes its serial check and deletes the names.
    _contextSerial = GLContext::currentSerial();

    // Creation can happen while another target is bound, and the screen's framebuffer is not
    // number 0 on every platform, so the binding is saved and put back rather than reset to 0.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->getName(), 0);
    if (depthStencil) {
        GLContext* context = GLContext::current();
        // OpenGL ES 3 has the combined depth-stencil format built in; on ES 2 it depends on the
        // extension.
        const bool packed = (context && context->getMajorVersion() >= 3) || hasExtension("GL_OES_packed_depth_stencil");
        glGenRenderbuffers(1, &_depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
        // One buffer serves both attachments, so a single name in _depthStencil is enough for
        // cleanup.
        if (packed) {
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
        } else {
            // Without the combined format only a stencil is attached: clipping still works, but
            // drawing into this target gets no depth test.
            glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    GLStateCache& cache = GLStateCache::shared();
    const bool scissor = cache.scissorTest();
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        // Starts cleared, so reading before drawing gives the clear colour.
        cache.setScissorTest(false);
        // glClear obeys the scissor box, the colour mask and the stencil mask, so each is opened
        // first; otherwise parts of the target would keep undefined content.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClearStencil(0);
        glStencilMask(0xFF);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (depthStencil ? GL_DEPTH_BUFFER_BIT : 0));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    cache.setScissorTest(scissor);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        ENGINE_LOGE(kTag, "framebuffer incomplete (0x%x) for %dx%d", status, width, height);
        // The texture is left to the destructor, which runs when the failed object is released.
        releaseGL();
        return false;
    }

    _sprite = Sprite::createWithTexture(_texture);
    if (!_sprite) return false;
    _sprite->retain();
    _sprite->setFlippedY(true);
    // Drawing blended into a transparent target leaves colours already multiplied by their alpha;
    // blending them by alpha again would darken soft edges.
    _sprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

// Frees passes and saves whose commands have run. A pass that was queued but never executed goes
// once the renderer is idle, except the open one, which still has to receive its end(). Saves wait
// for their own executed flag, since each holds a reference to this object that only its command
// gives back.
void RenderTexture::dropFinishedPasses(Renderer* renderer) {
    // Nothing queued anywhere means no queue can still point at a pass.
    const bool idle = renderer && renderer->getQueuedCommandCount() == 0;
    _passes.erase(std::remove_if(_passes.begin(), _passes.end(),
                                 [&](const std::unique_ptr<Pass>& p) { return p->executed || (idle && p.get() != _open); }),
                  _passes.end());
    _saves.erase(std::remove_if(_saves.begin(), _saves.end(), [](const std::unique_ptr<Save>& s) { return s->executed; }),
                 _saves.end());
}

void RenderTexture::begin() { begin(nullptr); }

void RenderTexture::begin(Renderer* renderer) {
    if (_open) {
        ENGINE_LOGE(kTag, "begin() while already begun");
        return;
    }
    if (!renderer) renderer = Director::getInstance()->getRenderer();
    dropFinishedPasses(renderer);
    _renderer = renderer;
    // Held by pointer because the renderer and the lambdas keep addresses inside the pass, which
    // must not move when the vector grows.
    _passes.push_back(std::make_unique<Pass>());
    Pass* pass = _passes.back().get();
    _open = pass;

    const Mat4 projection = Mat4::orthographic(0, static_cast<float>(_width), 0, static_cast<float>(_height), -1024, 1024);
    // Only the outer group carries this node's global z order, so the pass is placed among other
    // commands as one unit.
    pass->group.init(_globalZOrder, Mat4::identity(), 0, renderer);
    renderer->addCommand(&pass->group);
    renderer->pushGroup(pass->group.getRenderQueueID());
    pass->beginCommand.init(0, Mat4::identity(), 0);
    // The lambda reads the pass when it runs, not now. That is why beginWithClear() can fill in
    // the clear values after begin() has already queued this command.
    pass->beginCommand.func = [this, pass, renderer, projection] {
        GLRenderBackend* gl = GLRenderBackend::from(renderer);
        if (!gl || !GLContext::isCurrentSerial(_contextSerial)) return;
        gl->pushRenderTarget(_framebuffer, _width, _height, projection);
        if (pass->clear) {
            gl->clearTarget(pass->clearColor, _depthStencil != 0, _depthStencil != 0, pass->clearDepth, pass->clearStencil);
        }
    };
    renderer->addCommand(&pass->beginCommand);
    // Visited nodes get a queue of their own, so ordering among them by global z cannot move one
    // ahead of the bind or behind the unbind.
    pass->content.init(0, Mat4::identity(), 0, renderer);
    renderer->addCommand(&pass->content);
    renderer->pushGroup(pass->content.getRenderQueueID());
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) { beginWithClear(r, g, b, a, 1, 0, nullptr); }

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil,
                                   Renderer* renderer) {
    begin(renderer);
    if (!_open) return;
    _open->clear = true;
    _open->clearColor = Color4F(r, g, b, a);
    _open->clearDepth = depth;
    _open->clearStencil = stencil;
}

void RenderTexture::end() {
    if (!_open) {
        ENGINE_LOGE(kTag, "end() without begin()");
        return;
    }
    Pass* pass = _open;
    Renderer* renderer = _renderer;
    _open = nullptr;
    // Closes the content queue, so the end command lands in the outer group behind it. The second
    // pop below closes the outer group and returns to the queue that was current before begin().
    renderer->popGroup();
    pass->endCommand.init(0, Mat4::identity(), 0);
    pass->endCommand.func = [this, pass, renderer] {
        // Set ahead of the context check, so the pass can be dropped even when its context is gone
        // and no GL call is made.
        pass->executed = true;
        GLRenderBackend* gl = GLRenderBackend::from(renderer);
        // The same test guards the push in the begin command, so a skipped push is matched by a
        // skipped pop.
        if (gl && GLContext::isCurrentSerial(_contextSerial)) gl->popRenderTarget();
    };
    renderer->addCommand(&pass->endCommand);
    renderer->popGroup();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

std::vector<uint8_t> RenderTexture::readPixels(bool flipVertically) const {
    if (!_framebuffer || !GLContext::isCurrentSerial(_contextSerial)) return {};
    std::vector<uint8_t> out = GLContext::readFramebufferPixels(_framebuffer, 0, 0, _width, _height);
    if (flipVertically && !out.empty()) Image::flipRowsRGBA(out.data(), _width, _height);
    return out;
}

// Copies the whole framebuffer to pick out one pixel, so for many pixels call readPixels() once
// and index that. A position outside the texture gives a default colour.
Color4B RenderTexture::readPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color4B();
    const std::vector<uint8_t> p = readPixels(false);
    if (p.empty()) return Color4B();
    // Four bytes per pixel, rows from the bottom: with a width of 4, pixel (1, 2) starts at byte
    // (2 * 4 + 1) * 4 = 36.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
    return Color4B(p[i], p[i + 1], p[i + 2], p[i + 3]);
}

Image* RenderTexture::newImage(bool flipImage) const {
    const std::vector<uint8_t> pixels = readPixels(flipImage);
    if (pixels.empty()) return nullptr;
    Image* image = Image::create();
    if (!image->initWithRawData(pixels.data(), pixels.size(), _width, _height, PixelFormat::RGBA8888, true))
        return nullptr;
    return image;
}

bool RenderTexture::saveToFileNow(const std::string& path) const {
    Image* image = newImage(true);
    if (!image) {
        ENGINE_LOGE(kTag, "cannot read the pixels to save '%s'", path.c_str());
        return false;
    }
    // The flag is true for the two formats that have no alpha channel.
    const bool ok = image->saveToFile(path, _format == PixelFormat::RGB888 || _format == PixelFormat::RGB565);
    if (!ok) ENGINE_LOGE(kTag, "cannot write '%s'", path.c_str());
    return ok;
}

bool RenderTexture::saveToFile(const std::string& path, SaveCallback callback, Renderer* renderer) {
    if (path.empty()) return false;
    // Inside an open begin() the save goes to the same renderer, so it is queued in the order of
    // that pass's drawing.
    if (!renderer) renderer = _open ? _renderer : Director::getInstance()->getRenderer();
    if (!_open) dropFinishedPasses(renderer);
    _saves.push_back(std::make_unique<Save>());
    Save* save = _saves.back().get();
    // Kept alive until the save ran; autoreleased there rather than released
    // so the object does not die inside its own command.
    retain();
    save->command.init(_globalZOrder, Mat4::identity(), 0);
    save->command.func = [this, save, path, callback] {
        // The reference taken above must be given back exactly once, so a second run of the
        // command does nothing.
        if (save->executed) return;
        save->executed = true;
        const bool ok = saveToFileNow(path);
        if (callback) callback(this, path, ok);
        autorelease();
    };
    renderer->addCommand(&save->command);
    return true;
}

void RenderTexture::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // A hidden node records no pass either, so with auto-draw on the texture keeps its last
    // picture.
    if (!_visible || !renderer) return;
    uint32_t flags = parentFlags;
    if (_transformUpdated || _transformDirty) flags |= NODE_FLAGS_TRANSFORM_DIRTY;
    _modelViewTransform = parentTransform * getNodeToParentTransform();
    _transformUpdated = false;
    if (_autoDraw) {
        // The pass is queued before the sprite below, so the sprite shows this frame's children
        // and not the previous frame's.
        beginWithClear(_clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a, 1, 0, renderer);
        // Children draw in the texture's own space.
        for (Node* child : _children) child->visit(renderer, Mat4::identity(), flags);
        end();
    }
    if (_sprite) {
        // The sprite stands for this node's content, anchored like it.
        _sprite->setPosition(Vec2(static_cast<float>(_width) / 2, static_cast<float>(_height) / 2));
        _sprite->visit(renderer, _modelViewTransform, flags);
    }
    // Without auto-draw the children are ordinary ones: they follow this node's transform and are
    // queued after the sprite.
    if (!_autoDraw) {
        for (Node* child : _children) child->visit(renderer, _modelViewTransform, flags);
    }
}

}  // namespace engine
