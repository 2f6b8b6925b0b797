// The demo's unit shop as its server prices it: the offers reply and the set
// items of the master give every offer and set its price, a purchase at the
// shop's own sum passes and one at another amount is refused.
#include <gtest/gtest.h>

#include <picojson.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "gameserver/Envelope.h"
#include "gameserver/UnitShopLedger.h"

namespace {

std::string demoFile(const std::string& sub) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/../demo/" + sub;
}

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
    EXPECT_EQ(ledger.readOffers(source.get("body")), 45);
    EXPECT_EQ(ledger.readSetItems(gameserver::readFile(demoFile("resource/mst/unit_shop_item_mst.src.jsonl"))), 2);
    // Rina (300) and the discounted Rina+ (500 for 375), once each and three times.
    EXPECT_EQ(ledger.refusalReason(purchase(675, 13, {{10011, 1}, {10012, 1}})), "");
    EXPECT_EQ(ledger.refusalReason(purchase(1125, 13, {{10012, 3}})), "");
    EXPECT_NE(ledger.refusalReason(purchase(800, 13, {{10011, 1}, {10012, 1}})), "") << "the regular price";
    EXPECT_NE(ledger.refusalReason(purchase(1, 13, {{10011, 1}})), "");
    // The guard set: four of 500 for 1500.
    const std::vector<std::pair<int, int>> set = {{10101, 1}, {10102, 1}, {10103, 1}, {10104, 1}};
    EXPECT_EQ(ledger.refusalReason(purchase(1500, 11, set)), "");
    EXPECT_NE(ledger.refusalReason(purchase(2000, 11, set)), "");
    EXPECT_NE(ledger.refusalReason(purchase(300, 13, {{99999, 1}})), "") << "not offered";
}

}  // namespace
