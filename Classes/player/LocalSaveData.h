#pragma once
#include <string>

// The account values backed up on the device (user id, contact id, handle
// name, model-change count) and the friend list's last access text. The
// values live here; writing them to the device store and the keychain backup
// belongs to the local-storage layer, which takes a pending backup with
// takeAccountBackupRequest().
class LocalSaveData {
public:
    static LocalSaveData* shared();

    const std::string& getUserID() const { return _userID; }
    void setUserID(const std::string& v) { _userID = v; }
    bool hasUserID() const { return !_userID.empty(); }
    const std::string& getContactID() const { return _contactID; }
    void setContactID(const std::string& v) { _contactID = v; }
    const std::string& getHandleName() const { return _handleName; }
    void setHandleName(const std::string& v) { _handleName = v; }
    int getModelChangeCnt() const { return _modelChangeCnt; }
    void setModelChangeCnt(int v) { _modelChangeCnt = v; }
    const std::string& loadFriendListLastAccess() const { return _friendListLastAccess; }
    void saveFriendListLastAccess(const std::string& v) { _friendListLastAccess = v; }

    // Asks for the account backup to be written; true when user id and handle
    // name are set (the backup needs both).
    bool saveAccountToKeyChain();
    // True once after each accepted saveAccountToKeyChain().
    bool takeAccountBackupRequest();

    void clear();

private:
    LocalSaveData() = default;

    std::string _userID;
    std::string _contactID;
    std::string _handleName;
    int _modelChangeCnt = 0;
    std::string _friendListLastAccess;
    bool _backupRequested = false;
};
