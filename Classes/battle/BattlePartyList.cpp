/*
 * Holds the parties of one side of a battle and answers for them as one. Turn and battle events
 * are passed on to each party in list order, and the turn check's questions are folded into one
 * result, either "all parties" or "some party". Lookups and random targeting run mostly over one
 * flat unit list, which is cached and rebuilt when a party or its units change. At the end of a
 * turn the list also reaches through the battle manager to the opposing side, so that states on
 * both sides count down together. The knock-out counter is cleared at battle start, at turn start
 * and at turn end.
 */
#include "battle/BattlePartyList.h"

#include <algorithm>

#include "lib/anime/BattleAnime.h"
#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/EnemyPartyList.h"
#include "battle/MonsterUnit.h"
#include "battle/PetUnit.h"
#include "battle/PlayerPartyList.h"
#include "battle/SummonerUnit.h"
#include "rules/GameUtils.h"

namespace {
// An empty list gives null and takes no draw from the battle random. Otherwise one draw picks the
// index; for three units the bounds passed are 0 and 2.
BattleUnit* randomOf(const std::vector<BattleUnit*>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(GameUtils::getBattleRandom(0, static_cast<int>(list.size()) - 1))];
}
}  // namespace

BattlePartyList::~BattlePartyList() { _parties.clear(); }

// Takes over the caller's creation reference, so the caller must not release the party afterwards.
// A null party is ignored.
void BattlePartyList::addBattleParty(BattleParty* party) {
    if (!party) return;
    party->setParentPartyList(this);
    _parties.pushBack(engine::adoptRef(party).get());  // the creation reference becomes the list's
}

// The reference is adopted only once the index has passed the check. With a bad index nothing is
// touched and the party still belongs to the caller.
void BattlePartyList::replaceBattleParty(int index, BattleParty* party) {
    if (!party || index < 0 || index >= getCount()) return;
    party->setParentPartyList(this);
    _parties.replace(static_cast<size_t>(index), engine::adoptRef(party).get());
}

// Later parties move down one index, so an index kept from before the call may name another party.
// The cached unit list notices the removal at its next request.
void BattlePartyList::removeParty(int index) {
    if (index < 0 || index >= getCount()) return;
    _parties.erase(static_cast<size_t>(index));
}

BattleParty* BattlePartyList::getBattleParty(int index) const {
    return index >= 0 && index < getCount() ? _parties.at(static_cast<size_t>(index)) : nullptr;
}

// Compares pointers only, so a unit that has already left its party, or a null unit, gives null.
BattleParty* BattlePartyList::getMyParty(BattleUnit* unit) {
    for (BattleParty* party : _parties) {
        for (BattleUnit* u : party->getBattleUnitList()) {
            if (u == unit) return party;
        }
    }
    return nullptr;
}

void BattlePartyList::initBattle() {
    for (BattleParty* party : _parties) party->initBattle();
    _turnKoCnt = 0;
}

void BattlePartyList::nextBattleReady() {
    for (BattleParty* party : _parties) party->nextBattleReady();
}

void BattlePartyList::exitBattle(bool keepHits) {
    for (BattleParty* party : _parties) party->exitBattle(keepHits);
}

void BattlePartyList::initTurn() {
    for (BattleParty* party : _parties) party->initTurn();
    _turnKoCnt = 0;
}

// The order matters: the parties close their turn first, then the knock-out count is read for the
// multi-kill record, then states count down, and the counter is cleared last.
void BattlePartyList::exitTurn() {
    BattleState* state = BattleState::shared();
    BattlePartyList* other = nullptr;
    if (BattleManager* manager = state->getBattleManager()) {
        // The cast gives both branches of the choice one common pointer type. Without a battle
        // manager there is no other side and it stays null.
        other = manager->getPlayerPartyList() == this ? static_cast<BattlePartyList*>(manager->getEnemyPartyList())
                                                      : manager->getPlayerPartyList();
    }
    BattleItemList::shared()->getAll();
    for (BattleParty* party : _parties) party->exitTurn();
    // Only the player side records multi-kills, and only from two knock-outs on: a count of 1
    // records nothing, a count of 3 is passed on as 3.
    if (isPlayer() && _turnKoCnt > 1) {
        BattleLog::shared()->incMultiKillCnt(_turnKoCnt);
        BattleScoreInfoList::shared()->incMultiKillCnt(state->getBattleOrder(), _turnKoCnt);
    }
    // Both sides count down at the end of either side's turn, so a full round of one player and
    // one enemy turn steps a state's turns twice.
    if (state->getBattleManager()) {
        decStateTurn();
        if (other) other->decStateTurn();
    }
    _turnKoCnt = 0;
}

