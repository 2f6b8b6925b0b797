// Outside text nested far deeper than any reply must fail cleanly on every
// road that parses it, instead of overflowing the stack (these run under
// AddressSanitizer in the suites).
#include <gtest/gtest.h>

#include <functional>

#include <limits>
#include <string>
#include <vector>

#include "Codec/TextCodec.h"
#include "ProtocolFixture.h"
#include "gameserver/GameServer.h"
#include "master/MstText.h"
#include "common/JsonText.h"
#include "common/ResponseData.h"

namespace {

const char kKey[] = "DeepKey1";
// About 300 KB of text: deep enough to overflow the stack of an unlimited
// parse with or without sanitizers.
constexpr int kDeep = 50000;

std::string nestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    text.append(static_cast<size_t>(depth), '}');
    return text;
}

std::string nestedMixed(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += i % 2 ? "[" : "{\"a\":";
    text += "1";
    for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "]" : "}";
    return text;
}

class DeepRequest : public BaseRequest {
public:
    std::string getRequestID() const override { return "Dp9Nst01"; }
    std::string getEncodeKey() const override { return kKey; }
    bool isAsync() const override { return true; }

protected:
    void createBody() override {}
};

class CountingReader : public ResponseData {
public:
    int readParam(int, int, const std::string& key, const std::string& value, bool) override {
        reads.push_back(key + "=" + value);
        return 1;
    }
    std::vector<std::string> reads;
};

std::vector<std::string>* gReads = nullptr;

class TagReader : public ResponseData {
public:
    int readParam(int, int, const std::string& key, const std::string& value, bool) override {
        gReads->push_back(key + "=" + value);
        return 1;
    }
};

class DeepNesting : public ProtocolFixture {
protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        gReads = &reads;
        parser()->registerResponse("dddddddd", [] { return new TagReader(); });
        request = new DeepRequest();
    }
    void TearDown() override {
        parser()->shutdownAsyncWorker();
        parser()->unregisterResponse("dddddddd");
        request->release();
        gReads = nullptr;
        ProtocolFixture::TearDown();
    }
    static GameResponseParser* parser() { return GameResponseParser::shared(); }
    static std::string reply(const std::string& body) {
        picojson::object header;
        header["e2LPRjc8"] = picojson::value("deep-header");
        return gameserver::makeReplyText(picojson::value(header), body, kKey);
    }
    std::vector<std::string> reads;
    BaseRequest* request = nullptr;
};

TEST(JsonText, ObjectsAndArraysBothCountTowardsTheDepthLimit) {
    struct Case {
        std::string text;
        bool parses;
    };
    const Case cases[] = {
        {nestedObjects(static_cast<int>(json_text::kMaxDepth)), true},
        {nestedObjects(static_cast<int>(json_text::kMaxDepth) + 1), false},
        {nestedMixed(static_cast<int>(json_text::kMaxDepth)), true},
        {nestedMixed(static_cast<int>(json_text::kMaxDepth) + 1), false},
        {nestedObjects(kDeep), false},
        {nestedMixed(kDeep), false},
        {std::string(kDeep, '['), false},
        {"{\"a\":[1,{\"b\":\"c\"}]} trailing", true},
    };
    for (const auto& c : cases) {
        picojson::value v;
        size_t stop = 0;
        EXPECT_EQ(json_text::parse(c.text, &v, &stop), c.parses) << c.text.substr(0, 40);
        EXPECT_LE(stop, c.text.size());
    }
}

// Strings are taken in runs of plain characters: every text must still read
// as picojson reads it (escapes after a run, UTF-8 bytes, control
// characters refused, lines counted for the stop position).
TEST(JsonText, StringsReadAsPicojsonReadsThem) {
    const std::string big(70000, 'Q');
    const std::string cases[] = {
        R"({"a":"plain","b":"x\"y\\z\/\n\t end","c":"\u3042\ud83d\ude00 tail"})",
        "[\"caf\xc3\xa9\", \"\xe3\x81\x82\", \"" + big + "\"]",
        "{\"k\":\"" + big + "\\n" + big + "\"}",
        "[\"\"]",
        "[\"tab\there\"]",          // a raw control character: refused
        "[\"line\nbreak\"]",
        "[\"cut",
        "[\"bad escape \\q\"]",
        "\n\n[\"after lines\", 1]",
    };
    for (const std::string& text : cases) {
        picojson::value ours, theirs;
        size_t stop = 0;
        std::string err;
        const char* end = picojson::parse(theirs, text.data(), text.data() + text.size(), &err);
        const bool ok = json_text::parse(text, &ours, &stop);
        EXPECT_EQ(ok, err.empty()) << text.substr(0, 40);
        if (ok) {
            EXPECT_EQ(ours.serialize(), theirs.serialize()) << text.substr(0, 40);
            EXPECT_EQ(stop, static_cast<size_t>(end - text.data()));
        }
    }
}

