#include "player/LocalSaveData.h"

#include <climits>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "base/Log.h"
#include "constants/SaveKeys.h"
#include "master/MstVersionStore.h"
#include "master/ResourceVersionMstList.h"
#include "player/HomeCustomizeInfo.h"
#include "player/UserConfigInfo.h"
#include "player/UserInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "common/CommonUtils.h"
#include "common/SaveUtils.h"

using Format = LocalSaveData::Format;

namespace {

const char* const kTag = "LocalSaveData";

// The scenes whose unit sort settings a new account starts without.
const int kResetSortScenes[] = {2100, 4600, 2400, 2310, 2320, 2200};

// --- value formats ------------------------------------------------------------

std::string flagText(bool value) { return value ? SAVE_VALUE_VALID : SAVE_VALUE_INVALID; }

bool readFlag(const char* name) { return SaveUtils::loadUserDefaults(name) == SAVE_VALUE_VALID; }

int readInt(const char* name) { return text_numbers::readInt(SaveUtils::loadUserDefaults(name)); }

template <class T>
std::string trailingList(const std::vector<T>& items) {
    std::string text;
    for (const T& item : items) {
        if constexpr (std::is_same_v<T, std::string>) {
            text += item;
        } else {
            text += std::to_string(item);
        }
        text += ",";
    }
    return text;
}

// Items each followed by ",". Empty items stay (an MD5 may be empty, and the
// three redownload lists go by position); only the piece after the last ","
// goes when it is empty.
std::vector<std::string> readTrailingList(const char* name) {
    const std::string text = SaveUtils::loadUserDefaults(name);
    if (text.empty()) return {};
    std::vector<std::string> items = CommonUtils::split(text, ",");
    if (!items.empty() && items.back().empty()) items.pop_back();
    return items;
}

std::vector<int> readTrailingIntList(const char* name) {
    std::vector<int> ids;
    for (const std::string& item : readTrailingList(name)) ids.push_back(text_numbers::readInt(item));
    return ids;
}

bool storeReady(const char* what) {
    if (isUserDefaultsReady()) return true;
    ENGINE_LOGW(kTag, "%s before the store is ready: nothing done", what);
    return false;
}

}  // namespace

const std::vector<LocalSaveData::KeyRow>& LocalSaveData::keyTable() {
    static const std::vector<KeyRow> table = {
        {SAVE_KEY_PARENT_RESOURCE_VERSION, Format::Integer, false},
        {SAVE_KEY_PARENT_MST_VERSION, Format::Integer, false},
        {SAVE_KEY_USER_ID, Format::Text, false},
        {SAVE_KEY_CONTACT_ID, Format::Text, false},
        {SAVE_KEY_MODEL_CHANGE_CNT, Format::Integer, false},
        {SAVE_KEY_DUNGEON_EVENT_STATE, Format::Text, false},
        {SAVE_KEY_DATA_RECOVERY, Format::Flag, false},
        {SAVE_KEY_PAUSE, Format::Flag, false},
        {SAVE_KEY_MOVIE_PLAY, Format::Flag, false},
        {SAVE_KEY_ARENA_RETIRE, Format::Flag, false},
        {SAVE_KEY_LOGIN_ERROR, Format::Integer, false},
        {SAVE_KEY_LOGIN_STATE, Format::Integer, false},
        {SAVE_KEY_DEVICE_TRANSFER, Format::Integer, false},
        {SAVE_KEY_FRIEND_ID, Format::Text, false},
        {SAVE_KEY_HOME_CUSTOMIZE, Format::Text, false},
        {SAVE_KEY_GAME_CONFIG, Format::Text, false},
        {SAVE_KEY_FRIEND_LIST_LAST_ACCESS, Format::Text, false},
        {SAVE_KEY_FOLLOWER_LIST_LAST_ACCESS, Format::Text, false},
        {SAVE_KEY_UNIT_IMG_TYPE_SAVE_KEY, Format::Text, false},
        {SAVE_KEY_APPEAR_DUNGEON, Format::IntList, false},
        {SAVE_KEY_REDOWNLOAD_RESOURCE_ID, Format::IntListTrailing, false},
        {SAVE_KEY_REDOWNLOAD_RESOURCE_MD5, Format::TextListTrailing, false},
        {SAVE_KEY_REDOWNLOAD_RESOURCE_SIZE, Format::IntListTrailing, false},
        {SAVE_PREFIX_UNIT_SORT_FILTER_KEY, Format::Text, true},
        {SAVE_PREFIX_FRIEND_SORT_FILTER_KEY, Format::Text, true},
        {SAVE_PREFIX_SORT_UNIT_DICT_KEY, Format::Text, true},
        {SAVE_PREFIX_SORT_ARMS_DICT_KEY, Format::Text, true},
        {SAVE_PREFIX_SORT_ITEM_DICT_KEY, Format::Text, true},
        {SAVE_PREFIX_SORT_SPHERE_DICT_KEY, Format::Text, true},
        {SAVE_PREFIX_SORT_XQB_DICT_KEY, Format::Text, true},
        {SAVE_PREFIX_TITLE_SORT_FILTER_KEY, Format::Text, true},
        {SAVE_PREFIX_ITEM_SORT_FILTER_KEY, Format::Text, true},
        {SAVE_PREFIX_SPHERE_SORT_FILTER_KEY, Format::Text, true},
        {SAVE_KEY_UNUSED_ARMS_SORT_FILTER_KEY, Format::Text, true},
    };
    return table;
}

