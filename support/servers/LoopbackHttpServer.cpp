#include "LoopbackHttpServer.h"

#include "TempDir.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "base/Log.h"

namespace tv2test {

namespace {

// The request the current server thread is answering.
thread_local uint64_t t_recordSequence = 0;

bool addExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Issuer and subject are the same certificate, as it signs itself. The value "hash" is worked
    // out from the subject's public key, so the key must be set before that extension is added.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    // The certificate takes a copy, so the extension is freed here whether or not this succeeds.
    bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// A self-signed P-256 certificate for 127.0.0.1 and localhost, valid for a day.
bool makeCertificate(X509** certOut, EVP_PKEY** keyOut) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) return false;
    X509* cert = X509_new();
    // From here on the first failure makes the later steps fall through to the one clean-up block
    // below.
    bool ok = cert != nullptr;
    // The field counts from zero: 2 means version 3, which extensions need.
    ok = ok && X509_set_version(cert, 2) == 1;
    // The mask keeps the serial number positive and within 31 bits.
    ok = ok && ASN1_INTEGER_set(X509_get_serialNumber(cert), static_cast<long>(time(nullptr) & 0x7fffffff)) == 1;
    // Starting an hour back lets a client whose clock is a little behind accept it.
    ok = ok && X509_gmtime_adj(X509_getm_notBefore(cert), -3600) != nullptr;
    ok = ok && X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600) != nullptr;
    ok = ok && X509_set_pubkey(cert, key) == 1;
    if (ok) {
        X509_NAME* name = X509_get_subject_name(cert);
        ok = X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                        reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0) == 1;
        ok = ok && X509_set_issuer_name(cert, name) == 1;
    }
    ok = ok && addExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    ok = ok && addExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
    ok = ok && addExtension(cert, NID_subject_key_identifier, "hash");
    // Clients check the host they connect to against these entries, and an address needs an IP
    // entry, not a DNS one.
    ok = ok && addExtension(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // Signing comes last because the signature covers all the fields set above. The call returns
    // the signature's size, hence the test for more than 0.
    ok = ok && X509_sign(cert, key, EVP_sha256()) > 0;
    // On failure both objects are freed and the out parameters stay untouched; on success the
    // caller owns them.
    if (!ok) {
        X509_free(cert);
        EVP_PKEY_free(key);
        return false;
    }
    *certOut = cert;
    *keyOut = key;
    return true;
}

bool writeCertificate(X509* cert, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = PEM_write_X509(f, cert) == 1;
    // Closing comes first in the expression, so the file is closed even after a failed write, and
    // an error while flushing counts as a failure.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

// An absent header and an empty one both give an empty string.
std::string LoopbackHttpServer::RecordedRequest::header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

LoopbackHttpServer::LoopbackHttpServer(Scheme scheme) : _scheme(scheme) {
    if (scheme == Scheme::Https) {
        X509* cert = nullptr;
        EVP_PKEY* key = nullptr;
        _dir = std::make_unique<ScopedTempDir>();
        if (makeCertificate(&cert, &key)) {
            _caFile = _dir->file("ca.pem");
            // An empty path tells that there is no certificate file to use.
            if (!writeCertificate(cert, _caFile)) _caFile.clear();
            // The server takes its own references to both.
            _server = std::make_unique<httplib::SSLServer>(cert, key);
            X509_free(cert);
            EVP_PKEY_free(key);
        }
        if (!_server) {
            ENGINE_LOGE("loopback", "could not set up the loopback TLS certificate");
            _server = std::make_unique<httplib::Server>();
        }
    } else {
        _server = std::make_unique<httplib::Server>();
    }
    // One request per connection: a kept-alive idle connection would hold
    // stop() until the keep-alive time-out.
    _server->set_keep_alive_max_count(1);
    // Recorded before the handler runs and completed before the reply is
    // written, so a client that has its reply always finds its request here.
    _server->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        RecordedRequest rec;
        rec.method = req.method;
        rec.path = req.path;
        rec.headers = req.headers;
        std::lock_guard<std::mutex> lock(_mutex);
        rec.sequence = ++_sequence;
        // httplib handles a request from routing to reply on one thread, so the post-routing
        // handler finds this number again even when other requests were recorded in between.
        t_recordSequence = rec.sequence;
        _requests.push_back(std::move(rec));
        // Unhandled lets the request go on to the registered handlers.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // The body is read after pre-routing.
    _server->set_post_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(_mutex);
        // Searches from the newest, where the record most likely is. If clearRequests ran
        // meanwhile, nothing matches and the body and status are dropped.
        for (auto it = _requests.rbegin(); it != _requests.rend(); ++it) {
            if (it->sequence == t_recordSequence) {
                it->body = req.body;
                it->status = res.status;
                break;
            }
        }
    });
}

LoopbackHttpServer::~LoopbackHttpServer() { stop(); }

LoopbackHttpServer& LoopbackHttpServer::Get(const std::string& pattern, Handler handler) {
    _server->Get(pattern, std::move(handler));
    return *this;
}

LoopbackHttpServer& LoopbackHttpServer::Post(const std::string& pattern, Handler handler) {
    _server->Post(pattern, std::move(handler));
    return *this;
}

bool LoopbackHttpServer::start() {
    // A joinable thread means the server was started before, so a second call changes nothing.
    if (_thread.joinable()) return true;
    if (!_server->is_valid()) return false;
    // Bound before the thread starts, so baseUrl has its port when start returns.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) return false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // An earlier stop leaves this true, and stalling handlers would then return at once.
        _released = false;
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // httplib's stop has no effect before its loop runs, so start waits for the loop, for up to 5
    // seconds.
    while (!_server->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void LoopbackHttpServer::stop() {
    // Must come before the join: the server waits for its handlers, and one still stalled would
    // block it for good. A second stop finds no thread to join and is harmless.
    releaseStalled();
    if (_thread.joinable()) {
        _server->stop();
        _thread.join();
    }
}

bool LoopbackHttpServer::isRunning() const { return _server->is_running(); }

std::string LoopbackHttpServer::baseUrl() const {
    return std::string(_scheme == Scheme::Https ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port);
}

LoopbackHttpServer::Handler LoopbackHttpServer::stallingHandler() {
    return [this](const httplib::Request&, httplib::Response& res) {
        std::unique_lock<std::mutex> lock(_mutex);
        ++_stalled;
        // Waiting gives up the mutex, so other requests can still be recorded. It is held again on
        // waking, which covers the count below.
        _stallCv.wait(lock, [this] { return _released; });
        --_stalled;
        res.status = 503;
    };
}

void LoopbackHttpServer::releaseStalled() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _released = true;
    }
    // Notified after the mutex is free, so the woken threads can take it straight away.
    _stallCv.notify_all();
}

// Lets a caller wait until a request has really reached the stalling handler.
int LoopbackHttpServer::stalledCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _stalled;
}

// Returns a copy, so the caller can read it while requests come in. A request whose handler is
// still running has no body or status in it yet.
std::vector<LoopbackHttpServer::RecordedRequest> LoopbackHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

size_t LoopbackHttpServer::requestCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests.size();
}

void LoopbackHttpServer::clearRequests() {
    std::lock_guard<std::mutex> lock(_mutex);
    _requests.clear();
}

// Binds to port 0 so that the system picks a free port, reads the number back and closes the
// socket, which leaves nothing listening there. Gives -1 if a step fails.
int LoopbackHttpServer::unusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    int port = -1;
    socklen_t len = sizeof(addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
        port = ntohs(addr.sin_port);
    }
    ::close(fd);
    return port;
}

}  // namespace tv2test
