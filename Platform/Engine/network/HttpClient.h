#pragma once
#include <memory>
#include <string>
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"

namespace engine::network {

// HTTP and HTTPS transfers on libcurl.
//
// send() queues a request for the one transfer thread, which works through
// the queue in order; sendImmediate() starts the transfer on a thread of its
// own at once. Either way the completion is handed to the main thread through
// the director's scheduler (performFunctionInMainThread) and runs during the
// next Scheduler::update, never on a transfer thread and never inside send().
// Call send, sendImmediate and the setters on the main thread.
//
// Each request is configured when it is sent: connect and transfer time-outs
// (seconds; settings engine.http_connect_timeout / engine.http_transfer_timeout
// unless set here), peer and host verification always on with the CA bundle of
// engine.http_ca_file or setSSLVerification (empty: the system store), the
// cookie store when enabled, http and https only, at most 5 redirects.
// Proxies come only from engine.http_proxy; the environment's are ignored.
//
// Cookies live in one store shared by every transfer; it is read from the
// cookie file the first time a request is sent after enableCookies and
// written back after every transfer, so a new client picks them up.
//
// destroyInstance() (also run at process exit) aborts the transfer under way,
// joins the threads and drops every request that has not completed: their
// callbacks never run afterwards.
class HttpClient {
public:
    static HttpClient* getInstance();
    static void destroyInstance();

    void send(HttpRequest* request);
    void sendImmediate(HttpRequest* request);

    // Seconds; 0 or less returns to the setting.
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const;
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const;

    // Turns the cookie store on. An empty name means the file named by
    // engine.http_cookie_file; a relative name lives in the writable directory.
    void enableCookies(const std::string& cookieFile = "");
    void disableCookies();
    // Full path of the cookie file, empty while cookies are off.
    std::string getCookieFilename() const;

    // CA bundle to verify servers with; empty returns to engine.http_ca_file.
    void setSSLVerification(const std::string& caFile);
    std::string getSSLVerification() const;

    // --- test and shutdown hooks
    // Blocks until every request sent so far has finished its transfer and
    // its completion waits on the scheduler (or the timeout passed). Does not
    // run any callback. Returns whether that state was reached.
    bool waitForIdle(double timeoutSeconds);
    // Requests sent whose callbacks have not run yet.
    size_t getPendingCount() const;

    struct Impl;

private:
    HttpClient();
    ~HttpClient();
    void enqueue(HttpRequest* request, bool immediate);

    std::shared_ptr<Impl> _impl;
};

}  // namespace engine::network
