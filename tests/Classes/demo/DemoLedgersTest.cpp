// The demo server's ledgers that follow what the game sent: the present box's
// receipts, the partners' feeding, the summoner's look and a mission end's pay,
// each started from the demo's own replies and masters.
#include <gtest/gtest.h>

#include <picojson.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Codec/TextCodec.h"
#include "gameserver/DemoLedger.h"
#include "gameserver/Envelope.h"
#include "gameserver/LookLedger.h"
#include "gameserver/MailLedger.h"
#include "gameserver/MissionEndLedger.h"
#include "gameserver/PetLedger.h"

namespace {

// Without the environment variable the path is relative, so the tests then have to run from the
// directory that holds "tests".
std::string demoDir() {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/../demo";
}

// picojson::parse returns its error text, so an empty string means success. The expectation prints
// the sub path, which tells which demo file failed to parse.
picojson::value sourceBody(const std::string& sub) {
    picojson::value whole;
    EXPECT_TRUE(picojson::parse(whole, gameserver::readFile(demoDir() + "/" + sub)).empty()) << sub;
    return whole.get("body");
}

// The cast picks picojson's int64_t constructor. A bare long long can be ambiguous between the
// number constructors where int64_t is another type.
picojson::value num(long long v) { return picojson::value(static_cast<int64_t>(v)); }

// Wraps the records as {group: [records]}. An empty array still sends the group, which is how the
// "no record" and "no pet named" cases are made.
gameserver::ReceivedRequest requestOf(const std::string& id, const std::string& group, const picojson::array& records) {
    picojson::object body;
    body[group] = picojson::value(records);
    gameserver::ReceivedRequest r;
    r.requestId = id;
    r.body = picojson::value(body);
    return r;
}

// The plain body of a sealed reply.
picojson::value plainOf(const gameserver::Reply& reply, const std::string& key = "key") {
    // Two parses: the outer JSON holds the sealed text, and that text, decoded with the key, is
    // JSON again. The key must be the one that was handed to answer(), or the decoding expectation
    // fails.
    picojson::value whole, plain;
    EXPECT_TRUE(picojson::parse(whole, reply.body).empty());
    std::string text;
    EXPECT_TRUE(codec::decodeText(whole.get("a3vSYuq2").get("Kn51uR4Y").get<std::string>(), key, &text));
    EXPECT_TRUE(picojson::parse(plain, text).empty());
    return plain;
}

// Searches the raw outer body, so it works without a key. Callers check it before plainOf(), which
// expects a sealed body.
bool refused(const gameserver::Reply& reply) { return reply.body.find("3e9aGpus") != std::string::npos; }

// Type 1 receives the mails listed in ids, separated by commas, type 2 receives all and type 3
// deletes the received ones. Empty ids leave the member out altogether rather than sending an
// empty string.
gameserver::ReceivedRequest receipt(long long type, const std::string& ids) {
    picojson::object r;
    r["mnZ5K4Ii"] = num(type);
    r["1drK6wUW"] = num(1);
    if (!ids.empty()) r["y74kCwTG"] = picojson::value(ids);
    return requestOf("YLGBH73e", "U7vsv7QD", {picojson::value(r)});
}

// Each call builds a new ledger from the demo's files, so receipts made in one test or case do not
// carry over to the next.
std::unique_ptr<gameserver::MailLedger> demoBoxLedger() {
    auto ledger = std::make_unique<gameserver::MailLedger>();
    ledger->readMailList(sourceBody("replies/mail_list.src.json"));
    ledger->readUserInfo(sourceBody("replies/user_info.src.json"));
    return ledger;
}

// The record of a group of a body whose member `key` reads `value`; null when none.
const picojson::object* recordWith(const picojson::value& body, const char* group, const char* key,
                                   const std::string& value) {
    // Members are compared through to_str(), so the number 1001 and the string "1001" both match.
    // The pointer returned points into body, which is why callers keep the unsealed body in a
    // local variable for as long as they use the record.
    if (!body.contains(group)) return nullptr;
    for (const picojson::value& r : body.get(group).get<picojson::array>())
        if (r.contains(key) && r.get(key).to_str() == value) return &r.get<picojson::object>();
    return nullptr;
}

}  // namespace

