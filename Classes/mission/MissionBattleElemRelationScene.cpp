/*
 * Shows help pictures as a row of pages to swipe through, with page marks, arrows and an OK button
 * on top. setDisplayItem has to run before initialize, which makes one page for each picture name
 * collected there. Every update moves the list and then sets marks and arrows from its active
 * page. Showing the screen puts up a mask and switches off layers around it; hiding it switches
 * them back on and drops the list.
 */
#include "mission/MissionBattleElemRelationScene.h"

#include <cmath>

#include "common/CommonUtils.h"
#include "core/Touch.h"
#include "ui/CarouselPages.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/LayerScrollCreater.h"
#include "ui/ScrlObjectList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

constexpr int kHelpLayer = 65;
constexpr int kFirstPageLayer = 66;
constexpr int kLastPageLayer = 69;
constexpr int kTopLayer = 71;
constexpr int kMaskLayer = 64;
constexpr int kMaskAlpha = 180;
constexpr int kFillOpacity = 200;
constexpr int kPageFillZ = 10;
constexpr float kImageExtraHeight = 30;
constexpr float kArrowY = 500;
constexpr float kLeftArrowX = 15;
// Counted back from the canvas's right edge: on a canvas 640 wide the arrow stands at x 600.
constexpr float kRightArrowInset = 40;

// The picture of each display item.
struct ItemRow {
    int item;
    const char* image;
};
// setDisplayItem takes every row with the wanted item, in this order, so two rows with the same
// item would make two pages.
const ItemRow kItems[] = {
    {MissionBattleElemRelationScene::ITEM_ELEMENT, "elemental_relation.png"},
    {MissionBattleElemRelationScene::ITEM_BAD_STATE, "state_down.png"},
};

const Color3B kPageColours[] = {Color3B(255, 0, 0), Color3B(0, 0, 255), Color3B(255, 255, 0)};

// A missing scene or entry gives an empty rectangle at 0, 0, so callers can read the fields
// without a test.
Rect controlRect(const GameScene* scene, const char* name) {
    const LayoutCache* c = scene ? scene->getCacheLayout(name) : nullptr;
    return c ? c->rect : Rect();
}

}  // namespace

// ---------------------------------------------------------------- a page

ElemRelationScrlObject* ElemRelationScrlObject::create(GameScene* scene, const std::string& imageName, int index) {
    auto* page = new ElemRelationScrlObject();
    page->init();
    page->setParam(scene, imageName, index);
    return page;
}

void ElemRelationScrlObject::setParam(GameScene* scene, const std::string& imageName, int index) {
    _scene = scene;
    _imageName = imageName;
    _pageIndex = index;
}

Color3B ElemRelationScrlObject::pageColour(int index) {
    const int n = static_cast<int>(sizeof(kPageColours) / sizeof(kPageColours[0]));
    // The second remainder is for negative indexes, since % keeps the sign of its left side: -1
    // gives -1, plus 3 is 2, the last colour. Index 4 gives 1.
    return kPageColours[((index % n) + n) % n];
}

GameSprite* ElemRelationScrlObject::getImage() const {
    // The description picture is the first node placed, so this is null until addObject has run,
    // and also when its frame was not found.
    return _placed.empty() ? nullptr : dynamic_cast<GameSprite*>(_placed.front().node.get());
}

void ElemRelationScrlObject::addObject(int layer, float x, float y) {
    _fill = GraphicUtils::fillRect(layer, x, y, getWidth(), getHeight(), pageColour(_pageIndex), kPageFillZ, 0);
    // Anchored at the top left corner, because updatePosition places the fill by the page's left
    // and top edges.
    if (_fill) _fill->setAnchorPoint(Vec2(0, 1));
    const Rect at = controlRect(_scene, "image_pos");
    drawDescImage(static_cast<int>(at.origin.x), static_cast<int>(at.origin.y), layer);
}

void ElemRelationScrlObject::addObjectPosList(Node* node, const Vec2& offset) {
    // The reference keeps the node alive as long as the page lists it.
    if (node) _placed.push_back({RefPtr<Node>(node), offset});
}

