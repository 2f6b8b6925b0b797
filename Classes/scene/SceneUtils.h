#pragma once
#include <functional>
#include <string>
#include <vector>

class GameScene;

// One row of the scene table: a screen reachable by id alone.
struct SceneEntry {
    int id = 0;
    // Null: the id gives no scene (its screens are built by their callers).
    const char* className = nullptr;
    // The second choice of a two-way id (2410, 21210): the creator
    // registered for the first class decides between them.
    const char* otherClassName = nullptr;
    // Built with the class's static Create(args) rather than a constructor.
    bool staticCreate = false;
    int argCount = 0;
    int args[3] = {0, 0, 0};
};

// The one place screens get a new scene by id. The ids and their classes are
// one table (SceneTable.cpp); the code that builds a class registers its
// creator, for one id or for every id of the class, from its directory's
// registration function. The scene comes back stamped with the asked id and
// not yet entered (the caller retains it).
//
// A screen that hands the next one values of its own (the skip mode of the
// middleware logos) asks with them; only a creator registered to take them
// reads them, any other builds its scene as if none were given.
//
// -1 is the home screen, stamped 1000. An id not in the table is built by
// its own creator when a feature registered one, else by the title
// screen's creator, and keeps the asked id. An id whose row names
// no class, or whose class has no creator yet, gives no scene and one log
// line per id, so a screen asking every frame does not flood the log.
class SceneUtils {
public:
    using Creator = std::function<GameScene*(int id)>;
    using ClassCreator = std::function<GameScene*(const SceneEntry& entry)>;
    using ParamCreator = std::function<GameScene*(int id, const std::vector<int>& params)>;

    static constexpr int TITLE_SCENE_ID = 30;

    // For one id (an unlisted one too); false (logged) for -1 and for an id
    // that gives no scene.
    static bool registerGameScene(int id, Creator creator);
    // As registerGameScene, for a creator that reads the asking screen's
    // values (empty when asked without).
    static bool registerGameSceneWithParams(int id, ParamCreator creator);
    // For every id whose row names the class; the number of ids registered.
    static int registerGameSceneClass(const std::string& className, ClassCreator creator);
    static bool isRegistered(int id);
    // Ascending.
    static std::vector<int> getRegisteredIds();
    static void clearRegistry();  // tests

    static const std::vector<SceneEntry>& getSceneTable();
    // Null for an id not in the table (-1 is listed with 1000).
    static const SceneEntry* findEntry(int id);

    // Null when no scene is built for the id.
    static GameScene* getGameScene(int id) { return getGameScene(id, {}); }
    // With values for the id's creator; a creator that takes none drops
    // them (one log line per id).
    static GameScene* getGameScene(int id, const std::vector<int>& params);
};
