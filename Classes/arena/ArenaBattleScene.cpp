/*
 * Runs one arena battle as a phase machine: updateEvent finds the current phase in kPhaseSteps and
 * runs its step, and the step moves on through setPhase. The battle manager does the fighting,
 * while this scene owns the manager and adds the opening, the judgement and the text animations.
 * The result travels through the shared BattleState: battle() writes it, judge() replaces an
 * undecided one, and leave() picks the end scene by it. _counter is one timer shared by the timed
 * waits, so a step that leads to such a wait must set it first.
 */
#include "arena/ArenaBattleScene.h"

#include "base/Log.h"
#include "battle/ArenaBattleManager.h"
#include "battle/BattleLog.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "battle/RivalUnit.h"
#include "battle/StateDescLists.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "battle/view/PlayerPanelManager.h"
#include "common/CommonUtils.h"
#include "core/ActionEase.h"
#include "core/ActionInterval.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/CriLibraryContextManager.h"
#include "lib/cri/FileManager.h"
#include "player/SuspendManager.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaRuleInfo.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

constexpr const char* kTag = "ArenaBattle";
const Color3B kWhite(255, 255, 255);
const Color3B kBlack(0, 0, 0);
constexpr const char* kLayouts[] = {"layout/battleinfo/BattleItemInfo.csv", "layout/battle/ArenaBattle.csv",
                                    "layout/battle/BattleCutin.csv"};
constexpr int kFieldLayer = 10;
constexpr int kHeaderLayer = 37;
constexpr float kFieldDrop = 200.0f;
// The frame values count updateEvent calls, not seconds. Where a text animation runs, they are
// only the longest wait: the phase ends earlier when the animation does.
constexpr int kSummonFrames = 120;
constexpr int kRoundFrames = 300;
constexpr int kExitFrames = 60;
constexpr int kTurnEndFrames = 200;
constexpr int kJudgeFrames = 150;
constexpr int kResultFrames = 200;
constexpr float kAnimeY = 400.0f;
constexpr float kRuleY = 400.0f;
constexpr float kRuleRestY = 130.0f;
constexpr float kRuleMove = 0.2f;
constexpr float kRuleRate = 2.0f;
constexpr float kRuleStay = 1.0f;
constexpr float kRuleRestScale = 0.7f;
constexpr float kBlackBannerWidth = 300.0f;
constexpr float kBlackBannerHeight = 100.0f;
constexpr int kBlackBannerOpacity = 180;
constexpr int kFontSize = 20;

// With opacity 0 this hides a party until summon() fades its units in. A null party is skipped.
void setPartyAnimOpacity(BattleParty* party, int opacity) {
    if (!party) return;
    for (BattleUnit* unit : party->getBattleUnitList()) unit->setAnimOpacity(opacity);
}

BattleParty* activeParty(BattlePartyList* list) { return list ? list->getActiveBattleParty() : nullptr; }

int totalDamage(BattleParty* party) { return party ? party->getTotalDamage() : 0; }

// The drawn width: a fill sprite is a small texture scaled up.
float bannerWidth(const GameSprite* banner) { return banner->getContentSize().width * banner->getScaleX(); }

}  // namespace

// One row of the phase machine: the phase and its step.
struct ArenaBattleScene::PhaseStep {
    int phase;
    void (ArenaBattleScene::*run)();
};

// In phase order: from the battle on, a step that moves to a later phase
// lets that phase's step run in the same frame.
const ArenaBattleScene::PhaseStep ArenaBattleScene::kPhaseSteps[] = {
    {READY, &ArenaBattleScene::ready},
    {WAIT, &ArenaBattleScene::wait},
    {SUMMON, &ArenaBattleScene::summon},
    {SUMMON_WAIT, &ArenaBattleScene::summonWait},
    {ROUND, &ArenaBattleScene::showRound},
    {ROUND_WAIT, &ArenaBattleScene::roundWait},
    {RULE, &ArenaBattleScene::showRule},
    {RULE_WAIT, &ArenaBattleScene::ruleWait},
    {BATTLE_START, &ArenaBattleScene::startBattle},
    {BATTLE, &ArenaBattleScene::battle},
    {BATTLE_EXIT, &ArenaBattleScene::exitBattle},
    {BATTLE_WAIT, &ArenaBattleScene::battleWait},
    {TURN_END, &ArenaBattleScene::showTurnEnd},
    {TURN_END_WAIT, &ArenaBattleScene::turnEndWait},
    {JUDGE_SHOW, &ArenaBattleScene::showJudgement},
    {JUDGE_WAIT, &ArenaBattleScene::judgeWait},
    {JUDGE, &ArenaBattleScene::judge},
    {RESULT, &ArenaBattleScene::showResult},
    {RESULT_WAIT, &ArenaBattleScene::resultWait},
    {LEAVE, &ArenaBattleScene::leave},
};

