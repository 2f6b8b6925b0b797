#include "item/UnitDictionaryListScene.h"

#include <algorithm>
#include <cmath>

#include "common/CommonUtils.h"
#include "constants/LayoutPaths.h"
#include "core/Touch.h"
#include "item/UnitDescriptionScene.h"
#include "player/UnitSortInfo.h"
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

int statusValue(const UnitMst* unit, int which) {
    switch (which) {
    case 0: return unit->getHpMax();
    case 1: return unit->getAtkMax();
    case 2: return unit->getDefMax();
    default: return unit->getMdefMax();
    }
}

}  // namespace

// ---------------------------------------------------------------- the sort record

bool unitDictSortStruct::asc(const unitDictSortStruct& a, const unitDictSortStruct& b) {
    if (a.sortValue != b.sortValue) return a.sortValue < b.sortValue;
    if (a.libraryNo != b.libraryNo) return a.libraryNo < b.libraryNo;
    return a.dictBit < b.dictBit;
}

bool unitDictSortStruct::desc(const unitDictSortStruct& a, const unitDictSortStruct& b) {
    if (a.sortValue != b.sortValue) return a.sortValue > b.sortValue;
    if (a.libraryNo != b.libraryNo) return a.libraryNo > b.libraryNo;
    return a.dictBit < b.dictBit;
}

// ---------------------------------------------------------------- the list screen

