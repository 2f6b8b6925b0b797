// Batch nodes of the standard bitmap fonts, shared through the UI cache.
#include "nodes/SpriteBatchNode.h"
#include "lib/cri/FileManager.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/BitmapLabelUtil.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

// The walk starts at the parent, so a node is not below itself. A null node, or one without a
// parent, gives false.
bool isBelow(const Node* node, const Node* ancestor) {
    for (const Node* p = node ? node->getParent() : nullptr; p; p = p->getParent()) {
        if (p == ancestor) return true;
    }
    return false;
}

// A cache hit returns the node as it was first made; capacity counts only when a new one is built.
SpriteBatchNode* cachedOrNew(int fontIndex, int layer, const std::string& key, size_t capacity) {
    if (SpriteBatchNode* node = UICacheList::shared()->getBatchNode(key)) return node;
    return BitmapLabelUtil::createSpriteBatchNode(fontIndex, layer, key, capacity);
}

}  // namespace

// Stores a node in the cache only once it exists, so after a failed texture load the next request
// tries again. The unnamed layer argument has no effect here.
SpriteBatchNode* BitmapLabelUtil::createSpriteBatchNode(int fontIndex, int, const std::string& key, size_t capacity) {
    if (fontIndex < 0 || fontIndex >= FONT_COUNT) return nullptr;
    Texture2D* texture = FileManager::shared()->getTextureFromCpk(std::string(FONT_RESOURCE_PATH[fontIndex]) + ".png");
    if (!texture) return nullptr;
    SpriteBatchNode* node = SpriteBatchNode::createWithTexture(texture, capacity == 0 ? DEFAULT_BATCH_CAPACITY : capacity);
    if (node) UICacheList::shared()->setBatchNode(key, node);
    return node;
}

// Without a layer of that number the node is still made, cached and returned, just not attached.
SpriteBatchNode* BitmapLabelUtil::getOrCreateSpriteBatchNode(int fontIndex, int layer, int z, size_t capacity) {
    SpriteBatchNode* node = cachedOrNew(fontIndex, layer, getSpriteBatchNodeCacheKey(fontIndex, layer, z), capacity);
    GameLayer* target = LayerManager::getInstance()->get(layer);
    // A node nested deeper under the layer counts as in place and is not moved.
    if (node && target && !isBelow(node, target)) LayerManager::getInstance()->addChild(layer, z, node);
    return node;
}

// The key comes back even when no node could be made.
std::string BitmapLabelUtil::getOrCreateSpriteBatchNodeCacheKey(int fontIndex, int layer, int z, size_t capacity) {
    const std::string key = getSpriteBatchNodeCacheKey(fontIndex, layer, z);
    SpriteBatchNode* node = cachedOrNew(fontIndex, layer, key, capacity);
    GameLayer* target = LayerManager::getInstance()->get(layer);
    // Stricter than getOrCreateSpriteBatchNode: only a direct child of the layer counts as in
    // place.
    if (node && target && node->getParent() != target) LayerManager::getInstance()->addChild(layer, z, node);
    return key;
}
