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

// Every value stored under a fixed name or a prefix, one row each, in the
// key table's order: X(access, format, name, save, load). The row is the one
// statement of its name's format (LocalSaveData::Format, the rules in
// player/LocalSaveFormats.h): the accessors the list makes take their types
// and their bodies from it, and the hand-written ones use its rule.
//   Plain     both accessors, straight through the format
//   Ready     list accessors that do nothing before isUserDefaultsReady()
//             (a load then gives no items); a load replaces the caller's list
//   Append    list accessors: an empty list leaves the stored one; a load
//             appends to the caller's list
//   LoadOnly  the load; the save is written by hand
//   Manual    both written by hand (the names say who reads and writes it)
//   Prefix    as Manual, and a number follows the name
// Of the less obvious names: "data_recovery", mission battle data may be
// restored; "movie_play", the opening movie was seen; "arena_retire", an
// arena battle was left unsettled; "appear_dungeon", the dungeons already
// shown; the three redownload lists, the resource files to install again,
// go by position (saveRedownloadResources writes them together).
#define TV2_LOCAL_SAVE_KEYS(X)                                                                                     \
    X(Manual, Integer, SAVE_KEY_PARENT_RESOURCE_VERSION, saveParentResourceVersion, loadParentResourceVersion)    \
    X(Manual, Integer, SAVE_KEY_PARENT_MST_VERSION, saveParentMstVersion, loadParentMstVersion)                   \
    X(Manual, Text, SAVE_KEY_USER_ID, saveAccountKeys, loadAccountKeys)                                          \
    X(Manual, Text, SAVE_KEY_CONTACT_ID, saveAccountKeys, loadAccountKeys)                                       \
    X(Manual, Integer, SAVE_KEY_MODEL_CHANGE_CNT, saveAccountKeys, loadAccountKeys)                              \
    X(LoadOnly, Text, SAVE_KEY_DUNGEON_EVENT_STATE, saveDungeonEventState, loadDungeonEventState)                \
    X(Plain, Flag, SAVE_KEY_DATA_RECOVERY, setDataRecovery, isDataRecovery)                                      \
    X(Plain, Flag, SAVE_KEY_PAUSE, setPause, isPause)                                                            \
    X(Plain, Flag, SAVE_KEY_MOVIE_PLAY, setMoviePlay, isMoviePlay)                                               \
    X(Plain, Flag, SAVE_KEY_ARENA_RETIRE, setArenaRetire, isArenaRetire)                                         \
    X(Plain, Integer, SAVE_KEY_LOGIN_ERROR, setLoginError, getLoginError)                                        \
    X(Plain, Integer, SAVE_KEY_LOGIN_STATE, setLoginState, getLoginState)                                        \
    X(Plain, Integer, SAVE_KEY_DEVICE_TRANSFER, setDeviceTransfer, getDeviceTransfer)                            \
    X(Plain, Text, SAVE_KEY_FRIEND_ID, saveFriendID, loadFriendID)                                               \
    X(LoadOnly, Text, SAVE_KEY_HOME_CUSTOMIZE, saveHomeCustomize, loadHomeCustomizeText)                         \
    X(Manual, Text, SAVE_KEY_GAME_CONFIG, saveGameConfig, loadGameConfig)                                        \
    X(Plain, Text, SAVE_KEY_FRIEND_LIST_LAST_ACCESS, saveFriendListLastAccess, loadFriendListLastAccess)         \
    X(Plain, Text, SAVE_KEY_FOLLOWER_LIST_LAST_ACCESS, saveFollowerListLastAccess, loadFollowerListLastAccess)   \
    X(Plain, Text, SAVE_KEY_UNIT_IMG_TYPE_SAVE_KEY, saveUnitImgType, loadUnitImgType)                            \
    X(Append, IntList, SAVE_KEY_APPEAR_DUNGEON, saveAppearDungeons, loadAppearDungeons)                          \
    X(Ready, IntListTrailing, SAVE_KEY_REDOWNLOAD_RESOURCE_ID, saveRedownloadResourceIDs, loadRedownloadResourceIDs) \
    X(Ready, TextListTrailing, SAVE_KEY_REDOWNLOAD_RESOURCE_MD5, saveRedownloadResourceMD5s,                     \
      loadRedownloadResourceMD5s)                                                                               \
    X(Ready, IntListTrailing, SAVE_KEY_REDOWNLOAD_RESOURCE_SIZE, saveRedownloadResourceSizes,                    \
      loadRedownloadResourceSizes)                                                                              \
    X(Prefix, Text, SAVE_PREFIX_UNIT_SORT_FILTER_KEY, saveSortFilter, loadSortFilter)                            \
    X(Prefix, Text, SAVE_PREFIX_FRIEND_SORT_FILTER_KEY, saveSortFilter, loadSortFilter)                          \
    X(Prefix, Text, SAVE_PREFIX_SORT_UNIT_DICT_KEY, saveSortFilter, loadSortFilter)                              \
    X(Prefix, Text, SAVE_PREFIX_SORT_ARMS_DICT_KEY, saveSortFilter, loadSortFilter)                              \
    X(Prefix, Text, SAVE_PREFIX_SORT_ITEM_DICT_KEY, saveSortFilter, loadSortFilter)                              \
    X(Prefix, Text, SAVE_PREFIX_SORT_SPHERE_DICT_KEY, saveSortFilter, loadSortFilter)                            \
    X(Prefix, Text, SAVE_PREFIX_SORT_XQB_DICT_KEY, saveSortFilter, loadSortFilter)                               \
    X(Prefix, Text, SAVE_PREFIX_TITLE_SORT_FILTER_KEY, saveSortFilter, loadSortFilter)                           \
    X(Prefix, Text, SAVE_PREFIX_ITEM_SORT_FILTER_KEY, saveSortFilter, loadSortFilter)                            \
    X(Prefix, Text, SAVE_PREFIX_SPHERE_SORT_FILTER_KEY, saveSortFilter, loadSortFilter)                          \
    X(Prefix, Text, SAVE_KEY_UNUSED_ARMS_SORT_FILTER_KEY, saveSortFilter, loadSortFilter)                       \
    X(Manual, Text, SAVE_KEY_BOOK_CONFIG, saveBookConfig, loadBookConfig)                                        \
    X(Prefix, Text, SAVE_PREFIX_MISSION_REPEAT_GROUP, saveMissionRepeatGroup, loadMissionRepeatGroup)            \
    X(Manual, Text, SAVE_KEY_MISSION_REPEAT_NAME, saveMissionRepeatNames, loadMissionRepeatNames)

