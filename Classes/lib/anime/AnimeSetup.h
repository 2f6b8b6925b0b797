#pragma once

// Points the sprite-animation player's image loads at the game's archives.
// Called once from the launch.
void registerAnimePlayers();
