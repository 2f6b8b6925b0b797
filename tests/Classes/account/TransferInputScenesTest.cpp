// The two transfers onto this device, through the maker account (143 to
// 145) and by transfer code (102 to 104), over the loopback game server:
// the ways back from the form, its boxes and empty-field notices, the check
// without game data, and the stored account replaced only once the server
// has completed the transfer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "GameWorld.h"
#include "account/AccountScene.h"
#include "account/AccountScenes.h"
#include "account/DravoAccountTransferScenes.h"
#include "account/ModelChangeIDTransferScenes.h"
#include "player/LocalSaveData.h"
#include "player/UserAccountInfo.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserInfo.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "ui/CEditBox.h"
#include "ui/LayoutCacheList.h"
#include "ui/TextManager.h"

using namespace engine;
using gameserver::Reply;

namespace {

// Ties one transfer's three scenes, in the order the player passes them, to the ids of its two
// server requests. The ids serve both to script the loopback server's replies and to name the
// request inside the reply.
struct FlowCase {
    const char* name;
    int input, confirm, request;
    const char* checkId;
    const char* endId;
};
const FlowCase kMaker{"MakerAccount", 143, 144, 145, "rw0SCv3N", "0Mv1jGri"};
const FlowCase kCode{"TransferCode", 102, 103, 104, "Fn1UzTo3", "I9DyF2aU"};

// A check reply naming the game data found; none for an empty user id.
Reply foundReply(const char* request, const char* userId) {
    // An empty user id still yields one entry, with the name Nora and the other values filled in,
    // so the empty id by itself has to tell the confirm scene that nothing was found. In the end
    // test the name and the number 2 come back as the handle name and the model change count.
    return SceneServerFixture::replyOf(std::string(R"({"request": ")") + request +
                                       R"(", "header": {"e2LPRjc8": "t"}, "body": {"w8jp3cqh": [{"h7eY3sAK": ")" +
                                       userId +
                                       R"(", "B5JQyV8j": "Nora", "D9wXQI2V": 40, "nrg19RGe": 2, "90LWtVUN": "C-N"}]}})");
}

// An empty reply is enough for the completed case, because the account to be stored was already
// taken from the check reply by adopt().
Reply endReply(const char* request, bool refused) {
    return refused ? SceneServerFixture::refusalFor(request) : SceneServerFixture::emptyReplyFor(request);
}

class TransferScenesTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerAccountScenes();
        for (int id : {TransferInputSceneBase::TITLE_INFO_SCENE_ID, TransferRequestSceneBase::APP_EXIT_SCENE_ID,
                       AccountScene::MENU_SCENE_ID})
            SceneUtils::registerGameScene(id, [this, id](int) -> GameScene* {
                built.push_back(id);
                return new LandingScene();
            });
        // Each notice gets a text of its own, since the maker form shows both of its notices under
        // the same dialog id and the text is what tells them apart.
        TextManager::shared()->addLines({"DRAVO_ACCOUNT_ERROR_EMPTY_MAILADDRESS,No mail",
                                         "DRAVO_ACCOUNT_ERROR_EMPTY_PASSWORD,No password",
                                         "TRANSFER_CODE_INPUT_ERROR_EMPTY_CODE,No code",
                                         "TRANSFER_CODE_INPUT_ERROR_EMPTY_PASSWORD,No code password"});
        // These stores are shared by the whole process, so values from an earlier test would leak
        // in. The empty user id means that no player is on the device, which decides where the
        // form's back step leads.
        UserDravoAccountInfo::shared()->clear();
        UserAccountInfo::shared()->clear();
        UserInfo::shared()->setUserID("");
    }
    void TearDown() override {
        UserDravoAccountInfo::shared()->clear();
        UserAccountInfo::shared()->clear();
        SceneServerFixture::TearDown();
    }
    // The form by id, running, its boxes made from the layout's two cells.
    RefPtr<TransferInputSceneBase> openForm(int id) {
        // Returns null after a recorded failure if the id does not give an input scene, so callers
        // must check the result. The returned pointer holds its own reference and keeps the form
        // alive after the local one is released.
        RefPtr<GameScene> scene(SceneUtils::getGameScene(id));
        RefPtr<TransferInputSceneBase> form(dynamic_cast<TransferInputSceneBase*>(scene.get()));
        EXPECT_NE(form, nullptr);
        if (!form) return form;
        show(form.get());
        EXPECT_TRUE(pumpUntil([&] { return form->isInitialized(); }, 2));
        // Both transfers use the same two cell names, so in the maker flow the transfer_code cell
        // carries the mail address box. The cells are handed over after initialization, and the
        // boxes can be used from then on.
        for (const char* line : {"70,440,500,60,24,transfer_code", "70,570,500,60,24,transfer_password"}) {
            RefPtr<LayoutControl> control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            form->setLayoutControl(control.get());
        }
        return form;
    }
    // The contact id follows from the id, so "OLD" gives "C-OLD". The model change count is 1 here
    // and 2 in foundReply, which lets a test see which of the two players it is looking at.
    static void player(const char* id, const char* name, UserInfo* user) {
        user->setUserID(id);
        user->setHandleName(name);
        user->setContactID(std::string("C-") + id);
        user->setModelChangeCnt(1);
    }

    std::vector<int> built;
};

