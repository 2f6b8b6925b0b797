#pragma once

// Registers the start-up screens with the scene factory: 1 (the maker's
// logo) and 7 (the middleware logos). Called once from the launch.
void registerStartupScenes();
