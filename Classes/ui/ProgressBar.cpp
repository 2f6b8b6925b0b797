/*
 * Wraps the engine's progress timer in three kinds of gauge that differ in who holds the parts.
 * ProgressBar puts its base and bar straight on a layer in init; CProgressBar adds them as its own
 * children and animates the fill in update; ProgressBarEx keeps counted references and places them
 * only when setPercent and addLayer are called. In all three the percentage is held by the timer,
 * so without a bar the getters give 0 and the setters do nothing. Negative percentages are raised
 * to 0 before they reach the timer.
 */
#include "ui/ProgressBar.h"

#include <algorithm>

#include "base/CreateHelpers.h"
#include "nodes/ProgressTimer.h"
#include "common/Coord.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"
#include "ui/ScaleGameSprite.h"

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
    // Only the base and the bar go on the layer. This node is autoreleased and gets no parent
    // here, so a caller that keeps it must retain it.
    ProgressBar* progress = create();
    if (!progress->init(x, y, offsetX, offsetY, layer, z, fromRight, base, bar)) return nullptr;
    progress->setPercent(percent);
    return progress;
}

ProgressBar* ProgressBar::create(float x, float y, int layer, float percent, GameSprite* base, GameSprite* bar) {
    return create(x, y, 0, 0, layer, 0, percent, false, base, bar);
}

ProgressBar* ProgressBar::create(float x, float y, int layer, int z, float percent, GameSprite* base,
                                 GameSprite* bar) {
    return create(x, y, 0, 0, layer, z, percent, false, base, bar);
}

