#pragma once
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "core/EventDispatcher.h"
#include "core/Touch.h"
#include "ui/GameComponent.h"

namespace engine {
class Event;
class EventListenerCustom;
class EventListenerTouchOneByOne;
}  // namespace engine

// Turns its owner node into a touch target: press state, tap, long press,
// drag and cancel. Touches are refused during a scene switch, while the
// owner's layer slides or takes no touches, and where a shown mask of the
// layer manager is drawn over the owner. Moved to another parent (which
// cleans the owner up), it registers its listeners again on entering.
//
// A touch the engine cancels (or a CANCEL_EVENT) ends the press without any
// tap, cancelled or release callback, and disarms the long press; so does a
// touch that ends while the component is blocked. A touch that strayed past
// the touch slop is a drag and one whose long press fired is that press:
// neither is a tap; lifted, even inside, they end as cancelled.
class TouchComponent : public GameComponent {
public:
    static constexpr const char* CANCEL_EVENT = "TouchComponent::CancelEvent";
    static constexpr const char* TYPE_NAME = "TouchComponent";
    static constexpr int LONG_TOUCH_THRESHOLD = 15;

    using Callback = ComponentCallback<>;
    using MoveCallback = ComponentCallback<engine::Touch*, engine::Touch*>;
    using PressCallback = ComponentCallback<bool>;

    TouchComponent();
    // With a tap action; no pressing-changed callback.
    explicit TouchComponent(Callback tap) : onTap(std::move(tap)) { onPressingChanged = nullptr; }
    ~TouchComponent() override;

    // Sends CANCEL_EVENT through the director's event dispatcher.
    static void cancelAll();

    // --- callbacks (screens assign them)
    Callback onTap;             // began inside, ended inside, neither moved nor long
    Callback onBegan;
    Callback onLongTouch;
    Callback onRelease;         // after every ended touch, after the specific callback
    Callback onCancelled;       // began inside, ended outside, moved or after its long press
    MoveCallback onMoved;       // (current touch, first touch)
    MoveCallback onMoveEnded;
    PressCallback onPressingChanged;

    void setSwallowTouches(bool swallow);
    void setEnabled(bool enabled) override { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    void setTapEnabled(bool enabled) { _tapAllowed = enabled; }
    bool isTapEnabled() const { return _tapAllowed; }
    bool isPressing() const { return _pressing; }
    bool isBeganInside() const { return _beganInside; }
    bool isMoved() const { return _moved; }
    // Where the current (or last) touch began, in view coordinates.
    const engine::Vec2& getTouchBeganLocation() const { return _startPoint; }
    bool isLongTouchArmed() const { return _longArmed; }
    // The current (or last) touch's long press has fired.
    bool isLongTouchFired() const { return _longFired; }
    int getLongTouchCount() const { return _longCount; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return _touchListener.get(); }

    void setCheckLongTouch(engine::Touch* touch, engine::Event* event);
    void resetLongTouch();
    void changePressing(bool pressing);
    // A world point inside the owner layer's clip and the owner's box.
    bool isBounds(const engine::Vec2& worldPoint) const;

    // The component is blocked: switching scene, sliding layer or inactive.
    bool isBlocked() const;

    std::string getTypeName() const override;

protected:
    bool onInit() override;
    void onStart() override;
    void onEnter() override;
    void onUpdate(float dt) override;
    void onRemove() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual bool onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual bool onTouchLong(engine::Touch* touch, engine::Event* event);
    virtual bool onTouchMoveEnded(engine::Touch* touch, engine::Event* event);
    virtual bool onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual bool onTouchCancelled(engine::Touch* touch, engine::Event* event);

private:
    bool listenBegan(engine::Touch* touch, engine::Event* event);
    void listenMoved(engine::Touch* touch, engine::Event* event);
    void listenEnded(engine::Touch* touch, engine::Event* event);
    // The engine cancelled the touch, or CANCEL_EVENT arrived.
    void abandonTouch();
    bool isOutsideAncestors(engine::Touch* touch) const;
    void unregisterListeners();
    void registerListeners();
    template <class Listener>
    static void replaceWithCopy(engine::RefPtr<Listener>& listener);

    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    engine::RefPtr<engine::EventListenerCustom> _cancelListener;
    engine::RefPtr<engine::EventDispatcher> _dispatcher;           // where both are registered
    bool _enabled = true;
    bool _tapAllowed = true;
    bool _beganInside = false;
    bool _pressing = false;
    bool _moved = false;
    engine::Vec2 _startPoint;  // view coordinates
    engine::RefPtr<engine::Touch> _firstTouch;
    int _longCount = 0;
    int _longThreshold = LONG_TOUCH_THRESHOLD;
    bool _longArmed = false;
    bool _longFired = false;
    // The arming event lives only while it is dispatched: onTouchLong gets
    // the arming touch and a null event.
    engine::RefPtr<engine::Touch> _longTouch;
};