namespace {
bool g_userDefaultsReady = false;
}  // namespace

void setUserDefaultsReady(bool ready) { g_userDefaultsReady = ready; }

bool isUserDefaultsReady() { return g_userDefaultsReady; }

namespace resource_check {

void finishInstall() {
    LocalSaveData::shared()->saveParentResourceVersion();
    DownloadResourceList::shared()->removeAllObjects();
    ResourceVersionMstList::shared()->removeAllObjects();
}

}  // namespace resource_check

LocalSaveData* LocalSaveData::shared() {
    static LocalSaveData* instance = new LocalSaveData();
    return instance;
}

void LocalSaveData::saveParentResourceVersion() {
    SaveUtils::saveUserDefaults(SAVE_KEY_PARENT_RESOURCE_VERSION,
                                std::to_string(ResourceVersionMstList::shared()->getParentResourceVersion()));
}

void LocalSaveData::loadParentResourceVersion() {
    ResourceVersionMstList::shared()->setParentResourceVersion(
        text_numbers::readInt(SaveUtils::loadUserDefaults(SAVE_KEY_PARENT_RESOURCE_VERSION)));
}

void LocalSaveData::saveParentMstVersion() { mst_version_store::saveParentMstVersion(); }

void LocalSaveData::loadParentMstVersion() { mst_version_store::loadParentMstVersion(); }

void LocalSaveData::loadMstFileVersions() { mst_version_store::loadMstFileVersions(); }

// --- flags ------------------------------------------------------------------

void LocalSaveData::setDataRecovery(bool v) { SaveUtils::saveUserDefaults(SAVE_KEY_DATA_RECOVERY, flagText(v)); }
bool LocalSaveData::isDataRecovery() const { return readFlag(SAVE_KEY_DATA_RECOVERY); }
void LocalSaveData::setPause(bool v) { SaveUtils::saveUserDefaults(SAVE_KEY_PAUSE, flagText(v)); }
bool LocalSaveData::isPause() const { return readFlag(SAVE_KEY_PAUSE); }
void LocalSaveData::setMoviePlay(bool v) { SaveUtils::saveUserDefaults(SAVE_KEY_MOVIE_PLAY, flagText(v)); }
bool LocalSaveData::isMoviePlay() const { return readFlag(SAVE_KEY_MOVIE_PLAY); }
void LocalSaveData::setArenaRetire(bool v) { SaveUtils::saveUserDefaults(SAVE_KEY_ARENA_RETIRE, flagText(v)); }
bool LocalSaveData::isArenaRetire() const { return readFlag(SAVE_KEY_ARENA_RETIRE); }

// --- counters and states -----------------------------------------------------