class TransferFlowTest : public TransferScenesTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(TransferFlowTest, BackFromTheFormLeadsToTheTitleWithoutAPlayerAndToTheAccountPageWithOne) {
    const FlowCase& c = GetParam();
    {
        // The block releases the first form before the second one is opened with a player present.
        RefPtr<TransferInputSceneBase> form = openForm(c.input);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->getBackSceneID(), TransferInputSceneBase::ACCOUNT_SCENE_ID) << "the account page by default";
        EXPECT_TRUE(LayerManager::getInstance()->isExistMask(TransferInputSceneBase::MASK_NAME));
        UserDravoAccountInfo::shared()->setPassword("typed");
        // Both presses come before another frame is pumped, so the second one hits a form that is
        // already leaving. It must not build a second title scene, and the mask must be gone at
        // once, not just after the scene change.
        form->onTouchAndroidBackKey();
        form->onTouchAndroidBackKey();
        EXPECT_FALSE(LayerManager::getInstance()->isExistMask(TransferInputSceneBase::MASK_NAME));
        ASSERT_TRUE(pumpUntil([&] { return runningId() == TransferInputSceneBase::TITLE_INFO_SCENE_ID; }));
        EXPECT_EQ(built, std::vector<int>{TransferInputSceneBase::TITLE_INFO_SCENE_ID}) << "once";
        // The comparison covers both flows: the maker flow must clear the password, while the code
        // flow must leave "typed" alone.
        EXPECT_EQ(UserDravoAccountInfo::shared()->getPassword().empty(), c.input == kMaker.input)
            << "the maker-account password goes with the flow";
    }
    // With a user id set, the same form goes back to the account page. This half uses the form's
    // own back handler in place of the Android key.
    UserInfo::shared()->setUserID("U1");
    RefPtr<TransferInputSceneBase> form = openForm(c.input);
    ASSERT_NE(form, nullptr);
    form->touchBackPressed();
    EXPECT_TRUE(pumpUntil([&] { return runningId() == AccountScene::SCENE_ID; }));
}

TEST_P(TransferFlowTest, AnEmptyFieldShowsItsNoticeAndNothingIsStored) {
    const FlowCase& c = GetParam();
    const bool maker = c.input == kMaker.input;
    struct Case {
        const char *first, *password;
        int notice;
        const char* text;
    };
    // One field is left empty per case. The maker form answers both with dialog 104, the code form
    // with 1000 for the code and 1001 for the password.
    const std::vector<Case> cases = maker ? std::vector<Case>{{"", "pw", 104, "No mail"}, {"m@x", "", 104, "No password"}}
                                          : std::vector<Case>{{"", "pw", 1000, "No code"},
                                                              {"1234", "", 1001, "No code password"}};
    for (const Case& k : cases) {
        RefPtr<TransferInputSceneBase> form = openForm(c.input);
        ASSERT_NE(form, nullptr);
        form->getFirstBox()->setText(k.first);
        form->getPasswordBox()->setText(k.password);
        form->submit();
        ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 2)) << k.text;
        EXPECT_EQ(notice()->getDialogID(), k.notice);
        EXPECT_EQ(notice()->getMessage(), k.text);
        // In the second case the first field is filled, yet it must not be stored either, so the
        // form has to check both fields before it keeps one.
        EXPECT_TRUE(UserDravoAccountInfo::shared()->getMailAddress().empty());
        EXPECT_TRUE(UserAccountInfo::shared()->transferCode.empty());
    }
}

