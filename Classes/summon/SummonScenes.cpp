/*
 * Hands scene factories to the registries that open screens: SceneUtils by scene id, and
 * TutorialManager, ProfilePages, UnitDetailSubPages and ArmsSortPages by purpose. The scenes
 * themselves are made later, when a registry calls its factory. Factories that have values to pass
 * set them before they return, because the caller receives only a base class pointer and cannot
 * reach the setters of the concrete scene. registerSummonScenes does all of this in one pass, with
 * the arms growth screens grouped in a helper.
 */
#include "summon/SummonScenes.h"

#include "summon/SlotArmsDetailView.h"
#include "scene/ArmsSortPages.h"
#include "scene/ProfilePages.h"
#include "scene/UnitDetailSubPages.h"
#include "summon/AquirableArmsSkillScene.h"
#include "summon/ArmsSkillLearnScene.h"
#include "summon/ArmsSkillEquipListScenes.h"
#include "summon/ArmsSkillEquipSelectScene.h"
#include "summon/CatalogXqbListScene.h"
#include "rules/TutorialManager.h"
#include "scene/SceneUtils.h"
#include "summon/SummonerArmSortScene.h"
#include "summon/SummonSetListScene.h"
#include "summon/SummonsGachaScenes.h"
#include "summon/SummonsSelectListScene.h"
#include "summon/SummonsTopScene.h"
#include "summon/SummonsUtils.h"
#include "ui/NormalFooter.h"
#include "summon/SummonerAppearanceChangeScene.h"
#include "master/ArmsMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"
#include "summon/SummonerArmConnectScene.h"
#include "summon/SummonerArmEquipScene.h"
#include "summon/SummonerArmEvoDetailScene.h"
#include "summon/SummonerArmEvoScene.h"
#include "summon/SummonerArmMixBaseSelectScene.h"
#include "summon/SummonerArmMixMaterialListScene.h"
#include "summon/SummonerArmMixPlayScene.h"
#include "summon/SummonerArmSkillEquipDetailScene.h"
#include "summon/SummonerArmReinSelectScene.h"
#include "summon/SummonerArmSellScene.h"
#include "summon/SummonerTameNameInputScene.h"
#include "summon/SummonerTameScene.h"
#include "summon/SummonerTameSelectScene.h"
#include "summon/TutorialUnitSelectAnimeScene.h"

namespace {

// The arms evolution and fusion screens reachable by id.
void registerSummonerArmGrowScenes() {
    // The int this factory receives is unnamed and unused, so the screen opens in the state that
    // create() leaves it in.
    SceneUtils::registerGameScene(SummonerArmEvoScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonerArmEvoScene::create(); });
    // The detail of the selected arms into the recipe UserState holds for
    // it; without both, the list.
    SceneUtils::registerGameScene(SummonerArmEvoDetailScene::SCENE_ID, [](int) -> GameScene* {
        // Read when the scene is opened, not when it is registered, so the factory sees the arms
        // and recipe selected at that moment.
        const UserState* state = UserState::shared();
        UserArmsInfo* arms = UserArmsInfoList::shared()->getObjectAtUserArmsID(state->getSelectUserArmID());
        const ArmsClassUpMst* recipe = state->armsEvoClassUpMst.get();
        ArmsMst* target = recipe ? ArmsMstList::shared()->getObject(recipe->getClassUpArmsID()) : nullptr;
        // The order of the tests matters: target is non-null only if recipe is, so
        // recipe->getArmsID() is not reached with a null recipe. The last test catches a recipe
        // that belongs to other arms: with arms 10 selected and a recipe for arms 20, the list
        // opens. The declared GameScene* result lets the two returns have different scene types.
        if (!arms || !target || recipe->getArmsID() != arms->getArmsId()) return SummonerArmEvoScene::create();
        SummonerArmEvoDetailScene* detail = SummonerArmEvoDetailScene::create();
        detail->setParam(arms, target, true);
        return detail;
    });
    SceneUtils::registerGameScene(SummonerArmEvoConnectScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonerArmEvoConnectScene::create(); });
    SceneUtils::registerGameScene(SummonerArmMixBaseSelectScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonerArmMixBaseSelectScene::create(); });
    SceneUtils::registerGameScene(SummonerArmMixMaterialListScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonerArmMixMaterialListScene::create(); });
    SceneUtils::registerGameScene(SummonerArmMixPlayScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonerArmMixPlayScene::create(); });
    SceneUtils::registerGameScene(SummonerArmMixConnectScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonerArmMixConnectScene::create(); });
}

}  // namespace

