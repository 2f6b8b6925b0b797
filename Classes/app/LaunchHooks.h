#pragma once

// Hands the lower floors what only higher ones hold: the text table's fixed
// texts to the master tables, the player's tutorial end switch to every
// request, the played-scenario record to its reply group, and the
// tutorial's arrival at home to the attribution events, the background
// views their effects' sounds and players, and the arena top its sphere
// list. Called once from the launch, beside registerPlayerStores.
void registerLaunchHooks();
