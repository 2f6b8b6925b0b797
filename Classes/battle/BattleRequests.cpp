// The overlay scenes the battle asks for: skill cut-ins, the party-combo
// mini-games and cut-in, trance and break cut-ins, the enemies' defence
// actions and the unique-skill choice, with the unique action it answers.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleLog.h"
#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattlePartyList.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "battle/PlayerUnit.h"
#include "common/TextNumbers.h"
#include "master/PassiveSkillMst.h"
#include "battle/minigame/BattledefActionBaseScene.h"
#include "battle/minigame/XQBActionBaseScene.h"
#include "player/UserConfigInfo.h"

namespace {

// The name is also compared in showOverlay, which treats the skill cut-in differently when nothing
// presents it.
constexpr char kSkillCutinScene[] = "BattleSkillCutinScene";
constexpr char kXqbCutinScene[] = "BattleXQBCutinScene";
constexpr char kBreakCutinScene[] = "BattleBreakCutinScene";
constexpr char kXqbSelectScene[] = "XqbSelectScene";
constexpr char kTransCutinScene[] = "BattleTransCutinScene";
constexpr char kUniqueSelectScene[] = "BattleUniqueSelectScene";

// The unique skill kinds: 1 a trance, 2 a party combo, 3 a skill.
constexpr int kAltTrance = 1;
constexpr int kAltCombo = 2;
constexpr int kAltSkill = 3;
// A unique skill's hits wait this long after its order.
constexpr int kUniqueSkillEffectWait = 15;
// The battle log's count of unique skills used.
constexpr int kUseCountUnique = 5;

// The player's cut-in option: 0 the cut-in, 1 the small skill-name plate.
constexpr int kCutinFull = 0;
// Any other option value shows neither the cut-in nor the plate; see requestSkillCutin.
constexpr int kCutinNamePlate = 1;

// The mini-game scenes by request number (1 to 3).
constexpr const char* kMinigameScenes[] = {"XQBActionSwordScene", "XQBActionRushScene", "XQBActionRhythmScene"};
// The defence-action scenes by kind (1 to 5).
constexpr const char* kDefActionScenes[] = {"BattledefActionCardScene", "BattledefActionSnakeScene",
                                            "BattledefActionPowerScene", "BattledefActionFairyScene",
                                            "BattledefActionThunderScene"};

// Numbers count from 1 and the array length is taken from the argument, so a longer table needs no
// change here. With three scenes, 3 gives entry 2, while 0 and 4 give null.
template <size_t N>
const char* sceneByNumber(const char* const (&scenes)[N], int number) {
    return number >= 1 && static_cast<size_t>(number) <= N ? scenes[number - 1] : nullptr;
}

BattleManager::OverlayPresenter& presenter() {
    // Built on the first call and shared by all managers, so it can be installed before any battle
    // exists.
    static BattleManager::OverlayPresenter installed;
    return installed;
}

const std::vector<BattleUnit*>& enemiesOf(const BattleManager* manager) {
    // The result is a reference, so the empty list must outlive the call; a local one would leave
    // the caller with a dangling reference.
    static const std::vector<BattleUnit*> kNone;
    EnemyPartyList* enemies = manager->getEnemyPartyList();
    return enemies ? enemies->getBattleUnitList() : kNone;
}

bool hasLivingUnit(BattlePartyList* list) {
    if (!list) return false;
    for (BattleUnit* unit : list->getBattleUnitList())
        if (!unit->isDead()) return true;
    return false;
}

std::map<int, BattleManager::DefActionGameMaker>& defActionGames() {
    static std::map<int, BattleManager::DefActionGameMaker> games;
    return games;
}

std::map<int, BattleManager::MinigameMaker>& minigameGames() {
    static std::map<int, BattleManager::MinigameMaker> games;
    return games;
}

std::string overlayLine(const BattleManager::OverlayRequest& request) {
    // Joins scene, numbers and text with spaces, leaving out an empty text: a break request of 2
    // becomes "BattleBreakCutinScene 2 on".
    std::string line = request.scene;
    for (int p : request.params) line += " " + std::to_string(p);
    if (!request.text.empty()) line += " " + request.text;
    return line;
}

template <class Maker>
Maker makerOf(const std::map<int, Maker>& games, int kind) {
    // Looked up with find, so asking for an unregistered kind adds no entry. The empty maker
    // returned then tests false, and the callers go on to showOverlay.
    auto found = games.find(kind);
    return found == games.end() ? Maker() : found->second;
}

}  // namespace

