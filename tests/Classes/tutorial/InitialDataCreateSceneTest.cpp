// The new player's data creation over the loopback game server: what a new
// player is given and sent, one request awaited at a time, nothing sent for
// a player who has it all, and the tutorial's hub after it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "ArmsRecords.h"
#include "GameWorld.h"
#include "master/InitialMst.h"
#include "master/ItemMst.h"
#include "master/MstFixedTexts.h"
#include "master/SummonerMst.h"
#include "player/UserActualInfo.h"
#include "player/UserCarryItemInfo.h"
#include "player/UserPartyDeck.h"
#include "scene/SceneUtils.h"
#include "tutorial/InitialDataCreateScene.h"
#include "tutorial/TutorialScenes.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// Runs the data creation scene against the loopback server until the tutorial's hub shows, then
// checks what was sent, in which order, and what the shared player lists hold. The flow goes from
// the arms to the party decks of kind 1, those of kind 2 and the item decks, and a step with
// nothing missing sends no request. The lists are filled before the scene starts, because the
// scene works out from them what is missing. The refused cases put a bad reply in front of a deck
// save and watch the same step repeat.
const char* const kArmsEquip = "Xae7CE2h";
const char* const kDeckEdit = "m2Ve9PkJ";
const char* const kItemEdit = "ruoB7bD8";

class InitialDataCreateSceneTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerTutorialScenes();
        SceneUtils::registerGameScene(1000, [](int) -> GameScene* { return new LandingScene(); });
        // The source supplies the two name prefixes, to which the deck's number counted from 1 is
        // added: deck 0 becomes "Party 1". Other keys give an empty text.
        MstFixedTexts::setSource([](const std::string& key) {
            if (key == "DECK_NORMAL_UNIT_NAME") return std::string("Party ");
            if (key == "DECK_NORMAL_ITEM_NAME") return std::string("Items ");
            return std::string();
        });
        for (const char* id : {kArmsEquip, kDeckEdit, kItemEdit}) server.reply(id, emptyReplyFor(id));
    }
    void TearDown() override {
        // The source is set on the class, not on an object, so it is taken away here and does not
        // reach the next test.
        MstFixedTexts::setSource(nullptr);
        SceneServerFixture::TearDown();
    }

    // Hero and heroine with their initial arms granted and held.
    static void initialArms() {
        auto* hero = new SummonerMst();
        hero->setSummonerID(1);
        SummonerMstList::shared()->addObject(1, hero);
        tv2test::addArmsRow({90, 1});
        tv2test::addArmsRow({91, 2});
        // Granted in reverse, 91 before 90, while the request is expected with UA-90 first: its
        // order must not follow that of the grants.
        for (int arms : {91, 90}) {
            auto* grant = new InitialMst();
            grant->setItemType(ItemBaseMst::ITEM_TYPE_ARMS);
            grant->setItemId(arms);
            InitialMstList::shared()->addObject(grant);
        }
        tv2test::addUserArms("UA-90", 90, 1);
        tv2test::addUserArms("UA-91", 91, 1);
    }

    // Runs the screen until the hub shows; the ids the server got.
    std::vector<std::string> runToTheHub() {
        RefPtr<GameScene> scene(InitialDataCreateScene::create());
        runScene(scene.get());
        bool hubSeen = false;
        EXPECT_TRUE(pumpUntil([&] {
            // Once seen, the hub counts as seen, since it may hand over to another scene between
            // two checks.
            hubSeen = hubSeen || dynamic_cast<TutorialMainScene*>(director()->getRunningScene()) != nullptr;
            return hubSeen;
        }));
        std::vector<std::string> ids;
        for (const auto& request : server.received()) ids.push_back(request.requestId);
        return ids;
    }
};

