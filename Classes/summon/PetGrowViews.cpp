/*
 * Draws the growth screen's partner panel, its window of foods and the single foods in it. Feeding
 * passes through the partner panel in stages: startGiveFeed() books the value and prepares steps,
 * giveFeed() queues them, and update() plays one per frame and raises levels. The food window
 * hands refreshes and enabling on to its thumbnails, which only raise touch messages and feed
 * nothing themselves. The drawn pieces sit on a layer and not under their view, so each view keeps
 * them in _nodes and its destructor must take them off.
 */
#include "summon/PetGrowViews.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/CreateHelpers.h"
#include "common/Coord.h"
#include "constants/ColorPalette.h"
#include "constants/ViewMessages.h"
#include "master/ItemMst.h"
#include "master/PetMst.h"
#include "player/UserItemInfo.h"
#include "player/UserPetInfoList.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/ProgressBar.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"
#include "ui/UiUtils.h"

using namespace engine;

namespace {
constexpr const char* kFont14 = "font/common_num14_font";
constexpr const char* kFont18 = "font/common_num18_font";
constexpr const char* kFont24 = "font/common_num24_font";
constexpr const char* kLevelTitle = "c_label_yellow22_lntimacylv.png";
constexpr const char* kNextTitle = "c_label_yellow18_next.png";
constexpr const char* kFeedTitle = "c_label_orange24_give_item_intimacy_up.png";
constexpr float kGaugeW = 464, kGaugeH = 10;
// Over the thumbnail's background, picture and frame (z 0 to 2), under the
// grey cover (100).
constexpr int kCountZ = 10;
constexpr float kLineW = 472;

void takeOffAll(RefVector<Node>& nodes) {
    for (Node* node : nodes) {
        // A piece may already have left its parent; the list still holds a reference to it until
        // the clear below.
        if (node->getParent()) node->removeFromParent();
    }
    nodes.clear();
}

// The window's pieces sit on the layer: they leave it with the view.
void keepPieces(SystemWindow2* window, RefVector<Node>& nodes) {
    if (!window) return;
    for (GameSprite* piece : window->getPieces()) nodes.pushBack(piece);
}

GameSprite* frameAt(int layer, const std::string& frame, float x, float y, const Vec2& anchor) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPositionUI(x, y);
    LayerManager::getInstance()->addChild(layer, sprite);
    return sprite;
}

BitmapLabelEx* number(int layer, float x, float y, const std::string& text, const char* font) {
    const std::string stem(font);
    // The anchor is the top left corner, so a caller that wants a number right-aligned has to move
    // it left by its width after each change of text.
    return BitmapLabelEx::createV3(layer, 0, x, y, text, 1.0f, stem + ".fnt", stem + ".png", Vec2(0, 1), true);
}

std::string petName(const UserPetInfo* pet, const PetMst* mst) {
    if (!pet) return std::string();
    // A nickname wins; the master name stands in only while the nickname is empty.
    if (pet->getNickname().empty() && mst) return mst->getName();
    return pet->getNickname();
}
}  // namespace

// ---------------------------------------------------------------- PetGrowStatusView

float PetGrowStatusView::gaugePercent(float whole, float part) {
    if (part == 0.0f || whole <= 0.0f) return 0.0f;
    if (part == whole) return 100.0f;
    // A part of 50 in a whole of 200 gives 50 / 2 = 25. The clamp turns a negative part into 0 and
    // a part beyond the whole into 100.
    return std::clamp(part / (whole / 100.0f), 0.0f, 100.0f);
}

PetGrowStatusView* PetGrowStatusView::create(int layer, const Rect& rect, UserPetInfo* pet) {
    auto* view = new PetGrowStatusView();
    if (!autoreleasedIf(view, view->init())) return nullptr;
    view->_layer = layer;
    view->_rect = rect;
    view->_pet = pet;
    if (pet) {
        view->_petMst = PetMstList::shared()->getObject(pet->getPetID());
        view->_maxLv = view->_petMst ? view->_petMst->getMaxLv() : 0;
        // The shown and the computed total start equal; they differ only while a piece is on its
        // way or its steps are playing.
        view->_dispTotal = static_cast<float>(pet->getAffinity());
        view->_calcTotal = pet->getAffinity();
    }
    // The needs come before the widgets, because createView() ends by filling the labels and the
    // gauge from them.
    view->setLvTotalAffinity();
    view->createView();
    return view;
}

