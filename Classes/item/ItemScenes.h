#pragma once

// Installs the item screens' makers in the scene framework's registration
// points; called once from the launch.
void registerItemScenes();
