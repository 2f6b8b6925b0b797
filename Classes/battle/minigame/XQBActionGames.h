#pragma once

// Enters the party-combo timing games in the battle's table of games by
// kind; the launch calls it once before the first battle.
void registerXqbActionGames();
