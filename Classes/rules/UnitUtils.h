#pragma once

class UnitMst;

// The rules of the player's units, computed from the master tables and the
// player stores; no state of its own.
class UnitUtils {
public:
    UnitUtils() = delete;

    // Base stat at a level: level-1 value plus the growth share of the way to
    // the max-level value, the level capped at the max level. A missing growth
    // row counts as a rate of 0 (the level-1 value); no unit gives 0.
    static int getUnitBaseHp(const UnitMst* mst, int level);
    static int getUnitBaseAtk(const UnitMst* mst, int level);
    static int getUnitBaseDef(const UnitMst* mst, int level);
    static int getUnitBaseMdef(const UnitMst* mst, int level);
};
