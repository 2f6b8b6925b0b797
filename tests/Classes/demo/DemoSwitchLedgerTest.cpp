// The demo server keeps the switches the game reports: a report turns its
// switches on, and its answer and every later user information carry them
// (the forest's story, seen once, stays seen). The demo's own replies match
// what their screens ask: a draw spends what the summon's panel names, and
// the whole road's mission end carries the balance it leaves.
#include <gtest/gtest.h>

#include <picojson.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Codec/TextCodec.h"
#include "gameserver/Envelope.h"
#include "gameserver/GameServer.h"
#include "gameserver/SwitchLedger.h"

namespace {

std::string demoFile(const std::string& sub) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/../demo/" + sub;
}

picojson::value sourceOf(const std::string& sub) {
    picojson::value source;
    const std::string error = picojson::parse(source, gameserver::readFile(demoFile(sub)));
    EXPECT_EQ(error, "") << sub;
    return source;
}

gameserver::ReceivedRequest report(const std::string& ids) {
    picojson::object record;
    record["W2unS5Yt"] = picojson::value(ids);
    picojson::object body;
    body["F34ALofd"] = picojson::value(picojson::array{picojson::value(record)});
    gameserver::ReceivedRequest request;
    request.body = picojson::value(body);
    return request;
}

std::shared_ptr<gameserver::SwitchLedger> demoLedger() {
    auto ledger = std::make_shared<gameserver::SwitchLedger>();
    EXPECT_GT(ledger->readSwitchTable(gameserver::readFile(demoFile("resource/mst/switch_mst.src.jsonl"))), 10);
    ledger->readUserInfo(sourceOf("replies/user_info.src.json").get("body"));
    return ledger;
}

// The plain body of a reply the server wrote with the key.
picojson::value replyBody(const gameserver::Reply& reply, const std::string& key) {
    picojson::value whole, body;
    EXPECT_EQ(picojson::parse(whole, reply.body), "");
    std::string plain;
    EXPECT_TRUE(codec::decodeText(whole.get("a3vSYuq2").get("Kn51uR4Y").to_str(), key, &plain));
    EXPECT_EQ(picojson::parse(body, plain), "");
    return body;
}

std::string bitsOf(const picojson::value& body, long long group) {
    if (!body.contains("BGd1mj2h")) return "absent";
    for (const picojson::value& record : body.get("BGd1mj2h").get<picojson::array>()) {
        long long id = 0;
        if (gameserver::wholeMember(record.get<picojson::object>(), "1Fx6ugCn", &id) && id == group)
            return record.get("03LxzfkX").to_str();
    }
    return "";
}

TEST(DemoSwitchLedger, AReportTurnsItsSwitchesOnInTheirGroupsBits) {
    const auto ledger = demoLedger();
    // The forest's story (130: group 951, bit 0) and the town's unseen entries
    // (group 950) start off; the opening's (group 1) on.
    EXPECT_FALSE(ledger->isOn(130));
    EXPECT_FALSE(ledger->isOn(121));
    EXPECT_TRUE(ledger->isOn(4));
    EXPECT_EQ(ledger->groupBits(951), "");
    struct Case {
        std::string ids;
        int turned;
        long long group;
        std::string bits;
    };
    const std::vector<Case> cases = {
        {"130", 1, 951, "8"},            // bit 0: the first digit's 8
        {"121,122", 2, 950, "3"},        // bits 2 and 3 of a group not held before
        {"126", 1, 950, "31"},           // bit 7 widens the text
        {"99999,,x,130", 1, 951, "8"},   // unknown, empty and unreadable ids change nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ledger->turnOnReported(report(c.ids)), c.turned) << c.ids;
        EXPECT_EQ(ledger->groupBits(c.group), c.bits) << c.ids;
    }
    EXPECT_TRUE(ledger->isOn(130));
    EXPECT_TRUE(ledger->isOn(121));
    EXPECT_FALSE(ledger->isOn(120));
    EXPECT_EQ(ledger->groupBits(1), "FFFFFFFF") << "the held groups stay as they were";
}

