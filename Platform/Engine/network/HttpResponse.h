#pragma once
#include <string>
#include <vector>
#include "base/Ref.h"
#include "network/HttpRequest.h"

namespace engine::network {

// Outcome of one transfer, handed to the request's callback.
//
// Succeeded means a complete HTTP reply with a status below 400. A status of
// 400 or more is a failure that keeps its status, headers and body. A transport
// failure (refused, timed out, TLS rejected, aborted) keeps whatever status
// the server had sent before it broke off, usually 0, and an error text.
class HttpResponse : public Ref {
public:
    // Retains the request.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return _request; }
    bool isSucceed() const { return _succeed; }
    long getResponseCode() const { return _responseCode; }
    // Empty on success.
    const std::string& getErrorBuffer() const { return _error; }
    std::vector<char>* getResponseData() { return &_data; }
    const std::vector<char>* getResponseData() const { return &_data; }
    std::string getResponseDataString() const { return std::string(_data.begin(), _data.end()); }
    // Raw header lines as received, status line included.
    std::vector<char>* getResponseHeader() { return &_header; }
    const std::vector<char>* getResponseHeader() const { return &_header; }

    void setSucceed(bool succeed) { _succeed = succeed; }
    void setResponseCode(long code) { _responseCode = code; }
    void setErrorBuffer(const std::string& error) { _error = error; }
    void setResponseData(std::vector<char> data) { _data = std::move(data); }
    void setResponseHeader(std::vector<char> header) { _header = std::move(header); }

private:
    HttpRequest* _request;
    bool _succeed = false;
    long _responseCode = 0;
    std::string _error;
    std::vector<char> _data;
    std::vector<char> _header;
};

}  // namespace engine::network