TEST(DemoPresents, AReceiptMovesTheMailsContentsIntoTheStoresItCarries) {
    auto owned = demoBoxLedger();
    gameserver::MailLedger& ledger = *owned;
    // receiveType() reads 0 for a mail not yet received, 2 for a received one and -1 for one that
    // is not in the box.
    ASSERT_EQ(ledger.receiveType("1001"), 0);
    // Taken before the receipt, so that the checks below compare a gain of 3 and do not depend on
    // how many the demo's user starts with.
    const long long potions = ledger.held(20, 1);
    const gameserver::Reply reply = ledger.answer(receipt(1, "1001"), "key");
    ASSERT_FALSE(refused(reply));
    EXPECT_EQ(ledger.receiveType("1001"), 2);
    EXPECT_EQ(ledger.receiveType("1002"), 0) << "a mail not listed stays in the box unreceived";
    EXPECT_EQ(ledger.held(20, 1), potions + 3);
    ASSERT_EQ(ledger.newUnits().size(), 1u);
    const picojson::value body = plainOf(reply);
    // The new unit's id is given by the ledger, not by the mail, so the record is looked up by
    // what newUnits() reports.
    const picojson::object* unit = recordWith(body, "QaKs47oc", "edy7fq3L", ledger.newUnits()[0]);
    ASSERT_NE(unit, nullptr) << body.serialize();
    EXPECT_EQ(unit->at("pn16CNah").to_str(), "10011");
    const picojson::object* potion = recordWith(body, "8dPz4gcq", "kixHbe54", "1");
    ASSERT_NE(potion, nullptr) << body.serialize();
    // The reply carries the new total, not the 3 that were added.
    EXPECT_EQ(potion->at("wgV86x1q").to_str(), std::to_string(potions + 3));
    const picojson::object* mail = recordWith(body, "7gTEQZ95", "9eYq4mHD", "1001");
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->at("86HK8Xbq").to_str(), "2");
    // Received once: a second receipt of it moves nothing again.
    ledger.answer(receipt(1, "1001"), "key");
    EXPECT_EQ(ledger.held(20, 1), potions + 3);
    EXPECT_EQ(ledger.newUnits().size(), 1u);
}

TEST(DemoPresents, ReceiveAllTakesWhatFitsAndLeavesTheZodPastItsLimit) {
    auto owned = demoBoxLedger();
    gameserver::MailLedger& ledger = *owned;
    // Both balances are read before the receipt: Zod must come out unchanged, because its mail
    // does not fit, while the gems grow by 50.
    const long long zod = ledger.zod(), gems = ledger.freeGems();
    const gameserver::Reply reply = ledger.answer(receipt(2, ""), "key");
    ASSERT_FALSE(refused(reply));
    for (const char* id : {"1001", "1002", "1003"}) EXPECT_EQ(ledger.receiveType(id), 2) << id;
    // 999,999,500 + 1,000 = 1,000,000,500, which is over the limit. Receive-all skips such a mail
    // and still succeeds, whereas a receipt that names 1004 itself is refused, as the next test
    // shows.
    EXPECT_EQ(ledger.receiveType("1004"), 0) << "1,000 Zod do not fit 999,999,500 of 999,999,999";
    EXPECT_EQ(ledger.receiveType("1005"), 0) << "a mail without contents is not received by receive-all";
    EXPECT_EQ(ledger.zod(), zod);
    EXPECT_EQ(ledger.freeGems(), gems + 50);
    const picojson::value body = plainOf(reply);
    const picojson::object* free = recordWith(body, "x96XjbcN", "Bam2hw6x", "1");
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->at("r1nBXIa3").to_str(), std::to_string(gems + 50));
    // Deleting the received ones leaves the unreceived.
    ledger.answer(receipt(3, ""), "key");
    // A deleted mail reads -1, no longer 2. 1004 was skipped above and so must survive the
    // deletion.
    EXPECT_EQ(ledger.receiveType("1001"), -1);
    EXPECT_EQ(ledger.receiveType("1006"), -1) << "received before";
    EXPECT_EQ(ledger.receiveType("1004"), 0);
}

