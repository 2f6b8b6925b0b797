/*
 * Builds the area list of a world as plates over its panorama and carries a plate tap through a
 * dive into the dungeon scene. initialize picks the world and its areas, then the map, then the
 * plates; each step ends the build when it has nothing to work with. A tap records the area,
 * starts the dive and moves _state on, while updateEvent waits for the map and changes the scene.
 * When an event starts instead, _eventStarted keeps the build, the sub-header and the header and
 * footer calls from running.
 */
#include "quest/AreaSelectScene.h"

#include "base/Log.h"
#include "master/AreaMst.h"
#include "player/UserState.h"
#include "quest/AreaSelectMap.h"
#include "quest/DungeonSelectScene.h"
#include "quest/MapEventCheck.h"
#include "quest/UIPartsAreaSelectionPlate.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {
constexpr const char* kTag = "AreaSelect";
constexpr int kHeaderLayer = 92;
constexpr const char* kFirstItem = "first_list_item";
constexpr const char* kItemSpace = "space_with_item";
constexpr const char* kScrollArea = "scroll_area";
constexpr const char* kScrollBar = "scroll_bar";
constexpr const char* kClipArea = "clip_area";
}  // namespace

AreaSelectScene* AreaSelectScene::Create(int worldId) {
    auto* scene = new AreaSelectScene();
    scene->setName("AreaSelectScene");
    scene->setMySceneID(SCENE_ID);
    scene->_worldID = worldId;
    return scene;
}

bool AreaSelectScene::eventCheck() {
    // Lowered before the check, so code reached from run does not see the result of an earlier
    // one.
    _eventStarted = false;
    _eventStarted = MapEventCheck::run(this, this, SCENE_ID);
    return _eventStarted;
}

void AreaSelectScene::initialize() {
    if (eventCheck()) return;
    UserState::shared()->setLastDungeonID(0);
    clearWorkLayer();
    clearLayer(MAP_LAYER);
    // Missing archives are logged and the build goes on; InitSprites drops what it cannot show.
    if (!GameUtils::groupBindCpk("area")) ENGINE_LOGW(kTag, "the \"area\" archives are not all there");
    // Both layouts must be loaded before InitSprites, which looks up its rectangles in the cache
    // by name.
    loadLayout(SCROLL_LAYOUT);
    loadLayout(PLATE_LAYOUT);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    if (!InitNeedMst()) return;
    InitSprites();
    // _map is null when there was no image, but set when just the plate layout was incomplete, so
    // the panorama still moves without plates.
    if (_map) _map->StartMapScrollAnim();
}

bool AreaSelectScene::InitNeedMst() {
    AreaMstList* table = AreaMstList::shared();
    UserState* user = UserState::shared();
    // An id that is 0 or not in the table leaves the last world as it was. From here on the scene
    // reads the world from UserState, not from _worldID.
    if (_worldID != 0 && table->getObject(_worldID)) user->setLastWorldID(_worldID);
    const AreaMst* world = table->getObject(user->getLastWorldID());
    if (world) playBgm(world->getBgmID());
    _areas.clear();
    table->MakeActiveAreaMstListOfAreaSelect(_areas, user->getLastWorldID());
    table->SortDispOrder(_areas, true);
    if (_areas.empty()) ENGINE_LOGW(kTag, "world %d has no area to show", user->getLastWorldID());
    // False stops initialize before the map is made, so a world without areas shows neither
    // panorama nor plates.
    return !_areas.empty();
}

