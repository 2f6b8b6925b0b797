#if TV2_DEV_CONSOLE
#include "devtools/DevNet.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace _drv {

namespace {
uintptr_t threadToken() {
    // The address of a thread-local is unique among live threads and never 0.
    static thread_local char token;
    return reinterpret_cast<uintptr_t>(&token);
}
}  // namespace

void safe_spinlock::lock() {
    const uintptr_t me = threadToken();
    if (_owner.load() == me) {
        ++_depth;
        return;
    }
    for (;;) {
        uintptr_t expected = 0;
        if (_owner.load() == 0 && _owner.compare_exchange_weak(expected, me)) break;
    }
    ++_depth;
}

void safe_spinlock::unlock() {
    if (_owner.load() != threadToken()) return;
    if (--_depth == 0) _owner.store(0, std::memory_order_seq_cst);
}

std::string to_upper(const std::string& text) {
    std::string out = text;
    to_upper(&out);
    return out;
}

void to_upper(std::string* text) {
    for (char& c : *text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

std::string trim(const std::string& text, const std::string& set) {
    const size_t first = text.find_first_not_of(set);
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(set);
    return text.substr(first, last - first + 1);
}

bool start_with(std::string::const_iterator& pos, std::string::const_iterator end, const char* literal) {
    auto p = pos;
    for (; *literal; ++literal, ++p)
        if (p == end || *p != *literal) return false;
    pos = p;
    return true;
}

std::string to_string(uint32_t value) { return std::to_string(value); }
std::string to_string(int64_t value) { return std::to_string(value); }

}  // namespace _drv

namespace anet {

int sockwrap::close() {
    const int fd = _fd.exchange(-1);
    if (fd == -1) return -1;
    ::shutdown(fd, SHUT_RDWR);
    return ::close(fd);
}

thread_worker::~thread_worker() { join_worker(); }

void thread_worker::start_worker() {
    if (_thread.joinable()) {
        std::fprintf(stderr, "anet: a worker started while its thread still runs\n");
        std::abort();
    }
    _thread = std::thread([this] { worker(); });
}

void thread_worker::join_worker() {
    if (!_thread.joinable()) return;
    if (_thread.get_id() == std::this_thread::get_id()) {
        _thread.detach();
        return;
    }
    _thread.join();
}

basic_server<thread_worker>::~basic_server() { stop(); }

std::shared_ptr<basic_server<thread_worker>> basic_server<thread_worker>::create_tcp_server(unsigned short port,
                                                                                            const std::string& address,
                                                                                            int backlog) {
    auto made = std::make_shared<basic_server>();
    made->_socket = sockwrap(::socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &at.sin_addr) != 1 || !made->_socket.valid() ||
        ::bind(made->_socket.get(), reinterpret_cast<sockaddr*>(&at), sizeof at) != 0)
        throw std::runtime_error("bind failure");
    if (::listen(made->_socket.get(), backlog) != 0) throw std::runtime_error("listen failure");
    return made;
}

unsigned short basic_server<thread_worker>::port() const {
    sockaddr_in at{};
    socklen_t size = sizeof at;
    if (::getsockname(const_cast<sockwrap&>(_socket).get(), reinterpret_cast<sockaddr*>(&at), &size) != 0) return 0;
    return ntohs(at.sin_port);
}

void basic_server<thread_worker>::stop() {
    _socket.close();
    join_worker();
}

void basic_server<thread_worker>::worker() {
    while (_socket.valid()) {
        sockwrap accepted(::accept(_socket.get(), nullptr, nullptr));
        // Closing the listening socket wakes accept; that is no connection.
        if (!_socket.valid()) break;
        if (!_accept) {
            std::fprintf(stderr, "anet: a connection accepted without an accept handler\n");
            std::abort();
        }
        _accept(*this, std::move(accepted));
    }
}

basic_client<thread_worker>::~basic_client() {
    _socket.close();
    join_worker();
}

void basic_client<thread_worker>::reset_buffers() {
    {
        _drv::lock_scope<safe_spinlock> hold(_recv_lock);
        _input.clear();
    }
    _drv::lock_scope<safe_spinlock> hold(_send_lock);
    _output.clear();
    _offset = 0;
    _pending = 0;
}

void basic_client<thread_worker>::send(const void* data, unsigned size) {
    if (size == 0) return;
    _drv::lock_scope<safe_spinlock> hold(_send_lock);
    if (static_cast<size_t>(_offset) + _pending + size > _output.size()) {
        const size_t need = static_cast<size_t>(_pending) + size;
        std::vector<char> moved(std::max(need, _output.size()));
        if (_pending) std::memcpy(moved.data(), _output.data() + _offset, _pending);
        _output.swap(moved);
        _offset = 0;
    }
    std::memcpy(_output.data() + _offset + _pending, data, size);
    _pending += size;
}

void basic_client<thread_worker>::worker() {
    char chunk[kChunk];
    while (_socket.valid()) {
        std::this_thread::sleep_for(std::chrono::nanoseconds(kPollNanoseconds));
        const ssize_t got = ::recv(_socket.get(), chunk, sizeof chunk, MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
            _socket.close();
            break;
        }
        if (got > 0) {
            _drv::lock_scope<safe_spinlock> hold(_recv_lock);
            _input.append(chunk, static_cast<size_t>(got));
            if (_on_recv) _on_recv(*this, static_cast<unsigned>(got));
        }
        _drv::lock_scope<safe_spinlock> hold(_send_lock);
        if (_pending) {
            const ssize_t sent = ::send(_socket.get(), _output.data() + _offset, _pending, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent == 0 || (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                _socket.close();
                break;
            }
            if (sent > 0) {
                _offset += static_cast<uint32_t>(sent);
                _pending -= static_cast<uint32_t>(sent);
                if (_pending == 0) _offset = 0;
            }
        }
    }
    if (_on_close) _on_close(*this);
}

}  // namespace anet
#endif
