#pragma once

// Registers the home feature's screens with the scene factory: 1000 (and
// -1, which the factory builds as 1000) and the battle settings page 10100.
// Called once from the launch.
void registerHomeScenes();