// The accessor signatures of each format: a save takes `value`, a scalar
// load returns it, a list load fills `value`.
#define TV2_LOCAL_SAVE_SAVE_Flag(fn) void fn(bool value)
#define TV2_LOCAL_SAVE_LOAD_Flag(fn) bool fn() const
#define TV2_LOCAL_SAVE_SAVE_Integer(fn) void fn(int value)
#define TV2_LOCAL_SAVE_LOAD_Integer(fn) int fn() const
#define TV2_LOCAL_SAVE_SAVE_Text(fn) void fn(const std::string& value)
#define TV2_LOCAL_SAVE_LOAD_Text(fn) std::string fn() const
#define TV2_LOCAL_SAVE_SAVE_IntList(fn) void fn(const std::vector<int>& value)
#define TV2_LOCAL_SAVE_LOAD_IntList(fn) void fn(std::vector<int>& value) const
#define TV2_LOCAL_SAVE_SAVE_IntListTrailing(fn) TV2_LOCAL_SAVE_SAVE_IntList(fn)
#define TV2_LOCAL_SAVE_LOAD_IntListTrailing(fn) TV2_LOCAL_SAVE_LOAD_IntList(fn)
#define TV2_LOCAL_SAVE_SAVE_TextListTrailing(fn) void fn(const std::vector<std::string>& value)
#define TV2_LOCAL_SAVE_LOAD_TextListTrailing(fn) void fn(std::vector<std::string>& value) const