// Where picojson's own reading of the text stops.
size_t picojsonStop(const std::string& text) {
    picojson::value v;
    picojson::default_parse_context ctx(&v);
    picojson::input<const char*> in(text.data(), text.data() + text.size());
    picojson::_parse(ctx, in);
    return static_cast<size_t>(in.cur() - text.data());
}

// A reply's body string escapes every "/" (as its writers do), so a run of
// plain characters ends every few dozen bytes: the text read, and where a
// break inside a string stops the reading, stay picojson's.
TEST(JsonText, StringsWithManyEscapesReadAsPicojsonReadsThem) {
    std::string base64;
    for (int i = 0; i < 50000; ++i) base64 += i % 37 == 0 ? "\\/" : std::string(1, static_cast<char>('A' + i % 26));
    const std::string cases[] = {
        "{\"Kn51uR4Y\":\"" + base64 + "\"}",
        "[\"\\/\\/\\/\", \"a\\/\", \"\\/b\", \"\\\\\\\"\\b\\f\\n\\r\\t\\/\"]",
        R"(["\u3042x\u00e9\ud83d\ude00\/y\u0041"])",
        "[\"" + base64,                      // cut in a run
        "[\"" + base64 + "\\",             // cut after a backslash
        "[\"ab\\/cd\\u30\"]",              // a cut unicode escape
        "[\"ab\\/cd\\ud83d\\u0041\"]",      // an unpaired surrogate
        "[\"ab\\/c\td\"]",                  // a control character after an escape
        "[\"ab\\/cd\\x\"]",                // an unknown escape after one
        "[\"\\/\n\"]",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        picojson::value ours, theirs;
        size_t stop = 0;
        const std::string err = picojson::parse(theirs, text);
        EXPECT_EQ(json_text::parse(text, &ours, &stop), err.empty());
        EXPECT_EQ(stop, picojsonStop(text));
        if (err.empty()) EXPECT_EQ(ours.serialize(), theirs.serialize());
    }
}

// Numbers and keys are read without picojson's own loops: each must still
// read as picojson reads it (the value and its kind, integer or double, and
// where a broken one stops the reading).
TEST(JsonText, NumbersAndKeysReadAsPicojsonReadsThem) {
    const std::string cases[] = {
        "[0,-0,7,-7,123456789012345678,-123456789012345678,1234567890123456789,-1234567890123456789]",
        "[9223372036854775807,-9223372036854775808,9223372036854775808,-9223372036854775809]",
        "[99999999999999999999,00012,-007,1.0,-0.0,2.5,1e3,1E3,1e+3,1e-3,-12e0,0.000001]",
        "[1-2]", "[1+]", "[-]", "[--1]", "[1..2]", "[1e]", "[.5]", "[+5]", "[1.]", "[12a]", "[12 , 13 ]",
        "{\"n\":12,\"m\":-3.25}", "12345", "-", "1e300",
        R"({"k\u0041y":1,"a\/b":2,"\"q\"":3,"tab\t":4,"":5,"é":6})",
        R"({"b":1,"a":2,"b":3})",                                // a later twin wins
        R"({"a":1,"b":2,"b":3,"c":4})", R"({"a":1,"c":2,"b":3,"d":4})",  // after sorted keys: a twin, one out of order
        "{\"cut", "{\"k\\", "{\"k\\u12\":1}", "{\"k\tx\":1}", "{\"k\" 1}", "{\"k\":1,}",
        "{\"" + std::string(5000, 'k') + "\":\"" + std::string(5000, 'v') + "\"}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        picojson::value ours, theirs;
        size_t stop = 0;
        const std::string err = picojson::parse(theirs, text);
        EXPECT_EQ(json_text::parse(text, &ours, &stop), err.empty());
        EXPECT_EQ(stop, picojsonStop(text));
        if (!err.empty()) continue;
        EXPECT_EQ(ours.serialize(), theirs.serialize());
        // The same kinds: an integer stays an integer.
        const std::function<void(const picojson::value&, const picojson::value&)> sameKinds =
            [&](const picojson::value& a, const picojson::value& b) {
                EXPECT_EQ(a.is<int64_t>(), b.is<int64_t>());
                if (a.is<picojson::array>() && b.is<picojson::array>()) {
                    const auto& x = a.get<picojson::array>();
                    const auto& y = b.get<picojson::array>();
                    for (size_t i = 0; i < x.size() && i < y.size(); ++i) sameKinds(x[i], y[i]);
                }
            };
        sameKinds(ours, theirs);
    }
}

