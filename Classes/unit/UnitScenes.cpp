/*
 * Connects the unit screens with the shared scene code by handing over small functions that build
 * them. Screens reached by number go to SceneUtils under their SCENE_ID, while dialogs and
 * presentations that need objects or texts go to the maker of the class that opens them. None of
 * the lambdas captures anything; they take what they need from their arguments or, when called,
 * from the shared stores. Registering therefore builds no scene, but it has to happen before the
 * first of these screens is asked for.
 */
#include "unit/UnitScenes.h"

#include "master/ArmsMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "unit/DurivizAdminstrationDedicateUnitScene.h"
#include "player/UserSummonerInfo.h"
#include "scene/SceneUtils.h"
#include "scene/ListConfirmScreens.h"
#include "scene/MissionCheckPartyEditParam.h"
#include "scene/MixMaterialSelectBaseScene.h"
#include "scene/MixPlayScene.h"
#include "scene/UnitListBaseScene.h"
#include "script/CommentView.h"
#include "scene/UnitGetScreens.h"
#include "unit/ArenaPartyEditSelectScene.h"
#include "unit/PartyEditSelectScene.h"
#include "unit/MissionCheckPartyEditSelectScene.h"
#include "unit/ReinforcementMyUnitSelectScene.h"
#include "unit/SummonSelectUnitGetScene.h"
#include "unit/UnitBoxScene.h"
#include "unit/UnitDetailPages.h"
#include "unit/UnitEvoConnectScene.h"
#include "unit/UnitEvoDetailScene.h"
#include "unit/UnitEvoPlayScene.h"
#include "unit/UnitEvoScene.h"
#include "unit/UnitListConfirmScene.h"
#include "unit/UnitMixBaseSelectScene.h"
#include "unit/UnitMixConnectScene.h"
#include "unit/UnitMixItemSelectScene.h"
#include "unit/UnitMixMaterialSelectScene.h"
#include "unit/UnitMixPlayScene.h"
#include "unit/UnitReinSelectScene.h"
#include "unit/UnitSellScene.h"
#include "unit/UnitSortScene.h"
#include "unit/UnitTopScene.h"
#include "unit/UnitEqpSphereScene.h"
#include "unit/UnitEqpSphereSelectScene.h"
#include "unit/UnitGetScenes.h"

// The list, sale and fusion code opens its dialogs through these makers and so needs no knowledge
// of the unit classes. Each maker fills the dialog before handing it back.
void registerUnitListDialogs() {
    ListConfirmScreens::setMaker([](const ListConfirmScreens::Params& p) -> GameScene* {
        auto* dialog = new UnitListConfirmScene();
        dialog->setParam(p.opener, p.confirmId, p.text, p.materials, p.mask);
        dialog->setConfData(p.actionType, p.kind, p.firstValue, p.secondValue);
        // The fusion details are passed on just when p.reach is set. The dialog gets the bare
        // pointer, while p.reach remains the holder on this side.
        if (p.reach) dialog->setMixInfo(p.mixMasterId, p.reach.get(), p.mixIsArms);
        dialog->setNeedOkSeRightButton(p.okSoundOnNo);
        return dialog;
    });
    UnitListBaseScene::setSortDialogMaker(
        [](int firstLayer, int endLayer, int sceneId, const std::string& subHeader) -> GameScene* {
            auto* dialog = new UnitSortScene();
            dialog->setParam(firstLayer, endLayer, sceneId);
            dialog->setSubheaderString(subHeader);
            return dialog;
        });
    MixMaterialSelectBaseScene::setItemCountMaker([](MixMaterialSelectBaseScene* opener, int baseLayer, UserItemInfo* item,
                                                     int startValue, int stepValue, int maxValue,
                                                     int possessionCount) -> GameScene* {
        // The opener goes along with the item, so the pop-up knows which material list it belongs
        // to.
        auto* popup = new UnitMixItemSelectScene();
        popup->initParam(opener, baseLayer, item, startValue, stepValue, maxValue, possessionCount);
        return popup;
    });
}

