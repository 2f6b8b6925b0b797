#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/FileUtils.h"

// A fresh directory per test, removed afterwards; FileUtils is reset around it.
class PlatformTestDir : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::resetForTests();
        std::string templ = ::testing::TempDir() + "tv2_platform_XXXXXX";
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        dir = templ + "/";
    }
    void TearDown() override {
        engine::FileUtils::resetForTests();
        engine::FileUtils::getInstance()->removeDirectory(dir);
    }
    engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
    std::string dir;
};