// ---------------------------------------------------------------- texts and names

std::string ArenaBattleScene::unitStatusText(BattleParty* party) {
    std::string text;
    if (!party) return text;
    for (BattleUnit* unit : party->getBattleUnitList()) {
        // The text is empty only before the first unit, so two units give one comma between them
        // and none at the end.
        if (!text.empty()) text += ",";
        text += unit->getUserUnitID() + ":" + std::to_string(unit->getMaxHp()) + ":" + std::to_string(unit->getHp()) +
                ":" + std::to_string(unit->getTotalSkillCost()) + ":" + std::to_string(unit->getTotalNowSkillGauge()) +
                ":" + std::to_string(unit->getUniquePoint());
    }
    return text;
}

std::string ArenaBattleScene::acceptedRuleImage(const std::string& name) {
    // The name came from the server and becomes an archive path: only a bare
    // name of a picture that is there.
    if (!CommonUtils::isBareName(name)) return "";
    return FileManager::shared()->existsInCpk(name) ? name : "";
}

// ---------------------------------------------------------------- life

ArenaBattleScene::ArenaBattleScene() {
    setName("ArenaBattleScene");
    setMySceneID(SCENE_ID);
    // _phase starts as READY without passing through setPhase, so its entry is made by hand. The
    // setPhase(READY) in initialize then finds READY at the back of the road and adds no second
    // one.
    _phaseRoad.push_back(_phase);
    SuspendManager::shared()->deleteArenaBattleData();
    // From now on leaving the app in the background abandons the battle.
    CriLibraryContextManager::shared()->setArenaStartFlg(true);
}

// The manager is released before the shared lists are emptied. Those lists and the rule info are
// singletons that outlive the scene, so what this battle put there would otherwise still be
// present in the next one.
ArenaBattleScene::~ArenaBattleScene() {
    _manager.reset();
    removeAnime();
    SSAnimeList::shared()->removeAllAnime();
    BattleXqbScriptEngineList::shared()->removeAllObjects();
    UserArenaRuleInfo::shared()->clear();
    UICacheList::shared()->removeAllObjects();
}

// The new object's first reference passes to the caller: initialize takes it with adoptRef and
// adds none. An override must also return a fresh object, not one that something else owns.
ArenaBattleManager* ArenaBattleScene::createBattleManager() { return new ArenaBattleManager(); }

void ArenaBattleScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 0;
    params.footerMode = 0;
}

void ArenaBattleScene::initialize() {
    BattleBaseScene::initialize();
    BuffDescList::shared()->loadCsvList();
    BadStateDescList::shared()->loadCsvList();
    ArenaBattleLog::shared()->clear();
    for (const char* path : kLayouts) loadBattleLayout(path);
    _manager = adoptRef(createBattleManager());
    _manager->setBattleScene(this);
    _manager->initialize(this);
    _manager->updateTurnCnt();
    // Both active parties start transparent, since the opening shows the field before the units
    // are summoned.
    setPartyAnimOpacity(_manager->getPlayerActiveParty(), 0);
    setPartyAnimOpacity(activeParty(_manager->getEnemyPartyList()), 0);
    if (GameLayer* field = getLayer(kFieldLayer)) field->setPosition(Vec2(0, -kFieldDrop));
    if (PlayerPanelManager* panels = _manager->getPlayerPanelManager()) panels->isEndAction(true);
    // The panels and the menu stay locked through the whole opening; startBattle unlocks them with
    // the same calls.
    _manager->updatePanelBtn(false);
    _manager->setMenuBtnEnable(false);
    _manager->updateMenuBtn();
    setPhase(READY);
}

void ArenaBattleScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(-1, true);
    showFooter(-1, true);
}

void ArenaBattleScene::onSceneInvisible() {
    EdgeAnimeList::shared()->removeAllAnime();
    LayerManager::getInstance()->removeAllGameLayer();
}

// The manager exists only from initialize on, so an answer that comes earlier is dropped. The
// touch handlers check it for the same reason.
void ArenaBattleScene::confirmAnswerYes(int id) {
    if (_manager) _manager->confirmAnswerYes(id);
}

void ArenaBattleScene::confirmAnswerNo(int id) {
    if (_manager) _manager->confirmAnswerNo(id);
}

// ---------------------------------------------------------------- the frame

void ArenaBattleScene::setPhase(int phase) {
    // Setting the phase that is already current changes nothing, so the road holds no phase twice
    // in a row.
    if (phase == _phase && !_phaseRoad.empty() && _phaseRoad.back() == phase) return;
    _phase = phase;
    _phaseRoad.push_back(phase);
    ENGINE_LOGI(kTag, "battle %d: phase %d", _battleCount, phase);
}

void ArenaBattleScene::updateEvent() {
    // Frames can still arrive after the scene change was requested, while the screen fades. _left
    // stops them here, so no step runs again and no second change is requested.
    if (!_manager || _left) return;
    if (_manager->getGiveupFlg()) {
        // The player gave up in the battle menu: lost, from whatever phase.
        _manager->setBattleCompEnd(1);
        // LEAVE is entered here for the road and the log only. The return below and _left keep
        // leave() itself from running, so the target stays the lose scene.
        setPhase(LEAVE);
        BattleState::shared()->setArenaResult(RESULT_LOST);
        _left = true;
        leaveTo(LOSE_SCENE_ID);
        return;
    }
    // The opening runs one step a frame. The return after the step is needed: the step may have
    // changed _phase, and the loop would go on to match a later row at once.
    if (_phase < BATTLE) {
        for (const PhaseStep& step : kPhaseSteps) {
            if (step.phase != _phase) continue;
            (this->*step.run)();
            return;
        }
        return;
    }
    // _phase is read anew for each row, so the walk follows forward moves. When judgeWait ends,
    // for example, judge, showResult and the first resultWait all run in this one pass. This
    // depends on the table's order: a row placed before its predecessor would run a frame later.
    for (const PhaseStep& step : kPhaseSteps) {
        if (_left) return;
        if (step.phase == _phase) (this->*step.run)();
    }
}

// ---------------------------------------------------------------- the opening

void ArenaBattleScene::ready() {
    _manager->initBattle();
    const std::vector<UserArenaBattleInfo>& run = UserArenaBattleInfoList::shared()->getList();
    // The last record of the list is the battle now being fought. An empty list counts as the
    // first battle, which restores nothing.
    _battleCount = run.empty() ? 1 : run.back().battleCnt;
    if (_battleCount > 1) {
        // The party as the previous battle of the run left it.
        for (const UserArenaBattleInfo& record : run) {
            // In battle 3 this finds the record of battle 2, whose arenaText4 holds the party
            // state to restore.
            if (record.battleCnt != _battleCount - 1) continue;
            // A copy, so the text stays intact whatever the restore does to the record list. The
            // break below also ends the loop before the list is touched again.
            const UserArenaBattleInfo previous = record;
            // A failed restore is only logged: the opening goes on and the battle is still fought.
            if (!SuspendManager::shared()->restartArena(previous.arenaText4))
                ENGINE_LOGW(kTag, "battle %d: the previous battle's party state did not restore", _battleCount);
            break;
        }
        if (PlayerPartyList* players = _manager->getPlayerPartyList()) players->createNothingPanel();
    }
    // Comes after the restore, so the unit parameters are set up on the party as the previous
    // battle left it.
    _manager->initializeUnitParam();
    _manager->setSkillGauge(_battleCount);
    if (EnemyPartyList* enemies = _manager->getEnemyPartyList()) {
        // The first unit of the enemy list becomes the target the battle opens with; with no units
        // the focus is left alone.
        const std::vector<BattleUnit*> units = enemies->getBattleUnitList();
        if (!units.empty()) _manager->setFocusTarget(units.front());
    }
    _manager->updateEnemyStatus();
    // Hidden once more, because the setup and the restore have worked on the party since
    // initialize hid it.
    setPartyAnimOpacity(_manager->getPlayerActiveParty(), 0);
    stopBgm();
    playBgm(BGM_ID);
    if (PlayerPanelManager* panels = _manager->getPlayerPanelManager()) panels->isEndAction(true);
    setPhase(WAIT);
}

