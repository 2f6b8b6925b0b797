/*
 * Keeps master versions as decimal text in the user defaults and puts them back into
 * VersionInfoList. The per-file load walks the entries the list already holds, so the list must be
 * filled before it runs.
 */
#include "master/MstVersionStore.h"

#include "master/DownloadMstFile.h"
#include "master/VersionInfo.h"
#include "common/SaveUtils.h"
#include "common/TextNumbers.h"

namespace mst_version_store {

void saveParentMstVersion() {
    // Without the success flag the stored parent version stays as it was.
    if (!DownloadMstFileList::shared()->isDownloadSuccessFlg()) return;
    SaveUtils::saveUserDefaults(kParentMstVersionKey, std::to_string(VersionInfoList::shared()->getParentMstVersion()));
}

void loadParentMstVersion() {
    const std::string stored = SaveUtils::loadUserDefaults(kParentMstVersionKey);
    VersionInfoList::shared()->setParentMstVersion(text_numbers::readInt(stored));
}

void saveMstFileVersion(const std::string& masterName, int version) {
    SaveUtils::saveUserDefaults(masterName, std::to_string(version));
}

int loadSavedMstFileVersion(const std::string& masterName) {
    return text_numbers::readInt(SaveUtils::loadUserDefaults(masterName));
}

void loadMstFileVersions() {
    VersionInfoList* list = VersionInfoList::shared();
    for (int i = 0; i < list->getCount(); ++i) {
        const std::string name = list->getTarget(i);
        const std::string stored = SaveUtils::loadUserDefaults(name);
        // An empty text would read as 0, so the entry keeps the version it has.
        if (stored.empty()) continue;
        if (VersionInfo* info = list->getObject(name)) info->setVersion(text_numbers::readInt(stored));
    }
}

}  // namespace mst_version_store