// Scenes autorelease themselves when built.
UnitDictionaryListScene::UnitDictionaryListScene() {
    setName("UnitDictionaryListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
    UserUnitDictionaryList* images = UserUnitDictionaryList::shared();
    images->unitImgTypeLoad();
    images->unitCacheClearOff();
}

UnitDictionaryListScene::~UnitDictionaryListScene() = default;

std::string UnitDictionaryListScene::getUnitCacheKey(const UnitMst* unit) {
    return unit ? "unit" + std::to_string(unit->getUnitID()) : std::string();
}

std::string UnitDictionaryListScene::getDictSwitchText() {
    UserSwitchInfo* info = UserSwitchInfoList::shared()->getObject(DICT_SWITCH_ID);
    return info ? info->getValue() : std::string();
}

bool UnitDictionaryListScene::isObtained(const UnitMst* unit, const std::string& switchText) {
    return unit && !switchText.empty() && CommonUtils::getSwitchInfoBitFlag(switchText, unit->getDictionaryBit());
}

int UnitDictionaryListScene::sexFilterBit(int sex) {
    if (sex == 1) return 27;
    if (sex == 2) return 28;
    return 29;
}

bool UnitDictionaryListScene::isUnitHidden(const UnitMst* unit, const SortInfoBase::FilterState& filter,
                                           bool obtained) {
    for (int k = 0; k < 8; ++k) {
        const int element = k == 6 ? 0 : k + 1;
        if (bitOn(filter, UserUnitDictSortInfo::getBitElem(k)) && unit->getElement() == element) return true;
    }
    for (int l = 0; l < 7; ++l)
        if (bitOn(filter, UserUnitDictSortInfo::getBitRare(l)) && unit->getRare() == l + 1) return true;
    static const int kKindBits[4][2] = {{13, 0}, {14, 2}, {15, 1}, {16, 3}};
    for (const auto& pair : kKindBits)
        if (bitOn(filter, pair[0]) && unit->getKind() == pair[1]) return true;
    if (bitOn(filter, sexFilterBit(unit->getSex()))) return true;
    if (bitOn(filter, BIT_OBTAINED) && obtained) return true;
    if (bitOn(filter, BIT_NOT_OBTAINED) && !obtained) return true;
    return false;
}

std::vector<UnitMst*> UnitDictionaryListScene::filterUnitList(const std::vector<UnitMst*>& list) const {
    const SortInfoBase::FilterState filter = UserUnitDictSortInfo::shared()->getFilterState();
    const std::string switchText = getDictSwitchText();
    std::vector<UnitMst*> kept;
    for (UnitMst* unit : list)
        if (unit && !isUnitHidden(unit, filter, isObtained(unit, switchText))) kept.push_back(unit);
    return kept;
}

int UnitDictionaryListScene::getSortUnitValue(int sortState, const UnitMst* unit) {
    if (!unit) return 0;
    switch (sortState) {
    case 0: return unit->getDispOrder();
    case 1: return unit->getUnitID() / 10;
    case 2: return unit->getRare();
    case 3: return unit->getElement() == 0 ? 7 : unit->getElement();
    case 4: case 5: case 6: case 7: return statusValue(unit, sortState - 4);
    default: return 0;
    }
}

std::vector<UnitMst*> UnitDictionaryListScene::sortUnitList(const std::vector<UnitMst*>& list) const {
    UserUnitDictSortInfo* sort = UserUnitDictSortInfo::shared();
    const int state = sort->getSortState();
    const int order = sort->getOrderFlg();
    if (order != 0 && order != 1) return list;
    std::vector<unitDictSortStruct> records;
    records.reserve(list.size());
    for (UnitMst* unit : list)
        records.push_back({getSortUnitValue(state, unit), unit->getDispOrder(), unit->getDictionaryBit(), unit});
    std::stable_sort(records.begin(), records.end(), order == 1 ? unitDictSortStruct::desc : unitDictSortStruct::asc);
    std::vector<UnitMst*> sorted;
    sorted.reserve(records.size());
    for (const unitDictSortStruct& r : records) sorted.push_back(r.unit);
    return sorted;
}

void UnitDictionaryListScene::createUnitDictList() {
    UnitMstList* units = UnitMstList::shared();
    std::vector<UnitMst*> listed;
    for (int id : units->getAllKeys()) {
        UnitMst* unit = units->getObject(id);
        if (unit && unit->getDictionaryFlag() != 0) listed.push_back(unit);
    }
    _entries.clear();
    for (UnitMst* unit : sortUnitList(filterUnitList(listed))) _entries.pushBack(unit);
}

// ---------------------------------------------------------------- drawing

Rect UnitDictionaryListScene::frameRect() const { return rectOf(getCacheLayout("unit_thum_frame")); }

Size UnitDictionaryListScene::pitchSize() const { return rectOf(getCacheLayout("unit_thum_offset")).size; }

Vec2 UnitDictionaryListScene::cellOrigin(int index) const {
    const Rect frame = frameRect();
    const Size pitch = pitchSize();
    return Vec2(frame.origin.x + static_cast<float>(index % COLUMNS) * pitch.width,
                frame.origin.y + static_cast<float>(index / COLUMNS) * pitch.height);
}

void UnitDictionaryListScene::drawStatusLabel(const std::string& key, const std::string& name, int value, float x,
                                              float y, bool visible) {
    UICacheList* cache = getUICacheList();
    BitmapLabelEx* label = cache->getBitmapLabelEx(key, name);
    if (!label) {
        label = BitmapLabelEx::createV3(LIST_LAYER, kIconZ, x, y, std::to_string(value), kNumScale, NUM_FONT,
                                        NUM_FONT_IMAGE, Vec2(0.5f, 0.5f), true);
        if (!label) return;
        cache->setBitmapLabelEx(key, name, label);
    } else {
        label->setPositionUI(Vec2(x, y));
    }
    label->setVisible(visible);
}

void UnitDictionaryListScene::setNoIcon(int, float x, float y, float width, float height, GameSprite* plate,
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

void UnitDictionaryListScene::drawUnitDictionary(int start, int count) {
    const int size = static_cast<int>(_entries.size());
    const int sortState = UserUnitDictSortInfo::shared()->getSortState();
    const std::string switchText = getDictSwitchText();
    const Rect frame = frameRect();
    UICacheList* cache = getUICacheList();
    for (int i = std::max(start, 0); i < start + count && i < size; ++i) {
        UnitMst* unit = _entries.at(static_cast<size_t>(i));
        const std::string key = getUnitCacheKey(unit);
        _drawnKeys.push_back(key);
        cache->setIsVisible(key, true);
        const Vec2 at = cellOrigin(i);
        const bool obtained = isObtained(unit, switchText);
        if (obtained) {
            GraphicUtils::SpriteList thumb =
                GraphicUtils::drawUnitThumbnail(this, LIST_LAYER, at.x, at.y, THUMB_TAG + i, key, unit);
            // The unit image is the picture over the cell's base.
            if (thumb.size() >= 2 && thumb[1] && !getCacheSprite(key, "thum")) setCacheSprite(key, "thum", thumb[1]);
        } else {
            GraphicUtils::drawSecretThumbnail(this, LIST_LAYER, at.x, at.y, -1, -1, 0, key, 0);
        }
        GraphicUtils::setRareIcon(this, key, LIST_LAYER, kIconZ, unit->getRare(), at.x, at.y, frame.size.width,
                                  frame.size.height, sortState == 2 && obtained);
        for (int s = 0; s < 4; ++s)
            drawStatusLabel(key, kStatusNames[s], statusValue(unit, s), at.x + frame.size.width / 2,
                            at.y + frame.size.height, obtained && sortState == 4 + s);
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
            number = BitmapLabelEx::createV3(LIST_LAYER, kIconZ, at.x, at.y, std::to_string(unit->getDispOrder()),
                                             kNumScale, NUM_FONT, NUM_FONT_IMAGE, true);
            if (number) cache->setBitmapLabelEx(key, "lvnum_label", number);
        }
        setNoIcon(LIST_LAYER, at.x, at.y, frame.size.width, frame.size.height, plate, number);
        if (plate) plate->setVisible(numbered);
        if (number) number->setVisible(numbered);
    }
    placeRemoveButton();
    sizeScrollArea();
}

void UnitDictionaryListScene::placeRemoveButton() {
    const bool filtered = UserUnitDictSortInfo::shared()->isFilterUse();
    SpriteButton* button = nullptr;
    if (filtered) {
        const Vec2 at = cellOrigin(static_cast<int>(_entries.size()));
        const Rect frame = frameRect();
        // Centred in the cell frame.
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

void UnitDictionaryListScene::sizeScrollArea() {
    const int cells = static_cast<int>(_entries.size()) + (UserUnitDictSortInfo::shared()->isFilterUse() ? 1 : 0);
    const int rows = (cells + COLUMNS - 1) / COLUMNS;
    const Rect area = rectOf(getCacheLayout("scroll_area"));
    _contentHeight = frameRect().origin.y - area.origin.y + static_cast<float>(rows) * pitchSize().height - 8;
    GameLayer* list = getLayer(LIST_LAYER);
    GameLayer* bar = getLayer(BUTTON_LAYER);
    if (!list || !bar) return;
    LayerScrollCreater::CreateScroll(list, bar, area, rectOf(getCacheLayout("scroll_bar")),
                                     rectOf(getCacheLayout("clip_area")), static_cast<int>(_contentHeight));
    _scrollMade = true;
    if (ScrollBar* scrollBar = list->getScrollBar())
        scrollBar->setTouchEnabled(_drawComplete && _contentHeight > area.size.height);
}

void UnitDictionaryListScene::updateSortFilterBtn() {
    UICacheList* cache = getUICacheList();
    SpriteButton* plain = cache->getSpriteButton(kButtonGroup, "default");
    SpriteButton* used = cache->getSpriteButton(kButtonGroup, "used");
    if (!plain) {
        plain = SpriteButton::createWithSpriteFrameName(
            BUTTON_LAYER, kSortButtonX, kSortButtonY, SORT_TAG, "btn_square_sub1.png", "btn_square_sub_label_sortfilter.png",
            "btn_square_sub2.png", "btn_square_sub_label_sortfilter.png");
        if (plain) cache->setSpriteButton(kButtonGroup, "default", plain);
    }
    if (!used) {
        used = SpriteButton::createWithSpriteFrameName(
            BUTTON_LAYER, kSortButtonX, kSortButtonY, SORT_USED_TAG, "btn_square_sub_red1.png", "btn_square_sub_label_filteruse.png",
            "btn_square_sub2.png", "btn_square_sub_label_filteruse.png");
        if (used) cache->setSpriteButton(kButtonGroup, "used", used);
    }
    const bool filtered = UserUnitDictSortInfo::shared()->isFilterUse();
    if (plain) {
        plain->setIsVisible(!filtered);
        plain->setIsEnable(!filtered);
    }
    if (used) {
        used->setIsVisible(filtered);
        used->setIsEnable(filtered);
    }
}

void UnitDictionaryListScene::redrawUnitList() {
    updateSortFilterBtn();
    if (GameLayer* list = getLayer(LIST_LAYER)) list->setScrollPosition(Vec2(0, 0));
    UICacheList* cache = getUICacheList();
    for (const std::string& key : _drawnKeys) cache->setIsVisible(key, false);
    _drawnKeys.clear();
    createUnitDictList();
    _drawComplete = false;
    drawUnitDictionary(0, REDRAW_FIRST);
    _upIndex = -DRAW_STEP;
    _downIndex = REDRAW_FIRST;
    _windowStart = -1;
}

// ---------------------------------------------------------------- the visible window

int UnitDictionaryListScene::visibleWindowStart(float scroll, float minimum, float pitchHeight) {
    if (pitchHeight <= 0) return 0;
    const int rows = static_cast<int>(std::floor((scroll - minimum) / pitchHeight));
    return std::max(0, rows * COLUMNS - COLUMNS);
}

int UnitDictionaryListScene::getUnitDispIndex() const {
    GameLayer* list = getLayer(LIST_LAYER);
    ScrollBar* bar = list ? list->getScrollBar() : nullptr;
    if (!bar) return 0;
    return visibleWindowStart(bar->getNowValue(), bar->getMinValue(), pitchSize().height);
}

void UnitDictionaryListScene::updateUnitVisible(bool force) {
    const int start = getUnitDispIndex();
    if (!force && start == _windowStart) return;
    const int size = static_cast<int>(_entries.size());
    for (int i = 0; i < size; ++i) {
        const std::string key = getUnitCacheKey(_entries.at(static_cast<size_t>(i)));
        const bool visible = getUnitVisibleFlg(start, i);
        // The thumbnail's picture, or the secret picture of a secret entry.
        for (const char* name : {"thum", "secret_sprite"})
            if (GameSprite* sprite = getCacheSprite(key, name)) sprite->setVisible(visible);
    }
    _windowStart = start;
}

// ---------------------------------------------------------------- stages

void UnitDictionaryListScene::initialize() {
    GameUtils::groupBindCpk("unit");
    loadSpriteFrame("unit.plist", "unit.png");
    clearWorkLayer();
    setBaseLayer();
    setMask("unit_dict_mask", 1, 100);
    loadLayout(LAYOUT_BASE);
    const Rect window = rectOf(getCacheLayout("unit_list_window"));
    loadLayout(LAYOUT_LIST, window.origin.x, window.origin.y);
    const Rect offset = rectOf(getCacheLayout("unit_thum_offset"));
    loadLayout(LAYOUT_THUM, offset.origin.x, offset.origin.y);
    _drawComplete = false;
    updateSortFilterBtn();
    createUnitDictList();
    drawUnitDictionary(0, FIRST_DRAW);
    _upIndex = -DRAW_STEP;
    _downIndex = FIRST_DRAW;
    _initDone = true;
}

void UnitDictionaryListScene::initSubHeader() {
    setSubHeaderUp(TextManager::shared()->getText("LIBRARY_UNIT_DICTIONARY_TITLE"));
}

void UnitDictionaryListScene::updateEvent() {
    if (!_initDone) return;
    if (!_drawComplete) {
        // The upward cursor starts at the top, so only the downward one draws.
        drawUnitDictionary(_downIndex, DRAW_STEP);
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

void UnitDictionaryListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    UserUnitDictSortInfo::shared()->getFlgWithSceneID(SCENE_ID);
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

void UnitDictionaryListScene::pushSortFilterScene(int firstHiddenLayer, int baseLayer) {
    playOkSe();
    RefPtr<UnitDictSortScene> dialog(new UnitDictSortScene());
    dialog->setParam(firstHiddenLayer, baseLayer, SCENE_ID);
    // Only the grid's layers: the dialog draws on the layers above them.
    for (int layer = firstHiddenLayer; layer <= baseLayer; ++layer) slideOutWorkLayer(layer);
    slideOutSubHeader();
    pushScene(dialog.get());
    _returnedFromDialog = true;
}

UnitDescriptionScene* UnitDictionaryListScene::createUnitPage(int index) const {
    if (index < 0 || index >= static_cast<int>(_entries.size())) return nullptr;
    UnitMst* unit = _entries.at(static_cast<size_t>(index));
    // The switch is read again: the player may have obtained the unit meanwhile.
    if (!isObtained(unit, getDictSwitchText())) return nullptr;
    auto* page = new UnitDescriptionScene();
    page->setParams(_entries, unit);
    page->setUseLayer(PAGE_LAYER);
    return page;
}

void UnitDictionaryListScene::touchUnitThum(int index) {
    RefPtr<UnitDescriptionScene> page(createUnitPage(index));
    if (!page) return;
    playOkSe();
    pushScene(page.get(), true);
}

void UnitDictionaryListScene::touchRemoveFilter() {
    playOkSe();
    UserUnitDictSortInfo::shared()->selectAllFilter(SCENE_ID);
    updateSortFilterBtn();
    redrawUnitList();
}

void UnitDictionaryListScene::onTouchEnded2(Touch* touch, Event* event) {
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
        touchUnitThum(i);
        break;
    }
    if (UserUnitDictSortInfo::shared()->isFilterUse() && isTouchTag(touch, LIST_LAYER, REMOVE_TAG))
        touchRemoveFilter();
}

// ---------------------------------------------------------------- the dialog

UnitDictSortScene::UnitDictSortScene() {
    setName("UnitDictSortScene");
    setMySceneID(SCENE_ID);
}

SortInfoBase* UnitDictSortScene::store() const { return UserUnitDictSortInfo::shared(); }

const DictSortSceneBase::Row& UnitDictSortScene::row() const { return unitRow(); }

const DictSortSceneBase::Row& UnitDictSortScene::unitRow() {
    static const Row row = [] {
        Row r;
        r.layouts = {LAYOUT_SORT_FILTER_BASE, LAYOUT_UNIT_DICT_SORT, LAYOUT_UNIT_DICT_FILTER};
        r.title = "LIBRARY_UNIT_DICTIONARY_TITLE";
        const char* const labels[SORT_COUNT] = {
            "sort_btn_large_label_librarynumber.png", "sort_btn_large_label_evo.png",
            "sort_btn_large_label_rare.png",          "sort_btn_large_label_element.png",
            "sort_btn_large_label_hp.png",            "sort_btn_large_label_attack.png",
            "sort_btn_large_label_defense.png",       "sort_btn_large_label_mdefense.png"};
        for (int i = 0; i < SORT_COUNT; ++i) r.sorts.push_back({SORT_TAG_FIRST + i, i, labels[i], ""});
        r.firstDescendingState = 4;
        for (int i = 0; i < 7; ++i)
            r.filters.push_back({10200 + i, i + 1, "element_btn", i, "attribute_mark_" + std::to_string(i + 1) + ".png",
                                 Shape::Square});
        for (int i = 0; i < 5; ++i)
            r.filters.push_back(
                {10210 + i, 8 + i, "rare_btn", i, "sort_star_" + std::to_string(i + 1) + ".png", Shape::Middle});
        r.filters.push_back({10240, 13, "general_btn", -1, "sort_btn_large_label_common.png", Shape::Large});
        r.filters.push_back({10241, 14, "evo_btn", -1, "sort_btn_large_label_evo.png", Shape::Large});
        r.filters.push_back({10242, 15, "reinforce_btn", -1, "sort_btn_large_label_powerup.png", Shape::Large});
        r.filters.push_back({10243, 16, "sell_btn", -1, "sort_btn_large_label_sale.png", Shape::Large});
        r.filters.push_back({10220, 27, "sex_0_btn", -1, "sort_btn_large_label_male.png", Shape::Large});
        r.filters.push_back({10221, 28, "sex_1_btn", -1, "sort_btn_large_label_female.png", Shape::Large});
        r.filters.push_back({10222, 29, "sex_2_btn", -1, "sort_btn_large_label_otherwise.png", Shape::Large});
        r.filters.push_back({10269, 43, "obtain_btn", -1, "sort_btn_large_label_gotten.png", Shape::Large});
        r.filters.push_back({10270, 44, "not_obtain_btn", -1, "sort_btn_large_label_notgotten.png", Shape::Large});
        r.exclusivePairs = {{10269, 10270}};
        r.captions = {{"filter_label_attribute.png", "element_cap"},
                      {"filter_label_rarity.png", "rare_cap"},
                      {"filter_label_unit_type.png", "type_cap"},
                      {"filter_label_sex.png", "sex_cap"},
                      {"filter_label_gotten.png", "obtain_cap"}};
        return r;
    }();
    return row;
}