void ArenaBattleScene::summon() {
    auto summonUnit = [](BattleUnit* unit) {
        // Units appear at slightly different moments, as each draws its own fade time. The effects
        // take the same time as a delay in frames, at 60 to the second: 0.5 seconds gives 30
        // frames.
        const float t = CommonUtils::getRandomForFloat(0.4f, 0.8f);
        unit->setAnimeFadeIn(t);
        const int delay = static_cast<int>(t * 60);
        GameUtils::createEffectMirnWisp(SUMMON_FRONT, unit->getDefaultX(), unit->getDefaultY(), 7, delay, 1.0f);
        GameUtils::createEffectMirnWisp(SUMMON_BACK, unit->getDefaultX(), unit->getDefaultY(), 5, delay, 1.0f);
    };
    // The restored party can hold units that fell in an earlier battle. They are passed over and
    // so stay transparent.
    if (BattleParty* players = _manager->getPlayerActiveParty())
        for (BattleUnit* unit : players->getBattleUnitList())
            if (!unit->isDead()) summonUnit(unit);
    // Only units that are RivalUnit are summoned on the other side; the cast gives null for other
    // kinds, which get no fade-in here.
    if (BattleParty* rivals = activeParty(_manager->getEnemyPartyList()))
        for (BattleUnit* unit : rivals->getBattleUnitList())
            if (dynamic_cast<RivalUnit*>(unit)) summonUnit(unit);
    // Longer than the slowest fade, which takes 0.8 seconds or 48 frames, so the units stand in
    // full view for a while before the round number shows.
    _counter = kSummonFrames;
    setPhase(SUMMON_WAIT);
}

void ArenaBattleScene::summonWait() {
    // The counter is compared before it drops: from 120, this returns 120 times and moves on at
    // the next call. It is left at -1, so the next timed wait needs a new value.
    if (_counter-- > 0) return;
    setPhase(ROUND);
}

void ArenaBattleScene::showRound() {
    if (BattleParty* rivals = activeParty(_manager->getEnemyPartyList())) rivals->setVisible(true);
    // Battle 2 plays "round_2/anime". If the animation can't be made, the pointer is null and
    // roundWait moves on at its first call.
    _anime = playTextAnime("round_" + std::to_string(_battleCount) + "/anime", getGameCanvasWidth() / 2.0f, kAnimeY,
                           LAYER_ANIME);
    _counter = kRoundFrames;
    setPhase(ROUND_WAIT);
}

void ArenaBattleScene::roundWait() {
    // The counter drops only while the animation still runs. It is the way out for an animation
    // that never reports its end, which would otherwise hold the battle here.
    if (!isTextAnimeGone() && _counter-- > 0) return;
    removeAnime();
    setPhase(UserArenaRuleInfo::shared()->isEnable() ? RULE : BATTLE_START);
}

