// The appearance change of change mode over the loopback server: the paid sex
// change sent after the free hairstyle, the diamonds checked against the
// price, a hairstyle alone free of any check, the old look back when the
// server refuses; and the whole-body view's pinch and pan limits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "ArmsRecords.h"
#include "GameWorld.h"
#include "master/DefineMst.h"
#include "player/UserDiamondInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "scene/ConfirmScene.h"
#include "scene/ConnectEffectManager.h"
#include "ui/LayerManager.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "summon/SummonerAppearanceChangeScene.h"
#include "ui/GameLayer.h"
#include "ui/NormalFooter.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// Request ids by which the tests script the loopback server's replies and recognise what it
// received.
const char* const kSummonerUpdate = "SmAu8Q5I";
const char* const kShopUse = "xe8tiSf4";
// The scene id that stands for "the appearance screen was left": SetUp registers a landing scene
// under it, and tests wait for it to become the running one.
constexpr int kBack = 7100;

// Both limits are tried from outside and exactly on them, so 0.1 comes back as 0.5 and 9 as 3,
// while 0.5, 1.7 and 3 pass unchanged.
TEST(AppearanceWholeBody, ThePinchScaleStaysBetweenHalfAndThreeTimes) {
    const struct {
        float in, out;
    } cases[] = {{0.1f, 0.5f}, {0.5f, 0.5f}, {1.7f, 1.7f}, {3.0f, 3.0f}, {9.0f, 3.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(SummonerAppearanceChangeScene::clampScale(c.in), c.out) << c.in;
}

// The limits keep the 400 by 800 picture over the point (320, 568). At x = -80 its right edge is
// at -80 + 400 = 320, and at x = 320 its left edge is there, so -100 is pulled to -80 and 400 to
// 320. Vertically the same reasoning gives -232 to 568.
TEST(AppearanceWholeBody, ThePanKeepsThePictureOnTheScreen) {
    const Rect picture(0, 0, 400, 800);
    const struct {
        float x, y;
        float outX, outY;
    } cases[] = {
        {-100, 0, -80, 0}, {400, 0, 320, 0}, {0, 0, 0, 0}, {-80, 0, -80, 0},
        {0, -300, 0, -232},  // 800 - 568 below the centre
        {0, 600, 0, 568},
    };
    for (const auto& c : cases) {
        const Vec2 out = SummonerAppearanceChangeScene::clampPan(Vec2(c.x, c.y), picture, 1, 1);
        EXPECT_FLOAT_EQ(out.x, c.outX) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(out.y, c.outY) << c.x << "," << c.y;
    }
}

// Adds a master value under its name, stored as text. It has to be in place before the scene code
// that looks it up runs.
void setDefine(const char* name, int value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(std::to_string(value));
    DefineMstList::shared()->addObject(name, d);
}

// Sets up a known starting look, price and set of texts, and gives the tests the steps they share:
// enter the scene, decide and confirm, then read back what the server received. The look, the
// diamonds and the request queue live in shared singletons, so a test checks the stores as well as
// the scene.
class AppearanceChangeTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        SceneUtils::registerGameScene(kBack, [](int) -> GameScene* { return new LandingScene(); });
        // Each entry is a key, a comma and the text. "Short" and "No server" are what the tests
        // later expect as dialog messages, which tells one failure from another.
        TextManager::shared()->addLines({"SUMMONER_APPEARANCE_CONFIRM,Hair?", "SUMMONER_APPEARANCE_CHANGE_SEX_CONFIRM,Sex?",
                                         "SHOP_SHORTAGE_KORVCOIN_TITLE,Short", "CONNECT_ERROR,No server"});
        // The price that the tests straddle: 50 diamonds are enough, 49 are one short.
        setDefine("CHANGE_SEX_DIA", 50);
        // Sex 1 and hair 1 are the old look. Tests pick other values, so a look put back can be
        // told from a new one that stayed.
        UserTeamInfo::shared()->setSummonerSex(1);
        UserTeamInfo::shared()->setSummonerHair(1);
    }
    void TearDown() override {
        // The queue is shared between tests, so a request left by a failed one must not be sent in
        // the next.
        ConnectRequestList::shared()->removeAllObjects();
        SceneServerFixture::TearDown();
    }
    // Adds a record to the shared list and does not replace an earlier one, so a test calls it at
    // most once.
    void holdDiamonds(int count) {
        auto* held = new UserDiamondInfo();
        held->setCount(count);
        UserDiamondInfoList::shared()->addObject(held);
    }
    // Null while another kind of scene is running, which lets the same call serve as a wait
    // condition.
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }
    // The dialog id matters here: just after a yes, the first confirmation may still be the
    // running scene, and a wait on confirm() alone could end on it.
    bool retryAsked() const { return confirm() && confirm()->getDialogID() == SummonerAppearanceChangeScene::CONFIRM_RETRY; }
    RefPtr<SummonerAppearanceChangeScene> enter() {
        RefPtr<SummonerAppearanceChangeScene> scene(SummonerAppearanceChangeScene::create());
        // With popping off and a back scene set, leaving ends at kBack, where the tests can see
        // it.
        scene->setPopOnLeave(false);
        scene->setBackSceneID(kBack);
        show(scene.get());
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. A timeout is therefore recorded, but the scene is still returned.
        EXPECT_TRUE(pumpUntil([&] { return scene->isInitialized(); }));
        return scene;
    }
    // Keeps the order of arrival, so a comparison checks the sequence and the number of requests
    // together.
    std::vector<std::string> receivedIds() const {
        std::vector<std::string> ids;
        for (const auto& r : server.received()) ids.push_back(r.requestId);
        return ids;
    }
    // Decide, then yes on the dialog of that id.
    void decideYes(SummonerAppearanceChangeScene* scene, int dialogId) {
        scene->touchDecideBtn();
        // A failure here leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
        EXPECT_EQ(confirm()->getDialogID(), dialogId);
        confirm()->answerYes();
    }
};

