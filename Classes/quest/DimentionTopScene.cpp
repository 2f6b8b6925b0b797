/*
 * Shows the dimension worlds as tabs and the areas of the chosen world as a scrolling list of
 * banners. initialize picks the type and then calls UpdateAreaMsts4List first, because the tabs
 * are made from _worlds and the banners from _listAreas. A tab change and the timer in updateEvent
 * both end in ReCreateListElements, which rebuilds the banners and restores the scroll position
 * kept per type. A banner tap puts the area's id on the DimentionInfo way before the next scene
 * opens. _type ties this together: it selects the world, the highlighted tab and the stored
 * position.
 */
#include "quest/DimentionTopScene.h"

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "master/AreaMst.h"
#include "player/DimentionInfo.h"
#include "quest/DimentionMissionListScene.h"
#include "quest/UIPartsDimentionBannerPlate.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/HFControll.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr const char* kTag = "DimentionTop";
constexpr int kScrollType = 0;

// One row per dimension type.
struct TypeRow {
    int type;
    // Compared with the disp type of the active worlds to find the one this tab opens.
    int worldDispType;
    // Area id of the world to take when no active world has that disp type.
    int fallbackWorld;
    // Takes one number: 1 for the plain label, 2 for the selected one.
    const char* labelPattern;
};
// Type and disp type are separate numberings: type 1 goes with disp type 3, and type 3 with disp
// type 5. They agree only for 2, so convert with worldDispTypeOf and tabTypeOfDispType.
const TypeRow kTypes[] = {
    {1, 3, 201, "tab_three_label_event%d.png"},
    {2, 2, 202, "tab_three_label_story%d.png"},
    {3, 5, 203, "tab_three_label_training%d.png"},
};

// Null for a type outside the table; callers turn that into 0, an empty name or a list without
// banners.
const TypeRow* typeRow(int type) {
    for (const TypeRow& row : kTypes) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

// The tab images by the number of tabs.
struct TabImages {
    int count;
    const char* image;
    const char* selected;
};
const TabImages kTabImages[] = {
    {2, "tab_two1.png", "tab_two2.png"},
    {3, "tab_three1.png", "tab_three2.png"},
};

}  // namespace

// Static, so the positions outlive the scene object and a list reopens where it was left. Create
// empties the map when asked to reset.
std::map<DimentionTopScene::DIMENTION_TYPE, Vec2> DimentionTopScene::m_smapScrollInfo;

int DimentionTopScene::worldDispTypeOf(DIMENTION_TYPE type) {
    const TypeRow* row = typeRow(type);
    return row ? row->worldDispType : 0;
}

int DimentionTopScene::fallbackWorldOf(DIMENTION_TYPE type) {
    const TypeRow* row = typeRow(type);
    return row ? row->fallbackWorld : 0;
}

DimentionTopScene::DIMENTION_TYPE DimentionTopScene::tabTypeOfDispType(int dispType) {
    // The reverse lookup; a result of 0 tells InitTabBtns that the world gets no tab.
    for (const TypeRow& row : kTypes) {
        if (row.worldDispType == dispType) return row.type;
    }
    return 0;
}

// ---------------------------------------------------------------- the tab

DimentionTopScene::TabBtn* DimentionTopScene::TabBtn::create(DIMENTION_TYPE type) {
    auto* tab = new TabBtn();
    if (!autoreleasedIf(tab, tab->init())) return nullptr;
    // The type has to be set before Init runs, since the label name and the touch handler are
    // taken from it.
    tab->_type = type;
    tab->setAnchorPoint(Vec2(0, 1));
    return tab;
}

std::string DimentionTopScene::TabBtn::labelTextureName(DIMENTION_TYPE type, bool selected) {
    const TypeRow* row = typeRow(type);
    if (!row) return std::string();
    char name[64];
    // Type 2 gives "tab_three_label_story2.png" when selected and "tab_three_label_story1.png"
    // otherwise.
    std::snprintf(name, sizeof(name), row->labelPattern, selected ? 2 : 1);
    return name;
}

std::string DimentionTopScene::TabBtn::GetLabelTextureName(bool selected) const {
    return labelTextureName(_type, selected);
}

bool DimentionTopScene::TabBtn::Init(int tabCount, const Vec2& uiPosition, DimentionTopScene* scene) {
    const TabImages* images = nullptr;
    for (const TabImages& row : kTabImages) {
        if (row.count == tabCount) images = &row;
    }
    // The table has images for two or three worlds; with another count Init fails and InitTabBtns
    // leaves the tab out.
    if (!images) return false;
    _image = images->image;
    _selectedImage = images->selected;
    _tab = GameSprite::createWithSpriteFrameName(_image);
    if (!_tab) return false;
    _tab->setName("tab");
    _tab->setAnchorPoint(Vec2(0, 1));
    const Size size = _tab->getContentSize();
    setContentSize(size);
    // The image hangs from its top left corner, so placing it at the node's full height makes it
    // cover the node exactly.
    _tab->setPosition(Vec2(0, size.height));
    addChild(_tab, 0);
    // A local copy lets the handler hold the type by value instead of reaching through the tab.
    const DIMENTION_TYPE type = _type;
    if (TouchComponent* touch = _tab->addComponent([scene, type] {
            if (scene) scene->onTouchTabBtn(type);
        }))
        touch->setSwallowTouches(true);
    _label = GameSprite::createWithSpriteFrameName(GetLabelTextureName(false));
    if (_label) {
        _label->setName("label");
        _label->setAnchorPoint(Vec2(0.5f, 0.5f));
        _label->setPosition(Vec2(size.width / 2, size.height / 2));
        addChild(_label, 1);
    }
    setPositionUI(uiPosition);
    return true;
}

