#include <gtest/gtest.h>

#include <picojson.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "Codec/TextCodec.h"
#include "ProtocolFixture.h"
#include "common/ResponseData.h"

namespace {

// Writes down every call the reader contract makes.
class RecordingReader : public ResponseData {
public:
    std::vector<std::string> calls;
    // The value 101 stops at record 1, field 1. The default -1 matches no call, as the indexes are
    // not negative.
    int stopAtField = -1;  // readParam returns 0 at this (record * 100 + field)

    // The entry is written before the stop is decided, so the call that returns 0 still appears as
    // the last one in the log.
    int readParam(int recordIndex, int fieldIndex, const std::string& key, const std::string& value,
                  bool isLast) override {
        calls.push_back("read " + std::to_string(recordIndex) + "," + std::to_string(fieldIndex) + " " + key + "=" +
                        value + (isLast ? " last" : ""));
        return recordIndex * 100 + fieldIndex == stopAtField ? 0 : 1;
    }
    // Only the member count is logged, so an empty record shows up as "start 0" although no read
    // follows it.
    void startParam(const picojson::object& object) override {
        calls.push_back("start " + std::to_string(object.size()));
    }
    void onReadStarted() override { calls.push_back("started"); }
    void onReadFinished() override { calls.push_back("finished"); }
};

// A parse error is reported with its text, but the test goes on with whatever value came out.
picojson::value json(const std::string& text) {
    picojson::value v;
    std::string err = picojson::parse(v, text);
    EXPECT_EQ(err, "") << text;
    return v;
}

struct ValueCase {
    const char* json;
    const char* text;
};

TEST(RecordReader, ValuesReachReadersAsText) {
    // Numbers come out in fixed notation with six decimals, even 1e20; strings lose their quotes;
    // arrays and objects give just a type word, not their contents.
    const ValueCase cases[] = {
        {"null", "null"},         {"true", "true"},         {"false", "false"},
        {"5", "5.000000"},        {"0.25", "0.250000"},     {"-3", "-3.000000"},
        {"7", "7.000000"},        {"1e20", "100000000000000000000.000000"},
        {"\"12\"", "12"},         {"\"\"", ""},             {"[1,2]", "array"},
        {"{\"a\":1}", "object"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResponseData::valueText(json(c.json)), c.text) << c.json;
    }
}

// What printf "%f" writes: the text numbers always had.
std::string printfFixed(double d) {
    // The first call only measures, and the extra byte is for the terminating zero. The length
    // varies widely: 1e300 alone takes more than 300 characters.
    std::vector<char> buffer(std::snprintf(nullptr, 0, "%f", d) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%f", d);
    return buffer.data();
}

// Integral numbers are written without printf; every number must still read
// as printf wrote it: integers, negatives, -0, beyond 2^53 and 2^64,
// fractions, and each JSON integer as picojson hands it over.
TEST(RecordReader, NumbersReadAsPrintfWritesThem) {
    // Up to 2^53 every whole number has its own double; just above it doubles are 2 apart, hence
    // two53 + 2. Below 2^64 they are 2048 apart, which makes two64 - 2048 the last one before it.
    const double two53 = 9007199254740992.0, two63 = 9223372036854775808.0, two64 = 18446744073709551616.0;
    // "%f" writes -0.0 as -0.000000, a sign that is lost if the value passes through an integer.
    // 4503599627370495.5 is 2^52 - 0.5, the largest double that still has a fraction.
    const double numbers[] = {
        0.0, -0.0, 1, -1, 5, 9, 10, 99, 100, 123456789, -2147483648.0, 4294967296.0, two53 - 1, two53, two53 + 2,
        -two53 - 2, 1e18, 1e19, two63, -two63, two64 - 2048, -(two64 - 2048), two64, -two64, 1e20, 1e300, -1e308,
        std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 0.5, -0.5, 0.25, 1e-7, -1e-7,
        0.0000005, 0.0000015, 2.5000005, 123.4567895, 4503599627370495.5, -4503599627370495.5,
        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(), 1.0 / 3.0,
    };
    for (double d : numbers) {
        EXPECT_EQ(ResponseData::valueText(picojson::value(d)), printfFixed(d)) << printfFixed(d);
    }
    // A JSON integer arrives as a 64-bit integer and reads as its double.
    const int64_t integers[] = {0, -1, 42, 9007199254740993LL, -9007199254740993LL,
                                std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
    // 9007199254740993 is 2^53 + 1 and has no double of its own, so its expected text is
    // 9007199254740992.000000.
    for (int64_t i : integers) {
        EXPECT_EQ(ResponseData::valueText(picojson::value(i)), printfFixed(static_cast<double>(i))) << i;
    }
    for (const char* text : {"-0", "-0.0", "1.0", "1e2", "-12e0", "18446744073709551615", "123456789012345678901234"}) {
        const picojson::value v = json(text);
        // picojson's get<double>() changes a stored 64-bit integer into a double in place, so the
        // reference comes from a second parse and v stays as it was read.
        EXPECT_EQ(ResponseData::valueText(v), printfFixed(json(text).get<double>())) << text;
    }
    // Integral values of every size and sign, and doubles of any bits.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    // A xorshift generator with a fixed start gives the same numbers on each run. The start must
    // not be zero, since zero would only produce zeros.
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        const uint64_t r = next();
        // Shifting by 11 leaves 53 bits, which a double holds exactly, and scaling by 2^0 to 2^79
        // keeps the value whole. The sign comes from bit 0, which the shift has discarded.
        const double integral = std::ldexp(static_cast<double>(r >> 11), static_cast<int>(next() % 80)) * (r & 1 ? -1 : 1);
        double bits = 0;
        const uint64_t raw = next();
        // Copying raw bits reaches tiny, huge and fractional doubles alike, but also infinities
        // and NaNs, which the loop below filters out.
        std::memcpy(&bits, &raw, sizeof bits);
        for (double d : {integral, std::floor(integral / 1e6), bits}) {
            if (!std::isfinite(d)) continue;  // picojson holds no such number
            // ASSERT ends the test at the first mismatch; with up to 60000 comparisons, EXPECT
            // could flood the output.
            ASSERT_EQ(ResponseData::valueText(picojson::value(d)), printfFixed(d));
        }
    }
}

struct IntCase {
    const char* text;
    long long asInt64;
    int asInt;
};

TEST(RecordReader, IntegerConversionsReadALeadingNumber) {
    // Leading blanks are skipped and reading ends at the first character that does not fit, so
    // "5.000000" gives 5. Out-of-range values stop at the limit of the target type: 99999999999
    // fits in 64 bits but becomes INT_MAX as an int.
    const IntCase cases[] = {
        {"5.000000", 5, 5},           {" 12abc", 12, 12},
        {"-7", -7, -7},               {"+3", 3, 3},
        {"true", 0, 0},               {"false", 0, 0},
        {"", 0, 0},                   {"abc12", 0, 0},
        {"99999999999", 99999999999LL, INT_MAX},
        {"-99999999999", -99999999999LL, INT_MIN},
        {"99999999999999999999", LLONG_MAX, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResponseData::toInt64(c.text), c.asInt64) << c.text;
        EXPECT_EQ(ResponseData::toInt(c.text), c.asInt) << c.text;
    }
    EXPECT_EQ(ResponseData::toUInt64("18446744073709551615"), ULLONG_MAX);
    EXPECT_EQ(ResponseData::toUInt64("x"), 0ULL);
    EXPECT_EQ(ResponseData::toUInt64("-1"), 0ULL);  // held at the type's range, not wrapped round
    EXPECT_DOUBLE_EQ(ResponseData::toDouble("0.250000"), 0.25);
    EXPECT_DOUBLE_EQ(ResponseData::toDouble(".5"), 0.5);
    EXPECT_DOUBLE_EQ(ResponseData::toDouble("nan"), 0.0);
    // A JSON 1 reaches readers as "1.000000", so this is the form in which a numeric flag arrives.
    EXPECT_TRUE(ResponseData::toBool("1.000000"));
    EXPECT_FALSE(ResponseData::toBool("true"));  // booleans read as 0, as the readers always have
}

// What stream extraction of the type reads from the text: the float rule
// agrees with it on every number in range.
template <class T>
T streamRead(const std::string& text) {
    std::istringstream in(text);
    T v = 0;
    in >> v;
    return v;
}

TEST(RecordReader, FloatConversionsFollowTheFloatRule) {
    // Out-of-range numbers give 0 here, where the integer conversions stop at the limit.
    // Hexadecimal is not recognised, so "0x10" reads as its leading 0, and an exponent without
    // digits is ignored, so "1e+" is 1.
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"0x10", 0.0},    {"1e400", 0.0},   {"-1e400", 0.0},   {"1e-400", 0.0},   {"1e", 1.0},
        {"1e+", 1.0},     {" 2.5abc", 2.5}, {"+3.", 3.0},      {".5", 0.5},       {".", 0.0},
        {"-.5e1", -5.0},  {"inf", 0.0},     {"nan", 0.0},      {"1.5.3", 1.5},    {"1e5e3", 1e5},
        {"0.250000", 0.25}, {"", 0.0},      {"e5", 0.0},       {"\t-7", -7.0},    {"00012", 12.0},
        {"- 5", 0.0},     {"+-5", 0.0},     {"5.000000", 5.0}, {"1E2", 100.0},    {"0x1p3", 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResponseData::toDouble(c.text), c.expected) << c.text;
        EXPECT_EQ(ResponseData::toFloat(c.text), static_cast<float>(c.expected)) << c.text;
    }
    // Beyond float but not double: 0 as a float only.
    EXPECT_EQ(ResponseData::toFloat("1e39"), 0.0f);
    // The largest float is about 3.4e38, so 1e39 is out of range for it.
    EXPECT_EQ(ResponseData::toFloat("-1e39"), 0.0f);
    EXPECT_EQ(ResponseData::toDouble("1e39"), 1e39);
    // 200 digits are far more than a 64-bit integer can gather, yet the result must round exactly
    // as stream extraction does.
    EXPECT_EQ(ResponseData::toDouble(std::string(200, '1') + ".5"), streamRead<double>(std::string(200, '1') + ".5"));
    EXPECT_EQ(ResponseData::toFloat("0.1"), streamRead<float>("0.1"));
}

