#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// One process-wide log sink. The host prints it; tests capture it.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string& tag, const std::string& message)>;

    static void write(LogLevel level, const std::string& tag, const std::string& message);
    static void writef(LogLevel level, const char* tag, const char* format, ...)
        __attribute__((format(printf, 3, 4)));

    // Replaces the sink; returns the previous one. An empty sink drops lines.
    static Sink setSink(Sink sink);
    // Lines below this level are dropped before reaching the sink.
    static void setMinimumLevel(LogLevel level);
    static LogLevel minimumLevel();
    // The default sink: "[I] tag: message" on standard error.
    static void printToStderr(LogLevel level, const std::string& tag, const std::string& message);
};

// Collects log lines while alive, then restores the previous sink.
class LogCapture {
public:
    struct Line { LogLevel level; std::string tag; std::string message; };
    LogCapture();
    ~LogCapture();
    std::vector<Line> lines() const;
    bool contains(const std::string& text) const;
    std::string joined() const;
    void clear();
private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    Log::Sink _previous;
};

}  // namespace engine

#define ENGINE_LOGD(tag, ...) ::engine::Log::writef(::engine::LogLevel::Debug, tag, __VA_ARGS__)
#define ENGINE_LOGI(tag, ...) ::engine::Log::writef(::engine::LogLevel::Info, tag, __VA_ARGS__)
#define ENGINE_LOGW(tag, ...) ::engine::Log::writef(::engine::LogLevel::Warning, tag, __VA_ARGS__)
#define ENGINE_LOGE(tag, ...) ::engine::Log::writef(::engine::LogLevel::Error, tag, __VA_ARGS__)