TEST(DemoSwitchLedger, TheAnswersCarryTheSwitchesAsTheyStand) {
    const auto ledger = demoLedger();
    const std::string key = "switchkey";
    // The fixed answers the demo server wraps: an accepted report, a user
    // information holding the groups of the start.
    auto fixed = [key](const gameserver::ReceivedRequest&) {
        picojson::object body;
        body["Xx"] = picojson::value(std::string("kept"));
        picojson::object sealed;
        sealed["Kn51uR4Y"] = picojson::value(codec::encodeText(picojson::value(body).serialize(), key));
        picojson::object whole;
        whole["a3vSYuq2"] = picojson::value(sealed);
        return gameserver::Reply::text(picojson::value(whole).serialize());
    };
    gameserver::GameServer::Handler reportAnswer = gameserver::SwitchLedger::answering(
        ledger, fixed, key,
        [](gameserver::SwitchLedger& kept, const gameserver::ReceivedRequest& request) { kept.turnOnReported(request); });
    gameserver::GameServer::Handler userInfo = gameserver::SwitchLedger::answering(ledger, fixed, key);

    const picojson::value before = replyBody(userInfo(gameserver::ReceivedRequest()), key);
    EXPECT_EQ(bitsOf(before, 951), "") << "the story not yet seen";
    EXPECT_EQ(bitsOf(before, 1), "FFFFFFFF");
    const picojson::value answered = replyBody(reportAnswer(report("130")), key);
    EXPECT_EQ(bitsOf(answered, 951), "8");
    EXPECT_EQ(answered.get("Xx").to_str(), "kept") << "the rest of the answer is the fixed one's";
    const picojson::value after = replyBody(userInfo(gameserver::ReceivedRequest()), key);
    EXPECT_EQ(bitsOf(after, 951), "8") << "a later login reads the story seen";
    EXPECT_EQ(bitsOf(after, 50), "A0F0");
}

// The friend summon's draw spends what its panel asks a draw (the gacha's
// cost "type:amount") for each unit it gives.
TEST(DemoReplies, TheDrawSpendsWhatTheSummonsPanelAsks) {
    int cost = 0;
    std::string line;
    const std::string table = gameserver::readFile(demoFile("resource/mst/gacha_mst.src.jsonl"));
    for (size_t at = 0; at < table.size();) {
        const size_t end = table.find('\n', at);
        line = table.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? table.size() : end + 1;
        picojson::value row;
        if (line.empty() || line[0] != '{' || !picojson::parse(row, line).empty()) continue;
        if (row.get("7Ffmi96v").to_str() == "5002") cost = std::atoi(row.get("yU4pg2ie").to_str().substr(2).c_str());
    }
    ASSERT_EQ(cost, 100) << "friend points (3) a draw";
    auto friendPoints = [](const picojson::value& body) {
        for (const picojson::value& row : body.get("6ZfM8K5Q").get<picojson::array>())
            if (row.get("chi8BwY9").to_str() == "31") return static_cast<long long>(row.get("EoAPs12Y").get<double>());
        return -1LL;
    };
    const picojson::value draw = sourceOf("replies/gacha_exe.src.json").get("body");
    const long long spent = friendPoints(sourceOf("replies/user_info.src.json").get("body")) - friendPoints(draw);
    const size_t units = draw.get("QaKs47oc").get<picojson::array>().size();
    EXPECT_EQ(units, 1u) << "one draw of the panel";
    EXPECT_EQ(spent, cost * static_cast<long long>(units));
    EXPECT_EQ(draw.get("1ymWwix8").get<picojson::array>().size(), units);
}

// The whole road's mission end carries the balance it leaves: the Zod and
// the hero's EP of the user information plus what the reward gives.
TEST(DemoReplies, TheRoadsMissionEndCarriesTheBalanceItLeaves) {
    const picojson::value user = sourceOf("replies/user_info.src.json").get("body");
    const picojson::value end = sourceOf("replies/road/mission_end.src.json").get("body");
    auto point = [](const picojson::value& body, int type, int target) {
        if (!body.contains("6ZfM8K5Q")) return -1LL;
        for (const picojson::value& row : body.get("6ZfM8K5Q").get<picojson::array>())
            if (row.get("chi8BwY9").to_str() == std::to_string(type) &&
                row.get("73BLWpUu").to_str() == std::to_string(target))
                return static_cast<long long>(row.get("EoAPs12Y").get<double>());
        return -1LL;
    };
    // The reward text "type:amount,...": 30 Zod, 32 the summoner's EP.
    const std::string reward = end.get("F5Vs19mb").get<picojson::array>()[0].get("kYC2eo6P").to_str();
    auto won = [&reward](const std::string& type) {
        const size_t at = reward.find(type + ":");
        return at == std::string::npos ? 0LL : std::atoll(reward.c_str() + at + type.size() + 1);
    };
    ASSERT_EQ(won("30"), 450);
    EXPECT_EQ(point(end, 30, 0), point(user, 30, 0) + won("30"));
    EXPECT_EQ(point(end, 32, 1), point(user, 32, 1) + won("32"));
}

}  // namespace
