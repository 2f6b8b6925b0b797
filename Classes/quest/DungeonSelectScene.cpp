/*
 * Builds the dungeon map of the player's last area, swaps it for a neighbour's on a flick, and
 * leaves for the mission list or back to the selects. Control starts in initialize, which may hand
 * over to a story first; InitMsts then picks the world and area, and the map and flick controller
 * are put on the map layer. A flick runs onFlickMap, after which updateEvent polls finishSwitch
 * until both maps stand still. The last area ID in UserState is the link between these steps,
 * while _state and _leaving block input that comes too late.
 */
#include "quest/DungeonSelectScene.h"

#include <algorithm>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "master/AreaMst.h"
#include "player/DimentionInfo.h"
#include "player/LocalSaveData.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "quest/DungeonSelectMap.h"
#include "quest/DungeonSelectMapFlickController.h"
#include "quest/MapEventCheck.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"

using namespace engine;

namespace {
constexpr const char* kTag = "DungeonSelect";
constexpr int kQuestWorldParent = 1;
constexpr float kSubHeaderX = 57, kSubHeaderY = 45;

// Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx). Three characters of
// three bytes each are 9 bytes but count as 3.
size_t characterCount(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}
}  // namespace

// Static, so the back scene outlives each scene object: a later Create with a back id of 0 still
// finds it.
int& DungeonSelectScene::rememberedBackSceneID() {
    static int id = 0;
    return id;
}

DungeonSelectScene::DungeonSelectScene() : GameScene(TOP_LAYER) {}

DungeonSelectScene::~DungeonSelectScene() {
    // An empty list leaves the stored one as it was.
    if (_playedLoaded) LocalSaveData::shared()->saveAppearDungeons(_played);
}

DungeonSelectScene* DungeonSelectScene::Create(int areaId, int backSceneId) {
    auto* scene = new DungeonSelectScene();
    scene->setName("DungeonSelectScene");
    scene->setMySceneID(SCENE_ID);
    // An area of 0 keeps the last area as it was, and InitMsts reads that one, not _areaID.
    if (areaId != 0) UserState::shared()->setLastAreaID(areaId);
    if (backSceneId != 0) rememberedBackSceneID() = backSceneId;
    scene->setBackSceneID(rememberedBackSceneID());
    scene->_areaID = areaId;
    return scene;
}

bool DungeonSelectScene::eventCheck() {
    _eventStarted = false;
    _eventStarted = MapEventCheck::run(this, this, SCENE_ID);
    return _eventStarted;
}

void DungeonSelectScene::initialize() {
    // When a story starts, nothing below is built and _playedLoaded stays false, so the destructor
    // writes no list.
    if (eventCheck()) return;
    // What the screen before left on the layers the map uses.
    clearWorkLayer();
    clearLayer(1);
    _played.clear();
    LocalSaveData::shared()->loadAppearDungeons(_played);
    _playedLoaded = true;
    if (!GameUtils::groupBindCpk("area")) ENGINE_LOGW(kTag, "the \"area\" archives are not all there");
    loadSpriteFrame("quest.plist", "quest.png");
    _mapRect = Rect(0, 0, static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight()));

    UserState* user = UserState::shared();
    // onSelectedDungeon stores a dungeon ID, so a non-zero one means the player comes back from a
    // choice. That keeps the stored area and restores the scroll position instead of moving to the
    // mission progress.
    const bool returning = user->getLastDungeonID() != 0;
    // On false, InitMsts has already asked for the scene change, and _area may be null, so nothing
    // below may run.
    if (!InitMsts(returning)) return;

    const Size screen(static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight()));
    const Vec2 start(static_cast<float>(getScreenStartX()), static_cast<float>(getScreenStartY()));
    DungeonSelectMap* map = DungeonSelectMap::create();
    if (!map || !map->Init(this, _world.get(), _area.get(), screen, start, _mapRect)) {
        ENGINE_LOGW(kTag, "area %d has no dungeon map: back to the area select", _area->getAreaID());
        // _map is still null here; _leaving stops updateEvent and further back presses while the
        // change is under way.
        _leaving = true;
        changeScene(AREA_SELECT_SCENE_ID);
        return;
    }
    GameLayer* layer = getLayer(MAP_LAYER);
    if (layer) layer->addChild(map, 0);
    _map = map;

    if (returning) {
        const Vec2 remembered = user->getScrollPosition(SCENE_ID);
        // A negative x counts as no remembered position and leaves the map where its Init put it.
        if (remembered.x >= 0) map->setPositionUI(remembered);
    } else {
        map->AdjustPositionByMissionProgress();
    }

    _flick = DungeonSelectMapFlickController::create(this);
    if (_flick) {
        if (layer) layer->addChild(_flick, 1);
        // The controller starts CONTROLLER_TOP down and is shortened by as much, so it ends at the
        // canvas bottom: a canvas 960 high gives 113 to 960, a height of 847.
        _flick->Init(Vec2(0, CONTROLLER_TOP),
                     Size(static_cast<float>(getGameCanvasWidth()),
                          static_cast<float>(getGameCanvasHeight()) - CONTROLLER_TOP));
        _flick->Setup(_area.get());
    }
    playBgm(_area->getBgmID());
}

