#pragma once

class GameScene;

// How the start-up screens move on. Least form: an immediate replace through
// the scene manager (no pending change, no fades to black, no connector or
// installer reset); not yet the game scene's own scene changes, which take
// its place.
namespace startup_route {

// Replaces the running scene by `to` (taken by the scene manager); false when
// a switch is already under way.
bool changeScene(GameScene* to);
// The title screen (scene 30) from the scene factory; false without one.
bool moveTitleScene();

}  // namespace startup_route
