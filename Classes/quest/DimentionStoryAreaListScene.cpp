/*
 * Lists the active chapters under the latest selected story as banner plates and sends a tapped
 * one to a condition window over the list or to the home scene, by the chapter's kind. Selections
 * are kept as a stack in DimentionInfo: initialize reads the story from its latest entry and a tap
 * pushes the chapter's id. initialize finds the story, then its chapters, then draws them. A story
 * missing from the table skips all this and leaves for the top.
 */
#include "quest/DimentionStoryAreaListScene.h"

#include "base/Log.h"
#include "master/AreaMst.h"
#include "player/DimentionInfo.h"
#include "player/UserSwitchInfo.h"
#include "quest/DimentionStoryConditionScene.h"
#include "quest/UIPartsDimentionBannerPlate.h"
#include "rules/GameUtils.h"
#include "scene/PossessionLimitUtils.h"
#include "ui/GameLayer.h"
#include "ui/HFControll.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {
constexpr const char* kTag = "DimentionStoryAreaList";
constexpr int kScrollType = 1;
}  // namespace

DimentionStoryAreaListScene::DimentionStoryAreaListScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setName("DimentionStoryAreaListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(TOP_SCENE_ID);
}

DimentionStoryAreaListScene::~DimentionStoryAreaListScene() = default;

const std::vector<int>& DimentionStoryAreaListScene::chapterAreaTypes() {
    // The same types pick a story's chapters and a chapter's own children, so a change here
    // affects both the list and chapterKindOf.
    static const std::vector<int> types = {2, 3, 6, 7, 100};
    return types;
}

int DimentionStoryAreaListScene::chapterKindOf(const AreaMst* chapter) {
    if (!chapter) return 0;
    // A chapter of the mission list type answers for itself. Otherwise its first active child
    // decides: a first child of type 6 gives 6, whatever follows it. No children, or no chapter,
    // gives 0.
    if (chapter->getAreaType() == MISSION_LIST_AREA_TYPE) return MISSION_LIST_AREA_TYPE;
    const RefVector<AreaMst> children = AreaMstList::shared()->getActiveList(chapterAreaTypes(), chapter->getAreaID());
    return children.empty() ? 0 : children.front()->getAreaType();
}

void DimentionStoryAreaListScene::initialize() {
    const int storyId = DimentionInfo::shared()->GetLatestSelectAreaID();
    _story = AreaMstList::shared()->getObject(storyId);
    if (!_story) {
        ENGINE_LOGW(kTag, "dimension story %d is not in the area table: back to the dimension top", storyId);
        // Raised before the change, so that onSceneVisible leaves the unbuilt list alone.
        _leftForTop = true;
        changeScene(TOP_SCENE_ID);
        return;
    }
    clearWorkLayer();
    setBaseLayerDimentionTop();
    GameUtils::groupBindCpk("dungeon");
    loadSpriteFrame("gate.plist", "gate.png");
    loadLayout(LAYOUT);
    loadLayout(PLATE_LAYOUT);
    // Fills _chapters, which InitListSprites walks, so the order matters.
    UpdateStoryAreaMstList();
    InitListSprites();
}

void DimentionStoryAreaListScene::UpdateStoryAreaMstList() {
    AreaMstList* areas = AreaMstList::shared();
    // Reads the latest selection again and not _story: after a tap has pushed a chapter, a call
    // here would list that chapter's children.
    const AreaMst* story = areas->getObject(DimentionInfo::shared()->GetLatestSelectAreaID());
    if (!story) return;
    _chapters = areas->getActiveList(chapterAreaTypes(), story->getAreaID());
    if (story->getBgmID() > 0) playBgm(story->getBgmID());
}

