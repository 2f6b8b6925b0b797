#include "render/FrameCapture.h"

#include <chrono>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "gl/GLContext.h"
#include "image/Image.h"
#include "platform/FileUtils.h"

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

}  // namespace

Image* captureFrame(GLContext* context) {
    std::vector<uint8_t> pixels = readFrame(context);
    if (pixels.empty()) return nullptr;
    const int w = context->getWidth(), h = context->getHeight();
    Image::flipRowsRGBA(pixels.data(), w, h);
    Image* image = Image::create();
    if (!image->initWithRawData(pixels.data(), pixels.size(), w, h, PixelFormat::RGBA8888, true)) return nullptr;
    return image;
}

bool saveFrameToPNG(const std::string& path, GLContext* context) {
    Image* image = captureFrame(context);
    if (!image) return false;
    if (!image->saveToFile(path, true)) {
        ENGINE_LOGE(kTag, "cannot write '%s'", path.c_str());
        return false;
    }
    return true;
}

FrameShotWriter::~FrameShotWriter() {
    for (Write& w : _writing) w.done.wait();
}

bool FrameShotWriter::take(const std::string& path, GLContext* context) {
    std::vector<uint8_t> pixels = readFrame(context);
    if (pixels.empty()) {
        ++_failed;
        return false;
    }
    ++_taken;
    bool ok = collect(false);
    if (path != _path) {
        ok = startWrite() && ok;
        _path = path;
    } else if (_pixels && *_pixels == pixels) {
        ++_unchanged;
        return ok;
    }
    _pixels = std::make_shared<const std::vector<uint8_t>>(std::move(pixels));
    _width = context->getWidth();
    _height = context->getHeight();
    _pending = true;
    return ok;
}

bool FrameShotWriter::flush() {
    const bool ok = startWrite();
    return collect(true) && ok;
}

bool FrameShotWriter::startWrite() {
    if (!_pending) return true;
    _pending = false;
    // A file is written by one write at a time, so the last one wins; and
    // the frames in hand stay few (screens left in a quick row).
    bool ok = true;
    for (auto w = _writing.begin(); w != _writing.end();) {
        if (w->path == _path || _writing.size() >= MAX_WRITES) {
            ok = finishWrite(*w) && ok;
            w = _writing.erase(w);
        } else {
            ++w;
        }
    }
    // Encoded straight from GL's rows, flipped by the encoder: the same
    // bytes as flipping them first, without a copy. Deferred (run by the
    // wait) when no thread can be had.
    _writing.push_back({_path, std::async(std::launch::async | std::launch::deferred,
                                          [pixels = _pixels, width = _width, height = _height, path = _path] {
                                              const std::vector<uint8_t> bytes = Image::encodePixelsToPNG(
                                                  pixels->data(), width, height, PixelFormat::RGBA8888, true, true);
                                              if (bytes.empty() ||
                                                  !FileUtils::getInstance()->writeDataToFile(bytes, path)) {
                                                  ENGINE_LOGE(kTag, "cannot write '%s'", path.c_str());
                                                  return false;
                                              }
                                              return true;
                                          })});
    return ok;
}

bool FrameShotWriter::collect(bool wait) {
    bool ok = true;
    for (auto w = _writing.begin(); w != _writing.end();) {
        if (wait || w->done.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            ok = finishWrite(*w) && ok;
            w = _writing.erase(w);
        } else {
            ++w;
        }
    }
    return ok;
}

bool FrameShotWriter::finishWrite(Write& write) {
    if (write.done.get()) {
        ++_written;
        return true;
    }
    ++_failed;
    // Forgotten, so that path's next frame is written even when unchanged.
    if (write.path == _path && !_pending) {
        _path.clear();
        _pixels.reset();
    }
    return false;
}

}  // namespace engine