PetGrowStatusView::~PetGrowStatusView() {
    // The shown total can hold a fraction between two steps, so it is rounded: 12.5 is stored as
    // 13.
    if (_pet) _pet->setPetValue(static_cast<int>(std::lround(_dispTotal)));
    takeOffAll(_nodes);
}

Node* PetGrowStatusView::keep(Node* node) {
    if (node) _nodes.pushBack(node);
    return node;
}

void PetGrowStatusView::setLvTotalAffinity() {
    const int summoner = _pet ? _pet->getSummonerID() : 0;
    const int lv = _pet ? _pet->getPetLv() : 0;
    // The two needs are the totals that bound the current level. They have to be read again after
    // each level change, since the gauge, the remaining points and the level check all use them.
    _needNow = PetAffinityMstList::shared()->getNeedTotalAffinity(summoner, lv);
    _needNext = PetAffinityMstList::shared()->getNeedTotalAffinity(summoner, lv + 1);
}

void PetGrowStatusView::createView() {
    const float x = _rect.origin.x, y = _rect.origin.y;
    keepPieces(GraphicUtils::drawSystemWindow(_layer, x, y, _rect.size.width, _rect.size.height, false), _nodes);
    if (GameSprite* line = GraphicUtils::drawWindowSmallLine(_layer, x + 28, y + 40, 0, 1.0f)) {
        const float w = line->getContentSize().width;
        // Stretches the line to 472 whatever its picture's width, 236 giving a scale of 2; a zero
        // width is left alone to avoid dividing by it.
        if (w > 0) line->setScaleX(kLineW / w);
        keep(line);
    }
    keep(GraphicUtils::drawString(_layer, petName(_pet.get(), _petMst), x + 28, y + 12, COLOR_WHITE, 1, 20, 0, true));
    keep(frameAt(_layer, kLevelTitle, x + 24, y + 44, Vec2(0, 1)));
    _level = number(_layer, x + 126, y + 50, "", kFont18);
    keep(_level.get());
    keep(frameAt(_layer, kNextTitle, x + 354, y + 46, Vec2(0, 1)));
    _next = number(_layer, x + 500, y + 54, "", kFont14);
    keep(_next.get());
    if ((_gauge = UiUtils::createProgressBar(kGaugeW, kGaugeH, ""))) {
        _gauge->setPosition(Coord::UItoCCS(Vec2(x + 34, y + 76)));
        LayerManager::getInstance()->addChild(_layer, _gauge.get());
        keep(_gauge.get());
    }
    // The labels were created empty and the gauge unset; these calls give them their first values.
    updateLv();
    updateNext();
    updateBar();
}

bool PetGrowStatusView::isGiveFeedEnable(int itemId) const {
    return _feedEnable && _pet && PetFeedMstList::shared()->get(_pet->getPetID(), itemId) != nullptr;
}

void PetGrowStatusView::startGiveFeed(int itemId) {
    // This check also covers the pointers: once it passes, the pet and its feed row both exist and
    // can be used below without another test.
    if (!isGiveFeedEnable(itemId)) return;
    const float value = static_cast<float>(PetFeedMstList::shared()->get(_pet->getPetID(), itemId)->getAffinity());
    const int before = _calcTotal;
    // Added in double and clamped to the range of int, so a large value stops at the limit instead
    // of overflowing in the cast.
    _calcTotal = static_cast<int>(std::clamp(static_cast<double>(_calcTotal) + value, -2147483648.0, 2147483647.0));
    // True when the next level is the top one and this piece reaches its need. With top level 10,
    // level 9, a need of 500 and a total of 480, a piece worth 50 is cut to 500 and feeding is
    // switched off.
    if (_calcTotal >= _needNext && _maxLv <= _pet->getPetLv() + 1) {
        // The piece that reaches the top level fills only up to it.
        _calcTotal = _needNext;
        _feedEnable = false;
    }
    // Steps of what the piece really adds: a cut piece's display never runs
    // past the top level's need on the way.
    const float step = static_cast<float>(static_cast<double>(_calcTotal) - before) / STEPS;
    for (int i = 0; i < STEPS - 1; ++i) _prepared.emplace_back(step, -1.0f);
    // The last step carries the total itself, so rounding from the nine additions does not stay in
    // the display. From 100, a piece worth 25 shows 102.5, 105 and so on to 122.5, then exactly
    // 125.
    _prepared.emplace_back(step, static_cast<float>(_calcTotal));
}

void PetGrowStatusView::giveFeed() {
    // New steps go behind those still running, so pieces that land close together play one after
    // the other. Everything prepared since the last call starts here, not just one piece.
    for (const Step& s : _prepared) _running.push_back(s);
    _prepared.clear();
}

