/*
 * Draws a grid of dictionary entries in passes and keeps each entry's sprites and labels in a
 * named cache group, so that a redraw reuses them. initialize loads the layouts, has the subclass
 * build its list and draws the first pass; updateEvent then adds a few cells a frame and
 * afterwards only switches pictures as the list scrolls. The subclass supplies the Row of
 * settings, the filter store and the content of a cell, while this code handles positions, scroll
 * size, buttons and touch dispatch. Opening the sort dialog sets a flag that onSceneVisible
 * answers with a full redraw. Positions come from cached layout controls, so the layouts have to
 * be loaded before anything is placed.
 */
#include "item/DictionaryListBaseScene.h"

#include <algorithm>
#include <cmath>

#include "scene/FooterFit.h"
#include "core/Touch.h"
#include "item/DictSortScenes.h"
#include "master/ItemMst.h"
#include "player/SortInfoBase.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/LayoutCheck.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/TextManager.h"
#include "ui/UICacheList.h"
#include "texture/SpriteFrame.h"
#include "texture/SpriteFrameCache.h"

using namespace engine;

namespace {

// Figures, number plates and rarity icons share this depth, above the names.
constexpr int kIconZ = 100;
constexpr int kNameZ = 10;
constexpr int kNameAlign = 5;
constexpr float kNumScale = 0.7f;
constexpr float kPlateRise = 9;
constexpr float kSortButtonX = 548;
constexpr float kSortButtonY = 170;
constexpr const char* kButtonGroup = "sort_filter_btn";
const Color3B kNameColour(255, 255, 255);

// A control missing from the layout gives a default rectangle instead of a null read, which is why
// callers such as visibleWindowStart guard against a pitch of 0.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

}  // namespace

// ---------------------------------------------------------------- cells

Rect DictionaryListBaseScene::frameRect() const { return rectOf(getCacheLayout(row().thumFrame)); }

// One control serves twice: its size is the step between cells here, and its origin places the
// cell layout in initialize.
Size DictionaryListBaseScene::pitchSize() const { return rectOf(getCacheLayout(row().thumOffset)).size; }

// The list ends at the footer's top, so that on the short design its last
// rows scroll into sight above the footer instead of under it.
Rect DictionaryListBaseScene::aboveFooter(Rect rect) {
    return endAtFooter(rect);
}

// Cells fill row by row: index 7 is column 2 of row 1, so it stands two pitch widths right of the
// first frame and one pitch height further down. The index may equal the entry count, which is how
// the release cell finds its place after the last entry.
Vec2 DictionaryListBaseScene::cellOrigin(int index) const {
    const Rect frame = frameRect();
    const Size pitch = pitchSize();
    return Vec2(frame.origin.x + static_cast<float>(index % COLUMNS) * pitch.width,
                frame.origin.y + static_cast<float>(index / COLUMNS) * pitch.height);
}

// The value is turned into text only when the label is created. A label already cached under the
// same key and name is just moved and shown or hidden, so a different figure of the same entry
// needs a name of its own.
void DictionaryListBaseScene::drawStatusLabel(const std::string& key, const std::string& name, int value, float x,
                                              float y, bool visible) {
    UICacheList* cache = getUICacheList();
    BitmapLabelEx* label = cache->getBitmapLabelEx(key, name);
    if (!label) {
        label = BitmapLabelEx::createV3(LIST_LAYER, kIconZ, x, y, std::to_string(value), kNumScale, NUM_FONT,
                                        NUM_FONT_IMAGE, Vec2(0.5f, 0.5f), true);
        // Nothing is cached after a failed creation, so the next draw of this cell tries again.
        if (!label) return;
        cache->setBitmapLabelEx(key, name, label);
    } else {
        label->setPositionUI(Vec2(x, y));
    }
    // A sorted-by figure is centred on its thumbnail's lower edge.
    label->addLayoutMarks(layout_marks::ON_PURPOSE);
    label->setVisible(visible);
}

