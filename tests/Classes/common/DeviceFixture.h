#pragma once
#include "GameWorld.h"
#include "HostStorageDir.h"

#include "Android/host/HostJavaSide.h"
#include "Android/jni/JniSupport.h"
#include "core/Application.h"
#include "platform/Clock.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "player/CampaignCodeInfo.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserState.h"
#include "app/NativeCallbackHandler.h"
#include "common/Talvessa2JNI.h"

#include <cstdlib>
#include <string>

// A clean engine and game world plus the host Java side over a fresh
// writable directory, the native methods exported and the engine store
// emptied.
class DeviceFixture : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2scene"));
        engine::UserDefault::resetForTests();
        Talvessa2JNI::startUp();
    }
    void TearDown() override {
        Talvessa2JNI::unregisterNatives();
        Talvessa2JNI::setFocusReturnedCallback(nullptr);
        engine::Clock::resetForTests();
        engine::UserDefault::resetForTests();  // before the directory goes
        _storage.close();
        tv2test::GameTestFixture::TearDown();
    }
    static device::HostJavaSide& host() { return device::HostJavaSide::shared(); }
    static jni::Env& env() { return *jni::JavaVM::get()->getEnv(); }
    // Runs the functions the native methods handed to the main thread.
    void drainMainThread() { stepFrames(1); }
    const std::string& dir() const { return _storage.path(); }

private:
    tv2test::HostStorageDir _storage;
};

// An application to open URLs with; the engine's openURL records them on
// this platform instead of starting a browser.
class RecordingApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};
