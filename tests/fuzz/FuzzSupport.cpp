/*
 * Gives fuzz targets a private scratch directory, helpers that turn raw bytes into text, lines and
 * files, and ways to draw a frame and empty the autorelease pool. setUpEngine has to run first: it
 * creates the directory whose path the file helpers share, and registers its removal at exit. A
 * separate mutator repeats a short run of the input many times to build deep nesting, and
 * otherwise hands over to the mutator it was given.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "core/Node.h"
#include "platform/FileUtils.h"
#include "render/Renderer.h"

namespace tv2fuzz {

namespace {

std::string& dir() {
    static std::string d;
    return d;
}

void removeDir() {
    std::error_code ignored;
    if (!dir().empty()) std::filesystem::remove_all(dir(), ignored);
}

}  // namespace

void setUpEngine() {
    // A non-empty path means the setup is done, so a target may call this on every input.
    if (!dir().empty()) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/tv2fuzz-XXXXXX";
    if (::mkdtemp(templ.data()) == nullptr) {
        std::perror("tv2fuzz: mkdtemp");
        std::abort();
    }
    // The slash is needed because writeFile simply appends the name to this path.
    dir() = templ + "/";
    // Registered after the path's static string was built by the first dir() call, so at exit the
    // handler runs before that string is destroyed.
    std::atexit(removeDir);
    // TV2_FUZZ_LOG=1 keeps the log, for reading what a reproducer does.
    if (!std::getenv("TV2_FUZZ_LOG")) {
        engine::Log::setMinimumLevel(engine::LogLevel::Error);
        engine::Log::setSink(nullptr);
    }
    engine::FileUtils::getInstance()->setWritablePath(dir());
}

const std::string& writableDir() { return dir(); }

std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Returns the text up to the next newline and moves the position past it. "ab" with a newline
// yields "ab", then an empty line; after that the position stays put and every call returns an
// empty string.
std::string nextLine(const std::string& text, size_t* at) {
    if (*at > text.size()) return "";
    const size_t end = std::min(text.find('\n', *at), text.size());
    std::string out = text.substr(*at, end - *at);
    *at = end + 1;
    return out;
}

std::string writeFile(const std::string& name, const std::string& bytes) {
    const std::string path = dir() + name;
    // A new file, not an old one cut to zero: ext4 flushes a truncated file
    // to disk when it is closed, which made file-writing targets wait on I/O.
    std::remove(path.c_str());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
    std::fclose(f);
    return path;
}

void drawFrame(engine::Node* node) {
    static engine::Renderer* renderer = new engine::Renderer();
    node->visit(renderer, engine::Mat4(), 0);
    renderer->render();
    // Emptied only after render, so pooled objects that the queued drawing may still need live
    // until the frame is done.
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace tv2fuzz

namespace tv2fuzz {

size_t mutateNesting(uint8_t* data, size_t size, size_t maxSize, unsigned seed,
                     size_t (*mutate)(uint8_t*, size_t, size_t)) {
    // The added 1 gives seed 0 a usable state; the shifts below would turn a zero state into zero
    // forever.
    uint64_t state = seed * 0x9E3779B97F4A7C15ull + 1;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    if (size == 0 || next() % 16 != 0) return mutate(data, size, maxSize);
    const size_t length = 1 + next() % std::min<size_t>(8, size);
    const size_t at = next() % (size - length + 1);
    if (maxSize <= size) return mutate(data, size, maxSize);
    // How many extra copies fit: with size 10, limit 30 and a run of 4, room is 5, so the result
    // never exceeds maxSize.
    const size_t room = (maxSize - size) / length;
    if (room == 0) return mutate(data, size, maxSize);
    const size_t times = 1 + next() % room;
    // Built in a separate string because data is both source and target. Repeating "[" twice more
    // in "[x]" gives "[[[x]".
    std::string out(reinterpret_cast<const char*>(data), at + length);
    for (size_t i = 0; i < times; ++i) out.append(reinterpret_cast<const char*>(data) + at, length);
    out.append(reinterpret_cast<const char*>(data) + at + length, size - at - length);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}

void drainPool() {
    engine::AutoreleasePool* pool = engine::AutoreleasePool::getInstance();
    // Releasing pooled objects can put new ones in the pool, so it is cleared repeatedly, with 64
    // rounds as the limit in case it never runs dry.
    for (int drain = 0; drain < 64 && pool->size() > 0; ++drain) pool->clear();
}

}  // namespace tv2fuzz
