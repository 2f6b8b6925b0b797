/*
 * Drives the tutorial from a hub scene that is entered again between steps. Each time the hub
 * becomes visible it first reports a pending switch to the server, then asks TutorialManager for
 * the step to run and starts that step's action, which normally changes to another scene. Stories,
 * battles and first-time screens are given the hub as their way back or report through a switch,
 * so progress lives in TutorialManager and not in the scene. registerTutorialScenes() has to run
 * beforehand, as it installs the step actions and the scene makers.
 */
#include "tutorial/TutorialScenes.h"

#include <vector>

#include "base/Log.h"
#include "master/ScenarioMstList.h"
#include "player/MessageState.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/TutorialManager.h"
#include "scene/SceneUtils.h"
#include "script/BaseEventScene.h"
#include "tutorial/InitialDataCreateScene.h"
#include "tutorial/TutorialUnitSelectScene.h"

namespace {

const char* kTag = "Tutorial";
constexpr int kHub = TutorialMainScene::SCENE_ID;
constexpr int kMissionList = 15300;
constexpr int kTemporaryDeck = 101;

using Step = TutorialManager::CTutorialInfo;

// The block of scenario s, going back to the hub; defaults when it is missing.
BaseEventScene::CParam storyBlock(int scenarioID, const char* scriptFile) {
    // A replacement script is applied only on top of a scenario record that was found; without the
    // record the block keeps its default script and next scene.
    BaseEventScene::CParam block;
    if (const ScenarioMst* record = ScenarioMstList::shared()->getMstFromScenarioID(scenarioID)) {
        block = BaseEventScene::paramOf(*record, kHub);
        if (scriptFile) block.scriptFile = scriptFile;
        block.summary = record->getExtraText2();
    }
    return block;
}

// The area event scene of the block; without its maker installed the hub
// stays, and says which story.
GameScene* storyScene(BaseEventScene::CParam& block) {
    GameScene* story = BaseEventScene::makeAreaEvent(block);
    if (!story)
        ENGINE_LOGE(kTag, "no story scene for scenario %d, script %s: registerQuestScenes() not called",
                    block.scenarioID, block.scriptFile.c_str());
    return story;
}

// The action keeps the scriptFile pointer, not a copy of the text, so callers must pass a string
// that outlives it, such as the literals used below. The block is built when the step runs, so the
// scenario list is read then and not at registration.
TutorialManager::Action story(int scenarioID, const char* scriptFile = nullptr) {
    return [scenarioID, scriptFile](Step*, GameScene* scene) {
        BaseEventScene::CParam block = storyBlock(scenarioID, scriptFile);
        scene->stopBgm();
        if (GameScene* next = storyScene(block)) scene->changeScene(next);
        return 0;
    };
}

// A fixed script with only the scenario's summary taken; the music plays on.
TutorialManager::Action fixedScript(const char* scriptFile, int scenarioID) {
    return [scriptFile, scenarioID](Step*, GameScene* scene) {
        BaseEventScene::CParam block;
        block.scriptFile = scriptFile;
        // Set by hand because this block does not go through paramOf(), which is what passes the
        // hub along for the other stories.
        block.nextSceneID = kHub;
        if (const ScenarioMst* record = ScenarioMstList::shared()->getMstFromScenarioID(scenarioID))
            block.summary = record->getExtraText2();
        if (GameScene* next = storyScene(block)) scene->changeScene(next);
        return 0;
    };
}

// The mission's start screen with its fixed party as the temporary deck;
// the battle's end turns the step's switch on.
TutorialManager::Action battle(int missionID, const char* deckName) {
    return [missionID, deckName](Step*, GameScene* scene) {
        // The last mission, the deck choice and the music stop take effect even when no start
        // screen could be made; only the scene change depends on it.
        UserState::shared()->setLastMissionID(missionID);
        GameScene* start = TutorialManager::makeBattleScreen(missionID, deckName);
        UserMissionInfo* mission = UserMissionInfo::shared();
        mission->setDeckKind(kTemporaryDeck);
        mission->setDeckNo(0, 1);
        scene->stopBgm();
        if (!start) {
            ENGINE_LOGE(kTag, "no mission start screen for mission %d: registerQuestScenes() not called", missionID);
            return 0;
        }
        scene->changeScene(start);
        return 0;
    };
}

// A first-time summoner screen coming back to the hub; without its maker
// installed the hub stays, and says which.
TutorialManager::Action firstTime(TutorialManager::FirstTimeScreen which, const char* screen) {
    return [which, screen](Step* step, GameScene* scene) {
        GameScene* next = TutorialManager::makeFirstTimeScreen(which, kHub);
        if (!next) {
            ENGINE_LOGE(kTag, "no %s for the step with switch %s: registerSummonScenes() not called", screen,
                        step->switchID.c_str());
            return 0;
        }
        scene->changeScene(next);
        return 0;
    };
}

// The index in the list is the step number, so kStepCount must exceed 19, the highest index filled
// here. Entry 0 is left without an action.
std::vector<TutorialManager::Action> stepActions() {
    std::vector<TutorialManager::Action> actions(TutorialManager::kStepCount);
    actions[1] = [](Step*, GameScene* scene) {
        scene->stopBgm();
        scene->changeScene(InitialDataCreateScene::create());
        return 0;
    };
    actions[2] = story(10000);
    actions[3] = battle(1, "OPBTL1");
    actions[4] = story(10002);
    actions[5] = battle(2, "OPBTL2");
    actions[6] = story(10004);
    actions[7] = story(10005, "script_OP2_1B.csv");
    actions[8] = firstTime(TutorialManager::FirstTimeScreen::Appearance, "SummonerAppearanceChangeScene");
    actions[9] = fixedScript("script_OP2_2.csv", 10006);
    actions[10] = firstTime(TutorialManager::FirstTimeScreen::PartnerName, "SummonerTameNameInputScene");
    actions[11] = fixedScript("script_OP2_3.csv", 10007);
    // Step 12 leaves the hub for the home scene instead of coming back, and announces the arrival
    // there only while the opening is still running.
    actions[12] = [](Step* step, GameScene* scene) {
        step->skip = true;
        scene->stopBgm();
        scene->changeScene(TutorialMainScene::HOME_SCENE_ID);
        if (!TutorialManager::shared()->isEndOpening()) TutorialManager::notifyHomeArrival();
        return 0;
    };
    actions[13] = story(11000);
    actions[14] = battle(3, "OPBTL3");
    actions[15] = story(11002);
    actions[16] = [](Step*, GameScene* scene) {
        TutorialUnitSelectScene* select = TutorialUnitSelectScene::create();
        select->setNextSceneID(kHub);
        scene->changeScene(select);
        return 0;
    };
    actions[17] = [](Step*, GameScene* scene) {
        BaseEventScene::CParam block = storyBlock(11003, nullptr);
        scene->stopBgm();
        // Must come before the scene change below: it queues the update that the step scene is to
        // send ahead of the story.
        TutorialManager::shared()->atOnece(scene);
        // Through the step scene, so the queued player update goes first.
        if (GameScene* next = storyScene(block)) scene->changeStepScene(next);
        return 0;
    };
    // Only enters the hub again, which makes it ask for the start step anew.
    actions[18] = [](Step*, GameScene* scene) {
        scene->changeScene(kHub);
        return 0;
    };
    // The closing step: the current step is set to -1, the same value with which updateEvent()
    // sends the player home, and the player is taken to the mission list.
    actions[19] = [](Step* step, GameScene* scene) {
        step->skip = true;
        TutorialManager::shared()->setCurrentProc(-1);
        scene->stopBgm();
        scene->changeScene(kMissionList);
        return 0;
    };
    return actions;
}

}  // namespace