bool DungeonSelectScene::InitMsts(bool returning) {
    AreaMstList* table = AreaMstList::shared();
    UserState* user = UserState::shared();
    _world = table->getObject(user->getLastWorldID());
    if (!_world) {
        ENGINE_LOGW(kTag, "world %d is not in the area table: home", user->getLastWorldID());
        _leaving = true;
        changeScene(HOME_SCENE_ID);
        return false;
    }
    _area = table->getObject(user->getLastAreaID());
    // A grid area stands for several maps. On a fresh entry its first active story child in
    // display order takes its place, and the last area ID is updated to match. Without children
    // the grid area itself stays.
    if (!returning && _area && _area->IsInAreaType(AREA_TYPE_GRID)) {
        RefVector<AreaMst> children = table->getActiveList(AreaMst::AREA_TYPE_STORY, _area->getAreaID());
        if (!children.empty()) {
            table->SortDispOrder(children, false);
            _area = children.at(0);
            user->setLastAreaID(_area->getAreaID());
        }
    }
    if (!_area) {
        ENGINE_LOGW(kTag, "area %d is not in the area table: back to the area select", user->getLastAreaID());
        _leaving = true;
        changeScene(AREA_SELECT_SCENE_ID);
        return false;
    }
    return true;
}

void DungeonSelectScene::initSubHeader() {
    GameScene::initSubHeader();
    if (_eventStarted || !_area) return;
    const std::string& name = _area->getName();
    // The limit is on characters, not bytes: 9 characters still pass false, 10 pass true.
    setSubHeader(kSubHeaderX, kSubHeaderY, name, true, characterCount(name) > LONG_NAME_CHARS, false);
    setSubHeaderSlideFlg(true);
}

void DungeonSelectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (_eventStarted) return;
    showHeader(-1, true);
    showFooter(-1, true);
}

// Both maps are updated before the switch is tested, as they slide together.
void DungeonSelectScene::updateEvent() {
    if (_leaving) return;
    if (_map) _map->onUpdate();
    if (_nextMap) _nextMap->onUpdate();
    if (_state == STATE_SWITCHING) finishSwitch();
}

void DungeonSelectScene::finishSwitch() {
    // Waits for both maps; removing the old one earlier would cut its slide short.
    if (!_nextMap || (_map && _map->IsFlickMoving()) || _nextMap->IsFlickMoving()) return;
    if (_map) _map->removeFromParent();
    _map = _nextMap;
    _nextMap = nullptr;
    // onFlickMap stored the neighbour's ID when the slide began, so _area only catches up here.
    // The flick controller and sub header are then set from the new area, and the idle state lets
    // the next flick in.
    _area = AreaMstList::shared()->getObject(UserState::shared()->getLastAreaID());
    if (_flick) _flick->Setup(_area.get());
    initSubHeader();
    _state = STATE_IDLE;
}

bool DungeonSelectScene::touchBackPressed() {
    // Reports the press as handled, so that a second one cannot start another scene change.
    if (_leaving || _state == STATE_CHOSEN) return true;
    DimentionInfo::shared()->PopBackSelectAreaID();
    AreaMst* world = _world ? _world.get() : AreaMstList::shared()->getObject(UserState::shared()->getLastWorldID());
    // Only worlds directly under the quest parent (1) are handled here; others, or a missing
    // world, take the base class's way back.
    if (!world || world->getParentAreaID() != kQuestWorldParent) return GameScene::touchBackPressed();
    playCancelSe();
    RefVector<AreaMst> areas;
    AreaMstList::shared()->MakeActiveAreaMstListOfAreaSelect(areas, world->getAreaID());
    _leaving = true;
    // With exactly one active area there is nothing to choose in the area select, so it is
    // skipped.
    changeScene(areas.size() == 1 ? WORLD_SELECT_SCENE_ID : AREA_SELECT_SCENE_ID);
    return true;
}

