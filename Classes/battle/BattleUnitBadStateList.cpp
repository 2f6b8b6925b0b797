/*
 * Keeps the bad states laid on a battle unit and answers what they block, how much HP they take
 * and how they change damage. States are appended to _badStates, and updateEvaluationList picks
 * the strongest of each id into _evaluationList. Queries built on exist or getEvaluation read that
 * second list, while getMaxParam and the oblivion flags scan every state laid. Laying or restoring
 * a state only raises _updateFlg, so the evaluation list catches up at the next update() or
 * decTurn(). Adding or removing a state, or setting its parameters, also calls
 * totalsstamp::invalidate, and new code that does so must keep that up.
 */
#include "battle/BattleUnitBadStateList.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "battle/BattleLog.h"
#include "battle/BattleUnit.h"
#include "battle/StateDescLists.h"
#include "battle/view/BattleUtils.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "common/TotalsStamp.h"
#include "nodes/Sprite.h"
#include "rules/GameUtils.h"
#include "ui/LayerManager.h"

namespace {

constexpr int kAttachZ = 1600;
constexpr int kEffectLayer = 3;
constexpr int kPlayerDefaultTurn = 3;

// Evaluation of a state: none, poison damage, or parameter 0.
enum Evaluation { EVAL_NONE, EVAL_POISON, EVAL_PARAM0 };

struct BadStateRow {
    const char* word;
    int enemyTurns;
    const char* params;
    int effectGroup;
    Evaluation evaluation;
};

// Ids 1 to 19 in order: the AI's word, default turns (not a player unit's),
// default parameters, effect group when laid, evaluation.
constexpr BadStateRow kBadStates[] = {
    {"poison", 2, "10:100", 10500000, EVAL_POISON},
    {"injury", 2, "15", 10510000, EVAL_PARAM0},
    {"weakness", 2, "15", 10520000, EVAL_PARAM0},
    {"distracted", 2, "15", 10600000, EVAL_PARAM0},
    {"infection", 2, "15", 10260000, EVAL_PARAM0},
    {"sick", 2, "30", 10250100, EVAL_PARAM0},
    {"paralysis", 1, "", 10530000, EVAL_NONE},
    {"curse", 2, "", 10560000, EVAL_NONE},
    {"hallucination", 2, "30", 10540000, EVAL_PARAM0},
    {"confusion", 1, "", 10550000, EVAL_NONE},
    {"fear", 2, "30", 10230100, EVAL_PARAM0},
    {"despair", 2, "", 10570000, EVAL_NONE},
    {"fascination", 1, "", 10580000, EVAL_NONE},
    {"summonstie", 1, "", 10460000, EVAL_NONE},
    {"oblivion", 2, "1:1:0:0:0", 10430000, EVAL_NONE},
    {"flamegrilled", 2, "5:5:5", 10440000, EVAL_NONE},
    {"frostbite", 2, "5:5:5", 10590000, EVAL_NONE},
    {"treetie", 2, "5:5:5", 10470000, EVAL_NONE},
    {"electricshock", 2, "5:5:5", 10450000, EVAL_NONE},
};
// rowOf indexes by id - 1, so a missing row would let a valid id read past the table. Only the
// count is checked here; the order of the rows must be kept by hand.
static_assert(sizeof kBadStates / sizeof kBadStates[0] == BattleUnitBadStateList::LAST_ID, "one row per bad state");

// Null for an id outside 1 to 19, which callers test before reading the row. Id 19 maps to index
// 18.
const BadStateRow* rowOf(int id) {
    return BattleUnitBadStateList::isValidID(id) ? &kBadStates[id - 1] : nullptr;
}

float pct(float v, float p) { return CommonUtils::calcPercent(v, p); }
int truncate(double v) { return engine::clampToInt(v); }

// A damage step: damage changed by pct(damage, p), truncated.
int changed(int damage, float p, int sign) {
    // The cut is made on the sum, not on the percentage: 105 less 15.75 is 89.25 and gives 89,
    // where cutting 15.75 to 15 first would give 90.
    return truncate(static_cast<double>(damage) + sign * static_cast<double>(pct(static_cast<float>(damage), p)));
}

}  // namespace

