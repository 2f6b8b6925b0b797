#pragma once
#include <cstddef>

class BattleUnit;

// The queue of pending hits, applied on their frames.
// Least form: holds no hits yet (hits apply at once through decHp); the
// queries answer as for an empty queue, and the removals are counted so the
// manager's calls can be checked.
class DamageList {
public:
    static DamageList* shared() {
        static DamageList instance;
        return &instance;
    }
    size_t getCount() const { return 0; }
    bool isActionUnit(BattleUnit*) const { return false; }
    bool isUnsetDamage(BattleUnit*) const { return false; }
    bool isTargetUnit(BattleUnit*) const { return false; }
    void update() { ++_updates; }
    void removeAllObjects() { ++_removals; }
    void removeObjectsExcludeProcInc() { ++_removals; }
    int getUpdateCount() const { return _updates; }
    int getRemovalCount() const { return _removals; }

private:
    int _updates = 0;
    int _removals = 0;
};

// The damage records of a battle.
// Least form: keeps none; emptying is counted.
class DamageLogList {
public:
    static DamageLogList* shared() {
        static DamageLogList instance;
        return &instance;
    }
    void removeAllObjects() { ++_removals; }
    int getRemovalCount() const { return _removals; }

private:
    int _removals = 0;
};
