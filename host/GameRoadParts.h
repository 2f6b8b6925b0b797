#pragma once
#include <string>

class GameScene;

namespace host {

// Shared by the parts of the road (GameRoad*.cpp).

// The battle's footer once the player's turn waits for an order, its menu
// button drawn and enabled: "footer" (a moment of its own).
std::string battleFooter(GameScene* scene);
// The screen stands and waits for the player: set up, not connecting or
// changing, no fade, slide-in or request under way.
bool waitsForPlayer(GameScene* game);
// The screens that pass by on their own while a request or a switch runs.
bool passesBy(GameScene* game);
// The running screen as the player sees it: each collided, cut or empty
// thing one "layout:" line, the screen named as given.
void logLayout(const std::string& screen);

}  // namespace host