void ArenaBattleScene::showRule() {
    const std::string image = acceptedRuleImage(UserArenaRuleInfo::shared()->getImg());
    GameSprite* banner = nullptr;
    // The banner can be null even with an accepted name, if no sprite comes of the texture. The
    // test below therefore looks at the banner and not at the name, and covers both cases.
    if (!image.empty()) banner = GameSprite::createWithTexture(getTextureForCpk(image));
    if (!banner) {
        // No picture the archives hold: the plain black banner.
        if (!UserArenaRuleInfo::shared()->getImg().empty())
            ENGINE_LOGW(kTag, "the rule picture is not a bare name of an installed picture: the black banner shows");
        banner = GraphicUtils::getFillSprite(0, 0, kBlackBannerWidth, kBlackBannerHeight, kBlack, kBlackBannerOpacity);
        _ruleBannerBlack = true;
    }
    // Without even the fill sprite the rule display is skipped, as the battle doesn't depend on
    // it.
    if (!banner) {
        setPhase(BATTLE_START);
        return;
    }
    _ruleBanner = banner;
    // The positions below are those of the banner's centre, which the half widths in them rely on.
    banner->setAnchorPoint(Vec2(0.5f, 0.5f));
    const float width = bannerWidth(banner);
    banner->setPositionUI(-width / 2, kRuleY);
    if (GameLayer* layer = getLayer(LAYER_RULE)) layer->addChild(banner);
    // The same distance serves twice: from just outside the left edge to the centre, then from
    // there to just outside the right edge. On a canvas 640 wide, a 300 wide banner starts at
    // -150, moves 470 to 320, rests, and moves 470 more to 790, where its left edge is at 640.
    const float distance = getGameCanvasWidth() / 2.0f + width / 2;
    banner->runAction(Sequence::create(EaseIn::create(MoveBy::create(kRuleMove, Vec2(distance, 0)), kRuleRate),
                                       DelayTime::create(kRuleStay),
                                       EaseIn::create(MoveBy::create(kRuleMove, Vec2(distance, 0)), kRuleRate)));
    playBattleSound(SOUND_RULE);
    setPhase(RULE_WAIT);
}

void ArenaBattleScene::ruleWait() {
    // No counter here: the phase lasts as long as the banner's slide in, stay and slide out.
    if (_ruleBanner && _ruleBanner->getNumberOfRunningActions() > 0) return;
    if (_ruleBanner) {
        // It stays at the top centre while the battle runs.
        // A fill banner is already scaled to its size: the rest scale multiplies.
        _ruleBanner->setScaleX(_ruleBanner->getScaleX() * kRuleRestScale);
        _ruleBanner->setScaleY(_ruleBanner->getScaleY() * kRuleRestScale);
        // Measured after the scaling, so a 300 wide banner counts as 210. It starts with its
        // centre at -210, and on a 640 wide canvas the move of 320 + 210 ends at the centre, 320.
        const float width = bannerWidth(_ruleBanner.get());
        _ruleBanner->setPositionUI(-width, kRuleRestY);
        _ruleBanner->runAction(Sequence::create(
            DelayTime::create(kRuleStay), MoveBy::create(kRuleMove, Vec2(getGameCanvasWidth() / 2.0f + width, 0))));
    }
    // The banner's second slide isn't waited for: it plays while the battle starts, and exitBattle
    // takes the banner away.
    setPhase(BATTLE_START);
}

// Under the bad state rule, units of both sides may enter the battle with a bad state already on
// them. The rule's four parameters are, in order, the kind of state, its chance, its turns and its
// extra parameters. Under other rules nothing happens.
void ArenaBattleScene::giveRuleBadStates() {
    UserArenaRuleInfo* rule = UserArenaRuleInfo::shared();
    if (!rule->checkEnable(RULE_BAD_STATE)) return;
    const int kind = CommonUtils::toInt(rule->getParam(0));
    const int chance = CommonUtils::toInt(rule->getParam(1));
    const int turns = CommonUtils::toInt(rule->getParam(2));
    std::string params = rule->getParam(3);
    // The rule writes "0" for no extra parameters, while setBadStateList is given an empty text
    // for that.
    if (params == "0") params.clear();
    std::vector<BattleUnit*> units;
    if (PlayerPartyList* players = _manager->getPlayerPartyList()) units = players->getBattleUnitList();
    if (EnemyPartyList* enemies = _manager->getEnemyPartyList())
        for (BattleUnit* unit : enemies->getBattleUnitList()) units.push_back(unit);
    // The chance is judged for each unit by itself, so one unit can start with the state while its
    // neighbour doesn't. No opponent causes it, so the unit itself is passed as the last argument.
    for (BattleUnit* unit : units)
        if (unit->judgeBadCondition(kind, static_cast<float>(chance), unit))
            unit->setBadStateList(kind, static_cast<float>(turns), params);
}

