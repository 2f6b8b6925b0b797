// A table file's records fed to a reader: the file decoded in chunks of
// whole lines, one bridge call each, reads as the lines read one by one
// always did, whatever the chunk size; a chunk the call refuses is read line
// by line, so a bad line still ends the reading where it lies with the
// records before it fed.
#include <gtest/gtest.h>

#include <algorithm>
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

std::vector<std::string> feed(const std::string& text, bool* ok, size_t chunkBytes = mst_text::kDecodeChunkBytes) {
    Reads reader;
    *ok = mst_text::feedRecords(reader, text, kKey, chunkBytes);
    return reader.reads;
}

// Chunks of one line, of a line and a piece, of a few lines, and the whole file.
const size_t kChunkSizes[] = {0, 1, 40, 100, 250, mst_text::kDecodeChunkBytes};

TEST(ChunkEnd, RunsOnToTheEndOfTheLineItStopsIn) {
    const struct {
        const char* text;
        size_t chunkBytes;
        size_t end;
    } cases[] = {
        {"ab\ncd\nef", 4, 6},      // stops inside "cd": after its line break
        {"ab\ncd\nef", 3, 3},      // stops just after a line break
        {"ab\ncd\nef", 7, 8},      // inside the last line, which has none
        {"ab\ncd\nef", 8, 8},      // the rest fits
        {"ab\ncd\nef", 20, 8},
        {"ab\ncd\nef", 0, 3},      // at least one line
        {"\n\nab\n", 1, 1},       // an empty line is a line
        {"", 4, 0},
    };
    for (const auto& c : cases) {
        const std::string text = c.text;
        const char* end = mst_text::chunkEnd(text.data(), text.data() + text.size(), c.chunkBytes);
        EXPECT_EQ(static_cast<size_t>(end - text.data()), c.end) << c.text << " / " << c.chunkBytes;
    }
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

// The text of the chunk tests, and what it reads as.
std::string mixedText() {
    const std::string a = codec::encodeText("{\"id\":\"1\",\"name\":\"\xE7\x82\x8E\"}", kKey);
    const std::string b = codec::encodeText("[{\"id\":\"2\"},{\"id\":\"3\"}]", kKey);
    // Lines whose plain text the joined decode cannot carry: the chunk that
    // holds one is read line by line.
    const std::string empty = codec::encodeText("", kKey);
    const std::string broken = codec::encodeText("{\"id\":\n\"4\"}", kKey);
    const std::string c = codec::encodeText("not json", kKey);
    // Empty lines, and a last line without a line break.
    return a + "\n\n" + b + "\n" + empty + "\n\n" + broken + "\n" + c + "\n" + a + "\n" + b;
}
const std::vector<std::string> kMixedReads{"start",  "0:id=1", "0:name=\xE7\x82\x8E", "0:id=2",
                                           "1:id=3", "3:id=4", "5:id=1",             "5:name=\xE7\x82\x8E",
                                           "0:id=2", "1:id=3", "finish"};

TEST_F(FeedRecords, TextHandedInPiecesReadsAsTheWholeText) {
    const std::string text = mixedText();
    for (size_t chunkBytes : kChunkSizes) {
        for (size_t piece : {size_t{1}, size_t{7}, size_t{50}, size_t{130}, text.size()}) {
            Reads reader;
            mst_text::RecordFeed feed(reader, kKey, chunkBytes);
            EXPECT_FALSE(feed.started());
            bool ok = true;
            for (size_t at = 0; at < text.size(); at += piece) {
                ok = ok && feed.add(text.data() + at, std::min(piece, text.size() - at));
            }
            EXPECT_TRUE(ok && feed.finish()) << chunkBytes << " / " << piece;
            EXPECT_EQ(reader.reads, kMixedReads) << chunkBytes << " / " << piece;
        }
    }
}

TEST_F(FeedRecords, AFeedThatEndedTakesNoMore) {
    const std::string one = codec::encodeText("{\"id\":\"1\"}", kKey);
    const std::string bad = codec::encodeText("{\"id\":\"9\"}", "OtherKey");
    const std::string text = one + "\n" + bad + "\n";
    Reads reader;
    mst_text::RecordFeed feed(reader, kKey, 0);
    EXPECT_FALSE(feed.add(text.data(), text.size()));
    EXPECT_FALSE(feed.add(one.data(), one.size()));
    EXPECT_FALSE(feed.finish());
    EXPECT_EQ(reader.reads, (std::vector<std::string>{"start", "0:id=1"}));
    // Nothing handed in still starts and finishes the reading, as an empty text does.
    Reads none;
    mst_text::RecordFeed empty(none, kKey);
    EXPECT_TRUE(empty.finish());
    EXPECT_TRUE(empty.started());
    EXPECT_EQ(none.reads, (std::vector<std::string>{"start", "finish"}));
}

TEST_F(FeedRecords, EveryChunkSizeReadsAsTheLinesOneByOne) {
    const std::string text = mixedText();
    const std::vector<std::string>& expected = kMixedReads;
    for (size_t chunkBytes : kChunkSizes) {
        bool ok = false;
        EXPECT_EQ(feed(text, &ok, chunkBytes), expected) << chunkBytes;
        EXPECT_TRUE(ok) << chunkBytes;
    }
}

TEST_F(FeedRecords, ABadLineInAnyChunkEndsTheReadingWhereItLies) {
    const std::string one = codec::encodeText("{\"id\":\"1\"}", kKey);
    const std::string two = codec::encodeText("{\"id\":\"2\"}", kKey);
    const std::string bad = codec::encodeText("{\"id\":\"9\"}", "OtherKey");
    const std::string text = one + "\n" + two + "\n" + one + "\n" + bad + "\n" + two + "\n";
    for (size_t chunkBytes : kChunkSizes) {
        bool ok = true;
        EXPECT_EQ(feed(text, &ok, chunkBytes), (std::vector<std::string>{"start", "0:id=1", "1:id=2", "2:id=1"}))
            << chunkBytes;
        EXPECT_FALSE(ok) << chunkBytes;
    }
}

}  // namespace
