/*
 * Turns PNG and JPEG bytes into tightly packed 8-bit RGB or RGBA rows, takes raw pixels in the
 * same two layouts, and writes pixels out as PNG. Loading starts with reset() and picks the
 * decoder from the leading bytes, not from a file name. Both decoders hold the size in the header
 * against the texture limit and the input length before they allocate pixels. A failed load is
 * logged and leaves the image empty. PNGs with alpha are premultiplied after decoding while the
 * global switch is on.
 */
#include "image/Image.h"

#include <atomic>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "texture/ResourceFile.h"

namespace engine {
namespace {
const char* kTag = "Image";
bool g_premultiplyPNG = true;
constexpr int kDefaultTextureSizeLimit = 16384;
// Relaxed access is enough: the limit is a single number and no other data is published through
// it.
std::atomic<int> g_textureSizeLimit{kDefaultTextureSizeLimit};
// Deflate inflates at most about 1032:1; a file shorter than its rows'
// least compressed size is a lying header, refused before allocating.
constexpr uint64_t kDeflateMaxRatio = 1032;

// Each side is tested on its own, not the area, and a zero side is refused. The 64-bit parameters
// take unsigned header values without a sign change.
bool withinTextureLimit(uint64_t width, uint64_t height) {
    const auto limit = static_cast<uint64_t>(g_textureSizeLimit.load(std::memory_order_relaxed));
    return width > 0 && height > 0 && width <= limit && height <= limit;
}

// base must remain the first member: libjpeg only knows a pointer to it, and jpegErrorExit casts
// that pointer back to the whole struct.
struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that this handler does not return. The text is formatted into the struct first,
// since the decoder state is destroyed after the jump. The jump runs no destructors, so decodeJPEG
// must not hold locals that need one across libjpeg calls.
void jpegErrorExit(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

void jpegOutputMessage(j_common_ptr) {}  // warnings stay quiet

// Data that ends before the last row (the file or its scan): libjpeg would
// fill the rest with grey
// for the whole size the header claims; fail instead.
void jpegEmitMessage(j_common_ptr info, int level) {
    // Negative levels are warnings, the others trace output. Only the two codes for data that ends
    // early become errors; after other warnings decoding goes on.
    if (level < 0 && (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER))
        jpegErrorExit(info);
}
}  // namespace

int pixelFormatBitsPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888: return 32;
        case PixelFormat::RGB888: return 24;
        case PixelFormat::RGBA4444:
        case PixelFormat::RGB565:
        case PixelFormat::RGB5A1:
        case PixelFormat::AI88: return 16;
        case PixelFormat::A8:
        case PixelFormat::I8: return 8;
        // AUTO names no concrete layout, so it has no size; callers that divide by or multiply
        // with the result get 0.
        case PixelFormat::AUTO: return 0;
    }
    return 0;
}

// A8 counts as having alpha although it has no colour; I8, the two RGB formats without alpha bits
// and AUTO do not.
bool pixelFormatHasAlpha(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888:
        case PixelFormat::RGBA4444:
        case PixelFormat::RGB5A1:
        case PixelFormat::A8:
        case PixelFormat::AI88: return true;
        default: return false;
    }
}

const char* pixelFormatName(PixelFormat format) {
    switch (format) {
        case PixelFormat::AUTO: return "AUTO";
        case PixelFormat::RGBA8888: return "RGBA8888";
        case PixelFormat::RGB888: return "RGB888";
        case PixelFormat::RGBA4444: return "RGBA4444";
        case PixelFormat::RGB565: return "RGB565";
        case PixelFormat::RGB5A1: return "RGB5A1";
        case PixelFormat::A8: return "A8";
        case PixelFormat::I8: return "I8";
        case PixelFormat::AI88: return "AI88";
    }
    return "?";
}

Image::Image() = default;
Image::~Image() = default;

Image* Image::create() { return makeAutoreleased<Image>(); }

void Image::setPNGPremultipliedAlphaEnabled(bool enabled) { g_premultiplyPNG = enabled; }
bool Image::isPNGPremultipliedAlphaEnabled() { return g_premultiplyPNG; }

void Image::setTextureSizeLimit(int pixels) {
    // Zero or a negative number brings back the default of 16384.
    g_textureSizeLimit.store(pixels > 0 ? pixels : kDefaultTextureSizeLimit, std::memory_order_relaxed);
}
int Image::getTextureSizeLimit() { return g_textureSizeLimit.load(std::memory_order_relaxed); }

bool Image::isPng(const uint8_t* data, size_t length) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The null and length tests come first, so short input is never read past its end.
    return data && length >= 8 && std::memcmp(data, signature, 8) == 0;
}

