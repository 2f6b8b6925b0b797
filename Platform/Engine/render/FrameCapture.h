#pragma once
#include <cstdint>
#include <cstddef>
#include <future>
#include <list>
#include <memory>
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
// Compression and writing run on worker threads while frames go on (a few
// files at once, one write at a time per file). A frame equal to the one its
// path's file holds is not written again. Each file ends up with the bytes
// saveFrameToPNG would have left at its last take; it appears once final.
class FrameShotWriter {
public:
    FrameShotWriter() = default;
    ~FrameShotWriter();  // waits for the files being written; a pending shot is dropped
    FrameShotWriter(const FrameShotWriter&) = delete;
    FrameShotWriter& operator=(const FrameShotWriter&) = delete;

    // Reads the frame (the current context when null) as the shot for path;
    // a pending shot of another path starts being written. False when the
    // frame could not be read or an earlier file was found not written.
    bool take(const std::string& path, GLContext* context = nullptr);
    // Writes the pending shot, if any, and waits until every file is
    // written; call it once the run is over. False when a file not yet
    // reported could not be written.
    bool flush();

    int taken() const { return _taken; }          // frames read
    int written() const { return _written; }      // files written (counted once done)
    int unchanged() const { return _unchanged; }  // frames equal to their path's last one
    int failed() const { return _failed; }        // reads and writes that failed

    static constexpr size_t MAX_WRITES = 4;  // files being written at once

private:
    struct Write {
        std::string path;
        std::future<bool> done;
    };
    bool startWrite();
    // The outcomes of the files being written: those done, or (wait) all of them.
    bool collect(bool wait);
    bool finishWrite(Write& write);

    std::string _path;  // the path of the last frame taken, "" after its write failed
    std::shared_ptr<const std::vector<uint8_t>> _pixels;  // that frame, rows bottom-up
    int _width = 0, _height = 0;
    bool _pending = false;  // _pixels are not on their way to _path's file yet
    std::list<Write> _writing;  // oldest first
    int _taken = 0, _written = 0, _unchanged = 0, _failed = 0;
};

}  // namespace engine
