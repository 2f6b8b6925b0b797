/*
 * Sets up the warp gate screen and, once the gate reports its warp finished, hands over to an area
 * or dungeon screen. A story event found during initialize stops the setup before anything is
 * loaded; the gate then stays null, so the frame step does nothing. Otherwise updateEvent drives
 * the gate and polls its state. The chosen world id is kept outside the scene object, so a later
 * visit can open on it.
 */
#include "quest/WorldSelectScene.h"

#include "base/Log.h"
#include "master/AreaMst.h"
#include "player/UserState.h"
#include "quest/DungeonSelectScene.h"
#include "quest/MapEventCheck.h"
#include "quest/WorldSelectGateUI.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {
constexpr const char* kTag = "WorldSelect";
constexpr const char* kGatePlace = "ui_gate";
constexpr int kHeaderLayer = 92;
constexpr int kFooterLayer = 94;
}  // namespace

int& WorldSelectScene::selectedWorld() {
    // One id shared by every instance of the scene, outliving each of them; callers assign through
    // the returned reference. -1 means nothing is remembered.
    static int id = -1;
    return id;
}

WorldSelectScene* WorldSelectScene::Create(int worldId, bool forgetFlag) {
    auto* scene = new WorldSelectScene();
    scene->setName("WorldSelectScene");
    scene->setMySceneID(SCENE_ID);
    scene->setBackSceneID(BACK_SCENE_ID);
    // The reset comes first so that a given id survives it: (3, true) leaves 3, (-1, true) leaves
    // -1, and (-1, false) keeps the earlier id.
    if (forgetFlag) selectedWorld() = -1;
    if (worldId >= 0) selectedWorld() = worldId;
    return scene;
}

bool WorldSelectScene::eventCheck() {
    _eventStarted = false;
    _eventStarted = MapEventCheck::run(this, this, SCENE_ID);
    return _eventStarted;
}

void WorldSelectScene::initialize() {
    // _eventStarted stays true after this return, and the header and footer hooks test it to leave
    // their parts out.
    if (eventCheck()) return;
    loadSpriteFrame("quest.plist", "quest.png");
    // Missing archives are only logged; the setup goes on.
    if (!GameUtils::groupBindCpk("area")) ENGINE_LOGW(kTag, "the \"area\" archives are not all there");
    loadLayout(LAYOUT);
    loadLayout(GATE_LAYOUT);
    clearWorkLayer();

    UserState* user = UserState::shared();
    user->setLastWorldID(0);
    user->setLastAreaID(0);
    user->setLastDungeonID(0);

    GameLayer* layer = getLayer(BACKGROUND_LAYER);
    if (GameSprite* background = GameSprite::createWithTexture(getTextureForCpk(BACKGROUND))) {
        background->setAnchorPoint(Vec2(0.5f, 0.5f));
        background->setPosition(getGameCanvasWidth() / 2.0f, getGameCanvasHeight() / 2.0f);
        if (layer) layer->addChild(background);
    }
    if (GameSprite* shade = GameSprite::createFill(static_cast<float>(getScreenWidth()),
                                                   static_cast<float>(getScreenHeight()), Color3B(0, 0, 0))) {
        shade->setAnchorPoint(Vec2(0, 1));
        shade->setPositionUI(static_cast<float>(getScreenStartX()), static_cast<float>(getScreenStartY()));
        shade->setOpacity(SHADE_OPACITY);
        if (layer) layer->addChild(shade);
    }

    const int selected = selectedWorld();
    // The "none" value -1 is passed on as 0; a remembered 3 goes through unchanged.
    _gate = WorldSelectGateUI::Create(this, selected < 0 ? 0 : selected);
    if (_gate) {
        _gate->BuildUI();
        if (const LayoutCache* place = getCacheLayout(kGatePlace)) _gate->setPositionUI(place->rect.origin);
        if (layer) layer->addChild(_gate);
    }
    playBgm(AreaMstList::shared()->GetBGMIDOfWorld(FIRST_WORLD_ID));
}

void WorldSelectScene::initSubHeader() {
    if (_eventStarted) return;
    setSubHeaderShort(getText(SUB_HEADER_KEY));
    setSubHeaderSlideFlg(true);
}

void WorldSelectScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

void WorldSelectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (_eventStarted) return;
    showHeader(-1, true);
    showFooter(-1, true);
}

void WorldSelectScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // Undoes the switching off done in updateEvent while the warp ran.
    setLayerActive(kHeaderLayer, true);
    setLayerActive(kFooterLayer, true);
}

void WorldSelectScene::updateEvent() {
    if (!_gate || _leaving) return;
    // The gate steps before its state is read, so a warp that ends in this step changes the scene
    // in the same frame.
    _gate->onUpdate(getDeltaTime());
    if (_gate->IsInStateWarping()) {
        setLayerActive(kHeaderLayer, false);
        setLayerActive(kFooterLayer, false);
    } else if (_gate->IsInStateWarpFinish()) {
        ChangeNextScene();
    }
}

void WorldSelectScene::ChangeNextScene() {
    if (_leaving) return;
    // Set before the change is requested, so later frames neither step the gate nor request a
    // second change.
    _leaving = true;
    const int world = _gate ? _gate->GetAreaIDOfMainDispWorld() : 0;
    selectedWorld() = world;
    UserState::shared()->setLastWorldID(world);
    RefVector<AreaMst> areas;
    AreaMstList::shared()->MakeActiveAreaMstListOfAreaSelect(areas, world);
    // Exactly one area skips the area screen; an empty list goes there just as two or more do.
    if (areas.size() == 1) {
        UserState::shared()->setLastAreaID(areas.at(0)->getAreaID());
        changeScene(DungeonSelectScene::Create(0, SCENE_ID));
    } else {
        changeScene(AREA_SELECT_SCENE_ID);
    }
    stopSe();
}