void BattleManager::setDefActionGame(int kind, DefActionGameMaker maker) {
    // An empty maker takes the entry out, so this kind goes back to the overlay presenter.
    if (maker) defActionGames()[kind] = std::move(maker);
    else defActionGames().erase(kind);
}

void BattleManager::setMinigameGame(int kind, MinigameMaker maker) {
    if (maker) minigameGames()[kind] = std::move(maker);
    else minigameGames().erase(kind);
}

void BattleManager::setOverlayPresenter(OverlayPresenter p) { presenter() = std::move(p); }

void BattleManager::showOverlay(const OverlayRequest& request) {
    // Logged before anyone is asked to show it, so requests without a presenter appear in the log
    // too.
    _overlayLog.push_back(overlayLine(request));
    // The presenter answers true when it has taken the request. Otherwise the skill cut-in queue
    // is emptied below, one front unit at a time; other scenes need no such step.
    if (presenter() && presenter()(*this, request)) return;
    // No scene to show it: it is over at once.
    if (request.scene == kSkillCutinScene) {
        while (BattleUnit* unit = getTopSkillCutinUnit()) delSkillCutinUnit(unit);
    }
}

// --- skill cut-ins

void BattleManager::addSkillCutinUnit(BattleUnit* unit) {
    if (!unit) return;
    // A unit is queued once, at the place of its first request; asking again does not move it
    // back.
    for (const engine::RefPtr<BattleUnit>& held : _skillCutinUnits)
        if (held.get() == unit) return;
    _skillCutinUnits.emplace_back(unit);
}

BattleUnit* BattleManager::getTopSkillCutinUnit() const {
    return _skillCutinUnits.empty() ? nullptr : _skillCutinUnits.front().get();
}

void BattleManager::delSkillCutinUnit(BattleUnit* unit) {
    auto it = std::find_if(_skillCutinUnits.begin(), _skillCutinUnits.end(),
                           [unit](const engine::RefPtr<BattleUnit>& held) { return held.get() == unit; });
    // A unit that is not queued is ignored, so a cut-in may be reported as over twice.
    if (it != _skillCutinUnits.end()) _skillCutinUnits.erase(it);
}

void BattleManager::requestSkillCutin(BattleUnit* unit) {
    if (!unit) return;
    if (unit->isSkillCutin()) {
        // Monsters and units in an event play always get the full cut-in; the player's option is
        // read only for the rest.
        if (unit->isMonsterUnit() || unit->isEventPlay()) {
            addSkillCutinUnit(unit);
        } else {
            const int option = UserConfigInfo::shared()->getQBCutIn();
            if (option == kCutinFull) addSkillCutinUnit(unit);
            else if (option == kCutinNamePlate) request("skill_name_plate " + unit->getUnitName());
        }
    } else {
        requesSkillNameDisp(unit);
    }
    // Cleared whichever way the request went, even when the option shows nothing. Only the null
    // unit above leaves it set.
    _readySkillCutin = false;
}

void BattleManager::pushSkillCutinScene() {
    OverlayRequest r;
    r.scene = kSkillCutinScene;
    // The unit is looked at, not taken: it stays at the front until delSkillCutinUnit removes it.
    // With an empty queue the request carries null.
    r.unit = getTopSkillCutinUnit();
    showOverlay(r);
}

// --- party combo

void BattleManager::requestXQBCutin(int, int xqbId, int minigameNum) {
    // Nothing is shown here. The number, id and flag are kept for pushMinigameScene and
    // pushXQBCutinScene, which both read the same combo id.
    _xqbMinigameRequestNum = minigameNum;
    _xqbCutinId = xqbId;
    _xqbCutinRequestFlg = true;
}

void BattleManager::pushMinigameScene() {
    const int number = _xqbMinigameRequestNum;
    // Cleared first: a number without a game must not hold every frame.
    _xqbMinigameRequestNum = 0;
    const char* scene = sceneByNumber(kMinigameScenes, number);
    if (!scene) return;
    OverlayRequest r;
    r.scene = scene;
    // The same three values that a registered game gets through setParame below, with 0 standing
    // for its false.
    r.params = {OVERLAY_PARAM_KIND, 0, _xqbCutinId};
    if (MinigameMaker make = makerOf(minigameGames(), number)) {
        XQBActionBaseScene* game = make();
        // The request number is already cleared, so a maker that gives no game, or a battle
        // without a scene, drops this request and is not asked again.
        if (!game || !_battleScene) return;
        _overlayLog.push_back(overlayLine(r));
        // The parameters go in before the push, so the game has them by the time it becomes the
        // running scene.
        game->setParame(OVERLAY_PARAM_KIND, false, _xqbCutinId);
        _battleScene->pushScene(game);
        return;
    }
    showOverlay(r);
}

