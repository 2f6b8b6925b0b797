// The mission start and end bodies from prepared stores: the parties and
// their support units, the battle statistics record and its "none" rule,
// what the end uses up, and a re-send after a transport failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "MissionStores.h"
#include "ProtocolFixture.h"
#include "SceneServerFixture.h"
#include "battle/BattleLog.h"
#include "battle/BattleRecordSource.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleState.h"
#include "common/CommonUtils.h"
#include "gameserver/Envelope.h"
#include "gameserver/GameServer.h"
#include "master/MissionDeckMst.h"
#include "player/GimmickResultList.h"
#include "player/ReinforcementInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "protocol/request/MissionRequests.h"

namespace {

// The text of a group ("tag":[...]) in a plain body; "" when absent.
std::string groupText(const std::string& plain, const std::string& tag) {
    // The head holds the quotes, the colon and the opening bracket, so a tag that turns up as a
    // value, or as a key without an array, is not taken for the group.
    const std::string head = "\"" + tag + "\":[";
    size_t at = plain.find(head);
    if (at == std::string::npos) return std::string();
    int depth = 0;
    bool inString = false;
    // The scan starts on the opening bracket itself, the last character of the head, so the first
    // step raises the depth to 1 and only the matching close brings it back to 0.
    for (size_t i = at + head.size() - 1; i < plain.size(); ++i) {
        char c = plain[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string. Brackets inside a value never reach the depth count.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']' && --depth == 0) {
            return plain.substr(at, i + 1 - at);
        }
    }
    // An array that never closes gives the same empty text as an absent group.
    return std::string();
}

// The keys of a body's groups, in order.
std::vector<std::string> groupTags(const std::string& plain) {
    std::vector<std::string> tags;
    int depth = 0;
    bool inString = false;
    std::string current;
    // The outer braces are left out, so depth 0 is the level of the group keys. Stopping one short
    // of the end also keeps the look-ahead at i + 1 inside the text.
    for (size_t i = 1; i + 1 < plain.size(); ++i) {
        char c = plain[i];
        if (inString) {
            if (c == '\\') { current += plain[++i]; continue; }
            if (c == '"') {
                inString = false;
                // A string is a key only with a colon right behind it, and a group key only at
                // depth 0: {"A":[{"b":"1"}]} gives just A, because b is met at depth 2.
                if (depth == 0 && plain[i + 1] == ':') tags.push_back(current);
                continue;
            }
            current += c;
        } else if (c == '"') {
            inString = true;
            current.clear();
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return tags;
}

size_t countOf(const std::string& text, const std::string& part) {
    size_t n = 0;
    // Each search resumes one character past the last hit, so overlapping hits count too: "aa"
    // occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class MissionRequestsTest : public ProtocolFixture {
protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        // Paired with the empty source set in TearDown, so that the source does not outlast the
        // test.
        registerBattleRecordSource();
        UserInfo* user = UserInfo::shared();
        user->setUserID("U-1");
        user->setSignalKey("sig-1");
        // These stores are shared by the whole process and the request bodies are built from them.
        // Clearing them makes each expected text depend on the test's own records.
        BattleLog::shared()->clear();
        BattleUseItemLogList::shared()->removeAllObjects();
        BattleScoreInfoList::shared()->removeAllObjects();
        BattleState::shared()->missionBookInfoClear();
        UserMissionInfo::shared()->init();
    }
    void TearDown() override {
        setBattleRecordSource({});
        ProtocolFixture::TearDown();
    }
    // Builds the request and decodes what it would send. It also releases the request, so a caller
    // hands over its reference and must not touch the pointer afterwards. A body that fails to
    // decode is reported as a test failure but does not stop the test.
    std::string plainOf(BaseRequest* request) {
        request->create();
        // The send data is read before release(), after which the request may be gone.
        const gameserver::ReceivedRequest got =
            gameserver::inspectRequest(request->getSendData(), &gameserver::requestKey);
        EXPECT_TRUE(got.bodyDecoded) << request->getRequestID();
        request->release();
        return got.plainBody;
    }
};

TEST_F(MissionRequestsTest, AStartWithoutPartiesSendsPartyOneOnTheActiveDeck) {
    tv2test::addActiveDeck(1, 2);
    tv2test::addPartyDeck(1, 0, 1, "Zero", "0:0:500");
    tv2test::addPartyDeck(1, 2, 1, "Two", "0:0:501,1:1:502");
    const std::string plain = plainOf(MissionStartRequest::create(1, 1));
    // Building the request has also written its defaults back: party 1 and the active deck 2 now
    // stand in UserMissionInfo, though the test set neither there.
    EXPECT_EQ(UserMissionInfo::shared()->getPartyIndexList(), std::vector<int>{1});
    EXPECT_EQ(UserMissionInfo::shared()->getDeckNo(1), 2);
    EXPECT_EQ(groupText(plain, "dX7S2Lc1"),
              R"("dX7S2Lc1":[{"31YmCVJS":"1","zsiAn9P1":"2","s35idar9":"Two","bS9s4GCp":"0:0:501,1:1:502"}])");
}

TEST_F(MissionRequestsTest, AStartSendsItsPartiesInAscendingOrder) {
    tv2test::addActiveDeck(101, 0, {0, 10});
    tv2test::addPartyDeck(101, 0, 1, "First", "0:0:501");
    tv2test::addPartyDeck(101, 10, 2, "Second", "0:0:601");
    // Party 2 is entered before party 1, so the ascending order in the body can't come from the
    // order of entry.
    UserMissionInfo::shared()->setDeckNo(10, 2);
    UserMissionInfo::shared()->setDeckNo(0, 1);
    const std::string plain = plainOf(MissionStartRequest::create(101, 1));
    EXPECT_EQ(groupText(plain, "dX7S2Lc1"),
              R"("dX7S2Lc1":[{"31YmCVJS":"101","zsiAn9P1":"0","s35idar9":"First","bS9s4GCp":"0:0:501"},)"
              R"({"31YmCVJS":"101","zsiAn9P1":"10","s35idar9":"Second","bS9s4GCp":"0:0:601"}])");
    // The mission record carries the same deck numbers as one text, joined by a comma in party
    // order: deck 0 of party 1, then deck 10 of party 2.
    EXPECT_NE(groupText(plain, "Lon89cRw").find(R"("zsiAn9P1":"0,10")"), std::string::npos);
}

TEST_F(MissionRequestsTest, AStartListsTheMissionKeysInOrderWithBothSupportTexts) {
    tv2test::chooseMission(3101, 77);  // no deck rows: no party of the mission's own
    tv2test::addActiveDeck(101, 0, {0, 10});
    tv2test::addPartyDeck(101, 0, 1, "First", "0:0:501");
    tv2test::addPartyDeck(101, 10, 2, "Second", "0:0:601");
    UserMissionInfo* info = UserMissionInfo::shared();
    info->setDeckNo(0, 1);
    info->setDeckNo(10, 2);
    info->setReinUserID("F-1", 1);
    info->setReinUserUnitID("801", 1);
    info->setReinUserID("F-2", 2);
    info->setReinUserUnitID("802", 2);
    info->setMissionText(2, "text-2");
    info->setMissionText(3, "text-3");
    ReinforcementInfo* first = tv2test::addOfferedSupport("F-1", "801", 10011);
    ReinforcementInfo* second = tv2test::addOfferedSupport("F-2", "802", 10012);
    // The two support records are expected as a single text, in party order with "|" between them.
    const std::string joined = first->getJson() + "|" + second->getJson();

    // The extra value decides whether the last key is written: 4 adds it once, 0 leaves it out
    // altogether.
    for (int extra : {0, 4}) {
        SCOPED_TRACE(extra);
        MissionStartRequest* request = MissionStartRequest::create(101, 1);
        request->setExtraValue(extra);
        const std::string mission = groupText(plainOf(request), "Lon89cRw");
        // Eu31VY29 stands twice because the record repeats that key, once for a mission text and
        // once for the joined support records.
        std::vector<std::string> order = {"j28VNcUW", "u31W0hBM", "5X8xpbBa", "J3stQ7jd", "31YmCVJS",
                                          "3JfumHY7", "zsiAn9P1", "NPQg3AV1", "Eu31VY29", "17Avo9kY",
                                          "QW3HiNv8", "kEIyCD71", "Eu31VY29", "hX3BHy42"};
        if (extra > 0) order.push_back("sNWk1E3a");
        size_t at = 0;
        for (const std::string& key : order) {
            // Each search starts behind the previous hit, so the keys must come in this order and
            // the repeated key must really occur a second time. Other keys in between would not be
            // noticed.
            size_t found = mission.find("\"" + key + "\":", at);
            ASSERT_NE(found, std::string::npos) << key << " after " << at << " in " << mission;
            at = found + 1;
        }
        EXPECT_EQ(countOf(mission, "\"sNWk1E3a\""), extra > 0 ? 1u : 0u);
        EXPECT_NE(mission.find(R"("j28VNcUW":"3101","u31W0hBM":"F-1,F-2","5X8xpbBa":"801,802")"),
                  std::string::npos);
        EXPECT_NE(mission.find(R"("Eu31VY29":"text-2")"), std::string::npos);
        std::string escaped;
        // The joined records travel inside a JSON string value, so the expected text has to be
        // escaped before it can be found in the body.
        appendJsonEscaped(&escaped, joined);
        EXPECT_NE(mission.find("\"Eu31VY29\":\"" + escaped + "\""), std::string::npos) << mission;
    }
}

TEST_F(MissionRequestsTest, APartyWithoutASupportRecordIsSkippedAndAMissingDeckWritesNoRecord) {
    tv2test::addActiveDeck(101, 0, {0, 10});
    tv2test::addPartyDeck(101, 10, 2, "Second", "0:0:601");  // party 1's deck is missing
    UserMissionInfo* info = UserMissionInfo::shared();
    info->setDeckNo(0, 1);
    info->setDeckNo(10, 2);
    // Party 1 has a support user and unit set, but no offered record matches them. Party 2 is
    // complete, which shows that the gap does not stop the parties after it.
    info->setReinUserID("F-9", 1);
    info->setReinUserUnitID("899", 1);  // offered nowhere
    info->setReinUserID("F-2", 2);
    info->setReinUserUnitID("802", 2);
    ReinforcementInfo* offered = tv2test::addOfferedSupport("F-2", "802", 10012);
    std::string escaped;
    appendJsonEscaped(&escaped, offered->getJson());
    const std::string plain = plainOf(MissionStartRequest::create(101, 1));
    const std::string mission = groupText(plain, "Lon89cRw");
    // The value must begin and end with party 2's record, so party 1 leaves neither an empty slot
    // nor a "|" in front of it.
    EXPECT_NE(mission.find("\"Eu31VY29\":\"" + escaped + "\""), std::string::npos) << mission;
    EXPECT_EQ(groupText(plain, "dX7S2Lc1"),
              R"("dX7S2Lc1":[{"31YmCVJS":"101","zsiAn9P1":"10","s35idar9":"Second","bS9s4GCp":"0:0:601"}])");
}

TEST_F(MissionRequestsTest, AGuestOrOwnFrameSendsItsGuestAsTheSupportRecordsUnit) {
    tv2test::chooseMission(3101, 77);  // no deck rows: the deck's own friend frame supports
    auto* row = new MissionDeckMst();
    // Deck id 40 ties this row to the frame, which gets the same id through
    // SetConditionedMissionDeckID below. Unit 5001 is the guest that the deck's member text names
    // as N_5001.
    row->setDeckID(40);
    row->setPositionNo(UserPartyInfo::kFriendDispOrder);
    row->setRole(1);
    row->setConditionType(6);
    row->setUnitID(5001);
    MissionDeckMstList::shared()->addObject(row);
    tv2test::addActiveDeck(1, 0);
    tv2test::addPartyDeck(1, 0, 1, "Guest", "0:0:501,1:5:N_5001");
    UserPartyInfo* frame = nullptr;
    // The frame is changed in the stored deck itself, since the request reads the deck from the
    // same list.
    for (UserPartyInfo* member : *UserPartyDeckList::shared()->getObject(1, 0, 1))
        if (member->getDispOrder() == UserPartyInfo::kFriendDispOrder) frame = member;
    ASSERT_NE(frame, nullptr);
    frame->SetConditionedMissionDeckID(40);
    // The flag changes only the support record. The mission's unit key holds N_5001 on both
    // passes, while the record names the guest only on the pass with the flag set.
    for (bool setUp : {true, false}) {
        SCOPED_TRACE(setUp);
        frame->setFrameFlags(setUp ? static_cast<unsigned>(UserPartyInfo::kFrameGuestOrOwnSetUp) : 0u);
        // A start writes its parties and decks into UserMissionInfo, so the second pass needs a
        // fresh one to take the same path as the first.
        UserMissionInfo::shared()->init();
        const std::string mission = groupText(plainOf(MissionStartRequest::create(1, 1)), "Lon89cRw");
        EXPECT_NE(mission.find(R"("5X8xpbBa":"N_5001")"), std::string::npos) << mission;
        // The support records come last but for the repeat flag.
        const size_t records = mission.rfind("\"Eu31VY29\":");
        ASSERT_NE(records, std::string::npos);
        // The cut runs from the last Eu31VY29 key up to the hX3BHy42 key, so the two checks below
        // can't be met by another part of the record.
        const std::string support = mission.substr(records, mission.find("\"hX3BHy42\"") - records);
        EXPECT_NE(support.find(",h7eY3sAK:U-1,"), std::string::npos) << "the player's own record: " << support;
        EXPECT_EQ(support.find("edy7fq3L:N_5001,") != std::string::npos, setUp) << support;
    }
}

TEST_F(MissionRequestsTest, AStartSendsBothSummonersArmsInOneRecord) {
    tv2test::addSummonerArms(2, 1, "A-1");
    tv2test::addSummonerArms(2, 2, "A-2");
    const std::string plain = plainOf(MissionStartRequest::create(1, 2));
    // The three keys repeat inside one object instead of forming two records. The raw text is
    // compared because reading it into a map would keep just one of each repeated key.
    EXPECT_EQ(groupText(plain, "Se0vJ17Q"),
              R"("Se0vJ17Q":[{"31YmCVJS":"2","7LsMcW3r":"A-1","73BLWpUu":"1",)"
              R"("31YmCVJS":"2","7LsMcW3r":"A-2","73BLWpUu":"2"}])");
}

TEST_F(MissionRequestsTest, TheEndKeepsDeadUnitsAtZeroWhereTheArenaLeavesThemOut) {
    // The heal sum is the one battle figure set here. It must come out as "40" in the mission's
    // record, while the dead unit count comes from an otherwise empty log.
    BattleLog::shared()->setSumHeal(40);
    const std::string mission = groupText(plainOf(new MissionEndRequest()), "rXvA1E5y");
    const std::string arena = groupText(plainOf(new ArenaBattleEndRequest(ArenaBattleEndRequest::WIN)), "yTEvm85f");
    EXPECT_NE(mission.find(R"("n3Bpt6Hg":"0")"), std::string::npos) << mission;
    EXPECT_EQ(arena.find("n3Bpt6Hg"), std::string::npos) << arena;
    // With nothing logged for them, these keys must be missing from both records, not sent as zero
    // or as "none".
    for (const char* key : {"47cJBUxz", "BK9F5Tk0", "e6BKoYy9", "QFA6M3P5", "rZQJF5G9", "dx1NV0tP", "6RxkwBv7",
                            "J3EBd90b"}) {
        EXPECT_EQ(mission.find(key), std::string::npos) << key;
        EXPECT_EQ(arena.find(key), std::string::npos) << key;
    }
    EXPECT_EQ(countOf(mission, "\"none\""), 0u);
    EXPECT_EQ(countOf(arena, "\"none\""), 0u);
    EXPECT_NE(mission.find(R"("RgqI8Q2m":"40")"), std::string::npos);
    // The arena record opens with the result; a request made with WIN sends "1".
    EXPECT_NE(arena.find(R"({"3tWuc7de":"1",)"), std::string::npos) << arena;
}

TEST_F(MissionRequestsTest, TheEndSendsItsGroupsInOrderAndAnEmptyGimmickList) {
    const std::string plain = plainOf(new MissionEndRequest());
    // The gimmick group keeps its place between the record and the decks even when the list holds
    // nothing.
    EXPECT_EQ(groupTags(plain), (std::vector<std::string>{"IKqx1Cn9", "6FrKacq7", "F34ALofd", "Lon89cRw", "rXvA1E5y",
                                                          "zti9pZ8f", "dX7S2Lc1"}));
    // An absent group would give "" from groupText, so this text shows that the group is sent and
    // is empty.
    EXPECT_EQ(groupText(plain, "zti9pZ8f"), R"("zti9pZ8f":[])");

    auto* gimmick = new GimmickResult();
    gimmick->setGimmickID(12);
    gimmick->setGimmickResult("ok");
    GimmickResultList::shared()->addObject(gimmick);
    EXPECT_EQ(groupText(plainOf(new MissionEndRequest()), "zti9pZ8f"),
              R"("zti9pZ8f":[{"a5P9fTBM":"12","3tWuc7de":"ok"}])");
}

TEST_F(MissionRequestsTest, TheEndSendsThePlayedDecksMemberByMember) {
    UserMissionInfo* info = UserMissionInfo::shared();
    info->setMissionParam(2, 1);  // the deck kind the end reads
    info->setDeckNo(3, 1);
    // The second member is a guest. In the text the end sends, it keeps its type and order but has
    // no unit id: "1:5:N_9000" goes out as "1:5:".
    tv2test::addPartyDeck(1, 3, 1, "Three", "0:0:501,1:5:N_9000");
    EXPECT_EQ(groupText(plainOf(new MissionEndRequest()), "dX7S2Lc1"),
              R"("dX7S2Lc1":[{"31YmCVJS":"1","zsiAn9P1":"3","s35idar9":"Three","bS9s4GCp":"0:0:501,1:5:"}])");
}

TEST_F(MissionRequestsTest, AnArenaBattleEndWithoutABattleReadsNothingPastTheList) {
    // No arena battle is added first, yet the group still carries one complete record.
    const std::string arena = groupText(plainOf(new ArenaBattleEndRequest(ArenaBattleEndRequest::LOSE)), "t3E7SxgV");
    EXPECT_EQ(arena, R"("t3E7SxgV":[{"69vnphig":"1","x9Jb6Rwm":"0"}])");
}

TEST_F(MissionRequestsTest, TheEndUsesUpTheBookInfoAndTheScoreList) {
    BattleState::shared()->setMissionBookInfo(0, 7);
    BattleScoreInfoList* scores = BattleScoreInfoList::shared();
    scores->setIsEnable(true);
    scores->addObject(1);
    // Both texts are taken before create(), which empties the stores they come from.
    const std::string book = BattleState::shared()->getSendMissionBookInfo();
    const std::string note = scores->getNote();
    // With an empty note, the later checks on the note would pass even if nothing had been sent or
    // used up.
    ASSERT_FALSE(note.empty());

    auto* request = new MissionEndRequest();
    // plainOf is not used here because the request must stay alive: its stores are checked first
    // and its body is read afterwards. That is why the test releases it by hand.
    request->create();
    EXPECT_EQ(BattleState::shared()->getMissionBookInfo(0), 0);
    EXPECT_EQ(scores->getCount(), 0);
    EXPECT_TRUE(scores->getNote().empty());
    const std::string record = groupText(request->getPlainBody(), "rXvA1E5y");
    EXPECT_NE(record.find("\"VLu7e0qc\":\"" + book + "\""), std::string::npos) << record;
    EXPECT_NE(record.find("\"mP51nAkF\":\"" + note + "\""), std::string::npos) << record;
    request->release();
}

TEST_F(MissionRequestsTest, AMissionEndReplyLeavesTheSessionStateAsItWas) {
    UserState* state = UserState::shared();
    state->setSelectUserUnitID("501");
    state->addSelectUserUnitIDList("502");
    // The id is the one under which the resend test below queues the mission end's replies.
    // Clearing for it must keep both the selected unit and the list of further ones.
    state->clear("9TvyNR5H");
    EXPECT_EQ(state->getSelectUserUnitID(), "501");
    EXPECT_EQ(state->getSelectUserUnitList(), std::vector<std::string>{"502"});
}

// Sent through the connector to the test game server.
class MissionEndResendTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerBattleRecordSource();
        BattleScoreInfoList::shared()->removeAllObjects();
        BattleState::shared()->missionBookInfoClear();
    }
    void TearDown() override {
        setBattleRecordSource({});
        SceneServerFixture::TearDown();
    }
    // Waits for either outcome, so a true result does not mean success; the caller has to ask
    // isError() itself.
    bool settle() {
        return pumpUntil([] { return HttpConnector::shared()->isFinished() || HttpConnector::shared()->isError(); });
    }
};