TEST(DemoPresents, AReceiptOfAMailNotInTheBoxOrOfNoTypeChangesNothing) {
    // The first case mixes a good id with an unknown one: the receipt is all or nothing, so 1001
    // must stay unreceived although it could have been taken alone.
    const struct {
        gameserver::ReceivedRequest request;
        const char* why;
    } cases[] = {
        {receipt(1, "1001,9999"), "a mail not in the box"},
        {receipt(1, "1004"), "Zod past the limit"},
        {receipt(1, ""), "no mail listed"},
        {receipt(7, ""), "a type it does not know"},
        {requestOf("YLGBH73e", "U7vsv7QD", {}), "no record"},
    };
    // A new ledger for each case keeps a wrongly accepted receipt from upsetting the cases after
    // it.
    for (const auto& c : cases) {
        auto owned = demoBoxLedger();
    gameserver::MailLedger& ledger = *owned;
        EXPECT_TRUE(refused(ledger.answer(c.request, "key"))) << c.why;
        EXPECT_EQ(ledger.receiveType("1001"), 0) << c.why;
        EXPECT_TRUE(ledger.newUnits().empty()) << c.why;
    }
}

TEST(DemoPresents, TheBoxsListCarriesTheMailsAsTheyStand) {
    auto owned = demoBoxLedger();
    gameserver::MailLedger& ledger = *owned;
    ledger.answer(receipt(1, "1002"), "key");
    // The list is read from the file again, where 1002 is still unreceived. The 2 found below can
    // therefore only come from writeBox(), which changes the object in place.
    picojson::object list = sourceBody("replies/mail_list.src.json").get<picojson::object>();
    ASSERT_TRUE(ledger.writeBox(list));
    const picojson::value written(list);
    const picojson::object* mail = recordWith(written, "7gTEQZ95", "9eYq4mHD", "1002");
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->at("86HK8Xbq").to_str(), "2");
}

namespace {

// The partners have their own user information under partner/, not the one in replies/ that the
// box uses. Each table must yield more than zero rows, so an empty or unread table shows up here
// and not as a puzzling refusal later.
std::unique_ptr<gameserver::PetLedger> demoPartnersLedger() {
    auto ledger = std::make_unique<gameserver::PetLedger>();
    ledger->readUserInfo(sourceBody("partner/user_info.src.json"));
    EXPECT_GT(ledger->readFeedTable(gameserver::readFile(demoDir() + "/resource/mst/pet_feed_mst.src.jsonl")), 0);
    EXPECT_GT(ledger->readAffinityTable(gameserver::readFile(demoDir() + "/resource/mst/pet_affinity_mst.src.jsonl")), 0);
    EXPECT_GT(ledger->readPetTable(gameserver::readFile(demoDir() + "/resource/mst/pet_mst.src.jsonl")), 0);
    return ledger;
}

// Builds one list with a record for each food and the pet's record last. Both kinds keep their id
// in the same member and are told apart by the others. With no foods the pet's record stands
// alone, which is the "no food" case.
gameserver::ReceivedRequest feeding(long long pet, const std::vector<std::pair<long long, long long>>& foods) {
    picojson::array targets;
    for (const auto& [item, count] : foods) {
        picojson::object f;
        f["TdDHf59J"] = num(item);
        f["mnZ5K4Ii"] = num(2);
        f["29MgiJIQ"] = num(22);
        f["wJsB35iH"] = num(count);
        targets.push_back(picojson::value(f));
    }
    picojson::object p;
    p["TdDHf59J"] = num(pet);
    p["29MgiJIQ"] = num(12);
    p["mnZ5K4Ii"] = num(1);
    p["73BLWpUu"] = num(1);
    targets.push_back(picojson::value(p));
    return requestOf("0yIhxv8P", "8Z2NQrx1", targets);
}

}  // namespace

