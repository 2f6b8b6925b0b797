/*
 * Turns the player's local settings into named texts in the store and back. The key list is
 * expanded twice, once into a table of keys and once into the simple accessors; settings that need
 * more work are written by hand. A grouped save reads the live singletons and joins key and value
 * pairs into one text, and the load walks those pairs and calls the matching setters, so a setting
 * the text does not name keeps its current value. Repeat names, dungeon state and sort filters
 * build their own text or key first.
 */
#include "player/LocalSaveData.h"

#include <climits>
#include <cstdint>
#include <map>
#include <type_traits>
#include <vector>

#include "base/Log.h"
#include "constants/SaveKeys.h"
#include "master/MstVersionStore.h"
#include "master/ResourceVersionMstList.h"
#include "player/HomeCustomizeInfo.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/UserBookInfo.h"
#include "player/LocalSaveFormats.h"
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

// Gate for accessors that may run early: on false the caller must leave the store alone, and the
// warning names the accessor that was refused.
bool storeReady(const char* what) {
    if (isUserDefaultsReady()) return true;
    ENGINE_LOGW(kTag, "%s before the store is ready: nothing done", what);
    return false;
}

// What the key list makes of a row (TV2_LOCAL_SAVE_KEYS).
enum class Access { Plain, Ready, Append, LoadOnly, Manual, Prefix };

}  // namespace

