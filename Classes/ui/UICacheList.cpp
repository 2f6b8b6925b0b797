#include "ui/UICacheList.h"

void UICacheList::setNode(const std::string& name, engine::Node* node) {
    if (!node) {
        _nodes.erase(name);
        return;
    }
    _nodes.insert(name, node);
}
