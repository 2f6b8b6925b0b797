// Runs the six-against-six harness fight for a seed and prints its
// transcript: battle_fight [seed].
#include <cstdio>
#include <cstdlib>

#include "BattleHarness.h"

int main(int argc, char** argv) {
    const long seed = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1;
    const battleharness::FightResult r = battleharness::runFight(battleharness::sixOnSix(seed));
    std::fputs(r.transcript.c_str(), stdout);
    std::printf("frames=%d half_turns=%d suspend_writes=%d\n", r.frames, r.halfTurns, r.suspendWrites);
    return r.result == 0 ? 1 : 0;
}
