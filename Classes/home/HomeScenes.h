#pragma once

// Registers the home feature's screens with the scene factory: 1000 (and
// -1, which the factory builds as 1000), the battle settings page 10100, the
// present box 9000 with its detail dialog 9001, the notice list 9500 and its
// detail 9501, the main menu 7000 and its official links 7200, and the friend
// screens 5000 to 5510 (5500 made from {fresh entry}).
// Called once from the launch.
void registerHomeScenes();
