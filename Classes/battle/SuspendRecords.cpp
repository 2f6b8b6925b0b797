/*
 * Writes the state of a battle as lines of keyed texts and puts it back into a battle that has
 * been set up again. createTo fills the caller's text with one node per record, party or unit, and
 * readParam gets the keys back one at a time. Where several keys belong together, they are
 * gathered in members, applied when isLast comes and cleared for the next node. The battle's lists
 * are looked up through BattleState on each call, so a missing battle or list is met by a null
 * test. Party records must be read before unit records, because restoring a party removes the
 * panels that restoring its player units makes again.
 */
#include "battle/SuspendRecords.h"

#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleRewardList.h"
#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/EnemyPartyList.h"
#include "battle/MissionBattleManager.h"
#include "battle/MonsterParty.h"
#include "battle/PlayerPartyList.h"
#include "common/TextLists.h"
#include "lib/anime/BattleAnime.h"
#include "player/BattleEquipItemInfo.h"
#include "player/MissionLogInfo.h"
#include "protocol/JsonGroup.h"

namespace {

BattleManager* manager() { return BattleState::shared()->getBattleManager(); }
// Null both when no battle runs and when the running manager is of another kind; callers test for
// it.
MissionBattleManager* missionManager() { return dynamic_cast<MissionBattleManager*>(manager()); }
// Without a battle running, the list a screen registered (the arena judgement).
PlayerPartyList* playerList() { return BattleState::shared()->getPlayerPartyList(); }
EnemyPartyList* enemyList() { return manager() ? manager()->getEnemyPartyList() : nullptr; }
BattlePartyList* allianceList() { return manager() ? manager()->getAlliancePartyList() : nullptr; }

// The records fill begins, joined with line feeds: written every turn, so
// straight into the caller's text, whose room stays from the last turn.
template <class Fill>
void render(std::string& text, Fill fill) {
    text.clear();
    JsonLineWriter writer(&text);
    fill(writer);
}

// For records that are a single node with a fixed set of keys. Records with one node per party or
// unit call render and open the nodes themselves.
template <class Fill>
void oneLine(std::string& text, Fill fill) {
    render(text, [&](JsonLineWriter& w) {
        w.beginNode();
        fill(w);
        w.endNode();
    });
}

// The first party with the number wins. A null list gives null just as an unknown number does, so
// callers can try one list after the other.
BattleParty* partyWithNum(BattlePartyList* list, int partyNum) {
    if (!list) return nullptr;
    for (int i = 0; i < list->getCount(); ++i) {
        BattleParty* party = list->getBattleParty(i);
        if (party && party->getpartyNum() == partyNum) return party;
    }
    return nullptr;
}

// The player parties, then the alliance's.
template <class Visit>
void forEachPlayerParty(Visit visit) {
    // The cast gives both elements the same pointer type, which the braced list needs. Either list
    // may be null and is then passed over.
    for (BattlePartyList* list : {static_cast<BattlePartyList*>(playerList()), allianceList()}) {
        if (!list) continue;
        for (int i = 0; i < list->getCount(); ++i)
            if (BattleParty* party = list->getBattleParty(i)) visit(party);
    }
}

// The result of every readParam here, also for an unknown key or when there is no battle to
// restore into. Such data is dropped without being reported as a failure.
int go() { return 1; }

}  // namespace

// Each instance is made at the first call and never deleted, so pointers to it stay valid. There
// must be only one per type: restartText finds the version record in a group by comparing its
// pointer with shared().
#define TV2_SUSPEND_SHARED(Type)          \
    Type* Type::shared() {                \
        static Type* instance = new Type(); \
        return instance;                  \
    }
TV2_SUSPEND_SHARED(SuspendBattleReady)
TV2_SUSPEND_SHARED(SuspendBattleInfo)
TV2_SUSPEND_SHARED(SuspendBattleManagerInfo)
TV2_SUSPEND_SHARED(SuspendBattleExtInfo)
TV2_SUSPEND_SHARED(SuspendScriptInfo)
TV2_SUSPEND_SHARED(SuspendVersionInfo)
TV2_SUSPEND_SHARED(SuspendBattlePlayerPartyList)
TV2_SUSPEND_SHARED(SuspendBattleEnemyPartyList)
TV2_SUSPEND_SHARED(SuspendBattlePlayerParty)
TV2_SUSPEND_SHARED(SuspendBattlePlayerUnit)
TV2_SUSPEND_SHARED(SuspendBattleMonsterUnit)
#undef TV2_SUSPEND_SHARED