TEST_F(InitialDataCreateSceneTest, ANewPlayerGetsArmsTenDecksOfEachKindAndItemDecksOneRequestAtATime) {
    initialArms();
    const std::vector<std::string> ids = runToTheHub();
    EXPECT_EQ(ids, (std::vector<std::string>{kArmsEquip, kDeckEdit, kDeckEdit, kItemEdit}));
    // The indexes below rely on four requests, so a wrong count ends the test here.
    ASSERT_EQ(ids.size(), 4u);

    const std::vector<gameserver::ReceivedRequest> received = server.received();
    const auto arms = received[0].group("Se0vJ17Q");
    ASSERT_EQ(arms.size(), 2u);
    EXPECT_EQ(arms[0].at("7LsMcW3r").to_str(), "UA-90");
    EXPECT_EQ(arms[0].at("31YmCVJS").to_str(), "1");
    EXPECT_EQ(arms[1].at("7LsMcW3r").to_str(), "UA-91");
    EXPECT_EQ(arms[1].at("73BLWpUu").to_str(), "2");

    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        const std::string summoner = kind == 1 ? "-1" : "-2";
        // Request 0 carries the arms, so the kind serves as the index: request 1 holds kind 1,
        // request 2 holds kind 2.
        const auto decks = received[static_cast<size_t>(kind)].group("dX7S2Lc1");
        ASSERT_EQ(decks.size(), 10u) << "every deck of the kind goes with the request";
        for (int n = 0; n < 10; ++n) {
            UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(kind, n, 1);
            ASSERT_NE(deck, nullptr) << n;
            EXPECT_EQ(deck->getDeckName(), "Party " + std::to_string(n + 1));
            EXPECT_EQ(deck->getLeaderUserUnitID(), summoner);
            EXPECT_EQ(decks[static_cast<size_t>(n)].at("s35idar9").to_str(), "Party " + std::to_string(n + 1));
            // The member text ends with the leader's id, so kind 1 gives "0:0:-1" and kind 2 gives
            // "0:0:-2".
            EXPECT_EQ(decks[static_cast<size_t>(n)].at("bS9s4GCp").to_str(), "0:0:" + summoner);
        }
        EXPECT_TRUE(UserActualInfoList::shared()->containsKey(kind));
        const auto active = received[static_cast<size_t>(kind)].group("dK8Js5P4");
        ASSERT_EQ(active.size(), 1u);
        EXPECT_EQ(active[0].at("31YmCVJS").to_str(), std::to_string(kind));
        EXPECT_EQ(active[0].at("Z0Y4RoD7").to_str(), "0");
    }
    EXPECT_EQ(received[3].group("MhZR75jw").size(), 10u) << "five item decks on each side";
    // Deck numbers start at 0, so number 4 is the fifth deck and is named "Items 5".
    EXPECT_EQ(UserCarryItemInfoList::shared()->getObjectAtDeckNo(2, 4)->getDeckName(), "Items 5");
}

TEST_F(InitialDataCreateSceneTest, APlayerWithEveryDeckAndActiveEntrySendsNothing) {
    for (int kind : {1, 2}) {
        for (int n = 0; n < 10; ++n) {
            auto* deck = new UserPartyDeck();
            deck->setFunctionType(kind);
            deck->setDeckNo(n);
            deck->setObject("U-" + std::to_string(n), 0, 0);
            UserPartyDeckList::shared()->addObject(deck, 1);
        }
        // 3 differs from the 0 a new player gets, so an entry written over would show.
        UserActualInfoList::shared()->setActiveDeckNum(3, kind);
    }
    // Filled beforehand by the list itself, so the last step finds no item deck missing.
    UserCarryItemInfoList::addMissingDecks();
    // No summoner row: the arms step passes.
    EXPECT_EQ(runToTheHub(), std::vector<std::string>{});
    EXPECT_EQ(UserPartyDeckList::shared()->getObject(1, 0, 1)->getLeaderUserUnitID(), "U-0") << "decks kept";
    EXPECT_EQ(UserActualInfoList::shared()->getActiveDeckNum(1), 3);
}

