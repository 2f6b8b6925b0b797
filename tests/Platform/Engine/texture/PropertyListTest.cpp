/*
 * Checks the property list reader with hand-written XML, with broken input and with text produced
 * by the test writer, then the helpers that turn brace strings into rects, vectors and sizes.
 * Parsing reports failure through a null value plus a message in the optional error string, so the
 * tests look at both. Reads of a parsed tree go through typed accessors that fall back instead of
 * failing, which lets lookups be chained without checks in between.
 */
#include <gtest/gtest.h>

#include <limits>
#include "ImageFixtures.h"
#include "PlistWriter.h"
#include "texture/PropertyList.h"

using engine::PlistValue;

namespace {

TEST(PropertyListTest, ParsesNestedValuesOfEveryType) {
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>name</key><string>fire &amp; ice</string>
    <key>count</key><integer>42</integer>
    <key>scale</key><real>-1.5</real>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>list</key>
    <array>
        <integer>1</integer>
        <dict><key>deep</key><string>yes</string></dict>
        <array/>
    </array>
    <key>blob</key><data>AAEC</data>
</dict>
</plist>)";
    std::string error;
    PlistValue root = PlistValue::parse(xml, &error);
    ASSERT_TRUE(root.isDictionary()) << error;
    EXPECT_EQ(root["name"].asString(), "fire & ice");
    EXPECT_EQ(root["count"].type(), PlistValue::Type::Integer);
    EXPECT_EQ(root["count"].asInt(), 42);
    EXPECT_FLOAT_EQ(root["count"].asFloat(), 42.f);
    EXPECT_FLOAT_EQ(root["scale"].asFloat(), -1.5f);
    // Reading a real as an int drops the fraction towards zero: -1.5 gives -1, not -2.
    EXPECT_EQ(root["scale"].asInt(), -1);
    EXPECT_TRUE(root["on"].asBool());
    // The fallback is true here, so a false result can only come from the stored value.
    EXPECT_FALSE(root["off"].asBool(true));
    // Fatal on purpose: the lines below index elements 1 and 2.
    ASSERT_EQ(root["list"].asArray().size(), 3u);
    EXPECT_EQ(root["list"].asArray()[1]["deep"].asString(), "yes");
    EXPECT_TRUE(root["list"].asArray()[2].isArray());
    // Data stays as its source text; asString returns the characters between the tags undecoded.
    EXPECT_EQ(root["blob"].type(), PlistValue::Type::Data);
    EXPECT_EQ(root["blob"].asString(), "AAEC");
    // Missing members and wrong types give fallbacks, never a crash.
    EXPECT_TRUE(root["nothing"].isNull());
    EXPECT_TRUE(root["nothing"]["deeper"].isNull());
    EXPECT_EQ(root["list"].asInt(7), 7);
    EXPECT_TRUE(root["name"].asArray().empty());
    EXPECT_EQ(PlistValue::makeString("12").asInt(), 12) << "numbers written as strings still read";
    EXPECT_EQ(PlistValue::makeString("abc").asInt(3), 3);
    // Past int: the nearest end (nan: the fallback), never an undefined conversion.
    EXPECT_EQ(PlistValue::makeString("1e12").asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(PlistValue::makeString("-inf").asInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(PlistValue::makeString("nan").asInt(5), 5);
}

TEST(PropertyListTest, MalformedInputIsAnErrorValue) {
    // The second member is a fragment of the expected message, so the wording around it may change
    // freely.
    const struct {
        const char* xml;
        const char* error;
    } cases[] = {
        {"", "XML"},
        {"<plist><dict><key>a</key>", "XML"},
        {"<notplist/>", "no <plist>"},
        {"<plist></plist>", "empty"},
        {"<plist><dict><key>a</key></dict></plist>", "without a value"},
        {"<plist><dict><string>x</string></dict></plist>", "without a key"},
        {"<plist><thing/></plist>", "unknown element"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a message from an earlier case cannot satisfy a later
        // one.
        std::string error;
        EXPECT_TRUE(PlistValue::parse(c.xml, &error).isNull()) << c.xml;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.xml << ": " << error;
    }
    // Deep nesting is refused instead of recursing without end.
    std::string deep = "<plist>";
    // The tags are balanced, so the text is well-formed XML and the refusal has to come from the
    // nesting limit, which must lie below 200 levels.
    for (int i = 0; i < 200; ++i) deep += "<array>";
    for (int i = 0; i < 200; ++i) deep += "</array>";
    deep += "</plist>";
    std::string error;
    EXPECT_TRUE(PlistValue::parse(deep, &error).isNull());
    EXPECT_NE(error.find("deep"), std::string::npos);
}

TEST(PropertyListTest, WriterOutputParsesBack) {
    tv2test::ScopedTempDir dir;
    // The key and the string hold characters that XML reserves, so the round trip works only if
    // the writer escapes both names and text.
    const PlistValue value = PlistValue::makeDictionary(
        {{"a<b", tv2test::plistString("x&y")}, {"n", tv2test::plistReal(0.25)},
         {"arr", PlistValue::makeArray({tv2test::plistInt(3), tv2test::plistBool(false)})}});
    ASSERT_TRUE(tv2test::writeFile(dir.file("v.plist"), tv2test::writePlist(value)));
    PlistValue back = PlistValue::parseFile(dir.file("v.plist"));
    EXPECT_EQ(back["a<b"].asString(), "x&y");
    EXPECT_FLOAT_EQ(back["n"].asFloat(), 0.25f);
    EXPECT_EQ(back["arr"].asArray()[0].asInt(), 3);
    std::string error;
    EXPECT_TRUE(PlistValue::parseFile(dir.file("none.plist"), &error).isNull());
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(PropertyListTest, BraceStrings) {
    EXPECT_EQ(engine::rectFromString("{{1,2},{3,4}}"), engine::Rect(1, 2, 3, 4));
    EXPECT_EQ(engine::rectFromString("{{-1.5, 2}, {3, 4.25}}"), engine::Rect(-1.5f, 2, 3, 4.25f));
    EXPECT_EQ(engine::vec2FromString("{7,-8}"), engine::Vec2(7, -8));
    EXPECT_EQ(engine::sizeFromString("{10,20}"), engine::Size(10, 20));
    // Three numbers where four are needed give the default rect, not one filled in part.
    EXPECT_EQ(engine::rectFromString("{{1,2},{3}}"), engine::Rect()) << "too few numbers";
    EXPECT_EQ(engine::vec2FromString("{a,b}"), engine::Vec2());
    EXPECT_EQ(engine::sizeFromString(""), engine::Size());
}

}  // namespace
