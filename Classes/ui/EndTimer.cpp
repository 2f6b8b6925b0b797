/*
 * Counts seconds down once per frame and, in the label classes, shows them as text. Run starts the
 * updates; the label's update writes the text and then lets the base class take off the frame
 * time, which may call the virtual Stop. The formats differ only in buildCountStr.
 */
#include "ui/EndTimer.h"

#include <cstdio>

#include "base/CreateHelpers.h"
#include "ui/StringLabelList.h"

namespace {
template <class... A>
std::string format(const char* pattern, A... args) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

// Constructors are protected, so each create does its own new and leaves init to this helper.
template <class T>
T* makeTimer(T* timer) {
    return engine::autoreleasedIf(timer, timer->init());
}
}  // namespace

// ---------------------------------------------------------------- CEndTimer

CEndTimer* CEndTimer::create() { return makeTimer(new CEndTimer()); }

void CEndTimer::Run() {
    _running = true;
    scheduleUpdate();
}

void CEndTimer::setPosition(const engine::Vec2& point) { engine::Node::setPosition(engine::Vec2(point.x, -point.y)); }

void CEndTimer::update(float dt) {
    if (!_running) return;
    _remaining -= dt;
    const int second = engine::clampToInt(_remaining);
    // The end is tested only when the whole second changes. From 0.5 the value 0 is stored, and
    // -0.5 still truncates to 0, so Stop waits for -1. A long frame from 1.2 to -0.1 changes 1 to
    // 0 and stops at once.
    if (second == _lastSecond) return;
    _lastSecond = second;
    if (_remaining <= 0) Stop();
}

void CEndTimer::Stop() {
    if (_endCallback) _endCallback();
    _running = false;
    unscheduleUpdate();
}

// ---------------------------------------------------------------- CEndTimerLabel

CEndTimerLabel* CEndTimerLabel::create() { return makeTimer(new CEndTimerLabel()); }

bool CEndTimerLabel::init() {
    if (!CEndTimer::init()) return false;
    // The text setters use this pointer unchecked, so they need init to have run, as it has after
    // create.
    _text = StringLabelList::create();
    _text->setLineSpace(0);
    _text->setAutoKaigyouFlg(false);
    _text->setShadowFlg(true);
    _text->setWidth(200);
    _text->setHeight(100);
    _text->setBaseColor(engine::Color3B(255, 255, 255));
    _text->setBaseFontSize(24);
    _text->setBaseAlign(1);
    addChild(_text);
    return true;
}

void CEndTimerLabel::Stop() {
    _text->changeString(_end);
    CEndTimer::Stop();
}

void CEndTimerLabel::update(float dt) {
    if (!isRunning()) return;
    // Written before the time is reduced: if the base update calls Stop, the end text comes last
    // and stays. The other order would overwrite it with a count.
    _text->changeString(_front + buildCountStr() + _back);
    CEndTimer::update(dt);
}

int CEndTimerLabel::wholeSeconds() const { return engine::clampToInt(GetEndSec()); }

std::string CEndTimerLabel::buildCountStr() const { return std::to_string(wholeSeconds()); }

void CEndTimerLabel::SetTextFrameSize(const engine::Size& size) {
    _text->setWidth(size.width);
    _text->setHeight(size.height);
}
void CEndTimerLabel::SetTextColor(const engine::Color3B& colour) { _text->setBaseColor(colour); }
void CEndTimerLabel::SetTextFontSize(int size) { _text->setBaseFontSize(size); }
void CEndTimerLabel::SetTextAlign(int align) { _text->setBaseAlign(align); }

// ---------------------------------------------------------------- the formats

CEndTimerDigital* CEndTimerDigital::create() { return makeTimer(new CEndTimerDigital()); }

std::string CEndTimerDigital::buildCountStr() const {
    const int s = wholeSeconds();
    // 3725 seconds give 01:02:05, and 360000 give 100:00:00.
    return format("%02d:%02d:%02d", s / 3600, (s % 3600) / 60, s % 60);
}

CEndTimerRemain* CEndTimerRemain::create() { return makeTimer(new CEndTimerRemain()); }

std::string CEndTimerRemain::buildCountStr() const {
    const int s = wholeSeconds();
    // Largest unit first, remainder dropped: 90000 seconds show 1 day, 3599 show 59 minutes.
    if (s >= 86400) return format("あと%d日", s / 86400);
    if (s >= 3600) return format("あと%d時間", s / 3600);
    if (s < 60) return format("あと%d秒", s);
    return format("あと%d分", s / 60);
}
