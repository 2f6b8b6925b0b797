#pragma once
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Android/host/HostJavaSide.h"
#include "Codec/TextCodec.h"
#include "GameWorld.h"
#include "gameserver/GameServer.h"
#include "HostStorageDir.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "gameserver/GameServer.h"
#include "master/ResourceVersionMstList.h"
#include "master/VersionInfo.h"
#include "network/HttpClient.h"
#include "platform/Clock.h"
#include "platform/FileUtils.h"
#include "player/CampaignCodeInfo.h"
#include "player/ErrorInfo.h"
#include "player/GameState.h"
#include "player/LocalSaveData.h"
#include "player/MessageState.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/UserDebugInfo.h"
#include "player/UserInfo.h"
#include "player/UserState.h"
#include "protocol/BaseRequest.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/GameResponseParser.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/AccountRequests.h"
#include "common/Talvessa2JNI.h"
#include "gameserver/GameServer.h"

// The version group of a request sent with parent resource version 7 and
// parent master version 41.
inline constexpr char kVersionGroup[] =
    R"("KeC10fuL":[{"moWQ30GH":"F_APP_VERSION_ANDROID","d2RFtP8T":"1002"},)"
    R"({"moWQ30GH":"F_RSC_VERSION","d2RFtP8T":"7"},{"moWQ30GH":"F_MST_VERSION","d2RFtP8T":"41"}])";

// A clean engine and game world (empty stores, an idle connector and
// parser worker), the host Java side (the encoder and the device values go
// through it) over a fresh writable directory, no HTTP client.
class ProtocolFixture : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2proto"));
        Talvessa2JNI::startUp();
        BaseRequest::setTutorialEndCheck(nullptr);
    }

    void TearDown() override {
        resetStores();  // the worker and the connector stop before the client goes
        engine::network::HttpClient::destroyInstance();
        BaseRequest::setTutorialEndCheck(nullptr);
        Talvessa2JNI::unregisterNatives();
        _storage.close();
        tv2test::GameTestFixture::TearDown();
    }

    // The world's reset, for a test that needs empty stores again midway.
    static void resetStores() { tv2test::GameWorld::reset(); }

    static device::HostJavaSide& host() { return device::HostJavaSide::shared(); }

    // Steps frames (with a short sleep each) until done() or the time-out.
    bool pumpUntil(const std::function<bool()>& done, double seconds = 5.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    const std::string& dir() const { return _storage.path(); }

    // The reply fixture protocol/<name>.reply through the parser as the
    // answer to request; the frame's releases run after it.
    static bool parseReply(const std::string& name, BaseRequest* request) {
        std::string text = gameserver::readFile(gameserver::fixturePath("protocol/" + name + ".reply"));
        EXPECT_FALSE(text.empty()) << name;
        const bool ok = GameResponseParser::shared()->parse(text, request);
        engine::AutoreleasePool::getInstance()->clear();
        return ok;
    }

    // The send text with its encoded body checked and cut out: the envelope
    // text with "<body>" in place of the encoded text, and the plain body.
    struct Sent {
        std::string envelope;
        std::string plain;
    };
    Sent send(BaseRequest* request) {
        request->create();
        std::string text = request->getSendData();
        Sent out;
        const std::string marker = "\"Kn51uR4Y\":\"";
        size_t at = text.rfind(marker);
        EXPECT_NE(at, std::string::npos) << text;
        if (at == std::string::npos) return out;
        size_t begin = at + marker.size();
        size_t end = text.find('"', begin);
        std::string encoded = text.substr(begin, end - begin);
        out.envelope = text.substr(0, begin) + "<body>" + text.substr(end);
        EXPECT_TRUE(codec::decodeText(encoded, request->getEncodeKey(), &out.plain)) << "body does not decode";
        return out;
    }

    // The body with the device id checked (it is the Java device id and the
    // OS kind, encoded with the Android id) and replaced by "<device>".
    std::string withDeviceIdMarked(const std::string& plain) {
        const std::string marker = "\"Ma5GnU0H\":\"";
        size_t at = plain.find(marker);
        if (at == std::string::npos) return plain;
        size_t begin = at + marker.size();
        size_t end = plain.find('"', begin);
        std::string decoded;
        EXPECT_TRUE(codec::decodeText(plain.substr(begin, end - begin), host().androidId(), &decoded));
        EXPECT_EQ(decoded, host().deviceId() + "_2");
        return plain.substr(0, begin) + "<device>" + plain.substr(end);
    }

private:
    tv2test::HostStorageDir _storage;
};

// Reply fixtures (tests/fixtures/protocol/<name>.reply) read as the answer
// to a user info request, whose key encodes their bodies.
class ReplyFixtureTest : public ProtocolFixture {
protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        request = new GetUserInfoRequest();
    }
    void TearDown() override {
        request->release();
        ProtocolFixture::TearDown();
    }
    bool parse(const std::string& name) { return parseReply(name, request); }

    BaseRequest* request = nullptr;
};

// The same in UTC, for replies whose dates (local time) a test reads.
class UserInfoReplyFixture : public ReplyFixtureTest {
protected:
    void SetUp() override {
        ReplyFixtureTest::SetUp();
        engine::Clock::setTimeZone("UTC0");
    }
    void TearDown() override {
        engine::Clock::resetForTests();
        ReplyFixtureTest::TearDown();
    }
};
