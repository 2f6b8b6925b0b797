#pragma once
#include <functional>
#include <string>

#include "base/RefVector.h"
#include "mission/MissionResultBaseScene.h"

class MissionMst;
class ReinforcementInfo;

// The result step of an automatic repetition (11600): tests the boxes and
// the stamina for the next run, refills stamina with premium currency when
// the settings allow, counts the stamina down on the header, draws a helper
// and opens the mission start screen again; a run that cannot start stops
// the repetition with a notice and the chain ends.
class MissionResultRepeatCheckScene : public MissionResultBaseScene {
public:
    static constexpr int SCENE_ID = 11600;
    enum State { CHECK = 0, COUNT_DOWN = 1, FINISHED = 2, WAITING = 3, LEAVE = 4 };
    enum Notice {
        NOTICE_REPEAT_END = 100,
        NOTICE_STAMINA_SHORTAGE = 101,
        NOTICE_ITEM_OVER = 103,
        NOTICE_UNIT_OVER = 104,
        NOTICE_DIA_SHORTAGE = 107,
        NOTICE_NO_REFILL_LEFT = 108,
    };
    static constexpr int REFILL_USE_KIND = 5;
    static constexpr int COUNT_DOWN_FRAMES = 10;

    MissionResultRepeatCheckScene();

    // The mission start screen for the next run (deck kind, function type),
    // installed by the launch: the start screen lives beside this floor.
    using MissionStartMaker = std::function<GameScene*(int deckKind, int functionType)>;
    static void setMissionStartMaker(MissionStartMaker maker);

    void initialize() override;
    void updateEvent() override;
    void noticeOK(int id) override;
    bool touchBackPressed() override;
    void onSceneVisible() override;

    int getState() const { return _state; }
    bool isRefillPending() const { return _refillPending; }

    void checkRepeatEnable();
    static bool checkItemOver();
    static bool checkUnitOver();
    bool checkStaminaShortage();
    void recoverStamina();
    void changeNoticeScene(int id, const std::string& text, bool mask);
    void updateStateQuestRepeat();
    void cancelRepeat();

    // A helper for the next run as the repeat settings choose; null for none.
    static ReinforcementInfo* getRandReinforcement();
    // The list without the summoner helpers the run's function type cannot take.
    static engine::RefVector<ReinforcementInfo> summonerFiltering(const engine::RefVector<ReinforcementInfo>& list);

private:
    void startCountDown();
    void chooseNextHelper();

    int _state = CHECK;
    const MissionMst* _mission = nullptr;
    bool _started = false;
    bool _counting = false;
    float _shownStamina = 0;
    float _step = 0;
    int _startStamina = 0;
    int _cost = 0;
    bool _refillPending = false;
    [[maybe_unused]] int _refillRestBefore = 0;
};
