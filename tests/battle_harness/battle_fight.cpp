// Runs the six-against-six harness fight for a seed and prints its
// transcript: battle_fight [seed] [deck], deck 1 or 2 the deck fight with
// that support kind instead, "touch" the fight steered by touches,
// "summoner" the fight with the fixture summoner and its pet, "grand" the
// grand mission (its end texts after the transcript), "combo" the deck fight
// with the fixture party combo.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BattleHarness.h"
#include "XqbCombo.h"

int main(int argc, char** argv) {
    const long seed = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1;
    const bool touch = argc > 2 && std::strcmp(argv[2], "touch") == 0;
    const bool summoner = argc > 2 && std::strcmp(argv[2], "summoner") == 0;
    const bool grand = argc > 2 && std::strcmp(argv[2], "grand") == 0;
    const bool combo = argc > 2 && std::strcmp(argv[2], "combo") == 0;
    const int deck = argc > 2 && !touch && !summoner && !grand && !combo ? std::atoi(argv[2]) : 0;
    const battleharness::FightResult r = combo ? battleharness::runComboFight(seed, 3) : grand ? battleharness::runMission(battleharness::grandMission(seed)) : battleharness::runFight(
        touch      ? battleharness::touchFight(seed)
        : summoner ? battleharness::summonerFight(seed)
        : deck ? battleharness::deckFight(seed, deck)
               : battleharness::sixOnSix(seed));
    std::fputs(r.transcript.c_str(), stdout);
    std::fputs(r.endTexts.c_str(), stdout);
    std::printf("frames=%d half_turns=%d suspend_writes=%d\n", r.frames, r.halfTurns, r.suspendWrites);
    return r.result == 0 ? 1 : 0;
}
