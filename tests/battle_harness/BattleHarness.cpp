#include "BattleHarness.h"

#include <chrono>

#include "TouchDriver.h"
#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/view/BattlePlusDraw.h"
#include "lib/anime/EdgeAnime.h"
#include "core/Touch.h"
#include "master/AIMst.h"
#include "master/ItemMst.h"
#include "master/SkillMst.h"
#include "player/BattleEquipItemInfo.h"

#include <cstdio>
#include <cstdlib>

#include "base/AutoreleasePool.h"
#include "battle/BattleState.h"
#include "battle/DamageList.h"
#include "battle/EnemyPartyList.h"
#include "battle/MonsterParty.h"
#include "battle/MonsterUnit.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerUnit.h"
#include "battle/view/MonsterPanel.h"
#include "battle/view/MonsterPanelManager.h"
#include "master/ItemMst.h"
#include "master/MissionDeckMst.h"
#include "master/PassiveSkillMst.h"
#include "master/MissionMst.h"
#include "master/UnitMst.h"
#include "player/ReinforcementInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "core/ActionManager.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "ui/LayerManager.h"
#include "master/EffectProcessMst.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "base/Settings.h"
#include "common/CommonUtils.h"
#include "common/SaveUtils.h"
#include "player/SuspendManager.h"
#include "player/UserState.h"
#include "lib/cri/SoundRequestList.h"

namespace battleharness {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr int64_t kClockStart = 1700000000000LL;
// The clock moves in whole milliseconds while actions advance by kFrame, so the two drift apart:
// 60 frames are one second for actions but 960 ms on the clock. Expected times must be worked out
// for the one that drives the effect.
constexpr int64_t kFrameMs = 16;
constexpr float kPlayerX = 420.0f;
constexpr float kEnemyX = 120.0f;
constexpr float kColumnStep = 70.0f;
constexpr float kRowTop = 300.0f;
constexpr float kRowStep = 90.0f;

int lineOf(int position) { return position % 3 + 1; }
}  // namespace

// --- the stand-in figure

StandInFigure* StandInFigure::create() {
    // The figure is autoreleased, and advanceWorld clears the pool on each frame. The caller has
    // to hand it to an owner that retains it before then; the figures list holds plain pointers
    // and does not keep it alive.
    auto* figure = new StandInFigure();
    figure->setContentSize(engine::Size(kFigureWidth, kFigureHeight));
    figure->autorelease();
    return figure;
}

// Counts frames in place of playing an animation. A paused, looping or finished figure stands
// still; otherwise the figure ends on the call that brings the count up to its length, which
// depends on whether animation 2, the attack, is active.
void StandInFigure::advance() {
    if (_pause || isLoop() || _end) return;
    ++_frame;
    const int length = _animeID == 2 ? kAttackFrames : kOtherFrames;
    if (_frame >= length) _end = true;
}

// Count and end flag are reset even when the ID stays the same, so the same animation can run
// twice in a row.
void StandInFigure::onSetActiveAnimeID(int id, bool) {
    _animeID = id;
    _frame = 0;
    _end = false;
}

void StandInFigure::runAnimeAction(engine::Action* action, bool) {
    if (action) runAction(action);
}

void StandInFigure::stopAnimeActions() { stopAllActions(); }

bool StandInFigure::isRunnningActions() { return getNumberOfRunningActions() > 0; }

// --- host scene

void HostScene::bindGroup(const char* group) {
    // The call is noted before the base method runs, so that the list keeps the order in which the
    // calls began.
    calls.push_back(std::string("bind ") + group);
    BattleBaseScene::bindGroup(group);
}

void HostScene::loadSheet(const char* plist, const char* texture) {
    calls.push_back(std::string("sheet ") + plist + " " + texture);
    BattleBaseScene::loadSheet(plist, texture);
}

void HostScene::loadBattleLayout(const char* path) {
    calls.push_back(std::string("layout ") + path);
    BattleBaseScene::loadBattleLayout(path);
}

void HostScene::waitBinds() {
    calls.push_back("bindWait");
    BattleBaseScene::waitBinds();
}

// Counts every attempt and can fail on request: with failWrites at 2, the first two calls return
// false and the third goes on to write. The counter writes grows on success alone, so attempts
// minus writes is the number of failures.
bool HostScene::encodeSuspendData() {
    ++attempts;
    if (failWrites > 0) {
        --failWrites;
        return false;
    }
    // The real save runs just when writeRecords is set. If it fails, the method leaves before the
    // success counters and the kept records are touched.
    if (writeRecords && !SuspendManager::shared()->suspendMission()) return false;
    ++writes;
    if (frameOf) writeFrames.push_back(frameOf());
    if (keepRecords) {
        // The plain texts: the stored ones carry a fresh nonce each time.
        const std::pair<const char*, const char*> groups[] = {
            {SuspendManager::kMission, SuspendManager::kMissionKeySetting},
            {SuspendManager::kMissionReady, SuspendManager::kMissionReadyKeySetting},
            {SuspendManager::kMissionMonster, SuspendManager::kMissionMonsterKeySetting}};
        std::string plain;
        // Each group is decoded with the key setting that belongs to it. A group that cannot be
        // decoded still adds its line with a marker text, so a kept record has three lines in a
        // fixed order and can be compared as a whole.
        for (const auto& [name, keySetting] : groups) {
            std::string text;
            if (!CommonUtils::decodeCStringForBase64(SaveUtils::loadUserDefaults(name),
                                                     engine::Settings::shared().get(keySetting), text))
                text = "(does not decode)";
            plain += std::string(name) + "=" + text + "\n";
        }
        records.push_back(plain);
    }
    return true;
}

// --- parties and units

bool HarnessParty::isMyTurn() { return BattleState::shared()->isMyTurn(_side); }

// The other side is looked up through the manager on each call, not stored, because the lists are
// set on the manager one after the other. Before that the answer is an empty list.
std::vector<BattleUnit*> HarnessParty::getOtherUnitList() {
    BattleManager* manager = getBattleManager();
    if (!manager) return {};
    BattlePartyList* other = _side == 1 ? static_cast<BattlePartyList*>(manager->getEnemyPartyList())
                                        : static_cast<BattlePartyList*>(manager->getPlayerPartyList());
    return other ? other->getBattleUnitList() : std::vector<BattleUnit*>();
}

