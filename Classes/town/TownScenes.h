#pragma once

// Registers the town screens: the friend box extension (3320, back to its
// opener), the per-unit and per-arms combo lists (30602,
// 30603), made from the asking screen's values {unit or arms id, use
// layer}. Called once from the launch.
void registerTownScenes();
