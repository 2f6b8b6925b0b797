/*
 * Shows one level of the story tree and lets the player walk it, each level being a new instance
 * of this scene with another _parentId. During initialize the released stories are collected,
 * their ancestors are added to _kept, and the records directly under _parentId become _rows. After
 * that, updateEvent draws the rows in batches, with _drawn marking where the next batch starts.
 * The index into _rows also selects the flag in _rowNew and the vertical position, so the list
 * must not be reordered once drawing has begun.
 */
#include "town/DurivizLibraryStoryListScene.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "master/LibraryMst.h"
#include "player/UserSwitchInfo.h"
#include "scene/GameSceneFactory.h"
#include "rules/GameUtils.h"
#include "town/DurivizLibraryStoryDetailScene.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

// Serves both switch fields of a record: the need switch decides whether it is released, the open
// switch whether it has been read.
bool holds(const std::string& condition) { return UserSwitchInfoList::shared()->isSwitchValid(condition); }

// The path set holds the categories on the branch being searched, not all those seen so far. If A
// lists B and B lists A again, the search from A enters B, finds A on the path, skips it and ends.
// A category reached through two separate branches is still examined in both.
bool isNew(const StoryMst* record, std::set<int>& path) {
    if (!record) return false;
    if (record->getKind() == StoryMstList::kKindStory) return !holds(record->getOpenSwitchInfo());
    if (!path.insert(record->getCategoryId()).second) return false;
    bool found = false;
    for (const StoryMst* child : StoryMstList::shared()->getLowerCategories(record->getCategoryId())) {
        // Children not yet released are passed over, so a category gets no mark for something the
        // player can't find in it.
        if (!holds(child->getNeedSwitchInfo())) continue;
        if (path.count(child->getCategoryId())) continue;
        // A child whose open switch is off settles the answer at once, be it a story or a
        // category. Only when that switch is on does the search go down into the child.
        if (!holds(child->getOpenSwitchInfo()) || isNew(child, path)) {
            found = true;
            break;
        }
    }
    // The loop breaks instead of returning so that both outcomes pass here; an id left in the set
    // would hide this category from later branches.
    path.erase(record->getCategoryId());
    return found;
}

}  // namespace