FixtureUnit::FixtureUnit(int side, const UnitSetup& setup)
    : _side(side), _ai(setup.ai), _element(setup.element), _commands(setup.commands) {
    setBaseHp(setup.hp);
    setBaseAtk(setup.atk);
    setBaseDef(setup.def);
    setBaseMDef(setup.def);
    // An empty skill text in the setup means the default fixture processes. The process text is
    // set ahead of createParams, and the release afterwards gives up the constructor's reference,
    // leaving the skill to the unit.
    auto* skill = new BattleUnitSkill();
    skill->setSkillID(kFixtureSkillID);
    skill->setPhysicalAtkRate(100);
    skill->setProcessParamStr(setup.skill.empty() ? std::string(kFixtureSkillProcesses) : setup.skill);
    skill->createParams();
    addSkill(skill);
    skill->release();
    setActiveSkill();
    // The extra skill takes the next skill ID, which keeps the two apart, and uses the default
    // processes even when the setup brings its own skill text.
    if (setup.sqb) {
        auto* extra = new BattleUnitSkill();
        extra->setSkillID(kFixtureSkillID + 1);
        extra->setPhysicalAtkRate(100);
        extra->setProcessParamStr(kFixtureSkillProcesses);
        extra->createParams();
        setExtraSkill(extra);
        extra->release();
        _hasSqb = true;
    }
}

// The order is merely stored here. checkCmdInput carries it out when the battle next asks the unit
// for a command.
void FixtureUnit::takeOrder(int kind) {
    _order = kind;
    _touched = true;
}

// Accepts a touch for a fixture unit on its own turn, and drops further ones once
// _touchedThisFrame is set. An accepted order is also noted on the manager, from where playFrames
// copies it into the transcript before the next step.
void HarnessParty::touchPlayer(BattleUnit* unit, int kind) {
    auto* fixture = dynamic_cast<FixtureUnit*>(unit);
    if (!fixture || _touchedThisFrame || !fixture->isMyTurn()) return;
    fixture->takeOrder(kind);
    _touchedThisFrame = true;
    if (auto* manager = dynamic_cast<HarnessManager*>(getBattleManager())) {
        static const char* const names[] = {"attack", "skill", "wait", "guard"};
        const BattleUnitSkill* skill = fixture->getSelectSkill();
        // The range check protects the lookup in the four names; another kind is written as its
        // number.
        std::string what = kind >= 0 && kind <= 3 ? names[kind] : std::to_string(kind);
        if (kind == BattleUnit::ACTION_SKILL && skill) what += skill == fixture->getExtraSkill() ? " sqb" : " qb";
        manager->orders.push_back("order P" + std::to_string(fixture->getBasePartyPosition()) + " " + what);
    }
}

BattlePartyList* FixtureUnit::getMyPartyList() {
    BattleManager* manager = getBattleManager();
    if (!manager) return nullptr;
    return _side == 1 ? static_cast<BattlePartyList*>(manager->getPlayerPartyList())
                      : static_cast<BattlePartyList*>(manager->getEnemyPartyList());
}

BattlePartyList* FixtureUnit::getOtherPartyList() {
    BattleManager* manager = getBattleManager();
    if (!manager) return nullptr;
    return _side == 1 ? static_cast<BattlePartyList*>(manager->getEnemyPartyList())
                      : static_cast<BattlePartyList*>(manager->getPlayerPartyList());
}

bool FixtureUnit::isMyTurn() { return BattleState::shared()->isMyTurn(_side); }

// Picks the command from the first source that applies: a touch, then the next letter of the
// script, then the automatic choice. Touches count for side 1 and are ignored while auto battle is
// on.
void FixtureUnit::checkCmdInput() {
    auto* manager = dynamic_cast<HarnessManager*>(getBattleManager());
    // A stored order is honoured even when waitForTouch is already false. The last touch of a
    // script brings the count of open touches to zero, so on the following frame the flag is off
    // while that touch's order may still be waiting.
    if (_side == 1 && manager && (manager->waitForTouch || _order >= 0) && !BattleState::shared()->isAutoBattle(true)) {
        // Returning without a state change leaves the unit waiting, so it can be asked again on a
        // later frame.
        if (_order < 0) return;  // waiting for a finger
        const int order = _order;
        // Cleared before use, so that one touch gives one command and not the same command again
        // next turn.
        _order = -1;
        if (order == ACTION_GUARD) {
            setActionType(ACTION_GUARD);
            setTarget(this);
        } else if (order == ACTION_SKILL || order == ACTION_UNIQUE_SKILL || order == ACTION_UNIQUE_TRANCE) {
            setAiTargetList();
            setActionType(order);
        } else if (BattleUnit* target = manager->getTarget()) {
            setActionType(ACTION_ATTACK);
            setTarget(target);
        } else {
            setAiTargetList();
        }
        changeState(STATE_MOVE_WAIT);
        return;
    }
    // Once the letters are used up the unit chooses for itself for the rest of the fight. With
    // "SA" it uses its skill on the first command, takes the default branch on the second and is
    // automatic from the third on. An empty string is automatic from the start.
    if (_next >= _commands.size()) {
        autoCmdInput();
        return;
    }
    const char c = _commands[_next++];
    switch (c) {
    case 'W': setActionType(ACTION_WAIT); setTarget(this); break;
    case 'G': setActionType(ACTION_GUARD); setTarget(this); break;
    case 'E': setActionType(ACTION_END_TURN); setTarget(this); break;
    case 'S':
        setAiTargetList();
        setActionType(ACTION_SKILL);
        break;
    // Any other letter, "A" included, sets no action type here and leaves the choice to the target
    // list.
    default: setAiTargetList(); break;
    }
    changeState(STATE_MOVE_WAIT);
}

// --- manager

engine::Rect HarnessManager::getUnitRect(int position, int kind) { return formationRect(position, kind); }

// Places six units in two columns of three: the quotient by 3 picks the column, the remainder the
// row. Player position 4 gives x = 420 + 70 = 490 and y = 300 + 90 = 390; the enemy at the same
// position stands at x = 190. The point is the middle of the rectangle's edge opposite its origin,
// hence the two subtractions.
engine::Rect formationRect(int position, int kind) {
    const float x = (kind == 1 ? kPlayerX : kEnemyX) + static_cast<float>(position / 3) * kColumnStep;
    const float y = kRowTop + static_cast<float>(position % 3) * kRowStep;
    return engine::Rect(x - kFigureWidth / 2.0f, y - kFigureHeight, kFigureWidth, kFigureHeight);
}

// Panels are 100 wide with a gap of 5: position 2 starts at x = 220, and the sixth ends at 635.
// Both the hit test and the scripted taps use this method, so a change moves them together.
engine::Rect HarnessManager::panelRect(int position) {
    return engine::Rect(10.0f + 105.0f * static_cast<float>(position), 900, 100, 100);
}

