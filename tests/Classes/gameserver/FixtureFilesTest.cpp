/*
 * Compares the stored reply fixtures with their readable sources, and tests the writer that turns
 * a source into a reply. The writer tests parse a source from a string, write the reply and decode
 * its body with the request's key, so a change to the reply layout or to the encoding shows up
 * here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Codec/TextCodec.h"
#include "gameserver/FixtureWriter.h"
#include "gameserver/GameServer.h"

namespace {

// The reply fixtures are written from their readable sources. With
// TV2_WRITE_FIXTURES=1 this test rewrites every reply file first; otherwise
// it checks each one still says what its source says.
TEST(FixtureFiles, EveryReplySaysWhatItsSourceSays) {
    std::string dir = gameserver::fixturePath("protocol");
    auto sources = gameserver::listFixtureSources(dir);
    // An empty list would let the loop below pass without checking a single file.
    ASSERT_FALSE(sources.empty()) << "no sources in " << dir;
    const char* rewrite = std::getenv("TV2_WRITE_FIXTURES");
    for (const auto& source : sources) {
        std::string reply = gameserver::replyPathFor(source);
        std::string why;
        if (rewrite && std::string(rewrite) == "1") {
            // A failed write stops the test, while a mismatch below is reported and the loop goes
            // on to the next source.
            ASSERT_TRUE(gameserver::writeFixtureFile(source, reply, &why)) << why;
        }
        // Runs after a rewrite too, so a freshly written reply is also read back.
        EXPECT_TRUE(gameserver::fixtureMatchesSource(source, reply, &why)) << why;
    }
}

picojson::value parsed(const std::string& text) {
    picojson::value v;
    EXPECT_EQ(picojson::parse(v, text), "") << text;
    return v;
}

TEST(FixtureWriter, EncodesTheBodyWithTheRequestKeyAndKeepsTheRestClear) {
    auto source = parsed(R"({"request":"cTZ3W2JG","header":{"e2LPRjc8":"b"},"body":{"IKqx1Cn9":[{"h7eY3sAK":"1"}]},)"
                         R"("message":{"iPD12YCr":4}})");
    std::string reply, error;
    ASSERT_TRUE(gameserver::writeReplyText(source, &reply, &error)) << error;
    auto out = parsed(reply);
    // Header and message move under their wire names but stay readable; only the body has to be
    // decoded.
    EXPECT_EQ(out.get("F4q6i9xe").serialize(), R"({"e2LPRjc8":"b"})");
    EXPECT_EQ(out.get("b5PH6mZa").serialize(), R"({"iPD12YCr":4})");
    std::string plain;
    ASSERT_TRUE(codec::decodeText(out.get("a3vSYuq2").get("Kn51uR4Y").to_str(), gameserver::requestKey("cTZ3W2JG"),
                                  &plain));
    EXPECT_EQ(plain, R"({"IKqx1Cn9":[{"h7eY3sAK":"1"}]})");
}

TEST(FixtureWriter, RejectsASourceWithoutARequest) {
    std::string reply, error;
    EXPECT_FALSE(gameserver::writeReplyText(parsed(R"({"body":{}})"), &reply, &error));
    // The error names the missing member, so the author of a source can find it.
    EXPECT_NE(error.find("request"), std::string::npos);
}

TEST(FixtureWriter, BodyKeyMakesAnUndecodableBody) {
    auto source = parsed(R"({"request":"cTZ3W2JG","bodyKey":"OtherKeyOtherKey","bodyText":"[]"})");
    std::string reply, error;
    ASSERT_TRUE(gameserver::writeReplyText(source, &reply, &error)) << error;
    std::string encoded = parsed(reply).get("a3vSYuq2").get("Kn51uR4Y").to_str();
    std::string plain;
    // bodyKey takes the place of the request's key. The request's key must fail and the other one
    // succeed, which shows the body is well formed and merely under another key.
    EXPECT_FALSE(codec::decodeText(encoded, gameserver::requestKey("cTZ3W2JG"), &plain));
    EXPECT_TRUE(codec::decodeText(encoded, "OtherKeyOtherKey", &plain));
}

}  // namespace