void ElemRelationScrlObject::drawDescImage(int x, int y, int layer) {
    GameSprite* image = GameSprite::createWithSpriteFrameName(_imageName);
    if (!image) return;
    LayerManager* layers = LayerManager::getInstance();
    layers->addSprite(layer, image, static_cast<float>(x), static_cast<float>(y), 0);
    addObjectPosList(image, Vec2(static_cast<float>(x), static_cast<float>(y)));
    LayerScrollCreater::Type type;
    type.kind = LayerScrollCreater::Type::TOP_AND_BOTTOM_SHADOW;
    // The scroller is given this layer and the next, so layer + 1 must be kept free for it. Its
    // content height is the picture's plus 30: 900 gives 930.
    LayerScrollCreater::CreateLayerScroll(layers->getLayer(layer), layers->getLayer(layer + 1),
                                          controlRect(_scene, "scroll_area"), controlRect(_scene, "scroll_bar"),
                                          controlRect(_scene, "clip_area"),
                                          static_cast<int>(image->getContentSize().height + kImageExtraHeight), type);
}

void ElemRelationScrlObject::updatePosition(float x, float y) {
    // x and y are the page's centre, and the fraction is cut off to land on whole units: x 345.5
    // with width 640 gives 25.5, so 25.
    const float left = std::trunc(x - getWidth() / 2);
    const float top = std::trunc(y - getHeight() / 2);
    if (_fill) _fill->setPositionUI(left, top);
    for (Placed& placed : _placed) {
        if (auto* sprite = dynamic_cast<GameSprite*>(placed.node.get()))
            sprite->setPositionUI(left + placed.offset.x, placed.offset.y);
    }
}

// ---------------------------------------------------------------- the screen

MissionBattleElemRelationScene::MissionBattleElemRelationScene() {
    setName("MissionBattleElemRelationScene");
    setMySceneID(SCENE_ID);
}

MissionBattleElemRelationScene::~MissionBattleElemRelationScene() = default;

void MissionBattleElemRelationScene::setDisplayItem(int item) {
    _displayItem = item;
    // Emptied first, so a second call replaces the pages. An item without a row leaves no pages.
    _pages.clear();
    for (const ItemRow& row : kItems)
        if (row.item == item) _pages.emplace_back(row.image);
}

void MissionBattleElemRelationScene::loadFiles() {
    loadSpriteFrame("battle_help.plist", "battle_help.png");
    setLoadingFilesFlg(false);
}

void MissionBattleElemRelationScene::initialize() {
    loadLayout(LAYOUT);
    const float w = static_cast<float>(getScreenWidth());
    const float h = static_cast<float>(getScreenHeight());
    const float canvas = static_cast<float>(CommonUtils::getGameCanvasWidth());

    _fill = GraphicUtils::fillRect(LAYER_BUTTONS, 0, 0, w, h, Color3B(0, 0, 0), 0, kFillOpacity);
    if (_fill) _fill->setTag(TAG_FILL);

    _listRect = Rect(0, PAGE_TOP, w, h);
    _list = adoptRef(ScrlObjectList::create(LAYER_PAGES, 0, PAGE_TOP, w, h, w, h, 0));
    // Without looping the first and last pages are real ends, which is why updateArrows hides the
    // arrow that would lead past them.
    _list->setLoop(false);
    _list->setScrl(0, 0);
    for (size_t i = 0; i < _pages.size(); ++i)
        _list->addObject(ElemRelationScrlObject::create(this, _pages[i], static_cast<int>(i)));
    _markRect = carousel_pages::markStrip(static_cast<int>(_pages.size()), canvas / 2, MARK_TOP);
    carousel_pages::updateMarks(this, LAYER_BUTTONS, _markRect, static_cast<int>(_pages.size()), getActivePage());

    if (const LayoutCache* ok = getCacheLayout("ok_btn"))
        _okButton = SpriteButton::createWithSpriteFrameName(LAYER_BUTTONS, ok->rect.origin.x, ok->rect.origin.y,
                                                            TAG_OK, "btn_middle1.png", "btn_middle_label_ok.png",
                                                            "btn_middle2.png", "btn_middle_label_ok.png");
    _leftArrow = GraphicUtils::drawArrowLeftIcon(LAYER_BUTTONS, kLeftArrowX, kArrowY, TAG_LEFT, 0, false, "arrow_l.png");
    _rightArrow = GraphicUtils::drawArrowRightIcon(LAYER_BUTTONS, canvas - kRightArrowInset, kArrowY, TAG_RIGHT, 0,
                                                   false, "arrow_r.png");
    // Both arrows start hidden until the first updateEvent sets them from the active page.
    if (_leftArrow) _leftArrow->setVisible(false);
    if (_rightArrow) _rightArrow->setVisible(false);
}

