/*
 * Creates clipping nodes and hands opacity changes on to their children.
 */
#include "ui/GameClippingNode.h"

GameClippingNode* GameClippingNode::create() {
    auto* node = new GameClippingNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

void GameClippingNode::setOpacity(uint8_t opacity) {
    engine::ClippingNode::setOpacity(opacity);
    // Children added later are untouched until the next call.
    for (engine::Node* child : getChildren()) child->setOpacity(opacity);
}
