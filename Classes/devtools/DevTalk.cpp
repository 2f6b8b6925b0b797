#if TV2_DEV_CONSOLE
#include "devtools/DevTalk.h"

#include <arpa/inet.h>
#include <sys/ioctl.h>

#include <cstdio>
#include <stdexcept>

#include "base/Log.h"
#include "base/Settings.h"

namespace anet {

// ---- framing

void etalk::resp::serialize(const std::function<void(const char*, unsigned)>& sink) const {
    auto put = [&](const std::string& s) { sink(s.data(), static_cast<unsigned>(s.size())); };
    switch (type) {
    case '+':
    case '-':
    case ':':
        put(std::string(1, static_cast<char>(type)));
        put(text);
        put("\r\n");
        break;
    case '$':
        put("$");
        if (length == -1) {
            put("-1\r\n");
            put("\r\n");
        } else {
            put(std::to_string(text.size()) + "\r\n");
            put(text);
            put("\r\n");
        }
        break;
    case '*':
        put("*");
        put(std::to_string(items.size()) + "\r\n");
        for (const resp& item : items) item.serialize(sink);
        break;
    default:
        break;
    }
}

std::string etalk::resp::to_bytes() const {
    std::string out;
    serialize([&](const char* d, unsigned n) { out.append(d, n); });
    return out;
}

namespace {

bool isType(char c) { return c == '+' || c == '-' || c == ':' || c == '$' || c == '*'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

etalk::resp framingError() { return {etalk::resp::kFramingError, -1, "", {}}; }

// Finds "\r\n" from p; end when there is none.
etalk::iterator findLineEnd(etalk::iterator p, etalk::iterator end) {
    for (; p != end; ++p)
        if (*p == '\r' && p + 1 != end && p[1] == '\n') return p;
    return end;
}

}  // namespace

// Digits up to CR LF after a type byte: true with the count, true with a
// framing error in `error`, or false when incomplete. A count past the
// limits breaks the connection.
bool etalk::parse_count(int64_t& count, iterator& pos, iterator end, resp& error) {
    iterator p = pos;
    if (p == end) return false;
    if (!isDigit(*p)) {
        error = framingError();
        pos = p;
        return true;
    }
    uint64_t n = 0;
    for (;; ++p) {
        if (p == end) return false;
        if (*p == '\r') {
            if (p + 1 == end) return false;
            if (p[1] == '\n') break;
        }
        if (!isDigit(*p)) {
            error = framingError();
            pos = p;
            return true;
        }
        n = n * 10 + static_cast<uint64_t>(*p - '0');
        // A count past 64 bits can only be hostile; beyond the limits it is
        // closed long before that.
        if (n > static_cast<uint64_t>(INT64_MAX) / 10) {
            _broken = true;
            return false;
        }
    }
    count = static_cast<int64_t>(n);
    pos = p + 2;
    return true;
}

bool etalk::parse_bulk_string(resp& out, iterator& pos, iterator end) {
    iterator p = pos + 1;
    if (p == end) return false;
    if (*p == '-') {
        static const char kNull[] = "-1\r\n\r\n";
        iterator q = p;
        for (const char* k = kNull; *k; ++k, ++q) {
            if (q == end) return false;
            if (*q != *k) {
                out = framingError();
                pos = p;
                return true;
            }
        }
        out = resp::make_null_bulk();
        pos = q;
        return true;
    }
    int64_t n = 0;
    resp error;
    if (!parse_count(n, p, end, error)) return false;
    if (error.type == resp::kFramingError) {
        out = error;
        pos = p;
        return true;
    }
    if (n > kMaxBulk) {
        _broken = true;
        return false;
    }
    if (end - p < n) return false;
    const iterator data = p;
    p += n;
    if (end - p < 2) return false;
    if (p[0] != '\r' || p[1] != '\n') {
        out = framingError();
        pos = p;
        return true;
    }
    out = {'$', static_cast<int32_t>(n), std::string(data, p), {}};
    pos = p + 2;
    return true;
}

bool etalk::parse_arrays(resp& out, iterator& pos, iterator end, int depth) {
    if (depth >= kMaxDepth) {
        _broken = true;
        return false;
    }
    iterator p = pos + 1;
    if (p == end) return false;
    int64_t n = 0;
    resp error;
    if (!parse_count(n, p, end, error)) return false;
    if (error.type == resp::kFramingError) {
        out = error;
        pos = p;
        return true;
    }
    if (n > kMaxItems) {
        _broken = true;
        return false;
    }
    // Grown as elements arrive: an announced count reserves nothing.
    std::vector<resp> items;
    for (int64_t i = 0; i < n; ++i) {
        if (p == end) return false;
        if (!isType(*p)) {
            const iterator line = findLineEnd(p, end);
            if (line == end) return false;
            out = framingError();
            pos = line + 2;
            return true;
        }
        resp item;
        if (!parse_protocol(item, p, end, depth + 1)) return false;
        items.push_back(std::move(item));
    }
    out = {'*', static_cast<int32_t>(n), "", std::move(items)};
    pos = p;
    return true;
}

bool etalk::parse_protocol(resp& out, iterator& pos, iterator end, int depth) {
    if (pos == end || _broken) return false;
    iterator p = pos;
    switch (*p) {
    case '+': {
        for (iterator q = p + 1; q != end; ++q) {
            if (*q == '\r') {
                if (q + 1 == end) return false;
                if (q[1] == '\n') {
                    out = {'+', static_cast<int32_t>(q - p - 1), std::string(p + 1, q), {}};
                    pos = q + 2;
                    return true;
                }
                out = framingError();
                pos = q;
                return true;
            }
            if (*q == '\n') {
                out = framingError();
                pos = q;
                return true;
            }
        }
        return false;
    }
    case '-': {
        const iterator line = findLineEnd(p + 1, end);
        if (line == end) return false;
        out = {'-', static_cast<int32_t>(line - p - 1), std::string(p + 1, line), {}};
        pos = line + 2;
        return true;
    }
    case ':': {
        iterator q = p + 1;
        if (q == end) return false;
        if (*q == '-' && ++q == end) return false;
        if (!isDigit(*q)) {
            out = framingError();
            pos = q;
            return true;
        }
        const iterator line = findLineEnd(q, end);
        if (line == end) return false;
        out = {':', static_cast<int32_t>(line - p - 1), std::string(p + 1, line), {}};
        pos = line + 2;
        return true;
    }
    case '$':
        return parse_bulk_string(out, pos, end);
    case '*':
        return parse_arrays(out, pos, end, depth);
    default: {
        const iterator line = findLineEnd(p, end);
        if (line == end) return false;
        out = framingError();
        pos = line + 2;
        return true;
    }
    }
}

void etalk::parse_protocol(resp& out) {
    iterator pos = _input.cbegin();
    resp value;
    if (parse_protocol(value, pos, _input.cend(), 0)) {
        _input.erase(0, static_cast<size_t>(pos - _input.cbegin()));
        out = std::move(value);
    }
}

// ---- topics

bool talker::topic::process(_drv::rptr<topic>& current, talker* by, const resp& payload) {
    class wrapper : public phone {
    public:
        wrapper(talker* t, std::string prefix) : _talker(t), _prefix(std::move(prefix)) {}
        void reply(const resp& value) override { _talker->reply(resp::make_array({resp::make_string(_prefix), value})); }
        void send(const char* data, unsigned size) override { _talker->connection()->send(data, size); }

    private:
        talker* _talker;
        std::string _prefix;
    };
    // Keeps this topic alive while its answer replaces it.
    _drv::rptr<topic> self(this);
    wrapper channel(by, "RES " + name + " " + id);
    current = on_recv(&channel, payload);
    return true;
}

int64_t talker::topic::get_integer(const std::vector<std::string>& arguments, unsigned index) {
    if (index >= arguments.size()) return 0;
    const std::string& text = arguments[index];
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i >= text.size() || !isDigit(text[i])) return 0;
    // Saturates rather than overflowing on long digits.
    uint64_t n = 0;
    const uint64_t limit = negative ? static_cast<uint64_t>(INT64_MAX) + 1 : static_cast<uint64_t>(INT64_MAX);
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const uint64_t d = static_cast<uint64_t>(text[i] - '0');
        if (n > (limit - d) / 10) {
            n = limit;
            break;
        }
        n = n * 10 + d;
    }
    if (negative) return n == static_cast<uint64_t>(INT64_MAX) + 1 ? INT64_MIN : -static_cast<int64_t>(n);
    return static_cast<int64_t>(n);
}

