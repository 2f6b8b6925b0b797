/*
 * Holds a numbered set of layers that move from scene to scene, and a registry of mask sprites
 * placed on them. init() builds the set and has to run first: until then get() finds nothing, and
 * the calls that go through it or loop over the layers have no effect. Screens put nodes on a
 * layer by number, and clear() empties it, then either drops its masks or puts them back from the
 * registry. The registry also answers which nodes a mask covers, by comparing drawing order in the
 * node tree. LayerProxy is a thin handle that resolves its layer through the same singleton.
 */
#include "ui/LayerManager.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Layer.h"
#include "core/Scene.h"
#include "label/Label.h"
#include "nodes/ProgressTimer.h"
#include "nodes/SpriteBatchNode.h"
#include "common/CommonUtils.h"

using namespace engine;

namespace {

// Keeps the low 8 bits and does not clamp: 255 stays 255, but 256 becomes 0 and 300 becomes 44.
// Callers that add to an opacity must cap it first, as fadeIn() does.
uint8_t lowByte(int value) { return static_cast<uint8_t>(value & 0xff); }

// The kinds whose node opacity is their opacity: the game's sprites, the
// labels (the engine's label stands for the bitmap and string labels) and
// progress timers.
bool hasNodeOpacity(const Node* node) {
    return dynamic_cast<const GameSprite*>(node) || dynamic_cast<const Label*>(node) ||
           dynamic_cast<const ProgressTimer*>(node);
}

}  // namespace

// A negative count is treated as 0 and leaves an empty set. Layers are pushed in number order, so
// a layer's index in _layers equals its number; get() and findLayerId() rely on that.
void LayerManager::init(int count) {
    // A fresh set: masks and paused nodes of the old layers mean nothing now.
    _masks.clear();
    _pauseList.clear();
    _scrollLock = false;
    _nextMaskTag = 0;
    _layers.clear();
    if (count < 0) count = 0;
    const Vec2 offset(getOffsetX(), getOffsetY());
    for (int i = 0; i < count; ++i) {
        auto* layer = new GameLayer(i);  // the pool holds this reference
        layer->initialize();
        // The base offset is set before the position, which is read back from it. The status bar
        // layer gets a zero offset and so starts at the origin.
        layer->setBaseOffset(i == LAYER_STATUS_BAR ? Vec2() : offset);
        layer->setPosition(layer->getBaseOffset());
        _layers.pushBack(layer);
    }
}

GameLayer* LayerManager::get(int id) const {
    // With 107 layers, 106 is the last valid number, while 107 and -1 both give null.
    if (id < 0 || static_cast<size_t>(id) >= _layers.size()) return nullptr;
    return _layers.at(static_cast<size_t>(id));
}

GameLayer* LayerManager::getLayer(int id) const {
    GameLayer* layer = get(id);
    if (!layer) throw std::out_of_range("LayerManager::getLayer: no layer " + std::to_string(id));
    return layer;
}

// ---------------------------------------------------------------- scenes

void LayerManager::addToScene(Scene* scene) {
    if (!scene) return;
    for (GameLayer* layer : _layers) {
        RefPtr<GameLayer> keep(layer);
        // The layer has to leave its old parent before it joins the new scene. Passing false skips
        // the cleanup, so the move does not end what the layer has running.
        if (layer->getParent()) layer->removeFromParentAndCleanup(false);
        scene->addChild(layer, layer->getLayerId());
    }
}

void LayerManager::removeFromScene(Scene* scene, bool cleanup) {
    if (!scene) return;
    for (GameLayer* layer : _layers) {
        // Layers that have already moved to another scene are left alone, so the old scene can be
        // emptied after the new one has taken them over.
        if (layer->getParent() == scene) scene->removeChild(layer, cleanup);
    }
}

void LayerManager::setScheduleMoveScroll() {
    for (GameLayer* layer : _layers) layer->setScheduleMoveScroll();
}

// ---------------------------------------------------------------- children

void LayerManager::addChild(int id, int z, Node* node) {
    GameLayer* layer = get(id);
    // A node already on the layer keeps its present z-order, because z is not applied in that
    // case.
    if (!layer || !node || node->getParent() == layer) return;
    layer->addChild(node, z);
}

void LayerManager::addSprite(int id, GameSprite* sprite, float x, float y, int z) {
    if (!sprite) return;
    sprite->setLayerId(id);
    sprite->setPosition(CommonUtils::convertPosition(get(id), x, y));
    addChild(id, z, sprite);
}

void LayerManager::removeChild(Node* node, bool cleanup) {
    if (!node) return;
    for (GameLayer* layer : _layers) {
        if (node->getParent() == layer) layer->removeChild(node, cleanup);
    }
}