int LocalSaveData::getLoginError() const { return readInt(SAVE_KEY_LOGIN_ERROR); }
void LocalSaveData::setLoginError(int v) { SaveUtils::saveUserDefaults(SAVE_KEY_LOGIN_ERROR, std::to_string(v)); }
void LocalSaveData::incLoginError() {
    // The stored text can say anything; a count at int's top stays there.
    const int count = getLoginError();
    setLoginError(count < INT_MAX ? count + 1 : INT_MAX);
}
void LocalSaveData::setLoginState(int v) { SaveUtils::saveUserDefaults(SAVE_KEY_LOGIN_STATE, std::to_string(v)); }
int LocalSaveData::getLoginState() const { return readInt(SAVE_KEY_LOGIN_STATE); }
void LocalSaveData::setDeviceTransfer(int v) {
    SaveUtils::saveUserDefaults(SAVE_KEY_DEVICE_TRANSFER, std::to_string(v));
}
int LocalSaveData::getDeviceTransfer() const { return readInt(SAVE_KEY_DEVICE_TRANSFER); }

// --- texts ------------------------------------------------------------------

void LocalSaveData::saveFriendID(const std::string& v) { SaveUtils::saveUserDefaults(SAVE_KEY_FRIEND_ID, v); }

int LocalSaveData::hashFriendId(const std::string& friendId) {
    uint32_t hash = 0;
    for (char c : friendId) hash = hash * 31u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    return static_cast<int32_t>(hash);
}

// --- setting groups -----------------------------------------------------------

namespace {

// The "game_config" items in their stored order.
struct ConfigItem {
    const char* key;
    int (UserConfigInfo::*get)() const;
    void (UserConfigInfo::*set)(int);
};

const ConfigItem kGameConfig[] = {
    {SAVE_PAIR_GAME_CONFIG_BGM_VOL, &UserConfigInfo::getBgmVol, &UserConfigInfo::setBgmVol},
    {SAVE_PAIR_GAME_CONFIG_SE_VOL, &UserConfigInfo::getSeVol, &UserConfigInfo::setSeVol},
    {SAVE_PAIR_GAME_CONFIG_QB_CUTIN, &UserConfigInfo::getQBCutIn, &UserConfigInfo::setQBCutIn},
    {SAVE_PAIR_GAME_CONFIG_QB_DETAIL, &UserConfigInfo::getQBDetail, &UserConfigInfo::setQBDetail},
    {SAVE_PAIR_GAME_CONFIG_XQB_CUTIN, &UserConfigInfo::getXQBCutIn, &UserConfigInfo::setXQBCutIn},
    {SAVE_PAIR_GAME_CONFIG_PARTY_BATTLE_EFFECT, &UserConfigInfo::getPartyBattleEffect,
     &UserConfigInfo::setPartyBattleEffect},
    {SAVE_PAIR_GAME_CONFIG_ENEMY_BATTLE_EFFECT, &UserConfigInfo::getEnemyBattleEffect,
     &UserConfigInfo::setEnemyBattleEffect},
    {SAVE_PAIR_GAME_CONFIG_BACKGROUND_EFFECT, &UserConfigInfo::getBackGroundEffect,
     &UserConfigInfo::setBackGroundEffect},
    {SAVE_PAIR_GAME_CONFIG_AUTO_BATTLE, &UserConfigInfo::getAutoBattle, &UserConfigInfo::setAutoBattle},
    {SAVE_PAIR_GAME_CONFIG_AUTO_MODE_BTN, &UserConfigInfo::getAutoModeButton, &UserConfigInfo::setAutoModeButton},
    {SAVE_PAIR_GAME_CONFIG_AUTO_QB, &UserConfigInfo::getAutoQB, &UserConfigInfo::setAutoQB},
    {SAVE_PAIR_GAME_CONFIG_AUTO_SQB, &UserConfigInfo::getAutoSQB, &UserConfigInfo::setAutoSQB},
    {SAVE_PAIR_GAME_CONFIG_AUTO_OPEN_TREASURE, &UserConfigInfo::getAutoOpenTreasure,
     &UserConfigInfo::setAutoOpenTreasure},
    {SAVE_PAIR_GAME_CONFIG_DROP_ITEM_DISP, &UserConfigInfo::getDropItemDisp, &UserConfigInfo::setDropItemDisp},
    {SAVE_PAIR_GAME_CONFIG_DRAW_SPARK_DISP, &UserConfigInfo::getDrawSparkDisp, &UserConfigInfo::setDrawSparkDisp},
    {SAVE_PAIR_GAME_CONFIG_MIRN_WISP_LOW_MODE, &UserConfigInfo::getMirnWispLowMode,
     &UserConfigInfo::setMirnWispLowMode},
    {SAVE_PAIR_GAME_CONFIG_GROWTH_PUSH, &UserConfigInfo::getGrowthPushMode, &UserConfigInfo::setGrowthPushMode},
};

std::string number(long long v) { return std::to_string(v); }

}  // namespace

