/*
 * Builds a combo's scripts from its process rows and steps them together until each is done and
 * its units are back. The units are added first; initEngine() then makes the copy units and
 * animations of the incidental entries, and parse() ties the rows to them by name. Nothing moves
 * until setStartFlg(true), after which process() is the frame step and isEndAll() tells when to
 * stop. exit() hands the units back to the battle and drops everything the run collected.
 */
#include "battle/view/BattleXqbScriptEngine.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/PlayerUnit.h"
#include "battle/view/XqbText.h"
#include "common/CommonUtils.h"
#include "lib/anime/EdgeAnime.h"
#include "master/XQBMst.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"

namespace {

// These are the values of a param's first field; each picks a maker in kIncidentalKinds.
constexpr int kIncidentalCopyUnit = 1;
constexpr int kIncidentalAnimeUnderKey = 2;
constexpr int kIncidentalAnimeUnderName = 3;

// One incidental kind: what it makes from the param's "," fields.
using IncidentalMaker = void (*)(BattleXqbScriptEngine& engine, const std::vector<std::string>& fields,
                                 std::map<std::string, engine::RefPtr<EdgeAnime>>& animes);

void makeCopyUnit(BattleXqbScriptEngine& engine, const std::vector<std::string>& fields,
                  std::map<std::string, engine::RefPtr<EdgeAnime>>&) {
    // The whole param was split at "," already, so the source list of the
    // third field holds one id; master data is written against that.
    auto record = engine::RefPtr<UserUnitInfoBase>::adopt(
        engine.createCopyUnit(xqb_text::split(xqb_text::field(fields, 2), "$")));
    // Param "1,900,101$1" makes a unit with id 900 from source 101 with averaging on. The id is
    // put on the record before the unit is initialized from it.
    record->setUnitID(xqb_text::readInt(xqb_text::field(fields, 1)));
    auto unit = engine::adoptRef(new PlayerUnit());
    unit->initialize(record.get(), true);
    unit->setDefaultX(BattleXqbScriptEngine::COPY_UNIT_X);
    unit->setDefaultY(BattleXqbScriptEngine::COPY_UNIT_Y);
    unit->setPosition(BattleXqbScriptEngine::COPY_UNIT_X, BattleXqbScriptEngine::COPY_UNIT_Y);
    if (unit->getAnime()) unit->getAnime()->setIsVisible(true);
    // The engine's lists keep the unit alive after the local reference goes.
    engine.addCopyUnit(unit.get());
}

void makeAnimeUnderKey(BattleXqbScriptEngine& engine, const std::vector<std::string>& fields,
                       std::map<std::string, engine::RefPtr<EdgeAnime>>& animes) {
    // Here the second field holds a list of its own. "2,smoke:a:b:c" stores under "smoke" an
    // animation made from "a", "b" and the sequence "c".
    const std::vector<std::string> parts = xqb_text::split(xqb_text::field(fields, 1), ":");
    if (parts.empty()) return;
    // A failed creation stores null under the key; getAnime() then returns null and parse() skips
    // the rows that name it.
    animes[parts[0]] = engine.createEdgeAnime(parts);
}

void makeAnimeUnderName(BattleXqbScriptEngine& engine, const std::vector<std::string>& fields,
                        std::map<std::string, engine::RefPtr<EdgeAnime>>& animes) {
    // The field at index 1 is both the key and the first argument of the animation: "3,smoke,b,c"
    // stores under "smoke" one made from "smoke", "b" and the sequence "c".
    animes[xqb_text::field(fields, 1)] = engine.createEdgeAnime(fields);
}

struct IncidentalKind {
    int kind;
    IncidentalMaker make;
};

// A new kind needs a row here; a number without one makes nothing.
const IncidentalKind kIncidentalKinds[] = {
    {kIncidentalCopyUnit, makeCopyUnit},
    {kIncidentalAnimeUnderKey, makeAnimeUnderKey},
    {kIncidentalAnimeUnderName, makeAnimeUnderName},
};

}  // namespace

// The object is returned autoreleased, so a caller that wants to keep it must hold a reference.
BattleXqbScriptEngine* BattleXqbScriptEngine::create(const std::string& key) {
    auto* engine = new BattleXqbScriptEngine();
    engine->_key = key;
    engine->autorelease();
    return engine;
}