bool LayerManager::isProtected(int id) {
    return id == LAYER_STATUS_BAR || id == LAYER_CONNECTING || id == LAYER_HEADER || id == LAYER_FOOTER;
}

void LayerManager::clear(int id, bool removeMasks) {
    if (isProtected(id)) return;
    // The order matters: the children go first, masks among them, then the settings are reset. The
    // registry still holds the masks at that point, so removeMask(id) can find and unregister
    // them, or resetMask(id) can attach the same sprites again.
    GameLayer* layer = get(id);
    if (!layer) return;
    layer->removeAllChildren();
    layer->initialize();
    if (removeMasks) {
        removeMask(id);
    } else {
        resetMask(id);
    }
}

// With an empty set the last number is -1 and the loop does not run.
void LayerManager::removeAllChildren() { removeAllChildren(LAYER_BOTTOM, static_cast<int>(_layers.size()) - 1); }

void LayerManager::removeAllChildren(int first, int last) {
    // Both ends are included. Protected numbers and numbers outside the set are skipped by
    // clear(), and masks on the cleared layers lose their registration.
    for (int id = first; id <= last; ++id) clear(id, true);
}

void LayerManager::removeAllGameLayer() { removeAllChildren(LAYER_BOTTOM, LAYER_SUB_HEADER); }

void LayerManager::resetAll() {
    for (GameLayer* layer : _layers) layer->reset();
}

// ---------------------------------------------------------------- masks

GameSprite* LayerManager::setMask(const std::string& tag, int id, GameSprite* sprite) {
    // With a tag in use, the sprite passed in is neither attached nor changed, even if the id
    // differs from the registered mask's layer.
    auto found = _masks.find(tag);
    if (found != _masks.end()) return found->second.get();
    if (!sprite) return nullptr;
    sprite->setLayerId(id);
    addChild(id, 0, sprite);
    // The registry's own reference keeps the sprite alive when its layer drops its children, which
    // is what lets a mask survive clear(id, false).
    _masks.emplace(tag, sprite);
    return sprite;
}

GameSprite* LayerManager::setMask(const std::string& tag, int id, GameSprite* sprite, int z, int opacity) {
    auto found = _masks.find(tag);
    if (found != _masks.end()) return found->second.get();
    if (!sprite) return nullptr;
    // The z-order stays in the sprite, and resetMask() reads it from there when it attaches the
    // mask again.
    sprite->setLocalZOrder(z);
    sprite->setOpacity(lowByte(opacity));
    sprite->setLayerId(id);
    // The z-order just set goes with it.
    addChild(id, z, sprite);
    _masks.emplace(tag, sprite);
    return sprite;
}

GameSprite* LayerManager::setMask(const std::string& tag, int id, float x, float y, float width, float height,
                                  int z, int opacity, const Color3B& color) {
    // The tag is looked up before the fill sprite is created, so a repeated call builds nothing.
    auto found = _masks.find(tag);
    if (found != _masks.end()) return found->second.get();
    GameSprite* sprite = GameSprite::createFill(width, height, color);
    addSprite(id, sprite, x, y, z);
    sprite->setOpacity(lowByte(opacity));
    _masks.emplace(tag, sprite);
    return sprite;
}

void LayerManager::removeMask(const std::string& tag) {
    auto found = _masks.find(tag);
    if (found == _masks.end()) return;
    // This copy holds a reference across the erase; without it the sprite could be gone before its
    // layer is read below.
    RefPtr<GameSprite> sprite = found->second;
    _masks.erase(found);
    if (GameLayer* layer = get(sprite->getLayerId())) {
        if (sprite->getParent() == layer) layer->removeChild(sprite.get(), true);
    }
}

void LayerManager::removeMask(int id) {
    // Tags are collected first because removeMask(tag) erases from _masks, which would invalidate
    // the iterator of a loop running over it.
    std::vector<std::string> tags;
    for (const auto& entry : _masks) {
        if (entry.second->getLayerId() == id) tags.push_back(entry.first);
    }
    for (const std::string& tag : tags) removeMask(tag);
}

void LayerManager::removeMask() {
    for (int id = 0; id < LAYER_COUNT; ++id) removeMask(id);
}

void LayerManager::resetMask(int id) {
    GameLayer* layer = get(id);
    if (!layer) return;
    for (const auto& entry : _masks) {
        GameSprite* sprite = entry.second.get();
        // Masks still on the layer are skipped, so calling this without a preceding clear changes
        // nothing for them. One held by a different parent is detached first.
        if (sprite->getLayerId() != id || sprite->getParent() == layer) continue;
        if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
        layer->addChild(sprite, sprite->getLocalZOrder());
    }
}

bool LayerManager::isMask(const Node* sprite) const {
    if (!sprite) return false;
    for (const auto& entry : _masks) {
        if (entry.second.get() == sprite) return true;
    }
    return false;
}

