#pragma once
#if TV2_DEV_CONSOLE
// The engine's text console: a command table with help texts, a space
// splitter, formatted printing to a descriptor, "help" and "touch" (tap and
// swipe at points of the 640-wide UI), fed line by line from a descriptor or
// from a TCP connection on a loopback address, answering on the same one.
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

    // Serves one TCP connection at a time on the port of a loopback address
    // (dotted IPv4 in 127.0.0.0/8; anything else is refused, so the console
    // never opens to the network): each line is a command, answered on that
    // connection. Port 0 picks a free one. False when refused or when it
    // cannot listen; while listening a second call changes nothing.
    bool listenOnTCP(unsigned short port, const std::string& address = "127.0.0.1");
    // The port listened on; 0 when not listening.
    unsigned short getListenPort() const { return _port.load(); }
    // Closes the listener and the connection and waits for their thread.
    void stopListening();

private:
    void addBuiltins();
    void readLoop(int in, int out);
    void acceptLoop(int listener);

    mutable std::mutex _mutex;
    std::vector<Command> _commands;
    std::thread _reader;

    std::mutex _netMutex;  // the descriptors below, against a close racing a shutdown
    int _listenFd = -1;
    int _clientFd = -1;
    std::atomic<unsigned short> _port{0};
    std::thread _acceptor;
};

}  // namespace engine
#endif
