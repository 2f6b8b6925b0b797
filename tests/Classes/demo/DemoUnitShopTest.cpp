// The demo's unit shop as its server prices it: the offers reply and the set
// items of the master give every offer and set its price, a purchase at the
// shop's own sum passes and one at another amount is refused.
#include <gtest/gtest.h>

#include <picojson.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Codec/TextCodec.h"
#include "gameserver/BoxExtensionLedger.h"
#include "gameserver/Envelope.h"
#include "gameserver/ShopUseRoutes.h"
#include "gameserver/UnitShopLedger.h"

namespace {

// Feeds hand-built requests straight to the game server's ledgers and routing handlers, with no
// network between. The tests compare what comes back: a refusal text, a plain body naming the
// handler that answered, or a sealed reply opened with its key. Prices and balances come from the
// demo's own JSON files, so an edit there can fail a test here. A ledger has to read its files
// before it is asked, and the box extension ledger carries its balance from one request to the
// next.
std::string demoFile(const std::string& sub) {
    // Without the variable the path starts at "tests", so the run must start in the directory
    // above it: "replies/x" becomes "tests/../demo/replies/x".
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/../demo/" + sub;
}

// Each pair is a unit's id and its count. The amount is what the client claims to pay, sent as
// given and not worked out from the units, so a test can claim a wrong one.
gameserver::ReceivedRequest purchase(long long amount, int shopItem, const std::vector<std::pair<int, int>>& units) {
    picojson::object use;
    use["60IsqxDt"] = picojson::value(static_cast<int64_t>(1));
    use["03UGMHxF"] = picojson::value(static_cast<int64_t>(amount));
    use["0P4KLAhs"] = picojson::value(static_cast<int64_t>(shopItem));
    picojson::array targets;
    for (const auto& u : units) {
        picojson::object t;
        t["29MgiJIQ"] = picojson::value(static_cast<int64_t>(10));
        t["TdDHf59J"] = picojson::value(std::to_string(u.first));
        t["mnZ5K4Ii"] = picojson::value(static_cast<int64_t>(3));
        t["wJsB35iH"] = picojson::value(static_cast<int64_t>(u.second));
        targets.push_back(picojson::value(t));
    }
    picojson::object body;
    body["32ibWjFG"] = picojson::value(picojson::array{picojson::value(use)});
    body["8Z2NQrx1"] = picojson::value(targets);
    gameserver::ReceivedRequest r;
    r.body = picojson::value(body);
    return r;
}

TEST(DemoUnitShop, TheDemoServerPricesPurchasesFromTheShopsOwnRows) {
    picojson::value source;
    ASSERT_TRUE(picojson::parse(source, gameserver::readFile(demoFile("replies/unit_shop_info.src.json"))).empty());
    gameserver::UnitShopLedger ledger;
    // Both readers return a count, which pins the demo's files: an offer or a set added there has
    // to be counted here too.
    EXPECT_EQ(ledger.readOffers(source.get("body")), 45);
    EXPECT_EQ(ledger.readSetItems(gameserver::readFile(demoFile("resource/mst/unit_shop_item_mst.src.jsonl"))), 2);
    // Rina (300) and the discounted Rina+ (500 for 375), once each and three times.
    EXPECT_EQ(ledger.refusalReason(purchase(675, 13, {{10011, 1}, {10012, 1}})), "");
    EXPECT_EQ(ledger.refusalReason(purchase(1125, 13, {{10012, 3}})), "");
    // 300 + 500 = 800 is more than the 675 due and is still refused: the amount has to match, not
    // merely suffice.
    EXPECT_NE(ledger.refusalReason(purchase(800, 13, {{10011, 1}, {10012, 1}})), "") << "the regular price";
    EXPECT_NE(ledger.refusalReason(purchase(1, 13, {{10011, 1}})), "");
    // The guard set: four of 500 for 1500.
    const std::vector<std::pair<int, int>> set = {{10101, 1}, {10102, 1}, {10103, 1}, {10104, 1}};
    EXPECT_EQ(ledger.refusalReason(purchase(1500, 11, set)), "");
    // The four units at 500 each come to 2000, but under shop item 11 they are sold as the set, so
    // the sum of the single prices is refused.
    EXPECT_NE(ledger.refusalReason(purchase(2000, 11, set)), "");
    EXPECT_NE(ledger.refusalReason(purchase(300, 13, {{99999, 1}})), "") << "not offered";
}

// A shop use of the given use type ("" leaves the member out, a text is sent as text).
gameserver::ReceivedRequest useOfType(const picojson::value& type) {
    picojson::object use;
    // A default-built picojson::value is null, and null is what leaves the member out; an empty
    // text would still be sent.
    if (!type.is<picojson::null>()) use["60IsqxDt"] = type;
    picojson::object body;
    body["32ibWjFG"] = picojson::value(picojson::array{picojson::value(use)});
    gameserver::ReceivedRequest r;
    r.body = picojson::value(body);
    return r;
}

gameserver::GameServer::Handler answering(const std::string& text) {
    return [text](const gameserver::ReceivedRequest&) { return gameserver::Reply::text(text); };
}

TEST(DemoShopUse, EachUseTypeGoesToItsOwnShop) {
    const auto route = gameserver::routeByUseType({{1, answering("unit")}, {2, answering("gem")}, {4, answering("ext")}},
                                                  answering("other"));
    const struct {
        picojson::value type;
        const char* shop;
    } cases[] = {
        {picojson::value(static_cast<int64_t>(1)), "unit"},
        {picojson::value(static_cast<int64_t>(2)), "gem"},
        {picojson::value(std::string("2")), "gem"},
        {picojson::value(static_cast<int64_t>(4)), "ext"},
        {picojson::value(static_cast<int64_t>(3)), "other"},
        {picojson::value(std::string("2x")), "other"},
        {picojson::value(), "other"},
    };
    // The text "2" counts as the number 2, but "2x" is not cut down to 2 and goes to the fallback,
    // as does a use with no type.
    for (const auto& c : cases) EXPECT_EQ(route(useOfType(c.type)).body, c.shop) << c.type.serialize();
    gameserver::ReceivedRequest bare;
    bare.body = picojson::value(picojson::object());
    EXPECT_EQ(route(bare).body, "other") << "no shop use at all";
    // With neither a table nor a fallback there is nothing to call, and the route answers 404
    // instead of calling the null handler.
    EXPECT_EQ(gameserver::routeByUseType({}, nullptr)(bare).status, 404);
}

TEST(DemoShopUse, EachExchangeGoesByItsFirstGood) {
    // Goods are matched by number, whether sent as 24 or as the text "20"; an empty text and a
    // boolean match no entry and go to the fallback.
    const auto route = gameserver::routeByExchangeGood({{24, answering("potions")}, {20, answering("arlo")}},
                                                       answering("zod shop"));
    const struct {
        picojson::value good;
        const char* answer;
    } cases[] = {
        {picojson::value(static_cast<int64_t>(24)), "potions"}, {picojson::value(std::string("20")), "arlo"},
        {picojson::value(static_cast<int64_t>(3)), "zod shop"}, {picojson::value(std::string("")), "zod shop"},
        {picojson::value(true), "zod shop"},
    };
    for (const auto& c : cases) {
        picojson::object target;
        target["2Sx1IpVz"] = c.good;
        target["tRJ6uUD2"] = picojson::value(static_cast<int64_t>(1));
        picojson::object body;
        body["ecLN6Hd4"] = picojson::value(picojson::array{picojson::value(target)});
        gameserver::ReceivedRequest r;
        r.body = picojson::value(body);
        EXPECT_EQ(route(r).body, c.answer) << c.good.serialize();
    }
}

TEST(DemoShopUse, RepliesInTurnRepeatTheLast) {
    // The handler remembers how far it has got, so the order of the calls below matters: the third
    // finds the list used up and gets the second reply again.
    const auto turn = gameserver::inTurn({gameserver::Reply::text("first"), gameserver::Reply::text("later")});
    const gameserver::ReceivedRequest any;
    EXPECT_EQ(turn(any).body, "first");
    EXPECT_EQ(turn(any).body, "later");
    EXPECT_EQ(turn(any).body, "later");
    EXPECT_EQ(gameserver::inTurn({})(any).status, 404);
}

// The demo's gem shop: its purchases accepted, and refused in gem-refused/.
TEST(DemoShopUse, TheDemoGemShopAcceptsAndItsRefusedRunRefuses) {
    picojson::value first, later;
    ASSERT_TRUE(picojson::parse(first, gameserver::readFile(demoFile("replies/gem_shop_use_1.src.json"))).empty());
    ASSERT_TRUE(picojson::parse(later, gameserver::readFile(demoFile("gem-refused/gem_shop_use_1.src.json"))).empty());
    for (const picojson::value* source : {&first, &later})
        EXPECT_EQ(source->get("request").to_str(), gameserver::UnitShopLedger::SHOP_USE_REQUEST);
    EXPECT_FALSE(first.contains("message"));
    EXPECT_TRUE(first.get("body").contains("x96XjbcN")) << "the gems the purchase leaves";
    EXPECT_TRUE(later.get("message").get("ZC0msu2L").is<std::string>());
}

}  // namespace

