/*
 * Gives scene tests a device to run on: a temporary directory that the engine and the host Java
 * side both use for storage, exported native methods and an empty session. SetUp() points both
 * sides at the directory before Talvessa2JNI::startUp() runs. The host, Java VM, clock and stores
 * are shared by the process, so TearDown() puts them back for the next test. Work that native
 * methods hand to the main thread runs when a test steps a frame through drainMainThread().
 */
#pragma once
#include "EngineTestFixture.h"

#include "Android/host/HostJavaSide.h"
#include "Android/jni/JniSupport.h"
#include "core/Application.h"
#include "platform/Clock.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "player/CampaignCodeInfo.h"
#include "player/UserState.h"
#include "scene/Talvessa2JNI.h"

#include <cstdlib>
#include <string>

// A clean engine plus the host Java side over a fresh writable directory, the
// native methods exported, and the engine store and session state emptied.
class DeviceFixture : public tv2test::EngineTestFixture {
protected:
    void SetUp() override {
        tv2test::EngineTestFixture::SetUp();
        std::string templ = ::testing::TempDir() + "tv2sceneXXXXXX";
        // mkdtemp() replaces the six X characters in place, so templ holds the real path
        // afterwards; it returns null on failure.
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        _dir = templ + "/";
        engine::FileUtils::getInstance()->setWritablePath(_dir);
        engine::UserDefault::resetForTests();
        host().resetState();
        host().setStorageDirectory(_dir);
        Talvessa2JNI::startUp();
        resetSession();
    }
    void TearDown() override {
        Talvessa2JNI::unregisterNatives();
        Talvessa2JNI::setFocusReturnedCallback(nullptr);
        host().uninstall();
        host().resetState();
        host().setStorageDirectory("");
        // A Java exception left pending by a test would otherwise still be pending in the shared
        // environment for the next one.
        jni::JavaVM::get()->getEnv()->exceptionClear();
        resetSession();
        engine::Clock::resetForTests();
        engine::UserDefault::resetForTests();
        engine::FileUtils::getInstance()->setWritablePath("");
        engine::FileUtils::getInstance()->removeDirectory(_dir);
        tv2test::EngineTestFixture::TearDown();
    }
    // Runs on both sides of a test, so neither leftovers from earlier tests nor this test's own
    // values carry over.
    static void resetSession() {
        UserState::shared()->reset();
        UserState::shared()->setPushDeviceToken("");
        CampaignCodeInfo::shared()->clear();
        NativeBridgeValues::shared().reset();
    }
    static device::HostJavaSide& host() { return device::HostJavaSide::shared(); }
    static jni::Env& env() { return *jni::JavaVM::get()->getEnv(); }
    // Runs the functions the native methods handed to the main thread.
    void drainMainThread() { stepFrames(1); }
    const std::string& dir() const { return _dir; }

private:
    std::string _dir;
};

// Records URLs instead of opening a browser.
class RecordingApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};