// The values the game keeps on the device between runs, and the in-memory
// copy of the backed-up account (user id, contact id, handle name,
// model-change count, title information). The account is backed up in the
// account store (with the key-value store's fallback keys) and comes back
// from there at launch; the parent versions live in the key-value store.
// Main thread only.
//
// Every stored value has one row in keyTable(), made from
// TV2_LOCAL_SAVE_KEYS: its name and its format, which fixes how it is
// written and what an absent or malformed text reads as.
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
        const char* save;  // the accessors that write and read it
        const char* load;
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
    // forEachGroupPair over the text stored under a name.
    static void loadSettingGroup(const std::string& name, const PairHandler& handler);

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

    // --- the accessors of the key list's Plain, Ready, Append and LoadOnly rows ---
#define TV2_LOCAL_SAVE_DECLARE(access, format, name, save, load) TV2_LOCAL_SAVE_DECLARE_##access(format, save, load)
#define TV2_LOCAL_SAVE_DECLARE_Plain(format, save, load) \
    TV2_LOCAL_SAVE_SAVE_##format(save);                  \
    TV2_LOCAL_SAVE_LOAD_##format(load);
#define TV2_LOCAL_SAVE_DECLARE_Ready(format, save, load) TV2_LOCAL_SAVE_DECLARE_Plain(format, save, load)
#define TV2_LOCAL_SAVE_DECLARE_Append(format, save, load) TV2_LOCAL_SAVE_DECLARE_Plain(format, save, load)
#define TV2_LOCAL_SAVE_DECLARE_LoadOnly(format, save, load) TV2_LOCAL_SAVE_LOAD_##format(load);
#define TV2_LOCAL_SAVE_DECLARE_Manual(format, save, load)
#define TV2_LOCAL_SAVE_DECLARE_Prefix(format, save, load)
    TV2_LOCAL_SAVE_KEYS(TV2_LOCAL_SAVE_DECLARE)
#undef TV2_LOCAL_SAVE_DECLARE
#undef TV2_LOCAL_SAVE_DECLARE_Plain
#undef TV2_LOCAL_SAVE_DECLARE_Ready
#undef TV2_LOCAL_SAVE_DECLARE_Append
#undef TV2_LOCAL_SAVE_DECLARE_LoadOnly
#undef TV2_LOCAL_SAVE_DECLARE_Manual
#undef TV2_LOCAL_SAVE_DECLARE_Prefix

    // --- counters ---
    // One more login error, staying at INT_MAX once there.
    void incLoginError();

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
    // The "book_config" group: BookConfigInfo's book-complete-effect list.
    void saveBookConfig();
    void loadBookConfig();
    // "mission_repeat_group" + slot: the fifteen repetition settings of
    // MissionRepeatConfigInfo; the sell filters as "id=flag" joined with ";"
    // by ascending id. Loading sets every stored item through its setter
    // (flags true for any non-zero number); an absent group changes nothing.
    void saveMissionRepeatGroup(int slot);
    void loadMissionRepeatGroup(int slot);
    // "mission_repeat_name": each slot name followed by ",", with "%" and ","
    // percent-encoded so a name holding "," stays one name; names stored
    // before the encoding read as they were. An absent text changes nothing.
    void saveMissionRepeatNames();
    void loadMissionRepeatNames();
    static std::string missionRepeatGroupKey(int slot);

    // --- texts ---
    // Each byte (signed) into hash * 31 + byte, wrapping in 32 bits.
    static int hashFriendId(const std::string& friendId);
    // "dungeon_event_state": the three values joined with ",".
    void saveDungeonEventState(const std::string& first, const std::string& second, const std::string& third);
    // A dungeon event runs when the third item of the state text is "init";
    // a text of fewer than three items is no running event.
    static bool isDungeonEventRunning(const std::string& state);

    // --- lists ---
    // The three redownload lists in one grouped write (before
    // isUserDefaultsReady() nothing is written).
    void saveRedownloadResources(const std::vector<int>& ids, const std::vector<std::string>& md5s,
                                 const std::vector<int>& sizes);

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
