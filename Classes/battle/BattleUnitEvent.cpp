// What the battle script and the party-combo choreography make a unit do:
// the scripted action with its words, the scripted move, the event settings,
// the combo start from a unique skill and the combo's move and back steps.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitSkill.h"
#include "battle/DamageList.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "common/CommonUtils.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "lib/anime/BattleAnime.h"
#include "master/PassiveSkillMst.h"
#include "master/XQBMst.h"
#include "rules/GameUtils.h"

namespace {

// Fields of a move, in order: x, y, seconds, the anime at the start and the anime at the end.
constexpr int kMoveFields = 5;
constexpr float kEventMoveGravity = 0.002f;
constexpr float kXqbFade = 1.0f;
constexpr int kAnimeStand = 0;
constexpr int kAnimeMove = 1;
// A script's move is held to these, so its frame count and the place stay
// whole numbers the unit can hold.
constexpr float kMaxEventMoveSeconds = 600.0f;
constexpr float kMaxEventCoordinate = 100000.0f;

struct AnimeName {
    const char* name;
    int id;
};
// The names are matched exactly, capitals included; one that isn't listed gives -1 from
// getEventAnimeID().
constexpr AnimeName kEventAnimes[] = {{"IDLE", 0},    {"MOVE", 1},    {"ATTACK", 2},  {"SKILL", 3},
                                      {"SCRIPT1", 9}, {"SCRIPT2", 10}, {"SCRIPT3", 11}};

}  // namespace

int BattleUnit::getEventAnimeID(const std::string& name) {
    for (const AnimeName& a : kEventAnimes)
        if (name == a.name) return a.id;
    return -1;
}

namespace {

int trunc(float v) { return static_cast<int>(v); }

}  // namespace

// --- the scripted action

void BattleUnit::eventActionPlay(const std::string& word, const std::string& param, int wait,
                                 const std::vector<BattleUnit*>& targets) {
    // The word is tried as a move, then as a setting, then as an action. Moves and settings return
    // early, so _eventPlay is set for actions alone.
    BattleManager* manager = getBattleManager();
    if (!manager) return;
    reAction();
    for (BattleUnit* target : targets)
        if (target && target->isTargetSelect()) _targetList.pushBack(target);
    if (eventMovePlay(word, param)) return;
    // An action without a selectable target ends here, before anything is started.
    if (eventSettingPlay(word, param) || _targetList.empty()) return;
    bool comboStarted = false;
    // The fallback: an unknown word, or a skill that isn't found, ends up as an attack.
    _actionType = ACTION_ATTACK;
    if (word == "GUARD") {
        _actionType = ACTION_GUARD;
    } else if (word == "SKILL") {
        // Filled before the skill is looked up, because the lookup asks whether a player unit may
        // use its skill.
        fullSkillGage();
        if (BattleUnitSkill* skill = getEventActionSkill(param)) {
            setSelectSkill(skill);
            _actionType = ACTION_SKILL;
        }
    } else if (word == "ALT" && isPlayerUnit()) {
        // The used flag and the points are reset first, so the unique skill is ready when the
        // manager is told to use it.
        _uniqueUseTurnFlg = false;
        _uniquePoint = _uniquePointMax;
        const int id = text_numbers::readInt(param);
        for (size_t i = 0; i < _uniqueSkillList.size(); ++i)
            if (_uniqueSkillList.at(i)->getAltSkillID() == id) manager->setUniqueAction(this, static_cast<int>(i));
    } else if (word == "XQB" || word == "XQB_ANIM") {
        XQBMst* combo = XQBMstList::shared()->getObject(text_numbers::readInt(param));
        BattleParty* party = getMyParty();
        BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
        const int index = engines->getVacantIndexUniqe();
        // A negative index means no script engine is free. If anything is missing, no combo starts
        // and the unit attacks as usual.
        if (combo && party && index >= 0) {
            const std::vector<BattleUnit*> units =
                XQBMstList::shared()->getAvailableUnitList(combo, party->getBattleUnitList());
            if (XQBMstList::shared()->isAvailable(combo, units, -1)) {
                // XQB_ANIM differs from XQB only in going without the cut-in.
                if (word == "XQB") manager->requestXQBCutin(index, combo->getXqbID(), 0);
                settingStartXqb(index, 0, combo, units, false);
                engines->setRunIndex(index);
                comboStarted = true;
            }
        }
    }
    onEventTouch();
    // A started combo leads the unit from here on; the wait and the state change are for the other
    // actions.
    if (!comboStarted) {
        _actionBeforeWait = wait;
        changeState(STATE_MOVE_WAIT);
    }
    _eventPlay = true;
}

