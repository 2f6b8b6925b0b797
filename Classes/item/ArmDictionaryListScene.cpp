#include "item/ArmDictionaryListScene.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "core/Touch.h"
#include "item/ArmDescriptionScene.h"
#include "item/DictSortScenes.h"
#include "item/UnitDictionaryListScene.h"
#include "player/ArmsSortInfo.h"
#include "player/UserSwitchInfo.h"
#include "player/UserUnitDictionary.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/TextManager.h"
#include "ui/UICacheList.h"
#include "texture/SpriteFrame.h"
#include "texture/SpriteFrameCache.h"

using namespace engine;

namespace {

constexpr int kIconZ = 100;
constexpr float kNumScale = 0.7f;
constexpr float kPlateRise = 9;
constexpr float kSortButtonX = 548;
constexpr float kSortButtonY = 170;
constexpr const char* kListGroup = "unitDictList";
constexpr const char* kButtonGroup = "sort_filter_btn";
const char* const kStatusNames[4] = {"sort_hp", "sort_atk", "sort_def", "sort_mdef"};

Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

bool bitOn(const SortInfoBase::FilterState& filter, int bit) {
    auto it = filter.find(bit);
    return it != filter.end() && it->second;
}

int statusValue(const ArmsMst* arms, int which) {
    switch (which) {
    case 0: return arms->getHpMax();
    case 1: return arms->getAtkMax();
    case 2: return arms->getDefMax();
    default: return arms->getMdefMax();
    }
}

bool heroineOpen() { return UserSwitchInfoList::shared()->isOpenHeroine(); }

}  // namespace

