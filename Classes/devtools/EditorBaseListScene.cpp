/*
 * Keeps a list of items, filters and pages it, and turns touches into paging, filtering or
 * selection. A derived list supplies items through addListItem; setDispList then collects those
 * that pass the filter into _shownItems, clamps the page and redraws the rows. Paging and filter
 * changes go back through that same method, so the drawn rows, _pageRows and the page label stay
 * in step. Touches are matched by sprite tag, and a row's tag together with the page gives its
 * index in _shownItems. A replay request only sets flags, which updateEvent acts on later.
 */
#include "devtools/EditorBaseListScene.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "core/Touch.h"
#include "devtools/EditorTopScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCheck.h"
#include "ui/StringLabelList.h"

using engine::Color3B;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr const char* kButtonFrame = "btn_middle1.png";
constexpr const char* kArrowFrame = "anchor_arrow_side.png";
constexpr float kButtonScale = 0.8f;
constexpr float kControlY = 40;
constexpr float kArrowY = 50;
constexpr float kArrowSize = 32;
constexpr int kButtonFontSize = 28;
constexpr int kLabelFontSize = 24;
constexpr int kAlignLeftMiddle = 4;
constexpr int kAlignCentreMiddle = 5;
constexpr int kAlignCentreTop = 2;

}  // namespace

void EditorBaseListScene::initialize() {
    LayerManager::getInstance()->removeAllChildren();
    _page = 0;
    _filterMode = FILTER_ALL;
    drawButton(0, BACK_TAG, "戻る", nullptr);
    // The label starts empty and its pointer is kept, because updateFilterLabel writes the text
    // for the current mode further down.
    drawButton(200, FILTER_TAG, "", &_filterLabel);

    const float width = static_cast<float>(CommonUtils::getScreenWidth());
    for (int tag : {PREV_TAG, NEXT_TAG}) {
        GameSprite* arrow = GameSprite::createWithSpriteFrameName(kArrowFrame);
        if (!arrow) continue;
        arrow->setContentSize(engine::Size(kArrowSize, kArrowSize));
        // The arrows stand on either side of the page label: on a screen 640 wide they are placed
        // at 440 and 552 and the label at 500. One frame serves both, mirrored for the previous
        // page.
        arrow->setPositionUI(Vec2(tag == PREV_TAG ? width - 200 : width - 88, kArrowY));
        if (tag == PREV_TAG) arrow->setScaleX(-1);
        arrow->setTag(tag);
        LayerManager::getInstance()->addChild(CONTROL_LAYER, arrow);
    }
    _pageLabel = GraphicUtils::drawString(CONTROL_LAYER, "1/1", width - 140, 52, COLOR_WHITE, kAlignCentreTop,
                                          kLabelFontSize, 0, false);
    updateFilterLabel();
    // fillList adds to whatever _allItems already holds, and must run before setDispList, which
    // draws from that vector.
    fillList();
    setDispList();
}

// Draws a tagged button with its text and, when keep is given, hands the label back through it. If
// the frame is missing, neither is drawn and *keep is left as it was, which is why the label
// updaters test for null.
void EditorBaseListScene::drawButton(float x, int tag, const std::string& label, StringLabelList** keep) {
    GameSprite* button = GameSprite::createWithSpriteFrameName(kButtonFrame);
    if (!button) return;
    button->setPositionUI(Vec2(x, kControlY));
    button->setScale(kButtonScale);
    button->setTag(tag);
    // The controls reach a little below the list's top edge: the rows scroll
    // in under them there.
    button->addLayoutMarks(layout_marks::ON_PURPOSE);
    LayerManager::getInstance()->addChild(CONTROL_LAYER, button);
    const engine::Size size = button->getContentSize();
    StringLabelList* text = GraphicUtils::drawString(CONTROL_LAYER, label, x + size.width / 2,
                                                     kControlY + size.height / 2, COLOR_WHITE, kAlignCentreMiddle,
                                                     kButtonFontSize, 0, true);
    if (keep) *keep = text;
}

void EditorBaseListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // With a replay pending the layers are not shown here, since updateEvent is about to push the
    // play scene.
    if (!_replay) setLayerVisible(true);
}

// The new item joins _allItems only; it appears on screen after the next setDispList.
void EditorBaseListScene::addListItem(const std::string& id, const std::string& name, int editState) {
    auto item = engine::adoptRef(new ListItem());
    item->setItemId(id);
    item->setItemName(name);
    item->setEditState(editState);
    _allItems.pushBack(item.get());
}

// Empties the data but leaves the drawn rows and _pageRows alone until the next setDispList.
void EditorBaseListScene::removeAllList() {
    _allItems.clear();
    _shownItems.clear();
}

