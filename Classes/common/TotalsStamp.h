#pragma once
// A battle unit's maximum HP is cached while nothing it is made from has
// changed. Every change that can take a unit off its plain total (a buff
// coming into effect, a passive added, an arena rule set or cleared) bumps
// this one number, so a cached total is checked with one compare instead of
// reading every input again.

namespace totalsstamp {

inline unsigned long long stamp = 1;

inline void invalidate() { ++stamp; }

}  // namespace totalsstamp