void DimentionTopScene::TabBtn::UpdateTexture(bool selected) {
    if (_tab) {
        _tab->changeSpriteFrame(getImage(selected));
        // Set again after the frame change, so the new image hangs from the same corner that Init
        // chose.
        _tab->setAnchorPoint(Vec2(0, 1));
    }
    if (_label) _label->changeSpriteFrame(GetLabelTextureName(selected));
}

// ---------------------------------------------------------------- the scene

DimentionTopScene* DimentionTopScene::Create(bool resetScroll) {
    if (resetScroll) m_smapScrollInfo.clear();
    return new DimentionTopScene();
}

DimentionTopScene::DimentionTopScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setName("DimentionTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(HOME_SCENE_ID);
}

DimentionTopScene::~DimentionTopScene() = default;

void DimentionTopScene::initialize() {
    playBgm(AreaMstList::shared()->GetBGMIDOfWorld(DIMENTION_ROOT_ID));
    clearWorkLayer();
    loadSpriteFrame("gate.plist", "gate.png");
    loadSpriteFrame("tablabel.plist", "tablabel.png");
    GameUtils::groupBindCpk("effectSS");
    GameUtils::groupBindCpk("dungeon");
    setBaseLayerDimentionTop();

    DimentionInfo* info = DimentionInfo::shared();
    // The way starts afresh here, so the id pushed by a banner tap becomes its first entry.
    info->ClearSelectAreaIDs();
    const int last = info->GetLastSelectDimentionType();
    // A stored 0 opens type 1. The result is written back so that the stored type and _type agree.
    _type = last != 0 ? last : 1;
    info->SetLastSelectDimentionType(_type);

    loadLayout(LAYOUT);
    loadLayout(PLATE_LAYOUT);
    UpdateAreaMsts4List(_type);
    InitTabBtns();
    UpdateTabBtns();
    ReCreateListElements();
}

void DimentionTopScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("DIMENTION_TOP_SUB_HEADER_TITLE"));
    setSubHeaderSlideFlg(true);
}

void DimentionTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(HFControllBase::KEEP, true);
    showFooter(HFControllBase::KEEP, true);
    setWorkLayerSlideFlg(true);
}

void DimentionTopScene::InitTabBtns() {
    _tabs.clear();
    const LayoutCache* first = getCacheLayout("event_tab");
    if (!first) {
        ENGINE_LOGW(kTag, "no \"event_tab\" in the layout: no tabs");
        return;
    }
    // Every world counts towards the tab images, a tab or not.
    const int count = static_cast<int>(_worlds.size());
    Vec2 position(first->rect.origin.x + FIRST_TAB_DX, first->rect.origin.y);
    LayerManager* layers = LayerManager::getInstance();
    for (AreaMst* world : _worlds) {
        const DIMENTION_TYPE type = tabTypeOfDispType(world->getDispType());
        if (type == 0) continue;
        TabBtn* tab = TabBtn::create(type);
        if (!tab || !tab->Init(count, position, this)) continue;
        layers->addChild(TAB_LAYER, 0, tab);
        _tabs.push_back(tab);
        // Neighbouring tabs overlap: with a width of 220 and an overlap of 10, the next tab starts
        // 210 further right. Worlds skipped above do not advance the position, so they leave no
        // gap.
        position.x += tab->getContentSize().width - TAB_OVERLAP;
    }
    if (const LayoutCache* frame = getCacheLayout("tab_frame_area"))
        GraphicUtils::drawTabWindow(TAB_LAYER, frame->rect.origin.x, frame->rect.origin.y, frame->rect.size.width,
                                    frame->rect.size.height, -1);
}

void DimentionTopScene::UpdateTabBtns() {
    for (TabBtn* tab : _tabs) tab->UpdateTexture(tab->getType() == _type);
}

void DimentionTopScene::UpdateAreaMsts4List(const DIMENTION_TYPE& type) {
    AreaMstList* areas = AreaMstList::shared();
    _worlds = areas->getActiveList(WORLD_AREA_TYPE, DIMENTION_ROOT_ID);
    AreaMst* found = nullptr;
    const int dispType = worldDispTypeOf(type);
    // The first world with the wanted disp type wins; the fallback id is tried only when there is
    // none.
    for (AreaMst* world : _worlds) {
        if (world->getDispType() == dispType) {
            found = world;
            break;
        }
    }
    if (!found) {
        const int fallback = fallbackWorldOf(type);
        for (AreaMst* world : _worlds) {
            if (world->getAreaID() == fallback) {
                found = world;
                break;
            }
        }
    }
    // Without a match _world and _listAreas keep their earlier values, although _worlds has
    // already been replaced.
    if (!found) {
        ENGINE_LOGW(kTag, "dimension type %d has no world: the list stays as it was", type);
        return;
    }
    _world = found;
    _listAreas = areas->getActiveList({WORLD_AREA_TYPE, KEY_AREA_TYPE}, found->getAreaID());
}

