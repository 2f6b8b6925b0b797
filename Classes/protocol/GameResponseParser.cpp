/*
 * Turns reply text into calls on response readers, along two roads. The synchronous one parses,
 * decodes and applies a reply within the call and reports success. The asynchronous one hands a
 * copy of the text to a worker thread, which only splits it into groups, and a scheduled callback
 * applies them later. The worker's code touches neither the reader table nor the pending count, so
 * those need no lock; jobs and results cross between the threads in two queues, each under its own
 * mutex.
 */
#include "protocol/GameResponseParser.h"

#include <string.h>  // memmem

#include <cerrno>

#include "core/Director.h"
#include "core/Scheduler.h"
#include "player/ErrorInfo.h"
#include "player/UserState.h"
#include "protocol/BaseRequest.h"
#include "common/JsonText.h"
#include "common/ProtocolBridge.h"
#include "protocol/ProtocolResponses.h"
#include "protocol/ResponseTable.h"

namespace {

// Together with the parser's pointer as target this names the scheduled callback, so scheduling,
// querying and unscheduling must all use the same key.
const char* const kAsyncCallbackKey = "GameResponseParser.async";

// Parses text as one JSON value, depth-limited. On failure gives the offset
// where the reading stopped; the text itself is never reported.
bool parseJson(const std::string& text, picojson::value* out, size_t* errorPosition) {
    size_t stop = 0;
    if (json_text::parse(text, out, &stop)) return true;
    *errorPosition = stop;
    return false;
}

// Whether needle occurs in text: memmem skips through a megabyte of Base64,
// where find stops at every first letter of the needle.
bool contains(const std::string& text, const char* needle) {
    return ::memmem(text.data(), text.size(), needle, ::strlen(needle)) != nullptr;
}

engine::Scheduler* mainScheduler() {
    return engine::Director::getInstance()->getScheduler();
}

}  // namespace

// Request id "abc" with kind "syntax" at offset 17 gives "parseError requestId:abc error:syntax
// position:17".
void leaveParseErrorBreadcrumb(const std::string& requestId, const std::string& kind, size_t position) {
    protocol_bridge::leaveBreadcrumb("parseError requestId:" + requestId + " error:" + kind +
                                     " position:" + std::to_string(position));
}

GameResponseParser* GameResponseParser::shared() {
    static GameResponseParser* instance = new GameResponseParser();
    return instance;
}

GameResponseParser::GameResponseParser() {
    // Should a tag occur twice in the table, the later row wins.
    for (const auto& row : builtinResponseTable()) _factories[row.tag] = row.factory;
}

GameResponseParser::~GameResponseParser() {
    shutdownAsyncWorker();
}

void GameResponseParser::registerResponse(const std::string& tag, Factory factory) {
    // Replaces a reader already registered for the tag, built-in ones included.
    _factories[tag] = std::move(factory);
}

void GameResponseParser::unregisterResponse(const std::string& tag) {
    _factories.erase(tag);
}

ResponseData* GameResponseParser::newResponse(const std::string& tag) const {
    auto it = _factories.find(tag);
    // An empty factory counts as no reader, because calling an empty std::function would throw.
    if (it == _factories.end() || !it->second) return nullptr;
    return it->second();
}

engine::RefPtr<ResponseData> GameResponseParser::createResponse(const std::string& tag) const {
    return engine::adoptRef(newResponse(tag));  // the factory's reference
}

ResponseData* GameResponseParser::getResponseObject(const std::string& tag) {
    ResponseData* reader = newResponse(tag);
    // The factory's reference goes to the autorelease pool, so a caller that wants to keep the
    // reader must retain it.
    if (reader) reader->autorelease();
    return reader;
}

// --- synchronous replies

bool GameResponseParser::parse(const std::string& text, const std::string& key) {
    // Without a request, errors in the outer text leave no breadcrumb and the user state is not
    // cleared. Errors inside the decoded body still leave one, with an empty request id.
    return parseReply(text, "", key, false);
}

bool GameResponseParser::parse(const std::string& text, BaseRequest* request) {
    if (request == nullptr) return false;
    return parseReply(text, request->getRequestID(), request->getEncodeKey(), true);
}