// ---------------------------------------------------------------- bad state

BattleUnitBadState::BattleUnitBadState(BattleUnit* unit) : BattleUnitState(unit) {}

// The qualified name selects the base version; a plain call here would run this class's own
// clearIcon.
BattleUnitBadState::~BattleUnitBadState() { BattleUnitState::clearIcon(); }

void BattleUnitBadState::decRestTurn() {
    // Half a turn goes per call, so a rest turn of 2 needs four counted calls to reach 0. Nothing
    // is taken until _decTurnEnable is set, nor from a value already at 0 or below.
    if (_decTurnEnable && _restTurn > 0) _restTurn -= 0.5f;
}

void BattleUnitBadState::initParams() { std::fill(std::begin(_params), std::end(_params), 0); }

void BattleUnitBadState::setParams(const std::string& text) {
    // An oblivion's parameters can silence the unit's leader passives.
    totalsstamp::invalidate();
    // Zeroing first means a text with fewer than six pieces leaves 0 in the rest, not values from
    // an earlier call.
    initParams();
    if (text.empty()) return;
    // Two forms arrive here: the defaults, such as "10:100", and the comma form that getParamStr
    // writes for the suspend text. One comma anywhere selects the comma form.
    const char* delimiter = text.find(',') == std::string::npos ? ":" : ",";
    int n = 0;
    for (const std::string& piece : CommonUtils::split(text, delimiter)) {
        // An empty piece takes no slot, so "5::7" puts 5 in parameter 0 and 7 in parameter 1.
        if (piece.empty()) continue;
        if (n >= PARAM_COUNT) break;
        _params[n++] = truncate(text_numbers::readFloat(piece));
    }
}

float BattleUnitBadState::getParam(int i) const {
    return i >= 0 && i < PARAM_COUNT ? static_cast<float>(_params[i]) : 0.0f;
}

// Commas are needed because the suspend record closes its fields with ":"; a colon here would
// split the parameters into separate fields.
std::string BattleUnitBadState::getParamStr() const {
    return joinFloats(std::vector<float>(std::begin(_params), std::end(_params)), ",");
}

// The HP share is cut to a whole number before parameter 1 is added: with 10:100 and a share of
// 125.5 the result is 225. This value ranks poisons against each other by total maximum HP, while
// getTurnDecHp works from getHp().
int BattleUnitBadState::getPoisonDamage() const {
    if (_badStateID != BattleUnitBadStateList::POISON || !_unit) return 0;
    return truncate(static_cast<double>(truncate(pct(static_cast<float>(_unit->getTotalMaxHp()), getParam(0)))) +
                    getParam(1));
}

// The strength used to choose between states of the same id. Kinds marked EVAL_NONE give 0, so
// they tie and the choice falls to the order laid.
int BattleUnitBadState::getEvaluation() const {
    const BadStateRow* row = rowOf(_badStateID);
    if (!row) return 0;
    switch (row->evaluation) {
    case EVAL_POISON: return getPoisonDamage();
    case EVAL_PARAM0: return _params[0];
    default: return 0;
    }
}

int BattleUnitBadState::getIconIndex() { return _iconIndex; }

engine::Node* BattleUnitBadState::createIcon() {
    engine::Sprite* icon = BattleUtils::getBadStateIcon(_badStateID);
    if (icon) icon->setVisible(true);
    return icon;
}

engine::Node* BattleUnitBadState::getIcon() {
    if (_icon) return _icon.get();
    // A failed creation is remembered, so later calls don't try again until clearIcon resets the
    // flag.
    if (_iconUnavailable) return nullptr;
    engine::Node* icon = createIcon();
    if (!icon) {
        _iconUnavailable = true;
        return nullptr;
    }
    icon->setVisible(false);
    // Must be stored before update() below, which returns at once while _icon is null.
    _icon = icon;
    createIconMask(_iconZOrder + 1);
    // Zero-based, so id 1 gives 0 and id 19 gives 18; the description getters look up their text
    // with it.
    _iconIndex = _badStateID - 1;
    update();
    return _icon.get();
}

