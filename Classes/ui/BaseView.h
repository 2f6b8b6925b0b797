#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/RefMap.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "core/Node.h"
#include "ui/ViewEvent.h"

class BitmapLabelEx;
class GameSprite;
class SpriteButton;
class StringLabel;
class StringLabelList;
class SystemWindow2;
class UICacheList;
namespace engine {
class Event;
class EventCustom;
class EventListenerCustom;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

// The base of every view: a reusable piece of screen that a screen adds as a
// node child and then hears only through named custom events.
//
// A view keeps the elements it draws in its own cache (groups by cache key),
// mostly placed on numbered layers rather than under itself. Its touch
// router turns a touch on a registered target node into a view event:
// began, ended (released within the touch slop of the press) and long (held for 16
// updates) lists, first registered target first. A cancelled touch clears
// the press and sends nothing. Destroying a view removes only the
// custom-event listeners it registered itself; other listeners of the same
// names (a screen's) keep hearing them.
class BaseView : public engine::Node {
public:
    static constexpr int LONG_PRESS_FRAMES = 15;

    struct TouchParam {
        int32_t pressFrames = 0;
        bool pressed = false;
        engine::Touch* touch = nullptr;
        engine::Event* event = nullptr;
        engine::Vec2 location;  // view coordinates, top-left origin
    };
    // Frames back to 0 and not pressed; the touch, event and location stay.
    static void clearTouchParam(TouchParam& param) {
        param.pressFrames = 0;
        param.pressed = false;
    }

    // --- engine node
    bool init() override;
    void update(float dt) override;
    // Leaves the node's own visibility: shows or hides the cached elements
    // of this view and of its child views (one level).
    void setVisible(bool visible) override;

    // --- the view's hooks, in slot order
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    // True when the touch ended where it began.
    virtual bool onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchLong(engine::Touch* touch, engine::Event* event);
    // Target boxes are moved by this before the hit test.
    virtual engine::Vec2 getViewOffset();
    // False: hits are still found, but no event is sent.
    virtual bool isEnable() { return true; }
    virtual bool checkViewEvent(engine::Touch* touch, const engine::RefVector<ViewEvent>& events);
    virtual void logCheckViewEvent() {}
    // False: no hit test at all.
    virtual bool isTouchEventEnable() { return true; }
    virtual void onCustomEvent() {}
    virtual std::string getCacheKey() { return ""; }
    // The layer whose scroll and clip the hit test follows; -1: none.
    virtual int getLayerID() { return -1; }

    // A cancelled touch: the press is forgotten, no event is sent.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // --- structure
    // A node child kept under name (an earlier one of that name is released).
    void addChildView(const std::string& name, BaseView* view);
    BaseView* getChildView(const std::string& name) const { return _childViews.at(name); }
    void addCustomEventListener(const std::string& name, std::function<void(engine::EventCustom*)> callback);
    const std::vector<std::string>& getCustomEventNames() const { return _customEventNames; }
    std::string getText(const std::string& key);

    // --- events; one event per target per list
    void addTouchBeganEvent(engine::Node* target, const std::string& eventName, const std::string& params = "");
    void addTouchBeganEvent(engine::Node* target, const std::string& eventName, int params);
    void addTouchEndedEvent(engine::Node* target, const std::string& eventName, const std::string& params = "");
    void addTouchEndedEvent(engine::Node* target, const std::string& eventName, int params);
    void addTouchLongEvent(engine::Node* target, const std::string& eventName, const std::string& params = "");
    void addTouchLongEvent(engine::Node* target, const std::string& eventName, int params);
    const engine::RefVector<ViewEvent>& getTouchBeganEvents() const { return _touchBeganEvents; }
    const engine::RefVector<ViewEvent>& getTouchEndedEvents() const { return _touchEndedEvents; }
    const engine::RefVector<ViewEvent>& getTouchLongEvents() const { return _touchLongEvents; }
    // An engine custom event of that name whose user data points at the params text.
    void dispatchEvent(const std::string& eventName, const std::string& params);

    // --- hit test parts
    // 5 units or more from the press in x or in y.
    bool isTouchMove(engine::Touch* touch) const;
    // The view's layer's vertical scroll, or 0.
    float getScrollY();
    bool containsClipArea(engine::Touch* touch);
    const TouchParam& getTouchParam() const { return _touchParam; }
    const TouchParam& getPressPosition() const { return _pressPosition; }