TEST(RecordReader, AGroupIsReadRecordByRecordWithMembersInKeyOrder) {
    RecordingReader reader;
    auto group = json(R"([{"b":1,"a":"x","C":true},{},{"k":null}])");
    // The 10 is added to the record index. The empty record uses up 11 without a read, so the
    // third is 12. Members come in the order of picojson's std::map, by byte value, which puts "C"
    // before "a" and "b".
    EXPECT_TRUE(reader.parse(group, 10));
    std::vector<std::string> expected = {
        "started",      "start 3", "read 10,0 C=true", "read 10,1 a=x", "read 10,2 b=1.000000 last",
        "start 0",      "start 1", "read 12,0 k=null last", "finished"};
    EXPECT_EQ(reader.calls, expected);
}

TEST(RecordReader, ALoneObjectIsOneRecordAtIndexZero) {
    RecordingReader reader;
    EXPECT_TRUE(reader.parse(json(R"({"Kn51uR4Y":"s"})")));
    std::vector<std::string> expected = {"started", "start 1", "read 0,0 Kn51uR4Y=s last", "finished"};
    EXPECT_EQ(reader.calls, expected);
}

TEST(RecordReader, AZeroFromReadParamStopsWithoutFinishing) {
    RecordingReader reader;
    // Record 1, field 1 is the "b":3 member; the third record is then not even started.
    reader.stopAtField = 101;
    EXPECT_FALSE(reader.parse(json(R"([{"a":1},{"a":2,"b":3},{"a":4}])")));
    std::vector<std::string> expected = {"started", "start 1", "read 0,0 a=1.000000 last", "start 2",
                                         "read 1,0 a=2.000000", "read 1,1 b=3.000000 last"};
    EXPECT_EQ(reader.calls, expected);
}

