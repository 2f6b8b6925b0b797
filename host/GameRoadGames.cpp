// The road's scripted players of the battle's games, and its battle logs.
#include "GameRoad.h"

#include "DefencePlayers.h"
#include "ViewTap.h"

#include <algorithm>

#include "base/Log.h"
#include "core/GLView.h"
#include "core/Scene.h"
#include "mission/MissionScene.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "battle/MonsterUnit.h"
#include "battle/BattleLog.h"
#include "battle/MissionBattleManager.h"
#include "battle/BattleParty.h"
#include "battle/PlayerPartyList.h"
#include "mission/MissionResultRewardScene.h"
#include "battle/overlay/BattleXQBCutinScene.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "battle/view/BattleXqbScriptEngine.h"
#include "master/XQBMst.h"

namespace host {

namespace {
const char* kTag = "road";
}  // namespace

void GameRoad::playXqbGame(int frame, engine::Scene* running, engine::GLView* view) {
    // The level a game left in the combo's units, as its cut-in starts them.
    if (auto* cutin = dynamic_cast<BattleXQBCutinScene*>(running); cutin && !_loggedCutin.is(cutin)) {
        _loggedCutin.mark(cutin);
        const int index = cutin->getEngineIndex();
        if (index >= 0 && cutin->getProcMst()) {
            // The members chosen for the combo, not the copies its choreography adds.
            BattleXqbScriptEngine* engine = BattleXqbScriptEngineList::shared()->getEngine(index);
            const std::vector<BattleUnit*> copies = engine->getCopyUnits();
            std::string levels;
            for (BattleUnit* unit : engine->getXQBUnit())
                if (std::find(copies.begin(), copies.end(), unit) == copies.end())
                    levels += (levels.empty() ? "" : ",") + std::to_string(unit->getXqbSkillLevel());
            ENGINE_LOGI(kTag, "frame %d: the cut-in of combo %d starts its members at skill level %s", frame,
                        cutin->getProcMst()->getXqbID(), levels.c_str());
        }
    }
    auto* xqb = dynamic_cast<XQBActionBaseScene*>(running);
    if (!xqb) {
        // A later game may sit where this one was.
        _gradedGame.clear();
        return;
    }
    if (view)
        for (const engine::Vec2& at : _autoplay.touches(xqb)) tapUiAt(view, at.x, at.y);
    static const char* const kGrades[] = {"", "MISS", "HIT", "GREAT", "FANTASTIC"};
    const int grade = xqb->getGrade();
    if (grade < 1 || grade > 4 || _gradedGame.is(xqb)) return;
    _gradedGame.mark(xqb);
    const char* name = dynamic_cast<XQBActionSwordScene*>(xqb)    ? "sword"
                       : dynamic_cast<XQBActionRushScene*>(xqb)   ? "rush"
                       : dynamic_cast<XQBActionRhythmScene*>(xqb) ? "rhythm"
                                                                  : "flick";
    ENGINE_LOGI(kTag, "frame %d: the %s game of combo %d graded %s", frame, name, xqb->getXqbId(), kGrades[grade]);
}

namespace {

const char* defenceName(BattledefActionBaseScene* game) {
    return dynamic_cast<BattledefActionCardScene*>(game)    ? "card"
           : dynamic_cast<BattledefActionPowerScene*>(game) ? "power"
           : dynamic_cast<BattledefActionSnakeScene*>(game)   ? "snake"
           : dynamic_cast<BattledefActionFairyScene*>(game)   ? "fairy"
           : dynamic_cast<BattledefActionThunderScene*>(game) ? "thunder"
                                                              : "defence";
}

// UI points kept between the screen's edges and the snakes the player slashes.
constexpr float kDefenceInset = 90;

int defenceScore(BattledefActionBaseScene* game) {
    if (auto* card = dynamic_cast<BattledefActionCardScene*>(game)) return card->eventResult();
    if (auto* power = dynamic_cast<BattledefActionPowerScene*>(game)) return power->eventResult();
    if (auto* snake = dynamic_cast<BattledefActionSnakeScene*>(game)) return snake->eventResult();
    if (auto* fairy = dynamic_cast<BattledefActionFairyScene*>(game)) return fairy->eventResult();
    if (auto* thunder = dynamic_cast<BattledefActionThunderScene*>(game)) return thunder->eventResult();
    return 0;
}

}  // namespace

void GameRoad::playDefenceGame(int frame, engine::Scene* running, engine::GLView* view) {
    auto* game = dynamic_cast<BattledefActionBaseScene*>(running);
    if (!game) {
        _defenceGame.clear();
        return;
    }
    if (!_defenceGame.is(game)) {
        _defenceGame.mark(game);
        _defencePerfect = false;
        _defenceScored = false;
        _cardDealLogged = false;
        _slashLogged = false;
        BattleUnit* unit = game->getEventUnit();
        ENGINE_LOGI(kTag, "frame %d: the %s game started on %s (parameters \"%s\")", frame, defenceName(game),
                    unit ? unit->getUnitName().c_str() : "no unit", game->getParamText().c_str());
    }
    auto* card = dynamic_cast<BattledefActionCardScene*>(game);
    if (card && !_cardDealLogged && card->getCards().size() == BattledefActionCardScene::CARD_COUNT) {
        _cardDealLogged = true;
        std::string hits;
        for (const DefActionCardInfo& c : card->getCards())
            if (c.hit) hits += " (" + std::to_string(int(c.cell.x)) + ", " + std::to_string(int(c.cell.y)) + ")";
        ENGINE_LOGI(kTag, "frame %d: the card game deals its hits to%s", frame, hits.c_str());
    }
    if (view && _autoplay.getMode() != XqbAutoplay::NONE) {
        // The snakes are slashed once well inside the screen, where a shot shows them.
        const engine::Rect reach = defenceplay::screenReach();
        const engine::Rect inner(reach.origin.x + kDefenceInset, reach.origin.y + kDefenceInset,
                                 reach.size.width - 2 * kDefenceInset, reach.size.height - 2 * kDefenceInset);
        const bool snakes = dynamic_cast<BattledefActionSnakeScene*>(game) != nullptr;
        const bool win = _autoplay.getMode() == XqbAutoplay::WIN;
        std::vector<DefenceGesture> moves = defenceMoves(game, win, snakes ? inner : reach);
        // After the first cut (the one the slash shot shows, well inside), a
        // snake that stays near the edge is slashed there all the same.
        auto* snake = dynamic_cast<BattledefActionSnakeScene*>(game);
        if (snake && moves.empty() && snake->getCut() > 0) moves = defenceMoves(game, win, reach);
        playDefenceMoves(view, moves, &_nextTouchId);
    }
    if (auto* snake = dynamic_cast<BattledefActionSnakeScene*>(game)) {
        if (snake->isSlashing() && !_slashLogged) {
            const engine::Vec2 a = snake->getSlashStart(), b = snake->getSlashEnd();
            ENGINE_LOGI(kTag, "frame %d: the snake game slashes (%.0f, %.0f) to (%.0f, %.0f)", frame, a.x, a.y, b.x, b.y);
        }
        _slashLogged = snake->isSlashing();
    }
    if (game->getPerfectAnime()) _defencePerfect = true;
    // The score is handed to the unit as the game clears up, before it pops.
    if (_defenceScored || !game->isExit()) return;
    _defenceScored = true;
    if (card) {
        std::string opened;
        for (const DefActionCardInfo& c : card->getCards())
            if (c.state == DefActionCardInfo::OPEN)
                opened += " (" + std::to_string(int(c.cell.x)) + ", " + std::to_string(int(c.cell.y)) + ")";
        ENGINE_LOGI(kTag, "frame %d: the card game opened%s", frame, opened.c_str());
    }
    BattleUnit* unit = game->getEventUnit();
    ENGINE_LOGI(kTag, "frame %d: the %s game scored %d %s; its enemy %s received %d", frame, defenceName(game),
                defenceScore(game), _defencePerfect ? "with the perfect effect" : "without the perfect effect",
                unit ? unit->getUnitName().c_str() : "(none)", unit ? unit->getDefActionResult() : -1);
}

namespace {
// A fighter as the log names it: a unit by its unit id, a monster by its monster id.
std::string fighterName(BattleUnit* unit) {
    if (!unit) return "nobody";
    if (auto* monster = dynamic_cast<MonsterUnit*>(unit)) return "monster " + std::to_string(monster->getMonsterID());
    return "unit " + std::to_string(unit->getUnitID());
}
}  // namespace

void GameRoad::logParty(int frame, MissionScene* mission) {
    if (_loggedParty.is(mission)) return;
    MissionBattleManager* manager = mission->getBattleManager();
    PlayerPartyList* players = manager ? manager->getPlayerPartyList() : nullptr;
    BattleParty* party = players ? players->getActivePlayerParty() : nullptr;
    if (!party || party->getBattleUnitList().empty()) return;
    _loggedParty.mark(mission);
    // The party as it stands on the field, the helper chosen on the road marked.
    std::string units;
    for (BattleUnit* unit : party->getBattleUnitList()) {
        if (!unit) continue;
        units += (units.empty() ? "" : ", ") + std::string("unit ") + std::to_string(unit->getUnitID()) +
                 " (user unit " + unit->getUserUnitID() + (unit->isFriend() ? ", the helper" : "") + ")";
    }
    ENGINE_LOGI(kTag, "frame %d: the party stands on the field: %s", frame, units.c_str());
}

void GameRoad::logBattleTotals(int frame, engine::Scene* running) {
    const bool battle = dynamic_cast<MissionScene*>(running) != nullptr;
    const BattleLog* log = BattleLog::shared();
    // The totals as the battle log holds them, each time they change during
    // a battle and once more as the result's reward step shows them.
    const std::pair<int, int> totals(log->getSparkCnt(), log->getCriticalCnt());
    const bool reward = _sceneId == MissionResultRewardScene::SCENE_ID && _sceneFrames == 1;
    if ((battle && totals != _loggedTotals) || reward) {
        ENGINE_LOGI(kTag, "frame %d: the battle log counts %d spark(s) and %d critical(s)%s", frame, totals.first,
                    totals.second, reward ? " as the reward step starts" : "");
    }
    if (reward) {
        ENGINE_LOGI(kTag, "frame %d: the battle showed %d hit(s) of the party, %d of them critical", frame,
                    _partyHits, _partyCriticals);
    }
    _loggedTotals = totals;
    if (!battle) return;
    logParty(frame, static_cast<MissionScene*>(running));
    // Each number the field shows, once: the party's hits and which were critical.
    DamageList* numbers = DamageList::shared();
    // A hit gone from the list is forgotten: a later one may be made at its address.
    std::vector<const void*> listed;
    for (int i = 0; i < numbers->getCount(); ++i) listed.push_back(numbers->getObject(i));
    _hitsSeen.erase(std::remove_if(_hitsSeen.begin(), _hitsSeen.end(),
                                   [&](const void* hit) {
                                       return std::find(listed.begin(), listed.end(), hit) == listed.end();
                                   }),
                    _hitsSeen.end());
    for (int i = 0; i < numbers->getCount(); ++i) {
        DamageData* hit = numbers->getObject(i);
        if (!hit || std::find(_hitsSeen.begin(), _hitsSeen.end(), hit) != _hitsSeen.end()) continue;
        _hitsSeen.push_back(hit);
        BattleUnit* dealer = hit->getActionUnit();
        BattleUnit* target = hit->getDamageUnit();
        // Each number once, so two runs of the road can be compared line by line.
        ENGINE_LOGI(kTag, "frame %d: the field shows %d from %s on %s%s", frame, hit->getDamage(),
                    fighterName(dealer).c_str(), fighterName(target).c_str(), hit->getCriticalFlg() ? ", critical" : "");
        if (!dealer || !dealer->isPlayerUnit() || !target || target->isPlayerUnit() || hit->getDamage() <= 0) continue;
        ++_partyHits;
        if (hit->getCriticalFlg()) ++_partyCriticals;
    }
}

void GameRoad::logScriptEvents(int frame, engine::Scene* running) {
    auto* mission = dynamic_cast<MissionScene*>(running);
    if (!mission) return;
    const std::vector<MissionScene::ScriptEventEntry>& road = mission->getScriptEventRoad();
    if (road.size() < _scriptEventsLogged) _scriptEventsLogged = 0;  // another battle
    for (; _scriptEventsLogged < road.size(); ++_scriptEventsLogged)
        ENGINE_LOGI(kTag, "frame %d: battle script event %zu from command %d, back to phase %d", frame,
                    _scriptEventsLogged + 1, road[_scriptEventsLogged].trigger, road[_scriptEventsLogged].returnPhase);
}

}  // namespace host