void LocalSaveData::saveGameConfig() {
    const UserConfigInfo* config = UserConfigInfo::shared();
    std::string text;
    for (const ConfigItem& item : kGameConfig) text += groupPair(item.key, number((config->*item.get)()));
    SaveUtils::saveUserDefaults(SAVE_KEY_GAME_CONFIG, text);
}

void LocalSaveData::loadGameConfig() {
    UserConfigInfo* config = UserConfigInfo::shared();
    forEachGroupPair(SaveUtils::loadUserDefaults(SAVE_KEY_GAME_CONFIG),
                     [config](const std::string& key, const std::string& value) {
                         for (const ConfigItem& item : kGameConfig) {
                             if (key == item.key) {
                                 (config->*item.set)(text_numbers::readInt(value));
                                 return;
                             }
                         }
                     });
}

void LocalSaveData::saveHomeCustomize() {
    const HomeCustomizeInfo* home = HomeCustomizeInfo::shared();
    const UserState* state = UserState::shared();
    const int homeType = state->isHomeTypeHeroine() ? 2 : state->isHomeTypeHeroMeetHeroine() ? 3 : 1;
    std::string text;
    const auto pair = [&text](const char* key, const std::string& value) { text += groupPair(key, value); };
    pair(SAVE_PAIR_HOME_HASH_FRIEND_ID, number(hashFriendId(UserInfo::shared()->getFriendID())));
    pair(SAVE_PAIR_HOME_DISPLAY_PARTY, number(home->getDisplayParty()));
    pair(SAVE_PAIR_HOME_DISPLAY_BANNER, number(home->getDisplayBanner()));
    pair(SAVE_PAIR_HOME_DISPLAY_BOARD, number(home->getDisplayBoard()));
    pair(SAVE_PAIR_HOME_REEL_ROTATE, number(home->getReelRotate()));
    pair(SAVE_PAIR_HOME_COLOR_FRAME, number(home->getFrameColor()));
    pair(SAVE_PAIR_HOME_BACK_UNIT_ID_HERO, number(home->getBackUnitID(1)));
    pair(SAVE_PAIR_HOME_BACK_USER_UNIT_ID_HERO, home->getBackUserUnitID(1));
    pair(SAVE_PAIR_HOME_BACK_UNIT_ID_HEROINE, number(home->getBackUnitID(2)));
    pair(SAVE_PAIR_HOME_BACK_USER_UNIT_ID_HEROINE, home->getBackUserUnitID(2));
    pair(SAVE_PAIR_HOME_LAST_MISSION_ID_HERO, number(state->heroHomeBgMissionID));
    pair(SAVE_PAIR_HOME_LAST_MISSION_ID_HEROINE, number(state->heroineHomeBgMissionID));
    pair(SAVE_PAIR_HOME_HOME_TYPE, number(homeType));
    SaveUtils::saveUserDefaults(SAVE_KEY_HOME_CUSTOMIZE, text);
}

