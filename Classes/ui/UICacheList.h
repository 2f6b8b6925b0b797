#pragma once
#include <string>
#include <unordered_map>

#include "base/Ref.h"
#include "ui/UICache.h"

// Named groups of UI elements (UICache), so a screen or a view finds, shows,
// hides and redraws its elements without creating them twice. Every store
// creates its group; a fetch never does.
class UICacheList : public engine::Ref {
public:
    static constexpr const char* BATCH_NODE_NAME = "common";

    UICacheList() = default;
    // The process-wide list, created on the first call.
    static UICacheList* shared();

    // The group, created empty and stored when absent.
    UICache* getCache(const std::string& group);
    UICache* getObjects(const std::string& group) { return getCache(group); }
    bool exist(const std::string& group) const { return _groups.count(group) != 0; }
    size_t getCount() const { return _groups.size(); }

#define UICACHELIST_DECLARE(name, type)                                              \
    void set##name(const std::string& group, const std::string& key, type* element) { \
        getCache(group)->set##name(key, element);                                    \
    }                                                                                \
    type* get##name(const std::string& group, const std::string& key) const {        \
        const UICache* cache = find(group);                                          \
        return cache ? cache->get##name(key) : nullptr;                              \
    }                                                                                \
    void remove##name(const std::string& group, const std::string& key) {            \
        getCache(group)->remove##name(key);                                          \
    }                                                                                \
    std::map<std::string, type*> get##name##List(const std::string& group) const {   \
        const UICache* cache = find(group);                                          \
        return cache ? cache->get##name##List() : std::map<std::string, type*>();    \
    }
    UICACHE_KINDS(UICACHELIST_DECLARE)
#undef UICACHELIST_DECLARE
    void delStringLabel(const std::string& group, const std::string& key) { getCache(group)->delStringLabel(key); }

    void setString(const std::string& group, const std::string& key, const std::string& text) {
        getCache(group)->setString(key, text);
    }
    std::string getString(const std::string& group, const std::string& key) const;
    void delString(const std::string& group, const std::string& key) { getCache(group)->delString(key); }

    // The batch node of the group, under the name "common".
    void setBatchNode(const std::string& group, engine::SpriteBatchNode* node);
    engine::SpriteBatchNode* getBatchNode(const std::string& group) const;

    // Only a stored group is touched.
    void setIsVisible(const std::string& group, bool visible);
    // Empties the group and keeps it in the list.
    void remove(const std::string& group) { getCache(group)->remove(); }
    // Drops the group's entry.
    void removeObject(const std::string& group);
    // Takes every node of the group off its parent, then drops the group.
    void removeAllCacheAndChildren(const std::string& group);
    // Drops every entry whose group is cache.
    void removeObject(UICache* cache);
    void removeAllObjects();
    void clearBatchNode();

private:
    const UICache* find(const std::string& group) const;

    std::unordered_map<std::string, engine::RefPtr<UICache>> _groups;
};
