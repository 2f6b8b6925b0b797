#include "summon/SummonScenes.h"

#include "summon/SlotArmsDetailView.h"
#include "scene/UnitDetailSubPages.h"
#include "summon/AquirableArmsSkillScene.h"
#include "summon/ArmsSkillLearnScene.h"
#include "summon/ArmsSkillEquipSelectScene.h"
#include "summon/CatalogXqbListScene.h"
#include "rules/TutorialManager.h"
#include "scene/SceneUtils.h"
#include "summon/SummonSetListScene.h"
#include "summon/SummonsGachaScenes.h"
#include "summon/SummonsSelectListScene.h"
#include "summon/SummonsTopScene.h"
#include "summon/SummonsUtils.h"
#include "ui/NormalFooter.h"
#include "summon/SummonerAppearanceChangeScene.h"
#include "summon/SummonerArmEquipScene.h"
#include "summon/SummonerTameNameInputScene.h"
#include "summon/SummonerTameScene.h"
#include "summon/SummonerTameSelectScene.h"
#include "summon/TutorialUnitSelectAnimeScene.h"

void registerSummonScenes() {
    registerSlotArmsDetailView();
    // The growth screen needs its pet (setParams) before it is entered.
    SceneUtils::registerGameScene(SummonerArmEquipScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonerArmEquipScene::create(); });
    SceneUtils::registerGameScene(SummonerTameScene::SCENE_ID, [](int) -> GameScene* { return SummonerTameScene::create(); });
    SceneUtils::registerGameScene(SummonerTameSelectScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonerTameSelectScene::create(); });
    SceneUtils::registerGameScene(SummonsTopScene::SCENE_ID, [](int) -> GameScene* { return SummonsTopScene::create(); });
    SceneUtils::registerGameScene(SummonsGachaTopScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonsGachaTopScene::create(); });
    SceneUtils::registerGameScene(SummonsGachaActionScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonsGachaActionScene::create(); });
    SceneUtils::registerGameScene(SummonsGachaResultListScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonsGachaResultListScene::create(); });
    SceneUtils::registerGameScene(SummonsSelectListScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonsSelectListScene::create(); });
    SceneUtils::registerGameScene(ArmsSkillLearnScene::SCENE_ID,
                                  [](int) -> GameScene* { return ArmsSkillLearnScene::create(); });
    SceneUtils::registerGameScene(SummonSetListScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonSetListScene::create(); });
    // The footer's summon badge counts the draws of the page's friend gacha.
    NormalFooter::setFriendSummonIdSource([] { return SummonsUtils::getFriendSummonId(); });
    using Screen = TutorialManager::FirstTimeScreen;
    TutorialManager::setFirstTimeScreenMaker(Screen::Appearance, [](int backSceneID) -> GameScene* {
        SummonerAppearanceChangeScene* scene = SummonerAppearanceChangeScene::create();
        scene->setParam(true, 1, 2);
        scene->setPopOnLeave(false);
        scene->setBackSceneID(backSceneID);
        return scene;
    });
    TutorialManager::setFirstTimeScreenMaker(Screen::PartnerName, [](int backSceneID) -> GameScene* {
        SummonerTameNameInputScene* scene = SummonerTameNameInputScene::create();
        scene->setParam(true, 2);
        scene->setPopOnLeave(false);
        scene->setBackSceneID(backSceneID);
        return scene;
    });
    TutorialManager::setFirstUnitAnimeMaker([](int unitID, int nextSceneID) -> GameScene* {
        TutorialUnitSelectAnimeScene* scene = TutorialUnitSelectAnimeScene::create();
        scene->setParams(unitID, nextSceneID);
        return scene;
    });
    // The values: the unit id, then the base layer.
    SceneUtils::registerGameSceneWithParams(CatalogXqbListScene::SCENE_ID, [](int, const std::vector<int>& params) -> GameScene* {
        auto* page = new CatalogXqbListScene();
        page->setParams(params.size() > 1 ? params[1] : 2, params.empty() ? 0 : params[0]);
        return page;
    });
    UnitDetailSubPages::setXqbListMaker([](int baseLayer, int unitId) -> GameScene* {
        auto* page = new CatalogXqbListScene();
        page->setParams(baseLayer, unitId);
        return page;
    });
    UnitDetailSubPages::setLearnableSkillsMaker([](UnitStatusInfo* status) -> GameScene* {
        auto* page = new AquirableArmsSkillScene();
        page->setParam(status);
        return page;
    });
    UnitDetailSubPages::setSlotSkillChoiceMaker([](UserArmsInfo* arms, int baseLayer) -> GameScene* {
        auto* page = new ArmsSkillEquipSelectScene();
        page->setPushParams(arms, baseLayer);
        return page;
    });
}
