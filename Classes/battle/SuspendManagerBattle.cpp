// The members of SuspendManager that build and restore the record groups:
// they need the records, which reach the battle.
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "base/Settings.h"
#include "battle/SuspendRecords.h"
#include "common/CommonUtils.h"
#include "common/JsonText.h"
#include "common/SaveUtils.h"
#include "common/SuspendUtils.h"
#include "common/TextLists.h"
#include "player/SuspendManager.h"

namespace {

// The separator of the records in a group, escaped inside each record.
constexpr char kRecordSeparator = '@';
constexpr std::string_view kRecordSpecial = "@";

std::string keyOf(const std::string& setting) { return engine::Settings::shared().get(setting); }

// A record's text as the records write it: lines each holding one JSON
// object. An empty text is the record of an absent list.
bool isRecordText(const std::string& text) {
    return text_lists::forEachPiece(text, "\n", [](std::string_view line) {
        if (line.empty()) return true;
        picojson::value value;
        return json_text::parse(line.data(), line.data() + line.size(), &value) && value.is<picojson::object>();
    });
}

}  // namespace

std::string SuspendManager::suspendStr(const Group& group) {
    std::string text;
    suspendStr(group, text);
    return text;
}

void SuspendManager::suspendStr(const Group& group, std::string& text) {
    // Each record is written over one kept buffer before it is escaped in.
    static std::string record;
    text.clear();
    for (size_t i = 0; i < group.size(); ++i) {
        if (i) text += kRecordSeparator;
        group[i]->createTo(record);
        SuspendUtils::escapeTextTo(text, record, kRecordSpecial);
    }
}

bool SuspendManager::suspend(const Group& group, const std::string& key, const std::string& name) {
    // Written at every turn switch: the plain and encoded texts grow in kept
    // buffers, and the read-back is compared where the store holds it.
    static std::string plain;
    static std::string encoded;
    suspendStr(group, plain);
    CommonUtils::encodeCStringForBase64(plain, key, encoded);
    _store.save(name, encoded);
    return _storeIsDevice ? SaveUtils::userDefaultsEqual(name, encoded) : _store.load(name) == encoded;
}

bool SuspendManager::suspendMission() {
    // At every turn switch: the groups (of records made once) and the names
    // are kept.
    static const Group mission = getMissionGroupList();
    static const Group ready = getMissionReadyGroupList();
    static const Group monster = getMissionMonsterList();
    static const std::string missionName(kMission);
    static const std::string readyName(kMissionReady);
    static const std::string monsterName(kMissionMonster);
    static const std::string missionKey(kMissionKeySetting);
    static const std::string readyKey(kMissionReadyKeySetting);
    static const std::string monsterKey(kMissionMonsterKeySetting);
    // Each group is written even after a failure, so the next attempt finds
    // every text as fresh as it can be.
    bool ok = suspend(mission, keyOf(missionKey), missionName);
    ok = suspend(ready, keyOf(readyKey), readyName) && ok;
    ok = suspend(monster, keyOf(monsterKey), monsterName) && ok;
    return ok;
}

std::string SuspendManager::suspendArena() {
    return CommonUtils::encodeCStringForBase64(suspendStr(getArenaGroupList()), keyOf(kArenaKeySetting));
}

bool SuspendManager::restartText(const Group& group, const std::string& key, const std::string& encoded) {
    std::string text;
    if (!CommonUtils::decodeCStringForBase64(encoded, key, text)) return false;
    // Empty parts keep their place: an absent list still owns its record.
    std::vector<std::string> parts = text_lists::splitKeepEmpty(text, std::string(1, kRecordSeparator));
    for (std::string& part : parts) part = SuspendUtils::unescapeText(part);
    const size_t count = std::min(parts.size(), group.size());
    // Checked before any record reads its part: a resume from half a group
    // would mix the stored battle with the one in memory.
    if (!std::all_of(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(count), isRecordText)) return false;
    // A group of another format would be read field by field into the wrong
    // places: its version decides first.
    const auto version = std::find(group.begin(), group.end(), SuspendVersionInfo::shared());
    if (version != group.end()) {
        const size_t at = static_cast<size_t>(version - group.begin());
        SuspendVersionInfo::shared()->setVersion(0);
        if (at < count) SuspendVersionInfo::shared()->parse(parts[at], std::string());
        if (SuspendVersionInfo::shared()->getVersion() != SuspendVersionInfo::VERSION) return false;
    }
    bool read = true;
    for (size_t i = 0; i < count; ++i) read = group[i]->parse(parts[i], std::string()) && read;
    return read;
}

bool SuspendManager::restart(const Group& group, const std::string& key, const std::string& name) {
    if (!existSpd(name)) return false;
    return restartText(group, key, load(name));
}

bool SuspendManager::restartMission() {
    if (!existMissionSpd()) return false;
    return restart(getMissionGroupList(), keyOf(kMissionKeySetting), kMission);
}

bool SuspendManager::restartMissionReady() {
    return restart(getMissionReadyGroupList(), keyOf(kMissionReadyKeySetting), kMissionReady);
}

bool SuspendManager::restartMissionMonster() {
    return restart(getMissionMonsterList(), keyOf(kMissionMonsterKeySetting), kMissionMonster);
}

bool SuspendManager::restartArena(const std::string& text) {
    return restartText(getArenaGroupList(), keyOf(kArenaKeySetting), text);
}

SuspendManager::Group SuspendManager::getMissionGroupList() const {
    return {SuspendBattlePlayerPartyList::shared(), SuspendBattlePlayerParty::shared(),
            SuspendBattlePlayerUnit::shared(), SuspendBattleExtInfo::shared(), SuspendVersionInfo::shared()};
}

SuspendManager::Group SuspendManager::getMissionReadyGroupList() const {
    return {SuspendBattleReady::shared(), SuspendBattleInfo::shared(), SuspendScriptInfo::shared()};
}

SuspendManager::Group SuspendManager::getMissionMonsterList() const {
    return {SuspendBattleEnemyPartyList::shared(), SuspendBattleMonsterUnit::shared(),
            SuspendBattleManagerInfo::shared(), SuspendVersionInfo::shared()};
}

SuspendManager::Group SuspendManager::getArenaGroupList() const {
    return {SuspendBattlePlayerParty::shared(), SuspendBattlePlayerUnit::shared()};
}
