/*
 * Runs HTTP transfers with libcurl on background threads and hands the results to callbacks on the
 * main thread. enqueue copies a request into a Job; send queues it for one worker thread that
 * takes jobs in order, while sendImmediate gives it a thread of its own. Both paths end in finish,
 * which stores the job in completed and posts deliver to the director's scheduler, so callbacks
 * wait for that scheduler to run. Configuration is read on the main thread at send time, so later
 * changes do not affect jobs already sent. Shutdown joins the threads before it releases
 * undelivered requests.
 */
#include "network/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/Log.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "core/Scheduler.h"
#include "platform/FileUtils.h"

namespace engine::network {

HttpRequest* HttpRequest::create() { return makeAutoreleased<HttpRequest>(); }

// The bytes are copied, so the caller's buffer may go away after the call. Null or a zero size
// clears the earlier data.
void HttpRequest::setRequestData(const char* data, size_t size) {
    if (data == nullptr || size == 0) {
        _data.clear();
    } else {
        _data.assign(data, data + size);
    }
}

// The response holds its own reference, so the request stays valid for as long as the response is
// kept.
HttpResponse::HttpResponse(HttpRequest* request) : _request(request) {
    if (_request) _request->retain();
}

HttpResponse::~HttpResponse() {
    if (_request) _request->release();
}

namespace {

const char* const TAG = "HttpClient";
constexpr double DEFAULT_CONNECT_SECONDS = 30;
constexpr double DEFAULT_TRANSFER_SECONDS = 60;

// Everything a transfer thread needs, copied on the main thread so that the
// transfer never touches a Ref (reference counts are not thread-safe).
struct Job {
    HttpRequest* request = nullptr;  // one reference, taken and given back on the main thread
    std::string url;
    HttpRequest::Type type = HttpRequest::Type::GET;
    std::vector<char> body;
    std::vector<std::string> headers;
    long connectTimeoutMs = 0;
    long transferTimeoutMs = 0;
    std::string caFile;
    std::string proxy;
    std::string cookieFile;  // empty: no cookies
    bool loadCookies = false;
    bool clearCookies = false;

    bool succeed = false;
    long code = 0;
    std::string error;
    std::vector<char> data;
    std::vector<char> header;
};

void initCurlOnce() {
    static std::once_flag once;
    // libcurl's global set-up has to come before its other calls; the Impl constructor runs this
    // before it creates the share or any thread.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl calls this repeatedly with pieces of the body or header, so it appends. Returning a
// count other than the one received would make libcurl abort the transfer.
size_t appendBytes(char* ptr, size_t size, size_t count, void* user) {
    auto* out = static_cast<std::vector<char>*>(user);
    out->insert(out->end(), ptr, ptr + size * count);
    return size * count;
}

// URL without its query and fragment, for logs: queries may carry ids.
std::string urlForLog(const std::string& url) {
    // "host/a?id=5" is logged as "host/a?...". A fragment is cut the same way and gets the same
    // ending.
    size_t cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut) + "?...";
}

bool hasHeader(const std::vector<std::string>& headers, const char* name) {
    size_t n = std::char_traits<char>::length(name);
    for (const auto& h : headers) {
        // The size test keeps h[n] inside the string. The colon must follow the name directly:
        // "Expect: x" matches with n = 6, "Expected: x" does not.
        if (h.size() < n + 1 || h[n] != ':') continue;
        bool same = true;
        for (size_t i = 0; i < n && same; ++i) {
            // The cast to unsigned char is needed because tolower is undefined for negative char
            // values other than EOF.
            same = std::tolower(static_cast<unsigned char>(h[i])) == std::tolower(static_cast<unsigned char>(name[i]));
        }
        if (same) return true;
    }
    return false;
}

long secondsToMs(double seconds, double fallback) {
    // Written as a negated comparison so that NaN takes the fallback too, along with zero and
    // negative values.
    if (!(seconds > 0)) seconds = fallback;
    // Adding 0.5 rounds to the nearest millisecond: 1.0006 s becomes 1001.1 and then 1001.
    return static_cast<long>(seconds * 1000.0 + 0.5);
}

// A time-out set on the client (seconds > 0) wins over the setting.
long timeoutMs(int clientSeconds, const char* setting, double fallback) {
    return clientSeconds > 0 ? clientSeconds * 1000L : secondsToMs(Settings::shared().getDouble(setting), fallback);
}

}  // namespace

// State shared by the client, its threads and the functions waiting in the scheduler. It is held
// by shared_ptr so that a posted function can tell through a weak pointer whether it still exists,
// and can keep it alive while delivering.
struct HttpClient::Impl : std::enable_shared_from_this<HttpClient::Impl> {
    HttpClient* owner = nullptr;

