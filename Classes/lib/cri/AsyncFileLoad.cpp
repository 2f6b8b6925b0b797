/*
 * Fetches one file over HTTP and stores the body on disk. loadFile() resets the state, sends the
 * request and returns; the outcome arrives later in connectionDidFinishLoading(), which hands the
 * bytes to writeFile(). The finished flag is set on failure too, so isError() has to be read along
 * with it.
 */
#include "lib/cri/AsyncFileLoad.h"

#include "base/Log.h"
#include "master/VersionInfo.h"
#include "network/HttpClient.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"
#include "platform/FileUtils.h"
#include "common/CommonUtils.h"
#include "common/FileCrypt.h"

using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;

namespace {
const char* kTag = "AsyncFileLoad";
}

// With version 12, "a/b.png" becomes the base URL + "a/b.png?v=12". A new version makes a new URL,
// so a cache keyed by URL cannot answer with the old file.
std::string AsyncFileLoad::getFullpath(const std::string& path) {
    const std::string versioned = path + "?v=" + std::to_string(VersionInfoList::shared()->getVersion("F_CDN"));
    if (versioned.rfind("http://", 0) == 0 || versioned.rfind("https://", 0) == 0) return versioned;
    return CommonUtils::getResourceUrl() + versioned;
}

void AsyncFileLoad::loadFile(const std::string& path, bool encode) {
    _errorMessage.clear();
    _finished = false;
    _error = false;
    _encode = encode;
    // The overload without arguments passes _path itself, so this can be a self-assignment;
    // clearing _path above would empty the argument as well.
    _path = path;
    HttpRequest* request = HttpRequest::create();
    request->setUrl(getFullpath(path));
    request->setRequestType(HttpRequest::Type::GET);
    // The request keeps the job alive until it completes.
    engine::RefPtr<AsyncFileLoad> self(this);
    request->setResponseCallback(
        [self](HttpClient* client, HttpResponse* response) { self->connectionDidFinishLoading(client, response); });
    HttpClient* client = HttpClient::getInstance();
    client->enableCookies();
    client->send(request);
    _connecting = true;
}

void AsyncFileLoad::connectionDidFinishLoading(HttpClient*, HttpResponse* response) {
    _finished = true;
    if (response && response->isSucceed()) {
        std::string bytes(response->getResponseData()->begin(), response->getResponseData()->end());
        // Works in place on the local copy, so the response's own buffer stays as received.
        if (_encode) FileCrypt::encode(bytes.data(), bytes.size());
        // A file that could not be written is a failed download, not a success.
        if (!writeFile(bytes)) {
            _error = true;
            _errorMessage = "cannot write " + CommonUtils::getFileName(_path);
        }
        return;
    }
    _error = true;
    if (response) {
        _errorMessage = response->getErrorBuffer();
        // A server refusal may carry no transport message; the status then stands in, such as
        // "HTTP 404".
        if (_errorMessage.empty()) _errorMessage = "HTTP " + std::to_string(response->getResponseCode());
    } else {
        _errorMessage = "no response";
    }
}

bool AsyncFileLoad::writeFile(const std::string& bytes) {
    // Taken from _path, not from the URL, so "?v=" does not end up in the file name.
    const std::string name = CommonUtils::getFileName(_path);
    if (!CommonUtils::isSafePath(name)) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "refused file name of a download");
        return false;
    }
    // Written whole and atomically: a failed write leaves no torn file.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    return files->writeStringToFile(bytes, files->getWritablePath() + name);
}
