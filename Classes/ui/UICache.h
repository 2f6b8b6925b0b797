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
// them: X(name, element type, visibility call). Adding a kind is one row.
#define UICACHE_KINDS(X)                                 \
    X(StringLabel, StringLabel, setVisible)              \
    X(StringLabelList, StringLabelList, setIsVisible)    \
    X(SystemWindow, SystemWindow2, setIsVisible)         \
    X(Sprite, GameSprite, setVisible)                    \
    X(Anime, EdgeAnime, setIsVisible)                    \
    X(BitmapLabel, BitmapLabel, setVisible)              \
    X(UnitBar, UnitBarBase, setVisible)                  \
    X(ProgressBar, ProgressBar, setVisible)              \
    X(CProgressBar, CProgressBar, setVisible)            \
    X(BitmapLabelEx, BitmapLabelEx, setVisible)          \
    X(SpriteButton, SpriteButton, setIsVisible)          \
    X(ParticleAnime, ParticleAnime, setVisible)          \
    X(SSAnime, SSAnime, setVisible)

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
#define UICACHE_ENUM(name, type, visibility) KIND_##name,
        UICACHE_KINDS(UICACHE_ENUM)
#undef UICACHE_ENUM
            KIND_COUNT
    };

    // An empty group handed to the deferred release.
    static UICache* create();
    ~UICache() override;

    // Per kind: a store replaces (and releases) any entry of that name, a
    // null element removes it; a fetch gives the element or null.
#define UICACHE_DECLARE(name, type, visibility)                  \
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
    UICache() = default;
    void store(Kind kind, const std::string& key, engine::Ref* element);
    engine::Ref* fetch(Kind kind, const std::string& key) const;
    void erase(Kind kind, const std::string& key) { _maps[kind].erase(key); }

    std::unordered_map<std::string, engine::RefPtr<engine::Ref>> _maps[KIND_COUNT];
    std::unordered_map<std::string, engine::RefPtr<BatchNodeObject>> _batchNodes;
};
