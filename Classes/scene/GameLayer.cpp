/*
 * Stores one numbered layer's settings; initialize() clears the base offset and resets scrolling.
 */
#include "scene/GameLayer.h"

GameLayer::GameLayer(int layerId) : _layerId(layerId) {}

void GameLayer::initialize() {
    _baseOffset = engine::Vec2();
    resetScrollState();
}

void GameLayer::resetScrollState() {
    _touchState = 0;
    _scrollVelocity = engine::Vec2();
}
