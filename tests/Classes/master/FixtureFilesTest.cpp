/*
 * Checks that the written master fixtures agree with their readable sources, and tests the
 * writer's text encoding and its source parser on short inline texts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fixtures/MstFixtureWriter.h"

namespace {

// Every master fixture says what its source says. With TV2_WRITE_FIXTURES=1
// the files are written from their sources first.
TEST(MasterFixtureFiles, MatchTheirSources) {
    // Only the presence of the variable counts, so a value of "0" also rewrites.
    const bool rewrite = std::getenv("TV2_WRITE_FIXTURES") != nullptr;
    for (const char* sub : {"full"}) {
        const std::string dir = mstfixture::fixtureDir(sub);
        const auto sources = mstfixture::listSources(dir);
        EXPECT_FALSE(sources.empty()) << dir;
        for (const std::string& source : sources) {
            std::string why;
            if (rewrite) {
                ASSERT_TRUE(mstfixture::writeMstFile(source, dir, nullptr, &why)) << why;
            }
            EXPECT_TRUE(mstfixture::mstFixtureMatchesSource(source, dir, &why)) << why;
        }
    }
}

TEST(MasterFixtureFiles, TheWriterKeepsBlankAndRawLinesAndUsesTheLineEnd) {
    const std::string text = mstfixture::encodeText("{\"a\":1}\n\n!raw as-is", "Key00001", "\r\n");
    const size_t first = text.find("\r\n");
    // Must stop here on failure, since substr() throws for npos. The first line end closes the
    // encoded record and the second is the blank line, so the raw text begins 4 characters on.
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.substr(first, 4), "\r\n\r\n");
    EXPECT_EQ(text.substr(first + 4), "as-is\r\n");
}

TEST(MasterFixtureFiles, ASourceNeedsItsHeader) {
    mstfixture::Source s;
    std::string why;
    EXPECT_FALSE(mstfixture::parseSource("{\"a\":1}\n", &s, &why));
    ASSERT_TRUE(mstfixture::parseSource("#! fileId=AbCd1234 version=7\n# note\n{\"a\":1}\n\n", &s, &why)) << why;
    EXPECT_EQ(s.fileId, "AbCd1234");
    EXPECT_EQ(s.version, 7);
    // The header and the "# note" line are left out, but the blank line after the record is kept
    // as an empty entry.
    EXPECT_EQ(s.lines, (std::vector<std::string>{"{\"a\":1}", ""}));
}

}  // namespace