TEST_P(TransferFlowTest, ACheckWithoutGameDataGoesBackToTheFormOnce) {
    const FlowCase& c = GetParam();
    server.reply(c.checkId, foundReply(c.checkId, ""));
    // A leftover id is planted so that finding it empty afterwards proves the check replaced or
    // cleared it.
    NewUserInfo::shared()->setUserID("stale");
    RefPtr<GameScene> confirm(SceneUtils::getGameScene(c.confirm));
    ASSERT_NE(dynamic_cast<TransferConfirmSceneBase*>(confirm.get()), nullptr);
    show(confirm.get());
    // No touch is simulated: the confirm scene sends its check and returns to the form by itself.
    // A count of one request shows that the check was not repeated and no end request followed.
    ASSERT_TRUE(pumpUntil([&] { return runningId() == c.input; })) << runningId();
    EXPECT_EQ(server.receivedCount(), 1u);
    EXPECT_TRUE(NewUserInfo::shared()->getUserID().empty()) << "the id before the check is not kept";
}

struct EndCase {
    const char* name;
    bool refused;
    const char* stored;  // the account on the device afterwards
    // Expected transfer flag at the end. The test sets it to 0 first, so 1 can only come from the
    // completed transfer.
    int deviceTransfer;
};

class TransferEndTest : public TransferScenesTest,
                        public ::testing::WithParamInterface<std::tuple<FlowCase, EndCase>> {};

// Follows the account through its two places. adopt() changes the player in memory, because the
// end request has to send the new id, while the key chain keeps "OLD" until the server's answer
// decides.
TEST_P(TransferEndTest, TheDeviceKeepsItsAccountUntilTheServerCompletesTheTransfer) {
    const FlowCase& c = std::get<0>(GetParam());
    const EndCase& e = std::get<1>(GetParam());
    // Has to come before the save below, since the account store that the test reads back belongs
    // to this host.
    host().install();
    player("OLD", "Olga", UserInfo::shared());
    ASSERT_TRUE(LocalSaveData::shared()->saveAccountToKeyChain());
    LocalSaveData::shared()->setDeviceTransfer(0);
    UserDravoAccountInfo::shared()->setMailAddress("m@x");
    UserDravoAccountInfo::shared()->setPassword("typed");
    // Both replies are scripted before the confirm scene is shown, because the scene starts its
    // check without further input.
    server.reply(c.checkId, foundReply(c.checkId, "NEW"));
    server.reply(c.endId, endReply(c.endId, e.refused));

    RefPtr<GameScene> confirmScene(SceneUtils::getGameScene(c.confirm));
    // A borrowed pointer: confirmScene holds the reference that keeps it valid, also after the
    // request scene has taken over.
    auto* confirm = dynamic_cast<TransferConfirmSceneBase*>(confirmScene.get());
    ASSERT_NE(confirm, nullptr);
    show(confirm);
    ASSERT_TRUE(pumpUntil([&] { return confirm->isInitialized(); }));
    EXPECT_EQ(NewUserInfo::shared()->getHandleName(), "Nora");
    confirm->adopt();
    EXPECT_EQ(UserInfo::shared()->getUserID(), "NEW") << "the end request sends the player found";
    EXPECT_EQ(UserInfo::shared()->getModelChangeCnt(), 2);
    EXPECT_EQ(host().accountStore().name(), "OLD") << "nothing stored before the end";

    ASSERT_TRUE(pumpUntil([&] { return runningId() == c.request; }));
    auto* request = dynamic_cast<TransferRequestSceneBase*>(director()->getRunningScene());
    ASSERT_NE(request, nullptr);
    // Waits until the second request has been received and the connector is done, so that the
    // refused case is judged after its answer and not while it is still under way.
    ASSERT_TRUE(pumpUntil([&] { return server.receivedCount() >= 2 && HttpConnector::shared()->isFinished(); }));
    // A refused transfer must never finish initializing, so that wait is expected to run out and
    // gets the shorter limit of 1.0. A completed one may take up to 5.0.
    EXPECT_EQ(pumpUntil([&] { return request->isInitialized(); }, e.refused ? 1.0 : 5.0), !e.refused);
    EXPECT_EQ(host().accountStore().name(), e.stored);
    EXPECT_EQ(LocalSaveData::shared()->getDeviceTransfer(), e.deviceTransfer);
    EXPECT_EQ(UserDravoAccountInfo::shared()->getPassword().empty(), c.input == kMaker.input)
        << "the maker-account password goes once the end is answered";
    if (!e.refused) {
        request->touchBackPressed();
        EXPECT_TRUE(pumpUntil([&] { return runningId() == TransferRequestSceneBase::APP_EXIT_SCENE_ID; }));
    }
}

