/*
 * Runs one side of a battle by walking its unit list, either passing a call on to each unit or
 * folding the units' answers into one. List changes go through unitsChanged, whose revision tells
 * update when its frame copy is stale, and units removed during a frame are held until that frame
 * ends. A battle starts with initBattle, which gathers the party passives before the units set up;
 * each turn then runs between initTurn, which seeds the battle random numbers, and exitTurn, which
 * clears the turn's tallies. The target pickers build on isTargetSelect and draw from that seeded
 * sequence, so an extra or missing draw shifts the picks after it.
 */
#include "battle/BattleParty.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "lib/anime/BattleAnime.h"
#include "battle/BattleManager.h"
#include "battle/BattleNumber.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "master/DefineMst.h"
#include "master/XQBMst.h"
#include "battle/view/BattleUtils.h"
#include "master/PassiveSkillMst.h"
#include "player/UserArenaRuleInfo.h"
#include "rules/GameUtils.h"

namespace {
// Spaces the seeds of successive battle orders in initTurn. Random seed 5, order 2 and turn 3 give
// 5 + 20000 + 3 = 20008, so two orders share no seed while turns stay below 10000.
constexpr int kOrderSeedStep = 10000;
}

BattleParty::~BattleParty() {
    // Units aim at each other through their retaining target lists; the
    // lists go first so the units can be freed.
    for (BattleUnit* unit : _units) {
        unit->clearTargetList();
        unit->clearCommandSkillList();
    }
}

BattleManager* BattleParty::getBattleManager() const { return BattleState::shared()->getBattleManager(); }

// Gives a default Rect while no manager exists, so callers need no null check.
engine::Rect BattleParty::getUnitRect(int position, int kind) {
    BattleManager* manager = getBattleManager();
    return manager ? manager->getUnitRect(position, kind) : engine::Rect();
}

// --- units

void BattleParty::unitsChanged() {
    // The counter is shared by all parties, so a revision number is never handed out twice, even
    // across two parties.
    static uint64_t last = 0;
    _unitsRevision = ++last;
    _unitListAt = (_unitListAt + 1) % kUnitLists;
    // Adding units may move the vector's storage, so the address is recorded again after each
    // change. The index moves first and therefore names the newest entry once this returns.
    _unitLists[_unitListAt] = _units.data();
}

// Keeps the units alive while update walks raw pointers to them. It must run before the list is
// touched, because the list may hold a unit's last reference. Outside a frame it does nothing. A
// unit held twice in one frame does no harm, as the whole list is cleared together.
void BattleParty::holdUnitsDuringFrame() {
    if (!_updatingUnits) return;
    for (BattleUnit* u : _units) _leftDuringFrame.pushBack(u);
}

void BattleParty::addBattleUnit(BattleUnit* unit) {
    if (!unit) return;
    // The count is read before the unit joins, so the first unit gets order 0 and the third gets
    // 2.
    unit->setActionOrder(getCount());
    unit->setParentParty(this);
    _units.pushBack(unit);
    unitsChanged();
}

void BattleParty::addBattleUnit(const std::vector<BattleUnit*>& units) {
    // Null entries are skipped by the single-unit overload.
    for (BattleUnit* unit : units) addBattleUnit(unit);
}

void BattleParty::removeBattleUnit(BattleUnit* unit) {
    holdUnitsDuringFrame();
    _units.eraseObject(unit);
    // The revision moves even if the unit was not in the list; that costs update one fresh copy
    // and nothing more.
    unitsChanged();
}

void BattleParty::removeAllBattleUnit() {
    holdUnitsDuringFrame();
    _units.clear();
    unitsChanged();
}

// Puts newUnit in the same slot, so the list order stays. Unlike addBattleUnit, it sets neither
// action order nor parent party on the new unit.
void BattleParty::replaceUnit(BattleUnit* oldUnit, BattleUnit* newUnit) {
    const long i = _units.indexOf(oldUnit);
    if (i < 0 || !newUnit) return;
    holdUnitsDuringFrame();
    _units.replace(static_cast<size_t>(i), newUnit);
    unitsChanged();
}

