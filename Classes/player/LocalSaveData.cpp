#include "player/LocalSaveData.h"

#include <vector>

#include "constants/SaveKeys.h"
#include "lib/cri/CriFileInstaller.h"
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

namespace {
template <typename T, typename F>
void saveList(const char* key, const std::vector<T>& list, F toText) {
    if (!isUserDefaultsReady()) return;
    std::string text;
    for (const T& item : list) text += toText(item) + ",";
    SaveUtils::saveUserDefaults(key, text);
}

std::vector<std::string> loadPieces(const char* key) {
    if (!isUserDefaultsReady()) return {};
    const std::string text = SaveUtils::loadUserDefaults(key);
    if (text.empty()) return {};
    std::vector<std::string> pieces = CommonUtils::split(text, ",");
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();  // the trailing comma
    return pieces;
}

std::vector<int> loadInts(const char* key) {
    std::vector<int> out;
    for (const std::string& piece : loadPieces(key)) {
        if (!piece.empty()) out.push_back(CommonUtils::toInt(piece));
    }
    return out;
}
}  // namespace

void LocalSaveData::saveRedownloadResourceIDs(const std::vector<int>& ids) {
    saveList(SAVE_KEY_REDOWNLOAD_RESOURCE_ID, ids, [](int v) { return std::to_string(v); });
}

void LocalSaveData::saveRedownloadResourceMD5s(const std::vector<std::string>& checksums) {
    saveList(SAVE_KEY_REDOWNLOAD_RESOURCE_MD5, checksums, [](const std::string& v) { return v; });
}

void LocalSaveData::saveRedownloadResourceSizes(const std::vector<int>& sizes) {
    saveList(SAVE_KEY_REDOWNLOAD_RESOURCE_SIZE, sizes, [](int v) { return std::to_string(v); });
}

std::vector<int> LocalSaveData::loadRedownloadResourceIDs() const { return loadInts(SAVE_KEY_REDOWNLOAD_RESOURCE_ID); }

std::vector<std::string> LocalSaveData::loadRedownloadResourceMD5s() const {
    return loadPieces(SAVE_KEY_REDOWNLOAD_RESOURCE_MD5);
}

std::vector<int> LocalSaveData::loadRedownloadResourceSizes() const {
    return loadInts(SAVE_KEY_REDOWNLOAD_RESOURCE_SIZE);
}