TEST(JsonText, NumbersBeyondTheRangeReadAsTheLargestFiniteValue) {
    picojson::value v;
    ASSERT_TRUE(json_text::parse(std::string("[1e400,-1e999,2.5]"), &v));
    const picojson::array& a = v.get<picojson::array>();
    EXPECT_EQ(a[0].get<double>(), std::numeric_limits<double>::max());
    EXPECT_EQ(a[1].get<double>(), -std::numeric_limits<double>::max());
    EXPECT_EQ(a[2].get<double>(), 2.5);
}

TEST_F(DeepNesting, ADeepReplyFailsCleanlyAndLeavesAPositionedBreadcrumb) {
    EXPECT_FALSE(parser()->parse(nestedObjects(kDeep), request));
    EXPECT_FALSE(parser()->parse("{\"F4q6i9xe\":" + nestedMixed(kDeep) + "}", request));
    bool crumb = false;
    for (const auto& line : host().breadcrumbs()) {
        crumb = crumb || line.find("parseError requestId:Dp9Nst01 error:syntax") != std::string::npos;
        EXPECT_EQ(line.find("{\"a\""), std::string::npos) << "reply text in a breadcrumb";
    }
    EXPECT_TRUE(crumb);
    EXPECT_EQ(GameState::shared()->getServerBaseData(), "");
}

TEST_F(DeepNesting, ADeepDecodedBodyFailsTheReply) {
    EXPECT_FALSE(parser()->parse(reply("{\"dddddddd\":" + nestedObjects(kDeep) + "}"), request));
    EXPECT_TRUE(reads.empty());
    // The same reply with a shallow body still reads.
    EXPECT_TRUE(parser()->parse(reply(R"({"dddddddd":[{"v":"ok"}]})"), request));
    EXPECT_EQ(reads, std::vector<std::string>{"v=ok"});
}

TEST_F(DeepNesting, TheWorkerDropsDeepRepliesAndKeepsWorking) {
    ASSERT_EQ(parser()->addParseResponseAsync(nestedObjects(kDeep), request), 0);
    ASSERT_EQ(parser()->addParseResponseAsync(reply("{\"dddddddd\":" + nestedMixed(kDeep) + "}"), request), 0);
    ASSERT_EQ(parser()->addParseResponseAsync(reply(R"({"dddddddd":[{"v":"after"}]})"), request), 0);
    ASSERT_TRUE(pumpUntil([&] { return !reads.empty(); }));
    stepFrames(2);
    EXPECT_EQ(reads, std::vector<std::string>{"v=after"});
    EXPECT_TRUE(parser()->isAsyncWorkerRunning());
}

TEST_F(DeepNesting, SuspendAndMasterLinesThatNestTooDeepAreSkipped) {
    const std::string text = codec::encodeText(R"({"id":"1"})", kKey) + "\n" +
                             codec::encodeText(nestedObjects(kDeep), kKey) + "\n" +
                             codec::encodeText(nestedMixed(kDeep), kKey) + "\n" +
                             codec::encodeText(R"({"id":"4"})", kKey);
    CountingReader suspend;
    EXPECT_TRUE(suspend.parse(text, kKey));
    EXPECT_EQ(suspend.reads, (std::vector<std::string>{"id=1", "id=4"}));
    CountingReader master;
    EXPECT_TRUE(mst_text::feedRecords(master, text, kKey));
    // The master reader keeps the open objects of a cut line; their one
    // member holds an object, so only the complete records give values.
    std::vector<std::string> values;
    for (const auto& r : master.reads) {
        if (r != "a=object" && r != "a=array") values.push_back(r);
    }
    EXPECT_EQ(values, (std::vector<std::string>{"id=1", "id=4"}));
}

}  // namespace