DurivizLibraryStoryListScene::DurivizLibraryStoryListScene(int parentId) : GameScene(TOP_LAYER), _parentId(parentId) {
    setName("DurivizLibraryStoryListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

DurivizLibraryStoryListScene::~DurivizLibraryStoryListScene() = default;

std::set<int> DurivizLibraryStoryListScene::createHierarchyData() {
    std::set<int> ids;
    for (const StoryMst* story : StoryMstList::shared()->getStoryList())
        if (holds(story->getNeedSwitchInfo())) ids.insert(story->getCategoryId());
    return ids;
}

// Climbs the tree one generation per round. With stories 11 and 12 under category 5 and 5 at the
// top, the first round keeps 11 and 12 and queues 5 once, because next is a set; the second keeps
// 5 and queues nothing, as its parent is 0. An empty input gives an empty list.
RefVector<StoryMst> DurivizLibraryStoryListScene::createCategoryList(const std::set<int>& ids) {
    RefVector<StoryMst> kept;
    std::set<int> visited;
    std::set<int> current = ids;
    while (!current.empty()) {
        std::set<int> next;
        for (int id : current) {
            // The id is marked before the lookup, so one without a record is tried once and the
            // climb stops there.
            if (!visited.insert(id).second) continue;
            StoryMst* record = StoryMstList::shared()->getObject(id);
            if (!record) continue;
            kept.pushBack(record);
            const int parent = record->getParentCategoryId();
            if (parent > 0 && !visited.count(parent)) next.insert(parent);
        }
        current = std::move(next);
    }
    return kept;
}

bool DurivizLibraryStoryListScene::checkNewIcon(const StoryMst* record) {
    std::set<int> path;
    return isNew(record, path);
}

// With LONG_TITLE at 10, a title of 9 characters gets the short plate and one of 10 the long
// plate.
bool DurivizLibraryStoryListScene::usesLongPlate(const std::string& title) {
    return CommonUtils::getStringLength(title) >= LONG_TITLE;
}

void DurivizLibraryStoryListScene::createListData(int parentId) {
    _rows.clear();
    for (StoryMst* record : _kept)
        if (record->getParentCategoryId() == parentId) _rows.pushBack(record);
    // Records with equal display order keep the order they had in _kept, so ties don't shuffle
    // between visits.
    std::stable_sort(_rows.begin(), _rows.end(),
                     [](const StoryMst* a, const StoryMst* b) { return a->getDispOrder() < b->getDispOrder(); });
    // Sized to match _rows here, because drawRow writes its flag by index and never grows the
    // vector.
    _rowNew.assign(_rows.size(), false);
}

void DurivizLibraryStoryListScene::changeNextList(int id) {
    int sceneId = SCENE_ID;
    changeScene(GameSceneFactory<DurivizLibraryStoryListScene>::Create(sceneId, id));
}

void DurivizLibraryStoryListScene::touchCategory(int id) {
    _done = false;
    changeNextList(id);
}

void DurivizLibraryStoryListScene::touchStory(int id) {
    int sceneId = DurivizLibraryStoryDetailScene::SCENE_ID;
    changeScene(GameSceneFactory<DurivizLibraryStoryDetailScene>::Create(sceneId, id));
}

// The top level and the deeper levels use different banner controls. Both the scroll height and
// the row positions take their rect from here, which keeps them in step.
const LayoutCache* DurivizLibraryStoryListScene::bannerRect() const {
    return getCacheLayout(_parentId == 0 ? "banner_frame" : "banner_frame_s");
}

void DurivizLibraryStoryListScene::initialize() {
    clearWorkLayer();
    loadLayout(LAYOUT, 0, 0);
    GameUtils::groupBindCpkAsync("library", false);
    // The bind above is asynchronous, so it has to finish before the sprite frames are loaded.
    GameUtils::groupBindWait();
    loadSpriteFrame("library.plist", "library.png");
    _kept = createCategoryList(createHierarchyData());
    createListData(_parentId);
    const LayoutCache* banner = bannerRect();
    const LayoutCache* scroll = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* clip = getCacheLayout("clip_area");
    GameLayer* rows = getLayer(ROW_LAYER);
    if (banner && scroll && bar && clip && rows) {
        // Each row takes its banner height plus the gap: six rows of 100 give (100 + 15) * 6 =
        // 690.
        const float content = (banner->rect.size.height + ROW_GAP) * static_cast<float>(_rows.size());
        LayerScrollCreater::Type type;
        type.kind = LayerScrollCreater::Type::TOP_SHADOW;
        LayerScrollCreater::CreateLayerScroll(rows, getLayer(BAR_LAYER), scroll->rect, bar->rect, clip->rect,
                                              static_cast<int>(content), type);
    }
}

void DurivizLibraryStoryListScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

void DurivizLibraryStoryListScene::drawRow(int i) {
    const LayoutCache* banner = bannerRect();
    if (!banner) return;
    StoryMst* record = _rows.at(static_cast<size_t>(i));
    const int id = record->getCategoryId();
    const std::string key = "script_list_key_" + std::to_string(id);
    const float x = banner->rect.origin.x;
    const float y = banner->rect.origin.y + (banner->rect.size.height + ROW_GAP) * static_cast<float>(i);
    // The key is made from the record id, so a row whose banner is already cached gets no second
    // sprite or touch handler.
    if (!getCacheSprite(key, "base_frame_sprite")) {
        GameSprite* sprite = GameSprite::init(getTextureForCpk(record->getBannerImg()));
        if (sprite) {
            sprite->setAnchorPoint(Vec2(0, 1));
            sprite->setPositionUI(x, y);
            LayerManager::getInstance()->addChild(ROW_LAYER, 0, sprite);
            setCacheSprite(key, "base_frame_sprite", sprite);
            const bool story = record->getKind() == StoryMstList::kKindStory;
            if (TouchComponent* touch = ccsutil::node::addTouchComponent(sprite, nullptr)) {
                touch->setSwallowTouches(false);
                // The id and kind are copied into the handler, so a tap doesn't depend on the row
                // index or on _rows.
                touch->onTap = [this, id, story] {
                    playOkSe();
                    if (story) touchStory(id);
                    else touchCategory(id);
                };
            }
        }
    }
    if (checkNewIcon(record)) {
        _rowNew[static_cast<size_t>(i)] = true;
        _newIcons.add(x + NEW_ICON_DX, y + NEW_ICON_DY);
    }
}

void DurivizLibraryStoryListScene::updateEvent() {
    if (_done) return;
    // Sixteen rows are drawn as 0 to 6, 7 to 13, then 14 and 15. An empty list draws nothing and
    // is done on the first call.
    const int end = std::min(_drawn + ROWS_PER_FRAME, static_cast<int>(_rows.size()));
    for (int i = _drawn; i < end; ++i) drawRow(i);
    _drawn = end;
    if (_drawn >= static_cast<int>(_rows.size())) _done = true;
}

void DurivizLibraryStoryListScene::initSubHeader() {
    const StoryMst* parent = StoryMstList::shared()->getObject(_parentId);
    // Without a parent record, as at the top level, the general library title is used.
    _title = parent ? parent->getName() : getText("DURIVIZ_LIBRARY_STORY_TITLE");
    _longSubHeader = usesLongPlate(_title);
    if (_longSubHeader) setSubHeaderLong(_title);
    else setSubHeaderShort(_title);
}

void DurivizLibraryStoryListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

bool DurivizLibraryStoryListScene::touchBackPressed() {
    playCancelSe();
    if (_parentId <= 0) {
        changeStepScene(BACK_SCENE_ID, true, 0);
        return true;
    }
    // A level whose record is gone goes back to the top.
    const StoryMst* current = StoryMstList::shared()->getObject(_parentId);
    changeNextList(current ? current->getParentCategoryId() : 0);
    return true;
}
