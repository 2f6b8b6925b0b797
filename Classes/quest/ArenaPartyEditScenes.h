#pragma once

// Registers the arena party editor 50400 and the arena member selection
// 50410 (params: back scene, next scene). Called once from the launch.
void registerArenaPartyEditScenes();
