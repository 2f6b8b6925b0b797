/*
 * Gives a UI node three services: touch tests that post named events, a cache of drawn parts, and
 * named child views. init() registers a touch listener and the per-frame update. A press, a
 * release or a long hold then runs its own event list through checkViewEvent, and the first target
 * hit posts its name and parameter text to the application's dispatcher. Drawn parts are looked up
 * in _cache by key and name, created on a miss and put on a numbered layer rather than under this
 * node, so hiding or dropping them goes through the cache. The destructor takes back the listeners
 * that call into the view.
 */
#include "ui/BaseView.h"

#include <cmath>

#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/Touch.h"
#include "common/CommonUtils.h"
#include "common/TouchSlop.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"
#include "ui/TextManager.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

// The callers check the result for null and then skip their work, which matters most in the
// destructor at shutdown.
EventDispatcher* appDispatcher() { return Director::getInstance()->getEventDispatcher(); }

void addToLayer(int layer, int z, Node* node) { LayerManager::getInstance()->addChild(layer, z, node); }

GameSprite* packSprite(const std::string& path) {
    Texture2D* texture = CommonUtils::getTextureForResourceCpk(path);
    // A missing texture gives an empty sprite instead of null, so the caller still has something
    // to place and cache.
    return texture ? GameSprite::init(texture) : GameSprite::create();
}

// Off its layer without stopping its actions, so it can go back on.
void detach(Node* node) {
    if (node && node->getParent()) node->removeFromParentAndCleanup(false);
}

}  // namespace

BaseView::BaseView() : _cache(engine::adoptRef(new UICacheList())) {}

BaseView::~BaseView() {
    EventDispatcher* dispatcher = appDispatcher();
    // The listeners are retained here, so they are still whole even when the
    // dispatcher already dropped them (at shutdown).
    for (RefPtr<EventListenerCustom>& listener : _customListeners) {
        // A listener the dispatcher has dropped is not removed a second time. The others must go
        // now, because their callbacks may still point at this view.
        if (dispatcher && listener->isRegistered()) dispatcher->removeEventListener(listener.get());
        listener.reset();
    }
    if (_touchListener) {
        if (dispatcher && _touchListener->isRegistered()) dispatcher->removeEventListener(_touchListener.get());
        _touchListener.reset();
    }
    _customListeners.clear();
    _customEventNames.clear();
    // The child views leave the node tree while the map still holds them; the map lets go of them
    // at the end.
    for (const auto& entry : _childViews) entry.second->removeFromParentAndCleanup(true);
    _cache.reset();
    unscheduleUpdate();
    _touchBeganEvents.clear();
    _touchEndedEvents.clear();
    _touchLongEvents.clear();
    _childViews.clear();
}

// ---------------------------------------------------------------- life cycle

bool BaseView::init() {
    // On failure nothing has been registered yet, so there is nothing to undo.
    if (!Node::init()) return false;
    clearTouchParam(_touchParam);
    clearTouchParam(_pressPosition);
    // The long press depends on this: update() counts the frames a touch is held.
    scheduleUpdate();
    // The test for an existing listener keeps a second init() from registering another one, which
    // would post each event twice.
    if (EventDispatcher* dispatcher = appDispatcher(); dispatcher && !_touchListener) {
        _touchListener = EventListenerTouchOneByOne::create();
        // The touch goes on to other listeners as well, so a view doesn't block the scene or the
        // views around it.
        _touchListener->setSwallowTouches(false);
        // The callbacks hold a bare pointer to the view, which is why the destructor has to remove
        // the listener. They go through the member functions, so overrides in subclasses are
        // respected.
        _touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
        _touchListener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
        _touchListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
        _touchListener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
        dispatcher->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    }
    // Runs last, when the touch state and the listener are in place.
    onCustomEvent();
    return true;
}

