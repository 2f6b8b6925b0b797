/*
 * Turns decoded images or raw pixels into OpenGL ES textures and keeps their GL names tied to the
 * context that made them. An image goes through initWithImage, which picks a pixel format and
 * converts if needed, then initWithData checks the arguments and upload talks to GL. The serial
 * stored with each name guards later updates, parameter changes and deletion once another context
 * has taken over. Filter and wrap settings live in the object, so each upload applies them again.
 * GL calls need the current context, and binding goes through the shared state cache.
 */
#include "texture/Texture2D.h"

#include <cstring>
#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "gl/GLContext.h"
#include "gl/GLHeaders.h"
#include "gl/GLStateCache.h"
#include "image/Image.h"

namespace engine {
namespace {
const char* kTag = "Texture2D";
// Shared by all textures and read by initWithImage for AUTO requests. It never holds AUTO, because
// the setter replaces that with RGBA8888; otherwise an AUTO target would reach the upload, which
// has no GL format for it.
PixelFormat g_defaultAlphaFormat = PixelFormat::RGBA8888;

struct GLFormat {
    GLenum internalFormat;
    GLenum format;
    GLenum type;
};

// Internal format and format are the same in each case, as OpenGL ES 2 requires for unsized
// formats. AUTO returns false and leaves the output unset, so the result must be checked before
// use.
bool glFormatFor(PixelFormat f, GLFormat* out) {
    switch (f) {
        case PixelFormat::RGBA8888: *out = {GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE}; return true;
        case PixelFormat::RGB888: *out = {GL_RGB, GL_RGB, GL_UNSIGNED_BYTE}; return true;
        case PixelFormat::RGBA4444: *out = {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4}; return true;
        case PixelFormat::RGB565: *out = {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5}; return true;
        case PixelFormat::RGB5A1: *out = {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1}; return true;
        case PixelFormat::A8: *out = {GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE}; return true;
        case PixelFormat::I8: *out = {GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE}; return true;
        case PixelFormat::AI88: *out = {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE}; return true;
        case PixelFormat::AUTO: return false;
    }
    return false;
}

bool isSixteenBit(PixelFormat f) {
    return f == PixelFormat::RGBA4444 || f == PixelFormat::RGB565 || f == PixelFormat::RGB5A1;
}

// Rows are packed without padding, so the alignment has to divide the row size or GL would skip
// bytes at the end of each row. Three RGB888 pixels take 9 bytes and need 1; with 4, GL would look
// for the second row at byte 12. Five RGB565 pixels take 10 bytes and give 2.
GLint unpackAlignmentFor(size_t rowBytes) {
    if (rowBytes % 8 == 0) return 8;
    if (rowBytes % 4 == 0) return 4;
    if (rowBytes % 2 == 0) return 2;
    return 1;
}

// A power of two has a single bit set, which subtracting one clears: 64 & 63 is 0, but 96 & 95 is
// 64. Zero and negative values are ruled out first.
bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// On the texture bound to GL_TEXTURE_2D.
void applyTexParameters(const Texture2D::TexParams& p) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(p.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(p.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(p.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(p.wrapT));
}

// Channel scaling with rounding: 8 bits to n levels.
inline unsigned scaleTo(unsigned v, unsigned maxLevel) { return (v * maxLevel + 127) / 255; }
// The weights add up to 256, so the shift by 8 divides by their sum and white stays 255; the 128
// rounds to nearest.
inline uint8_t luminance(unsigned r, unsigned g, unsigned b) {
    return static_cast<uint8_t>((r * 77 + g * 150 + b * 29 + 128) >> 8);
}
}  // namespace

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) {
    if (format == PixelFormat::AUTO) format = PixelFormat::RGBA8888;
    g_defaultAlphaFormat = format;
}

PixelFormat Texture2D::getDefaultAlphaPixelFormat() { return g_defaultAlphaFormat; }

// Widens each source pixel to 8-bit r, g, b and a, then packs it into the target. Only the five
// byte-per-channel formats can be a source. An empty result signals null data, an unsupported
// source or a target without a size, and also comes from a count of zero. The data must hold
// pixelCount whole pixels, as no length is passed to check.
std::vector<uint8_t> Texture2D::convertPixels(const uint8_t* data, size_t pixelCount, PixelFormat from,
                                              PixelFormat to) {
    std::vector<uint8_t> out;
    const int inBytes = pixelFormatBitsPerPixel(from) / 8;
    const int outBytes = pixelFormatBitsPerPixel(to) / 8;
    const bool sourceOk = from == PixelFormat::RGBA8888 || from == PixelFormat::RGB888 || from == PixelFormat::A8 ||
                          from == PixelFormat::I8 || from == PixelFormat::AI88;
    if (!data || !sourceOk || outBytes == 0) return out;
    out.resize(pixelCount * static_cast<size_t>(outBytes));
    for (size_t p = 0; p < pixelCount; ++p) {
        const uint8_t* s = data + p * static_cast<size_t>(inBytes);
        unsigned r, g, b, a;
        switch (from) {
            case PixelFormat::RGBA8888: r = s[0]; g = s[1]; b = s[2]; a = s[3]; break;
            case PixelFormat::RGB888: r = s[0]; g = s[1]; b = s[2]; a = 255; break;
            // Alpha-only pixels become white with that alpha, and formats without alpha become
            // opaque.
            case PixelFormat::A8: r = g = b = 255; a = s[0]; break;
            case PixelFormat::I8: r = g = b = s[0]; a = 255; break;
            default: r = g = b = s[0]; a = s[1]; break;  // AI88
        }
        uint8_t* d = out.data() + p * static_cast<size_t>(outBytes);
        uint16_t packed = 0;
        switch (to) {
            // The byte formats are written here and continue with the next pixel. They must not
            // reach the two-byte copy below, which would overwrite their output and, for one-byte
            // formats, run past the last pixel.
            case PixelFormat::RGBA8888: d[0] = uint8_t(r); d[1] = uint8_t(g); d[2] = uint8_t(b); d[3] = uint8_t(a); continue;
            case PixelFormat::RGB888: d[0] = uint8_t(r); d[1] = uint8_t(g); d[2] = uint8_t(b); continue;
            case PixelFormat::A8: d[0] = uint8_t(a); continue;
            case PixelFormat::I8: d[0] = luminance(r, g, b); continue;
            case PixelFormat::AI88: d[0] = luminance(r, g, b); d[1] = uint8_t(a); continue;
            case PixelFormat::RGBA4444:
                // Channels 255, 128, 0, 255 scale to 15, 8, 0, 15 and pack to 0xF80F; 128 gives
                // (128 * 15 + 127) / 255 = 8.
                packed = uint16_t(scaleTo(r, 15) << 12 | scaleTo(g, 15) << 8 | scaleTo(b, 15) << 4 | scaleTo(a, 15));
                break;
            case PixelFormat::RGB565:
                packed = uint16_t(scaleTo(r, 31) << 11 | scaleTo(g, 63) << 5 | scaleTo(b, 31));
                break;
            case PixelFormat::RGB5A1:
                // One bit of alpha is left, so 128 and above turn opaque and 127 and below fully
                // transparent.
                packed = uint16_t(scaleTo(r, 31) << 11 | scaleTo(g, 31) << 6 | scaleTo(b, 31) << 1 | (a >= 128 ? 1 : 0));
                break;
            case PixelFormat::AUTO: break;
        }
        // GL reads 16-bit texels as native-endian shorts.
        std::memcpy(d, &packed, 2);
    }
    return out;
}

Texture2D* Texture2D::createWithImage(Image* image, PixelFormat format) {
    auto* texture = new Texture2D();
    return autoreleasedIf(texture, texture->initWithImage(image, format));
}

Texture2D* Texture2D::createWithData(const void* data, size_t length, PixelFormat dataFormat, int pixelsWide,
                                     int pixelsHigh) {
    auto* texture = new Texture2D();
    return autoreleasedIf(texture, texture->initWithData(data, length, dataFormat, pixelsWide, pixelsHigh));
}

// Only level 0 is ever uploaded, so the minifying filter must be one without mipmaps; GL's own
// default expects them and would leave the texture incomplete. Clamping also lets sizes that are
// not powers of two work on ES 2.
Texture2D::Texture2D() : _params{GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE} {}

Texture2D::~Texture2D() { releaseGLTexture(); }

// The GL name is deleted only while its own context is current, since the same number in another
// context may belong to a different texture. Either way the object forgets it, so calling this
// twice does no harm.
void Texture2D::releaseGLTexture() {
    if (_name && GLContext::isCurrentSerial(_contextSerial)) {
        GLStateCache::shared().deleteTexture(_name);
        glDeleteTextures(1, &_name);
    }
    _name = 0;
    _contextSerial = 0;
}

bool Texture2D::initWithImage(Image* image, PixelFormat format) {
    if (!image || !image->isValid()) {
        ENGINE_LOGE(kTag, "no image to upload");
        return false;
    }
    const PixelFormat source = image->getPixelFormat();
    PixelFormat target = format;
    if (target == PixelFormat::AUTO) {
        // Under AUTO an image with alpha takes the default format. An opaque one needs no alpha
        // channel and takes RGB565 when the default is 16-bit, RGB888 otherwise.
        if (image->hasAlpha()) target = g_defaultAlphaFormat;
        else target = isSixteenBit(g_defaultAlphaFormat) ? PixelFormat::RGB565 : PixelFormat::RGB888;
    }
    const size_t pixels = static_cast<size_t>(image->getWidth()) * static_cast<size_t>(image->getHeight());
    // Matching formats upload the image's own buffer without a copy. Otherwise the converted
    // buffer lives until initWithData returns, and GL has copied it by then.
    if (target == source) {
        return initWithData(image->getData(), image->getDataLen(), target, image->getWidth(), image->getHeight(),
                            image->isPremultipliedAlpha());
    }
    const std::vector<uint8_t> converted = convertPixels(image->getData(), pixels, source, target);
    if (converted.empty()) {
        ENGINE_LOGE(kTag, "cannot convert %s to %s", pixelFormatName(source), pixelFormatName(target));
        return false;
    }
    return initWithData(converted.data(), converted.size(), target, image->getWidth(), image->getHeight(),
                        image->isPremultipliedAlpha());
}

// Every check up to the context test comes before any GL object is touched, so a rejected call
// leaves an existing texture as it was. The premultiplied flag is stored only after the upload
// succeeds.
bool Texture2D::initWithData(const void* data, size_t length, PixelFormat dataFormat, int pixelsWide,
                             int pixelsHigh, bool premultiplied) {
    GLFormat gl;
    if (!glFormatFor(dataFormat, &gl)) {
        ENGINE_LOGE(kTag, "pixel format %s cannot be uploaded", pixelFormatName(dataFormat));
        return false;
    }
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        ENGINE_LOGE(kTag, "texture size %dx%d is not positive", pixelsWide, pixelsHigh);
        return false;
    }
    const size_t needed = static_cast<size_t>(pixelsWide) * static_cast<size_t>(pixelsHigh) *
                          static_cast<size_t>(pixelFormatBitsPerPixel(dataFormat) / 8);
    // Null data is allowed and skips the length check: GL then reserves storage with undefined
    // contents, to be filled through updateWithData. With data, a 4x4 RGBA8888 texture needs at
    // least 64 bytes, and extra bytes are ignored.
    if (data && length < needed) {
        ENGINE_LOGE(kTag, "%zu bytes do not hold %dx%d %s", length, pixelsWide, pixelsHigh,
                    pixelFormatName(dataFormat));
        return false;
    }
    if (!GLContext::hasCurrent()) {
        ENGINE_LOGE(kTag, "cannot upload a %dx%d texture without a current GL context", pixelsWide, pixelsHigh);
        return false;
    }
    if (!upload(data, dataFormat, pixelsWide, pixelsHigh)) return false;
    _premultiplied = premultiplied;
    return true;
}

