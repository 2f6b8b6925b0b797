#pragma once

// Registers the result chain's scenes by id (11000 to 11700).
// Called once from the launch.
void registerMissionResultScenes();

// Registers the battle host (10000) and its game-over screen (10020).
// Called once from the launch.
void registerMissionBattleScenes();