namespace {

// A box extension of the given kind code, slots and price.
gameserver::ReceivedRequest extension(long long kind, long long slots, long long price) {
    picojson::object use;
    use["60IsqxDt"] = picojson::value(static_cast<int64_t>(4));
    use["03UGMHxF"] = picojson::value(static_cast<int64_t>(price));
    use["5gXxT7LZ"] = picojson::value(static_cast<int64_t>(slots));
    use["chi8BwY9"] = picojson::value(static_cast<int64_t>(kind));
    picojson::object body;
    body["32ibWjFG"] = picojson::value(picojson::array{picojson::value(use)});
    gameserver::ReceivedRequest r;
    r.requestId = "xe8tiSf4";
    r.body = picojson::value(body);
    return r;
}

// Searches the raw reply text, so it needs no key; that works because the refusal's member stands
// outside the sealed body.
bool refused(const gameserver::Reply& reply) { return reply.body.find("3e9aGpus") != std::string::npos; }

}  // namespace

TEST(DemoBoxExtension, EachExtensionRaisesItsBoxesSlotsAndSpendsThePaidGemsFirst) {
    picojson::value user;
    ASSERT_TRUE(picojson::parse(user, gameserver::readFile(demoFile("replies/user_info.src.json"))).empty());
    gameserver::BoxExtensionLedger ledger;
    ledger.readUserInfo(user.get("body"));
    ASSERT_EQ(ledger.gems(), 3000) << "2995 paid and 5 free";
    // The unit slots already added are read from the ledger, so the steps below check growth; for
    // box kind 11 they expect a start of 0.
    const long long units = ledger.addition(10);
    // The steps run in order on one ledger, so each row's results build on the row before: 3000 -
    // 10 = 2990, then 2990 - 20 = 2970. By then 2995 - 30 = 2965 paid gems are left, so the price
    // of 2968 takes these and 3 of the 5 free ones, leaving 2. A refused row repeats the numbers
    // before it.
    struct Step {
        long long kind, slots, price;
        bool accepted;
        long long unitsAfter, armsAfter, gemsAfter;
    } const steps[] = {
        {10, 5, 10, true, units + 5, 0, 2990},
        {10, 10, 20, true, units + 15, 0, 2970},
        {11, 5, 2968, true, units + 15, 5, 2},  // through the paid gems into the free ones
        {11, 5, 3, false, units + 15, 5, 2},    // more than is held
        {99, 5, 0, false, units + 15, 5, 2},    // no such box
        {10, 0, 0, false, units + 15, 5, 2},    // no slots
    };
    for (const Step& s : steps) {
        const gameserver::Reply reply = ledger.answer(extension(s.kind, s.slots, s.price), "key");
        EXPECT_EQ(refused(reply), !s.accepted) << s.kind << " " << s.slots << " " << s.price;
        // Checked after refusals too: a refused extension may change neither the slots nor the
        // gems.
        EXPECT_EQ(ledger.addition(10), s.unitsAfter);
        EXPECT_EQ(ledger.addition(11), s.armsAfter);
        EXPECT_EQ(ledger.gems(), s.gemsAfter);
    }
    EXPECT_NE(ledger.refusalReason(useOfType(picojson::value(static_cast<int64_t>(1)))), "")
        << "a unit shop purchase is not an extension";
}

