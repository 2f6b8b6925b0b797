#pragma once

// Registers the scene creators of the framework's own screens with the scene
// factory. Called by the launch before the first scene: the game is a static
// library, so a creator resting on a static initialiser alone would be
// dropped by the linker.
void registerFrameworkScenes();
