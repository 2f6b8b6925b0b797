#pragma once
#include "mission/MissionResultBaseScene.h"
#include "scene/EventReturnCode.h"
#include "script/BaseEventScene.h"

// The story parameter blocks the result screens start stories with.
namespace CChgEvent {

// The story that follows a mission, looked up in the scenario table.
struct CMissionResult : public BaseEventScene::CParam {
    bool storyExists = false;
    int scenarioFlag = 0;

    // Fills the block for the mission and the way it ended.
    void fill(int missionID, int missionType, bool cleared);
    // Starts the story over `from` when there is one.
    bool changeScene(GameScene* from);
};

}  // namespace CChgEvent

// The last result step (11700): plays the mission's closing story when the
// scenario table has one, then returns to the screen the mission came from
// and puts back the values the server left.
class MissionResultEndScene : public MissionResultBaseScene, public CEventReturnCode {
public:
    static constexpr int SCENE_ID = 11700;
    static constexpr int SCENARIO_KIND = 2;
    static constexpr float BGM_FADE_SECONDS = 0.13333334f;

    MissionResultEndScene();

    void initialize() override;
    void updateEvent() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void setLayoutControl(LayoutControl*) override {}

    // Whether the story was started.
    bool eventCheck();
    bool isStoryRunning() const { return _storyRunning; }
    const CChgEvent::CMissionResult& getStoryParam() const { return _story; }

private:
    bool _storyRunning = false;
    bool _left = false;
    CChgEvent::CMissionResult _story;
};
