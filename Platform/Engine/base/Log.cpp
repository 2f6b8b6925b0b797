/*
 * Passes log lines to one process-wide sink, after a level check against g_minimum. The
 * printf-style path formats its text and then joins the plain one, which fetches the sink under a
 * mutex and calls it. LogCapture puts its own sink in that place for its lifetime, so nested
 * captures must end in reverse order for the right sink to come back.
 */
#include "base/Log.h"
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex& sinkMutex() { static std::mutex m; return m; }
Log::Sink& sinkRef() { static Log::Sink s = &Log::printToStderr; return s; }
LogLevel g_minimum = LogLevel::Info;
}  // namespace

void Log::write(LogLevel level, const std::string& tag, const std::string& message) {
    if (level < g_minimum) return;
    // The sink is copied under the lock but called outside it, so a sink that itself logs or calls
    // setSink does not block on this non-recursive mutex.
    Sink sink;
    {
        std::lock_guard<std::mutex> lock(sinkMutex());
        sink = sinkRef();
    }
    if (sink) sink(level, tag, message);
}

void Log::writef(LogLevel level, const char* tag, const char* format, ...) {
    if (level < g_minimum) return;
    va_list ap;
    va_start(ap, format);
    // The measuring pass uses up its va_list, so it runs on a copy and ap stays fresh for the
    // second pass.
    va_list copy;
    va_copy(copy, ap);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // n leaves out the terminator: "abc" gives n = 3 and a write limit of 4. A failed format (n <
    // 0) still logs, with empty text.
    std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(&text[0], text.size() + 1, format, ap);
    va_end(ap);
    write(level, tag ? tag : "", text);
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    Sink old = sinkRef();
    sinkRef() = std::move(sink);
    return old;
}

void Log::setMinimumLevel(LogLevel level) { g_minimum = level; }
LogLevel Log::minimumLevel() { return g_minimum; }

void Log::printToStderr(LogLevel level, const std::string& tag, const std::string& message) {
    static const char kLetters[] = {'D', 'I', 'W', 'E'};
    std::fprintf(stderr, "[%c] %s: %s\n", kLetters[static_cast<int>(level)], tag.c_str(), message.c_str());
}

LogCapture::LogCapture() {
    _previous = Log::setSink([this](LogLevel level, const std::string& tag, const std::string& message) {
        std::lock_guard<std::mutex> lock(_mutex);
        _lines.push_back({level, tag, message});
    });
}

LogCapture::~LogCapture() { Log::setSink(_previous); }

std::vector<LogCapture::Line> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _lines;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _lines.clear();
}

bool LogCapture::contains(const std::string& text) const {
    std::lock_guard<std::mutex> lock(_mutex);
    for (const auto& l : _lines)
        if (l.message.find(text) != std::string::npos || l.tag.find(text) != std::string::npos) return true;
    return false;
}

std::string LogCapture::joined() const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::string out;
    for (const auto& l : _lines) out += l.tag + ": " + l.message + "\n";
    return out;
}

}  // namespace engine