void BattleUnitBadState::update() {
    // An icon that already has a parent stays where it is. If the layer isn't there yet, the icon
    // stays unattached and a later call tries again.
    if (!_icon || _icon->getParent()) return;
    if (engine::Node* layer = LayerManager::getInstance()->get(_layerID)) layer->addChild(_icon.get(), kAttachZ);
}

void BattleUnitBadState::clearIcon() {
    if (_icon) {
        _icon->setVisible(false);
        // Dropping _icon alone would leave the node in its layer, since the parent keeps its own
        // reference to a child.
        _icon->removeFromParent();
    }
    _icon = nullptr;
    _iconUnavailable = false;
    // The mask is hidden but kept, unlike the icon.
    if (_iconMask) _iconMask->setVisible(false);
}

std::string BattleUnitBadState::getDesc() { return BadStateDescList::shared()->getDesc(getIconIndex()); }
std::string BattleUnitBadState::getDescP1() { return BadStateDescList::shared()->getPattern1Desc(getIconIndex()); }
std::string BattleUnitBadState::getDescP2() { return BadStateDescList::shared()->getPattern2Desc(getIconIndex()); }
std::string BattleUnitBadState::getDescP3() { return BadStateDescList::shared()->getPattern3Desc(getIconIndex()); }

// ---------------------------------------------------------------- list

BattleUnitBadStateList::~BattleUnitBadStateList() { clear(); }

const char* BattleUnitBadStateList::getWord(int id) {
    const BadStateRow* row = rowOf(id);
    return row ? row->word : "";
}

// Returns false without laying anything when the unit is missing or has no HP left, or when a
// summonstie meets a unit with the summoner flag. Laying an id already held adds a second entry
// and does not replace the first.
bool BattleUnitBadStateList::set(int id, int iconTimer, float restTurn, const std::string& params) {
    if (!_unit || _unit->getHp() <= 0) return false;
    if (id == SUMMONSTIE && _unit->isSummonerFlg()) return false;
    // DEFAULT_TURN asks for the table's length: a default poison lasts 3 on a player unit and 2 on
    // others. It differs from a rest turn of -1, which decTurn never counts down.
    if (restTurn == static_cast<float>(DEFAULT_TURN)) restTurn = static_cast<float>(getDefaultTurn(id));
    // adoptRef takes over the reference made by new, so after this function returns the list's own
    // reference keeps the state alive.
    engine::RefPtr<BattleUnitBadState> state = engine::adoptRef(new BattleUnitBadState(_unit));
    state->setBadStateID(id);
    state->setRestTurn(restTurn);
    state->setDispIconTimer(iconTimer);
    state->setParams(params.empty() ? getDefaultParam(id) : params);
    setEffectAnim(id, iconTimer);
    _badStates.pushBack(state.get());
    totalsstamp::invalidate();
    // Until the list is evaluated again exist(id) can still be false for the new state, though
    // getMaxParam and the oblivion flags already see it.
    _updateFlg = true;
    if (_unit->getType() == 2) BattleLog::shared()->incBadStateCntData(id);
    return true;
}

void BattleUnitBadStateList::clear(int id) {
    if (id == CLEAR_ALL) {
        clear();
        return;
    }
    // Walking backwards keeps the indexes still to be visited valid after an erase.
    for (size_t i = _badStates.size(); i-- > 0;) {
        BattleUnitBadState* s = _badStates.at(i);
        if (s->getBadStateID() != id) continue;
        // Must come before the erase from _badStates, which may drop the last reference and leave
        // s dangling. It also makes exist(id) false at once, without waiting for update().
        _evaluationList.eraseObject(s);
        _badStates.erase(i);
        totalsstamp::invalidate();
    }
    _updateFlg = true;
}

void BattleUnitBadStateList::clear() {
    _evaluationList.clear();
    _badStates.clear();
    totalsstamp::invalidate();
    _updateFlg = true;
}

BattleUnitBadState* BattleUnitBadStateList::getObject(int i) const {
    return i >= 0 && i < getCount() ? _badStates.at(static_cast<size_t>(i)) : nullptr;
}

BattleUnitBadState* BattleUnitBadStateList::getEvaluation(int id) const {
    for (BattleUnitBadState* s : _evaluationList) {
        if (s->getBadStateID() == id) return s;
    }
    return nullptr;
}

