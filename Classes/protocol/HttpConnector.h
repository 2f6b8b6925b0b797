#pragma once
#include <string>

#include "base/Ref.h"

namespace engine::network {
class HttpClient;
class HttpResponse;
}  // namespace engine::network

class BaseRequest;
class ResponseParser;

// Sends one request at a time to the game server as a POST of its envelope,
// records the outcome and hands a good reply to the parser. It never retries
// by itself: the connect screen decides, and retry() resends the very bytes
// of the first send.
//
// It sets no time-outs of its own: the HTTP client's finite defaults end a
// silent server in the failure path. Certificate checks stay as the client
// has them (on).
//
// States: idle -> sent (start) -> done (isFinished; isError tells whether the
// parser rejected the reply) or failed (isError, not finished). clear() (also
// the first step of start) returns to idle; an asynchronous request stays
// held until the next start.
class HttpConnector {
public:
    static HttpConnector* shared();

    // Takes over the creator's reference of the request.
    void start(const std::string& baseUrl, const std::string& path, BaseRequest* request, ResponseParser* parser);
    static std::string getFullPath(const std::string& baseUrl, const std::string& path);
    void retry();
    void clear();
    // Back to a new connector's state: drops any held request, asynchronous
    // ones too, and the retry count.
    void reset();

    bool isError() const { return _failed || _parseError; }
    bool isFinished() const { return _finished && _handedOver; }
    int count() const { return _request ? 1 : 0; }
    const std::string& getErrorMessage() const { return _errorMessage; }
    int getRetryCnt() const { return _retryCnt; }
    bool isAsync() const { return _async; }
    int getStatus() const { return _status; }
    BaseRequest* getRequest() const { return _request.get(); }
    void setResponseParser(ResponseParser* parser);

    // Runs on the main thread when the HTTP client completes a send.
    void finishCallBack(engine::network::HttpClient* client, engine::network::HttpResponse* response);

private:
    HttpConnector() = default;
    void send(bool fromRetry);
    void dropRequest();
    // Back to "nothing heard yet": flags, status and error text.
    void forgetOutcome();

    std::string _baseUrl;
    std::string _path;
    engine::RefPtr<BaseRequest> _request;
    engine::RefPtr<ResponseParser> _parser;
    int _retryCnt = 0;
    bool _async = false;
    int _status = 0;
    bool _finished = false;
    bool _failed = false;
    std::string _errorMessage;
    bool _parseError = false;
    bool _handedOver = false;
    // The envelope of the current request as first sent; retries resend it.
    std::string _sendText;
    // Counts sends, so a completion of an earlier send is told apart.
    unsigned long _sendSerial = 0;
};
