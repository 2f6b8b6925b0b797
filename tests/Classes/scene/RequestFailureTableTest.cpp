// Every request kind the screens send, failed each way a transfer can fail
// (no answer, an HTTP error status, a reply that cannot be read) on its way
// through the step scene: the failure is told with a retry and a way back,
// the way back leaves, and what the screen changed ahead of the reply goes
// back. The screens that send without the step scene have their own tables
// (appearance change, present box, partner feeding).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../protocol/ProtocolFixture.h"
#include "GameWorld.h"
#include "core/Director.h"
#include "gameserver/GameServer.h"
#include "master/PassiveSkillMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserUnitInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/AccountRequests.h"
#include "protocol/request/ArmsItemRequests.h"
#include "protocol/request/ArmsRequests.h"
#include "protocol/request/FriendShopRequests.h"
#include "protocol/request/ItemRequests.h"
#include "protocol/request/MailNoticeRequests.h"
#include "protocol/request/MissionRequests.h"
#include "protocol/request/PetRequests.h"
#include "protocol/request/PlayerRequests.h"
#include "protocol/request/TransferRequests.h"
#include "protocol/request/UnitRequests.h"
#include "scene/ConfirmScene.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "ui/TextManager.h"

namespace {

using gameserver::GameServer;
using gameserver::Reply;

// A request kind and the screens that send it.
struct Kind {
    // Used, like the screens text, only in the failure trace. The failing reply is registered
    // under the id the request reports itself, not under this name.
    const char* name;
    const char* screens;
    // Builds a new request on each call, because the table is shared by the three parameter runs
    // while a request is used up by one trip through the connect list.
    std::function<BaseRequest*()> make;
};

// The table is built on the first call and lives until the program ends, so the reference stays
// valid and the kinds come in the same order for every failure.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> table = {
        {"InitializeRequest", "InitializeScene", [] { return new InitializeRequest(); }},
        {"CreateUserRequest", "UserCreateScene", [] { return new CreateUserRequest(); }},
        {"GetUserInfoRequest", "LoginScene, UserCreateScene", [] { return new GetUserInfoRequest(); }},
        {"UpdateInfoRequest", "HomeScene", [] { return new UpdateInfoRequest(); }},
        {"ArmsEquipRequest", "summoner arms list, InitialDataCreateScene", [] { return new ArmsEquipRequest(); }},
        {"ItemEditRequest", "ItemEditTopScene, ItemDeckNameEditScene", [] { return new ItemEditRequest(); }},
        {"PetNameRequest", "SummonerTameNameInputScene", [] { return new PetNameRequest("Mofu"); }},
        {"ArmsEvoRequest", "SummonerArmConnectScene", [] { return new ArmsEvoRequest(); }},
        {"ArmsMixRequest", "SummonerArmConnectScene", [] { return new ArmsMixRequest(); }},
        {"ArmsSellRequest", "SummonerArmSellScene", [] { return new ArmsSellRequest(); }},
        {"ArmsCreateRequest", "ArmsCreateDetailScene", [] { return new ArmsCreateRequest(); }},
        {"ArmsSkillEquipRequest", "arms skill equip scenes",
         [] {
             // Static, so the arms object outlives the lambda: the request is handed only the raw
             // pointer and is sent long after this returns. Later runs reuse the same object.
             static engine::RefPtr<UserArmsInfo> arms(new UserArmsInfo());
             return new ArmsSkillEquipRequest(1, arms.get());
         }},
        {"ArmsSkillMasterRequest", "ArmsSkillLearnScene",
         [] {
             // Kept alive the same way as the arms object above, since the request is still in use
             // after the lambda has returned.
             static engine::RefPtr<ArmsSkillMst> skill(new ArmsSkillMst());
             return new ArmsSkillMasterRequest(1, skill.get());
         }},
        {"GetArmsSkillInfoRequest", "ArmsSkillLearnScene", [] { return new GetArmsSkillInfoRequest(); }},
        {"ItemCreateRequest", "item craft", [] { return new ItemCreateRequest(); }},
        {"FriendApplyRequest", "mission result friend offer, arena judge, follow profile",
         [] { return new FriendApplyRequest(); }},
        {"FriendDeleteRequest", "FriendDetailScene", [] { return new FriendDeleteRequest(); }},
        {"FriendListRequest", "mission result, laboratory, follow profile", [] { return new FriendListRequest(); }},
        {"FriendSearchRequest", "FriendDetailScene, mission result", [] { return new FriendSearchRequest(); }},
        {"FriendSuggestRequest", "FriendRandomSearchScene", [] { return new FriendSuggestRequest(); }},
        {"FollowerListRequest", "FollowerListScene", [] { return new FollowerListRequest(); }},
        {"UnitShopInfoRequest", "summon shop lists", [] { return new UnitShopInfoRequest(); }},
        {"FriendFavoriteRequest", "FriendDetailScene", [] { return new FriendFavoriteRequest(1); }},
        {"ReinforcementListRequest", "party edit, mission check", [] { return new ReinforcementListRequest(); }},
        {"GachaListRequest", "summons (queued waited for)",
         [] {
             // The only row that alters its request after building it: async is switched off so
             // that the step scene waits for this request and its failure can be seen there.
             auto* request = new GachaListRequest();
             request->setAsync(false);
             return request;
         }},
        {"GachaExeRequest", "summons", [] { return new GachaExeRequest(); }},
        {"ExchangeShopUseRequest", "shop item detail, trade detail", [] { return new ExchangeShopUseRequest(); }},
        {"ShopUseRequest", "appearance change, shops, mission select", [] { return new ShopUseRequest(); }},
        {"ExchangeUnitTicketUseRequest", "unit ticket summons", [] { return new ExchangeUnitTicketUseRequest(1, 1, 1); }},
        {"PointExchangeRequest", "Duriviz dedication", [] { return new PointExchangeRequest(30); }},
        {"ItemSellRequest", "ItemSellScene, mission result drops", [] { return new ItemSellRequest(); }},
        {"ItemSphereSellRequest", "SphereSellScene", [] { return new ItemSphereSellRequest(); }},
        {"MailListRequest", "MailListScene", [] { return new MailListRequest(); }},
        {"MailReceiptRequest", "MailListScene, MailDetailScene", [] { return new MailReceiptRequest(); }},
        {"NoticeUpdateRequest", "HomeScene, InformationListScene", [] { return new NoticeUpdateRequest(); }},
        {"NoticeReadUpdateRequest", "information", [] { return new NoticeReadUpdateRequest(); }},
        {"MissionStartRequest", "mission start", [] { return new MissionStartRequest(1, 1); }},
        {"MissionEndRequest", "MissionResultStartScene", [] { return new MissionEndRequest(); }},
        {"MissionContinueRequest", "MissionGameOverScene", [] { return new MissionContinueRequest(); }},
        {"MissionRestartRequest", "MissionRestartScene", [] { return new MissionRestartRequest(); }},
        {"ArenaStartRequest", "ArenaSuggestEnemyScene", [] { return new ArenaStartRequest(1); }},
        {"ArenaInfoRequest", "ArenaTopScene", [] { return new ArenaInfoRequest(); }},
        {"ArenaBattleStartRequest", "arena battle connect", [] { return new ArenaBattleStartRequest(); }},
        {"ArenaBattleEndRequest", "arena battle connect",
         [] { return new ArenaBattleEndRequest(ArenaBattleEndRequest::LOSE); }},
        {"ArenaEndRequest", "ArenaResultRoundScene", [] { return new ArenaEndRequest(); }},
        {"GetQuelhunInfoRequest", "QuelhunListScene", [] { return new GetQuelhunInfoRequest(); }},
        {"DeckEditRequest", "party edit, mission check, arena", [] { return DeckEditRequest::create(1, 0); }},
        {"PetReinforceRequest", "SummonerTameScene (sent on the partner screen)",
         [] { return new PetReinforceRequest(40); }},
        {"PlayerUpdateRequest", "home, player info, title select", [] { return new PlayerUpdateRequest(); }},
        {"SummonerUpdateRequest", "SummonerAppearanceChangeScene", [] { return new SummonerUpdateRequest(); }},
        {"UpdateSwitchInfoRequest", "first descriptions, scripts, lists", [] { return new UpdateSwitchInfoRequest(); }},
        {"FirstRewardRequest", "TutorialUnitSelectScene",
         [] { return new FirstRewardRequest("1", "2", "3", "4", "5"); }},
        {"BookReceiptRequest", "BookAchievementListScene", [] { return new BookReceiptRequest(); }},
        {"EffectEditorRequest", "effect editor (developer menu)", [] { return new EffectEditorRequest(); }},
        {"UnitEvoRequest", "UnitEvoConnectScene", [] { return new UnitEvoRequest(); }},
        {"UnitMixRequest", "UnitMixConnectScene", [] { return new UnitMixRequest(); }},
        {"UnitSellRequest", "UnitSellScene", [] { return new UnitSellRequest(); }},
        {"UnitStatusEditRequest", "UnitBonusPointScene", [] { return new UnitStatusEditRequest(); }},
        {"UnitEquipSphereRequest", "sphere equip, arena deck", [] { return new UnitEquipSphereRequest(); }},
        {"UpdateFavoriteRequest", "unit detail, sphere lists", [] { return new UpdateFavoriteRequest(); }},
        {"DravoAccountCheckRequest", "account link", [] { return new DravoAccountCheckRequest(); }},
        {"DravoAccountLinkageRequest", "account link", [] { return new DravoAccountLinkageRequest(); }},
        {"DravoAccountTransferCheckRequest", "account transfer", [] { return new DravoAccountTransferCheckRequest(); }},
        {"DravoAccountTransferEndRequest", "account transfer", [] { return new DravoAccountTransferEndRequest(); }},
        {"ModelChangeIDCheckRequest", "model change", [] { return new ModelChangeIDCheckRequest(); }},
        {"ModelChangeIDIssueRequest", "model change", [] { return new ModelChangeIDIssueRequest(); }},
        {"ModelChangeEndRequest", "model change", [] { return new ModelChangeEndRequest(); }},
    };
    return table;
}

