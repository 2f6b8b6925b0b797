#pragma once

// Joins every process-wide store, table, cache and session singleton of the
// game to the reset registry (common/ResetRegistry.h): the master tables and
// the player stores through their own registration functions, the rest
// from one list here, with what scenes remember between visits and, last,
// every hook and scene maker installed from above, uninstalled. Called from
// the launch; running it again changes nothing. Installs no hook and touches
// no store.
void registerGameResets();
