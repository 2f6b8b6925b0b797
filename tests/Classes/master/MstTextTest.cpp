/*
 * Checks that the JSON reader reports whether a text was complete and still hands over what it had
 * read before a break. Each case is one text with the expected flag and the value written back as
 * JSON.
 */
#include <gtest/gtest.h>

#include <string>

#include "master/MstText.h"

namespace {

struct JsonCase {
    const char* text;
    bool complete;
    const char* kept;  // serialised value that was read ("null" when none)
};

class MasterJsonLine : public ::testing::TestWithParam<JsonCase> {};

TEST_P(MasterJsonLine, KeepsWhatWasReadBeforeABreak) {
    const JsonCase& c = GetParam();
    // A new value is null, which is what the cases expect when nothing could be read.
    picojson::value v;
    EXPECT_EQ(mst_text::parseJson(c.text, &v), c.complete);
    EXPECT_EQ(v.serialize(), c.kept);
}

// A break costs the member or element being read, not the ones before it: an open string or a cut
// "tr" is dropped with its key. A number that ends with the text counts as read, so "b":2 is kept
// though both brackets are missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MasterJsonLine,
    ::testing::Values(JsonCase{"{\"a\":1,\"b\":\"x\"}", true, "{\"a\":1,\"b\":\"x\"}"},
                      JsonCase{"{\"a\":1,\"a\":2}", true, "{\"a\":2}"},  // a later twin wins
                      JsonCase{"{\"a\":1,\"b\":\"x", false, "{\"a\":1}"},
                      JsonCase{"{\"a\":1,\"b\":", false, "{\"a\":1}"},
                      JsonCase{"{\"a\":1,\"b", false, "{\"a\":1}"},
                      JsonCase{"{\"a\":{\"x\":1,\"y\":tr", false, "{\"a\":{\"x\":1}}"},
                      JsonCase{"[{\"a\":1},{\"b\":2", false, "[{\"a\":1},{\"b\":2}]"},
                      JsonCase{"[1,\"x", false, "[1]"},
                      JsonCase{"\"open", false, "null"},
                      JsonCase{"nonsense", false, "null"},
                      JsonCase{"", false, "null"},
                      JsonCase{"42", true, "42"},
                      // A number beyond double reads as the largest finite one.
                      JsonCase{"{\"a\":1,\"b\":1e400,\"c\":2}", true,
                               "{\"a\":1,\"b\":1.7976931348623157e+308,\"c\":2}"},
                      JsonCase{"[1,-1e400,2]", true, "[1,-1.7976931348623157e+308,2]"},
                      JsonCase{"1e400", true, "1.7976931348623157e+308"}));

}  // namespace
