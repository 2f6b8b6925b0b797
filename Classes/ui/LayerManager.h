#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>

#include "base/RefVector.h"
#include "base/Types.h"
#include "ui/GameLayer.h"
#include "common/Singleton.h"
#include "ui/GameSprite.h"

namespace engine {
class Layer;
class Node;
class Scene;
}  // namespace engine

// A layer number.
using GAME_LAYER = int;

// The numbered layers (0 to count - 1) that every screen attaches, z-order
// equal to the number. The table below names every layer code uses, and the
// edges of the bands of work layers a screen picks its own from: code names
// a layer by this table, never by its number. They are created once at
// launch and move from scene to scene; screens never make layers of their
// own.
//
// The connecting, header, footer and status bar layers are never cleared by
// clear() and its callers.
// Masks are sprites registered under a text tag; each records the layer it
// was put on, survives clear(id, false) and goes with clear(id, true).
// The scene-local layer list of earlier designs is left out: nothing adds
// an entry, so removeSceneLayers() has nothing to drop.
class LayerManager {
public:
    static constexpr int LAYER_COUNT = 107;
    // Under the background: nodes never drawn there (a button's action proxy,
    // windows and animations built there and moved elsewhere).
    static constexpr int LAYER_BOTTOM = 0;
    static constexpr int LAYER_BACKGROUND = 1;
    // 2 to 70: the work layers a screen draws on.
    static constexpr int LAYER_WORK_FIRST = 2;
    // The battle's item panel: the item slots put their icons and masks here
    // whichever layer holds the rest of the slot.
    static constexpr int LAYER_BATTLE_ITEMS = 27;
    // A screen's default dimming mask.
    static constexpr int LAYER_DEFAULT_MASK = 69;
    // The top work layer (a script's exit cover): left out of the fade and of
    // the states saved under dialogs.
    static constexpr int LAYER_WORK_LAST = 70;
    static constexpr int LAYER_SUB_HEADER = 71;
    static constexpr int LAYER_SUB_HEADER_MASK = 72;
    // 73 to 87: windows over a screen; 73 to 82 are cleared with the work layers.
    static constexpr int LAYER_WINDOW_FIRST = 73;
    static constexpr int LAYER_WINDOW_WORK_LAST = 82;
    static constexpr int LAYER_WINDOW_LAST = 87;
    // Download progress, the connecting overlay's dimming mask, the login's
    // loading animation.
    static constexpr int LAYER_LOADING = 88;
    static constexpr int LAYER_CONNECTING = 89;
    // Notices, confirms and the full-box dialog.
    static constexpr int LAYER_SYSTEM_DIALOG = 90;
    static constexpr int LAYER_HEADER = 92;
    static constexpr int LAYER_HEADER_MASK = 93;
    static constexpr int LAYER_FOOTER = 94;
    static constexpr int LAYER_FOOTER_MASK = 95;
    // 96 to 100: work layers above the header and footer.
    static constexpr int LAYER_UPPER_WORK_FIRST = 96;
    static constexpr int LAYER_UPPER_WORK_LAST = 100;
    static constexpr int LAYER_HEADER_AND_FOOTER_MASK = 101;
    static constexpr int LAYER_HEADER_WINDOW = 102;
    static constexpr int LAYER_SIDE_POPUP = 103;
    static constexpr int LAYER_SCENE_TRANSITION = 104;
    // Not offset: it spans the whole screen width.
    static constexpr int LAYER_STATUS_BAR = 105;
    // Slides with the work layers.
    static constexpr int LAYER_WEB_VIEW = 106;

    static LayerManager* getInstance() { return Singleton<LayerManager>::getInstance(); }

    // Creates count layers numbered 0 to count - 1 (again: a fresh set).
    // Every layer but the status bar's is offset to centre the 640-wide UI.
    void init(int count);
    // The layer, or null for a number outside the set.
    GameLayer* get(int id) const;
    GameLayer* getIf(int id) const { return get(id); }
    // The layer; std::out_of_range for a number outside the set.
    GameLayer* getLayer(int id) const;
    size_t getCount() const { return _layers.size(); }

    // --- scenes
    // Every layer, in number order, moves to the scene with z = its number.
    void addToScene(engine::Scene* scene);
    void removeFromScene(engine::Scene* scene, bool cleanup);
    void removeFromScene(engine::Scene* scene) { removeFromScene(scene, true); }
    // Scene-local layers are not kept: nothing to drop.
    void removeSceneLayers(engine::Scene*) {}
    // Each layer's inertia step every frame.
    void setScheduleMoveScroll();

