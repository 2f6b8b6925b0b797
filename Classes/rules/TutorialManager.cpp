/*
 * Drives the opening tutorial from the player's progress switches. init fills the step table and
 * picks the step to run, and runStep notes the switch to report later, then calls the step's
 * action. Actions, screen makers and the arrival hook are installed from outside into
 * function-local statics, which can be filled before the manager reads any switch. shared()
 * triggers that reading, so it must wait until the player's switches and the define table are
 * loaded; the static installers go through instance() or the statics instead.
 */
#include "rules/TutorialManager.h"

#include "base/Log.h"
#include "master/DefineMst.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"

namespace {

const char* const kTag = "TutorialManager";

// The switch of each step by its define name; null for the steps without.
const char* const kStepSwitches[TutorialManager::kStepCount] = {
    nullptr,
    "SWITCH_ID_TUTORIAL_INITIALDATACREATE",
    "SWITCH_ID_TUTORIAL_RESERVE",
    "SWITCH_ID_TUTORIAL_1_BATTLE_CLEAR",
    "SWITCH_ID_TUTORIAL_1_EVENT_CLEAR",
    "SWITCH_ID_TUTORIAL_2_BATTLE_CLEAR",
    "SWITCH_ID_TUTORIAL_2_EVENTA_CLEAR",
    "SWITCH_ID_TUTORIAL_2_EVENTB_CLEAR",
    "SWITCH_ID_TUTORIAL_APPEARANCE_DECISION",
    "SWITCH_ID_TUTORIAL_2_EVENTC_CLEAR",
    "SWITCH_ID_TUTORIAL_PARTNER_DECISION",
    "SWITCH_ID_TUTORIAL_2_EVENTD_CLEAR",
    nullptr,
    "SWITCH_ID_TUTORIAL_SUMMON_EVENT1_CLEAR",
    "SWITCH_ID_TUTORIAL_SUMMON_BATTLE_CLEAR",
    "SWITCH_ID_TUTORIAL_SUMMON_EVENT2_CLEAR",
    "SWITCH_ID_TUTORIAL_SUMMON_UNIT_DECISION",
    "SWITCH_ID_TUTORIAL_SUMMON_EVENT3_CLEAR",
    "SWITCH_ID_TUTORIAL_OP2_END",
    nullptr,
};

// The steps whose own screens report their switch; the hub sends nothing for them.
bool reportsItself(int step) {
    // These steps get openOnReturn false in init, so runStep leaves no pending switch for them.
    return step == 3 || step == 5 || step == 8 || step == 10 || step == 14 || step == 16;
}

constexpr int kAppearanceStep = 8;

// Kept outside the manager so that the list outlives resetForTests and the next init can take the
// actions again. As a local static it is built on first use, whatever the order of static
// initialisation.
std::vector<TutorialManager::Action>& stepActions() {
    static std::vector<TutorialManager::Action> actions;
    return actions;
}

// The profile text of party deck 0's leader; empty without one.
std::string leaderProfile() {
    // The text starts with a kind number: 10 for an ordinary unit, 1 to 3 for a summoner. Unit 812
    // as leader gives "10,812"; summoner "-2" with unit id 5, sex 1 and hair 3 gives "2,5,1,3,",
    // where the closing comma belongs to the summoner form only.
    UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(0);
    if (!deck) return std::string();
    const std::string leaderId = deck->getLeaderUserUnitID();
    const UserUnitInfo* leader = UserUnitInfoList::shared()->getObjectWithUserUnitID(leaderId);
    if (!leader) return std::string();
    if (!leader->isSummoner()) return "10," + std::to_string(leader->getUnitID());
    std::string text;
    if (leaderId == "-1") text = "1";
    else if (leaderId == "-2") text = "2";
    else if (leaderId == "-3") text = "3";
    // A summoner whose user unit id is none of the three has no kind number, so the profile stays
    // empty.
    if (text.empty()) return text;
    const UserTeamInfo* team = UserTeamInfo::shared();
    return text + "," + std::to_string(leader->getUnitID()) + "," + std::to_string(team->getSummonerSex()) + "," +
           std::to_string(team->getSummonerHair()) + ",";
}

}  // namespace

// Creates the manager without reading switches or defines, for callers that run before the
// player's data is in.
TutorialManager* TutorialManager::instance() {
    static TutorialManager* manager = new TutorialManager();
    return manager;
}

