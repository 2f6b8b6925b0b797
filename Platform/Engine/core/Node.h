#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"

namespace engine {

class Action;
class ActionManager;
class Component;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class Touch;

// Flags handed down by visit(): a parent whose transform changed tells its
// children to rebuild their model matrices.
enum : uint32_t {
    NODE_FLAGS_TRANSFORM_DIRTY = 1u << 0,
    NODE_FLAGS_CONTENT_SIZE_DIRTY = 1u << 1,
};

// Base of everything in the scene graph. Owns its children (one reference
// each), keeps them ordered by local z-order and then order of arrival, and
// ties actions, scheduled callbacks and event listeners to its lifetime in the
// tree: they are paused while the node is off stage and dropped by cleanup().
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();

    // --- geometry
    virtual void setPosition(const Vec2& position);
    // Apart from the vector form, so a widget can give the two-float form a
    // meaning of its own; the base forwards to the vector form.
    virtual void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void getPosition(float* x, float* y) const;
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    virtual void setPosition3D(const Vec3& position);
    Vec3 getPosition3D() const { return Vec3(_position.x, _position.y, _positionZ); }
    virtual void setPositionZ(float z);
    float getPositionZ() const { return _positionZ; }
    // Position as a fraction of the parent's content size; applied on the next visit.
    void setNormalizedPosition(const Vec2& position);
    const Vec2& getNormalizedPosition() const { return _normalizedPosition; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }
    // When set, the position names the node's bottom-left corner while
    // rotation and scale still happen around the anchor point.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    virtual void setScaleZ(float scaleZ);
    // The common scale; only meaningful when x and y agree (returns x otherwise).
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    float getScaleZ() const { return _scaleZ; }

