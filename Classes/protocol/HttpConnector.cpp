#include "protocol/HttpConnector.h"

#include <algorithm>

#include "base/Log.h"
#include "network/HttpClient.h"
#include "protocol/BaseRequest.h"
#include "protocol/GameResponseParser.h"
#include "common/ProtocolBridge.h"

using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;

namespace {

// The reply text as the parser takes it: without line breaks.
std::string replyText(HttpResponse* response) {
    std::string text = response->getResponseDataString();
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

}  // namespace

HttpConnector* HttpConnector::shared() {
    static HttpConnector* instance = new HttpConnector();
    return instance;
}

std::string HttpConnector::getFullPath(const std::string& baseUrl, const std::string& path) {
    return baseUrl + "php/gme" + path;
}

void HttpConnector::setResponseParser(ResponseParser* parser) {
    _parser = parser;
}

void HttpConnector::dropRequest() {
    _request.reset();
}

void HttpConnector::clear() {
    if (_request && !_async) dropRequest();
    forgetOutcome();
}

void HttpConnector::forgetOutcome() {
    _finished = false;
    _failed = false;
    _parseError = false;
    _handedOver = false;
    _errorMessage.clear();
    _status = 0;
}

void HttpConnector::reset() {
    _async = false;
    clear();
    dropRequest();
    _retryCnt = 0;
    _sendText.clear();
    ++_sendSerial;  // completions still under way are stale now
}

void HttpConnector::start(const std::string& baseUrl, const std::string& path, BaseRequest* request,
                          ResponseParser* parser) {
    clear();
    // A held asynchronous request is replaced now; its reply still reaches
    // the parser when it arrives.
    dropRequest();
    if (request == nullptr) return;

    _baseUrl = baseUrl;
    _path = path;
    _request = request;  // the connector's own reference...
    request->dropCreatorReference();  // ...in place of the creator's
    setResponseParser(parser);

    protocol_bridge::leaveBreadcrumb("PHP req: " + request->getRequestID());
    ENGINE_LOGI("HttpConnector", "request %s", request->getRequestID().c_str());
    request->create();
    std::string fullPath = getFullPath(baseUrl, path);
    _sendText = request->getSendData();
    HttpRequest* http = request;
    http->setUrl(fullPath);
    http->setRequestType(HttpRequest::Type::POST);
    http->setRequestData(_sendText.data(), _sendText.size());

    send(false);
}

void HttpConnector::retry() {
    if (_request) {
        forgetOutcome();
        // The same envelope, byte for byte: the body is not built again.
        HttpRequest* http = _request.get();
        http->setRequestData(_sendText.data(), _sendText.size());
        send(true);
    }
    ++_retryCnt;
}

void HttpConnector::send(bool fromRetry) {
    unsigned long serial = ++_sendSerial;
    BaseRequest* request = _request.get();
    request->setResponseCallback([this, serial](HttpClient* client, HttpResponse* response) {
        if (serial == _sendSerial) {
            finishCallBack(client, response);
            return;
        }
        // A completion of a request this connector has moved past: only an
        // asynchronous reply still has somewhere to go.
        auto* stale = dynamic_cast<BaseRequest*>(response->getHttpRequest());
        if (stale && stale->isAsync() && response->isSucceed() && _parser) {
            _parser->addParseResponseAsync(replyText(response), stale);
        }
    });
    HttpClient* client = HttpClient::getInstance();
    client->enableCookies();
    client->send(request);
    _async = request->isAsync();
    if (!fromRetry) _retryCnt = 0;
}

void HttpConnector::finishCallBack(HttpClient* client, HttpResponse* response) {
    (void)client;
    _finished = true;
    long code = response->getResponseCode();
    // The client reports statuses of 400 and more as failures too; those are
    // told apart below, so only a broken transfer ends here.
    if (!response->isSucceed() && code < 400) {
        _failed = true;
        _errorMessage = response->getErrorBuffer();
        _status = static_cast<int>(code);
        return;
    }
    _status = static_cast<int>(code);
    if (code < 400) {
        if (_parser) {
            std::string text = replyText(response);
            if (_async) {
                _parser->addParseResponseAsync(text, _request.get());
            } else if (!_parser->parse(text, _request.get())) {
                _parseError = true;
            }
        }
        _handedOver = true;
        return;
    }
    _errorMessage = code >= 500 ? "response code 500" : "response code 400";
    ENGINE_LOGW("HttpConnector", "response code (%ld)", code);
    _failed = true;
}