// Gives 0 when no state of the id is evaluated, and the corrections below then use 0 as their
// percentage.
float BattleUnitBadStateList::getEvaluationParam(int id, int i) const {
    const BattleUnitBadState* s = getEvaluation(id);
    return s ? s->getParam(i) : 0.0f;
}

float BattleUnitBadStateList::getMaxParam(int id, int i) const {
    float best = 0;
    bool any = false;
    for (BattleUnitBadState* s : _badStates) {
        if (s->getBadStateID() != id) continue;
        // The first match replaces the starting 0, so -5 and -3 give -3 and not 0. With no match
        // the result stays 0.
        best = any ? std::max(best, s->getParam(i)) : s->getParam(i);
        any = true;
    }
    return best;
}

std::vector<BattleUnitBadState*> BattleUnitBadStateList::getEvaluationList() const {
    return std::vector<BattleUnitBadState*>(_evaluationList.begin(), _evaluationList.end());
}

std::vector<BattleUnitBadState*> BattleUnitBadStateList::getSameList(const std::vector<BattleUnitBadState*>& list,
                                                                     int id) {
    std::vector<BattleUnitBadState*> out;
    for (BattleUnitBadState* s : list) {
        if (s->getBadStateID() == id) out.push_back(s);
    }
    return out;
}

std::vector<BattleUnitBadState*> BattleUnitBadStateList::getDispList() const {
    std::vector<BattleUnitBadState*> out;
    for (BattleUnitBadState* s : _evaluationList) {
        if (s->isDispIcon()) out.push_back(s);
    }
    return out;
}

BattleUnitBadState* BattleUnitBadStateList::getMaxEvaluationBadState(const std::vector<BattleUnitBadState*>& list) {
    BattleUnitBadState* best = nullptr;
    for (BattleUnitBadState* s : list) {
        // The strict comparison keeps the earliest laid on a tie.
        if (!best || s->getEvaluation() > best->getEvaluation()) best = s;
    }
    return best;
}

// Ids appear in the order they were first laid. Weakness 15, poison, weakness 30 gives weakness
// 30, then poison.
void BattleUnitBadStateList::updateEvaluationList() {
    _evaluationList.clear();
    const std::vector<BattleUnitBadState*> all(_badStates.begin(), _badStates.end());
    std::vector<int> handled;
    for (BattleUnitBadState* s : all) {
        const int id = s->getBadStateID();
        if (std::find(handled.begin(), handled.end(), id) != handled.end()) continue;
        handled.push_back(id);
        if (BattleUnitBadState* best = getMaxEvaluationBadState(getSameList(all, id))) _evaluationList.pushBack(best);
    }
}

int BattleUnitBadStateList::getDefaultTurn(int id) const {
    const BadStateRow* row = rowOf(id);
    if (!row) return 0;
    return _unit && _unit->isPlayerUnit() ? kPlayerDefaultTurn : row->enemyTurns;
}

std::string BattleUnitBadStateList::getDefaultParam(int id) {
    const BadStateRow* row = rowOf(id);
    return row ? row->params : "";
}

// Ids 16 to 19 map to elements 1 to 4, other ids to 0. getElementState is the inverse, so 3 gives
// 18, and elements 0, 5 and 6 have no state.
int BattleUnitBadStateList::getStateElement(int id) { return id >= FLAMEGRILLED && id <= ELECTRICSHOCK ? id - 15 : 0; }

int BattleUnitBadStateList::getElementState(int element) { return element >= 1 && element <= 4 ? element + 15 : 0; }

void BattleUnitBadStateList::setEffectAnim(int id, int delay) {
    const BadStateRow* row = rowOf(id);
    if (!row || !_unit || _unit->getHp() <= 0) return;
    BattleUnitState::playEffectOver(_unit, kEffectLayer, row->effectGroup, delay);
}

void BattleUnitBadStateList::exitTurn() {
    for (BattleUnitBadState* s : _badStates) s->exitTurn();
    _updateFlg = true;
}

