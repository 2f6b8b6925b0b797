/*
 * Checks the text helpers (UTF-8 conversion and line-break classes) and how font names turn into
 * font files. The resolver tests steer the lookup through temporary settings and then compare the
 * resolved path, moving from a direct mapping to the default font, the fallback font and finally
 * an invalid result. They use fonts installed on the machine and skip themselves when these are
 * absent. The resolver's warnings and the settings are shared state, which the fixture resets
 * around each test.
 */
#include <gtest/gtest.h>

#include "ImageFixtures.h"
#include "LabelTestSupport.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "label/FontResolver.h"
#include "label/TextUtils.h"
#include "platform/FileUtils.h"

using namespace engine;

namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

TEST(TextUtils, DecodesUtf8AndReplacesMalformedSequences) {
    // A malformed sequence becomes a single U+FFFD, not one per byte: the two bytes C0 AF give
    // one, and so do the four of F4 90 80 80. Valid text next to it survives, as the 'z' after the
    // lone continuation byte shows.
    const Utf8Case cases[] = {
        {"ascii", "Ab1", U"Ab1"},
        {"two, three and four bytes", "\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80", U"\u00E9\u3042\U0001F600"},
        {"lone continuation byte", "a\x80z", U"a\uFFFDz"},
        {"truncated at the end", "a\xE3\x81", U"a\uFFFD"},
        {"truncated before ascii", "\xE3\x81" "b", U"\uFFFDb"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text::utf8ToUtf32(c.bytes), c.expected);
    }
    // The way back is checked on three-byte, one-byte and four-byte characters in one string.
    EXPECT_EQ(text::utf32ToUtf8(U"\u65E5\u672C a\U0001F600"), "\xE6\x97\xA5\xE6\x9C\xAC a\xF0\x9F\x98\x80");
}

TEST(TextUtils, ClassifiesBreakRules) {
    EXPECT_TRUE(text::isUnspacedScript(U'\u3042'));   // hiragana
    EXPECT_TRUE(text::isUnspacedScript(U'\u65E5'));   // ideograph
    EXPECT_FALSE(text::isUnspacedScript(U'a'));
    EXPECT_TRUE(text::isNoBreakBefore(U'\u3002'));    // ideographic full stop
    EXPECT_TRUE(text::isNoBreakBefore(U'\u30FC'));    // prolonged sound mark
    EXPECT_FALSE(text::isNoBreakBefore(U'\u3042'));
    EXPECT_TRUE(text::isNoBreakAfter(U'\u300C'));     // opening corner bracket
    EXPECT_TRUE(text::isSpace(U'\u3000'));
    EXPECT_FALSE(text::isSpace(U'\u00A0'));           // no-break space keeps words together
}

class FontResolverTest : public ::testing::Test {
protected:
    // The test that counts log lines needs a resolver that has not yet warned about the name,
    // whatever ran before.
    void SetUp() override { FontResolver::resetWarningsForTests(); }
    void TearDown() override {
        FontResolver::resetWarningsForTests();
        Settings::shared().resetToDefaults();
    }
};

TEST_F(FontResolverTest, ParsesFileAndFaceIndex) {
    // The part after '#' picks a face within a collection and is cut from the path; without it the
    // index is 0.
    EXPECT_EQ(FontResolver::parse("/a/b.ttc#2").path, "/a/b.ttc");
    EXPECT_EQ(FontResolver::parse("/a/b.ttc#2").faceIndex, 2);
    EXPECT_EQ(FontResolver::parse("/a/b.ttf").faceIndex, 0);
    // A '#' followed by anything but digits belongs to the file name.
    EXPECT_EQ(FontResolver::parse("/a/b#c.ttf").path, "/a/b#c.ttf");
    EXPECT_EQ(FontResolver::parse("/a/b#c.ttf").faceIndex, 0);
}

TEST_F(FontResolverTest, GameFontNamesMapToInstalledFiles) {
    if (labeltest::notoSansCJK().empty()) GTEST_SKIP() << "fonts-noto-cjk not installed";
    for (const char* name : {"TT_RodinNTLG-B.ttf", "TT_RodinNTLG-EB.ttf", "HiraKakuProN-W6"}) {
        SCOPED_TRACE(name);
        // Starts as the opposite of the expected result, so the check fails if resolve leaves the
        // flag untouched.
        bool usedDefault = true;
        const FontFile f = FontResolver::resolve(name, &usedDefault);
        EXPECT_FALSE(usedDefault);
        EXPECT_EQ(f.path, labeltest::notoSansCJK());
    }
}

