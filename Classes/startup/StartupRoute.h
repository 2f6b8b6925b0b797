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

class BaseRequest;

namespace startup_route {

// Sends a request to the game server through the connector (taken by it) and
// marks the scene as connecting, so its frame polls the reply. Least form of
// the scene's own server access: no connect-scene choice, no notices.
void accessPhp(GameScene* scene, BaseRequest* request);
// Queues every file of the master download list with the installer (from
// "mst/" at the resource location to the local file of the same name) and
// starts it; an empty list only raises the installer's finished flag.
// Names the path check refuses are not queued. The files queued.
int requestMstFiles();

}  // namespace startup_route