TutorialManager* TutorialManager::shared() {
    TutorialManager* manager = instance();
    // init runs only while currentProc is 0: once, unless a test reset it.
    manager->init();
    return manager;
}

void TutorialManager::init() {
    // 0 means not filled yet. Step 0 is marked skip just below, so the search cannot give 0 and a
    // filled manager is not filled twice.
    if (_currentProc != 0) return;
    _pendingOpenSwitchID.clear();
    _steps[0].skip = true;
    const DefineMstList* defines = DefineMstList::shared();
    for (int i = 1; i < kStepCount; ++i) {
        CTutorialInfo& step = _steps[i];
        // Switch ids are the 64-bit define values narrowed to int.
        step.switchID = kStepSwitches[i]
                            ? std::to_string(static_cast<int>(defines->getDefineValue(kStepSwitches[i])))
                            : std::string();
        step.openOnReturn = !reportsItself(i);
        // A step beyond the end of the installed list keeps the action it has; runStep logs an
        // error if that is empty.
        if (i < static_cast<int>(stepActions().size())) step.action = stepActions()[i];
    }
    _currentProc = GetStartPROC();
    // The search alone would not end the opening here: step 12 has no switch, so with every switch
    // on it still stops at 12 unless that step is skipped. The end switch overrides whatever was
    // found.
    if (UserSwitchInfoList::shared()->isSwitchValid(defines->getSwitchIDTutorialOp2End())) _currentProc = -1;
    ENGINE_LOGI(kTag, "opening %s (step %d)", _currentProc == -1 ? "over" : "under way", _currentProc);
}

int TutorialManager::GetStartPROC() const {
    const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    for (const CTutorialInfo& step : _steps) {
        // This loop only logs; it covers skipped steps too and has no effect on the result.
        if (step.switchID.empty()) continue;
        ENGINE_LOGI(kTag, "%s : %s", step.switchID.c_str(), switches->isSwitchValid(step.switchID) ? "ON" : "OFF");
    }
    int i = 0;
    for (; i < kStepCount; ++i) {
        const CTutorialInfo& step = _steps[i];
        // The skip test must come before the switch test, since a step without a switch counts as
        // unfinished. That is how step 12 holds the search until its action marks it skipped, and
        // why step 19 stops it even when all switches are on.
        if (step.skip) continue;
        if (step.switchID.empty() || !switches->isSwitchValid(step.switchID)) break;
    }
    if (i == kStepCount) return -1;
    // Sends the player back only from later steps: a search that stops at 13 with no appearance
    // set gives 8, while one that stops at 5 stays at 5. The -1 above is returned before this
    // test.
    if (i > kAppearanceStep && UserTeamInfo::shared()->isUnsetAppearance()) return kAppearanceStep;
    return i;
}

void TutorialManager::setStepActions(const std::vector<Action>& actions) {
    // Replaces the whole list, so a later call with fewer actions drops the rest for the next
    // init.
    stepActions() = actions;
    // A manager already filled takes them too.
    TutorialManager* manager = instance();
    // Index 0 is passed over, as in init, so an action given for step 0 is not used.
    for (int i = 1; i < kStepCount && i < static_cast<int>(actions.size()); ++i) manager->_steps[i].action = actions[i];
}

namespace {
// The array is indexed by the enum value, so it must grow when FirstTimeScreen gets a third entry.
TutorialManager::FirstTimeScreenMaker& firstTimeMaker(TutorialManager::FirstTimeScreen which) {
    static TutorialManager::FirstTimeScreenMaker makers[2];
    return makers[static_cast<int>(which)];
}
}  // namespace

void TutorialManager::setFirstTimeScreenMaker(FirstTimeScreen which, FirstTimeScreenMaker maker) {
    firstTimeMaker(which) = std::move(maker);
}

GameScene* TutorialManager::makeFirstTimeScreen(FirstTimeScreen which, int backSceneID) {
    const FirstTimeScreenMaker& maker = firstTimeMaker(which);
    return maker ? maker(backSceneID) : nullptr;
}

namespace {
// Holds the one installed maker; setting another replaces it, and setting an empty function
// uninstalls it.
TutorialManager::BattleScreenMaker& battleScreenMaker() {
    static TutorialManager::BattleScreenMaker maker;
    return maker;
}
}  // namespace

void TutorialManager::setBattleScreenMaker(BattleScreenMaker maker) { battleScreenMaker() = std::move(maker); }

