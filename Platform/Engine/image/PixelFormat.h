#pragma once

namespace engine {

// Pixel layouts of images and textures. AUTO lets the texture pick from the
// image and the process-wide default alpha format.
enum class PixelFormat {
    AUTO,
    RGBA8888,  // 32 bits
    RGB888,    // 24 bits
    RGBA4444,  // 16 bits, converted on upload
    RGB565,    // 16 bits, converted on upload
    RGB5A1,    // 16 bits, converted on upload
    A8,        // 8 bits alpha only (glyph masks)
    I8,        // 8 bits luminance
    AI88,      // 16 bits luminance + alpha
};

int pixelFormatBitsPerPixel(PixelFormat format);
bool pixelFormatHasAlpha(PixelFormat format);
const char* pixelFormatName(PixelFormat format);

}  // namespace engine
