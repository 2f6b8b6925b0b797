#pragma once
#if TV2_DEV_CONSOLE
// The engine's text console in least form: a command table with help texts,
// a space splitter, formatted printing to a descriptor, "help" and "touch"
// (tap and swipe at points of the 640-wide UI), fed line by line from a
// descriptor. It has no server of its own yet.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Console {
public:
    struct Command {
        using Callback = std::function<void(int fd, const std::string& args)>;
        std::string name;
        std::string help;
        Callback callback;
        std::vector<Command> subCommands;

        Command() = default;
        Command(std::string n, std::string h, Callback c) : name(std::move(n)), help(std::move(h)), callback(std::move(c)) {}
        void addSubCommand(const Command& sub);
        const Command* getSubCommand(const std::string& subName) const;
        // The sub-command named by the first word, with the rest; else the callback.
        void commandGeneric(int fd, const std::string& args) const;
    };

    struct Utility {
        // Cut at every occurrence of the delimiter; empty pieces count.
        static std::vector<std::string> split(const std::string& text, char delimiter);
        static std::string trim(const std::string& text);
        static void mydprintf(int fd, const char* format, ...) __attribute__((format(printf, 2, 3)));
    };

    Console();
    virtual ~Console();

    // A second command of a name replaces the first in place.
    void addCommand(const Command& command);
    const Command* getCommand(const std::string& name) const;
    std::vector<std::string> getCommandNames() const;

    // One line: the command's name, a space, its argument text.
    void parseCommand(int fd, const std::string& line);
    // Reads lines from `in` on a thread until it ends, answering on `out`.
    void listenOnFileDescriptor(int in, int out);
    // Waits for the reading thread (after its input ended).
    void join();

private:
    void addBuiltins();
    void readLoop(int in, int out);

    mutable std::mutex _mutex;
    std::vector<Command> _commands;
    std::thread _reader;
};

}  // namespace engine
#endif
