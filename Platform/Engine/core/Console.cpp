/*
 * Reads text commands from a descriptor or a loopback TCP connection and runs their handlers,
 * which reply on the descriptor passed to them. Both sources feed readLoop on a background thread;
 * it cuts the input into lines for parseCommand, and commandGeneric then picks the sub-command.
 * Handlers reached this way run off the main thread, so the touch commands post their input
 * through the scheduler. _mutex guards the command list, _netMutex the listener and client
 * descriptors. It is compiled only when TV2_DEV_CONSOLE is nonzero.
 */
#if TV2_DEV_CONSOLE
#include "core/Console.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "core/Director.h"
#include "core/GLView.h"
#include "core/Scheduler.h"
#include "core/TouchInput.h"

namespace engine {

namespace {

// A touch id no finger of the platform glue uses.
constexpr intptr_t kConsoleTouchId = 0x7e57;
constexpr int kSwipeSteps = 10;

// A point of the 640-wide UI (y down) in frame pixels, as the view shows it.
Vec2 uiToFrame(float x, float y) {
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    if (!view) return Vec2(x, y);
    const Size frame = view->getFrameSize();
    const Size design = director->getWinSize();
    const float sx = view->getScaleX(), sy = view->getScaleY();
    // The scaled design area is centred in the frame, so half the leftover space is added on each
    // axis. With a 1280x2000 frame, a 640x960 design and scale 2, the point (10, 100) becomes (20,
    // 40 + 200 = 240).
    return Vec2((frame.width - design.width * sx) / 2 + x * sx, (frame.height - design.height * sy) / 2 + y * sy);
}

// Parses exactly count words starting at index from; words after those are ignored. A word must be
// a number to its last character, so "12px" and an empty word both fail. On failure out may
// already hold the earlier numbers.
bool readNumbers(const std::vector<std::string>& words, size_t from, size_t count, std::vector<float>* out) {
    for (size_t i = from; i < from + count; ++i) {
        if (i >= words.size()) return false;
        char* end = nullptr;
        const float v = std::strtof(words[i].c_str(), &end);
        if (end == words[i].c_str() || *end != '\0') return false;
        out->push_back(v);
    }
    return true;
}

// Touches belong to the main thread.
void onMain(std::function<void()> fn) {
    Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(fn));
}

}  // namespace

Console* Director::getConsole() {
    // Initialised once even if several threads ask first, and held by pointer so that static
    // destruction at exit does not destroy it.
    static Console* console = new Console();
    return console;
}

void Console::Command::addSubCommand(const Command& sub) {
    for (Command& c : subCommands)
        if (c.name == sub.name) {
            c = sub;
            return;
        }
    subCommands.push_back(sub);
}

const Console::Command* Console::Command::getSubCommand(const std::string& subName) const {
    for (const Command& c : subCommands)
        if (c.name == subName) return &c;
    return nullptr;
}

// The text handed on still begins with the sub-command's own name, which is why the touch handlers
// read their numbers from word 1. The command's own callback is the fallback when no sub-command
// matches, and without one the known names are listed.
void Console::Command::commandGeneric(int fd, const std::string& args) const {
    const std::string trimmed = Utility::trim(args);
    const size_t space = trimmed.find(' ');
    const std::string word = trimmed.substr(0, space);
    if (const Command* sub = getSubCommand(word)) {
        if (sub->callback) sub->callback(fd, trimmed);
        return;
    }
    if (callback) {
        callback(fd, trimmed);
        return;
    }
    Utility::mydprintf(fd, "%s: unknown sub-command '%s'; try:", name.c_str(), word.c_str());
    for (const Command& c : subCommands) Utility::mydprintf(fd, " %s", c.name.c_str());
    Utility::mydprintf(fd, "\n");
}

