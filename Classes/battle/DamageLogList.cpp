/*
 * Keeps a flat list of hits in the order they landed and answers sums by scanning it. add()
 * appends one record per call without merging, so a pair that trades several hits has several
 * records. Units are matched by pointer alone and never dereferenced here.
 */
#include "battle/DamageLogList.h"

#include "battle/BattleNumber.h"

DamageLog* DamageLog::create(BattleUnit* dealer, BattleUnit* receiver, int damage) {
    auto* log = new DamageLog();
    log->_actionUnit = dealer;
    log->_damageUnit = receiver;
    log->_damage = damage;
    log->autorelease();
    return log;
}

void DamageLogList::add(BattleUnit* dealer, BattleUnit* receiver, int damage) {
    _damageLogs.pushBack(DamageLog::create(dealer, receiver, damage));
}

DamageLog* DamageLogList::getObject(int i) const {
    if (i < 0 || i >= getCount()) return nullptr;
    return _damageLogs.at(static_cast<size_t>(i));
}

int DamageLogList::getGiveDamage(BattleUnit* unit) const {
    // Summed as double so that many large hits cannot overflow an int midway; the narrowing
    // happens once, at the end.
    double sum = 0;
    for (const DamageLog* log : _damageLogs) {
        // Hits of 30 on a foe and 20 on the unit itself give 30.
        if (log->getActionUnit() == unit && log->getDamageUnit() && log->getDamageUnit() != unit) sum += log->getDamage();
    }
    return battlenum::truncate(sum);
}

int DamageLogList::getGiveDamage(BattleUnit* unit, BattleUnit* target) const {
    if (target == unit) return 0;
    double sum = 0;
    for (const DamageLog* log : _damageLogs) {
        if (log->getActionUnit() == unit && target && log->getDamageUnit() == target) sum += log->getDamage();
    }
    return battlenum::truncate(sum);
}

void DamageLogList::removeObjects(BattleUnit* unit) {
    // Runs backwards because erasing shifts only the entries behind i, which were already checked.
    for (size_t i = _damageLogs.size(); i-- > 0;) {
        if (_damageLogs.at(i)->getActionUnit() == unit) _damageLogs.erase(i);
    }
}

void DamageLogList::removeAllObjects() {
    _damageLogs.clear();
    ++_removals;
}

void DamageLogList::removeUnit(BattleUnit* unit) {
    if (!unit) return;
    for (size_t i = _damageLogs.size(); i-- > 0;) {
        const DamageLog* log = _damageLogs.at(i);
        if (log->getActionUnit() == unit || log->getDamageUnit() == unit) _damageLogs.erase(i);
    }
}