// Returns false for another word and also for a move with too few fields, which eventActionPlay()
// then goes on to try as an action.
bool BattleUnit::eventMovePlay(const std::string& word, const std::string& param) {
    const bool by = word == "MOVEBY";
    if (!by && word != "MOVETO") return false;
    // Empty fields are kept so the later ones hold their places: "100$50$2$$" has five fields,
    // with both anime names empty.
    const std::vector<std::string> f = text_lists::splitKeepEmpty(param, "$");
    if (f.size() < kMoveFields) return false;
    const float animeX = _anime ? _anime->getAnimeX() : 0.0f;
    const float animeY = _anime ? _anime->getAnimeY() : 0.0f;
    // Turns one field into a position: DEFAULT is the unit's home, SCREEN a place past the right
    // or bottom edge, and a number is held to the limit.
    auto coordinate = [](const std::string& text, float byDefault, float offScreen) {
        if (text == "DEFAULT") return byDefault;
        if (text == "SCREEN") return offScreen;
        return std::clamp(text_numbers::readFloat(text), -kMaxEventCoordinate, kMaxEventCoordinate);
    };
    float x = coordinate(f[0], _defaultX,
                         static_cast<float>(CommonUtils::getScreenStartX() + CommonUtils::getScreenWidth()) + animeX);
    float y = coordinate(f[1], _defaultY,
                         static_cast<float>(CommonUtils::getScreenStartY() + CommonUtils::getScreenHeight()) + animeY);
    if (by) {
        // The field is an offset here: -50 at x 300 gives 250. The sum is limited again, since two
        // values within the limit can add up past it.
        x = std::clamp(x + _x, -kMaxEventCoordinate, kMaxEventCoordinate);
        y = std::clamp(y + _y, -kMaxEventCoordinate, kMaxEventCoordinate);
    }
    const float seconds = std::clamp(text_numbers::readFloat(f[2]), 0.0f, kMaxEventMoveSeconds);
    _moveTime = seconds;
    if (_anime && _anime->getAnimeType() == 2) _moveFrames = 0;
    _moveFlg = false;
    // Negative times were already raised to 0, so they jump as well. A jump changes no anime and
    // leaves the stored end anime alone.
    if (seconds == 0) {
        _moveGravity = 0;
        setPosition(x, y);
    } else {
        // Time and gravity are set before setDestPositon(), the same order initXqbMove() keeps.
        _moveGravity = kEventMoveGravity;
        setDestPositon(x, y);
        const int start = getEventAnimeID(f[3]);
        if (start >= 0) changeAnime(start);
        _eventMoveEndAnim = f[4];
    }
    _eventMove = true;
    return true;
}

bool BattleUnit::eventSettingPlay(const std::string& word, const std::string& value) {
    // Anything but the exact text ON switches the setting off.
    if (word == "ATKMISS") _eventAtkMiss = value == "ON";
    else if (word == "DEFPARRY") _eventDefParry = value == "ON";
    else return false;
    return true;
}

BattleUnitSkill* BattleUnit::getEventActionSkill(const std::string& param) {
    if (isPlayerUnit()) {
        if (param == "QB") return isUseNormalSkill() ? getSkill() : nullptr;
        if (param == "SQB") return isUseExtraSkill() ? getExtraSkill() : nullptr;
        return nullptr;
    }
    // For a monster this is more than a lookup: it makes the given skill the active one before
    // returning it.
    if (isMonsterUnit()) {
        setActiveSkill(text_numbers::readInt(param));
        return getSkill();
    }
    return nullptr;
}

// --- combos

bool BattleUnit::startXqbFromUniqeSkill() {
    // The pet is tried alone first. If that is not enough for the combo, this unit joins and the
    // availability is tested again with both. Returns true only when a combo started with a pet;
    // without one it returns false even though the combo runs.
    std::vector<BattleUnit*> units;
    int petID = -1;
    if (BattleUnit* pet = getComboPet()) {
        units.push_back(pet);
        petID = pet->getMstID();
    }
    XQBMst* combo = _selectAlt ? XQBMstList::shared()->getObject(text_numbers::readInt(_selectAlt->getAltParam()))
                               : nullptr;
    if (combo) {
        // The pet can do the combo without this unit, so the unit is not added to it.
        if (XQBMstList::shared()->isAvailable(combo, units, petID)) reAction();
        else units.push_back(this);
        const int index = BattleXqbScriptEngineList::shared()->getVacantIndexUniqe();
        if (XQBMstList::shared()->isAvailable(combo, units, petID) && index >= 0) {
            settingStartXqb(index, 1, combo, units, false);
            return petID != -1;
        }
    }
    // Reached when there is no combo, no free engine or too few units.
    changeState(STATE_RESET);
    return false;
}

