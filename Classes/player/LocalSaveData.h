#pragma once
#include <functional>
#include <string>
#include <vector>

// The launch-ready flag of the key-value store readers: false until the
// application launch sets it; the stored-list readers here and the
// installer's checks do nothing before.
void setUserDefaultsReady(bool ready);
bool isUserDefaultsReady();

// The end of the login's resource check (its start is in
// master/ResourceMst.h): stores the parent resource version and empties the
// download list and the version records.
namespace resource_check {
void finishInstall();
}  // namespace resource_check

// The values the game keeps on the device between runs, and the in-memory
// copy of the backed-up account (user id, contact id, handle name,
// model-change count, title information). The account is backed up in the
// account store (with the key-value store's fallback keys) and comes back
// from there at launch; the parent versions live in the key-value store.
// Main thread only.
//
// Every stored value has one row in keyTable(): its name and its format,
// which fixes how it is written and what an absent name reads as.
//
// Least form: of the setting groups, "game_config" and "home_customize"
// now; the book and mission-repeat groups join with their screens.
class LocalSaveData {
public:
    // The value formats of the stored names.
    enum class Format {
        Flag,             // "valid" is true; anything else, or absent, false
        Integer,          // signed decimal; absent, empty or not a number 0
        Text,             // as given; absent ""
        IntList,          // items joined with ","; empty items skipped
        IntListTrailing,  // each item followed by ","; absent: no items
        TextListTrailing, // each item followed by ","; absent: no items
    };
    struct KeyRow {
        const char* name;  // the name given to SaveUtils (a prefix for the sort keys)
        Format format;
        bool prefix;       // a number follows the name
    };
    static const std::vector<KeyRow>& keyTable();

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

    // --- setting groups: key ":" value "," per pair ---
    using PairHandler = std::function<void(const std::string& key, const std::string& value)>;
    // key + ":" + value + ",".
    static std::string groupPair(const std::string& key, const std::string& value);
    // Splits at "," and each piece at ":"; every piece of exactly two parts
    // goes to the handler in order, others are skipped.
    static void forEachGroupPair(const std::string& text, const PairHandler& handler);

    // --- the account backup (LocalSaveKeyChain.cpp) ---
    // The snapshot of the player's user info (handle name, contact id or "0",
    // model-change count) and the team's title information, stored under the
    // user id with up to five verified tries; after each try whose read-back
    // differs the fallback keys are written. False (and one log line) when
    // no try read back, or when the user id or handle name is empty (then
    // nothing is written).
    bool saveAccountToKeyChain();
    // The account store's account: a non-empty account name becomes the user
    // id; the snapshot's pairs give handle name, contact id, model-change
    // count and title information (other pairs, and items that are not
    // exactly one pair, are skipped). When the user id or the contact id is
    // still empty, the key-value store's copy fills in.
    void loadAccountFromKeyChain();
    // Clears the account store entry until it reads back empty (at most 101
    // passes), then the fallback keys. False when the store kept an account.
    bool deleteAccountKeyChain();
    // Stores the user info's account over the one on the device: the
    // account store first, then the fallback keys, so a kill at any point
    // leaves the old account or the new one, never none. The in-memory copy
    // then holds the new account. For the transfer screens, in place of a
    // delete followed by a save. False (nothing changed) when the user info
    // has no user id or handle name; false when the store did not read back.
    bool replaceAccountKeyChain();
    // The user info's user id, contact id and model-change count under the
    // three fallback keys, in one grouped write.
    void saveAccountKeys();
    // The key-value store's copy of user id, contact id and model-change
    // count; each only when its stored value is not empty.
    void loadAccountKeys();
    // Empties the fallback keys and the dungeon event state, in one grouped write.
    void deleteAccountKeys();
    // The snapshot text: the four pairs in order, each value with "%", ","
    // and ":" percent-encoded. decodeSnapshotValue undoes exactly those three
    // codes, so snapshots written unescaped by earlier runs read as before.
    static std::string accountSnapshot(const std::string& handleName, const std::string& contactID,
                                       int modelChangeCnt, const std::string& titleInfo);
    static std::string decodeSnapshotValue(const std::string& value);
    static constexpr int kKeyChainSaveTries = 5;
    static constexpr int kKeyChainDeletePasses = 101;

    // The resource table's parent resource version (0 when absent or not a number).
    void saveParentResourceVersion();
    void loadParentResourceVersion();
    // The master versions live with the master data's own version store.
    void saveParentMstVersion();
    void loadParentMstVersion();
    void loadMstFileVersions();

