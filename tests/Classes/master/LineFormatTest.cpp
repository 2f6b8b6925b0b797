#include <string>
#include <vector>

#include "MasterFixture.h"

namespace {

// A table of the line format (the resource table's road): it reads each
// line's members itself and can keep a binary cache of them.
class LineTable : public MstDataLoader {
public:
    std::string getMstName() const override { return "F_LINE_TEST_MST"; }
    std::string getMstFileName() const override { return "LnTest01"; }
    std::string getMstFileKey() const override { return "LnKey001"; }
    void parseObject(const picojson::object& members) override {
        auto it = members.find("nm");
        names.push_back(it == members.end() ? "" : it->second.to_str());
    }
    int parseMstLine(const std::string& line, size_t offset) override {
        offsets.push_back(offset);
        return MstDataLoader::parseMstLine(line, offset);
    }
    void onLoadStart() override {
        ++starts;
        names.clear();
    }
    void onLoadFinished() override { ++finishes; }
    bool isUseMstCache() const override { return useCache; }
    bool readMstCacheBody(MstCacheReader& reader) override {
        ++cacheReads;
        int32_t count = 0;
        if (!reader.readInt32(&count)) return false;
        for (int32_t i = 0; i < count; ++i) {
            std::string text;
            if (!reader.readText(&text)) return false;
            names.push_back(text);
        }
        return true;
    }
    void writeMstCacheBody(MstCacheWriter& writer) override {
        writer.writeInt32(static_cast<int32_t>(names.size()));
        for (const auto& n : names) writer.writeText(n);
    }