    // Guards queue, completed, the two counters and multis. Callbacks and transfers run without
    // it.
    mutable std::mutex mutex;
    std::condition_variable wake;  // worker: work queued or stopping
    std::condition_variable idle;  // waitForIdle: a transfer finished
    std::deque<std::shared_ptr<Job>> queue;
    std::vector<std::shared_ptr<Job>> completed;
    size_t transferring = 0;  // queued or running
    size_t pending = 0;       // sent, callback not run yet
    std::atomic<bool> stopping{false};
    std::thread worker;
    struct Immediate {
        std::thread thread;
        // Allocated apart from the entry because the vector may move its entries while the thread
        // still has to set the flag.
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<Immediate> immediates;
    std::vector<CURLM*> multis;  // live multi handles, woken on shutdown

    // Main-thread configuration.
    int connectTimeout = 0;
    int transferTimeout = 0;
    std::string caFile;
    bool cookiesOn = false;
    std::string cookieFile;
    // The file whose cookies were last requested for loading into the share; enqueue compares it
    // with cookieFile to decide whether a job must read the file.
    std::string loadedCookieFile;

    // The scheduler completions are posted to: the director's, as seen by the
    // main thread on the last send. Retained so that a director reset never
    // leaves a transfer thread posting into a freed scheduler.
    std::mutex postMutex;
    Scheduler* scheduler = nullptr;

    CURLSH* share = nullptr;
    // One lock for each kind of shared data, since the worker and immediate threads can use the
    // share at the same time.
    std::mutex shareLocks[CURL_LOCK_DATA_LAST];

    Impl() {
        initCurlOnce();
        share = curl_share_init();
        // The lock callbacks and their user pointer are set before any easy handle is attached,
        // because libcurl then calls them around its access to the shared cookies and DNS cache.
        curl_share_setopt(share, CURLSHOPT_LOCKFUNC, &Impl::lockShare);
        curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, &Impl::unlockShare);
        curl_share_setopt(share, CURLSHOPT_USERDATA, this);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    }

    ~Impl() {
        // The threads are joined by now, so no easy handle still uses the share. The locks are
        // members and outlive this body, which matters because the clean-up itself calls the lock
        // callbacks.
        if (share) curl_share_cleanup(share);
    }

    static void lockShare(CURL*, curl_lock_data data, curl_lock_access, void* user) {
        static_cast<Impl*>(user)->shareLocks[data].lock();
    }
    static void unlockShare(CURL*, curl_lock_data data, void* user) {
        static_cast<Impl*>(user)->shareLocks[data].unlock();
    }

    // Main thread: follows the director to its current scheduler; when it
    // changed, completions already waiting are posted to the new one.
    void syncScheduler() {
        Scheduler* current = Director::getInstance()->getScheduler();
        Scheduler* old = nullptr;
        {
            std::lock_guard<std::mutex> lock(postMutex);
            if (current == scheduler) return;
            old = scheduler;
            scheduler = current;
            // Retaining and releasing both happen on the main thread; transfer threads only use
            // the pointer under postMutex.
            if (scheduler) scheduler->retain();
        }
        // post holds postMutex for its whole call, so after the swap no thread can still be using
        // the old scheduler. The release may therefore destroy it.
        if (old) old->release();
        bool waiting;
        {
            std::lock_guard<std::mutex> lock(mutex);
            waiting = !completed.empty();
        }
        if (waiting) post();
    }