const std::vector<BattleUnit*>& BattlePartyList::getBattleUnitList() const {
    // Asked many times a frame, often inside a walk over the same list: it
    // is taken again only when a party or its units changed.
    bool fresh = _allUnitsFrom.size() == _parties.size();
    // A party counts as unchanged when the same pointer stands at the same place with the same
    // revision. Revisions are never shared between parties, so a new party that happens to get a
    // freed party's address is still noticed.
    for (size_t i = 0; fresh && i < _parties.size(); ++i) {
        const BattleParty* party = _parties.at(i);
        fresh = _allUnitsFrom[i].first == party && _allUnitsFrom[i].second == party->getUnitsRevision();
    }
    if (fresh) return _allUnits[_allUnitsAt];
    // A rebuild writes into the next buffer of the ring rather than the current one, so a caller
    // still walking the list it got earlier is not disturbed. That list is overwritten only after
    // kUnitLists further rebuilds; code that needs it longer must copy it.
    _allUnitsAt = (_allUnitsAt + 1) % kUnitLists;
    std::vector<BattleUnit*>& all = _allUnits[_allUnitsAt];
    all.clear();
    _allUnitsFrom.clear();
    for (BattleParty* party : _parties) {
        const std::vector<BattleUnit*>& units = party->getBattleUnitList();
        all.insert(all.end(), units.begin(), units.end());
        _allUnitsFrom.emplace_back(party, party->getUnitsRevision());
    }
    return all;
}

// Empty parties are passed over; null means that no party has a unit.
BattleUnit* BattlePartyList::getBattleUnitTop() const {
    for (BattleParty* party : _parties) {
        if (party->getCount() > 0) return party->getBattleUnit(0);
    }
    return nullptr;
}

std::vector<BattleUnit*> BattlePartyList::getTargetUnitList() const {
    std::vector<BattleUnit*> out;
    getTargetUnitList(out);
    return out;
}

void BattlePartyList::getTargetUnitList(std::vector<BattleUnit*>& out) const {
    out.clear();
    const std::vector<BattleUnit*>& units = getBattleUnitList();
    // Units that draw the attacks are the only targets while any stands.
    bool marked = false;
    // The mark is looked for across all parties before anything is collected. With targets A, B
    // and C where only B draws attacks, the result is B alone, even if A and C belong to other
    // parties.
    for (BattleUnit* u : units) marked = marked || (u->isTargetSelect() && u->isSummonstie());
    for (BattleUnit* u : units) {
        if (u->isTargetSelect() && (!marked || u->isSummonstie())) out.push_back(u);
    }
}

// The static buffer is shared by all party lists. It is refilled on every call and only the chosen
// pointer leaves the function, so nothing carries over from one call to the next.
BattleUnit* BattlePartyList::getActiveUnitForRandom() const {
    // Asked at every random target: drawn from a list kept for it.
    static std::vector<BattleUnit*> targets;
    getTargetUnitList(targets);
    return randomOf(targets);
}

void BattlePartyList::update(bool force) {
    // The frame runs over a copy of the list, made in a buffer kept for it
    // (an update nested in a party's frame takes its own).
    std::vector<BattleParty*> nested;
    const bool outer = !_updatingParties;
    // A nested update must not refill _frameParties, because the outer loop is still iterating
    // over it. A party added during the walk gets its first update on the next call.
    std::vector<BattleParty*>& parties = outer ? _frameParties : nested;
    _updatingParties = true;
    parties.assign(_parties.begin(), _parties.end());
    for (BattleParty* party : parties) party->update(force);
    parties.clear();
    // Only the outermost call lowers the flag. If a nested one did, a second nested update in the
    // same frame would take the buffer the outer loop is walking.
    if (outer) _updatingParties = false;
    updateChild();
}

