/*
 * Packs archives from text manifests and reads them back two ways: through FileManager, as the
 * game does, and through cri::CpkArchive, which shows the flags stored with each entry. Broken
 * manifests must be refused with an error that names the line. A table of small texts then pins
 * how csv_to_lines cuts lines. The packing tests write into the fixture's own resource folder,
 * while the source manifest comes from the test tree.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "Cri/CpkManifest.h"
#include "CriWorld.h"
#include "lib/cri/CriFileLoader.h"
#include "lib/cri/FilePath.h"
#include "common/CommonUtils.h"

namespace {

class ManifestTest : public critest::CriWorldFixture {
protected:
    // Without TV2_TEST_SOURCE_DIR the path is relative, so the tests must then run from the folder
    // that holds "tests".
    static std::string fixture(const std::string& name) {
        const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
        return std::string(root ? root : "tests") + "/fixtures/cri/" + name;
    }
};

// The fixture archive, packed from its readable manifest the way tv2pack
// packs it, binds and reads back its plain, scrambled and grouped entries.
TEST_F(ManifestTest, TheFixtureManifestPacksAnArchiveTheGameReads) {
    std::string error;
    ASSERT_TRUE(cri::packManifest(fixture("common.manifest"), world.resource("common.cpk"),
                                  [](uint8_t* data, size_t size, const std::string& name) {
                                      // The packer knows nothing of scrambling and leaves it to
                                      // this callback. The entry's name goes in as well because
                                      // the key is made from it, so an entry read under another
                                      // name would not come back right.
                                      scrambleBuffer(data, static_cast<int64_t>(size), name);
                                  },
                                  &error))
        << error;
    FileManager::shared()->initialize();
    EXPECT_EQ(FileManager::shared()->loadStringFromCpk("text/hello.txt"), "hello from the archive\n");
    // This reader cuts at line feeds only and keeps the carriage return; loadCsvLines below strips
    // it from the same file.
    EXPECT_EQ(FileManager::shared()->getCsvListFromCpk("mst/table.csv"),
              (std::vector<std::string>{"id,name\r", "1,Mira\r", "2,Ilka\r"}));
    EXPECT_EQ(CommonUtils::loadCsvLines("archive://mst/table.csv"),
              (std::vector<std::string>{"id,name", "1,Mira", "2,Ilka"}));
    auto archive = cri::CpkArchive::open(world.resource("common.cpk"));
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->find("mst/table.csv")->userString, "scramble");
    EXPECT_EQ(archive->find("battle/a.txt")->group, "battle");
}

TEST_F(ManifestTest, ABadManifestLineIsReportedWithItsNumber) {
    ASSERT_TRUE(tv2test::writeFile(world.resource("bad.manifest"), std::string("# c\nonly-one-field\n")));
    std::string error;
    EXPECT_FALSE(cri::packManifest(world.resource("bad.manifest"), world.resource("x.cpk"), nullptr, &error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    ASSERT_TRUE(tv2test::writeFile(world.resource("missing.manifest"), std::string("a\tno-such-file\n")));
    EXPECT_FALSE(cri::packManifest(world.resource("missing.manifest"), world.resource("x.cpk"), nullptr, &error));
    ASSERT_TRUE(tv2test::writeFile(world.resource("data.txt"), std::string("d")));
    ASSERT_TRUE(tv2test::writeFile(world.resource("twice.manifest"), std::string("a\tdata.txt\nb\tdata.txt\na\tdata.txt\n")));
    EXPECT_FALSE(cri::packManifest(world.resource("twice.manifest"), world.resource("x.cpk"), nullptr, &error));
    EXPECT_NE(error.find("line 3: a is already packed by line 1"), std::string::npos) << error;
}

TEST(CsvToLines, LinesLoseTheirLineFeedAndTrailingCarriageReturn) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // A final line feed opens no extra line, but an empty line between two others is kept. Just
    // one carriage return is taken off the end, and only there: "x\ry\r\r\n" must lose its last
    // one and, by the expected value, the one before it, while the one inside stays.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"x\ry\r\r\n", {"x\ry"}},
    };
    for (const Case& c : cases) EXPECT_EQ(_drv::csv_to_lines(c.text, std::strlen(c.text)), c.lines) << c.text;
}

}  // namespace
