/*
 * These tests write real files below a per-test directory and read them back through the same file
 * object. They cover name lookup, sizes and reads, replacement of whole files, listing, removal
 * and the choice of the writable directory. Search paths, the write fault hook and the writable
 * path are settings on that object, so a test changes them step by step and the order of its lines
 * matters. Paths are built by appending names straight to the directory, which therefore ends in a
 * slash.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "PlatformTestDir.h"
#include "base/Settings.h"
#include "platform/FileUtils.h"

using namespace engine;

namespace {

using FileUtilsTest = PlatformTestDir;
using Names = std::vector<std::string>;

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheNameAsGiven) {
    ASSERT_TRUE(files()->createDirectory(dir + "first"));
    // The parent directory is created along with the nested one.
    ASSERT_TRUE(files()->createDirectory(dir + "second/sub"));
    ASSERT_TRUE(files()->writeStringToFile("1", dir + "first/both.txt"));
    ASSERT_TRUE(files()->writeStringToFile("2", dir + "second/both.txt"));
    ASSERT_TRUE(files()->writeStringToFile("3", dir + "second/sub/only.txt"));

    files()->setSearchPaths({dir + "first", dir + "second/"});  // with and without the slash
    // Both directories hold this name; the first in the list wins.
    EXPECT_EQ(files()->fullPathForFilename("both.txt"), dir + "first/both.txt");
    EXPECT_EQ(files()->getStringFromFile("sub/only.txt"), "3");
    EXPECT_TRUE(files()->isDirectoryExist("sub"));
    EXPECT_FALSE(files()->isFileExist("sub"));

    // A new list replaces the old one, so the copy in the first directory is no longer found.
    files()->setSearchPaths({dir + "second"});
    EXPECT_EQ(files()->getStringFromFile("both.txt"), "2");

    // With no search paths a bare name is tried only as it stands, while a full path still works.
    files()->setSearchPaths({});
    EXPECT_EQ(files()->fullPathForFilename("both.txt"), "");
    EXPECT_EQ(files()->fullPathForFilename(dir + "first/both.txt"), dir + "first/both.txt");
    EXPECT_EQ(files()->fullPathForFilename(""), "");
    EXPECT_FALSE(files()->isFileExist(dir + "first/missing.txt"));
}

TEST_F(FileUtilsTest, SizesAndReadsTellMissingFromEmpty) {
    ASSERT_TRUE(files()->writeStringToFile("", dir + "empty"));
    // The length is given explicitly because the zero byte would otherwise end the string after
    // one character.
    const std::string binary("a\0b\xff", 4);
    ASSERT_TRUE(files()->writeStringToFile(binary, dir + "bin"));

    EXPECT_EQ(files()->getFileSize(dir + "empty"), 0);
    EXPECT_EQ(files()->getFileSize(dir + "bin"), 4);
    EXPECT_EQ(files()->getFileSize(dir + "missing"), -1);
    EXPECT_EQ(files()->getFileSize(dir), -1);  // a directory has no file size

    Data empty = files()->getDataFromFile(dir + "empty");
    // Null means the file could not be read; an empty file gives non-null data of size 0. Callers
    // should test isNull(), not the size.
    EXPECT_FALSE(empty.isNull());
    EXPECT_EQ(empty.getSize(), 0u);
    EXPECT_TRUE(files()->getDataFromFile(dir + "missing").isNull());
    EXPECT_EQ(files()->getStringFromFile(dir + "bin"), binary);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(files()->getContents(dir + "bin", &bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{'a', 0, 'b', 0xff}));
}

TEST_F(FileUtilsTest, ReadsInPiecesTheWholeFileInOrder) {
    std::string content;
    // The numbers keep rising, so a lost, repeated or swapped piece changes the text.
    for (int i = 0; i < 5000; ++i) content += std::to_string(i) + (i % 7 ? "," : "\n");
    ASSERT_TRUE(files()->writeStringToFile(content, dir + "pieces"));
    // The sizes include zero, a piece that ends exactly at the end of the file, and one larger
    // than the file.
    for (size_t pieceBytes : {size_t{0}, size_t{1}, size_t{1000}, content.size(), content.size() * 2}) {
        std::string read;
        size_t largest = 0;
        EXPECT_TRUE(files()->readInPieces(dir + "pieces", pieceBytes, [&](const char* data, size_t size) {
            read.append(data, size);
            largest = std::max(largest, size);
            return true;
        })) << pieceBytes;
        EXPECT_EQ(read, content) << pieceBytes;
        // A piece size of 0 is treated as 1, so reading still moves forward.
        EXPECT_LE(largest, std::max<size_t>(pieceBytes, 1)) << pieceBytes;
    }
    // A visit that stops the reading: no more pieces, and false.
    int pieces = 0;
    // The visit returns true for pieces 1 and 2 and false for piece 3, so exactly three calls are
    // made.
    EXPECT_FALSE(files()->readInPieces(dir + "pieces", 100, [&](const char*, size_t) { return ++pieces < 3; }));
    EXPECT_EQ(pieces, 3);
    // Nothing to visit in an empty file; a missing file or a directory is false.
    ASSERT_TRUE(files()->writeStringToFile("", dir + "empty"));
    bool visited = false;
    // The assignment itself yields true, so the visit would never stop the reading; the flag only
    // shows whether it was called at all.
    auto visit = [&](const char*, size_t) { return visited = true; };
    EXPECT_TRUE(files()->readInPieces(dir + "empty", 100, visit));
    EXPECT_FALSE(files()->readInPieces(dir + "missing", 100, visit));
    EXPECT_FALSE(files()->readInPieces(dir, 100, visit));
    EXPECT_FALSE(visited);
}

TEST_F(FileUtilsTest, WriteReplacesWholeFileAndLeavesNoTemporary) {
    const std::string path = dir + "save.dat";
    ASSERT_TRUE(files()->writeStringToFile(std::string(10000, 'x'), path));
    ASSERT_TRUE(files()->writeDataToFile(std::vector<uint8_t>{1, 2, 3}, path));
    // The first content had 10000 bytes, so a size of 3 shows that nothing of its tail remains.
    EXPECT_EQ(files()->getFileSize(path), 3);
    EXPECT_EQ(files()->listFiles(dir), Names{"save.dat"});
}

// Each case names the write step that is made to fail and says whether a temporary file is
// expected to remain.
struct FaultCase {
    const char* name;
    FileUtils::WriteStep failAt;
    bool temporaryLeft;  // as a process killed before the rename would leave it
};

class AtomicWriteTest : public PlatformTestDir, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(AtomicWriteTest, FailedWriteKeepsTheOldFile) {
    const FaultCase& c = GetParam();
    const std::string path = dir + "state.xml";
    ASSERT_TRUE(files()->writeStringToFile("old content", path));

    std::string tempSeen;
    // The hook is asked at the steps of a write, and returning false makes that step fail. It also
    // notes the temporary's path for the comparison below.
    files()->setWriteFaultForTests([&](FileUtils::WriteStep step, const std::string& temp) {
        tempSeen = temp;
        return step != c.failAt;
    });
    EXPECT_FALSE(files()->writeStringToFile("new content that is longer", path));
    // The hook must go before the writes below, which have to succeed, and before the locals it
    // refers to are destroyed.
    files()->setWriteFaultForTests(nullptr);

    EXPECT_EQ(files()->getStringFromFile(path), "old content");
    Names listing = files()->listFiles(dir);
    if (c.temporaryLeft) {
        ASSERT_EQ(listing.size(), 2u);
        EXPECT_EQ(dir + listing[0], tempSeen);  // the temporary sorts first ('.')
        // The next write still lands whole and the stale temporary is never read.
        ASSERT_TRUE(files()->writeStringToFile("newer", path));
        EXPECT_EQ(files()->getStringFromFile(path), "newer");
        // Cleaning up takes only the target's own temporaries.
        ASSERT_TRUE(files()->writeStringToFile("other", dir + ".state.xml.tmp-handmade-name"));
        // The handmade file shares the target's prefix but is not counted, so the match must be
        // stricter than the prefix alone. Only the temporary left by the simulated crash is
        // removed.
        EXPECT_EQ(files()->removeStaleTemporaries(path), 1);
        EXPECT_EQ(files()->listFiles(dir), (Names{".state.xml.tmp-handmade-name", "state.xml"}));
    } else {
        // After an ordinary failure the temporary is cleaned up by the write itself.
        EXPECT_EQ(listing, Names{"state.xml"});
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, AtomicWriteTest,
                         ::testing::Values(FaultCase{"Open", FileUtils::WriteStep::Open, false},
                                           FaultCase{"Write", FileUtils::WriteStep::Write, false},
                                           FaultCase{"Sync", FileUtils::WriteStep::Sync, false},
                                           FaultCase{"Rename", FileUtils::WriteStep::Rename, false},
                                           FaultCase{"Crash", FileUtils::WriteStep::CrashBeforeRename, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileUtilsTest, RealFailuresReportFalse) {
    // Writing does not create missing parent directories.
    EXPECT_FALSE(files()->writeStringToFile("x", dir + "no/such/dir/file"));
    ASSERT_TRUE(files()->createDirectory(dir + "taken"));
    ASSERT_TRUE(files()->writeStringToFile("keep", dir + "taken/inner"));
    EXPECT_FALSE(files()->writeStringToFile("x", dir + "taken"));  // a directory is not replaced
    EXPECT_EQ(files()->getStringFromFile(dir + "taken/inner"), "keep");
    // The listing also shows that the failed writes left no temporary behind.
    EXPECT_EQ(files()->listFiles(dir), Names{"taken/"});
    EXPECT_FALSE(files()->writeStringToFile("x", dir));
}

TEST_F(FileUtilsTest, ListsAlphabeticallyWithDirectoriesMarked) {
    for (const char* name : {"b.txt", "a.txt", "C.txt", "a b"}) ASSERT_TRUE(files()->writeStringToFile(name, dir + name));
    ASSERT_TRUE(files()->createDirectory(dir + "dir"));
    // The order is by byte value: capital C comes before the small letters, and the space in "a b"
    // before the dot in "a.txt".
    EXPECT_EQ(files()->listFiles(dir), (Names{"C.txt", "a b", "a.txt", "b.txt", "dir/"}));
    // A missing directory gives the same empty list as an empty one.
    EXPECT_TRUE(files()->listFiles(dir + "missing").empty());

    ASSERT_TRUE(files()->writeStringToFile("", dir + "dir/inner"));
    files()->setSearchPaths({dir});
    // A relative directory name is looked up through the search paths too, and the names come back
    // without the directory in front.
    EXPECT_EQ(files()->listFiles("dir"), Names{"inner"});
}

TEST_F(FileUtilsTest, CreateAndRemove) {
    const std::string deep = dir + "a/b/c";
    EXPECT_TRUE(files()->createDirectory(deep));
    EXPECT_TRUE(files()->createDirectory(deep));  // already there is fine
    EXPECT_TRUE(files()->isDirectoryExist(deep));
    ASSERT_TRUE(files()->writeStringToFile("x", deep + "/f"));
    EXPECT_TRUE(files()->removeFile(deep + "/f"));
    // Removing a file that is already gone reports false, unlike creating a directory that already
    // exists.
    EXPECT_FALSE(files()->removeFile(deep + "/f"));
    ASSERT_TRUE(files()->writeStringToFile("x", deep + "/g"));
    // The directory goes with everything in it, here two nested directories and a file.
    EXPECT_TRUE(files()->removeDirectory(dir + "a"));
    EXPECT_FALSE(files()->isDirectoryExist(dir + "a"));
    // A path with shell characters is just a name.
    const std::string odd = dir + "x; rm -rf $(pwd) `y` 'z'";
    ASSERT_TRUE(files()->writeStringToFile("safe", odd));
    EXPECT_EQ(files()->getStringFromFile(odd), "safe");
}

TEST_F(FileUtilsTest, WritablePathComesFromOverrideThenSettingThenUserDataDirectory) {
    files()->setWritablePath(dir + "override");
    // The missing slash is added and the directory is created, so callers can append a file name
    // at once.
    EXPECT_EQ(files()->getWritablePath(), dir + "override/");
    EXPECT_TRUE(files()->isDirectoryExist(dir + "override"));

    // This drops the override, which would otherwise win over the setting tested next.
    files()->setWritablePath("");
    {
        // The inner block ends this setting before the user data directory is tried.
        ScopedSetting setting("engine.writable_dir", dir + "from_setting");
        EXPECT_EQ(files()->getWritablePath(), dir + "from_setting/");
    }

    const char* old = std::getenv("XDG_DATA_HOME");
    // The old value is copied before the variable is overwritten, because the pointer from getenv
    // may not survive that.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", (dir + "xdg").c_str(), 1);
    ScopedSetting setting("engine.writable_dir", "");
    // The path is fetched while the changed variable is in force. The variable is put back before
    // the checks, so their outcome cannot affect the restore.
    std::string path = files()->getWritablePath();
    if (old) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(path, dir + "xdg/talvessa2/");
    // The fallback directory is created on request as well, inside a data directory that did not
    // exist before.
    EXPECT_TRUE(files()->isDirectoryExist(path));
}

}  // namespace
