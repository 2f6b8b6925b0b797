/*
 * Checks the two layers of a sent request: the outer envelope, with its serial, request id and
 * optional version check flag, and the decoded body inside it. Real request kinds show which
 * account data goes out in which situation, while two small kinds defined here isolate an empty
 * body and a body that uses up state. The fixture sets only the device model and the versions, so
 * a test fills in the account values it needs. Serials change from run to run and are read from
 * the request, not written into the expected text.
 */
#include <gtest/gtest.h>

#include <picojson.h>

#include <string>

#include "Codec/TextCodec.h"
#include "ProtocolFixture.h"
#include "protocol/request/AccountRequests.h"

namespace {

// A request kind whose body has no groups.
class EmptyRequest : public BaseRequest {
public:
    // This is the id GetUserInfoRequest sends as well, so both share the key setting
    // game.request_key.cTZ3W2JG.
    std::string getRequestID() const override { return "cTZ3W2JG"; }
    std::string getUrl() const override { return "/actionSymbol/EmptyTst.php"; }

protected:
    void createBody() override {}
};

// A body that uses up state while it is built, like the campaign code group.
class CountingRequest : public BaseRequest {
public:
    std::string getRequestID() const override { return "cTZ3W2JG"; }
    // Counts the calls of createBody, so a test can tell a reused body from one that was built
    // again with the same result.
    int builds = 0;

protected:
    void createBody() override {
        ++builds;
        createSignalKeyTag();
        // Takes the code out of the shared store, so a second build would produce a body without
        // this group.
        addCampaignCodeGroup(this);
    }
};

class RequestEnvelope : public ProtocolFixture {
protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        host().setDeviceModel("Pixel Test");
        ResourceVersionMstList::shared()->setParentResourceVersion(7);
        VersionInfoList::shared()->setParentMstVersion(41);
    }

    // Picks the serial out of the envelope as text; a caller that needs its numeric order has to
    // convert it first.
    static std::string serialOf(const std::string& envelope) {
        picojson::value v;
        picojson::parse(v, envelope);
        return v.get("F4q6i9xe").get("aV6cLn3v").to_str();
    }
};


// With no account stored, the user record holds only device members, and the header stops after
// the serial and the request id: the "21RdgrEQ" flag that GetUserInfo sends is absent.
TEST_F(RequestEnvelope, InitializeForAFirstLaunchSendsTwoHeaderMembers) {
    auto* request = new InitializeRequest();
    Sent sent = send(request);
    std::string serial = std::to_string(request->getObjectSerial());
    EXPECT_EQ(sent.envelope,
              R"({"F4q6i9xe":{"aV6cLn3v":")" + serial + R"(","Hhgi79M1":"MfZyu1q9"},"a3vSYuq2":{"Kn51uR4Y":"<body>"}})");
    EXPECT_EQ(withDeviceIdMarked(sent.plain),
              std::string(R"({"IKqx1Cn9":[{"iN7buP0j":"Pixel Test","Ma5GnU0H":"<device>","aigSzwVh":"2"}],)") +
                  kVersionGroup + "}");
    EXPECT_EQ(request->getUrl(), "/actionSymbol/qHNx5D4d.php");
    EXPECT_EQ(request->getEncodeKey().size(), 16u);
    request->release();
}

TEST_F(RequestEnvelope, InitializeForAKnownPlayerUsesTheBackedUpAccount) {
    LocalSaveData::shared()->setUserID("900");
    LocalSaveData::shared()->setContactID("C-9");
    LocalSaveData::shared()->setModelChangeCnt(3);
    // A decoy: the backup id "900" must win, so this text may not appear in the body.
    UserInfo::shared()->setUserID("ignored-while-a-backup-exists");
    auto* request = new InitializeRequest();
    Sent sent = send(request);
    EXPECT_EQ(withDeviceIdMarked(sent.plain),
              std::string(R"({"IKqx1Cn9":[{"h7eY3sAK":"900","iN7buP0j":"Pixel Test","nrg19RGe":"3",)"
                          R"("90LWtVUN":"C-9","Ma5GnU0H":"<device>"}],)") +
                  kVersionGroup + "}");
    request->release();
}

TEST_F(RequestEnvelope, GetUserInfoSendsThreeHeaderMembersAndItsGroupsInOrder) {
    UserInfo::shared()->setUserID("100200300");
    UserInfo::shared()->setContactID("C-77");
    UserInfo::shared()->setModelChangeCnt(2);
    UserInfo::shared()->setSignalKey("sig-1");
    // The stored access date is what adds the last group, "BPz1e5tU", to the expected body.
    LocalSaveData::shared()->saveFriendListLastAccess("2024-05-01 10:00:00");
    auto* request = new GetUserInfoRequest();
    Sent sent = send(request);
    std::string serial = std::to_string(request->getObjectSerial());
    EXPECT_EQ(sent.envelope, R"({"F4q6i9xe":{"aV6cLn3v":")" + serial +
                                 R"(","Hhgi79M1":"cTZ3W2JG","21RdgrEQ":"1"},"a3vSYuq2":{"Kn51uR4Y":"<body>"}})");
    EXPECT_EQ(sent.plain,
              std::string(R"({"IKqx1Cn9":[{"h7eY3sAK":"100200300","90LWtVUN":"C-77","nrg19RGe":"2",)"
                          R"("iN7buP0j":"Pixel Test","aigSzwVh":"2"}],"6FrKacq7":[{"Kn51uR4Y":"sig-1"}],)") +
                  kVersionGroup + R"(,"BPz1e5tU":[{"e2LPRjc8":"2024-05-01 10:00:00"}]})");
    request->release();
}