// Scenes autorelease themselves when built.
ArmDictionaryListScene::ArmDictionaryListScene() {
    setName("ArmDictionaryListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
    UserUnitDictionaryList* images = UserUnitDictionaryList::shared();
    images->unitImgTypeLoad();
    images->unitCacheClearOff();
}

ArmDictionaryListScene::~ArmDictionaryListScene() = default;

// ---------------------------------------------------------------- the list

std::string ArmDictionaryListScene::getDictSwitchText() {
    UserSwitchInfo* info = UserSwitchInfoList::shared()->getObject(DICT_SWITCH_ID);
    return info ? info->getValue() : std::string();
}

bool ArmDictionaryListScene::isObtained(const ArmsMst* arms, const std::string& switchText) {
    return arms && !switchText.empty() && CommonUtils::getSwitchInfoBitFlag(switchText, arms->getDictionarySwitchID());
}

bool ArmDictionaryListScene::isShown(const ArmsMst* arms, const std::string& switchText, bool open) {
    return isObtained(arms, switchText) && (open || arms->getSummonerID() != HEROINE);
}

bool ArmDictionaryListScene::isArmHidden(const ArmsMst* arms, const SortInfoBase::FilterState& filter, bool obtained) {
    for (int k = 0; k < 7; ++k) {
        const int element = k == 6 ? 0 : k + 1;
        if (bitOn(filter, UserArmsDictSortInfo::getBitElem(k)) && arms->getElement() == element) return true;
    }
    for (int l = 0; l < 7; ++l)
        if (bitOn(filter, UserArmsDictSortInfo::getBitRare(l)) && arms->getRare() == l + 1) return true;
    if (bitOn(filter, BIT_HERO) && arms->getSummonerID() == HERO) return true;
    if (bitOn(filter, BIT_HEROINE) && arms->getSummonerID() == HEROINE) return true;
    if (bitOn(filter, BIT_OBTAINED) && obtained) return true;
    if (bitOn(filter, BIT_NOT_OBTAINED) && !obtained) return true;
    return false;
}

std::vector<ArmsMst*> ArmDictionaryListScene::filterArmList(const std::vector<ArmsMst*>& list) const {
    const SortInfoBase::FilterState filter = UserArmsDictSortInfo::shared()->getFilterState();
    const std::string switchText = getDictSwitchText();
    std::vector<ArmsMst*> kept;
    for (ArmsMst* arms : list)
        if (arms && !isArmHidden(arms, filter, isObtained(arms, switchText))) kept.push_back(arms);
    return kept;
}

int ArmDictionaryListScene::getSortArmValue(int sortState, const ArmsMst* arms) {
    if (!arms) return 0;
    switch (sortState) {
    case 0: return arms->getDispOrder();
    case 1: return arms->getSummonerID();
    case 2: return arms->getRare();
    case 3: return arms->getElement() == 0 ? 7 : arms->getElement();
    case 4: case 5: case 6: case 7: return statusValue(arms, sortState - 4);
    default: return 0;
    }
}

std::vector<ArmsMst*> ArmDictionaryListScene::sortArmList(const std::vector<ArmsMst*>& list) const {
    UserArmsDictSortInfo* sort = UserArmsDictSortInfo::shared();
    const int state = sort->getSortState();
    const int order = sort->getOrderFlg();
    if (order != 0 && order != 1) return list;
    struct Record {
        armDictSortStruct key;
        ArmsMst* arms;
    };
    std::vector<Record> records;
    records.reserve(list.size());
    for (ArmsMst* arms : list)
        records.push_back({{getSortArmValue(state, arms), arms->getDispOrder(), arms->getArmsID()}, arms});
    const auto less = order == 1 ? armDictSortStruct::desc : armDictSortStruct::asc;
    std::stable_sort(records.begin(), records.end(),
                     [less](const Record& a, const Record& b) { return less(a.key, b.key); });
    std::vector<ArmsMst*> sorted;
    sorted.reserve(records.size());
    for (const Record& r : records) sorted.push_back(r.arms);
    return sorted;
}

void ArmDictionaryListScene::createArmDictList() {
    ArmsMstList* table = ArmsMstList::shared();
    std::vector<ArmsMst*> listed;
    for (int id : table->getAllKeys()) {
        ArmsMst* arms = table->getObject(id);
        if (arms && arms->getDictionaryFlag() != 0) listed.push_back(arms);
    }
    _entries.clear();
    for (ArmsMst* arms : sortArmList(filterArmList(listed))) _entries.pushBack(arms);
}

// ---------------------------------------------------------------- drawing

Rect ArmDictionaryListScene::frameRect() const { return rectOf(getCacheLayout("unit_thum_frame")); }

Size ArmDictionaryListScene::pitchSize() const { return rectOf(getCacheLayout("unit_thum_offset")).size; }

Vec2 ArmDictionaryListScene::cellOrigin(int index) const {
    const Rect frame = frameRect();
    const Size pitch = pitchSize();
    return Vec2(frame.origin.x + static_cast<float>(index % COLUMNS) * pitch.width,
                frame.origin.y + static_cast<float>(index / COLUMNS) * pitch.height);
}

void ArmDictionaryListScene::drawStatusLabel(const std::string& key, const std::string& name, int value, float x,
                                             float y, bool visible) {
    UICacheList* cache = getUICacheList();
    BitmapLabelEx* label = cache->getBitmapLabelEx(key, name);
    if (!label) {
        label = BitmapLabelEx::createV3(LIST_LAYER, kIconZ, x, y, std::to_string(value), kNumScale,
                                        UnitDictionaryListScene::NUM_FONT, UnitDictionaryListScene::NUM_FONT_IMAGE,
                                        Vec2(0.5f, 0.5f), true);
        if (!label) return;
        cache->setBitmapLabelEx(key, name, label);
    } else {
        label->setPositionUI(Vec2(x, y));
    }
    label->setVisible(visible);
}

void ArmDictionaryListScene::setNoIcon(int, float x, float y, float width, float height, GameSprite* plate,
                                       BitmapLabelEx* number) {
    if (!plate || !number) return;
    plate->setScale(kNumScale);
    plate->setAnchorPoint(Vec2(0, 1));
    number->setScale(kNumScale);
    number->setAnchorPoint(Vec2(0, 1));
    const float plateW = plate->getContentSize().width * kNumScale;
    const float numberW = number->getContentSize().width * kNumScale;
    const float left = x + (width - plateW - numberW) / 2;
    const float top = y + height - kPlateRise;
    plate->setPositionUI(left, top);
    number->setPositionUI(Vec2(left + plateW, top + 1));
}

void ArmDictionaryListScene::drawArmDictionary(int start, int count) {
    const int size = static_cast<int>(_entries.size());
    const int sortState = UserArmsDictSortInfo::shared()->getSortState();
    const std::string switchText = getDictSwitchText();
    const bool open = heroineOpen();
    const Rect frame = frameRect();
    UICacheList* cache = getUICacheList();
    for (int i = std::max(start, 0); i < start + count && i < size; ++i) {
        ArmsMst* arms = _entries.at(static_cast<size_t>(i));
        const std::string key = getUnitCacheKey(arms->getArmsID());
        _drawnKeys.push_back(key);
        cache->setIsVisible(key, true);
        const Vec2 at = cellOrigin(i);
        const bool shown = isShown(arms, switchText, open);
        if (shown) {
            GraphicUtils::drawArmsThumbnail(this, LIST_LAYER, 0, at.x, at.y, -1, -1, THUMB_TAG + i, key, arms);
        } else {
            GraphicUtils::drawSecretThumbnail(this, LIST_LAYER, at.x, at.y, -1, -1, 0, key, 0);
        }
        GraphicUtils::setRareIcon(this, key, LIST_LAYER, kIconZ, arms->getRare(), at.x, at.y, frame.size.width,
                                  frame.size.height, sortState == 2 && shown);
        for (int s = 0; s < 4; ++s)
            drawStatusLabel(key, kStatusNames[s], statusValue(arms, s), at.x + frame.size.width / 2,
                            at.y + frame.size.height, shown && sortState == 4 + s);
        const bool numbered = sortState == 0 || sortState == 1 || sortState == 3;
        GameSprite* plate = getCacheSprite(key, "txt_no");
        if (!plate) {
            plate = GameSprite::createWithSpriteFrameName("txt_no.png");
            if (plate) {
                LayerManager::getInstance()->addSprite(LIST_LAYER, plate, at.x, at.y, kIconZ);
                setCacheSprite(key, "txt_no", plate);
            }
        }
        BitmapLabelEx* number = cache->getBitmapLabelEx(key, "lvnum_label");
        if (!number) {
            number = BitmapLabelEx::createV3(LIST_LAYER, kIconZ, at.x, at.y, std::to_string(arms->getDispOrder()),
                                             kNumScale, UnitDictionaryListScene::NUM_FONT,
                                             UnitDictionaryListScene::NUM_FONT_IMAGE, true);
            if (number) cache->setBitmapLabelEx(key, "lvnum_label", number);
        }
        setNoIcon(LIST_LAYER, at.x, at.y, frame.size.width, frame.size.height, plate, number);
        if (plate) plate->setVisible(numbered);
        if (number) number->setVisible(numbered);
    }
    placeRemoveButton();
    sizeScrollArea();
}

void ArmDictionaryListScene::placeRemoveButton() {
    const bool filtered = UserArmsDictSortInfo::shared()->isFilterUse();
    SpriteButton* button = nullptr;
    if (filtered) {
        const Vec2 at = cellOrigin(static_cast<int>(_entries.size()));
        const Rect frame = frameRect();
        Size size;
        if (SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName("btn_square_sub1.png"))
            size = f->getOriginalSize();
        button = GraphicUtils::drawFilterRemoveSpBtn(this, LIST_LAYER, REMOVE_TAG,
                                                     at.x + (frame.size.width - size.width) / 2,
                                                     at.y + (frame.size.height - size.height) / 2, kListGroup,
                                                     "filterRemove");
    } else {
        button = getUICacheList()->getSpriteButton(kListGroup, "filterRemove");
    }
    if (button) {
        button->setIsVisible(filtered);
        button->setIsEnable(filtered);
    }
}

void ArmDictionaryListScene::sizeScrollArea() {
    const int cells = static_cast<int>(_entries.size()) + (UserArmsDictSortInfo::shared()->isFilterUse() ? 1 : 0);
    const int rows = (cells + COLUMNS - 1) / COLUMNS;
    const Rect area = rectOf(getCacheLayout("scroll_area"));
    _contentHeight = frameRect().origin.y - area.origin.y + static_cast<float>(rows) * pitchSize().height - 8;
    GameLayer* list = getLayer(LIST_LAYER);
    GameLayer* bar = getLayer(BUTTON_LAYER);
    if (!list || !bar) return;
    LayerScrollCreater::CreateScroll(list, bar, area, rectOf(getCacheLayout("scroll_bar")),
                                     rectOf(getCacheLayout("clip_area")), static_cast<int>(_contentHeight));
    if (ScrollBar* scrollBar = list->getScrollBar())
        scrollBar->setTouchEnabled(_drawComplete && _contentHeight > area.size.height);
}

void ArmDictionaryListScene::updateSortFilterBtn() {
    UICacheList* cache = getUICacheList();
    SpriteButton* plain = cache->getSpriteButton(kButtonGroup, "default");
    SpriteButton* used = cache->getSpriteButton(kButtonGroup, "used");
    if (!plain) {
        plain = SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, kSortButtonX, kSortButtonY, SORT_TAG,
                                                        "btn_square_sub1.png", "btn_square_sub_label_sortfilter.png",
                                                        "btn_square_sub2.png", "btn_square_sub_label_sortfilter.png");
        if (plain) cache->setSpriteButton(kButtonGroup, "default", plain);
    }
    if (!used) {
        used = SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, kSortButtonX, kSortButtonY, SORT_USED_TAG,
                                                       "btn_square_sub_red1.png", "btn_square_sub_label_filteruse.png",
                                                       "btn_square_sub2.png", "btn_square_sub_label_filteruse.png");
        if (used) cache->setSpriteButton(kButtonGroup, "used", used);
    }
    const bool filtered = UserArmsDictSortInfo::shared()->isFilterUse();
    if (plain) {
        plain->setIsVisible(!filtered);
        plain->setIsEnable(!filtered);
    }
    if (used) {
        used->setIsVisible(filtered);
        used->setIsEnable(filtered);
    }
}

