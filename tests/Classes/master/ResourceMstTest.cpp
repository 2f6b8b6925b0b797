/*
 * Tests the resource table and the parts fed by it: loading lines into records and name groups,
 * reading the same rows from a server reply, the local file helpers that take names from the
 * table, and the login check that decides which files to download. The table, the version list and
 * the download list are shared singletons: the check reads the table and the version list, and the
 * finishing step saves the parent version and empties the version and download lists. Most cases
 * first write an encoded file under the table's fixed name, then load it.
 */
#include <unistd.h>

#include <string>
#include <vector>

#include "MasterFixture.h"
#include "constants/SaveKeys.h"
#include "master/ResourceMst.h"
#include "master/ResourceVersionMstList.h"
#include "player/LocalSaveData.h"
#include "common/CommonUtils.h"
#include "common/SaveUtils.h"

namespace {

// The tests encode their files with this key and the list decodes them with its own, so the two
// must be equal for any load here to succeed. TheKeyIsTheSettingsRow fails first if they drift
// apart.
const char kFileKey[] = "Rs6Lk3Vd";

// The resource table over the fixture file (tests/fixtures/master/full/
// resource_mst.src.jsonl) and small tables written at run time.
class ResourceTable : public MasterFixture {
protected:
    static ResourceMstList* list() { return ResourceMstList::shared(); }

    // The fixture's lines under the table's unversioned name.
    void installFixture() {
        // A failed ASSERT leaves only this helper, not the test that called it, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        mstfixture::Source source;
        std::string error;
        ASSERT_TRUE(mstfixture::readSource(mstfixture::fixtureDir("full") + "/resource_mst.src.jsonl", &source,
                                           &error))
            << error;
        // The file is written under a fixed name just below, so a fixture that carried another id
        // would test the wrong table.
        ASSERT_EQ(source.fileId, "hdt2N6mr");
        writeRaw("hdt2N6mr.dat", mstfixture::encodeLines(source.lines, kFileKey));
    }
    void writeTable(const std::string& plainLines) { writeEncoded("hdt2N6mr.dat", plainLines, kFileKey); }
    static std::vector<int> ids() {
        std::vector<int> out;
        for (const ResourceMst* r : list()->records()) out.push_back(r->getResourceId());
        return out;
    }
    static void addVersion(int id, int version, const std::string& md5, int size) {
        ResourceVersionMstList::shared()->addObject(new ResourceVersionMst(id, version, md5, size));
    }
};

TEST_F(ResourceTable, TheKeyIsTheSettingsRow) { EXPECT_EQ(list()->getMstFileKey(), kFileKey); }

TEST_F(ResourceTable, LinesFillRecordsAndGroupsInFileOrder) {
    ASSERT_NO_FATAL_FAILURE(installFixture());
    ASSERT_EQ(list()->loadMst(), MstDataLoader::kLoaded);
    EXPECT_EQ(ids(), (std::vector<int>{101, 102, 103, 104, 105}));
    const ResourceMst* first = list()->getObjectAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getResourceType(), 1);
    EXPECT_EQ(first->getFileName(), "common_a.cpk");
    EXPECT_EQ(first->getPath(), "cpk/");
    // Two lines of one bind group: one list, both ids, file order.
    EXPECT_EQ(list()->getBindGroupIdList("common"), (std::vector<int>{101, 103}));
    // Empty and missing group names make no entry, but the records are there.
    EXPECT_EQ(list()->getBindGroupCount(), 2u);  // "common" and "unit_face"
    EXPECT_EQ(list()->getDownloadGroupIdList("login"), (std::vector<int>{101, 102}));
    EXPECT_EQ(list()->getDownloadGroupCount(), 1u);
    EXPECT_TRUE(list()->getBindGroupIdList("").empty());
    EXPECT_TRUE(list()->getBindGroupIdList("no_such_group").empty());
    EXPECT_TRUE(list()->getDownloadGroupIdList("no_such_group").empty());
    // The line format reads the path from "bF24omZY" only.
    EXPECT_EQ(list()->getObjectAtResourceID(105)->getPath(), "");
    EXPECT_EQ(list()->getObjectAtResourceID(999), nullptr);
    // Five records have the positions 0 to 4, so 5 is the first one past the end and must give
    // null.
    EXPECT_EQ(list()->getObjectAtIndex(5), nullptr);
}

