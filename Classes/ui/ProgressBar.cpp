#include "ui/ProgressBar.h"

#include <algorithm>

#include "nodes/ProgressTimer.h"
#include "common/Coord.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"

using namespace engine;

ProgressBar* ProgressBar::create() {
    auto* bar = new ProgressBar();
    bar->autorelease();
    return bar;
}

ProgressBar* ProgressBar::create(float x, float y, int layer, float percent) {
    return create(x, y, 0, 0, layer, 0, percent, false, GameSprite::createWithSpriteFrameName(BASE_FRAME),
                  GameSprite::createWithSpriteFrameName(BAR_FRAME));
}

ProgressBar* ProgressBar::create(float x, float y, float offsetX, float offsetY, int layer, int z, float percent,
                                 bool fromRight, GameSprite* base, GameSprite* bar) {
    ProgressBar* progress = create();
    if (!progress->init(x, y, offsetX, offsetY, layer, z, fromRight, base, bar)) return nullptr;
    progress->setPercent(percent);
    return progress;
}

bool ProgressBar::init(float x, float y, float offsetX, float offsetY, int layer, int z, bool fromRight,
                       GameSprite* base, GameSprite* bar) {
    if (!bar) return false;
    _base = base;
    if (_base) {
        _base->setAnchorPoint(Vec2(0, 1));
        _base->setPositionUI(x, y);
        _baseSize = Size(_base->getContentSize().width * _base->getScaleX(),
                         _base->getContentSize().height * _base->getScaleY());
    }
    _bar = ProgressTimer::create(bar);
    if (!_bar) return false;
    _bar->setType(ProgressTimer::Type::BAR);
    _bar->setAnchorPoint(Vec2(0, 1));
    _bar->setBarChangeRate(Vec2(1, 0));
    _bar->setMidpoint(fromRight ? Vec2(1, 0) : Vec2(0, 0));
    _bar->setPosition(Coord::UItoCCS(Vec2(x + offsetX, y + offsetY)));
    _bar->setPercentage(0);
    LayerManager* layers = LayerManager::getInstance();
    if (_base) layers->addChild(layer, z, _base);
    layers->addChild(layer, z, _bar);
    return true;
}

void ProgressBar::setPercent(float percent) {
    if (_bar) _bar->setPercentage(std::max(percent, 0.0f));
}

float ProgressBar::getPercent() const { return _bar ? _bar->getPercentage() : 0.0f; }

Vec2 ProgressBar::getUIPosition() const { return _base ? _base->getPositionUI() : Vec2(0, 0); }

void ProgressBar::setBarScale(float scale) {
    if (_bar) _bar->setScale(scale);
}

void ProgressBar::setBarScaleY(float scale) {
    if (_bar) _bar->setScaleY(scale);
}

void ProgressBar::setIsVisible(bool visible) {
    setVisible(visible);
    if (_base) _base->setVisible(visible);
    if (_bar) _bar->setVisible(visible);
}

CProgressBar* CProgressBar::create() {
    auto* bar = new CProgressBar();
    bar->autorelease();
    return bar;
}