void BattleManager::pushXQBCutinScene() {
    // Cleared before the overlay is shown: a new cut-in requested during showOverlay would be lost
    // if the flag were reset afterwards.
    _xqbCutinRequestFlg = false;
    OverlayRequest r;
    r.scene = kXqbCutinScene;
    r.params = {_xqbCutinId};
    showOverlay(r);
}

void BattleManager::pushSceneXqbSelectScene() {
    OverlayRequest r;
    r.scene = kXqbSelectScene;
    r.params = {XQB_SELECT_SCENE_ID};
    showOverlay(r);
}

// --- break and defence

namespace {

bool holdsBreak(const BattleUnit* unit) { return unit->getReserveBreak() != 0 || unit->getReserveClearBreak() != 0; }

}  // namespace

bool BattleManager::breakRequestPlay() {
    if (!getPlayerPartyList() || !getEnemyPartyList()) return false;
    for (BattleUnit* unit : enemiesOf(this))
        if (holdsBreak(unit)) return playBreakRequest(unit);
    return false;
}

bool BattleManager::playBreakRequest(BattleUnit* unit) {
    const int on = unit->getReserveBreak();
    const int off = unit->getReserveClearBreak();
    OverlayRequest r;
    r.scene = kBreakCutinScene;
    r.unit = unit;
    // A break that sets in goes before one that is lifted, and only the one played is cleared.
    // With 2 reserved on and 1 off, this call sends "2 on" and the next sends "1 off".
    if (on != 0) {
        unit->setReserveBreak(0);
        r.params = {on};
        r.text = "on";
    } else {
        unit->setReserveClearBreak(0);
        r.params = {off};
        r.text = "off";
    }
    _breakRequestUnit = unit;
    ++_breakRequestCount;
    showOverlay(r);
    return true;
}

bool BattleManager::defActionRequestPlay() {
    if (!getPlayerPartyList() || !getEnemyPartyList()) return false;
    for (BattleUnit* unit : enemiesOf(this))
        if (unit->getReserveDefAction() != 0) return playDefActionRequest(unit);
    return false;
}

bool BattleManager::playDefActionRequest(BattleUnit* unit) {
    // Kind and text are copied out first, because both are reset on the unit below, before any
    // scene starts. The reset also keeps an unknown kind from being found again on the next call.
    const int kind = unit->getReserveDefAction();
    OverlayRequest r;
    r.unit = unit;
    r.text = unit->getDefActionParams();
    unit->setReserveDefAction(0);
    unit->setDefActionParams(std::string());
    _defActionRequestUnit = unit;
    const char* scene = sceneByNumber(kDefActionScenes, kind);
    // The kind comes from downloaded script text: one without a game
    // starts nothing, and the battle goes on this frame.
    if (!scene) return false;
    r.scene = scene;
    if (DefActionGameMaker make = makerOf(defActionGames(), kind)) {
        BattledefActionBaseScene* game = make();
        if (!game || !_battleScene) return false;
        _overlayLog.push_back(overlayLine(r));
        // The unit and its text are set before the push, as the game needs them when it starts.
        game->setting(unit, r.text);
        _battleScene->pushScene(game);
        return true;
    }
    showOverlay(r);
    return true;
}

bool BattleManager::enemyRequestPlay() {
    // Asked every frame, mostly of enemies that hold nothing: one walk
    // answers both, breaks first as when asked one after the other.
    if (!getPlayerPartyList()) return false;
    EnemyPartyList* enemies = getEnemyPartyList();
    if (!enemies) return false;
    BattleUnit* defAction = nullptr;
    for (BattleUnit* unit : enemies->getBattleUnitList()) {
        if (holdsBreak(unit)) return playBreakRequest(unit);
        // The first defence action is only remembered and the walk goes on, since a later enemy
        // may hold a break. If enemy 0 holds an action and enemy 1 a break, the break plays and
        // the action stays reserved for a later call.
        if (!defAction && unit->getReserveDefAction() != 0) defAction = unit;
    }
    return defAction && playDefActionRequest(defAction);
}