    std::vector<std::string> names;
    std::vector<size_t> offsets;
    int starts = 0;
    int finishes = 0;
    int cacheReads = 0;
    bool useCache = false;
};

class MasterLineFormat : public MasterFixture {
protected:
    void write(const std::string& plain, int version = 0) {
        writeEncoded(mst_files::makeVersionedMstFileName("LnTest01", version), plain, "LnKey001");
    }
    std::string cacheBytes() const { return engine::FileUtils::getInstance()->getStringFromFile(dir() + "LnTest01.i"); }
    LineTable table;
};

TEST_F(MasterLineFormat, ReadsEachObjectWithItsByteOffset) {
    const std::string a = "{\"nm\":\"a\"}";
    const std::string b = "{\"nm\":\"b\"}";
    const std::string text = mstfixture::encodeText("\n" + a + "\n\n" + b, "LnKey001");
    writeRaw("LnTest01.dat", text);
    EXPECT_EQ(table.loadMst(), 0);
    EXPECT_EQ(table.names, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(table.offsets.size(), 2u);
    const size_t second = text.find('\n', 1) + 2;  // past the first record and the blank line
    EXPECT_EQ(table.offsets[0], 1u);
    EXPECT_EQ(table.offsets[1], second);
    EXPECT_EQ(text[table.offsets[1] - 1], '\n');
    EXPECT_EQ(table.finishes, 1);
}

TEST_F(MasterLineFormat, ALineThatIsNotAWholeObjectFailsAndDeletesTheFile) {
    for (const char* bad : {"[{\"nm\":\"x\"}]", "{\"nm\":\"cut", "\"text\"", "!raw undecodable"}) {
        SCOPED_TRACE(bad);
        table.finishes = 0;
        write(std::string("{\"nm\":\"a\"}\n") + bad + "\n{\"nm\":\"c\"}", 5);
        VersionInfoList::shared()->addObject("F_LINE_TEST_MST", "LnTest01", 5);
        EXPECT_EQ(table.loadMst(), 2);
        EXPECT_EQ(table.names, std::vector<std::string>{"a"});  // what came before the bad line
        EXPECT_EQ(table.finishes, 0);
        EXPECT_FALSE(exists("Ver5_LnTest01.dat"));
        EXPECT_EQ(table.loadMst(), 1);
    }
}

TEST_F(MasterLineFormat, AMissingOrEmptyFileIsCodeOne) {
    EXPECT_EQ(table.loadMst(), 1);
    writeRaw("LnTest01.dat", "");
    EXPECT_EQ(table.loadMst(), 1);
    EXPECT_EQ(table.starts, 0);
}

TEST_F(MasterLineFormat, TheCacheIsWrittenAndReadBackInsteadOfTheText) {
    table.useCache = true;
    VersionInfoList::shared()->addObject("F_LINE_TEST_MST", "LnTest01", 9);
    write("{\"nm\":\"one\"}\n{\"nm\":\"two\"}", 9);
    ASSERT_EQ(table.loadMst(), 0);
    const std::string bytes = cacheBytes();
    ASSERT_EQ(bytes.size(), 4u + 4u + 4u + (2u + 3u) * 2u + 4u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x00\x00\xBE\xFF", 4));
    EXPECT_EQ(bytes.substr(4, 4), std::string("\x09\x00\x00\x00", 4));
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\xBE\xFF\x00\x00", 4));

    // A changed text file is not read while the cache matches the version.
    write("{\"nm\":\"other\"}", 9);
    table.offsets.clear();
    ASSERT_EQ(table.loadMst(), 0);
    EXPECT_EQ(table.names, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(table.offsets.empty());

    // A new version makes the cache stale: it is dropped and the text read.
    VersionInfoList::shared()->getObject("F_LINE_TEST_MST")->setVersion(10);
    write("{\"nm\":\"ten\"}", 10);
    ASSERT_EQ(table.loadMst(), 0);
    EXPECT_EQ(table.names, std::vector<std::string>{"ten"});
    EXPECT_EQ(cacheBytes().substr(4, 4), std::string("\x0A\x00\x00\x00", 4));
}

TEST_F(MasterLineFormat, ADamagedCacheFallsBackToTheText) {
    table.useCache = true;
    write("{\"nm\":\"one\"}");
    ASSERT_EQ(table.loadMst(), 0);
    std::string bytes = cacheBytes();
    for (size_t at : {size_t(0), bytes.size() - 1, size_t(9)}) {
        SCOPED_TRACE(at);
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        writeRaw("LnTest01.i", damaged);
        table.offsets.clear();
        ASSERT_EQ(table.loadMst(), 0);
        EXPECT_EQ(table.names, std::vector<std::string>{"one"});
        EXPECT_EQ(table.offsets.size(), 1u);  // read from the text
        EXPECT_EQ(cacheBytes(), bytes);       // and cached anew
    }
}

TEST_F(MasterLineFormat, ATextTooLongForTheCacheLengthIsNotCached) {
    table.useCache = true;
    const std::string longest(65535, 'x');
    write("{\"nm\":\"" + longest + "\"}");
    ASSERT_EQ(table.loadMst(), 0);
    ASSERT_TRUE(exists("LnTest01.i"));
    table.names.clear();
    ASSERT_EQ(table.loadMst(), 0);
    ASSERT_EQ(table.cacheReads, 1);
    EXPECT_EQ(table.names, std::vector<std::string>{longest});

    // One byte more no longer fits 16 bits: no cache is written, and every
    // later load reads the text.
    const std::string tooLong(65536, 'y');
    write("{\"nm\":\"" + tooLong + "\"}\n{\"nm\":\"z\"}");
    engine::FileUtils::getInstance()->removeFile(dir() + "LnTest01.i");
    ASSERT_EQ(table.loadMst(), 0);
    EXPECT_FALSE(exists("LnTest01.i"));
    for (int i = 0; i < 2; ++i) {
        table.names.clear();
        ASSERT_EQ(table.loadMst(), 0);
        EXPECT_EQ(table.names, (std::vector<std::string>{tooLong, "z"}));
    }
    EXPECT_EQ(table.cacheReads, 1);
}

TEST_F(MasterLineFormat, NoCacheIsTouchedByATableThatDoesNotUseIt) {
    write("{\"nm\":\"one\"}");
    ASSERT_EQ(table.loadMst(), 0);
    EXPECT_FALSE(exists("LnTest01.i"));
}

}  // namespace
