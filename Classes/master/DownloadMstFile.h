#pragma once
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "master/MstRecord.h"

// One master file to download: the table, its file id, the version to fetch
// and the version whose file the new one supersedes (0: none). Filled by the
// download queue: no keys.
#define TV2_DOWNLOAD_MST_FILE_FIELDS(X)     \
    X(KEEP, std::string, TargetName, "")    \
    X(KEEP, std::string, FileName, "")      \
    X(KEEP, int, Version, "")               \
    X(KEEP, int, OldVersion, "")

class DownloadMstFile : public engine::Ref {
    TV2_MST_FIELDS(DownloadMstFile, TV2_DOWNLOAD_MST_FILE_FIELDS)
    DownloadMstFile() = default;
    DownloadMstFile(std::string targetName, std::string fileName, int version, int oldVersion) {
        m_TargetName = std::move(targetName); m_FileName = std::move(fileName);
        m_Version = version; m_OldVersion = oldVersion;
    }

    // The versioned name under the table's current version: the file on the
    // resource server and its local copy.
    std::string getDownloadFilename() const;
    // Removes the newest older file of the table: from the old version (one
    // below it when it equals the new version) downwards, at most 50
    // versions, the first one present goes. Nothing when the old version is 0.
    void deleteLowerVersionFile() const;

    static constexpr int kMaxLowerVersionsTried = 50;
};

// The master download queue, in order of queuing.
class DownloadMstFileList {
public:
    static DownloadMstFileList* shared();

    void addObject(DownloadMstFile* file);  // retains
    int getCount() const { return static_cast<int>(_files.size()); }
    DownloadMstFile* getObject(int index) const;
    // The first queued file of the table, or null.
    DownloadMstFile* getObject(const std::string& targetName) const;
    // Queues a file; one already queued for the same table is replaced in its place.
    void addDownLoadMst(const std::string& targetName, const std::string& fileName, int version, int oldVersion);
    bool containsTarget(const std::string& targetName) const;

    // Queues every table whose current version is above 0 and has no local
    // file yet, superseding the version saved for it (the file it has on the
    // device); sets the download-success flag. Returns how many were queued.
    int queueNewVersions();

    // Loads each queued table whose loader is registered, right after its
    // download; a failed load is reported to the registry and makes the
    // answer false. Marks the queue loaded.
    bool loadMsts();
    // True when files are queued and not loaded yet.
    bool needLoadMsts() const { return !_files.empty() && !_loaded; }
    // Every queued file is present and non-empty (true for an empty queue).
    bool existFiles() const;

    void setDownloadSuccessFlg(bool flag) { _downloadSuccess = flag; }
    bool isDownloadSuccessFlg() const { return _downloadSuccess; }

    // Stores each queued version under its master name, deletes the file it
    // supersedes, saves the parent master version (while the download
    // succeeded), then empties the queue and clears the loaded mark.
    void saveVersion();
    void removeAll();

    void addSelectDownloadMstList(const std::string& name) { _selectList.push_back(name); }
    bool containsSelectTarget(const std::string& name) const;
    void addIgnoreCpkList(const std::string& text) { _ignoreCpkList.push_back(text); }
    // True when the name contains any entry.
    bool containsIgnoreCpk(const std::string& name) const;

    bool isLoaded() const { return _loaded; }
    // Empty queue and lists, flags as at start (tests).
    void reset();

private:
    DownloadMstFileList() = default;

    std::vector<engine::RefPtr<DownloadMstFile>> _files;
    bool _loaded = false;
    bool _downloadSuccess = true;
    std::vector<std::string> _selectList;
    std::vector<std::string> _ignoreCpkList;
};
