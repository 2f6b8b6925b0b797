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
    // The running game scene's id; -100 for none.
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(director()->getRunningScene());
        return game ? game->getMySceneID() : -100;
    }

    gameserver::GameServer server;
    std::unique_ptr<engine::ScopedSetting> url;
};