void BattlePartyList::changeTurn() {
    for (BattleParty* party : _parties) party->changeTurn();
}

void BattlePartyList::decStateTurn() {
    for (BattleParty* party : _parties) party->decStateTurn();
}

void BattlePartyList::setDefaultPosition() {
    for (BattleParty* party : _parties) party->setDefaultPosition();
}

void BattlePartyList::forcedEndAction() {
    for (BattleParty* party : _parties) party->forcedEndAction();
}

void BattlePartyList::turnSkillUsedListClear() {
    for (BattleParty* party : _parties) party->turnSkillUsedListClear();
}

void BattlePartyList::initParam() {
    for (BattleUnit* u : getBattleUnitList()) u->initParam();
}

// A party that is already beaten counts as finished, so it cannot hold up the end of the turn. An
// empty list answers true.
bool BattlePartyList::isEndTurn() const {
    for (BattleParty* party : _parties) {
        if (!party->isPartyGameOver() && !party->isEndTurn()) return false;
    }
    return true;
}

bool BattlePartyList::isDefaultPosition() const {
    for (BattleParty* party : _parties) {
        if (!party->isDefaultPosition()) return false;
    }
    return true;
}

bool BattlePartyList::isChangeTurn() const {
    for (BattleParty* party : _parties) {
        if (!party->isChangeTurn()) return false;
    }
    return true;
}

// Every party is called, with no early exit, because the call also closes that party's damage
// turn. The result is the last party's answer, or false for an empty list.
bool BattlePartyList::exitDamageTurn() {
    bool last = false;
    for (BattleParty* party : _parties) last = party->exitDamageTurn();
    return last;
}

bool BattlePartyList::isNonAction() const {
    for (BattleParty* party : _parties) {
        if (party->isNonAction()) return true;
    }
    return false;
}

bool BattlePartyList::isAction() const {
    for (BattleParty* party : _parties) {
        if (party->isAction()) return true;
    }
    return false;
}

// True while anything is still playing out: a party away from its default position, or a unit in
// an event, an event move, an escape or a fade.
bool BattlePartyList::isEventAction() const {
    for (BattleParty* party : _parties) {
        if (!party || !party->isDefaultPosition()) return true;
        for (BattleUnit* u : party->getBattleUnitList()) {
            if (u->isEventPlay() || (u->isEventMove() && u->isMoveFlg()) || u->isEscapeAction() || u->isFadeAnim())
                return true;
            // Hit points at 0 without the dead state mean that the unit's defeat is not finished
            // yet, which also counts as action.
            if (u->getHp() <= 0 && !u->isDead()) return true;
        }
    }
    return false;
}

bool BattlePartyList::isTargetSelect() const {
    for (BattleParty* party : _parties) {
        if (party->isTargetSelect()) return true;
    }
    return false;
}

bool BattlePartyList::isDead() const {
    for (BattleParty* party : _parties) {
        if (!party->isDead()) return false;
    }
    return true;
}

bool BattlePartyList::isErase() const {
    for (BattleParty* party : _parties) {
        if (!party->isErase()) return false;
    }
    return true;
}

bool BattlePartyList::isReady() const {
    for (BattleParty* party : _parties) {
        if (!party->isReady()) return false;
    }
    return true;
}

// Not a pure query: when the time or turn limit is reached it also bans continuing. A completion
// state of 1 returns before that, leaving the ban as it was. Use isPartyWipedOut to ask about the
// units alone.
bool BattlePartyList::isPartyGameOver() const {
    if (BattleManager* manager = BattleState::shared()->getBattleManager()) {
        if (manager->getBattleCompEnd() == 1) return true;
        // A reached time or turn limit ends it for both sides; the battle end
        // decides that the player lost.
        if (manager->isSpecialBattleLimitReached()) {
            manager->setIsContinueBan(true);
            return true;
        }
    }
    return isPartyWipedOut();
}

bool BattlePartyList::isPartyWipedOut() const {
    for (BattleParty* party : _parties) {
        if (!party->isPartyGameOver()) return false;
    }
    return true;
}

int BattlePartyList::getAliveCnt() const {
    int n = 0;
    for (BattleParty* party : _parties) n += party->getAliveCnt();
    return n;
}