bool Image::isJpg(const uint8_t* data, size_t length) {
    return data && length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

void Image::reset() {
    _data.clear();
    // clear() alone keeps the capacity; this asks the vector to give back the memory of a large
    // earlier picture.
    _data.shrink_to_fit();
    _width = _height = 0;
    _fileType = Format::UNKNOWN;
    _pixelFormat = PixelFormat::RGBA8888;
    _premultiplied = false;
}

bool Image::initWithImageData(const uint8_t* data, size_t length) {
    // Runs before anything is decoded, so a failed load can't leave the previous pixels behind.
    // For the same reason data must not point into this image's own buffer.
    reset();
    if (isPng(data, length)) return decodePNG(data, length);
    if (isJpg(data, length)) return decodeJPEG(data, length);
    ENGINE_LOGE(kTag, "data of %zu bytes is neither PNG nor JPEG", length);
    return false;
}

bool Image::initWithImageFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!resource::readFile(path, &bytes)) {
        // initWithImageData() is not reached on this path, so the old picture has to be dropped
        // here.
        reset();
        ENGINE_LOGE(kTag, "cannot read %s", path.c_str());
        return false;
    }
    if (!initWithImageData(bytes.data(), bytes.size())) {
        ENGINE_LOGE(kTag, "cannot decode %s", path.c_str());
        return false;
    }
    return true;
}

bool Image::initWithRawData(const uint8_t* data, size_t length, int width, int height, PixelFormat format,
                            bool premultipliedAlpha) {
    // The old pixels go before data is read, so a caller can't pass this image's own buffer as the
    // source.
    reset();
    if (format != PixelFormat::RGBA8888 && format != PixelFormat::RGB888) {
        ENGINE_LOGE(kTag, "raw data must be RGBA8888 or RGB888, not %s", pixelFormatName(format));
        return false;
    }
    // Negative sides count as 0 here, because casting them to size_t would give huge values. A 2x2
    // RGBA8888 picture needs 2 * 2 * 4 = 16 bytes.
    const size_t needed = static_cast<size_t>(width > 0 ? width : 0) * static_cast<size_t>(height > 0 ? height : 0) *
                          static_cast<size_t>(pixelFormatBitsPerPixel(format) / 8);
    if (!data || width <= 0 || height <= 0 || length < needed) {
        ENGINE_LOGE(kTag, "raw data of %zu bytes does not hold %dx%d %s", length, width, height,
                    pixelFormatName(format));
        return false;
    }
    // Copies exactly the bytes the picture needs; anything after them in the input is ignored.
    _data.assign(data, data + needed);
    _width = width;
    _height = height;
    _pixelFormat = format;
    _fileType = Format::RAW;
    // RGB888 has no alpha to multiply by, so the flag stays false whatever the caller passed.
    _premultiplied = premultipliedAlpha && format == PixelFormat::RGBA8888;
    return true;
}

bool Image::decodePNG(const uint8_t* data, size_t length) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Reads only the header, so the size checks below can run before any pixel memory is
    // allocated.
    if (!png_image_begin_read_from_memory(&image, data, length)) {
        ENGINE_LOGE(kTag, "bad PNG: %s", image.message);
        png_image_free(&image);
        return false;
    }
    // Has to be read before the next line overwrites format. Writing the format asks libpng to
    // convert palette, grey and 16-bit files to 8-bit RGB or RGBA.
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const size_t stride = PNG_IMAGE_ROW_STRIDE(image);
    // Guard against absurd headers before allocating.
    if (!withinTextureLimit(image.width, image.height)) {
        ENGINE_LOGE(kTag, "PNG size %ux%u out of range (texture limit %d)", image.width, image.height,
                    getTextureSizeLimit());
        png_image_free(&image);
        return false;
    }
    // The least the rows can inflate from: one bit per pixel plus a filter byte a row.
    const uint64_t leastRows = static_cast<uint64_t>(image.height) * ((static_cast<uint64_t>(image.width) + 7) / 8 + 1);
    // For 16384x16384 the rows take at least 16384 * 2049 = 33570816 bytes, and divided by 1032
    // that is 32529, so a file of fewer bytes is refused.
    if (leastRows / kDeflateMaxRatio > length) {
        ENGINE_LOGE(kTag, "PNG of %zu bytes cannot hold %ux%u pixels", length, image.width, image.height);
        png_image_free(&image);
        return false;
    }
    _data.resize(PNG_IMAGE_BUFFER_SIZE(image, stride));
    if (!png_image_finish_read(&image, nullptr, _data.data(), static_cast<png_int_32>(stride), nullptr)) {
        ENGINE_LOGE(kTag, "bad PNG data: %s", image.message);
        png_image_free(&image);
        // The buffer may be partly filled when the data turns out bad, so it is dropped rather
        // than left as a half picture.
        reset();
        return false;
    }
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _pixelFormat = alpha ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
    _fileType = Format::PNG;
    png_image_free(&image);
    // Comes after _pixelFormat is set, because premultiplyAlpha() does nothing unless the format
    // is RGBA8888.
    if (alpha && g_premultiplyPNG) premultiplyAlpha();
    return true;
}

