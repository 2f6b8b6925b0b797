#pragma once

// Registers the home feature's screens with the scene factory: 1000 (and
// -1, which the factory builds as 1000). Called once from the launch.
void registerHomeScenes();
