#pragma once

// The second base of screens a story scene hands back to: the story sets
// the returned flag and its block's return code before changing to it, so
// the screen knows its event has played.
class CEventReturnCode {
public:
    virtual ~CEventReturnCode() = default;
    bool isReturnFromEvent() const { return _returnFromEvent; }
    void setReturnFromEvent(bool on) { _returnFromEvent = on; }
    int getEventReturnCode() const { return _eventReturnCode; }
    void setEventReturnCode(int code) { _eventReturnCode = code; }

private:
    bool _returnFromEvent = false;
    int _eventReturnCode = 0;
};
