/*
 * Copies one file per installer on a background thread, from an HTTP URL or a local path, while
 * the caller polls status and progress. criFsInstaller_Copy checks its arguments, reserves an HTTP
 * slot if needed and starts runCopy, which writes a temporary file and renames it once the copy
 * has succeeded. Caller and worker share the atomics in the installer object; device settings sit
 * behind deviceMutex. An HTTP source needs the device attached first, a local one does not. A
 * finished thread is joined by ExecuteMain, Stop or the next Copy.
 */
#include "Cri/CriFsInstaller.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/Log.h"
#include "base/Settings.h"

namespace {

const char* kTag = "CriFsInstaller";
const char* kPartSuffix = ".part";

struct Device {
    bool attached = false;
    int32_t maxConnections = 0;
    int32_t maxPath = 0;
    int32_t timeoutMs = 60000;
};

// Allocated once and not freed, so the mutex stays usable while static objects are destroyed at
// exit.
std::mutex& deviceMutex() {
    static std::mutex* m = new std::mutex();
    return *m;
}

Device& device() {
    static Device* d = new Device();
    return *d;
}

std::atomic<int32_t> g_activeHttp{0};
std::atomic<int32_t> g_peakHttp{0};

bool isHttpSource(const std::string& source) {
    return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

}  // namespace

struct CriFsInstallerObj {
    std::thread worker;
    std::atomic<int> status{CRIFSINSTALLER_STATUS_STOP};
    std::atomic<float> progress{0.0f};
    std::atomic<bool> abort{false};
    // Starts true because no worker exists yet; it turns true again as the worker's last write,
    // telling ExecuteMain that a join will not wait for a copy.
    std::atomic<bool> workerDone{true};
};

namespace {

// No lock guards this list, so the calls that create, destroy or walk installers must not overlap.
std::vector<CriFsInstallerHn>& installers() {
    static std::vector<CriFsInstallerHn>* list = new std::vector<CriFsInstallerHn>();
    return *list;
}

// Lives on copyHttp's stack and is handed to both curl callbacks, which run only inside
// curl_easy_perform.
struct Transfer {
    CriFsInstallerHn installer;
    std::FILE* file;
    bool writeFailed = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (std::fwrite(data, 1, bytes, t->file) != bytes) {
        t->writeFailed = true;
        // A count other than the one received makes curl end the transfer with a write error.
        return 0;
    }
    return bytes;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // The total is 0 until the server's length is known, and progress then keeps its value. 250 of
    // 1000 bytes gives 0.25.
    if (total > 0) t->installer->progress = std::min(1.0f, static_cast<float>(now) / static_cast<float>(total));
    // Non-zero makes curl abandon the transfer; this is how Stop reaches a running HTTP copy.
    return t->installer->abort ? 1 : 0;
}

bool copyHttp(CriFsInstallerHn installer, const std::string& url, std::FILE* file, int32_t timeoutMs) {
    CURL* easy = curl_easy_init();
    if (!easy) return false;
    Transfer transfer{installer, file};
    char errorText[CURL_ERROR_SIZE] = {0};
    const std::string caFile = engine::Settings::shared().get("engine.http_ca_file");
    const std::string proxy = engine::Settings::shared().get("engine.http_proxy");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Keeps curl from using signals for time-outs, which do not work well with worker threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &writeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // Progress calls are off by default; without this line onProgress would not run and an abort
    // would go unnoticed.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    // Turns HTTP replies of 400 and above into failures, so an error page is not stored as the
    // file.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
    // Nothing received for the time-out ends the copy; a slow but moving one goes on.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Whole seconds, at least 1, since 0 would switch the stall check off: 60000 ms gives 60, 500
    // ms gives 1.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(timeoutMs / 1000)));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_PROXY, proxy.c_str());
    const CURLcode code = curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    // An abort also ends with an error code, but it was requested and is not logged.
    if (code != CURLE_OK && !installer->abort) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "copy of %s failed: %s", url.c_str(), errorText[0] ? errorText : curl_easy_strerror(code));
    }
    return code == CURLE_OK && !transfer.writeFailed;
}