// Centres plate and number as one pair in the frame, using their scaled widths. With a frame 100
// wide, a plate of 40 and a number of 60, the scaled widths are 28 and 42, so the plate starts at
// x + 15 and the number at x + 43.
void DictionaryListBaseScene::setNoIcon(int, float x, float y, float width, float height, GameSprite* plate,
                                        BitmapLabelEx* number) {
    // The left edge depends on both widths, so neither piece is moved while the other is missing.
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

// The position given at creation is provisional. setNoIcon places new and cached pieces alike, so
// an entry that a new sort moves to another cell takes its plate and number along.
void DictionaryListBaseScene::drawNumberPlate(const std::string& key, int value, const Vec2& at, bool visible) {
    UICacheList* cache = getUICacheList();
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
        number = BitmapLabelEx::createV3(LIST_LAYER, kIconZ, at.x, at.y, std::to_string(value), kNumScale, NUM_FONT,
                                         NUM_FONT_IMAGE, true);
        if (number) cache->setBitmapLabelEx(key, "lvnum_label", number);
    }
    const Rect frame = frameRect();
    setNoIcon(LIST_LAYER, at.x, at.y, frame.size.width, frame.size.height, plate, number);
    // The book's number stands on its thumbnail's lower edge.
    if (number) number->addLayoutMarks(layout_marks::ON_PURPOSE);
    if (plate) plate->setVisible(visible);
    if (number) number->setVisible(visible);
}

// A cached label is only moved and shown, and its text stays as first drawn. A key therefore has
// to stand for the same record across redraws.
void DictionaryListBaseScene::drawItemName(float x, float y, float width, float height, int fontSize,
                                           const std::string& key, const std::string& name) {
    UICacheList* cache = getUICacheList();
    if (StringLabelList* label = cache->getStringLabelList(key, "name")) {
        label->setPosition(x, y);
        label->setVisible(true);
        return;
    }
    if (StringLabelList* label = GraphicUtils::drawString(LIST_LAYER, name, x, y, width, height, kNameColour,
                                                          kNameAlign, fontSize, 0, false, true, kNameZ))
        cache->setStringLabelList(key, "name", label);
}

// The record must not be null even for a secret cell, because its rarity is read in both cases and
// only the last argument hides the icon.
void DictionaryListBaseScene::drawItemCell(int index, const Vec2& at, const std::string& key,
                                           const ItemBaseMst* record, bool shown) {
    const Rect frame = frameRect();
    if (shown) {
        // The tag carries the entry's index; onTouchEnded2 looks for THUMB_TAG + i to find which
        // entry was touched.
        GraphicUtils::drawItemThumbnail(this, LIST_LAYER, 0, at.x, at.y, -1, -1, THUMB_TAG + index, key, record);
        // The name control lies in the first cell; other cells move it by their offset.
        if (const LayoutCache* control = getCacheLayout("item_thum_name_label")) {
            // With the control at x 30, the first frame at 20 and this cell at 320, the name goes
            // to 330. The control's id field is passed on as the font size.
            const Rect& r = control->rect;
            drawItemName(r.origin.x + at.x - frame.origin.x, r.origin.y + at.y - frame.origin.y, r.size.width,
                         r.size.height, control->id, key, record->getAbbrName());
        }
    } else {
        GraphicUtils::drawSecretThumbnail(this, LIST_LAYER, at.x, at.y, -1, -1, 0, key, 0);
        // The entry may have been drawn as shown earlier, and its cached name would otherwise stay
        // visible over the secret picture.
        if (StringLabelList* label = getUICacheList()->getStringLabelList(key, "name")) label->setVisible(false);
    }
    GraphicUtils::setRareIcon(this, key, LIST_LAYER, kIconZ, record->getRare(), at.x, at.y, frame.size.width,
                              frame.size.height, shown && store()->getSortState() == 2);
}

// Draws the entries from start up to start + count, cut to the list: start 30 and count 5 with 32
// entries draws 30 and 31. A start past the end draws no cell but still refreshes the release cell
// and the scroll size.
void DictionaryListBaseScene::drawEntries(int start, int count) {
    const int size = getEntryCount();
    UICacheList* cache = getUICacheList();
    for (int i = std::max(start, 0); i < start + count && i < size; ++i) {
        const std::string key = getEntryKey(i);
        // Remembered by key so that redrawList can hide exactly these groups later.
        _drawnKeys.push_back(key);
        // The whole group is shown before the cell is drawn, since drawing then hides single
        // pieces, such as the name of a secret entry. The reverse order would bring them back.
        cache->setIsVisible(key, true);
        drawEntry(i, cellOrigin(i), key);
    }
    // Runs after each pass, even an empty one, so a filter that leaves no entries still gets its
    // release cell, at index 0.
    placeRemoveButton();
    sizeScrollArea();
}

