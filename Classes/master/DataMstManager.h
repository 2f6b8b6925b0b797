#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/DownloadMstFile.h"
#include "master/MstDataLoader.h"

class BaseResponse;

// The registry of every file-backed master table, by master name. Loaders
// are list singletons and are not owned. At start-up entryMstDataLoader
// registers the tables of the registration table; at login loadMsts loads
// each from its current versioned file, in master-name order.
class DataMstManager : public engine::Ref {
public:
    // One row of the registration table: a master name and the list that
    // loads it (every row of the game's table names one; a null loader is
    // passed over).
    struct Entry {
        const char* mstName;
        MstDataLoader* (*loader)();
    };
    // Every master name in registration order.
    static const std::vector<Entry>& registrationTable();
    // Joins the reset registry: every table of the registration table, the
    // master lists outside it, this registry and the version tables.
    static void registerResets();

    static DataMstManager* shared();

    // Empties the registry, then registers every table of the registration
    // table that has a list, each entered into VersionInfoList with version 0.
    void entryMstDataLoader();
    // Registers a loader under its own master name and enters its table into
    // VersionInfoList with version 0 (replacing an earlier entry).
    void registerMstDataLoader(MstDataLoader* loader);
    // Registers a loader under the given name; the version table is left alone.
    void registerMstDataLoader(const std::string& masterName, MstDataLoader* loader);
    void unregisterMstDataLoader(const std::string& masterName);
    // Empties the registry; the version table is left alone.
    void removeAllMstDataLoaders() { _loaders.clear(); }
    // The loader registered under the name, or null; nothing is inserted.
    MstDataLoader* findMstDataLoader(const std::string& masterName) const;
    bool existsMstDataLoaderMap(const std::string& masterName) const;
    // Registered master names in ascending byte order.
    std::vector<std::string> getRegisteredNames() const;

    // Loads every registered table in master-name order; true when every
    // load returned 0. A failed table does not stop the others.
    bool loadMsts();
    // How many tables the last loadMsts left loaded (those that needed no
    // load among them), for the login's log line.
    int getLoadedTableCount() const { return _loadedTableCount; }
    // One table's load, unless it needs none: false when it failed, the
    // failure then reported through onFailedLoadMsts.
    bool loadTable(MstDataLoader& loader);
    // A missing file (code 1) resets and saves a known parent master version,
    // so the next exchange with the server starts from 0.
    void onFailedLoadMsts(int code);

    // 0 with the whole file in text, or 1 (text unchanged) when the writable
    // directory has no non-empty file of that name.
    int readMstFileText(const std::string& name, std::string& text, bool fromResources) const;
    // Loads one response-format table from its current versioned file with a
    // new reader (owned by this call). 0 loaded, 1 missing, 2 bad content;
    // on 1 and 2 the file is deleted.
    int loadMstData(const std::string& masterName, const std::string& fileId, const std::string& key,
                    BaseResponse* reader, bool fromResources);
    void removeCache();

    // True when the table has a version and no non-empty local file under it.
    bool isNeedMstFileDownload(const std::string& masterName) const;
    // One new record per name that needs its file, in the order given (a name
    // given twice gives two records). Each supersedes the version saved for
    // its table.
    std::vector<engine::RefPtr<DownloadMstFile>> getNeedDownloadFiles(const std::vector<std::string>& names) const;

private:
    DataMstManager() = default;
    std::map<std::string, MstDataLoader*> _loaders;
    int _loadedTableCount = 0;
};