void PetGrowStatusView::update(float dt) {
    BaseView::update(dt);
    // A pending level is raised before the next step is taken, so that step is measured against
    // the new level's need. The pet and the needs are updated before the message goes out, and
    // listeners therefore find the new values.
    if (_lvUp && _pet) {
        _pet->setPetLv(_pet->getPetLv() + 1);
        setLvTotalAffinity();
        dispatchEvent(VIEW_MSG_PET_GROW_LVUP, "");
        _lvUp = false;
    }
    if (!_running.empty()) {
        // One step per call, whatever dt is: a piece takes ten frames to show.
        const Step s = _running.front();
        _running.pop_front();
        // A total of 0 counts as a value to take; only a negative second member means adding the
        // increment.
        _dispTotal = s.second >= 0 ? s.second : _dispTotal + s.first;
        // Never past the top level, whatever the table holds beyond it; and
        // a level without its row has no need to reach (the total up to it is
        // the one below), so it is never reached.
        if (_dispTotal >= static_cast<float>(_needNext) && _pet && _pet->getPetLv() < _maxLv &&
            PetAffinityMstList::shared()->getObject(_pet->getSummonerID(), _pet->getPetLv() + 1))
            _lvUp = true;
    }
    updateBar();
    updateLv();
    updateNext();
}

void PetGrowStatusView::updateLv() {
    if (!_level) return;
    _level->updateStringV3(std::to_string(_pet ? _pet->getPetLv() : 0) + "/" + std::to_string(_maxLv));
}

void PetGrowStatusView::updateNext() {
    if (!_next) return;
    const bool top = _pet && _pet->getPetLv() == _maxLv;
    // Until the pending level is raised the display may be past the need; the remainder then reads
    // 0 instead of a negative number.
    const float left = std::max(0.0f, static_cast<float>(_needNext) - _dispTotal);
    _next->updateStringV3(top ? std::string(MAX_TEXT) : std::to_string(std::lround(left)));
    // Placed after the text is set, because the width changes with it: the right edge stays at
    // 500, so a 42 wide number starts at 458.
    _next->setPositionUI(_rect.origin.x + 500 - _next->getWidth(), _rect.origin.y + 54);
}

void PetGrowStatusView::updateBar() {
    const bool top = _pet && _pet->getPetLv() >= _maxLv;
    // Empty at the top level, and also for the frame in which the total has passed the need but
    // the level is not raised yet.
    if (top || static_cast<float>(_needNext) - _dispTotal < 0) {
        _barPercent = 0;
    } else {
        // Only progress inside the level counts: with needs of 100 and 300, a total of 150 is 50
        // of 200, or 25 percent. Exactly 300 shows a full gauge, 310 an empty one.
        _barPercent = gaugePercent(static_cast<float>(_needNext - _needNow), _dispTotal - static_cast<float>(_needNow));
    }
    if (_gauge) _gauge->SetPercent(_barPercent);
}

// ---------------------------------------------------------------- PetGrowItemThumView

PetGrowItemThumView* PetGrowItemThumView::create(GameScene* scene, int layer, float x, float y, int summonerId,
                                                 const ElementItemMst* item) {
    auto* view = new PetGrowItemThumView();
    if (!autoreleasedIf(view, view->init())) return nullptr;
    view->_scene = scene;
    view->_layer = layer;
    view->_x = x;
    view->_y = y;
    view->_summonerId = summonerId;
    view->_item = item;
    view->createView();
    return view;
}

PetGrowItemThumView::~PetGrowItemThumView() { takeOffAll(_nodes); }

int PetGrowItemThumView::getItemID() const { return _item ? _item->getItemID() : 0; }