GameScene* TutorialManager::makeBattleScreen(int missionID, const std::string& deckName) {
    return battleScreenMaker() ? battleScreenMaker()(missionID, deckName) : nullptr;
}

namespace {
TutorialManager::FirstUnitAnimeMaker& firstUnitAnimeMaker() {
    static TutorialManager::FirstUnitAnimeMaker maker;
    return maker;
}
}  // namespace

void TutorialManager::setFirstUnitAnimeMaker(FirstUnitAnimeMaker maker) { firstUnitAnimeMaker() = std::move(maker); }

GameScene* TutorialManager::makeFirstUnitAnime(int unitID, int nextSceneID) {
    return firstUnitAnimeMaker() ? firstUnitAnimeMaker()(unitID, nextSceneID) : nullptr;
}

namespace {
TutorialManager::HomeArrivalHook& homeArrivalHook() {
    static TutorialManager::HomeArrivalHook hook;
    return hook;
}
}  // namespace

void TutorialManager::setHomeArrivalHook(HomeArrivalHook hook) { homeArrivalHook() = std::move(hook); }

// Runs the hook on each call; no earlier arrival is remembered here, so telling the first one
// apart is up to the caller.
void TutorialManager::notifyHomeArrival() {
    if (homeArrivalHook()) homeArrivalHook()();
}

void TutorialManager::runStep(int index, GameScene* scene) {
    // Also covers -1, the value of an ended opening, which then does nothing.
    if (index < 0 || index >= kStepCount) return;
    CTutorialInfo& step = _steps[index];
    // Set before the action runs, so the action can still change or clear it. Steps that report
    // themselves store an empty id, which also wipes one left by an earlier step: after step 4 its
    // switch is pending, after step 5 none is.
    _pendingOpenSwitchID = step.openOnReturn ? step.switchID : std::string();
    if (step.action) {
        step.action(&step, scene);
    } else {
        ENGINE_LOGE(kTag, "step %d has no action: registerTutorialScenes() not called", index);
    }
}

void TutorialManager::atOnece(GameScene*) {
    UserTeamInfo* team = UserTeamInfo::shared();
    const DefineMstList* defines = DefineMstList::shared();
    bool changed = false;
    if (team->getTitleInfo().empty()) {
        team->setTitleInfo(defines->getInitPlayerTitleID());
        changed = true;
    }
    if (team->getTitleColorID() == 0) {
        team->setTitleColorID(defines->getInitPlayerTitleColorID());
        changed = true;
    }
    if (team->getReinInfo().empty()) {
        const UserSummonerInfo* summoner = UserSummonerInfoList::shared()->getObject(1, 1);
        // Builds pairs of a kind number and a record id: arms "a7" and unit "u9" give
        // "1:a7,10:u9". Without the summoner's record the first id is left empty.
        std::string text = "1:" + (summoner ? summoner->getUserArmsID() : std::string()) + ",";
        const UserUnitInfoList* units = UserUnitInfoList::shared();
        for (int i = 0; i < units->getCount(); ++i) {
            const UserUnitInfo* unit = units->getObject(i);
            // The first unit in list order that is not a summoner is taken, and the search ends
            // there.
            if (unit && !unit->isSummoner()) {
                team->setReinInfo(text + "10:" + unit->getUserUnitID());
                break;
            }
        }
        changed = true;
    }
    bool profileBuilt = false;
    if (team->getProfileInfo().empty()) {
        const std::string profile = leaderProfile();
        team->setProfileInfo(profile);
        // The profile is kept in two stores, the team info and the user state, and both must get
        // the same text.
        UserState::shared()->setPlayerProfileInfo(profile);
        team->setProfileChangedFlg(true);
        profileBuilt = true;
    }
    // Queued last, after all the fields are set, so that one request serves however many of them
    // were filled.
    if (profileBuilt || changed) ConnectRequestList::shared()->addObject(new PlayerUpdateRequest());
}

void TutorialManager::resetForTests() {
    TutorialManager* manager = instance();
    // Back to 0 so that the next shared() runs init again. The installed step actions, screen
    // makers and arrival hook stay in their statics; only the main scene maker has to be installed
    // anew.
    manager->_currentProc = 0;
    for (CTutorialInfo& step : manager->_steps) step = CTutorialInfo();
    manager->_pendingOpenSwitchID.clear();
    manager->_mainScene = nullptr;
}