void LocalSaveData::loadHomeCustomize() {
    HomeCustomizeInfo* home = HomeCustomizeInfo::shared();
    UserState* state = UserState::shared();
    const int current = hashFriendId(UserInfo::shared()->getFriendID());
    bool sameAccount = false;
    forEachGroupPair(loadHomeCustomizeText(), [&](const std::string& key, const std::string& value) {
        const int n = text_numbers::readInt(value);
        if (key == SAVE_PAIR_HOME_HASH_FRIEND_ID) {
            home->setFriendIdHash(n);
            sameAccount = n == current;
        } else if (key == SAVE_PAIR_HOME_DISPLAY_PARTY) {
            home->setDisplayParty(n != 0);
        } else if (key == SAVE_PAIR_HOME_DISPLAY_BANNER) {
            home->setDisplayBanner(n != 0);
        } else if (key == SAVE_PAIR_HOME_DISPLAY_BOARD) {
            home->setDisplayBoard(n != 0);
        } else if (key == SAVE_PAIR_HOME_REEL_ROTATE) {
            home->setReelRotate(n != 0);
        } else if (key == SAVE_PAIR_HOME_COLOR_FRAME) {
            home->setFrameColor(n);
        } else if (key == SAVE_PAIR_HOME_HOME_TYPE) {
            int type = 1;
            if (sameAccount) {
                const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
                type = n;
                if ((type == 3 && !switches->isOpenHeroMeetHeroine()) || (type == 2 && !switches->isOpenHeroine()))
                    type = 1;
            }
            state->setHomeType(type);
            state->setFunctionType(type == 2 ? 2 : 1);
        } else if (!sameAccount) {
            // Another account's units and missions stay out.
        } else if (key == SAVE_PAIR_HOME_BACK_UNIT_ID_HERO) {
            home->setBackUnitID(1, n);
        } else if (key == SAVE_PAIR_HOME_BACK_USER_UNIT_ID_HERO) {
            home->setBackUserUnitID(1, value);
        } else if (key == SAVE_PAIR_HOME_BACK_UNIT_ID_HEROINE) {
            home->setBackUnitID(2, n);
        } else if (key == SAVE_PAIR_HOME_BACK_USER_UNIT_ID_HEROINE) {
            home->setBackUserUnitID(2, value);
        } else if (key == SAVE_PAIR_HOME_LAST_MISSION_ID_HERO) {
            state->heroHomeBgMissionID = n;
        } else if (key == SAVE_PAIR_HOME_LAST_MISSION_ID_HEROINE) {
            state->heroineHomeBgMissionID = n;
        }
    });
}

std::string LocalSaveData::loadHomeCustomizeText() const { return SaveUtils::loadUserDefaults(SAVE_KEY_HOME_CUSTOMIZE); }
std::string LocalSaveData::loadFriendID() const { return SaveUtils::loadUserDefaults(SAVE_KEY_FRIEND_ID); }
void LocalSaveData::saveFriendListLastAccess(const std::string& v) {
    SaveUtils::saveUserDefaults(SAVE_KEY_FRIEND_LIST_LAST_ACCESS, v);
}
std::string LocalSaveData::loadFriendListLastAccess() const {
    return SaveUtils::loadUserDefaults(SAVE_KEY_FRIEND_LIST_LAST_ACCESS);
}
void LocalSaveData::saveFollowerListLastAccess(const std::string& v) {
    SaveUtils::saveUserDefaults(SAVE_KEY_FOLLOWER_LIST_LAST_ACCESS, v);
}
std::string LocalSaveData::loadFollowerListLastAccess() const {
    return SaveUtils::loadUserDefaults(SAVE_KEY_FOLLOWER_LIST_LAST_ACCESS);
}
void LocalSaveData::saveUnitImgType(const std::string& v) {
    SaveUtils::saveUserDefaults(SAVE_KEY_UNIT_IMG_TYPE_SAVE_KEY, v);
}
std::string LocalSaveData::loadUnitImgType() const { return SaveUtils::loadUserDefaults(SAVE_KEY_UNIT_IMG_TYPE_SAVE_KEY); }

void LocalSaveData::saveDungeonEventState(const std::string& first, const std::string& second,
                                          const std::string& third) {
    SaveUtils::saveUserDefaults(SAVE_KEY_DUNGEON_EVENT_STATE, first + "," + second + "," + third);
}

std::string LocalSaveData::loadDungeonEventState() const {
    return SaveUtils::loadUserDefaults(SAVE_KEY_DUNGEON_EVENT_STATE);
}

bool LocalSaveData::isDungeonEventRunning(const std::string& state) {
    const std::vector<std::string> items = CommonUtils::split(state, ",");
    return items.size() >= 3 && items[2] == "init";
}

// --- lists ------------------------------------------------------------------

void LocalSaveData::saveAppearDungeons(const std::vector<int>& ids) {
    if (ids.empty()) return;
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += ",";
        text += std::to_string(ids[i]);
    }
    SaveUtils::saveUserDefaults(SAVE_KEY_APPEAR_DUNGEON, text);
}

void LocalSaveData::loadAppearDungeons(std::vector<int>& ids) const {
    for (int id : CommonUtils::parseIntList(SaveUtils::loadUserDefaults(SAVE_KEY_APPEAR_DUNGEON), ",")) {
        ids.push_back(id);
    }
}