// None of the factories captures anything, so they hold no pointer that could go stale, however
// late they run. A screen that depends on the current selection has to read it inside its factory,
// as the arms evolution detail does.
void registerSummonScenes() {
    registerSlotArmsDetailView();
    // The arms crafting list's dialog: its fewer keys and groups.
    ArmsSortPages::setCreateSortMaker([](int firstLayer, int endLayer, int sceneId) -> SortFilterBaseScene* {
        auto* dialog = new SummonerArmSortScene();
        dialog->setParam(firstLayer, endLayer, sceneId);
        // Set here because the page receives the dialog as a SortFilterBaseScene and has no access
        // to this setter through that type.
        dialog->setCreateMode(true);
        return dialog;
    });
    // The growth screen needs its pet (setParams) before it is entered.
    SceneUtils::registerGameScene(SummonerArmEquipScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonerArmEquipScene::create(); });
    registerSummonerArmGrowScenes();
    SceneUtils::registerGameScene(SummonerArmSellScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonerArmSellScene::create(); });
    SceneUtils::registerGameScene(SummonerArmReinSelectScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonerArmReinSelectScene::create(); });
    SceneUtils::registerGameScene(SummonerTameScene::SCENE_ID, [](int) -> GameScene* { return SummonerTameScene::create(); });
    SceneUtils::registerGameScene(SummonerTameSelectScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonerTameSelectScene::create(); });
    SceneUtils::registerGameScene(SummonsTopScene::SCENE_ID, [](int) -> GameScene* { return SummonsTopScene::create(); });
    // Opened by id, the gacha top gets no gacha id from here, unlike in SummonGachaResultScene,
    // which calls setParams with the stored id before it changes scene.
    SceneUtils::registerGameScene(SummonsGachaTopScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonsGachaTopScene::create(); });
    SceneUtils::registerGameScene(SummonsGachaActionScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonsGachaActionScene::create(); });
    SceneUtils::registerGameScene(SummonsGachaResultListScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonsGachaResultListScene::create(); });
    // No page detail is set on this way in, so the list has to cope without setParams, as it does
    // when SummonSelectResultScene finds its page index out of range.
    SceneUtils::registerGameScene(SummonsSelectListScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonsSelectListScene::create(); });
    SceneUtils::registerGameScene(ArmsSkillLearnScene::SCENE_ID,
                                  [](int) -> GameScene* { return ArmsSkillLearnScene::create(); });
    SceneUtils::registerGameScene(ArmsSkillEquipTopScene::SCENE_ID,
                                  [](int) -> GameScene* { return ArmsSkillEquipTopScene::create(); });
    SceneUtils::registerGameScene(SummonerArmSkillEquipListScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonerArmSkillEquipListScene::create(); });
    SceneUtils::registerGameScene(SummonerArmSkillEquipListWideScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonerArmSkillEquipListWideScene::create(); });
    // Without an arms the detail goes back to its list.
    SceneUtils::registerGameScene(SummonerArmSkillEquipDetailScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonerArmSkillEquipDetailScene::create(); });
    SceneUtils::registerGameScene(SummonSetListScene::SCENE_ID,
                                  [](int) -> GameScene* { return SummonSetListScene::create(); });
    // The footer's summon badge counts the draws of the page's friend gacha.
    NormalFooter::setFriendSummonIdSource([] { return SummonsUtils::getFriendSummonId(); });
    using Screen = TutorialManager::FirstTimeScreen;
    // The player info's appearance page below makes the same scene, but with the first flag of
    // setParam false. Popping is turned off and the back id set together: without a pop, the scene
    // needs an id to leave to.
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
    // The player info's pages: they leave by changing back to it.
    ProfilePages::setAppearanceMaker([](int backSceneID) -> GameScene* {
        SummonerAppearanceChangeScene* scene = SummonerAppearanceChangeScene::create();
        scene->setParam(false, 1, 2);
        scene->setPopOnLeave(false);
        scene->setBackSceneID(backSceneID);
        return scene;
    });
    ProfilePages::setPartnerNameMaker([](int backSceneID) -> GameScene* {
        SummonerTameNameInputScene* scene = SummonerTameNameInputScene::create();
        scene->setParam(false, 2);
        scene->setPopOnLeave(false);
        scene->setBackSceneID(backSceneID);
        return scene;
    });
    // The int is an arms slot here, not a scene id. The same scene opened through its SCENE_ID
    // gets no slot.
    ProfilePages::setHelperArmsMaker([](int slot) -> GameScene* {
        SummonerArmReinSelectScene* scene = SummonerArmReinSelectScene::create();
        scene->setParam(slot);
        return scene;
    });
    // The second int names the scene to go on to, where the tutorial's other makers receive one to
    // go back to.
    TutorialManager::setFirstUnitAnimeMaker([](int unitID, int nextSceneID) -> GameScene* {
        TutorialUnitSelectAnimeScene* scene = TutorialUnitSelectAnimeScene::create();
        scene->setParams(unitID, nextSceneID);
        return scene;
    });
    // The values: the unit id, then the base layer.
    SceneUtils::registerGameSceneWithParams(CatalogXqbListScene::SCENE_ID, [](int, const std::vector<int>& params) -> GameScene* {
        auto* page = new CatalogXqbListScene();
        // The order turns round: the values arrive as unit id and base layer, but setParams takes
        // the base layer first. {500, 7} becomes setParams(7, 500), {500} becomes setParams(2,
        // 500) and an empty list setParams(2, 0), so a short list is not read past its end.
        page->setParams(params.size() > 1 ? params[1] : 2, params.empty() ? 0 : params[0]);
        return page;
    });
    // The same page as in the entry above, but both values are required arguments already in the
    // order of setParams, so no defaults are needed.
    UnitDetailSubPages::setXqbListMaker([](int baseLayer, int unitId) -> GameScene* {
        auto* page = new CatalogXqbListScene();
        page->setParams(baseLayer, unitId);
        return page;
    });
    // The status goes to the page unchecked, so a null one would reach setParam as it is.
    UnitDetailSubPages::setLearnableSkillsMaker([](UnitStatusInfo* status) -> GameScene* {
        auto* page = new AquirableArmsSkillScene();
        page->setParam(status);
        return page;
    });
    // As with the combos list, the base layer comes from the page that pushes, but here it goes
    // second, after the arms.
    UnitDetailSubPages::setSlotSkillChoiceMaker([](UserArmsInfo* arms, int baseLayer) -> GameScene* {
        auto* page = new ArmsSkillEquipSelectScene();
        page->setPushParams(arms, baseLayer);
        return page;
    });
}