void BaseView::update(float) {
    if (!_touchParam.pressed) return;
    // The count is tested before it grows. With a limit of 30, the 30th update after the press
    // raises it to 30 and the 31st reports the long press.
    if (_touchParam.pressFrames >= LONG_PRESS_FRAMES) onTouchLong(_touchParam.touch, _touchParam.event);
    // Tested again because onTouchLong clears the press; without this the count would go on for a
    // touch already dealt with.
    if (_touchParam.pressed) ++_touchParam.pressFrames;
}

void BaseView::setVisible(bool visible) {
    // Works on the cached parts, which sit on layers and so don't follow this node's own
    // visibility.
    setCacheVisible(getCacheKey(), visible);
    for (const auto& entry : _childViews) {
        BaseView* child = entry.second;
        // Goes one level down: it calls the child's setCacheVisible and not its setVisible, so
        // this loop doesn't visit the child's own children.
        child->setCacheVisible(child->getCacheKey(), visible);
    }
}

// ---------------------------------------------------------------- touches

bool BaseView::onTouchBegan(Touch* touch, Event* event) {
    const RefVector<ViewEvent> events = _touchBeganEvents;  // a handler may register more
    // Events of this list go out at the moment of the press, before it is known whether it becomes
    // a tap, a drag or a hold.
    checkViewEvent(touch, events);
    _touchParam.pressed = true;
    _touchParam.pressFrames = 0;
    // Kept for update(), which has no touch of its own to pass to onTouchLong.
    _touchParam.touch = touch;
    _touchParam.event = event;
    // The starting point against which isTouchMove later measures the finger's travel.
    _pressPosition.location = touch->getLocationInView();
    return true;
}

bool BaseView::onTouchEnded(Touch* touch, Event*) {
    // Must be worked out before the press position is cleared below. A finger that travelled was
    // dragging, so the release posts nothing.
    const bool moved = isTouchMove(touch);
    if (!moved) {
        const RefVector<ViewEvent> events = _touchEndedEvents;
        checkViewEvent(touch, events);
    }
    clearTouchParam(_touchParam);
    clearTouchParam(_pressPosition);
    // True means the release counted as a tap, whether or not it hit a target.
    return !moved;
}

void BaseView::onTouchLong(Touch* touch, Event*) {
    // A finger that has moved posts nothing, but the press is cleared all the same, so a long drag
    // isn't tested again in each later frame.
    if (touch && !isTouchMove(touch)) {
        const RefVector<ViewEvent> events = _touchLongEvents;
        checkViewEvent(touch, events);
    }
    clearTouchParam(_touchParam);
    clearTouchParam(_pressPosition);
}

void BaseView::onTouchCancelled(Touch*, Event*) {
    // The engine took the touch away: nothing is pressed any more and the
    // stored touch must not be read again.
    clearTouchParam(_touchParam);
    clearTouchParam(_pressPosition);
    _touchParam.touch = nullptr;
    _touchParam.event = nullptr;
}

bool BaseView::isTouchMove(Touch* touch) const {
    // Without a touch there is nothing to measure, which counts as not moved.
    if (!touch) return false;
    const Vec2 now = touch->getLocationInView();
    // Both points are in view space, as onTouchBegan stored it; mixing in an engine location would
    // turn the y difference upside down.
    return isPastTouchSlop(_pressPosition.location, now);
}

Vec2 BaseView::getViewOffset() {
    return Vec2(static_cast<float>(CommonUtils::getScreenStartX()), static_cast<float>(CommonUtils::getScreenStartY()));
}

float BaseView::getScrollY() {
    const int id = getLayerID();
    // A negative id means the view belongs to no layer, so there is no scrolling to allow for.
    if (id < 0) return 0;
    GameLayer* layer = LayerManager::getInstance()->get(id);
    return layer ? layer->getRealPosition().y : 0;
}