// Needs a current context, which initWithData has checked. A size over the GL limit is refused
// before the old texture is released; a failure in glTexImage2D comes after that and leaves the
// object without a texture.
bool Texture2D::upload(const void* data, PixelFormat format, int width, int height) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (maxSize > 0 && (width > maxSize || height > maxSize)) {
        ENGINE_LOGE(kTag, "texture %dx%d exceeds the GL limit %d", width, height, maxSize);
        return false;
    }
    GLFormat gl;
    if (!glFormatFor(format, &gl)) return false;
    releaseGLTexture();
    // The loop is bounded so that an error that keeps being reported cannot hang it.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {}  // clear stale errors so ours are seen
    glGenTextures(1, &_name);
    // Recorded together with the new name, because later calls compare it to decide whether that
    // name may be used.
    _contextSerial = GLContext::currentSerial();
    GLStateCache& cache = GLStateCache::shared();
    cache.bindTexture2D(_name);
    const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(pixelFormatBitsPerPixel(format) / 8);
    // The alignment is state of the whole context, so it is set for each transfer rather than
    // taken as left by earlier code.
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignmentFor(rowBytes));
    applyTexParameters(_params);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(gl.internalFormat), width, height, 0, gl.format, gl.type, data);
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        ENGINE_LOGE(kTag, "glTexImage2D %dx%d %s failed (0x%x)", width, height, pixelFormatName(format), error);
        releaseGLTexture();
        return false;
    }
    _pixelsWide = width;
    _pixelsHigh = height;
    _format = format;
    return true;
}

