#include "master/MstVersionStore.h"

#include "master/DownloadMstFile.h"
#include "master/VersionInfo.h"
#include "common/ResponseData.h"
#include "common/SaveUtils.h"

namespace mst_version_store {

void saveParentMstVersion() {
    if (!DownloadMstFileList::shared()->isDownloadSuccessFlg()) return;
    SaveUtils::saveUserDefaults(kParentMstVersionKey, std::to_string(VersionInfoList::shared()->getParentMstVersion()));
}

void loadParentMstVersion() {
    VersionInfoList::shared()->setParentMstVersion(ResponseData::toInt(SaveUtils::loadUserDefaults(kParentMstVersionKey)));
}

void saveMstFileVersion(const std::string& masterName, int version) {
    SaveUtils::saveUserDefaults(masterName, std::to_string(version));
}

int loadSavedMstFileVersion(const std::string& masterName) {
    return ResponseData::toInt(SaveUtils::loadUserDefaults(masterName));
}

void loadMstFileVersions() {
    VersionInfoList* list = VersionInfoList::shared();
    for (int i = 0; i < list->getCount(); ++i) {
        const std::string name = list->getTarget(i);
        const std::string stored = SaveUtils::loadUserDefaults(name);
        if (stored.empty()) continue;
        if (VersionInfo* info = list->getObject(name)) info->setVersion(ResponseData::toInt(stored));
    }
}

}  // namespace mst_version_store