// Replaces the host's layer lookup for the three areas a script can touch, with rectangles
// computed from the formation. A missing touch hits nothing.
bool HarnessManager::isTouchTag(engine::Touch* touch, int layerId, int tagId) {
    if (!touch) return false;
    const engine::Vec2 at = touch->getLocationInView();
    // The last digit of the tag offset is the panel's position, so an offset of 12 means panel 2,
    // whatever the tens stand for.
    if (layerId == LAYER_PANEL_TOUCH && tagId >= TAG_PANEL_BASE && tagId < TAG_PANEL_BASE + 100)
        return panelRect((tagId - TAG_PANEL_BASE) % 10).containsPoint(at);
    if (layerId == LAYER_FIELD_TOUCH && tagId >= TAG_FIELD_ENEMY_BASE && tagId < TAG_FIELD_ENEMY_BASE + 100) {
        EnemyPartyList* enemies = getEnemyPartyList();
        const std::vector<BattleUnit*> units = enemies ? enemies->getBattleUnitList() : std::vector<BattleUnit*>();
        // The offset counts places in the enemy list, while the rectangle comes from the unit's
        // base position; the two may differ once the list no longer matches the formation. An
        // offset beyond the list gives no hit.
        const size_t index = static_cast<size_t>(tagId - TAG_FIELD_ENEMY_BASE);
        return index < units.size() && getUnitRect(units[index]->getBasePartyPosition(), 2).containsPoint(at);
    }
    if (layerId == LAYER_FOOTER && tagId == TAG_TARGET_BTN) return targetButtonRect().containsPoint(at);
    // Anything else as the host scene tests it: nothing without its layers.
    return BattleManager::isTouchTag(touch, layerId, tagId);
}

// Builds one side's party in script order, which fixes the positions. A makeUnit function in the
// script may supply its own units; it must return a reference that this method can release, as the
// plain constructor does.
HarnessParty* HarnessManager::makeParty(int side, const std::vector<UnitSetup>& setups) {
    auto* party = new HarnessParty(side);
    int position = 0;
    for (const UnitSetup& setup : setups) {
        FixtureUnit* unit = _script.makeUnit ? _script.makeUnit(side, setup) : new FixtureUnit(side, setup);
        StandInFigure* figure = StandInFigure::create();
        if (_field) _field->addChild(figure);
        // advanceWorld steps the figures in this list. One left out would never reach its end, and
        // a unit waiting for its animation would hang.
        figures.push_back(figure);
        unit->setAnime(figure);
        if (side == 2) figure->setIsFlipX(true);
        if (side == 1 && _script.treasure) party->xqbEnable = 1;
        unit->setLineNum(lineOf(position));
        unit->setBaseLineNum(lineOf(position));
        unit->setBasePartyPosition(position);
        // The first player unit becomes the carrier of all fixture passives. The IDs match the
        // rows from storeFixturePassives, which the world's constructor stores before the parties
        // are built.
        if (_script.passives && side == 1 && position == 0) {
            unit->setUnitID(kFixtureLeaderUnit);
            unit->setLeaderFlg(true);
            unit->setLeaderSkillID(kFixtureLeaderSkill);
            unit->setEquipItemIDList({kFixtureSphere});
        }
        party->addBattleUnit(unit);
        party->setUnitPosition(unit, position, 0);
        // Gives up the reference from creation; from here on the party owns the unit.
        unit->release();
        ++position;
    }
    // The loop leaves position one past the last unit, so the summoner takes the next free place.
    if (side == 1 && _script.summoner) addFixtureSummoner(party, position, _field, figures);
    return party;
}

namespace {
constexpr int kDeckUnitBase = kDeckUnitID;
constexpr int kDeckKind = 1;
constexpr int kDeckNo = 3;
constexpr int kDeckMission = 5;
constexpr int kGuestDeck = 700;
constexpr int kGuestUnitID = 20005;
constexpr int kSupportUnitID = 20006;
}  // namespace

// Four own units on display orders 0 to 3 (the first the leader), the guest
// key of unit 20005 on order 4, and the support text of the kind.
void installDeckFixture(int supportKind, int members, bool missionRecords) {
    for (int i = 0; i < 6; ++i) addUnitRow(kDeckUnitBase + i, 1200, 120, 100, "");
    auto* deck = new UserPartyDeck();
    deck->setFunctionType(kDeckKind);
    deck->setDeckNo(kDeckNo);
    // A member exists twice, as an owned unit and as a deck entry, joined by the user unit ID: the
    // first is "100" in both. The IDs and display orders must stay in step or the deck points at
    // no unit.
    for (int i = 0; i < members; ++i) {
        auto* record = new UserUnitInfo();
        record->setUserUnitID(std::to_string(100 + i));
        record->setUnitID(kDeckUnitBase + i);
        record->setUnitLv(1);
        UserUnitInfoList::shared()->addObject(record);
        auto* member = new UserPartyInfo();
        member->setUserUnitID(std::to_string(100 + i));
        member->setMemberType(i == 0 ? 0 : 1);
        member->setDispOrder(i);
        deck->addObject(member);
    }
    auto* guest = new UserPartyInfo();
    guest->setGuestID(std::to_string(kGuestUnitID));
    // The guest's order is fixed at 4 and does not follow the member count. With three members,
    // order 3 therefore stays free, and makeDeckParty puts the summoner there.
    guest->setDispOrder(4);
    deck->addObject(guest);
    UserPartyDeckList::shared()->addObject(deck, 1);

    auto addGuestRow = [](int unitID, int position) {
        auto* row = new MissionDeckMst();
        row->setDeckID(kGuestDeck);
        row->setPositionNo(position);
        row->setUnitID(unitID);
        row->setUnitLv(1);
        row->setRole(1);
        MissionDeckMstList::shared()->addObject(row);
    };
    addGuestRow(kGuestUnitID, 4);
    addGuestRow(kSupportUnitID, 5);
    // A caller that brings its own mission stops here with the deck and guest rows but no mission
    // terms, current mission or support unit.
    if (!missionRecords) return;

    auto* terms = new MissionTermsMst();
    terms->setMissionID(kDeckMission);
    terms->setDeckID(kGuestDeck);
    MissionTermsMstList::shared()->addObject(kDeckMission, terms);

    UserMissionInfo* mission = UserMissionInfo::shared();
    mission->setMissionID(kDeckMission);
    mission->setMissionParam(2, kDeckKind);
    mission->setDeckNo(kDeckNo, 1);
    auto support = engine::adoptRef(new ReinforcementInfo());
    support->setUnitID(kSupportUnitID);
    support->setUnitLv(1);
    support->setUserID("friend-1");
    // The kind shows in the user unit ID alone: kind 2 gets "N_1", any other kind "900".
    support->setUserUnitID(supportKind == 2 ? "N_1" : "900");
    mission->setMissionText(2, support->getJson());
}

// Minimum and maximum are equal and the top level is 1, so a unit's values are exactly the
// arguments, with no growth to reckon with. The one def value fills both defence pairs.
void addUnitRow(int unitID, int hp, int atk, int def, const std::string& skills) {
    auto* unit = new UnitMst();
    unit->setUnitID(unitID);
    unit->setMaxLv(1);
    unit->setSkillInfo(skills);
    unit->setHpMin(hp);
    unit->setHpMax(hp);
    unit->setAtkMin(atk);
    unit->setAtkMax(atk);
    unit->setDefMin(def);
    unit->setDefMax(def);
    unit->setMdefMin(def);
    unit->setMdefMax(def);
    unit->setMoveSpeed(3);
    unit->setActionMoveType(1);
    unit->setEffectProcessID(kFixtureProcessID);
    unit->setAtkPartitionText("100,0");
    UnitMstList::shared()->addObject(unit);
}

