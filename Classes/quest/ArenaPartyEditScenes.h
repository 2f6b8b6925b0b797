#pragma once

// Registers the arena party editor 50400; its member choice 50410 stands
// with the unit lists (registerUnitScenes). Called once from the launch.
void registerArenaPartyEditScenes();