// Refused is made by pointing the client at a server that has stopped, NotFound by registering no
// reply for the request id, and Unreadable by registering a reply whose JSON breaks off.
enum class Failure { Refused, NotFound, Unreadable };

// Wording for the trace only. Anything that is neither Refused nor NotFound gets the last text, so
// a new enumerator needs its own branch here and in the suite's name generator.
const char* nameOf(Failure f) {
    return f == Failure::Refused ? "no answer (refused connection)"
           : f == Failure::NotFound ? "HTTP 404"
                                    : "unreadable reply";
}

// Stands in for the sending screen as well as for both scenes that can follow it, 2000 and 7000.
// They are told apart by scene id or by pointer, never by type.
class Landing : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

// The parameter decides two things: which address the client is given in SetUp, and whether
// answerBadly registers a broken reply.
class RequestFailureTable : public ProtocolFixture, public ::testing::WithParamInterface<Failure> {
protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        // Both ids that the test passes to changeStepScene need a creator: 2000 is where a success
        // would lead, 7000 is the way back. The creators ignore the id they are asked with.
        for (int id : {2000, 7000}) SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new Landing(); });
        // Each line is a key and its text. The two texts differ, so the check for "No server" also
        // proves that the first failure uses CONNECT_ERROR and not CONNECT_ERROR2.
        TextManager::shared()->addLines({"CONNECT_ERROR,No server", "CONNECT_ERROR2,Still no server"});
        // Started for every parameter, though in the Refused run the client is never given its
        // address.
        ASSERT_TRUE(server.start());
        std::string address = server.baseUrl();
        // A second server is started only to obtain an address that was really in use, and is then
        // stopped. Nothing listens there any more, so connecting is refused rather than answered.
        if (GetParam() == Failure::Refused) {
            GameServer gone;
            ASSERT_TRUE(gone.start());
            address = gone.baseUrl();
            gone.stop();
        }
        // Created last, once the address is settled. Holding it by pointer lets TearDown end the
        // setting at a chosen point instead of at the fixture's destruction.
        url = std::make_unique<engine::ScopedSetting>("game.server_url", address);
    }
    // Roughly the reverse of SetUp: the client side is emptied and destroyed while the server
    // still runs, then the server, the setting and the layers go, and the base fixture comes last.
    void TearDown() override {
        // The list is shared by the whole process. After an assertion that ended the test early, a
        // request could still be queued here and would reach the next test.
        ConnectRequestList::shared()->removeAllObjects();
        HttpConnector::shared()->reset();
        engine::network::HttpClient::destroyInstance();
        server.stop();
        url.reset();
        tv2test::GameWorld::closeLayers();
        ProtocolFixture::TearDown();
    }
    // Every request id answers with the failure (404 is the server's own
    // answer to a request id it does not know).
    void answerBadly(const std::string& requestId) {
        // The text opens an object and a string and closes neither, so it arrives as a complete
        // reply but cannot be parsed as JSON. For the other two failures nothing is registered.
        if (GetParam() == Failure::Unreadable) server.reply(requestId, Reply::text("{\"cut off"));
    }
    // Null while any other scene is running, which is what lets the test poll it. It looks up the
    // running scene on each call, so no pointer is kept across a scene change.
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }
    // Gives -100 when the running scene is no GameScene or there is none. That value matches no id
    // the test waits for, so polling simply goes on.
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(director()->getRunningScene());
        return game ? game->getMySceneID() : -100;
    }

    GameServer server;
    std::unique_ptr<engine::ScopedSetting> url;
};

