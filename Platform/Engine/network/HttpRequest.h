#pragma once
#include <functional>
#include <string>
#include <vector>
#include "base/Ref.h"

namespace engine::network {

class HttpClient;
class HttpResponse;

// One HTTP transfer to make: method, URL, body bytes, extra header lines and
// the completion. The client copies what it needs when the request is sent,
// so changing a request after send() affects only later sends. The client
// holds a reference from send() until the completion has run.
class HttpRequest : public Ref {
public:
    enum class Type { GET, POST };
    // Runs on the main thread with the client and the response of this request.
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    // Autoreleased.
    static HttpRequest* create();
    HttpRequest() = default;

    void setUrl(const std::string& url) { _url = url; }
    const std::string& getUrl() const { return _url; }

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }

    // The body is copied; a GET sends no body whatever is set here.
    void setRequestData(const char* data, size_t size);
    const char* getRequestData() const { return _data.empty() ? nullptr : _data.data(); }
    size_t getRequestDataSize() const { return _data.size(); }

    // Whole header lines, "Name: value".
    void setHeaders(std::vector<std::string> headers) { _headers = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return _headers; }

    void setResponseCallback(Callback callback) { _callback = std::move(callback); }
    const Callback& getResponseCallback() const { return _callback; }

    void setTag(const std::string& tag) { _tag = tag; }
    const std::string& getTag() const { return _tag; }
    // Not owned.
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

private:
    std::string _url;
    Type _type = Type::GET;
    std::vector<char> _data;
    std::vector<std::string> _headers;
    Callback _callback;
    std::string _tag;
    void* _userData = nullptr;
};

}  // namespace engine::network
