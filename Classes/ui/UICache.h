#pragma once
#include <map>
#include <string>
#include <unordered_map>

#include "base/Ref.h"

class BitmapLabel;
class BitmapLabelEx;
class CProgressBar;
class EdgeAnime;
class GameSprite;
class ParticleAnime;
class ProgressBar;
class SSAnime;
class SpriteButton;
class StringLabel;
class StringLabelList;
class SystemWindow2;
class UnitBarBase;
namespace engine {
class Node;
class SpriteBatchNode;
}  // namespace engine

// The kinds of element a cache group holds, in the order setIsVisible walks
// them: X(name, element type). Adding a kind is one row here and one
// UICACHE_DEFINE_KIND line (ui/UICacheKind.h) with its visibility call, in a
// file that may include the element's header: ui kinds in UICache.cpp, the
// animations in lib/anime/UICacheAnime.cpp, the unit bar in
// battle/view/UICacheUnitBar.cpp.
#define UICACHE_KINDS(X)                \
    X(StringLabel, StringLabel)         \
    X(StringLabelList, StringLabelList) \
    X(SystemWindow, SystemWindow2)      \
    X(Sprite, GameSprite)               \
    X(Anime, EdgeAnime)                 \
    X(BitmapLabel, BitmapLabel)         \
    X(UnitBar, UnitBarBase)             \
    X(ProgressBar, ProgressBar)         \
    X(CProgressBar, CProgressBar)       \
    X(BitmapLabelEx, BitmapLabelEx)     \
    X(SpriteButton, SpriteButton)       \
    X(ParticleAnime, ParticleAnime)     \
    X(SSAnime, SSAnime)

// One named group of UI elements: one map per kind from element name to a
// retained element. Storing an element never parents it; its place in the
// node tree is its creator's business, and releasing it here leaves it there.
class UICache : public engine::Ref {
public:
    // A sprite batch node kept in a group (retained).
    class BatchNodeObject : public engine::Ref {
    public:
        static BatchNodeObject* create(engine::SpriteBatchNode* node);
        engine::SpriteBatchNode* getBatchNode() const { return _node.get(); }
        ~BatchNodeObject() override;

    private:
        explicit BatchNodeObject(engine::SpriteBatchNode* node);
        engine::RefPtr<engine::SpriteBatchNode> _node;
    };

    enum Kind {
#define UICACHE_ENUM(name, type) KIND_##name,
        UICACHE_KINDS(UICACHE_ENUM)
#undef UICACHE_ENUM
            KIND_COUNT
    };

    // An empty group handed to the deferred release.
    static UICache* create();
    ~UICache() override;

    // Per kind: a store replaces (and releases) any entry of that name, a
    // null element removes it; a fetch gives the element or null.
#define UICACHE_DECLARE(name, type)                              \
    void set##name(const std::string& key, type* element);       \
    type* get##name(const std::string& key) const;               \
    std::map<std::string, type*> get##name##List() const;        \
    void remove##name(const std::string& key) { erase(KIND_##name, key); }
    UICACHE_KINDS(UICACHE_DECLARE)
#undef UICACHE_DECLARE
    void delStringLabel(const std::string& key) { removeStringLabel(key); }

    // Plain texts as black string labels of font size 10 in the string-label map.
    void setString(const std::string& key, const std::string& text);
    // The stored label's current text, or "".
    std::string getString(const std::string& key) const;
    void delString(const std::string& key) { removeStringLabel(key); }

    void setBatchNode(const std::string& key, engine::SpriteBatchNode* node);
    engine::SpriteBatchNode* getBatchNode(const std::string& key) const;

    // Every element of every kind but the batch nodes, kind by kind in the
    // table's order.
    void setIsVisible(bool visible);
    // Removes the children of every batch node (with clean-up), then forgets them.
    void clearBatchNode();
    // Releases every element of every map, batch nodes included.
    void remove();
    // Takes every element that is a node off its parent (the entries stay).
    void removeElementsFromParent();

    size_t count(Kind kind) const { return _maps[kind].size(); }
    size_t batchNodeCount() const { return _batchNodes.size(); }

private:
    // How setIsVisible shows or hides an element of one kind.
    using ShowCall = void (*)(engine::Ref* element, bool visible);

    UICache() = default;
    // One call per kind, filed by the kind's setter (UICACHE_DEFINE_KIND).
    // The setter is the only way into a map, so a kind with entries has its
    // call; the kinds above this floor stay unknown here.
    static ShowCall* showCalls();
    void store(Kind kind, const std::string& key, engine::Ref* element);
    engine::Ref* fetch(Kind kind, const std::string& key) const;
    void erase(Kind kind, const std::string& key) { _maps[kind].erase(key); }

    std::unordered_map<std::string, engine::RefPtr<engine::Ref>> _maps[KIND_COUNT];
    std::unordered_map<std::string, engine::RefPtr<BatchNodeObject>> _batchNodes;
};
