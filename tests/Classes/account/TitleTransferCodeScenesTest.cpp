// The transfer code at the title over the loopback game server: an empty
// field refused with its message alone, the box limits, and the device's
// account replaced only once the server has completed the transfer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../protocol/SceneServerFixture.h"
#include "GameWorld.h"
#include "account/AccountScenes.h"
#include "account/TitleTransferCodeScenes.h"
#include "player/LocalSaveData.h"
#include "player/UserAccountInfo.h"
#include "player/UserInfo.h"
#include "scene/SceneUtils.h"
#include "ui/CEditBox.h"
#include "ui/LayoutCacheList.h"

using namespace engine;
using gameserver::Reply;

namespace {

// A reply to the end request: done, or refused with a server message.
Reply endReply(bool refused) {
    // Both replies name the same request. The completed one has an empty body, while the refused
    // one adds a message block for the player.
    if (!refused) return SceneServerFixture::emptyReplyFor("I9DyF2aU");
    return SceneServerFixture::replyOf(
        R"({"request": "I9DyF2aU", "header": {"e2LPRjc8": "end"}, "bodyText": "[]",)"
        R"( "message": {"3e9aGpus": 2, "iPD12YCr": 0, "ZC0msu2L": "Not now", "zcJeTx18": ""}})");
}

// Fixture for the title's transfer scenes. Scenes 31 to 33 are replaced by plain landing scenes,
// so a change to one of them has somewhere to go.
class TitleTransferCodeTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerAccountScenes();
        for (int id : {31, 32, 33}) SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new LandingScene(); });
    }
    // Fills either the device's own account or the newly found one, with every field made from the
    // arguments: "OLD" gets the contact id "C-OLD".
    static void account(const char* id, const char* name, UserInfo* user) {
        user->setUserID(id);
        user->setHandleName(name);
        user->setContactID(std::string("C-") + id);
        user->setModelChangeCnt(1);
    }
};

TEST_F(TitleTransferCodeTest, AnEmptyFieldShowsOnlyItsMessageAndOkWaitsUntilItCloses) {
    RefPtr<TitleTransferCodeInputScene> input(TitleTransferCodeInputScene::create());
    runScene(input.get());
    stepFrames(2);
    // Cleared after the scene is up and before the first submit, so whatever the record holds
    // later was put there by submit.
    UserAccountInfo::shared()->clear();

    input->submit("", "abcd");
    EXPECT_TRUE(input->isMessageOpen());
    EXPECT_TRUE(input->isInputBlocked());
    // Both fields are valid this time, so only the open message can be the reason that no change
    // is pending and no code is stored.
    input->submit("1234567890", "abcd");  // ignored while the message shows
    EXPECT_FALSE(input->isChangePending());
    EXPECT_TRUE(UserAccountInfo::shared()->transferCode.empty());

    input->closeMessage();
    EXPECT_FALSE(input->isMessageOpen());
    input->submit("1234567890", "");
    EXPECT_TRUE(input->isMessageOpen()) << "the password's message";
    input->closeMessage();

    // Twelve characters is the longest password the issue form accepts, and it must get through
    // here unshortened.
    input->submit("1234567890", "abcdefghijkl");
    EXPECT_TRUE(input->isChangePending());
    EXPECT_EQ(UserAccountInfo::shared()->transferCode, "1234567890");
    EXPECT_EQ(UserAccountInfo::shared()->transferPassword, "abcdefghijkl");
}

TEST_F(TitleTransferCodeTest, ThePasswordBoxTakesTheTwelveCharactersOfAnIssuedPassword) {
    RefPtr<TitleTransferCodeInputScene> input(TitleTransferCodeInputScene::create());
    runScene(input.get());
    stepFrames(2);
    // As on the other forms, the boxes are looked up only after their cells have been handed over.
    for (const char* line : {"100,300,400,60,0,transfer_code_area", "100,400,400,60,0,transfer_password_area"}) {
        RefPtr<LayoutControl> control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
        ASSERT_NE(control, nullptr);
        input->setLayoutControl(control.get());
    }
    ASSERT_NE(input->getCodeBox(), nullptr);
    ASSERT_NE(input->getPasswordBox(), nullptr);
    EXPECT_EQ(input->getCodeBox()->getMaxLength(), 10);
    EXPECT_EQ(input->getPasswordBox()->getMaxLength(), 12);
}

// One outcome of the end request, with the user id and the transfer mark expected on the device
// afterwards.
struct EndCase {
    const char* name;
    bool refused;
    const char* storedUser;  // the account on the device afterwards
    int deviceTransfer;
};

class TitleTransferEndTest : public TitleTransferCodeTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TitleTransferEndTest, TheDeviceKeepsTheOldAccountUntilTheServerCompletesTheTransfer) {
    const EndCase& c = GetParam();
    host().install();
    account("OLD", "Olga", UserInfo::shared());
    // Puts the old account into the host's store, so that there is something to keep or to
    // replace.
    ASSERT_TRUE(LocalSaveData::shared()->saveAccountToKeyChain());
    // Fills the found account directly, in place of the code lookup that comes before the
    // confirmation.
    account("NEW", "Nora", NewUserInfo::shared());
    server.reply("I9DyF2aU", endReply(c.refused));

    RefPtr<TitleTransferCodeConfirmScene> confirm(TitleTransferCodeConfirmScene::create());
    // Confirming changes the account in memory only. UserInfo is already "NEW" while the store
    // still says "OLD", so a transfer that fails from here on has not cost the device its account.
    confirm->confirm();
    EXPECT_EQ(UserInfo::shared()->getUserID(), "NEW") << "the end request sends the account found";
    EXPECT_EQ(host().accountStore().name(), "OLD") << "nothing stored before the end";

    RefPtr<GameScene> done(SceneUtils::getGameScene(TitleTransferCodeRequestScene::SCENE_ID));
    // The id must lead to the real request scene, since a landing scene would send nothing and the
    // wait below would run out.
    ASSERT_NE(dynamic_cast<TitleTransferCodeRequestScene*>(done.get()), nullptr);
    runScene(done.get());
    ASSERT_TRUE(pumpUntil([&] { return server.receivedCount() >= 1 && HttpConnector::shared()->isFinished(); }));
    // A refusal never initialises: a second's wait shows it stays so.
    EXPECT_EQ(pumpUntil([&] { return done->isInitialized(); }, c.refused ? 1.0 : 5.0), !c.refused);
    // Completed gives "NEW" and 1, refused gives "OLD" and 0: the stored account and the transfer
    // mark change together or not at all.
    EXPECT_EQ(host().accountStore().name(), c.storedUser);
    EXPECT_EQ(LocalSaveData::shared()->getDeviceTransfer(), c.deviceTransfer);
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleTransferEndTest,
                         ::testing::Values(EndCase{"Completed", false, "NEW", 1}, EndCase{"Refused", true, "OLD", 0}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
