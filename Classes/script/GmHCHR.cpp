#include "script/GmHCHR.h"

void CGmHCHR::setup() {
    WNode::setup();
    _inner = engine::Node::create();
    if (_inner) addChild(_inner.get());
}

void CGmHCHR::setCombSprite(CombSprite* sprite) {
    if (_comb && _comb->getParent()) _comb->removeFromParentAndCleanup(true);
    _comb = sprite;
    if (sprite && _inner) _inner->addChild(sprite);
}