BattleParty* HarnessManager::makeDeckParty() {
    // The summoner takes the fourth member's place.
    if (_script.waveSource.empty()) installDeckFixture(_script.deck, _script.summoner ? 3 : 4, !_script.grand);
    if (_script.grand) installGrandSkills();
    // The deck records must be stored by now, because entry(0) fills the party from them. When the
    // script names a wave source, the fixture is skipped and the records have to come from there.
    auto* party = new PlayerParty();
    party->entry(0);
    for (BattleUnit* unit : party->getBattleUnitList()) {
        StandInFigure* figure = StandInFigure::create();
        if (_field) _field->addChild(figure);
        figures.push_back(figure);
        unit->setAnime(figure);
        // These units are not placed through setUnitPosition as in makeParty, so they are moved to
        // their default places here.
        unit->setPosition(unit->getDefaultX(), unit->getDefaultY());
    }
    if (_script.summoner) addFixtureSummoner(party, 3, _field, figures, _script.grand);
    return party;
}

void HarnessManager::createPlayerParty() {
    auto* list = new PlayerPartyList();
    list->initialize(getBattleScene());
    const bool deck = _script.deck || !_script.waveSource.empty();
    // Deck units come from PlayerParty and carry no command letters or touch orders, so auto
    // battle is switched on for them. A summoner in the party turns it on as well, which also
    // makes fixture units ignore touches.
    if (deck || _script.summoner) BattleState::shared()->setAutoBattleFlg(true);
    list->addBattleParty(deck ? makeDeckParty() : makeParty(1, _script.players));
    setPlayerPartyList(list);
    list->release();
}

// With waves the mission manager creates the monsters itself and they are given figures
// afterwards. Without waves a single party is built from the script's enemies.
void HarnessManager::initializeChild() {
    if (_script.waves > 0) {
        createMonsterParty();
        dressMonsters();
        return;
    }
    auto* list = new MonsterPartyList();
    list->initialize(getBattleScene());
    list->addBattleParty(makeParty(2, _script.enemies));
    setEnemyPartyList(list);
    list->release();
}

void HarnessManager::initBattleChild() {
    if (_script.waves > 0) {
        // The mission's own wave start decides who strikes first.
        MissionBattleManager::initBattleChild();
        BattlePartyList* first = getNowTurn() == SIDE_ENEMY ? static_cast<BattlePartyList*>(getEnemyPartyList())
                                                            : getPlayerPartyList();
        if (first) first->initTurn();
        return;
    }
    // The wave starts with the player's turn.
    if (BattlePartyList* players = getPlayerPartyList()) players->initTurn();
}

// --- the driver

void prepareWorld(long seed) {
    // Must run before anything else touches the shared state: the reset would wipe out a seed or
    // battle order set earlier. The process rows stored at the end are the ones the fixture units,
    // skills and items refer to by ID.
    BattleState::shared()->resetForTests();
    UserState::shared()->setFixRandomSeed(0);
    UserState::shared()->setRestartFlg(false);
    engine::Clock::setFixedTime(kClockStart);
    // Intervals follow the frozen clock too, so a seed replays.
    engine::Clock::setMonotonicSource([] { return engine::Clock::nowMicroseconds(); });
    // Two generators are seeded, the engine's own and the C library's drand48 family. Leaving out
    // either one would let fights with the same seed differ wherever it is used.
    engine::Random::seed(static_cast<uint32_t>(seed));
    srand48(seed);
    SoundRequestList::shared()->removeAllObjects();
    auto addProcess = [](int id, const std::string& damageFrames) {
        auto* process = new EffectProcessMst();
        process->setProcessID(id);
        process->setDamageFrame(damageFrames);
        EffectProcessMstList::shared()->addObject(id, process);
    };
    addProcess(kFixtureProcessID, std::to_string(kFixtureHitFrame) + ":100@0:0:1:1");
    addProcess(kFixtureSkillProcessID, kFixtureSkillDamageFrames);
    addProcess(kFixtureRandomProcessID, kFixtureSkillDamageFrames);
    addProcess(kFixtureEffectProcessID, "4:100@0:2:1");
}

namespace {
// Holds just what should cause a new line: turn, side, and each unit's state and HP. playFrames
// compares it with the previous text.
std::string snapshot(HarnessManager* manager) {
    std::string out = "turn=" + std::to_string(manager->getTurnCnt()) + " side=" + std::to_string(manager->getNowTurn());
    auto side = [&out](const char* name, BattlePartyList* list) {
        out += std::string(" ") + name + ":";
        if (!list) return;
        char buf[48];
        for (BattleUnit* u : list->getBattleUnitList()) {
            std::snprintf(buf, sizeof buf, " %d/%d", u->getUnitState(), u->getHp());
            out += buf;
        }
    };
    side("P", manager->getPlayerPartyList());
    side("E", manager->getEnemyPartyList());
    return out;
}

}  // namespace

// "P<i>" or "E<i>" by side and place in the first party; "-" for none.
std::string nameOf(HarnessManager* manager, const BattleUnit* unit) {
    auto find = [unit](BattlePartyList* list, const char* side) -> std::string {
        if (!list) return std::string();
        const std::vector<BattleUnit*> units = list->getBattleUnitList();
        for (size_t i = 0; i < units.size(); ++i) {
            if (units[i] == unit) return side + std::to_string(i);
        }
        return std::string();
    };
    // Monsters answer with their unit name and deck units with their guest or user unit ID, so
    // those names do not shift when a list changes. Other units are named by place, such as "P0".
    // A null unit fails both casts, matches no list entry and ends as "-".
    if (const auto* monster = dynamic_cast<const MonsterUnit*>(unit)) return monster->getUnitName();
    if (const auto* player = dynamic_cast<const PlayerUnit*>(unit)) {
        if (!player->getGuestID().empty()) return player->getGuestID();
        if (!player->getUserUnitID().empty()) return player->getUserUnitID();
    }
    std::string name = find(manager->getPlayerPartyList(), "P");
    if (name.empty()) name = find(manager->getEnemyPartyList(), "E");
    if (name.empty()) name = find(manager->getAutoPartyList(), "A");
    return name.empty() ? "-" : name;
}