void DimentionStoryAreaListScene::InitListSprites() {
    // Emptied first, so that a second call replaces the list and does not add to it.
    clearLayer(LIST_LAYER);
    clearLayer(SCROLL_LAYER);
    _plates.clear();
    const LayoutCache* area = getCacheLayout("scroll_area_story_list_base");
    const LayoutCache* clip = getCacheLayout("clip_area_story_list_base");
    const LayoutCache* bar = getCacheLayout("scroll_bar_story_list_base");
    const LayoutCache* first = getCacheLayout("first_list_elem");
    const LayoutCache* space = getCacheLayout("space_with_elem");
    if (!area || !clip || !bar || !first || !space) {
        ENGINE_LOGW(kTag, "the chapter list layout lacks its rectangles: no chapters");
        return;
    }
    UserSwitchInfo* units = UserSwitchInfoList::shared()->getObject(UNIT_SWITCH_GROUP);
    LayerManager* layers = LayerManager::getInstance();
    GameLayer* list = getLayer(LIST_LAYER);
    Vec2 point = first->rect.origin;
    float total = 0;
    for (AreaMst* chapter : _chapters) {
        UIPartsDimentionStoryBannerPlateWithLock* plate =
            UIPartsDimentionStoryBannerPlateWithLock::Create(this, STORY_DIMENTION_TYPE, chapter, units);
        if (!plate) continue;
        plate->BuildUI();
        plate->setPositionUI(point);
        // The chapter is held by count for as long as the callback lives. The plate is captured
        // bare, since it owns the component and a counted reference would keep it alive in a
        // cycle.
        RefPtr<AreaMst> held(chapter);
        if (TouchComponent* touch = plate->addComponent([this, held, plate, list] {
                // A touch that ends while the slide bar is scrolling is not taken as a choice.
                if (list && list->isInScrollStateSlideBar()) return;
                // The lock is asked for at the tap, not when the plate is built.
                onTouchBannerPlate(held.get(), plate->IsLocked());
            }))
            touch->setSwallowTouches(false);
        layers->addChild(LIST_LAYER, plate);
        _plates.pushBack(plate);
        // A plate 150 high with a space of 20 moves the next one down 170, so three give a scroll
        // height of 510.
        const float step = plate->getContentSize().height + space->rect.size.height;
        point.y += step;
        total += step;
    }
    LayerScrollCreater::Type type;
    type.kind = kScrollType;
    LayerScrollCreater::CreateLayerScroll(list, getLayer(SCROLL_LAYER), area->rect, bar->rect, clip->rect,
                                          static_cast<int>(total), type);
}

void DimentionStoryAreaListScene::initSubHeader() {
    GameScene::initSubHeader();
    if (!_story) return;
    setSubHeader(_story->getName());
    setSubHeaderSlideFlg(true);
    setBackSceneID(TOP_SCENE_ID);
}

void DimentionStoryAreaListScene::onSceneVisible() {
    if (_leftForTop) return;
    // Turns back on what onTouchBannerPlate turned off; without this the list would stay inactive
    // after the window closes.
    setLayerActive(LIST_LAYER, SCROLL_LAYER, true);
    GameScene::onSceneVisible();
    showHeader(HFControllBase::KEEP, true);
    showFooter(HFControllBase::KEEP, true);
    setWorkLayerSlideFlg(true);
}

void DimentionStoryAreaListScene::onTouchBannerPlate(AreaMst* chapter, bool locked) {
    if (!chapter) return;
    playOkSe();
    if (PossessionLimitUtils::checkLimitOverAndDisplayMessage(this, PossessionLimitUtils::BIT_ALL) != 0) return;
    // Turned off after the limit check, so a tap refused there leaves the list usable.
    setLayerActive(LIST_LAYER, SCROLL_LAYER, false);
    // Pushed before the scene change, so that the next scene finds this chapter as the latest
    // selection.
    DimentionInfo::shared()->PushBackSelectAreaID(chapter->getAreaID());
    // Kind 0, a chapter with no active children, also goes home.
    if (chapterKindOf(chapter) != MISSION_LIST_AREA_TYPE) {
        changeScene(HOME_SCENE_ID);
        return;
    }
    auto* window = new DimentionStoryConditionScene();
    // A locked chapter still opens the window, which is told of the lock.
    window->SetupParam(this, WINDOW_LAYER, locked);
    pushScene(window);
}