int BattlePartyList::getTurnCriticalStock() const {
    int n = 0;
    for (BattleParty* party : _parties) n += party->getTurnCriticalStock();
    return n;
}

// The manager's counter steps for each side's turn, so two steps make one round: counts 1 and 2
// give round 1, counts 3 and 4 give round 2. Without a manager the answer is 1.
int BattlePartyList::getTurnCount() const {
    BattleManager* manager = BattleState::shared()->getBattleManager();
    return manager ? (manager->getTurnCnt() + 1) / 2 : 1;
}

int BattlePartyList::getTotalTurnCount() const {
    BattleManager* manager = BattleState::shared()->getBattleManager();
    return manager ? (manager->getTotalTurnCnt() + 1) / 2 : 1;
}


bool EnemyPartyList::isMyTurn() { return BattleState::shared()->isMyTurn(2); }

// Prefers targets that are not dead. If there are none, it falls back to any random target, which
// may then be a dead unit, or null when there are no targets at all.
BattleUnit* BattlePartyList::getBattleCrystalTarget() const {
    std::vector<BattleUnit*> alive;
    for (BattleUnit* u : getTargetUnitList()) {
        if (!u->isDead()) alive.push_back(u);
    }
    return alive.empty() ? getActiveUnitForRandom() : randomOf(alive);
}

// Prefers living targets below their maximum: a unit at 80 of 100 qualifies, one at 100 of 100
// does not. With nobody hurt, any random target is taken.
BattleUnit* BattlePartyList::getHeartCrystalTarget() const {
    std::vector<BattleUnit*> hurt;
    for (BattleUnit* u : getTargetUnitList()) {
        if (!u->isDead() && u->getHp() < u->getTotalMaxHp()) hurt.push_back(u);
    }
    return hurt.empty() ? getActiveUnitForRandom() : randomOf(hurt);
}

// Parties that are not beaten come first. Only if there are none does the list fall back to
// parties that are not yet dead, so it can still be empty.
std::vector<BattleParty*> BattlePartyList::getTargetPartyList() const {
    std::vector<BattleParty*> standing;
    std::vector<BattleParty*> alive;
    for (BattleParty* party : _parties) {
        if (!party->isPartyGameOver()) standing.push_back(party);
        if (!party->isDead()) alive.push_back(party);
    }
    return standing.empty() ? alive : standing;
}

BattleParty* BattlePartyList::getActivePartyForRandom() const {
    const std::vector<BattleParty*> list = getTargetPartyList();
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(GameUtils::getBattleRandom(0, static_cast<int>(list.size()) - 1))];
}

std::vector<BattleUnit*> BattlePartyList::getBattleUnitListRow(BattleUnit* actor, int mode) const {
    std::vector<BattleUnit*> out;
    for (BattleParty* party : _parties) {
        for (BattleUnit* u : party->getBattleUnitAppointRow(actor, mode)) out.push_back(u);
    }
    return out;
}

// A party's first unit stands for the line of the whole party. Parties without units are left out
// because the comparison reads that unit, and the stable sort keeps parties on the same line in
// list order.
std::vector<BattleParty*> BattlePartyList::getLineSortList() const {
    std::vector<BattleParty*> out;
    for (BattleParty* party : _parties) {
        if (party->getBattleUnit(0)) out.push_back(party);
    }
    std::stable_sort(out.begin(), out.end(), [](BattleParty* a, BattleParty* b) {
        return a->getBattleUnit(0)->getLineNum() < b->getBattleUnit(0)->getLineNum();
    });
    return out;
}

namespace {
// Formation positions run from 0 to 5, so each party takes a block of six in the total numbering.
constexpr int kPartySpan = 6;
}

// The block comes from the party's place in line order, not from its party number: total 8 is
// position 2 of the second party (2 + 6 * 1). An empty party takes no block, so the totals of
// those behind it move down by six.
BattleUnit* BattlePartyList::getBattleUnitTotalPosition(int total) const {
    const std::vector<BattleParty*> sorted = getLineSortList();
    for (size_t i = 0; i < sorted.size(); ++i) {
        for (BattleUnit* u : sorted[i]->getBattleUnitList()) {
            if (u->getPartyPosition() + kPartySpan * static_cast<int>(i) == total) return u;
        }
    }
    return nullptr;
}

