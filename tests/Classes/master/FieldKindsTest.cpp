/*
 * Feeds single values through a small test-only table and checks what each field conversion
 * stores: integers, whole floats, flags, lists and points. The key table ties one key to each
 * setter, and read() empties the shared table, parses a single JSON record and hands back what was
 * stored. The later tests call the mst_convert helpers directly, without a table, and the last one
 * compares them with versions that cut the text into separate strings first. Since the table is a
 * shared instance, each read() starts by dropping the record of the one before.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "common/ResetRegistry.h"
#include "common/CommonUtils.h"
#include "master/MstTable.h"

namespace {

// A record with one field of each conversion the readers use.
class KindsMst : public engine::Ref {
public:
    int number = 0;
    // No case expects -1, so a setter that was never called cannot pass for one that stored 0.
    float wholeFloat = -1.0f;
    bool one = false;
    bool nonZero = false;
    std::vector<int> list;
    // The cases for a refused point expect exactly (-7, -7), which shows that the setter did not
    // run.
    engine::Vec2 at{-7, -7};

    void setNumber(int v) { number = v; }
    void setWholeFloat(float v) { wholeFloat = v; }
    void setOne(bool v) { one = v; }
    void setNonZero(bool v) { nonZero = v; }
    void addToList(int v) { list.push_back(v); }
    void setAt(const engine::Vec2& v) { at = v; }
};

class KindsMstList : public MstVectorTable<KindsMstList, KindsMst> {
public:
    // Built on the first call and kept. Setters bound as they are get the table's default
    // conversion for their argument type; the mst_field wrappers put another rule in front of the
    // setter. The two bool setters show the difference: "2" makes nonZero true through the plain
    // binding, while flagOne leaves one false.
    static const MstKeyTable<KindsMst>& keyTable() {
        static const MstKeyTable<KindsMst> table{"F_TEST_KINDS_MST",
                                                 "TstKnd01",
                                                 {
                                                     {"aNum0000", &KindsMst::setNumber},
                                                     {"bFlt0000", mst_field::floatFromInt(&KindsMst::setWholeFloat)},
                                                     {"cOne0000", mst_field::flagOne(&KindsMst::setOne)},
                                                     {"dNz00000", &KindsMst::setNonZero},
                                                     {"eLst0000", mst_field::intList(&KindsMst::addToList)},
                                                     {"fPnt0000", mst_field::point(&KindsMst::setAt)},
                                                 }};
        return table;
    }

private:
    // With the private constructor below, a test cannot build a second table beside the one
    // shared() returns.
    friend TableBase;
    KindsMstList() = default;
};

// The test table joins the world's reset.
class MasterFieldKinds : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        // Added before the base SetUp, so the callback is already registered should that set-up
        // run the resets.
        ResetRegistry::add("test kinds table", [] { KindsMstList::shared()->removeAllObjects(); });
        tv2test::GameTestFixture::SetUp();
    }
    // One record through the table's reader, the value given as a JSON text.
    static const KindsMst& read(const std::string& key, const std::string& valueJson) {
        // Without this the count below would grow past 1, and index 0 could be the record of an
        // earlier case.
        KindsMstList::shared()->removeAllObjects();
        picojson::value group;
        // The value goes in unquoted, so the caller picks its JSON type: "\"12\"" makes a string,
        // "12" a number and "null" a JSON null.
        const std::string text = "[{\"" + key + "\":" + valueJson + "}]";
        EXPECT_EQ(picojson::parse(group, text), "") << text;
        auto* reader = KindsMstList::shared()->createParser();
        EXPECT_TRUE(reader->parse(group));
        // createParser() hands its reference to the caller, so it is given back here; the record
        // stays in the table.
        reader->release();
        EXPECT_EQ(KindsMstList::shared()->getCount(), 1);
        // The record belongs to the table, and the next read() removes it, so compare it before
        // reading again.
        return *KindsMstList::shared()->getObject(0);
    }
};

// Leading blanks are skipped, a sign must touch its digits, and reading stops at the first
// character that is no digit: "12.9" gives 12, "0x10" gives 0 and "- 3" gives 0. Values beyond int
// stop at its limits. 4294967296 is 2 to the 32nd, so a plain cut to 32 bits would give 0 where
// INT_MAX is expected.
TEST_F(MasterFieldKinds, TheIntegerRule) {
    struct Case {
        const char* json;
        int expected;
    };
    const Case cases[] = {
        {"\"  42\"", 42},
        {"\"-5\"", -5},
        {"\"+7\"", 7},
        {"\"4294967296\"", INT_MAX},
        {"\"-4294967296\"", INT_MIN},
        {"\"12abc\"", 12},
        {"\"12.9\"", 12},
        {"\"0x10\"", 0},
        {"\"abc\"", 0},
        {"\"\"", 0},
        {"\"- 3\"", 0},
        {"true", 0},
        {"null", 0},
        {"12", 12},  // a JSON number arrives as "12.000000"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(read("aNum0000", c.json).number, c.expected);
    }
}

// Floats lose their fraction before they become floats, towards zero: "-3.9" is -3, not -4. Both
// flags start from the same integer, so "1abc" reads as 1 and sets both, while "2" and "-1" set
// only the non-zero one.
TEST_F(MasterFieldKinds, FloatsThroughTheIntegerRuleAndTheTwoFlags) {
    struct FloatCase {
        const char* json;
        float expected;
    };
    for (const FloatCase& c : {FloatCase{"\"2.5\"", 2.0f}, FloatCase{"\"-3.9\"", -3.0f}, FloatCase{"\"abc\"", 0.0f},
                               FloatCase{"7", 7.0f}}) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(read("bFlt0000", c.json).wholeFloat, c.expected);
    }
    struct FlagCase {
        const char* json;
        bool one, nonZero;
    };
    for (const FlagCase& c : {FlagCase{"\"1\"", true, true}, FlagCase{"1", true, true}, FlagCase{"\"2\"", false, true},
                              FlagCase{"\"-1\"", false, true}, FlagCase{"\"0\"", false, false},
                              FlagCase{"\"abc\"", false, false}, FlagCase{"\"1abc\"", true, true}}) {
        SCOPED_TRACE(c.json);
        // Each read() builds a record with one key, so the two flags need a read of their own.
        EXPECT_EQ(read("cOne0000", c.json).one, c.one);
        EXPECT_EQ(read("dNz00000", c.json).nonZero, c.nonZero);
    }
}

// Every comma divides, and a piece without a number counts as 0. So ",,5" gives three values, and
// an empty text is one empty piece and gives {0}, not an empty list.
TEST_F(MasterFieldKinds, IntegerListsKeepEmptyPiecesAndAppend) {
    struct Case {
        const char* json;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"\"3,1,2\"", {3, 1, 2}}, {"\"\"", {0}},        {"\"1,\"", {1, 0}},
        {"\"1,x\"", {1, 0}},      {"\",,5\"", {0, 0, 5}}, {"\" 4, -2\"", {4, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(read("eLst0000", c.json).list, c.expected);
    }
    // Appended: a second value adds to what the record holds.
    KindsMst record;
    record.list = {9};
    // apply() is called on a record of the test's own, because read() returns a new record each
    // time and its list would have nothing to append to.
    EXPECT_TRUE(KindsMstList::keyTable().fields.apply(record, "eLst0000", "1,3"));
    EXPECT_EQ(record.list, (std::vector<int>{9, 1, 3}));
}

TEST_F(MasterFieldKinds, APointNeedsTwoPieces) {
    struct Case {
        const char* json;
        float x, y;
    };
    const Case cases[] = {
        {"\"10,20\"", 10, 20},
        {"\"10,-20,150\"", 10, -20},
        {"\"1.5,2.9\"", 1, 2},  // the integer rule: no fraction
        {"\",5\"", 0, 5},       // an empty piece still counts
        {"\"10\"", -7, -7},     // one piece: the point is left as it was
        {"\"\"", -7, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Bound once, so that x and y are checked on the same record. Pieces after the second are
        // ignored: "10,-20,150" gives (10, -20).
        const KindsMst& r = read("fPnt0000", c.json);
        EXPECT_EQ(r.at.x, c.x);
        EXPECT_EQ(r.at.y, c.y);
    }
}

// pieces() keeps empty entries, tokens() drops them. That is why floatPoint() refuses ",5"
// although the point conversion of the table reads the same text as (0, 5).
TEST_F(MasterFieldKinds, TheSharedPieceHelpers) {
    EXPECT_EQ(mst_convert::pieces(""), (std::vector<std::string>{""}));
    EXPECT_EQ(mst_convert::pieces("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(mst_convert::tokens("").empty());
    EXPECT_TRUE(mst_convert::tokens(",").empty());
    EXPECT_EQ(mst_convert::tokens("a,,b,"), (std::vector<std::string>{"a", "b"}));
    engine::Vec2 p(-1, -1);
    EXPECT_FALSE(mst_convert::floatPoint(",5", &p));  // one value after the empty piece is dropped
    EXPECT_EQ(p.x, -1);
    EXPECT_TRUE(mst_convert::floatPoint("12.5,-4", &p));
    EXPECT_FLOAT_EQ(p.x, 12.5f);
    EXPECT_FLOAT_EQ(p.y, -4.0f);
}

// The list conversions as they were written before they read in place: each
// entry a text of its own, cut by CommonUtils.
namespace cut_into_texts {
std::vector<int> intList(const std::string& text) {
    std::vector<int> values;
    for (const std::string& entry : CommonUtils::split(text, ",")) values.push_back(mst_convert::from<int>(entry));
    return values;
}
bool point(const std::string& text, engine::Vec2* out) {
    const std::vector<std::string> parts = CommonUtils::split(text, ",");
    // Checked before out is written, so a refused text leaves the caller's point alone.
    if (parts.size() < 2) return false;
    *out = engine::Vec2(static_cast<float>(mst_convert::from<int>(parts[0])),
                        static_cast<float>(mst_convert::from<int>(parts[1])));
    return true;
}
std::vector<int> idList(const std::string& text) {
    std::vector<int> ids;
    for (const std::string& entry : CommonUtils::parseList(text, ",")) ids.push_back(mst_convert::from<int>(entry));
    return ids;
}
bool firstToken(const std::string& text, int* out) {
    const std::vector<std::string> list = CommonUtils::parseList(text, ",");
    // The list can be empty, for instance when the text holds nothing but commas, and front() on
    // an empty vector is undefined.
    if (list.empty()) return false;
    *out = mst_convert::from<int>(list.front());
    return true;
}
bool floatPoint(const std::string& text, engine::Vec2* out) {
    const std::vector<std::string> parts = CommonUtils::parseList(text, ",");
    if (parts.size() < 2) return false;
    *out = engine::Vec2(mst_convert::from<float>(parts[0]), mst_convert::from<float>(parts[1]));
    return true;
}
}  // namespace cut_into_texts

// Every list conversion gives what the cut into texts gave, on empty
// entries and malformed texts too; a conversion that refuses leaves its
// output as it was.
TEST(MasterListConversions, ReadInPlaceAsTheyReadThroughTexts) {
    // The last text is built with an explicit length of 4 because it holds a NUL in the middle;
    // from a plain literal the string would end after "1".
    const std::string texts[] = {
        "", " ", ",", ",,", " ,", ", ", "  ", "1", "-1", "+7", "1,2,3", "1,,3", ",1", "1,", ",1,", "1,2,3,",
        " 1, 2 ,3 ", "\t4,\n5", "abc", "abc,12", "12x,y34", "- 3,4", "1;2", "1.5,2.5", "-0.5,.5", "12,-4",
        "12.5,-4,99", "1e3,2e-1", "4294967297,-4294967297", "99999999999999999999,1", "7,8,9,10,11,12,13,14",
        "0x10,010", "1e400,2", std::string("1\0,2", 4),
    };
    for (const std::string& t : texts) {
        // PrintToString() writes control characters as escapes, so the texts with a tab, a line
        // break or a NUL stay readable in a failure.
        SCOPED_TRACE(::testing::PrintToString(t));
        EXPECT_EQ(mst_convert::intList(t), cut_into_texts::intList(t));
        EXPECT_EQ(mst_convert::idList(t), cut_into_texts::idList(t));
        // Both outputs start from the same value, so a conversion that returns false but still
        // writes shows up as a difference. The points below do the same with -7.
        int first = -99, firstBefore = -99;
        EXPECT_EQ(mst_convert::firstToken(t, &first), cut_into_texts::firstToken(t, &firstBefore));
        EXPECT_EQ(first, firstBefore);
        engine::Vec2 p(-7, -7), pBefore(-7, -7);
        EXPECT_EQ(mst_convert::point(t, &p), cut_into_texts::point(t, &pBefore));
        EXPECT_EQ(p, pBefore);
        engine::Vec2 f(-7, -7), fBefore(-7, -7);
        EXPECT_EQ(mst_convert::floatPoint(t, &f), cut_into_texts::floatPoint(t, &fBefore));
        // Compared exactly, not within a tolerance, as both ways must round a text such as "2e-1"
        // to the same float.
        EXPECT_EQ(f.x, fBefore.x);
        EXPECT_EQ(f.y, fBefore.y);
    }
}

}  // namespace
