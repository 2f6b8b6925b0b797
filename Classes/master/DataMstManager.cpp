/*
 * Keeps the table loaders by master name and runs their loads, and reads, checks and requests the
 * versioned files behind them. Registration enters a table with version 0; loadMstData and the
 * download checks build file names from the version VersionInfoList holds at that moment, so the
 * real versions must be in place first. A file that fails to load is deleted, which lets
 * isNeedMstFileDownload find it absent and getNeedDownloadFiles make a record for it.
 */
#include "master/DataMstManager.h"

#include "master/MstFiles.h"
#include "master/MstText.h"
#include "master/MstVersionStore.h"
#include "master/VersionInfo.h"
#include "platform/FileUtils.h"
#include "common/ResponseData.h"

DataMstManager* DataMstManager::shared() {
    // Never deleted, so the pointer stays valid until the process ends.
    static DataMstManager* instance = new DataMstManager();
    return instance;
}

void DataMstManager::entryMstDataLoader() {
    _loaders.clear();
    for (const Entry& entry : registrationTable()) {
        if (entry.loader) registerMstDataLoader(entry.loader());
    }
}

void DataMstManager::registerMstDataLoader(MstDataLoader* loader) {
    if (!loader) return;
    const std::string name = loader->getMstName();
    // A second loader under the same name replaces the first pointer; the first is not deleted,
    // since the map does not own it.
    _loaders[name] = loader;
    VersionInfoList::shared()->addObject(name, loader->getMstFileName(), 0);
}

void DataMstManager::registerMstDataLoader(const std::string& masterName, MstDataLoader* loader) {
    if (loader) _loaders[masterName] = loader;
}

void DataMstManager::unregisterMstDataLoader(const std::string& masterName) { _loaders.erase(masterName); }

MstDataLoader* DataMstManager::findMstDataLoader(const std::string& masterName) const {
    auto it = _loaders.find(masterName);
    return it == _loaders.end() ? nullptr : it->second;
}

bool DataMstManager::existsMstDataLoaderMap(const std::string& masterName) const {
    return _loaders.count(masterName) != 0;
}

std::vector<std::string> DataMstManager::getRegisteredNames() const {
    std::vector<std::string> names;
    names.reserve(_loaders.size());
    for (const auto& entry : _loaders) names.push_back(entry.first);
    return names;
}

bool DataMstManager::loadMsts() {
    bool ok = true;
    const auto loaders = _loaders;  // a load never registers, but the walk must not depend on it
    _loadedTableCount = 0;
    for (const auto& entry : loaders) {
        const bool loaded = loadTable(*entry.second);
        _loadedTableCount += loaded;
        // The load has already run by now, so an earlier failure cannot short-circuit it; once one
        // table fails, ok stays false.
        ok = loaded && ok;
    }
    return ok;
}

bool DataMstManager::loadTable(MstDataLoader& loader) {
    if (!loader.isNeedLoad()) return true;
    const int result = loader.loadMst();
    if (result == MstDataLoader::kLoaded) return true;
    onFailedLoadMsts(result);
    return false;
}

void DataMstManager::onFailedLoadMsts(int code) {
    // Only a missing file resets the parent version; bad content leaves it as it is.
    if (code != MstDataLoader::kMissing) return;
    VersionInfoList* versions = VersionInfoList::shared();
    // Already 0 means nothing to change, which spares a save for each further missing table in the
    // same walk.
    if (versions->getParentMstVersion() == 0) return;
    versions->setParentMstVersion(0);
    mst_version_store::saveParentMstVersion();
}

int DataMstManager::readMstFileText(const std::string& name, std::string& text, bool fromResources) const {
    if (fromResources) {
        auto* files = engine::FileUtils::getInstance();
        const std::string path = files->fullPathForFilename(name);
        if (path.empty() || files->getFileSize(path) <= 0) return MstDataLoader::kMissing;
        text = files->getStringFromFile(path);
        return MstDataLoader::kLoaded;
    }
    return mst_files::readLocalFile(name, &text) ? MstDataLoader::kLoaded : MstDataLoader::kMissing;
}

int DataMstManager::loadMstData(const std::string& masterName, const std::string& fileId, const std::string& key,
                                BaseResponse* reader, bool fromResources) {
    // Returns before a file name is built, so a null reader never costs the table its local file.
    if (!reader) return MstDataLoader::kBadContent;
    // The creator's reference, kept to the end of the call.
    const engine::RefPtr<BaseResponse> held = engine::adoptRef(reader);

    const std::string name =
        mst_files::makeVersionedMstFileName(fileId, VersionInfoList::shared()->getVersion(masterName));
    int result = MstDataLoader::kLoaded;
    if (fromResources) {
        std::string text;
        result = readMstFileText(name, text, fromResources);
        if (result == MstDataLoader::kLoaded) {
            result = mst_text::feedRecords(*reader, text, key) ? MstDataLoader::kLoaded : MstDataLoader::kBadContent;
        }
    } else {
        // Fed as it is read: a table file is tens of megabytes, each piece
        // is decoded and parsed while it is in the cache.
        mst_text::RecordFeed feed(*reader, key);
        // Tells a refused piece from a failed read, as both can stop the reading. If the second
        // piece is refused, fed is false and the result is kBadContent; if the read breaks off
        // after a good first piece, fed is still true and the result is kMissing.
        bool fed = true;
        const bool read = mst_files::readLocalFileInPieces(
            name, mst_text::kDecodeChunkBytes, [&](const char* data, size_t size) { return fed = feed.add(data, size); });
        if (!feed.started() || (!read && fed)) {
            result = MstDataLoader::kMissing;  // no file, an empty one, or one that could not be read
        } else if (!fed || !feed.finish()) {
            result = MstDataLoader::kBadContent;
        }
    }
    // Both failures remove the local file, including bad content, which would otherwise still
    // count as present and never be fetched again.
    if (result != MstDataLoader::kLoaded) mst_files::removeLocalFile(name);
    return result;
}

void DataMstManager::removeCache() {
    for (const auto& entry : _loaders) entry.second->removeCache();
}

bool DataMstManager::isNeedMstFileDownload(const std::string& masterName) const {
    const VersionInfo* info = VersionInfoList::shared()->getObject(masterName);
    // Version 0 is what registration enters, so a table whose version is not yet known asks for no
    // download.
    if (!info || info->getVersion() == 0) return false;
    return !mst_files::existsLocalFile(mst_files::makeVersionedMstFileName(info->getFileName(), info->getVersion()));
}

std::vector<engine::RefPtr<DownloadMstFile>> DataMstManager::getNeedDownloadFiles(
    const std::vector<std::string>& names) const {
    std::vector<engine::RefPtr<DownloadMstFile>> files;
    for (const std::string& name : names) {
        if (!isNeedMstFileDownload(name)) continue;
        // Not null here: isNeedMstFileDownload answers false for a name without an entry.
        const VersionInfo* info = VersionInfoList::shared()->getObject(name);
        files.push_back(engine::adoptRef(new DownloadMstFile(name, info->getFileName(), info->getVersion(),
                                                             mst_version_store::loadSavedMstFileVersion(name))));
    }
    return files;
}
