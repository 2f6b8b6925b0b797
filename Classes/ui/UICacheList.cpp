#include "ui/UICacheList.h"

void UICacheList::setNode(const std::string& name, engine::Node* node) {
    if (!node) {
        _nodes.erase(name);
        return;
    }
    _nodes.insert(name, node);
}

void UICacheList::setSprite(const std::string& group, const std::string& name, engine::Node* sprite) {
    if (!sprite) {
        auto found = _spriteGroups.find(group);
        if (found != _spriteGroups.end()) found->second.erase(name);
        return;
    }
    _spriteGroups[group][name] = sprite;
}

engine::Node* UICacheList::getSprite(const std::string& group, const std::string& name) const {
    auto found = _spriteGroups.find(group);
    if (found == _spriteGroups.end()) return nullptr;
    auto entry = found->second.find(name);
    return entry == found->second.end() ? nullptr : entry->second.get();
}

size_t UICacheList::groupSize(const std::string& group) const {
    auto found = _spriteGroups.find(group);
    return found == _spriteGroups.end() ? 0 : found->second.size();
}
