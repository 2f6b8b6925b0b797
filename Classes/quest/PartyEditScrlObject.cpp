/*
 * Moves one deck's nodes and its skill window together as their page slides. Nodes are registered
 * with an offset from the page's left edge; updatePosition stores the new edge and then places
 * every node and the window from it. While the window opens or closes, updateWindow moves only the
 * nodes marked as following it. Positions are read and written in UI coordinates, with one pair of
 * helpers choosing the right accessor for each kind of node. The layer numbers must be set before
 * the window is created, because its scroll bar takes them.
 */
#include "quest/PartyEditScrlObject.h"

#include <algorithm>

#include "common/Coord.h"
#include "lib/anime/SSAnime.h"
#include "scene/GameScene.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabel.h"
#include "ui/WindowController.h"

using namespace engine;

namespace {

// Every kind of node a deck page moves, placed by its own UI setter: texts
// by their aligned point, sprite-animation players by theirs, the rest by
// their engine position turned to UI space.
void placeUI(Node* node, float x, float y) {
    // The label's current layer id is handed straight back, so the call asks for a new point and
    // no change of layer.
    if (auto* label = dynamic_cast<StringLabel*>(node)) {
        label->setUIPosition(label->getLayerId(), x, y);
    } else if (auto* player = dynamic_cast<SSAnime*>(node)) {
        player->setPositionUI(x, y);
    } else if (node) {
        node->setPosition(Coord::UItoCCS(Vec2(x, y)));
    }
}

}  // namespace

PartyEditScrlObject::PartyEditScrlObject() = default;

PartyEditScrlObject::~PartyEditScrlObject() {
    // The window's parent holds a reference of its own, so releasing ours would leave it on
    // screen. The listed nodes are not detached here; they belong to the scene's layers.
    if (_window) _window->removeFromParent();
}

void PartyEditScrlObject::initParam(int partyLayer, int skillLayer, int scrollLayer) {
    _partyLayer = partyLayer;
    _skillLayer = skillLayer;
    _scrollLayer = scrollLayer;
}

// Only records the node: it doesn't move until the next updatePosition, or window step if it
// follows the window. Nothing filters duplicates, and a node added twice is placed twice, the
// later offset winning.
void PartyEditScrlObject::addObjectPosList(Node* node, const Vec2& offset, bool followsWindow) {
    if (!node) return;
    _moving.push_back({RefPtr<Node>(node), offset, followsWindow});
}

void PartyEditScrlObject::place(const Moving& m) const {
    // The vertical shift is how far the window has moved from its starting point; without a window
    // it is zero and followers keep their plain offset.
    const float dy = m.followsWindow && _window ? _window->getChangePoint().y : 0;
    // The sum is cut to a whole number, not each part: page edge 640 and offset 40.5 give 680.
    placeUI(m.node.get(), float(int(_pageX + m.offset.x)), float(int(m.offset.y + dy)));
}

// Must mirror placeUI branch by branch. If the two used different accessors for one kind of node,
// it would jump on its first move. Null gives the zero point.
Vec2 PartyEditScrlObject::uiPositionOf(const Node* node) {
    if (auto* label = dynamic_cast<const StringLabel*>(node)) return Vec2(label->getX(), label->getY());
    if (auto* player = dynamic_cast<const SSAnime*>(node)) return player->getPositionUI();
    return node ? Coord::CCStoUI(node->getPosition()) : Vec2();
}

void PartyEditScrlObject::addObjectAtItsPlace(Node* node, bool followsWindow) {
    // Every node is drawn at its place on a page at rest, by a window at rest.
    if (node) addObjectPosList(node, uiPositionOf(node), followsWindow);
}

void PartyEditScrlObject::removeObj(const Node* node) {
    // Removes every entry for the node, duplicates included, and drops the page's references; the
    // node stays attached to its parent.
    _moving.erase(std::remove_if(_moving.begin(), _moving.end(), [node](const Moving& m) { return m.node.get() == node; }),
                  _moving.end());
}

bool PartyEditScrlObject::holds(const Node* node) const {
    return std::any_of(_moving.begin(), _moving.end(), [node](const Moving& m) { return m.node.get() == node; });
}