namespace {

// A line reads like "120 hit P0 E1 144 out=0 spark=1 crit=0". A landing of the turn kind gets both
// " turnend" and " slip", one of the event kind just " turnend".
std::string landingLine(HarnessManager* manager, int frame, const DamageList::Landing& l) {
    char buf[160];
    const bool turnEnd = l.kind == DamageData::KIND_EVENT || l.kind == DamageData::KIND_TURN;
    std::snprintf(buf, sizeof buf, "%d hit %s %s %d out=%d spark=%d crit=%d%s%s%s\n", frame,
                  nameOf(manager, l.dealer).c_str(), nameOf(manager, l.receiver).c_str(), l.amount, l.missType,
                  l.spark ? 1 : 0, l.critical ? 1 : 0, l.proc == DamageData::PROC_RECOVER ? " heal" : "",
                  turnEnd ? " turnend" : "", l.kind == DamageData::KIND_TURN ? " slip" : "");
    return buf;
}
// Lists buffs first, marked b, then bad states, marked s, as ID, parameters and remaining turns.
// The checks for an empty text put a space between entries but none in front, whichever list
// supplies the first one.
std::string unitStates(BattleUnit* u) {
    std::string out;
    for (BattleUnitBuff* b : u->getBuffList().getEvaluationList()) {
        std::vector<float> merged;
        for (int i = 0; i < b->getBastParamCount(); ++i) merged.push_back(b->getBastParam(i));
        out += (out.empty() ? "b" : " b") + std::to_string(b->getBuffID()) + ":" +
               BattleUnitState::joinFloats(merged, ",") + "/" + BattleUnitState::floatText(b->getRestTurn());
    }
    for (BattleUnitBadState* s : u->getBadStateList().getEvaluationList()) {
        out += (out.empty() ? "s" : " s") + std::to_string(s->getBadStateID()) + ":" + s->getParamStr() + "/" +
               BattleUnitState::floatText(s->getRestTurn());
    }
    return out;
}
}  // namespace

// Stays entirely empty when no unit has a state, which playFrames takes as a sign to write no line
// at all.
std::string statesLine(HarnessManager* manager) {
    std::string out;
    for (BattlePartyList* list : {static_cast<BattlePartyList*>(manager->getPlayerPartyList()),
                                  static_cast<BattlePartyList*>(manager->getEnemyPartyList())}) {
        if (!list) continue;
        for (BattleUnit* u : list->getBattleUnitList()) {
            const std::string states = unitStates(u);
            if (!states.empty()) out += " " + nameOf(manager, u) + "[" + states + "]";
        }
    }
    return out.empty() ? out : "states" + out;
}

namespace {

void storePassive(int id, int process, const std::string& params) {
    auto* p = new PassiveSkillMst();
    p->setPassiveSkillID(id);
    p->setProcessID(process);
    p->setProcessParamText(params);
    PassiveSkillMstList::shared()->storeRecord(p);
}

}  // namespace

// Gives one unit passives by three routes: 9101 through its leader skill, 9201 through its sphere,
// and 9301 with 9302 through the unit's own group 9310. The rows of process 1 each use a different
// field (50 in the first, 20 in the second, 30 in the fourth), so no two routes add to the same
// one.
void storeFixturePassives() {
    storePassive(9101, 1, "50,0,0,0");
    storePassive(9201, 1, "0,20,0,0");
    storePassive(9301, 1, "0,0,0,30");
    storePassive(9302, 15, "10,0,0,0,3");
    auto* leader = new LeaderSkillMst();
    leader->setLeaderSkillID(kFixtureLeaderSkill);
    leader->addPassiveSkillID(9101);
    LeaderSkillMstList::shared()->storeRecord(leader);
    auto* sphere = new SphereItemMst();
    sphere->setItemID(kFixtureSphere);
    sphere->addPassiveSkillID(9201);
    SphereItemMstList::shared()->storeRecord(sphere);
    auto* group = new PassiveSkillGroupMst();
    group->setPassiveSkillGroupID(9310);
    group->setTargetKind(1);
    group->setPassiveSkillList("9301,9302");
    PassiveSkillGroupMstList::shared()->storeRecord(group);
    auto* unit = new UnitMst();
    unit->setUnitID(kFixtureLeaderUnit);
    unit->setPassiveSkillGroupInfo("9310");
    UnitMstList::shared()->storeRecord(unit);
}

std::string totalsLine(HarnessManager* manager) {
    std::string out = "totals";
    for (BattlePartyList* list : {static_cast<BattlePartyList*>(manager->getPlayerPartyList()),
                                  static_cast<BattlePartyList*>(manager->getEnemyPartyList())}) {
        if (!list) continue;
        for (BattleUnit* u : list->getBattleUnitList()) {
            // An icon that is missing or hidden is written as "-", because its index says nothing
            // about what would be seen.
            const std::string icon = u->getStateIcon() && u->getStateIcon()->isVisible()
                                         ? std::to_string(u->getStateIconIndex())
                                         : std::string("-");
            out += " " + nameOf(manager, u) + "[" + std::to_string(u->getTotalMaxHp()) + "/" +
                   std::to_string(u->getTotalAtk()) + "/" + std::to_string(u->getTotalDef()) + " icon=" + icon + "]";
        }
    }
    return out;
}

// Sets a state directly on a unit, without a skill or a hit. A hook aimed at a place with no unit
// does nothing, so a script may outlive its targets.
void applyHook(HarnessWorld& world, const StateHook& hook) {
    FixtureUnit* unit = hook.side == 1 ? world.player(hook.index) : world.enemy(hook.index);
    if (!unit) return;
    if (hook.badState) unit->setBadStateList(hook.id, hook.turns, hook.params);
    else unit->getBuffList().set(hook.id, nullptr, BattleUnitBuff::TYPE_SKILL, -1, hook.params, hook.turns, 0);
}

// Runs the item's effect on the unit with the unit itself as user. No item record or stock is
// involved, unlike the touch kind "I", which goes through the manager's useItem.
void applyItem(HarnessWorld& world, const ItemUse& item) {
    FixtureUnit* unit = item.side == 1 ? world.player(item.index) : world.enemy(item.index);
    if (!unit) return;
    engine::RefPtr<BattleCommandSkill> command = engine::adoptRef(new BattleCommandSkill());
    command->setProcessID(2);
    command->setProcessParam(item.params);
    command->addTarget(unit);
    unit->procItem(command.get(), unit);
}