TEST_F(InitialDataCreateSceneTest, ADeckMissingItsMemberIsSentEvenWithTheActiveEntryThere) {
    for (int n = 0; n < 10; ++n) {
        auto* deck = new UserPartyDeck();
        deck->setFunctionType(1);
        deck->setDeckNo(n);
        // Deck 4 exists but has no member. That counts as missing, so looking for the record alone
        // would overlook it; the call fills it with the leader "-1".
        if (n != 4) deck->setObject("U-" + std::to_string(n), 0, 0);
        UserPartyDeckList::shared()->addObject(deck, 1);
    }
    UserActualInfoList::shared()->setActiveDeckNum(2, 1);
    EXPECT_TRUE(InitialDataCreateScene::addMissingUnitDecks(1));
    EXPECT_EQ(UserPartyDeckList::shared()->getObject(1, 4, 1)->getLeaderUserUnitID(), "-1");
    EXPECT_EQ(UserActualInfoList::shared()->getActiveDeckNum(1), 2) << "the active entry stays";
    // The first call completed the list in place, so a second one finds nothing and returns false.
    EXPECT_FALSE(InitialDataCreateScene::addMissingUnitDecks(1)) << "nothing more to add";
}

// A refused save: the server's message, or the retry notice for a reply
// with none, and the same step's save again once it is closed; the hub only
// after the server took it.
struct RefusedCase {
    const char* name;
    bool withMessage;
    // The dialog's id tells the two notices apart: -9998 carries the server's own message, -10000
    // the CONNECT_ERROR text.
    int noticeID;
    const char* noticeText;
};

// GoogleTest finds this by overload and prints the case's name instead of its bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class InitialDataRefusedTest : public InitialDataCreateSceneTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(InitialDataRefusedTest, ARefusedDeckSaveShowsItsNoticeAndIsSentAgainBeforeTheFlowGoesOn) {
    const RefusedCase& c = GetParam();
    TextManager::shared()->addLines({"CONNECT_ERROR,Connection failed"});
    const gameserver::Reply refused =
        c.withMessage ? refusalFor(kDeckEdit) : gameserver::Reply::text("not a reply the parser takes");
    server.replySequence(kDeckEdit, {refused, emptyReplyFor(kDeckEdit)});
    RefPtr<GameScene> scene(InitialDataCreateScene::create());
    runScene(scene.get());
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10)) << "the refusal is shown";
    EXPECT_EQ(notice()->getDialogID(), c.noticeID);
    EXPECT_EQ(notice()->getMessage(), c.noticeText);
    // Thirty frames give a notice that closes by itself, or a save repeated without the player,
    // time to show.
    stepFrames(30);
    ASSERT_NE(notice(), nullptr) << "the notice waits for the player";
    // No summoner row is set up, so no arms request comes first and the one request is the deck
    // save of kind 1.
    EXPECT_EQ(server.receivedCount(), 1u) << "nothing more is sent while it shows";
    notice()->answerOk();
    bool hubSeen = false;
    ASSERT_TRUE(pumpUntil([&] {
        hubSeen = hubSeen || dynamic_cast<TutorialMainScene*>(director()->getRunningScene()) != nullptr;
        return hubSeen;
    }, 10));
    std::vector<std::string> ids;
    for (const auto& request : server.received()) ids.push_back(request.requestId);
    EXPECT_EQ(ids, (std::vector<std::string>{kDeckEdit, kDeckEdit, kDeckEdit, kItemEdit}))
        << "the refused save of kind 1 again, then kind 2 and the items";
    const std::vector<gameserver::ReceivedRequest> received = server.received();
    ASSERT_GE(received.size(), 2u);
    // By now the decks are in the local list, so a second send built from what is newly missing
    // would be empty; it has to carry all ten again.
    EXPECT_EQ(received[1].group("dX7S2Lc1").size(), 10u) << "the second send holds every deck of the kind";
    EXPECT_EQ(received[1].group("dK8Js5P4").at(0).at("31YmCVJS").to_str(), "1");
}

// The lambda turns the case's name into part of the test's name, where GoogleTest accepts only
// letters, digits and underscores, so a name must hold no spaces.
INSTANTIATE_TEST_SUITE_P(Replies, InitialDataRefusedTest,
                         ::testing::Values(RefusedCase{"ServerMessage", true, -9998, "Not now"},
                                           RefusedCase{"Unreadable", false, -10000, "Connection failed"}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

}  // namespace
