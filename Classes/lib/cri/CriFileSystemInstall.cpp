// The install engine of CriFileSystem.
#include "lib/cri/CriFileSystem.h"

#include "player/LocalSaveData.h"

namespace {
// Path room of the HTTP I/O device per connection.
constexpr int32_t kHttpMaxPath = 256;
constexpr int32_t kHttpTimeoutMs = 60000;
}  // namespace

// Stops copies and detaches the HTTP device before the work memory it uses is freed.
CriFileSystem::~CriFileSystem() { clearInstall(); }

// Clearing first lets a new install replace a running one without attaching the device twice.
void CriFileSystem::startInstall(const std::vector<InstallFileInfo_t>& list, int64_t bufferBytes, int parallel) {
    clearInstall();
    CriFsAttachHttpIoDeviceConfig config{parallel, 0, kHttpMaxPath};
    int32_t workSize = 0;
    if (criFs_CalculateWorkSizeForAttachHttpIoDevice(&config, &workSize) == CRIERR_OK) {
        // The device works in this memory while attached, so it must not be resized. Being
        // non-empty also tells clearInstall that there is something to detach.
        _httpWork.assign(static_cast<size_t>(workSize), 0);
        criFs_AttachHttpIoDevice(&config, _httpWork.data(), workSize);
    }
    _installList = list;
    for (int i = 0; i < parallel; ++i) _installers.push_back(std::make_unique<CriFsInstaller>(bufferBytes));
    criFs_SetTimeoutTimeHttpIoDevice(kHttpTimeoutMs);
    _nextIndex = 0;
    _finishCount = 0;
}

// Each installer moves by at most one state per call, so a file needs at least three: start,
// check, count.
int CriFileSystem::executeInstall() {
    // The error covers one frame only; the failed installer keeps its file and tries again on a
    // later call.
    _installError = false;
    criFsInstaller_ExecuteMain();
    criFs_ExecuteMain();
    for (auto& installer : _installers) {
        stepInstaller(*installer);
        if (_installError) return 2;
        if (_finishCount == static_cast<int>(_installList.size())) return 1;
    }
    return 0;
}

void CriFileSystem::stepInstaller(CriFsInstaller& installer) {
    switch (installer.getState()) {
        case CriFsInstaller::STATE_IDLE:
            // After a stopped copy the library may need some frames to come to rest; until then
            // the installer is left alone.
            if (!installer.ready()) break;
            // A path still set marks a file whose copy failed. It goes before a new entry,
            // otherwise it would be lost from the count.
            if (!installer.getNetworkPath().empty()) {
                installer.retry();
            } else if (hasNextEntry()) {
                const InstallFileInfo_t& e = takeNextEntry();
                installer.start(e.id, e.networkPath, e.localPath, e.checksum, e.size);
            }
            break;
        case CriFsInstaller::STATE_COPYING:
            if (installer.updateInstall(*this) == CRIFSINSTALLER_STATUS_ERROR) _installError = true;
            break;
        case CriFsInstaller::STATE_DONE:
            addFinished();
            // Empties the path, so the next idle step takes a new entry.
            installer.init();
            break;
        default:
            break;
    }
}

// Stops at the first installer that moved, so later ones keep their old comparison value until a
// following call reaches them.
bool CriFileSystem::checkProgress() {
    for (auto& installer : _installers) {
        if (installer->isProgressing()) return true;
    }
    return false;
}

void CriFileSystem::clearInstall() {
    _installers.clear();  // stops copies under way first
    // Detach comes before the buffer is released.
    if (!_httpWork.empty()) criFs_DetachHttpIoDevice();
    _httpWork.clear();
    _installList.clear();
}

void CriFileSystem::resetInstallCounters() {
    _nextIndex = 0;
    _finishCount = 0;
    _installError = false;
}

// The three lists run in parallel: one index describes one file.
void CriFileSystem::addFailedFile(int id, const std::string& checksum, int size) {
    _failedIds.push_back(id);
    _failedChecksums.push_back(checksum);
    _failedSizes.push_back(size);
}

void CriFileSystem::saveFailedFiles() {
    LocalSaveData::shared()->saveRedownloadResources(_failedIds, _failedChecksums, _failedSizes);
    clearFailedFiles();
}

void CriFileSystem::clearFailedFiles() {
    _failedIds.clear();
    _failedChecksums.clear();
    _failedSizes.clear();
}
