#pragma once

// Installs the item screens' makers in the scene framework's registration
// points (the sphere pages, the dictionary pages of units and arms); called
// once from the launch.
void registerItemScenes();