bool DungeonSelectScene::isFinishedScriptEvent(const std::string& name, const std::string&) {
    if (name == SCRIPT_EVENT_CHANGE) return !isSlideOutLayer();
    return false;
}

void DungeonSelectScene::onSelectedDungeon(AreaMst* dungeon) {
    if (!_map || !dungeon || _state == STATE_CHOSEN) return;
    // Set first, so a second tap on a dungeon is dropped at the check above.
    _state = STATE_CHOSEN;
    playOkSe();
    UserState* user = UserState::shared();
    user->setLastDungeonID(dungeon->getAreaID());
    user->setScrollPosition(SCENE_ID, _map->getPositionUI());
    UserMissionInfo::shared()->setCampaignBonusID(0);
    UserMissionInfo::shared()->setCampaignRate(1.0f);
    _leaving = true;
    changeScene(MISSION_LIST_SCENE_ID);
}

bool DungeonSelectScene::IsAlreadyPlayDungeonAppearAnim(int id) const {
    return std::find(_played.begin(), _played.end(), id) != _played.end();
}

void DungeonSelectScene::AddAlreadyPlayDungeonAppearAnim(int id) {
    if (IsAlreadyPlayDungeonAppearAnim(id)) return;
    _played.push_back(id);
    // Saved now as well: the next dungeon map may start before this scene
    // object is gone, and would play the appearance again.
    LocalSaveData::shared()->saveAppearDungeons(_played);
}

void DungeonSelectScene::onFlickMap(AreaMst* neighbour, const Vec2& offset) {
    if (!neighbour || !_map || _state != STATE_IDLE) return;
    UserState* user = UserState::shared();
    const int previous = user->getLastAreaID();
    // Stored before the neighbour's map is built; every failing path below must put the previous
    // ID back, or the next entry would open a map that was never shown.
    user->setLastAreaID(neighbour->getAreaID());
    const Size screen(static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight()));
    const Vec2 start(static_cast<float>(getScreenStartX()), static_cast<float>(getScreenStartY()));
    DungeonSelectMap* next = DungeonSelectMap::create();
    if (!next || !next->Init(this, _world.get(), neighbour, screen, start, _mapRect)) {
        ENGINE_LOGW(kTag, "the neighbour map of area %d cannot be set up: staying on area %d",
                    neighbour->getAreaID(), previous);
        user->setLastAreaID(previous);
        return;
    }
    if (Node* parent = _map->getParent()) parent->addChild(next, 0);
    const Size current = _map->getContentSize(), size = next->getContentSize();
    const Vec2 at = _map->getPosition();
    Vec2 move;
    if (offset.x == -1 && offset.y == 0) {
        // The new map is set edge to edge with the current one. A position is a map's top left
        // corner with y up: at x 0 with a width of 800, offset (-1, 0) puts the neighbour at x
        // 800.
        next->setPositionX(at.x + current.width);
    } else if (offset.x == 1 && offset.y == 0) {
        next->setPositionX(at.x - size.width);
    } else if (offset.x == 0 && offset.y == 1) {
        next->setPositionY(at.y - current.height);
    } else if (offset.x == 0 && offset.y == -1) {
        next->setPositionY(at.y + size.height);
    } else {
        // A diagonal or zero offset has no side to slide from, so the new map and the area change
        // are undone.
        next->removeFromParent();
        user->setLastAreaID(previous);
        return;
    }
    // The move brings the new map's centre to the screen's centre on the sliding axis. On a screen
    // 640 wide, a map at x 800 and 800 wide has its centre at 1200, so the move is 320 - 1200 =
    // -880.
    if (offset.y == 0) move = Vec2(screen.width / 2 - (next->getPositionX() + size.width / 2), 0);
    else move = Vec2(0, screen.height / 2 - (next->getPositionY() - size.height / 2));
    _nextMap = next;
    // Both maps get the same move, so their shared edge stays closed during the slide.
    _map->StartFlickMove(move);
    next->StartFlickMove(move);
    if (_flick) _flick->StartFlickMap();
    _state = STATE_SWITCHING;
    playSe(SLIDE_SE, false);
}
