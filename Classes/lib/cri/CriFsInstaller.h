#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Cri/CriFsInstaller.h"

class CriFileSystem;

// One entry of an install list.
struct InstallFileInfo_t {
    int id = 0;               // resource id, 0 for master files
    std::string localPath;    // destination in the writable directory
    std::string networkPath;  // source URL on the resource server
    std::string checksum;     // expected MD5 text, "" when none is expected
    int size = 0;             // expected bytes, 0 when none is expected
};

// One parallel copy of the install engine: a copy buffer, a middleware
// installer handle, and the file it is copying with its check retries.
class CriFsInstaller {
public:
    enum State { STATE_IDLE = 0, STATE_COPYING = 1, STATE_DONE = 2 };

    explicit CriFsInstaller(int64_t bufferSize);
    virtual ~CriFsInstaller();
    CriFsInstaller(const CriFsInstaller&) = delete;
    CriFsInstaller& operator=(const CriFsInstaller&) = delete;

    virtual int getState() const { return _state; }
    virtual const std::string& getNetworkPath() const { return _networkPath; }

    // The middleware installer is stopped or complete: a new copy may start.
    bool ready();
    // Takes the file (resetting the check retries) and retries it.
    void start(int id, const std::string& networkPath, const std::string& localPath, const std::string& checksum,
               int size);
    // Takes the file without starting anything.
    void take(int id, const std::string& networkPath, const std::string& localPath, const std::string& checksum,
              int size);
    // Deletes the local file (when its path is safe) and copies again.
    void retry();
    // The copy without deleting first (the plain-copy mode).
    void copy();
    // Mode 0 step of a copying installer; returns the middleware status.
    int updateInstall(CriFileSystem& engine);
    // Reads status and progress; returns the status.
    int readStatus();
    void stop();
    // Idle, forgetting the file.
    void init();
    void setState(int state) { _state = state; }
    // The progress moved since the last call (which remembers it).
    bool isProgressing();

    int getId() const { return _id; }
    const std::string& getLocalPath() const { return _localPath; }
    const std::string& getChecksum() const { return _checksum; }
    int getSize() const { return _size; }
    int getCheckRetries() const { return _checkRetries; }
    float getProgress() const { return _progress; }
    int getCriStatus() const { return _criStatus; }

private:
    std::vector<uint8_t> _buffer;
    CriFsInstallerHn _handle = nullptr;
    int _criStatus = CRIFSINSTALLER_STATUS_STOP;
    int _state = STATE_IDLE;
    int _id = 0;
    std::string _networkPath;
    std::string _localPath;
    std::string _checksum;
    int _size = 0;
    float _prevProgress = 0.0f;
    float _progress = 0.0f;
    int _checkRetries = 0;
    bool _copyRefused = false;
};
