#pragma once

// Registers the home feature's screens with the scene factory: 1000 (and
// -1, which the factory builds as 1000), the battle settings page 10100 and
// the present box 9000 with its detail dialog 9001.
// Called once from the launch.
void registerHomeScenes();
