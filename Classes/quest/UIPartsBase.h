#pragma once
#include <map>
#include <string>
#include <utility>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/UICacheOwner.h"

// The base of the quest screens' UI parts: a node that lays itself out from
// named rectangles of the layouts its scene loaded, so one layout file can
// drive the same part on several screens. A rectangle's x and y are in
// layout space (top-left origin, y down); a part places a top-left anchored
// child of a rectangle at (x, part height - y) in its own node space.
//
// A part whose rectangle the scene did not load places nothing for it: the
// element is skipped with a developer message, never a crash.
template <class Part>
class UIPartsBase : public GameNode {
public:
    // Builds the part's children.
    virtual void BuildUI() = 0;
    // Records the rectangles the part needs, skipping names the scene lacks.
    virtual void MakeNeedLayoutMap(UICacheOwner* scene) = 0;
    virtual bool InnerInit() { return true; }

    bool InitOfBase(UICacheOwner* scene) {
        _scene = scene;
        _layouts.clear();
        MakeNeedLayoutMap(scene);
        return InnerInit();
    }
    // Null when the name was not recorded.
    LayoutCache* GetLayoutCache(const std::string& name) const {
        auto it = _layouts.find(name);
        return it == _layouts.end() ? nullptr : it->second;
    }
    UICacheOwner* getScene() const { return _scene; }
    // The looping player the part owns, or null.
    SSAnime* getAnime() const { return _anime.get(); }

protected:
    UIPartsBase() = default;
    ~UIPartsBase() override {
        if (_anime) SSAnimeList::shared()->removeAnime(_anime.get());
    }

    // The create protocol every part's Create follows: constructed,
    // autoreleased, anchored (0, 1) at UI (0, 0), initialised, its own
    // fields set by setup, then InitOfBase; null when any step refuses.
    template <class Setup>
    static Part* createPart(UICacheOwner* scene, Setup&& setup) {
        auto* part = new Part();
        if (!engine::autoreleasedIf(part, part->init())) return nullptr;
        part->setAnchorPoint(engine::Vec2(0, 1));
        part->setPositionUI(0, 0);
        std::forward<Setup>(setup)(part);
        if (!part->InitOfBase(scene)) return nullptr;
        return part;
    }

    // One lookup per name of the part's list, in list order.
    template <class Names>
    void recordLayouts(UICacheOwner* scene, const Names& names) {
        if (!scene) return;
        for (const auto& name : names) {
            if (LayoutCache* rect = scene->getCacheLayout(name)) _layouts[name] = rect;
        }
    }

    // A rectangle's top-left in the node space of a parent of that height.
    static engine::Vec2 layoutPoint(const LayoutCache* rect, float parentHeight) {
        return engine::Vec2(rect->rect.origin.x, parentHeight - rect->rect.origin.y);
    }
    // The named rectangle, or null with a message naming what it would hold.
    LayoutCache* needLayout(const std::string& name, const std::string& element) const {
        LayoutCache* rect = GetLayoutCache(name);
        if (!rect) ENGINE_LOGW("UIParts", "no \"%s\" for %s: the scene must load the part's layout", name.c_str(),
                               element.c_str());
        return rect;
    }
    // The node top-left anchored at the rectangle (moved by offset, node
    // space) on the parent; false, and nothing added, without the rectangle.
    bool placeAt(engine::Node* parent, engine::Node* node, const std::string& rectName, int z,
                 const engine::Vec2& offset = engine::Vec2(0, 0)) {
        if (!parent || !node) return false;
        const LayoutCache* rect = needLayout(rectName, node->getName());
        if (!rect) return false;
        node->setAnchorPoint(engine::Vec2(0, 1));
        node->setPosition(layoutPoint(rect, parent->getContentSize().height) + offset);
        parent->addChild(node, z);
        return true;
    }
    // A sprite of the frame placed so; null without the rectangle.
    GameSprite* addFrameAt(engine::Node* parent, const std::string& frame, const std::string& rectName, int z,
                           const engine::Vec2& offset = engine::Vec2(0, 0)) {
        if (!GetLayoutCache(rectName)) {
            needLayout(rectName, frame);
            return nullptr;
        }
        GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
        if (sprite) sprite->setName(frame);
        return placeAt(parent, sprite, rectName, z, offset) ? sprite : nullptr;
    }
    // The part's looping player of the package's animation at a node-space
    // point of the parent; removed from the animation list with the part.
    SSAnime* playLoopAnime(engine::Node* parent, const std::string& package, const std::string& animation,
                           const engine::Vec2& point) {
        if (!parent) return nullptr;
        SSAnime* player = SSAnimeList::shared()->addPlayerRemoveFromLayer(package, animation, -1, 0, 0, 0);
        if (!player) return nullptr;
        if (_anime) SSAnimeList::shared()->removeAnime(_anime.get());
        _anime = player;
        player->setPosition(point);
        parent->addChild(player);
        return player;
    }

private:
    UICacheOwner* _scene = nullptr;  // not owned
    // The rectangles stay owned by the scene's layout cache.
    std::map<std::string, LayoutCache*> _layouts;
    engine::RefPtr<SSAnime> _anime;
};
