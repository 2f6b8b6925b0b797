#pragma once
#include "protocol/request/MissionRequests.h"
#include "scene/GameScene.h"

// The start of an arena battle on the server (50200): sends the battle start
// after the opponent was shown, then fades to the battle.
class ArenaBattleStartConnectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 50200;
    static constexpr int BATTLE_SCENE_ID = 50210;
    static constexpr int SUB_HEADER_LAYER = 71;

    ArenaBattleStartConnectScene();

    bool isCheckConnectResult() const override { return true; }
    void onInitializeParams(InitializeParams& params) const override;
    void initConnect() override;
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    // The battle is decided on the server now: the key waits for the fade.
    bool touchBackPressed() override { return true; }
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl*) override {}
};

// The end of an arena battle on the server: 50220 for a won battle, 50221
// for a lost, given-up or abandoned one. The last record is settled before
// the request goes out, so a restart meanwhile leads to the judgement.
class ArenaBattleEndConnectScene : public GameScene {
public:
    static constexpr int WIN_SCENE_ID = 50220;
    static constexpr int LOSE_SCENE_ID = 50221;
    static constexpr int JUDGE_SCENE_ID = 50300;
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr int SETTLED_STATUS = 2;

    explicit ArenaBattleEndConnectScene(ArenaBattleEndRequest::eType type);

    bool isCheckConnectResult() const override { return true; }
    void initConnect() override;
    void initialize() override;
    void updateEvent() override;
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl*) override {}

    ArenaBattleEndRequest::eType getEndType() const { return _type; }

private:
    ArenaBattleEndRequest::eType _type;
    bool _left = false;
};
