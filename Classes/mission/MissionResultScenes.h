#pragma once

// Registers the result chain's scenes by id (11000, 11001, 11600, 11700).
// Called once from the launch.
void registerMissionResultScenes();