TutorialMainScene::TutorialMainScene() : StartupSceneBase(TOP_LAYER) {
    setName("TutorialMainScene");
    setMySceneID(SCENE_ID);
    setProcessingScene(true);
}

void TutorialMainScene::onSceneVisible() {
    // Cleared on each showing, so a hub that becomes visible again can start another step.
    _stepStarted = false;
    clearWorkLayer();
    GameScene::onSceneVisible();
}

void TutorialMainScene::initConnect() {
    // With no switch pending there is no request to make, and the step can start without a reply.
    if (TutorialManager::shared()->getPendingOpenSwitchID().empty()) return;
    sendReport();
}

void TutorialMainScene::sendReport() {
    const std::string& pending = TutorialManager::shared()->getPendingOpenSwitchID();
    // A refused reply still empties the opened list; an unread one leaves it.
    if (!OpeUpdateSwitchInfo::shared()->findOpenSwitchID(pending)) OpeUpdateSwitchInfo::shared()->addOpenSwitchInfo(pending);
    setUseConnectScene(true);
    // Stays true through refusals and resends until a reply is taken; it tells
    // checkConnectResult() that the result belongs to the report.
    _reporting = true;
    accessPhp(new UpdateSwitchInfoRequest());
}

// Returns true only when the scene may go on. A refused report takes two passes: the first sets
// _reportRefused and makes sure a notice is shown, the next sends the switch again and still
// returns false, because the new reply is yet to come.
bool TutorialMainScene::checkConnectResult() {
    if (_reportRefused) {
        // Its notice was closed: the same switch goes again, unless the
        // notice sent the player elsewhere (the title, a new initialisation).
        _reportRefused = false;
        if (!isExitScene() && !isChangePending()) sendReport();
        return false;
    }
    const bool shown = checkResponseMessage();
    // For any other result a shown server message is the only thing that holds the scene back.
    if (!_reporting) return !shown;
    // A reply the parser never took leaves the switch in the opened list.
    const std::string& pending = TutorialManager::shared()->getPendingOpenSwitchID();
    const bool unread = OpeUpdateSwitchInfo::shared()->findOpenSwitchID(pending);
    if (!shown && !unread) {
        _reporting = false;
        return true;
    }
    ENGINE_LOGW(kTag, "the report of switch %s was refused; it goes again once the notice is closed", pending.c_str());
    _reportRefused = true;
    // A server message already shows its own notice, so the general retry notice is added only
    // when there was none.
    if (!shown) changeNoticeScene(MessageState::NOTICE_RETRY, getText("CONNECT_ERROR"), false, std::string());
    return false;
}