// --- building

void BattleXqbScriptEngine::initEngine() {
    clearScriptList();
    _startFlg = false;
    // Without a combo record the engine is left with no scripts and not started.
    if (!_xqb) return;
    BattleManager* manager = BattleState::shared()->getBattleManager();
    _targetUnit = manager ? manager->getFocusTarget() : nullptr;
    // Turning comes before the incidental entries, so copy units made there aren't turned, and
    // createEdgeAnime() reads the first unit's flip as it stands after the turn.
    unitTurnAround(getXQBUnit(), _targetUnit);
    // Must run before the scripts are built, since parse() can only tie rows to animations and
    // copy units that already exist.
    parseEntryInfo(_xqb->getIncidentalInfo());
    // Copy units already stand among the taking-part units, so they come
    // twice; every lookup takes the first match.
    std::vector<BattleUnit*> units = getXQBUnit();
    for (BattleUnit* copy : _copyUnits) units.push_back(copy);
    initEngine(units, _xqb->getXqbID());
}

// Used directly, this leaves the target, the units and the animations as they are and only
// rebuilds the scripts.
void BattleXqbScriptEngine::initEngine(const std::vector<BattleUnit*>& units, int xqbID) {
    clearScriptList();
    _startFlg = false;
    parse(units, xqbID);
}

void BattleXqbScriptEngine::parse(const std::vector<BattleUnit*>& units, int xqbID) {
    for (XQBProcessMst* row : XQBProcessMstList::shared()->getListWithID(xqbID)) {
        const std::string& name = row->getTargetID();
        // There is one script per target name. The name is checked before the target type, so a
        // row with a known name adds its command to that script whatever its own type.
        auto same = std::find_if(_scripts.begin(), _scripts.end(),
                                 [&name](BattleXqbScript* s) { return s->getTargetName() == name; });
        if (same != _scripts.end()) {
            (*same)->createCmd(row->getPriority(), row->getCmdID(), row->getProcessParam());
            continue;
        }
        switch (row->getTargetType()) {
        case 1:
        case 4: {
            // Ids are compared as text, so "0101" doesn't match unit 101. Null units are passed
            // over.
            auto unit = std::find_if(units.begin(), units.end(),
                                     [&name](BattleUnit* u) { return u && std::to_string(u->getUnitID()) == name; });
            if (unit == units.end()) break;
            auto script = engine::adoptRef(new BattleXqbScriptUnit());
            script->setProcUnit(*unit);
            addScript(script.get(), name, row->getPriority(), row->getCmdID(), row->getProcessParam());
            break;
        }
        case 2: {
            // The name is the key under which a maker stored the animation; a row with an unknown
            // key is dropped.
            EdgeAnime* anime = getAnime(name);
            if (!anime) break;
            auto script = engine::adoptRef(new BattleXqbScriptAnime());
            script->setProcAnime(anime);
            addScript(script.get(), name, row->getPriority(), row->getCmdID(), row->getProcessParam());
            break;
        }
        case 5: {
            // The name isn't tied to a unit here, because the effect command finds its unit
            // through its own params.
            auto script = engine::adoptRef(new BattleXqbScriptEffect());
            addScript(script.get(), name, row->getPriority(), row->getCmdID(), row->getProcessParam());
            // Master data is written against this: nothing after the first
            // new effect script takes part.
            return;
        }
        default: break;
        }
    }
}

void BattleXqbScriptEngine::addScript(BattleXqbScript* script, const std::string& name, int order, int cmdID,
                                      const std::string& params) {
    // The engine must be set before the command is created, as a skill command asks for the
    // engine's type at that moment. For the same reason parse() sets the script's unit before
    // calling this.
    script->setEngine(this);
    script->createCmd(order, cmdID, params);
    script->setTargetName(name);
    _scripts.pushBack(script);
}