// Adjacent delimiters yield empty words: "tap 10  20" with two blanks splits into "tap", "10", ""
// and "20", which readNumbers then rejects.
std::vector<std::string> Console::Utility::split(const std::string& text, char delimiter) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(delimiter, from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

std::string Console::Utility::trim(const std::string& text) {
    const char* const blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void Console::Utility::mydprintf(int fd, const char* format, ...) {
    char small[512];
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy. That pass happens
    // from 512 characters on, since small holds 511 and the terminator: a 600-character text is
    // formatted into 601 bytes, then cut back to 600.
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    std::string text;
    if (n >= static_cast<int>(sizeof small)) {
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&text[0], text.size(), format, again);
        text.resize(static_cast<size_t>(n));
    } else if (n > 0) {
        text.assign(small, static_cast<size_t>(n));
    }
    va_end(again);
    bool socket = true;
    for (size_t done = 0; done < text.size();) {
        // A connection the peer has closed must not kill the process.
        ssize_t w = socket ? ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL) : -1;
        // send works only on sockets. For a pipe, file or terminal the first attempt fails with
        // ENOTSOCK, and the same bytes are then sent with write, as is the rest of the text.
        if (w < 0 && socket && errno == ENOTSOCK) {
            socket = false;
            continue;
        }
        if (!socket) w = ::write(fd, text.data() + done, text.size() - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        done += static_cast<size_t>(w);
    }
}

Console::Console() { addBuiltins(); }

Console::~Console() {
    // Both threads use this object, so they are ended first. join() has no way to interrupt the
    // descriptor reader and waits until its input ends.
    stopListening();
    join();
}

void Console::addBuiltins() {
    addCommand({"help", "Print this message.", [this](int fd, const std::string&) {
                    Utility::mydprintf(fd, "Available commands:\n");
                    std::lock_guard<std::mutex> hold(_mutex);
                    for (const Command& c : _commands) Utility::mydprintf(fd, "\t%s\t%s\n", c.name.c_str(), c.help.c_str());
                }});
    // With no callback of its own, touch answers any word other than its sub-commands, "help"
    // included, with commandGeneric's list.
    Command touch("touch", "simulate touch event via console, type -h or [touch help] to list supported directives",
                  nullptr);
    touch.addSubCommand({"tap", "touch tap x y: simulate a tap at a point of the 640-wide UI", [](int fd, const std::string& args) {
                             std::vector<float> v;
                             if (!readNumbers(Utility::split(args, ' '), 1, 2, &v)) {
                                 Utility::mydprintf(fd, "touch: invalid arguments.\n");
                                 return;
                             }
                             const Vec2 at = uiToFrame(v[0], v[1]);
                             // Captured by value, because the handler may have returned before the
                             // main thread runs this. Begin and end go in one function, so they
                             // arrive together and in order.
                             onMain([at] {
                                 TouchInput::getInstance()->begin(at, kConsoleTouchId);
                                 TouchInput::getInstance()->end(at, kConsoleTouchId);
                             });
                         }});
    touch.addSubCommand({"swipe", "touch swipe x1 y1 x2 y2: simulate a swipe between two UI points",
                         [](int fd, const std::string& args) {
                             std::vector<float> v;
                             if (!readNumbers(Utility::split(args, ' '), 1, 4, &v)) {
                                 Utility::mydprintf(fd, "touch: invalid arguments.\n");
                                 return;
                             }
                             const Vec2 from = uiToFrame(v[0], v[1]), to = uiToFrame(v[2], v[3]);
                             onMain([from, to] {
                                 TouchInput* input = TouchInput::getInstance();
                                 input->begin(from, kConsoleTouchId);
                                 // Nine moves at tenths of the way, then the end at the target
                                 // itself: a swipe from x 0 to 100 moves through 10, 20 and so on
                                 // to 90 and ends at 100.
                                 for (int i = 1; i < kSwipeSteps; ++i)
                                     input->move(from + (to - from) * (float(i) / kSwipeSteps), kConsoleTouchId);
                                 input->end(to, kConsoleTouchId);
                             });
                         }});
    addCommand(touch);
}

void Console::addCommand(const Command& command) {
    std::lock_guard<std::mutex> hold(_mutex);
    for (Command& c : _commands)
        if (c.name == command.name) {
            // Registering a name again replaces the command in its place, so names stay unique and
            // help keeps its order.
            c = command;
            return;
        }
    _commands.push_back(command);
}

const Console::Command* Console::getCommand(const std::string& name) const {
    std::lock_guard<std::mutex> hold(_mutex);
    for (const Command& c : _commands)
        if (c.name == name) return &c;
    return nullptr;
}

std::vector<std::string> Console::getCommandNames() const {
    std::lock_guard<std::mutex> hold(_mutex);
    std::vector<std::string> names;
    for (const Command& c : _commands) names.push_back(c.name);
    return names;
}

void Console::parseCommand(int fd, const std::string& line) {
    const std::string trimmed = Utility::trim(line);
    if (trimmed.empty()) return;
    const size_t space = trimmed.find(' ');
    const std::string name = trimmed.substr(0, space);
    const std::string args = space == std::string::npos ? "" : Utility::trim(trimmed.substr(space + 1));
    const Command* command = getCommand(name);
    if (!command) {
        Utility::mydprintf(fd, "Unknown command %s. Type 'help' for options\n", name.c_str());
        return;
    }
    // The handler runs on a copy and without _mutex held: help takes that lock itself, and a
    // handler that calls addCommand may replace or move the stored command while it is running.
    const Command copy = *command;
    copy.commandGeneric(fd, args);
}

void Console::listenOnFileDescriptor(int in, int out) {
    // Assigning to a std::thread that is still joinable terminates the process, so an earlier
    // reader must finish first. This call therefore blocks until that reader's input ends.
    join();
    _reader = std::thread([this, in, out] { readLoop(in, out); });
}

void Console::join() {
    if (_reader.joinable() && _reader.get_id() != std::this_thread::get_id()) _reader.join();
}

void Console::readLoop(int in, int out) {
    // Lines of outside input: bounded, so an endless line cannot grow memory.
    constexpr size_t kMaxLine = 4096;
    std::string line;
    char chunk[512];
    for (;;) {
        const ssize_t got = ::read(in, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        for (ssize_t i = 0; i < got; ++i) {
            if (chunk[i] == '\n') {
                parseCommand(out, line);
                line.clear();
            } else if (line.size() < kMaxLine) {
                line.push_back(chunk[i]);
            }
        }
    }
    // Input may end without a final newline; the last command still runs.
    if (!line.empty()) parseCommand(out, line);
}

bool Console::listenOnTCP(unsigned short port, const std::string& address) {
    in_addr parsed{};
    if (::inet_pton(AF_INET, address.c_str(), &parsed) != 1 || (ntohl(parsed.s_addr) >> 24) != 127u) {
        std::fprintf(stderr, "console: address \"%s\" refused: not a loopback address\n", address.c_str());
        return false;
    }
    std::lock_guard<std::mutex> hold(_netMutex);
    if (_listenFd >= 0) return false;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr = parsed;
    socklen_t size = sizeof at;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(fd, 1) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size) != 0) {
        ::close(fd);
        return false;
    }
    _listenFd = fd;
    // For port 0 the system picks a free port; getsockname has put the actual number in at.
    _port = ntohs(at.sin_port);
    _acceptor = std::thread([this, fd] { acceptLoop(fd); });
    return true;
}

