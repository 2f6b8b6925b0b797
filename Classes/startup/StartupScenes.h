#pragma once

// Registers the start-up screens with the scene factory: 1 (the maker's
// logo), 7 (the middleware logos), 15 (the initialisation), 17 (the download
// screen), 20 (the login), 30 (the title) and 31 (its menu). Called once from the launch.
void registerStartupScenes();