bool copyLocal(CriFsInstallerHn installer, const std::string& source, std::FILE* out, void* buffer, int64_t size) {
    std::FILE* in = std::fopen(source.c_str(), "rb");
    if (!in) return false;
    std::fseek(in, 0, SEEK_END);
    const long total = std::ftell(in);
    std::fseek(in, 0, SEEK_SET);
    long done = 0;
    bool ok = true;
    // The abort flag is checked between chunks, so a larger buffer means a slower reaction to
    // Stop.
    while (!installer->abort) {
        const size_t n = std::fread(buffer, 1, static_cast<size_t>(size), in);
        // Zero bytes means end of file or a read error; ferror below tells them apart.
        if (n == 0) break;
        if (std::fwrite(buffer, 1, n, out) != n) {
            ok = false;
            break;
        }
        done += static_cast<long>(n);
        if (total > 0) installer->progress = static_cast<float>(done) / static_cast<float>(total);
    }
    ok = ok && !std::ferror(in) && !installer->abort;
    std::fclose(in);
    return ok;
}

void runCopy(CriFsInstallerHn installer, std::string source, std::string destination, void* buffer,
             int64_t bufferSize, bool http, int32_t timeoutMs) {
    const std::string part = destination + kPartSuffix;
    bool ok = false;
    if (std::FILE* file = std::fopen(part.c_str(), "wb")) {
        // The caller's copy buffer: the write buffer of an HTTP copy, the
        // read buffer of a local one (never both).
        if (http && buffer && bufferSize > 0) std::setvbuf(file, static_cast<char*>(buffer), _IOFBF, static_cast<size_t>(bufferSize));
        ok = http ? copyHttp(installer, source, file, timeoutMs) : copyLocal(installer, source, file, buffer, bufferSize);
        // fclose stands first so that it runs even after a failed copy. It flushes the remaining
        // buffered bytes, so a full disk may show up only here.
        ok = (std::fclose(file) == 0) && ok;
        // The destination name appears only after a complete, closed copy; a failed one leaves an
        // existing destination as it was.
        ok = ok && !installer->abort && std::rename(part.c_str(), destination.c_str()) == 0;
        if (!ok) std::remove(part.c_str());
    } else {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "cannot write %s", part.c_str());
    }
    // The slot is given back before the status changes, so a caller that sees COMPLETE can start
    // another HTTP copy at once.
    if (http) --g_activeHttp;
    if (ok) installer->progress = 1.0f;
    // Set after the rename, so COMPLETE means the file is already in place.
    installer->status = installer->abort ? CRIFSINSTALLER_STATUS_STOP
                                         : (ok ? CRIFSINSTALLER_STATUS_COMPLETE : CRIFSINSTALLER_STATUS_ERROR);
    installer->workerDone = true;
}

void joinWorker(CriFsInstallerHn installer) {
    if (installer->worker.joinable()) installer->worker.join();
}

}  // namespace

CriError criFs_CalculateWorkSizeForAttachHttpIoDevice(const CriFsAttachHttpIoDeviceConfig* config,
                                                      int32_t* workSize) {
    // Example: 4 connections and a path limit of 256 need 64 + 4 * (128 + 256) = 1600 bytes.
    if (!config || !workSize || config->max_connections <= 0 || config->max_path <= 0) return CRIERR_INVALID_PARAMETER;
    *workSize = 64 + config->max_connections * (128 + config->max_path);
    return CRIERR_OK;
}

CriError criFs_AttachHttpIoDevice(const CriFsAttachHttpIoDeviceConfig* config, void* work, int32_t workSize) {
    int32_t needed = 0;
    if (criFs_CalculateWorkSizeForAttachHttpIoDevice(config, &needed) != CRIERR_OK || !work || workSize < needed) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "HTTP I/O device: bad configuration or work area too small");
        return CRIERR_INVALID_PARAMETER;
    }
    std::lock_guard<std::mutex> lock(deviceMutex());
    // A second attach is refused until a detach, leaving the first configuration in force.
    if (device().attached) return CRIERR_NG;
    device().attached = true;
    device().maxConnections = config->max_connections;
    device().maxPath = config->max_path;
    return CRIERR_OK;
}

// Only new HTTP copies are refused afterwards; running ones go on, since the device is checked
// when a copy starts.
CriError criFs_DetachHttpIoDevice() {
    std::lock_guard<std::mutex> lock(deviceMutex());
    device().attached = false;
    return CRIERR_OK;
}

bool criFs_IsHttpIoDeviceAttached() {
    std::lock_guard<std::mutex> lock(deviceMutex());
    return device().attached;
}

CriError criFs_SetTimeoutTimeHttpIoDevice(int32_t milliseconds) {
    if (milliseconds <= 0) return CRIERR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(deviceMutex());
    // Each copy takes this value when it starts, so a change does not affect running ones.
    device().timeoutMs = milliseconds;
    return CRIERR_OK;
}