// --- ready

void SuspendBattleReady::createTo(std::string& text) {
    oneLine(text, [](JsonLineWriter& node) {
        node.addParam("BATTLE_STATE_READY", BattleState::shared()->getSuspendReadyStr());
        node.addParam("BATTLE_STATE_TREASURE", BattleTreasureList::shared()->getSuspendStr());
    });
}

int SuspendBattleReady::readParam(int, int, const std::string& key, const std::string& value, bool) {
    // The two texts do not depend on each other, so each is applied as it arrives, without waiting
    // for isLast.
    if (key == "BATTLE_STATE_READY") BattleState::shared()->parseSuspendReadyStr(value);
    else if (key == "BATTLE_STATE_TREASURE") BattleTreasureList::shared()->parseSuspendStr(value);
    return go();
}

// --- battle info: the logs and lists of the whole battle

namespace {

// One row serves both directions: createTo calls write and readParam calls read for the same key.
// The lambdas must capture nothing, or they would not convert to these plain function pointers.
struct InfoKey {
    const char* key;
    std::string (*write)();
    void (*read)(const std::string&);
};

const InfoKey kInfoKeys[] = {
    {"BATTLE_LOG", [] { return BattleLog::shared()->createSuspendData(); },
     [](const std::string& v) { BattleLog::shared()->loadSuspendData(v); }},
    {"EQP_ITEM_INFO", [] { return BattleEquipItemInfoList::shared()->getCsv(); },
     [](const std::string& v) { BattleEquipItemInfoList::shared()->loadCsv(v); }},
    // A restore empties what it fills, so a second resume does not double
    // the rows the loaders append.
    {"USE_ITEM_INFO", [] { return BattleUseItemLogList::shared()->getCsv(); },
     [](const std::string& v) {
         BattleUseItemLogList::shared()->removeAllObjects();
         BattleUseItemLogList::shared()->loadCsv(v);
     }},
    // The items and the point record: a record written before the point
    // text existed restores no money, not what an earlier resume left.
    {"GET_ITEM_INFO", [] { return BattleRewardList::shared()->getItemCsv(); },
     [](const std::string& v) {
         // This also drops the points, so the item text has to be read before GET_POINT_INFO; in
         // the other order the restored points would be lost.
         BattleRewardList::shared()->removeAllObjects();
         BattleRewardList::shared()->loadItemCsv(v);
     }},
    {"GET_POINT_INFO", [] { return BattleRewardList::shared()->getPointCsv(); },
     [](const std::string& v) { BattleRewardList::shared()->loadPointCsv(v); }},
    {"GET_DISP_REWARD_INFO", [] { return BattleRewardList::shared()->getDispRewardCsv(); },
     [](const std::string& v) {
         BattleRewardList::shared()->removeAllRewardObjects();
         BattleRewardList::shared()->loadDispRewardCsv(v);
     }},
    {"SKILL_LOG", [] { return MissionSkillLogInfoList::shared()->getCsv(); },
     [](const std::string& v) { MissionSkillLogInfoList::shared()->loadCsv(v); }},
    {"SERIF_LOG", [] { return MissionSerifLogInfoList::shared()->getCsv(); },
     [](const std::string& v) { MissionSerifLogInfoList::shared()->loadCsv(v); }},
    {"BATTLE_SCORE", [] { return BattleScoreInfoList::shared()->getSuspendCsv(); },
     [](const std::string& v) { BattleScoreInfoList::shared()->loadSuspendCsv(v); }},
};

}  // namespace

void SuspendBattleInfo::createTo(std::string& text) {
    oneLine(text, [](JsonLineWriter& node) {
        // The texts are fetched anew at each suspend, in table order.
        for (const InfoKey& k : kInfoKeys) node.addParam(k.key, k.write());
    });
}

int SuspendBattleInfo::readParam(int, int, const std::string& key, const std::string& value, bool) {
    // The comparison is by content, and the keys in the table are distinct, so at most one reader
    // runs. A key without a row is ignored.
    for (const InfoKey& k : kInfoKeys)
        if (key == k.key) k.read(value);
    return go();
}

// --- battle manager

