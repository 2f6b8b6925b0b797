#pragma once
#include "base/Ref.h"

// The status of a fusion target at one level, as the result presentation
// counts through the levels it gained.
class MixResultStatus : public engine::Ref {
public:
    // Autoreleased.
    static MixResultStatus* create();

    int getLv() const { return _lv; }
    void setLv(int v) { _lv = v; }
    int getHp() const { return _hp; }
    void setHp(int v) { _hp = v; }
    int getExtHp() const { return _extHp; }
    void setExtHp(int v) { _extHp = v; }
    int getAtk() const { return _atk; }
    void setAtk(int v) { _atk = v; }
    int getExtAtk() const { return _extAtk; }
    void setExtAtk(int v) { _extAtk = v; }
    int getDef() const { return _def; }
    void setDef(int v) { _def = v; }
    int getExtDef() const { return _extDef; }
    void setExtDef(int v) { _extDef = v; }
    int getMDef() const { return _mdef; }
    void setMDef(int v) { _mdef = v; }
    int getExtMDef() const { return _extMDef; }
    void setExtMDef(int v) { _extMDef = v; }

    // The presentation's own field; the record has no accessor for it.
    int statusPoint = 0;

private:
    int _lv = 0;
    int _hp = 0;
    int _extHp = 0;
    int _atk = 0;
    int _extAtk = 0;
    int _def = 0;
    int _extDef = 0;
    int _mdef = 0;
    int _extMDef = 0;
};