TEST_F(FontResolverTest, SettingRedirectsAGameFont) {
    if (labeltest::dejaVuSans().empty()) GTEST_SKIP() << "DejaVu not installed";
    // The key is "engine.font." followed by the name exactly as the game asks for it, extension
    // included where there is one.
    ScopedSetting s("engine.font.HiraKakuProN-W6", labeltest::dejaVuSans());
    EXPECT_EQ(FontResolver::resolve("HiraKakuProN-W6").path, labeltest::dejaVuSans());
}

TEST_F(FontResolverTest, MissingFontFallsBackToDefaultWithOneLogLine) {
    if (labeltest::dejaVuSans().empty()) GTEST_SKIP() << "DejaVu not installed";
    ScopedSetting s("engine.font.default", labeltest::dejaVuSans());
    LogCapture log;
    bool usedDefault = false;
    EXPECT_EQ(FontResolver::resolve("NoSuchFont-W9.ttf", &usedDefault).path, labeltest::dejaVuSans());
    EXPECT_TRUE(usedDefault);
    // The second lookup of the same name must give the same file again but add no log line.
    EXPECT_EQ(FontResolver::resolve("NoSuchFont-W9.ttf").path, labeltest::dejaVuSans());
    int mentions = 0;
    // Adds one for each line that contains the name, however often it occurs within that line.
    for (const auto& line : log.lines()) mentions += line.message.find("NoSuchFont-W9.ttf") != std::string::npos;
    EXPECT_EQ(mentions, 1) << log.joined();
}

TEST_F(FontResolverTest, MappedFileThatIsMissingUsesDefault) {
    if (labeltest::dejaVuSans().empty()) GTEST_SKIP() << "DejaVu not installed";
    ScopedSetting s1("engine.font.default", labeltest::dejaVuSans());
    // A mapping alone is not enough: the target does not exist, so the lookup moves on to the
    // default and reports that through usedDefault.
    ScopedSetting s2("engine.font.TT_RodinNTLG-B.ttf", "/nonexistent/fonts/rodin.ttf");
    bool usedDefault = false;
    EXPECT_EQ(FontResolver::resolve("TT_RodinNTLG-B.ttf", &usedDefault).path, labeltest::dejaVuSans());
    EXPECT_TRUE(usedDefault);
}

TEST_F(FontResolverTest, MissingDefaultUsesTheFallbackAndNothingLeftIsInvalid) {
    if (labeltest::dejaVuSans().empty()) GTEST_SKIP() << "DejaVu not installed";
    ScopedSetting s1("engine.font.default", "/nonexistent/default.ttc#0");
    {
        // The inner scope ends this setting before the next one gives the same key a missing file.
        ScopedSetting s2("engine.font.fallback", labeltest::dejaVuSans());
        EXPECT_EQ(FontResolver::defaultFont().path, labeltest::dejaVuSans());
    }
    ScopedSetting s3("engine.font.fallback", "/nonexistent/fallback.ttf");
    // With mapping, default and fallback all exhausted, the caller gets an invalid FontFile and
    // has to check valid().
    EXPECT_FALSE(FontResolver::resolve("Whatever").valid());
}

TEST_F(FontResolverTest, FontFileFoundThroughSearchPaths) {
    if (labeltest::dejaVuSans().empty()) GTEST_SKIP() << "DejaVu not installed";
    tv2test::ScopedTempDir dir;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(FileUtils::getInstance()->getContents(labeltest::dejaVuSans(), &bytes));
    // The copy gets a name of its own inside the temporary directory, so a match on that path can
    // only come from the search path.
    ASSERT_TRUE(tv2test::writeFile(dir.file("MyFont.ttf"), bytes));
    FileUtils::getInstance()->addSearchPath(dir.path(), true);
    const FontFile f = FontResolver::resolve("MyFont.ttf");
    // Reset before the check so the added search path does not leak into later tests; f already
    // holds the result.
    FileUtils::resetForTests();
    EXPECT_EQ(f.path, dir.file("MyFont.ttf"));
}

}  // namespace