// An index outside the list gives null, so callers may probe without checking the count.
BattleUnit* BattleParty::getBattleUnit(int index) const {
    return index >= 0 && index < getCount() ? _units.at(static_cast<size_t>(index)) : nullptr;
}

// Dead units are matched too; the first in list order wins and null means no unit stands there.
BattleUnit* BattleParty::getBattleUnitWithPosition(int position) const {
    for (BattleUnit* u : _units) {
        if (u->getPartyPosition() == position) return u;
    }
    return nullptr;
}

BattleUnit* BattleParty::getBattleUnitWithBasePosition(int position) const {
    for (BattleUnit* u : _units) {
        if (u->getBasePartyPosition() == position) return u;
    }
    return nullptr;
}

BattleUnit* BattleParty::getBattleUnitWithUnitID(int unitID) const {
    for (BattleUnit* u : _units) {
        if (u->getUnitID() == unitID) return u;
    }
    return nullptr;
}

BattleUnit* BattleParty::getLeaderUnit() const {
    for (BattleUnit* u : _units) {
        if (u->isLeader()) return u;
    }
    return nullptr;
}

int BattleParty::getMaxPosition() const {
    int best = 0;
    for (BattleUnit* u : _units) best = std::max(best, u->getPartyPosition());
    return best;
}

// Stands the unit at the middle of the rect's width and at its origin plus height: origin (100,
// 50) with size 80 x 60 gives (140, 110). The last argument is ignored. The touch rect is updated
// last, once the position is set.
void BattleParty::setUnitPosition(BattleUnit* unit, int position, int) {
    if (!unit) return;
    const engine::Rect r = getUnitRect(position);
    unit->setDefaultX(r.origin.x + r.size.width / 2);
    unit->setDefaultY(r.origin.y + r.size.height);
    unit->setPosition(unit->getDefaultX(), unit->getDefaultY());
    unit->setPartyPosition(position);
    unit->updateTargetTouchRect();
}

void BattleParty::setDefaultUnitPosition(BattleUnit* unit, int position) {
    if (!unit) return;
    unit->setDefaultX(0);
    unit->setDefaultY(0);
    unit->setPosition(0, 0);
    unit->setPartyPosition(position);
}

// --- frame and turn

void BattleParty::update(bool force) {
    // A unit may leave the party from its own frame: the frame runs over a
    // copy, and whoever leaves meanwhile is held until the walk ends (no
    // reference counting for the units that stay). The outer walk's copy is
    // kept and taken again only after the list changed.
    const bool outer = !_updatingUnits;
    _updatingUnits = true;
    if (outer) {
        // A list change during the walk leaves _frameUnits alone and only moves the revision. A
        // unit added in mid-frame is thus first updated next frame, and one removed in mid-frame
        // may still get its update in this one.
        if (_frameUnitsRevision != _unitsRevision) {
            _frameUnits.assign(_units.begin(), _units.end());
            _frameUnitsRevision = _unitsRevision;
        }
        for (BattleUnit* u : _frameUnits) u->update();
        // The flag drops before the held units are released, so a removal set off by a release
        // adds nothing to the list being cleared.
        _updatingUnits = false;
        if (!_leftDuringFrame.empty()) _leftDuringFrame.clear();
    } else {
        // Reached when a unit's own update calls back into this party. It needs a separate copy,
        // since refilling _frameUnits would break the outer loop, and it leaves the flag and the
        // held units to the outer walk.
        const std::vector<BattleUnit*> nested(_units.begin(), _units.end());
        for (BattleUnit* u : nested) u->update();
    }
    if (force || isMyTurn()) updateXQB();
    updateChild();
}

