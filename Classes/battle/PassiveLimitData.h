#pragma once

#include "base/Ref.h"

// How often one event passive of a unit has fired in the battle, whether it
// may fire again, and not before which battle turn count.
class PassiveLimitData : public engine::Ref {
public:
    PassiveLimitData() = default;
    ~PassiveLimitData() override = default;

    virtual int getPassiveID() const { return _passiveID; }
    virtual void setPassiveID(int v) { _passiveID = v; }
    virtual int getCount() const { return _count; }
    virtual void setCount(int v) { _count = v; }
    virtual int getEnable() const { return _enable; }
    virtual void setEnable(int v) { _enable = v; }
    // The accumulated amount at the last firing.
    virtual int getLastParam() const { return _lastParam; }
    virtual void setLastParam(int v) { _lastParam = v; }
    virtual int getNextTurn() const { return _nextTurn; }
    virtual void setNextTurn(int v) { _nextTurn = v; }
    virtual int getPassiveIndex() const { return _passiveIndex; }
    virtual void setPassiveIndex(int v) { _passiveIndex = v; }
    virtual int getBuffID() const { return _buffID; }
    virtual void setBuffID(int v) { _buffID = v; }

private:
    int _passiveID = 0;
    int _count = 0;
    int _enable = 0;
    int _lastParam = 0;
    int _nextTurn = 0;
    int _passiveIndex = 0;
    int _buffID = 0;
};