// The fixture is needed because the encoder works through the host Java side that it starts.
class LineRecords : public ProtocolFixture {};

const char kMasterKey[] = "Mst8Key1";

TEST_F(LineRecords, BlankLinesAreNotCountedAndUnparsableLinesAreSkipped) {
    // Lone objects are read under their line number, but records in an array under their place in
    // that array. The nested array starts again at 0, and the bare 7 produces no call.
    std::string text = codec::encodeText(R"({"id":"1"})", kMasterKey) + "\n\n" +
                       codec::encodeText("not json at all", kMasterKey) + "\n" +
                       codec::encodeText(R"([{"id":"3"},{"id":"4"},[{"id":"5"}],7])", kMasterKey) + "\n" +
                       codec::encodeText(R"({"id":"6","z":0})", kMasterKey) + "\n";
    RecordingReader reader;
    EXPECT_TRUE(reader.parse(text, kMasterKey));
    // The unparsable line keeps its number (1), so the last record is line 3.
    std::vector<std::string> expected = {"started",
                                         "read 0,0 id=1 last",
                                         "read 0,0 id=3 last",
                                         "read 1,0 id=4 last",
                                         "read 0,0 id=5 last",
                                         "read 3,0 id=6",
                                         "read 3,1 z=0.000000 last",
                                         "finished"};
    // There are no "start" entries, because reading by lines does not call startParam().
    EXPECT_EQ(reader.calls, expected);
}

