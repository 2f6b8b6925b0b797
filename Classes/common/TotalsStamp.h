#pragma once
// A battle unit's maximum HP is cached while nothing it is made from has
// changed. Every change that can move a unit's total (its buffs or their
// merged parameters, its bad states, its passives or theirs, the arena rule
// or whether an arena fight is playing) bumps this one number, so a cached
// total is checked with one compare instead of reading every input again.

namespace totalsstamp {

inline unsigned long long stamp = 1;

inline void invalidate() { ++stamp; }

}  // namespace totalsstamp