void BattleXqbScriptEngine::parseEntryInfo(const std::string& text) {
    for (const std::string& id : xqb_text::split(text, ",")) {
        const XQBIncidentalMst* record = XQBIncidentalMstList::shared()->getObject(xqb_text::readInt(id));
        // An id without a record is skipped and the rest of the list still counts.
        if (!record) continue;
        const std::vector<std::string> fields = xqb_text::split(record->getIncidentalParam(), ",");
        const int kind = xqb_text::readInt(xqb_text::field(fields, 0));
        for (const IncidentalKind& k : kIncidentalKinds)
            if (k.kind == kind) k.make(*this, fields, _animes);
    }
}

// Sums the stats of the source units. With sources "101,102" and hp 300 and 500 the copy gets 800,
// or 400 with averaging; if only 101 takes part, averaging gives 150.
UserUnitInfoBase* BattleXqbScriptEngine::createCopyUnit(const std::vector<std::string>& fields) {
    auto* record = new UserUnitInfoBase();
    record->setUserUnitID(COPY_USER_UNIT_ID);
    const std::vector<std::string> sources = xqb_text::split(xqb_text::field(fields, 0), ",");
    int hp = 0, atk = 0, def = 0, mdef = 0;
    // Copy units added earlier are in this list too and can serve as sources.
    for (BattleUnit* unit : _units) {
        const std::string id = std::to_string(unit->getUnitID());
        if (std::find(sources.begin(), sources.end(), id) == sources.end()) continue;
        hp += unit->getBaseHp();
        atk += unit->getAtk();
        def += unit->getDef();
        mdef += unit->getMDef();
    }
    // Averaged over the listed ids, matched or not.
    if (xqb_text::readInt(xqb_text::field(fields, 1)) != 0 && !sources.empty()) {
        // The list isn't empty here, so there is no division by zero. The cast to int keeps the
        // division signed, and it drops the remainder.
        const int n = static_cast<int>(sources.size());
        hp /= n;
        atk /= n;
        def /= n;
        mdef /= n;
    }
    record->setBaseHp(hp);
    record->setBaseAtk(atk);
    record->setBaseDef(def);
    record->setBaseMDef(mdef);
    return record;
}

// Field 0 is not read: it holds the key or the kind, depending on the maker. Fields 1 and 2 go to
// the creation, and those from 3 on are the sequences.
EdgeAnime* BattleXqbScriptEngine::createEdgeAnime(const std::vector<std::string>& fields) {
    std::vector<std::string> sequences;
    // The size check is needed because begin() + 3 is invalid on a shorter list.
    if (fields.size() > 3) sequences.assign(fields.begin() + 3, fields.end());
    EdgeAnime* anime = GameUtils::createAnime(_layerOffset + ANIME_LAYER, xqb_text::field(fields, 1),
                                              xqb_text::field(fields, 2), sequences);
    if (!anime) return nullptr;
    EdgeAnimeList::shared()->addAnime(anime);
    // Starts hidden and paused, so it isn't seen until a command such as the fade-in shows it.
    anime->setIsVisible(false);
    anime->pauseAnime();
    anime->setAnchorPoint(engine::Vec2(0, 0));
    anime->setPositionUI(engine::Vec2(static_cast<float>(CommonUtils::getGameCanvasWidth() / 2), ANIME_Y));
    BattleUnit* first = _units.empty() ? nullptr : _units.at(0);
    // The animation takes its side from the first unit, so units must be added before this. The
    // flip also makes initAnimeSetPosition() mirror its x.
    if (first && first->getAnime() && first->getAnime()->getIsFlipX()) anime->setIsFlipX(true);
    return anime;
}

// --- running

void BattleXqbScriptEngine::process() {
    if (!_startFlg) return;
    // Works on a copy that holds its own references, so a change to _scripts during a step neither
    // breaks the loop nor frees a script still to be stepped.
    const engine::RefVector<BattleXqbScript> scripts = _scripts;
    for (BattleXqbScript* script : scripts) script->process();
}

bool BattleXqbScriptEngine::isEndAll() {
    // Without units the run counts as over, even if scripts remain.
    if (_units.empty()) return true;
    size_t ended = 0;
    // A unit script's isEndBack steps its unit home: it is asked once per
    // frame, and only once the commands are done.
    for (BattleXqbScript* script : _scripts)
        if (script->isEnd() && script->isEndBack()) ++ended;
    // The count is compared only after the loop: stopping at the first unfinished script would
    // keep later units from stepping home in this frame. With units but no scripts, 0 equals 0 and
    // the run is over.
    return ended == _scripts.size();
}