bool LayerManager::existMask(const std::string& tag, int id) const {
    auto found = _masks.find(tag);
    return found != _masks.end() && found->second->getLayerId() == id;
}

namespace {
// Root first, the node last.
std::vector<const Node*> pathTo(const Node* node) {
    std::vector<const Node*> path;
    for (; node; node = node->getParent()) path.push_back(node);
    std::reverse(path.begin(), path.end());
    return path;
}

bool isShown(const Node* node) {
    // A node outside the running scene is not shown, whatever its flags say; after that, a single
    // hidden ancestor is enough to hide it.
    if (!node->isRunning()) return false;
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// The engine's drawing order of siblings: z-order, then arrival.
bool drawnBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}
}  // namespace

bool LayerManager::isDrawnAbove(const Node* a, const Node* b) {
    if (!a || !b || a == b) return false;
    const std::vector<const Node*> pa = pathTo(a), pb = pathTo(b);
    // Different roots mean the nodes share no tree, so neither counts as above the other. Equal
    // roots also guarantee that i ends at 1 or more.
    if (pa.front() != pb.front()) return false;
    size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    // One holds the other: children with a negative z-order go under their
    // parent, the others over it.
    if (i == pa.size()) return pb[i]->getLocalZOrder() < 0;
    // Here b is an ancestor of a, and the child of b on the way to a decides. The case above is
    // the mirror image.
    if (i == pb.size()) return pa[i]->getLocalZOrder() >= 0;
    // The paths part at two siblings, and those decide for everything beneath them. For a mask on
    // layer 69 and a button on layer 30 of one scene, the siblings are the two layers: 30 is drawn
    // before 69, so the mask is above whatever z-order the button has.
    return drawnBefore(pb[i], pa[i]);
}

bool LayerManager::isUnderMask(const Node* node, const Vec2& worldPoint) const {
    if (!node) return false;
    for (const auto& entry : _masks) {
        const GameSprite* mask = entry.second.get();
        if (!mask->getParent() || !isShown(mask)) continue;
        // The bounding box is expressed in the parent's coordinates, so the point is converted to
        // the parent's space and not to the mask's own.
        const Vec2 local = mask->getParent()->convertToNodeSpace(worldPoint);
        if (!mask->getBoundingBox().containsPoint(local)) continue;
        if (isDrawnAbove(mask, node)) return true;
    }
    return false;
}

std::string LayerManager::getNextMaskTag() {
    // Never below the count of registered masks (the tags screens expect),
    // never back down after a removal, and never a tag in use.
    _nextMaskTag = std::max<unsigned long long>(_nextMaskTag, _masks.size());
    std::string tag;
    do {
        // With three masks registered and the counter at 0, the tag is "3" and the counter moves
        // to 4. If two masks are then removed, the next tag is still "4". The loop steps over a
        // number that a screen has already used as its own tag.
        tag = std::to_string(_nextMaskTag++);
    } while (_masks.count(tag) != 0);
    return tag;
}

// ---------------------------------------------------------------- opacity

void LayerManager::setNodeOpacity(Node* node, int opacity) {
    if (!node) return;
    if (hasNodeOpacity(node)) {
        node->setOpacity(lowByte(opacity));
    } else if (auto* batch = dynamic_cast<SpriteBatchNode*>(node)) {
        // A batch node passes the value on to its direct children. Kinds that are neither batches
        // nor in hasNodeOpacity() are left unchanged.
        for (Node* child : batch->getChildren()) child->setOpacity(lowByte(opacity));
    }
}

int LayerManager::getNodeOpacity(Node* node) const {
    if (!node) return -1;
    if (hasNodeOpacity(node)) return node->getOpacity();
    if (auto* batch = dynamic_cast<SpriteBatchNode*>(node)) {
        // A batch reports its most opaque child, so a fade continues from that value and brings
        // the children to one common level.
        int highest = 0;
        for (Node* child : batch->getChildren()) highest = std::max(highest, static_cast<int>(child->getOpacity()));
        return highest;
    }
    return -1;
}

bool LayerManager::fadeIn(int id, int step) {
    GameLayer* layer = get(id);
    // A missing or hidden layer and the status bar report done at once, so a caller repeating the
    // call until it returns true is not held up by them.
    if (!layer || id == LAYER_STATUS_BAR || !layer->isVisible()) return true;
    bool done = true;
    for (Node* child : layer->getChildren()) {
        int opacity = isMask(child) ? 255 : getNodeOpacity(child);
        // Kinds without an opacity of their own are passed over and do not delay the end of the
        // fade.
        if (opacity == -1) continue;
        // The cap comes before setNodeOpacity(), which would wrap a larger value. From 0 with step
        // 50, five calls reach 250; the sixth would give 300, is capped to 255 and returns true.
        opacity = std::min(255, opacity + step);
        setNodeOpacity(child, opacity);
        if (opacity < 255) done = false;
    }
    return done;
}