TEST_F(AppearanceChangeTest, SexAndHairWithEnoughDiamondsSendTheLookThenThePaidChange) {
    for (const char* id : {kSummonerUpdate, kShopUse}) server.reply(id, emptyReplyFor(id));
    // Equality must pass the check, so a comparison that demanded more than the price would fail
    // this test.
    holdDiamonds(50);  // exactly the price
    RefPtr<SummonerAppearanceChangeScene> scene = enter();
    ASSERT_TRUE(scene);
    scene->touchSexBtn(2);
    scene->touchHairBtn(3);
    decideYes(scene.get(), SummonerAppearanceChangeScene::CONFIRM_SEX_CHANGE);
    ASSERT_TRUE(pumpUntil([&] { return runningId() == kBack; }, 10));
    // The order is part of the rule: the look goes first, and the paid change follows once it has
    // been accepted.
    EXPECT_EQ(receivedIds(), (std::vector<std::string>{kSummonerUpdate, kShopUse}));
    auto use = server.received().back().group("32ibWjFG");
    ASSERT_EQ(use.size(), 1u);
    EXPECT_EQ(use[0]["60IsqxDt"].to_str(), "8");
    // The price from the define, followed below by the newly chosen sex, both sent as text.
    EXPECT_EQ(use[0]["03UGMHxF"].to_str(), "50");
    EXPECT_EQ(use[0]["QkXo3AI5"].to_str(), "2");
    EXPECT_EQ(UserTeamInfo::shared()->getSummonerSex(), 2);
    EXPECT_EQ(UserTeamInfo::shared()->getSummonerHair(), 3);
}

TEST_F(AppearanceChangeTest, TheFooterMakesWayForTheDecideAndWholeBodyButtons) {
    RefPtr<SummonerAppearanceChangeScene> scene = enter();
    ASSERT_TRUE(scene);
    EXPECT_EQ(NormalFooter::status(), NormalFooter::NONE) << "the footer's band holds the decide button";
}

TEST_F(AppearanceChangeTest, OneDiamondShortShowsTheShortageAndSendsNothing) {
    holdDiamonds(49);
    RefPtr<SummonerAppearanceChangeScene> scene = enter();
    ASSERT_TRUE(scene);
    scene->touchSexBtn(2);
    decideYes(scene.get(), SummonerAppearanceChangeScene::CONFIRM_SEX_CHANGE);
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getMessage(), "Short");
    // The look update is held back too, so a shortage leaves nothing half changed on the server.
    EXPECT_EQ(server.receivedCount(), 0u);
    EXPECT_EQ(UserTeamInfo::shared()->getSummonerSex(), 1);
}