bool GameResponseParser::parseReply(const std::string& text, const std::string& requestId, const std::string& key,
                                    bool fromRequest) {
    if (text.empty()) return false;
    // PHP error output in place of a reply.
    if (contains(text, "Fatal error") || contains(text, "Notice")) return false;

    picojson::value reply;
    size_t position = 0;
    if (!parseJson(text, &reply, &position)) {
        if (fromRequest) leaveParseErrorBreadcrumb(requestId, "syntax", position);
        return false;
    }
    if (!reply.is<picojson::object>()) {
        if (fromRequest) leaveParseErrorBreadcrumb(requestId, "not-object", 0);
        return false;
    }

    // A reply of "{}" has no member that could fail and therefore succeeds.
    bool result = true;
    for (const auto& member : reply.get<picojson::object>()) {
        result = parseTag(member.first, member.second, requestId, key);
        if (!result) break;
    }
    // Reached after a failing member too, but not after the early returns above, which leave the
    // user state as it was.
    if (fromRequest) UserState::shared()->clear(requestId);
    return result;
}

bool GameResponseParser::parseTag(const std::string& name, const picojson::value& value,
                                  const std::string& requestId, const std::string& key) {
    engine::RefPtr<BaseResponse> reader;
    // A second, typed pointer to the reader, needed to fetch the encoded text afterwards. It owns
    // nothing and stays null for the header and the message, which end once their fields are read.
    BodyResponse* body = nullptr;
    if (name == TAG_HEADER) {
        reader = engine::adoptRef<BaseResponse>(new HeaderResponse());
    } else if (name == TAG_BODY) {
        body = new BodyResponse();
        reader = engine::adoptRef<BaseResponse>(body);
    } else if (name == TAG_MESSAGE) {
        reader = engine::adoptRef<BaseResponse>(new MessageResponse());
    } else {
        return false;
    }

    if (!value.is<picojson::object>()) return false;
    const picojson::object& object = value.get<picojson::object>();
    if (object.empty()) return false;
    int last = 1;
    int fieldIndex = 0;
    std::string text;
    for (const auto& member : object) {
        // With three fields the indexes run 0, 1, 2 and isLast is true at 2. Each result
        // overwrites the one before, so only the answer to the last field decides whether the
        // member passes.
        bool isLast = static_cast<size_t>(fieldIndex) + 1 == object.size();
        last = reader->readParam(0, fieldIndex, member.first, ResponseData::memberText(member.second, &text), isLast);
        ++fieldIndex;
    }
    if (last == 0) return false;
    if (body == nullptr) return true;

    std::string decoded;
    if (!protocol_bridge::decodeText(body->getEncodeData(), key, &decoded)) return false;
    if (decoded.empty()) return false;
    // An empty array means a body without groups, which is a success. The test has to come before
    // the object check below, which would reject an array.
    if (decoded == "[]") return true;
    picojson::value groups;
    size_t position = 0;
    if (!parseJson(decoded, &groups, &position)) {
        leaveParseErrorBreadcrumb(requestId, "body-syntax", position);
        return false;
    }
    if (!groups.is<picojson::object>()) {
        leaveParseErrorBreadcrumb(requestId, "body-not-object", 0);
        return false;
    }
    for (const auto& group : groups.get<picojson::object>()) {
        // The first group whose reader fails ends the reply, and the groups after it are not
        // applied.
        if (!parseBodyTag(group.first, group.second)) return false;
    }
    return true;
}

bool GameResponseParser::parseBodyTag(const std::string& tag, const picojson::value& value) {
    engine::RefPtr<ResponseData> reader = createResponse(tag);
    // A tag without a reader is skipped as a success, so an unknown group does not fail the reply.
    if (!reader) return true;
    return reader->parse(value);
}

// --- asynchronous replies

int GameResponseParser::startWorker() {
    // A live worker is reused. One that has ended still owns a joinable thread and a semaphore, so
    // it is cleaned up before a new one is built, and whatever was left in its queues goes with
    // it.
    if (_worker && !_worker->ended.load()) return 0;
    stopWorker();  // a worker that ended after a failed wait is set up again
    auto worker = std::make_unique<Worker>();
    if (sem_init(&worker->semaphore, 0, 0) != 0) return errno ? errno : -1;
    // The thread gets the raw pointer because the unique_ptr is moved below; the object it points
    // to stays at its address and is freed only after the join.
    Worker* raw = worker.get();
    worker->thread = std::thread([raw] { workerMain(raw); });
    _worker = std::move(worker);
    return 0;
}

