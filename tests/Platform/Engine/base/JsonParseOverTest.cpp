// A parse over the value of the last one leaves what a fresh parse leaves,
// whatever the two texts hold and wherever the second one breaks off; only
// the room of the members read again is kept.
#include <gtest/gtest.h>

#include <picojson.h>

#include <string>
#include <utility>
#include <vector>

#include "base/JsonParse.h"

namespace {

struct Parsed {
    bool ok = false;
    size_t stop = 0;
    picojson::value value;
};

Parsed fresh(const std::string& text) {
    Parsed p;
    p.ok = engine::parseJsonText(text.data(), text.data() + text.size(), &p.value, &p.stop);
    return p;
}

bool over(const std::string& text, picojson::value* kept, size_t* stop) {
    return engine::parseJsonTextOver(text.data(), text.data() + text.size(), kept, stop);
}

// The texts of every top-level member moved away, as a reader that keeps
// them does before the next line is read over them.
void takeTexts(picojson::value* v) {
    if (!v->is<picojson::object>()) return;
    for (auto& member : v->get<picojson::object>()) {
        if (member.second.is<std::string>()) {
            std::string gone = std::move(member.second.get<std::string>());
            (void)gone;
        }
    }
}

// Lines of one table and lines of other shapes: the same keys with values of
// other kinds, keys missing, added, out of order and twice, nested values,
// and lines that are no object at all.
const std::vector<std::string> kLines = {
    R"({"a":"one","b":12,"c":"a text longer than the short room of a string","d":[1,"x"]})",
    R"({"a":"two","b":"12","c":"short","d":{"e":"deep","f":[2]}})",
    R"({"a":7,"b":null,"c":true,"d":"now a text"})",
    R"({"a":"one","c":"no b here"})",
    R"({"a":"one","b":1,"c":"c","d":2,"e":"one more"})",
    R"({"b":1,"a":"out of order"})",
    R"({"a":"x","a":"twice","b":3})",
    R"({"a":{"a":{"a":"nested"}},"b":[{"a":1}]})",
    R"( {"a":-1.5e3 , "b" : "spaced\n\u00e9" } )",
    R"({})",
    R"([{"a":"an array"}])",
    R"("a text")",
    R"(12)",
    R"(nonsense)",
    "",
};

TEST(JsonParseOver, EveryTextAndEveryBreakReadsAsAFreshParse) {
    for (const std::string& first : kLines) {
        for (const std::string& second : kLines) {
            for (size_t cut = 0; cut <= second.size(); ++cut) {
                for (bool taken : {false, true}) {
                    const std::string part = second.substr(0, cut);
                    picojson::value kept;
                    size_t stop = 0;
                    over(first, &kept, &stop);
                    if (taken) takeTexts(&kept);
                    const bool ok = over(part, &kept, &stop);
                    const Parsed expected = fresh(part);
                    SCOPED_TRACE("over " + first + " then " + part + (taken ? " (texts taken)" : ""));
                    EXPECT_EQ(ok, expected.ok);
                    EXPECT_EQ(stop, expected.stop);
                    EXPECT_EQ(kept.serialize(), expected.value.serialize());
                    EXPECT_TRUE(kept == expected.value);
                }
            }
        }
    }
}

TEST(JsonParseOver, AMemberReadAgainKeepsItsTextRoom) {
    const std::string longText(64, 'x');
    picojson::value kept;
    ASSERT_TRUE(over("{\"a\":\"" + longText + "\",\"b\":\"" + longText + "\"}", &kept, nullptr));
    ASSERT_TRUE(over(R"({"a":"s","b":"t"})", &kept, nullptr));
    const picojson::object& members = kept.get<picojson::object>();
    EXPECT_EQ(members.at("a").get<std::string>(), "s");
    EXPECT_EQ(members.at("b").get<std::string>(), "t");
    // A fresh short text would sit in the string's own short room.
    EXPECT_GE(members.at("a").get<std::string>().capacity(), longText.size());
    EXPECT_GE(members.at("b").get<std::string>().capacity(), longText.size());
    // From a key that differs on, members are read afresh.
    ASSERT_TRUE(over(R"({"a":"s","c":"t"})", &kept, nullptr));
    EXPECT_GE(kept.get<picojson::object>().at("a").get<std::string>().capacity(), longText.size());
    EXPECT_LT(kept.get<picojson::object>().at("c").get<std::string>().capacity(), longText.size());
    EXPECT_EQ(kept.get<picojson::object>().count("b"), 0u);
}

}  // namespace