void ArenaBattleScene::startBattle() {
    // The seed is set ahead of the rule's states and the first turn, so that anything drawn from
    // it there already follows the new value.
    BattleState::shared()->setRandomSeed(GameUtils::getBattleRandom(0, 100000));
    giveRuleBadStates();
    // The bad states are given before this call, so the side that moves first begins its turn with
    // them in place.
    if (BattlePartyList* first = _manager->getAtkParty()) first->initTurn();
    if (GameLayer* header = getLayer(kHeaderLayer)) header->runAction(MoveBy::create(0.3f, Vec2(0, kFieldDrop)));
    if (GameLayer* field = getLayer(kFieldLayer)) field->runAction(MoveBy::create(0.3f, Vec2(0, -kFieldDrop)));
    // The player can act from here on; the buttons are refreshed after the menu is enabled so that
    // they show the new state.
    _manager->updatePanelBtn(true);
    _manager->setMenuBtnEnable(true);
    _manager->updateMenuBtn();
    _manager->updateItemBtn();
    setPhase(BATTLE);
}

// ---------------------------------------------------------------- the fight and its end

void ArenaBattleScene::battle() {
    if (!_manager->isBattleEnd()) {
        _manager->update();
        // The manager updates every frame of the fight, but the log gets a line only when the
        // half-turn count has changed.
        if (_manager->getTurnCnt() != _loggedTurn) {
            _loggedTurn = _manager->getTurnCnt();
            ENGINE_LOGI(kTag, "battle %d: half-turn %d", _battleCount, _loggedTurn);
        }
        return;
    }
    // The turn limit is asked about first. The player is still alive in that case too, so the
    // other order would turn an undecided battle into a win.
    int result = RESULT_LOST;
    if (_manager->getBattleCompEnd())
        result = RESULT_JUDGE;  // the turn limit with both sides standing
    else if (_manager->isPlayerAlive())
        result = RESULT_WON;
    BattleState::shared()->setArenaResult(result);
    // Set here although battleWait counts it down; exitBattle, which runs in between, must leave
    // it alone.
    _counter = kExitFrames;
    setPhase(BATTLE_EXIT);
}

void ArenaBattleScene::exitBattle() {
    // The banner may still be sliding if the battle was short. It is detached from its layer
    // first, then the scene's own reference is dropped.
    if (_ruleBanner) _ruleBanner->removeFromParent();
    _ruleBanner.reset();
    fadeOutBgm(1.0f);
    // The manager closes the battle before the party state is written out below, so the saved text
    // describes the party after the battle and not in the middle of it.
    _manager->exitBattle(true);
    // Kept for the end request and the run's next battle.
    BattleState::shared()->setSuspendArenaStr(SuspendManager::shared()->suspendArena());
    setPhase(BATTLE_WAIT);
}

void ArenaBattleScene::battleWait() {
    // The damage numbers are updated here because the manager's own update has stopped. The 60
    // frames begin to count only once the list is empty, so the last number is gone before
    // anything covers the field.
    DamageList::shared()->update();
    if (DamageList::shared()->getCount() > 0) return;
    if (_counter > 0) {
        --_counter;
        return;
    }
    // Only an undecided battle goes through the turn end and the judgement. With a winner known,
    // the walk in updateEvent passes over those rows and reaches showResult in this same frame.
    setPhase(BattleState::shared()->getArenaResult() == RESULT_JUDGE ? TURN_END : RESULT);
}

void ArenaBattleScene::showTurnEnd() {
    _anime = playTextAnime("arena_turn_end/anime", getGameCanvasWidth() / 2.0f, getGameCanvasHeight() / 2.0f,
                           LAYER_ANIME);
    _counter = kTurnEndFrames;
    setPhase(TURN_END_WAIT);
}

void ArenaBattleScene::turnEndWait() {
    // Ends with the animation, or after 200 frames at the latest, like the wait for the round
    // number.
    if (!isTextAnimeGone() && _counter-- > 0) return;
    removeAnime();
    setPhase(JUDGE_SHOW);
}