void Console::acceptLoop(int listener) {
    for (;;) {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;  // the listener was shut down
        }
        {
            std::lock_guard<std::mutex> hold(_netMutex);
            // stopListening may have run between accept4 and this lock, when _clientFd did not yet
            // name this connection and so could not be shut down. Without the check readLoop could
            // block on it and keep stopListening waiting in join.
            if (_listenFd < 0) {
                ::close(fd);
                return;
            }
            _clientFd = fd;
        }
        readLoop(fd, fd);
        // Clearing _clientFd and closing under one lock keeps stopListening from shutting down a
        // descriptor number that has since been reused. Only now is the next client accepted, so
        // clients are served one at a time.
        std::lock_guard<std::mutex> hold(_netMutex);
        _clientFd = -1;
        ::close(fd);
    }
}

void Console::stopListening() {
    int listener;
    {
        // The lock covers only this block: acceptLoop needs _netMutex to finish, so joining it
        // with the lock held would deadlock.
        std::lock_guard<std::mutex> hold(_netMutex);
        listener = _listenFd;
        _listenFd = -1;
        // shutdown wakes a thread blocked in accept4 or read but keeps the descriptor number
        // reserved; the listener is closed further down, once the acceptor has been joined and can
        // no longer use it.
        if (listener >= 0) ::shutdown(listener, SHUT_RDWR);
        if (_clientFd >= 0) ::shutdown(_clientFd, SHUT_RDWR);
    }
    if (_acceptor.joinable()) {
        // From a command's own handler the thread cannot wait for itself;
        // it ends once its connection and the listener are shut.
        if (_acceptor.get_id() != std::this_thread::get_id()) {
            _acceptor.join();
        } else {
            _acceptor.detach();
            return;
        }
    }
    if (listener >= 0) ::close(listener);
    _port = 0;
}

}  // namespace engine
#endif