void LocalSaveData::saveRedownloadResources(const std::vector<int>& ids, const std::vector<std::string>& md5s,
                                            const std::vector<int>& sizes) {
    if (!storeReady("saveRedownloadResources")) return;
    SaveUtils::saveUserDefaultsGroup({{SAVE_KEY_REDOWNLOAD_RESOURCE_ID, trailingList(ids)},
                                      {SAVE_KEY_REDOWNLOAD_RESOURCE_MD5, trailingList(md5s)},
                                      {SAVE_KEY_REDOWNLOAD_RESOURCE_SIZE, trailingList(sizes)}});
}

void LocalSaveData::saveRedownloadResourceIDs(const std::vector<int>& ids) {
    if (storeReady("saveRedownloadResourceIDs"))
        SaveUtils::saveUserDefaults(SAVE_KEY_REDOWNLOAD_RESOURCE_ID, trailingList(ids));
}

void LocalSaveData::loadRedownloadResourceIDs(std::vector<int>& ids) const {
    ids.clear();
    if (storeReady("loadRedownloadResourceIDs")) ids = readTrailingIntList(SAVE_KEY_REDOWNLOAD_RESOURCE_ID);
}

void LocalSaveData::saveRedownloadResourceMD5s(const std::vector<std::string>& md5s) {
    if (storeReady("saveRedownloadResourceMD5s"))
        SaveUtils::saveUserDefaults(SAVE_KEY_REDOWNLOAD_RESOURCE_MD5, trailingList(md5s));
}

void LocalSaveData::loadRedownloadResourceMD5s(std::vector<std::string>& md5s) const {
    md5s.clear();
    if (storeReady("loadRedownloadResourceMD5s")) md5s = readTrailingList(SAVE_KEY_REDOWNLOAD_RESOURCE_MD5);
}

void LocalSaveData::saveRedownloadResourceSizes(const std::vector<int>& sizes) {
    if (storeReady("saveRedownloadResourceSizes"))
        SaveUtils::saveUserDefaults(SAVE_KEY_REDOWNLOAD_RESOURCE_SIZE, trailingList(sizes));
}

void LocalSaveData::loadRedownloadResourceSizes(std::vector<int>& sizes) const {
    sizes.clear();
    if (storeReady("loadRedownloadResourceSizes")) sizes = readTrailingIntList(SAVE_KEY_REDOWNLOAD_RESOURCE_SIZE);
}

// --- sort and filter settings -------------------------------------------------

std::string LocalSaveData::sortFilterKey(const std::string& prefix, int id) { return prefix + std::to_string(id); }

std::string LocalSaveData::sortFilterKey(const std::string& prefix, int id, int second) {
    return sortFilterKey(prefix, id) + "_" + std::to_string(second);
}

void LocalSaveData::saveSortFilter(const std::string& prefix, const std::string& text, int id) {
    SaveUtils::saveUserDefaults(sortFilterKey(prefix, id), text);
}

void LocalSaveData::saveSortFilter(const std::string& prefix, const std::string& text, int id, int second) {
    SaveUtils::saveUserDefaults(sortFilterKey(prefix, id, second), text);
}

std::string LocalSaveData::loadSortFilter(const std::string& prefix, int id) const {
    return SaveUtils::loadUserDefaults(sortFilterKey(prefix, id));
}

std::string LocalSaveData::loadSortFilter(const std::string& prefix, int id, int second) const {
    return SaveUtils::loadUserDefaults(sortFilterKey(prefix, id, second));
}

std::vector<std::string> LocalSaveData::resetSortFilterNames() {
    std::vector<std::string> names;
    for (int scene : kResetSortScenes) {
        for (int second : {0, 1}) names.push_back(sortFilterKey(SAVE_PREFIX_UNIT_SORT_FILTER_KEY, scene, second));
    }
    return names;
}

void LocalSaveData::resetSortFilters() {
    SaveUtils::NameValues values;
    for (const std::string& name : resetSortFilterNames()) values.emplace_back(name, std::string());
    SaveUtils::saveUserDefaultsGroup(values);
}

void LocalSaveData::clear() {
    *this = LocalSaveData();
}
