/*
 * Keeps the queue of master files to fetch and carries it from version comparison to saved state.
 * queueNewVersions fills it from the version list, loadMsts hands queued tables to their
 * registered loaders, and saveVersion records the new versions, drops superseded files and empties
 * the queue. The file name to look for comes from the version list at the time of the call, while
 * the number saved is the one stored in the queue entry. The shared instance also holds the loaded
 * and download-success flags and two name lists.
 */
#include "master/DownloadMstFile.h"

#include "master/DataMstManager.h"
#include "master/MstFiles.h"
#include "master/MstVersionStore.h"
#include "master/VersionInfo.h"

std::string DownloadMstFile::getDownloadFilename() const {
    return mst_files::makeVersionedMstFileName(m_FileName, VersionInfoList::shared()->getVersion(m_TargetName));
}

void DownloadMstFile::deleteLowerVersionFile() const {
    if (m_OldVersion == 0) return;
    // When both versions are equal, that file is the current one and must stay, so the search
    // starts one below: old 7 and new 7 start at 6, old 5 and new 7 start at 5.
    int candidate = m_OldVersion == m_Version ? m_OldVersion - 1 : m_OldVersion;
    // Gaps in the numbering are stepped over; from 120 the last number tried is 71.
    for (int tried = 0; candidate > 0 && tried < kMaxLowerVersionsTried; ++tried, --candidate) {
        const std::string name = mst_files::makeVersionedMstFileName(m_FileName, candidate);
        if (mst_files::existsLocalFile(name)) {
            mst_files::removeLocalFile(name);
            return;
        }
    }
}

DownloadMstFileList* DownloadMstFileList::shared() {
    static DownloadMstFileList* instance = new DownloadMstFileList();
    return instance;
}

void DownloadMstFileList::addObject(DownloadMstFile* file) {
    // No check for duplicates here, unlike addDownLoadMst; with two entries for one table, the
    // lookup by name gives the first.
    if (file) _files.emplace_back(file);
}

DownloadMstFile* DownloadMstFileList::getObject(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _files.size()) return nullptr;
    return _files[static_cast<size_t>(index)].get();
}

DownloadMstFile* DownloadMstFileList::getObject(const std::string& targetName) const {
    for (const auto& file : _files) {
        if (file->getTargetName() == targetName) return file.get();
    }
    return nullptr;
}

void DownloadMstFileList::addDownLoadMst(const std::string& targetName, const std::string& fileName, int version,
                                         int oldVersion) {
    const engine::RefPtr<DownloadMstFile> held =
        engine::adoptRef(new DownloadMstFile(targetName, fileName, version, oldVersion));
    for (auto& queued : _files) {
        if (queued->getTargetName() == targetName) {
            queued = held;  // in its place; the old record is released
            return;
        }
    }
    _files.push_back(held);
}

bool DownloadMstFileList::containsTarget(const std::string& targetName) const {
    return getObject(targetName) != nullptr;
}

int DownloadMstFileList::queueNewVersions() {
    VersionInfoList* versions = VersionInfoList::shared();
    const DataMstManager* registry = DataMstManager::shared();
    int queued = 0;
    for (int i = 0; i < versions->getCount(); ++i) {
        const std::string name = versions->getTarget(i);
        // Tables already queued are left alone, so a second call adds no duplicates and counts
        // only the new entries.
        if (containsTarget(name) || !registry->isNeedMstFileDownload(name)) continue;
        const VersionInfo* info = versions->getObject(name);
        // The saved version names the file this one supersedes, so saveVersion
        // can remove it once the new file is in.
        addDownLoadMst(name, info->getFileName(), info->getVersion(), mst_version_store::loadSavedMstFileVersion(name));
        ++queued;
    }
    _downloadSuccess = true;
    return queued;
}

bool DownloadMstFileList::loadMsts() {
    DataMstManager* registry = DataMstManager::shared();
    bool ok = true;
    // A load may not change the queue, but walk a copy so it cannot matter.
    const auto files = _files;
    for (const auto& file : files) {
        if (MstDataLoader* loader = registry->findMstDataLoader(file->getTargetName())) {
            // loadTable stands left of && so that it still runs after an earlier failure; swapped,
            // one failed table would skip the rest.
            ok = registry->loadTable(*loader) && ok;
        }
    }
    // Set even after a failed load, so needLoadMsts answers false until saveVersion or reset
    // clears the mark.
    _loaded = true;
    return ok;
}

bool DownloadMstFileList::existFiles() const {
    for (const auto& file : _files) {
        if (!mst_files::existsLocalFile(file->getDownloadFilename())) return false;
    }
    return true;
}

void DownloadMstFileList::saveVersion() {
    for (const auto& file : _files) {
        // The old version was captured when the file was queued, so saving the new number first
        // does not change which file is deleted.
        mst_version_store::saveMstFileVersion(file->getTargetName(), file->getVersion());
        file->deleteLowerVersionFile();
    }
    mst_version_store::saveParentMstVersion();
    removeAll();
    _loaded = false;
}

void DownloadMstFileList::removeAll() { _files.clear(); }

bool DownloadMstFileList::containsSelectTarget(const std::string& name) const {
    for (const auto& entry : _selectList) {
        if (entry == name) return true;
    }
    return false;
}

bool DownloadMstFileList::containsIgnoreCpk(const std::string& name) const {
    for (const auto& entry : _ignoreCpkList) {
        if (name.find(entry) != std::string::npos) return true;
    }
    return false;
}

void DownloadMstFileList::reset() {
    _files.clear();
    _loaded = false;
    _downloadSuccess = true;
    _selectList.clear();
    _ignoreCpkList.clear();
}
