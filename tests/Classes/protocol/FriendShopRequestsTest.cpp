// The summon list sent without waiting until told otherwise, and the point
// exchange sent again after a transport failure.
#include <gtest/gtest.h>

#include <string>

#include "SceneServerFixture.h"
#include "common/CommonUtils.h"
#include "player/ItemCreateInfo.h"
#include "protocol/request/FriendShopRequests.h"

namespace {

class FriendShopRequestsTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        UserInfo::shared()->setUserID("U-1");
        UserInfo::shared()->setSignalKey("sig-1");
    }
    // Message state is cleared before the connector starts, so nothing left from an earlier
    // exchange carries into this one. Tests do not release a request once they have passed it
    // here.
    static void start(BaseRequest* request) {
        MessageState::shared()->clear();
        HttpConnector::shared()->start(CommonUtils::getPhpUrl(), request->getUrl(), request,
                                       GameResponseParser::shared());
    }
    // True means only that the exchange ended, by success or by error, so tests check isError()
    // separately afterwards.
    bool settle() {
        return pumpUntil([] { return HttpConnector::shared()->isFinished() || HttpConnector::shared()->isError(); });
    }
};

TEST_F(FriendShopRequestsTest, TheSummonListIsAsynchronousUntilSwitchedOff) {
    auto* byDefault = new GachaListRequest();
    EXPECT_TRUE(byDefault->isAsync());
    // This request is never started, so the test releases it itself.
    byDefault->release();
    // The text is cut-off JSON sent with status 200, so the transport succeeds and only parsing
    // fails.
    server.reply("Uo86DcRh", gameserver::Reply::text("{broken"));
    auto* request = new GachaListRequest();
    request->setAsync(false);
    EXPECT_FALSE(request->isAsync());
    start(request);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(HttpConnector::shared()->isAsync());
    EXPECT_TRUE(HttpConnector::shared()->isError()) << "a broken reply is the connector's parse error";
    EXPECT_EQ(HttpConnector::shared()->getStatus(), 200);
}

TEST_F(FriendShopRequestsTest, APointExchangeSentAgainCarriesTheCostsItTookFromTheList) {
    // The cost must be in the list before the request is sent. Its "300" and 5 are looked for in
    // both sent bodies.
    ItemCreateCostInfoList::shared()->add("300", 22, 5);
    // The 503 fails the first send, and the empty reply answers the retry.
    server.replySequence("2UTMr76L", {gameserver::Reply::error(503), emptyReplyFor("2UTMr76L")});
    auto* request = new PointExchangeRequest(31);
    request->setPoint(90);
    start(request);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(HttpConnector::shared()->isError());
    // The list is already empty before the retry, so the second body cannot get its cost from
    // there and depends on what the request kept.
    EXPECT_EQ(ItemCreateCostInfoList::shared()->getCount(), 0);
    HttpConnector::shared()->retry();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(HttpConnector::shared()->isError());
    const auto got = server.received();
    ASSERT_EQ(got.size(), 2u);
    for (const auto& sent : got) {
        const auto records = sent.group("8Z2NQrx1");
        // The cost is the second of two records, hence index 1 below.
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[1].at("TdDHf59J").to_str(), "300");
        EXPECT_EQ(records[1].at("wJsB35iH").to_str(), "5");
    }
}

}  // namespace
