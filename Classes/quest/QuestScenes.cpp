/*
 * Hands factories for the quest screens to the code that opens them. Some are makers set on one
 * class, some are keyed by scene id, with or without a parameter list, and the rest are keyed by
 * class name and receive the scene's table row. The lambdas capture nothing, so they share no
 * state: each turns its arguments into a constructor, Create or setup call when a screen is asked
 * for. Registering builds no scene.
 */
#include "quest/QuestScenes.h"

#include <vector>

#include "quest/AreaEventScene.h"
#include "quest/AreaSelectScene.h"
#include "quest/DimentionMissionListScene.h"
#include "quest/DimentionStoryAreaListScene.h"
#include "quest/DimentionTopScene.h"
#include "quest/DungeonSelectScene.h"
#include "quest/DualPartyEditScene.h"
#include "quest/InduceHowToGetUnitScene.h"
#include "quest/LaboratoryMissionCheckScene.h"
#include "quest/LaboratoryMissionSelectScene.h"
#include "quest/LaboratoryReinforcementSelectScene.h"
#include "quest/LaboratoryTopScene.h"
#include "quest/MissionAchievementListScene.h"
#include "quest/MissionCheckDimentionScene.h"
#include "quest/MissionCheckScene.h"
#include "quest/MissionRestartScene.h"
#include "quest/MissionSelectScene.h"
#include "quest/MissionStartScene.h"
#include "quest/PartyEditMainScene.h"
#include "quest/QuelhunListScene.h"
#include "quest/QuelhunMissionCheckScene.h"
#include "quest/QuelhunReinforcementSelectScene.h"
#include "quest/ReinforcementMyFriendSelectScene.h"
#include "quest/ReinforcementSelectDimentionScene.h"
#include "quest/ReinforcementSelectScene.h"
#include "quest/ReinforcementSortScene.h"
#include "quest/WorldSelectScene.h"
#include "rules/TutorialManager.h"
#include "scene/EvoDetailBaseScene.h"
#include "scene/SceneUtils.h"
#include "scene/XqbListScene.h"
#include "script/Script.h"