TEST_F(RequestEnvelope, TheVersionCheckFlagTurnsToZeroOnceTheTutorialIsOver) {
    bool over = false;
    // The check reads the local variable by reference, so changing it to true is enough to turn
    // the flag from "1" to "0" for the second request.
    BaseRequest::setTutorialEndCheck([&over] { return over; });
    auto* first = new UpdateInfoRequest();
    EXPECT_NE(send(first).envelope.find(R"("21RdgrEQ":"1")"), std::string::npos);
    over = true;
    auto* second = new UpdateInfoRequest();
    EXPECT_NE(send(second).envelope.find(R"("21RdgrEQ":"0")"), std::string::npos);
    first->release();
    second->release();
}

TEST_F(RequestEnvelope, ARequestWithoutGroupsEncodesAnEmptyObject) {
    auto* request = new EmptyRequest();
    EXPECT_EQ(send(request).plain, "{}");
    request->release();
}

// Empty values are treated differently: the contact id disappears from the record, the change
// count stays as "0", and the missing signal key leaves its group with an empty record.
TEST_F(RequestEnvelope, UserInfoWithoutContactIdLeavesTheKeyOutButKeepsCountAndOs) {
    UserInfo::shared()->setUserID("5");
    auto* request = new UpdateInfoRequest();
    EXPECT_EQ(send(request).plain,
              R"({"IKqx1Cn9":[{"h7eY3sAK":"5","nrg19RGe":"0","iN7buP0j":"Pixel Test","aigSzwVh":"2"}],)"
              R"("6FrKacq7":[{}]})");
    request->release();
}

TEST_F(RequestEnvelope, SerialsIncreaseFromOneRequestToTheNext) {
    auto* a = new EmptyRequest();
    auto* b = new EmptyRequest();
    // Compared as numbers, since as text "10" would sort before "9".
    unsigned long sa = std::stoul(serialOf(send(a).envelope));
    unsigned long sb = std::stoul(serialOf(send(b).envelope));
    EXPECT_EQ(sa, a->getObjectSerial());
    EXPECT_LT(sa, sb);
    a->release();
    b->release();
}

TEST_F(RequestEnvelope, AHandleNameWithAQuoteStaysOneValue) {
    // The name is six characters long and ends in a backslash. Both special characters must be
    // escaped in the body, or the quote would end the value early; parsing the body has to give
    // the same six characters back.
    UserInfo::shared()->setHandleName("Ari\"a\\");
    auto* request = new CreateUserRequest();
    std::string plain = withDeviceIdMarked(send(request).plain);
    EXPECT_EQ(plain,
              std::string(R"({"IKqx1Cn9":[{"B5JQyV8j":"Ari\"a\\","iN7buP0j":"Pixel Test","nrg19RGe":"0",)"
                          R"("Ma5GnU0H":"<device>","aigSzwVh":"2"}],"9u45RGcV":[{"Kn51uR4Y":"1"}],)") +
                  kVersionGroup + "}");
    picojson::value parsed;
    ASSERT_EQ(picojson::parse(parsed, plain), "");
    EXPECT_EQ(parsed.get("IKqx1Cn9").get(0).get("B5JQyV8j").to_str(), "Ari\"a\\");
    request->release();
}

// The first send builds the body and empties the campaign store. Building again on the second send
// would lose the "e3hL9IWa" group, so the groups have to be kept with the request. The equal
// envelopes also show that a repeated send keeps its serial.
TEST_F(RequestEnvelope, ABodyIsBuiltOnceSoASecondSendCarriesTheSameGroups) {
    CampaignCodeInfo::shared()->setCampaignCode("SPRING");
    auto* request = new CountingRequest();
    Sent first = send(request);
    EXPECT_EQ(first.plain, R"({"6FrKacq7":[{}],"e3hL9IWa":[{"N6kf1B73":"SPRING"}]})");
    EXPECT_FALSE(CampaignCodeInfo::shared()->hasAny());  // sent once, then emptied
    Sent again = send(request);  // what a retry does to the request
    EXPECT_EQ(again.plain, first.plain);
    EXPECT_EQ(again.envelope, first.envelope);
    EXPECT_EQ(request->builds, 1);
    // Still the signal key and campaign groups; adding them again on the second send would give
    // more than two.
    EXPECT_EQ(request->getGroups().size(), 2u);
    request->release();
}

TEST_F(RequestEnvelope, TheCampaignCodeGoesWithTheFirstRequestOnly) {
    CampaignCodeInfo::shared()->setInviteFriendID("F-55");
    auto* first = new GetUserInfoRequest();
    auto* second = new GetUserInfoRequest();
    EXPECT_NE(send(first).plain.find(R"("e3hL9IWa":[{"98WfKiyA":"F-55"}])"), std::string::npos);
    EXPECT_EQ(send(second).plain.find("e3hL9IWa"), std::string::npos);
    first->release();
    second->release();
}

TEST_F(RequestEnvelope, EachKindUsesItsOwnKeySetting) {
    // Replaces the key of this one request id while the object is in scope, so it has to outlive
    // the send below.
    engine::ScopedSetting key("game.request_key.cTZ3W2JG", "Abcdefgh");
    auto* request = new EmptyRequest();
    EXPECT_EQ(request->getEncodeKey(), "Abcdefgh");
    EXPECT_EQ(send(request).plain, "{}");
    request->release();
}

TEST(RequestHelpers, BoolToStringIsOneOrZero) {
    EXPECT_EQ(_drv::to_string(true), "1");
    EXPECT_EQ(_drv::to_string(false), "0");
}

}  // namespace
