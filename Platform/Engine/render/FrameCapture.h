#pragma once
#include <cstdint>
#include <string>
#include <vector>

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

// One screenshot file per path, the last frame taken for it, encoded once:
// a shot that is refreshed every few frames keeps only the frame's pixels
// (as GL read them) until another path is taken or flush() is called, and
// only then compresses them, since compressing costs many times the read.
// A frame equal to the one a path's file already holds is not written
// again. The file ends up with the same bytes saveFrameToPNG would have
// left at the last take; it just appears once the shot is final.
class FrameShotWriter {
public:
    // Reads the frame (the current context when null) as the shot for path;
    // a pending shot of another path is written first. False when the frame
    // could not be read or that earlier shot could not be written.
    bool take(const std::string& path, GLContext* context = nullptr);
    // Writes the pending shot, if any; call it once the run is over.
    bool flush();

    int taken() const { return _taken; }          // frames read
    int written() const { return _written; }      // files written
    int unchanged() const { return _unchanged; }  // frames equal to their path's last one
    int failed() const { return _failed; }        // reads and writes that failed

private:
    std::string _path;             // the path of the last frame taken, "" after a failed write
    std::vector<uint8_t> _pixels;  // that frame, rows bottom-up
    int _width = 0, _height = 0;
    bool _pending = false;  // _pixels are not in _path's file yet
    int _taken = 0, _written = 0, _unchanged = 0, _failed = 0;
};

}  // namespace engine