void PetGrowItemThumView::createView() {
    const std::string id = std::to_string(getItemID());
    if (_item && _scene) {
        // The item id in the cache key keeps the foods' thumbnails apart.
        for (GameSprite* s : GraphicUtils::drawItemThumbnail(_scene, _layer, 0, _x, _y, SIZE, SIZE, 0,
                                                             "PetGrowItemCacheKey" + id, _item)) {
            if (s) _nodes.pushBack(s);
        }
    }
    if (_item) {
        if (StringLabelList* name =
                GraphicUtils::drawString(_layer, _item->getName(), _x + SIZE / 2, _y + 102, COLOR_WHITE, 2, 20, 0, true)) {
            _nodes.pushBack(name);
        }
    }
    if ((_count = number(_layer, _x + SIZE, _y, "X0", kFont24))) {
        _count->setLocalZOrder(kCountZ);
        _nodes.pushBack(_count.get());
    }
    if ((_cover = frameAt(_layer, COVER, _x, _y, Vec2(0, 1)))) {
        _cover->setLocalZOrder(100);
        _cover->setVisible(false);
        _nodes.pushBack(_cover.get());
    }
    // One sprite of the thumbnail's size takes both kinds of touch. The name starts at 102, below
    // the 98 high square, so touching it does not count.
    if ((_touch = GraphicUtils::getFillSprite(_x, _y, SIZE, SIZE, COLOR_BLACK, 0))) {
        LayerManager::getInstance()->addChild(_layer, _touch.get());
        _nodes.pushBack(_touch.get());
        addTouchEndedEvent(_touch.get(), VIEW_MSG_PET_GROW_ITEM, id);
        addTouchLongEvent(_touch.get(), VIEW_MSG_PET_GROW_ITEM_TOUCH_LONG, id);
    }
    updateView();
}

void PetGrowItemThumView::updateView() {
    const int held = UserItemInfoList::shared()->getElementItemPossessionCnt(getItemID(), _summonerId);
    if (_count) {
        _count->updateStringV3("X" + std::to_string(held));
        _count->setPositionUI(_x + SIZE - _count->getWidth(), _y);
    }
    // This only ever switches the food off. When the count rises from 0 again, updateView() alone
    // leaves it grey; setEnable(true) is needed.
    if (held <= 0) _enable = false;
    if (_cover) _cover->setVisible(!_enable);
}

void PetGrowItemThumView::setEnable(bool enable) {
    // The flag is set first so that updateView() can overrule it: with none held, enabling ends as
    // disabled and the cover stays visible.
    _enable = enable;
    updateView();
}

// ---------------------------------------------------------------- PetGrowFeedView

PetGrowFeedView* PetGrowFeedView::create(GameScene* scene, int layer, const Rect& rect, UserPetInfo* pet) {
    auto* view = new PetGrowFeedView();
    if (!autoreleasedIf(view, view->init())) return nullptr;
    view->_scene = scene;
    view->_layer = layer;
    view->_rect = rect;
    view->_pet = pet;
    view->createView();
    return view;
}

PetGrowFeedView::~PetGrowFeedView() {
    for (PetGrowItemThumView* thum : _thums) {
        // The thumbnails are children of this view and clear their own pieces when destroyed;
        // _nodes here holds only the window and the title.
        if (thum->getParent()) thum->removeFromParent();
    }
    takeOffAll(_nodes);
}

void PetGrowFeedView::createView() {
    const float x = _rect.origin.x, y = _rect.origin.y;
    keepPieces(GraphicUtils::drawSystemWindow(_layer, x, y, _rect.size.width, _rect.size.height, false), _nodes);
    if (GameSprite* title = frameAt(_layer, kFeedTitle, x + _rect.size.width / 2, y + 10, Vec2(0.5f, 1))) {
        setCacheSprite("PetGrowFeedView", "explain", title);
        _nodes.pushBack(title);
    }
    // Without a pet the window stays empty under its title.
    if (!_pet) return;
    int i = 0;
    for (PetFeedMst* row : PetFeedMstList::shared()->collectIdFood(_pet->getPetID())) {
        const ElementItemMst* item = ElementItemMstList::shared()->getObject(row->getItemId());
        // A row without an item takes no slot, so the next food closes up.
        if (!item) continue;
        PetGrowItemThumView* thum =
            PetGrowItemThumView::create(_scene, _layer, x + 26 + 124 * i, y + 56, _pet->getSummonerID(), item);
        // Counted before the test below, so a thumbnail that could not be created leaves its slot
        // empty. The third slot starts at 26 + 248 = 274, and slots 124 apart leave 26 between
        // thumbnails 98 wide.
        ++i;
        if (!thum) continue;
        addChild(thum);
        _thums.pushBack(thum);
    }
}

void PetGrowFeedView::updateView() {
    for (PetGrowItemThumView* thum : _thums) thum->updateView();
}

void PetGrowFeedView::setEnable(bool enable) {
    // Each thumbnail applies its own count check, so enabling the window does not bring back foods
    // that have run out.
    for (PetGrowItemThumView* thum : _thums) thum->setEnable(enable);
}

Rect PetGrowFeedView::getThumRect(int itemId) const {
    for (PetGrowItemThumView* thum : _thums) {
        // The first match wins, and the rectangle covers the picture without the name.
        if (thum->getItemID() == itemId) return thum->getViewRect();
    }
    return Rect(0, 0, 0, 0);
}