void SuspendBattleManagerInfo::createTo(std::string& text) {
    BattleManager* running = manager();
    if (!running) {
        // An empty text still holds its place in the group: suspendStr puts the separator in by
        // index, and restartText accepts an empty part. Leaving the record out would shift the
        // ones after it.
        text.clear();
        return;
    }
    oneLine(text, [running](JsonLineWriter& node) {
        node.addParam("BATTLE_MANAGER_INFO", running->getSuspendCsv());
        node.addParam("BATTLE_COMMON_MANAGER_INFO", running->getCommonSuspendCsv());
    });
}

int SuspendBattleManagerInfo::readParam(int, int, const std::string& key, const std::string& value, bool) {
    BattleManager* running = manager();
    if (!running) return go();
    if (key == "BATTLE_MANAGER_INFO") running->loadSuspendCsv(value);
    else if (key == "BATTLE_COMMON_MANAGER_INFO") running->loadCommonSuspendCsv(value);
    return go();
}

// --- ext info

void SuspendBattleExtInfo::createTo(std::string& text) {
    // Without a mission battle the record holds 0 and an empty text, and reading those back
    // changes nothing.
    MissionBattleManager* mission = missionManager();
    oneLine(text, [mission](JsonLineWriter& node) {
        node.addParam("BATTLE_EXT_INFO_ACTIVE_PARTY_NUM", mission ? mission->getActivePartyNum() : 0);
        node.addParam("BATTLE_EXT_INFO_AUTO_PARTY", mission ? mission->getAutoPartyStr() : std::string());
    });
}

void SuspendBattleExtInfo::clearParam() {
    _activePartyNum = 0;
    _autoParty.clear();
}

int SuspendBattleExtInfo::readParam(int, int, const std::string& key, const std::string& value, bool isLast) {
    // The values are only kept until isLast, so the party change always comes before the automatic
    // parties, whatever the order of the keys.
    if (key == "BATTLE_EXT_INFO_ACTIVE_PARTY_NUM") _activePartyNum = toInt(value);
    else if (key == "BATTLE_EXT_INFO_AUTO_PARTY") _autoParty = value;
    if (!isLast) return go();
    if (MissionBattleManager* mission = missionManager()) {
        if (_activePartyNum != 0) mission->changeParty(0);
        if (!_autoParty.empty()) {
            for (const std::string& item : text_lists::splitKeepEmpty(_autoParty, "$")) {
                // "1|2$3|4" leads to createAutoParty(1, 2) and then createAutoParty(3, 4). A piece
                // with fewer than two parts, such as the empty one after a closing "$", is
                // skipped.
                const std::vector<std::string> parts = text_lists::splitKeepEmpty(item, "|");
                if (parts.size() >= 2) mission->createAutoParty(toInt(parts[0]), toInt(parts[1]));
            }
        }
    }
    clearParam();
    return go();
}

// --- script info

void SuspendScriptInfo::createTo(std::string& text) {
    // The script's text is handed over once: a second createTo writes an empty text unless
    // _suspendData has been filled again. The clear that follows is needed because a moved-from
    // string has no guaranteed content.
    const std::string data = std::move(_suspendData);
    _suspendData.clear();
    oneLine(text, [&data](JsonLineWriter& node) { node.addParam("SPD_KEY_SCRIPT_INFO", data); });
}

// An empty or one-character text leaves _loadData as it was; it does not clear it.
int SuspendScriptInfo::readParam(int, int, const std::string& key, const std::string& value, bool) {
    // A one-character text is an empty state the script wrote.
    if (key == "SPD_KEY_SCRIPT_INFO" && value.size() > 1) _loadData = value;
    return go();
}

// --- version

void SuspendVersionInfo::createTo(std::string& text) {
    oneLine(text, [](JsonLineWriter& node) { node.addParam("VERSION", VERSION); });
}

int SuspendVersionInfo::readParam(int, int, const std::string& key, const std::string& value, bool) {
    // restartText sets the version to 0 before parsing, so a record without this key does not pass
    // with the number left by an earlier read.
    if (key == "VERSION") _version = toInt(value);
    return go();
}

// --- party lists

void SuspendBattlePartyList::createTo(std::string& text) {
    // The cast to the base list is needed because the two sides of the choice are unrelated
    // pointer types otherwise.
    BattlePartyList* list = isPlayerSide() ? static_cast<BattlePartyList*>(playerList()) : enemyList();
    if (!list) {
        text.clear();
        return;
    }
    oneLine(text, [list](JsonLineWriter& node) { node.addParam("BATTLE_PARTY_LIST_BASE_INFO", list->getSuspendInfo()); });
}