// Puts the release button in the cell after the last entry while a filter is in use. Without a
// filter it only looks up a button made earlier, to hide it and stop its touches; there may be
// none.
void DictionaryListBaseScene::placeRemoveButton() {
    const Row& r = row();
    const bool filtered = store()->isFilterUse();
    SpriteButton* button = nullptr;
    if (filtered) {
        const Vec2 at = cellOrigin(getEntryCount());
        const Rect frame = frameRect();
        // Centred in the cell frame.
        Size size;
        // If the sprite frame is not found the size keeps its default, and the button is still
        // drawn.
        if (SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName("btn_square_sub1.png"))
            size = f->getOriginalSize();
        button = GraphicUtils::drawFilterRemoveSpBtn(this, LIST_LAYER, r.removeTag,
                                                     at.x + (frame.size.width - size.width) / 2,
                                                     at.y + (frame.size.height - size.height) / 2, r.removeGroup,
                                                     "filterRemove");
    } else {
        button = getUICacheList()->getSpriteButton(r.removeGroup, "filterRemove");
    }
    if (button) {
        button->setIsVisible(filtered);
        button->setIsEnable(filtered);
    }
}

// Counts the release cell as one more entry and rounds up to full rows: 12 entries under a filter
// make 13 cells and (13 + 4) / 5 = 3 rows. With the first frame 20 below the area's top and a
// pitch of 110, the content height is 20 + 330 - 8 = 342.
void DictionaryListBaseScene::sizeScrollArea() {
    const int cells = getEntryCount() + (store()->isFilterUse() ? 1 : 0);
    const int rows = (cells + COLUMNS - 1) / COLUMNS;
    const Rect area = aboveFooter(rectOf(getCacheLayout("scroll_area")));
    _contentHeight = frameRect().origin.y - area.origin.y + static_cast<float>(rows) * pitchSize().height - 8;
    GameLayer* list = getLayer(LIST_LAYER);
    GameLayer* bar = getLayer(BUTTON_LAYER);
    // The content height is already stored here, so getContentHeight answers even when a layer is
    // missing.
    if (!list || !bar) return;
    LayerScrollCreater::CreateScroll(list, bar, area, aboveFooter(rectOf(getCacheLayout("scroll_bar"))),
                                     aboveFooter(rectOf(getCacheLayout("clip_area"))),
                                     static_cast<int>(_contentHeight));
    // Dragging before every cell is drawn would show empty rows.
    if (ScrollBar* scrollBar = list->getScrollBar())
        scrollBar->setTouchEnabled(_drawComplete && _contentHeight > area.size.height);
}

// Two buttons share one spot and exactly one is active, depending on the filter. Visibility and
// touch are switched together so that the hidden one does not answer for the other. Both are
// created once and reused from the cache.
void DictionaryListBaseScene::updateSortFilterBtn() {
    const Row& r = row();
    UICacheList* cache = getUICacheList();
    SpriteButton* plain = cache->getSpriteButton(kButtonGroup, "default");
    SpriteButton* used = cache->getSpriteButton(kButtonGroup, "used");
    if (!plain) {
        plain = SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, kSortButtonX, kSortButtonY, r.sortTag,
                                                        "btn_square_sub1.png", "btn_square_sub_label_sortfilter.png",
                                                        "btn_square_sub2.png", "btn_square_sub_label_sortfilter.png");
        if (plain) cache->setSpriteButton(kButtonGroup, "default", plain);
    }
    if (!used) {
        used = SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, kSortButtonX, kSortButtonY, r.sortUsedTag,
                                                       "btn_square_sub_red1.png", "btn_square_sub_label_filteruse.png",
                                                       "btn_square_sub2.png", "btn_square_sub_label_filteruse.png");
        if (used) cache->setSpriteButton(kButtonGroup, "used", used);
    }
    const bool filtered = store()->isFilterUse();
    if (plain) {
        plain->setIsVisible(!filtered);
        plain->setIsEnable(!filtered);
    }
    if (used) {
        used->setIsVisible(filtered);
        used->setIsEnable(filtered);
    }
}

