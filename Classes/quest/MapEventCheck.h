#pragma once
#include <string>

#include "script/BaseEventScene.h"

class CEventReturnCode;
class GameScene;

// The story check every map screen runs before it shows itself: a pending
// area story of the screen's key text plays in the area event scene (310),
// which comes back to the screen with its returned flag set, so the same
// entry does not start the story again.
class MapEventCheck {
public:
    // Area events, their first timing.
    static constexpr int EVENT_KIND = 1;
    static constexpr int EVENT_TIMING = 1;

    // The key text of a map screen by its scene id (one row each); empty
    // for a screen that is no map screen.
    static std::string keyTextOf(int sceneId);
    // The block for the key text, the scenario and script looked up.
    static BaseEventScene::CParam makeParam(const std::string& keyText, int nextSceneId);
    // Starts the story when one is pending and the screen was not just
    // handed back by one; whether it started. The BGM stops and the work
    // layer does not slide out.
    static bool run(GameScene* scene, const CEventReturnCode* returned, int sceneId);
};