    // --- flags ---
    // "data_recovery": mission battle data may be restored.
    void setDataRecovery(bool recoverable);
    bool isDataRecovery() const;
    void setPause(bool paused);
    bool isPause() const;
    // "movie_play": the opening movie was seen.
    void setMoviePlay(bool played);
    bool isMoviePlay() const;
    // "arena_retire": "valid" when an arena battle was left unsettled.
    void setArenaRetire(bool retired);
    bool isArenaRetire() const;

    // --- counters and states ---
    int getLoginError() const;
    void setLoginError(int count);
    // One more, staying at INT_MAX once there.
    void incLoginError();
    void setLoginState(int state);
    int getLoginState() const;
    void setDeviceTransfer(int state);
    int getDeviceTransfer() const;

    // --- setting groups ---
    // The "game_config" group: the seventeen options of UserConfigInfo.
    void saveGameConfig();
    // Sets every known option of the stored group on UserConfigInfo (values
    // through CommonUtils::toInt); an empty or absent group changes nothing.
    void loadGameConfig();
    // The "home_customize" group: the home set-up, the background missions
    // and the home type, under the hash of the player's friend id.
    void saveHomeCustomize();
    // Back from the stored group: the display flags and the frame colour
    // always; the back units, background missions and home type only when
    // the stored hash is the current friend id's (another account's
    // settings on this device are not applied), else home and function
    // type 1. A home type whose side is not open falls back to 1.
    void loadHomeCustomize();
    std::string loadHomeCustomizeText() const;

    // --- texts ---
    void saveFriendID(const std::string& friendID);
    // Each byte (signed) into hash * 31 + byte, wrapping in 32 bits.
    static int hashFriendId(const std::string& friendId);
    std::string loadFriendID() const;
    void saveFriendListLastAccess(const std::string& stamp);
    std::string loadFriendListLastAccess() const;
    void saveFollowerListLastAccess(const std::string& stamp);
    std::string loadFollowerListLastAccess() const;
    void saveUnitImgType(const std::string& type);
    std::string loadUnitImgType() const;
    // "dungeon_event_state": the three values joined with ",".
    void saveDungeonEventState(const std::string& first, const std::string& second, const std::string& third);
    std::string loadDungeonEventState() const;
    // A dungeon event runs when the third item of the state text is "init";
    // a text of fewer than three items is no running event.
    static bool isDungeonEventRunning(const std::string& state);

    // --- lists ---
    // The dungeons already shown; an empty list leaves the stored one.
    void saveAppearDungeons(const std::vector<int>& dungeonIDs);
    // Appends the stored ids (empty items skipped) to the caller's list.
    void loadAppearDungeons(std::vector<int>& dungeonIDs) const;
    // The resource files to install again, three lists that go by position:
    // they are written together by saveRedownloadResources. The loads replace
    // the caller's list. Before isUserDefaultsReady() every one of these does
    // nothing and the loads give empty lists.
    void saveRedownloadResources(const std::vector<int>& ids, const std::vector<std::string>& md5s,
                                 const std::vector<int>& sizes);
    void saveRedownloadResourceIDs(const std::vector<int>& ids);
    void loadRedownloadResourceIDs(std::vector<int>& ids) const;
    void saveRedownloadResourceMD5s(const std::vector<std::string>& md5s);
    void loadRedownloadResourceMD5s(std::vector<std::string>& md5s) const;
    void saveRedownloadResourceSizes(const std::vector<int>& sizes);
    void loadRedownloadResourceSizes(std::vector<int>& sizes) const;

    // --- sort and filter settings ---
    // prefix + id, or prefix + id + "_" + second for the unit, item and
    // sphere prefixes.
    static std::string sortFilterKey(const std::string& prefix, int id);
    static std::string sortFilterKey(const std::string& prefix, int id, int second);
    void saveSortFilter(const std::string& prefix, const std::string& text, int id);
    void saveSortFilter(const std::string& prefix, const std::string& text, int id, int second);
    std::string loadSortFilter(const std::string& prefix, int id) const;
    std::string loadSortFilter(const std::string& prefix, int id, int second) const;
    // Empties the unit sort settings of the scenes 2100, 4600, 2400, 2310,
    // 2320 and 2200 (second number 0, then 1), in one grouped write.
    void resetSortFilters();
    // The twelve names resetSortFilters empties, in its order.
    static std::vector<std::string> resetSortFilterNames();

    void clear();

private:
    LocalSaveData() = default;
    // The account store's name and snapshot into the copy; true when it held a name.
    bool readKeyChain();

    std::string _userID;
    std::string _contactID;
    std::string _handleName;
    int _modelChangeCnt = 0;
    std::string _titleInfo;
};
