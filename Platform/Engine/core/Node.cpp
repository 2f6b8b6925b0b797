/*
 * Implements the scene tree: transforms, colour cascading, child order, stage callbacks, drawing,
 * and the link from a node to its scheduler, action manager and event dispatcher. Setters mostly
 * mark state dirty; the local matrix is rebuilt when asked for, and visit walks the sorted
 * children to draw them. Adding a child to a running node enters it at once, and removing it exits
 * it first, so the running state follows the tree. Stage callbacks may change the tree, so loops
 * that call them run over a snapshot. Entries in the three services are paused while a node is off
 * stage and dropped on cleanup or destruction.
 */
#include "core/Node.h"

#include <algorithm>
#include <cmath>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "core/Action.h"
#include "core/ActionManager.h"
#include "core/Component.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "core/Scene.h"
#include "core/Scheduler.h"
#include "core/Touch.h"

namespace engine {

namespace {

// One counter for the whole process so "arrival" is comparable across parents
// (a child moved between parents arrives anew).
unsigned long long s_nextOrderOfArrival = 1;

// Replaces a counted reference held in a slot. The new value is retained before the old one is
// released, so releasing the old object cannot destroy the new one on the way. Either side may be
// null.
template <class T>
void retainSwap(T*& slot, T* value) {
    if (slot == value) return;
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

// Sorts by z first, then by arrival. A node with z 0 and arrival 9 comes before one with z 1 and
// arrival 2. Arrival numbers come from one counter, so siblings do not tie.
bool arrivesBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// Scales one 0..255 channel by another, rounding down: 128 by 128 gives 16384 / 255 = 64. A factor
// of 255 changes nothing. The product needs the wider type, as it can reach 65025.
uint8_t mulChannel(uint8_t a, uint8_t b) { return static_cast<uint8_t>(static_cast<unsigned>(a) * b / 255u); }

// Where the child stands among its siblings (each is there once), or -1.
// Looked for from both ends at once: a block of children is mostly taken
// down from one end, last first or first first.
long childIndex(const RefVector<Node>& children, const Node* child) {
    const std::vector<Node*>& v = children.data();
    size_t front = 0, back = v.size();
    // With three children the order of looking is 0, 2, 1. The middle one may be compared twice,
    // which does no harm.
    while (front < back) {
        if (v[front] == child) return static_cast<long>(front);
        --back;
        if (v[back] == child) return static_cast<long>(back);
        ++front;
    }
    return -1;
}

void eraseChild(RefVector<Node>& children, const Node* child) {
    const long at = childIndex(children, child);
    if (at >= 0) children.erase(static_cast<size_t>(at));
}

}  // namespace

Node* Node::create() {
    Node* node = new Node();
    return autoreleasedIf(node, node->init());
}

// Takes the director's current services and holds a reference to each, so they stay valid until
// the destructor has removed this node's entries from them.
Node::Node() {
    Director* director = Director::getInstance();
    retainSwap(_scheduler, director->getScheduler());
    retainSwap(_actionManager, director->getActionManager());
    retainSwap(_eventDispatcher, director->getEventDispatcher());
}

Node::~Node() {
    // Nothing may call back into a dead node: drop what the services still
    // hold for it, then let the children go.
    dropServiceEntries();

    // A child may outlive this node if something else holds it, so its parent pointer is cleared
    // before the list lets go.
    for (Node* child : _children) child->setParent(nullptr);
    _children.clear();

    for (Component* c : _components) c->setOwner(nullptr);
    _components.clear();

    retainSwap<Ref>(_userObject, nullptr);
    // The cast is needed because a bare nullptr gives the template no type to deduce; the user
    // object line names the type instead.
    retainSwap(_scheduler, static_cast<Scheduler*>(nullptr));
    retainSwap(_actionManager, static_cast<ActionManager*>(nullptr));
    retainSwap(_eventDispatcher, static_cast<EventDispatcher*>(nullptr));
}

bool Node::init() { return true; }

// ---------------------------------------------------------------- geometry

void Node::getPosition(float* x, float* y) const {
    if (x) *x = _position.x;
    if (y) *y = _position.y;
}

// Setting the same position is skipped only when no normalized position is in use. Otherwise the
// call must go on, since it also switches the node back to plain coordinates.
void Node::setPosition(const Vec2& position) {
    if (_position == position && !_usingNormalizedPosition) return;
    _position = position;
    _usingNormalizedPosition = false;
    markTransformDirty();
}

void Node::setPosition3D(const Vec3& position) {
    setPositionZ(position.z);
    setPosition(Vec2(position.x, position.y));
}

void Node::setPositionZ(float z) {
    if (_positionZ == z) return;
    _positionZ = z;
    markTransformDirty();
}

// Only records the fraction. The position itself is worked out from the parent's size when the
// transform is next asked for, so getPosition gives the old value until then.
void Node::setNormalizedPosition(const Vec2& position) {
    _normalizedPosition = position;
    _usingNormalizedPosition = true;
    _normalizedPositionDirty = true;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (_anchorPoint == anchor) return;
    _anchorPoint = anchor;
    // The anchor is kept in units as well as a fraction: a 200 x 100 node with anchor (0.5, 0.5)
    // gets (100, 50). setContentSize computes it again, so the two stay in step.
    _anchorPointInPoints = Vec2(_contentSize.width * anchor.x, _contentSize.height * anchor.y);
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (_ignoreAnchorPointForPosition == ignore) return;
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (_contentSize == size) return;
    _contentSize = size;
    _anchorPointInPoints = Vec2(size.width * _anchorPoint.x, size.height * _anchorPoint.y);
    // Stays set until the next visit, which passes it down as a flag to draw and to the children.
    _contentSizeDirty = true;
    markTransformDirty();
}

void Node::setScale(float scale) {
    _scaleX = _scaleY = _scaleZ = scale;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    _scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleZ(float scaleZ) {
    _scaleZ = scaleZ;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    _rotationZX = _rotationZY = degrees;
    markTransformDirty();
}

void Node::setRotation3D(const Vec3& degrees) {
    _rotationX = degrees.x;
    _rotationY = degrees.y;
    _rotationZX = _rotationZY = degrees.z;
    markTransformDirty();
}

void Node::setRotationSkewX(float degrees) {
    _rotationZX = degrees;
    markTransformDirty();
}

void Node::setRotationSkewY(float degrees) {
    _rotationZY = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    _skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    _skewY = degrees;
    markTransformDirty();
}

// Two flags with different lives. Building the matrix clears the first, while only visit clears
// the second. A transform query between frames therefore does not hide the movement from the next
// visit.
void Node::markTransformDirty() {
    _transformDirty = true;
    _transformUpdated = true;
}

// Local point p lands in the parent at
//   position (+ anchor when the anchor is ignored for position)
//   + Ry * Rx * Rz * Skew * Scale * (p - anchor)
const Mat4& Node::getNodeToParentTransform() const {
    // Resolves a normalized position once a parent is known: (0.5, 0.25) in a 200 x 100 parent
    // becomes (100, 25). Without a parent the stored position is used and the dirty mark stays.
    if (_usingNormalizedPosition && _parent && _normalizedPositionDirty) {
        const Size& ps = _parent->getContentSize();
        auto* self = const_cast<Node*>(this);
        self->_position = Vec2(ps.width * _normalizedPosition.x, ps.height * _normalizedPosition.y);
        self->_normalizedPositionDirty = false;
        _transformDirty = true;
    }
    if (!_transformDirty) return _transform;

    float x = _position.x, y = _position.y;
    // For a 200 x 100 node at (10, 20) with a centred anchor, the anchor is put at (110, 70).
    // Without rotation, skew or scale, the bottom left corner then lands on (10, 20).
    if (_ignoreAnchorPointForPosition) {
        x += _anchorPointInPoints.x;
        y += _anchorPointInPoints.y;
    }
    // The matrices are multiplied on the right, so a point meets them in reverse: anchor offset
    // first, then scale, skew, rotation and translation. Steps that would be the identity are left
    // out.
    Mat4 m = Mat4::translation(x, y, _positionZ);
    if (_rotationY != 0) m = m * Mat4::rotationY(degreesToRadians(_rotationY));
    if (_rotationX != 0) m = m * Mat4::rotationX(degreesToRadians(_rotationX));
    if (_rotationZX != 0 || _rotationZY != 0) {
        // Clockwise on screen: negative mathematical angles. Separate angles
        // for the two axes give the "rotation skew" look.
        float ax = -degreesToRadians(_rotationZX);
        float ay = -degreesToRadians(_rotationZY);
        Mat4 r;
        // With both angles at 90 degrees the entries are 0, -1, 1 and 0: the x axis turns to point
        // down and the y axis to point right, which is a clockwise quarter turn.
        r.m[0] = std::cos(ax);
        r.m[1] = std::sin(ax);
        r.m[4] = -std::sin(ay);
        r.m[5] = std::cos(ay);
        m = m * r;
    }
    if (_skewX != 0 || _skewY != 0) {
        Mat4 k;
        // Each tangent slides one axis along the other: a skew x of 45 degrees gives 1, so a point
        // at height 10 moves 10 units sideways.
        k.m[1] = std::tan(degreesToRadians(_skewY));
        k.m[4] = std::tan(degreesToRadians(_skewX));
        m = m * k;
    }
    if (_scaleX != 1 || _scaleY != 1 || _scaleZ != 1) m = m * Mat4::scale(_scaleX, _scaleY, _scaleZ);
    // Moves the anchor to the origin so that scale, skew and rotation leave it in place.
    if (_anchorPointInPoints.x != 0 || _anchorPointInPoints.y != 0)
        m = m * Mat4::translation(-_anchorPointInPoints.x, -_anchorPointInPoints.y, 0);

    _transform = m;
    _transformDirty = false;
    return _transform;
}

Mat4 Node::getParentToNodeTransform() const { return getNodeToParentTransform().getInversed(); }

// Climbs to the root and puts each parent's matrix on the left, so the node's own matrix acts on a
// point first. Nothing is cached here beyond the local matrices.
Mat4 Node::getNodeToWorldTransform() const {
    Mat4 t = getNodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

Mat4 Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().getInversed(); }

// Inverts the whole chain on each call. When converting many points, fetch getWorldToNodeTransform
// once and reuse it.
Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().transformPoint(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().transformPoint(nodePoint);
}

// Gives the point relative to the anchor instead of the bottom left corner: with the anchor at
// (100, 50), node point (120, 60) becomes (20, 10).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

// A null touch gives (0, 0), which cannot be told apart from a real touch on the node's origin.
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

// The box is in the parent's space and built from this node's content size alone; children that
// stick out are not counted.
Rect Node::getBoundingBox() const {
    Rect r(0, 0, _contentSize.width, _contentSize.height);
    return getNodeToParentAffineTransform().apply(r);
}

// ---------------------------------------------------------------- colour

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    // A parent that does not cascade counts as fully opaque. With a cascading parent displayed at
    // 128, a real opacity of 128 shows as 64.
    uint8_t parentOpacity = (_parent && _parent->_cascadeOpacityEnabled) ? _parent->_displayedOpacity : 255;
    updateDisplayedOpacity(parentOpacity);
}

// Recomputes from the real opacity, so repeated calls do not fade the node further. updateColor
// lets a subclass refresh its vertices, and the walk goes down only through nodes that cascade.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    _displayedOpacity = mulChannel(_realOpacity, parentOpacity);
    updateColor();
    if (_cascadeOpacityEnabled) {
        for (Node* child : _children) child->updateDisplayedOpacity(_displayedOpacity);
    }
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    Color3B parentColor = (_parent && _parent->_cascadeColorEnabled) ? _parent->_displayedColor : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = Color3B(mulChannel(_realColor.r, parentColor.r), mulChannel(_realColor.g, parentColor.g),
                              mulChannel(_realColor.b, parentColor.b));
    updateColor();
    // A node that does not cascade stops the walk, and its children keep the colours they had.
    if (_cascadeColorEnabled) {
        for (Node* child : _children) child->updateDisplayedColor(_displayedColor);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacityEnabled == enabled) return;
    _cascadeOpacityEnabled = enabled;
    if (enabled) {
        for (Node* child : _children) child->updateDisplayedOpacity(_displayedOpacity);
    } else {
        // Passing 255 takes this node's share out again and leaves each child with its own real
        // opacity.
        for (Node* child : _children) child->updateDisplayedOpacity(255);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColorEnabled == enabled) return;
    _cascadeColorEnabled = enabled;
    const Color3B parent = enabled ? _displayedColor : Color3B::WHITE;
    for (Node* child : _children) child->updateDisplayedColor(parent);
}

// Brings a newly added child in line with its parent. Where the parent does not cascade, the
// displayed values stay as they are.
void Node::updateCascadeFromParent() {
    if (!_parent) return;
    if (_parent->_cascadeOpacityEnabled) updateDisplayedOpacity(_parent->_displayedOpacity);
    if (_parent->_cascadeColorEnabled) updateDisplayedColor(_parent->_displayedColor);
}

// ---------------------------------------------------------------- identity

void Node::setUserObject(Ref* object) { retainSwap(_userObject, object); }

// Goes through the parent when there is one, because the sibling list has to stay sorted. This
// also gives a new arrival number, so even an unchanged z moves the node behind its equals in the
// list, to be drawn after them.
void Node::setLocalZOrder(int z) {
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

Scene* Node::getScene() const {
    const Node* top = this;
    while (top->_parent) top = top->_parent;
    // Gives nullptr when the top of the tree is not a scene, as for a detached branch. A scene
    // returns itself.
    return dynamic_cast<Scene*>(const_cast<Node*>(top));
}

// ---------------------------------------------------------------- tree

void Node::insertChild(Node* child, int localZ) {
    child->_localZOrder = localZ;
    child->_orderOfArrival = s_nextOrderOfArrival++;
    // The newcomer has the latest arrival, so it goes after every sibling of
    // the same z.
    auto& v = _children;
    // With siblings at z 0, 0 and 1, a newcomer at z 0 goes in at index 2, after its equals and
    // before the 1.
    auto it = std::upper_bound(v.begin(), v.end(), child, arrivesBefore);
    v.insert(static_cast<size_t>(it - v.begin()), child);
}

void Node::addChild(Node* child) {
    // Checked here as well as in addChildWith, because the call below already reads the child's
    // fields.
    if (!child) {
        ENGINE_LOGE("node", "addChild: null child");
        return;
    }
    addChild(child, child->_localZOrder, child->_name);
}

void Node::addChild(Node* child, int localZ) {
    if (!child) {
        ENGINE_LOGE("node", "addChild: null child");
        return;
    }
    addChild(child, localZ, child->_name);
}

// A null tag or name tells addChildWith to leave that field as it is, so adding by tag keeps the
// name and adding by name keeps the tag.
void Node::addChild(Node* child, int localZ, int tag) { addChildWith(child, localZ, &tag, nullptr); }

void Node::addChild(Node* child, int localZ, const std::string& name) { addChildWith(child, localZ, nullptr, &name); }

// The add overloads end up here. The checks come before any change, so a refused child and this
// node stay as they were.
void Node::addChildWith(Node* child, int localZ, const int* tag, const std::string* name) {
    if (!child) {
        ENGINE_LOGE("node", "addChild: null child");
        return;
    }
    if (child->_parent) {
        ENGINE_LOGE("node", "addChild: child already has a parent");
        return;
    }
    // Starts at this node itself, so it refuses both adding a node to itself and adding one of its
    // ancestors, which would close a loop in the parent chain.
    for (const Node* p = this; p; p = p->_parent) {
        if (p == child) {
            ENGINE_LOGE("node", "addChild: a node cannot be added below itself");
            return;
        }
    }
    if (tag) child->_tag = *tag;
    // The shorter overloads pass the child's own name by reference, so the address test skips
    // copying a string onto itself.
    if (name && name != &child->_name) child->_name = *name;
    insertChild(child, localZ);
    child->setParent(this);
    child->markTransformDirty();
    // A fraction resolved under an earlier parent has to be worked out again from the new parent's
    // size.
    if (child->_usingNormalizedPosition) child->_normalizedPositionDirty = true;
    child->updateCascadeFromParent();

    // Runs last, so the callbacks see the child with its parent, order and colours in place. The
    // transition callback follows only if this node has already had its own; otherwise the child
    // gets it together with the others.
    if (_running) {
        child->onEnter();
        if (_isTransitionFinished) child->onEnterTransitionDidFinish();
    }
}

// Common path of the removals. The child hears the exit callbacks while it still has its parent,
// then is cleaned up if asked, and only then is unlinked.
void Node::detachChild(Node* child, bool doCleanup) {
    // Holds the child through the callbacks, which may drop other references to it.
    RefPtr<Node> keep(child);
    if (_running && child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the actions, timers and listeners stay registered but paused after onExit,
    // and go on when the node enters again.
    if (doCleanup) child->cleanup();
    // A callback above may already have moved the child elsewhere.
    if (child->_parent != this) return;
    child->setParent(nullptr);
    // Takes the parent's share out of the displayed opacity, so the child goes back to its own
    // value. For a parent that does not cascade there is nothing to undo.
    if (_cascadeOpacityEnabled) child->updateDisplayedOpacity(255);
    if (_cascadeColorEnabled) child->updateDisplayedColor(Color3B::WHITE);
    // The tree's reference goes to the pool, so a node removed during a frame
    // (often by its own callback) lives until the frame ends.
    child->retain();
    child->autorelease();
    eraseChild(_children, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    // A node that is not a direct child is ignored, so removing the same child twice does no harm.
    if (!child || childIndex(_children, child) < 0) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (tag == INVALID_TAG) return;
    // Removes only the first match; other children with the same tag stay.
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (name.empty()) return;
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Exit callbacks may change the list, so the loop runs over a copy and skips children that
    // have meanwhile left. Children added by such a callback are not in the copy and stay.
    RefVector<Node> snapshot(_children);
    for (Node* child : snapshot) {
        if (child->_parent == this) detachChild(child, cleanup);
    }
}

// Looks at direct children only and returns the first in draw order when several share the tag.
// INVALID_TAG marks an untagged node and so matches nothing.
Node* Node::getChildByTag(int tag) const {
    if (tag == INVALID_TAG) return nullptr;
    for (Node* child : _children) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int localZ) {
    if (!child || child->_parent != this) return;
    // Keeps the child alive between leaving the list and going back in. It stays on stage, so no
    // enter or exit callback runs.
    RefPtr<Node> keep(child);
    eraseChild(_children, child);
    insertChild(child, localZ);
}

void Node::sortAllChildren() { std::stable_sort(_children.begin(), _children.end(), arrivesBefore); }

// ---------------------------------------------------------------- stage

void Node::onEnter() {
    // Runs before the node counts as running, so a child added here is not entered by addChild but
    // by the loop below.
    if (_onEnterCallback) _onEnterCallback();
    _isTransitionFinished = false;
    // Running first: a child added by a sibling's onEnter is entered by addChild.
    _running = true;
    RefVector<Node> snapshot(_children);
    for (Node* child : snapshot) {
        // Skips children that were moved away or have already been entered by addChild, so onEnter
        // does not run twice for them.
        if (child->_parent == this && !child->_running) child->onEnter();
    }
    // Starts what was registered while the node was off stage, since actions and timers are added
    // paused until it runs.
    resume();
    if (!_components.empty()) {
        RefVector<Component> comps(_components);
        for (Component* c : comps) c->onEnter();
        scheduleComponentUpdate();
    }
}

void Node::onEnterTransitionDidFinish() {
    // Set before the children are told, so a child added from one of their callbacks gets its own
    // call through addChildWith.
    _isTransitionFinished = true;
    RefVector<Node> snapshot(_children);
    for (Node* child : snapshot) {
        if (child->_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    RefVector<Node> snapshot(_children);
    for (Node* child : snapshot) {
        if (child->_parent == this) child->onExitTransitionDidStart();
    }
}

// The callback still sees a running node. The flag then drops before the children exit, so a child
// added from their onExit is not entered on a node that is leaving.
void Node::onExit() {
    if (_onExitCallback) _onExitCallback();
    pause();
    _running = false;
    RefVector<Node> snapshot(_children);
    for (Node* child : snapshot) {
        if (child->_parent == this && child->_running) child->onExit();
    }
    if (!_components.empty()) {
        RefVector<Component> comps(_components);
        for (Component* c : comps) c->onExit();
    }
}

// Component updates are registered under a separate target, so the scheduler has to be cleared for
// both. Resetting the flag lets the component update be scheduled again on a later onEnter.
void Node::dropServiceEntries() {
    if (_actionManager) _actionManager->removeAllActionsFromTarget(this);
    if (_scheduler) {
        _scheduler->unscheduleAllForTarget(this);
        _scheduler->unscheduleAllForTarget(&_componentTarget);
    }
    _componentUpdateScheduled = false;
    if (_eventDispatcher) _eventDispatcher->removeEventListenersForTarget(this);
}

// Clears the whole branch, not just this node. The children stay attached, and the snapshot guards
// the loop against changes to the list.
void Node::cleanup() {
    dropServiceEntries();
    RefVector<Node> snapshot(_children);
    for (Node* child : snapshot) child->cleanup();
}

// Acts on this node's entries only and does not go down to the children; onExit reaches those one
// by one.
void Node::pause() {
    if (_scheduler) {
        _scheduler->pauseTarget(this);
        _scheduler->pauseTarget(&_componentTarget);
    }
    if (_actionManager) _actionManager->pauseTarget(this);
    if (_eventDispatcher) _eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::resume() {
    if (_scheduler) {
        _scheduler->resumeTarget(this);
        _scheduler->resumeTarget(&_componentTarget);
    }
    if (_actionManager) _actionManager->resumeTarget(this);
    if (_eventDispatcher) _eventDispatcher->resumeEventListenersForTarget(this);
}

// ---------------------------------------------------------------- drawing

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // An invisible node skips its whole branch. Its dirty flags are not cleared, so changes made
    // while hidden are reported on the first visit after it is shown.
    if (!_visible) return;
    uint32_t flags = parentFlags;
    // Flags from above are kept and added to, so a child learns of a moved ancestor even when its
    // own transform is unchanged.
    if (_transformUpdated || _transformDirty) flags |= NODE_FLAGS_TRANSFORM_DIRTY;
    if (_contentSizeDirty) flags |= NODE_FLAGS_CONTENT_SIZE_DIRTY;
    // Always recomputed: cheap next to drawing, and never stale if a subclass
    // overrides getNodeToParentTransform without marking itself dirty.
    _modelViewTransform = parentTransform * getNodeToParentTransform();
    // Cleared before anything is drawn, so a change made during the drawing of this branch is
    // still noticed on the next visit.
    _transformUpdated = false;
    _contentSizeDirty = false;

    // Children are sorted; indices survive a child that removes itself since
    // the loop re-checks the bound.
    size_t i = 0;
    // Children with negative z are drawn before the node and so end up beneath it. With z values
    // -1, 0 and 2, the loop stops at index 1, the node draws itself, and the last loop goes on
    // from there.
    for (; i < _children.size(); ++i) {
        Node* child = _children.at(i);
        if (child->_localZOrder >= 0) break;
        child->visit(renderer, _modelViewTransform, flags);
    }
    draw(renderer, _modelViewTransform, flags);
    for (; i < _children.size(); ++i) _children.at(i)->visit(renderer, _modelViewTransform, flags);
}

void Node::draw(Renderer*, const Mat4&, uint32_t) {}

// ---------------------------------------------------------------- actions

Action* Node::runAction(Action* action) {
    if (!action || !_actionManager) return action;
    _actionManager->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() {
    if (_actionManager) _actionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (_actionManager && action) _actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (_actionManager) _actionManager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    if (_actionManager) _actionManager->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return _actionManager ? _actionManager->getActionByTag(tag, this) : nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    return _actionManager ? static_cast<size_t>(_actionManager->getNumberOfRunningActionsInTarget(this)) : 0;
}

void Node::setActionManager(ActionManager* manager) {
    if (manager == _actionManager) return;
    // Actions move with the node only by being re-run; the old ones stop.
    if (_actionManager) _actionManager->removeAllActionsFromTarget(this);
    retainSwap(_actionManager, manager);
}

// ---------------------------------------------------------------- scheduling

void Node::setScheduler(Scheduler* scheduler) {
    if (scheduler == _scheduler) return;
    if (_scheduler) {
        _scheduler->unscheduleAllForTarget(this);
        _scheduler->unscheduleAllForTarget(&_componentTarget);
    }
    _componentUpdateScheduled = false;
    retainSwap(_scheduler, scheduler);
    if (_running && !_components.empty()) scheduleComponentUpdate();
}

void Node::setEventDispatcher(EventDispatcher* dispatcher) {
    if (dispatcher == _eventDispatcher) return;
    // Listeners bound to this node are dropped with the old dispatcher and not moved to the new
    // one.
    if (_eventDispatcher) _eventDispatcher->removeEventListenersForTarget(this);
    retainSwap(_eventDispatcher, dispatcher);
}

void Node::scheduleUpdateWithPriority(int priority) {
    if (!_scheduler) return;
    // The callback holds a plain pointer to the node. That is sound because the destructor
    // unschedules this target before the node is gone.
    _scheduler->scheduleUpdate(this, priority, !_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    if (_scheduler) _scheduler->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0.f, key);
}

// An empty callback or a missing scheduler is ignored without a log line. Off stage the timer is
// registered paused, so it starts to count on onEnter.
void Node::schedule(std::function<void(float)> callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    if (!_scheduler || !callback) return;
    _scheduler->schedule(std::move(callback), this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // A repeat count of 0 means a single call, made once the delay has passed.
    schedule(std::move(callback), 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    if (_scheduler) _scheduler->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return _scheduler && _scheduler->isScheduled(key, this);
}

// Leaves the component update running, as that is registered under its own target.
void Node::unscheduleAllCallbacks() {
    if (_scheduler) _scheduler->unscheduleAllForTarget(this);
}

// ---------------------------------------------------------------- components

bool Node::addComponent(Component* component) {
    if (!component) return false;
    if (component->getOwner()) {
        ENGINE_LOGE("node", "addComponent: component already has an owner");
        return false;
    }
    // Names must be unique within a node, because getComponent returns the first match and removal
    // by name relies on it.
    if (getComponent(component->getName())) {
        ENGINE_LOGE("node", "addComponent: a component named '%s' exists", component->getName().c_str());
        return false;
    }
    _components.pushBack(component);
    // The owner is set before onAdd so that the component can reach its node there. On a node that
    // is not running, onEnter comes later, with the node's own.
    component->setOwner(this);
    component->onAdd();
    if (_running) {
        component->onEnter();
        scheduleComponentUpdate();
    }
    return true;
}

// An unknown name gives a null component, which the overload below answers with false.
bool Node::removeComponent(const std::string& name) { return removeComponent(getComponent(name)); }

bool Node::removeComponent(Component* component) {
    if (!component || !_components.contains(component)) return false;
    // The list may hold the last reference, and the component is still used after the callbacks.
    // They run in the reverse order of adding, with the owner still set.
    RefPtr<Component> keep(component);
    if (_running) component->onExit();
    component->onRemove();
    component->setOwner(nullptr);
    _components.eraseObject(component);
    // The last component to go also ends the shared update, so a node without components costs the
    // scheduler nothing.
    if (_components.empty()) unscheduleComponentUpdate();
    return true;
}

void Node::removeAllComponents() {
    RefVector<Component> comps(_components);
    for (Component* c : comps) removeComponent(c);
}

Component* Node::getComponent(const std::string& name) const {
    for (Component* c : _components) {
        if (c->getName() == name) return c;
    }
    return nullptr;
}

void Node::componentsUpdate(float dt) {
    RefVector<Component> comps(_components);
    for (Component* c : comps) {
        // A component removed by another one's update is still in the snapshot, but its owner is
        // no longer this node, so it is skipped.
        if (c->getOwner() == this && c->isEnabled()) c->update(dt);
    }
}

// One scheduler entry serves the node's components together. The flag makes repeated calls
// harmless, such as when a second component is added to a running node.
void Node::scheduleComponentUpdate() {
    if (_componentUpdateScheduled || !_scheduler) return;
    _componentUpdateScheduled = true;
    _scheduler->scheduleUpdate(&_componentTarget, 0, !_running, [this](float dt) { componentsUpdate(dt); });
}

void Node::unscheduleComponentUpdate() {
    if (!_componentUpdateScheduled) return;
    _componentUpdateScheduled = false;
    if (_scheduler) _scheduler->unscheduleUpdate(&_componentTarget);
}

}  // namespace engine