// Takes the script as far as a started battle. The reset comes first, then the state settings, the
// host and field, the optional layers and mission terms, and last the manager, since its
// initialize and initBattle rely on all of these.
HarnessWorld::HarnessWorld(const FightScript& script) {
    prepareWorld(script.seed);
    // The grand mission's passives come from its source.
    if (script.passives && !script.grand) storeFixturePassives();
    BattleState* state = BattleState::shared();
    state->setRandomSeed(static_cast<int>(script.seed));
    state->setBattleOrder(1);
    state->setBattleMode(script.battleMode);
    state->setMissionId(5);
    openHostField(&_host, &_field, [this] { return _frame; });
    if (script.treasure || script.layers) {
        // The drops and boxes run their moves on the layers.
        LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
        LayerManager::getInstance()->addToScene(_field);
        _layers = true;
        if (script.treasure) cacheDropFigures();
    }
    if (script.turnLimit != 0 || script.timeLimitSeconds != 0) {
        auto* terms = new MissionTermsMst();
        terms->setMissionID(UserState::shared()->getLastMissionID());
        // A time limit wins when both limits are given. 90 seconds become the text "3,90", and a
        // limit of 10 turns alone becomes "2,10".
        terms->setMissionBattleType(script.timeLimitSeconds != 0 ? "3," + std::to_string(script.timeLimitSeconds)
                                                                 : "2," + std::to_string(script.turnLimit));
        MissionTermsMstList::shared()->addObject(terms->getMissionID(), terms);
    }
    // The battle's timers run on the frames' clock.
    BattleManager::setTimerClock([] { return static_cast<double>(engine::Clock::nowMilliseconds()); });
    // The function reads _manager when it is called, not now, so it can be installed before the
    // manager exists. It captures this world, and the destructor has to remove it again.
    BattleManager::setOverlayPresenter([this](BattleManager&, const BattleManager::OverlayRequest& r) {
        std::string line = "overlay " + r.scene + " " + nameOf(_manager, r.unit);
        for (int p : r.params) line += " " + std::to_string(p);
        if (!r.text.empty()) line += " " + r.text;
        _overlays.push_back(line);
        if (r.scene == "BattleSkillCutinScene") presentSkillCutins(*_manager);
        return false;
    });
    _manager = new HarnessManager(script);
    _manager->setField(_field);
    // A 640 x 824 field: several targets are struck from (320, 560).
    _manager->setFieldRect(engine::Rect(0, 0, 640, 824));
    _manager->setEffectFieldRect(engine::Rect(0, 0, 640, 824));
    // encodeSuspendData reads these flags, so they are set before the manager can ask the host for
    // its first save through createSuspendData.
    _host->lastBattle = script.lastBattle;
    _host->writeRecords = script.suspendRecord;
    _host->keepRecords = script.keepSuspendRecords;
    _manager->initialize(_host);
    _manager->initBattle();
    _manager->createSuspendData(true);
    if (script.timeLimitSeconds != 0) _manager->battleTimeStart();
}

std::vector<std::string> HarnessWorld::takeOverlays() {
    // Swapping empties the stored list, so that each overlay line is handed out once.
    std::vector<std::string> out;
    out.swap(_overlays);
    return out;
}

bool HarnessWorld::resumeFromStore() {
    // The order of the mission host: the ready group before the battle is
    // built, then the player side, then the enemy side and the manager.
    SuspendManager* suspend = SuspendManager::shared();
    // The three results are kept in variables so that all groups are restored even after one
    // fails. Calls joined directly by && would stop at the first failure.
    const bool ready = suspend->restartMissionReady();
    const bool players = suspend->restartMission();
    const bool monsters = suspend->restartMissionMonster();
    return ready && players && monsters;
}

HarnessWorld::~HarnessWorld() {
    // The host empties these lists when the battle ends.
    BattleItemList::shared()->removeAllObjects();
    BattleTreasureList::shared()->removeAllObjects();
    BattleCutinUtil::skillCutinAllDel();
    BattleCutinDataList::shared()->removeAllObjects();
    // The manager goes while field, presenter and clock still exist, since it holds a pointer to
    // the field. The global functions are removed next and the field is closed after them.
    _manager->release();
    // As the mission scene does at its end: the next fight would otherwise
    // scan this one's animations each frame.
    EdgeAnimeList::shared()->removeAllAnime();
    // Both functions are global and outlive this object, and the presenter would be left with a
    // pointer to a destroyed world.
    BattleManager::setOverlayPresenter(nullptr);
    BattleManager::setTimerClock(nullptr);
    closeHostField(_host, _field);
    if (_layers) LayerManager::getInstance()->init(0);
}

// Hands out two scenes with one extra reference apiece, to be given back through closeHostField.
// The frame function lets the host note the frame on which a save happened.
void openHostField(HostScene** host, engine::Scene** field, std::function<int()> frameOf) {
    // Scenes are born autoreleased: the world keeps its own reference.
    *host = new HostScene();
    (*host)->retain();
    (*host)->frameOf = std::move(frameOf);
    *field = engine::Scene::create();
    (*field)->retain();
    (*field)->onEnter();
}

// Undoes openHostField: onExit answers onEnter and the two releases answer the retains. The pool
// is cleared after them, so that the autoreleased scenes are let go here and not during the next
// fight, and the clock is reset last.
void closeHostField(HostScene* host, engine::Scene* field) {
    field->onExit();
    field->release();
    host->cleanup();
    host->release();
    engine::AutoreleasePool::getInstance()->clear();
    engine::Clock::resetForTests();
}

void HarnessWorld::stepWorld() { advanceWorld(_manager->figures); }

// Runs after the manager's update, so the update sees the figures and the time as the previous
// frame left them. The pool is cleared last, because objects autoreleased during the frame may be
// used until then.
void advanceWorld(const std::vector<StandInFigure*>& figures) {
    for (StandInFigure* figure : figures) figure->advance();
    engine::Director::getInstance()->getActionManager()->update(kFrame);
    engine::Clock::advanceFixedTime(kFrameMs);
    engine::AutoreleasePool::getInstance()->clear();
}

void HarnessWorld::step() {
    // Counted before the update, so saves made during the first step are recorded as frame 1.
    ++_frame;
    _manager->update();
    // The host runs the HUD every frame.
    BattlePlusDraw::shared()->update();
    stepWorld();
}

// Looks in the first party. The cast is unchecked, so this is meant for fights whose units are
// FixtureUnits; a deck fight fills the party with another type.
FixtureUnit* HarnessWorld::player(int i) const {
    BattleParty* party = _manager->getPlayerPartyList()->getBattleParty(0);
    return party ? static_cast<FixtureUnit*>(party->getBattleUnit(i)) : nullptr;
}

FixtureUnit* HarnessWorld::enemy(int i) const {
    BattleParty* party = _manager->getEnemyPartyList()->getBattleParty(0);
    return party ? static_cast<FixtureUnit*>(party->getBattleUnit(i)) : nullptr;
}