void DimentionTopScene::ReCreateListElements() {
    // Restarted before the layout check below, so a layout without its rectangles is tried again
    // after the full interval and not on each update.
    _refreshTimer = REFRESH_SECONDS;
    // The old banners and scroll parts go first; otherwise each rebuild would add a second set
    // over them.
    clearLayer(LIST_LAYER);
    clearLayer(SCROLL_LAYER);
    removeUICacheList();
    _plates.clear();
    _listHeight = 0;
    const LayoutCache* area = getCacheLayout("scroll_area");
    const LayoutCache* clip = getCacheLayout("clip_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* space = getCacheLayout("space_with_elem");
    const LayoutCache* first = typeRow(_type) ? getCacheLayout("first_list_elem_type_event") : nullptr;
    if (!area || !clip || !bar || !space || !first) {
        ENGINE_LOGW(kTag, "the list layout lacks its rectangles: no banners");
        return;
    }
    LayerManager* layers = LayerManager::getInstance();
    GameLayer* list = getLayer(LIST_LAYER);
    // A copy, so that moving down the list does not change the cached layout.
    Vec2 point = first->rect.origin;
    float total = 0;
    for (AreaMst* listArea : _listAreas) {
        UIPartsDimentionBannerPlate* plate = UIPartsDimentionBannerPlate::Create(this, _type, listArea);
        if (!plate) continue;
        plate->BuildUI();
        plate->setPositionUI(point);
        // The handler holds its own reference, so the area stays alive for the tap even if
        // _listAreas is replaced meanwhile.
        RefPtr<AreaMst> held(listArea);
        if (TouchComponent* touch = plate->addComponent([this, held, list] {
                // A touch during scrolling is not taken as a choice. The banner does not swallow
                // touches either, so a drag that starts on it can still reach the list.
                if (list && list->isInScrollStateSlideBar()) return;
                onTouchListItem(held.get());
            }))
            touch->setSwallowTouches(false);
        layers->addChild(LIST_LAYER, plate);
        _plates.pushBack(plate);
        // Banner height plus the gap: 150 and 10 give 160, so three banners make a total of 480,
        // including the gap after the last. An area without a plate adds nothing.
        const float step = plate->getContentSize().height + space->rect.size.height;
        point.y += step;
        total += step;
    }
    _listHeight = total;
    LayerScrollCreater::Type type;
    type.kind = kScrollType;
    LayerScrollCreater::CreateLayerScroll(list, getLayer(SCROLL_LAYER), area->rect, bar->rect, clip->rect,
                                          static_cast<int>(total), type);
    // A type with no saved position gets a default Vec2 from the map's operator[].
    if (list) list->setScrollPosition(m_smapScrollInfo[_type]);
}

void DimentionTopScene::saveScrollPosition(const DIMENTION_TYPE& type) {
    // Has to run before the list is rebuilt, because ReCreateListElements scrolls to whatever is
    // stored here.
    if (GameLayer* list = getLayer(LIST_LAYER)) m_smapScrollInfo[type] = list->getRealPosition();
}

void DimentionTopScene::updateEvent() {
    _refreshTimer -= getDeltaTime();
    if (_refreshTimer > 0) return;
    // The timed rebuild saves and restores the position, so the list does not jump. It makes new
    // banners from the same _listAreas and does not ask the masters again.
    saveScrollPosition(_type);
    ReCreateListElements();
}

void DimentionTopScene::onTouchTabBtn(const DIMENTION_TYPE& type) {
    playOkSe();
    // A tap on the open tab plays the sound and changes nothing else.
    if (type == _type) return;
    // Saved while _type still names the old tab; after the assignment the old list's position
    // would be filed under the new type.
    saveScrollPosition(_type);
    _type = type;
    DimentionInfo::shared()->SetLastSelectDimentionType(type);
    UpdateAreaMsts4List(type);
    UpdateTabBtns();
    ReCreateListElements();
}

void DimentionTopScene::onTouchListItem(AreaMst* area) {
    if (!area) return;
    playOkSe();
    saveScrollPosition(_type);
    // Pushed before the scene change, so the id is already on the way when the next scene reads
    // it.
    DimentionInfo::shared()->PushBackSelectAreaID(area->getAreaID());
    if (area->getAreaType() == KEY_AREA_TYPE) {
        changeScene(DimentionMissionListScene::Create(SCENE_ID));
        return;
    }
    // Key areas have returned above. Of the rest, only the story disp type leads on to a list
    // scene; another kind stays on this screen.
    if (area->getDispType() == STORY_DISP_TYPE) changeScene(STORY_LIST_SCENE_ID);
}