std::string flowName(const FlowCase& c) { return c.name; }

INSTANTIATE_TEST_SUITE_P(Flows, TransferFlowTest, ::testing::Values(kMaker, kCode),
                         [](const ::testing::TestParamInfo<FlowCase>& info) { return flowName(info.param); });

// Two flows times two endings give four tests, named MakerAccountCompleted, MakerAccountRefused,
// TransferCodeCompleted and TransferCodeRefused.
INSTANTIATE_TEST_SUITE_P(
    Flows, TransferEndTest,
    ::testing::Combine(::testing::Values(kMaker, kCode),
                       ::testing::Values(EndCase{"Completed", false, "NEW", 1}, EndCase{"Refused", true, "OLD", 0})),
    [](const ::testing::TestParamInfo<std::tuple<FlowCase, EndCase>>& info) {
        return flowName(std::get<0>(info.param)) + std::get<1>(info.param).name;
    });

// Needs no fixture, since it reads the flow descriptions without opening a scene. The limits must
// agree with those of the boxes the forms build.
TEST(TransferFormBoxes, TheBoxesFollowTheirTransfer) {
    const TransferFlow& maker = TransferFlow::makerAccount();
    const TransferFlow& code = TransferFlow::transferCode();
    EXPECT_EQ(maker.firstMaxLength, 256);
    EXPECT_EQ(maker.passwordMaxLength, 16);
    EXPECT_EQ(code.firstMaxLength, 10);
    EXPECT_EQ(code.passwordMaxLength, 12);
    EXPECT_NE(maker.firstInputMode, code.firstInputMode) << "the code takes digits only";
    EXPECT_EQ(maker.confirmLayer, 74);
    EXPECT_EQ(code.confirmLayer, 77);
    EXPECT_EQ(code.requestLayer, 78);
}

TEST_F(TransferScenesTest, TheMakerFormShowsTheKeptMailAddressTheCodeFormStartsEmpty) {
    UserDravoAccountInfo::shared()->setMailAddress("m@x");
    // Ten characters fit the code box's limit of 10, so an empty box means that the stored code
    // was not offered, not that it was too long.
    UserAccountInfo::shared()->transferCode = "1234567890";
    RefPtr<TransferInputSceneBase> maker = openForm(kMaker.input);
    ASSERT_NE(maker, nullptr);
    ASSERT_NE(maker->getFirstBox(), nullptr);
    EXPECT_EQ(maker->getFirstBox()->getText(), "m@x");
    EXPECT_EQ(maker->getFirstBox()->getMaxLength(), 256);
    EXPECT_EQ(maker->getPasswordBox()->getMaxLength(), 16);
    EXPECT_TRUE(maker->getPasswordBox()->getText().empty());
    RefPtr<TransferInputSceneBase> code = openForm(kCode.input);
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(code->getFirstBox()->getText().empty());
    EXPECT_EQ(code->getFirstBox()->getMaxLength(), 10);
    EXPECT_EQ(code->getPasswordBox()->getMaxLength(), 12);
}

}  // namespace
