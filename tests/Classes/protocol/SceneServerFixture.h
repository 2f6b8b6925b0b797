#pragma once
// Screens against the loopback game server: the numbered layers on a
// 640 x 1136 view, the server started and named by the game's server
// setting, and replies written from readable sources.
#include <picojson.h>

#include <memory>
#include <string>

#include "ProtocolFixture.h"
#include "core/Director.h"
#include "gameserver/FixtureWriter.h"
#include "scene/GameScene.h"
#include "scene/NoticeScene.h"

// A screen a test lands on, built by the factory.
class LandingScene : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

class SceneServerFixture : public ProtocolFixture {
public:
    // The reply of a fixture source given as JSON text (see FixtureWriter.h).
    static gameserver::Reply replyOf(const std::string& sourceJson) {
        picojson::value source;
        const std::string parseError = picojson::parse(source, sourceJson);
        EXPECT_TRUE(parseError.empty()) << parseError;
        std::string reply, error;
        EXPECT_TRUE(gameserver::writeReplyText(source, &reply, &error)) << error;
        return gameserver::Reply::text(reply);
    }
    // An empty body answering the request id.
    static gameserver::Reply emptyReplyFor(const std::string& requestId) {
        return replyOf(R"({"request": ")" + requestId + R"(", "header": {"e2LPRjc8": "t"}, "bodyText": "[]"})");
    }
    // The request refused with the server message "Not now", whose notice
    // goes back (-9998) when closed.
    static gameserver::Reply refusalFor(const std::string& requestId) {
        return replyOf(R"({"request": ")" + requestId +
                       R"(", "header": {"e2LPRjc8": "t"}, "bodyText": "[]",)"
                       R"( "message": {"3e9aGpus": 2, "iPD12YCr": 2, "ZC0msu2L": "Not now", "zcJeTx18": ""}})");
    }

protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        ASSERT_TRUE(server.start());
        url = std::make_unique<engine::ScopedSetting>("game.server_url", server.baseUrl());
    }
    void TearDown() override {
        HttpConnector::shared()->reset();
        engine::network::HttpClient::destroyInstance();
        server.stop();
        url.reset();
        tv2test::GameWorld::closeLayers();
        ProtocolFixture::TearDown();
    }
    // The first scene runs; a later one replaces the running one.
    void show(GameScene* scene) {
        if (director()->getRunningScene())
            director()->replaceScene(scene);
        else
            runScene(scene);
    }
    // The notice on show, or null.
    NoticeScene* notice() const { return dynamic_cast<NoticeScene*>(director()->getRunningScene()); }
    // The running game scene's id; -100 for none.
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(director()->getRunningScene());
        return game ? game->getMySceneID() : -100;
    }

    gameserver::GameServer server;
    std::unique_ptr<engine::ScopedSetting> url;
};
