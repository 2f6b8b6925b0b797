#pragma once

// Joins every process-wide store, table, cache and session singleton of the
// game to the reset registry (common/ResetRegistry.h): the master tables and
// the player stores through their own registration functions, the rest
// from one list here. Called from the launch; running it again changes
// nothing. Installs no hook and touches no store.
void registerGameResets();

// Uninstalls every hook and scene maker the registration functions (or a
// test) install from above, and forgets what scenes remember between visits:
// the world a new process starts in. For the tests between cases; a case
// that empties the stores midway keeps what it installed.
void uninstallGameHooks();