// ---------------------------------------------------------------- the window

void PartyEditScrlObject::createWindow(GameScene* scene) {
    if (_window) _window->removeFromParent();
    _window = CWindowController::create();
    _windowSmall = true;
    if (!scene) return;
    const LayoutCache* base = scene->getCacheLayout("skill_window_base");
    _window->createWindow(base, scene->getCacheLayout("clip_layer"), scene->getCacheLayout("scroll_layer"));
    if (const LayoutCache* small = scene->getCacheLayout(SMALL_WINDOW)) {
        _smallSize = small->rect.size;
        _window->setSize(_smallSize);
    }
    if (base) _window->setPositionUI(base->rect.origin + Vec2(_pageX, 0));
    // Remembers the page offset already contained in the window's x, so that the next
    // updatePosition can take exactly that much out again.
    _windowShift = _pageX;
    _window->setScrollBar(_scrollLayer, _skillLayer, scene->getCacheLayout("scroll_bar"));
}

float PartyEditScrlObject::getWindowMaxHeight(GameScene* scene) const {
    if (!_window) return 0;
    const LayoutCache* small = scene ? scene->getCacheLayout(SMALL_WINDOW) : nullptr;
    const float smallHeight = small ? small->rect.size.height : 0;
    // At the small size the last two terms cancel, leaving the scroll height alone; that is the
    // state in which startWindowAnime asks.
    return float(_window->getScrollHeight()) + smallHeight - _window->getSize().height;
}

void PartyEditScrlObject::startWindowAnime(GameScene* scene, int frames) {
    if (!_window || !scene) return;
    const LayoutCache* small = scene->getCacheLayout(SMALL_WINDOW);
    const LayoutCache* large = scene->getCacheLayout(LARGE_WINDOW);
    if (!small) return;
    Rect target = small->rect;
    if (_windowSmall && large) {
        target = large->rect;
        // Shortens the large rectangle to the text, but never below the small height, and moves
        // the top down by the same amount so the bottom edge stays put. With y 200, height 600 and
        // 350 wanted, the cut is 250: y becomes 450, height 350, and the bottom remains at 800.
        // Longer text gives a cut of zero.
        const float wanted = std::max(getWindowMaxHeight(scene), small->rect.size.height);
        const float cut = std::max(0.0f, target.size.height - wanted);
        target.size.height -= cut;
        target.origin.y += cut;
    }
    _window->startAnimToFrame(target.origin.x + _pageX, target.origin.y, target.size.width, target.size.height,
                              frames);
    // Flips when the animation starts, not when it ends, so isWindowSmall already tells the size
    // being headed for.
    _windowSmall = !_windowSmall;
}

bool PartyEditScrlObject::isWindowAnim() const { return _window && _window->isAnim(); }

void PartyEditScrlObject::updateWindow() {
    if (!_window) return;
    // Read before the update, because the last step ends the animation. Testing afterwards would
    // skip that step and leave the followers short of their final place.
    const bool moving = _window->isAnim();
    _window->update();
    if (!moving) return;
    for (const Moving& m : _moving)
        if (m.followsWindow) place(m);
}

// ---------------------------------------------------------------- the pager's calls

void PartyEditScrlObject::updatePosition(float x, float) {
    // The pager passes the page's centre: x 960 with a width of 640 makes the left edge 640. The y
    // argument is ignored.
    _pageX = float(int(x - getWidth() / 2));
    if (_window) {
        // The page's offset moves the window sideways; an animation moves it down.
        const Vec2 now = _window->getPositionUI();
        // Swaps the old page offset for the new one and keeps the rest of x, so a running
        // animation isn't undone. A window at 40 goes to 680 when the edge moves from 0 to 640,
        // and returns to 40 on the way back.
        _window->setPositionUI(Vec2(now.x - _windowShift + _pageX, now.y));
        _windowShift = _pageX;
        _window->update();
    }
    for (const Moving& m : _moving) place(m);
}

void PartyEditScrlObject::setVisible(bool visible) {
    for (const Moving& m : _moving) m.node->setVisible(visible);
    if (_window) _window->setWindowVisible(visible);
}