talker::registry& talker::global_factory() {
    static registry* f = new registry();
    return *f;
}

bool talker::register_topic(const std::string& name, _drv::rptr<topic_factory> factory) {
    return global_factory().emplace(_drv::to_upper(name), std::move(factory)).second;
}

// ---- connections

talker::talker(std::shared_ptr<client> connection) : _client(std::move(connection)), _registry(global_factory()) {
    _client->set_recv_handler([this](client& c, unsigned) {
        std::string copy;
        {
            _drv::lock_scope<_drv::safe_spinlock> hold(c.recv_lock());
            copy.swap(c.input());
        }
        on_recv(copy.data(), static_cast<unsigned>(copy.size()));
    });
    _client->set_close_handler([](client&) { std::fputs(":disconnect\n", stdout); std::fflush(stdout); });
}

talker::~talker() {
    // The worker may be handling a message: it ends before this state goes.
    _client->close();
    _client->join_worker();
    _client->set_recv_handler(nullptr);
    _current.reset();
}

void talker::reply(const resp& value) {
    value.serialize([this](const char* data, unsigned size) { _client->send(data, size); });
}

bool talker::is_command(std::string& command, std::string& argument, const resp& message, const char* prefix) {
    const resp* line = &message;
    if (message.type == '*') {
        if (message.items.empty()) return false;
        line = &message.items[0];
    }
    if (line->type != '+') return false;
    std::string::const_iterator pos = line->text.cbegin();
    if (!_drv::start_with(pos, line->text.cend(), prefix)) return false;
    const std::string rest = _drv::trim(std::string(pos, line->text.cend()), " ");
    const size_t space = rest.find(' ');
    if (space == std::string::npos) return false;
    command = rest.substr(0, space);
    argument = _drv::trim(rest.substr(space + 1), " ");
    return true;
}