    // Degrees, clockwise on screen.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotationZX; }
    // Degrees around x, y and z; z is clockwise on screen like setRotation.
    virtual void setRotation3D(const Vec3& degrees);
    Vec3 getRotation3D() const { return Vec3(_rotationX, _rotationY, _rotationZX); }
    // Rotates the x axis and the y axis by different angles (degrees, clockwise).
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return _rotationZX; }
    float getRotationSkewY() const { return _rotationZY; }

    // Degrees; skew x leans the y axis towards x, skew y leans the x axis towards y.
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }

    // --- appearance
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }

    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    // Runs whenever the displayed colour or opacity changed; drawables refresh
    // their vertex colours here.
    virtual void updateColor() {}

    // --- ordering and identity
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    // The older name of the local z-order, kept for widgets that override it;
    // the base sets the local z-order.
    virtual void setZOrder(int z) { setLocalZOrder(z); }
    int getZOrder() const { return _localZOrder; }
    // Global z-order sorts draw commands across the whole frame; 0 keeps tree order.
    virtual void setGlobalZOrder(float z) { _globalZOrder = z; }
    float getGlobalZOrder() const { return _globalZOrder; }
    unsigned long long getOrderOfArrival() const { return _orderOfArrival; }

    virtual void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    virtual void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    // Retained while set.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject; }
    // What the code that builds the node tells a layout check of it (bits
    // whose meanings the UI toolkit gives); the engine only keeps them.
    void setLayoutMarks(unsigned marks) { _layoutMarks = marks; }
    void addLayoutMarks(unsigned marks) { _layoutMarks |= marks; }
    unsigned getLayoutMarks() const { return _layoutMarks; }

    // --- tree
    Node* getParent() const { return _parent; }
    const RefVector<Node>& getChildren() const { return _children; }
    RefVector<Node>& getChildren() { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    // The scene this node is in, or nullptr when it is not under one.
    Scene* getScene() const;

    // The short forms go through the name form, so a subclass can override
    // the two full forms to see every addition.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZ);
    virtual void addChild(Node* child, int localZ, int tag);
    virtual void addChild(Node* child, int localZ, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T* getChildByName(const std::string& name) const { return dynamic_cast<T*>(getChildByName(name)); }
    virtual void reorderChild(Node* child, int localZ);
    // Children are kept sorted on every change; this re-sorts after subclasses
    // touched the order directly.
    virtual void sortAllChildren();

    // --- transforms
    // Bounding box of the content rectangle in the parent's space.
    Rect getBoundingBox() const;
    virtual const Mat4& getNodeToParentTransform() const;
    AffineTransform getNodeToParentAffineTransform() const { return getNodeToParentTransform().toAffine(); }
    Mat4 getParentToNodeTransform() const;
    Mat4 getNodeToWorldTransform() const;
    AffineTransform getNodeToWorldAffineTransform() const { return getNodeToWorldTransform().toAffine(); }
    Mat4 getWorldToNodeTransform() const;
    AffineTransform getWorldToNodeAffineTransform() const { return getWorldToNodeTransform().toAffine(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, with the node's anchor point as origin.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // --- stage lifetime
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return _running; }
    // Stops actions, scheduled callbacks and event listeners of this node and
    // its whole subtree.
    virtual void cleanup();
    void setOnEnterCallback(std::function<void()> cb) { _onEnterCallback = std::move(cb); }
    void setOnExitCallback(std::function<void()> cb) { _onExitCallback = std::move(cb); }

    // --- drawing
    // Skips invisible nodes; draws children with negative local z first, then
    // this node, then the rest.
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags);
    // The model matrix computed by the last visit.
    const Mat4& getModelViewTransform() const { return _modelViewTransform; }

    // --- actions
    // Virtual so a widget can run actions on a node of its own instead.
    virtual Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    void setActionManager(ActionManager* manager);
    ActionManager* getActionManager() const { return _actionManager; }

    // Pauses / resumes actions, scheduled callbacks and event listeners of this node.
    virtual void pause();
    virtual void resume();

    // --- scheduling
    void setScheduler(Scheduler* scheduler);
    Scheduler* getScheduler() const { return _scheduler; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    void setEventDispatcher(EventDispatcher* dispatcher);

    // Calls update(dt) every frame at priority 0 (lower priorities run first).
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, const std::string& key) { schedule(std::move(callback), 0.f, key); }
    void schedule(std::function<void(float)> callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // --- components
    // Adds a named component (retained); false when one with that name exists.
    bool addComponent(Component* component);
    bool removeComponent(const std::string& name);
    bool removeComponent(Component* component);
    void removeAllComponents();
    Component* getComponent(const std::string& name) const;
    // In the order they were added.
    const RefVector<Component>& getComponents() const { return _components; }

protected:
    Node();
    ~Node() override;

    // Called by the tree whenever the node is given a parent (addChild) or
    // loses it (removal, or the parent's own destruction, when the parent is
    // already half gone: do not call it). The base stores the parent; an
    // override must call Node::setParent.
    virtual void setParent(Node* parent) { _parent = parent; }

    // Inserts child keeping local z then arrival order; assigns a fresh arrival.
    void insertChild(Node* child, int localZ);
    void addChildWith(Node* child, int localZ, const int* tag, const std::string* name);
    void detachChild(Node* child, bool doCleanup);
    // Removes the node's actions, schedules and listeners from its services.
    void dropServiceEntries();
    void markTransformDirty();
    // Applies the parent's displayed colour/opacity to a child that just arrived.
    void updateCascadeFromParent();
    void componentsUpdate(float dt);
    void scheduleComponentUpdate();
    void unscheduleComponentUpdate();

    Vec2 _position;
    float _positionZ = 0;
    Vec2 _normalizedPosition;
    bool _usingNormalizedPosition = false;
    bool _normalizedPositionDirty = false;
    Vec2 _anchorPoint;
    Vec2 _anchorPointInPoints;
    bool _ignoreAnchorPointForPosition = false;
    Size _contentSize;
    bool _contentSizeDirty = true;
    float _scaleX = 1, _scaleY = 1, _scaleZ = 1;
    float _rotationX = 0, _rotationY = 0;
    float _rotationZX = 0, _rotationZY = 0;
    float _skewX = 0, _skewY = 0;

    mutable Mat4 _transform;
    mutable bool _transformDirty = true;
    bool _transformUpdated = true;  // something changed since the last visit
    Mat4 _modelViewTransform;

    bool _visible = true;
    uint8_t _realOpacity = 255, _displayedOpacity = 255;
    Color3B _realColor = Color3B::WHITE, _displayedColor = Color3B::WHITE;
    bool _cascadeOpacityEnabled = false;
    bool _cascadeColorEnabled = false;

    int _localZOrder = 0;
    float _globalZOrder = 0;
    unsigned long long _orderOfArrival = 0;
    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    unsigned _layoutMarks = 0;
    Ref* _userObject = nullptr;

    Node* _parent = nullptr;
    RefVector<Node> _children;

    bool _running = false;
    bool _isTransitionFinished = false;
    std::function<void()> _onEnterCallback;
    std::function<void()> _onExitCallback;

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;

    RefVector<Component> _components;
    bool _componentUpdateScheduled = false;
    // Scheduler target for component updates, distinct from the node's own
    // update so both can be registered.
    char _componentTarget = 0;
};

}  // namespace engine
