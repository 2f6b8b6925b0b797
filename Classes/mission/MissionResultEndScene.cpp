/*
 * Looks up the story that belongs to the last mission and its outcome, starts it if there is one,
 * and otherwise leaves the result screens. eventCheck fills the story block and records in
 * _storyRunning whether the story took over; updateEvent holds still while that flag is set. When
 * the scene comes back from the story, eventCheck declines at once, so updateEvent goes on to the
 * next scene.
 */
#include "mission/MissionResultEndScene.h"

#include <string>

#include "base/Log.h"
#include "master/MissionMst.h"
#include "master/ScenarioMstList.h"
#include "player/UserState.h"
#include "script/PlayScenarioInfo.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {
constexpr const char* kTag = "MissionResultEnd";
constexpr int kCoverLayer = 70;
}  // namespace

namespace CChgEvent {

void CMissionResult::fill(int missionID, int missionType, bool cleared) {
    scenarioType = MissionResultEndScene::SCENARIO_KIND;
    scenarioKey = std::to_string(missionID);
    // Mission types 1 and 99 look for timing 2 when cleared and 3 when not; other types search
    // with -1.
    timing = (missionType == 1 || missionType == 99) ? (cleared ? 2 : 3) : -1;
    fourthValue = 0;
    const ScenarioMstList* scenarios = ScenarioMstList::shared();
    scenarioID = scenarios->getScenarioID(scenarioType, scenarioKey, timing, 0);
    scriptFile = scenarios->getScriptFileName(scenarioID);
    // Names this scene as the one to follow the story.
    nextSceneID = MissionResultEndScene::SCENE_ID;
    const ScenarioMst* record = scenarios->getMstFromScenarioID(scenarioID);
    scenarioFlag = record ? record->getExtraInt1() : 0;
    // The script file name decides whether there is a story; a missing record only leaves
    // scenarioFlag at 0.
    storyExists = !scriptFile.empty();
}

bool CMissionResult::changeScene(GameScene* from) {
    if (!storyExists || !from) return false;
    GameScene* story = BaseEventScene::makeAreaEvent(*this);
    if (!story) {
        ENGINE_LOGW(kTag, "no area event scene is registered: the story is skipped");
        return false;
    }
    PlayScenarioInfo::shared()->setReturnLibrary(false);
    from->fadeOutBgm(MissionResultEndScene::BGM_FADE_SECONDS);
    from->changeSceneWithFadeBlack(story, true, false);
    return true;
}

}  // namespace CChgEvent

MissionResultEndScene::MissionResultEndScene() : MissionResultBaseScene(SCENE_ID) {}

bool MissionResultEndScene::eventCheck() {
    _storyRunning = false;
    // Without this return the same story would start again each time it ended.
    if (isReturnFromEvent()) return false;
    const int missionID = UserState::shared()->getLastMissionID();
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(missionID);
    _story = CChgEvent::CMissionResult();
    // A mission without a record counts as type 0, which gives timing -1.
    _story.fill(missionID, mission ? mission->getMissionType() : 0, !isGiveUp());
    if (!_story.storyExists || !_story.changeScene(this)) return false;
    _storyRunning = true;
    return true;
}

void MissionResultEndScene::initialize() {
    if (eventCheck()) {
        showFooter(-1, false);
        showHeader(-1, false);
    }
}

void MissionResultEndScene::initSubHeader() {
    if (isReturnFromEvent()) showHeader(-1, false);
    showFooter(-1, false);
}

void MissionResultEndScene::updateEvent() {
    if (_storyRunning || _left) return;
    // Set before the change is asked for, so later frames do not ask again.
    _left = true;
    stopBgm();
    changeNextScenes(SCENE_ID);
}

void MissionResultEndScene::onSceneVisible() {
    if (isReturnFromEvent()) {
        // A black fill half as wide again as the screen, centred on the canvas.
        GameSprite* cover = GameSprite::createFill(getScreenWidth() * 1.5f, static_cast<float>(getScreenHeight()),
                                                   Color3B(0, 0, 0));
        if (cover) {
            cover->setAnchorPoint(Vec2(0.5f, 0.5f));
            cover->setPosition(Vec2(getGameCanvasWidth() / 2.0f, getGameCanvasHeight() / 2.0f));
            if (GameLayer* layer = getLayer(kCoverLayer)) layer->addChild(cover);
        }
        clearLayer(20, 21);
    }
    MissionResultBaseScene::onSceneVisible();
}
