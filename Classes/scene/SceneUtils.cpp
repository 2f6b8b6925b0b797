/*
 * Turns a scene id into a new scene by joining two sources: the fixed rows of sceneTable() and the
 * creators registered at run time. Both kinds of id registration end in registerSlot, class
 * registration writes a slot for each matching row, and getGameScene looks up row and slot and
 * calls the creator. The home alias -1 is translated on lookup but refused on registration.
 * Warnings are remembered per id until that id is registered again or the registry is cleared.
 */
#include "scene/SceneUtils.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "base/Log.h"
#include "scene/GameScene.h"
#include "scene/SceneTable.h"

namespace {

const char* kTag = "SceneUtils";

// One shape for all three creator kinds; takesParams tells whether the caller's values reach the
// creator or are ignored.
struct Slot {
    std::function<GameScene*(const SceneEntry& entry, const std::vector<int>& params)> make;
    bool takesParams = false;
};

struct Registry {
    std::map<int, Slot> creators;
    // A screen asking every frame must not flood the log.
    std::set<int> refusedLogged;
    // Kept apart from refusedLogged so that one kind of warning does not silence the other for the
    // same id.
    std::set<int> droppedLogged;
};

Registry& registry() {
    static Registry r;
    return r;
}

// Logs once per asked id.
void refuse(int id, const std::string& why) {
    if (!registry().refusedLogged.insert(id).second) return;
    ENGINE_LOGW(kTag, "no scene for id %d: %s", id, why.c_str());
}

// Null slot: the id's creator is removed.
bool registerSlot(int id, Slot slot) {
    const SceneEntry* entry = id == GameScene::SCENE_ID_NONE ? nullptr : SceneUtils::findEntry(id);
    // A null entry with any other id passes, so a feature may register an id the table does not
    // list.
    if (id == GameScene::SCENE_ID_NONE || (entry && !entry->className)) {
        ENGINE_LOGE(kTag, "registerGameScene(%d): %s", id,
                    entry ? "this id gives no scene" : "-1 is the home screen: register 1000");
        return false;
    }
    if (slot.make) {
        registry().creators[id] = std::move(slot);
    } else {
        registry().creators.erase(id);
    }
    // Forgotten on removal too, so a later refusal is logged afresh.
    registry().refusedLogged.erase(id);
    registry().droppedLogged.erase(id);
    return true;
}

}  // namespace

const std::vector<SceneEntry>& SceneUtils::getSceneTable() { return sceneTable(); }

const SceneEntry* SceneUtils::findEntry(int id) {
    if (id == GameScene::SCENE_ID_NONE) id = GameScene::HOME_SCENE_ID;
    const auto& table = sceneTable();
    auto it = std::lower_bound(table.begin(), table.end(), id,
                               [](const SceneEntry& e, int wanted) { return e.id < wanted; });
    // lower_bound gives the first row not below the id, which may be a larger one or the end; both
    // mean unlisted.
    return it != table.end() && it->id == id ? &*it : nullptr;
}

bool SceneUtils::registerGameScene(int id, Creator creator) {
    Slot slot;
    if (creator) {
        slot.make = [creator = std::move(creator)](const SceneEntry& e, const std::vector<int>&) {
            return creator(e.id);
        };
    }
    return registerSlot(id, std::move(slot));
}

bool SceneUtils::registerGameSceneWithParams(int id, ParamCreator creator) {
    Slot slot;
    if (creator) {
        slot.make = [creator = std::move(creator)](const SceneEntry& e, const std::vector<int>& params) {
            return creator(e.id, params);
        };
        slot.takesParams = true;
    }
    return registerSlot(id, std::move(slot));
}

int SceneUtils::registerGameSceneClass(const std::string& className, ClassCreator creator) {
    int count = 0;
    for (const SceneEntry& entry : sceneTable()) {
        if (!entry.className || className != entry.className) continue;
        if (creator) {
            Slot& slot = registry().creators[entry.id];
            // The creator is copied rather than moved, because several ids may name the class and
            // each slot needs its own.
            slot.make = [creator](const SceneEntry& e, const std::vector<int>&) { return creator(e); };
            slot.takesParams = false;
        } else {
            registry().creators.erase(entry.id);
        }
        registry().refusedLogged.erase(entry.id);
        registry().droppedLogged.erase(entry.id);
        ++count;
    }
    if (count == 0) ENGINE_LOGE(kTag, "registerGameSceneClass(%s): no scene id names this class", className.c_str());
    return count;
}

bool SceneUtils::isRegistered(int id) {
    if (id == GameScene::SCENE_ID_NONE) id = GameScene::HOME_SCENE_ID;
    return registry().creators.count(id) != 0;
}

std::vector<int> SceneUtils::getRegisteredIds() {
    std::vector<int> ids;
    for (const auto& [id, creator] : registry().creators) ids.push_back(id);
    return ids;
}

void SceneUtils::clearRegistry() {
    registry().creators.clear();
    registry().refusedLogged.clear();
    registry().droppedLogged.clear();
}

GameScene* SceneUtils::getGameScene(int id, const std::vector<int>& params) {
    const int sceneId = id == GameScene::SCENE_ID_NONE ? GameScene::HOME_SCENE_ID : id;
    const SceneEntry* entry = findEntry(sceneId);
    if (entry && !entry->className) {
        refuse(sceneId, "its screens are built by their callers");
        return nullptr;
    }
    auto& creators = registry().creators;
    auto it = creators.find(sceneId);
    SceneEntry built;
    if (it != creators.end()) {
        // A listed id, or one a feature registered outside the table.
        if (entry) built = *entry;
        // An id outside the table reaches its creator with a default row holding only the id, so
        // it has no class name or arguments.
        built.id = sceneId;
    } else if (entry) {
        refuse(sceneId, std::string(entry->className) + " has no creator registered");
        return nullptr;
    } else {
        // An unlisted id falls back to the title screen and keeps the asked id.
        built = *findEntry(TITLE_SCENE_ID);
        it = creators.find(TITLE_SCENE_ID);
        if (it == creators.end()) {
            refuse(sceneId, std::string("not listed, and the title screen's ") + built.className +
                                " has no creator registered");
            return nullptr;
        }
    }
    // The insert comes last, so the id is marked only when values really are dropped. The scene is
    // still made.
    if (!params.empty() && !it->second.takesParams && registry().droppedLogged.insert(sceneId).second) {
        ENGINE_LOGW(kTag, "scene id %d: its creator takes no values, %zu dropped (register it with "
                          "registerGameSceneWithParams)", sceneId, params.size());
    }
    GameScene* scene = it->second.make(built, params);
    if (scene) scene->setMySceneID(sceneId);
    return scene;
}