bool Image::decodeJPEG(const uint8_t* data, size_t length) {
    jpeg_decompress_struct info;
    JpegError error;
    // Fills the whole error manager with defaults, so the handlers are replaced after it. All this
    // happens before the decoder is created, since creating it can already report an error.
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = jpegErrorExit;
    error.base.output_message = jpegOutputMessage;
    error.base.emit_message = jpegEmitMessage;
    error.message[0] = '\0';
    // Everything touched after the jump lives in members or in info.
    if (setjmp(error.jump)) {
        // Reached by a jump from whichever libjpeg call below failed. It frees the decoder and
        // drops the rows decoded so far.
        ENGINE_LOGE(kTag, "bad JPEG: %s", error.message);
        jpeg_destroy_decompress(&info);
        reset();
        return false;
    }
    jpeg_create_decompress(&info);
    // libjpeg reads straight from data without copying it, so the bytes must stay in place until
    // decoding ends.
    jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
    jpeg_read_header(&info, TRUE);
    if (!withinTextureLimit(info.image_width, info.image_height)) {
        ENGINE_LOGE(kTag, "JPEG size %ux%u out of range (texture limit %d)", info.image_width, info.image_height,
                    getTextureSizeLimit());
        jpeg_destroy_decompress(&info);
        reset();
        return false;
    }
    // Huffman-coded data spends at least a bit on every 8x8 block of the
    // first component; progressive files reserve the whole image at the
    // start, so a lying header is refused here. Arithmetic coding can spend
    // less, and decodes on as zeros after the end marker: a byte per 64
    // blocks is asked of it (a 16384 x 16384 picture in 8 KiB).
    const uint64_t blocks = (static_cast<uint64_t>(info.image_width) + 7) / 8 * ((info.image_height + 7) / 8);
    // A 100x50 picture has 13 * 7 = 91 blocks and needs at least 11 bytes with Huffman coding. At
    // 16384x16384 there are 4194304 blocks, which asks for 524288 bytes, or 65536 with arithmetic
    // coding.
    if (blocks / (info.arith_code ? 64 : 8) > length) {
        ENGINE_LOGE(kTag, "JPEG of %zu bytes cannot hold %ux%u pixels", length, info.image_width, info.image_height);
        jpeg_destroy_decompress(&info);
        reset();
        return false;
    }
    // Must stand between reading the header, which picks a default, and starting the decoder. Grey
    // files are expanded to three channels; colour spaces that libjpeg can't convert to RGB, such
    // as CMYK, end in the error jump.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3 || !withinTextureLimit(info.output_width, info.output_height)) {
        ENGINE_LOGE(kTag, "JPEG with %d components at %ux%u is not supported", info.output_components,
                    info.output_width, info.output_height);
        jpeg_destroy_decompress(&info);
        reset();
        return false;
    }
    const size_t stride = static_cast<size_t>(info.output_width) * 3;
    // Grown with the rows actually decoded: a header may claim more than
    // the data holds (which fails at its end).
    while (info.output_scanline < info.output_height) {
        const size_t row0 = info.output_scanline;
        if (_data.size() < stride * (row0 + 1)) {
            // Doubles from 64 rows and stops at the height: 1000 rows grow as 64, 128, 256, 512,
            // 1000. The cap means _data ends up with exactly the picture's rows and nothing spare.
            const size_t rows = std::min<size_t>(info.output_height, std::max<size_t>(64, row0 * 2));
            _data.resize(stride * rows);
        }
        // Taken anew for each row, after the resize, because growing the vector may move its
        // memory.
        JSAMPROW row = _data.data() + stride * row0;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    _width = static_cast<int>(info.output_width);
    _height = static_cast<int>(info.output_height);
    // Only after the sizes are copied out of info. Finishing comes before that because it can
    // still fail and jump.
    jpeg_destroy_decompress(&info);
    _pixelFormat = PixelFormat::RGB888;
    _fileType = Format::JPEG;
    return true;
}

