#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "base/Ref.h"
#include "image/PixelFormat.h"

namespace engine {

// A decoded picture in memory: RGBA8888 or RGB888, rows top-down.
// PNG and JPEG are decoded by libpng and libjpeg; bad data fails cleanly
// with a log line and leaves the image empty.
class Image : public Ref {
public:
    enum class Format { UNKNOWN, PNG, JPEG, RAW };

    Image();
    ~Image() override;
    static Image* create();  // autoreleased, empty

    // The format is detected from the data's signature.
    bool initWithImageData(const uint8_t* data, size_t length);
    bool initWithImageFile(const std::string& path);
    // Copies raw pixels (RGBA8888 or RGB888 only).
    bool initWithRawData(const uint8_t* data, size_t length, int width, int height,
                         PixelFormat format, bool premultipliedAlpha = false);

    bool isValid() const { return !_data.empty(); }
    const uint8_t* getData() const { return _data.data(); }
    uint8_t* getData() { return _data.data(); }
    size_t getDataLen() const { return _data.size(); }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    Format getFileType() const { return _fileType; }
    PixelFormat getPixelFormat() const { return _pixelFormat; }
    int getBitsPerPixel() const { return pixelFormatBitsPerPixel(_pixelFormat); }
    // Whether the pixels carry an alpha channel (PNG with alpha or tRNS).
    bool hasAlpha() const { return _pixelFormat == PixelFormat::RGBA8888; }
    bool isPremultipliedAlpha() const { return _premultiplied; }
    // Multiplies colour by alpha in place (once); no-op without alpha.
    void premultiplyAlpha();

    // PNG only (the file name's extension is not looked at). Writes RGBA when
    // the image has alpha unless toRGB, RGB otherwise. flipVertically turns
    // bottom-up GL read-backs the right way round. Colours are written as
    // stored; a premultiplied image is written premultiplied.
    bool saveToFile(const std::string& path, bool toRGB = false, bool flipVertically = false) const;
    // Encodes to PNG bytes in memory; empty on failure.
    std::vector<uint8_t> encodePNG(bool toRGB = false, bool flipVertically = false) const;
    // The same for raw RGBA8888 or RGB888 rows that no image holds (a frame
    // read back from GL, encoded off the main thread): safe on any thread.
    static std::vector<uint8_t> encodePixelsToPNG(const uint8_t* pixels, int width, int height, PixelFormat format,
                                                  bool toRGB = false, bool flipVertically = false);

    // Decoding a PNG with alpha premultiplies it, as textures expect; tests
    // and tools can switch that off. Process-wide, default true.
    static void setPNGPremultipliedAlphaEnabled(bool enabled);
    static bool isPNGPremultipliedAlphaEnabled();

    // Turns the rows of packed RGBA pixels upside down in place: GL reads
    // framebuffers bottom-up.
    static void flipRowsRGBA(uint8_t* pixels, int width, int height);

    // The largest width or height a decoded image may have: the GL's texture
    // size limit once a context has reported it (16384 before). Checked from
    // the file's header before any pixel memory is reserved.
    static void setTextureSizeLimit(int pixels);
    static int getTextureSizeLimit();

    static bool isPng(const uint8_t* data, size_t length);
    static bool isJpg(const uint8_t* data, size_t length);

private:
    bool decodePNG(const uint8_t* data, size_t length);
    bool decodeJPEG(const uint8_t* data, size_t length);
    void reset();

    std::vector<uint8_t> _data;
    int _width = 0, _height = 0;
    Format _fileType = Format::UNKNOWN;
    PixelFormat _pixelFormat = PixelFormat::RGBA8888;
    bool _premultiplied = false;
};

}  // namespace engine
