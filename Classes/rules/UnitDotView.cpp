/*
 * Puts animated figures on a layer and dresses them for an evolution screen. The create functions
 * store their inputs first and then call createView, which reads them, so nothing is built from
 * defaults. A figure view registers its animation with the shared EdgeAnimeList and takes it out
 * again in its destructor. The circle goes on a LayerManager layer rather than under its view, at
 * the centre of the rectangle the figure view was given. The evolution view joins a figure, its
 * circle and two rows of icons and text.
 */
#include "rules/UnitDotView.h"

#include "constants/ViewMessages.h"
#include "lib/anime/EdgeAnime.h"
#include "rules/GameUtils.h"
#include "ui/CenterPlacementNode.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

constexpr float kFirstStep = 1.0f / 60.0f;
constexpr float kEvoDotScale = 1.8f;
constexpr const char* kStarFrame = "raritystar_middle.png";

Vec2 centreOf(const Rect& rect) { return Vec2(rect.getMidX(), rect.getMidY()); }

// Takes null and a node that has already lost its parent, for instance because the layer was
// cleared first.
void takeOffParent(Node* node) {
    if (node && node->getParent()) node->removeFromParent();
}

}  // namespace

// ---------------------------------------------------------------- CommonDotView

CommonDotView* CommonDotView::create(int layer, const Rect& rect, EdgeAnime* anime, float scale, bool flipX) {
    auto* view = new CommonDotView();
    return autoreleasedIf(view, view->init(layer, rect, anime, scale, flipX));
}

bool CommonDotView::init(int layer, const Rect& rect, EdgeAnime* anime, float scale, bool flipX) {
    if (!BaseView::init()) return false;
    _layer = layer;
    _rect = rect;
    _anime = anime;
    _scale = scale;
    _flipX = flipX;
    createView();
    return true;
}

CommonDotView::~CommonDotView() {
    // Undoes the addAnime of createView. The pointer is still valid here, because the members are
    // released after this body has run.
    if (_anime) EdgeAnimeList::shared()->removeAnime(_anime.get());
}

void CommonDotView::createView() {
    if (_anime) {
        const Vec2 centre = centreOf(_rect);
        _anime->changeLayer(_layer);
        _anime->setPositionUI(centre.x, centre.y);
        _anime->setIsFlipX(_flipX);
        _anime->setScale(_scale);
        // The order follows the UI y of the centre: a rectangle at y 100 with height 80 gives 140,
        // so a figure further down the screen gets a higher order.
        _anime->setZorder(clampToInt(_anime->getPositionUI().y));
        _anime->setIsVisible(true);
        EdgeAnimeList::shared()->addAnime(_anime.get());
        addChild(_anime.get());
    }
    // Made with or without an animation, so an empty rectangle still answers a touch.
    _touchArea = GraphicUtils::getFillSprite(_rect.origin.x, _rect.origin.y, _rect.size.width, _rect.size.height,
                                             Color3B(0, 0, 0), 0);
    if (_touchArea) {
        addChild(_touchArea);
        addTouchEndedEvent(_touchArea, VIEW_MSG_SUMMONER_DOT, "0");
    }
    // So the first frame shows at once rather than one frame late.
    if (_anime) EdgeAnimeList::shared()->action(kFirstStep);
}

void CommonDotView::update(float) {
    // Without the test for 0, an animation 0 that has ended would be set again on each update.
    if (_anime && _anime->getActiveAnimeID() != 0 && _anime->isEnd()) _anime->setActiveAnimeID(0, true);
}

void CommonDotView::pauseAnime() {
    if (_anime) _anime->pauseAnime();
}

void CommonDotView::changeAnime(int id) {
    if (_anime) _anime->setActiveAnimeID(id, true);
}

void CommonDotView::setFlipX(bool flip) {
    _flipX = flip;
    if (_anime) _anime->setIsFlipX(flip);
}

Size CommonDotView::getAnimeSize(int id) { return _anime ? _anime->getSize(id) : Size(); }

// 0 also stands for no animation, so it does not prove that a figure exists.
int CommonDotView::getActiveAnimeID() const { return _anime ? _anime->getActiveAnimeID() : 0; }

// False without an animation too; code that waits for the end must first know there is a figure.
bool CommonDotView::isAnimeEnd() const { return _anime && _anime->isEnd(); }

// ---------------------------------------------------------------- the circle

CommonDotCircleView* CommonDotCircleView::create(int layer, CommonDotView* dotView) {
    auto* view = new CommonDotCircleView();
    if (!view->BaseView::init()) return autoreleasedIf(view, false);
    view->_layer = layer;
    view->_dotView = dotView;
    view->createView();
    return autoreleasedIf(view, true);
}

// The circle hangs on the layer, so it would not go with this view's children. The RefPtr keeps
// the pointer valid for the parent check.
CommonDotCircleView::~CommonDotCircleView() { takeOffParent(_circle.get()); }

void CommonDotCircleView::createView() {
    if (!_dotView) return;
    GameSprite* circle = GameSprite::createWithSpriteFrameName(CIRCLE_FRAME);
    if (!circle) return;
    // The rectangle is read once, here; the circle does not follow the figure afterwards.
    const Vec2 centre = centreOf(_dotView->getRect());
    circle->setAnchorPoint(Vec2(0.5f, 0.5f));
    circle->setScale(1.0f);
    circle->setPositionUI(centre.x, centre.y);
    LayerManager::getInstance()->addChild(_layer, circle);
    _circle = circle;
}

// ---------------------------------------------------------------- evolution sides

EvoDotView* EvoDotView::create(int layer, const Rect& rect, EvoDotViewInfo* info) {
    auto* view = new EvoDotView();
    if (!view->BaseView::init()) return autoreleasedIf(view, false);
    view->_layer = layer;
    view->_rect = rect;
    view->_info = info;
    view->createView();
    return autoreleasedIf(view, true);
}

void EvoDotView::createView() {
    // Without an info nothing is built, and the getters for the figure and both rows return null.
    if (!_info) return;
    // The figure comes first, since the circle takes its centre from the figure's rectangle.
    _dotView = CommonDotView::create(_layer, _rect, _info->getEdgeAnime(), kEvoDotScale, false);
    addChildView("dot", _dotView);
    addChildView("circle", CommonDotCircleView::create(_layer, _dotView));

    // UI y grows downwards, so getMaxY is the lower edge: a rectangle at y 100 with height 80 puts
    // the stars at 188 and the name at 212.
    const float x = _rect.getMidX(), bottom = _rect.getMaxY();
    CenterPlacementNode* stars = CenterPlacementNode::create();
    // A rarity of 0 adds no stars, but the empty row is still placed.
    for (int i = 0; i < _info->getRare(); ++i) stars->AddSpriteFrame(kStarFrame, 0);
    stars->setPositionUI(x, bottom + 8);
    LayerManager::getInstance()->addChild(_layer, stars);
    _starRow = stars;

    CenterPlacementNode* name = CenterPlacementNode::create();
    name->AddChild(GameUtils::getSmallElementIcon(_info->getElement(), -1, -1), 0);
    name->AddStringList(_info->getName(), 2, 18);
    name->setPositionUI(x, bottom + 32);
    LayerManager::getInstance()->addChild(_layer, name);
    _nameRow = name;
}
