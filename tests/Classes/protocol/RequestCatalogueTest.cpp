/*
 * Compares the text that request objects send with literal expected bodies, so a changed member,
 * value or order of groups fails a row. The fixture fills the shared stores with known values, and
 * the tables pair a request with an optional change to those stores, its id, its address and its
 * body. Building a request can use up state and rows alter the stores, so the stores are prepared
 * again between rows. The remaining tests cover distinct encode keys, the campaign code that goes
 * out once, and deck edits that are refused.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>

#include "MissionStores.h"
#include "ProtocolFixture.h"
#include "RequestRows.h"
#include "player/UserAccountInfo.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserMailInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/request/MailNoticeRequests.h"
#include "protocol/request/PlayerRequests.h"
#include "protocol/request/TransferRequests.h"
#include "player/MissionRepeatConfigInfo.h"
#include "protocol/request/MissionRequests.h"
#include "player/GachaInfo.h"
#include "player/ItemCreateInfo.h"
#include "player/ShopInfo.h"
#include "protocol/request/FriendShopRequests.h"

namespace {

// The send texts of the start-up, account and player requests, built from
// prepared stores.
class RequestCatalogue : public ProtocolFixture {
protected:
    // The device model belongs to the host and not to the stores, so it is set once here, while
    // the stores can be prepared again later within the same test.
    void SetUp() override {
        ProtocolFixture::SetUp();
        host().setDeviceModel("Pixel Test");
        prepareStores();
    }
    // Puts the stores into one fixed state, whatever was in them before. It is static and takes
    // nothing, so the row loops can call it again after a row has cleared the switches, removed
    // the account or used up the campaign code.
    static void prepareStores() {
        resetStores();
        ResourceVersionMstList::shared()->setParentResourceVersion(7);
        VersionInfoList::shared()->setParentMstVersion(41);

        UserInfo* user = UserInfo::shared();
        user->setUserID("100200300");
        user->setContactID("C-77");
        user->setModelChangeCnt(2);
        user->setHandleName("Aria");
        user->setFriendID("F-1234");
        user->setSignalKey("sig-1");
        LocalSaveData* save = LocalSaveData::shared();
        // The backup account differs from the live one in user id, contact id, name and change
        // count. A body therefore shows which of the two it was built from: "900" and "3" come
        // from here, "100200300" and "2" from UserInfo.
        save->setUserID("900");
        save->setContactID("C-9");
        save->setHandleName("Backup");
        save->setModelChangeCnt(3);
        UserState::shared()->setPushDeviceToken("push-tok");

        UserTeamInfo* team = UserTeamInfo::shared();
        team->reset();
        team->setTitleInfo("3,12");
        team->setTitleColorID(4);
        team->setProfileInfo("hello");
        team->setReinInfo("1:501,10:777");
        // The line break is deliberate: PlayerUpdate must send it as <br>, giving "line1<br>line2"
        // in its expected body.
        team->setMessage("line1\nline2");
        team->setSummonerHair(2);
        team->setSummonerSex(1);

        OpeUpdateSwitchInfo::shared()->addOpenSwitchInfo("5,9");
        CampaignCodeInfo::shared()->setCampaignCode("SPRING");
        // The id does not fit in 32 bits, so a narrowed id would show up in the MailReceipt body.
        // That body lists 9000000000123 and 5 in the order they were added and leaves out 77, the
        // mail that never had state 0.
        addMail(9000000000123ULL, {0, 2});  // received on the device
        addMail(77, {2});                     // received before it was loaded
        addMail(5, {0, 2});

        UserDravoAccountInfo* dravo = UserDravoAccountInfo::shared();
        dravo->setAccountID("DA-1");
        dravo->setIdentityID("ID-9");
        dravo->setMailAddress("a@b.c");
        dravo->setPassword("pw-secret");
        UserAccountInfo* account = UserAccountInfo::shared();
        account->issueState = 3;
        account->transferCode = "TC123";
        account->transferPassword = "9876";
    }
    // The states are applied one after another, because the way a mail reached its state matters:
    // {0, 2} and {2} end on the same value, yet only mails of the first kind are listed by
    // MailReceipt 1/1.
    static void addMail(unsigned long long id, std::initializer_list<int> states) {
        auto* mail = new UserMailInfo();
        mail->setMailID(id);
        for (int s : states) mail->setReceiveType(s);
        UserMailInfoList::shared()->addObject(mail);
    }
};

// The common groups as the prepared stores give them.
const std::string U =
    R"("IKqx1Cn9":[{"h7eY3sAK":"100200300","90LWtVUN":"C-77","nrg19RGe":"2","iN7buP0j":"Pixel Test","aigSzwVh":"2"}])";
const std::string S = R"("6FrKacq7":[{"Kn51uR4Y":"sig-1"}])";
const std::string V = kVersionGroup;
// The account requests send this shorter user record, without the contact id and the change count
// that U carries.
const std::string kShortUser = R"("IKqx1Cn9":[{"h7eY3sAK":"100200300","iN7buP0j":"Pixel Test","aigSzwVh":"2"}])";
// The device id is not a fixed text, so the expected record holds the marker that
// withDeviceIdMarked puts in its place.
const std::string kDeviceUser =
    R"("IKqx1Cn9":[{"h7eY3sAK":"100200300","aigSzwVh":"2","iN7buP0j":"Pixel Test","Ma5GnU0H":"<device>",)"
    R"("dzhBs92A":"push-tok"}])";
const std::string kDravo =
    R"("uzkEq02Q":[{"4KNnSvo0":"DA-1","PjcFU51n":"ID-9","4hcAavZ7":"a@b.c","4WSu1irc":"pw-secret"}])";
const std::string kTransfer = R"("1hgGV4Kn":[{"LZ2PfNm4":"TC123","4WSu1irc":"9876"}])";
// A run of members without braces. The notice rows append it to different leading members, or to
// none when there is no account, and close the record themselves.
const std::string kNoticeDevice = R"("iN7buP0j":"Pixel Test","aigSzwVh":"2","dzhBs92A":"push-tok","98WfKiyA":"F-1234")";

// Joins ready-made groups into one object in the given order. A length above one means that
// something already follows the opening brace, so the first group gets no comma; two groups give
// {a,b} and an empty list gives {}.
std::string body(std::initializer_list<std::string> groups) {
    std::string out = "{";
    for (const std::string& g : groups) {
        if (out.size() > 1) out += ',';
        out += g;
    }
    return out + "}";
}

// Clears only the live id and leaves the backup filled, which makes the notice requests fall back
// to user "900".
void noUserID() { UserInfo::shared()->setUserID(""); }
// With the backup cleared as well, the notice request has no account to name, and its user record
// starts directly with the device members.
void noAccountAtAll() {
    UserInfo::shared()->setUserID("");
    LocalSaveData::shared()->clear();
}

struct Row {
    const char* name;
    // Makes a new request whose reference belongs to the caller; the loop releases it at the end
    // of the pass.
    std::function<BaseRequest*()> make;
    std::function<void()> prepare;  // before the request is made; may be empty
    const char* id;
    const char* url;
    std::string plain;
};

// Walks the table below and compares complete bodies as text. Parsing them would lose the order of
// groups and members, which is part of what is checked here: FirstReward, for instance, puts the
// version group before the signal key group, while UpdateSwitchInfo has them the other way round.
TEST_F(RequestCatalogue, EachKindSendsItsGroupsAndKeysInOrder) {
    const Row rows[] = {
        {"PlayerUpdate", [] { return new PlayerUpdateRequest(); }, nullptr, "nr73zpvq", "/actionSymbol/DheJ07aI.php",
         body({U, S,
               R"("tojMy68W":[{"B5JQyV8j":"Aria","R23mqHGt":"3,12","vS8Xtm1C":"4","2HF4c1qC":"hello",)"
               R"("0icx87kY":"1:501,10:777","ZC0msu2L":"line1<br>line2"}])"})},
        {"SummonerUpdate", [] { return new SummonerUpdateRequest(); }, nullptr, "SmAu8Q5I",
         "/actionSymbol/gfZvaLBq.php", body({U, S, R"("fEi17cnx":[{"4Nf5Ukm7":"2","QkXo3AI5":"1"}])"})},
        {"UpdateSwitchInfo", [] { return new UpdateSwitchInfoRequest(); }, nullptr, "udmD4IZ9",
         "/actionSymbol/M2fHBe9d.php", body({U, S, V, R"("F34ALofd":[{"W2unS5Yt":"5,9"}])"})},
        {"UpdateSwitchInfo, ids beyond int held at its limits", [] { return new UpdateSwitchInfoRequest(); },
         [] {
             // The prepared ids 5 and 9 have to go first, or they would be sent in front of the
             // new ones.
             OpeUpdateSwitchInfo::shared()->clear();
             // The first id is one below the smallest int and is sent as -2147483648. The second
             // is 2 to the power of 32 plus 1, which would turn into 1 if its upper bits were cut
             // off; it must come out as 2147483647. The 7 is in range and passes unchanged.
             OpeUpdateSwitchInfo::shared()->addOpenSwitchInfo("-2147483649,4294967297,7");
         },
         "udmD4IZ9", "/actionSymbol/M2fHBe9d.php",
         body({U, S, V, R"("F34ALofd":[{"W2unS5Yt":"-2147483648,2147483647,7"}])"})},
        {"UpdateSwitchInfo, no opened switches", [] { return new UpdateSwitchInfoRequest(); },
         [] { OpeUpdateSwitchInfo::shared()->clear(); }, "udmD4IZ9", "/actionSymbol/M2fHBe9d.php",
         body({U, S, V, R"("F34ALofd":[{}])"})},
        {"FirstReward", [] { return new FirstRewardRequest("a1", "b2", "c3", "d4", "e5"); }, nullptr, "WLY5kQ2z",
         "/actionSymbol/NGc6xk8w.php",
         body({U, V, S,
               R"("8Z2NQrx1":[{"TdDHf59J":"a1","mnZ5K4Ii":"b2","29MgiJIQ":"c3","wJsB35iH":"d4","73BLWpUu":"e5"}])"})},
        {"BookReceipt",
         [] {
             auto* r = new BookReceiptRequest();
             // Three different numbers show where each argument goes: 4 to "mnZ5K4Ii", 5 to
             // "1drK6wUW" and 6 to "TdDHf59J".
             r->setParams(4, 5, 6);
             return r;
         },
         nullptr, "qG40K83L", "/actionSymbol/89f2y1ep.php",
         body({U, S, V, R"("HF0vCwV1":[{"mnZ5K4Ii":"4","1drK6wUW":"5","TdDHf59J":"6"}])"})},
        {"MailList",
         [] {
             auto* r = new MailListRequest();
             r->setKindId(3);  // kept for the screen, not sent
             return r;
         },
         nullptr, "37xKewBa", "/actionSymbol/4PK0ejW8.php", body({U, S, V, R"("e3hL9IWa":[{"N6kf1B73":"SPRING"}])"})},
        {"MailReceipt 1/1",
         [] {
             auto* r = new MailReceiptRequest();
             // Of the three receipt and target pairs tested, only 1/1 adds the "y74kCwTG" list of
             // mail ids. The rows for 1/2 and 2/1 use the same mails and expect the two type
             // members alone.
             r->setReceiptType(1);
             r->setTargetType(1);
             return r;
         },
         nullptr, "YLGBH73e", "/actionSymbol/9JLAI1k2.php",
         body({U, S, V, R"("U7vsv7QD":[{"mnZ5K4Ii":"1","1drK6wUW":"1","y74kCwTG":"9000000000123,5"}])"})},
        {"MailReceipt 1/2",
         [] {
             auto* r = new MailReceiptRequest();
             r->setReceiptType(1);
             r->setTargetType(2);
             return r;
         },
         nullptr, "YLGBH73e", "/actionSymbol/9JLAI1k2.php",
         body({U, S, V, R"("U7vsv7QD":[{"mnZ5K4Ii":"1","1drK6wUW":"2"}])"})},
        {"MailReceipt 2/1",
         [] {
             auto* r = new MailReceiptRequest();
             r->setReceiptType(2);
             r->setTargetType(1);
             return r;
         },
         nullptr, "YLGBH73e", "/actionSymbol/9JLAI1k2.php",
         body({U, S, V, R"("U7vsv7QD":[{"mnZ5K4Ii":"2","1drK6wUW":"1"}])"})},
        {"NoticeUpdate", [] { return new NoticeUpdateRequest(); }, nullptr, "68pTQAJv", "/actionSymbol/68pTQAJv.php",
         body({R"("1eun7Ly7":[{"wDgU3rAh":"1"}])",
               R"("IKqx1Cn9":[{"h7eY3sAK":"100200300","90LWtVUN":"C-77","nrg19RGe":"2","B5JQyV8j":"Aria",)" +
                   kNoticeDevice + "}]",
               S})},
        {"NoticeUpdate from the backup",
         [] {
             auto* r = new NoticeUpdateRequest();
             // Replaces the kind 1 that a new request sends by default. This row also fixes the
             // member order of the backup record, where the name comes before the change count;
             // the live record has them the other way round.
             r->setKindId(2);
             return r;
         },
         &noUserID, "68pTQAJv", "/actionSymbol/68pTQAJv.php",
         body({R"("1eun7Ly7":[{"wDgU3rAh":"2"}])",
               R"("IKqx1Cn9":[{"h7eY3sAK":"900","90LWtVUN":"C-9","B5JQyV8j":"Backup","nrg19RGe":"3",)" +
                   kNoticeDevice + "}]",
               S})},
        {"NoticeUpdate without an account", [] { return new NoticeUpdateRequest(); }, &noAccountAtAll, "68pTQAJv",
         "/actionSymbol/68pTQAJv.php",
         body({R"("1eun7Ly7":[{"wDgU3rAh":"1"}])", R"("IKqx1Cn9":[{)" + kNoticeDevice + "}]", S})},
        {"NoticeReadUpdate",
         [] {
             auto* r = new NoticeReadUpdateRequest();
             // These two texts fill the "OnWEVMLa" record. The backup row sets neither, and its
             // group is still sent, holding an empty record.
             r->setReadNoticeInfo("R1");
             r->setNewNoticeInfo("N1");
             r->setReadAnnouceInfo("A1");  // kept, not sent
             return r;
         },
         nullptr, "cuKwx5rF", "/actionSymbol/cuKwx5rF.php",
         body({R"("OnWEVMLa":[{"T134tP4K":"R1","3Ho0TrhA":"N1"}])",
               R"("IKqx1Cn9":[{"h7eY3sAK":"100200300","B5JQyV8j":"Aria","90LWtVUN":"C-77","nrg19RGe":"2",)" +
                   kNoticeDevice + "}]",
               S, V})},
        {"NoticeReadUpdate from the backup", [] { return new NoticeReadUpdateRequest(); }, &noUserID, "cuKwx5rF",
         "/actionSymbol/cuKwx5rF.php",
         body({R"("OnWEVMLa":[{}])",
               R"("IKqx1Cn9":[{"h7eY3sAK":"900","B5JQyV8j":"Backup","90LWtVUN":"C-9","nrg19RGe":"3",)" +
                   kNoticeDevice + "}]",
               S, V})},
        {"DravoAccountCheck", [] { return new DravoAccountCheckRequest(); }, nullptr, "2L0qPjSX",
         "/actionSymbol/CnaeP2S9.php", body({V, kShortUser, kDravo})},
        {"DravoAccountLinkage", [] { return new DravoAccountLinkageRequest(); }, nullptr, "2I4hkbZy",
         "/actionSymbol/WgQX4M7p.php", body({S, V, kShortUser, kDravo})},
        {"DravoAccountTransferCheck", [] { return new DravoAccountTransferCheckRequest(); }, nullptr, "rw0SCv3N",
         "/actionSymbol/cn21aFSj.php", body({kShortUser, kDravo})},
        {"DravoAccountTransferEnd", [] { return new DravoAccountTransferEndRequest(); }, nullptr, "0Mv1jGri",
         "/actionSymbol/j75hvf07.php", body({S, V, kDeviceUser, kDravo})},
        {"ModelChangeIDCheck", [] { return new ModelChangeIDCheckRequest(); }, nullptr, "Fn1UzTo3",
         "/actionSymbol/uY6pa3qV.php", body({V, kShortUser, kTransfer})},
        {"ModelChangeIDIssue", [] { return new ModelChangeIDIssueRequest(); }, nullptr, "LK9e0WyX",
         "/actionSymbol/b4cQg7KY.php",
         body({U, S, V, R"("1hgGV4Kn":[{"U2RP7BZV":"3","LZ2PfNm4":"TC123","4WSu1irc":"9876"}])"})},
        {"ModelChangeEnd", [] { return new ModelChangeEndRequest(); }, nullptr, "I9DyF2aU",
         "/actionSymbol/c34hvwqz.php", body({S, V, kDeviceUser, kTransfer})},
        {"EffectEditor",
         [] {
             auto* r = new EffectEditorRequest();
             // The three setters replace defaults: the row without a backup sets nothing and
             // expects 1, 1 and no target id. Here the user record comes from the backup, with id
             // "900" and count "3", although the live account is filled too; without a backup the
             // user group is missing altogether.
             r->setGettingType(2);
             r->setTargetType(3);
             r->setTargetID("T-7");
             return r;
         },
         nullptr, "xc2FQ7CK", "/actionSymbol/mfR3I0rx.php",
         body({R"("IKqx1Cn9":[{"h7eY3sAK":"900","iN7buP0j":"Pixel Test","nrg19RGe":"3"}])",
               R"("pStJq96y":[{"6yHMXYv1":"2","29MgiJIQ":"3","TdDHf59J":"T-7"}])"})},
        {"EffectEditor without a backup", [] { return new EffectEditorRequest(); },
         [] { LocalSaveData::shared()->clear(); }, "xc2FQ7CK", "/actionSymbol/mfR3I0rx.php",
         body({R"("pStJq96y":[{"6yHMXYv1":"1","29MgiJIQ":"1"}])"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An earlier row may have cleared stores, and sending can use up the campaign code, so the
        // known state is restored before this row makes its own changes.
        prepareStores();
        // A function built from nullptr is empty and tests as false; calling it would throw. The
        // change has to come before make, so that a request reading a store in its constructor
        // would see it too.
        if (row.prepare) row.prepare();
        BaseRequest* request = row.make();
        EXPECT_EQ(request->getRequestID(), row.id);
        EXPECT_EQ(request->getUrl(), row.url);
        const std::string key = request->getEncodeKey();
        EXPECT_EQ(key.size(), 8u);
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (char c : key) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << "key of " << row.id;
        Sent sent = send(request);
        // Marking replaces the device id, which varies, with <device>. Bodies without that id are
        // compared as they are.
        EXPECT_EQ(withDeviceIdMarked(sent.plain), row.plain);
        EXPECT_NE(sent.envelope.find(R"("21RdgrEQ":"1")"), std::string::npos);  // the default header
        EXPECT_FALSE(request->isAsync());
        // The request is still asked for isAsync after sending, so its reference is given up last.
        request->release();
    }
}

// Collects the key settings of the kinds in a set, where equal keys fall together. The final size
// therefore matches the number of ids only if no two kinds share a key.
TEST_F(RequestCatalogue, EveryKindHasAKeyOfItsOwn) {
    const char* ids[] = {"nr73zpvq", "SmAu8Q5I", "udmD4IZ9", "WLY5kQ2z", "qG40K83L", "37xKewBa",
                         "YLGBH73e", "68pTQAJv", "cuKwx5rF", "2L0qPjSX", "2I4hkbZy", "rw0SCv3N",
                         "0Mv1jGri", "Fn1UzTo3", "LK9e0WyX", "I9DyF2aU", "xc2FQ7CK"};
    std::set<std::string> keys;
    for (const char* id : ids) {
        const std::string name = std::string("game.request_key.") + id;
        // A missing setting ends the test here, before its value is read and counted as a key.
        ASSERT_TRUE(engine::Settings::shared().has(name)) << name;
        EXPECT_TRUE(engine::Settings::shared().isSecret(name)) << name;
        keys.insert(engine::Settings::shared().get(name));
    }
    EXPECT_EQ(keys.size(), sizeof ids / sizeof ids[0]);
}

// SetUp has stored one campaign code. Sending the first request takes it out of the store, so the
// second body has no such group, although both requests were made before either was sent.
TEST_F(RequestCatalogue, TheMailListSendsTheCampaignCodeOnce) {
    auto* first = new MailListRequest();
    auto* second = new MailListRequest();
    EXPECT_NE(send(first).plain.find("e3hL9IWa"), std::string::npos);
    EXPECT_EQ(send(second).plain.find("e3hL9IWa"), std::string::npos);
    first->release();
    second->release();
}

// Sets both flags on every call, so a row never depends on what the row before it left behind.
// MissionContinue sends "4" when just one flag is on, whichever it is, and "6" when both are.
void repeatAndContinue(bool repeat, bool autoContinue) {
    MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(repeat);
    MissionRepeatConfigInfo::shared()->setAutoContinueFlg(autoContinue);
}

TEST_F(RequestCatalogue, TheMissionArenaAndDeckKindsSendTheirGroupsAndKeysInOrder) {
    // These beginnings are left open on purpose: a row adds its last members and the closing "}]".
    // The 3101 is the mission id that the reset function at the end of the test stores.
    const std::string mission = R"("Lon89cRw":[{"j28VNcUW":"3101",)";
    const std::string arena = R"("t3E7SxgV":[{"69vnphig":)";
    // Gives the arena requests an earlier battle to look up. With no battle they send number "1";
    // after these two calls they send "2", the number of the battle added last.
    auto twoBattles = [] {
        tv2test::addArenaBattle(1, 9);
        tv2test::addArenaBattle(2, 4);
    };
    // In these rows the store change stands before the function that makes the request, the
    // reverse of Row above. A nullptr means the freshly prepared stores are used as they are.
    const RequestRow rows[] = {
        {"MissionContinue, repetition without continue", [] { repeatAndContinue(true, false); },
         [] { return new MissionContinueRequest(); }, "p8B2i9rJ", "/actionSymbol/vcn2pb38.php", 16,
         body({U, S, mission + R"("j3g5P4cq":"4"}])"})},
        {"MissionContinue, continue without repetition", [] { repeatAndContinue(false, true); },
         [] { return new MissionContinueRequest(); }, "p8B2i9rJ", "/actionSymbol/vcn2pb38.php", 16,
         body({U, S, mission + R"("j3g5P4cq":"4"}])"})},
        {"MissionContinue, both on", [] { repeatAndContinue(true, true); },
         [] { return new MissionContinueRequest(); }, "p8B2i9rJ", "/actionSymbol/vcn2pb38.php", 16,
         body({U, S, mission + R"("j3g5P4cq":"6"}])"})},
        {"MissionRestart", nullptr, [] { return new MissionRestartRequest(); }, "IP96ys7T",
         "/actionSymbol/DBWkH1P0.php", 8, body({U, S, V, mission + R"("A68VK7Ft":"5"}])"})},
        {"ArenaStart", nullptr, [] { return new ArenaStartRequest(3); }, "zu6ifpy0", "/actionSymbol/kY5bUnA9.php", 8,
         body({U, S, V, arena + R"("3"}])"})},
        {"ArenaInfo", nullptr, [] { return new ArenaInfoRequest(); }, "oim9TU1D", "/actionSymbol/t20kJzBS.php", 8,
         body({U, S, V})},
        {"GetQuelhunInfo", nullptr, [] { return new GetQuelhunInfoRequest(); }, "nUAW2B0a",
         "/actionSymbol/b2JQsRZ1.php", 8, body({U, S, V})},
        {"ArenaBattleStart, no battle yet", nullptr, [] { return new ArenaBattleStartRequest(); }, "7f1rg92L",
         "/actionSymbol/v3Z2EzKw.php", 8, body({U, S, V, arena + R"("1","x9Jb6Rwm":"1"}])"})},
        {"ArenaBattleStart, the last battle's number", twoBattles, [] { return new ArenaBattleStartRequest(); },
         "7f1rg92L", "/actionSymbol/v3Z2EzKw.php", 8, body({U, S, V, arena + R"("2","x9Jb6Rwm":"1"}])"})},
        {"ArenaEnd, no battle yet", nullptr, [] { return new ArenaEndRequest(); }, "3CG2JQxw",
         "/actionSymbol/5pdu8zN4.php", 8, body({U, S, V, arena + R"("1","x9Jb6Rwm":"11"}])"})},
        {"ArenaEnd, the last battle's number", twoBattles, [] { return new ArenaEndRequest(); }, "3CG2JQxw",
         "/actionSymbol/5pdu8zN4.php", 8, body({U, S, V, arena + R"("2","x9Jb6Rwm":"11"}])"})},
        {"DeckEdit of story decks from 7", [] { tv2test::addPartyDeck(100, 7, 1, "Story", "0:0:501"); },
         [] { return DeckEditRequest::create(100, 7); }, "m2Ve9PkJ", "/actionSymbol/IGN1o5VY.php", 8,
         body({U, S, V,
               R"("dX7S2Lc1":[{"31YmCVJS":"100","zsiAn9P1":"7","s35idar9":"Story","bS9s4GCp":"0:0:501"}])",
               R"("dK8Js5P4":[{"31YmCVJS":"100","Z0Y4RoD7":"7","h7eY3sAK":"100200300","nrg19RGe":"2"}])"})},
    };
    // The reset is passed as a function so that the shared checker can run it itself. The mission
    // id is set after prepareStores, which begins by resetting the stores.
    checkRequestRows(rows, [] {
        prepareStores();
        UserState::shared()->setLastMissionID(3101);
    });
}

// The factory returns null instead of a request for deck type 101, and for type 100 with a first
// number of 0, so callers have to test the result. Type 100 with 7 is accepted, and the request
// reports both numbers back.
TEST_F(RequestCatalogue, DeckEditsOfTemporaryDecksOrStoryDecksWithoutAFirstNumberAreNotMade) {
    EXPECT_EQ(DeckEditRequest::create(101, 4), nullptr);
    EXPECT_EQ(DeckEditRequest::create(100, 0), nullptr);
    DeckEditRequest* request = DeckEditRequest::create(100, 7);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->getDeckType(), 100);
    EXPECT_EQ(request->getValue(), 7);
    request->release();
}

// Distinct values make the sent members traceable: the type "2" goes to "96Nxs2WQ", the search
// condition 3 to "VBj9u0ot", the count 20 to "wJsB35iH" and the sort type 1 to "w4HN2JxB". The two
// access dates differ as well, so FollowerList sending the friend list's date would fail.
void selectFriend() {
    UserState* state = UserState::shared();
    state->setSelectFriendID("F-77");
    state->setSelectFriendType("2");
    state->setFriendRandomSearchCond(3);
    state->setFriendListTargetCnt(20);
    state->setFollowerSortType(1);
    LocalSaveData::shared()->saveFriendListLastAccess("2026-12-01");
    LocalSaveData::shared()->saveFollowerListLastAccess("2026-11-30");
}

// Most friend rows share the store state from selectFriend, and their bodies show which part of it
// a kind picks. The shop rows fill their own stores, or hand targets directly to the request.
TEST_F(RequestCatalogue, TheFriendSummonAndExchangeKindsSendTheirGroupsAndKeysInOrder) {
    const std::string friendGroup = R"("BPz1e5tU":[{)";
    const RequestRow rows[] = {
        {"FriendApply", selectFriend, [] { return new FriendApplyRequest(); }, "WUNi08YL",
         "/actionSymbol/F8LWts2x.php", 16,
         body({U, S, V, friendGroup + R"("98WfKiyA":"F-77","96Nxs2WQ":"2","e2LPRjc8":"2026-12-01"}])"})},
        {"FriendDelete", selectFriend, [] { return new FriendDeleteRequest(); }, "SfMN9w4p",
         "/actionSymbol/5Nx7SRyV.php", 16, body({U, S, V, friendGroup + R"("98WfKiyA":"F-77","e2LPRjc8":"2026-12-01"}])"})},
        {"FriendSearch", selectFriend, [] { return new FriendSearchRequest(); }, "umNt8M7i",
         "/actionSymbol/v7PrMJ9h.php", 16, body({U, S, V, friendGroup + R"("98WfKiyA":"F-77","e2LPRjc8":"2026-12-01"}])"})},
        {"FriendFavorite", selectFriend, [] { return new FriendFavoriteRequest(1); }, "ps6Vgx4R",
         "/actionSymbol/bsP1S68Y.php", 8,
         body({U, S, V, friendGroup + R"("98WfKiyA":"F-77","5JbjC3Pp":"1","e2LPRjc8":"2026-12-01"}])"})},
        {"FriendList", selectFriend, [] { return new FriendListRequest(); }, "9WhbLCc0", "/actionSymbol/Y2S1IQRa.php", 8,
         body({U, S, V, friendGroup + R"("e2LPRjc8":"2026-12-01"}])"})},
        {"FriendList of a player who never opened it", nullptr, [] { return new FriendListRequest(); }, "9WhbLCc0",
         "/actionSymbol/Y2S1IQRa.php", 8, body({U, S, V, R"("BPz1e5tU":[{}])"})},
        {"FriendSuggest", selectFriend, [] { return new FriendSuggestRequest(); }, "9IEKJeo3",
         "/actionSymbol/89HuM6Qw.php", 8, body({U, S, V, friendGroup + R"("VBj9u0ot":"3","e2LPRjc8":"2026-12-01"}])"})},
        {"FollowerList", selectFriend, [] { return new FollowerListRequest(); }, "u8X6jeDc",
         "/actionSymbol/Jp1XVctK.php", 8,
         body({U, S, V, friendGroup + R"("e2LPRjc8":"2026-11-30","wJsB35iH":"20","w4HN2JxB":"1"}])"})},
        {"ReinforcementList", nullptr, [] { return new ReinforcementListRequest(); }, "c8g1VnqQ",
         "/actionSymbol/a6N7g37A.php", 8, body({U, S, V})},
        {"UnitShopInfo", nullptr, [] { return new UnitShopInfoRequest(); }, "X91hHsGZ", "/actionSymbol/2a851yk0.php",
         8, body({U, S, V})},
        {"GachaList", nullptr, [] { return new GachaListRequest(); }, "Uo86DcRh", "/actionSymbol/10H9SrVL.php", 16,
         body({U, S, V})},
        {"GachaExe",
         [] {
             // The three values arrive as "40", "2" and "10". The fourth member, "vIw7b5jo", is
             // not set here and is expected as "0".
             GachaExeInfo::shared()->setGachaID(40);
             GachaExeInfo::shared()->setGachaParam(2);
             GachaExeInfo::shared()->setExeCount(10);
         },
         [] { return new GachaExeRequest(); }, "a6KFWm8d", "/actionSymbol/yCFp2I8f.php", 8,
         body({U, S, V, R"("xQFBar25":[{"7Ffmi96v":"40","8Z9CYQDq":"2","8dsYH6qR":"10","vIw7b5jo":"0"}])"})},
        {"ExchangeShopUse, two targets", nullptr,
         [] {
             auto* r = new ExchangeShopUseRequest();
             // Each target becomes a group of its own, so the key "ecLN6Hd4" stands twice in the
             // same object. Reading such a body into a map would keep just one of them; comparing
             // the text checks both and their order.
             r->addTarget(501, 1);
             r->addTarget(502, 3);
             return r;
         },
         "K9uptv50", "/actionSymbol/8g9aPbX7.php", 8,
         body({U, S, V, R"("ecLN6Hd4":[{"2Sx1IpVz":"501","tRJ6uUD2":"1"}])",
               R"("ecLN6Hd4":[{"2Sx1IpVz":"502","tRJ6uUD2":"3"}])"})},
        {"ShopUse with an exchange target, which leads the body",
         [] {
             ShopUseInfo* use = ShopUseInfo::shared();
             use->setUseType(2);
             use->setAmount(450);
             use->setCommonType(7);
             // The arguments appear in the target record in this order: 22 as "29MgiJIQ", 20001 as
             // "TdDHf59J", 3 as "mnZ5K4Ii" and 9 as "wJsB35iH".
             use->setTargetInfo(22, 20001, 3, 9);
         },
         [] {
             auto* r = new ShopUseRequest();
             // Adding the target puts its group into the request before the body is built, which
             // is why it comes ahead of the user group in the expected text.
             r->addExchangeTarget(501, 9);
             return r;
         },
         "xe8tiSf4", "/actionSymbol/T10fSAQ6.php", 8,
         body({R"("ecLN6Hd4":[{"2Sx1IpVz":"501","tRJ6uUD2":"9"}])", U, S,
               R"("32ibWjFG":[{"60IsqxDt":"2","03UGMHxF":"450","5gXxT7LZ":"0","chi8BwY9":"7","QkXo3AI5":"0",)"
               R"("0P4KLAhs":"0"}])",
               R"("8Z2NQrx1":[{"29MgiJIQ":"22","TdDHf59J":"20001","mnZ5K4Ii":"3","wJsB35iH":"9","73BLWpUu":"1"}])"})},
        {"ShopUse of a sex change, without targets",
         [] {
             ShopUseInfo* use = ShopUseInfo::shared();
             // No target info is set in this row. The target group is still sent, as an empty
             // array and not as an array holding an empty record.
             use->setUseType(8);
             use->setAmount(300);
             use->setSubAmount(1);
             use->setExtraValue(2);
             use->setShopItemID(60);
         },
         [] { return new ShopUseRequest(); }, "xe8tiSf4", "/actionSymbol/T10fSAQ6.php", 8,
         body({U, S,
               R"("32ibWjFG":[{"60IsqxDt":"8","03UGMHxF":"300","5gXxT7LZ":"1","chi8BwY9":"0","QkXo3AI5":"2",)"
               R"("0P4KLAhs":"60"}])",
               R"("8Z2NQrx1":[])"})},
        {"ExchangeUnitTicketUse", nullptr, [] { return new ExchangeUnitTicketUseRequest(10011, 2, 880); }, "C3uxNnp5",
         "/actionSymbol/xMmS8w4c.php", 8,
         body({U, S, V,
               R"("8Z2NQrx1":[{"29MgiJIQ":"10","TdDHf59J":"10011","mnZ5K4Ii":"3","wJsB35iH":"2"},)"
               R"({"29MgiJIQ":"20","TdDHf59J":"880","mnZ5K4Ii":"2","wJsB35iH":"2"}])"})},
        {"PointExchange",
         [] {
             // The cost becomes the second record of the target group, with "300" as its id, 22 as
             // its type and 5 as its amount. The first record comes from the request itself: 31
             // from the constructor and 90 from setPoint. The scene id 4200 goes out in a group of
             // its own.
             ItemCreateCostInfoList::shared()->add("300", 22, 5);
             UserState::shared()->setSceneID(4200);
         },
         [] {
             auto* r = new PointExchangeRequest(31);
             r->setPoint(90);
             return r;
         },
         "2UTMr76L", "/actionSymbol/27U6b3L4.php", 8,
         body({U, S, V,
               R"("8Z2NQrx1":[{"TdDHf59J":"0","mnZ5K4Ii":"3","29MgiJIQ":"31","wJsB35iH":"90"},)"
               R"({"TdDHf59J":"300","mnZ5K4Ii":"2","29MgiJIQ":"22","wJsB35iH":"5","73BLWpUu":"1"}])",
               R"("sj8Nc0TK":[{"1BMQW4Xh":"4200"}])"})},
    };
    checkRequestRows(rows, [] {
        prepareStores();
        // selectFriend writes these dates into the save data. The row for a player who never
        // opened the list runs after such rows and expects an empty record, so a date still stored
        // would add an "e2LPRjc8" member to it.
        LocalSaveData::shared()->saveFriendListLastAccess("");  // never opened
        LocalSaveData::shared()->saveFollowerListLastAccess("");
    });
}

}  // namespace
