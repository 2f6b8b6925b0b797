/*
 * Keeps one named group of UI elements alive and lets callers show, hide, detach or release them
 * together. Elements sit in one map per kind behind a common base type, and the macro-made setters
 * and getters cast to and from the real type around store and fetch. Each setter also files its
 * kind's visibility call in a table shared by all groups, which setIsVisible reads back. Batch
 * nodes live in a separate map that visibility and detaching do not touch. Walks and releases work
 * on copies or moved-out maps, because an element may change the group while it is being handled.
 */
#include "ui/UICache.h"

#include "nodes/SpriteBatchNode.h"
#include "ui/BitmapLabel.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/ProgressBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"
#include "ui/UICacheKind.h"

using namespace engine;

namespace {
constexpr int kStringFontSize = 10;
}

UICache::BatchNodeObject::BatchNodeObject(SpriteBatchNode* node) : _node(node) {}

UICache::BatchNodeObject::~BatchNodeObject() = default;

UICache::BatchNodeObject* UICache::BatchNodeObject::create(SpriteBatchNode* node) {
    auto* object = new BatchNodeObject(node);
    object->autorelease();
    return object;
}

UICache* UICache::create() {
    auto* cache = new UICache();
    cache->autorelease();
    return cache;
}

// Destroying a group also empties its batch nodes of children, which remove() does not do.
UICache::~UICache() {
    clearBatchNode();
    for (auto& map : _maps) map.clear();
}

void UICache::store(Kind kind, const std::string& key, Ref* element) {
    if (!element) {
        _maps[kind].erase(key);
        return;
    }
    _maps[kind][key] = element;
}

Ref* UICache::fetch(Kind kind, const std::string& key) const {
    auto found = _maps[kind].find(key);
    return found == _maps[kind].end() ? nullptr : found->second.get();
}

UICache::ShowCall* UICache::showCalls() {
    // Zero-initialised, so a kind's call is null until its setter has run once in some group. Read
    // an entry only for a kind that has elements.
    static ShowCall calls[KIND_COUNT] = {};
    return calls;
}

// The kinds of this floor; the others are defined on theirs.
UICACHE_DEFINE_KIND(StringLabel, StringLabel, setVisible)
UICACHE_DEFINE_KIND(StringLabelList, StringLabelList, setIsVisible)
UICACHE_DEFINE_KIND(SystemWindow, SystemWindow2, setIsVisible)
UICACHE_DEFINE_KIND(Sprite, GameSprite, setVisible)
UICACHE_DEFINE_KIND(BitmapLabel, BitmapLabel, setVisible)
UICACHE_DEFINE_KIND(ProgressBar, ProgressBar, setVisible)
UICACHE_DEFINE_KIND(CProgressBar, CProgressBar, setVisible)
UICACHE_DEFINE_KIND(BitmapLabelEx, BitmapLabelEx, setVisible)
UICACHE_DEFINE_KIND(SpriteButton, SpriteButton, setIsVisible)

void UICache::setString(const std::string& key, const std::string& text) {
    // Builds a new label on each call instead of editing the stored one, so a label already placed
    // in the node tree keeps its old text.
    setStringLabel(key, StringLabel::init(text, Color3B(0, 0, 0), kStringFontSize));
}

std::string UICache::getString(const std::string& key) const {
    StringLabel* label = getStringLabel(key);
    return label ? label->getString() : std::string();
}

void UICache::setBatchNode(const std::string& key, SpriteBatchNode* node) {
    if (!node) {
        _batchNodes.erase(key);
        return;
    }
    _batchNodes[key] = BatchNodeObject::create(node);
}

SpriteBatchNode* UICache::getBatchNode(const std::string& key) const {
    auto found = _batchNodes.find(key);
    return found == _batchNodes.end() ? nullptr : found->second->getBatchNode();
}

void UICache::setIsVisible(bool visible) {
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        if (_maps[kind].empty()) continue;
        // Filed by the kind's setter, which stored these entries.
        const ShowCall show = showCalls()[kind];
        // An element's own visibility call may drop entries of this group; walk copies.
        const auto entries = _maps[kind];
        // The copy also retains the elements, so one dropped from the group halfway through is
        // still alive when its turn comes.
        for (const auto& entry : entries) show(entry.second.get(), visible);
    }
}

void UICache::removeElementsFromParent() {
    for (const auto& map : _maps) {
        const auto entries = map;  // a removal may drop entries
        for (const auto& entry : entries) {
            // A button also takes its images and touch object off the layer.
            if (auto* button = dynamic_cast<SpriteButton*>(entry.second.get())) {
                button->removeFromParent();
            } else if (auto* node = dynamic_cast<Node*>(entry.second.get())) {
                // Elements that are neither a button nor a node have no parent to leave and are
                // passed over.
                node->removeFromParent();
            }
        }
    }
}

void UICache::clearBatchNode() {
    // The map is emptied before any child is cleaned up, so code run by the clean-up finds no
    // batch nodes here and cannot disturb the loop. The local map keeps the nodes alive until the
    // end.
    const auto nodes = std::move(_batchNodes);
    _batchNodes.clear();
    for (const auto& entry : nodes) {
        if (SpriteBatchNode* node = entry.second->getBatchNode()) node->removeAllChildrenWithCleanup(true);
    }
}

void UICache::remove() {
    for (auto& map : _maps) {
        // The elements are released at the end of each pass, after the member map is cleared, so a
        // destructor that looks into this group no longer finds entries of that kind.
        const auto released = std::move(map);
        map.clear();
    }
    const auto released = std::move(_batchNodes);
    _batchNodes.clear();
}
