#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "common/ResetRegistry.h"
#include "master/MstTable.h"

namespace {

// A record with one field of each conversion the readers use.
class KindsMst : public engine::Ref {
public:
    int number = 0;
    float wholeFloat = -1.0f;
    bool one = false;
    bool nonZero = false;
    std::vector<int> list;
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
    friend TableBase;
    KindsMstList() = default;
};

// The test table joins the world's reset.
class MasterFieldKinds : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        ResetRegistry::add("test kinds table", [] { KindsMstList::shared()->removeAllObjects(); });
        tv2test::GameTestFixture::SetUp();
    }
    // One record through the table's reader, the value given as a JSON text.
    static const KindsMst& read(const std::string& key, const std::string& valueJson) {
        KindsMstList::shared()->removeAllObjects();
        picojson::value group;
        const std::string text = "[{\"" + key + "\":" + valueJson + "}]";
        EXPECT_EQ(picojson::parse(group, text), "") << text;
        auto* reader = KindsMstList::shared()->createParser();
        EXPECT_TRUE(reader->parse(group));
        reader->release();
        EXPECT_EQ(KindsMstList::shared()->getCount(), 1);
        return *KindsMstList::shared()->getObject(0);
    }
};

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
        EXPECT_EQ(read("cOne0000", c.json).one, c.one);
        EXPECT_EQ(read("dNz00000", c.json).nonZero, c.nonZero);
    }
}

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
        const KindsMst& r = read("fPnt0000", c.json);
        EXPECT_EQ(r.at.x, c.x);
        EXPECT_EQ(r.at.y, c.y);
    }
}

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

}  // namespace