int SuspendBattlePartyList::readParam(int, int, const std::string& key, const std::string& value, bool isLast) {
    if (key == "BATTLE_PARTY_LIST_BASE_INFO") _baseInfo = value;
    if (!isLast) return go();
    // The list is looked up only when the node is complete. If there is none, the gathered text is
    // dropped and the members are still cleared.
    BattlePartyList* list = isPlayerSide() ? static_cast<BattlePartyList*>(playerList()) : enemyList();
    if (list) list->parseSuspendInfo(_baseInfo);
    clearParam();
    return go();
}

// --- parties

void SuspendBattlePartyInfo::clearParam() {
    _partyNum = 0;
    _xqbParam.clear();
}

void SuspendBattlePartyInfo::createCommon(JsonLineWriter& node, BattleParty* party) const {
    // The number is what the reader later uses to find the party, so it has to be written for
    // every party.
    node.addParam("BATTLE_PARTY_NUM", party->getpartyNum());
    node.addParam("BATTLE_PARTY_XQB_PARAM", party->getSuspendXQBParam());
}

// Returns false for a key that is not common to all parties, leaving it to the caller. A new
// common key needs a line here, in createCommon, in clearParam and in parseCommon.
bool SuspendBattlePartyInfo::readCommon(const std::string& key, const std::string& value) {
    if (key == "BATTLE_PARTY_NUM") _partyNum = toInt(value);
    else if (key == "BATTLE_PARTY_XQB_PARAM") _xqbParam = value;
    else return false;
    return true;
}

void SuspendBattlePartyInfo::parseCommon(BattleParty* party) const {
    party->setpartyNum(_partyNum);
    // The gauge is refreshed after the parameters are in, so that it shows the restored values.
    // The panels go last; SuspendBattlePlayerUnit::restore makes one for each unit when its record
    // is read.
    party->parseSuspendXQBParam(_xqbParam);
    party->updateXQBGauge();
    party->removeAllUnitPanel();
}

void SuspendBattlePlayerParty::createTo(std::string& text) {
    render(text, [this](JsonLineWriter& w) {
        forEachPlayerParty([&](BattleParty* party) {
            w.beginNode();
            createCommon(w, party);
            w.endNode();
        });
    });
}

int SuspendBattlePlayerParty::readParam(int, int, const std::string& key, const std::string& value, bool isLast) {
    readCommon(key, value);
    if (!isLast) return go();
    // A number found among the player's parties never reaches the alliance. If neither list has
    // it, the node is dropped.
    BattleParty* party = partyWithNum(playerList(), _partyNum);
    if (!party) party = partyWithNum(allianceList(), _partyNum);
    if (party) parseCommon(party);
    clearParam();
    return go();
}

// --- units

void SuspendBattleUnit::clearParam() {
    // The members outlive the node. Without this, a key missing from the next unit's node would
    // leave that unit with the previous one's text.
    _status.clear();
    _buff.clear();
    _badState.clear();
    _ai.clear();
    _passive.clear();
    _passiveLimit.clear();
}

void SuspendBattleUnit::createCommon(JsonLineWriter& node, BattleUnit* unit) const {
    // Every unit at every turn switch: its texts are written over one kept
    // buffer each, and copied into the record from there.
    static std::string scratch;
    // Each key must match one in readCommon, which stores the text until parseCommon hands it to
    // the unit.
    node.addParam("BATTLE_UNIT_PASSIVE", unit->getSuspendPassiveStr());
    unit->getSuspendPassiveLimitDataStr(scratch);
    node.addParam("BATTLE_UNIT_PASSIVE_LIMIT", scratch);
    unit->getSuspendUnitStatusStr(scratch);
    node.addParam("BATTLE_UNIT_STATUS", scratch);
    node.addParam("BATTLE_UNIT_BUFF", unit->getSuspendBuffStr());
    node.addParam("BATTLE_UNIT_BAD_STATE", unit->getSuspendBadStateStr());
    unit->getSuspendAI(scratch);
    node.addParam("BATTLE_UNIT_AI", scratch);
}

bool SuspendBattleUnit::readCommon(const std::string& key, const std::string& value) {
    if (key == "BATTLE_UNIT_PASSIVE") _passive = value;
    else if (key == "BATTLE_UNIT_PASSIVE_LIMIT") _passiveLimit = value;
    else if (key == "BATTLE_UNIT_STATUS") _status = value;
    else if (key == "BATTLE_UNIT_BUFF") _buff = value;
    else if (key == "BATTLE_UNIT_BAD_STATE") _badState = value;
    else if (key == "BATTLE_UNIT_AI") _ai = value;
    else return false;
    return true;
}

