#include "render/FrameCapture.h"

#include <utility>
#include <vector>

#include "base/Log.h"
#include "gl/GLContext.h"
#include "image/Image.h"

namespace engine {

namespace {

const char* kTag = "capture";

// The frame's RGBA pixels as GL reads them (rows bottom-up); empty, with a
// log line, when there is no context or the read failed.
std::vector<uint8_t> readFrame(GLContext*& context) {
    if (!context) context = GLContext::current();
    if (!context) {
        ENGINE_LOGE(kTag, "no GL context to read the frame from");
        return {};
    }
    const int w = context->getWidth(), h = context->getHeight();
    std::vector<uint8_t> pixels = context->readPixels(0, 0, w, h);
    if (pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
        ENGINE_LOGE(kTag, "reading the %dx%d frame failed", w, h);
        return {};
    }
    return pixels;
}

// A screenshot-shaped image (rows top-down) of pixels read bottom-up.
Image* frameImage(const std::vector<uint8_t>& pixels, int width, int height) {
    Image* image = Image::create();
    if (!image->initWithRawData(pixels.data(), pixels.size(), width, height, PixelFormat::RGBA8888, true))
        return nullptr;
    Image::flipRowsRGBA(image->getData(), width, height);
    return image;
}

bool writeShot(Image* image, const std::string& path) {
    if (!image) return false;
    if (!image->saveToFile(path, true)) {
        ENGINE_LOGE(kTag, "cannot write '%s'", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

Image* captureFrame(GLContext* context) {
    const std::vector<uint8_t> pixels = readFrame(context);
    if (pixels.empty()) return nullptr;
    return frameImage(pixels, context->getWidth(), context->getHeight());
}

bool saveFrameToPNG(const std::string& path, GLContext* context) { return writeShot(captureFrame(context), path); }

bool FrameShotWriter::take(const std::string& path, GLContext* context) {
    std::vector<uint8_t> pixels = readFrame(context);
    if (pixels.empty()) {
        ++_failed;
        return false;
    }
    ++_taken;
    bool ok = true;
    if (path != _path) {
        ok = flush();
        _path = path;
    } else if (pixels == _pixels) {
        ++_unchanged;
        return true;
    }
    _pixels = std::move(pixels);
    _width = context->getWidth();
    _height = context->getHeight();
    _pending = true;
    return ok;
}

bool FrameShotWriter::flush() {
    if (!_pending) return true;
    _pending = false;
    if (!writeShot(frameImage(_pixels, _width, _height), _path)) {
        // Nothing is remembered after a failure: the path's next frame is written.
        _path.clear();
        _pixels.clear();
        ++_failed;
        return false;
    }
    ++_written;
    return true;
}

}  // namespace engine
