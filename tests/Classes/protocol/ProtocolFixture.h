#pragma once
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "Android/host/HostJavaSide.h"
#include "EngineTestFixture.h"
#include "HostStorageDir.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "master/ResourceVersionMstList.h"
#include "master/VersionInfo.h"
#include "network/HttpClient.h"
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
#include "scene/Talvessa2JNI.h"

// A clean engine, the host Java side (the encoder and the device values go
// through it) over a fresh writable directory, empty stores, an idle
// connector, parser worker and HTTP client.
class ProtocolFixture : public tv2test::EngineTestFixture {
protected:
    void SetUp() override {
        tv2test::EngineTestFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2proto"));
        Talvessa2JNI::startUp();
        resetStores();
    }

    void TearDown() override {
        GameResponseParser::shared()->shutdownAsyncWorker();
        HttpConnector::shared()->reset();
        engine::network::HttpClient::destroyInstance();
        ConnectRequestList::shared()->removeAllObjects();
        resetStores();
        Talvessa2JNI::unregisterNatives();
        _storage.close();
        tv2test::EngineTestFixture::TearDown();
    }

    static void resetStores() {
        UserInfo::shared()->clear();
        MessageState::shared()->clear();
        MessageState::shared()->setType(0);
        MessageState::shared()->setUserDataDeleteFlg(false);
        GameState::shared()->clear();
        LocalSaveData::shared()->clear();
        UserState::shared()->reset();
        CampaignCodeInfo::shared()->clear();
        OpeUpdateSwitchInfo::shared()->clear();
        UserDebugInfo::shared()->setDebugMode(false);
        VersionInfoList::shared()->removeAllObjects();
        VersionInfoList::shared()->setParentMstVersion(0);
        ResourceVersionMstList::shared()->setParentResourceVersion(0);
        ErrorInfo::shared()->setResponseErrorCnt(0);
        BaseRequest::setTutorialEndCheck(nullptr);
    }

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

private:
    tv2test::HostStorageDir _storage;
};