// Works from the remembered keys, not from indexes, because buildList may give each index a
// different entry. The old groups must therefore be hidden before the list is rebuilt.
void DictionaryListBaseScene::redrawList(int start) {
    UICacheList* cache = getUICacheList();
    // A hidden group keeps its sprites for the next pass; none may take a touch meanwhile.
    for (const std::string& key : _drawnKeys) {
        for (const char* name : {"thum_base_sprite", "secret_sprite"})
            if (GameSprite* sprite = getCacheSprite(key, name)) sprite->setTag(0);
        cache->setIsVisible(key, false);
    }
    _drawnKeys.clear();
    updateSortFilterBtn();
    if (GameLayer* list = getLayer(LIST_LAYER)) list->setScrollPosition(Vec2(0, 0));
    buildList();
    // Cleared before drawing, since the pass ends in sizeScrollArea, which reads it to keep the
    // scroll bar locked until the remaining cells are there.
    _drawComplete = false;
    const int first = row().redrawFirst;
    drawEntries(start, first);
    _upIndex = start - DRAW_STEP;
    // updateEvent goes on from here: a redraw from 0 with a first pass of 20 continues at entry
    // 20.
    _downIndex = start + first;
    // A window start is never negative, so -1 cannot match and the next updateUnitVisible does its
    // work.
    _windowStart = -1;
}

// ---------------------------------------------------------------- the visible window

int DictionaryListBaseScene::visibleWindowStart(float scroll, float minimum, float pitchHeight) {
    // A pitch of 0 comes from a missing layout control and would divide by zero. Otherwise the
    // window starts one row above the topmost row in sight: scroll 350 from minimum 0 with a pitch
    // of 100 is 3 rows, so it starts at 3 x 5 - 5 = 10 and covers entries 10 to 39.
    if (pitchHeight <= 0) return 0;
    const int rows = static_cast<int>(std::floor((scroll - minimum) / pitchHeight));
    return std::max(0, rows * COLUMNS - COLUMNS);
}

int DictionaryListBaseScene::getUnitDispIndex() const {
    GameLayer* list = getLayer(LIST_LAYER);
    ScrollBar* bar = list ? list->getScrollBar() : nullptr;
    // Without a layer or scroll bar the list counts as standing at its top.
    if (!bar) return 0;
    return visibleWindowStart(bar->getNowValue(), bar->getMinValue(), pitchSize().height);
}

// Switches only the pictures; names, plates and icons keep their own state. Entries not drawn yet
// have no cached sprite and are passed over.
void DictionaryListBaseScene::updateUnitVisible(bool force) {
    const char* picture = row().windowPicture;
    if (!picture) return;
    const int start = getUnitDispIndex();
    // Called each frame, so the walk through the list is skipped until the scroll position reaches
    // another row.
    if (!force && start == _windowStart) return;
    const int size = getEntryCount();
    for (int i = 0; i < size; ++i) {
        const std::string key = getEntryKey(i);
        const bool visible = getUnitVisibleFlg(start, i);
        // The thumbnail's picture, or the secret picture of a secret entry.
        for (const char* name : {picture, "secret_sprite"})
            if (GameSprite* sprite = getCacheSprite(key, name)) sprite->setVisible(visible);
    }
    _windowStart = start;
}

// ---------------------------------------------------------------- stages

void DictionaryListBaseScene::initialize() {
    // The order of the layouts matters: the list layout is placed by a window control read after
    // the base layout is loaded, and the cell layout by an offset control read after the list
    // layout.
    const Row& r = row();
    GameUtils::groupBindCpk(r.archiveGroup);
    if (r.spriteSheet) loadSpriteFrame(r.spriteSheet, r.spriteImage);
    if (r.extraSheet) loadSpriteFrame(r.extraSheet, r.extraImage);
    clearWorkLayer();
    setBaseLayer();
    setMask("dict_mask", 1, 100);
    loadLayout(r.layoutBase);
    const Rect window = rectOf(getCacheLayout(r.listWindow));
    loadLayout(r.layoutList, window.origin.x, window.origin.y);
    const Rect offset = rectOf(getCacheLayout(r.thumOffset));
    loadLayout(r.layoutThum, offset.origin.x, offset.origin.y);
    _drawComplete = false;
    updateSortFilterBtn();
    buildList();
    drawEntries(0, r.firstDraw);
    _upIndex = -DRAW_STEP;
    _downIndex = r.firstDraw;
    // Set last, because updateEvent and the reveal in onSceneVisible do nothing until the layouts
    // and the first pass exist.
    _initDone = true;
}

