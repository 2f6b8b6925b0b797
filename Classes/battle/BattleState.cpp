/*
 * Keeps the pointer to the running battle manager together with the values around it, and turns
 * part of those values into one line of text and back. Questions about sides and parties are
 * passed on to the manager. The manager pointer and the turn pointer always change together,
 * followed by an invalidation of the totals stamp, because isMyTurn reads through the turn pointer
 * whenever a manager is set. The writer and the parser of the ready text share one field order, so
 * a change to either needs the same change in the other.
 */
#include "battle/BattleState.h"

#include <sstream>

#include "battle/BattleManager.h"
#include "battle/BattlePartyList.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "common/TotalsStamp.h"
#include "ui/DrvString.h"

namespace {
// The number of fields getSuspendReadyStr writes; the parser refuses a text with fewer.
constexpr int kReadyFields = 10;
constexpr long long kSeedModulo = 65535;

// The separator stands only between values: 3, 0, 7 with "," gives "3,0,7". A count of 0 gives an
// empty text.
std::string joinInts(const int* values, int count, const char* sep) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i) out += sep;
        out += std::to_string(values[i]);
    }
    return out;
}
}  // namespace

BattleState* BattleState::_shared = nullptr;

BattleState* BattleState::makeShared() {
    _shared = new BattleState();
    return _shared;
}

void BattleState::resetForTests() {
    // The singleton keeps its reference count; only the values start over.
    BattleState fresh;
    // Values are put back one by one, so a field added to the class needs its own line here.
    _battleMode = fresh._battleMode;
    _battleOrder = fresh._battleOrder;
    // The manager is only forgotten here; unlike releaseBattleManager, this does not take it off
    // its parent.
    _battleManager = nullptr;
    _managerTurn = nullptr;
    totalsstamp::invalidate();
    _evacuatedManager = nullptr;
    _scriptPT = false;
    _arenaResult = 0;
    _randomSeed = 0;
    _challengeItemSetID = fresh._challengeItemSetID;
    _unitScale = _unitNowScale = DEFAULT_UNIT_SCALE;
    _autoBattleFlg = _pouseFlg = _autoBattleActInvalid = _petChaseActInvalid = _headIconInvalid = false;
    _campaignGroupID.clear();
    _campaignPointNum = 0;
    _changeBgImg = _changeBgEffect = 0;
    _baseBgm.clear();
    _changeBgm.clear();
    _challengeFixPt.clear();
    _normalMissionFixPt = fresh._normalMissionFixPt;
    _restartTurnCnt = -1;
    _QHMiddleScore = _QHStartHighScore = 0;
    _mimicFlg = false;
    _missionId = _sparckCnt = 0;
    _playerPartyList = nullptr;
    _suspendArenaStr.clear();
    _missionFlg.fill(0);
    _missionBookInfo.fill(0);
    _tutorialMode = 0;
}

void BattleState::setBattleManagerEvacuation() {
    // With no running manager, the one set aside earlier is kept rather than overwritten with
    // null.
    if (_battleManager) _evacuatedManager = _battleManager;
}

void BattleState::releaseBattleManager() {
    BattleManager* manager = _battleManager;
    if (!manager) return;
    // Held while it leaves its parent: its destructor may run at the end here.
    engine::RefPtr<BattleManager> held(manager);
    // All pointers are cleared before the node is removed, so code that runs during the removal
    // already finds no running manager.
    _battleManager = nullptr;
    _managerTurn = nullptr;
    totalsstamp::invalidate();
    // This pointer owns nothing, so it would dangle if it still named the manager being let go.
    if (_evacuatedManager == manager) _evacuatedManager = nullptr;
    if (manager->getParent()) manager->removeFromParentAndCleanup(true);
}

// Call this only while a manager is set. isMyTurn, by contrast, answers true for either side when
// there is none.
bool BattleState::isPlayerTurn() const { return _battleManager->getNowTurn() == 1; }

// The running manager's list wins over the stored one. The const overload in the header returns
// the stored list even during a battle, so the constness of the caller's pointer decides which
// list it gets.
PlayerPartyList* BattleState::getPlayerPartyList() {
    if (_battleManager) return static_cast<PlayerPartyList*>(_battleManager->getPlayerPartyList());
    return _playerPartyList;
}

BattleParty* BattleState::getPlayerParty(BattleUnit* unit) const {
    if (!_battleManager) return nullptr;
    BattleParty* party = nullptr;
    if (BattlePartyList* list = _battleManager->getPlayerPartyList()) party = list->getMyParty(unit);
    // The alliance list is asked only when the player's own list is absent or does not contain the
    // unit.
    if (!party) {
        if (BattlePartyList* alliance = _battleManager->getAlliancePartyList()) party = alliance->getMyParty(unit);
    }
    return party;
}

BattleParty* BattleState::getEnemyParty(BattleUnit* unit) const {
    EnemyPartyList* list = getEnemyPartyList();
    return list ? list->getMyParty(unit) : nullptr;
}

EnemyPartyList* BattleState::getEnemyPartyList() const {
    return _battleManager ? _battleManager->getEnemyPartyList() : nullptr;
}

MonsterPartyList* BattleState::getMonsterPartyList() const {
    // Null has two meanings here: there is no enemy list, or the list is of another kind.
    return dynamic_cast<MonsterPartyList*>(getEnemyPartyList());
}

void BattleState::setBattleManager(BattleManager* manager) {
    _battleManager = manager;
    // The address of the manager's turn is kept, not its value, so isMyTurn follows later turn
    // changes without being told.
    _managerTurn = manager ? manager->getNowTurnSource() : nullptr;
    totalsstamp::invalidate();
}

bool BattleState::isPlayAreana() const { return _battleManager && _battleManager->isArena(); }