TEST(DemoPartners, FeedingTakesTheFoodAndRaisesTheAffinityAndLevelAsTheGrowthScreenCounts) {
    auto owned = demoPartnersLedger();
    gameserver::PetLedger& ledger = *owned;
    gameserver::PetLedger::Pet before;
    ASSERT_TRUE(ledger.pet(10, &before));
    const long long food = ledger.food(1001, 1);
    // The feeding below takes two pieces, so fewer in the demo's data would make the test
    // meaningless.
    ASSERT_GE(food, 2);
    // Levels 4 and 5 beyond the demo's three: totals 10, 30, 60, 100, 150.
    ledger.readAffinityTable("{\"73BLWpUu\":\"1\",\"D9wXQI2V\":\"4\",\"6Twsmqk2\":\"40\"}\n"
                             "{\"73BLWpUu\":\"1\",\"D9wXQI2V\":\"5\",\"6Twsmqk2\":\"50\"}\n");
    // The rows hold the points of a single level and needTotal() adds them up: 60 + 40 + 50 = 150.
    // That also shows that a second readAffinityTable() adds to the rows read before instead of
    // replacing them.
    ASSERT_EQ(ledger.needTotal(1, 5), 150);
    // The start the numbers below build on: 45 lies between level 2's total of 30 and level 3's
    // 60. Two pieces at 25 points then give 95.
    ASSERT_EQ(before.level, 2);
    ASSERT_EQ(before.affinity, 45);
    const gameserver::Reply reply = ledger.answer(feeding(10, {{1001, 2}}), "key");
    ASSERT_FALSE(refused(reply));
    gameserver::PetLedger::Pet after;
    ASSERT_TRUE(ledger.pet(10, &after));
    EXPECT_EQ(after.affinity, 45 + 2 * 25) << "25 points a piece for pet 10";
    EXPECT_EQ(after.level, 3) << "95 reaches level 3's 60, not level 4's 100";
    EXPECT_EQ(ledger.food(1001, 1), food - 2);
    const picojson::value body = plainOf(reply);
    const picojson::object* pet = recordWith(body, "DGYTv95i", "76neXh9Z", "10");
    ASSERT_NE(pet, nullptr) << body.serialize();
    EXPECT_EQ(pet->at("3Bhcjis6").to_str(), std::to_string(after.affinity));
    EXPECT_EQ(pet->at("D9wXQI2V").to_str(), std::to_string(after.level));
    EXPECT_NE(recordWith(body, "DGYTv95i", "76neXh9Z", "20"), nullptr) << "every pet: the store is emptied first";
    const picojson::object* item = recordWith(body, "8dPz4gcq", "kixHbe54", "1001");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->at("wgV86x1q").to_str(), std::to_string(food - 2));
    // Past the table's last level the affinity stops at that level's total.
    ASSERT_FALSE(refused(ledger.answer(feeding(10, {{1002, 1}}), "key")));
    ASSERT_TRUE(ledger.pet(10, &after));
    EXPECT_EQ(after.level, 5);
    EXPECT_EQ(after.affinity, 150) << "95 and 100 stop at level 5's total";
}

TEST(DemoPartners, AFeedingOfWhatIsNotHeldIsRefusedAndChangesNothing) {
    // The refusals cover both halves of a feeding, the pet and the food. None may take food or add
    // affinity, which is checked on pet 10 even where the request names another pet.
    const struct {
        gameserver::ReceivedRequest request;
        const char* why;
    } cases[] = {
        {feeding(99, {{1001, 1}}), "a pet not held"},
        {feeding(10, {{1001, 999}}), "more food than is held"},
        {feeding(10, {{7, 1}}), "food without a value for the pet"},
        {feeding(10, {}), "no food"},
        {requestOf("0yIhxv8P", "8Z2NQrx1", {}), "no pet named"},
    };
    for (const auto& c : cases) {
        auto owned = demoPartnersLedger();
    gameserver::PetLedger& ledger = *owned;
        gameserver::PetLedger::Pet before, after;
        ASSERT_TRUE(ledger.pet(10, &before));
        const long long food = ledger.food(1001, 1);
        EXPECT_TRUE(refused(ledger.answer(c.request, "key"))) << c.why;
        ASSERT_TRUE(ledger.pet(10, &after));
        EXPECT_EQ(after.affinity, before.affinity) << c.why;
        EXPECT_EQ(ledger.food(1001, 1), food) << c.why;
    }
}

namespace {
// A null picojson::value means "leave this member out", so that a step can send an update that
// lacks the hairstyle.
gameserver::ReceivedRequest lookUpdate(const picojson::value& hair, const picojson::value& sex) {
    picojson::object r;
    if (!hair.is<picojson::null>()) r["4Nf5Ukm7"] = hair;
    if (!sex.is<picojson::null>()) r["QkXo3AI5"] = sex;
    return requestOf("SmAu8Q5I", "fEi17cnx", {picojson::value(r)});
}
}  // namespace

