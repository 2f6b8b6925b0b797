#pragma once

// Installs what the master tables ask of the player stores: the switch
// conditions, the team level and the summoner's appearance. (The requests'
// tutorial end check sits above the stores: app/LaunchHooks.h.) Called once
// from the launch.
void registerPlayerStores();
