#pragma once
#include <functional>

#include "mission/MissionRepeatOption.h"
#include "scene/GameScene.h"

// The automatic repetition options (12100), opened from a mission check.
// Least form: loads its working copy from the settings store (the counts in
// their bounds), and on leaving saves it and goes back to the check screen
// that opened it, unless the gem limit exceeds the player's gems; the tabs,
// rows and condition windows are not yet drawn.
class MissionRepeatOptionScene : public GameScene {
public:
    static constexpr int SCENE_ID = 12100;
    static constexpr int DEFAULT_CHECK_SCENE_ID = 12000;
    static constexpr int TOP_LAYER = 71;
    static constexpr int DIA_SHORTAGE_DIALOG = 0;
    using BoundsSource = std::function<MissionRepeatOption::Bounds()>;

    MissionRepeatOptionScene();

    // The check screen the options go back to, kept for later visits.
    static void setBackMissionCheckSceneID(int id) { s_checkSceneId = id; }
    static int getBackMissionCheckSceneID() { return s_checkSceneId; }
    // Where the counts' bounds come from (the mission utilities, installed
    // by the launch); unset, the working copy's own defaults.
    static void setRepeatBoundsSource(BoundsSource source) { s_bounds = std::move(source); }

    // A working copy handed back (by the save slots): the store is not read.
    void setParam(const MissionRepeatOption& option);
    const MissionRepeatOption& getOption() const { return _option; }
    MissionRepeatOption& option() { return _option; }

    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override;
    // Leaving: refused with the shortage dialog while the gem limit exceeds
    // the player's gems; otherwise the copy is saved and the next frame goes back.
    bool touchBackPressed() override;
    bool isCheckConnectResult() const override { return false; }

    void loadRepeatOption();
    void saveRepeatOption() const;
    bool isLeaving() const { return _leave; }

private:
    static int s_checkSceneId;
    static BoundsSource s_bounds;
    MissionRepeatOption _option;
    bool _loadFromStore = true;
    bool _leave = false;
};
