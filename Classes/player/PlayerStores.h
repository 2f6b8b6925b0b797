#pragma once

// Installs what the master tables ask of the player stores: the switch
// conditions, the team level and the summoner's appearance. (The requests'
// tutorial end check sits above the stores: app/LaunchHooks.h.) Called once
// from the launch.
void registerPlayerStores();

// Joins the reset registry: every player store, back to how the launch
// finds it. Installs no hook, so tests may call it alone.
void registerPlayerResets();
