// The launch's developer registrations as a build of the given kind makes
// them: built with NDEBUG (a release build) the developer menu and its log
// are not registered and the menu gets none of its makers; built without,
// all of them are there, so the check is seen to tell the two apart.
#include <cstdio>

#include "app/DevtoolsEntries.h"
#include "devtools/DevtoolsScenes.h"
#include "devtools/DummyHomeScene.h"
#include "devtools/LogUtilsDrawScene.h"
#include "scene/SceneUtils.h"

int main() {
#ifdef NDEBUG
    const bool expectShown = false;
#else
    const bool expectShown = true;
#endif
    registerDevtoolsScenes();
    installDevtoolsEntries();
    int failures = 0;
    for (int id : {DummyHomeScene::SCENE_ID, LogUtilsDrawScene::SCENE_ID}) {
        if (SceneUtils::isRegistered(id) == expectShown) continue;
        std::fprintf(stderr, "scene %d is %s in a %s build\n", id, expectShown ? "missing" : "registered",
                     expectShown ? "developer" : "release");
        ++failures;
    }
    const size_t makers = DummyHomeScene::getEntryMakerCount();
    if ((makers != 0) != expectShown) {
        std::fprintf(stderr, "the developer menu has %zu entry makers in a %s build\n", makers,
                     expectShown ? "developer" : "release");
        ++failures;
    }
    if (failures == 0)
        std::printf("%s build: developer menu and log %s\n", expectShown ? "developer" : "release",
                    expectShown ? "registered" : "hidden");
    return failures == 0 ? 0 : 1;
}
