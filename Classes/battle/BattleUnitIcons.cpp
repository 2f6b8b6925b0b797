// The unit's state icon, cycling through its displayed buffs and bad
// states, the lists of displayed states the panels and the detail screen
// ask for, and the reserved animation switches.
#include <algorithm>

#include "battle/BattleParty.h"
#include "battle/BattleUnit.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "lib/anime/BattleAnime.h"

namespace {

// Shows one state icon at a time above a unit and builds the state lists for other screens.
// updateStateIcon leads to showStateIcon, which collects the displayed bad states and then the
// buffs, picks one by a frame counter and swaps the shown node when the choice changes. The list
// methods filter the same two state lists by category, type or ID and hand out plain pointers to
// states they do not own. checkReserveAnime is separate and works through a queue of animation
// changes, one entry at a time.
constexpr int kIconFrames = 90;
constexpr int kDetailBuffType = 4;
constexpr int kNotHealFirst = 11;
constexpr int kNotHealLast = 15;
constexpr int kSpecialCaseIDs[] = {62, 63, 64, 138, 139, 140};

void hide(engine::Node* icon) {
    if (icon) icon->setVisible(false);
}

}  // namespace

// --- the icon

std::vector<BattleUnitState*> BattleUnit::createStateIconList() {
    std::vector<BattleUnitState*> out;
    collectStateIcons(out);
    return out;
}

// Refills the caller's vector. Bad states come before buffs, and this order decides which icon a
// given index means in showStateIcon.
void BattleUnit::collectStateIcons(std::vector<BattleUnitState*>& out) {
    out.clear();
    appendBadStateIcons(out);
    for (BattleUnitBuff* b : _buffList.getEvaluationRefList()) {
        if (b->isDispIcon()) out.push_back(b);
    }
}

void BattleUnit::releaseStateIcon() {
    // The node is hidden before the reference is dropped, since after that nothing here could
    // reach it. The index stays, but the missing icon makes showStateIcon pick up the next one.
    if (_stateIcon) _stateIcon->setVisible(false);
    _stateIcon = nullptr;
}

void BattleUnit::changeStateIconLayer(int layer) {
    // Every displayed state changes its layer, not just the one whose icon is showing now.
    for (BattleUnitState* s : createStateIconList()) s->changeLayer(layer);
}

void BattleUnit::updateStateIcon() {
    // Without a state and without a shown icon there is nothing to hide or
    // show: every unit every frame, so the check alone stays small.
    if (!_stateIcon && _badStateList.getEvaluationRefList().empty() && _buffList.getEvaluationRefList().empty()) return;
    showStateIcon();
}

void BattleUnit::showStateIcon() {
    // The icon reference and the counter are kept here, so the cycle goes on from the same place
    // once the unit can show icons again.
    if (_behaviorFlg || _hp <= 0) {
        hide(_stateIcon.get());
        return;
    }
    // Every unit every frame: one buffer, kept (nothing below comes back here).
    thread_local std::vector<BattleUnitState*> states;
    collectStateIcons(states);
    if (states.empty()) {
        hide(_stateIcon.get());
        // With no states left the reference is dropped as well, which lets updateStateIcon return
        // early on the following frames if both lists are empty.
        _stateIcon = nullptr;
        return;
    }
    // Each state holds for 90 counted frames: with three states, counts 0 to 89 show index 0, 90
    // to 179 index 1, and 270 starts over. The remainder also keeps the index in range when the
    // list shrinks.
    const int index = (_stateIconCount / kIconFrames) % static_cast<int>(states.size());
    BattleUnitState* state = states[static_cast<size_t>(index)];
    // The index alone is not enough: when a state ends, another one can move to the same index
    // with a different icon.
    if (index != _stateIconIndex || state->getIcon() != _stateIcon.get()) {
        hide(_stateIcon.get());
        if (_anime) state->setLayerID(_anime->getLayerID());
        engine::Node* icon = state->getIcon();
        if (icon) icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _stateIcon = icon;
        _stateIconIndex = index;
        // An icon comes back on every round of the cycle, so the check keeps it from entering the
        // sprite list twice.
        if (icon && !_spriteList.contains(icon)) _spriteList.pushBack(icon);
    }
    state->update();
    // Counting happens before the return for a missing icon, so a state without one does not stall
    // the cycle.
    ++_stateIconCount;
    if (!_stateIcon) return;
    _stateIcon->setPosition(getStateIconPoint());
    bool visible = _unitState != STATE_ERASE && _unitState != STATE_ESCAPE;
    // Hidden on its own side's turn while it is down or away from home.
    if (visible && isMyTurn() && (isDead() || !isDefaultPosition())) visible = false;
    _stateIcon->setVisible(visible);
}

// --- lists of displayed states

namespace {

// A unit's displayed buffs of a category and displayed bad states, in their
// lists' order, into lists of either element kind.
template <class T>
void appendShownBuffs(const BattleUnitBuffList& list, int category, std::vector<T*>& out) {
    for (BattleUnitBuff* b : list.getEvaluationRefList()) {
        if (b->getBuffCategory() == category && b->isDispIcon()) out.push_back(b);
    }
}

template <class T>
void appendShownBadStates(const BattleUnitBadStateList& list, std::vector<T*>& out) {
    for (BattleUnitBadState* s : list.getEvaluationRefList()) {
        if (s->isDispIcon()) out.push_back(s);
    }
}

}  // namespace

std::vector<BattleUnitBuff*> BattleUnit::getStateIconList(int category) const {
    std::vector<BattleUnitBuff*> out;
    appendShownBuffs(_buffList, category, out);
    return out;
}

