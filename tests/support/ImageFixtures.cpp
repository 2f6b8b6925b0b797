/*
 * Encodes raw pixel rows to PNG or JPEG in memory and writes byte buffers to disk. The
 * file-writing variants run the matching encoder first and then pass its bytes to writeFile().
 * Encoders signal failure with an empty vector, so no file is created for a picture that could not
 * be encoded. Both libraries report fatal errors by longjmp, which lands in the setjmp branch of
 * the encoder that made the call.
 */
#include "ImageFixtures.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <atomic>
#include <unistd.h>
#include <jpeglib.h>
#include <png.h>

namespace tv2test {
namespace {

// libpng hands over its output in successive pieces; each is appended to the vector registered as
// the io pointer in encodePNG().
void pngWriteToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
// Nothing is buffered here, but a null flush callback would make libpng use its default, which
// takes the io pointer for a FILE*.
void pngFlush(png_structp) {}

struct JpegError {
    // Must stay the first member: jpegErrorExit() casts the pointer to it back to the whole
    // JpegError.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};
// libjpeg's error_exit must not return, and the default one ends the process, so this jumps back
// to encodeJPEG().
void jpegErrorExit(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

}  // namespace

std::vector<uint8_t> encodePNG(int width, int height, int channels, const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> out;
    // Surplus bytes are ignored, but too few are refused, as the rows would be read past the end:
    // 2x2 RGBA needs 16 bytes.
    if ((channels != 3 && channels != 4) || pixels.size() < size_t(width) * height * channels) return out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out.clear();
        return out;
    }
    png_set_write_fn(png, &out, pngWriteToVector, pngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(pixels.data() + size_t(y) * width * channels));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool writePNG(const std::string& path, int width, int height, int channels, const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> bytes = encodePNG(width, height, channels, pixels);
    return !bytes.empty() && writeFile(path, bytes);
}

std::vector<uint8_t> encodeJPEG(int width, int height, const std::vector<uint8_t>& rgb, int quality) {
    std::vector<uint8_t> out;
    if (rgb.size() < size_t(width) * height * 3) return out;
    jpeg_compress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = jpegErrorExit;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    // Starting from a null buffer, libjpeg allocates the memory itself and leaves freeing it to
    // the caller, hence the std::free on both ways out.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs in_color_space to be set already, and resets the parameters, so the quality comes
    // after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg advances next_scanline itself, and the row address follows it: at width 4, row 2
        // starts at byte 24.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + size_t(info.next_scanline) * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer pointer and size are final only after jpeg_finish_compress().
    out.assign(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

bool writeJPEG(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb, int quality) {
    std::vector<uint8_t> bytes = encodeJPEG(width, height, rgb, quality);
    return !bytes.empty() && writeFile(path, bytes);
}

// The length of color decides the channel count: three bytes give RGB rows, four give RGBA.
std::vector<uint8_t> solidPixels(int width, int height, std::vector<uint8_t> color) {
    std::vector<uint8_t> out;
    out.reserve(size_t(width) * height * color.size());
    for (int i = 0; i < width * height; ++i) out.insert(out.end(), color.begin(), color.end());
    return out;
}

std::string solidPNG(int width, int height, const engine::Color4B& color) {
    const std::vector<uint8_t> bytes =
        encodePNG(width, height, 4, solidPixels(width, height, {color.r, color.g, color.b, color.a}));
    return std::string(bytes.begin(), bytes.end());
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Empty input skips fwrite and still counts as success, leaving an empty file.
    const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so the file is closed even after a short write; it also
    // reports errors from flushing buffered data.
    return std::fclose(f) == 0 && ok;
}

bool writeFile(const std::string& path, const std::string& text) {
    return writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace tv2test