    // --- children
    // Adds unless the node already is a direct child of that layer.
    void addChild(int id, int z, engine::Node* node);
    void addChild(int id, engine::Node* node) { addChild(id, 0, node); }
    // Records the layer in the sprite and places it at UI (x, y).
    void addSprite(int id, GameSprite* sprite, float x, float y, int z);
    // From whichever layer holds it.
    void removeChild(engine::Node* node, bool cleanup);
    void removeChild(engine::Node* node) { removeChild(node, true); }
    // Children removed and settings reset; masks removed or put back.
    // Does nothing for the protected layers (connecting, header, footer, status bar).
    void clear(int id, bool removeMasks);
    static bool isProtected(int id);
    void removeAllChildren();
    void removeAllChildren(int first, int last);
    // Every layer from the bottom up to the sub-header.
    void removeAllGameLayer();
    // GameLayer::reset on every layer, the protected ones too; masks stay registered.
    void resetAll();

    // --- masks
    // An already used tag changes nothing and yields the registered sprite.
    GameSprite* setMask(const std::string& tag, int id, GameSprite* sprite);
    GameSprite* setMask(const std::string& tag, int id, GameSprite* sprite, int z, int opacity);
    // A filled rectangle at UI (x, y).
    GameSprite* setMask(const std::string& tag, int id, float x, float y, float width, float height, int z,
                        int opacity, const engine::Color3B& color);
    void removeMask(const std::string& tag);
    void removeMask(int id);
    void removeMask();
    // Puts the layer's registered masks back on it.
    void resetMask(int id);
    bool isMask(const engine::Node* sprite) const;
    bool isExistMask(const std::string& tag) const { return _masks.count(tag) != 0; }
    bool existMask(const std::string& tag, int id) const;
    // A tag no mask has had since launch.
    std::string getNextMaskTag();
    size_t getMaskCount() const { return _masks.size(); }
    // A registered mask is shown (on the running scene, it and every parent
    // visible), holds the world point and is drawn above the node: the mask
    // takes the touch, not the node beneath it.
    bool isUnderMask(const engine::Node* node, const engine::Vec2& worldPoint) const;
    // Whether a is drawn after (over) b in their common tree.
    static bool isDrawnAbove(const engine::Node* a, const engine::Node* b);

    // --- opacity
    void setNodeOpacity(engine::Node* node, int opacity);
    // -1 for null and for kinds without an opacity of their own.
    int getNodeOpacity(engine::Node* node) const;
    // Raises every child's opacity by step; true when all reached 255.
    bool fadeIn(int id, int step);
    void setCascadeOpacityEnabled(engine::Node* node, bool on);
    void setCascadeOpacityEnabled(int id, bool on) { setCascadeOpacityEnabled(get(id), on); }

    // --- pausing
    void pauseNodeActions();
    void resumeNodeActions();
    void setPauseNodeList();
    void pauseNodeActionList();
    void clearPauseNodeList() { _pauseList.clear(); }
    size_t getPauseNodeCount() const { return _pauseList.size(); }

    // --- scroll lock: while set no layer begins, moves or ends a touch scroll
    void lockScroll() { _scrollLock = true; }
    void unlockScroll() { _scrollLock = false; }
    bool getScrollLock() const { return _scrollLock; }
    // Every layer back to no scroll (called on every scene switch).
    void resetScrollState();

    // --- lookups
    GameLayer* findLayer(const engine::Node* node) const;
    int findLayerId(const engine::Node* node) const;
    int findLayerId(const GameLayer* layer) const;
    // The layer runs an action (a slide in progress).
    bool isSlide(int id) const;
    void setVisible(int id, bool visible);

    // (screen width - 640) / 2, towards zero.
    float getOffsetX() const;
    // The canvas is as tall as the screen, so 0.
    float getOffsetY() const;

private:
    friend class Singleton<LayerManager>;
    LayerManager() = default;

    engine::RefVector<GameLayer> _layers;
    std::unordered_map<std::string, engine::RefPtr<GameSprite>> _masks;
    engine::RefVector<engine::Node> _pauseList;
    bool _scrollLock = false;
    // Grows only: a counter of the registered masks would hand out a tag
    // still in use once a mask below it was removed.
    unsigned long long _nextMaskTag = 0;
};

// A handle naming one layer (may be null).
class LayerProxy {
public:
    LayerProxy() = default;
    LayerProxy(GameLayer* layer) : _layer(layer) {}  // NOLINT: a proxy stands for its layer
    // std::runtime_error "Bad layer access" for a layer node that is not a GameLayer.
    explicit LayerProxy(engine::Layer* layer);
    explicit LayerProxy(GAME_LAYER id);
    explicit LayerProxy(const engine::Node* node);
    LayerProxy& operator=(GameLayer* layer);
    LayerProxy& operator=(engine::Layer* layer);
    LayerProxy& operator=(GAME_LAYER id);

    GameLayer* get() const { return _layer; }
    GameLayer* operator->() const { return _layer; }
    explicit operator bool() const { return _layer != nullptr; }
    engine::Vec2 getGamePosition() const;
    void addChildToLayer(engine::Node* node) const;
    int layerId() const;

private:
    GameLayer* _layer = nullptr;
};