TEST_F(ResourceTable, ASecondLoadOfTheSameFileLeavesTheSameCounts) {
    ASSERT_NO_FATAL_FAILURE(installFixture());
    ASSERT_EQ(list()->loadMst(), MstDataLoader::kLoaded);
    // The second load has to empty the records and both group maps first. If it only appended,
    // there would be 10 records and "common" would read 101, 103, 101, 103.
    ASSERT_EQ(list()->loadMst(), MstDataLoader::kLoaded);
    EXPECT_EQ(list()->getCount(), 5);
    EXPECT_EQ(list()->getBindGroupIdList("common"), (std::vector<int>{101, 103}));
    EXPECT_EQ(list()->getDownloadGroupIdList("login"), (std::vector<int>{101, 102}));
    EXPECT_EQ(list()->getBindGroupCount(), 2u);
}

TEST_F(ResourceTable, MissingMembersReadZeroAndEmpty) {
    // The first line has neither an id nor a type, so both read 0. In the second the id is the
    // text "7x", which reads as 7 from its leading digits, and the type 2.0 reads as 2.
    writeTable("{\"wKo1k2SA\":\"a.png\"}\n{\"02eYbcSD\":\"7x\",\"7Iy69nVz\":2.0}");
    ASSERT_EQ(list()->loadMst(), MstDataLoader::kLoaded);
    ASSERT_EQ(list()->getCount(), 2);
    EXPECT_EQ(list()->getObjectAtIndex(0)->getResourceId(), 0);
    EXPECT_EQ(list()->getObjectAtIndex(0)->getResourceType(), 0);
    EXPECT_EQ(list()->getObjectAtIndex(1)->getResourceId(), 7);
    EXPECT_EQ(list()->getObjectAtIndex(1)->getResourceType(), 2);
    EXPECT_EQ(list()->getObjectAtIndex(1)->getFileName(), "");
}

TEST_F(ResourceTable, LoadResultsFollowTheLoaderCodes) {
    EXPECT_EQ(list()->loadMst(), MstDataLoader::kMissing);
    // The first line is valid and the second is not: one bad line fails the whole file, and the
    // file is deleted.
    writeTable("{\"02eYbcSD\":\"1\"}\n[1,2]x");
    EXPECT_EQ(list()->loadMst(), MstDataLoader::kBadContent);
    EXPECT_FALSE(exists("hdt2N6mr.dat"));
}

TEST_F(ResourceTable, ImageNameIsTheLastPieceOfTheFileName) {
    ASSERT_NO_FATAL_FAILURE(installFixture());
    ASSERT_EQ(list()->loadMst(), MstDataLoader::kLoaded);
    // The id arrives as text and its leading digits count, so "104abc" finds record 104. "999" and
    // "x" match no record and give an empty name rather than an error.
    const std::pair<const char*, const char*> cases[] = {
        {"104", "face_104.png"}, {"104abc", "face_104.png"}, {"101", "common_a.cpk"}, {"999", ""}, {"x", ""}};
    for (const auto& [idText, name] : cases) EXPECT_EQ(list()->getResourceImgName(idText), name) << idText;
}

TEST_F(ResourceTable, TheReplyReaderReadsItsOwnPathKeyAndEmptiesFirst) {
    ASSERT_NO_FATAL_FAILURE(installFixture());
    ASSERT_EQ(list()->loadMst(), MstDataLoader::kLoaded);
    BaseResponse* reader = list()->createParser();
    picojson::value group;
    // picojson::parse returns its error message, so an empty string means success.
    ASSERT_TRUE(picojson::parse(group, "[{\"02eYbcSD\":5,\"ZwstRU92\":\"p/\",\"wKo1k2SA\":\"f.bin\"}]").empty());
    // Five records are loaded at this point and the reply holds one. A count of 1 afterwards shows
    // that the reader replaces the table's contents and does not add to them.
    EXPECT_TRUE(reader->parse(group));
    // createParser() returns an object the caller must release; here no loader takes it over, so
    // the test does it.
    reader->release();
    ASSERT_EQ(list()->getCount(), 1);
    EXPECT_EQ(list()->getObjectAtIndex(0)->getPath(), "p/");
    EXPECT_EQ(list()->getObjectAtIndex(0)->getResourceId(), 5);
}