void registerQuestScenes() {
    CScript::setMissionStartMaker([](GameScene* scene, int value, int missionID, bool viaStepScene,
                                     bool option) -> GameScene* {
        return MissionStartScene::changeMissionStartSceneFromScript(scene, value, missionID, viaStepScene, option);
    });
    // The acquisition guide of an evolution material; a guide whose setup
    // fails is dropped (scenes autorelease).
    EvoDetailBaseScene::setHowToGetMaker([](GameScene* parent, int baseLayer, UnitMst* unit) -> GameScene* {
        auto* guide = new InduceHowToGetUnitScene();
        // SetupParam decides the result: true hands the built guide over, false gives null, so a
        // caller of this maker has to cope with getting none.
        return guide->SetupParam(parent, baseLayer, unit) ? guide : nullptr;
    });
    // The same guide for a party-combo member the player has not registered.
    XqbListScene::setHowToGetMaker([](GameScene* parent, int baseLayer, UnitMst* unit) -> GameScene* {
        auto* guide = new InduceHowToGetUnitScene();
        return guide->SetupParam(parent, baseLayer, unit) ? guide : nullptr;
    });
    // The block arrives by reference and is passed on without a copy being made here.
    BaseEventScene::setAreaEventMaker([](BaseEventScene::CParam& block) { return AreaEventScene::create(block); });
    TutorialManager::setBattleScreenMaker([](int missionID, const std::string& deckName) -> GameScene* {
        // The start screen below is told the deck's kind but neither the mission nor the deck's
        // name, so the temporary deck is made from those two before the screen is set up.
        MissionStartScene::makeTemporaryPartyDeckFromMissionID(missionID, deckName);
        auto* start = new MissionStartScene();
        start->setParam(MissionStartScene::TEMPORARY_DECK_KIND, 1, false);
        return start;
    });
    // The party editor: its back scene and header gauge when given.
    SceneUtils::registerGameSceneWithParams(PartyEditMainScene::SCENE_ID, [](int, const std::vector<int>& p) -> GameScene* {
        auto* editor = new PartyEditMainScene();
        // A missing value and a 0 both leave the editor's own setting: {} changes nothing, {35000}
        // sets the back scene alone, and {0, 42} sets the gauge alone.
        if (p.size() > 0 && p[0] != 0) editor->setBackSceneID(p[0]);
        if (p.size() > 1 && p[1] != 0) editor->setHeaderActionPointType(p[1]);
        return editor;
    });
    // This serves requests by id and calls no setParam. The helper lists build the dialog
    // themselves, because they have to pass it their layers and sort settings id.
    SceneUtils::registerGameScene(ReinforcementSortScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ReinforcementSortScene(); });
    // The key is a plain string that the compiler does not tie to the class, so renaming a class
    // leaves its key as it was. The row's second number becomes a flag here: anything but 0 is
    // true.
    SceneUtils::registerGameSceneClass("WorldSelectScene", [](const SceneEntry& row) -> GameScene* {
        return WorldSelectScene::Create(row.args[0], row.args[1] != 0);
    });
    SceneUtils::registerGameSceneClass(
        "AreaSelectScene", [](const SceneEntry& row) -> GameScene* { return AreaSelectScene::Create(row.args[0]); });
    // The asking screen may name the area and the back scene (the result chain's next story area).
    SceneUtils::registerGameSceneWithParams(
        DungeonSelectScene::SCENE_ID, [](int id, const std::vector<int>& params) -> GameScene* {
            // The table row is the fallback and may be absent, so it is read after a null check.
            // With {7} the area is 7 and the back scene comes from the row; with no parameters and
            // no row both are 0. Unlike in the party editor above, a 0 that was passed counts as
            // given and hides the row's value.
            const SceneEntry* row = SceneUtils::findEntry(id);
            const int area = !params.empty() ? params[0] : row ? row->args[0] : 0;
            const int back = params.size() > 1 ? params[1] : row ? row->args[1] : 0;
            return DungeonSelectScene::Create(area, back);
        });
    // The road from the dungeon's mission list to the battle.
    SceneUtils::registerGameSceneClass("MissionSelectScene",
                                       [](const SceneEntry&) -> GameScene* { return MissionSelectScene::Create(0); });
    // Unlike the tutorial's maker above, this one makes no deck and calls no setParam, so the
    // screen opens with what its constructor set.
    SceneUtils::registerGameSceneClass("MissionStartScene",
                                       [](const SceneEntry&) -> GameScene* { return new MissionStartScene(); });
    SceneUtils::registerGameSceneClass("MissionRestartScene",
                                       [](const SceneEntry&) -> GameScene* { return new MissionRestartScene(); });
    SceneUtils::registerGameSceneClass("MissionCheckScene", [](const SceneEntry& e) -> GameScene* {
        return MissionCheckScene::Create(e.args[0]);
    });
    SceneUtils::registerGameSceneClass("ReinforcementSelectScene", [](const SceneEntry& e) -> GameScene* {
        return ReinforcementSelectScene::Create(e.args[0], e.args[1]);
    });
    // The other helper choices and the mission checks they lead to.
    SceneUtils::registerGameSceneClass("ReinforcementSelectDimentionScene", [](const SceneEntry& e) -> GameScene* {
        return ReinforcementSelectDimentionScene::Create(e.args[0], e.args[1]);
    });
    SceneUtils::registerGameSceneClass("ReinforcementMyFriendSelectScene", [](const SceneEntry&) -> GameScene* {
        return new ReinforcementMyFriendSelectScene();
    });
    SceneUtils::registerGameSceneClass("MissionCheckDimentionScene", [](const SceneEntry& e) -> GameScene* {
        return MissionCheckDimentionScene::Create(e.args[0]);
    });
    // The laboratory: its top, a dungeon's missions, its helper list and check.
    SceneUtils::registerGameSceneClass("LaboratoryTopScene",
                                       [](const SceneEntry&) -> GameScene* { return new LaboratoryTopScene(); });
    SceneUtils::registerGameSceneClass("LaboratoryMissionSelectScene", [](const SceneEntry&) -> GameScene* {
        return new LaboratoryMissionSelectScene();
    });
    // The row is ignored here, so the table cannot choose a back scene or party for this helper
    // list, as it can for the Quelhun one below.
    SceneUtils::registerGameSceneClass("LaboratoryReinforcementSelectScene", [](const SceneEntry&) -> GameScene* {
        return new LaboratoryReinforcementSelectScene();
    });
    // The built-in sample of a mission's achievement list.
    SceneUtils::registerGameSceneClass("MissionAchievementListScene", [](const SceneEntry&) -> GameScene* {
        return new MissionAchievementListScene();
    });
    SceneUtils::registerGameSceneClass("LaboratoryMissionCheckScene", [](const SceneEntry& e) -> GameScene* {
        return LaboratoryMissionCheckScene::Create(e.args[0]);
    });
    // The Quelhun ranking mode: its top, helper list and mission check.
    SceneUtils::registerGameSceneClass("QuelhunListScene",
                                       [](const SceneEntry&) -> GameScene* { return new QuelhunListScene(); });
    // The row gives the back scene id and the party index. A back id of 0 reuses the remembered
    // one, which starts as the mode's list, 35000.
    SceneUtils::registerGameSceneClass("QuelhunReinforcementSelectScene", [](const SceneEntry& e) -> GameScene* {
        return QuelhunReinforcementSelectScene::Create(e.args[0], e.args[1]);
    });
    // A 0 reuses the remembered back id here too, but that one starts at 0 and not at the list.
    // When the mode's helper list opens the check it bypasses this factory and passes its own id,
    // 35010.
    SceneUtils::registerGameSceneClass("QuelhunMissionCheckScene", [](const SceneEntry& e) -> GameScene* {
        return QuelhunMissionCheckScene::Create(e.args[0]);
    });
    // The dimension gate: its top, a key area's missions and a story's chapters.
    SceneUtils::registerGameSceneClass("DimentionTopScene", [](const SceneEntry& e) -> GameScene* {
        return DimentionTopScene::Create(e.args[0] != 0);
    });
    SceneUtils::registerGameSceneClass("DimentionMissionListScene", [](const SceneEntry& e) -> GameScene* {
        return DimentionMissionListScene::Create(e.args[0]);
    });
    SceneUtils::registerGameSceneClass("DimentionStoryAreaListScene", [](const SceneEntry&) -> GameScene* {
        return new DimentionStoryAreaListScene();
    });
    SceneUtils::registerGameSceneClass("DualPartyEditScene", [](const SceneEntry& e) -> GameScene* {
        return DualPartyEditScene::Create(e.args[0]);
    });
}
