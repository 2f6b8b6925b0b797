#pragma once
#include <map>
#include <string>

#include "base/Ref.h"
#include "base/RefMap.h"
#include "core/Node.h"

// The nodes one screen registered by name, so it finds, shows, hides and
// redraws them without creating them twice.
// Least form: one name map of retained nodes and sprites by group and name;
// the groups of the other kinds of element come with the UI caches.
class UICacheList : public engine::Ref {
public:
    UICacheList() = default;

    // Replaces (and releases) any node of that name.
    void setNode(const std::string& name, engine::Node* node);
    engine::Node* getNode(const std::string& name) const { return _nodes.at(name); }
    bool remove(const std::string& name) { return _nodes.erase(name); }
    void clear() { _nodes.clear(); }
    size_t size() const { return _nodes.size(); }

    // Sprites by group and name (retained); null when none is stored.
    void setSprite(const std::string& group, const std::string& name, engine::Node* sprite);
    engine::Node* getSprite(const std::string& group, const std::string& name) const;
    void removeGroup(const std::string& group) { _spriteGroups.erase(group); }
    size_t groupSize(const std::string& group) const;

private:
    std::map<std::string, std::map<std::string, engine::RefPtr<engine::Node>>> _spriteGroups;
    engine::RefMap<std::string, engine::Node> _nodes;
};
