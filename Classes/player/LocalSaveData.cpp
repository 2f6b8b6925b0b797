#include "player/LocalSaveData.h"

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

void LocalSaveData::clear() {
    *this = LocalSaveData();
}
