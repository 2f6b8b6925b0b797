#pragma once
#include <atomic>

// Count of failed waits of the reply parser's worker. Written on the worker
// thread, read on the main thread, hence atomic.
class ErrorInfo {
public:
    static ErrorInfo* shared();

    int getResponseErrorCnt() const { return _responseErrorCnt.load(); }
    void setResponseErrorCnt(int n) { _responseErrorCnt.store(n); }
    void incResponseErrorCnt(int n) { _responseErrorCnt.fetch_add(n); }

private:
    ErrorInfo() = default;
    std::atomic<int> _responseErrorCnt{0};
};
