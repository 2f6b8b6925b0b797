#pragma once
#include <functional>
#include <string>

#include "base/Types.h"
#include "core/Node.h"

class StringLabelList;

// A count-down node: every frame while running the remaining seconds fall by
// the frame time; when the whole second changes and none is left, it stops
// and calls its end callback. The whole second truncates toward zero, so it
// stays 0 from just under one second to just above minus one: the end comes
// in the frame the time falls to -1 or below, about a second after 0 is shown.
class CEndTimer : public engine::Node {
public:
    using EndCallback = std::function<void()>;

    static CEndTimer* create();

    void Initalize(float seconds) { _remaining = seconds; }
    void Run();
    void SetEndCallback(EndCallback callback) { _endCallback = std::move(callback); }
    bool isRunning() const { return _running; }
    // UI point: the node goes to (x, -y).
    void setPosition(const engine::Vec2& point) override;
    using engine::Node::setPosition;

    void update(float dt) override;

    // --- in slot order
    // Calls the end callback when set, then stops the per-frame update.
    virtual void Stop();
    virtual float GetEndSec() const { return _remaining; }

protected:
    CEndTimer() = default;

private:
    EndCallback _endCallback;
    int _lastSecond = -1;
    float _remaining = 0;
    bool _running = false;
};

// A count-down shown as text: front text, the count and back text every
// frame; the end text once stopped.
class CEndTimerLabel : public CEndTimer {
public:
    static CEndTimerLabel* create();
    bool init() override;

    void Stop() override;
    void update(float dt) override;
    // The count alone: the whole seconds left.
    virtual std::string buildCountStr() const;

    void SetFrontStr(const std::string& text) { _front = text; }
    void SetBackStr(const std::string& text) { _back = text; }
    void SetEndStr(const std::string& text) { _end = text; }
    void SetTextFrameSize(const engine::Size& size);
    void SetTextColor(const engine::Color3B& colour);
    void SetTextFontSize(int size);
    void SetTextAlign(int align);
    StringLabelList* getText() const { return _text; }

protected:
    CEndTimerLabel() = default;
    // The remaining seconds truncated toward zero.
    int wholeSeconds() const;

private:
    StringLabelList* _text = nullptr;  // a child
    std::string _end;
    std::string _front;
    std::string _back;
};

// "hh:mm:ss", the hours not capped.
class CEndTimerDigital : public CEndTimerLabel {
public:
    static CEndTimerDigital* create();
    std::string buildCountStr() const override;

protected:
    CEndTimerDigital() = default;
};

// The largest whole unit left: days, hours, minutes, or seconds under a minute.
class CEndTimerRemain : public CEndTimerLabel {
public:
    static CEndTimerRemain* create();
    std::string buildCountStr() const override;

protected:
    CEndTimerRemain() = default;
};