TEST_F(AppearanceChangeTest, AHairstyleAloneIsFreeWhateverTheDiamonds) {
    server.reply(kSummonerUpdate, emptyReplyFor(kSummonerUpdate));
    RefPtr<SummonerAppearanceChangeScene> scene = enter();  // no diamonds at all
    ASSERT_TRUE(scene);
    scene->touchHairBtn(2);
    decideYes(scene.get(), SummonerAppearanceChangeScene::CONFIRM_FREE);
    ASSERT_TRUE(pumpUntil([&] { return runningId() == kBack; }, 10));
    EXPECT_EQ(receivedIds(), (std::vector<std::string>{kSummonerUpdate}));
}

TEST_F(AppearanceChangeTest, ARefusedLookPutsTheOldOneBackInTheStoreAndOnScreen) {
    server.reply(kSummonerUpdate, refusalFor(kSummonerUpdate));
    // The paid change would succeed if it were sent, so its absence from the received ids shows
    // that the scene itself stopped after the refusal.
    server.reply(kShopUse, emptyReplyFor(kShopUse));
    holdDiamonds(100);
    RefPtr<SummonerAppearanceChangeScene> scene = enter();
    ASSERT_TRUE(scene);
    scene->touchSexBtn(2);
    scene->touchHairBtn(3);
    decideYes(scene.get(), SummonerAppearanceChangeScene::CONFIRM_SEX_CHANGE);
    // A refusal is told by a notice, unlike a failed transfer, which asks for a retry. Waiting for
    // the runner as well makes sure the rollback is checked after the exchange has ended.
    ASSERT_TRUE(pumpUntil([&] { return !scene->isRunnerOn() && notice() != nullptr; }, 10));
    EXPECT_EQ(UserTeamInfo::shared()->getSummonerSex(), 1);
    EXPECT_EQ(UserTeamInfo::shared()->getSummonerHair(), 1);
    EXPECT_EQ(scene->getSelectedSex(), 1);
    EXPECT_EQ(scene->getSelectedHair(), 1);
    EXPECT_EQ(receivedIds(), (std::vector<std::string>{kSummonerUpdate})) << "the paid change is not sent after it";
    // A request still queued could go out with a later exchange, although the look was already put
    // back.
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
}

TEST_F(AppearanceChangeTest, AWholeBodyTapTogglesTheSubHeaderAndTheResetButtonAndAMoveDoesNot) {
    RefPtr<SummonerAppearanceChangeScene> scene = enter();
    ASSERT_TRUE(scene);
    scene->touchWholeBodyBtn();
    ASSERT_TRUE(scene->isWholeBody());
    GameLayer* sub = scene->getLayer(scene->GetSubHeaderLayerID());
    GameLayer* reset = scene->getLayer(scene->getResetLayer());
    ASSERT_TRUE(sub && reset);
    EXPECT_FALSE(sub->isVisible());
    // A begin and an end with no move between them count as a tap.
    scene->beginTouch(0, Vec2(300, 500));
    scene->endTouch(0);
    EXPECT_TRUE(sub->isVisible()) << "a tap shows the sub-header";
    EXPECT_TRUE(reset->isVisible());
    EXPECT_TRUE(reset->isActive());
    scene->beginTouch(0, Vec2(300, 500));
    // A move of 20 on each axis is enough to make the touch a drag, so the sub-header keeps the
    // state the first tap gave it.
    scene->moveTouch(0, Vec2(320, 520));
    scene->endTouch(0);
    EXPECT_TRUE(sub->isVisible()) << "a drag is no tap";
    scene->beginTouch(0, Vec2(300, 500));
    scene->endTouch(0);
    EXPECT_FALSE(sub->isVisible());
    EXPECT_FALSE(reset->isVisible());
    // Back closes the view first; the selection screen stays.
    scene->touchBackPressed();
    EXPECT_FALSE(scene->isWholeBody()) << "back ends the whole-body view";
}

// The ways a transfer fails without a usable reply: each ends the same way.
enum class Failure { Refused, NotFound, Unreadable };

const char* nameOf(Failure f) {
    switch (f) {
    case Failure::Refused: return "refused connection";
    case Failure::NotFound: return "HTTP 404";
    case Failure::Unreadable: return "unreadable reply";
    }
    // Reached only by a value outside the enumerators. Without a default case, compilers can still
    // warn when a new enumerator is not handled.
    return "?";
}