void Image::premultiplyAlpha() {
    // The flag makes a second call harmless; multiplying twice would darken the colours.
    if (_premultiplied || _pixelFormat != PixelFormat::RGBA8888) return;
    for (size_t i = 0; i + 3 < _data.size(); i += 4) {
        const unsigned a = _data[i + 3];
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
        // 100. Alpha 255 leaves a colour unchanged and alpha 0 makes it 0.
        for (size_t c = 0; c < 3; ++c) _data[i + c] = static_cast<uint8_t>((_data[i + c] * a + 127) / 255);
    }
    _premultiplied = true;
}

std::vector<uint8_t> Image::encodePNG(bool toRGB, bool flipVertically) const {
    if (!isValid()) return {};
    return encodePixelsToPNG(_data.data(), _width, _height, _pixelFormat, toRGB, flipVertically);
}

// Returns an empty vector on failure, which saveToFile() relies on. Colours are written as they
// are stored, so premultiplied pixels stay premultiplied in the file.
std::vector<uint8_t> Image::encodePixelsToPNG(const uint8_t* data, int width, int height, PixelFormat format,
                                              bool toRGB, bool flipVertically) {
    std::vector<uint8_t> out;
    if (!data || width <= 0 || height <= 0 || (format != PixelFormat::RGBA8888 && format != PixelFormat::RGB888)) {
        ENGINE_LOGE(kTag, "PNG encode: %dx%d %s pixels cannot be written", width, height, pixelFormatName(format));
        return out;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    const bool sourceAlpha = format == PixelFormat::RGBA8888;
    // Dropping alpha: copy to RGB first so the encoder does not composite.
    std::vector<uint8_t> rgb;
    const uint8_t* pixels = data;
    if (sourceAlpha && toRGB) {
        rgb.resize(static_cast<size_t>(width) * height * 3);
        // Keeps the first three of every four bytes: pixel 2 moves from bytes 8 to 10 into bytes 6
        // to 8.
        for (size_t p = 0, n = static_cast<size_t>(width) * height; p < n; ++p)
            std::memcpy(&rgb[p * 3], &data[p * 4], 3);
        pixels = rgb.data();
    }
    const bool alpha = sourceAlpha && !toRGB;
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const png_int_32 stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // A negative step tells libpng that the rows lie bottom-up in memory. The pointer passed still
    // marks the start of the buffer, so no pixels are moved to flip the picture.
    const png_int_32 rowStep = flipVertically ? -stride : stride;
    // One compression into a buffer of libpng's bound on the file's size;
    // asking for the size first would compress the whole picture twice.
    // Left uninitialised: only the bytes written are touched and copied.
    png_alloc_size_t capacity = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[capacity]);
    // libpng reads the room available from size and writes back the bytes used or needed, so
    // capacity is kept apart to tell a short buffer from other errors.
    png_alloc_size_t size = capacity;
    bool written = png_image_write_to_memory(&image, buffer.get(), &size, 0, pixels, rowStep, nullptr) != 0;
    if (!written && size > capacity) {
        // The bound was short (a zlib other than zlib's own): size is now
        // what the file needs, so the second try fits.
        capacity = size;
        buffer.reset(new uint8_t[capacity]);
        written = png_image_write_to_memory(&image, buffer.get(), &size, 0, pixels, rowStep, nullptr) != 0;
    }
    if (written) {
        out.assign(buffer.get(), buffer.get() + size);
    } else {
        ENGINE_LOGE(kTag, "PNG encode failed: %s", image.message);
    }
    png_image_free(&image);
    return out;
}

// Swaps rows in place from both ends towards the middle, for four bytes per pixel with no padding.
// With 5 rows it swaps 0 with 4 and 1 with 3, and row 2 stays.
void Image::flipRowsRGBA(uint8_t* pixels, int width, int height) {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(row);
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = pixels + static_cast<size_t>(y) * row;
        uint8_t* b = pixels + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

bool Image::saveToFile(const std::string& path, bool toRGB, bool flipVertically) const {
    if (!isValid()) {
        ENGINE_LOGE(kTag, "cannot save an empty image to %s", path.c_str());
        return false;
    }
    const std::vector<uint8_t> bytes = encodePNG(toRGB, flipVertically);
    // The encoder has already logged the reason. Returning here means a failed encode never
    // replaces the file with an empty one.
    if (bytes.empty()) return false;
    // Atomic: a failed or interrupted save keeps any earlier file whole.
    if (!FileUtils::getInstance()->writeDataToFile(bytes, path)) {
        ENGINE_LOGE(kTag, "cannot write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