TEST_F(MissionEndResendTest, TheRequestSentAgainCarriesWhatItUsedUp) {
    BattleState::shared()->setMissionBookInfo(1, 3);
    BattleScoreInfoList::shared()->setIsEnable(true);
    BattleScoreInfoList::shared()->addObject(1);
    // Read before the request is started, because building the body empties both stores and the
    // texts would be lost for the comparison.
    const std::string book = BattleState::shared()->getSendMissionBookInfo();
    const std::string note = BattleScoreInfoList::shared()->getNote();
    // The first sending gets an error and the second an empty but well-formed reply, which forces
    // exactly one retry.
    server.replySequence("9TvyNR5H", {gameserver::Reply::error(503),
                                      gameserver::Reply::text("{\"header\":{},\"body\":{}}")});
    auto* request = new MissionEndRequest();
    MessageState::shared()->clear();
    HttpConnector::shared()->start(CommonUtils::getPhpUrl(), request->getUrl(), request, GameResponseParser::shared());
    ASSERT_TRUE(settle());
    ASSERT_TRUE(HttpConnector::shared()->isError());
    // By now the stores are empty, so a body built anew from them would lack both texts. The
    // second sending has to carry what the first one took.
    HttpConnector::shared()->retry();
    ASSERT_TRUE(settle());
    const auto got = server.received();
    // Both arrivals are checked, the failed one and the repeat, and each must hold a single
    // statistics record with the same two texts.
    ASSERT_EQ(got.size(), 2u);
    for (const auto& sent : got) {
        const auto records = sent.group("rXvA1E5y");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].at("VLu7e0qc").to_str(), book);
        EXPECT_EQ(records[0].at("mP51nAkF").to_str(), note);
    }
}

}  // namespace