TEST(DemoLook, AnUpdateKeepsTheLookItSentAndTheUserInformationCarriesIt) {
    gameserver::LookLedger ledger;
    ledger.readUserInfo(sourceBody("replies/user_info.src.json"));
    ASSERT_EQ(ledger.sex(), 1);
    ASSERT_EQ(ledger.hairstyle(), 2);
    // The steps share one ledger, so a refused step must show the values of the last accepted one.
    // {4, 1} after {1, 2} leaves 1, 2: the valid second value is not taken over on its own. The
    // last step sends its numbers as strings, which are accepted too.
    const struct {
        picojson::value hair, sex;
        bool accepted;
        long long hairAfter, sexAfter;
    } steps[] = {
        {num(3), num(1), true, 3, 1},
        {num(1), num(2), true, 1, 2},
        {num(4), num(1), false, 1, 2},
        {num(2), num(0), false, 1, 2},
        {picojson::value(), num(1), false, 1, 2},
        {picojson::value(std::string("2")), picojson::value(std::string("1")), true, 2, 1},
    };
    for (const auto& s : steps) {
        const gameserver::Reply reply = ledger.answer(lookUpdate(s.hair, s.sex), "key");
        EXPECT_EQ(refused(reply), !s.accepted) << s.hair.to_str() << " " << s.sex.to_str();
        EXPECT_EQ(ledger.hairstyle(), s.hairAfter);
        EXPECT_EQ(ledger.sex(), s.sexAfter);
        // A refused reply holds no team to unseal, so the checks on the reply end here.
        if (!s.accepted) continue;
        const picojson::value team = plainOf(reply).get("fEi17cnx").get<picojson::array>().at(0);
        EXPECT_EQ(team.get("4Nf5Ukm7").to_str(), std::to_string(s.hairAfter));
        EXPECT_EQ(team.get("QkXo3AI5").to_str(), std::to_string(s.sexAfter));
    }
    // writeLook() changes the two look members of the object in place and has to leave the others,
    // such as the 31 checked below, alone.
    picojson::object user = sourceBody("replies/user_info.src.json").get<picojson::object>();
    ASSERT_TRUE(ledger.writeLook(user));
    const picojson::value team = picojson::value(user).get("fEi17cnx").get<picojson::array>().at(0);
    EXPECT_EQ(team.get("4Nf5Ukm7").to_str(), "2");
    EXPECT_EQ(team.get("QkXo3AI5").to_str(), "1");
    EXPECT_EQ(team.get("D9wXQI2V").to_str(), "31") << "the rest of the team as it was";
}

namespace {

// State 2 is a clear and 3 a give-up in the test below. A null state leaves the member out, for
// the end that must be refused.
gameserver::ReceivedRequest missionEnd(const picojson::value& state) {
    picojson::object r;
    r["j28VNcUW"] = num(9001);
    if (!state.is<picojson::null>()) r["A68VK7Ft"] = state;
    return requestOf("9TvyNR5H", "Lon89cRw", {picojson::value(r)});
}

// The demo's fixed clear reply of a directory, answered in turn.
gameserver::GameServer::Handler clearOf(const std::string& sub, int* asked) {
    const std::string text = gameserver::readFile(demoDir() + "/replies/" + sub + "mission_end.reply");
    EXPECT_FALSE(text.empty()) << sub;
    // The text is captured by value but the counter by pointer, so the int must outlive the
    // handler. Counting the calls lets the test see whether the ledger asked for the clear reply
    // at all.
    return [text, asked](const gameserver::ReceivedRequest&) {
        ++*asked;
        return gameserver::Reply::text(text);
    };
}

// Kind and target must both match. -1 means that no such point record was found, which no expected
// balance can equal.
long long pointOf(const picojson::value& body, long long kind, long long target) {
    for (const picojson::value& p : body.get("6ZfM8K5Q").get<picojson::array>())
        if (p.get("chi8BwY9").to_str() == std::to_string(kind) && p.get("73BLWpUu").to_str() == std::to_string(target))
            return static_cast<long long>(p.get("EoAPs12Y").get<double>());
    return -1;
}

}  // namespace