    // Without a scheduler the job just stays in completed until syncScheduler finds one. Posting
    // more than once does no harm: the first deliver takes the whole list and a later one finds it
    // empty.
    void post() {
        std::weak_ptr<Impl> weak = weak_from_this();
        std::lock_guard<std::mutex> lock(postMutex);
        if (!scheduler) return;
        scheduler->performFunctionInMainThread([weak] {
            if (auto self = weak.lock()) self->deliver();
        });
    }

    // Transfer threads: the job is done; hand it to the main thread.
    // Posted before the transfer counts as finished, so that waitForIdle
    // returning means the next scheduler update runs the completion.
    void finish(const std::shared_ptr<Job>& job) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            completed.push_back(job);
        }
        // During shutdown nothing is posted; the job stays in completed, where shutdown releases
        // its request.
        if (!stopping) post();
        {
            std::lock_guard<std::mutex> lock(mutex);
            --transferring;
        }
        idle.notify_all();
    }

    // Main thread.
    void deliver() {
        std::vector<std::shared_ptr<Job>> done;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Taking the whole batch at once lets callbacks run without the mutex, so a callback
            // can send another request without a deadlock.
            done.swap(completed);
        }
        for (auto& job : done) {
            HttpRequest* request = job->request;
            // The job's reference passes to the local pointer and is released below on either
            // path.
            job->request = nullptr;
            {
                std::lock_guard<std::mutex> lock(mutex);
                // Lowered before the callback, so getPendingCount called inside it no longer
                // includes this request.
                if (pending > 0) --pending;  // shutdown inside a callback zeroes it
            }
            // The client went away inside an earlier callback: drop the rest.
            if (owner == nullptr) {
                request->release();
                continue;
            }
            auto* response = new HttpResponse(request);
            response->setSucceed(job->succeed);
            response->setResponseCode(job->code);
            response->setErrorBuffer(job->error);
            response->setResponseData(std::move(job->data));
            response->setResponseHeader(std::move(job->header));
            // The local copy keeps the function alive during the call even if the request's own
            // callback is replaced meanwhile.
            HttpRequest::Callback callback = request->getResponseCallback();
            if (callback) callback(owner, response);
            // The client lets go of the response as soon as the callback returns, so a callback
            // that wants to keep it must retain it.
            response->release();
            request->release();
        }
    }

    void registerMulti(CURLM* multi) {
        std::lock_guard<std::mutex> lock(mutex);
        multis.push_back(multi);
    }
    // Called before curl_multi_cleanup, so that shutdown cannot wake a handle that has been freed.
    void unregisterMulti(CURLM* multi) {
        std::lock_guard<std::mutex> lock(mutex);
        multis.erase(std::remove(multis.begin(), multis.end(), multi), multis.end());
    }

    void workerLoop() {
        CURLM* multi = curl_multi_init();  // kept for the thread's life: reuses connections
        registerMulti(multi);
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [&] { return stopping || !queue.empty(); });
                // Stopping wins over queued work; the jobs left in the queue are released by
                // shutdown.
                if (stopping) break;
                job = queue.front();
                queue.pop_front();
            }
            // The mutex is no longer held here, so sending does not wait for a running transfer.
            perform(*job, multi);
            finish(job);
        }
        unregisterMulti(multi);
        curl_multi_cleanup(multi);
    }

    void immediateLoop(std::shared_ptr<Job> job, std::shared_ptr<std::atomic<bool>> done) {
        CURLM* multi = curl_multi_init();
        registerMulti(multi);
        perform(*job, multi);
        unregisterMulti(multi);
        curl_multi_cleanup(multi);
        // The flag is set last because reapImmediates joins a thread once it is set, and does so
        // with the mutex held. If it were set before finish, which locks that mutex, the two would
        // deadlock.
        finish(job);
        *done = true;
    }

    // Fills in the job's result fields on the calling thread. Early returns leave succeed false
    // with an error text, and the caller still runs finish, so such a job is delivered like any
    // other.
    void perform(Job& job, CURLM* multi) {
        if (job.url.empty()) {
            job.error = "empty URL";
            return;
        }
        CURL* easy = curl_easy_init();
        if (!easy) {
            job.error = "cannot create a transfer";
            return;
        }
        char errorText[CURL_ERROR_SIZE] = {0};
        curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
        // Keeps libcurl from using signals for time-outs, which does not work in a process with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // libcurl writes into this local buffer, so the easy handle must be cleaned up before the
        // function returns.
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &appendBytes);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job.data);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &appendBytes);
        // With redirects followed, the header blocks of the intermediate responses are collected
        // here as well, ahead of the final one.
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &job.header);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // The same limit applies to redirect targets, so a server cannot redirect a transfer to
        // another scheme such as file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, job.connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, job.transferTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!job.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, job.caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_PROXY, job.proxy.c_str());
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");

        if (job.type == HttpRequest::Type::POST) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // With an explicit size the body may contain zero bytes. libcurl does not copy
            // POSTFIELDS, so job.body must stay unchanged until the transfer ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job.body.empty() ? "" : job.body.data());
        } else {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }

        curl_slist* headerList = nullptr;
        for (const auto& h : job.headers) headerList = curl_slist_append(headerList, h.c_str());
        // No 100-continue round trip before a large body.
        if (!hasHeader(job.headers, "Expect")) headerList = curl_slist_append(headerList, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);

        if (!job.cookieFile.empty()) {
            // The share comes first, so that clearing acts on the cookies all transfers use. It
            // also keeps cookies between easy handles, which is why the file is read only by a job
            // with loadCookies set.
            curl_easy_setopt(easy, CURLOPT_SHARE, share);
            if (job.clearCookies) curl_easy_setopt(easy, CURLOPT_COOKIELIST, "ALL");
            curl_easy_setopt(easy, CURLOPT_COOKIEFILE, job.loadCookies ? job.cookieFile.c_str() : "");
            curl_easy_setopt(easy, CURLOPT_COOKIEJAR, job.cookieFile.c_str());
        }

        CURLcode result = CURLE_OK;
        bool finished = false;
        bool aborted = false;
        curl_multi_add_handle(multi, easy);
        for (;;) {
            int running = 0;
            CURLMcode mc = curl_multi_perform(multi, &running);
            int queued = 0;
            // Completion is looked for before errors and stopping, so a transfer that has just
            // ended keeps its real result even during shutdown.
            while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
                if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) {
                    result = msg->data.result;
                    finished = true;
                }
            }
            if (finished) break;
            if (mc != CURLM_OK) {
                result = CURLE_FAILED_INIT;
                // A failure of the multi handle has no easy result, so its text goes into the
                // buffer that the error report below reads first.
                snprintf(errorText, sizeof(errorText), "%s", curl_multi_strerror(mc));
                break;
            }
            if (stopping) {
                aborted = true;
                break;
            }
            // Returns early on socket activity, on a libcurl timer or when shutdown wakes the
            // handle. A wake-up sent between the stopping test and this call is not lost: it makes
            // the poll return at once.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Read before the easy handle is cleaned up. The code stays 0 when no response arrived.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &job.code);
        // Writes the cookies to the jar file now, while the easy handle still exists.
        if (!job.cookieFile.empty()) curl_easy_setopt(easy, CURLOPT_COOKIELIST, "FLUSH");
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        // libcurl does not copy the header list, so it is freed only after the handle that uses
        // it.
        curl_slist_free_all(headerList);

        if (aborted) {
            job.error = "transfer aborted";
        } else if (result != CURLE_OK) {
            // The buffer holds the more detailed text when libcurl wrote one; otherwise the
            // general text for the code is used.
            job.error = errorText[0] ? errorText : curl_easy_strerror(result);
        } else if (job.code >= 400) {
            // A 404 counts as a failure here although the transfer itself worked; its code,
            // headers and body still reach the callback.
            job.error = "HTTP status " + std::to_string(job.code);
        } else {
            job.succeed = true;
        }
        if (!job.succeed && !aborted) {
            ENGINE_LOGW(TAG, "%s %s failed: %s", job.type == HttpRequest::Type::POST ? "POST" : "GET",
                        urlForLog(job.url).c_str(), job.error.c_str());
        }
    }

    // Main thread.
    void shutdown() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Set under the mutex so that the worker cannot test its condition, miss the change
            // and then sleep through the notification.
            stopping = true;
            for (CURLM* multi : multis) curl_multi_wakeup(multi);
        }
        wake.notify_all();
        if (worker.joinable()) worker.join();
        // The mutex is not held while joining, because ending threads still lock it in
        // unregisterMulti and finish.
        for (auto& im : immediates) {
            if (im.thread.joinable()) im.thread.join();
        }
        immediates.clear();
        std::vector<std::shared_ptr<Job>> dropped;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // With the threads gone nothing can add jobs any more. Their requests are released
            // without running callbacks, here on the main thread as reference counts require.
            dropped.assign(queue.begin(), queue.end());
            queue.clear();
            dropped.insert(dropped.end(), completed.begin(), completed.end());
            completed.clear();
            pending = 0;
            transferring = 0;
        }
        // Tells a deliver that is still running further up the stack to drop the rest of its
        // batch.
        owner = nullptr;
        for (auto& job : dropped) {
            if (job->request) job->request->release();
            job->request = nullptr;
        }
        Scheduler* old;
        {
            std::lock_guard<std::mutex> lock(postMutex);
            old = scheduler;
            // Done after the joins, since a thread in finish may still have been posting.
            scheduler = nullptr;
        }
        if (old) old->release();
    }

    // Runs on the main thread with the mutex held. Joining is brief because a set flag means that
    // the thread has nothing left to do but return.
    void reapImmediates() {
        for (auto it = immediates.begin(); it != immediates.end();) {
            if (*it->done) {
                it->thread.join();
                it = immediates.erase(it);
            } else {
                ++it;
            }
        }
    }
};

