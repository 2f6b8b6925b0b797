/*
 * Builds the helper list and remembers in one static id where it goes back to. After the base
 * class has set up the list, the last dungeon decides the map behind it and the music;
 * changeNextScene moves on to the mission check.
 */
#include "quest/ReinforcementSelectScene.h"

#include "master/AreaMst.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "quest/MissionCheckScene.h"

// Until a screen names one, the list goes back to the mission list.
int ReinforcementSelectScene::s_backSceneId = ReinforcementListBaseScene::MISSION_SELECT_SCENE_ID;

ReinforcementSelectScene* ReinforcementSelectScene::Create(int backSceneId, int partyIndex) {
    if (backSceneId != 0) {
        s_backSceneId = backSceneId;
    } else {
        backSceneId = s_backSceneId;
        UserMissionInfo::shared()->setReinUserID("", 1);
        UserMissionInfo::shared()->setReinUserUnitID("", 1);
    }
    return new ReinforcementSelectScene(backSceneId, partyIndex);
}

ReinforcementSelectScene::ReinforcementSelectScene(int backSceneId, int partyIndex)
    : ReinforcementListBaseScene(partyIndex) {
    setName("ReinforcementSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(backSceneId);
    setSortSceneID(SCENE_ID);
}

void ReinforcementSelectScene::initialize() {
    loadLayout(LAYOUT);
    ReinforcementListBaseScene::initialize();
    // A skipped scene must leave here, before the map and the music are touched.
    if (isSkip()) return;
    const int dungeonId = UserState::shared()->getLastDungeonID();
    setBaseLayerDungeonMap(dungeonId);
    const AreaMst* dungeon = AreaMstList::shared()->getObject(dungeonId);
    // Without a dungeon record, or with a BGM id of 0, no track is requested; the map is set
    // either way.
    if (dungeon && dungeon->getBgmID() > 0) playBgm(dungeon->getBgmID());
}

void ReinforcementSelectScene::changeNextScene() { changeScene(MissionCheckScene::Create(SCENE_ID)); }
