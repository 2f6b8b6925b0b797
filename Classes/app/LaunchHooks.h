#pragma once

// Hands the lower floors what only higher ones hold: the text table's fixed
// texts to the master tables, the player's tutorial end switch to every
// request, and the played-scenario record to its reply group. Called once from the launch, beside registerPlayerStores.
void registerLaunchHooks();
