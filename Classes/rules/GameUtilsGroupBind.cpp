#include "rules/GameUtils.h"

#include "master/ResourceMst.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"

namespace {

// The archive paths of a group whose files exist and are not empty; false
// in missing when any listed file is not there.
std::vector<std::string> groupPaths(const std::string& groupName, bool* missing) {
    ResourceMstList* table = ResourceMstList::shared();
    std::vector<std::string> paths;
    for (int id : table->getBindGroupIdList(groupName)) {
        ResourceMst* record = table->getObjectAtResourceID(id);
        // A table row names a file of the writable directory, never a way out of it.
        bool safe = record && CommonUtils::isSafePath(record->getFileName());
        std::string path = safe ? CommonUtils::getLocalPath(record->getFileName()) : std::string();
        if (safe && CommonUtils::existsNonEmptyFile(path)) {
            paths.push_back(path);
        } else if (missing) {
            *missing = true;
        }
    }
    return paths;
}

}  // namespace

bool GameUtils::groupBindCpkAsync(const std::string& groupName, bool lasting) {
    FileManager* files = FileManager::shared();
    if (ResourceMstList::shared()->getCount() == 0) return false;
    bool missing = false;
    for (const std::string& path : groupPaths(groupName, &missing)) {
        if (lasting) files->bindGroupCpkAndWait(path);
        else files->bindGroupCpkAsync(path);
    }
    return !missing;
}

bool GameUtils::groupBindCpk(const std::string& groupName) {
    bool result = groupBindCpkAsync(groupName, false);
    groupBindWait();
    return result;
}

bool GameUtils::lastingGroupBindCpk(const std::string& groupName) {
    bool result = groupBindCpkAsync(groupName, true);
    groupBindWait();
    return result;
}

void GameUtils::groupUnbindCpk(const std::string& groupName) {
    for (const std::string& path : groupPaths(groupName, nullptr)) FileManager::shared()->unbindGroupCpk(path);
}

void GameUtils::groupBindWait() { FileManager::shared()->bindWait(); }