void BattleParty::initBattle() {
    // Comes before the units' initBattle, so the party's passives are in place when each unit sets
    // up.
    setPartyPassiveList();
    for (BattleUnit* u : _units) u->initBattle();
    _turnDamage = _turnPhDamage = _turnMaDamage = 0;
    initBattleChild();
}

void BattleParty::nextBattleReady() {
    for (BattleUnit* u : _units) u->nextBattleReady();
}

void BattleParty::exitBattle(bool keepHits) {
    for (BattleUnit* u : _units) u->exitBattle(keepHits);
}

void BattleParty::initTurn() {
    for (BattleUnit* u : _units) u->initTurn();
    if (BattleManager* manager = getBattleManager()) {
        BattleState* state = BattleState::shared();
        // Seeded after the units' initTurn, so draws made there do not belong to this turn's
        // sequence. The same seed, order and turn count give the same seed value again.
        GameUtils::initBattleRandom(static_cast<long>(state->getRandomSeed()) +
                                    static_cast<long>(state->getBattleOrder()) * kOrderSeedStep +
                                    manager->getTurnCnt());
    }
    _turnDamage = _turnPhDamage = _turnMaDamage = 0;
    initTurnChild();
    // Cleared after initTurnChild, so that hook still sees the stock left from before.
    _turnCriticalStock = 0;
}

// The child hook runs before the crystal, overkill and critical tallies are zeroed and can still
// read them. This also reopens the damage turn, which lets exitDamageTurn run once more.
void BattleParty::exitTurn() {
    for (BattleUnit* u : _units) u->exitTurn();
    exitTurnChild();
    incXqbGauge(DefineMstList::shared()->getXQBGaugeUpTurnRate(), true);
    xqbStateNone();
    _xqbGetBcValue = 0;
    _damageTurnOpen = true;
    _turnBattleCrystalNum = _turnHeartCrystalNum = _turnOverKill = _turnCritical = 0;
}

bool BattleParty::exitDamageTurn() {
    if (!_damageTurnOpen) return false;
    // Closed before the walk, so a repeated call, even one from inside a unit's exitDamageTurn,
    // returns false and the units are not run twice. exitTurn opens it again.
    _damageTurnOpen = false;
    for (BattleUnit* u : _units) u->exitDamageTurn();
    return true;
}

void BattleParty::changeTurn() {
    for (BattleUnit* u : _units) u->changeTurn();
}

void BattleParty::decStateTurn() {
    for (BattleUnit* u : _units) u->decStateTurn();
}

void BattleParty::forcedEndAction() {
    for (BattleUnit* u : _units) u->forcedEndAction();
}

void BattleParty::turnSkillUsedListClear() {
    for (BattleUnit* u : _units) u->turnSkillUsedListClear();
}

void BattleParty::setVisible(bool visible) {
    for (BattleUnit* u : _units) {
        if (u->getAnime()) u->getAnime()->setIsVisible(visible);
    }
}

void BattleParty::pauseAnime() {
    for (BattleUnit* u : _units) {
        // Each unit goes back to its default spot first, with or without an anime, so nobody is
        // frozen halfway through a move.
        u->setPosition(u->getDefaultX(), u->getDefaultY());
        if (u->getAnime()) u->getAnime()->pauseAnime();
    }
}

void BattleParty::resumeAnime() {
    for (BattleUnit* u : _units) {
        u->setPosition(u->getDefaultX(), u->getDefaultY());
        if (u->getAnime()) u->getAnime()->resumeAnime();
    }
}

void BattleParty::changeWinAnime() {
    for (BattleUnit* u : _units) u->initWinAnime();
}

void BattleParty::changeUnitAllianceFlg(bool on) {
    for (BattleUnit* u : _units) u->setAllianceFlg(on);
}

bool BattleParty::isAllianceParty() const {
    for (BattleUnit* u : _units) {
        if (u->getAllianceFlg()) return true;
    }
    return false;
}

// --- predicates