int EditorBaseListScene::getMaxPage() const {
    const int count = static_cast<int>(_shownItems.size());
    // Rounds up: 50 items give 1 page and 51 give 2. An empty list counts as one page, so the
    // label reads 1/1 and the clamp in setDispList cannot produce page -1.
    return count == 0 ? 1 : (count + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE;
}

void EditorBaseListScene::incPage() {
    if (getMaxPage() <= 1) return;
    // Wraps from the last page to the first: with 3 pages, page 2 is followed by page 0.
    _page = _page + 1 >= getMaxPage() ? 0 : _page + 1;
    setDispList();
}

void EditorBaseListScene::decPage() {
    if (getMaxPage() <= 1) return;
    _page = _page <= 0 ? getMaxPage() - 1 : _page - 1;
    setDispList();
}

void EditorBaseListScene::setDispList() {
    LayerManager* layers = LayerManager::getInstance();
    // Only the row and bar layers are emptied, so the buttons, arrows and labels on the control
    // layer survive each redraw.
    clearLayer(ROW_LAYER, BAR_LAYER);
    _shownItems.clear();
    for (ListItem* item : _allItems)
        if (_filterMode == FILTER_ALL || item->getEditState() == 1) _shownItems.pushBack(item);
    // A filter that shrank the list never leaves the page past its end.
    _page = std::min(_page, getMaxPage() - 1);

    const float width = static_cast<float>(CommonUtils::getScreenWidth());
    const int first = _page * ROWS_PER_PAGE;
    const int last = std::min(static_cast<int>(_shownItems.size()), first + ROWS_PER_PAGE);
    // With 120 items on page 2, first is 100 and last is 120, giving 20 rows. An empty list gives
    // 0.
    _pageRows = std::max(0, last - first);
    for (int i = 0; i < _pageRows; ++i) {
        const float y = LIST_TOP + ROW_HEIGHT * static_cast<float>(i);
        const Color3B colour = i % 2 == 0 ? Color3B(64, 64, 64) : Color3B(0, 0, 0);
        // The tag carries the row's place on the page, not its index in the list; onTouchEnded
        // adds the page offset back.
        if (GameSprite* row = GraphicUtils::fillRect(ROW_LAYER, 0, y, width, ROW_HEIGHT, colour, 0, 255))
            row->setTag(ROW_TAG + i);
        GraphicUtils::drawString(ROW_LAYER, _shownItems.at(static_cast<size_t>(first + i))->getItemName(), 4,
                                 y + ROW_HEIGHT / 2, COLOR_WHITE, kAlignLeftMiddle, kLabelFontSize, 0, true);
    }
    // Seven rows or fewer get no scroll. Above that the content height follows the rows drawn, so
    // 12 rows make 1200 units, and a short last page does not scroll through empty space.
    if (_pageRows > ROWS_WITHOUT_SCROLL) {
        const float canvasWidth = static_cast<float>(CommonUtils::getGameCanvasWidth());
        const float height = static_cast<float>(CommonUtils::getGameCanvasHeight()) - LIST_TOP;
        const Rect area(0, LIST_TOP, width, height);
        LayerScrollCreater::Type type;
        type.kind = LayerScrollCreater::Type::TOP_AND_BOTTOM_SHADOW;
        LayerScrollCreater::CreateLayerScroll(layers->get(ROW_LAYER), layers->get(BAR_LAYER), area,
                                              Rect(canvasWidth - 8, LIST_TOP, 32, height), area,
                                              _pageRows * static_cast<int>(ROW_HEIGHT), type);
    }
    updatePageNum();
}

void EditorBaseListScene::updatePageNum() {
    // _page counts from 0 and the label from 1, so page 0 of 3 reads 1/3.
    if (_pageLabel) _pageLabel->changeString(std::to_string(_page + 1) + "/" + std::to_string(getMaxPage()));
}

void EditorBaseListScene::updateFilterLabel() {
    if (_filterLabel) _filterLabel->changeString(_filterMode == FILTER_ALL ? " 全て " : "編集中");
}

void EditorBaseListScene::setLayerVisible(bool visible) { GameScene::setLayerVisible(ROW_LAYER, CONTROL_LAYER, visible); }

void EditorBaseListScene::toggleFilter() {
    // The page is reset before setDispList runs, since that method draws whichever page is set.
    _page = 0;
    _filterMode = _filterMode == FILTER_ALL ? FILTER_EDITING : FILTER_ALL;
    setDispList();
    updateFilterLabel();
}

bool EditorBaseListScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    return true;
}

void EditorBaseListScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch) return;
    if (isTouchTag(touch, CONTROL_LAYER, NEXT_TAG)) {
        incPage();
    } else if (isTouchTag(touch, CONTROL_LAYER, PREV_TAG)) {
        decPage();
    } else if (isTouchTag(touch, CONTROL_LAYER, FILTER_TAG)) {
        toggleFilter();
    } else if (isTouchTag(touch, CONTROL_LAYER, BACK_TAG)) {
        changeScene(new EditorTopScene());
    } else if (touch->getLocationInView().y > LIST_TOP) {
        // The controls' strip keeps rows scrolled under it from being chosen.
        for (int i = 0; i < _pageRows; ++i) {
            if (!isTouchTag(touch, ROW_LAYER, ROW_TAG + i)) continue;
            // Row 3 on page 2 is item 103.
            const size_t index = static_cast<size_t>(_page * ROWS_PER_PAGE + i);
            // The bounds test matters when removeAllList has emptied the items while their rows
            // are still drawn.
            if (index < _shownItems.size()) onSelectItem(_shownItems.at(index)->getItemId());
            return;
        }
    }
}

void EditorBaseListScene::updateEvent() {
    if (!_replay) return;
    // The flags are cleared after the push, so getReloadFileFlg still answers with the requested
    // value while an override of pushPlayScene runs.
    pushPlayScene(_reloadFiles);
    _replay = false;
    _reloadFiles = false;
}
