/*
 * Decides which scene answers an overlay request from the battle, and runs the plain hold for
 * requests that have no other scene. The presenter tries the cut-in presenter, the unique-skill
 * choice, the table of own scenes and, last, the hold. A request that reaches a hold already
 * showing joins its queue; otherwise a new hold is pushed. updateEvent then counts frames for the
 * front request, and the hold pops itself once the queue is empty.
 */
#include "battle/overlay/BattleOverlayScene.h"

#include "battle/BattleUnit.h"
#include "battle/overlay/BattleCutinPresenter.h"
#include "battle/overlay/BattleUniqueSelectScene.h"
#include "battle/overlay/BattleXQBCutinScene.h"
#include "battle/overlay/BattleXQBSelectScene.h"
#include "scene/SceneUtils.h"

namespace {

constexpr char kSkillCutinScene[] = "BattleSkillCutinScene";
constexpr char kUniqueSelectScene[] = "BattleUniqueSelectScene";

// The overlays with a scene of their own, pushed in place of the hold.
struct OwnScene {
    const char* request;
    int sceneId;
};
constexpr OwnScene kOwnScenes[] = {{"XqbSelectScene", BattleXQBSelectScene::SCENE_ID},
                                   {"BattleXQBCutinScene", BattleXQBCutinScene::SCENE_ID}};

const OwnScene* ownSceneOf(const std::string& request) {
    for (const OwnScene& own : kOwnScenes)
        if (request == own.request) return &own;
    return nullptr;
}

// Returned by reference, so the constructor can register a scene here and the destructor or
// updateEvent can clear it.
BattleOverlayScene*& showing() {
    static BattleOverlayScene* scene = nullptr;
    return scene;
}

}  // namespace

BattleOverlayScene::BattleOverlayScene(BattleManager* manager, const BattleManager::OverlayRequest& request)
    : _manager(manager) {
    setName("BattleOverlayScene");
    setProcessingScene(true);
    addRequest(request);
    showing() = this;
}

BattleOverlayScene::~BattleOverlayScene() {
    // A newer hold may have registered since this one popped, so only this scene's own entry is
    // cleared.
    if (showing() == this) showing() = nullptr;
}

BattleOverlayScene* BattleOverlayScene::getShowing() { return showing(); }

void BattleOverlayScene::addRequest(const BattleManager::OverlayRequest& request) {
    // The cut-in list is the manager's: one waiting cut-in plays every unit.
    if (request.scene == kSkillCutinScene)
        for (const Entry& e : _queue)
            if (e.scene == kSkillCutinScene) return;
    _queue.push_back(Entry{request.scene, request.unit});
}

std::string BattleOverlayScene::getPlayingScene() const { return _queue.empty() ? std::string() : _queue.front().scene; }

// Needs a non-empty queue, which updateEvent checks before the call.
void BattleOverlayScene::finishFront() {
    if (_queue.front().scene == kSkillCutinScene && _manager) {
        // One unit's cut-in is over; the next waiting one plays in turn.
        if (BattleUnit* unit = _manager->getTopSkillCutinUnit()) _manager->delSkillCutinUnit(unit);
        // Leaves the entry at the front: three waiting units take 3 x 45 = 135 updates before it
        // goes.
        if (_manager->getTopSkillCutinUnit()) return;
    }
    _queue.pop_front();
}

void BattleOverlayScene::updateEvent() {
    if (_popped) return;
    // The count advances only while a request waits. The 45th update ends the front one and
    // restarts the count, so two plain requests take 90 updates.
    if (!_queue.empty() && ++_frames >= PLAY_FRAMES) {
        _frames = 0;
        finishFront();
    }
    if (!_queue.empty()) return;
    _popped = true;
    // New requests from here on push a scene of their own.
    if (showing() == this) showing() = nullptr;
    popScene();
}

void registerBattleOverlays() {
    registerBattleCutinScenes();
    SceneUtils::registerGameScene(BattleXQBSelectScene::SCENE_ID, [](int) { return new BattleXQBSelectScene(); });
    SceneUtils::registerGameScene(BattleXQBCutinScene::SCENE_ID, [](int) { return new BattleXQBCutinScene(); });
    BattleManager::setOverlayPresenter([](BattleManager& manager, const BattleManager::OverlayRequest& request) {
        if (presentBattleCutin(manager, request)) return true;
        GameScene* host = manager.getBattleScene();
        if (!host) return false;
        // Without a unit the request falls through and ends in the hold.
        if (request.scene == kUniqueSelectScene && request.unit) {
            auto* choice = new BattleUniqueSelectScene();
            choice->setTargetUnit(request.unit);
            host->pushScene(choice);
            return true;
        }
        if (const OwnScene* own = ownSceneOf(request.scene)) {
            GameScene* scene = SceneUtils::getGameScene(own->sceneId);
            if (!scene) return false;
            host->pushScene(scene, false);
            return true;
        }
        // Reached only by requests that no earlier branch took, so nothing with its own scene
        // lands in the queue.
        if (BattleOverlayScene* scene = BattleOverlayScene::getShowing()) {
            scene->addRequest(request);
            return true;
        }
        host->pushScene(new BattleOverlayScene(&manager, request));
        return true;
    });
}