void GameResponseParser::stopWorker() {
    if (!_worker) return;
    // The flag is set before the post, so the worker woken by it sees the flag and leaves without
    // taking another job. The semaphore may be destroyed only after the join, when nobody can be
    // waiting on it.
    _worker->stopping.store(true);
    sem_post(&_worker->semaphore);
    if (_worker->thread.joinable()) _worker->thread.join();
    sem_destroy(&_worker->semaphore);
    _worker.reset();
}

void GameResponseParser::shutdownAsyncWorker() {
    stopWorker();
    _pendingCount = 0;
    if (_scheduledOn != nullptr) {
        engine::Scheduler* scheduler = mainScheduler();
        // Unscheduled only if the director still has the scheduler the callback was put on; the
        // stored pointer is compared but never followed.
        if (scheduler == _scheduledOn) scheduler->unschedule(kAsyncCallbackKey, this);
        _scheduledOn = nullptr;
    }
}

void GameResponseParser::failNextAsyncWaitForTests() {
    if (_worker) _worker->failNextWait.store(true);
}

bool GameResponseParser::isAsyncWorkerRunning() const {
    return _worker && !_worker->ended.load();
}

bool GameResponseParser::isAsyncWorkerIdle() const {
    if (!_worker) return true;
    // The lock pairs with the one under which the worker takes a job: a job is seen either still
    // in the queue or as a busy worker, never in neither place.
    std::lock_guard<std::mutex> lock(_worker->inputMutex);
    return _worker->input.empty() && _worker->idle.load();
}

size_t GameResponseParser::getAsyncResultCount() const {
    if (!_worker) return 0;
    std::lock_guard<std::mutex> lock(_worker->outputMutex);
    return _worker->output.size();
}

bool GameResponseParser::isAsyncCallbackScheduled() const {
    engine::Scheduler* scheduler = mainScheduler();
    return scheduler != nullptr && scheduler->isScheduled(kAsyncCallbackKey, this);
}

// Returns -1 for a null request, the set-up error if the worker cannot start, and otherwise the
// result of the post, 0 on success.
int GameResponseParser::addParseResponseAsync(const std::string& text, BaseRequest* request) {
    if (request == nullptr) return -1;
    int error = startWorker();
    if (error != 0) return error;

    engine::Scheduler* scheduler = mainScheduler();
    // The scheduler is asked as well as the count, because pending replies do not prove that the
    // current scheduler still has the callback.
    if (_pendingCount == 0 || !scheduler->isScheduled(kAsyncCallbackKey, this)) {
        scheduler->schedule([this](float dt) { addParseResponseAsyncCallBack(dt); }, this, 0.0f, false,
                            kAsyncCallbackKey);
        _scheduledOn = scheduler;
    }
    ++_pendingCount;
    // Must come before the job is queued. Set afterwards, it could overwrite the true of a worker
    // that has already finished, and the callback would then hold the results back.
    _worker->idle.store(false);

    // The job has its own copies of id, text and key, so the worker never needs the request
    // object.
    Job job{request->getRequestID(), text, request->getEncodeKey(), engine::Director::getInstance()->getTotalFrames()};
    {
        std::lock_guard<std::mutex> lock(_worker->inputMutex);
        _worker->input.push_back(std::move(job));
    }
    return sem_post(&_worker->semaphore);
}

