#pragma once
#include <array>

#include "mission/MissionResultBaseScene.h"
#include "mission/MissionResultQuelhun.h"

// The ranking event's achievement step (11800): the eight run records of the
// achievement text counted up from 0 one after another, every number shown
// at once by a tap, and on to the score step by the next tap; it never
// advances by itself.
class MissionResultQuelhunAchieveScene : public MissionResultBaseScene {
public:
    static constexpr int SCENE_ID = 11800;
    static constexpr const char* COMMON_LAYOUT = "layout/mission/MissionResultCommonCampus.csv";
    static constexpr const char* LAYOUT = "layout/mission/MissionResultQuelhunAchieve.csv";
    static constexpr const char* NUM_FONT = "font/common_num32_font";

    enum State {
        ALL_REWARD_INIT = 1, ALL_REWARD_UPDATE, ALL_REWARD_END, BATTLE_RESULT_INIT, BATTLE_RESULT_UPDATE,
        BATTLE_RESULT_END, SLIDE_OUT_INIT, SLIDE_OUT_UPDATE, SLIDE_OUT_END,
    };

    MissionResultQuelhunAchieveScene();

    void initSubHeader() override {}
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    void onTouchAndroidBackKey() override;
    bool touchBackPressed() override;

    // The targets from the achievement text.
    void getResult();
    // The title, each record's caption and its number at "0".
    void setLabels();
    void changeState(int state) { _state = state; }
    void changeNextState() { if (_state < SLIDE_OUT_END) ++_state; }
    // Every record at its target, in place; then state 6.
    void pushNextResultButton() override;

    // --- what the tests and the host read
    int getState() const { return _state; }
    const quelhun::Count& getRecord(int k) const { return _records[k]; }
    // The text of a record's number label; empty without the label.
    std::string getNumberText(int k) const;

private:
    void stateAllRewardUpdate();
    void setNumber(int k);
    bool layersSliding() const;

    std::array<quelhun::Count, quelhun::ACHIEVE_RECORDS> _records{};
    int _state = ALL_REWARD_INIT;
};
