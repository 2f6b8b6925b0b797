#pragma once

class BattleUnit;

// A small record the arena keeps beside its fighters. The arena's fights are
// fought by battle units, so nothing in the battle makes one; it holds no
// unit, and a unit's death leaves it nothing to forget.
class ArenaUnit {
public:
    ArenaUnit() = default;
    virtual ~ArenaUnit() = default;
    void deadInfoDel(BattleUnit*) {}

    int getValue(int index) const { return index >= 0 && index < kValues ? _values[index] : 0; }
    void setValue(int index, int value) {
        if (index >= 0 && index < kValues) _values[index] = value;
    }

private:
    static constexpr int kValues = 4;
    int _values[kValues] = {0, 0, 0, 0};
};