// Expands the key list into one row per key. The prefix flag is true just for rows marked Prefix,
// whose name is the start of a key and needs an id appended.
const std::vector<LocalSaveData::KeyRow>& LocalSaveData::keyTable() {
// The # operator turns the accessor names into text, so a row carries them as strings and not as
// something callable.
#define TV2_ROW(access, format, name, save, load) \
    {name, Format::format, Access::access == Access::Prefix, #save, #load},
    // Built once on the first call, so the returned reference stays valid while the program runs.
    static const std::vector<KeyRow> table = {TV2_LOCAL_SAVE_KEYS(TV2_ROW)};
#undef TV2_ROW
    return table;
}

// The accessors of the key list, each a call into its format's rule.
#define TV2_DEFINE(access, format, name, save, load) TV2_DEFINE_##access(format, name, save, load)
// The format's macro supplies the signature and must call its parameter "value", since the body
// uses that name. The same format picks the write rule, so signature and stored form change
// together.
#define TV2_DEFINE_SAVE(format, name, save) \
    TV2_LOCAL_SAVE_SAVE_##format(LocalSaveData::save) { local_save::write##format(name, value); }
// The mirror of the save macro: the read rule is chosen by the same format word, so a row cannot
// be written in one form and read in another.
#define TV2_DEFINE_LOAD(format, name, load) \
    TV2_LOCAL_SAVE_LOAD_##format(LocalSaveData::load) { return local_save::read##format(name); }
// A hand-written accessor the list names: the compiler holds the name to it.
#define TV2_DEFINE_NAMED(fn) static_assert(std::is_member_function_pointer_v<decltype(&LocalSaveData::fn)>);
// Both directions are generated with no readiness gate and no check of the value, so an empty
// value is written too.
#define TV2_DEFINE_Plain(format, name, save, load) \
    TV2_DEFINE_SAVE(format, name, save)            \
    TV2_DEFINE_LOAD(format, name, load)
// The load is generated, while the save has a body written by hand further down and is just
// checked for existence here.
#define TV2_DEFINE_LoadOnly(format, name, save, load) \
    TV2_DEFINE_LOAD(format, name, load)              \
    TV2_DEFINE_NAMED(save)
// Both directions ask storeReady first. The load empties the caller's value before asking, so an
// early call yields an empty value and not whatever the caller passed in.
#define TV2_DEFINE_Ready(format, name, save, load)                     \
    TV2_LOCAL_SAVE_SAVE_##format(LocalSaveData::save) {                \
        if (storeReady(#save)) local_save::write##format(name, value); \
    }                                                                  \
    TV2_LOCAL_SAVE_LOAD_##format(LocalSaveData::load) {                \
        value.clear();                                                 \
        if (storeReady(#load)) value = local_save::read##format(name); \
    }
// Saving an empty value writes nothing, so the stored text stays as it was. Loading adds behind
// what the caller's container already holds; a caller that wants just the stored items must pass
// an empty one.
#define TV2_DEFINE_Append(format, name, save, load)                                    \
    TV2_LOCAL_SAVE_SAVE_##format(LocalSaveData::save) {                                \
        if (!value.empty()) local_save::write##format(name, value);                    \
    }                                                                                  \
    TV2_LOCAL_SAVE_LOAD_##format(LocalSaveData::load) {                                \
        for (const auto& item : local_save::read##format(name)) value.push_back(item); \
    }
// Nothing is generated; a row whose save or load is renamed in the class without the list fails to
// compile.
#define TV2_DEFINE_Manual(format, name, save, load) \
    TV2_DEFINE_NAMED(save)                         \
    TV2_DEFINE_NAMED(load)
// saveSortFilter and loadSortFilter are overloaded: no single member to name.
#define TV2_DEFINE_Prefix(format, name, save, load)
// Expands one set of definitions per row, so a new row of a generated kind needs no code here, as
// long as the class declares its members.
TV2_LOCAL_SAVE_KEYS(TV2_DEFINE)
#undef TV2_DEFINE
#undef TV2_DEFINE_SAVE
#undef TV2_DEFINE_LOAD
#undef TV2_DEFINE_NAMED
#undef TV2_DEFINE_Plain
#undef TV2_DEFINE_LoadOnly
#undef TV2_DEFINE_Ready
#undef TV2_DEFINE_Append
#undef TV2_DEFINE_Manual
#undef TV2_DEFINE_Prefix

namespace {
// Starts false, so the gated accessors do nothing until setUserDefaultsReady(true) is called.
bool g_userDefaultsReady = false;
}  // namespace

void setUserDefaultsReady(bool ready) { g_userDefaultsReady = ready; }

bool isUserDefaultsReady() { return g_userDefaultsReady; }

namespace resource_check {

// The version is taken from ResourceVersionMstList, so it is stored first; the download list and
// the version list are emptied after that.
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
    local_save::writeInteger(SAVE_KEY_PARENT_RESOURCE_VERSION,
                             ResourceVersionMstList::shared()->getParentResourceVersion());
}

// Overwrites the version held by the list with the stored one, the reverse of the save above.
void LocalSaveData::loadParentResourceVersion() {
    ResourceVersionMstList::shared()->setParentResourceVersion(
        local_save::readInteger(SAVE_KEY_PARENT_RESOURCE_VERSION));
}

void LocalSaveData::saveParentMstVersion() { mst_version_store::saveParentMstVersion(); }

void LocalSaveData::loadParentMstVersion() { mst_version_store::loadParentMstVersion(); }

void LocalSaveData::loadMstFileVersions() { mst_version_store::loadMstFileVersions(); }

// --- counters -------------------------------------------------------------------

void LocalSaveData::incLoginError() {
    // The stored text can say anything; a count at int's top stays there.
    const int count = getLoginError();
    // Adding 1 to INT_MAX would overflow a signed int, which is undefined, so the comparison comes
    // before the addition.
    setLoginError(count < INT_MAX ? count + 1 : INT_MAX);
}

// --- texts ------------------------------------------------------------------

int LocalSaveData::hashFriendId(const std::string& friendId) {
    // Unsigned, so a long id wraps around modulo 2^32 instead of overflowing a signed int.
    uint32_t hash = 0;
    // Each step multiplies by 31 and adds the character: "ab" gives 97 * 31 + 98 = 3105. The cast
    // through signed char makes bytes of 128 and above count as negative on platforms with either
    // kind of char, so the hash is the same on all of them.
    for (char c : friendId) hash = hash * 31u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    // The same 32 bits read as signed, so the result can be negative. It is saved with the home
    // settings; a changed formula would make existing saves look like another account's.
    return static_cast<int32_t>(hash);
}

// --- setting groups -----------------------------------------------------------

namespace {

// The "game_config" items in their stored order.
struct ConfigItem {
    const char* key;
    // Member pointers, so one loop can serve every setting; both work on int, and a setting of
    // another type would not fit this table.
    int (UserConfigInfo::*get)() const;
    void (UserConfigInfo::*set)(int);
};

// Row order sets the order in the stored text, while loading matches by key. A setting without a
// row here is neither saved nor restored by the two functions below.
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

// Takes the widest signed type so that ints and bools both fit; a bool becomes "1" or "0".
std::string number(long long v) { return std::to_string(v); }

}  // namespace

void LocalSaveData::saveGameConfig() {
    const UserConfigInfo* config = UserConfigInfo::shared();
    std::string text;
    for (const ConfigItem& item : kGameConfig) text += groupPair(item.key, number((config->*item.get)()));
    // The whole group is one text under one key, so a save replaces all its items together.
    local_save::writeText(SAVE_KEY_GAME_CONFIG, text);
}

void LocalSaveData::loadGameConfig() {
    UserConfigInfo* config = UserConfigInfo::shared();
    // Called for one pair at a time. A key that matches no row falls through the loop and is
    // ignored.
    loadSettingGroup(SAVE_KEY_GAME_CONFIG, [config](const std::string& key, const std::string& value) {
        for (const ConfigItem& item : kGameConfig) {
            if (key == item.key) {
                (config->*item.set)(text_numbers::readInt(value));
                // Leaves just this call of the handler; the remaining pairs are still visited.
                return;
            }
        }
    });
}

void LocalSaveData::saveHomeCustomize() {
    const HomeCustomizeInfo* home = HomeCustomizeInfo::shared();
    const UserState* state = UserState::shared();
    // Three states in one number: 2 for heroine, 3 for hero meeting heroine, 1 for all else. The
    // load reads the same numbers back.
    const int homeType = state->isHomeTypeHeroine() ? 2 : state->isHomeTypeHeroMeetHeroine() ? 3 : 1;
    std::string text;
    const auto pair = [&text](const char* key, const std::string& value) { text += groupPair(key, value); };
    // Written first on purpose: the loader learns from this pair whether the save belongs to the
    // current account, and the home type, unit and mission pairs after it depend on the answer.
    pair(SAVE_PAIR_HOME_HASH_FRIEND_ID, number(hashFriendId(UserInfo::shared()->getFriendID())));
    pair(SAVE_PAIR_HOME_DISPLAY_PARTY, number(home->getDisplayParty()));
    pair(SAVE_PAIR_HOME_DISPLAY_BANNER, number(home->getDisplayBanner()));
    pair(SAVE_PAIR_HOME_DISPLAY_BOARD, number(home->getDisplayBoard()));
    pair(SAVE_PAIR_HOME_REEL_ROTATE, number(home->getReelRotate()));
    pair(SAVE_PAIR_HOME_COLOR_FRAME, number(home->getFrameColor()));
    pair(SAVE_PAIR_HOME_BACK_UNIT_ID_HERO, number(home->getBackUnitID(1)));
    // The user unit id is stored as the text it is, with no number conversion, so defaults such as
    // "-1" return unchanged.
    pair(SAVE_PAIR_HOME_BACK_USER_UNIT_ID_HERO, home->getBackUserUnitID(1));
    pair(SAVE_PAIR_HOME_BACK_UNIT_ID_HEROINE, number(home->getBackUnitID(2)));
    pair(SAVE_PAIR_HOME_BACK_USER_UNIT_ID_HEROINE, home->getBackUserUnitID(2));
    // The mission ids and the home type come from UserState, not from HomeCustomizeInfo, and the
    // load puts them back there.
    pair(SAVE_PAIR_HOME_LAST_MISSION_ID_HERO, number(state->heroHomeBgMissionID));
    pair(SAVE_PAIR_HOME_LAST_MISSION_ID_HEROINE, number(state->heroineHomeBgMissionID));
    pair(SAVE_PAIR_HOME_HOME_TYPE, number(homeType));
    local_save::writeText(SAVE_KEY_HOME_CUSTOMIZE, text);
}

void LocalSaveData::loadHomeCustomize() {
    HomeCustomizeInfo* home = HomeCustomizeInfo::shared();
    UserState* state = UserState::shared();
    // UserInfo must already hold the current friend id when this runs, or the hash is compared
    // with the wrong account's.
    const int current = hashFriendId(UserInfo::shared()->getFriendID());
    // Stays false until the hash pair is met and matches, so a save without that pair is treated
    // as another account's.
    bool sameAccount = false;
    forEachGroupPair(loadHomeCustomizeText(), [&](const std::string& key, const std::string& value) {
        // Converted for each pair, also for those whose value is a text; the user unit branches
        // ignore n and pass the value itself.
        const int n = text_numbers::readInt(value);
        if (key == SAVE_PAIR_HOME_HASH_FRIEND_ID) {
            // Kept even when it differs from the current account's hash, so the stored owner can
            // be read afterwards.
            home->setFriendIdHash(n);
            sameAccount = n == current;
        } else if (key == SAVE_PAIR_HOME_DISPLAY_PARTY) {
            // Panels and frame colour are restored whichever account saved them, which is why
            // these branches stand before the account test.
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
            // Another account's save still sets the home type, but to 1. That is why this branch
            // also precedes the account test.
            int type = 1;
            if (sameAccount) {
                const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
                type = n;
                // A stored mode whose switch is closed now falls back to 1: a saved 3 needs the
                // hero meets heroine switch open, and a saved 2 the heroine switch.
                if ((type == 3 && !switches->isOpenHeroMeetHeroine()) || (type == 2 && !switches->isOpenHeroine()))
                    type = 1;
            }
            state->setHomeType(type);
            // Type 3 shares function type 1 with the hero home; just type 2 gets 2.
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

// Reads the group's text and hands each key and value to the handler, so a caller supplies nothing
// but the matching of keys.
void LocalSaveData::loadSettingGroup(const std::string& name, const PairHandler& handler) {
    forEachGroupPair(local_save::readText(name), handler);
}

void LocalSaveData::saveBookConfig() {
    // A group of a single pair, stored in the same form as the larger ones so the load can use the
    // common path.
    local_save::writeText(SAVE_KEY_BOOK_CONFIG, groupPair(SAVE_PAIR_BOOK_COMPLETE_EFFECT,
                                                          BookConfigInfo::shared()->getBookCompleteEffectList()));
}

void LocalSaveData::loadBookConfig() {
    // The list is passed on as text, unparsed, and any other key is ignored.
    loadSettingGroup(SAVE_KEY_BOOK_CONFIG, [](const std::string& key, const std::string& value) {
        if (key == SAVE_PAIR_BOOK_COMPLETE_EFFECT) BookConfigInfo::shared()->setBookCompleteEffectList(value);
    });
}

namespace {

using RepeatConfig = MissionRepeatConfigInfo;

// One "mission_repeat_group" item: its stored text and how it is restored.
struct RepeatItem {
    const char* key;
    // Plain function pointers: the lambdas that fill them must capture nothing, so the builders
    // below receive the members as template arguments.
    std::string (*get)(const RepeatConfig&);
    void (*set)(RepeatConfig&, const std::string&);
};

// For settings stored as a decimal number. Getter and setter are fixed at compile time, so each
// instance yields its own pair of functions.
template <int (RepeatConfig::*Get)() const, void (RepeatConfig::*Set)(int)>
RepeatItem intItem(const char* key) {
    return {key, [](const RepeatConfig& c) { return number((c.*Get)()); },
            [](RepeatConfig& c, const std::string& v) { (c.*Set)(text_numbers::readInt(v)); }};
}

// V is the setter's parameter type, named by the caller because some flag setters take a bool and
// others an int.
template <bool (RepeatConfig::*Get)() const, class V, void (RepeatConfig::*Set)(V)>
RepeatItem flagItem(const char* key) {
    // The stored form is normalized: any number but 0 restores as on, so "7" acts like "1".
    return {key, [](const RepeatConfig& c) { return number((c.*Get)() ? 1 : 0); },
            [](RepeatConfig& c, const std::string& v) { (c.*Set)(static_cast<V>(text_numbers::readInt(v) != 0)); }};
}

// Packs a whole map into one value, so the group needs a single key for it however many ids it
// holds.
template <const std::map<int, bool>& (RepeatConfig::*Get)() const, void (RepeatConfig::*Set)(int, bool)>
RepeatItem filterItem(const char* key) {
    return {key,
            [](const RepeatConfig& c) {
                std::string text;
                // The map is walked in ascending id order, so equal filters give equal texts: 1 on
                // and 3 off become "1=1;3=0".
                for (const auto& [id, on] : (c.*Get)()) {
                    if (!text.empty()) text += ';';
                    text += number(id) + "=" + (on ? "1" : "0");
                }
                return text;
            },
            [](RepeatConfig& c, const std::string& v) {
                // Sets the ids found in the text one by one without emptying the map first, so an
                // id the text lacks keeps its current state.
                for (const std::string& part : CommonUtils::split(v, ";")) {
                    const std::vector<std::string> pair = CommonUtils::split(part, "=");
                    // A piece that does not cut into exactly an id and a flag is skipped, which
                    // also covers the empty text of an empty map.
                    if (pair.size() == 2) (c.*Set)(text_numbers::readInt(pair[0]), text_numbers::readInt(pair[1]) != 0);
                }
            }};
}

// The items in their stored order.
const std::vector<RepeatItem>& repeatItems() {
    // Built on first use and shared by save and load, so a row added here is handled in both
    // directions.
    static const std::vector<RepeatItem> items = {
        intItem<&RepeatConfig::getRepeatCount, &RepeatConfig::setRepeatCount>(SAVE_PAIR_REPEAT_COUNT),
        intItem<&RepeatConfig::getSelectingReinforcement, &RepeatConfig::setSelectingReinforcement>(
            SAVE_PAIR_REPEAT_REINFORCEMENT),
        intItem<&RepeatConfig::getMaxUseDiaCount, &RepeatConfig::setMaxUseDiaCount>(SAVE_PAIR_REPEAT_DIA_COUNT),
        flagItem<&RepeatConfig::getAutoRecoverStaminaFlg, bool, &RepeatConfig::setAutoRecoverStaminaFlg>(
            SAVE_PAIR_REPEAT_RECOVERY_STAMINA),
        flagItem<&RepeatConfig::getAutoContinueFlg, bool, &RepeatConfig::setAutoContinueFlg>(
            SAVE_PAIR_REPEAT_AUTO_CONTINUE),
        flagItem<&RepeatConfig::getAutoRestartFlg, bool, &RepeatConfig::setAutoRestartFlg>(
            SAVE_PAIR_REPEAT_AUTO_RESTART),
        flagItem<&RepeatConfig::getNewUnitStopFlg, bool, &RepeatConfig::setNewUnitStopFlg>(
            SAVE_PAIR_REPEAT_NEW_UNIT_STOP),
        flagItem<&RepeatConfig::getNewItemStopFlg, bool, &RepeatConfig::setNewItemStopFlg>(
            SAVE_PAIR_REPEAT_NEW_ITEM_STOP),
        flagItem<&RepeatConfig::getLvMaxStopFlg, bool, &RepeatConfig::setLvMaxStopFlg>(SAVE_PAIR_REPEAT_LV_MAX_STOP),
        flagItem<&RepeatConfig::getUnitLvMaxStopFlg, int, &RepeatConfig::setUnitLvMaxStopFlg>(
            SAVE_PAIR_REPEAT_UNIT_LV_MAX_STOP),
        flagItem<&RepeatConfig::getQBLvMaxStopFlg, int, &RepeatConfig::setQBLvMaxStopFlg>(
            SAVE_PAIR_REPEAT_QB_LV_MAX_STOP),
        intItem<&RepeatConfig::getSellUnit, &RepeatConfig::setSellUnit>(SAVE_PAIR_REPEAT_SELL_UNIT),
        intItem<&RepeatConfig::getSellItem, &RepeatConfig::setSellItem>(SAVE_PAIR_REPEAT_SELL_ITEM),
        filterItem<&RepeatConfig::getSellUnitFilters, &RepeatConfig::setSellUnitFilter>(
            SAVE_PAIR_REPEAT_SELL_UNIT_FILTER),
        filterItem<&RepeatConfig::getSellItemFilters, &RepeatConfig::setSellItemFilter>(
            SAVE_PAIR_REPEAT_SELL_ITEM_FILTER),
    };
    return items;
}

// A slot name holding "," would come back as two names.
const char kRepeatNameEscaped[] = "%,";

}  // namespace

// Each slot has a group of its own: slot 2 uses the prefix followed by "2".
std::string LocalSaveData::missionRepeatGroupKey(int slot) { return SAVE_PREFIX_MISSION_REPEAT_GROUP + number(slot); }

// Stores the shared configuration as it stands now, so the slot's values must be in it before the
// call.
void LocalSaveData::saveMissionRepeatGroup(int slot) {
    const RepeatConfig* config = RepeatConfig::shared();
    std::string text;
    for (const RepeatItem& item : repeatItems()) text += groupPair(item.key, item.get(*config));
    local_save::writeText(missionRepeatGroupKey(slot), text);
}

void LocalSaveData::loadMissionRepeatGroup(int slot) {
    RepeatConfig* config = RepeatConfig::shared();
    // Restores over the shared configuration without resetting it, so an item the slot's text
    // lacks keeps the value from before.
    loadSettingGroup(missionRepeatGroupKey(slot), [config](const std::string& key, const std::string& value) {
        for (const RepeatItem& item : repeatItems()) {
            if (key == item.key) {
                item.set(*config, value);
                return;
            }
        }
    });
}

void LocalSaveData::saveMissionRepeatNames() {
    std::string text;
    // Each name is followed by the separator, the last one too, so "a" and "b" become "a,b,".
    // Escaping "%" along with "," lets decoding tell an escape from a percent sign the player
    // typed.
    for (const std::string& name : RepeatConfig::shared()->getRepeatSettingName())
        text += local_save::percentEncode(name, kRepeatNameEscaped) + SAVE_PAIR_SEPARATOR;
    local_save::writeText(SAVE_KEY_MISSION_REPEAT_NAME, text);
}

void LocalSaveData::loadMissionRepeatNames() {
    const std::string text = local_save::readText(SAVE_KEY_MISSION_REPEAT_NAME);
    // With nothing stored the current names stay as they are; it also means that back() below is
    // not reached with an empty text.
    if (text.empty()) return;
    std::vector<std::string> names = CommonUtils::split(text, SAVE_PAIR_SEPARATOR);
    if (names.back().empty()) names.pop_back();  // the piece after the last ","
    // Decoded after the cut, not before, or a comma inside a name would split it in two.
    for (std::string& name : names) name = local_save::percentDecode(name, kRepeatNameEscaped);
    RepeatConfig::shared()->setRepeatSettingName(names);
}

void LocalSaveData::saveDungeonEventState(const std::string& first, const std::string& second,
                                          const std::string& third) {
    // The third text must land at index 2, where isDungeonEventRunning looks for it, so the first
    // two must hold no comma.
    local_save::writeText(SAVE_KEY_DUNGEON_EVENT_STATE, first + "," + second + "," + third);
}

bool LocalSaveData::isDungeonEventRunning(const std::string& state) {
    const std::vector<std::string> items = CommonUtils::split(state, ",");
    // The size is tested first so that index 2 exists: "a,b,init" is running, while "a,b" is not.
    return items.size() >= 3 && items[2] == "init";
}

// --- lists ------------------------------------------------------------------

void LocalSaveData::saveRedownloadResources(const std::vector<int>& ids, const std::vector<std::string>& md5s,
                                            const std::vector<int>& sizes) {
    if (!storeReady("saveRedownloadResources")) return;
    // The ids, checksums and sizes go out in one group call, so the three texts of a set are
    // handed over together.
    SaveUtils::saveUserDefaultsGroup({{SAVE_KEY_REDOWNLOAD_RESOURCE_ID, local_save::intListTrailingText(ids)},
                                      {SAVE_KEY_REDOWNLOAD_RESOURCE_MD5, local_save::textListTrailingText(md5s)},
                                      {SAVE_KEY_REDOWNLOAD_RESOURCE_SIZE, local_save::intListTrailingText(sizes)}});
}

// --- sort and filter settings -------------------------------------------------

std::string LocalSaveData::sortFilterKey(const std::string& prefix, int id) { return prefix + std::to_string(id); }

// Extends the one-id key, so both forms share a start: 2100 and 1 give the prefix followed by
// "2100_1".
std::string LocalSaveData::sortFilterKey(const std::string& prefix, int id, int second) {
    return sortFilterKey(prefix, id) + "_" + std::to_string(second);
}

// The overload must match the one used for loading: a text saved with one id is not found when two
// are given.
void LocalSaveData::saveSortFilter(const std::string& prefix, const std::string& text, int id) {
    local_save::writeText(sortFilterKey(prefix, id), text);
}

void LocalSaveData::saveSortFilter(const std::string& prefix, const std::string& text, int id, int second) {
    local_save::writeText(sortFilterKey(prefix, id, second), text);
}

std::string LocalSaveData::loadSortFilter(const std::string& prefix, int id) const {
    return local_save::readText(sortFilterKey(prefix, id));
}

std::string LocalSaveData::loadSortFilter(const std::string& prefix, int id, int second) const {
    return local_save::readText(sortFilterKey(prefix, id, second));
}

std::vector<std::string> LocalSaveData::resetSortFilterNames() {
    std::vector<std::string> names;
    for (int scene : kResetSortScenes) {
        // Each scene has a key for second values 0 and 1, so six scenes give twelve names, the
        // first ending in "2100_0".
        for (int second : {0, 1}) names.push_back(sortFilterKey(SAVE_PREFIX_UNIT_SORT_FILTER_KEY, scene, second));
    }
    return names;
}

void LocalSaveData::resetSortFilters() {
    SaveUtils::NameValues values;
    // The settings are overwritten with an empty text under the same names; the keys themselves
    // are not removed here.
    for (const std::string& name : resetSortFilterNames()) values.emplace_back(name, std::string());
    SaveUtils::saveUserDefaultsGroup(values);
}

// Assigns a fresh object over this one in place, so pointers obtained from shared() stay valid.
void LocalSaveData::clear() {
    *this = LocalSaveData();
}