bool BattleParty::isEndTurn() const {
    for (BattleUnit* u : _units) {
        if (u->isDead()) continue;
        if (!u->isEndAction()) return false;
        // A unit with no HP left that is not yet marked dead keeps the turn open until isDead
        // turns true. An empty party counts as ended.
        if (u->getHp() <= 0) return false;  // still falling
    }
    return true;
}

// Units with isSummonstie set do not keep the party in play: one such unit alive beside dead ones
// still means game over. An empty party gives true as well.
bool BattleParty::isPartyGameOver() const {
    for (BattleUnit* u : _units) {
        if (!u->isDead() && !u->isSummonstie()) return false;
    }
    return true;
}

bool BattleParty::isDead() const {
    for (BattleUnit* u : _units) {
        if (!u->isDead()) return false;
    }
    return true;
}

bool BattleParty::isErase() const {
    for (BattleUnit* u : _units) {
        if (!u->isErase()) return false;
    }
    return true;
}

// A lost party may change turn at once. Otherwise no unit may be between zero HP and dead, and at
// least one must be HP-active.
bool BattleParty::isChangeTurn() const {
    if (isPartyGameOver()) return true;
    bool anyActive = false;
    for (BattleUnit* u : _units) {
        if (u->isHpActive()) anyActive = true;
        if (u->getHp() <= 0 && !u->isDead()) return false;
    }
    return anyActive;
}

// Dead units and those in an event move are not waited for.
bool BattleParty::isDefaultPosition() const {
    for (BattleUnit* u : _units) {
        if (!u->isEventMove() && !u->isDefaultPosition() && !u->isDead()) return false;
    }
    return true;
}

void BattleParty::setDefaultPosition() {
    for (BattleUnit* u : _units) {
        // Units in an event move are sent back here too, although isDefaultPosition does not wait
        // for them.
        if (!u->isDefaultPosition() && !u->isDead()) u->setDefaultPosition();
    }
}

// True as soon as one unit that can act, and is not fascinated, is still waiting; it does not mean
// that the whole party is idle.
bool BattleParty::isNonAction() const {
    for (BattleUnit* u : _units) {
        if (u->isActionEnable() && !u->isFascinationEnable() && u->isWaitAction()) return true;
    }
    return false;
}

bool BattleParty::isAction() const {
    for (BattleUnit* u : _units) {
        if (u->isAction()) return true;
    }
    return false;
}

bool BattleParty::isActionEnable() const {
    for (BattleUnit* u : _units) {
        if (u->isActionEnable()) return true;
    }
    return false;
}

// Needs every unit to agree, unlike the neighbouring checks where one unit is enough; an empty
// party gives true.
bool BattleParty::isUseTurn() const {
    for (BattleUnit* u : _units) {
        if (!u->isUseTurn()) return false;
    }
    return true;
}

bool BattleParty::isStartAction() const {
    for (BattleUnit* u : _units) {
        if (u->isStartAction()) return true;
    }
    return false;
}

bool BattleParty::isTargetSelect() const {
    for (BattleUnit* u : _units) {
        if (u->isTargetSelect()) return true;
    }
    return false;
}

bool BattleParty::isHpActive() const {
    for (BattleUnit* u : _units) {
        if (u->isHpActive()) return true;
    }
    return false;
}

bool BattleParty::isUseActionCount(int count) const {
    for (BattleUnit* u : _units) {
        if (u->getActionCount() == count) return true;
    }
    return false;
}

// --- targeting

std::vector<BattleUnit*> BattleParty::getTargetUnitList() const {
    std::vector<BattleUnit*> out;
    getTargetUnitList(out);
    return out;
}

void BattleParty::getTargetUnitList(std::vector<BattleUnit*>& out) const {
    out.clear();
    bool marked = false;
    // Needs a pass of its own, because a marked unit may stand last in the list. With A, B and a
    // marked S all selectable, the result is S alone; without S it is A and B.
    for (BattleUnit* u : _units) marked = marked || (u->isTargetSelect() && u->isSummonstie());
    for (BattleUnit* u : _units) {
        if (u->isTargetSelect() && (!marked || u->isSummonstie())) out.push_back(u);
    }
}

