/*
 * Drives plain copies one state at a time and compares the sizes on disk afterwards. Each
 * stepInstaller() call moves one installer on: idle takes an entry and starts copying, copying
 * waits for a result, done counts the file and frees the installer.
 */
#include "lib/cri/CriFileDownloader.h"

#include "lib/cri/CriFileInstaller.h"
#include "player/LocalSaveData.h"
#include "common/CommonUtils.h"

CriFileDownloader* CriFileDownloader::shared() {
    static CriFileDownloader* instance = new CriFileDownloader();
    return instance;
}

void CriFileDownloader::stepInstaller(CriFsInstaller& installer) {
    switch (installer.getState()) {
        case CriFsInstaller::STATE_IDLE:
            if (!installer.ready()) break;
            // A path still set here belongs to a copy that failed; it is started again before a
            // new entry is taken from the list.
            if (!installer.getNetworkPath().empty()) {
                installer.copy();
            } else if (hasNextEntry()) {
                const InstallFileInfo_t& e = takeNextEntry();
                installer.take(e.id, e.networkPath, e.localPath, e.checksum, e.size);
                installer.copy();
            }
            break;
        case CriFsInstaller::STATE_COPYING: {
            const int status = installer.readStatus();
            if (status == CRIFSINSTALLER_STATUS_COMPLETE) {
                installer.setState(CriFsInstaller::STATE_DONE);
            } else if (status == CRIFSINSTALLER_STATUS_ERROR) {
                // The flag halts CriFileInstaller::update() until retry() clears it.
                setInstallError(true);
                installer.stop();
                installer.setState(CriFsInstaller::STATE_IDLE);
            }
            break;
        }
        case CriFsInstaller::STATE_DONE:
            addFinished();
            installer.init();
            break;
        default:
            break;
    }
}

void CriFileDownloader::checkInstalledSizes() {
    if (!isUserDefaultsReady()) return;
    for (const InstallFileInfo_t& e : getInstallList()) {
        if (e.size == 0) continue;
        // A missing file reads as 0, so an entry expecting 500 bytes is recorded as failed with 0
        // in its report.
        const long long actual = CommonUtils::_getFileSize(e.localPath);
        if (actual == e.size) continue;
        addFailedFile(e.id, e.checksum, e.size);
        if (CommonUtils::isSafePath(e.localPath, true)) CommonUtils::removeFileAtPath(e.localPath);
        CommonUtils::leaveBreadcrumb("InstallErr " + std::to_string(e.id) + " " + std::to_string(actual));
    }
}
