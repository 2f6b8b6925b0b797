/*
 * Feeds hand-written JSON to a small record reader and checks how values are converted, that each
 * object of an array gives a fresh record, and how mode sets answer membership. The key table
 * binds JSON keys to Sample's setters, so a setter's parameter type picks the conversion. Finished
 * records land in one shared SampleList, which the fixture ties into the world's reset and which
 * readOne empties before each value.
 */
#include <gtest/gtest.h>

#include <picojson.h>

#include <climits>
#include <cstdint>
#include <string>

#include "GameWorld.h"
#include "common/ResetRegistry.h"
#include "base/AutoreleasePool.h"
#include "master/GenericCCVector.h"
#include "protocol/StoreReader.h"

namespace {

// A record with one field of every value type the store readers convert to.
class Sample : public engine::Ref {
public:
    void setNumber(int v) { number = v; }
    void setBig(long long v) { big = v; }
    void setId(uint64_t v) { id = v; }
    void setRatio(double v) { ratio = v; }
    void setFlag(bool v) { flag = v; }
    void setText(const std::string& v) { text = v; }
    // The defaults differ from what a failed conversion gives (0, false), so a setter that was
    // never called shows: "abc" turns number into 0, while an absent key leaves -1.
    int number = -1;
    long long big = -1;
    uint64_t id = 1;
    double ratio = -1;
    bool flag = true;
    std::string text = "unset";
};

class SampleList : public GenericCCVector<Sample> {
public:
    static SampleList* shared() {
        static SampleList* instance = new SampleList();
        return instance;
    }
};

class SampleReader : public RecordStoreReader<Sample> {
public:
    // Mode 0, the default, is the one member of the emptying set in keys().
    explicit SampleReader(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<Sample>& keys() {
        // Built once and returned by reference, so the readers share a table that outlives them.
        static const RecordStoreKeys<Sample> keys{
            {
                {"num", &Sample::setNumber},
                {"big", &Sample::setBig},
                {"id", &Sample::setId},
                {"ratio", &Sample::setRatio},
                {"flag", &Sample::setFlag},
                {"text", &Sample::setText},
            },
            &store_commit::append<SampleList>,
            [] { SampleList::shared()->removeAllObjects(); },
            store_modes::mode(0),
        };
        return keys;
    }
};

// valueJson is pasted in raw and must bring its own quotes: "\"5.9\"" is sent as text, "5" as a
// number. The result refers to the record in the shared list, so use it before the next call
// empties that list.
const Sample& readOne(const std::string& key, const std::string& valueJson) {
    SampleList::shared()->removeAllObjects();
    picojson::value group;
    EXPECT_EQ(picojson::parse(group, "{\"" + key + "\":" + valueJson + "}"), "");
    auto* reader = new SampleReader();
    EXPECT_TRUE(reader->parse(group));
    reader->release();
    EXPECT_EQ(SampleList::shared()->count(), 1u);
    return *SampleList::shared()->getObject(0);
}

// The test list joins the world's reset.
class StoreReader : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        ResetRegistry::add("test sample list", [] { SampleList::shared()->removeAllObjects(); });
        tv2test::GameTestFixture::SetUp();
    }
};

TEST_F(StoreReader, ValuesConvertByTheSettersType) {
    struct IntCase {
        const char* json;
        int number;
    };
    // Fractions are cut (5.9 gives 5), text is read up to the first character that is no digit ("
    // 12x" gives 12), and values outside int stop at its limits.
    const IntCase ints[] = {{"5", 5},           {"\"5.9\"", 5},          {"-7", -7},        {"true", 0},
                            {"false", 0},       {"null", 0},             {"\"abc\"", 0},    {"\"  12x\"", 12},
                            {"1e12", INT_MAX},  {"-1e12", INT_MIN},      {"[1]", 0},        {"{}", 0}};
    for (const auto& c : ints) EXPECT_EQ(readOne("num", c.json).number, c.number) << c.json;

    EXPECT_EQ(readOne("big", "4294967296").big, 4294967296LL);
    // One more than LLONG_MAX, so it stops at the limit instead of wrapping to a negative number.
    EXPECT_EQ(readOne("big", "\"9223372036854775808\"").big, LLONG_MAX);
    // Sent as text because a double cannot hold this value exactly.
    EXPECT_EQ(readOne("id", "\"18446744073709551615\"").id, UINT64_MAX);
    EXPECT_EQ(readOne("id", "9000000000123").id, 9000000000123ULL);
    EXPECT_EQ(readOne("id", "\"x\"").id, 0u);
    EXPECT_DOUBLE_EQ(readOne("ratio", "0.25").ratio, 0.25);
    EXPECT_DOUBLE_EQ(readOne("ratio", "\"x1\"").ratio, 0.0);
    EXPECT_TRUE(readOne("flag", "2").flag);
    EXPECT_FALSE(readOne("flag", "0").flag);
    EXPECT_FALSE(readOne("flag", "true").flag);  // booleans read as 0, as the readers always did
    EXPECT_EQ(readOne("text", "\"as sent\"").text, "as sent");
    // A number read into text gets six decimals, as std::to_string prints a double.
    EXPECT_EQ(readOne("text", "7").text, "7.000000");
}

TEST_F(StoreReader, UnknownKeysAreIgnoredAndEachRecordStartsFresh) {
    SampleList::shared()->removeAllObjects();
    picojson::value group;
    ASSERT_EQ(picojson::parse(group, R"([{"num":1,"text":"a","zzz":"?"},{"big":2}])"), "");
    auto* reader = new SampleReader();
    EXPECT_TRUE(reader->parse(group));
    reader->release();
    ASSERT_EQ(SampleList::shared()->count(), 2u);
    EXPECT_EQ(SampleList::shared()->getObject(0)->number, 1);
    EXPECT_EQ(SampleList::shared()->getObject(0)->text, "a");
    EXPECT_EQ(SampleList::shared()->getObject(1)->number, -1);  // the constructor's value, not the first record's
    EXPECT_EQ(SampleList::shared()->getObject(1)->big, 2);
}

TEST_F(StoreReader, ModeSetsNameWhichModesEmpty) {
    EXPECT_TRUE(store_modes::holds(store_modes::mode(0), 0));
    EXPECT_FALSE(store_modes::holds(store_modes::mode(0), 1));
    EXPECT_TRUE(store_modes::holds(store_modes::mode(3), 3));
    EXPECT_FALSE(store_modes::holds(store_modes::mode(3), -3));
    // 35 is 32 + 3, so a shift count taken modulo 32 would wrongly find mode 3.
    EXPECT_FALSE(store_modes::holds(store_modes::mode(3), 35));  // beyond the 32 modes a set holds
    EXPECT_TRUE(store_modes::holds(store_modes::all, -1));
    EXPECT_FALSE(store_modes::holds(store_modes::none, 0));
}

}  // namespace
