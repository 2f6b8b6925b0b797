#pragma once
#include "HostStorageDir.h"

#include <gtest/gtest.h>

#include <string>

// Each test gets the host Java side installed over a fresh storage directory.
class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(_storage.open("tv2bridge")); }
    void TearDown() override { _storage.close(); }
    static device::HostJavaSide& host() { return device::HostJavaSide::shared(); }
    static jni::Env& env() { return *jni::JavaVM::get()->getEnv(); }
    const std::string& dir() const { return _storage.path(); }

private:
    tv2test::HostStorageDir _storage;
};
