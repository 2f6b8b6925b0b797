#pragma once
#include <string>

#include "devtools/CDebGroupButton.h"
#include "devtools/GameSceneSimple.h"
#include "script/BaseEventScene.h"

class ScenarioMst;
class StringLabel;

// The story scene the script lists start: what follows the script's end
// is the parameter block's (a fresh list, or a pop back to the list).
class DebBaseEventScene : public BaseEventScene {
public:
    using BaseEventScene::BaseEventScene;
    void finishScriptEvent() override {}
};

// The first script list: a "Diag " entry running the built-in diagnostic
// script and one entry per scenario record; the transition switch decides
// whether a started script replaces the list or is pushed over it.
class CDebScriptListScene : public GameSceneSimple {
public:
    // Process-wide: -1 not set yet, 1 replace the list, 0 push over it.
    static int m_sceneTransition;

    static constexpr int ARROW_LAYER = 21;
    static constexpr int BUTTON_LAYER = 2;
    static constexpr int LIST_LAYER = 3;
    static constexpr int BAR_LAYER = 4;
    static constexpr int STORY_FIRST_LAYER = 41;
    static constexpr float ENTRY_TOP = 310;
    static constexpr float ENTRY_STEP = 60;

    CDebScriptListScene();

    static const std::string& diagnosticScript();
    static std::string transitionLabel();
    // The story block of a start before the mode decides its end.
    static BaseEventScene::CParam baseParam();
    // The last world, area and dungeon set to the first ones when unset;
    // whether any was set.
    static bool setDefaultPosition();

    void initialize() override;
    void onInitializeParams(InitializeParams& params) const override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Entry k's rectangle (k = -1: the "Diag " entry).
    static engine::Rect entryRect(int k);
    const CDebGroupButton& getButtons() const { return _buttons; }
    StringLabel* getModeLabel() const { return _modeLabel; }
    // The block of the last start, as handed to the story scene.
    const BaseEventScene::CParam& getLastParam() const { return _lastParam; }

    void startDiag();
    void startScenario(const ScenarioMst& scenario);

protected:
    void onVisible(bool again) override;

private:
    void start(BaseEventScene::CParam block, bool diag);

    CDebGroupButton _buttons;
    StringLabel* _modeLabel = nullptr;
    BaseEventScene::CParam _lastParam;
};

CDebScriptListScene* createCDebScriptListScene();