void BattleUnit::settingStartXqb(int index, int type, XQBMst* combo, const std::vector<BattleUnit*>& units,
                                 bool flag) {
    BattleManager* manager = getBattleManager();
    PlayerPartyList* players = manager ? manager->getPlayerPartyList() : nullptr;
    if (!players) return;
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    // The engine must have its parameters first, because startXQB() is given the units read back
    // from that engine.
    engines->setReadyParam(index, type, combo, units, flag);
    if (BattleParty* party = players->getActivePlayerParty()) {
        party->readyXQB(index);
        party->startXQB(index, engines->getXQBUnit(index));
    }
}

void BattleUnit::readyXqbSkill() {
    _targetList.clear();
    setTargetList();
    setSelectSkill(_xqbSkill.get());
    // Seeded before the skill is readied and its damage reserved. initXqbSkill() seeds again with
    // the same value, so the hits repeat that sequence.
    GameUtils::initBattleRandom(_randmSeed);
    readySkill();
    calcSkillReserveDamage();
    _skillUsed = true;
}

void BattleUnit::initXqbMove(float x, float y, int) {
    _moveGravity = getAttackMoveDt();
    const int d = CommonUtils::getDistance(static_cast<float>(trunc(_x)), static_cast<float>(trunc(_y)),
                                           static_cast<float>(trunc(x)), static_cast<float>(trunc(y)));
    // Compared in whole pixels. Already in place, the unit waits instead of moving: a speed of
    // 12.7 makes loopXqbMove() return false 12 times before it reports the end.
    if (d <= 0) {
        _moveFlg = false;
        _moveWait = trunc(getAttackMoveSpeed());
        return;
    }
    const int type = getActionMoveType();
    // These two types don't glide. They store the destination, and type 2 jumps there later, in
    // loopXqbMove().
    if (type == 2 || type == 3) {
        _moveFlg = false;
        _destX = x;
        _destY = y;
        if (type == 3 && _anime) {
            // Out of sight, onto the destination, back into sight.
            _anime->runAnimeAction(engine::Sequence::create(
                                       {engine::FadeOut::create(kXqbFade),
                                        engine::CallFunc::create([this] { setPosition(_destX, _destY); }),
                                        engine::FadeIn::create(kXqbFade)}),
                                   false);
        }
    } else {
        // The time grows with the distance: a speed of 0.5 over 200 pixels gives 100.
        _moveTime = getAttackMoveSpeed() * static_cast<float>(d);
        setDestPositon(x, y);
    }
    changeAnime(kAnimeMove);
}

// Called repeatedly until it returns true, which means the unit has arrived and any wait is over.
bool BattleUnit::loopXqbMove() {
    const int type = getActionMoveType();
    // Visibility doubles as the sign that the jump is still to come: the unit waits for its anime
    // to end, is hidden and moved, and is shown again at the end of this method.
    if (type == 2 && _anime && _anime->getIsVisible() && (_destX != _x || _destY != _y)) {
        if (!_anime->isEnd()) return false;
        _anime->setIsVisible(false);
        setPosition(_destX, _destY);
    }
    // The fade has to finish first, since the position changes halfway through it.
    if (type == 3 && _anime && _anime->isRunnningActions()) return false;
    moveProcess();
    if (_moveFlg) return false;
    if (_moveWait > 0) {
        --_moveWait;
        return false;
    }
    if (_anime) _anime->setIsVisible(true);
    return true;
}

// Being back is not enough: the step also waits until the damage list holds no unset damage for
// this unit.
bool BattleUnit::loopXqbBack() {
    moveProcess();
    return !_moveFlg && !DamageList::shared()->isUnsetDamage(this);
}

void BattleUnit::initXqbBack() { initBack(); }

bool BattleUnit::loopXqbAttack() {
    // Frames are counted only while the anime is still running, and the limit ends the step for an
    // anime that never does.
    const bool ended = !_anime || _anime->isEnd() || ++_actionFrameCount > ANIME_END_LIMIT;
    if (!ended) return false;
    changeAnime(kAnimeStand);
    return true;
}

void BattleUnit::initXqbSkill() {
    // The skill's hits draw from the seed its targets were drawn with.
    GameUtils::initBattleRandom(_randmSeed);
    _skillRunning = true;
    _actionFrameCount = 0;
    changeAnime(getSkillAnimeID(1));
}

bool BattleUnit::loopXqbSkill() {
    if (_skillRunning) {
        procSkill(false);
        // The skill is over once its commands are used up. After that procSkill() is no longer
        // called, and the step just waits for the unit's damage to be set.
        if (_commandSkillList.empty()) _skillRunning = false;
    }
    return !_skillRunning && !DamageList::shared()->isUnsetDamage(this);
}