TEST(DemoMissionPay, AClearPaysItsRewardPanelAndALossOrGiveUpPaysNothing) {
    // Unlike the other tests, which pass a literal key, this one uses the key of the request id,
    // both for answer() and for opening its reply.
    const std::string key = gameserver::requestKey("9TvyNR5H");
    ASSERT_FALSE(key.empty());
    const struct {
        const char* dir;
        long long wonZod, wonEp;
    } missions[] = {{"road/", 450, 90}, {"", 600, 120}};
    for (const auto& m : missions) {
        // A new ledger for each mission, so both start from 777 and 450 and the first one's pay
        // does not add to the second's.
        gameserver::MissionEndLedger ledger;
        ledger.readUserInfo(sourceBody("replies/user_info.src.json"));
        ASSERT_EQ(ledger.zod(), 777);
        ASSERT_EQ(ledger.ep(), 450);
        int asked = 0;
        const gameserver::GameServer::Handler clear = clearOf(m.dir, &asked);
        // Given up first: nothing won, the balance as it was, the clear's reply not asked.
        const picojson::value lost = plainOf(ledger.answer(missionEnd(num(3)), clear, key), key);
        EXPECT_EQ(asked, 0) << m.dir;
        // Even when nothing is won, the reply has to carry both balances; a missing one would read
        // -1 here.
        EXPECT_EQ(pointOf(lost, 30, 0), 777) << m.dir;
        EXPECT_EQ(pointOf(lost, 32, 1), 450) << m.dir;
        EXPECT_EQ(lost.get("F5Vs19mb").get<picojson::array>().at(0).get("kYC2eo6P").to_str(), "") << m.dir;
        EXPECT_EQ(lost.get("F5Vs19mb").get<picojson::array>().at(0).get("LE6JkUp7").to_str(), "") << m.dir;
        EXPECT_FALSE(lost.contains("QaKs47oc")) << "no unit grows on a loss";
        // Then won: the reward panel's Zod and EP on top.
        const picojson::value won = plainOf(ledger.answer(missionEnd(num(2)), clear, key), key);
        EXPECT_EQ(asked, 1);
        // For road/ this is 777 + 450 = 1227 and 450 + 90 = 540; for the other 777 + 600 = 1377
        // and 450 + 120 = 570.
        EXPECT_EQ(pointOf(won, 30, 0), 777 + m.wonZod) << m.dir;
        EXPECT_EQ(pointOf(won, 32, 1), 450 + m.wonEp) << m.dir;
        // rfind with position 0 can only match at the start, so a result of 0 means that the text
        // begins with "30:" and the Zod won.
        EXPECT_EQ(won.get("F5Vs19mb").get<picojson::array>().at(0).get("kYC2eo6P").to_str().rfind(
                      "30:" + std::to_string(m.wonZod), 0),
                  0u)
            << "the panel counts what the balance gained";
        // A second clear pays again, from the balance as it stands.
        const picojson::value again = plainOf(ledger.answer(missionEnd(picojson::value(std::string("2"))), clear, key), key);
        // Pay adds up: road/ goes 777, 1227, 1677. The state is sent as the string "2" this time
        // and must count as a clear just like the number.
        EXPECT_EQ(pointOf(again, 30, 0), 777 + 2 * m.wonZod) << m.dir;
        // The ledger's own balance must agree with the one in the reply, since the next clear
        // starts from it.
        EXPECT_EQ(ledger.zod(), 777 + 2 * m.wonZod);
    }
    // This ledger has read no user information; the refusal is expected for the missing state.
    gameserver::MissionEndLedger ledger;
    int asked = 0;
    EXPECT_TRUE(refused(ledger.answer(missionEnd(picojson::value()), clearOf("", &asked), key)))
        << "an end without its state";
}

TEST(DemoLedgers, EachLedgerOfTheListInstallsFromTheDemosFiles) {
    gameserver::GameServer game;
    std::string why;
    // Assertions guard the set-up: without replies or ledgers the loops below would have nothing
    // to check or would fail for another reason.
    ASSERT_GT(game.replyFromDirectory(demoDir() + "/replies", &why), 0) << why;
    const auto ledgers = gameserver::demoLedgers();
    ASSERT_FALSE(ledgers.empty());
    const gameserver::DemoData data{demoDir(), demoDir() + "/partner"};
    // An expectation, not an assertion, so that one failed install does not hide the others; the
    // name tells which ledger it was.
    for (const auto& ledger : ledgers) EXPECT_TRUE(ledger->install(game, data)) << ledger->name();
    // The first four ids are those that the request helpers above send; each id listed must have a
    // handler once the ledgers are installed.
    for (const char* id : {"YLGBH73e", "0yIhxv8P", "SmAu8Q5I", "9TvyNR5H", "xe8tiSf4", "K9uptv50"})
        EXPECT_TRUE(game.handlerOf(id)) << id;
}
