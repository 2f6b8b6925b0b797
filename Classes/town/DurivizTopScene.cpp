/*
 * Builds a town screen from master data and the player's switches. The steps of initialize depend
 * on each other: createTownInfo fills _town and _facilities, which the background, the plates and
 * the music then read. Each visible facility becomes a Plate whose tap action is chosen by
 * facility type through kTargets. On the way out, fadeOutLayer is meant to be called repeatedly,
 * dimming the layers a step at a time until it returns true.
 */
#include "town/DurivizTopScene.h"

#include "base/Log.h"
#include "lib/anime/SSAnime.h"
#include "lib/cri/FileManager.h"
#include "master/TownMst.h"
#include "player/TownNewCounts.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/HomeBgView.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

constexpr const char* kTag = "DurivizTopScene";
// Opacity taken off per call: a node at 255 is down to 15 after twelve calls and reaches 0 on the
// thirteenth.
constexpr int kFadeStep = 20;

struct TypeTarget {
    int type;
    int sceneId;
};
// Pairs a facility type with the scene it opens. A new type needs a row here and a case in
// touchCallbackForType, since the callback is picked there and the scene id here.
constexpr TypeTarget kTargets[] = {{1, 30500}, {2, 8000}, {3, 30400}, {4, 3000}, {5, 30100}, {6, 32000}};

}  // namespace

int DurivizTopScene::sceneIdForType(int facilityType) {
    for (const TypeTarget& t : kTargets)
        if (t.type == facilityType) return t.sceneId;
    return 0;
}