// All kinds run inside one test. A failed EXPECT lets the loop go on to the next kind, while a
// failed ASSERT ends the run for every kind that remains.
TEST_P(RequestFailureTable, EveryKindFailedShowsARetryAndAWayBackThatLeavesWithTheStoresAsTheyWere) {
    const Failure failure = GetParam();
    for (const Kind& kind : kinds()) {
        // Names the kind, its screens and the failure in each message, without which a failed
        // check in the loop would not show which row it belongs to.
        SCOPED_TRACE(std::string(kind.name) + " from " + kind.screens + ", " + nameOf(failure));
        BaseRequest* request = kind.make();
        ASSERT_NE(request, nullptr);
        // Must come before the scene change below, since the reply has to be in place when the
        // request is sent.
        answerBadly(request->getRequestID());
        int store = 10;  // what the screen changed ahead of the reply
        store = 11;
        // The undo holds a reference to this iteration's store. Its course through the test is 10,
        // then 11 as the early change, then 10 again only if the undo has run.
        request->addUndo([&store] { store = 10; });
        // Queued before the step scene is entered, because that scene sends what it finds in the
        // shared list.
        ConnectRequestList::shared()->addObject(request, false);
        // The reference held here keeps the screen alive through the scene changes, so comparing
        // with its pointer and calling it stay valid for the whole iteration.
        engine::RefPtr<GameScene> screen(new Landing());
        // Only the first kind finds no running scene. Each later one replaces the 7000 screen on
        // which the kind before it ended.
        if (director()->getRunningScene())
            director()->replaceScene(screen.get());
        else
            runScene(screen.get());
        // The change of scene takes effect while frames are pumped, so the step scene is not asked
        // for until this screen is really the running one.
        ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == screen.get(); }, 5));
        // 2000 is the scene to go to after a success and 7000 the one for the way back. With every
        // transfer failing, only 7000 may be reached.
        screen->changeStepScene(2000, true, 7000);
        ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }, 20)) << "the failure is told";
        EXPECT_EQ(confirm()->getDialogID(), StepScene::RETRY_NOTICE_ID);
        EXPECT_EQ(confirm()->getMessage(), "No server");
        EXPECT_EQ(confirm()->getBtnRLabel(), "btn_middle_label_return.png") << "a way back";
        // A retry may still get the change stored by the server, so undoing it now would leave the
        // screen behind the server. Hence 11 here and 10 only after the player gives up.
        EXPECT_EQ(store, 11) << "nothing is put back while the retry is on offer";
        // Declining the retry is what takes the way back and gives the request up.
        confirm()->answerNo();
        ASSERT_TRUE(pumpUntil([&] { return runningId() == 7000; }, 10)) << "the way back leaves";
        // Cannot be null here: runningId has just returned 7000, which it does only for a
        // GameScene.
        auto* back = dynamic_cast<GameScene*>(director()->getRunningScene());
        // Lets the new scene run for two frames before its touch state is read.
        stepFrames(2);
        EXPECT_TRUE(back->checkTouchEnable()) << "the screen takes touches again";
        EXPECT_EQ(store, 10) << "the server never stored it";
        // The request given up must have left the list, or the next step scene would send it again
        // together with the next kind's request.
        EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
        // Clears what this failure left in the shared connector, so each kind starts afresh and
        // again sees the message of a first failure.
        HttpConnector::shared()->reset();
    }
}

// Runs the whole table three times, once for each failure.
INSTANTIATE_TEST_SUITE_P(EachFailure, RequestFailureTable,
                         ::testing::Values(Failure::Refused, Failure::NotFound, Failure::Unreadable),
                         [](const ::testing::TestParamInfo<Failure>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants them unique, so the texts of nameOf, with their
                             // spaces and brackets, cannot serve here.
                             return info.param == Failure::Refused    ? std::string("NoAnswer")
                                    : info.param == Failure::NotFound ? std::string("HttpError")
                                                                      : std::string("Unreadable");
                         });

}  // namespace