class AppearanceFailureTest : public AppearanceChangeTest, public ::testing::WithParamInterface<Failure> {
protected:
    // Call it before the scene sends anything, as it prepares the server or its address for the
    // transfer to come.
    void inject(Failure f) {
        switch (f) {
        case Failure::Refused: {
            // The address of a server that has gone: nothing listens there.
            gameserver::GameServer gone;
            // Starting the server yields a real local address; stopping it again leaves that
            // address without a listener.
            ASSERT_TRUE(gone.start());
            const std::string address = gone.baseUrl();
            gone.stop();
            // Held by the fixture and not by a local, because the setting has to last beyond this
            // function, until the transfer is made.
            dead = std::make_unique<ScopedSetting>("game.server_url", address);
            break;
        }
        case Failure::NotFound: server.reply(kSummonerUpdate, gameserver::Reply::error(404)); break;
        case Failure::Unreadable: server.reply(kSummonerUpdate, gameserver::Reply::text("<html>not a reply</html>")); break;
        }
    }
    std::unique_ptr<ScopedSetting> dead;
    static bool maskUp() {
        return LayerManager::getInstance()->existMask(ConnectEffectManager::MASK_TAG, LayerManager::LAYER_LOADING);
    }
};

TEST_P(AppearanceFailureTest, AFailedTransferPutsTheOldLookBackOffersARetryAndLetsThePlayerLeave) {
    SCOPED_TRACE(nameOf(GetParam()));
    // A fatal failure inside inject() ends only inject(), so this wrapper is needed to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(inject(GetParam()));
    RefPtr<SummonerAppearanceChangeScene> scene = enter();
    ASSERT_TRUE(scene);
    scene->touchHairBtn(3);
    decideYes(scene.get(), SummonerAppearanceChangeScene::CONFIRM_FREE);
    ASSERT_TRUE(pumpUntil([&] { return retryAsked(); }, 10)) << "the failure is told";
    EXPECT_EQ(confirm()->getDialogID(), SummonerAppearanceChangeScene::CONFIRM_RETRY);
    EXPECT_EQ(confirm()->getMessage(), "No server");
    EXPECT_FALSE(scene->isRunnerOn());
    EXPECT_FALSE(maskUp());
    EXPECT_EQ(UserTeamInfo::shared()->getSummonerHair(), 1) << "the server never stored the new look";
    EXPECT_EQ(scene->getSelectedHair(), 1);
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
    confirm()->answerNo();
    // Declining the retry returns to the same scene object, with its loading mask gone, so the
    // player can go on or leave.
    ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == scene.get(); }));
    EXPECT_FALSE(maskUp());
    EXPECT_TRUE(scene->touchBackPressed());
    ASSERT_TRUE(pumpUntil([&] { return runningId() == kBack; }, 10)) << "back leaves the screen";
    EXPECT_EQ(UserTeamInfo::shared()->getSummonerHair(), 1);
}

INSTANTIATE_TEST_SUITE_P(EachFailure, AppearanceFailureTest,
                         ::testing::Values(Failure::Refused, Failure::NotFound, Failure::Unreadable));

TEST_F(AppearanceChangeTest, TheRetryAfterAFailedTransferSendsTheSameLookAgainAndKeepsItWhenStored) {
    // The first transfer fails and the second succeeds, so one test covers both the rollback and
    // the retry.
    server.replySequence(kSummonerUpdate, {gameserver::Reply::error(404), emptyReplyFor(kSummonerUpdate)});
    RefPtr<SummonerAppearanceChangeScene> scene = enter();
    ASSERT_TRUE(scene);
    scene->touchHairBtn(2);
    decideYes(scene.get(), SummonerAppearanceChangeScene::CONFIRM_FREE);
    ASSERT_TRUE(pumpUntil([&] { return retryAsked(); }, 10));
    // The store is back at hair 1 while the dialog is open, yet the retry ends with hair 2. The
    // attempted look must therefore be kept apart from the store and from the restored selection.
    EXPECT_EQ(UserTeamInfo::shared()->getSummonerHair(), 1);
    confirm()->answerYes();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == kBack; }, 10));
    EXPECT_EQ(receivedIds(), (std::vector<std::string>{kSummonerUpdate, kSummonerUpdate}));
    EXPECT_EQ(UserTeamInfo::shared()->getSummonerHair(), 2);
}

}  // namespace
