#pragma once
#include <functional>

#include "scene/GameScene.h"

// The screen pushed over a lost mission battle (10020): it offers the
// continue unless the battle forbids it, else the give-up.
// Least form: it keeps whether continuing is forbidden and gives up at once
// (the give-up hook, then it pops); no continue offer, purchase or chart yet.
class MissionGameOverScene : public GameScene {
public:
    static constexpr int SCENE_ID = 10020;
    using GiveUp = std::function<void()>;

    MissionGameOverScene(bool continueBan, GiveUp giveUp);

    void initConnect() override;
    void downloadFiles() override;
    void loadFiles() override;
    void initialize() override;
    void initSubHeader() override {}

    bool isContinueBan() const { return _continueBan; }
    bool hasGivenUp() const { return _givenUp; }
    void giveUp();

private:
    bool _continueBan;
    GiveUp _giveUp;
    bool _givenUp = false;
};