namespace {

engine::Vec2 centreOf(const engine::Rect& r) {
    return engine::Vec2(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
}

// Called before and after a touch, so that playFrames can write a line when the lock has changed.
std::string lockName(HarnessManager* manager) {
    BattleUnit* lock = manager->getLockTarget();
    return lock ? "lock E" + std::to_string(lock->getBasePartyPosition()) : "unlock";
}

}  // namespace

// Stores the chain from an item to its effect: the item names the skill, and the skill's level 1
// row holds the process text. All three are needed for the item to do anything.
void addItemRecords(int itemId, int skillId, const std::string& processes) {
    auto* skill = new SkillMst();
    skill->setSkillID(skillId);
    SkillMstList::shared()->storeRecord(skill);
    auto* level = new SkillLevelMst();
    level->setSkillID(skillId);
    level->setLv(1);
    level->setProcessParamText(processes);
    SkillLevelMstList::shared()->storeRecord(level);
    auto* item = new ItemMst();
    item->setItemID(itemId);
    item->setBattleSkillID(skillId);
    ItemMstList::shared()->addObject(itemId, item);
}

void installFixtureItem() {
    // The process text names the effect process row that prepareWorld stores, and the slot holds
    // two items, so one use leaves one.
    addItemRecords(kFixtureItemID, kFixtureItemSkillID,
                   "2:" + std::to_string(kFixtureEffectProcessID) + ":2:1:30@0@0@0:0");
    auto* slot = new BattleEquipItemInfo();
    slot->setItemID(kFixtureItemID);
    slot->setDispOrder(0);
    slot->setItemNum(2);
    BattleEquipItemInfoList::shared()->addObject(slot);
}

// Turns one step into the gesture a player would make, so that the battle's own touch handling is
// exercised. For most kinds the index is a panel; for "L" it is a place in the enemy party.
void applyTouch(HarnessWorld& world, TouchDriver& driver, const TouchStep& step) {
    HarnessManager* manager = world.manager();
    const engine::Vec2 panel = centreOf(HarnessManager::panelRect(step.index));
    switch (step.kind) {
    case 'T': driver.tap(panel); break;
    // The three flicks start at the same panel centre and are told apart by direction and length
    // alone: (0, -40), (40, 0) and (0, 70).
    case 'Q': driver.flick(panel, 0, -40); break;
    case 'S': driver.flick(panel, 40, 0); break;
    case 'G': driver.flick(panel, 0, 70); break;
    case 'L':
        // The tap uses the same rectangle that isTouchTag tests. If there is no enemy at that
        // place nothing is tapped, yet the caller still counts the step as used.
        if (FixtureUnit* enemy = world.enemy(step.index))
            driver.tap(centreOf(manager->getUnitRect(enemy->getBasePartyPosition(), 2)));
        break;
    case 'I': {
        // An item is used by a direct call and not by a gesture, so its line is added to the
        // orders by hand.
        const int left = manager->useItem(step.index, kFixtureItemID);
        manager->orders.push_back("item P" + std::to_string(step.index) + " left=" + std::to_string(left));
        break;
    }
    default: break;
    }
    driver.advance(16667);
}

namespace {

std::string aiEntryName(const AIMst* mst) {
    return mst ? mst->getAiID() + "@" + std::to_string(mst->getPriority()) + " " + mst->getActionID() : "random";
}

// "<frame> fade <name>" when an enemy's panel starts fading out, "<frame>
// faded <name> updates=<n>" when it has, n the panel updates it took.
std::string fadeLines(HarnessManager* manager, FrameLoop& loop, int frame) {
    MonsterPanelManager* panels = manager->getMonsterPanelManager();
    BattlePartyList* enemies = manager->getEnemyPartyList();
    if (!panels || !enemies) return std::string();
    std::string out;
    for (BattleUnit* unit : enemies->getBattleUnitList()) {
        MonsterPanel* panel = panels->getMonsterPanel(unit);
        if (!panel) continue;
        // The map holds the units whose fade has been reported, with the panel timer at its start.
        // A line is due when the panel and the map disagree: a start at timer 100 noticed as over
        // at 130 gives updates=30. Erasing the entry allows the same unit to fade again.
        const auto seen = loop.fading.find(unit);
        const bool was = seen != loop.fading.end();
        if (panel->getIsFade() == was) continue;
        const std::string at = std::to_string(frame);
        if (was) {
            out += at + " faded " + nameOf(manager, unit) +
                   " updates=" + std::to_string(panels->getIconTimer() - seen->second) + "\n";
            loop.fading.erase(seen);
        } else {
            out += at + " fade " + nameOf(manager, unit) + "\n";
            loop.fading[unit] = panels->getIconTimer();
        }
    }
    return out;
}

// One line per enemy choice as it leaves its wait (the entry it came from)
// and per regular entry run.
std::string aiLines(HarnessManager* manager, FrameLoop& loop, int frame) {
    std::string out;
    EnemyPartyList* enemies = manager->getEnemyPartyList();
    if (!enemies) return out;
    for (BattleUnit* u : enemies->getBattleUnitList()) {
        const std::string name = nameOf(manager, u);
        const int state = u->getUnitState();
        const auto last = loop.aiStates.find(name);
        // A guard or a wait may run its whole course within the frame.
        const bool chose = last != loop.aiStates.end() && last->second == BattleUnit::STATE_WAIT &&
                           state != BattleUnit::STATE_WAIT && state < BattleUnit::STATE_ERASE;
        loop.aiStates[name] = state;
        if (chose) out += std::to_string(frame) + " ai " + name + " " + aiEntryName(u->getAiChosenMst()) + "\n";
        for (const BattleUnit::AIExecute* e : u->getAIExecuteList()) {
            const AIMst* mst = e->getAiMst();
            if (!mst || !AIMstList::isOperationAction(mst->getActionID())) continue;
            // A new entry starts at 0, so a count of 1 is already reported. If the count rises by
            // more than one between two frames, a single line is written.
            int& seen = loop.aiCounts[name + " " + aiEntryName(mst)];
            if (e->getCount() > seen) out += std::to_string(frame) + " ai " + name + " regular " + aiEntryName(mst) + "\n";
            seen = e->getCount();
        }
    }
    return out;
}

}  // namespace

// Plays until the battle ends or the frame limit is reached, and can be called again for a further
// wave. Within a frame the hooks come first, then items, touches, the step itself and at last the
// transcript, so the lines describe the state after the step.
void playFrames(HarnessWorld& world, const FightScript& script, FrameLoop& loop, FightResult& result,
                const std::function<void()>& beforeStep) {
    HarnessManager* manager = world.manager();
    // A wave's units may reuse the last wave's names.
    loop.aiStates.clear();
    loop.aiCounts.clear();
    loop.fading.clear();
    while (world.frame() < script.frameLimit) {
        if (beforeStep) beforeStep();
        // world.frame() counts the frames already played, so the coming one is one higher: a hook
        // for frame 1 is applied before the first step.
        for (const StateHook& hook : script.hooks)
            if (hook.frame == world.frame() + 1) applyHook(world, hook);
        for (const ItemUse& use : script.items)
            if (use.frame == world.frame() + 1) applyItem(world, use);
        // While touches remain, player units wait for a finger. After the last one they go back to
        // their letters or the automatic choice, which lets the fight run to its end.
        manager->waitForTouch = loop.touchesLeft > 0;
        for (const TouchStep& step : script.touches) {
            if (step.frame != world.frame() + 1) continue;
            const std::string lockBefore = lockName(manager);
            applyTouch(world, loop.driver, step);
            --loop.touchesLeft;
            const std::string lockAfter = lockName(manager);
            if (script.transcript && lockAfter != lockBefore)
                result.transcript += std::to_string(world.frame() + 1) + " " + lockAfter + "\n";
        }
        if (script.transcript) {
            for (const std::string& order : manager->orders) result.transcript += std::to_string(world.frame() + 1) + " " + order + "\n";
        }
        // Emptied with or without a transcript, as the units add to the list in both cases.
        manager->orders.clear();
        // Measures the step alone, so the cost of writing the transcript does not enter the
        // timing.
        if (script.frameTimer) {
            const auto start = std::chrono::steady_clock::now();
            world.step();
            script.frameTimer(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        } else {
            world.step();
        }
        if (script.transcript) {
            // The recorder filled this list during the step. It is emptied here so that a landing
            // shows up under its own frame and not again later.
            for (const DamageList::Landing& l : loop.landings) result.transcript += landingLine(manager, world.frame(), l);
            loop.landings.clear();
            result.transcript += aiLines(manager, loop, world.frame());
            result.transcript += fadeLines(manager, loop, world.frame());
            for (const std::string& overlay : world.takeOverlays())
                result.transcript += std::to_string(world.frame()) + " " + overlay + "\n";
            result.transcript += shownEffectLines(loop, world.frame());
            std::string hud = BattlePlusDraw::shared()->describe();
            if (hud != loop.lastHud) {
                result.transcript += std::to_string(world.frame()) + " hud " + hud + "\n";
                loop.lastHud = std::move(hud);
            }
            if (script.summoner) result.transcript += petLines(manager, loop, world.frame());
            if (script.treasure) {
                std::string drops = dropsLine(manager);
                if (drops != loop.lastDrops) {
                    result.transcript += std::to_string(world.frame()) + " " + drops + "\n";
                    loop.lastDrops = std::move(drops);
                }
            }
            std::string now = snapshot(manager);
            if (now != loop.last) {
                result.transcript += std::to_string(world.frame()) + " " + now + "\n";
                loop.last = std::move(now);
            }
            // States and totals are written when the turn counter moves, not on every change, so
            // an effect that comes and goes within one turn leaves no line here.
            const int turn = manager->getTotalTurnCnt();
            if (turn != loop.lastTurn) {
                loop.lastTurn = turn;

                const std::string states = statesLine(manager);
                if (!states.empty()) result.transcript += std::to_string(world.frame()) + " " + states + "\n";
                if (script.passives) result.transcript += std::to_string(world.frame()) + " " + totalsLine(manager) + "\n";
            }
        }
        // Checked after the transcript part, so that the deciding frame is still written down.
        if (manager->isBattleEnd()) break;
    }
}

FightResult runFight(const FightScript& script) {
    FightResult result;
    // The world comes first, since its constructor resets the shared state; auto battle and the
    // fixture item are set afterwards or they would be lost.
    HarnessWorld world(script);
    HarnessManager* manager = world.manager();
    FrameLoop loop(manager);
    if (script.autoBattle) BattleState::shared()->setAutoBattleFlg(true);
    bool item = false;
    for (const TouchStep& step : script.touches) item = item || step.kind == 'I';
    if (item) installFixtureItem();
    // Counts all scripted touches. One whose frame is never played keeps the count above zero, and
    // the player's units then go on waiting for a finger.
    loop.touchesLeft = script.touches.size();
    DamageList* hits = DamageList::shared();
    // Recording is tied to the transcript because playFrames empties the list in that case alone.
    if (script.transcript) hits->setLandingRecorder(&loop.landings);
    playFrames(world, script, loop, result, nullptr);
    // The recorder points into the local loop object, so it must be removed before this method
    // returns.
    hits->setLandingRecorder(nullptr);
    manager->exitBattle();
    finishResult(world, script, result);
    return result;
}

void finishResult(HarnessWorld& world, const FightScript& script, FightResult& result) {
    HarnessManager* manager = world.manager();
    result.result = manager->getBattleResult();
    result.frames = world.frame();
    // The turn counter is one ahead of the reported number: a counter of 7 is reported as 6 half
    // turns.
    result.halfTurns = manager->getTotalTurnCnt() - 1;
    result.suspendWrites = world.host()->writes;
    result.suspendRecords = world.host()->records;
    if (script.transcript) result.transcript += "result=" + std::to_string(result.result) + "\n";
}

// Player units open with their skill and choose for themselves afterwards; the enemies, with no
// letters, are automatic from the start.
FightScript sixOnSix(long seed) {
    FightScript script;
    script.seed = seed;
    for (int i = 0; i < 6; ++i) {
        // Formula damage atk * atk / def: about 122..144 a hit on an enemy,
        // 86..101 on a player.
        script.players.push_back(UnitSetup{1200, 120, "S", 100, 0});
        script.enemies.push_back(UnitSetup{900, 90, "", 80, 0});
    }
    return script;
}

FightScript deckFight(long seed, int supportKind) {
    FightScript script;
    script.seed = seed;
    // The kind must not be 0: that value means no deck, and as this script lists no players, the
    // player's side would be empty.
    script.deck = supportKind;
    for (int i = 0; i < 4; ++i) script.enemies.push_back(UnitSetup{900, 90, "", 80, 0});
    return script;
}

FightScript touchFight(long seed) {
    FightScript script;
    script.seed = seed;
    // The units have no letters, so after the last of the seven touches, on frame 217, they act
    // automatically. Both carry the extra skill, which gives the two skill flicks something to
    // choose between.
    for (int i = 0; i < 2; ++i) script.players.push_back(UnitSetup{1200, 120, "", 100, 0, "", true});
    for (int i = 0; i < 2; ++i) script.enemies.push_back(UnitSetup{1500, 90, "", 80, 0, "", false});
    script.touches = {TouchStep{2, 'L', 1},   TouchStep{3, 'Q', 0},   TouchStep{4, 'S', 1},  TouchStep{214, 'I', 0},
                      TouchStep{215, 'T', 0}, TouchStep{216, 'G', 1}, TouchStep{217, 'L', 1}};
    return script;
}

FightScript effectFight(long seed) {
    FightScript script;
    script.seed = seed;
    // With "SA" the first two units use their own skills, a heal with a buff and a poison, on
    // their first command. The third keeps to the default choice, and the item for place 2 on side
    // 1 reaches it before frame 400 is stepped.
    script.players.push_back(UnitSetup{1200, 120, "SA", 100, 0, kHealBuffSkill});
    script.players.push_back(UnitSetup{1200, 120, "SA", 100, 0, kPoisonSkill});
    script.players.push_back(UnitSetup{1200, 120, "A", 100, 0});
    for (int i = 0; i < 3; ++i) script.enemies.push_back(UnitSetup{1500, 110, "", 80, 0});
    script.items.push_back(ItemUse{400, 1, 2, "100@100@0@0"});
    return script;
}

}  // namespace battleharness
