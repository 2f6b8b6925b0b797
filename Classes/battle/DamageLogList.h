#pragma once
#include "base/Ref.h"
#include "base/RefVector.h"
#include "battle/BattleBlockPool.h"

class BattleUnit;

// One landed damage hit: who dealt how much to whom. The record names the
// units without holding them; a unit that goes away takes its records
// with it (DamageLogList::removeUnit).
class DamageLog : public engine::Ref {
public:
    static DamageLog* create(BattleUnit* dealer, BattleUnit* receiver, int damage);

    BattleUnit* getActionUnit() const { return _actionUnit; }
    void setActionUnit(BattleUnit* v) { _actionUnit = v; }
    BattleUnit* getDamageUnit() const { return _damageUnit; }
    void setDamageUnit(BattleUnit* v) { _damageUnit = v; }
    int getDamage() const { return _damage; }
    void setDamage(int v) { _damage = v; }

    // One for each landed hit: the memory of dropped ones is reused.
    TV2_BATTLE_BLOCK_POOL(DamageLog)

private:
    DamageLog() = default;

    BattleUnit* _actionUnit = nullptr;
    BattleUnit* _damageUnit = nullptr;
    int _damage = 0;
};

// The damage records of the actions whose end has not run yet: the end of
// a unit's action reads its sums (drain, the targets' damage recovery) and
// removes its records. Emptied when a battle starts.
class DamageLogList {
public:
    static DamageLogList* shared() {
        static DamageLogList instance;
        return &instance;
    }

    void add(BattleUnit* dealer, BattleUnit* receiver, int damage);
    int getCount() const { return static_cast<int>(_damageLogs.size()); }
    // Null outside the list.
    DamageLog* getObject(int i) const;
    // Damage the unit dealt to others (what it dealt itself is never counted).
    int getGiveDamage(BattleUnit* unit) const;
    int getGiveDamage(BattleUnit* unit, BattleUnit* target) const;
    void removeObjects(BattleUnit* unit);
    void removeAllObjects();
    // Every record naming the unit, as dealer or receiver: it is going away.
    void removeUnit(BattleUnit* unit);
    int getRemovalCount() const { return _removals; }

private:
    DamageLogList() = default;

    engine::RefVector<DamageLog> _damageLogs;
    int _removals = 0;
};
