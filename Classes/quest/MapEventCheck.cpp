/*
 * Decides whether a map screen must give way to a story before showing itself. The scene id
 * selects a key text, makeParam turns it into a parameter block, and run changes to the story
 * scene if a script was found. The block carries the screen's own id as the next scene, so the
 * story leads back to it.
 */
#include "quest/MapEventCheck.h"

#include "base/Log.h"
#include "player/DimentionInfo.h"
#include "player/UserState.h"
#include "scene/EventReturnCode.h"
#include "scene/GameScene.h"

namespace {

constexpr const char* kTag = "MapEventCheck";

// The key text a map screen looks its story up with.
struct KeyRow {
    int sceneId;
    std::string (*key)();
};
// The keys are functions, so the player's last world or area is read at lookup time, not when the
// table is built.
const KeyRow kKeys[] = {
    {15000, [] { return std::string("10000"); }},
    {15100, [] { return std::to_string(UserState::shared()->getLastWorldID()); }},
    {15200, [] { return std::to_string(UserState::shared()->getLastAreaID()); }},
    {16504, [] { return std::to_string(DimentionInfo::shared()->GetLatestSelectAreaID()); }},
};

}  // namespace

std::string MapEventCheck::keyTextOf(int sceneId) {
    for (const KeyRow& row : kKeys) {
        if (row.sceneId == sceneId) return row.key();
    }
    return std::string();
}

BaseEventScene::CParam MapEventCheck::makeParam(const std::string& keyText, int nextSceneId) {
    BaseEventScene::CParam block;
    block.scenarioType = EVENT_KIND;
    block.timing = EVENT_TIMING;
    block.scenarioKey = keyText;
    block.nextSceneID = nextSceneId;
    // Fills the block in place; run then takes an empty scriptFile to mean that no story is
    // pending.
    BaseEventScene::isExistScript(block);
    return block;
}

bool MapEventCheck::run(GameScene* scene, const CEventReturnCode* returned, int sceneId) {
    if (!scene || (returned && returned->isReturnFromEvent())) return false;
    const std::string key = keyTextOf(sceneId);
    if (key.empty()) return false;
    BaseEventScene::CParam block = makeParam(key, sceneId);
    if (block.scriptFile.empty()) return false;
    GameScene* story = BaseEventScene::makeAreaEvent(block);
    // Checked before the slide flag and music are touched, so a failed creation leaves the screen
    // as it was.
    if (!story) {
        ENGINE_LOGW(kTag, "no area event scene is registered: the story of \"%s\" is skipped", key.c_str());
        return false;
    }
    scene->setWorkLayerSlideFlg(false);
    scene->stopBgm();
    scene->changeScene(story);
    return true;
}
