#pragma once

// Registers the battle screens' own scenes with the scene factory: the
// in-battle party arrangement 10050, the arena top 50000 and the arena
// entry 50010 (the arena top makes the sphere list 50020 through its
// launch hook).
// Called once from the launch.
void registerArenaScenes();
