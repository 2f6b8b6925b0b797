/*
 * Packs small archives into a temporary directory, binds them and checks what the binder finds and
 * what the loaders return. Binds and loads are only requested by their calls and finish in
 * criFs_ExecuteMain, so a test binds, pumps once and then looks names up. The load() helper does
 * its own pumping. The two CpkArchiveTable tests go around the binder and give bytes straight to
 * the table parser.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Cri/CpkArchive.h"
#include "Cri/CriFs.h"
#include "ImageFixtures.h"

namespace {

using cri::CpkArchive;
using cri::CpkEntry;
using cri::CpkWriter;

class CriFsTest : public ::testing::Test {
protected:
    // The root directory is set before anything is bound, so bare names such as "low.cpk" resolve
    // inside this test's directory. The setting belongs to no handle, which is why TearDown sets
    // it again.
    void SetUp() override { criFs_SetRootDirectory(dir.path().c_str()); ASSERT_EQ(criFsBinder_Create(&binder), CRIERR_OK); }
    void TearDown() override {
        criFsBinder_Destroy(binder);
        criFs_SetRootDirectory("");
    }
    // Each entry is a list by position: path, content, then optionally user string and group. The
    // first two must be present, since they are read without a length check. For example {"a",
    // "11", "", "grp"} is a two-byte file "a" in group "grp" without a user string.
    void pack(const std::string& name, const std::vector<std::vector<std::string>>& entries) {
        CpkWriter writer;
        for (const auto& e : entries) writer.add(e[0], e[1], e.size() > 2 ? e[2] : "", e.size() > 3 ? e[3] : "");
        ASSERT_TRUE(writer.write(dir.file(name)));
    }
    // Only requests the bind and sets its priority while it is still pending. The caller must run
    // criFs_ExecuteMain before names in the archive can be found.
    CriFsBindId bind(const std::string& name, int32_t priority) {
        CriFsBindId id = 0;
        EXPECT_EQ(criFsBinder_BindCpk(binder, nullptr, name.c_str(), nullptr, 0, &id), CRIERR_OK);
        criFsBinder_SetPriority(id, priority);
        return id;
    }
    CriFsBinderStatus status(CriFsBindId id) {
        CriFsBinderStatus s = CRIFSBINDER_STATUS_NONE;
        criFsBinder_GetStatus(id, &s);
        return s;
    }
    // Loads a whole file through a new loader: the binder gives the size, the buffer is made to
    // fit, and a single criFs_ExecuteMain must finish the load. The status is read before and
    // after that call, and the last one goes to end when the caller passes it.
    std::string load(const std::string& path, CriFsLoaderStatus* end = nullptr) {
        int64_t size = 0;
        criFsBinder_GetFileSize(binder, path.c_str(), &size);
        // A size of zero or less gives an empty buffer; a negative one converted to a string
        // length would be enormous.
        std::string out(size > 0 ? size : 0, '\0');
        CriFsLoaderHn loader = nullptr;
        criFsLoader_Create(&loader);
        criFsLoader_Load(loader, binder, path.c_str(), 0, size, out.data(), size);
        CriFsLoaderStatus s = CRIFSLOADER_STATUS_LOADING;
        criFsLoader_GetStatus(loader, &s);
        EXPECT_EQ(s, CRIFSLOADER_STATUS_LOADING) << "a load makes progress only in criFs_ExecuteMain";
        criFs_ExecuteMain();
        criFsLoader_GetStatus(loader, &s);
        if (end) *end = s;
        criFsLoader_Destroy(loader);
        return out;
    }
    tv2test::ScopedTempDir dir;
    CriFsBinderHn binder = nullptr;
};

TEST_F(CriFsTest, ABindCompletesInExecuteMainAndAHigherPriorityWins) {
    pack("low.cpk", {{"a.txt", "low"}, {"only_low.txt", "L"}});
    pack("high.cpk", {{"a.txt", "high"}});
    const CriFsBindId low = bind("low.cpk", 1);
    const CriFsBindId high = bind("high.cpk", 5);
    EXPECT_EQ(status(low), CRIFSBINDER_STATUS_BINDING);
    // Starts as true so that the check below passes only if criFsBinder_Find writes false.
    bool exist = true;
    criFsBinder_Find(binder, "a.txt", nullptr, &exist);
    EXPECT_FALSE(exist) << "nothing is found before the binds complete";
    criFs_ExecuteMain();
    EXPECT_EQ(status(low), CRIFSBINDER_STATUS_COMPLETE);
    EXPECT_EQ(status(high), CRIFSBINDER_STATUS_COMPLETE);
    EXPECT_EQ(load("a.txt"), "high");
    // A name the higher archive lacks is still found in the lower one.
    EXPECT_EQ(load("only_low.txt"), "L");
    // The new priority must already count when load() asks for the size, before it pumps. "low"
    // has 3 bytes and "high" 4, so a stale size would give a string of the wrong length.
    criFsBinder_SetPriority(low, 9);
    EXPECT_EQ(load("a.txt"), "low");
    criFsBinder_Unbind(low);
    // Unbinding shows in the status at once, without criFs_ExecuteMain.
    EXPECT_EQ(status(low), CRIFSBINDER_STATUS_REMOVED);
    EXPECT_EQ(load("a.txt"), "high");
}

TEST_F(CriFsTest, AMissingOrMalformedArchiveEndsInError) {
    ASSERT_TRUE(tv2test::writeFile(dir.file("bad.cpk"), std::string("TV2K garbage")));
    // Both bind calls are expected to succeed, even for a file that does not exist; the failure
    // appears in the status after the pump.
    const CriFsBindId missing = bind("missing.cpk", 0);
    const CriFsBindId bad = bind("bad.cpk", 0);
    criFs_ExecuteMain();
    EXPECT_EQ(status(missing), CRIFSBINDER_STATUS_ERROR);
    EXPECT_EQ(status(bad), CRIFSBINDER_STATUS_ERROR);
}

TEST_F(CriFsTest, FileAndDirectoryBindsFindLooseFilesAndADirectoryNeverLetsANameClimbOut) {
    ASSERT_TRUE(tv2test::writeFile(dir.file("loose.txt"), std::string("loose")));
    ::mkdir(dir.file("sub").c_str(), 0755);
    ASSERT_TRUE(tv2test::writeFile(dir.file("sub/in.txt"), std::string("inside")));
    CriFsBindId file = 0, directory = 0;
    criFsBinder_BindFile(binder, nullptr, "loose.txt", nullptr, 0, &file);
    criFsBinder_BindDirectory(binder, nullptr, "sub", nullptr, 0, &directory);
    criFs_ExecuteMain();
    EXPECT_EQ(load("loose.txt"), "loose");
    // Names in a bound directory are relative to it, so "sub/in.txt" is found as "in.txt".
    EXPECT_EQ(load("in.txt"), "inside");
    bool exist = true;
    // The file "sub/../loose.txt" leads to really exists, so a false result here means the climb
    // was refused and not that nothing was there.
    criFsBinder_Find(binder, "../loose.txt", nullptr, &exist);
    EXPECT_FALSE(exist);
}

// The card arena names its pictures "/image/ui/gamecenter/...": a leading
// "/" is the root of each bound archive and directory, and a name that climbs
// out stays refused with or without it.
TEST_F(CriFsTest, ALeadingSlashNamesTheRootOfWhatIsBound) {
    // One entry is stored without a leading slash and one with it; the cases below reach both
    // through a name that starts with "/".
    pack("pictures.cpk", {{"image/ui/gamecenter/card01.jpg", "face"}, {"/packed/so.png", "as written"}});
    ::mkdir(dir.file("loose").c_str(), 0755);
    ASSERT_TRUE(tv2test::writeFile(dir.file("loose/card_back.jpg"), std::string("back")));
    // Lies next to the bound directory, so "/../outside.txt" would reach a real file if dropping
    // the slash skipped the climbing check.
    ASSERT_TRUE(tv2test::writeFile(dir.file("outside.txt"), std::string("outside")));
    bind("pictures.cpk", 1);
    CriFsBindId directory = 0;
    criFsBinder_BindDirectory(binder, nullptr, "loose", nullptr, 0, &directory);
    criFs_ExecuteMain();
    // A null found means the name must not be found; otherwise it is the content the load must
    // return.
    const struct { const char* name; const char* found; } cases[] = {
        {"/image/ui/gamecenter/card01.jpg", "face"},
        {"image/ui/gamecenter/card01.jpg", "face"},
        {"//image/ui/gamecenter/card01.jpg", "face"},
        {"/card_back.jpg", "back"},
        {"/../outside.txt", nullptr},
        {"/", nullptr},
        {"/image/ui/gamecenter/missing.jpg", nullptr},
        {"/packed/so.png", "as written"},
    };
    for (const auto& c : cases) {
        bool exist = false;
        criFsBinder_Find(binder, c.name, nullptr, &exist);
        EXPECT_EQ(exist, c.found != nullptr) << c.name;
        if (c.found) EXPECT_EQ(load(c.name), c.found) << c.name;
    }
}

// Decryption callback that inverts each byte in place and counts its calls through obj. Inverting
// twice restores the byte: 'a' is 0x61, stored as 0x9E, and comes back as 0x61. The count goes up
// before the null check, so a call without data is counted too.
struct Scramble {
    static CriError flip(void* obj, uint8_t* data, int64_t size) {
        auto* calls = static_cast<int*>(obj);
        ++*calls;
        if (!data) return CRIERR_NG;
        for (int64_t i = 0; i < size; ++i) data[i] ^= 0xFF;
        return CRIERR_OK;
    }
};

TEST_F(CriFsTest, TheDecryptionCallbackRunsOnTheLoadedBytesOnceAndUserStringsAreReported) {
    std::string flipped = "abc";
    for (char& c : flipped) c = static_cast<char>(c ^ 0xFF);
    pack("s.cpk", {{"dir/s.bin", flipped, "scrambled"}, {"plain.bin", "xyz"}});
    bind("s.cpk", 0);
    criFs_ExecuteMain();
    CriFsBinderContentsFileInfo info{};
    ASSERT_EQ(criFsBinder_GetContentsFileInfo(binder, "dir/s.bin", &info), CRIERR_OK);
    EXPECT_STREQ(info.user_string, "scrambled");
    EXPECT_EQ(info.filesize, 3);
    // The same info is passed again, so a user string left over from the first entry would show in
    // the next check.
    ASSERT_EQ(criFsBinder_GetContentsFileInfo(binder, "plain.bin", &info), CRIERR_OK);
    EXPECT_STREQ(info.user_string, "");

    int calls = 0;
    std::string out(3, '\0');
    CriFsLoaderHn loader = nullptr;
    criFsLoader_Create(&loader);
    // The loader keeps the address of calls, so the counter has to outlive the loads that use it.
    criFsLoader_SetInplaceDecryptionCbFunc(loader, &Scramble::flip, &calls);
    criFsLoader_Load(loader, binder, "dir/s.bin", 0, 3, out.data(), 3);
    criFs_ExecuteMain();
    EXPECT_EQ(out, "abc");
    EXPECT_EQ(calls, 1);
    // One callback serves one load.
    criFsLoader_Load(loader, binder, "dir/s.bin", 0, 3, out.data(), 3);
    criFs_ExecuteMain();
    // No callback was set for the second load, so the stored bytes 0x9E 0x9D 0x9C arrive
    // unchanged.
    EXPECT_EQ(out, flipped);
    EXPECT_EQ(calls, 1);
    // A failing load still hands the callback its object (with no data).
    criFsLoader_SetInplaceDecryptionCbFunc(loader, &Scramble::flip, &calls);
    criFsLoader_Load(loader, binder, "absent.bin", 0, 3, out.data(), 3);
    criFs_ExecuteMain();
    CriFsLoaderStatus s;
    criFsLoader_GetStatus(loader, &s);
    EXPECT_EQ(s, CRIFSLOADER_STATUS_ERROR);
    // The count moves from 1 to 2 although flip returned CRIERR_NG for the null data.
    EXPECT_EQ(calls, 2);
    criFsLoader_Destroy(loader);
}

TEST_F(CriFsTest, ACallbackFailureFailsTheLoad) {
    pack("s.cpk", {{"s.bin", "abc", "u"}});
    bind("s.cpk", 0);
    criFs_ExecuteMain();
    CriFsLoaderHn loader = nullptr;
    criFsLoader_Create(&loader);
    // The file exists and could be read, so the error status can only come from the callback's
    // result.
    criFsLoader_SetInplaceDecryptionCbFunc(loader, [](void*, uint8_t*, int64_t) -> CriError { return CRIERR_NG; },
                                           nullptr);
    char out[3];
    criFsLoader_Load(loader, binder, "s.bin", 0, 3, out, 3);
    criFs_ExecuteMain();
    CriFsLoaderStatus s;
    criFsLoader_GetStatus(loader, &s);
    EXPECT_EQ(s, CRIFSLOADER_STATUS_ERROR);
    criFsLoader_Destroy(loader);
}

TEST_F(CriFsTest, AGroupLoadsItsFilesIntoOneBuffer) {
    pack("g.cpk", {{"a", "11", "", "grp"}, {"b", "2222", "", "other"}, {"c", "333", "", "grp"}});
    const CriFsBindId id = bind("g.cpk", 0);
    criFs_ExecuteMain();
    CriFsGroupLoaderHn group = nullptr;
    // The group is taken from one bind id and not from the binder, and the bind has completed in
    // the pump above.
    ASSERT_EQ(criFsGroupLoader_Create(id, "grp", "", &group), CRIERR_OK);
    int32_t count = 0;
    int64_t size = 0;
    criFsGroupLoader_GetNumberOfGroupFiles(group, &count);
    criFsGroupLoader_GetTotalGroupDataSize(group, &size);
    EXPECT_EQ(count, 2);
    // "11" and "333" give 2 + 3 = 5 bytes; "2222" belongs to another group and is left out.
    EXPECT_EQ(size, 5);
    std::vector<char> buffer(size);
    std::vector<CriFsGroupFileInfo> files(count);
    criFsGroupLoader_LoadBulk(group, buffer.data(), size, files.data(), count);
    criFs_ExecuteMain();
    CriFsLoaderStatus s;
    criFsGroupLoader_GetStatus(group, &s);
    ASSERT_EQ(s, CRIFSLOADER_STATUS_COMPLETE);
    EXPECT_STREQ(files[1].path, "c");
    // The buffer holds exactly the 5 data bytes with no room for terminators, so datasize must
    // bound the string.
    EXPECT_EQ(std::string(static_cast<char*>(files[1].dataptr), files[1].datasize), "333");
    criFsGroupLoader_Destroy(group);
}

// Each malformed table is refused with its reason, never read past.
TEST(CpkArchiveTable, RefusesMalformedTables) {
    CpkWriter writer;
    writer.add("a.txt", "hello", "u", "g");
    // A valid table is built and parsed first, so each refusal below comes from the one change
    // made to it.
    const std::vector<uint8_t> good = writer.build();
    std::vector<CpkEntry> entries;
    ASSERT_TRUE(CpkArchive::parseTable(good.data(), good.size(), good.size(), entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].path, "a.txt");
    EXPECT_EQ(entries[0].userString, "u");
    EXPECT_EQ(entries[0].group, "g");
    EXPECT_EQ(entries[0].size, 5u);

    // what labels a failure, and spoil damages a copy of the good table in place.
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
    };
    // Most cases overwrite bytes at fixed header positions. The "data beyond the file" index steps
    // back from the end over the 5 bytes of "hello" and 8 more, so it must change if the packed
    // content changes length.
    const std::vector<Case> cases = {
        {"bad magic", [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
        {"bad version", [](std::vector<uint8_t>& b) { b[4] = 2; }},
        {"count beyond the table", [](std::vector<uint8_t>& b) { b[8] = 200; }},
        {"table beyond the data", [](std::vector<uint8_t>& b) { b[12] = 0xFF; b[13] = 0xFF; }},
        {"text beyond the table", [](std::vector<uint8_t>& b) { b[16] = 0xFF; }},
        {"data beyond the file", [](std::vector<uint8_t>& b) { b[b.size() - 5 - 8] = 0xFF; }},
        {"short", [](std::vector<uint8_t>& b) { b.resize(10); }},
    };
    for (const Case& c : cases) {
        // Each case starts from a new copy, so damage does not add up.
        std::vector<uint8_t> bytes = good;
        c.spoil(bytes);
        std::string why;
        EXPECT_FALSE(CpkArchive::parseTable(bytes.data(), bytes.size(), bytes.size(), entries, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        // entries still holds the good entry when the first case runs, so that refusal has to
        // clear it.
        EXPECT_TRUE(entries.empty()) << c.what;
    }
}

// Found by the cpk_archive fuzz target: a table refused at its second entry
// handed back the first one with the refusal.
TEST(CpkArchiveTable, ATableRefusedPartWayLeavesNoEntries) {
    CpkWriter writer;
    writer.add("a.txt", "hello");
    writer.add("b.txt", "world");
    std::vector<uint8_t> bytes = writer.build();
    bytes.resize(bytes.size() - 1);  // the second file now ends past the archive
    // The list starts with a stale entry, so the refusal has to drop both the old content and the
    // first entry, which was still valid.
    std::vector<CpkEntry> entries = {CpkEntry{"stale", "", "", 0, 0}};
    std::string why;
    EXPECT_FALSE(CpkArchive::parseTable(bytes.data(), bytes.size(), bytes.size(), entries, &why));
    EXPECT_EQ(why, "entry data lies past the end of the file");
    EXPECT_TRUE(entries.empty());
}

}  // namespace
