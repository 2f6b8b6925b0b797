#pragma once
#include <string>
#include <vector>

// The values the game keeps on the device between runs, and the in-memory
// copy of the backed-up account (user id, contact id, handle name,
// model-change count, title information). The account comes back at launch
// from the account store, with the key-value store's copy as fallback; the
// parent versions live in the key-value store. Writing the account backup
// belongs to the local-storage layer, which takes a pending backup with
// takeAccountBackupRequest(). Main thread only.
//
// Partial for now: this holds the account and the parent versions. No writer
// takes the backup request yet, and the other saved settings (account
// deletion, re-download lists, login and arena state, home and game options,
// sort filters) join with the screens that use them.
class LocalSaveData {
public:
    // The account store's service name of the backup.
    static constexpr const char* kKeyChainService = "MebpbRiarvgfo1";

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
    const std::string& getTitleInfo() const { return _titleInfo; }
    void setTitleInfo(const std::string& v) { _titleInfo = v; }
    const std::string& loadFriendListLastAccess() const { return _friendListLastAccess; }
    void saveFriendListLastAccess(const std::string& v) { _friendListLastAccess = v; }

    // Asks for the account backup to be written; true when user id and handle
    // name are set (the backup needs both).
    bool saveAccountToKeyChain();
    // True once after each accepted saveAccountToKeyChain().
    bool takeAccountBackupRequest();

    // The account backup: a non-empty account name becomes the user id; the
    // password text's "key:value," pairs give handle name, contact id,
    // model-change count and title information (other pairs and items that
    // are not exactly one pair are skipped). When the user id or the contact
    // id is still empty, the key-value store's copy fills in.
    void loadAccountFromKeyChain();
    // The key-value store's copy of user id, contact id and model-change
    // count; each only when its stored value is not empty.
    void loadAccountKeys();

    // The resource table's parent resource version (0 when absent or not a number).
    void saveParentResourceVersion();
    void loadParentResourceVersion();
    // The master versions live with the master data's own version store.
    void saveParentMstVersion();
    void loadParentMstVersion();
    void loadMstFileVersions();

    // The installer's failure lists, each joined with "," and a trailing ",".
    // Saving does nothing and loading gives nothing before the launch is ready.
    void saveRedownloadResourceIDs(const std::vector<int>& ids);
    void saveRedownloadResourceMD5s(const std::vector<std::string>& checksums);
    void saveRedownloadResourceSizes(const std::vector<int>& sizes);
    std::vector<int> loadRedownloadResourceIDs() const;
    std::vector<std::string> loadRedownloadResourceMD5s() const;
    std::vector<int> loadRedownloadResourceSizes() const;

    // "arena_retire": "valid" when an arena battle was left unsettled.
    void setArenaRetire(bool retired);
    bool isArenaRetire() const;

    void clear();

private:
    LocalSaveData() = default;

    std::string _userID;
    std::string _contactID;
    std::string _handleName;
    int _modelChangeCnt = 0;
    std::string _titleInfo;
    std::string _friendListLastAccess;
    bool _backupRequested = false;
};
