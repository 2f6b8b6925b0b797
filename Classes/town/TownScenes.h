#pragma once

// Registers the town screens: the town top (30000) and its factory menu
// (30500), the sliding puzzle (41000, without parameters when built by id),
// the friend box extension (3320, back to its
// opener), the per-unit and per-arms combo lists (30602,
// 30603), made from the asking screen's values {unit or arms id, use
// layer}. Called once from the launch.
void registerTownScenes();