int MissionBattleElemRelationScene::getActivePage() const { return carousel_pages::activePage(_list.get()); }

void MissionBattleElemRelationScene::updateArrows() {
    const int n = static_cast<int>(_pages.size());
    const int active = getActivePage();
    // With 3 pages, page 0 shows only the right arrow, page 1 both and page 2 only the left. A
    // single page shows neither.
    if (_leftArrow) _leftArrow->setVisible(n >= 2 && active != 0);
    if (_rightArrow) _rightArrow->setVisible(n >= 2 && active != n - 1);
}

void MissionBattleElemRelationScene::updateEvent() {
    if (!_list) return;
    // The list moves first, so marks and arrows match the page reached in this update, not the one
    // before it.
    _list->update();
    carousel_pages::updateMarks(this, LAYER_BUTTONS, _markRect, static_cast<int>(_pages.size()), getActivePage());
    updateArrows();
}

// ---------------------------------------------------------------- touches

void MissionBattleElemRelationScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    if (!_list || !touch) return;
    // A drag counts only while its current point lies in the list's rectangle, so one above
    // PAGE_TOP leaves the pages alone.
    if (_listRect.containsPoint(touch->getLocationInView()))
        _list->defaultTouchMoved(touch, ARROW_SPEED, touch->getPreviousLocationInView());
}

void MissionBattleElemRelationScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    for (int tag : {TAG_OK, TAG_LEFT, TAG_RIGHT})
        if (isTouchTag(touch, LAYER_BUTTONS, tag)) {
            touchTag(tag);
            return;
        }
}

void MissionBattleElemRelationScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    // Passed on wherever the finger lifts, so a drag that ended outside the rectangle is finished
    // too.
    if (_list) _list->touchEnded();
}

void MissionBattleElemRelationScene::touchTag(int tag) {
    if (_closed) return;
    // A hidden arrow takes no tap.
    const Node* arrow = tag == TAG_LEFT ? _leftArrow.get() : tag == TAG_RIGHT ? _rightArrow.get() : nullptr;
    if (tag == TAG_OK) {
        playOkSe();
        close();
    } else if (arrow && arrow->isVisible() && _list) {
        playOkSe();
        // The tap only gives the list a speed, negative for left; the pages move in the updates
        // that follow.
        _list->setAccel(tag == TAG_LEFT ? -ARROW_SPEED : ARROW_SPEED);
    }
}

bool MissionBattleElemRelationScene::touchBackPressed() {
    if (_closed) return true;
    playCancelSe();
    close();
    return true;
}

void MissionBattleElemRelationScene::close() {
    // Set before popScene because touchTag and touchBackPressed test it: a second tap during the
    // change would otherwise pop another scene.
    _closed = true;
    popScene();
}

// ---------------------------------------------------------------- showing and closing

void MissionBattleElemRelationScene::onSceneVisible() {
    GameScene::onSceneVisible();
    LayerManager::getInstance()->pauseNodeActionList();
    // Any earlier mask goes first, so showing the screen again does not lay one over another.
    removeMask(kMaskLayer);
    setMask(kMaskLayer, kMaskAlpha);
    // The help and top layers switched off here are switched on again in onSceneInvisible; a
    // change to one method needs its counterpart in the other.
    setLayerActive(kHelpLayer, false);
    setLayerVisible(kHelpLayer, false);
    // The page layers are cleared only before initialize has run. Later this would wipe the pages
    // it built.
    if (!isInitialized()) {
        clearLayer(kFirstPageLayer, kLastPageLayer);
        setLayerVisible(kFirstPageLayer, kLastPageLayer, true);
    }
    setLayerActive(kTopLayer, false);
    setLayerVisible(kTopLayer, false);
    changeFooterLayerActive(false);
}

void MissionBattleElemRelationScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    setLayerActive(kHelpLayer, true);
    setLayerVisible(kHelpLayer, true);
    clearLayer(kFirstPageLayer, kLastPageLayer);
    setLayerActive(kTopLayer, true);
    setLayerVisible(kTopLayer, true);
    setFooterLayerActivateWithCehckBeforState();
    removeMask(kMaskLayer);
    // With the list gone, updateEvent and the touch handlers skip their list work, as they must
    // once the page layers are cleared.
    _list.reset();
}
