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
#include "common/ProtocolBridge.h"
#include "common/ResponseData.h"
#include "master/MstTable.h"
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

// A reader that says, for each member, whether the reading lent it the text
// itself, and takes what it is lent.
class Takes : public ResponseData {
public:
    int readParam(int, int, const std::string& key, const std::string& value, bool) override {
        std::string* text = takeText(value);
        reads.push_back(key + (text ? " lent " : " copied ") + value);
        if (text) kept.push_back(std::move(*text));
        return 1;
    }
    std::vector<std::string> reads;
    std::vector<std::string> kept;
};

TEST_F(FeedRecords, AParsedLineLendsItsStringValuesToTheReader) {
    const std::string a = codec::encodeText("{\"id\":\"1\",\"n\":5,\"name\":\"\xE7\x82\x8E\"}", kKey);
    const std::string b = codec::encodeText("[{\"id\":\"2\"},{\"id\":\"3\"}]", kKey);
    const std::vector<std::string> lent{"id lent 1", "n copied 5.000000", "name lent \xE7\x82\x8E", "id lent 2",
                                        "id lent 3"};
    // A file's lines, decoded in chunks or one by one, and plain lines.
    for (size_t chunkBytes : kChunkSizes) {
        Takes reader;
        EXPECT_TRUE(mst_text::feedRecords(reader, a + "\n" + b + "\n", kKey, chunkBytes)) << chunkBytes;
        EXPECT_EQ(reader.reads, lent) << chunkBytes;
        EXPECT_EQ(reader.kept, (std::vector<std::string>{"1", "\xE7\x82\x8E", "2", "3"})) << chunkBytes;
    }
    Takes plain;
    EXPECT_TRUE(plain.parse(std::string("{\"id\":\"1\",\"n\":5,\"name\":\"\xE7\x82\x8E\"}\n[{\"id\":\"2\"},{\"id\":\"3\"}]"),
                            std::string()));
    EXPECT_EQ(plain.reads, lent);
    // A reply group stays the caller's: nothing is lent.
    picojson::value group;
    ASSERT_TRUE(mst_text::parseJson("[{\"id\":\"7\"}]", &group));
    Takes reply;
    EXPECT_TRUE(reply.parse(group));
    EXPECT_EQ(reply.reads, (std::vector<std::string>{"id copied 7"}));
    EXPECT_TRUE(reply.kept.empty());
    EXPECT_EQ(group.get<picojson::array>()[0].get<picojson::object>().at("id").get<std::string>(), "7");
}

// A record whose text setters take their text by value, one that copies.
struct TakeRecord {
    void setKept(std::string v) { kept = std::move(v); }
    void setMarked(const std::string& v) { marked = v + "!"; }
    void setCount(int v) { count = v; }
    std::string kept, marked;
    int count = 0;
};

TEST(FieldTable, OnlyASetterTakingItsTextByValueTakesAGivenUpText) {
    const MstFieldTable<TakeRecord> fields{
        {"kept", &TakeRecord::setKept}, {"marked", &TakeRecord::setMarked}, {"count", &TakeRecord::setCount}};
    ASSERT_TRUE(fields.findEntry("kept") && fields.findEntry("marked") && fields.findEntry("count"));
    EXPECT_TRUE(static_cast<bool>(fields.findEntry("kept")->take));
    // A setter that does more than keep the text is never passed by.
    EXPECT_FALSE(static_cast<bool>(fields.findEntry("marked")->take));
    EXPECT_FALSE(static_cast<bool>(fields.findEntry("count")->take));
    TakeRecord record;
    std::string text(40, 'x');  // beyond the short-text room: its bytes move with it
    const char* bytes = text.data();
    fields.findEntry("kept")->take(record, text);
    EXPECT_EQ(record.kept, std::string(40, 'x'));
    EXPECT_EQ(record.kept.data(), bytes);
    EXPECT_TRUE(fields.apply(record, "marked", "m") && fields.apply(record, "count", "12"));
    EXPECT_EQ(record.marked, "m!");
    EXPECT_EQ(record.count, 12);
}

TEST_F(FeedRecords, ABridgeDecodingWritesIntoTheCallersBufferAndKeepsItsRoom) {
    const std::string a = codec::encodeText("{\"id\":\"1\"}", kKey);
    const std::string b = codec::encodeText("{\"id\":\"22\"}", kKey);
    std::string out = "left over";
    out.reserve(4096);
    const char* room = out.data();
    ASSERT_TRUE(protocol_bridge::decodeLines(a + "\n\n" + b + "\n", kKey, &out));
    EXPECT_EQ(out, "{\"id\":\"1\"}\n{\"id\":\"22\"}\n");
    EXPECT_EQ(out.data(), room);
    // The next chunk writes over the last one in the same room.
    ASSERT_TRUE(protocol_bridge::decodeLines(b, kKey, &out));
    EXPECT_EQ(out, "{\"id\":\"22\"}\n");
    EXPECT_EQ(out.data(), room);
    // A refused chunk leaves nothing of itself behind.
    EXPECT_FALSE(protocol_bridge::decodeLines(codec::encodeText("{}", "OtherKey"), kKey, &out));
    EXPECT_EQ(out, "");
}

}  // namespace

namespace {

// A reader that copies its texts and notes the room each one had.
class Rooms : public ResponseData {
public:
    int readParam(int, int, const std::string& key, const std::string& value, bool) override {
        reads.push_back(key + "=" + value);
        rooms.push_back(value.capacity());
        return 1;
    }
    std::vector<std::string> reads;
    std::vector<size_t> rooms;
};

TEST_F(FeedRecords, EachLineIsReadOverTheLastLinesMembers) {
    const std::string longText(80, 'x');
    const std::string first = "{\"id\":\"1\",\"name\":\"" + longText + "\"}";
    const std::string second = "{\"id\":\"2\",\"name\":\"s\"}";
    const std::string coded = codec::encodeText(first, kKey) + "\n" + codec::encodeText(second, kKey) + "\n";
    const std::vector<std::string> reads{"id=1", "name=" + longText, "id=2", "name=s"};
    // Plain lines, and a file's lines in one chunk and one by one.
    for (size_t chunkBytes : {size_t{0}, mst_text::kDecodeChunkBytes}) {
        for (bool plain : {true, false}) {
            Rooms reader;
            EXPECT_TRUE(plain ? mst_text::feedRecords(reader, first + "\n" + second + "\n", std::string(), chunkBytes)
                              : mst_text::feedRecords(reader, coded, kKey, chunkBytes));
            EXPECT_EQ(reader.reads, reads) << chunkBytes << plain;
            // The second line's short name sits in the room the first one's made.
            ASSERT_EQ(reader.rooms.size(), 4u);
            EXPECT_GE(reader.rooms[3], longText.size()) << chunkBytes << plain;
        }
    }
}

}  // namespace
