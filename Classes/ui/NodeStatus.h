#pragma once
#include "base/Ref.h"

namespace engine {
class Node;
}

// A node with the opacity and layer it had, kept while something retains
// the record; created autoreleased, so it goes at the end of the frame
// unless retained. The node is not retained. A new record: no node,
// opacity 255, layer -1.
class NodeStatus : public engine::Ref {
public:
    static NodeStatus* create();

    engine::Node* getNode() const { return _node; }
    void setNode(engine::Node* node) { _node = node; }
    int getOpacity() const { return _opacity; }
    void setOpacity(int opacity) { _opacity = opacity; }
    int getLayerID() const { return _layerId; }
    void setLayerID(int layerId) { _layerId = layerId; }

private:
    NodeStatus() = default;
    engine::Node* _node = nullptr;
    int _opacity = 255;
    int _layerId = -1;
};