void LayerManager::setCascadeOpacityEnabled(Node* node, bool on) {
    if (!node) return;
    node->setCascadeOpacityEnabled(on);
    // Recurses through the whole subtree, not just the direct children.
    for (Node* child : node->getChildren()) setCascadeOpacityEnabled(child, on);
}

// ---------------------------------------------------------------- pausing

void LayerManager::pauseNodeActions() {
    for (GameLayer* layer : _layers) {
        // Calls pause() on the direct children of each layer, not on the layer itself, and does
        // not touch _pauseList.
        for (Node* child : layer->getChildren()) child->pause();
    }
}

void LayerManager::resumeNodeActions() {
    for (GameLayer* layer : _layers) {
        for (Node* child : layer->getChildren()) child->resume();
    }
}

void LayerManager::setPauseNodeList() {
    for (GameLayer* layer : _layers) {
        // Adds to the list the children present at this moment; nodes added to a layer later are
        // not in it. Entries stay until clearPauseNodeList() or init().
        for (Node* child : layer->getChildren()) _pauseList.pushBack(child);
    }
}

void LayerManager::pauseNodeActionList() {
    for (Node* node : _pauseList) node->pause();
}

void LayerManager::resetScrollState() {
    for (GameLayer* layer : _layers) layer->resetScrollState();
}

// ---------------------------------------------------------------- lookups

GameLayer* LayerManager::findLayer(const Node* node) const {
    if (!node) return nullptr;
    for (GameLayer* layer : _layers) {
        // Matches direct children only: a node nested deeper, or the layer itself, gives null here
        // and -1 from findLayerId().
        if (node->getParent() == layer) return layer;
    }
    return nullptr;
}

int LayerManager::findLayerId(const Node* node) const {
    const GameLayer* layer = findLayer(node);
    return layer ? layer->getLayerId() : -1;
}

int LayerManager::findLayerId(const GameLayer* layer) const {
    if (!layer) return -1;
    const long index = _layers.indexOf(layer);
    return index < 0 ? -1 : static_cast<int>(index);
}

bool LayerManager::isSlide(int id) const {
    const GameLayer* layer = get(id);
    return layer && layer->getNumberOfRunningActions() > 0;
}

void LayerManager::setVisible(int id, bool visible) {
    if (GameLayer* layer = get(id)) layer->setVisible(visible);
}

float LayerManager::getOffsetX() const {
    // The division is done before the cast, so a fraction is already dropped: with the 640-wide
    // canvas, a 745-wide screen gives 52.
    return static_cast<float>((CommonUtils::getScreenWidth() - CommonUtils::kGameCanvasWidth) / 2);
}

float LayerManager::getOffsetY() const {
    return static_cast<float>(-((CommonUtils::getScreenHeight() - CommonUtils::getGameCanvasHeight()) / 2));
}

// ---------------------------------------------------------------- LayerProxy

namespace {
GameLayer* checkedLayer(Layer* layer) {
    if (!layer) return nullptr;
    // A null layer is accepted and leaves the proxy empty; only a non-null layer of another type
    // throws.
    auto* game = dynamic_cast<GameLayer*>(layer);
    if (!game) throw std::runtime_error("Bad layer access");
    return game;
}
}  // namespace

LayerProxy::LayerProxy(Layer* layer) : _layer(checkedLayer(layer)) {}
// Uses get() and not getLayer(), so a number outside the set gives an empty proxy instead of an
// exception.
LayerProxy::LayerProxy(GAME_LAYER id) : _layer(LayerManager::getInstance()->get(id)) {}
LayerProxy::LayerProxy(const Node* node) : _layer(LayerManager::getInstance()->findLayer(node)) {}

LayerProxy& LayerProxy::operator=(GameLayer* layer) {
    // The proxy stores a plain pointer and does not keep the layer alive.
    _layer = layer;
    return *this;
}

LayerProxy& LayerProxy::operator=(Layer* layer) {
    _layer = checkedLayer(layer);
    return *this;
}

LayerProxy& LayerProxy::operator=(GAME_LAYER id) {
    _layer = LayerManager::getInstance()->get(id);
    return *this;
}

Vec2 LayerProxy::getGamePosition() const { return _layer ? _layer->getPosition() : Vec2(); }

void LayerProxy::addChildToLayer(Node* node) const {
    // Goes straight to the layer, without the same-parent check made by LayerManager::addChild().
    if (_layer && node) _layer->addChild(node);
}

// Gives -1 for an empty proxy and for a layer that is not in the manager's current set.
int LayerProxy::layerId() const { return LayerManager::getInstance()->findLayerId(_layer); }
