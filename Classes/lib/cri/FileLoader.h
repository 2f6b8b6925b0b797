#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "lib/cri/AsyncFileLoad.h"

// The download queue for single files from the resource server. Each frame
// it sends the next unfinished jobs (one at a time unless the limit says
// otherwise); a job in error is resent on its own three times, a second
// apart on the engine clock (never blocking a frame), before the queue
// reports the error and waits for retry(). Main thread.
class FileLoader {
public:
    static constexpr int kAutoRetries = 3;
    static constexpr int64_t kResendDelayMs = 1000;
    static constexpr int kPauseEveryFrames = 600;
    static constexpr int64_t kLowMemoryBytes = 50LL * 1048576;

    static FileLoader* shared();

    // Ignored when a job of the same path exists; not sent until update().
    void addLoadFile(const std::string& path, bool encode);
    // Once per frame from the scene framework.
    void update();
    // A job is in error and its automatic resends are used up.
    bool isError() const;
    // The first job in error's message, else "".
    std::string getErrorMessage() const;
    // Resends every job in error; the automatic resends start again.
    void retry();
    int count() const { return static_cast<int>(_jobs.size()); }
    int finishCount() const;
    // Every job finished (true for an empty queue).
    bool isFinished() const { return finishCount() >= count(); }
    bool isFinished(int index) const;
    bool isConnect() const;
    void clear();
    int getRetryCnt() const { return _retryCnt; }
    void setConnectStartFlg(bool running) { _running = running; }
    bool isRunning() const { return _running; }
    // How many unfinished jobs may be in flight (1).
    void setLimit(int limit) { _limit = limit < 1 ? 1 : limit; }
    int getLimit() const { return _limit; }
    // The limit this frame: the stored one, and one job at a time while the
    // low-memory rule applies and free memory is under 50 MiB.
    int currentLimit() const;
    int getAutoRetries() const { return _autoRetries; }
    AsyncFileLoad* getJob(int index) const;
    // Busy-waits until the clock advanced by ms (kept for callers that must block).
    static void threadSleep(int ms);

    // The low-memory rule and the periodic pause (one second every 600
    // frames, during which no job starts).
    static void setIos8Flg(bool on);
    static bool getIos8Flg();

    void resetForTests();

private:
    FileLoader() = default;
    void stepResends();

    std::vector<engine::RefPtr<AsyncFileLoad>> _jobs;
    int _autoRetries = 0;
    bool _running = true;
    int _retryCnt = 0;
    int _limit = 1;
    int64_t _frameCounter = 0;
    int64_t _resendAtMs = -1;   // when the next automatic resend is due
    int64_t _pauseUntilMs = -1;
};