void SuspendBattleUnit::parseCommon(BattleUnit* unit) const {
    // Because the texts were gathered first, this order holds whatever the order of the keys in
    // the node: passives and their limits, then the status, then buffs, bad states and AI.
    unit->parseSuspendPassiveStr(_passive);
    unit->parseSuspendPassiveLimitDataStr(_passiveLimit);
    unit->parseSuspendUnitStatusStr(_status);
    unit->parseSuspendBuffStr(_buff);
    unit->parseSuspendBadStateStr(_badState);
    unit->parseSuspendAI(_ai);
}

void SuspendBattlePlayerUnit::createTo(std::string& text) {
    render(text, [this](JsonLineWriter& node) {
        forEachPlayerParty([&](BattleParty* party) {
            // One node per unit, with two positions: the base position finds the unit again at the
            // restore, and the current one is then set on it, so units that have changed places
            // return to where they stood.
            for (BattleUnit* unit : party->getBattleUnitList()) {
                node.beginNode();
                node.addParam("BATTLE_UNIT_PARTY_NUM", party->getpartyNum());
                node.addParam("BATTLE_UNIT_PARTY_BASE_POS", unit->getBasePartyPosition());
                node.addParam("BATTLE_UNIT_PARTY_POS", unit->getPartyPosition());
                node.addParam("BATTLE_PLAYER_STATUS", unit->getSuspendStatusStr());
                node.addParam("BATTLE_PLAYER_ADD_UNIT", unit->getScriptAddUnitInfo());
                createCommon(node, unit);
                node.endNode();
            }
        });
    });
}

void SuspendBattlePlayerUnit::clearParam() {
    SuspendBattleUnit::clearParam();
    _partyNum = _basePos = _partyPos = 0;
    _playerStatus.clear();
}

int SuspendBattlePlayerUnit::readParam(int, int, const std::string& key, const std::string& value, bool isLast) {
    if (key == "BATTLE_PLAYER_ADD_UNIT") {
        // A unit the battle script added is made again before it is looked up:
        // party, position, deck and deck index, as addNpcUnit wrote them
        // (the fifth, the panel flag, is not used; the restore makes the panel).
        const std::vector<std::string> items = text_lists::splitKeepEmpty(value, ",");
        // "2,5,10,0,1" calls addNpcUnit(2, 5, 10, 0, false). A unit the script did not add has a
        // text with fewer than five parts and adds nothing. This runs as soon as the key is read,
        // ahead of the lookup in apply.
        if (items.size() >= 5 && playerList())
            playerList()->addNpcUnit(toInt(items[0]), toInt(items[1]), toInt(items[2]), toInt(items[3]), false);
    } else if (key == "BATTLE_UNIT_PARTY_NUM") {
        _partyNum = toInt(value);
    } else if (key == "BATTLE_UNIT_PARTY_BASE_POS") {
        _basePos = toInt(value);
    } else if (key == "BATTLE_UNIT_PARTY_POS") {
        _partyPos = toInt(value);
    } else if (key == "BATTLE_PLAYER_STATUS") {
        _playerStatus = value;
    } else {
        readCommon(key, value);
    }
    // Tested after the key is stored, so the last key of the node counts too.
    if (isLast) {
        apply();
        clearParam();
    }
    return go();
}

void SuspendBattlePlayerUnit::restore(BattleUnit* unit) const {
    unit->setPartyPosition(_partyPos);
    // The panel is made before the status is parsed, and only when the battle has a panel manager;
    // without a battle the unit is restored with no panel.
    if (BattleManager* running = manager()) {
        if (running->getPlayerPanelManager()) running->initPlayerPanel(unit);
    }
    unit->parseSuspendStatusStr(_playerStatus);
    parseCommon(unit);
    // Runs after all the texts are in place. For a summoner this call reaches its pet as well. The
    // frame and the touch area are updated last, from the restored state.
    unit->restartMission();
    unit->updateUnitFrame();
    unit->updateTargetTouchRect();
}