DurivizTopScene::DurivizTopScene() {
    setName("DurivizTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

DurivizTopScene::~DurivizTopScene() = default;

// Returns a callback instead of changing scene itself. It copies the scene id but keeps a plain
// pointer to this scene, so it must not be run after the scene is gone.
std::function<void()> DurivizTopScene::opener(int sceneId) {
    return [this, sceneId] {
        playOkSe();
        changeScene(sceneId);
    };
}

std::function<void()> DurivizTopScene::touchCreateBtn() { return opener(sceneIdForType(1)); }
std::function<void()> DurivizTopScene::touchItemBtn() { return opener(sceneIdForType(2)); }
std::function<void()> DurivizTopScene::touchLibraryBtn() { return opener(sceneIdForType(3)); }
std::function<void()> DurivizTopScene::touchShopBtn() { return opener(sceneIdForType(4)); }
std::function<void()> DurivizTopScene::touchTradeBtn() { return opener(sceneIdForType(5)); }
std::function<void()> DurivizTopScene::touchGameCenterBtn() { return opener(sceneIdForType(6)); }

// An unknown type yields an empty function, which tests as false; drawFacilityInfo relies on that
// to leave such a plate without a touch action.
std::function<void()> DurivizTopScene::touchCallbackForType(int facilityType) {
    switch (facilityType) {
    case 1: return touchCreateBtn();
    case 2: return touchItemBtn();
    case 3: return touchLibraryBtn();
    case 4: return touchShopBtn();
    case 5: return touchTradeBtn();
    case 6: return touchGameCenterBtn();
    default: return {};
    }
}

void DurivizTopScene::initialize() {
    UserState::shared()->setLastDungeonID(0);
    GameUtils::groupBindCpk("area");
    GameUtils::groupBindCpk("effectSS");
    FileManager::shared()->loadSpriteFrames("quest.plist", "quest.png");
    // Clears the layers before anything is drawn; done after the draw calls, it would wipe the new
    // plates.
    clearWorkLayer();
    createTownInfo();
    drawBackImg();
    drawFacilityInfo();
    setFadeOutLayerFlg(true);
    // With no town record the screen still has music, from the fallback id.
    _playedBgm = _town ? _town->getBgmID() : FALLBACK_BGM;
    playBgm(_playedBgm);
    ENGINE_LOGI(kTag, "town %d: %zu facilities, %zu plates, %zu new icons", _town ? _town->getTownId() : 0,
                _facilities.size(), _plates.size(), _newIcons.size());
}

void DurivizTopScene::createTownInfo() {
    // Function type 2 selects town 2, and any other value selects town 1.
    const int townId = UserState::shared()->getFunctionType() == 2 ? 2 : 1;
    // Emptied before the lookup can fail, so a missing town leaves no facilities from an earlier
    // call and therefore no plates.
    _facilities.clear();
    _town = TownMstList::shared()->getObject(townId);
    if (!_town) return;
    for (int id : _town->getFacilityIdList()) {
        // Ids without a record are dropped, and the rest keep the town's order.
        if (TownFacilityMst* facility = TownFacilityMstList::shared()->getObject(id)) _facilities.pushBack(facility);
    }
}

void DurivizTopScene::drawBackImg() {
    if (_town) HomeBgView::SetupBGToLayer(_town->getBgID(), BG_LAYER);
}

void DurivizTopScene::drawFacilityInfo() {
    UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    LayerManager* layers = LayerManager::getInstance();
    _plates.clear();
    for (TownFacilityMst* facility : _facilities) {
        // A facility needs its open switch on and its hide switch off. Skipped ones get no entry,
        // so an index into _plates need not match the same index into _facilities.
        if (!switches->isSwitchValid(facility->getOpenSwitchInfo())) continue;
        if (switches->isHideSwitchValid(facility->getHideSwitchInfo())) continue;
        const int x = facility->getPosX();
        const int y = facility->getPosY();
        Plate plate;
        plate.facility = facility;
        plate.plate = GameSprite::createWithSpriteFrameName(PLATE_FRAME);
        if (plate.plate) {
            plate.plate->setAnchorPoint(Vec2(0.5f, 0.5f));
            layers->addSprite(PLATE_LAYER, plate.plate.get(), static_cast<float>(x), static_cast<float>(y), 0);
        }
        if (GameSprite* frame = GameSprite::createWithSpriteFrameName(PLATE_FRAME_DECORATION)) {
            frame->setAnchorPoint(Vec2(0.5f, 0.5f));
            layers->addSprite(PLATE_LAYER, frame, static_cast<float>(x), static_cast<float>(y), 0);
        }
        const int type = facility->getFacilityType();
        plate.action = touchCallbackForType(type);
        // The plate sprite carries the touch, so both the sprite and an action must exist. When
        // either is missing, the name and the new icon are still drawn.
        if (plate.plate && plate.action) plate.plate->addComponent(plate.action);
        // The facility's position is the centre of its name box, while drawString is given the top
        // left corner. With x = 300 and a width of 121, integer division gives left = 300 - 60 =
        // 240.
        const int left = x - facility->getNameWidth() / 2;
        const int top = y - facility->getNameHeight() / 2;
        plate.name = GraphicUtils::drawString(PLATE_LAYER, facility->getName(), static_cast<float>(left),
                                              static_cast<float>(top), static_cast<float>(facility->getNameWidth()),
                                              static_cast<float>(facility->getNameHeight()), Color3B(255, 255, 255),
                                              NAME_ALIGN, NAME_FONT_SIZE, 0, true, true, 0);
        plate.newCount = TownNewCounts::forFacilityType(type);
        if (plate.newCount != 0)
            plate.newIcon = _newIcons.add(static_cast<float>(left) + NEW_ICON_DX, static_cast<float>(top) + NEW_ICON_DY);
        // The plate is moved into the list, so nothing may read it after this line.
        _plates.push_back(std::move(plate));
    }
}

// Runs one fade step and reports whether it was the last. With nothing left to fade it returns
// true at once, so extra calls do no harm.
bool DurivizTopScene::fadeOutLayer() {
    LayerManager* layers = LayerManager::getInstance();
    bool done = true;
    for (int id = LayerManager::LAYER_WORK_FIRST; id < LayerManager::LAYER_WORK_LAST; ++id) {
        GameLayer* layer = layers->get(id);
        if (!layer) continue;
        for (Node* child : layer->getChildren()) {
            // Animations are hidden in one go and don't hold up the result.
            if (dynamic_cast<SSAnime*>(child)) {
                child->setVisible(false);
                continue;
            }
            const int opacity = layers->getNodeOpacity(child);
            if (opacity <= 0) continue;
            // Judged on the opacity before this step: a child at 20 or less reaches 0 now, so it
            // doesn't ask for another call, while one at 21 drops to 1 and does.
            if (opacity > kFadeStep) done = false;
            layers->setNodeOpacity(child, opacity > kFadeStep ? opacity - kFadeStep : 0);
        }
    }
    return done;
}

void DurivizTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, true);
    showFooter(0, true);
    // The town fades out instead of sliding.
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    changeFooterLayerActive(true);
}

bool DurivizTopScene::touchBackPressed() {
    playOkSe();
    changeStepScene(BACK_SCENE_ID, true, 0);
    return true;
}

void DurivizTopScene::onTouchAndroidBackKey() {
    // The key is ignored while a connection is running; otherwise it acts just like the on-screen
    // back button.
    if (isConnect()) return;
    touchBackPressed();
}
