#pragma once
#if TV2_DEV_CONSOLE
// The developer console's transport: reference counting, a recursive spin
// lock, small text helpers, and TCP sockets served by worker threads.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ui/DrvString.h"

namespace _drv {

// Base of every reference-counted console object.
class rcounter {
public:
    virtual ~rcounter() = default;
    void add_reference() { _count.fetch_add(1, std::memory_order_seq_cst); }
    // Deletes the object when the count reaches 0; true then.
    bool dec_reference() {
        if (_count.fetch_sub(1, std::memory_order_seq_cst) == 1) {
            delete this;
            return true;
        }
        return false;
    }
    int32_t reference_count() const { return _count.load(); }

private:
    std::atomic<int32_t> _count{0};
};

// Intrusive owning pointer to an rcounter.
template <class T>
class rptr {
public:
    rptr() = default;
    rptr(T* p) : _p(p) {  // NOLINT: taking a pointer is taking a reference
        if (_p) _p->add_reference();
    }
    rptr(const rptr& o) : rptr(o._p) {}
    rptr(rptr&& o) noexcept : _p(o._p) { o._p = nullptr; }
    template <class U>
    rptr(const rptr<U>& o) : rptr(static_cast<T*>(o.get())) {}
    ~rptr() { reset(); }
    rptr& operator=(const rptr& o) {
        rptr copy(o);
        std::swap(_p, copy._p);
        return *this;
    }
    rptr& operator=(rptr&& o) noexcept {
        if (this != &o) {
            reset();
            _p = o._p;
            o._p = nullptr;
        }
        return *this;
    }
    // What dec_reference() returned; false when already null.
    bool reset() {
        T* p = _p;
        _p = nullptr;
        return p ? p->dec_reference() : false;
    }
    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }

private:
    T* _p = nullptr;
};

// A recursive busy-wait lock: the owner may take it again and must unlock
// as often.
class safe_spinlock {
public:
    void lock();
    void unlock();

private:
    std::atomic<uintptr_t> _owner{0};
    int32_t _depth = 0;
};

// Takes a lock for a scope.
template <class Lock>
class lock_scope {
public:
    explicit lock_scope(Lock& lock) : _lock(lock) { _lock.lock(); }
    ~lock_scope() { _lock.unlock(); }
    lock_scope(const lock_scope&) = delete;
    lock_scope& operator=(const lock_scope&) = delete;

private:
    Lock& _lock;
};

std::string to_upper(const std::string& text);
void to_upper(std::string* text);
std::string trim(const std::string& text, const std::string& set);
bool start_with(std::string::const_iterator& pos, std::string::const_iterator end, const char* literal);
std::string to_string(uint32_t value);
std::string to_string(int64_t value);

}  // namespace _drv

namespace anet {

using _drv::safe_spinlock;

// Owns one socket descriptor (-1 when none).
class sockwrap {
public:
    sockwrap() = default;
    explicit sockwrap(int fd) : _fd(fd) {}
    sockwrap(sockwrap&& o) noexcept : _fd(o._fd.exchange(-1)) {}
    sockwrap& operator=(sockwrap&& o) noexcept {
        if (this != &o) {
            close();
            _fd = o._fd.exchange(-1);
        }
        return *this;
    }
    sockwrap(const sockwrap&) = delete;
    sockwrap& operator=(const sockwrap&) = delete;
    ~sockwrap() { close(); }
    // Shuts the socket down both ways and closes it; -1 when none was held.
    int close();
    int get() const { return _fd.load(); }
    bool valid() const { return _fd.load() != -1; }

private:
    // Read by the worker while another thread may close it.
    std::atomic<int> _fd{-1};
};

class thread_worker {
public:
    virtual ~thread_worker();
    virtual void worker() = 0;
    // A worker whose thread is still joinable cannot be started again.
    void start_worker();
    // Waits for the worker; does nothing on the worker's own thread.
    void join_worker();
    sockwrap& socket() { return _socket; }

protected:
    std::thread _thread;
    sockwrap _socket;
};

template <class Base>
class basic_server;
template <class Base>
class basic_client;

template <>
class basic_server<thread_worker> : public thread_worker {
public:
    using accept_handler = std::function<void(basic_server&, sockwrap&&)>;
    ~basic_server() override;
    // Bound to the address and port (0: any free port) and listening.
    // Throws std::runtime_error "bind failure" or "listen failure".
    static std::shared_ptr<basic_server> create_tcp_server(unsigned short port, const std::string& address = "127.0.0.1",
                                                           int backlog = 1);
    void set_accept_handler(accept_handler handler) { _accept = std::move(handler); }
    void worker() override;
    // The port it is bound to.
    unsigned short port() const;
    // Closes the listening socket and waits for the accept loop.
    void stop();

private:
    accept_handler _accept;
};

template <>
class basic_client<thread_worker> : public thread_worker {
public:
    static constexpr unsigned kChunk = 1600;
    static constexpr long kPollNanoseconds = 10000;
    using close_handler = std::function<void(basic_client&)>;
    using recv_handler = std::function<void(basic_client&, unsigned)>;

    explicit basic_client(sockwrap&& socket) { _socket = std::move(socket); }
    ~basic_client() override;
    void set_close_handler(close_handler h) { _on_close = std::move(h); }
    void set_recv_handler(recv_handler h) { _on_recv = std::move(h); }
    void worker() override;
    // Queues bytes; the worker sends them on its next pass. Any thread.
    void send(const void* data, unsigned size);
    void close() { _socket.close(); }
    // Forgets what is buffered either way.
    void reset_buffers();

    // The queued bytes, taken out unsent; for tests of a client whose
    // worker does not run.
    std::string take_output() {
        _drv::lock_scope<safe_spinlock> hold(_send_lock);
        std::string out(_output.data() + _offset, _pending);
        _offset = _pending = 0;
        return out;
    }

    safe_spinlock& recv_lock() { return _recv_lock; }
    std::string& input() { return _input; }
    unsigned pending() {
        _drv::lock_scope<safe_spinlock> hold(_send_lock);
        return _pending;
    }

private:
    close_handler _on_close;
    recv_handler _on_recv;
    safe_spinlock _recv_lock;
    std::string _input;
    safe_spinlock _send_lock;
    std::vector<char> _output;
    uint32_t _offset = 0;
    uint32_t _pending = 0;
};

using server = basic_server<thread_worker>;
using client = basic_client<thread_worker>;

}  // namespace anet
#endif
