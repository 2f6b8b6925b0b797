#pragma once

// Registers the start-up screens with the scene factory: 1 (the maker's
// logo), 7 (the middleware logos) and 30 (the title). Called once from the launch.
void registerStartupScenes();