void AreaSelectScene::InitSprites() {
    AreaMst* world = AreaMstList::shared()->getObject(UserState::shared()->getLastWorldID());
    AreaSelectMap* map = AreaSelectMap::create();
    const Size screen(static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight()));
    const Vec2 start(static_cast<float>(getScreenStartX()), static_cast<float>(getScreenStartY()));
    if (!map || !map->Init(world, screen, start)) {
        // No image to show: no panorama, and no plates over nothing.
        ENGINE_LOGW(kTag, "world %d has no map image: no panorama and no plates", world ? world->getAreaID() : 0);
        return;
    }
    map->setPosition(start.x, 0);
    if (GameLayer* layer = getLayer(MAP_LAYER)) layer->addChild(map);
    // Set after Init has succeeded, so a non-null _map can be animated at once.
    _map = map;

    const LayoutCache* first = getCacheLayout(kFirstItem);
    const LayoutCache* space = getCacheLayout(kItemSpace);
    const LayoutCache* area = getCacheLayout(kScrollArea);
    const LayoutCache* bar = getCacheLayout(kScrollBar);
    const LayoutCache* clip = getCacheLayout(kClipArea);
    if (!first || !space || !area || !bar || !clip) {
        ENGINE_LOGW(kTag, "the area list's layout is incomplete: no plates");
        return;
    }
    GameLayer* plates = getLayer(PLATE_LAYER);
    // point is where the next plate goes and total is the height used so far. With plates 100 high
    // and a space of 10, plates stand at y, y + 110 and y + 220, and total ends at 330, the last
    // space included.
    Vec2 point = first->rect.origin;
    float total = 0;
    for (AreaMst* entry : _areas) {
        UIPartsAreaSelectionPlate* plate = UIPartsAreaSelectionPlate::Create(this, entry);
        if (!plate) continue;
        plate->BuildUI();
        // Skipping before the position moves on means that a left-out area leaves no gap.
        if (!plate->getPicture()) {
            ENGINE_LOGW(kTag, "area %d has no plate picture: left out", entry->getAreaID());
            continue;
        }
        // The plates lie on a scrolling list, so they do not swallow touches; otherwise a drag
        // begun on a plate would stop there. entry is captured as a bare pointer, so _areas must
        // keep its contents while plates can be tapped.
        if (TouchComponent* touch = plate->addComponent([this, entry] { onTouchPlate(entry); }))
            touch->setSwallowTouches(false);
        plate->setPositionUI(point);
        if (plates) plates->addChild(plate);
        _plates.push_back(plate);
        const float step = plate->getContentSize().height + space->rect.size.height;
        point.y += step;
        total += step;
    }
    LayerScrollCreater::CreateLayerScroll(plates, getLayer(SCROLL_BAR_LAYER), area->rect, bar->rect, clip->rect,
                                          static_cast<int>(total), LayerScrollCreater::Type{1});
}

void AreaSelectScene::initSubHeader() {
    if (_eventStarted) return;
    const AreaMst* world = AreaMstList::shared()->getObject(UserState::shared()->getLastWorldID());
    // A world that is not in the table gives an empty title.
    setSubHeaderShort(world ? world->getName() : std::string());
    setBackSceneID(BACK_SCENE_ID);
}

void AreaSelectScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

void AreaSelectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (_eventStarted) return;
    showHeader(-1, true);
    showFooter(-1, true);
}

void AreaSelectScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // The layer owns the map, so the pointer is cleared with the removal and updateEvent then
    // treats the dive as finished.
    if (_map) {
        _map->removeFromParent();
        _map = nullptr;
    }
    // Undoes the switch-off in onTouchPlate, which would otherwise outlast this scene.
    setLayerActive(kHeaderLayer, true);
}

void AreaSelectScene::onTouchPlate(AreaMst* area) {
    // Once a dive has begun, further taps are ignored, so the saved area and the dive target stay
    // the same.
    if (!area || _state != STATE_BROWSING) return;
    setLayerActive(kHeaderLayer, false);
    playOkSe();
    UserState::shared()->setLastAreaID(area->getAreaID());
    slideOutWorkLayer();
    slideOutSubHeader();
    // A map without a belt to dive into reports the dive finished at once.
    if (_map) _map->StartMapDiveAnim(area->getPos());
    _state = STATE_DIVING;
}

void AreaSelectScene::updateEvent() {
    // The change takes two calls: one sees the dive finished and sets STATE_DIVE_FINISH, the next
    // creates the dungeon scene. _leaving then turns later calls away, so the scene is created
    // once.
    if (_leaving) return;
    if (_state == STATE_DIVING) {
        if (!_map || _map->IsStateDiveFinish()) _state = STATE_DIVE_FINISH;
    } else if (_state == STATE_DIVE_FINISH) {
        _leaving = true;
        changeScene(DungeonSelectScene::Create(0, SCENE_ID));
    }
}