BattleUnit* BattleParty::getActiveUnitForRandom() const {
    // Drawn straight from the units: the list getTargetUnitList gives, counted
    // and indexed in place, so the draw makes no list of its own.
    int all = 0;
    int marked = 0;
    for (BattleUnit* u : _units) {
        if (!u->isTargetSelect()) continue;
        ++all;
        if (u->isSummonstie()) ++marked;
    }
    const int count = marked > 0 ? marked : all;
    // Returns before drawing, so an empty choice does not advance the random sequence.
    if (count == 0) return nullptr;
    int pick = GameUtils::getBattleRandom(0, count - 1);
    for (BattleUnit* u : _units) {
        if (!u->isTargetSelect() || (marked > 0 && !u->isSummonstie())) continue;
        // Counts down through the matching units: a pick of 2 passes two of them and returns the
        // third. The filter must match the counting loop above, or the pick could run past the
        // end.
        if (pick-- == 0) return u;
    }
    return nullptr;
}

// --- counters

void BattleParty::incTotalTurnDamge(int physical, int magic) {
    // Saturating: one hit's parts may each reach the int range.
    const int both = battlenum::sum(physical, magic);
    _turnPhDamage = battlenum::sum(_turnPhDamage, physical);
    _turnMaDamage = battlenum::sum(_turnMaDamage, magic);
    // The hit's sum is capped before it is added: 2,000,000,000 physical and as much magic count
    // as 2,147,483,647.
    _turnDamage = battlenum::sum(_turnDamage, both);
    _totalDamage = battlenum::sum(_totalDamage, both);
    damageLog();
}

bool BattleParty::isEnableXqb() {
    // The enemy kinds are not player parties: no combo is theirs.
    if (!isPlayer()) return false;
    return !XQBMstList::shared()->getAvailabelMst(getBattleUnitList(), -1).empty();
}

bool BattleParty::isEnableUnique() const {
    for (BattleUnit* u : _units) {
        if (!u->isDead() && !u->getUniqueSkillList().empty()) return true;
    }
    return false;
}

// Goes by HP, whereas getAliveNum goes by isDead. With units at 50 HP, at 0 HP but not yet dead,
// and dead at 0 HP, this gives 1, getDeadCnt gives 2 and getAliveNum gives 2.
int BattleParty::getAliveCnt() const {
    int n = 0;
    for (BattleUnit* u : _units) n += u->getHp() > 0 ? 1 : 0;
    return n;
}

int BattleParty::getDeadCnt() const {
    int n = 0;
    for (BattleUnit* u : _units) n += u->getHp() < 1 ? 1 : 0;
    return n;
}

int BattleParty::getAliveNum() const {
    int n = 0;
    for (BattleUnit* u : _units) n += u->isDead() ? 0 : 1;
    return n;
}

int BattleParty::getElementNum() const {
    std::set<int> elements;
    for (BattleUnit* u : _units) elements.insert(u->getElement());
    return static_cast<int>(elements.size());
}

std::vector<BattleUnit*> BattleParty::getBattleUnitLine(BattleUnit* unit) const {
    std::vector<BattleUnit*> out;
    if (!unit) return out;
    for (BattleUnit* u : getTargetUnitList()) {
        if (u->getLineNum() == unit->getLineNum()) out.push_back(u);
    }
    // Falls back to the unit itself, selectable or not, so a non-null unit never gives an empty
    // list.
    if (out.empty()) out.push_back(unit);
    return out;
}

std::vector<int> BattleParty::getPartyUnitLineNum() const {
    std::vector<int> lines;
    for (BattleUnit* u : _units) {
        if (std::find(lines.begin(), lines.end(), u->getLineNum()) == lines.end()) lines.push_back(u->getLineNum());
    }
    return lines;
}

