/*
 * Keeps the list of files to install and passes the work to one of two engines, chosen by mode.
 * The order is addLoadFile() for each file, start(), then update() per frame until finished. An
 * engine error makes update() return early until retry() clears it. The end of a run saves the
 * failures, which the next start() compares with its list.
 */
#include "lib/cri/CriFileInstaller.h"

#include <algorithm>

#include "lib/cri/CriFileDownloader.h"
#include "lib/cri/CriFileSystem.h"
#include "master/DownloadMstFile.h"
#include "player/LocalSaveData.h"
#include "common/CommonUtils.h"

namespace {
constexpr int64_t kMiB = 1048576;
}  // namespace

CriFileInstaller* CriFileInstaller::shared() {
    static CriFileInstaller* instance = new CriFileInstaller();
    return instance;
}

// Looked up again on each call, so the mode must stay the same from start() to the end of a run;
// otherwise update() would drive an engine that was not given the list.
CriFileSystem& CriFileInstaller::engine() const {
    if (_mode == MODE_DOWNLOAD) return *CriFileDownloader::shared();
    return *CriFileSystem::shared();
}

void CriFileInstaller::addLoadFile(const std::string& localPath, const std::string& networkPath,
                                   const std::string& checksum, int size, int id) {
    InstallFileInfo_t info;
    info.id = id;
    info.localPath = localPath;
    info.networkPath = networkPath;
    info.checksum = checksum;
    info.size = size;
    _list.push_back(info);
}

void CriFileInstaller::start(int bufferMiB, int parallel) {
    if (_list.empty()) return;
    // Runs before the install, while the saved ids are still those of the previous run; the end of
    // this one saves its own.
    addLoadFailedFile();
    CriFileSystem& fs = engine();
    fs.resetInstallCounters();
    // Widened before multiplying, so a large buffer cannot overflow int. The default 6 gives
    // 6291456 bytes.
    fs.startInstall(_list, static_cast<int64_t>(bufferMiB) * kMiB, parallel);
    _running = true;
    _finished = false;
    _error = false;
    _count = static_cast<int>(_list.size());
}

void CriFileInstaller::update() {
    if (!_running) return;
    CriFileSystem& fs = engine();
    if (fs.isInstallError()) return;
    const int result = fs.executeInstall();
    if (result == 1) {
        // The size check reads the engine's install list and adds failures, so it comes before
        // saveFailedFiles() and before clear() empties that list.
        if (_mode == MODE_DOWNLOAD) CriFileDownloader::shared()->checkInstalledSizes();
        fs.saveFailedFiles();
        clear();
        _running = false;
        _finished = true;
        // Plain-copy mode lasts for one run. It is reset after clear(), which still needs the mode
        // to reach the engine that ran.
        if (_mode == MODE_DOWNLOAD) _mode = MODE_INSTALL;
    } else if (result == 2) {
        if (_mode == MODE_INSTALL) DownloadMstFileList::shared()->setDownloadSuccessFlg(false);
        _error = true;
    }
}

void CriFileInstaller::retry() {
    _error = false;
    engine().setInstallError(false);
    ++_retryCnt;
}

bool CriFileInstaller::isError() const { return engine().isInstallError(); }

int CriFileInstaller::finishCount() const { return engine().getFinishCount(); }

bool CriFileInstaller::checkInstall() { return engine().checkProgress(); }

// With 4 files, 1 counted, 1 in the done state and 1 half copied, this gives (1 + 1 + 0.5) / 4 =
// 0.625. A done installer is added separately because its file is counted only when it is next
// stepped.
float CriFileInstaller::getProgress() const {
    if (_finished) return 1.0f;
    if (_count <= 0) return 0.0f;
    float done = static_cast<float>(engine().getFinishCount());
    for (const auto& installer : engine().getInstallers()) {
        if (installer->getState() == CriFsInstaller::STATE_COPYING) done += installer->getProgress();
        if (installer->getState() == CriFsInstaller::STATE_DONE) done += 1.0f;
    }
    return std::min(1.0f, done / static_cast<float>(_count));
}

std::string CriFileInstaller::getFileName(int index) const {
    if (index < 0 || index >= static_cast<int>(_list.size())) return "";
    const std::vector<std::string> parts = CommonUtils::split(_list[static_cast<size_t>(index)].localPath, "//");
    return parts.size() >= 2 ? parts.back() : "";
}

void CriFileInstaller::clear() {
    _list.clear();
    engine().clearInstall();
    _retryCnt = 0;
    _running = false;
}

// Keeps only the saved ids that are also in the current list, so start() needs the list filled
// first.
void CriFileInstaller::addLoadFailedFile() {
    std::vector<int> ids;
    LocalSaveData::shared()->loadRedownloadResourceIDs(ids);
    _redownloadIds.clear();
    for (int id : ids) {
        const bool listed = std::any_of(_list.begin(), _list.end(), [id](const InstallFileInfo_t& e) { return e.id == id; });
        if (listed) _redownloadIds.push_back(id);
    }
}

// clear() reaches only the current mode's engine, so it runs once in each mode.
void CriFileInstaller::resetForTests() {
    _mode = MODE_DOWNLOAD;
    clear();
    CriFileDownloader::shared()->resetInstallCounters();
    CriFileDownloader::shared()->clearFailedFiles();
    _mode = MODE_INSTALL;
    clear();
    CriFileSystem::shared()->resetInstallCounters();
    CriFileSystem::shared()->clearFailedFiles();
    _error = false;
    _finished = false;
    _count = 0;
    _redownloadIds.clear();
}