bool ProgressBar::init(float x, float y, float offsetX, float offsetY, int layer, int z, bool fromRight,
                       GameSprite* base, GameSprite* bar) {
    // Checked before anything is placed, so a failed init leaves no base on the layer. A missing
    // base is allowed.
    if (!bar) return false;
    _base = base;
    if (_base) {
        _base->setAnchorPoint(Vec2(0, 1));
        _base->setPositionUI(x, y);
        // Taken with the scale the base has now; scaling it later does not change the stored size.
        _baseSize = Size(_base->getContentSize().width * _base->getScaleX(),
                         _base->getContentSize().height * _base->getScaleY());
    }
    _bar = ProgressTimer::create(bar);
    if (!_bar) return false;
    _bar->setType(ProgressTimer::Type::BAR);
    _bar->setAnchorPoint(Vec2(0, 1));
    _bar->setBarChangeRate(Vec2(1, 0));
    // The midpoint is the edge that stays fixed while the width grows: x 1 holds the right edge, x
    // 0 the left.
    _bar->setMidpoint(fromRight ? Vec2(1, 0) : Vec2(0, 0));
    _bar->setPosition(Coord::UItoCCS(Vec2(x + offsetX, y + offsetY)));
    _bar->setPercentage(0);
    LayerManager* layers = LayerManager::getInstance();
    // The base goes in before the bar, as both share one z.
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

// Base and bar are children of the layer, not of this node, so hiding the node alone would leave
// them on screen.
void ProgressBar::setIsVisible(bool visible) {
    setVisible(visible);
    if (_base) _base->setVisible(visible);
    if (_bar) _bar->setVisible(visible);
}

namespace {

// The bar mode every gauge uses: only the width is revealed.
ProgressTimer* makeBarTimer(GameSprite* bar) {
    // Returns null without a sprite or a timer; the callers test for that. A new timer is empty
    // and grows from the left.
    if (!bar) return nullptr;
    ProgressTimer* timer = ProgressTimer::create(bar);
    if (!timer) return nullptr;
    timer->setType(ProgressTimer::Type::BAR);
    timer->setAnchorPoint(Vec2(0, 1));
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setMidpoint(Vec2(0, 0));
    timer->setPercentage(0);
    return timer;
}

}  // namespace

// ---------------------------------------------------------------- CProgressBar

CProgressBar* CProgressBar::create() {
    auto* bar = new CProgressBar();
    return autoreleasedIf(bar, bar->init());
}

CProgressBar* CProgressBar::createProgressBar(int layer, int z, float x, float y, const std::string& baseFrameName,
                                              const std::string& barFrameName, const Vec2& barOffset,
                                              const Vec2& scale, float percent) {
    CProgressBar* bar = create();
    if (!bar) return nullptr;
    bar->SetPositionUI(Vec2(x, y));
    if (!bar->SetBar(baseFrameName, barFrameName, barOffset)) return nullptr;
    bar->setScaleX(scale.x);
    bar->setScaleY(scale.y);
    bar->SetPercent(percent);
    // The target is still 0 here, so unless a run is started first, the first update finds nothing
    // to grow and unschedules itself.
    bar->scheduleUpdate();
    LayerManager::getInstance()->addChild(layer, z, bar);
    return bar;
}

bool CProgressBar::SetBar(GameSprite* bar, const Vec2& offset) {
    // The new timer is made before the old one is removed, so a failure keeps the present bar. A
    // replaced bar starts at 0 and from the left again, so SetExtend and SetPercent have to follow
    // SetBar.
    ProgressTimer* timer = makeBarTimer(bar);
    if (!timer) return false;
    if (_bar) _bar->removeFromParent();
    _bar = timer;
    addChild(_bar);
    // The offset is in UI units with y downwards, the child position has y upwards, hence the
    // minus.
    _bar->setPosition(Vec2(offset.x, -offset.y));
    return true;
}

bool CProgressBar::SetBar(GameSprite* base, GameSprite* bar, const Vec2& offset) {
    // A null base keeps the present one. The base is swapped before the bar is tried, so it stays
    // swapped even when the result is false.
    if (base) {
        if (_base) _base->removeFromParent();
        _base = base;
        _base->setAnchorPoint(Vec2(0, 1));
        _base->setPosition(Vec2(0, 0));
        addChild(_base);
    }
    return SetBar(bar, offset);
}

bool CProgressBar::SetBar(const std::string& baseFrameName, const std::string& barFrameName, const Vec2& offset) {
    return SetBar(GameSprite::createWithSpriteFrameName(baseFrameName),
                  GameSprite::createWithSpriteFrameName(barFrameName), offset);
}

bool CProgressBar::SetBar(CScale3GameSprite* base, GameSprite* bar, const Vec2& offset) {
    if (base) {
        if (_scale3Base) _scale3Base->removeFromParent();
        _scale3Base = base;
        _scale3Base->setPosition(Vec2(0, 0));
        addChild(_scale3Base);
    }
    return SetBar(bar, offset);
}

// True means the left edge is held, the reverse of the flags in ProgressBar::init and
// ProgressBarEx::setIsExtendLeft, where true holds the right edge.
void CProgressBar::SetExtend(bool fromLeft) {
    if (_bar) _bar->setMidpoint(fromLeft ? Vec2(0, 0) : Vec2(1, 0));
}

void CProgressBar::SetPositionUI(const Vec2& point) { setPosition(Coord::UItoCCS(point)); }

void CProgressBar::SetPercent(float percent) {
    if (_bar) _bar->setPercentage(std::max(percent, 0.0f));
}

float CProgressBar::GetPercent() const { return _bar ? _bar->getPercentage() : 0.0f; }

// Starts from whatever is shown now, so a call in the middle of a run goes on from there with the
// full duration ahead. The stored callback is kept and fires again at the end of this run unless
// SetCallback clears it.
void CProgressBar::ReBuild(float target) {
    _target = target;
    _start = GetPercent();
    _elapsed = 0;
    scheduleUpdate();
}

void CProgressBar::Run(float target, Callback callback) {
    ReBuild(target);
    _callback = std::move(callback);
    scheduleUpdate();
}

void CProgressBar::update(float dt) {
    const float current = GetPercent();
    // The second test ends a run whose target lies above 100, such as 130, once the bar is full.
    if (_target <= current || current >= 100) {
        // Stopped before the callback is called: a run started inside the callback schedules the
        // update again, and stopping afterwards would cancel it.
        unscheduleUpdate();
        // A copy: the callback may start the next run.
        Callback callback = _callback;
        if (callback) callback();
        return;
    }
    _elapsed += dt;
    // Linear in time: from 20 to 60, after 0.125 of 0.25 seconds, the fill is 20 + 40 * 0.5 = 40.
    SetPercent(_start + (_target - _start) * _elapsed / _duration);
}

// ---------------------------------------------------------------- ProgressBarEx

ProgressBarEx* ProgressBarEx::create() {
    // The caller takes the creator's reference.
    engine::RefPtr<ProgressBarEx> bar = engine::adoptRef(new ProgressBarEx());
    // On failure the RefPtr drops the only reference and the object is freed; on success detach
    // passes that reference on, so the caller has to release it.
    if (!bar->init()) return nullptr;
    return bar.detach();
}

ProgressBarEx::~ProgressBarEx() = default;

// Changes the held reference only. A sprite already on a layer is not taken off it, and the new
// one appears there only through addLayer.
void ProgressBarEx::setBase(GameSprite* sprite) { _base = sprite; }

void ProgressBarEx::setBase(Texture2D* texture) { setBase(GameSprite::init(texture)); }

// Each call makes a new, empty timer, so a colour set earlier is lost and setPercent is needed to
// place and fill it.
void ProgressBarEx::setBar(GameSprite* sprite) { _bar = makeBarTimer(sprite); }

void ProgressBarEx::setBar(Texture2D* texture) { setBar(GameSprite::init(texture)); }

void ProgressBarEx::setPosition(float x, float y) { _basePosition = _basePositionCopy = Vec2(x, y); }

void ProgressBarEx::setPercent(float percent) {
    if (!_base || !_bar) return;
    // The base moves first, because the bar's place is read back from it plus the offset. Changes
    // to position, offset or direction show only after this method has run again.
    _base->setPositionUI(_basePosition);
    _bar->setAnchorPoint(Vec2(0, 1));
    _bar->setBarChangeRate(Vec2(1, 0));
    _bar->setPosition(Coord::UItoCCS(_base->getPositionUI() + _barOffset));
    _bar->setMidpoint(_extendLeft ? Vec2(1, 0) : Vec2(0, 0));
    _bar->setPercentage(std::max(percent, 0.0f));
}

void ProgressBarEx::setIsVisible(bool visible) {
    setVisible(visible);
    if (_base) _base->setVisible(visible);
    if (_bar) _bar->setVisible(visible);
}

void ProgressBarEx::setActiveColor(const Color3B& colour) {
    if (_bar) _bar->setColor(colour);
}

float ProgressBarEx::getWidth() const { return _base ? _base->getContentSize().width : 0.0f; }

float ProgressBarEx::getHeight() const { return _base ? _base->getContentSize().height : 0.0f; }

// z applies to the bar alone; the base goes in at 0. Call it after the setters, since a part that
// is still null is skipped.
void ProgressBarEx::addLayer(int layer, int z) {
    if (_base) LayerManager::getInstance()->addChild(layer, 0, _base.get());
    addBar(layer, z);
}

void ProgressBarEx::addBar(int layer, int z) {
    if (_bar) LayerManager::getInstance()->addChild(layer, z, _bar.get());
}