BattleUnit* BattlePartyList::getBattleUnitTotalBasePosition(int total) const {
    const std::vector<BattleParty*> sorted = getLineSortList();
    for (size_t i = 0; i < sorted.size(); ++i) {
        for (BattleUnit* u : sorted[i]->getBattleUnitList()) {
            if (u->getBasePartyPosition() + kPartySpan * static_cast<int>(i) == total) return u;
        }
    }
    return nullptr;
}

BattleUnit* BattlePartyList::getBattleUnitGuestID(const std::string& guestID) const {
    for (BattleUnit* u : getBattleUnitList())
        if (u->getGuestID() == guestID) return u;
    return nullptr;
}

// If several parties carry the same number, the last one in the list is used, and the unit is
// looked for in that one only.
BattleUnit* BattlePartyList::getBattleUnitWithBasePos(int partyNum, int position) const {
    BattleParty* found = nullptr;
    for (BattleParty* party : _parties) {
        if (party->getpartyNum() == partyNum) found = party;
    }
    return found ? found->getBattleUnitWithBasePosition(position) : nullptr;
}

BattleUnit* BattlePartyList::getBattleUnit(int partyNum, int position) const {
    BattleUnit* found = nullptr;
    for (BattleParty* party : _parties) {
        if (party->getpartyNum() != partyNum) continue;
        for (BattleUnit* u : party->getBattleUnitList()) {
            if (u->getPartyPosition() == position) found = u;
        }
    }
    return found;
}

std::vector<BattleUnit*> BattlePartyList::getBattleUnitListUnitID(int unitID) const {
    std::vector<BattleUnit*> out;
    for (BattleUnit* u : getBattleUnitList()) {
        if (u->getUnitID() == unitID) out.push_back(u);
    }
    return out;
}

// Player units and pets match by user unit ID, monsters by their monster ID written as decimal
// text. Several monsters may share an ID; the first in party order is returned.
BattleUnit* BattlePartyList::getUnitAutoSearchID(const std::string& id) const {
    for (BattleUnit* u : getBattleUnitList()) {
        // A pet stands outside the party's unit list: only its master leads
        // to it, so the effects it laid (its slip damage) still find it.
        const auto* summoner = dynamic_cast<const SummonerUnit*>(u);
        PetUnit* pet = summoner ? summoner->getPetUnit() : nullptr;
        // The pet is tried before its master, and its ID is the pet's own, so a hit returns the
        // pet and not the summoner.
        if (u->isPlayerUnit() && pet && pet->getUserUnitID() == id) return pet;
        if (u->isPlayerUnit() && u->getUserUnitID() == id) return u;
        const auto* monster = dynamic_cast<const MonsterUnit*>(u);
        if (monster && std::to_string(monster->getMonsterID()) == id) return u;
    }
    return nullptr;
}

BattleParty* BattlePartyList::getDirBattleParty(BattleUnit* actor, bool ahead) const {
    if (!actor) return nullptr;
    const int d = actor->getUnitDir();
    for (BattleParty* party : _parties) {
        for (BattleUnit* u : party->getBattleUnitList()) {
            const int c = actor->getLineNum() - u->getLineNum();
            const bool match = ahead ? ((d == 2 && c < 0) || (d == 1 && c >= 1))
                                     : ((d == 2 && c >= 1) || (d == 1 && c < 0));
            // The first match in list order wins, which need not be the nearest party.
            if (match) return party;
        }
    }
    return nullptr;
}

void BattlePartyList::fadeInAnim() {
    for (BattleUnit* u : getBattleUnitList()) u->fadeInAnim(0);
}

void BattlePartyList::setBattleUnitVisible(bool visible) {
    for (BattleUnit* u : getBattleUnitList()) {
        // A unit may have no animation yet, and is then skipped. Opacity is set along with
        // visibility, so a unit shown again is fully opaque even if its opacity had been at 0.
        if (!u->getAnime()) continue;
        u->getAnime()->setIsVisible(visible);
        u->getAnime()->setOpacity(visible ? 255 : 0);
    }
}