void ArmDictionaryListScene::redrawUnitList() {
    updateSortFilterBtn();
    if (GameLayer* list = getLayer(LIST_LAYER)) list->setScrollPosition(Vec2(0, 0));
    UICacheList* cache = getUICacheList();
    for (const std::string& key : _drawnKeys) cache->setIsVisible(key, false);
    _drawnKeys.clear();
    createArmDictList();
    _drawComplete = false;
    drawArmDictionary(0, REDRAW_FIRST);
    _upIndex = -DRAW_STEP;
    _downIndex = REDRAW_FIRST;
    _windowStart = -1;
}

// ---------------------------------------------------------------- the visible window

int ArmDictionaryListScene::getUnitDispIndex() const {
    GameLayer* list = getLayer(LIST_LAYER);
    ScrollBar* bar = list ? list->getScrollBar() : nullptr;
    if (!bar) return 0;
    return UnitDictionaryListScene::visibleWindowStart(bar->getNowValue(), bar->getMinValue(), pitchSize().height);
}

void ArmDictionaryListScene::updateUnitVisible(bool force) {
    const int start = getUnitDispIndex();
    if (!force && start == _windowStart) return;
    const int size = static_cast<int>(_entries.size());
    for (int i = 0; i < size; ++i) {
        const std::string key = getUnitCacheKey(_entries.at(static_cast<size_t>(i))->getArmsID());
        const bool visible = getUnitVisibleFlg(start, i);
        for (const char* name : {"thum_sprite", "secret_sprite"})
            if (GameSprite* sprite = getCacheSprite(key, name)) sprite->setVisible(visible);
    }
    _windowStart = start;
}

