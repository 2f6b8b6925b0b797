#include "render/FrameCapture.h"

#include <vector>

#include "base/Log.h"
#include "gl/GLContext.h"
#include "image/Image.h"

namespace engine {

Image* captureFrame(GLContext* context) {
    if (!context) context = GLContext::current();
    if (!context) {
        ENGINE_LOGE("capture", "no GL context to read the frame from");
        return nullptr;
    }
    const int w = context->getWidth(), h = context->getHeight();
    std::vector<uint8_t> pixels = context->readPixels(0, 0, w, h);
    if (pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
        ENGINE_LOGE("capture", "reading the %dx%d frame failed", w, h);
        return nullptr;
    }
    Image::flipRowsRGBA(pixels.data(), w, h);
    Image* image = Image::create();
    if (!image->initWithRawData(pixels.data(), pixels.size(), w, h, PixelFormat::RGBA8888, true)) return nullptr;
    return image;
}

bool saveFrameToPNG(const std::string& path, GLContext* context) {
    Image* image = captureFrame(context);
    if (!image) return false;
    if (!image->saveToFile(path, true)) {
        ENGINE_LOGE("capture", "cannot write '%s'", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
