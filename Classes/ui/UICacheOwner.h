#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"

class GameSprite;
class LayoutCache;
class UICacheList;
namespace engine {
class Node;
class SpriteBatchNode;
}

// The holder of one UI cache list (a screen's named groups of elements),
// made with its holder and released with it. The toolkit reaches a screen's
// cache through this, so it needs nothing of the screen's own class.
class UICacheOwner {
public:
    UICacheOwner(const UICacheOwner&) = delete;
    UICacheOwner& operator=(const UICacheOwner&) = delete;

    UICacheList* getUICacheList() const { return _uiCache.get(); }
    // A sprite of the cache by group and name; a get of an absent one is null,
    // a null sprite removes the entry.
    void setCacheSprite(const std::string& group, const std::string& name, GameSprite* sprite);
    GameSprite* getCacheSprite(const std::string& group, const std::string& name) const;
    void removeCacheSprite(const std::string& group, const std::string& name);
    // A batch node of the group by name (retained); a get never creates the group.
    void setCacheBatchNode(const std::string& group, const std::string& name, engine::SpriteBatchNode* node);
    engine::SpriteBatchNode* getCacheBatchNode(const std::string& group, const std::string& name) const;
    // Drops the group.
    void removeCache(const std::string& group);
    // A rectangle of the holder's layout files by control name, or null; a
    // holder without layouts (the default) has none. Screens answer it.
    virtual LayoutCache* getCacheLayout(const std::string& name) const;
    // The holder's two lists of simply flashing sprites (stopped on a scene
    // change, restarted in step); null for a holder that keeps none.
    virtual engine::RefVector<engine::Node>* getAnimeStopList() { return nullptr; }
    virtual engine::RefVector<engine::Node>* getAnimeFlashList() { return nullptr; }

protected:
    UICacheOwner();
    // Not through this type: a holder is destroyed as what it is.
    virtual ~UICacheOwner();

private:
    engine::RefPtr<UICacheList> _uiCache;
};