// Draws one line of the judgement: a plate, its label, both sides' values and a badge for the
// higher one. The positions come from the named layout entries, and a part whose entry isn't
// loaded is left out without stopping the rest. The side that got the badge is reported through
// badgeOnPlayer.
void ArenaBattleScene::drawJudgePlate(int layer, const char* plate, const char* label, const char* labelEntry,
                                      int player, int enemy, const char* playerEntry, const char* enemyEntry,
                                      const char* playerBadge, const char* enemyBadge, bool* badgeOnPlayer) {
    auto image = [&](const char* frame, const char* entry, int z) {
        if (const LayoutCache* rect = getCacheLayout(entry))
            GraphicUtils::drawGameImage(frame, layer, false, rect->rect.origin.x, rect->rect.origin.y, z);
    };
    auto number = [&](int value, const char* entry, int align) {
        if (const LayoutCache* rect = getCacheLayout(entry))
            GraphicUtils::drawString(layer, std::to_string(value), rect->rect.origin.x, rect->rect.origin.y,
                                     rect->rect.size.width, rect->rect.size.height, kWhite, align, kFontSize, 0,
                                     false, false, 15);
    };
    // The plate has the lowest depth of the three images, the label comes next and the badge
    // highest, so that the plate covers neither.
    image("arena_battle_filter_bg.png", plate, 10);
    image(label, labelEntry, 11);
    number(player, playerEntry, 4);
    number(enemy, enemyEntry, 6);
    // Equal values leave the badge with the player.
    *badgeOnPlayer = player >= enemy;
    image("arena_icon_batch.png", *badgeOnPlayer ? playerBadge : enemyBadge, 20);
}

void ArenaBattleScene::showJudgement() {
    const float width = static_cast<float>(getScreenWidth());
    // Both layers start one screen width to the right and take 0.4 seconds to slide in, remaining
    // HP first. With their delays they arrive after 0.9 and 1.2 seconds.
    const std::pair<int, float> slides[] = {{LAYER_JUDGE_HP, 0.5f}, {LAYER_JUDGE_DAMAGE, 0.8f}};
    for (const auto& slide : slides) {
        GameLayer* layer = getLayer(slide.first);
        if (!layer) continue;
        layer->setPosition(Vec2(width, 0));
        layer->runAction(Sequence::create(DelayTime::create(slide.second), MoveTo::create(0.4f, Vec2(0, 0))));
    }
    BattleParty* player = _manager->getPlayerActiveParty();
    BattleParty* enemy = activeParty(_manager->getEnemyPartyList());
    // A side without a party counts as 0, so the plates can be drawn with either one absent.
    drawJudgePlate(LAYER_JUDGE_HP, "judge_plate1", "c_label_arena_party_remaining.png", "party_remaining_hp_label",
                   player ? ArenaBattleManager::getRestHp(player) : 0, enemy ? ArenaBattleManager::getRestHp(enemy) : 0,
                   "party_remaining_player", "party_remaining_enemy", "judge_batch_p_1", "judge_batch_e_1",
                   &_firstBadgeOnPlayer);
    drawJudgePlate(LAYER_JUDGE_DAMAGE, "judge_plate2", "c_label_arena_party_gave_hp.png", "party_total_damage",
                   totalDamage(player), totalDamage(enemy), "total_damage_player", "total_damage_enemy",
                   "judge_batch_p_2", "judge_batch_e_2", &_secondBadgeOnPlayer);
    _judgementShown = true;
    // At 60 frames a second this is 2.5 seconds, which leaves more than a second to read the
    // second plate after it has arrived.
    _counter = kJudgeFrames;
    setPhase(JUDGE_WAIT);
}

void ArenaBattleScene::judgeWait() {
    if (_counter-- > 0) return;
    setPhase(JUDGE);
}

// The manager's judgement decides the battle, not the badges, which are for display only.
// RESULT_JUDGE is replaced by a win or a loss here, because showResult and leave only ask whether
// the result is RESULT_WON.
void ArenaBattleScene::judge() {
    BattleState::shared()->setArenaResult(_manager->judgeBattle() ? RESULT_WON : RESULT_LOST);
    setPhase(RESULT);
}

void ArenaBattleScene::showResult() {
    const bool won = BattleState::shared()->getArenaResult() == RESULT_WON;
    playBattleSound(won ? SOUND_WIN : SOUND_LOSE);
    _anime = playTextAnime(won ? "arena_win/anime" : "arena_lose/anime", getGameCanvasWidth() / 2.0f, kAnimeY,
                           LAYER_RESULT);
    // Only the winning side celebrates: the player's whole list, or the first party of the enemy
    // list.
    if (won) {
        if (PlayerPartyList* players = _manager->getPlayerPartyList()) players->changeWinAnime();
    } else if (EnemyPartyList* enemies = _manager->getEnemyPartyList()) {
        if (BattleParty* first = enemies->getBattleParty(0)) first->changeWinAnime();
    }
    _counter = kResultFrames;
    setPhase(RESULT_WAIT);
}

