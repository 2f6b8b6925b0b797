#pragma once
#if TV2_DEV_CONSOLE
// The remote developer console: the framing of its messages, the talker
// that serves one connection and opens named handlers ("topics"), and the
// listener that hands each accepted connection to a new talker.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devtools/DevNet.h"

namespace anet {

// The text framing: the five type bytes of RESP, every line ending in CR LF.
class etalk {
public:
    struct resp {
        static constexpr int32_t kEmpty = ' ';
        static constexpr int32_t kFramingError = '!';
        int32_t type = kEmpty;
        int32_t length = -1;
        std::string text;
        std::vector<resp> items;

        static resp make_string(const std::string& text) { return {'+', -1, text, {}}; }
        static resp make_errors(const std::string& text) { return {'-', -1, text, {}}; }
        static resp make_bulk(const void* data, unsigned size) {
            return {'$', static_cast<int32_t>(size), std::string(static_cast<const char*>(data), size), {}};
        }
        static resp make_null_bulk() { return {'$', -1, "", {}}; }
        static resp make_array(std::vector<resp> items) {
            const auto n = static_cast<int32_t>(items.size());
            return {'*', n, "", std::move(items)};
        }
        bool empty() const { return type == kEmpty; }
        void serialize(const std::function<void(const char*, unsigned)>& sink) const;
        std::string to_bytes() const;
    };

    // What one connection may make the parser hold; past any of these the
    // connection is broken and is closed.
    static constexpr int kMaxDepth = 32;
    static constexpr int64_t kMaxItems = 1048576;
    static constexpr int64_t kMaxBulk = 64ll * 1024 * 1024;
    // A whole bulk of the largest size with its framing fits.
    static constexpr size_t kMaxHeld = static_cast<size_t>(kMaxBulk) + 4096;

    void append(const void* data, size_t size) { _input.append(static_cast<const char*>(data), size); }
    // At most one value from the front of the input, whose bytes are then
    // consumed; `out` keeps type ' ' when nothing complete has arrived.
    void parse_protocol(resp& out);
    // The input went past a limit; nothing more is parsed.
    bool broken() const { return _broken || _input.size() > kMaxHeld; }
    const std::string& input() const { return _input; }

    using iterator = std::string::const_iterator;
    // Each returns false when the value is incomplete (out and pos untouched).
    bool parse_protocol(resp& out, iterator& pos, iterator end, int depth);
    bool parse_bulk_string(resp& out, iterator& pos, iterator end);
    bool parse_arrays(resp& out, iterator& pos, iterator end, int depth);

private:
    bool parse_count(int64_t& count, iterator& pos, iterator end, resp& error);
    std::string _input;
    bool _broken = false;
};

class talker : public _drv::rcounter {
public:
    using resp = etalk::resp;

    // The reply channel handed to a topic.
    class phone {
    public:
        virtual ~phone() = default;
        virtual void reply(const resp& value) = 0;
        virtual void send(const char* data, unsigned size) = 0;
    };

    class topic : public _drv::rcounter {
    public:
        std::string name;
        std::string id;
        talker* owner = nullptr;
        // What it returns becomes the current topic (null: released).
        virtual _drv::rptr<topic> on_recv(phone* channel, const resp& payload) = 0;
        bool process(_drv::rptr<topic>& current, talker* by, const resp& payload);
        static int64_t get_integer(const std::vector<std::string>& arguments, unsigned index);
    };

    class topic_factory : public _drv::rcounter {
    public:
        virtual _drv::rptr<topic> create(talker* by, const std::string& name, const std::string& id) = 0;
    };

    template <class T>
    class topic_factory_t : public topic_factory {
    public:
        _drv::rptr<topic> create(talker* by, const std::string& name, const std::string& id) override {
            _drv::rptr<topic> made(new T());
            made->name = name;
            made->id = id;
            made->owner = by;
            return made;
        }
    };

    using registry = std::map<std::string, _drv::rptr<topic_factory>>;
    static registry& global_factory();
    // Under the upper-cased name unless it is taken; false for a duplicate.
    static bool register_topic(const std::string& name, _drv::rptr<topic_factory> factory);

    explicit talker(std::shared_ptr<client> connection);
    ~talker() override;
    void on_recv(const void* data, unsigned size);
    static bool is_command(std::string& command, std::string& argument, const resp& message, const char* prefix);
    void reply(const resp& value);
    const registry& topics() const { return _registry; }
    const std::shared_ptr<client>& connection() const { return _client; }

private:
    void handle(const resp& message);

    std::shared_ptr<client> _client;
    etalk _parser;
    resp _pending;
    registry _registry;
    _drv::rptr<topic> _current;
};

}  // namespace anet

// The console's root: its listener and the talker of the one connection.
class DevTalk {
public:
    static DevTalk* getInstance();
    DevTalk() = default;
    ~DevTalk();
    // Listens on the address and port of the devtools.console_* settings;
    // failures are swallowed (the console then does not run). An address
    // that is not a loopback address is refused with a log line.
    void start_listener();
    bool start_listener(unsigned short port, const std::string& address);
    unsigned short port() const { return _server ? _server->port() : 0; }
    // Closes the listener and the connection; for tests and shutdown.
    void stop();
    _drv::rptr<anet::talker> current_talker();

private:
    void accept(anet::sockwrap&& socket);
    std::shared_ptr<anet::server> _server;
    _drv::safe_spinlock _lock;
    _drv::rptr<anet::talker> _talker;
};

// Starts the console once; later calls do nothing more.
void InitializeDevTalk();

// The names of the registered topics, in order; the launch lists them.
// Refers to the registration objects so the linker keeps them.
std::vector<std::string> registerDevTalkTopics();
#endif
