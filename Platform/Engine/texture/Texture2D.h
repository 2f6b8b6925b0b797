#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "base/Ref.h"
#include "base/Types.h"
#include "image/PixelFormat.h"

namespace engine {

class Image;

// A GL texture with its size, pixel format and alpha mode. Uploading needs a
// current GL context; without one the init calls log and return false.
// Content size is in pixels (the engine runs with content scale 1).
class Texture2D : public Ref {
public:
    struct TexParams {
        unsigned int minFilter;  // GL_LINEAR, GL_NEAREST
        unsigned int magFilter;
        unsigned int wrapS;      // GL_CLAMP_TO_EDGE, GL_REPEAT (power-of-two sizes only on ES 2)
        unsigned int wrapT;
    };

    Texture2D();
    ~Texture2D() override;

    // Autoreleased; nullptr on failure.
    static Texture2D* createWithImage(Image* image, PixelFormat format = PixelFormat::AUTO);
    static Texture2D* createWithData(const void* data, size_t length, PixelFormat dataFormat,
                                     int pixelsWide, int pixelsHigh);

    // Uploads the image. AUTO: an image with alpha uses the default alpha
    // format, one without alpha RGB888 (RGB565 while the default alpha format
    // is a 16-bit one). Other formats are converted from the image's pixels.
    bool initWithImage(Image* image, PixelFormat format = PixelFormat::AUTO);
    // Uploads pixels that are already in dataFormat, rows top-down.
    // data may be null (length 0) for an empty texture of that size, as
    // render targets need. premultiplied states what the data holds.
    bool initWithData(const void* data, size_t length, PixelFormat dataFormat,
                      int pixelsWide, int pixelsHigh, bool premultiplied = false);
    // Replaces a sub-rectangle with pixels in the texture's own format.
    bool updateWithData(const void* data, int x, int y, int width, int height);

    unsigned int getName() const { return _name; }
    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    Size getContentSizeInPixels() const { return {static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh)}; }
    Size getContentSize() const { return getContentSizeInPixels(); }
    PixelFormat getPixelFormat() const { return _format; }
    bool hasPremultipliedAlpha() const { return _premultiplied; }
    bool hasAlpha() const { return pixelFormatHasAlpha(_format); }
    uint64_t getContextSerial() const { return _contextSerial; }

    void setTexParameters(const TexParams& params);
    const TexParams& getTexParameters() const { return _params; }
    void setAntiAliasTexParameters();  // linear
    void setAliasTexParameters();      // nearest

    // Deletes the GL texture now (when its context is current) and empties
    // the object.
    void releaseGLTexture();

    // Format AUTO picks for images with alpha; default RGBA8888. The game
    // switches it around single loads (a 16-bit font texture).
    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat getDefaultAlphaPixelFormat();

    // Converts top-down pixels between formats (sources RGBA8888, RGB888,
    // A8, I8, AI88). Empty on an unsupported pair.
    static std::vector<uint8_t> convertPixels(const uint8_t* data, size_t pixelCount,
                                              PixelFormat from, PixelFormat to);

private:
    bool upload(const void* data, PixelFormat format, int width, int height);

    unsigned int _name = 0;
    int _pixelsWide = 0, _pixelsHigh = 0;
    PixelFormat _format = PixelFormat::AUTO;
    bool _premultiplied = false;
    TexParams _params;
    uint64_t _contextSerial = 0;
};

}  // namespace engine