// Replaces a rectangle inside the existing storage. The data must be in the texture's own format
// with tightly packed rows, and the caller must supply enough of it, as no length is passed.
bool Texture2D::updateWithData(const void* data, int x, int y, int width, int height) {
    // The rectangle must fit completely: in a 64-pixel-wide texture, x 60 with width 8 ends at 68
    // and is refused, not clipped.
    if (!_name || !data || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > _pixelsWide ||
        y + height > _pixelsHigh)
        return false;
    if (!GLContext::isCurrentSerial(_contextSerial)) {
        ENGINE_LOGE(kTag, "texture update outside the context that made it");
        return false;
    }
    GLFormat gl;
    if (!glFormatFor(_format, &gl)) return false;
    GLStateCache::shared().bindTexture2D(_name);
    const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(pixelFormatBitsPerPixel(_format) / 8);
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignmentFor(rowBytes));
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, gl.format, gl.type, data);
    return glGetError() == GL_NO_ERROR;
}

// The settings are kept even when there is no texture or its context is not current; the next
// upload then applies them. The size warning for repeat modes only logs and does not stop the
// change.
void Texture2D::setTexParameters(const TexParams& params) {
    const bool repeat = params.wrapS == GL_REPEAT || params.wrapT == GL_REPEAT ||
                        params.wrapS == GL_MIRRORED_REPEAT || params.wrapT == GL_MIRRORED_REPEAT;
    GLContext* context = GLContext::current();
    if (repeat && context && context->getMajorVersion() < 3 &&
        (!isPowerOfTwo(_pixelsWide) || !isPowerOfTwo(_pixelsHigh)))
        ENGINE_LOGW(kTag, "repeat wrap on a %dx%d texture samples black on ES 2", _pixelsWide, _pixelsHigh);
    _params = params;
    if (!_name || !GLContext::isCurrentSerial(_contextSerial)) return;
    GLStateCache::shared().bindTexture2D(_name);
    applyTexParameters(params);
}

// Changes just the filters; the wrap modes are passed back as they were.
void Texture2D::setAntiAliasTexParameters() {
    setTexParameters({GL_LINEAR, GL_LINEAR, _params.wrapS, _params.wrapT});
}

void Texture2D::setAliasTexParameters() {
    setTexParameters({GL_NEAREST, GL_NEAREST, _params.wrapS, _params.wrapT});
}

}  // namespace engine