void BattleUnitBadStateList::decTurn() {
    // While a summonstie lasts only it counts down.
    bool tied = false;
    // Decided before the loop, so the call that removes the last summonstie still leaves the other
    // states uncounted. A poison with 2 turns left keeps both while the tie runs out.
    for (BattleUnitBadState* s : _badStates) tied = tied || s->getBadStateID() == SUMMONSTIE;
    for (size_t i = _badStates.size(); i-- > 0;) {
        BattleUnitBadState* s = _badStates.at(i);
        if (tied && s->getBadStateID() != SUMMONSTIE) continue;
        // -1 marks a state without a time limit. Without this skip the test for 0 or below would
        // remove it on the first call.
        if (s->getRestTurn() == -1.0f) continue;
        s->decRestTurn();
        if (s->getRestTurn() <= 0) {
            _evaluationList.eraseObject(s);
            _badStates.erase(i);
            totalsstamp::invalidate();
        }
    }
    // Done at once, so that when the strongest of an id has run out, a weaker one still held takes
    // its place without waiting for update().
    updateEvaluationList();
}

void BattleUnitBadStateList::update() {
    // The first condition covers states held with nothing evaluated, even when the flag is down.
    if ((!_badStates.empty() && _evaluationList.empty()) || _updateFlg) {
        updateEvaluationList();
        _updateFlg = false;
    }
    if (_badStates.empty()) _evaluationList.clear();
    for (BattleUnitBadState* s : _evaluationList) {
        // Only evaluated states count down to their icon, so a weaker duplicate's timer stands
        // still.
        if (!s->isDispIcon()) s->decDispIconTimer();
    }
}

// Poison takes the largest of each parameter separately, possibly from different states: 10:100
// and 5:300 act as 10:300. With a share of 125 that costs 425 HP. Ids 16 to 19 use parameter 0
// alone, and other ids cost nothing.
int BattleUnitBadStateList::getTurnDecHp(int id) const {
    if (!_unit) return 0;
    const float hp = static_cast<float>(_unit->getHp());
    if (id == POISON) {
        const float a = getMaxParam(POISON, 0);
        const float b = getMaxParam(POISON, 1);
        return truncate(static_cast<double>(b) + truncate(pct(hp, a)));
    }
    if (id >= FLAMEGRILLED && id <= ELECTRICSHOCK) return truncate(pct(hp, getMaxParam(id, 0)));
    return 0;
}

// Every oblivion held is asked, not just the evaluated one, so two that seal different things add
// up. Only a parameter of exactly 1 seals.
bool BattleUnitBadStateList::oblivionFlag(int i) const {
    for (BattleUnitBadState* s : _badStates) {
        if (s->getBadStateID() == OBLIVION && s->getParam(i) == 1.0f) return true;
    }
    return false;
}

// The arguments say which kinds are asked about, nonzero meaning yes. Curse and summonstie block
// whatever is asked, even with all three at 0.
bool BattleUnitBadStateList::noUseSkillCheck(int qb, int sqb, int xqb) const {
    if (exist(CURSE) || exist(SUMMONSTIE)) return true;
    return (qb && isOblivionQB()) || (sqb && isOblivionSQB()) || (xqb && isOblivionXQB());
}

bool BattleUnitBadStateList::noUseXQBCheck() const {
    return exist(SUMMONSTIE) || exist(PARALYSIS) || exist(FASCINATION) || isOblivionXQB();
}

// A gain below 1, or one passed with the flag set, is returned unchanged. Otherwise fear cuts it:
// a gain of 20 under fear 30 becomes 14.
int BattleUnitBadStateList::incSkillGageCorrection(int gain, bool flag) const {
    if (gain < 1 || flag) return gain;
    return changed(gain, getEvaluationParam(FEAR, 0), -1);
}

// The two cuts follow one another, each truncated: 1000 with injury 15 becomes 850, then a treetie
// 5 makes 807.5, so 807. Adding the percentages first would give 800.
int BattleUnitBadStateList::baseDamageActCorrection(int damage, bool physical) const {
    damage = changed(damage, getEvaluationParam(physical ? INJURY : DISTRACTED, 0), -1);
    return changed(damage, getMaxParam(physical ? TREETIE : FROSTBITE, 2), -1);
}

