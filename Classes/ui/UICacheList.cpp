/*
 * Maps group names to retained UICache objects and forwards work to the group found. getCache
 * creates an absent group, while find only looks, so the const fetches leave the list unchanged.
 * Calls into a group, and the release of one, can lead back into this list, so the methods hold
 * their own reference or move entries out before they go on.
 */
#include "ui/UICacheList.h"

#include <vector>

#include "nodes/SpriteBatchNode.h"

UICacheList* UICacheList::shared() {
    // Lives for the process, like the other shared services.
    static UICacheList* list = new UICacheList();
    return list;
}

UICache* UICacheList::getCache(const std::string& group) {
    auto found = _groups.find(group);
    if (found != _groups.end()) return found->second.get();
    UICache* cache = UICache::create();
    // The map's reference keeps the group alive once the deferred release from create() has run.
    _groups.emplace(group, cache);
    return cache;
}

const UICache* UICacheList::find(const std::string& group) const {
    auto found = _groups.find(group);
    return found == _groups.end() ? nullptr : found->second.get();
}

std::string UICacheList::getString(const std::string& group, const std::string& key) const {
    const UICache* cache = find(group);
    return cache ? cache->getString(key) : std::string();
}

void UICacheList::setBatchNode(const std::string& group, engine::SpriteBatchNode* node) {
    getCache(group)->setBatchNode(BATCH_NODE_NAME, node);
}

engine::SpriteBatchNode* UICacheList::getBatchNode(const std::string& group) const {
    const UICache* cache = find(group);
    return cache ? cache->getBatchNode(BATCH_NODE_NAME) : nullptr;
}

void UICacheList::setIsVisible(const std::string& group, bool visible) {
    auto found = _groups.find(group);
    if (found == _groups.end()) return;
    // Holds the group through the call, since an element's visibility code may remove this very
    // group from the list.
    engine::RefPtr<UICache> keep = found->second;
    keep->setIsVisible(visible);
}

void UICacheList::removeObject(const std::string& group) {
    // Releasing a group releases its elements; their destructors may reach
    // back into this list, so the entry leaves the map first.
    auto found = _groups.find(group);
    if (found == _groups.end()) return;
    engine::RefPtr<UICache> dropped = std::move(found->second);
    _groups.erase(found);
}

void UICacheList::removeObject(UICache* cache) {
    // Collects the matches so that they are released only after the loop; a destructor that
    // changed the map during it could invalidate the iterator.
    std::vector<engine::RefPtr<UICache>> dropped;
    for (auto it = _groups.begin(); it != _groups.end();) {
        if (it->second.get() == cache) {
            dropped.push_back(std::move(it->second));
            it = _groups.erase(it);
        } else {
            ++it;
        }
    }
}

void UICacheList::removeAllObjects() {
    auto dropped = std::move(_groups);
    _groups.clear();
}

void UICacheList::clearBatchNode() {
    std::vector<engine::RefPtr<UICache>> groups;
    // Walks a retained copy, because cleaning up children may add or drop groups.
    for (auto& entry : _groups) groups.push_back(entry.second);
    for (auto& cache : groups) cache->clearBatchNode();
}

void UICacheList::removeAllCacheAndChildren(const std::string& group) {
    auto found = _groups.find(group);
    if (found == _groups.end()) return;
    engine::RefPtr<UICache> cache = found->second;
    cache->removeElementsFromParent();
    // Looks the name up again instead of using the iterator, which the removals above may have
    // invalidated.
    removeObject(group);
}
