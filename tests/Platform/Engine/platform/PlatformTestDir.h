#pragma once
#include <gtest/gtest.h>

#include <string>

#include "ImageFixtures.h"
#include "platform/FileUtils.h"

// A fresh directory per test, removed afterwards; FileUtils is reset around it.
class PlatformTestDir : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::resetForTests(); }
    void TearDown() override { engine::FileUtils::resetForTests(); }
    engine::FileUtils* files() { return engine::FileUtils::getInstance(); }

    tv2test::ScopedTempDir temp;                  // made before dir, removed after the test
    const std::string dir = temp.path() + "/";
};
