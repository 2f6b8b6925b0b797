/*
 * Polls three battle marks, each function building one condition from the scene and feeding it to
 * its own frame counter. The mark's name is returned on the single frame where the condition has
 * held five times in a row. The count is in calls, so each function has to be called every frame,
 * also while its mark is hidden.
 */
#include "BattleMarkMoments.h"

#include "base/Log.h"
#include "battle/BattleUnit.h"
#include "battle/MissionBattleManager.h"
#include "lib/anime/SSAnime.h"
#include "mission/MissionScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

namespace {

constexpr const char* kTag = "road";
constexpr int kSettleFrames = 5;

// Null for any scene but a MissionScene; callers treat that as not shown, which resets their
// count.
BattleManager* managerOf(GameScene* scene) {
    auto* mission = dynamic_cast<MissionScene*>(scene);
    return mission ? mission->getBattleManager() : nullptr;
}

// Counts the frames a condition has held; the moment is the frame it reaches the count.
struct Held {
    int frames = 0;
    bool reached(bool holds) {
        frames = holds ? frames + 1 : 0;
        // Equality makes it fire once per unbroken stretch: calls 5 true, 6 false. A miss on call
        // 4 puts the count back to 0.
        return frames == kSettleFrames;
    }
};

}  // namespace

std::string battleLockMark(GameScene* scene) {
    static Held held;
    BattleManager* manager = managerOf(scene);
    GameSprite* mark = manager ? manager->getLockMark() : nullptr;
    const bool shown = mark && mark->isVisible() && manager->getLockTarget();
    // reached is true only if shown was true on this same call, so the pointers used below are not
    // null.
    if (!held.reached(shown)) return "";
    const engine::Vec2 at = manager->getLockTarget()->getTargetCursorDispPos();
    ENGINE_LOGI(kTag, "battle marks: the lock mark stands at UI (%.0f, %.0f), turned %.0f degrees", at.x, at.y,
                mark->getRotation());
    return "lock";
}

std::string battleFlickGuide(GameScene* scene) {
    static Held held;
    BattleManager* manager = managerOf(scene);
    SSAnime* guide = manager ? manager->getFlickNaviPlayer() : nullptr;
    const bool shown = guide && guide->isVisible() && guide->isStart() && guide->isPlaying();
    if (!held.reached(shown)) return "";
    const engine::Vec2 at = guide->getPositionUI();
    ENGINE_LOGI(kTag, "battle marks: the flick guide plays %s at UI (%.0f, %.0f)", guide->getAnimeName().c_str(), at.x,
                at.y);
    return "flick";
}

std::string battleAutoPanel(GameScene* scene) {
    static Held held;
    BattleManager* manager = managerOf(scene);
    GameLayer* layer = LayerManager::getInstance()->get(BattleManager::LAYER_AUTO_PANEL);
    // A slide in progress or an offset other than 0 restarts the count.
    const bool shown = manager && !manager->getAutoPanelSprites().empty() && manager->getAutoPanelOffsetY() == 0 &&
                       layer && layer->isVisible() && !layer->IsInStateSlide();
    if (!held.reached(shown)) return "";
    ENGINE_LOGI(kTag, "battle marks: the auto option panel stands at UI y %.0f", layer->getPositionUI().y);
    return "autopanel";
}