std::vector<BattleUnitBadState*> BattleUnit::getBadStateIconList() const {
    std::vector<BattleUnitBadState*> out;
    appendShownBadStates(_badStateList, out);
    return out;
}

// Adds to the caller's vector without clearing it, unlike collectHeadIcons, so several categories
// can be gathered in one list.
void BattleUnit::appendStateIcons(int category, std::vector<BattleUnitState*>& out) const {
    appendShownBuffs(_buffList, category, out);
}

void BattleUnit::appendBadStateIcons(std::vector<BattleUnitState*>& out) const { appendShownBadStates(_badStateList, out); }

std::vector<BattleUnitBuff*> BattleUnit::getDetailStateIconListDisp(int category) const {
    std::vector<BattleUnitBuff*> out;
    for (BattleUnitBuff* b : getStateIconList(category)) {
        // Type 4 is left out here and is exactly what getDetailBuffTypeDispList returns; together
        // the two cover the category.
        if (b->getType() != kDetailBuffType) out.push_back(b);
    }
    return out;
}

std::vector<BattleUnitBuff*> BattleUnit::getDetailBuffTypeDispList(int category) const {
    std::vector<BattleUnitBuff*> out;
    for (BattleUnitBuff* b : getStateIconList(category)) {
        if (b->getType() == kDetailBuffType) out.push_back(b);
    }
    return out;
}

// Picks listed buffs by the sign of their second base parameter: type 1 takes zero and above, type
// 2 takes negatives, and another type gives an empty list. Whether the icon is displayed is not
// asked.
std::vector<BattleUnitBuff*> BattleUnit::getDetailStateIconListSpecialCase(int type) const {
    std::vector<BattleUnitBuff*> out;
    for (BattleUnitBuff* b : _buffList.getEvaluationCategoryList(1)) {
        if (std::find(std::begin(kSpecialCaseIDs), std::end(kSpecialCaseIDs), b->getBuffID()) ==
            std::end(kSpecialCaseIDs)) {
            continue;
        }
        const std::vector<std::string> base = CommonUtils::split(b->getBaseParams(), ",");
        // The cast drops the fraction before the sign is tested: parameters "10,-20" give -20 and
        // belong to type 2, while "10,-0.5" gives 0 and belongs to type 1. A missing second value
        // also counts as 0.
        const int v = base.size() > 1 ? static_cast<int>(text_numbers::readFloat(base[1])) : 0;
        if ((type == 2 && v < 0) || (type == 1 && v >= 0)) out.push_back(b);
    }
    return out;
}

std::vector<BattleUnitBadState*> BattleUnit::getBadStateIconListDisp() const {
    std::vector<BattleUnitBadState*> out;
    for (BattleUnitBadState* s : getBadStateIconList()) {
        // IDs 11 to 15 are left out here and returned by getBadStateNotHealIconListDisp, so each
        // displayed bad state is in one of the two lists.
        if (s->getBadStateID() < kNotHealFirst || s->getBadStateID() > kNotHealLast) out.push_back(s);
    }
    return out;
}

void BattleUnit::collectHeadIcons(std::vector<BattleUnitState*>& out) const {
    out.clear();
    const engine::RefVector<BattleUnitBuff>& buffs = _buffList.getEvaluationRefList();
    // One pass for each category puts the groups in the order 1, 3, 2 while keeping the list's
    // order inside each group. Filling the caller's vector directly avoids a temporary list for
    // each category.
    for (int category : {1, 3, 2}) {
        for (BattleUnitBuff* b : buffs) {
            if (b->getBuffCategory() == category && b->isDispIcon()) out.push_back(b);
        }
    }
    for (BattleUnitBadState* s : _badStateList.getEvaluationRefList()) {
        if (s->isDispIcon() && (s->getBadStateID() < kNotHealFirst || s->getBadStateID() > kNotHealLast)) out.push_back(s);
    }
}

std::vector<BattleUnitBadState*> BattleUnit::getBadStateNotHealIconListDisp() const {
    std::vector<BattleUnitBadState*> out;
    for (BattleUnitBadState* s : getBadStateIconList()) {
        if (s->getBadStateID() >= kNotHealFirst && s->getBadStateID() <= kNotHealLast) out.push_back(s);
    }
    return out;
}

// --- small queries

int BattleUnit::getPartyIndex() const {
    // Gives -1 both without a party and when the party does not hold this unit, so the result must
    // be checked before it is used as an index.
    if (!_parentParty) return -1;
    for (int i = 0; i < _parentParty->getCount(); ++i) {
        if (_parentParty->getBattleUnit(i) == this) return i;
    }
    return -1;
}

BattleUnit* BattleUnit::getBattleUnitWithGroupOrder(int order) const {
    return _parentParty ? _parentParty->getBattleUnitWithGroupOrder(order) : nullptr;
}

// --- reserved animations

void BattleUnit::checkReserveAnime() {
    if (_animeReserveList.empty()) return;
    // The counted reference keeps the entry alive after it is erased from the list below.
    engine::RefPtr<AnimeReserveData> first = _animeReserveList.at(0);
    const int wait = first->getWaitFrame();
    // A wait of 3 is lowered to 2 and then to 1 on two calls, and the third call plays it. Waits
    // of 0 and 1 play at once. Later entries do not count down meanwhile.
    if (wait >= 2) {
        first->setWaitFrame(wait - 1);
        return;
    }
    // A negative wait waits for the running animation to end.
    if (wait < 0 && _anime && !_anime->isEnd()) return;
    // The entry leaves the queue even if the animation does not exist, so an unknown ID cannot
    // block those behind it.
    _animeReserveList.erase(0);
    if (_anime && _anime->existAnimeID(first->getAnimeID())) changeAnimeForce(first->getAnimeID());
}