void registerUnitScenes() {
    registerUnitListDialogs();
    // The int the factory passes is ignored by every maker here, since each one builds a fixed
    // class.
    SceneUtils::registerGameScene(DurivizAdminstrationDedicateUnitScene::SCENE_ID, [](int) -> GameScene* {
        return new DurivizAdminstrationDedicateUnitScene();
    });
    // The own unit as a helper: the helper lists hand it their back ids and party.
    SceneUtils::registerGameSceneWithParams(
        ReinforcementMyUnitSelectScene::SCENE_ID, [](int, const std::vector<int>& p) -> GameScene* {
            // Values the caller leaves out are filled in as 0, 0 and 1, so a list holding just
            // 2600 gives Create(2600, 0, 1). The size is tested before each access because reading
            // past a vector's end is undefined.
            return ReinforcementMyUnitSelectScene::Create(p.size() > 0 ? p[0] : 0, p.size() > 1 ? p[1] : 0,
                                                          p.size() > 2 ? p[2] : 1);
        });
    // The party editors' member choices: back scene, next scene, the
    // editor's own back scene and the header gauge.
    SceneUtils::registerGameSceneWithParams(PartyEditSelectScene::SCENE_ID, [](int, const std::vector<int>& p) -> GameScene* {
        // The list goes on whole and no defaults are filled in here, unlike for the helper choice
        // above, so Create has to cope with a short one.
        return PartyEditSelectScene::Create(p);
    });
    SceneUtils::registerGameSceneWithParams(
        ArenaPartyEditSelectScene::SCENE_ID,
        [](int, const std::vector<int>& p) -> GameScene* { return ArenaPartyEditSelectScene::Create(p); });
    // The member choice of a party strip's slot, from the strip's values.
    MissionCheckPartyEditParam::setSceneMaker([](MissionCheckPartyEditParam* param) -> GameScene* {
        return MissionCheckPartyEditSelectScene::create(param);
    });
    SceneUtils::registerGameScene(UnitBoxScene::SCENE_ID, [](int) -> GameScene* { return UnitBoxScene::create(); });
    SceneUtils::registerGameScene(UnitSellScene::SCENE_ID, [](int) -> GameScene* { return UnitSellScene::create(); });
    SceneUtils::registerGameScene(UnitReinSelectScene::SCENE_ID,
                                  [](int) -> GameScene* { return UnitReinSelectScene::create(); });
    // A first value of 1 asks for the unit shop's summon mode.
    SceneUtils::registerGameSceneWithParams(UnitSortScene::SCENE_ID, [](int, const std::vector<int>& p) -> GameScene* {
        auto* sort = new UnitSortScene();
        // The empty test must come first, as p[0] may not be read from an empty list. The value 1
        // turns summon mode on; no value or any other leaves it off.
        sort->setSummonMode(!p.empty() && p[0] == 1);
        return sort;
    });
    // Opened by number, the dialog receives none of the texts, materials or mix details that the
    // maker in registerUnitListDialogs sets.
    SceneUtils::registerGameScene(UnitListConfirmScene::SCENE_ID, [](int) -> GameScene* { return new UnitListConfirmScene(); });
    SceneUtils::registerGameScene(UnitTopScene::SCENE_ID, [](int) -> GameScene* { return UnitTopScene::create(); });
    // The fusion steps are tied together by their ids: the material list names 2310 as its back
    // scene and 2340 as its request, and the result scene 2330 gives 2310 as the next one.
    SceneUtils::registerGameScene(UnitMixBaseSelectScene::SCENE_ID, [](int) -> GameScene* { return UnitMixBaseSelectScene::create(); });
    SceneUtils::registerGameScene(UnitMixMaterialSelectScene::SCENE_ID, [](int) -> GameScene* { return UnitMixMaterialSelectScene::create(); });
    SceneUtils::registerGameScene(UnitMixConnectScene::SCENE_ID, [](int) -> GameScene* { return UnitMixConnectScene::create(); });
    SceneUtils::registerGameScene(UnitEqpSphereScene::SCENE_ID, [](int) -> GameScene* { return UnitEqpSphereScene::create(); });
    SceneUtils::registerGameScene(UnitEqpSphereSelectScene::SCENE_ID, [](int) -> GameScene* { return UnitEqpSphereSelectScene::create(); });
    SceneUtils::registerGameScene(UnitMixPlayScene::SCENE_ID, [](int) -> GameScene* { return UnitMixPlayScene::create(); });
    // One maker per kind: the caller names the occasion, and the matching presentation gets the
    // unit id and layer offset before it is returned.
    UnitGetScreens::setMaker(UnitGetScreens::Kind::SummonSelect, [](int unitID, int layerOffset) -> GameScene* {
        SummonSelectUnitGetScene* scene = SummonSelectUnitGetScene::create();
        scene->setParams(unitID, layerOffset);
        return scene;
    });
    UnitGetScreens::setMaker(UnitGetScreens::Kind::SummonGacha, [](int unitID, int layerOffset) -> GameScene* {
        SummonGachaUnitGetScene* scene = SummonGachaUnitGetScene::create();
        scene->setParams(unitID, layerOffset);
        return scene;
    });
    UnitGetScreens::setMaker(UnitGetScreens::Kind::Result, [](int unitID, int layerOffset) -> GameScene* {
        ResultUnitGetScene* scene = ResultUnitGetScene::create();
        scene->setParams(unitID, layerOffset);
        return scene;
    });
    // This kind takes an arms id instead of a unit id. The presentation needs a copy the player
    // owns, so the last one in the list is shown: of copies a, b and c, that is c. With no copy or
    // no master row the maker returns null, and the caller must be ready for that.
    UnitGetScreens::setMaker(UnitGetScreens::Kind::ResultArms, [](int armsID, int layerOffset) -> GameScene* {
        const std::vector<UserArmsInfo*> copies = UserArmsInfoList::shared()->getObjectListAtArmsID(armsID);
        const ArmsMst* arms = ArmsMstList::shared()->getObject(armsID);
        if (copies.empty() || !arms) return nullptr;
        ResultArmsGetScene* scene = ResultArmsGetScene::create();
        scene->setParams(UserSummonerInfoList::shared()->getObject(arms->getSummonerID(), 0), copies.back(),
                         layerOffset);
        return scene;
    });
    // Lets the fusion result show its comment through CommentView without knowing that class;
    // nothing is returned, so the caller gets no handle on the view.
    MixPlayScene::setCommentMaker([](int layer, const std::string& text, const engine::Rect& area) {
        CommentView::create(layer, text, area, 0);
    });
    // Here the caller already has the copy and hands it over, so there is no lookup. Without arms
    // there is no scene; the summoner is passed on unchecked.
    UnitGetScreens::setEvoArmsMaker([](UserSummonerInfo* summoner, UserArmsInfo* arms, int layerOffset) -> GameScene* {
        if (!arms) return nullptr;
        EvoArmsGetScene* scene = EvoArmsGetScene::create();
        scene->setParams(summoner, arms, layerOffset);
        return scene;
    });
    // The evolution: the detail page takes the selected unit, or the list
    // stands in when no unit is selected.
    SceneUtils::registerGameScene(UnitEvoScene::SCENE_ID, [](int) -> GameScene* { return UnitEvoScene::create(); });
    SceneUtils::registerGameScene(UnitEvoDetailScene::SCENE_ID, [](int) -> GameScene* {
        // The selection is read each time the scene is built, not at registration, so the same id
        // can lead to the detail page once and to the list another time.
        UserUnitInfo* unit =
            UserUnitInfoList::shared()->getObjectWithUserUnitID(UserState::shared()->getSelectUserUnitID());
        if (!unit) return UnitEvoScene::create();
        UnitEvoDetailScene* detail = UnitEvoDetailScene::create();
        detail->setParam(unit, nullptr);
        return detail;
    });
    SceneUtils::registerGameScene(UnitEvoConnectScene::SCENE_ID,
                                  [](int) -> GameScene* { return UnitEvoConnectScene::create(); });
    SceneUtils::registerGameScene(UnitEvoPlayScene::SCENE_ID, [](int) -> GameScene* { return UnitEvoPlayScene::create(); });
    // The detail pages have a registration of their own; calling it here lets the single call at
    // launch cover them as well.
    registerUnitDetailPages();
}
