#pragma once
#include "Android/host/HostJavaSide.h"
#include "Android/jni/JniSupport.h"
#include "platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Each test gets the host Java side installed over a fresh storage directory.
class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string templ = ::testing::TempDir() + "tv2bridgeXXXXXX";
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        _dir = templ + "/";
        engine::FileUtils::getInstance()->setWritablePath(_dir);
        host().resetState();
        host().setStorageDirectory(_dir);
        host().install();
    }
    void TearDown() override {
        host().uninstall();
        host().resetState();
        host().setStorageDirectory("");
        jni::JavaVM::get()->getEnv()->exceptionClear();
        engine::FileUtils::getInstance()->setWritablePath("");
        engine::FileUtils::getInstance()->removeDirectory(_dir);
    }
    static device::HostJavaSide& host() { return device::HostJavaSide::shared(); }
    static jni::Env& env() { return *jni::JavaVM::get()->getEnv(); }
    const std::string& dir() const { return _dir; }

private:
    std::string _dir;
};