TEST_F(LineRecords, ALineThatDoesNotDecodeFailsAtOnce) {
    std::string text = codec::encodeText(R"({"id":"1"})", kMasterKey) + "\n" +
                       codec::encodeText(R"({"id":"2"})", "OtherKey") + "\n" +
                       codec::encodeText(R"({"id":"3"})", kMasterKey);
    RecordingReader reader;
    EXPECT_FALSE(reader.parse(text, kMasterKey));
    // The first record was already delivered when the second line failed, so a false result does
    // not mean that the reader saw nothing.
    std::vector<std::string> expected = {"started", "read 0,0 id=1 last"};
    EXPECT_EQ(reader.calls, expected);
}

TEST_F(LineRecords, ALineWithANumberBeyondDoubleReadsTheLargestFiniteValue) {
    // picojson throws for such a number; the reader must not pass that on.
    RecordingReader reader;
    EXPECT_TRUE(reader.parse(std::string("{\"a\":\"1\"}\n{\"b\":1e400}\n{\"c\":\"3\"}"), std::string()));
    // The entries are indexed below, so a shorter log has to end the test here.
    ASSERT_EQ(reader.calls.size(), 5u);
    EXPECT_EQ(reader.calls[1], "read 0,0 a=1 last");
    // rfind() with position 0 tests for a prefix. The largest double has 309 digits before its
    // point, so only the leading ones are compared.
    EXPECT_EQ(reader.calls[2].rfind("read 1,0 b=179769313486231570", 0), 0u) << reader.calls[2];
    EXPECT_EQ(reader.calls[3], "read 2,0 c=3 last");
}

TEST_F(LineRecords, AnEmptyKeyReadsTheLinesAsTheyAre) {
    RecordingReader reader;
    EXPECT_TRUE(reader.parse(std::string("{\"a\":\"1\"}\n\n{\"b\":\"2\"}"), std::string()));
    std::vector<std::string> expected = {"started", "read 0,0 a=1 last", "read 1,0 b=2 last", "finished"};
    EXPECT_EQ(reader.calls, expected);
}

}  // namespace