// The mirror of the step above, raising damage: 1000 with weakness 15 becomes 1150, then a
// flamegrilled 5 makes 1207.5, so 1207.
int BattleUnitBadStateList::baseDamageDefCorrection(int damage, bool physical) const {
    damage = changed(damage, getEvaluationParam(physical ? WEAKNESS : INFECTION, 0), 1);
    return changed(damage, getMaxParam(physical ? FLAMEGRILLED : ELECTRICSHOCK, 2), 1);
}

void BattleUnitBadStateList::accumuElementInit() {
    std::fill(std::begin(_accumuElement), std::end(_accumuElement), 0);
    std::fill(std::begin(_accumuElementLimit), std::end(_accumuElementLimit), ACCUMU_LIMIT);
}

void BattleUnitBadStateList::accumuElementInc(int element, int amount) {
    if (!_unit || !BattleUnit::isStrongElement(element, _unit->getElement())) return;
    const int state = getElementState(element);
    // An element whose state is already on the unit builds up no further while it lasts.
    if (state != 0 && exist(state)) return;
    if (!_unit->judgeBadCondition(state, 100, _unit)) return;
    // Added in 64 bits and capped at INT_MAX, because an int sum could overflow.
    if (element >= 0 && element < ELEMENT_COUNT)
        _accumuElement[element] = static_cast<int>(std::min<long long>(static_cast<long long>(_accumuElement[element]) + amount, INT_MAX));
}

bool BattleUnitBadStateList::accumuElementFullCheck(int element) const {
    return element >= 0 && element < ELEMENT_COUNT && _accumuElement[element] >= _accumuElementLimit[element];
}

// Starts the element again from 0 against a higher limit: 1000, 1500 and so on, reaching 5000
// after eight calls and staying there. An element out of range returns 0 and changes nothing.
int BattleUnitBadStateList::accumuElementLimitUp(int element) {
    if (element < 0 || element >= ELEMENT_COUNT) return 0;
    _accumuElementLimit[element] = std::min(_accumuElementLimit[element] + ACCUMU_LIMIT_STEP, ACCUMU_LIMIT_MAX);
    _accumuElement[element] = 0;
    return _accumuElementLimit[element];
}

int BattleUnitBadStateList::getAccumuElement(int element) const {
    return element >= 0 && element < ELEMENT_COUNT ? _accumuElement[element] : 0;
}

int BattleUnitBadStateList::getAccumuElementLimit(int element) const {
    return element >= 0 && element < ELEMENT_COUNT ? _accumuElementLimit[element] : 0;
}

namespace {
constexpr size_t kBadStateSuspendFields = 4;
}

// Parameters go out as one field, such as "10,100,0,0,0,0:" for a default poison. The element
// accumulation and its limits are not written.
std::string BattleUnitBadStateList::getSuspendStr() const {
    std::string out;
    for (size_t i = 0; i < _badStates.size(); ++i) {
        const BattleUnitBadState* s = _badStates.at(i);
        if (i) out += "#";
        out += std::to_string(s->getBadStateID()) + ":" + BattleUnitState::floatText(s->getRestTurn()) + ":" +
               std::to_string(s->getDispIconTimer()) + ":" + s->getParamStr() + ":";
    }
    return out;
}

// Replaces whatever is held, and an empty text leaves the list empty. States are built directly
// and not through set(), so restoring plays no effect, logs no count and makes no HP check.
void BattleUnitBadStateList::parseSuspendStr(BattleUnit* unit, const std::string& text) {
    clear();
    if (!text.empty()) {
        for (const std::string& record : CommonUtils::split(text, "#")) {
            const std::vector<std::string> f = BattleUnitBuffList::getSuspendFields(record);
            // A record cut short is dropped whole: nothing past its fields is read.
            if (f.size() < kBadStateSuspendFields) continue;
            const int id = text_numbers::readInt(f[0]);
            engine::RefPtr<BattleUnitBadState> state = engine::adoptRef(new BattleUnitBadState(unit));
            state->setBadStateID(id);
            state->setRestTurn(text_numbers::readFloat(f[1]));
            state->setDispIconTimer(text_numbers::readInt(f[2]));
            // An empty field leaves all six at 0; the table's defaults are not applied here.
            state->setParams(f[3]);
            _badStates.pushBack(state.get());
            totalsstamp::invalidate();
        }
    }
    _updateFlg = true;
}
