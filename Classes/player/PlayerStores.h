#pragma once

// Installs what other layers ask of the player stores: the tutorial end
// check of every request and the switch conditions of the master tables.
// Called once from the launch.
void registerPlayerStores();
