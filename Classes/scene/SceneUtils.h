#pragma once
#include <functional>

class GameScene;

// The one place screens get a new scene by id. Features register a creator
// for each id they build; the scene comes back stamped with its id and not
// yet entered (the caller retains it).
// Least form: a registry of creators, -1 built as 1000, any id without a
// creator refused with one log line per id; not yet the table of every
// screen id with its title-scene fallback.
class SceneUtils {
public:
    using Creator = std::function<GameScene*(int id)>;

    static void registerGameScene(int id, Creator creator);
    static bool isRegistered(int id);
    static void clearRegistry();  // tests

    // Null when no scene is built for the id.
    static GameScene* getGameScene(int id);
};
