#pragma once
#include "scene/GameScene.h"

class BaseRequest;

// Sends one arms request as soon as it is entered, behind the connect
// screen; after the reply it goes on, and a notice about the request
// closed with the back id leads back to the screen that started it.
class SummonerArmConnectScene : public GameScene {
public:
    static constexpr int TOP_LAYER = 71;

    SummonerArmConnectScene(int sceneId, int backSceneId);
    // The header's Zod follows the reply.
    ~SummonerArmConnectScene() override;

    virtual BaseRequest* createRequest() = 0;
    // The first frame after the reply.
    virtual void changeNextScene() = 0;

    void initConnect() override;
    void initialize() override {}
    void initSubHeader() override {}
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void noticeOK(int id) override;

private:
    int _backSceneId;
};

// The evolution's request (scene id 21211): then the play.
class SummonerArmEvoConnectScene : public SummonerArmConnectScene {
public:
    static constexpr int SCENE_ID = 21211;
    static constexpr int LIST_SCENE_ID = 21200;

    static SummonerArmEvoConnectScene* create() { return new SummonerArmEvoConnectScene(); }
    SummonerArmEvoConnectScene();

    BaseRequest* createRequest() override;
    void changeNextScene() override;
};

// The fusion's request (scene id 21331), with the screen covered while it
// runs: then the result (21330).
class SummonerArmMixConnectScene : public SummonerArmConnectScene {
public:
    static constexpr int SCENE_ID = 21331;
    static constexpr int BASE_SCENE_ID = 21310;
    static constexpr int PLAY_SCENE_ID = 21330;
    static constexpr int COVER_LAYER = 88;

    static SummonerArmMixConnectScene* create() { return new SummonerArmMixConnectScene(); }
    SummonerArmMixConnectScene();

    BaseRequest* createRequest() override;
    void changeNextScene() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
};