void TutorialMainScene::updateEvent() {
    // Nothing runs before the switch report is taken.
    if (_stepStarted || !isInitialized()) return;
    // Set before the step is run, so later frames of the same visit cannot start it a second time.
    _stepStarted = true;
    TutorialManager* tutorial = TutorialManager::shared();
    const int step = tutorial->GetStartPROC();
    // Stored before the action runs, because the action of step 19 sets the value to -1 and a
    // later store would undo that.
    tutorial->setCurrentProc(step);
    if (step == -1) {
        changeScene(HOME_SCENE_ID);
        return;
    }
    tutorial->runStep(step, this);
}

TutorialDownloadWaitScene::TutorialDownloadWaitScene() : StartupSceneBase(TutorialMainScene::TOP_LAYER) {
    setName("TutorialDownloadWaitScene");
    setMySceneID(SCENE_ID);
}

void TutorialDownloadWaitScene::updateEvent() {
    // updateEvent() can be called again before the scene change is done; the flag keeps it to one
    // request for the hub.
    if (_left) return;
    _left = true;
    changeScene(TutorialMainScene::create());
}

// The id is a parameter because this one class is registered under two scene ids, 52 and 53.
TutorialUnitSummonScene::TutorialUnitSummonScene(int id) : StartupSceneBase(TutorialMainScene::TOP_LAYER) {
    setName("TutorialUnitSummonScene");
    setMySceneID(id);
}

void registerTutorialScenes() {
    SceneUtils::registerGameScene(TutorialMainScene::SCENE_ID, [](int) -> GameScene* { return TutorialMainScene::create(); });
    SceneUtils::registerGameScene(TutorialDownloadWaitScene::SCENE_ID,
                                  [](int) -> GameScene* { return TutorialDownloadWaitScene::create(); });
    for (int id : {52, 53})
        SceneUtils::registerGameScene(id, [](int id) -> GameScene* { return TutorialUnitSummonScene::create(id); });
    TutorialManager::installTutorialMainSceneMaker([]() -> GameScene* { return TutorialMainScene::create(); });
    // The list is built once here and handed over whole; the actions look up their scenarios and
    // screens only when their step runs.
    TutorialManager::setStepActions(stepActions());
}