// --- trance

bool BattleManager::transRequestPlay() {
    PlayerPartyList* players = getPlayerPartyList();
    if (!players) return false;
    for (BattleUnit* unit : players->getBattleUnitList()) {
        // Asked every frame: the request is made only for a unit that asks.
        if (!unit->isReserveTrans() && !unit->isReserveClearTrans()) continue;
        OverlayRequest r;
        r.scene = kTransCutinScene;
        r.unit = unit;
        // A trance that begins goes before one that ends; if both are reserved, the ending one
        // waits for a later call.
        if (unit->isReserveTrans()) {
            unit->setReserveTrans(false);
            // Without a selected skill no cut-in is shown, yet the reservation is used up and the
            // answer is still true.
            if (AltSkillMst* alt = unit->getSelectAlt()) {
                r.params = {text_numbers::readInt(alt->getAltParam())};
                r.text = "on";
                showOverlay(r);
            }
            return true;
        }
        if (unit->isReserveClearTrans()) {
            unit->setReserveClearTrans(false);
            // A unit that has already left its trance gets no "off" cut-in, but its request counts
            // as played.
            if (unit->getIsTrance()) {
                r.text = "off";
                showOverlay(r);
            }
            return true;
        }
    }
    return false;
}

// --- unique skills

void BattleManager::uniqueSelectRequest(BattleUnit* unit) {
    // The choice opens only while the other side has a living unit, so it does not come up over a
    // battle already won. A missing party list counts as no living unit.
    if (!unit || !hasLivingUnit(unit->getOtherPartyList())) return;
    clearSkillInfo();
    OverlayRequest r;
    r.scene = kUniqueSelectScene;
    r.unit = unit;
    showOverlay(r);
}

bool BattleManager::setUniqueAction(BattleUnit* unit, int index) {
    AltSkillMst* skill = unit ? unit->getUniqueSkill(index) : nullptr;
    // The one way to fail: an unknown index or a null unit returns before anything is changed or
    // paid.
    if (!skill) return false;
    // Set for every kind, as transRequestPlay later reads the trance's number from this selection.
    unit->setSelectAlt(skill);
    bool comboStarted = false;
    BattleParty* active = getPlayerPartyList() ? getPlayerPartyList()->getActivePlayerParty() : nullptr;
    switch (skill->getAltType()) {
    case kAltCombo: comboStarted = unit->startXqbFromUniqeSkill(); break;
    case kAltSkill:
        // The order matters: the next line reads the unit's unique skill back to make it the
        // selected one.
        unit->setUnitUniqueSkill(skill);
        unit->setSelectSkill(unit->getUniqueSkill());
        if (active) active->touchPlayer(unit, BattleUnit::ACTION_UNIQUE_SKILL);
        unit->setActionBeforeEffectWait(kUniqueSkillEffectWait);
        break;
    case kAltTrance:
        if (active) active->touchPlayer(unit, BattleUnit::ACTION_UNIQUE_TRANCE);
        break;
    default: break;
    }
    // From here on the steps apply to every kind: the turn's use is marked and the points are paid
    // even if the combo did not start.
    unit->setUniqueUseTurnFlg(true);
    unit->decUniquePoint(skill->getAltPoint());
    unit->setBeforeTurnAltID(skill->getAltSkillID());
    // The battle's registered manager takes the cut-in request; this one stands in when none is
    // registered.
    BattleManager* current = BattleState::shared()->getBattleManager();
    if (!current) current = this;
    // A started combo asks for no skill cut-in for the unit itself. If the combo did not start,
    // the unit gets the ordinary one, like a skill or a trance.
    if (!comboStarted) {
        current->requestSkillCutin(unit);
    } else if (unit->isSummonerFlg()) {
        if (BattleUnit* pet = unit->getComboPet()) {
            // The summoner's pet takes over the selection before its own cut-in is requested in
            // the master's place.
            pet->setSelectAlt(skill);
            current->requestSkillCutin(pet);
        }
    }
    if (!unit->isScriptUnitFlg())
        if (auto* player = dynamic_cast<PlayerUnit*>(unit)) player->updateAltPoint();
    BattleLog::shared()->setUseSkillCntData(unit->getUserUnitID(), kUseCountUnique, 0);
    // Refreshed last, after decUniquePoint has taken the cost.
    unit->updateSkillGage();
    return true;
}