void DictionaryListBaseScene::initSubHeader() { setSubHeaderUp(TextManager::shared()->getText(row().title)); }

void DictionaryListBaseScene::updateEvent() {
    if (!_initDone) return;
    if (!_drawComplete) {
        // The upward cursor starts at the top, so only the downward one draws.
        drawEntries(_downIndex, DRAW_STEP);
        // The cursor must pass the count, not just reach it. With 40 entries and a first pass of
        // 30, two frames draw 30 to 39 and a third, empty one moves the cursor to 45 and completes
        // the list.
        _downIndex += DRAW_STEP;
        if (_downIndex > getEntryCount()) {
            _drawComplete = true;
            // The pass above sized the area while the list was still incomplete, so it is sized
            // again to unlock the scroll bar.
            sizeScrollArea();
        }
        // Forced, because new cells have appeared although the window start may not have moved.
        updateUnitVisible(true);
        return;
    }
    updateUnitVisible(false);
}

void DictionaryListBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    const Row& r = row();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    store()->getFlgWithSceneID(r.sceneId);
    // The dialog may have changed filter and sort, so the list is rebuilt from the top before its
    // layers slide back in. The plain reveal below is not needed then.
    if (_returnedFromDialog) {
        _returnedFromDialog = false;
        redrawList(0);
        slideInWorkLayer();
        return;
    }
    if (!_initDone || !r.revealOnVisible) return;
    for (int layer = 2; layer <= BUTTON_LAYER; ++layer)
        if (GameLayer* l = getLayer(layer)) l->setVisible(true);
    slideInSubHeader();
    slideInWorkLayer();
}

// ---------------------------------------------------------------- touches

void DictionaryListBaseScene::pushSortFilterScene(int firstHiddenLayer, int baseLayer) {
    playOkSe();
    // Created before anything slides out, so that a null dialog leaves the grid on screen and the
    // return flag unset.
    RefPtr<DictSortSceneBase> dialog(createDialog());
    if (!dialog) return;
    dialog->setParam(firstHiddenLayer, baseLayer, row().sceneId);
    // Only the grid's layers: the dialog draws on the layers above them.
    for (int layer = firstHiddenLayer; layer <= baseLayer; ++layer) slideOutWorkLayer(layer);
    slideOutSubHeader();
    pushScene(dialog.get());
    _returnedFromDialog = true;
}

// The filter is reset first, because the button, the rebuilt list and the release cell all depend
// on the store's state.
void DictionaryListBaseScene::touchRemoveFilter() {
    playOkSe();
    store()->selectAllFilter(row().sceneId);
    updateSortFilterBtn();
    redrawList(0);
}

// The base class's answer is returned unchanged, whether or not the touch also opened the dialog.
bool DictionaryListBaseScene::onTouchBegan(Touch* touch, Event* event) {
    const bool taken = GameScene::onTouchBegan(touch, event);
    const Row& r = row();
    if (touch && r.sortOnTouchBegin &&
        (isTouchTag(touch, BUTTON_LAYER, r.sortTag) || isTouchTag(touch, BUTTON_LAYER, r.sortUsedTag)))
        pushSortFilterScene(LIST_LAYER, BUTTON_LAYER);
    return taken;
}

void DictionaryListBaseScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    if (!touch) return;
    const Row& r = row();
    // The sort button is tested before the scroll area, since it sits on its own layer and need
    // not lie inside that area.
    if (!r.sortOnTouchBegin &&
        (isTouchTag(touch, BUTTON_LAYER, r.sortTag) || isTouchTag(touch, BUTTON_LAYER, r.sortUsedTag))) {
        pushSortFilterScene(LIST_LAYER, BUTTON_LAYER);
        return;
    }
    // Cells scrolled out of sight keep their tags, so a touch outside the visible area must end
    // here.
    if (!GameUtils::isTouchRect(touch, aboveFooter(rectOf(getCacheLayout("scroll_area"))))) return;
    if (store()->isFilterUse() && isTouchTag(touch, LIST_LAYER, r.removeTag)) {
        touchRemoveFilter();
        return;
    }
    const int size = getEntryCount();
    // Only cells that are drawn and not secret carry such a tag, and the first match ends the
    // search, so one touch opens at most one entry.
    for (int i = 0; i < size; ++i) {
        if (!isTouchTag(touch, LIST_LAYER, THUMB_TAG + i)) continue;
        touchEntry(i);
        break;
    }
}
