#pragma once
#include <semaphore.h>

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <picojson.h>

#include "base/Ref.h"
#include "common/ResponseData.h"

class BaseRequest;

class ResponseParser : public engine::Ref {
public:
    ~ResponseParser() override = default;
    virtual bool parse(const std::string& text, const std::string& key) = 0;
    virtual bool parse(const std::string& text, BaseRequest* request) = 0;
    virtual int addParseResponseAsync(const std::string& text, BaseRequest* request) = 0;
};

// Checks a reply, applies its header and server message, decodes its body
// with the request's key and hands each body group to the reader registered
// for its tag.
//
// Reply: {"F4q6i9xe": header, "a3vSYuq2": {"Kn51uR4Y": encoded body},
// "b5PH6mZa": message}, members read in key order; any other member fails the
// reply at that point. What was applied before a failing member stays applied.
//
// Asynchronous replies go to one worker thread, which decodes and splits them;
// a per-frame callback on the main thread applies the groups of each reply
// together, at the earliest in the frame after the reply arrived. Only body
// groups reach the stores on that road.
//
// Breadcrumbs of parse errors carry the request id, the error kind and the
// position in the text, never any of the text itself.
class GameResponseParser : public ResponseParser {
public:
    static GameResponseParser* shared();

    bool parse(const std::string& text, const std::string& key) override;
    bool parse(const std::string& text, BaseRequest* request) override;
    // Queues one reply for the worker; 0, or the error of setting the worker up.
    int addParseResponseAsync(const std::string& text, BaseRequest* request) override;
    // The per-frame callback that applies what the worker produced.
    void addParseResponseAsyncCallBack(float dt);

    // A new reader for a body group tag (autoreleased), or null for a tag
    // without one.
    ResponseData* getResponseObject(const std::string& tag);

    // Readers by tag. The built-in table is installed at construction; tests
    // and later features add their own.
    using Factory = std::function<ResponseData*()>;
    void registerResponse(const std::string& tag, Factory factory);
    void unregisterResponse(const std::string& tag);

    // --- worker state, for tests and diagnostics
    int getAsyncPendingCount() const { return _pendingCount; }
    bool isAsyncCallbackScheduled() const;
    bool isAsyncWorkerRunning() const;
    // The worker has no job queued and none in hand.
    bool isAsyncWorkerIdle() const;
    // Groups split off and waiting for the per-frame callback.
    size_t getAsyncResultCount() const;
    // Stops and joins the worker and forgets every queued job and result.
    void shutdownAsyncWorker();
    // The worker's next semaphore wait reports a failure (the wait-failure path).
    void failNextAsyncWaitForTests();

    static constexpr const char* TAG_HEADER = "F4q6i9xe";
    static constexpr const char* TAG_BODY = "a3vSYuq2";
    static constexpr const char* TAG_MESSAGE = "b5PH6mZa";

private:
    GameResponseParser();
    ~GameResponseParser() override;

    struct Job {
        std::string requestId;
        std::string text;
        std::string key;
        uint64_t frame = 0;  // the frame the reply arrived in
    };
    struct Result {
        std::string tag;
        picojson::array records;
        uint64_t frame = 0;
    };
    struct Worker {
        sem_t semaphore;
        std::mutex inputMutex;
        std::deque<Job> input;
        std::mutex outputMutex;
        std::deque<Result> output;
        std::atomic<bool> idle{true};
        std::atomic<bool> stopping{false};
        std::atomic<bool> failNextWait{false};
        std::atomic<bool> ended{false};
        std::thread thread;
    };

    bool parseReply(const std::string& text, const std::string& requestId, const std::string& key,
                    bool fromRequest);
    bool parseTag(const std::string& name, const picojson::value& value, const std::string& requestId,
                  const std::string& key);
    bool parseBodyTag(const std::string& tag, const picojson::value& value);
    // The factory's new reader for the tag (its reference is the caller's), or null.
    ResponseData* newResponse(const std::string& tag) const;
    engine::RefPtr<ResponseData> createResponse(const std::string& tag) const;

    int startWorker();
    void stopWorker();
    static void workerMain(Worker* worker);
    static void splitReply(const Job& job, std::deque<Result>* results);

    std::map<std::string, Factory> _factories;
    std::unique_ptr<Worker> _worker;
    int _pendingCount = 0;
    void* _scheduledOn = nullptr;  // the scheduler the callback was put on
};

// Leaves the breadcrumb of a parse error: request id, error kind, position.
void leaveParseErrorBreadcrumb(const std::string& requestId, const std::string& kind, size_t position);