bool BaseView::containsClipArea(Touch* touch) {
    const int id = getLayerID();
    // With no layer there is no clip rectangle, so no touch is ruled out; a layer id that finds no
    // layer is treated the same way below.
    if (id < 0) return true;
    GameLayer* layer = LayerManager::getInstance()->get(id);
    // The clip rectangle is kept in engine space, so the test takes the
    // touch's engine location despite the function's name.
    return !layer || layer->containsClipWithViewPoint(touch->getLocation());
}

bool BaseView::checkViewEvent(Touch* touch, const RefVector<ViewEvent>& events) {
    logCheckViewEvent();
    // Posts nothing when touch events are switched off or the touch lies outside the layer's clip
    // area, so a target scrolled out of the window can't be hit.
    if (!touch || !isTouchEventEnable() || !containsClipArea(touch)) return false;
    const Vec2 offset = getViewOffset();
    Vec2 point = touch->getLocation();
    // The scroll is taken off the touch once instead of being added to each target's box.
    point.y -= getScrollY();
    for (ViewEvent* event : events) {
        Node* target = event->getTarget();
        if (!target) continue;
        Rect box = target->getBoundingBox();
        // With an offset of (10, 20), a box of 100 by 50 at (60, 260) moves to (50, 280). A touch
        // at (100, 500) on a layer scrolled by 200 becomes (100, 300) and lies inside it.
        box.origin.x -= offset.x;
        box.origin.y += offset.y;
        if (box.containsPoint(point)) {
            dispatchEvent(event->getEventName(), event->getParams());
            // The first hit ends the search, so where targets overlap the one registered earlier
            // wins. True reports the hit even if dispatchEvent sent nothing because the view is
            // disabled.
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- structure and events

void BaseView::addChildView(const std::string& name, BaseView* view) {
    if (!view) return;
    // The view is held twice: as a node it is updated and drawn with its parent, and through the
    // map setVisible and the destructor reach it.
    addChild(view);
    _childViews.insert(name, view);
}

void BaseView::addCustomEventListener(const std::string& name, std::function<void(EventCustom*)> callback) {
    EventDispatcher* dispatcher = appDispatcher();
    if (!dispatcher) return;
    EventListenerCustom* listener = dispatcher->addCustomEventListener(name, std::move(callback));
    if (!listener) return;
    // Kept so the destructor can remove it. The name is added in the same step, so both lists keep
    // matching positions.
    _customListeners.emplace_back(listener);
    _customEventNames.push_back(name);
}

std::string BaseView::getText(const std::string& key) { return TextManager::shared()->getText(key); }

void BaseView::addEvent(RefVector<ViewEvent>& list, Node* target, const std::string& eventName,
                        const std::string& params) {
    for (ViewEvent* event : list) {
        // A target holds one event per list, and the first registration wins: a second call for
        // the same node is ignored even if its name or parameters differ. The began, ended and
        // long lists are separate, so one node may appear in all three.
        if (event->getTarget() == target) return;
    }
    list.pushBack(ViewEvent::create(eventName, target, params));
}

void BaseView::addTouchBeganEvent(Node* target, const std::string& eventName, const std::string& params) {
    addEvent(_touchBeganEvents, target, eventName, params);
}
void BaseView::addTouchBeganEvent(Node* target, const std::string& eventName, int params) {
    // Numbers travel as decimal text, 7 as "7", because receivers get their parameter as a string.
    addTouchBeganEvent(target, eventName, std::to_string(params));
}
void BaseView::addTouchEndedEvent(Node* target, const std::string& eventName, const std::string& params) {
    addEvent(_touchEndedEvents, target, eventName, params);
}
void BaseView::addTouchEndedEvent(Node* target, const std::string& eventName, int params) {
    addTouchEndedEvent(target, eventName, std::to_string(params));
}
void BaseView::addTouchLongEvent(Node* target, const std::string& eventName, const std::string& params) {
    addEvent(_touchLongEvents, target, eventName, params);
}
void BaseView::addTouchLongEvent(Node* target, const std::string& eventName, int params) {
    addTouchLongEvent(target, eventName, std::to_string(params));
}

void BaseView::dispatchEvent(const std::string& eventName, const std::string& params) {
    // A disabled view still runs its touch tests but posts nothing.
    if (!isEnable()) return;
    EventDispatcher* dispatcher = appDispatcher();
    if (!dispatcher) return;
    std::string text = params;  // receivers read the user data as a std::string
    // The receivers get a pointer to a local string that is gone once this call returns, so they
    // must copy the text if they need it later. The dispatcher is the application's, so listeners
    // outside this view hear the event too.
    dispatcher->dispatchCustomEvent(eventName, &text);
}

// ---------------------------------------------------------------- the cache

GameSprite* BaseView::getCacheSprite(const std::string& key, const std::string& name) {
    return _cache->getSprite(key, name);
}

GameSprite* BaseView::getCacheSprite(const std::string& key, const std::string& name, const std::string& file,
                                     bool fromFrame) {
    // A hit ignores file and fromFrame: asking for the same key and name with another image gives
    // back the first one.
    if (GameSprite* sprite = _cache->getSprite(key, name)) return sprite;
    GameSprite* sprite = fromFrame ? GameSprite::createWithSpriteFrameName(file) : packSprite(file);
    if (sprite) _cache->setSprite(key, name, sprite);
    return sprite;
}

void BaseView::setCacheSprite(const std::string& key, const std::string& name, GameSprite* sprite) {
    _cache->setSprite(key, name, sprite);
}

void BaseView::setCacheSpriteButton(const std::string& key, const std::string& name, SpriteButton* button) {
    _cache->setSpriteButton(key, name, button);
}

void BaseView::setCacheSystemWindow(const std::string& key, const std::string& name, SystemWindow2* window) {
    _cache->setSystemWindow(key, name, window);
}

SystemWindow2* BaseView::getCacheSystemWindow(const std::string& key, const std::string& name) {
    return _cache->getSystemWindow(key, name);
}

namespace {
GameSprite* placeSprite(GameSprite* sprite, int layer, float x, float y, const Vec2& anchor) {
    if (!sprite) return nullptr;
    sprite->setPositionUI(x, y);
    // Shown again because setCacheVisible may have hidden the cached sprite since it was last
    // placed.
    sprite->setVisible(true);
    sprite->setAnchorPoint(anchor);
    addToLayer(layer, 0, sprite);
    return sprite;
}
}  // namespace

GameSprite* BaseView::createCacheSprite(const std::string& key, const std::string& name, int layer, float x, float y,
                                        const std::string& frameName, const Vec2& anchor) {
    // Here the image is a frame name from a loaded sprite sheet; the Cpk variant below passes a
    // path inside a resource pack instead.
    return placeSprite(getCacheSprite(key, name, frameName, true), layer, x, y, anchor);
}

GameSprite* BaseView::createCacheSpriteFromCpk(const std::string& key, const std::string& name, int layer, float x,
                                               float y, const std::string& path, const Vec2& anchor) {
    return placeSprite(getCacheSprite(key, name, path, false), layer, x, y, anchor);
}

GameSprite* BaseView::createSpriteFromCpk(int layer, float x, float y, const std::string& path) {
    // This sprite isn't put in the cache: each call makes a new one, and setVisible and clearCache
    // don't reach it.
    GameSprite* sprite = packSprite(path);
    sprite->setScale(1);
    return placeSprite(sprite, layer, x, y, Vec2(0, 1));
}

GameSprite* BaseView::cacheFillRect(const std::string& key, const std::string& name, int layer, float x, float y,
                                    float w, float h, const Color3B& colour) {
    GameSprite* fill = _cache->getSprite(key, name);
    if (!fill) {
        // Size and colour count only on the first call. Later calls find the cached rectangle and
        // just move it.
        fill = GraphicUtils::getFillSprite(x, y, w, h, colour, 255);
        if (!fill) return nullptr;
        _cache->setSprite(key, name, fill);
    }
    fill->setPositionUI(x, y);
    addToLayer(layer, 0, fill);
    return fill;
}

GameSprite* BaseView::createTouchArea(const std::string& key, const std::string& name, int layer, float x, float y,
                                      float w, float h, const std::string& eventName, const std::string& params) {
    GameSprite* area = _cache->getSprite(key, name);
    if (!area) {
        // Fully transparent: it is there for its bounding box, which checkViewEvent tests without
        // looking at opacity.
        area = GraphicUtils::getFillSprite(x, y, w, h, Color3B(255, 255, 255), 0);
        if (!area) return nullptr;
        _cache->setSprite(key, name, area);
        // Registered together with the sprite, so a later call moves the area but keeps the event
        // name and parameters of the first.
        addTouchEndedEvent(area, eventName, params);
    }
    area->setPositionUI(x, y);
    addToLayer(layer, 0, area);
    return area;
}

StringLabel* BaseView::getCacheStringLabel(const std::string& key, const std::string& name, const std::string& text,
                                           const Color3B& colour, int align, int fontSize) {
    // A cached label comes back as it is; createCacheStringLabel below sets the text itself for
    // that reason.
    if (StringLabel* label = _cache->getStringLabel(key, name)) return label;
    StringLabel* label = StringLabel::init(text, colour, align, fontSize);
    if (label) _cache->setStringLabel(key, name, label);
    return label;
}

StringLabel* BaseView::createCacheStringLabel(const std::string& key, const std::string& name, int layer, float x,
                                              float y, const std::string& text, const Color3B& colour, int align,
                                              int fontSize) {
    StringLabel* label = getCacheStringLabel(key, name, text, colour, align, fontSize);
    if (!label) return nullptr;
    // Brings a cached label up to date. Its colour, alignment and font size stay those of the
    // first call.
    label->changeString(text);
    label->setUIPosition(layer, x, y);
    addToLayer(layer, 0, label);
    return label;
}

BitmapLabelEx* BaseView::getCacheBitmapLabelEx(const std::string& key, const std::string& name, int layer,
                                              int zOrder, float x, float y, const std::string& text, float scale,
                                              const std::string& glyphTable, const std::string& fontTexture,
                                              const Vec2& anchor) {
    BitmapLabelEx* label = _cache->getBitmapLabelEx(key, name);
    if (!label) {
        label = BitmapLabelEx::createV3(layer, zOrder, x, y, text, scale, glyphTable, fontTexture, anchor, true);
        if (!label) return nullptr;
        // Stored before the detach below, since leaving its layer costs the label the reference
        // its parent held.
        _cache->setBitmapLabelEx(key, name, label);
    }
    // A node can have one parent at a time, so the label must be off its old layer before the
    // caller adds it to one, even if it is the same.
    detach(label);
    return label;
}

BitmapLabelEx* BaseView::createCacheBitmapLabelEx(const std::string& key, const std::string& name, int layer,
                                                 int zOrder, float x, float y, const std::string& text, float scale,
                                                 const std::string& glyphTable, const std::string& fontTexture,
                                                 const Vec2& anchor) {
    BitmapLabelEx* label =
        getCacheBitmapLabelEx(key, name, layer, zOrder, x, y, text, scale, glyphTable, fontTexture, anchor);
    if (!label) return nullptr;
    label->setPositionUI(x, y);
    // Needed for a cached label, which still carries the text of its last use.
    label->updateStringV3(text);
    addToLayer(layer, zOrder, label);
    return label;
}

StringLabelList* BaseView::showOnLayer(StringLabelList* label, int layer, float x, float y) {
    if (!label) return nullptr;
    // Relies on the label having no parent, which the detach in the getCacheStringLabelList forms
    // ensures.
    addToLayer(layer, 0, label);
    label->setBasePosition(x, y);
    label->setIsVisible(true);
    return label;
}

StringLabelList* BaseView::getCacheStringLabelList(const std::string& key, const std::string& name, int layer,
                                                   const std::string& text, float x, float y, const Color3B& colour,
                                                   int align, int fontSize, float lineSpace, bool shadow) {
    StringLabelList* label = _cache->getStringLabelList(key, name);
    if (label) {
        // The one-line form takes the new text on a hit; the form with a width and a height
        // further down leaves a cached label's text as it was drawn.
        label->changeString(text);
    } else {
        label = GraphicUtils::drawString(layer, text, x, y, colour, align, fontSize, lineSpace, shadow);
        _cache->setStringLabelList(key, name, label);
    }
    detach(label);
    return label;
}

StringLabelList* BaseView::createCacheStringLabelList(const std::string& key, const std::string& name, int layer,
                                                      const std::string& text, float x, float y,
                                                      const Color3B& colour, int align, int fontSize, float lineSpace,
                                                      bool shadow) {
    // The corner is worked out from the width of the current text on each call, so a cached label
    // whose text grew or shrank is aligned afresh.
    StringLabelList* label =
        getCacheStringLabelList(key, name, layer, text, x, y, colour, align, fontSize, lineSpace, shadow);
    // The one-line form is placed by its alignment, as drawString places it.
    const Vec2 corner = GraphicUtils::getAlignedCorner(
        x, y, static_cast<float>(CommonUtils::getStringWidth(text, fontSize)), static_cast<float>(fontSize), align);
    return showOnLayer(label, layer, corner.x, corner.y);
}

StringLabelList* BaseView::getCacheStringLabelList(const std::string& key, const std::string& name, int layer,
                                                   const std::string& text, float x, float y, float w, float h,
                                                   const Color3B& colour, int align, int fontSize, float lineSpace,
                                                   bool autoLineFeed, bool shadow) {
    StringLabelList* label = _cache->getStringLabelList(key, name);
    // Text, box size and style count only when the label is first drawn; a hit returns the label
    // with its earlier contents.
    if (!label) {
        label = GraphicUtils::drawString(layer, text, x, y, w, h, colour, align, fontSize, lineSpace, autoLineFeed,
                                         shadow, 0);
        _cache->setStringLabelList(key, name, label);
    }
    detach(label);
    return label;
}

StringLabelList* BaseView::createCacheStringLabelList(const std::string& key, const std::string& name, int layer,
                                                      const std::string& text, float x, float y, float w, float h,
                                                      const Color3B& colour, int align, int fontSize, float lineSpace,
                                                      bool autoLineFeed, bool shadow) {
    // A box is placed by x and y as given, with no corner to work out from the text's width.
    return showOnLayer(getCacheStringLabelList(key, name, layer, text, x, y, w, h, colour, align, fontSize, lineSpace,
                                               autoLineFeed, shadow),
                       layer, x, y);
}

SystemWindow2* BaseView::createCacheSystemWindow(const std::string& key, const std::string& name, int layer, float x,
                                                 float y, float w, float h) {
    // Unlike the other createCache functions this doesn't look in the cache first: each call makes
    // a new window and stores it under the key and name. getCacheSystemWindow gives back the
    // stored one.
    SystemWindow2* window = SystemWindow2::init(layer, x, y, w, h, false);
    _cache->setSystemWindow(key, name, window);
    window->drawFrame();
    window->setIsVisible(true);
    return window;
}

// Takes the key alone, so it reaches the parts stored under that key whatever their names.
void BaseView::setCacheVisible(const std::string& key, bool visible) { _cache->setIsVisible(key, visible); }

// Empties the cache for all keys, so the next createCache call for a part builds it anew with the
// arguments it is given then.
void BaseView::clearCache() { _cache->removeAllObjects(); }
