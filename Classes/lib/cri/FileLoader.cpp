/*
 * Runs a queue of download jobs from a per-frame update(). Each update first lets stepResends
 * handle failed jobs, stops there once the automatic resends are used up, and otherwise starts
 * jobs in queue order up to currentLimit(). Finished jobs stay in the list until clear(), so
 * counts and indexes hold while a batch runs.
 */
#include "lib/cri/FileLoader.h"

#include <utility>

#include "platform/Clock.h"
#include "common/Talvessa2JNI.h"

namespace {
bool g_ios8Flg = false;
}

FileLoader* FileLoader::shared() {
    static FileLoader* instance = new FileLoader();
    return instance;
}

void FileLoader::setIos8Flg(bool on) { g_ios8Flg = on; }
bool FileLoader::getIos8Flg() { return g_ios8Flg; }

void FileLoader::addLoadFile(const std::string& path, bool encode) {
    for (const auto& job : _jobs) {
        if (job->getFilepath() == path) return;
    }
    auto job = engine::adoptRef(new AsyncFileLoad());
    job->setFilePath(path);
    job->setEncodeFlg(encode);
    _jobs.push_back(std::move(job));
}

int FileLoader::currentLimit() const {
    // Free memory is asked for only while the switch is on.
    if (g_ios8Flg && callGetAvailableMemory() < kLowMemoryBytes) return 1;
    return _limit;
}

// The first call that sees an error only sets the due time; a later call at or past it resends all
// failed jobs together. With an error seen at 5000 ms, a frame at 5990 does nothing and one at
// 6010 resends. The three resends are shared by the whole queue, and only retry() and clear() give
// them back.
void FileLoader::stepResends() {
    bool anyError = false;
    for (const auto& job : _jobs) anyError = anyError || job->isError();
    if (!anyError) {
        _resendAtMs = -1;
        return;
    }
    if (_autoRetries >= kAutoRetries) return;
    const int64_t now = engine::Clock::nowMilliseconds();
    if (_resendAtMs < 0) {
        _resendAtMs = now + kResendDelayMs;
        return;
    }
    if (now < _resendAtMs) return;
    ++_autoRetries;
    _resendAtMs = -1;
    for (const auto& job : _jobs) {
        if (job->isError()) job->retry();
    }
}

void FileLoader::update() {
    if (!_running) return;
    stepResends();
    if (isError()) return;
    const int64_t now = engine::Clock::nowMilliseconds();
    if (_pauseUntilMs < 0 || now >= _pauseUntilMs) {
        _pauseUntilMs = -1;
        const int limit = currentLimit();
        int counted = 0;
        for (const auto& job : _jobs) {
            if (job->isFinished()) continue;
            // Jobs already in flight use up the limit too. With a limit of 2 and a queue of
            // finished, connected, waiting, waiting, the third job is started and the fourth has
            // to wait.
            if (counted >= limit) break;
            ++counted;
            if (!job->isConnect()) job->loadFile();
        }
    }
    ++_frameCounter;
    // Takes effect from the next update and only holds back new starts; resends are still stepped
    // during the pause.
    if (g_ios8Flg && !_jobs.empty() && _frameCounter % kPauseEveryFrames == 0) _pauseUntilMs = now + 1000;
}

bool FileLoader::isError() const {
    if (_autoRetries < kAutoRetries) return false;
    for (const auto& job : _jobs) {
        if (job->isError()) return true;
    }
    return false;
}

std::string FileLoader::getErrorMessage() const {
    for (const auto& job : _jobs) {
        if (job->isError()) return job->getErrorMessage();
    }
    return "";
}

void FileLoader::retry() {
    for (const auto& job : _jobs) {
        if (job->isError()) job->retry();
    }
    _autoRetries = 0;
    _resendAtMs = -1;
    ++_retryCnt;
}

int FileLoader::finishCount() const {
    int n = 0;
    for (const auto& job : _jobs) n += job->isFinished() ? 1 : 0;
    return n;
}

bool FileLoader::isFinished(int index) const {
    const AsyncFileLoad* job = getJob(index);
    return job && job->isFinished();
}

bool FileLoader::isConnect() const {
    for (const auto& job : _jobs) {
        if (job->isConnect()) return true;
    }
    return false;
}

AsyncFileLoad* FileLoader::getJob(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return _jobs[static_cast<size_t>(index)].get();
}

// Also sets the queue running again, but leaves the limit, the frame counter and the low-memory
// switch alone.
void FileLoader::clear() {
    _jobs.clear();
    _autoRetries = 0;
    _retryCnt = 0;
    _running = true;
    _resendAtMs = -1;
    _pauseUntilMs = -1;
}

void FileLoader::threadSleep(int ms) {
    const int64_t end = engine::Clock::nowMilliseconds() + ms;
    while (engine::Clock::nowMilliseconds() < end) {
    }
}

void FileLoader::resetForTests() {
    clear();
    _limit = 1;
    _frameCounter = 0;
    g_ios8Flg = false;
}