void talker::on_recv(const void* data, unsigned size) {
    _parser.append(data, size);
    if (_pending.empty()) _parser.parse_protocol(_pending);
    while (!_pending.empty()) {
        resp message = std::move(_pending);
        _pending = resp();
        _parser.parse_protocol(_pending);
        handle(message);
    }
    if (_parser.broken()) {
        // Past the nesting, count or size limits: the peer gets nothing more.
        _client->close();
    }
}

void talker::handle(const resp& message) {
    const resp payload = message.type == '*' && message.items.size() == 2 ? message.items[1] : resp();
    std::string command, argument;
    if (is_command(command, argument, message, "REQ ")) {
        const std::string upper = _drv::to_upper(command);
        if (upper == "END" || upper == "NOW") {
            std::vector<resp> items{resp::make_string("RES END " + argument)};
            if (_current) {
                items.push_back(resp::make_string(_current->name));
                items.push_back(resp::make_string(_current->id));
            } else {
                items.push_back(resp::make_null_bulk());
            }
            reply(resp::make_array(std::move(items)));
            if (upper == "END") _current.reset();
            return;
        }
        if (_current) {
            reply(resp::make_errors("Now toking other topics."));
            return;
        }
        auto found = _registry.find(upper);
        if (found != _registry.end()) _current = found->second->create(this, upper, argument);
        if (_current) {
            _drv::rptr<topic> running = _current;
            running->process(_current, this, payload);
        } else {
            reply(resp::make_errors("Unkown command."));
        }
        return;
    }
    if (_current && is_command(command, argument, message, "RES ")) {
        if (_drv::to_upper(command) == _current->name && argument == _current->id) {
            _drv::rptr<topic> running = _current;
            running->process(_current, this, payload);
        } else {
            reply(resp::make_errors("Unkown topics id."));
        }
        return;
    }
    reply(resp::make_errors("Unkown command."));
}

}  // namespace anet

// ---- the console's root

DevTalk* DevTalk::getInstance() {
    static DevTalk* s_thiz = new DevTalk();
    return s_thiz;
}

DevTalk::~DevTalk() { stop(); }

void DevTalk::start_listener() {
    auto& settings = engine::Settings::shared();
    const long long port = settings.getInt("devtools.console_port");
    if (port < 0 || port > 65535) return;
    start_listener(static_cast<unsigned short>(port), settings.get("devtools.console_address"));
}

namespace {

// 127.0.0.0/8 written as a dotted IPv4 address; nothing else.
bool isLoopbackAddress(const std::string& address) {
    in_addr parsed{};
    if (::inet_pton(AF_INET, address.c_str(), &parsed) != 1) return false;
    return (ntohl(parsed.s_addr) >> 24) == 127u;
}

}  // namespace

bool DevTalk::start_listener(unsigned short port, const std::string& address) {
    // The console reads files and walks the node tree: only this machine
    // may reach it (a device is reached by port forwarding).
    if (!isLoopbackAddress(address)) {
        ENGINE_LOGW("DevTalk", "console address \"%s\" refused: not a loopback address; the console stays closed",
                    address.c_str());
        return false;
    }
    try {
        auto made = anet::server::create_tcp_server(port, address, 1);
        if (_server) _server->stop();
        _server = made;
        _server->set_accept_handler([this](anet::server&, anet::sockwrap&& socket) { accept(std::move(socket)); });
        _server->start_worker();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void DevTalk::accept(anet::sockwrap&& socket) {
    const int fd = socket.get();
    auto connection = std::make_shared<anet::client>(std::move(socket));
    _drv::rptr<anet::talker> made(new anet::talker(connection));
    _drv::rptr<anet::talker> previous;
    {
        _drv::lock_scope<_drv::safe_spinlock> hold(_lock);
        previous = _talker;
        _talker = made;
    }
    // The old socket closes and its worker ends before its talker goes.
    previous.reset();
    connection->reset_buffers();
    if (fd != -1) {
        int on = 1;
        ::ioctl(fd, FIONBIO, &on);
    }
    connection->start_worker();
}

_drv::rptr<anet::talker> DevTalk::current_talker() {
    _drv::lock_scope<_drv::safe_spinlock> hold(_lock);
    return _talker;
}

void DevTalk::stop() {
    if (_server) _server->stop();
    _server.reset();
    _drv::rptr<anet::talker> previous;
    {
        _drv::lock_scope<_drv::safe_spinlock> hold(_lock);
        previous = _talker;
        _talker.reset();
    }
    previous.reset();
}

void InitializeDevTalk() {
    static bool started = false;
    if (started) return;
    started = true;
    DevTalk::getInstance()->start_listener();
}
#endif
