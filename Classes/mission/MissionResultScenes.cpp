/*
 * Ties scene ids to factories, so that a scene can be built from its number alone. Each call gives
 * SceneUtils an id and a lambda that creates a new instance, and nothing is constructed until a
 * lambda runs. One function covers the result chain, the other the battle and its side screens. A
 * new scene needs its header included above and a call in one of the two.
 */
#include "mission/MissionResultScenes.h"

#include "mission/ArenaResultRoundScene.h"
#include "mission/MissionBattleElemRelationScene.h"
#include "mission/MissionBattleGiveupScene.h"
#include "mission/MissionBattleHelpScene.h"
#include "mission/MissionBattleMenuScene.h"
#include "mission/MissionBattleSkillLogScene.h"
#include "mission/MissionGameOverScene.h"
#include "mission/MissionRepeatCancelCheckScene.h"
#include "mission/MissionRepeatOptionSaveLoadScene.h"
#include "mission/MissionRepeatOptionScene.h"
#include "mission/MissionResultBonusScene.h"
#include "mission/MissionResultEndScene.h"
#include "mission/MissionResultFriendRequestScene.h"
#include "mission/MissionResultExpScene.h"
#include "mission/MissionResultRepeatCheckScene.h"
#include "mission/MissionResultRequirementScene.h"
#include "mission/MissionResultDropScene.h"
#include "mission/MissionResultQuelhunAchieveScene.h"
#include "mission/MissionResultQuelhunScoreScene.h"
#include "mission/MissionResultRewardScene.h"
#include "mission/MissionResultStartScene.h"
#include "mission/MissionScene.h"
#include "scene/SceneUtils.h"

// The lambdas capture nothing and declare GameScene* as their return type, so all of them share
// one signature whatever class they create. Most ignore the id, because their constructors take no
// argument.
void registerMissionResultScenes() {
    // One class stands under two ids here. The lambda passes on the id it is called with, and the
    // constructor takes it as the mode, so each id builds its own half of the start step.
    for (int mode : {MissionResultStartScene::MODE_PREPARE, MissionResultStartScene::MODE_SHOW})
        SceneUtils::registerGameScene(mode, [](int id) -> GameScene* { return new MissionResultStartScene(id); });
    // MissionResultStartScene also creates this scene directly when a given-up or skipped run
    // restarts, so a change to the constructor has to be made there too.
    SceneUtils::registerGameScene(MissionResultRepeatCheckScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionResultRepeatCheckScene(); });
    SceneUtils::registerGameScene(MissionResultEndScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionResultEndScene(); });

    SceneUtils::registerGameScene(MissionResultExpScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionResultExpScene(); });

    // This id, 11010, equals the route's STEP_UNIT_EXP, the step nextStep can choose after the
    // start or the bonus.
    SceneUtils::registerGameScene(MissionResultRewardScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionResultRewardScene(); });
    SceneUtils::registerGameScene(MissionResultRequirementScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionResultRequirementScene(); });
    SceneUtils::registerGameScene(MissionResultDropScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionResultDropScene(); });
    SceneUtils::registerGameScene(MissionResultBonusScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionResultBonusScene(); });
    SceneUtils::registerGameScene(MissionResultFriendRequestScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionResultFriendRequestScene(); });
    SceneUtils::registerGameScene(MissionResultQuelhunAchieveScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionResultQuelhunAchieveScene(); });
    SceneUtils::registerGameScene(MissionResultQuelhunScoreScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionResultQuelhunScoreScene(); });
    SceneUtils::registerGameScene(ArenaResultRoundScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ArenaResultRoundScene(); });
}

// The repeat option scenes and the repeat cancel check are registered with the battle, while the
// repeat check between runs belongs to the result chain above.
void registerMissionBattleScenes() {
    SceneUtils::registerGameScene(MissionRepeatOptionScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionRepeatOptionScene(); });
    SceneUtils::registerGameScene(MissionRepeatOptionSaveLoadScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionRepeatOptionSaveLoadScene(); });
    SceneUtils::registerGameScene(MissionScene::SCENE_ID, [](int) -> GameScene* { return new MissionScene(); });
    // An id can't carry constructor arguments, so a game-over screen built this way gets false and
    // nullptr. Code that needs other values has to construct the scene itself.
    SceneUtils::registerGameScene(MissionGameOverScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionGameOverScene(false, nullptr); });
    SceneUtils::registerGameScene(MissionRepeatCancelCheckScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionRepeatCancelCheckScene(); });
    SceneUtils::registerGameScene(MissionBattleSkillLogScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionBattleSkillLogScene(); });
    SceneUtils::registerGameScene(MissionBattleMenuScene::SCENE_ID, [](int) -> GameScene* {
        return new MissionBattleMenuScene();
    });
    SceneUtils::registerGameScene(MissionBattleHelpScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionBattleHelpScene(); });
    SceneUtils::registerGameScene(MissionBattleGiveupScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionBattleGiveupScene(); });
    // Like the other battle side screens, this one is built without arguments, so whatever it
    // shows has to come from somewhere other than its constructor.
    SceneUtils::registerGameScene(MissionBattleElemRelationScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MissionBattleElemRelationScene(); });
}