TEST(DemoMissionStart, TheReplyNamesTheSupportTheStartSentAndKeepsTheRestOfTheRecord) {
    picojson::object record;
    record["j28VNcUW"] = picojson::value(std::string("9001"));
    record["Eu31VY29"] = picojson::value(std::string(""));
    picojson::object body;
    body["Lon89cRw"] = picojson::value(picojson::array{picojson::value(record)});
    picojson::object header;
    header["e2LPRjc8"] = picojson::value(std::string("t"));
    // The reply is sealed with "k", and echoingMember is given the same key because it has to open
    // the body to change the record.
    const std::string fixed = gameserver::makeReplyText(picojson::value(header), picojson::value(body).serialize(), "k");
    const gameserver::GameServer::Handler echo =
        gameserver::echoingMember(answering(fixed), "k", "Lon89cRw", "Eu31VY29");
    // The plain body of the reply a handler gave.
    auto replyBody = [](const gameserver::Reply& reply) {
        // The reply is JSON holding an encoded text, which decodes with the key to JSON again; the
        // first record of its array is what the checks below compare.
        picojson::value whole, plain;
        EXPECT_TRUE(picojson::parse(whole, reply.body).empty());
        std::string text;
        EXPECT_TRUE(codec::decodeText(whole.get("a3vSYuq2").get("Kn51uR4Y").get<std::string>(), "k", &text));
        EXPECT_TRUE(picojson::parse(plain, text).empty());
        return plain.get("Lon89cRw").get<picojson::array>().at(0);
    };
    picojson::object sent;
    sent["Eu31VY29"] = picojson::value(std::string("B5JQyV8j:Mira,pn16CNah:10012"));
    picojson::object start;
    start["Lon89cRw"] = picojson::value(picojson::array{picojson::value(sent)});
    gameserver::ReceivedRequest request;
    request.body = picojson::value(start);
    const picojson::value echoed = replyBody(echo(request));
    EXPECT_EQ(echoed.get("Eu31VY29").to_str(), "B5JQyV8j:Mira,pn16CNah:10012");
    EXPECT_EQ(echoed.get("j28VNcUW").to_str(), "9001") << "the rest of the record as the reply had it";
    // A start without the member leaves the reply as it was.
    EXPECT_EQ(echo(useOfType(picojson::value())).body, fixed);
}
