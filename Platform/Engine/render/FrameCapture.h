#pragma once
#include <string>

namespace engine {

class GLContext;
class Image;

// Reads the whole screen framebuffer of a context (the current one when
// null) as an image with rows top-down, the way a screenshot looks.
// Autoreleased; nullptr without a context.
Image* captureFrame(GLContext* context = nullptr);
// The same, written as a PNG (RGB: the frame's alpha is not part of a
// screenshot). False, with a log line, on failure.
bool saveFrameToPNG(const std::string& path, GLContext* context = nullptr);

}  // namespace engine