int BattleParty::searchLineNum(int line, int mode) const {
    const std::vector<int> lines = getPartyUnitLineNum();
    if (lines.size() < 2) return lines.empty() ? 0 : lines[0];
    const int first = lines[0];
    const int second = lines[1];
    const bool secondNearer = std::abs(second - line) < std::abs(first - line);
    if (mode == 1) return secondNearer ? second : first;
    return secondNearer ? first : second;
}

std::vector<BattleUnit*> BattleParty::getBattleUnitAppointRow(BattleUnit* actor, int mode) const {
    // With fewer than two lines, or no actor, there is no row to choose, so the party list is
    // returned without going through getTargetUnitList.
    if (getPartyUnitLineNum().size() < 2 || !actor) return getBattleUnitList();
    const int row = searchLineNum(actor->getLineNum(), mode);
    std::vector<BattleUnit*> out;
    const std::vector<BattleUnit*> targets = getTargetUnitList();
    for (BattleUnit* u : targets) {
        if (u->getLineNum() == row) out.push_back(u);
    }
    // If nobody in the chosen row can be selected, all selectable units are returned; that list
    // may itself be empty.
    return out.empty() ? targets : out;
}

BattleUnit* BattleParty::getBattleCrystalTarget() const {
    std::vector<BattleUnit*> alive;
    for (BattleUnit* u : _units) {
        if (!u->isDead()) alive.push_back(u);
    }
    // With everyone dead the choice passes to getActiveUnitForRandom, which may return null.
    if (alive.empty()) return getActiveUnitForRandom();
    return alive[static_cast<size_t>(GameUtils::getBattleRandom(0, static_cast<int>(alive.size()) - 1))];
}

// Prefers living units whose HP differs from their maximum. When none is hurt, it draws among the
// selectable units instead.
BattleUnit* BattleParty::getHeartCrystalTarget() const {
    std::vector<BattleUnit*> hurt;
    for (BattleUnit* u : _units) {
        if (!u->isDead() && u->getTotalMaxHp() != u->getHp()) hurt.push_back(u);
    }
    if (hurt.empty()) return getActiveUnitForRandom();
    return hurt[static_cast<size_t>(GameUtils::getBattleRandom(0, static_cast<int>(hurt.size()) - 1))];
}

BattleUnit* BattleParty::getNextPositionUnit(int position) const {
    const int maxPosition = getMaxPosition();
    int p = position;
    for (int i = 0; i < getCount(); ++i) {
        // Steps to the next position and wraps to 0 past the highest. In a party filling positions
        // 0 to 2, starting from 2 tries 0, 1 and then 2, so the starting unit comes last.
        p = p + 1 > maxPosition ? 0 : p + 1;
        BattleUnit* u = getBattleUnitWithPosition(p);
        if (u && u->isTargetSelect()) return u;
    }
    return nullptr;
}

BattleUnit* BattleParty::getReinforcementUnit() const {
    for (BattleUnit* u : _units) {
        if (u->isReinforcement()) return u;
    }
    return nullptr;
}

bool BattleParty::existUnit(float x, float y) const {
    for (BattleUnit* u : _units) {
        // Compares default spots, not where units stand now, and by exact float equality, so the
        // coordinates must match to the last bit.
        if (!u->isDead() && u->getDefaultX() == x && u->getDefaultY() == y) return true;
    }
    return false;
}

// Gives the unit's place among those that can act and are not fascinated. With A fascinated and B
// and C free, C gives 1. A unit that is not counted, such as A, gives the full count, 2, which is
// no valid index.
int BattleParty::getActiveIndex(BattleUnit* unit) const {
    int n = 0;
    for (BattleUnit* u : _units) {
        if (!u->isActionEnable() || u->isFascinationEnable()) continue;
        if (u == unit) return n;
        ++n;
    }
    return n;
}

