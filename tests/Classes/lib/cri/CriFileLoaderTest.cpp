/*
 * Packs small archives on the spot, binds them through FileManager or a CriGroupLoader and checks
 * what comes back: priorities, terminated and exact buffers, descrambling, the CSV cache and group
 * buffers. Binding comes before loading, and how an archive was bound decides whether it outlives
 * a scene. Further tests cover the scramble functions on bare buffers and FilePath, which picks
 * archive, resource, storage or cache from the scheme in front of a path. The last one pins the
 * single release of unique_array. FileManager, its loader and FileUtils are shared, so what a test
 * changes there can reach the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CriWorld.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "lib/cri/FilePath.h"
#include "platform/FileUtils.h"
#include "common/CommonUtils.h"

namespace {

using critest::Entry;

class ArchiveTest : public critest::CriWorldFixture {
protected:
    // at throws for a name without a lasting bind, so an archive that was never bound fails the
    // test instead of passing for a priority.
    int32_t priorityOf(const std::string& name) {
        int32_t priority = -1;
        criFsBinder_GetPriority(FileManager::loader()->getLastingBinds().at(name), &priority);
        return priority;
    }
};

TEST_F(ArchiveTest, TheBaseArchivesBindInOrderWithFallingPriorities) {
    world.packBaseArchives();
    FileManager::shared()->initialize();
    // Each archive gets one less than the archive bound before it, from 100000000 down to
    // 99999997. The order of the base archives thus also settles which is searched first.
    EXPECT_EQ(priorityOf("common.cpk"), 100000000);
    EXPECT_EQ(priorityOf("resources.cpk"), 99999999);
    EXPECT_EQ(priorityOf("layout.cpk"), 99999998);
    EXPECT_EQ(priorityOf("effectfiles.cpk"), 99999997);
    for (const std::string& name : CriUtilFileLoader::baseArchives()) {
        CriFsBinderStatus status = CRIFSBINDER_STATUS_NONE;
        criFsBinder_GetStatus(FileManager::loader()->getLastingBinds().at(name), &status);
        EXPECT_EQ(status, CRIFSBINDER_STATUS_COMPLETE) << name;
        // Each packed archive holds one text file whose content is the archive's own name, so the
        // reply shows which archive served it.
        EXPECT_EQ(FileManager::shared()->loadStringFromCpk(name + ".txt"), name);
    }
    // A second initialise binds nothing more.
    FileManager::shared()->initialize();
    EXPECT_EQ(CriFileSystem::shared()->getNumBinds(), 4);
}

TEST_F(ArchiveTest, LoadFileTerminatedGivesOneZeroByteMoreThanTheFile) {
    world.pack("g.cpk", {{"data/five.bin", "12345", "", ""}});
    FileManager::shared()->bindCpkAndWait("g.cpk");
    int64_t size = -1;
    // The caller owns the array. It has six bytes for a five-byte file, and size leaves out the
    // closing zero, so the text can be used as a C string.
    std::unique_ptr<char[]> bytes(FileManager::loader()->loadFileTerminated("data/five.bin", &size));
    EXPECT_EQ(size, 5);
    EXPECT_EQ(std::string(bytes.get(), 5), "12345");
    EXPECT_EQ(bytes[5], '\0');
    // A missing file gives an empty terminated buffer here, while loadDataFromCpk below returns
    // null. A caller of the terminated form cannot tell missing from empty.
    std::unique_ptr<char[]> none(FileManager::loader()->loadFileTerminated("data/absent.bin", &size));
    EXPECT_EQ(size, 0);
    EXPECT_EQ(none[0], '\0');
    EXPECT_EQ(FileManager::shared()->loadDataFromCpk("data/absent.bin", &size), nullptr);
}

TEST_F(ArchiveTest, AFlaggedEntryIsDescrambledOnLoad) {
    const std::string text = "a scrambled master table line\n";
    // An entry is given as path, content, user string and group. The user string "scramble" is
    // what makes the loader descramble it.
    world.pack("s.cpk", {{"mst/table.csv", text, "scramble", ""}});
    auto archive = cri::CpkArchive::open(world.resource("s.cpk"));
    ASSERT_TRUE(archive);
    std::string raw(text.size(), '\0');
    // Reads through the archive class, past the loader and its descrambling, to see the bytes as
    // stored.
    archive->read(*archive->find("mst/table.csv"), 0, reinterpret_cast<uint8_t*>(raw.data()), raw.size());
    EXPECT_NE(raw, text) << "the archive holds the scrambled bytes";
    FileManager::shared()->bindCpkAndWait("s.cpk");
    EXPECT_EQ(FileManager::shared()->loadStringFromCpk("mst/table.csv"), text);
    int64_t size = 0;
    std::unique_ptr<char[]> exact(FileManager::shared()->loadDataFromCpk("mst/table.csv", &size));
    // This buffer is exact, so the string is built from size and not from a terminator.
    EXPECT_EQ(std::string(exact.get(), size), text);
}

TEST_F(ArchiveTest, BindingTwiceBindsOnceAndALastingBindSurvivesGroupUnbinds) {
    world.pack("a.cpk", {{"a.txt", "A", "", ""}});
    world.pack("b.cpk", {{"b.txt", "B", "", ""}});
    FileManager* files = FileManager::shared();
    files->bindCpkAndWait("a.cpk");
    // The repeated bind must not be counted again, or one unbind would leave the archive bound.
    files->bindCpkAndWait("a.cpk");
    EXPECT_EQ(FileManager::loader()->getGroupBindCount(), 1);
    files->unbindGroupCpk("never-bound.cpk");
    // The names mislead: bindGroupCpkAndWait makes the lasting bind, which neither unbindGroupCpk
    // nor unbindAllGroups removes, while bindCpkAndWait makes the one that goes with the groups.
    files->bindGroupCpkAndWait("b.cpk");
    files->unbindGroupCpk("b.cpk");
    EXPECT_TRUE(files->existsInCpk("b.txt"));
    // What a leaving scene does.
    files->unbindAllGroups();
    EXPECT_EQ(FileManager::loader()->getGroupBindCount(), 0);
    EXPECT_FALSE(files->existsInCpk("a.txt"));
    EXPECT_TRUE(files->existsInCpk("b.txt"));
}

TEST_F(ArchiveTest, TheCsvCacheReadsTheArchiveOnce) {
    world.pack("csv.cpk", {{"t.csv", "a,1\r\nb,2\nlast", "", ""}});
    FileManager::shared()->bindCpkAndWait("csv.cpk");
    // The text after the last line feed, "last", is dropped because its line was never ended, and
    // the carriage return of the first line stays.
    const std::vector<std::string> expected = {"a,1\r", "b,2"};
    EXPECT_EQ(FileManager::shared()->getCsvListFromCpk("t.csv"), expected);
    // With the archive unbound the second read has only the cache to draw on. It goes through
    // CommonUtils, so both entry points share that cache.
    FileManager::shared()->unbindGroupCpk("csv.cpk");
    ASSERT_FALSE(FileManager::shared()->existsInCpk("t.csv"));
    EXPECT_EQ(CommonUtils::getCsvList("t.csv"), expected) << "the second read comes from the cache";
}

TEST_F(ArchiveTest, AGroupLoaderServesItsFilesFromTheGroupBuffer) {
    world.pack("grp.cpk", {{"g/a.txt", "alpha", "", "battle"}, {"g/b.txt", "beta", "", "battle"},
                           {"g/c.txt", "gamma", "", ""}});
    CriGroupLoader group;
    // Must fail before the bind. loadGroup looks the archive up among this loader's own binds and
    // does not bind it by itself.
    EXPECT_FALSE(group.loadGroup("grp.cpk", "battle", "")) << "an archive the loader never bound has no bind";
    ASSERT_TRUE(group.bindCpkAndWait("grp.cpk"));
    ASSERT_TRUE(group.loadGroup("grp.cpk", "battle", ""));
    EXPECT_EQ(group.getGroupFileCount(), 2);
    ASSERT_NE(group.findGroupFile("g/b.txt"), nullptr);
    int64_t size = 0;
    // Points into the group's buffer, which the loader owns, so it must not be deleted. For a file
    // outside the group, such as g/c.txt below, the same call returns an array the caller has to
    // delete.
    char* inGroup = group.loadFile("g/b.txt", &size);
    EXPECT_EQ(inGroup, group.findGroupFile("g/b.txt")->dataptr) << "served from the group buffer, not copied";
    EXPECT_EQ(std::string(inGroup, size), "beta");
    std::unique_ptr<char[]> outside(group.loadFile("g/c.txt", &size));
    EXPECT_EQ(std::string(outside.get(), size), "gamma");
    // The terminated form is a copy even for a group member, since the group buffer has no room
    // for a closing zero after each file.
    std::unique_ptr<char[]> copy(group.loadFileTerminated("g/a.txt", &size));
    EXPECT_EQ(std::string(copy.get()), "alpha");
    // Takes away both the group's files and the bind, so even the file outside the group is gone.
    group.unbindAll();
    EXPECT_EQ(group.getGroupFileCount(), 0);
    EXPECT_FALSE(group.existsFile("g/c.txt"));
}

// A group of nothing but empty files had a null buffer: its members read as
// missing, and the terminated copy read from null.
TEST_F(ArchiveTest, AnEmptyGroupMemberLoadsAsEmpty) {
    struct Case {
        const char* what;
        std::vector<Entry> entries;
    };
    const std::vector<Case> cases = {
        {"the only member, empty", {{"g/empty.txt", "", "", "grp"}}},
        {"an empty member beside a full one", {{"g/full.txt", "full", "", "grp"}, {"g/empty.txt", "", "", "grp"}}},
    };
    for (const Case& c : cases) {
        world.pack("empty.cpk", c.entries);
        CriGroupLoader group;
        ASSERT_TRUE(group.bindCpkAndWait("empty.cpk")) << c.what;
        ASSERT_TRUE(group.loadGroup("empty.cpk", "grp", "")) << c.what;
        // Starts at -1, so the 0 expected below has to be written by the call.
        int64_t size = -1;
        // Group memory again, so the pointer is only compared and not kept for deletion.
        EXPECT_NE(group.loadFile("g/empty.txt", &size), nullptr) << c.what << ": found, not missing";
        EXPECT_EQ(size, 0) << c.what;
        size = -1;
        std::unique_ptr<char[]> copy(group.loadFileTerminated("g/empty.txt", &size));
        EXPECT_EQ(size, 0) << c.what;
        ASSERT_NE(copy, nullptr) << c.what;
        EXPECT_EQ(copy[0], '\0') << c.what;
        EXPECT_EQ(group.getFileSize("g/empty.txt"), 0) << c.what;
        // An empty file has a size but no picture, so the texture is null although the member
        // exists.
        EXPECT_EQ(group.getTexture("g/empty.txt"), nullptr) << c.what;
    }
}

// Entries may overlap, so a group's total is bounded only by the whole
// archive: 200 names for one 4 KiB file made an 11 KiB archive reserve
// 800 KiB (and a 234 KB one 2.2 GiB).
TEST_F(ArchiveTest, AGroupClaimingMoreThanItsWholeArchiveIsRefusedBeforeAnythingIsReserved) {
    struct Case {
        const char* what;
        size_t fileSize;
        int aliases;
        bool loads;
    };
    // The second name for the 5-byte file brings the claim to 10 bytes, still less than the
    // archive with its tables. With 200 aliases the group claims 201 * 4096 = 823296 bytes, far
    // more than the archive holds.
    const Case cases[] = {
        {"one file stored once under two names", 5, 1, true},
        {"one file alone", 4096, 0, true},
        {"names overlapping far past the archive", 4096, 200, false},
    };
    for (const Case& c : cases) {
        cri::CpkWriter writer;
        const std::string data(c.fileSize, 'd');
        writer.add("g/file.bin", data, "", "grp");
        for (int i = 0; i < c.aliases; ++i) ASSERT_TRUE(writer.addAlias("g/alias" + std::to_string(i), "g/file.bin", "grp"));
        ASSERT_TRUE(writer.write(world.resource("alias.cpk")));
        // Set up before loadGroup so that the refusal message is caught.
        engine::LogCapture log;
        CriGroupLoader group;
        // Binding succeeds even for the overlapping archive; the refusal belongs to loadGroup.
        ASSERT_TRUE(group.bindCpkAndWait("alias.cpk")) << c.what;
        EXPECT_EQ(group.loadGroup("alias.cpk", "grp", ""), c.loads) << c.what;
        if (c.loads) {
            ASSERT_EQ(group.getGroupFileCount(), 1 + c.aliases) << c.what;
            for (int i = 0; i < group.getGroupFileCount(); ++i) {
                // Index 0 stands for the file itself and index i for alias i - 1, so the loop
                // visits each name once.
                const CriFsGroupFileInfo* file = group.findGroupFile(i ? "g/alias" + std::to_string(i - 1) : "g/file.bin");
                ASSERT_NE(file, nullptr) << c.what;
                EXPECT_EQ(std::string(static_cast<char*>(file->dataptr), file->datasize), data) << c.what;
            }
        } else {
            EXPECT_EQ(group.getGroupFileCount(), 0) << c.what;
            EXPECT_TRUE(log.contains("claims more bytes than the whole archive")) << c.what << log.joined();
        }
    }
}

TEST(ScrambleBuffer, AFiveByteBufferPairsZeroWithThreeAndOneWithFourAndKeepsTheMiddle) {
    // Pinned to 90 so that the expected bytes do not depend on the configured value.
    engine::ScopedSetting constant("game.cri_scramble_constant", "90");
    // h of "x" is 120: key byte 0 is 120 + 0, key byte 1 is 0 + 1.
    uint8_t data[5] = {10, 20, 30, 40, 50};
    // Descrambling swaps the two bytes of a pair and applies the key byte; the one landing in the
    // upper half also takes the constant. The buffer becomes 80, 51, 30, 40, 79: for instance 40 ^
    // 120 = 80 at index 0 and 10 ^ 120 ^ 90 = 40 at index 3.
    ASSERT_TRUE(descrambleBuffer(data, 5, "x"));
    EXPECT_EQ(data[0], 40 ^ 120);
    EXPECT_EQ(data[3], 10 ^ 120 ^ 90);
    EXPECT_EQ(data[1], 50 ^ 1);
    EXPECT_EQ(data[4], 20 ^ 1 ^ 90);
    EXPECT_EQ(data[2], 30);
    EXPECT_FALSE(descrambleBuffer(nullptr, 5, "x"));
    EXPECT_FALSE(descrambleBuffer(data, 0, "x"));
    // Without a name there is nothing to descramble, which is a success and not an error.
    EXPECT_EQ(cpkDescrambleCallback(nullptr, data, 5), CRIERR_OK);
    EXPECT_EQ(data[2], 30);
    EXPECT_EQ(cpkDescrambleCallback(new std::string("x"), data, 0), CRIERR_NG) << "an empty scrambled file fails";
}

TEST(ScrambleBuffer, ScrambleThenDescrambleIsTheIdentity) {
    // One name starts with a three-byte UTF-8 character, so bytes above 127 go through the key
    // calculation too.
    for (const char* name : {"", "a.png", "\xE3\x81\x82.csv", "long_file_name_with_many_bytes.plist"}) {
        // Steps of 37 run from 1 to 593 and alternate between odd and even sizes, with and without
        // an unpaired middle byte.
        for (size_t size = 1; size <= 600; size += 37) {
            std::vector<uint8_t> original(size);
            for (size_t i = 0; i < size; ++i) original[i] = static_cast<uint8_t>(i * 7 + size);
            std::vector<uint8_t> data = original;
            ASSERT_TRUE(scrambleBuffer(data.data(), size, name));
            // A single byte is its own middle and stays as it is, so only longer buffers can be
            // expected to change.
            if (size > 1) {
                EXPECT_NE(data, original) << name << " " << size;
            }
            ASSERT_TRUE(descrambleBuffer(data.data(), size, name));
            EXPECT_EQ(data, original) << name << " " << size;
        }
    }
}

// Loading a sheet saves it to local storage. Under the base name alone the shop sheet would
// overwrite the home sheet, so the saved name has to depend on the folder as well.
TEST_F(ArchiveTest, SpriteSheetsOfOneBaseNameInTwoFoldersAreSavedApart) {
    world.pack("ui.cpk", {{"home/frames.plist", "home sheet", "", ""}, {"shop/frames.plist", "shop sheet", "", ""}});
    FileManager::shared()->bindCpkAndWait("ui.cpk");
    FileManager::shared()->loadSpriteFramesWithTexture("home/frames.plist", nullptr);
    FileManager::shared()->loadSpriteFramesWithTexture("shop/frames.plist", nullptr);
    const std::string home = CriUtilFileLoader::savedPlistName("home/frames.plist");
    const std::string shop = CriUtilFileLoader::savedPlistName("shop/frames.plist");
    EXPECT_NE(home, shop);
    auto* files = engine::FileUtils::getInstance();
    EXPECT_EQ(files->getStringFromFile(CommonUtils::getLocalPath(home)), "home sheet");
    EXPECT_EQ(files->getStringFromFile(CommonUtils::getLocalPath(shop)), "shop sheet");
}

// ---------------------------------------------------------------- FilePath

TEST(FilePathParse, SchemesAndPlainPaths) {
    struct Case {
        const char* text;
        int location;
        const char* path;
        const char* schemePath;
        const char* parent;
    };
    // A path without a scheme means the archive. An unknown scheme gives location -1 and empty
    // strings, not a plain path. The cache case shows that parent_path also cuts at a backslash,
    // and "c.png" without a folder has an empty parent.
    const Case cases[] = {
        {"a/b/c.png", FilePath::ArchiveCpk, "a/b/c.png", "archive://a/b/c.png", "a/b"},
        {"resource://a/b.png", FilePath::Resource, "a/b.png", "resource://a/b.png", "a"},
        {"storage://mst/x.dat", FilePath::Storage, "mst/x.dat", "storage://mst/x.dat", "mst"},
        {"cache://c\\d.bin", FilePath::Cache, "c\\d.bin", "cache://c\\d.bin", "c"},
        {"archive://c.png", FilePath::ArchiveCpk, "c.png", "archive://c.png", ""},
        {"ftp://a/b.png", -1, "", "", ""},
    };
    for (const Case& c : cases) {
        const FilePath path(c.text);
        EXPECT_EQ(path.location(), c.location) << c.text;
        EXPECT_EQ(path.path(), c.path) << c.text;
        EXPECT_EQ(path.make_scheme_path(), c.schemePath) << c.text;
        EXPECT_EQ(path.parent_path(), c.parent) << c.text;
    }
    EXPECT_EQ(FilePath("a/b/c.png").scheme(), "archive://");
    const FilePath empty("ftp://x");
    EXPECT_FALSE(empty.exists());
    EXPECT_EQ(empty.size(), 0);
    EXPECT_TRUE(empty.load().empty());
    // A plain TEST has no fixture behind it, so it releases the shared loader itself.
    FileManager::shared()->releaseLoader();
}

TEST_F(ArchiveTest, FilePathLoadsFromEachLocation) {
    // Packed under the name of a base archive, as the test makes no bind call of its own.
    world.pack("common.cpk", {{"arc/n.txt", "in archive", "", ""}});
    ASSERT_TRUE(tv2test::writeFile(world.resource("res.txt"), std::string("in resources")));
    ASSERT_TRUE(CommonUtils::saveFile("x.dat", "in storage"));
    // Resource paths are looked up through the search paths of the shared FileUtils, which is why
    // they are cleared again at the end.
    engine::FileUtils::getInstance()->setSearchPaths({world.resourceDir->path()});
    struct Case {
        std::string uri, content;
    };
    const std::vector<Case> cases = {
        {"arc/n.txt", "in archive"},
        {"resource://res.txt", "in resources"},
        {"storage://" + CommonUtils::getLocalPath("x.dat"), "in storage"},
        {"cache://mst/x.dat", "in storage"},
    };
    for (const Case& c : cases) {
        const FilePath path(c.uri);
        EXPECT_TRUE(path.exists()) << c.uri;
        EXPECT_EQ(path.size(), static_cast<int>(c.content.size())) << c.uri;
        _drv::unique_array bytes = path.load();
        EXPECT_EQ(std::string(bytes.data(), bytes.size()), c.content) << c.uri;
    }
    // The storage rule: tested where the path is, loaded by base name from storage.
    EXPECT_EQ(std::string(FilePath("storage://mst/x.dat").load().data(), 10), "in storage");
    _drv::unique_array terminated = FilePath("arc/n.txt").load();
    // The byte just past size is readable and zero, so loaded text can be handed on as a C string.
    EXPECT_EQ(terminated.data()[terminated.size()], '\0');
    EXPECT_FALSE(FilePath("arc/absent.txt").exists());
    EXPECT_EQ(FilePath("arc/absent.txt").load().size(), 0u);
    engine::FileUtils::getInstance()->setSearchPaths({});
}

// The release function gets the pointer together with the size. Moving a into b leaves a empty, so
// at the end of the block only b calls it; a second call would delete the array twice.
TEST(UniqueArray, ReleasesOnceThroughItsOwnFunction) {
    int releases = 0;
    {
        _drv::unique_array a(new char[4], 4, [&](char* data, uint32_t size) {
            EXPECT_EQ(size, 4u);
            delete[] data;
            ++releases;
        });
        _drv::unique_array b = std::move(a);
        EXPECT_TRUE(a.empty());
        EXPECT_EQ(b.size(), 4u);
    }
    EXPECT_EQ(releases, 1);
}

}  // namespace
