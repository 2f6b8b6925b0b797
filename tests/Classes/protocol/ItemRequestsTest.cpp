// The item and sphere sales: their records, the stack merge, the automatic
// repetition's mission group, and both kinds kept apart in the queue though
// they share a request id.
#include <gtest/gtest.h>

#include <string>

#include "GameSwitches.h"
#include "SceneServerFixture.h"
#include "player/UserItemInfo.h"
#include "player/UserSphereInfo.h"
#include "protocol/request/ItemRequests.h"

namespace {

class ItemRequestsTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        UserInfo::shared()->setUserID("U-1");
        UserInfo::shared()->setSignalKey("sig-1");
    }
    // The stack is autoreleased, so callers do not release it, and it is not entered in the
    // player's item store.
    static UserItemInfo* stack(int kind, int id, int summoner, int count) {
        auto* item = new UserItemInfo();
        item->setItemKind(kind);
        item->setItemId(id);
        item->setSummonerId(summoner);
        item->setPossessionCnt(count);
        item->autorelease();
        return item;
    }
    static UserSphereInfo* sphere(const std::string& id) {
        auto* s = new UserSphereInfo();
        s->setUserSphereId(id);
        s->autorelease();
        return s;
    }
    // Builds the request, decodes its body as the server would, and cuts out the sale group as raw
    // text, so that the order of members and any left-out member can be compared. The cut ends at
    // the first closing bracket, so no value may contain one. Without the group the result is
    // empty.
    static std::string saleGroup(BaseRequest* request) {
        request->create();
        const gameserver::ReceivedRequest got =
            gameserver::inspectRequest(request->getSendData(), &gameserver::requestKey);
        EXPECT_TRUE(got.bodyDecoded);
        const std::string& plain = got.plainBody;
        const size_t at = plain.find("\"8Z2NQrx1\"");
        // The + 1 takes the bracket in: with the key at 10 and the bracket at 50, the length is
        // 41.
        return at == std::string::npos ? std::string() : plain.substr(at, plain.find(']', at) + 1 - at);
    }
};

TEST_F(ItemRequestsTest, OneStackAddedTwiceSendsOneRecordOfTheSummedCount) {
    auto* request = new ItemSellRequest();
    request->addRequestList(stack(20, 301, 1, 4));
    request->addRequestList(stack(20, 302, 1, 1));
    request->addRequestList(stack(20, 301, 1, 3));
    request->addRequestList(stack(20, 301, 2, 5));  // the other summoner's stack of the item
    EXPECT_EQ(request->getRequestList().size(), 3u);
    // The counts 4 and 3 of item 301 become one record of 7 in the first one's place, and summoner
    // 2's 5 stay apart. That last record still has 73BLWpUu "1", so the member does not follow the
    // stack's own summoner.
    EXPECT_EQ(saleGroup(request),
              R"("8Z2NQrx1":[{"TdDHf59J":"301","mnZ5K4Ii":"2","29MgiJIQ":"20","wJsB35iH":"7","73BLWpUu":"1"},)"
              R"({"TdDHf59J":"302","mnZ5K4Ii":"2","29MgiJIQ":"20","wJsB35iH":"1","73BLWpUu":"1"},)"
              R"({"TdDHf59J":"301","mnZ5K4Ii":"2","29MgiJIQ":"20","wJsB35iH":"5","73BLWpUu":"1"}])");
    request->release();
}

TEST_F(ItemRequestsTest, SummonerTypeFollowsTheFunctionTypeUntilHeroAndHeroineMeet) {
    struct Case {
        const char* name;
        bool met;
        int functionType;
        const char* tail;
    };
    // Only the end of the group differs. Before the meeting 73BLWpUu repeats the function type;
    // afterwards it is absent, although the function type is still 2.
    const Case cases[] = {
        {"function type 2", false, 2, R"("wJsB35iH":"1","73BLWpUu":"2"}])"},
        {"function type 1", false, 1, R"("wJsB35iH":"1","73BLWpUu":"1"}])"},
        {"after the meeting", true, 2, R"("wJsB35iH":"1"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps a meeting opened in one case from reaching another.
        resetStores();
        if (c.met) tv2test::openHeroMeetsHeroine();
        UserState::shared()->setFunctionType(c.functionType);
        auto* request = new ItemSphereSellRequest();
        request->addRequestList(sphere("S-9"));
        EXPECT_EQ(saleGroup(request),
                  std::string(R"("8Z2NQrx1":[{"TdDHf59J":"S-9","mnZ5K4Ii":"2","29MgiJIQ":"21",)") + c.tail);
        request->release();
    }
}

TEST_F(ItemRequestsTest, ASaleOfAnAutomaticRepetitionNamesItsMission) {
    auto* request = new ItemSellRequest();
    request->addRequestList(stack(22, 7, 1, 2));
    // The two numbers come back as j28VNcUW and 31YmCVJS, in a group of their own.
    request->setAutoRepeatParam(3101, 4);
    request->create();
    const std::string plain = request->getPlainBody();
    EXPECT_NE(plain.find(R"("Lon89cRw":[{"j28VNcUW":"3101","31YmCVJS":"4","64hAvkZX":"1"}])"), std::string::npos)
        << plain;
    request->release();
}

TEST_F(ItemRequestsTest, AnItemSaleAndASphereSaleQueuedTogetherBothReachTheServer) {
    // One scripted reply serves both sales, as they use the same id.
    server.reply("qDQerU74", emptyReplyFor("qDQerU74"));
    auto* items = new ItemSellRequest();
    items->addRequestList(stack(20, 301, 1, 2));
    auto* spheres = new ItemSphereSellRequest();
    spheres->addRequestList(sphere("S-1"));
    ConnectRequestList* list = ConnectRequestList::shared();
    list->addObject(items);
    list->addObject(spheres);
    ASSERT_EQ(list->getCount(), 2);
    ConnectRequestSender sender(list);
    ASSERT_TRUE(pumpUntil([&] { return sender.step(); }));
    const auto got = server.received();
    ASSERT_EQ(got.size(), 2u);
    // The item sale takes this value from the stack's kind, 20, while the sphere sale sends 21,
    // which tells the two apart and shows that they arrived in queue order.
    EXPECT_EQ(got[0].group("8Z2NQrx1").at(0).at("29MgiJIQ").to_str(), "20");
    EXPECT_EQ(got[1].group("8Z2NQrx1").at(0).at("29MgiJIQ").to_str(), "21");
    list->removeAllObjects();
}

}  // namespace
