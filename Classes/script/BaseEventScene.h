#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/ScenarioMstList.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"

// The story scene that plays a script full screen.
// Least form: holds its parameter block now; not yet the interpreter run,
// the menu, the letterbox, the fades and the exit procedure.
class BaseEventScene : public GameScene {
public:
    // The first of the six work layers a story draws on unless told others.
    static constexpr int FIRST_LAYER = LayerManager::LAYER_WORK_FIRST + 29;

    // What a calling screen hands the story scene: the scenario, the script,
    // the layers it draws on and what comes next.
    struct CParam {
        int scenarioID = -1;
        int scenarioType = -1;
        std::string scenarioKey;
        int timing = -1;
        int fourthValue = 0;
        std::string scriptFile;
        std::string scriptText;
        int layers[6] = {FIRST_LAYER,     FIRST_LAYER + 1, FIRST_LAYER + 2,
                         FIRST_LAYER + 3, FIRST_LAYER + 4, FIRST_LAYER + 5};
        std::string text;
        std::string summary;
        int fadeIn = 1;
        int nextSceneID = -1;
        bool popAtEnd = false;
        bool menu = true;
        bool letterbox = true;
        int letterboxOrder = 0;
        int keepHeaderFooter = 0;
        int exitMask = 1;
        int value1 = 1;
        int value2 = 0;
        int returnCode = 0;
        std::vector<engine::RefPtr<GameScene>> sceneList;
    };

    // The block of a scenario record: its id, trigger values and script,
    // going on to nextSceneID.
    static CParam paramOf(const ScenarioMst& scenario, int nextSceneID) {
        CParam block;
        block.scenarioID = scenario.getScenarioID();
        block.scenarioType = scenario.getEventType();
        block.scenarioKey = scenario.getEventKey();
        block.timing = scenario.getTiming();
        block.scriptFile = scenario.getScriptFileName();
        block.nextSceneID = nextSceneID;
        return block;
    }

    explicit BaseEventScene(const CParam& param) : _param(param) {}
    const CParam& getParam() const { return _param; }
    virtual void finishScriptEvent() {}

protected:
    CParam _param;
};