// --- names from the table reach the file helpers -------------------------------

TEST_F(ResourceTable, InnerSlashesAreFilesAndClimbingNamesAreRefused) {
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(dir() + "unit"));
    writeRaw("unit/face_104.png", "png");
    writeRaw("top.bin", "x");
    EXPECT_TRUE(mst_files::existsLocalFile("unit/face_104.png"));
    EXPECT_TRUE(CommonUtils::existsLocalFile("unit/face_104.png"));
    // A file outside the directory, reached by "..", is never seen nor removed.
    const std::string outsideName = "outside_" + std::to_string(::getpid()) + ".bin";
    const std::string outside = dir() + "../" + outsideName;
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("keep", outside));
    // The first ".." leaves "unit" and the second leaves the directory itself, so this reaches the
    // same file as "../" plus the name. A check of the first piece alone would miss it.
    const std::string climbing = "unit/../../" + outsideName;
    // This names a file that does exist inside the directory, so it is refused for being an
    // absolute path and not for where it leads.
    const std::string absolute = dir() + "top.bin";
    for (const std::string& name : {climbing, std::string("../") + outsideName, absolute, std::string()}) {
        EXPECT_FALSE(mst_files::existsLocalFile(name)) << name;
        // The call reports nothing here; that it removed nothing is checked after the loop, when
        // both files must still exist.
        mst_files::removeLocalFile(name);
        std::string text;
        EXPECT_FALSE(mst_files::readLocalFile(name, &text)) << name;
    }
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(outside));
    EXPECT_TRUE(exists("top.bin"));
    mst_files::removeLocalFile("unit/face_104.png");
    EXPECT_FALSE(exists("unit/face_104.png"));
    // Removed through the engine directly, because removeLocalFile refuses a path outside the
    // directory.
    engine::FileUtils::getInstance()->removeFile(outside);
}

// --- the login resource check ----------------------------------------------------

TEST_F(ResourceTable, TheCheckQueuesVersionedAndMissingFilesWithTheirChecksums) {
    writeTable(
        "{\"02eYbcSD\":1,\"wKo1k2SA\":\"have.cpk\",\"bF24omZY\":\"cpk/\"}\n"       // local, no version: skipped
        "{\"02eYbcSD\":2,\"wKo1k2SA\":\"have_new.cpk\",\"bF24omZY\":\"cpk/\"}\n"   // local, new version: queued
        "{\"02eYbcSD\":3,\"wKo1k2SA\":\"missing.png\",\"bF24omZY\":\"img/\"}\n"    // absent: queued
        "{\"02eYbcSD\":4,\"wKo1k2SA\":\"empty.png\",\"bF24omZY\":\"img/\"}\n"      // empty file: queued
        "{\"02eYbcSD\":5,\"wKo1k2SA\":\"unit/face.png\",\"bF24omZY\":\"img/\"}\n"  // in a sub-directory, local
        "{\"02eYbcSD\":6,\"wKo1k2SA\":\"../evil.png\",\"bF24omZY\":\"img/\"}\n"    // refused
        "{\"02eYbcSD\":7,\"wKo1k2SA\":\"/etc/passwd\",\"bF24omZY\":\"img/\"}");    // refused
    ASSERT_EQ(list()->loadMst(), MstDataLoader::kLoaded);
    writeRaw("have.cpk", "old");
    writeRaw("have_new.cpk", "old");
    // The file exists but has no bytes, and the check treats it like an absent one.
    writeRaw("empty.png", "");
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(dir() + "unit"));
    writeRaw("unit/face.png", "png");
    addVersion(2, 8, "md5-two", 1234);
    // With a version record, row 6 would be queued like row 2 if its name were accepted, so its
    // absence from the result shows that the name check outranks the version. Row 7 has no version
    // and would otherwise count as missing.
    addVersion(6, 3, "md5-evil", 9);

    const std::vector<resource_check::InstallEntry> entries = resource_check::collectInstallEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].resourceId, 2);
    // The source is "resource/", then the row's path "cpk/", then the file name, while the target
    // is the file name alone.
    EXPECT_EQ(entries[0].source, "resource/cpk/have_new.cpk");
    EXPECT_EQ(entries[0].target, "have_new.cpk");
    EXPECT_EQ(entries[0].md5, "md5-two");
    EXPECT_EQ(entries[0].fileSize, 1234);
    EXPECT_EQ(entries[1].resourceId, 3);
    EXPECT_EQ(entries[1].source, "resource/img/missing.png");
    // Row 3 is queued only because its file is absent. It has no version record to take a checksum
    // or size from, so they stay empty and 0.
    EXPECT_EQ(entries[1].md5, "");
    EXPECT_EQ(entries[1].fileSize, 0);
    EXPECT_EQ(entries[2].resourceId, 4);
}

