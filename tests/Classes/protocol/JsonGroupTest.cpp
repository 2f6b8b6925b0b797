/*
 * Pins down the exact text that JsonGroup and JsonNode render: a quoted tag, then an array of flat
 * records whose values are all strings. A group keeps its nodes, and a node its members, in the
 * order they were added, and getSendData or getNodeList turns them into text. JsonLineWriter
 * appends the same record lines directly to a caller's string, and one test runs it beside a group
 * to hold the two together. The escaping cases are also read back through picojson.
 */
#include <gtest/gtest.h>

#include <picojson.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "protocol/JsonGroup.h"

namespace {

TEST(JsonGroup, RendersRecordsInInsertionOrderWithoutWhiteSpace) {
    JsonGroup group("IKqx1Cn9");
    JsonNode* node = group.addNode();
    node->addParam("h7eY3sAK", "123");
    node->addParam("nrg19RGe", 0);
    JsonGroup second("6FrKacq7");
    second.addNode();
    second.addNode();
    EXPECT_EQ(group.getSendData(""), R"("IKqx1Cn9":[{"h7eY3sAK":"123","nrg19RGe":"0"}])");
    // The argument goes in front unchanged, which lets a caller join groups with a comma.
    EXPECT_EQ(second.getSendData(","), R"(,"6FrKacq7":[{},{}])");
    EXPECT_EQ(JsonGroup("KeC10fuL").getSendData("x"), R"(x"KeC10fuL":[])");
}

TEST(JsonGroup, EmptyTextsAreLeftOutAndIntegersAlwaysWritten) {
    JsonNode node;
    node.addParam("a", std::string());
    node.addParam("b", "");
    node.addParam("c", static_cast<const char*>(nullptr));
    EXPECT_EQ(node.getSendData(""), "{}");
    node.addParam("z", -1);
    // The empty "a" above left nothing behind, so this is the first entry under that key and the
    // next line adds a second.
    node.addParam("a", 1002);
    node.addParam("a", "again");  // keys are never compared
    node.addParam("big", 9000000000LL);
    EXPECT_EQ(node.getSendData("p"), R"(p{"z":"-1","a":"1002","a":"again","big":"9000000000"})");
    EXPECT_EQ(node.getStr("p:"), "p:z:-1,a:1002,a:again,big:9000000000");
}

TEST(JsonGroup, NodeListIsOneRecordALine) {
    JsonGroup group("susp0001");
    EXPECT_EQ(group.getNodeList(), "");
    for (int i = 0; i < 3; ++i) group.addNode()->addParam("k", i);
    std::string lines = group.getNodeList();
    // The line break stands between records and not after the last, so three records have two.
    EXPECT_EQ(lines, "{\"k\":\"0\"}\n{\"k\":\"1\"}\n{\"k\":\"2\"}");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
}

// A player-typed text must stay one value: it can neither break the body nor
// add members the server would read.
struct EscapeCase {
    const char* name;
    std::string value;
    // The text expected between the quotes, after escaping.
    std::string rendered;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's bytes.
void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class JsonGroupEscaping : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(JsonGroupEscaping, ValuesStayOneStringAndReadBackUnchanged) {
    const auto& c = GetParam();
    JsonNode node;
    node.addParam("B5JQyV8j", c.value);
    node.addParam("h7eY3sAK", "1");
    std::string text = node.getSendData("");
    EXPECT_EQ(text, "{\"B5JQyV8j\":\"" + c.rendered + "\",\"h7eY3sAK\":\"1\"}");
    picojson::value parsed;
    ASSERT_EQ(picojson::parse(parsed, text), "");
    ASSERT_TRUE(parsed.is<picojson::object>());
    // The injection case carries its own h7eY3sAK of 999; two members, with that key still at 1,
    // show that it stayed inside the first value.
    EXPECT_EQ(parsed.get<picojson::object>().size(), 2u);
    EXPECT_EQ(parsed.get("B5JQyV8j").to_str(), c.value);
    EXPECT_EQ(parsed.get("h7eY3sAK").to_str(), "1");
}

// In the control case the literal is split after \x01, because the hex escape would otherwise take
// the following b as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonGroupEscaping,
    ::testing::Values(EscapeCase{"plain", "Aria the 2nd", "Aria the 2nd"},
                      EscapeCase{"japanese", "アリア", "アリア"},
                      EscapeCase{"slash_kept", "a/b", "a/b"},
                      EscapeCase{"quote", "Ari\"a", "Ari\\\"a"},
                      EscapeCase{"injection", "x\",\"h7eY3sAK\":\"999", "x\\\",\\\"h7eY3sAK\\\":\\\"999"},
                      EscapeCase{"backslash", "C:\\path\\", "C:\\\\path\\\\"},
                      EscapeCase{"newline_tab", "a\nb\tc\r", "a\\nb\\tc\\r"},
                      EscapeCase{"control", std::string("a\x01" "b\x1f", 4), "a\\u0001b\\u001f"},
                      // Texts of several eight-character blocks, escapes at and across their edges.
                      EscapeCase{"long_plain", "a plain text long enough for blocks", "a plain text long enough for blocks"},
                      EscapeCase{"block_edges", "0123456\"89abcdef\\0123456789abcdef\n",
                                 "0123456\\\"89abcdef\\\\0123456789abcdef\\n"},
                      EscapeCase{"japanese_long", "アリアとリリィの長い名前\t終わり", "アリアとリリィの長い名前\\t終わり"}),
    [](const auto& info) { return std::string(info.param.name); });

// The writer of the per-turn texts gives the group's lines byte for byte,
// escaping, left-out empty texts, integers and empty records included.
TEST(JsonLineWriter, WritesTheLinesOfTheSameGroup) {
    const std::string tricky = std::string("Ari\"a\\\n\x01", 8) + "アリア";
    JsonGroup group("suspend");
    std::string written;
    JsonLineWriter writer(&written);
    EXPECT_EQ(written, group.getNodeList());
    for (int i = 0; i < 3; ++i) {
        JsonNode* node = group.addNode();
        writer.beginNode();
        // The middle record stays empty on both sides, so an empty record between two filled ones
        // is compared as well.
        if (i == 1) {
            writer.endNode();
            continue;
        }
        node->addParam("TEXT", tricky);
        writer.addParam("TEXT", tricky);
        node->addParam("EMPTY", std::string());
        writer.addParam("EMPTY", std::string());
        // Gives -5 and -3 in the two filled records, under a key that needs escaping itself.
        node->addParam("k\"", i - 5);
        writer.addParam("k\"", i - 5);
        node->addParam("BIG", -9000000000LL);
        writer.addParam("BIG", -9000000000LL);
        writer.endNode();
    }
    EXPECT_EQ(written, group.getNodeList());
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2);
}

TEST(JsonGroup, TagsAndKeysAreEscapedToo) {
    JsonGroup group("ta\"g");
    group.addNode()->addParam("k\\", "v");
    EXPECT_EQ(group.getSendData(""), R"("ta\"g":[{"k\\":"v"}])");
}

}  // namespace