CriError criFsInstaller_Create(CriFsInstallerHn* installer, CriFsInstallerOption) {
    if (!installer) return CRIERR_INVALID_PARAMETER;
    *installer = new CriFsInstallerObj();
    installers().push_back(*installer);
    return CRIERR_OK;
}

CriError criFsInstaller_Destroy(CriFsInstallerHn installer) {
    if (!installer) return CRIERR_INVALID_PARAMETER;
    // The worker uses the installer through a raw pointer, so it must have ended before the
    // delete.
    criFsInstaller_Stop(installer);
    auto& list = installers();
    list.erase(std::remove(list.begin(), list.end(), installer), list.end());
    delete installer;
    return CRIERR_OK;
}

// Both path texts are copied, but the buffer is used in place and must stay valid until the copy
// has ended.
CriError criFsInstaller_Copy(CriFsInstallerHn installer, CriFsBinderHn, const char* source, const char* destination,
                             void* buffer, int64_t bufferSize) {
    if (!installer || !source || !destination || !*source || !*destination || !buffer || bufferSize <= 0) {
        return CRIERR_INVALID_PARAMETER;
    }
    if (installer->status == CRIFSINSTALLER_STATUS_BUSY) return CRIERR_NG;
    // A finished thread stays joinable, and assigning a new one over it would terminate the
    // program.
    joinWorker(installer);
    const std::string src = source;
    const bool http = isHttpSource(src);
    int32_t timeoutMs = 0;
    {
        std::lock_guard<std::mutex> lock(deviceMutex());
        const Device& d = device();
        timeoutMs = d.timeoutMs;
        if (http) {
            if (!d.attached) {
                engine::Log::writef(engine::LogLevel::Warning, kTag, "HTTP copy without the HTTP I/O device: attach it first");
                return CRIERR_NG;
            }
            if (static_cast<int32_t>(src.size()) > d.maxPath) return CRIERR_INVALID_PARAMETER;
            if (g_activeHttp >= d.maxConnections) return CRIERR_NG;
            // Limit check and increment share the lock, so two starting copies cannot take the
            // same last slot.
            const int32_t active = ++g_activeHttp;
            int32_t peak = g_peakHttp;
            // A failed exchange reloads peak, so the loop ends once the stored peak is at least
            // this copy's count.
            while (active > peak && !g_peakHttp.compare_exchange_weak(peak, active)) {
            }
        }
    }
    // These resets come before the thread starts; later they could overwrite what a quick worker
    // has already reported.
    installer->abort = false;
    installer->progress = 0.0f;
    installer->workerDone = false;
    installer->status = CRIFSINSTALLER_STATUS_BUSY;
    installer->worker = std::thread(runCopy, installer, src, std::string(destination), buffer, bufferSize, http, timeoutMs);
    return CRIERR_OK;
}

CriError criFsInstaller_Stop(CriFsInstallerHn installer) {
    if (!installer) return CRIERR_INVALID_PARAMETER;
    installer->abort = true;
    // Blocks until the worker has left. The flag is cleared only afterwards, or the worker could
    // miss it.
    joinWorker(installer);
    installer->abort = false;
    installer->status = CRIFSINSTALLER_STATUS_STOP;
    installer->progress = 0.0f;
    return CRIERR_OK;
}

CriError criFsInstaller_GetStatus(CriFsInstallerHn installer, CriFsInstallerStatus* status) {
    if (!installer || !status) return CRIERR_INVALID_PARAMETER;
    *status = static_cast<CriFsInstallerStatus>(installer->status.load());
    return CRIERR_OK;
}

CriError criFsInstaller_GetProgress(CriFsInstallerHn installer, float* progress) {
    if (!installer || !progress) return CRIERR_INVALID_PARAMETER;
    *progress = installer->progress;
    return CRIERR_OK;
}

CriError criFsInstaller_ExecuteMain() {
    for (CriFsInstallerHn installer : installers()) {
        // Joins finished threads only, so a running copy does not hold up the caller. Copies
        // advance without this call.
        if (installer->workerDone) joinWorker(installer);
    }
    return CRIERR_OK;
}

int32_t criFsInstaller_GetActiveHttpCopies() { return g_activeHttp; }
int32_t criFsInstaller_GetPeakHttpCopies() { return g_peakHttp; }
