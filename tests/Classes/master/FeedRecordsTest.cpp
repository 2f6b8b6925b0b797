// A table file's records fed to a reader: the whole file decoded in one
// bridge call reads as the lines read one by one always did, and a file the
// call refuses is read line by line, so a bad line still ends the reading
// where it lies with the records before it fed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Codec/TextCodec.h"
#include "MasterFixture.h"
#include "common/ResponseData.h"
#include "master/MstText.h"

namespace {

const char kKey[] = "FeedKey1";

class Reads : public ResponseData {
public:
    int readParam(int index, int, const std::string& key, const std::string& value, bool) override {
        reads.push_back(std::to_string(index) + ":" + key + "=" + value);
        return 1;
    }
    void onReadStarted() override {
        ResponseData::onReadStarted();
        reads.push_back("start");
    }
    void onReadFinished() override {
        ResponseData::onReadFinished();
        reads.push_back("finish");
    }
    std::vector<std::string> reads;
};

class FeedRecords : public MasterFixture {};

std::vector<std::string> feed(const std::string& text, bool* ok) {
    Reads reader;
    *ok = mst_text::feedRecords(reader, text, kKey);
    return reader.reads;
}

TEST_F(FeedRecords, AWholeFileReadsAsItsLinesOneByOne) {
    const std::string a = codec::encodeText("{\"id\":\"1\",\"name\":\"\xE7\x82\x8E\"}", kKey);
    const std::string b = codec::encodeText("[{\"id\":\"2\"},{\"id\":\"3\"}]", kKey);
    const std::string c = codec::encodeText("not json", kKey);
    bool ok = false;
    // Empty lines are passed over and take no record index.
    const std::vector<std::string> reads = feed(a + "\n\n" + b + "\n" + c + "\n", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(reads, (std::vector<std::string>{"start", "0:id=1", "0:name=\xE7\x82\x8E", "0:id=2", "1:id=3", "finish"}));
}

TEST_F(FeedRecords, ABadLineEndsTheReadingWithTheRecordsBeforeItFed) {
    const std::string good = codec::encodeText("{\"id\":\"1\"}", kKey);
    const struct {
        const char* what;
        std::string bad;
    } cases[] = {{"another key", codec::encodeText("{\"id\":\"2\"}", "OtherKey")}, {"no Base64", "not base64!"}};
    for (const auto& c : cases) {
        bool ok = true;
        const std::vector<std::string> reads = feed(good + "\n" + c.bad + "\n" + good + "\n", &ok);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_EQ(reads, (std::vector<std::string>{"start", "0:id=1"})) << c.what;
    }
    // A line whose plain text holds a line break is one record, as before.
    bool ok = false;
    const std::vector<std::string> reads = feed(codec::encodeText("{\"id\":\n\"4\"}", kKey), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(reads, (std::vector<std::string>{"start", "0:id=4", "finish"}));
}

}  // namespace
