#pragma once
#include <string>

#include "base/Ref.h"

namespace engine::network {
class HttpClient;
class HttpResponse;
}

// One file download of the FileLoader queue: a GET of the path (with
// "?v=" and the CDN version) from the resource server, written whole into
// the writable directory under the path's file name, optionally through
// FileCrypt::encode first. A transfer, write or name failure is an error
// with its message; a resend clears it.
class AsyncFileLoad : public engine::Ref {
public:
    AsyncFileLoad() = default;

    void loadFile(const std::string& path, bool encode);
    void loadFile() { loadFile(_path, _encode); }
    void retry() { loadFile(); }
    // path + "?v=" + the F_CDN version; a path without an http(s) scheme is
    // taken relative to the resource server's base URL.
    static std::string getFullpath(const std::string& path);
    void connectionDidFinishLoading(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    // The bytes under the writable directory + the path's file name; false
    // (nothing written) for an unsafe name or a failed open or write.
    bool writeFile(const std::string& bytes);

    bool isFinished() const { return _finished; }
    bool isError() const { return _error; }
    bool isConnect() const { return _connecting; }
    const std::string& getFilepath() const { return _path; }
    void setFilePath(const std::string& path) { _path = path; }
    const std::string& getErrorMessage() const { return _errorMessage; }
    void setEncodeFlg(bool encode) { _encode = encode; }
    bool getEncodeFlg() const { return _encode; }

private:
    std::string _path;
    bool _encode = false;
    std::string _errorMessage;
    bool _connecting = false;
    bool _finished = false;
    bool _error = false;
};
