/*
 * Tests the UserDefault key-value store against real files in a temporary directory, from typed
 * round trips and odd strings to interrupted writes and broken content. The fixture points
 * FileUtils at that directory and drops the singleton, so the next getInstance() builds a store
 * there. A test changes values through store(), writes them with flush() and then calls restart(),
 * which discards what is in memory, so whatever is read back has to come from the file. Changes
 * that were not flushed before a restart are gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "PlatformTestDir.h"
#include "base/Settings.h"
#include "platform/UserDefault.h"

using namespace engine;

namespace {

class UserDefaultTest : public PlatformTestDir {
protected:
    // The base call resets FileUtils, so the writable path has to be set after it. The store is
    // dropped last, and is then rebuilt on first use with that path.
    void SetUp() override {
        PlatformTestDir::SetUp();
        files()->setWritablePath(dir);
        UserDefault::resetForTests();
    }
    // Undoes SetUp in reverse: the store goes before the FileUtils it works with is reset.
    void TearDown() override {
        UserDefault::resetForTests();
        PlatformTestDir::TearDown();
    }
    // As after a restart: the next store reads the file again.
    UserDefault* restart() {
        UserDefault::resetForTests();
        return UserDefault::getInstance();
    }
    UserDefault* store() { return UserDefault::getInstance(); }
};

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaults) {
    // The defaults differ from each type's zero or empty value, so a getter that ignored its
    // argument would fail. The hasKey check comes last to show that reading with a default does
    // not store it.
    EXPECT_EQ(store()->getStringForKey("s", "dflt"), "dflt");
    EXPECT_EQ(store()->getIntegerForKey("i", -7), -7);
    EXPECT_TRUE(store()->getBoolForKey("b", true));
    EXPECT_EQ(store()->getFloatForKey("f", 2.5f), 2.5f);
    EXPECT_EQ(store()->getDoubleForKey("d", -0.25), -0.25);
    EXPECT_FALSE(store()->hasKey("s"));
}

TEST_F(UserDefaultTest, EveryTypeSurvivesFlushAndRestart) {
    // Neither 0.1f nor 1/3 is exact in binary, so the exact comparisons after the restart hold
    // only if enough digits are written: 9 are sufficient for a float and 17 for a double.
    const float f = 0.1f;
    const double d = 1.0 / 3.0;
    store()->setStringForKey("s", "text");
    store()->setIntegerForKey("i", std::numeric_limits<int>::min());
    store()->setIntegerForKey("j", std::numeric_limits<int>::max());
    store()->setBoolForKey("yes", true);
    store()->setBoolForKey("no", false);
    store()->setFloatForKey("f", f);
    store()->setDoubleForKey("d", d);
    // The smallest positive double. A conversion that rounds it to zero or treats underflow as an
    // error would lose it.
    store()->setDoubleForKey("tiny", 5e-324);
    ASSERT_TRUE(store()->flush());

    UserDefault* again = restart();
    EXPECT_EQ(again->getStringForKey("s"), "text");
    EXPECT_EQ(again->getIntegerForKey("i"), std::numeric_limits<int>::min());
    EXPECT_EQ(again->getIntegerForKey("j"), std::numeric_limits<int>::max());
    // Both defaults are the opposite of the stored value, so a lost entry cannot pass.
    EXPECT_TRUE(again->getBoolForKey("yes", false));
    EXPECT_FALSE(again->getBoolForKey("no", true));
    EXPECT_EQ(again->getFloatForKey("f"), f);  // bit for bit
    EXPECT_EQ(again->getDoubleForKey("d"), d);
    EXPECT_EQ(again->getDoubleForKey("tiny"), 5e-324);
}

TEST_F(UserDefaultTest, UnflushedChangesAreLostOnRestart) {
    store()->setIntegerForKey("kept", 1);
    ASSERT_TRUE(store()->flush());
    // One key is added and one deleted after the flush. Both changes exist only in memory, so the
    // restart has to undo both.
    store()->setIntegerForKey("lost", 2);
    store()->deleteValueForKey("kept");
    UserDefault* again = restart();
    EXPECT_EQ(again->getIntegerForKey("kept"), 1);
    EXPECT_FALSE(again->hasKey("lost"));
}

TEST_F(UserDefaultTest, WrongTypeReadsGiveTheDefault) {
    store()->setStringForKey("word", "twelve");
    // Too large for a 32-bit int: the read must give the default 5, not a clamped or wrapped
    // number. "12" does convert, so being stored as a string is not itself a mismatch.
    store()->setStringForKey("big", "99999999999");
    store()->setStringForKey("num", "12");
    EXPECT_EQ(store()->getIntegerForKey("word", 5), 5);
    EXPECT_EQ(store()->getIntegerForKey("big", 5), 5);
    EXPECT_EQ(store()->getIntegerForKey("num", 5), 12);
    EXPECT_TRUE(store()->getBoolForKey("word", true));
    EXPECT_EQ(store()->getDoubleForKey("word", 1.5), 1.5);
}

TEST_F(UserDefaultTest, OddKeysAndValuesRoundTrip) {
    const std::vector<std::string> odd = {
        "",
        "   ",
        " leading and trailing ",
        "tab\there\nnew line\r\n",
        "<tag attr=\"v\">&amp;</tag>",
        "100% %41 %zz %",
        std::string("nul\0inside", 10),
        "\x01\x1f\x7f",
        "\xff\xfe broken utf-8 \xc3",
        "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e \xf0\x9f\x8e\xae",  // Japanese and an emoji
        "]]> <!-- -->",
    };
    for (size_t i = 0; i < odd.size(); ++i) {
        // Each string serves once as a key and once as the value of the key before it; the modulo
        // gives the last key the first string. Both positions in the file are thus tested with the
        // same awkward content.
        store()->setStringForKey(odd[i], odd[(i + 1) % odd.size()]);
    }
    ASSERT_TRUE(store()->flush());
    UserDefault* again = restart();
    for (size_t i = 0; i < odd.size(); ++i) {
        EXPECT_TRUE(again->hasKey(odd[i])) << i;
        EXPECT_EQ(again->getStringForKey(odd[i], "missing"), odd[(i + 1) % odd.size()]) << i;
    }
}

TEST_F(UserDefaultTest, FileNameComesFromTheSetting) {
    ScopedSetting name("engine.userdefault_file", "store.xml");
    UserDefault* s = restart();
    EXPECT_EQ(s->getFilePath(), dir + "store.xml");
    s->setBoolForKey("b", true);
    ASSERT_TRUE(s->flush());
    EXPECT_TRUE(files()->isFileExist(dir + "store.xml"));
    // Flushing with nothing changed still makes sure the file exists.
    files()->removeFile(dir + "store.xml");
    ASSERT_TRUE(s->flush());
    // The value must be in the recreated file, so the second flush has to write the whole content
    // and not just an empty file.
    EXPECT_TRUE(restart()->getBoolForKey("b"));
}

TEST_F(UserDefaultTest, TornFlushNeverReplacesTheStore) {
    store()->setStringForKey("level", "3");
    ASSERT_TRUE(store()->flush());
    const std::string path = store()->getFilePath();
    const std::string before = files()->getStringFromFile(path);

    store()->setStringForKey("level", "4");
    // Killed after the temporary was written, before it replaced the store.
    files()->setWriteFaultForTests(
        [](FileUtils::WriteStep step, const std::string&) { return step != FileUtils::WriteStep::CrashBeforeRename; });
    // The hook returns false for the one step that is to fail, and flush() must pass that failure
    // on.
    EXPECT_FALSE(store()->flush());
    files()->setWriteFaultForTests(nullptr);
    EXPECT_EQ(files()->getStringFromFile(path), before);
    EXPECT_EQ(files()->listFiles(dir).size(), 2u);  // the store and the torn temporary
    EXPECT_EQ(restart()->getStringForKey("level"), "3");
    EXPECT_EQ(files()->listFiles(dir).size(), 1u);  // loading swept the temporary away

    // A write that fails half-way reports it and keeps the store as well.
    store()->setStringForKey("level", "5");
    files()->setWriteFaultForTests(
        [](FileUtils::WriteStep step, const std::string&) { return step != FileUtils::WriteStep::Write; });
    EXPECT_FALSE(store()->flush());
    files()->setWriteFaultForTests(nullptr);
    EXPECT_EQ(files()->getStringFromFile(path), before);
    ASSERT_TRUE(store()->flush());  // still dirty, so the retry writes
    EXPECT_EQ(restart()->getStringForKey("level"), "5");
}

TEST_F(UserDefaultTest, UnreadableFileStartsEmpty) {
    const std::string path = store()->getFilePath();
    // Cut off in the middle of an attribute, so it cannot be parsed as XML. The restart is what
    // makes the store read it.
    ASSERT_TRUE(files()->writeStringToFile("<userDefault><entry key=", path));
    UserDefault* s = restart();
    EXPECT_EQ(s->getStringForKey("anything", "dflt"), "dflt");
    s->setStringForKey("k", "v");
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(restart()->getStringForKey("k"), "v");
}

}  // namespace
