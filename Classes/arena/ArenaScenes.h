#pragma once

// Registers the battle screens' own scenes with the scene factory: the
// in-battle party arrangement 10050, the arena top 50000 and the arena
// entry 50010 (the arena top makes the sphere list 50020 through its
// launch hook), the run's router 50500, the opponent 50230, the battle
// 50210 and the battle start and end connects 50200, 50220 and 50221.
// The records page 50110 and the round judgement 50300 too; the run's final result 50330 is a result
// step and comes with the result chain's registration.
// Called once from the launch.
void registerArenaScenes();