TEST_F(ResourceTable, TheFinishSavesTheParentVersionAndEmptiesBothLists) {
    ResourceVersionMstList::shared()->setParentResourceVersion(57);
    addVersion(2, 8, "", 1);
    // Both lists get an entry first, so that their being empty after the finish means something.
    ASSERT_TRUE(DownloadResourceList::shared()->addResource(2, 8, "", 1));
    resource_check::finishInstall();
    EXPECT_EQ(SaveUtils::loadUserDefaults(SAVE_KEY_PARENT_RESOURCE_VERSION), "57");
    EXPECT_EQ(ResourceVersionMstList::shared()->getCount(), 0);
    EXPECT_EQ(DownloadResourceList::shared()->getCount(), 0);
    // Emptying the version list drops its records but keeps the parent version.
    EXPECT_EQ(ResourceVersionMstList::shared()->getParentResourceVersion(), 57);
}

// --- the small holders ------------------------------------------------------------

TEST_F(ResourceTable, DownloadListKeepsOneRecordPerIdAndRefusesTheSameVersion) {
    DownloadResourceList* downloads = DownloadResourceList::shared();
    EXPECT_FALSE(downloads->isDonwloadResource());
    EXPECT_TRUE(downloads->addResource(9, 1, "a", 10));
    EXPECT_TRUE(downloads->addResource(3, 1, "b", 20));
    // The same id with the same version is refused outright: the new checksum and size are ignored
    // and "a" stays. With version 2 below, the record is replaced, so the count remains 2.
    EXPECT_FALSE(downloads->addResource(9, 1, "changed", 99));
    EXPECT_EQ(downloads->getObjectAtResourceId(9)->getMD5(), "a");
    EXPECT_TRUE(downloads->addResource(9, 2, "c", 30));
    EXPECT_EQ(downloads->getCount(), 2);
    EXPECT_EQ(downloads->getObjectAtResourceId(9)->getVersion(), 2);
    EXPECT_EQ(downloads->getObjectAtResourceId(9)->getFileSize(), 30);
    // Id 3 comes first although id 9 was added before it, so callers must not take the position
    // for the order of the first additions.
    EXPECT_EQ(downloads->getObjectAtIndex(0)->getResourceId(), 3);
    EXPECT_EQ(downloads->getObjectAtIndex(2), nullptr);
    EXPECT_EQ(downloads->getObjectAtResourceId(4), nullptr);
    EXPECT_TRUE(downloads->isDonwloadResource());
    downloads->removeAllObjects();
    EXPECT_FALSE(downloads->isDonwloadResource());
}

TEST_F(ResourceTable, CheckListHoldsEachIdOnceAndSendsNoGroup) {
    ResourceVersionCheckList* check = ResourceVersionCheckList::shared();
    check->addResourceId(4);
    check->addResourceId(2);
    check->addResourceId(4);
    EXPECT_EQ(check->getResourceIds(), (std::vector<int>{4, 2}));
    // Even with ids in the list there is no group to send: the result is null, not an empty group.
    EXPECT_EQ(check->toJsonGroup(), nullptr);
    check->clearResourceId();
    EXPECT_TRUE(check->getResourceIds().empty());
}

TEST_F(ResourceTable, VersionRecordsAreFoundByTheirFirstId) {
    addVersion(5, 1, "first", 1);
    // Unlike the download list, this one accepts a second record with the same id. A lookup by id
    // stops at the first, so the second can be reached only by its position.
    addVersion(5, 2, "second", 2);
    EXPECT_EQ(ResourceVersionMstList::shared()->getObjectAtResourceID(5)->getMD5(), "first");
    EXPECT_EQ(ResourceVersionMstList::shared()->getObjectAtIndex(1)->getVersion(), 2);
    EXPECT_EQ(ResourceVersionMstList::shared()->getObjectAtResourceID(6), nullptr);
}

}  // namespace
