#pragma once
#include <string>

#include "mission/MissionResultBaseScene.h"

class UserUnitInfo;

// The first result step, in two modes. 11000 records the player's state
// before the rewards, queues the mission's end report and the helper and
// friend look-ups, and hands over to the step scene that sends them; 11001,
// opened once they are answered, draws the frame the steps share and lets
// the chain choose the next step.
class MissionResultStartScene : public MissionResultBaseScene {
public:
    static constexpr int MODE_PREPARE = 11000;
    static constexpr int MODE_SHOW = 11001;
    static constexpr int SERVER_MESSAGE_NOTICE = -9998;
    static constexpr const char* LAYOUT = "layout/mission/MissionResultCommonCampus.csv";

    explicit MissionResultStartScene(int mode);
    ~MissionResultStartScene() override;

    void initConnect() override;
    void initialize() override;
    void updateEvent() override;
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    void initSubHeader() override {}
    void noticeOK(int id) override;

    int getMode() const { return _mode; }
    // The snapshots and the request queue of the preparing mode.
    void prepare();

    // A copy of the player's unit as it was before the rewards; null when
    // the box does not hold it. Autoreleased.
    static UserUnitInfo* getBeforeUserUnitInfo(const std::string& userUnitID);

private:
    void recordParties(int missionID);
    void recordOwnUnitHelper();
    void queueHelperLookups();
    void setUpDisplay();
    bool miniGameWithoutResult() const;

    int _mode;
    bool _summoner1 = false;
    bool _summoner2 = false;
    bool _decided = false;
    bool _handedOver = false;
};
