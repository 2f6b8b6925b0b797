#pragma once
#include <string>
#include <vector>

#include "lib/cri/CriFsInstaller.h"

class CriFileSystem;

// The front the screens use to install master and resource files: they fill
// the list, start it, let the per-frame update drive it and read finished,
// error and progress. Mode 0 installs with per-file checks through the
// shared CriFileSystem, mode 1 makes plain copies through CriFileDownloader.
// A network failure halts every copy until retry(); a file failing its
// checksum or size check is deleted, reported and remembered for the next
// run, and the install goes on. Main thread.
class CriFileInstaller {
public:
    enum MODE { MODE_INSTALL = 0, MODE_DOWNLOAD = 1 };
    static constexpr int kBufferMiB = 6;
    static constexpr int kParallel = 3;

    static CriFileInstaller* shared();

    void addLoadFile(const std::string& localPath, const std::string& networkPath, const std::string& checksum,
                     int size, int id);
    // Nothing for an empty list (callers then set the finish flag themselves).
    void start(int bufferMiB = kBufferMiB, int parallel = kParallel);
    // Once per frame from the scene framework; nothing unless running or while in error.
    void update();
    // Clears the error; the failed copy starts again at the next update.
    void retry();
    bool isError() const;
    int finishCount() const;
    int count() const { return _count; }
    int getCount() const { return static_cast<int>(_list.size()); }
    bool isFinished() const { return _finished; }
    void setFinishFlg(bool finished) { _finished = finished; }
    bool isRunning() const { return _running; }
    void setConnectStartFlg(bool running) { _running = running; }
    int getRetryCnt() const { return _retryCnt; }
    int getDownloadMode() const { return _mode; }
    void setDownloadMode(int mode) { _mode = mode; }
    // Some installer's progress moved since the last call.
    bool checkInstall();
    // Finished files plus the parts of those under way, over count; 1 once finished.
    float getProgress() const;
    // The part after the last "//" of the entry's local path; "" otherwise.
    std::string getFileName(int index) const;
    // Empties the list and the engine, resets the retry count, stops running.
    void clear();
    // Reads the failure lists of the last install (they are saved when one ends).
    void addLoadFailedFile();
    // Ids a previous install failed on that this list installs again.
    const std::vector<int>& getRedownloadIds() const { return _redownloadIds; }
    const std::vector<InstallFileInfo_t>& getList() const { return _list; }

    // Idle, mode 0, as at launch; the engines forget their lists and failures.
    void resetForTests();

private:
    CriFileInstaller() = default;
    CriFileSystem& engine() const;

    int _mode = MODE_INSTALL;
    std::vector<InstallFileInfo_t> _list;
    bool _error = false;
    bool _finished = false;
    bool _running = false;
    int _retryCnt = 0;
    int _count = 0;
    std::vector<int> _redownloadIds;
};