// ---------------------------------------------------------------- stages

void ArmDictionaryListScene::initialize() {
    GameUtils::groupBindCpk("weapon");
    loadSpriteFrame("unit.plist", "unit.png");
    clearWorkLayer();
    setBaseLayer();
    setMask("unit_dict_mask", 1, 100);
    loadLayout(UnitDictionaryListScene::LAYOUT_BASE);
    const Rect window = rectOf(getCacheLayout("unit_list_window"));
    loadLayout(UnitDictionaryListScene::LAYOUT_LIST, window.origin.x, window.origin.y);
    const Rect offset = rectOf(getCacheLayout("unit_thum_offset"));
    loadLayout(UnitDictionaryListScene::LAYOUT_THUM, offset.origin.x, offset.origin.y);
    _drawComplete = false;
    updateSortFilterBtn();
    createArmDictList();
    drawArmDictionary(0, FIRST_DRAW);
    _upIndex = -DRAW_STEP;
    _downIndex = FIRST_DRAW;
    _initDone = true;
}

void ArmDictionaryListScene::initSubHeader() {
    setSubHeaderUp(TextManager::shared()->getText("LIBRARY_ARMS_DICTIONARY_TITLE"));
}

void ArmDictionaryListScene::updateEvent() {
    if (!_initDone) return;
    if (!_drawComplete) {
        drawArmDictionary(_downIndex, DRAW_STEP);
        _downIndex += DRAW_STEP;
        if (_downIndex > static_cast<int>(_entries.size())) {
            _drawComplete = true;
            sizeScrollArea();
        }
        updateUnitVisible(true);
        return;
    }
    updateUnitVisible(false);
}

void ArmDictionaryListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    UserArmsDictSortInfo::shared()->getFlgWithSceneID(SCENE_ID);
    if (_returnedFromDialog) {
        _returnedFromDialog = false;
        redrawUnitList();
        slideInWorkLayer();
        return;
    }
    if (!_initDone) return;
    for (int layer = 2; layer <= BUTTON_LAYER; ++layer)
        if (GameLayer* l = getLayer(layer)) l->setVisible(true);
    slideInSubHeader();
    slideInWorkLayer();
}

// ---------------------------------------------------------------- touches

void ArmDictionaryListScene::pushSortFilterScene(int firstHiddenLayer, int baseLayer) {
    playOkSe();
    RefPtr<ArmDictSortScene> dialog(new ArmDictSortScene());
    dialog->setParam(firstHiddenLayer, baseLayer, SCENE_ID);
    for (int layer = firstHiddenLayer; layer <= baseLayer; ++layer) slideOutWorkLayer(layer);
    slideOutSubHeader();
    pushScene(dialog.get());
    _returnedFromDialog = true;
}

ArmDescriptionScene* ArmDictionaryListScene::createArmPage(int index) const {
    if (index < 0 || index >= static_cast<int>(_entries.size())) return nullptr;
    ArmsMst* arms = _entries.at(static_cast<size_t>(index));
    if (!isShown(arms, getDictSwitchText(), heroineOpen())) return nullptr;
    auto* page = new ArmDescriptionScene();
    page->setParams(_entries, arms);
    page->setUseLayer(PAGE_LAYER);
    return page;
}

void ArmDictionaryListScene::touchArmThum(int index) {
    RefPtr<ArmDescriptionScene> page(createArmPage(index));
    if (!page) return;
    playOkSe();
    pushScene(page.get(), true);
}

void ArmDictionaryListScene::touchRemoveFilter() {
    playOkSe();
    UserArmsDictSortInfo::shared()->selectAllFilter(SCENE_ID);
    updateSortFilterBtn();
    redrawUnitList();
}

void ArmDictionaryListScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    if (!touch) return;
    if (isTouchTag(touch, BUTTON_LAYER, SORT_TAG) || isTouchTag(touch, BUTTON_LAYER, SORT_USED_TAG)) {
        pushSortFilterScene(LIST_LAYER, BUTTON_LAYER);
        return;
    }
    if (!GameUtils::isTouchRect(touch, rectOf(getCacheLayout("scroll_area")))) return;
    const int size = static_cast<int>(_entries.size());
    for (int i = 0; i < size; ++i) {
        if (!isTouchTag(touch, LIST_LAYER, THUMB_TAG + i)) continue;
        touchArmThum(i);
        break;
    }
    if (UserArmsDictSortInfo::shared()->isFilterUse() && isTouchTag(touch, LIST_LAYER, REMOVE_TAG))
        touchRemoveFilter();
}