namespace {
HttpClient* g_instance = nullptr;
}

HttpClient* HttpClient::getInstance() {
    if (!g_instance) {
        g_instance = new HttpClient();
        // Static, so creating a client again after destroyInstance does not register a second exit
        // handler; the one handler deletes whichever instance exists at exit.
        static bool registered = false;
        if (!registered) {
            registered = true;
            std::atexit([] { HttpClient::destroyInstance(); });
        }
    }
    return g_instance;
}

void HttpClient::destroyInstance() {
    HttpClient* instance = g_instance;
    // Cleared before the deletion, so that getInstance called during shutdown does not return the
    // object being destroyed. Without an instance, the delete of null does nothing.
    g_instance = nullptr;
    delete instance;
}

HttpClient::HttpClient() : _impl(std::make_shared<Impl>()) { _impl->owner = this; }

// If a callback destroys the client, deliver's own shared_ptr keeps the Impl alive until its loop
// has ended.
HttpClient::~HttpClient() { _impl->shutdown(); }

void HttpClient::send(HttpRequest* request) { enqueue(request, false); }

void HttpClient::sendImmediate(HttpRequest* request) { enqueue(request, true); }

void HttpClient::enqueue(HttpRequest* request, bool immediate) {
    if (!request) return;
    Impl& impl = *_impl;
    // Must come before the mutex is taken below, because it locks the same mutex itself.
    impl.syncScheduler();

    auto job = std::make_shared<Job>();
    request->retain();
    job->request = request;
    job->url = request->getUrl();
    job->type = request->getRequestType();
    if (job->type == HttpRequest::Type::POST && request->getRequestDataSize() > 0) {
        job->body.assign(request->getRequestData(), request->getRequestData() + request->getRequestDataSize());
    }
    job->headers = request->getHeaders();
    job->connectTimeoutMs = timeoutMs(impl.connectTimeout, "engine.http_connect_timeout", DEFAULT_CONNECT_SECONDS);
    job->transferTimeoutMs = timeoutMs(impl.transferTimeout, "engine.http_transfer_timeout", DEFAULT_TRANSFER_SECONDS);
    job->caFile = getSSLVerification();
    job->proxy = Settings::shared().get("engine.http_proxy");
    if (impl.cookiesOn) {
        job->cookieFile = impl.cookieFile;
        // The first send with a.txt loads it; after a switch to b.txt the next send clears the
        // shared cookies and loads b.txt; further sends do neither.
        if (impl.loadedCookieFile != impl.cookieFile) {
            job->loadCookies = true;
            job->clearCookies = !impl.loadedCookieFile.empty();
            impl.loadedCookieFile = impl.cookieFile;
        }
    }

    std::lock_guard<std::mutex> lock(impl.mutex);
    // Both counters rise before a thread can finish the job. Otherwise finish could lower
    // transferring below zero, which wraps around in a size_t.
    ++impl.pending;
    ++impl.transferring;
    if (immediate) {
        impl.reapImmediates();
        auto done = std::make_shared<std::atomic<bool>>(false);
        // A plain pointer is enough for the thread, because the client's destructor joins it
        // before giving up the Impl.
        Impl* self = &impl;
        impl.immediates.push_back({std::thread([self, job, done] { self->immediateLoop(job, done); }), done});
    } else {
        impl.queue.push_back(job);
        // The worker starts with the first queued request, so a client that uses only
        // sendImmediate has none.
        if (!impl.worker.joinable()) {
            Impl* self = &impl;
            impl.worker = std::thread([self] { self->workerLoop(); });
        }
        impl.wake.notify_one();
    }
}

