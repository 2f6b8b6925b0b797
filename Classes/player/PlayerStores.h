#pragma once

// Installs what other layers ask of the player stores: the tutorial end
// check of every request and the switch conditions of the master tables.
// Called once from the launch.
void registerPlayerStores();

// Joins the reset registry: every player store, back to how the launch
// finds it. Installs no hook, so tests may call it alone.
void registerPlayerResets();
