/*
 * Lays out the stage a script draws on and moves it by way of a control node. set() binds a layer
 * and saves its resting transform, attachControl() hangs the control under it, and mirror() copies
 * the control's transform back onto the layer and the following extra layers. Binding the same
 * layer again restores the saved values, so they must stay free of shakes and zooms.
 */
#include "script/SCRLayer.h"

#include <algorithm>

#include "ui/LayerManager.h"
#include "ui/GameLayer.h"

CExLayer* CExLayer::make() {
    // The new object's one reference goes to the caller: create() hands it to the pool,
    // CExLayerMng adopts it.
    auto* layer = new CExLayer();
    layer->init();
    layer->setCascadeColorEnabled(false);
    layer->setCascadeOpacityEnabled(false);
    layer->setColor(engine::Color3B(0, 255, 0));
    layer->setOpacity(0);
    return layer;
}

CExLayer* CExLayer::create() {
    CExLayer* layer = make();
    layer->autorelease();
    return layer;
}

void CExLayer::setUpLayerState(CExLayer* extra, engine::Node* layer) {
    if (!extra || !layer) return;
    extra->setAnchorPoint(layer->getAnchorPoint());
    extra->setPosition(layer->getPosition());
    extra->setContentSize(layer->getContentSize());
    extra->setScaleX(layer->getScaleX());
    extra->setScaleY(layer->getScaleY());
    // The resting place is kept apart from the node's position, which mirror() overwrites.
    extra->_posX = layer->getPosition().x;
    extra->_posY = layer->getPosition().y;
    if (layer->getParent()) layer->getParent()->addChild(extra, layer->getLocalZOrder());
}

void CExLayerMng::create(int layer) {
    clear();
    LayerManager* layers = LayerManager::getInstance();
    // Layer 5 gives 4, 5, 5, 5; layer 0 gives 0 four times, as the first may not go below 0.
    const int from[4] = {std::max(layer - 1, 0), layer, layer, layer};
    for (int i = 0; i < 4; ++i) {
        CExLayer* extra = CExLayer::make();
        CExLayer::setUpLayerState(extra, layers->get(from[i]));
        if (i == 2) extra->setFollow(true);
        _layers.push_back(engine::adoptRef(extra));  // the list holds it
    }
}

void CExLayerMng::clear() {
    for (auto& layer : _layers) {
        layer->removeFromParentAndCleanup(true);
        layer->removeAllChildrenWithCleanup(true);
    }
    _layers.clear();
}

CSCRLayer::CSCRLayer() {
    _control = engine::adoptRef<engine::Node>(new CSCRControl());
}

CSCRLayer::~CSCRLayer() {
    if (_control && _control->getParent()) _control->removeFromParentAndCleanup(true);
}

void CSCRLayer::restoreControl() {
    _control->setPosition(engine::Vec2(0.0f, 0.0f));
    _control->setAnchorPoint(_anchor);
    _control->setContentSize(_size);
    _control->setScaleX(_scaleX);
    _control->setScaleY(_scaleY);
    _control->setScaleZ(_scaleZ);
}

void CSCRLayer::set(int layer) {
    // Binding the same number keeps the layer's children and puts the saved transform back; a new
    // number empties the layer and saves its transform instead.
    if (layer == _number) {
        if (!_layer || !_control) return;
        _layer->setPosition(_position);
        _layer->setAnchorPoint(_anchor);
        _layer->setContentSize(_size);
        _layer->setScaleX(_scaleX);
        _layer->setScaleY(_scaleY);
        _layer->setScaleZ(_scaleZ);
        _control->stopAllActions();
        restoreControl();
    } else {
        _number = layer;
        _layer = LayerManager::getInstance()->get(layer);
        if (_layer) {
            _layer->removeAllChildrenWithCleanup(true);
            _position = _layer->getPosition();
            _anchor = _layer->getAnchorPoint();
            _size = _layer->getContentSize();
            _scaleX = _layer->getScaleX();
            _scaleY = _layer->getScaleY();
            _scaleZ = _layer->getScaleZ();
        }
        if (_control) {
            if (_control->getParent()) _control->removeFromParentAndCleanup(false);
            restoreControl();
        }
    }
    _exLayers.create(layer);
}

void CSCRLayer::attachControl() {
    // A control that has a parent is left alone, so the call can come at each step without
    // resetting a running shake.
    if (!_layer || !_control || _control->getParent()) return;
    _control->stopAllActions();
    _layer->addChild(_control.get());
    _control->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    _control->setContentSize(_layer->getContentSize());
    _control->setPosition(engine::Vec2(0.0f, 0.0f));
    _control->setScaleX(1.0f);
    _control->setScaleY(1.0f);
}

void CSCRLayer::mirror() {
    if (!_layer || !_control) return;
    const engine::Vec2 offset = _control->getPosition();
    _layer->setAnchorPoint(_control->getAnchorPoint());
    // The control's position is an offset: a resting place of (10, 20) and a shake of (3, -2) put
    // the layer at (13, 18). Starting from the saved place keeps shakes from adding up over the
    // frames.
    _layer->setPosition(offset + _position);
    _layer->setScaleX(_control->getScaleX());
    _layer->setScaleY(_control->getScaleY());
    for (size_t i = 0; i < _exLayers.getCount(); ++i) {
        CExLayer* extra = _exLayers.get(i);
        if (!extra->isFollow()) continue;
        extra->setAnchorPoint(_control->getAnchorPoint());
        extra->setPosition(offset + engine::Vec2(extra->getPosX(), extra->getPosY()));
        extra->setScaleX(_control->getScaleX());
        extra->setScaleY(_control->getScaleY());
    }
}