// Zero or a negative value gives the choice back to the setting and its default.
void HttpClient::setTimeoutForConnect(int seconds) { _impl->connectTimeout = seconds > 0 ? seconds : 0; }

int HttpClient::getTimeoutForConnect() const {
    // The division drops fractions: a setting of 2.5 seconds is reported as 2, though transfers
    // use 2500 ms.
    return static_cast<int>(timeoutMs(_impl->connectTimeout, "engine.http_connect_timeout", DEFAULT_CONNECT_SECONDS) / 1000);
}

void HttpClient::setTimeoutForRead(int seconds) { _impl->transferTimeout = seconds > 0 ? seconds : 0; }

int HttpClient::getTimeoutForRead() const {
    return static_cast<int>(timeoutMs(_impl->transferTimeout, "engine.http_transfer_timeout", DEFAULT_TRANSFER_SECONDS) / 1000);
}

// Picks the argument, then the setting, then cookies.txt, and places a relative path under the
// writable directory. No cookies are read yet; the next send arranges that.
void HttpClient::enableCookies(const std::string& cookieFile) {
    std::string path = cookieFile.empty() ? Settings::shared().get("engine.http_cookie_file") : cookieFile;
    if (path.empty()) path = "cookies.txt";
    if (path[0] != '/') path = FileUtils::getInstance()->getWritablePath() + path;
    size_t slash = path.find_last_of('/');
    // A file directly under the root has its slash at 0 and needs no directory.
    if (slash != std::string::npos && slash > 0) FileUtils::getInstance()->createDirectory(path.substr(0, slash));
    _impl->cookiesOn = true;
    _impl->cookieFile = path;
}

void HttpClient::disableCookies() {
    // loadedCookieFile is kept, so enabling the same file again continues with the cookies in the
    // share instead of rereading it.
    _impl->cookiesOn = false;
    _impl->cookieFile.clear();
}

std::string HttpClient::getCookieFilename() const { return _impl->cookiesOn ? _impl->cookieFile : std::string(); }

void HttpClient::setSSLVerification(const std::string& caFile) { _impl->caFile = caFile; }

std::string HttpClient::getSSLVerification() const {
    // If the setting is empty as well, perform sets no CA file and libcurl uses its built-in
    // default.
    return _impl->caFile.empty() ? Settings::shared().get("engine.http_ca_file") : _impl->caFile;
}

// Waits for transfers, not callbacks: after true, getPendingCount can still be above 0 until the
// scheduler runs. Returns false when the time runs out first.
bool HttpClient::waitForIdle(double timeoutSeconds) {
    _impl->syncScheduler();
    std::unique_lock<std::mutex> lock(_impl->mutex);
    return _impl->idle.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                                [&] { return _impl->transferring == 0; });
}

size_t HttpClient::getPendingCount() const {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return _impl->pending;
}

}  // namespace engine::network