void GameResponseParser::workerMain(Worker* worker) {
    while (true) {
        int waited = sem_wait(&worker->semaphore);
        if (worker->failNextWait.exchange(false)) waited = -1;
        // Checked before the wait result, so a shutdown is not counted as a response error.
        if (worker->stopping.load()) break;
        if (waited != 0) {
            ErrorInfo::shared()->incResponseErrorCnt(1);
            break;
        }
        ErrorInfo::shared()->setResponseErrorCnt(0);

        Job job;
        {
            std::lock_guard<std::mutex> lock(worker->inputMutex);
            if (worker->input.empty()) continue;
            job = std::move(worker->input.front());
            worker->input.pop_front();
            worker->idle.store(false);  // under the lock: never "idle" with a job in hand
        }
        std::deque<Result> results;
        splitReply(job, &results);
        // Results carry the frame in which the reply was queued, not the one in which it was
        // decoded.
        for (auto& r : results) r.frame = job.frame;
        if (!results.empty()) {
            // All groups of one reply join the queue together, so the main
            // thread never applies half a reply.
            std::lock_guard<std::mutex> lock(worker->outputMutex);
            for (auto& r : results) worker->output.push_back(std::move(r));
        }
        // Set only after the results are in the output queue, so a callback that sees the worker
        // idle finds the job's groups complete.
        worker->idle.store(true);
    }
    // Lets the next asynchronous reply notice that this worker is gone and set up a new one.
    worker->ended.store(true);
}

void GameResponseParser::splitReply(const Job& job, std::deque<Result>* results) {
    picojson::value reply;
    size_t position = 0;
    // Unlike the synchronous road, a reply or body that cannot be read is dropped here without a
    // breadcrumb, and header members are passed over.
    if (!parseJson(job.text, &reply, &position) || !reply.is<picojson::object>()) return;
    for (const auto& member : reply.get<picojson::object>()) {
        if (member.first == TAG_MESSAGE) {
            // No reader is registered for the message tag, so the main thread
            // drops it: messages of asynchronous replies are not shown.
            Result r;
            r.tag = member.first;
            r.records.push_back(member.second);
            results->push_back(std::move(r));
        } else if (member.first == TAG_BODY) {
            if (!member.second.is<picojson::object>()) continue;
            const auto& body = member.second.get<picojson::object>();
            auto encoded = body.find("Kn51uR4Y");
            if (encoded == body.end()) continue;
            std::string decoded, scratch;
            if (!protocol_bridge::decodeText(ResponseData::memberText(encoded->second, &scratch), job.key, &decoded))
                continue;
            if (decoded == "[]") continue;
            picojson::value groups;
            if (!parseJson(decoded, &groups, &position) || !groups.is<picojson::object>()) continue;
            for (auto& group : groups.get<picojson::object>()) {
                Result r;
                r.tag = group.first;
                // Both shapes end up as a list of records: an array of two gives two records, a
                // single object gives one. The values can be moved out because the parsed body is
                // local.
                if (group.second.is<picojson::array>()) {
                    r.records = std::move(group.second.get<picojson::array>());
                } else {
                    r.records.push_back(std::move(group.second));
                }
                results->push_back(std::move(r));
            }
        }
    }
}

void GameResponseParser::addParseResponseAsyncCallBack(float) {
    if (!_worker) return;
    // The frame test below looks at the newest result. With a reply queued in frame 120, the
    // callback applies nothing in frame 120 and can start in 121; older results behind the same
    // test wait along with it.
    const uint64_t frame = engine::Director::getInstance()->getTotalFrames();
    {
        std::lock_guard<std::mutex> lock(_worker->outputMutex);
        if (_worker->output.empty()) return;
        // A reply that arrived in this very frame waits for the next one.
        if (_worker->output.back().frame >= frame) return;
    }
    // While the worker has a job in hand, finished results stay queued too and are tried again at
    // the next callback.
    if (!_worker->idle.load()) return;
    while (true) {
        Result result;
        {
            // The lock covers only the removal, so the worker can go on adding results while a
            // reader runs.
            std::lock_guard<std::mutex> lock(_worker->outputMutex);
            if (_worker->output.empty()) break;
            result = std::move(_worker->output.front());
            _worker->output.pop_front();
        }
        engine::RefPtr<ResponseData> reader = createResponse(result.tag);
        // The reader's result is not looked at, so one failing group does not stop those after it.
        if (reader) reader->parse(result.records);
    }
    if (_pendingCount > 0) --_pendingCount;
    // At zero the callback is taken off the scheduler; the next asynchronous reply puts it back.
    if (_pendingCount == 0) {
        engine::Scheduler* scheduler = mainScheduler();
        scheduler->unschedule(kAsyncCallbackKey, this);
        _scheduledOn = nullptr;
    }
}