BattleXqbScriptCmd* BattleXqbScriptEngine::findCmd(const std::string& name, int order) const {
    // Only the first script of that name is searched.
    for (BattleXqbScript* script : _scripts)
        if (script->getTargetName() == name) return script->getCmdwithOrder(order);
    return nullptr;
}

bool BattleXqbScriptEngine::isEndCmd(const std::string& name, int order) const {
    const BattleXqbScriptCmd* cmd = findCmd(name, order);
    // A command that doesn't exist counts as not ended here, while loopWaitCmd treats it as a
    // reason to stop waiting.
    return cmd && cmd->isEnd();
}

void BattleXqbScriptEngine::setStartFlg(bool on) {
    _startFlg = on;
    if (!on) return;
    for (BattleUnit* copy : _copyUnits)
        if (copy->getAnime()) copy->getAnime()->setIsVisible(true);
}

void BattleXqbScriptEngine::exit() {
    // Loops over a separate vector of pointers, and before the lists are emptied below, since the
    // units couldn't be reached afterwards.
    for (BattleUnit* unit : getXQBUnit()) {
        if (_reAction) unit->reAction();
        else unit->changeState(BattleUnit::STATE_END_WAIT);
        if (unit->getAnime()) unit->getAnime()->setIsVisible(true);
    }
    // Must come before the scripts are cleared: it reads them to tell which animations are in use,
    // and with an empty list it would remove every one.
    xqbUnitClear();
    clearScriptList();
    _xqb = nullptr;
    _startFlg = false;
}

void BattleXqbScriptEngine::xqbUnitClear() {
    // Keep the units alive until the scripts that name them are gone.
    const engine::RefVector<BattleUnit> held = _units;
    _units.clear();
    _copyUnits.clear();
    // An animation no script took would stay in the stepped list for the
    // rest of the battle.
    for (auto& entry : _animes) {
        // Stays false if no animation script holds this entry. Entries that are held keep their
        // place in the stepped list here.
        bool scripted = false;
        for (BattleXqbScript* script : _scripts) {
            auto* animeScript = dynamic_cast<BattleXqbScriptAnime*>(script);
            scripted = scripted || (animeScript && animeScript->getProcAnime() == entry.second.get());
        }
        if (!scripted && entry.second) EdgeAnimeList::shared()->removeAnime(entry.second.get());
    }
    _animes.clear();
    _targetUnit = nullptr;
}

void BattleXqbScriptEngine::unitTurnAround(const std::vector<BattleUnit*>& units, BattleUnit* target) {
    if (!target) return;
    for (BattleUnit* unit : units)
        if (unit) unit->turnAround(target);
}

void BattleXqbScriptEngine::setMinigameValue(int value) {
    // Includes the copy units made so far. Skill commands read this level when they are created,
    // so it matters whether this runs before the scripts are built.
    for (BattleUnit* unit : _units) unit->setXqbSkillLevel(value);
}

// --- units and animations

void BattleXqbScriptEngine::addXQBUnit(BattleUnit* unit) {
    // Null is ignored, but a unit added twice stands in the list twice.
    if (unit) _units.pushBack(unit);
}

void BattleXqbScriptEngine::addXQBUnit(const std::vector<BattleUnit*>& units) {
    for (BattleUnit* unit : units) addXQBUnit(unit);
}

void BattleXqbScriptEngine::addCopyUnit(BattleUnit* unit) {
    addXQBUnit(unit);
    _copyUnits.pushBack(unit);
}

// Returns a new vector of plain pointers: changing it doesn't affect the engine, and it doesn't
// keep the units alive.
std::vector<BattleUnit*> BattleXqbScriptEngine::getXQBUnit() const { return {_units.begin(), _units.end()}; }

std::vector<BattleUnit*> BattleXqbScriptEngine::getCopyUnits() const {
    return {_copyUnits.begin(), _copyUnits.end()};
}

EdgeAnime* BattleXqbScriptEngine::getAnime(const std::string& key) const {
    auto it = _animes.find(key);
    // Null means either an unknown key or an animation that couldn't be created.
    return it == _animes.end() ? nullptr : it->second.get();
}
