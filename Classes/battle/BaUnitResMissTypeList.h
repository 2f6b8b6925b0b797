#pragma once
#include <utility>
#include <vector>

class BattleUnit;

// Per target, the outcome kinds the reserve pass recorded for its hits, in
// hit order (0 hit, 1 miss, 2 parry, 3 avoided, 4 damage invalid).
class BaUnitResMissTypeList {
public:
    // The target's entry; an empty one is appended when there is none.
    std::vector<int>& getObject(BattleUnit* target);
    bool has(BattleUnit* target) const;
    void clear() { _entries.clear(); }
    void remove(BattleUnit* target);

private:
    std::vector<std::pair<BattleUnit*, std::vector<int>>> _entries;
};
