#pragma once

// Gives the battle its defence games by kind ("CARD" 1, "SNAKE" 2,
// "POWER" 3, "FAIRY" 4, "THUNDER" 5); the launch calls it once. A kind
// left out shows the battle's stand-in.
void registerDefenceGames();
// Takes them back (the battle shows the stand-in for every kind again).
void unregisterDefenceGames();