// Holds fascinated units back until each free unit that can act has stopped waiting, finished its
// action and returned to its spot. With no such unit it is true at once.
bool BattleParty::isFascinationActionEnable() const {
    for (BattleUnit* u : _units) {
        if (!u->isActionEnable() || u->isFascinationEnable()) continue;
        if (u->isWaitAction() || u->isAction() || !u->isDefaultPosition()) return false;
    }
    return true;
}

// --- party passives

namespace {

// Rule numbers given to checkEnable in setPartyPassiveList. The first shuts out the leader's whole
// contribution; the other two are passed on as flags when leader extras are added.
constexpr int kRuleNoLeader = 7;
constexpr int kRuleNoLeaderSpheres = 8;
constexpr int kRuleNoLeaderExtras = 9;
// Party-wide extra-skill groups (a unit's own are scope 1).
constexpr int kPartyScope = 2;

}  // namespace

// Rebuilds the list from nothing, so calling it again does not stack passives. Every lending unit
// adds its leader passives to the list, though _leaderSkillList ends up with one entry.
// checkPassiveList runs last, over the complete list.
void BattleParty::setPartyPassiveList() {
    clearPartyPassiveList();
    const UserArenaRuleInfo* rules = UserArenaRuleInfo::shared();
    const std::vector<int> unitIds = BattleUtils::getPartyUnitIDList(getBattleUnitList());
    BattlePartyPassiveList& list = *_partyPassiveList;
    for (BattleUnit* u : getBattleUnitList()) {
        if (!u) continue;
        const std::string& disID = u->getUserDisID();
        const std::vector<int> spheres = u->getEquipItemIDList();
        const bool lends = u->isLeader() || u->isFriend() || u->isGuestFriend();
        if (lends && !(u->isLeader() && rules->checkEnable(kRuleNoLeader))) {
            // Only the last lending unit's skill is kept.
            _leaderSkillList.clear();
            engine::RefPtr<BattleUnitLeaderSkill> skill = engine::adoptRef(new BattleUnitLeaderSkill());
            _leaderSkillList.pushBack(skill.get());
            const LeaderSkillMst* mst = LeaderSkillMstList::shared()->getObject(u->getLeaderSkillID());
            // A missing master entry leaves the skill in the list with ID 0.
            skill->setLeaderSkillID(mst ? mst->getLeaderSkillID() : 0);
            BattleUtils::addBattlPassiveListLeader(list, mst, disID);
            BattleUtils::addBattlPassiveListLeaderAdd(list, u, unitIds, spheres, rules->checkEnable(kRuleNoLeaderSpheres),
                                                      rules->checkEnable(kRuleNoLeaderExtras), disID);
        }
        // The test above only kept the leader from lending; this one also drops the leader's
        // party-wide extras under the no-leader rule. Friends are not affected.
        if (lends && u->isLeader() && rules->checkEnable(kRuleNoLeader)) continue;
        if (!u->isSummonerFlg()) BattleUtils::addBattlPassiveListExs(list, u, unitIds, spheres, kPartyScope, false, disID);
    }
    list.checkPassiveList();
}

void BattleParty::setUnitPassiveList() {
    for (BattleUnit* u : _units) u->setPassiveList();
}

// The pointers are not retained for the caller: they last only while something holds the skills,
// and setPartyPassiveList replaces them.
std::vector<BattleUnitLeaderSkill*> BattleParty::getLeaderSkillList() const {
    return std::vector<BattleUnitLeaderSkill*>(_leaderSkillList.begin(), _leaderSkillList.end());
}

void BattleParty::setLeaderSkillList(const std::vector<BattleUnitLeaderSkill*>& list) {
    // Retain the new entries before the old ones go: the list may be itself.
    engine::RefVector<BattleUnitLeaderSkill> next;
    for (BattleUnitLeaderSkill* s : list) {
        if (s) next.pushBack(s);
    }
    _leaderSkillList = next;
}

BattleUnit* BattleParty::getBattleUnitWithGroupOrder(int order) const {
    for (BattleUnit* u : _units) {
        if (u->getGroupOrder() == order) return u;
    }
    return nullptr;
}