void SuspendBattlePlayerUnit::apply() {
    if (PlayerPartyList* players = playerList()) {
        // Found by base position, since the current position may have changed during the battle.
        // The player's parties come first, and a hit there ends the search before the hiding
        // below.
        if (BattleUnit* unit = players->getBattleUnitWithBasePos(_partyNum, _basePos)) {
            restore(unit);
            return;
        }
    }
    BattlePartyList* alliance = allianceList();
    BattleUnit* unit = alliance ? alliance->getBattleUnitWithBasePos(_partyNum, _basePos) : nullptr;
    if (!unit) return;
    restore(unit);
    // The alliance stays out of sight until its turn comes.
    if (BattleAnime* anime = unit->getAnime()) {
        anime->setOpacity(0);
        anime->setIsVisible(false);
    }
    if (BattleParty* party = unit->getMyParty()) {
        // restore has just made a panel for this unit, so the whole party's panels are hidden
        // again after each member. manager() cannot be null here, as the alliance list was reached
        // through it.
        for (BattleUnit* member : party->getBattleUnitList()) manager()->setVisibleUnitPanel(member, false);
    }
}

void SuspendBattleMonsterUnit::createTo(std::string& text) {
    EnemyPartyList* monsters = enemyList();
    if (!monsters) {
        text.clear();
        return;
    }
    render(text, [this, monsters](JsonLineWriter& node) {
        for (BattleUnit* unit : monsters->getBattleUnitList()) {
            node.beginNode();
            // A unit outside any party is written with party number 0.
            node.addParam("BATTLE_UNIT_PARTY_NUM", unit->getMyParty() ? unit->getMyParty()->getpartyNum() : 0);
            node.addParam("BATTLE_UNIT_PARTY_POS", unit->getPartyPosition());
            node.addParam("BATTLE_UNIT_LINE", unit->getBaseLineNum());
            // The id serves twice at the restore: it names the reinforcement to call in, and it
            // shows whether the unit at this position is still the same monster.
            node.addParam("BATTLE_UNIT_MONSTER_ID", unit->getMstID());
            node.addParam("BATTLE_MONSTER_STATUS", unit->getSuspendStatusStr());
            node.addParam("BATTLE_UNIT_CALL_REIN_FLG", unit->isReinforcement() ? 1 : 0);
            createCommon(node, unit);
            node.endNode();
        }
    });
}

void SuspendBattleMonsterUnit::clearParam() {
    SuspendBattleUnit::clearParam();
    _partyNum = _partyPos = _monsterID = 0;
    // A flag left over from a reinforcement would make apply call in another monster for the next
    // node.
    _line = _callReinforcement = false;
    _monsterStatus.clear();
}

int SuspendBattleMonsterUnit::readParam(int, int, const std::string& key, const std::string& value, bool isLast) {
    if (key == "BATTLE_UNIT_PARTY_NUM") _partyNum = toInt(value);
    else if (key == "BATTLE_UNIT_PARTY_POS") _partyPos = toInt(value);
    else if (key == "BATTLE_UNIT_LINE") _line = toBool(value);
    else if (key == "BATTLE_UNIT_MONSTER_ID") _monsterID = toInt(value);
    else if (key == "BATTLE_MONSTER_STATUS") _monsterStatus = value;
    else if (key == "BATTLE_UNIT_CALL_REIN_FLG") _callReinforcement = toBool(value);
    else readCommon(key, value);
    if (isLast) {
        apply();
        clearParam();
    }
    return go();
}

void SuspendBattleMonsterUnit::apply() {
    MissionBattleManager* mission = missionManager();
    MonsterParty* monsterParty = mission ? mission->getMonsterParty() : nullptr;
    if (_callReinforcement && monsterParty) {
        monsterParty->entryReinforcementWithMonsterID(_monsterID, _partyPos, _line ? 1 : 0);
        mission->updateEnemyStatus();
    }
    EnemyPartyList* monsters = enemyList();
    BattleUnit* unit = monsters ? monsters->getBattleUnit(_partyNum, _partyPos) : nullptr;
    if (!unit) return;
    unit->parseSuspendStatusStr(_monsterStatus);
    // The unit standing here can be a different monster from the one stored. The change comes
    // before parseCommon, so the buffs, bad states and AI are put on the stored monster. If the
    // party is not a MonsterParty, the unit stays as it is and the rest is still restored.
    if (unit->getMstID() != _monsterID) {
        if (auto* party = dynamic_cast<MonsterParty*>(unit->getMyParty())) party->changeMonster(unit, _monsterID);
    }
    parseCommon(unit);
    unit->restartMission();
    // The party position was already used to find the unit, so it is not set again; only the
    // unit's place is reset, once its state is complete.
    unit->setDefaultPosition();
}