    // --- the view's cache
    UICacheList* getCache() const { return _cache.get(); }
    GameSprite* getCacheSprite(const std::string& key, const std::string& name);
    // The cached sprite, else a new one from a sprite frame or a pack texture, cached.
    GameSprite* getCacheSprite(const std::string& key, const std::string& name, const std::string& file,
                               bool fromFrame);
    void setCacheSprite(const std::string& key, const std::string& name, GameSprite* sprite);
    void setCacheSpriteButton(const std::string& key, const std::string& name, SpriteButton* button);
    void setCacheSystemWindow(const std::string& key, const std::string& name, SystemWindow2* window);
    SystemWindow2* getCacheSystemWindow(const std::string& key, const std::string& name);
    GameSprite* createCacheSprite(const std::string& key, const std::string& name, int layer, float x, float y,
                                  const std::string& frameName, const engine::Vec2& anchor);
    GameSprite* createCacheSpriteFromCpk(const std::string& key, const std::string& name, int layer, float x, float y,
                                         const std::string& path, const engine::Vec2& anchor);
    GameSprite* createSpriteFromCpk(int layer, float x, float y, const std::string& path);
    GameSprite* cacheFillRect(const std::string& key, const std::string& name, int layer, float x, float y, float w,
                              float h, const engine::Color3B& colour);
    // An invisible rectangle sending a touch-ended event (registered once).
    GameSprite* createTouchArea(const std::string& key, const std::string& name, int layer, float x, float y, float w,
                                float h, const std::string& eventName, const std::string& params);
    StringLabel* getCacheStringLabel(const std::string& key, const std::string& name, const std::string& text,
                                     const engine::Color3B& colour, int align, int fontSize);
    StringLabel* createCacheStringLabel(const std::string& key, const std::string& name, int layer, float x, float y,
                                        const std::string& text, const engine::Color3B& colour, int align,
                                        int fontSize);
    // Bitmap-font labels from the pack: the get form takes the label off
    // its layer, the create form places it, rebuilds its glyphs and puts it back.
    BitmapLabelEx* getCacheBitmapLabelEx(const std::string& key, const std::string& name, int layer, int zOrder,
                                         float x, float y, const std::string& text, float scale,
                                         const std::string& glyphTable, const std::string& fontTexture,
                                         const engine::Vec2& anchor);
    BitmapLabelEx* createCacheBitmapLabelEx(const std::string& key, const std::string& name, int layer, int zOrder,
                                            float x, float y, const std::string& text, float scale,
                                            const std::string& glyphTable, const std::string& fontTexture,
                                            const engine::Vec2& anchor);
    // Rich-text labels: a get form takes the label off its layer, the
    // create form puts it back; a cached one-line label takes the new text.
    StringLabelList* getCacheStringLabelList(const std::string& key, const std::string& name, int layer,
                                             const std::string& text, float x, float y, const engine::Color3B& colour,
                                             int align, int fontSize, float lineSpace, bool shadow);
    StringLabelList* createCacheStringLabelList(const std::string& key, const std::string& name, int layer,
                                                const std::string& text, float x, float y,
                                                const engine::Color3B& colour, int align, int fontSize,
                                                float lineSpace, bool shadow);
    // Boxed: a cached label keeps its text.
    StringLabelList* getCacheStringLabelList(const std::string& key, const std::string& name, int layer,
                                             const std::string& text, float x, float y, float w, float h,
                                             const engine::Color3B& colour, int align, int fontSize, float lineSpace,
                                             bool autoLineFeed, bool shadow);
    StringLabelList* createCacheStringLabelList(const std::string& key, const std::string& name, int layer,
                                                const std::string& text, float x, float y, float w, float h,
                                                const engine::Color3B& colour, int align, int fontSize,
                                                float lineSpace, bool autoLineFeed, bool shadow);
    // Always a new window, replacing the cached one.
    SystemWindow2* createCacheSystemWindow(const std::string& key, const std::string& name, int layer, float x,
                                           float y, float w, float h);
    void setCacheVisible(const std::string& key, bool visible);
    void clearCache();

protected:
    BaseView();
    ~BaseView() override;

private:
    void addEvent(engine::RefVector<ViewEvent>& list, engine::Node* target, const std::string& eventName,
                  const std::string& params);
    StringLabelList* showOnLayer(StringLabelList* label, int layer, float x, float y);

    engine::RefPtr<UICacheList> _cache;
    engine::RefVector<ViewEvent> _touchBeganEvents;
    engine::RefVector<ViewEvent> _touchEndedEvents;
    engine::RefVector<ViewEvent> _touchLongEvents;
    std::vector<std::string> _customEventNames;
    // The listeners behind the names: only these leave with the view.
    std::vector<engine::RefPtr<engine::EventListenerCustom>> _customListeners;
    engine::RefMap<std::string, BaseView> _childViews;
    TouchParam _touchParam;
    TouchParam _pressPosition;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};