bool BattleState::isPlayMission() const { return _battleManager && _battleManager->isMission(); }

int BattleState::getRandomSeed() {
    // 0 stands for "not chosen yet". A time of 1000000 gives 1000000 % 65535 = 16975, and later
    // calls return that same number.
    if (_randomSeed == 0) _randomSeed = static_cast<int>(CommonUtils::getNowUnixTime() % kSeedModulo);
    return _randomSeed;
}

bool BattleState::isAutoBattle(bool strict) const {
    if (strict && (_autoBattleActInvalid || _tutorialMode != 0)) return false;
    return _autoBattleFlg;
}

void BattleState::missionFlgClear() { _missionFlg.fill(0); }

void BattleState::onMissionFlg(int i) {
    if (i >= 0 && i < MISSION_FLG_COUNT) _missionFlg[i] = 1;
}

void BattleState::offMissionFlg(int i) {
    if (i >= 0 && i < MISSION_FLG_COUNT) _missionFlg[i] = 0;
}

bool BattleState::isMissionFlg(int i) const { return i >= 0 && i < MISSION_FLG_COUNT && _missionFlg[i] != 0; }

void BattleState::missionBookInfoClear() { _missionBookInfo.fill(0); }

void BattleState::setMissionBookInfo(int i, int v) {
    if (i >= 0 && i < BOOK_INFO_COUNT) _missionBookInfo[i] = v;
}

int BattleState::getMissionBookInfo(int i) const {
    return i >= 0 && i < BOOK_INFO_COUNT ? _missionBookInfo[i] : 0;
}

std::string BattleState::getSendMissionBookInfo() const {
    return joinInts(_missionBookInfo.data(), BOOK_INFO_COUNT, ",");
}

std::string BattleState::getSuspendMissionFlg() const {
    std::string out;
    for (int i = 0; i < MISSION_FLG_COUNT; ++i) {
        if (i) out += ":";
        out += _missionFlg[i] ? "1" : "0";
    }
    return out;
}

void BattleState::setSuspendMissionFlg(const std::string& text) {
    const std::vector<std::string> fields = CommonUtils::split(text, ":");
    // A short text changes only the flags it names: "1:0:1" sets flags 0 to 2 and leaves 3 to 49
    // as they were. Any number other than 0 is stored as 1.
    for (size_t i = 0; i < fields.size() && i < static_cast<size_t>(MISSION_FLG_COUNT); ++i) {
        _missionFlg[i] = text_numbers::readInt(fields[i]) != 0 ? 1 : 0;
    }
}

std::string BattleState::getSuspendMissionBookInfo() const {
    // Joined with ":" where getSendMissionBookInfo uses ",", because the ready text is split at
    // commas and this list must stay one field of it.
    return joinInts(_missionBookInfo.data(), BOOK_INFO_COUNT, ":");
}

void BattleState::setSuspendMissionBookInfo(const std::string& text) {
    const std::vector<std::string> fields = CommonUtils::split(text, ":");
    // As with the flags, values beyond the end of the text keep what they held.
    for (size_t i = 0; i < fields.size() && i < static_cast<size_t>(BOOK_INFO_COUNT); ++i) {
        _missionBookInfo[i] = text_numbers::readInt(fields[i]);
    }
}

std::string BattleState::getSuspendReadyStr() {
    // Written at every turn switch: room for the whole text at once, and the
    // flags and book counts appended in place.
    std::string out;
    out.reserve(256);
    auto field = [&out](const std::string& v) {
        out += v;
        out += ',';
    };
    // Mission 12 in wave 2 without the mimic flag starts the text with "12,2,0,".
    field(std::to_string(getMissionId()));
    field(std::to_string(_battleOrder));
    field(_mimicFlg ? "1" : "0");
    // Writing the text chooses a seed if none was set, so the restored battle gets the same one.
    // This is why the method is not const.
    field(std::to_string(getRandomSeed()));
    field(_drv::to_string(_unitNowScale));
    field(std::to_string(_changeBgImg));
    field(std::to_string(_changeBgEffect));
    // This text goes in as it is, so it must hold no comma: one would shift the flags and book
    // values to the wrong fields. When empty, it still takes its place between two commas.
    field(_changeBgm);
    // Must give the same form as getSuspendMissionFlg, since setSuspendMissionFlg reads it back:
    // 50 digits and 49 colons, 99 characters.
    for (int i = 0; i < MISSION_FLG_COUNT; ++i) {
        if (i) out += ':';
        out += _missionFlg[i] ? '1' : '0';
    }
    out += ',';
    for (int i = 0; i < BOOK_INFO_COUNT; ++i) {
        if (i) out += ':';
        out += std::to_string(_missionBookInfo[i]);
    }
    out += ',';
    return out;
}

bool BattleState::parseSuspendReadyStr(const std::string& text) {
    const std::vector<std::string> f = CommonUtils::split(text, ",");
    // Tested before the first assignment, so a refused text leaves the whole state untouched.
    // Fields after the tenth are ignored.
    if (f.size() < static_cast<size_t>(kReadyFields)) return false;
    setMissionId(text_numbers::readInt(f[0]));
    setBattleOrder(text_numbers::readInt(f[1]));
    _mimicFlg = text_numbers::readInt(f[2]) != 0;
    setRandomSeed(text_numbers::readInt(f[3]));
    setUnitNowScale(text_numbers::readFloat(f[4]));
    _changeBgImg = text_numbers::readInt(f[5]);
    _changeBgEffect = text_numbers::readInt(f[6]);
    _changeBgm = f[7];
    setSuspendMissionFlg(f[8]);
    setSuspendMissionBookInfo(f[9]);
    return true;
}
