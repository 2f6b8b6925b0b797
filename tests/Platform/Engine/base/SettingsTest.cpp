/*
 * Checks that settings can be overridden by a file, the environment or a scoped object, and that
 * secret values are masked when listed. The settings object is shared by the whole process, so
 * each test puts back what it changed.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include "base/Log.h"
#include "base/Settings.h"

using namespace engine;

TEST(Settings, OverridesFromFileAndEnvironmentThenReset) {
    Settings& s = Settings::shared();
    // The case also runs in the suite's whole-suite runs, at the same time: one file each.
    std::string path = ::testing::TempDir() + "/settings_test_" + std::to_string(::getpid()) + ".conf";
    {
        std::ofstream out(path);
        // Covers a comment, a value with a trailing comment, an unknown name and a line without an
        // equals sign; the last two do not make the load fail.
        out << "# comment\nengine.frame_width = 720  # trailing\nnot.a.setting = 1\nbroken line\n";
    }
    LogCapture capture;
    ASSERT_TRUE(s.loadFile(path));
    EXPECT_EQ(s.getInt("engine.frame_width"), 720);
    EXPECT_TRUE(capture.contains("unknown setting not.a.setting"));
    ::setenv("TV2_ENGINE_FRAME_HEIGHT", "1280", 1);
    // The variable name is the setting's name in capitals, with dots as underscores and a TV2_
    // prefix. The value stays after the variable is unset.
    s.loadEnvironment();
    ::unsetenv("TV2_ENGINE_FRAME_HEIGHT");
    EXPECT_EQ(s.getInt("engine.frame_height"), 1280);
    s.resetToDefaults();
    EXPECT_EQ(s.getInt("engine.frame_width"), 1080);
    EXPECT_FALSE(s.set("no.such", "x"));
    EXPECT_FALSE(s.loadFile(path + ".missing"));
    std::remove(path.c_str());
}

TEST(Settings, ScopedSettingRestoresAndSecretsAreMasked) {
    Settings& s = Settings::shared();
    {
        ScopedSetting scoped("engine.frame_width", "999");
        EXPECT_EQ(s.get("engine.frame_width"), "999");
    }
    EXPECT_EQ(s.get("engine.frame_width"), "1080");
    for (const auto& row : builtinSettingsTable()) {
        if (!row.secret) continue;
        for (const auto& line : s.describe())
            if (line.rfind(std::string(row.name) + " = ", 0) == 0) {
                EXPECT_EQ(line, std::string(row.name) + " = (hidden)");
            }
    }
}