void ArenaBattleScene::resultWait() {
    // battle() no longer updates the manager once the fight has ended, so the parties are updated
    // here to keep their animations moving. The casts give both lists one common type for the
    // loop, and a null list is skipped.
    for (BattlePartyList* list : {static_cast<BattlePartyList*>(_manager->getPlayerPartyList()),
                                  static_cast<BattlePartyList*>(_manager->getEnemyPartyList())})
        if (list)
            for (int i = 0; i < list->getCount(); ++i) list->getBattleParty(i)->update(false);
    // A tap sets the counter to 0, which ends the wait at once even while the animation is still
    // playing.
    if (!isTextAnimeGone() && _counter-- > 0) return;
    removeAnime();
    setPhase(LEAVE);
}

void ArenaBattleScene::leave() {
    PlayerPartyList* players = _manager->getPlayerPartyList();
    // The text is written now because the units belong to the battle, while the shared log
    // outlives this scene. Without a player list it is empty.
    ArenaBattleLog::shared()->setUnitStatus(unitStatusText(players ? players->getBattleParty(0) : nullptr));
    _left = true;
    // Any result other than a win leads to the lose scene.
    leaveTo(BattleState::shared()->getArenaResult() == RESULT_WON ? WIN_SCENE_ID : LOSE_SCENE_ID);
}

// ---------------------------------------------------------------- animations and sound

SSAnime* ArenaBattleScene::playTextAnime(const std::string& anime, float x, float y, int layer) {
    // The name is noted before the animation is created, so it is known even when none could be
    // made.
    _lastAnime = anime;
    return GameUtils::createEffectSpriteStudio(TEXT_FILE, anime, x, y, layer, 10, 1);
}

void ArenaBattleScene::playBattleSound(int id) { playSeAllocBattle(id, false); }

bool ArenaBattleScene::isTextAnimeGone() const {
    const SSAnime* player = _anime.get();
    // An animation that hasn't started yet counts as still running. Without the isStart test, a
    // wait could end in its first frame, before anything had been shown.
    return !player || !player->isValid() || player->getEndFlg() || (player->isStart() && !player->isPlaying());
}

void ArenaBattleScene::removeAnime() {
    if (!_anime) return;
    // The animation leaves the shared list and its parent while _anime still holds a reference.
    // The reset comes last, so the object can't be destroyed between these calls.
    SSAnimeList::shared()->removeAnime(_anime.get());
    _anime->removeFromParent();
    _anime.reset();
}

// ---------------------------------------------------------------- touches

void ArenaBattleScene::touchBeganChild(Touch* touch, Event* event) {
    // Touches are ignored during the opening and after a give-up. From BATTLE on they go to the
    // manager, except while the result is shown, where a tap only cuts the wait short.
    if (!_manager || _manager->getGiveupFlg() || _phase < BATTLE) return;
    if (_phase == RESULT_WAIT) {
        _counter = 0;  // the tap ends the animation
        return;
    }
    _manager->onTouchBegan(touch, event);
}

void ArenaBattleScene::touchMovedChild(Touch* touch, Event* event) {
    if (_manager) _manager->onTouchMoved(touch, event);
}

void ArenaBattleScene::touchLongChild(Touch* touch, Event* event) {
    // A long press has the same lower bound as a first touch, so it can't reach the manager during
    // the opening.
    if (_manager && _phase >= BATTLE) _manager->onTouchLong(touch, event);
}

// The two kinds of touch end go to different manager methods. Neither checks the phase, nor do
// move and cancel, so a touch that began in the fight is still finished if the phase has changed
// before the finger lifts.
void ArenaBattleScene::touchEndedChild(Touch* touch, Event*) {
    if (_manager) _manager->autoTouchEnd(touch);
}

void ArenaBattleScene::touchEnded2Child(Touch* touch, Event* event) {
    if (_manager) _manager->onTouchEnded(touch, event);
}

void ArenaBattleScene::touchCancelledChild(Touch* touch, Event* event) {
    if (_manager) _manager->onTouchCancelled(touch, event);
}
