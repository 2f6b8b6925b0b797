#include "player/LocalSaveData.h"

#include <vector>

#include "constants/SaveKeys.h"
#include "master/MstVersionStore.h"
#include "master/ResourceVersionMstList.h"
#include "scene/CommonUtils.h"
#include "scene/SaveUtils.h"

LocalSaveData* LocalSaveData::shared() {
    static LocalSaveData* instance = new LocalSaveData();
    return instance;
}

bool LocalSaveData::saveAccountToKeyChain() {
    if (_userID.empty() || _handleName.empty()) return false;
    _backupRequested = true;
    return true;
}

bool LocalSaveData::takeAccountBackupRequest() {
    bool requested = _backupRequested;
    _backupRequested = false;
    return requested;
}

void LocalSaveData::loadAccountFromKeyChain() {
    const std::string name = SaveUtils::getAccontNameFromKeyChain(kKeyChainService);
    if (!name.empty()) _userID = name;
    const std::string snapshot = SaveUtils::getPasswordFromKeyChain(kKeyChainService);
    for (const std::string& item : CommonUtils::split(snapshot, SAVE_PAIR_SEPARATOR)) {
        const std::vector<std::string> pair = CommonUtils::split(item, SAVE_PAIR_KEY_SEPARATOR);
        if (pair.size() != 2) continue;
        const std::string& key = pair[0];
        const std::string& value = pair[1];
        if (key == SAVE_KEYCHAIN_DATA_HANDLE_NAME) {
            _handleName = value;
        } else if (key == SAVE_KEYCHAIN_DATA_CONTACT_ID) {
            _contactID = value;
        } else if (key == SAVE_KEYCHAIN_DATA_MODEL_CHANGE_CNT) {
            _modelChangeCnt = CommonUtils::toInt(value);
        } else if (key == SAVE_KEYCHAIN_DATA_TITLE_INFO) {
            _titleInfo = value;
        }
    }
    if (_userID.empty() || _contactID.empty()) loadAccountKeys();
}

void LocalSaveData::loadAccountKeys() {
    const std::string userID = SaveUtils::loadUserDefaults(SAVE_KEY_USER_ID);
    if (!userID.empty()) _userID = userID;
    const std::string contactID = SaveUtils::loadUserDefaults(SAVE_KEY_CONTACT_ID);
    if (!contactID.empty()) _contactID = contactID;
    const std::string count = SaveUtils::loadUserDefaults(SAVE_KEY_MODEL_CHANGE_CNT);
    if (!count.empty()) _modelChangeCnt = CommonUtils::toInt(count);
}

void LocalSaveData::saveParentResourceVersion() {
    SaveUtils::saveUserDefaults(SAVE_KEY_PARENT_RESOURCE_VERSION,
                                std::to_string(ResourceVersionMstList::shared()->getParentResourceVersion()));
}

void LocalSaveData::loadParentResourceVersion() {
    ResourceVersionMstList::shared()->setParentResourceVersion(
        CommonUtils::toInt(SaveUtils::loadUserDefaults(SAVE_KEY_PARENT_RESOURCE_VERSION)));
}

void LocalSaveData::saveParentMstVersion() { mst_version_store::saveParentMstVersion(); }

void LocalSaveData::loadParentMstVersion() { mst_version_store::loadParentMstVersion(); }

void LocalSaveData::loadMstFileVersions() { mst_version_store::loadMstFileVersions(); }

void LocalSaveData::setArenaRetire(bool retired) {
    SaveUtils::saveUserDefaults(SAVE_KEY_ARENA_RETIRE, retired ? SAVE_VALUE_VALID : SAVE_VALUE_INVALID);
}

bool LocalSaveData::isArenaRetire() const {
    return SaveUtils::loadUserDefaults(SAVE_KEY_ARENA_RETIRE) == SAVE_VALUE_VALID;
}

void LocalSaveData::clear() {
    *this = LocalSaveData();
}
