/*
 * Checks that the shared font setting changes its active name without touching the default name.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "player/UserFontSetting.h"

class UserFontSettingTest : public tv2test::GameTestFixture {};

TEST_F(UserFontSettingTest, TheActiveNameStartsAsTheDefaultAndResetsToIt) {
    UserFontSetting* fonts = UserFontSetting::shared();
    // The setting is shared, so the test resets it first and again at the end, leaving no changed
    // name behind.
    fonts->resetFont();
    EXPECT_EQ(fonts, UserFontSetting::shared());
    EXPECT_EQ(fonts->getDefaultFontName(), "TT_RodinNTLG-B.ttf");
    EXPECT_EQ(fonts->getFontName(), "TT_RodinNTLG-B.ttf");
    fonts->setFontName("HiraKakuProN-W6");
    EXPECT_EQ(fonts->getFontName(), "HiraKakuProN-W6");
    EXPECT_EQ(fonts->getDefaultFontName(), "TT_RodinNTLG-B.ttf");
    fonts->resetFont();
    EXPECT_EQ(fonts->getFontName(), "TT_RodinNTLG-B.ttf");
}
