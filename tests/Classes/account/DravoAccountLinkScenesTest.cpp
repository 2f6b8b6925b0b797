// Linking the game data to a maker account over the loopback game server:
// the form's empty-field notices and box limits, the confirmation's table of
// states with its geometry, the already-linked notice, the link's way back,
// and the typed password dropped once the link request is answered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "GLTestContext.h"
#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "account/AccountScene.h"
#include "account/AccountScenes.h"
#include "account/DravoAccountLinkScenes.h"
#include "player/MessageState.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserInfo.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "texture/SpriteFrameCache.h"
#include "ui/CEditBox.h"
#include "ui/GameLayer.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/TextManager.h"
#include "ui/EditBox.h"

using namespace engine;
using gameserver::Reply;

namespace {

// The same constant must go both to server.reply and to accountReply, so that the reply's own
// request field names the request it answers. The tests queue kCheck before a confirmation scene
// is shown and kLink before the request scene is shown.
constexpr const char* kCheck = "2L0qPjSX";
constexpr const char* kLink = "2I4hkbZy";

// The account group of a reply: account id, mail, password, link state.
Reply accountReply(const char* request, const char* accountId, const char* mail, const char* password, int link) {
    // The body is joined from plain text with no escaping, so a mail or password holding a quote
    // or a backslash would break the JSON. The link state goes in without quotes, as a number,
    // while the other three values are strings.
    return SceneServerFixture::replyOf(std::string(R"({"request": ")") + request +
                                       R"(", "header": {"e2LPRjc8": "t"}, "body": {"uzkEq02Q": [{"4KNnSvo0": ")" +
                                       accountId + R"(", "4hcAavZ7": ")" + mail + R"(", "4WSu1irc": ")" + password +
                                       R"(", "x9Jb6Rwm": )" + std::to_string(link) + "}]}}");
}

// Fixture for the link scenes, which need button frames, registered scene ids, notice texts and a
// clean account record. The record, the frame cache and the layers are shared singletons, so what
// one test leaves there would be seen by the next unless SetUp and TearDown clear it.
class DravoAccountLinkTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        // Stays after the base SetUp, because gtest still runs TearDown for a skipped test and
        // TearDown always calls the base one.
        TV2_REQUIRE_GL();
        image = tv2test::RenderTestFixture::solidTexture(64, 32, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        // One white 64 by 32 picture serves under every button name. The tests look at tags and
        // positions, so the frames only have to exist.
        for (const char* name : {"btn_middle1.png", "btn_middle2.png", "btn_middle_label_yes.png",
                                 "btn_middle_label_no.png", "btn_middle_label_ok.png",
                                 "btn_middle_label_transmission.png", "btn_middle_label_return.png",
                                 "btn_long_label_different_cooperation.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 64, 32)),
                                                            name);
        registerAccountScenes();
        SceneUtils::registerGameScene(AccountScene::MENU_SCENE_ID,
                                      [](int) -> GameScene* { return new LandingScene(); });
        // Each line is a key, a comma and the text shown for it. The tests compare notices with
        // these texts, so "No mail" proves that the key for the empty mail address was chosen.
        TextManager::shared()->addLines({"DRAVO_ACCOUNT_ERROR_EMPTY_MAILADDRESS,No mail",
                                         "DRAVO_ACCOUNT_ERROR_EMPTY_PASSWORD,No password",
                                         "DRAVOACCOUNT_LINK_ALREADY,Linked already"});
        // The scenes choose their state from this record, so it must be empty before a test sets
        // the fields it is about.
        UserDravoAccountInfo::shared()->clear();
        UserInfo::shared()->setUserID("U1");
    }
    void TearDown() override {
        UserDravoAccountInfo::shared()->clear();
        // A skipped test left SetUp before it added any frame, so there is nothing to remove.
        if (!IsSkipped()) SpriteFrameCache::getInstance()->removeSpriteFrames();
        SceneServerFixture::TearDown();
    }
    // Null when no scene runs or the running one is not a GameScene. Code that polls with it must
    // allow for null, as the dynamic_cast in the form test does.
    GameScene* runningGame() const { return dynamic_cast<GameScene*>(director()->getRunningScene()); }
    // A button of the dialog layer by its tag; null when there is none.
    static SpriteButton* button(int tag) {
        GameLayer* dialog = LayerManager::getInstance()->get(DravoAccountSceneBase::DIALOG_LAYER);
        if (!dialog) return nullptr;
        // Children that are not sprite buttons are passed over, and the first button with the tag
        // wins.
        for (Node* child : dialog->getChildren()) {
            auto* b = dynamic_cast<SpriteButton*>(child);
            if (b && b->getTouchTag() == tag) return b;
        }
        return nullptr;
    }
    // Gives the scene its layout cells one by one, as script lines starting with x, y, width and
    // height and ending in the cell's name. The ASSERT inside only leaves this helper, not the
    // test, so callers check for the box, button or label they need afterwards.
    static void feed(GameScene* scene, const std::vector<const char*>& lines) {
        for (const char* line : lines) {
            RefPtr<LayoutControl> control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            ASSERT_NE(control, nullptr) << line;
            scene->setLayoutControl(control.get());
        }
    }
    // Fills the record directly, as the form's submit would, so the later scenes can be tested
    // without going through the form.
    static void typed(const char* mail, const char* password) {
        UserDravoAccountInfo::shared()->setMailAddress(mail);
        UserDravoAccountInfo::shared()->setPassword(password);
    }

    Texture2D* image = nullptr;
};

// One input of chooseConfirmRow and the row expected for it. State 0 means that no row matched,
// and the two floats are the row's changes to window height and content offset.
struct RowCase {
    const char *account, *identity, *mail, *password;
    int state;
    float heightChange, offsetY;
};

TEST(DravoAccountConfirmRows, TheFirstMatchingRowWins) {
    // Order matters where several rows could match: an identity together with mail and password
    // gives state 1, and the identity decides only when both are empty, giving state 2 with -14
    // and -104. Mail and password with an account id give state 3. A mail address without its
    // password gives state 0, even when there is an identity.
    const RowCase cases[] = {
        {"", "", "m@x", "pw", 1, 0, 0},    {"", "ID", "m@x", "pw", 1, 0, 0},  {"", "ID", "", "", 2, -14, -104},
        {"DA", "ID", "", "", 2, -14, -104}, {"DA", "", "m@x", "pw", 3, 0, 0}, {"", "", "m@x", "", 0, 0, 0},
        {"", "ID", "m@x", "", 0, 0, 0},    {"DA", "", "", "", 0, 0, 0},
    };
    for (const RowCase& c : cases) {
        const auto row = DravoAccountConfirmScene::chooseConfirmRow(c.account, c.identity, c.mail, c.password);
        SCOPED_TRACE(std::string(c.account) + "|" + c.identity + "|" + c.mail + "|" + c.password);
        EXPECT_EQ(row.state, c.state);
        EXPECT_EQ(row.windowHeightChange, c.heightChange);
        EXPECT_EQ(row.contentOffsetY, c.offsetY);
        // The description is null for state 0 and for no other, so a caller can tell from it that
        // nothing matched.
        EXPECT_EQ(row.description == nullptr, c.state == 0);
    }
}

TEST_F(DravoAccountLinkTest, TheFormRefusesAnEmptyFieldAndHandsWhatWasTypedToTheConfirmation) {
    RefPtr<DravoAccountInputScene> form(DravoAccountInputScene::create());
    show(form.get());
    stepFrames(3);
    // The cells are fed once the form is running, and the boxes are looked up only after that.
    feed(form.get(), {"70,480,500,60,24,mailaddress_area", "70,600,500,60,24,password_area"});
    ASSERT_NE(form->getMailBox(), nullptr);
    ASSERT_NE(form->getPasswordBox(), nullptr);
    EXPECT_EQ(form->getMailBox()->getMaxLength(), 256);
    EXPECT_EQ(form->getPasswordBox()->getMaxLength(), 16);
    ASSERT_NE(form->getPasswordBox()->getEditBox(), nullptr);
    form->getPasswordBox()->setText("abc");
    // The three bytes E2 97 8F are one filled circle in UTF-8, so "abc" must show as three
    // circles, one for each character.
    EXPECT_EQ(form->getPasswordBox()->getEditBox()->getDisplayedText(), "\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F")
        << "masked";

    struct Case {
        const char *mail, *password, *notice;
    };
    // Each case leaves exactly one field empty, so the notice's text shows which check refused it.
    for (const Case& c : {Case{"", "pw", "No mail"}, Case{"m@x", "", "No password"}}) {
        form->getMailBox()->setText(c.mail);
        form->getPasswordBox()->setText(c.password);
        form->submit();
        ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 2)) << c.notice;
        EXPECT_EQ(notice()->getDialogID(), DravoAccountInputScene::NOTICE_ID);
        EXPECT_EQ(notice()->getMessage(), c.notice);
        // In the second case a mail address was typed, yet the record is still empty: both fields
        // are checked before either is stored.
        EXPECT_TRUE(UserDravoAccountInfo::shared()->getMailAddress().empty()) << "nothing stored";
        // The notice has taken over from the form, so the form is shown again for the next case.
        // The RefPtr keeps it alive in between.
        show(form.get());
        stepFrames(2);
    }

    // Queued before submit, because the confirmation sends its request as soon as it is shown.
    server.reply(kCheck, accountReply(kCheck, "", "m@x", "pw", 0));
    form->setParam(DravoAccountSceneBase::WEB_SCENE_ID);
    form->getMailBox()->setText("m@x");
    form->getPasswordBox()->setText("pw");
    form->submit();
    // Read straight after submit with no frame in between, so the record must be filled before the
    // confirmation comes up and reads it.
    EXPECT_EQ(UserDravoAccountInfo::shared()->getMailAddress(), "m@x");
    EXPECT_EQ(UserDravoAccountInfo::shared()->getPassword(), "pw");
    ASSERT_TRUE(pumpUntil([&] { return dynamic_cast<DravoAccountConfirmScene*>(runningGame()) != nullptr; }));
    EXPECT_EQ(runningGame()->getBackSceneID(), DravoAccountSceneBase::WEB_SCENE_ID) << "the way out goes along";
}

TEST_F(DravoAccountLinkTest, TheIdentityStateShortensTheWindowRaisesItsContentAndAddsTheOtherAccountButton) {
    UserDravoAccountInfo::shared()->setIdentityID("ID-1");
    // With mail, password and account id empty, the identity set above is all that is left to
    // match, which is state 2 of the table.
    server.reply(kCheck, accountReply(kCheck, "", "", "", 0));
    RefPtr<DravoAccountConfirmScene> confirm(DravoAccountConfirmScene::create());
    show(confirm.get());
    ASSERT_TRUE(pumpUntil([&] { return confirm->isInitialized(); }));
    EXPECT_EQ(confirm->getConfirmState(), 2);
    feed(confirm.get(), {"70,470,500,150,20,description", "80,760,220,84,5,ok_btn", "340,760,220,84,6,back_btn",
                         "70,660,500,84,7,another_btn", "70,340,500,30,22,mailaddress_title",
                         "90,380,460,40,24,mailaddress_text"});
    ASSERT_NE(button(DravoAccountConfirmScene::YES_TAG), nullptr);
    // The cell's y of 760 plus the row's offset of -104 puts both buttons at 656.
    EXPECT_EQ(button(DravoAccountConfirmScene::YES_TAG)->getPositionY(), 760 - 104);
    EXPECT_EQ(button(DravoAccountConfirmScene::NO_TAG)->getPositionY(), 760 - 104);
    ASSERT_NE(button(DravoAccountConfirmScene::ANOTHER_TAG), nullptr);
    EXPECT_EQ(button(DravoAccountConfirmScene::ANOTHER_TAG)->getPositionX(), 70 + 20);
    // This button takes the row's offset and a shift of its own: x is 70 + 20 = 90 and y is 660 -
    // 104 + 18 = 574.
    EXPECT_EQ(button(DravoAccountConfirmScene::ANOTHER_TAG)->getPositionY(), 660 - 104 + 18);
    EXPECT_EQ(confirm->getMailLabel(), nullptr) << "no mail address shown without one";
}

TEST_F(DravoAccountLinkTest, AMailAddressWiderThanItsCellRunsInsideItsClipAShortOneStandsStill) {
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        // The long address has 120 + 16 = 136 characters, far too many for a cell 460 wide, while
        // "m@x" fits easily.
        const std::string mail = wide ? std::string(120, 'm') + "@example.invalid" : "m@x";
        // The reply repeats the address already in the record, so the answer leaves the label's
        // text as the case wants it.
        server.reply(kCheck, accountReply(kCheck, "", mail.c_str(), "pw", 0));
        typed(mail.c_str(), "pw");
        // The clip belongs to the layer, which outlives the scene, so one left from before could
        // pass for the clip this scene sets.
        LayerManager::getInstance()->get(DravoAccountSceneBase::MARQUEE_LAYER)->clearClip();
        RefPtr<DravoAccountConfirmScene> confirm(DravoAccountConfirmScene::create());
        show(confirm.get());
        ASSERT_TRUE(pumpUntil([&] { return confirm->isInitialized(); }));
        EXPECT_EQ(confirm->getConfirmState(), 1);
        feed(confirm.get(), {"90,380,460,40,24,mailaddress_text"});
        CustomLabelTTF* label = confirm->getMailLabel();
        ASSERT_NE(label, nullptr);
        GameLayer* marquee = LayerManager::getInstance()->get(DravoAccountSceneBase::MARQUEE_LAYER);
        // Moving and standing still are told apart by the label's actions: some must run for the
        // wide address and none for the short one.
        EXPECT_EQ(label->getNumberOfRunningActions() > 0, wide);
        if (wide) {
            // The wide label starts at x 90 + 460 = 550 and the short one at the cell's left edge,
            // 90. Both sit at y 390, ten above the cell's own 380.
            EXPECT_EQ(label->getUIPosition(), Vec2(90 + 460, 390)) << "starts at the cell's right edge";
            EXPECT_EQ(marquee->getClipRect().size.width, 460);
        } else {
            EXPECT_EQ(label->getUIPosition(), Vec2(90, 390));
        }
    }
}

TEST_F(DravoAccountLinkTest, AnAlreadyLinkedAccountShowsItsNoticeWhoseOkReturnsToTheAccountPage) {
    // The last argument is the link state. With 1 the scene goes to the notice instead of offering
    // a confirmation.
    server.reply(kCheck, accountReply(kCheck, "DA-1", "", "", 1));
    RefPtr<DravoAccountConfirmScene> confirm(DravoAccountConfirmScene::create());
    show(confirm.get());
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getDialogID(), MessageState::NOTICE_BACK);
    EXPECT_EQ(notice()->getMessage(), "Linked already");
    notice()->answerOk();
    EXPECT_TRUE(pumpUntil([&] { return runningId() == AccountScene::SCENE_ID; }));
}

struct LinkCase {
    const char* name;
    bool refused;
    int after;  // the scene the request screen's way out reaches
};

// Adds the parameter to the fixture above, so each case runs with its SetUp and TearDown.
class DravoAccountLinkEndTest : public DravoAccountLinkTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(DravoAccountLinkEndTest, ThePasswordGoesOnceTheLinkIsAnswered) {
    const LinkCase& c = GetParam();
    typed("m@x", "pw-typed");
    // The server sends the password back with the account.
    server.reply(kLink, c.refused ? refusalFor(kLink) : accountReply(kLink, "DA-9", "m@x", "pw-typed", 1));
    RefPtr<DravoAccountRequestScene> request(DravoAccountRequestScene::create());
    request->setParam(-1);
    show(request.get());
    // Both conditions are needed: the connector also counts as finished before a request starts,
    // and the server has the request before its answer has been handled.
    ASSERT_TRUE(pumpUntil([&] { return server.receivedCount() >= 1 && HttpConnector::shared()->isFinished(); }));
    // For a refusal the wait has to run out, so it is kept to one second. A success may take up to
    // five and ends as soon as the scene is initialised.
    EXPECT_EQ(pumpUntil([&] { return request->isInitialized(); }, c.refused ? 1.0 : 5.0), !c.refused);
    // The successful reply carries "pw-typed" again, so the password must be dropped after the
    // reply is written to the record; clearing it earlier would let it come back. The mail address
    // stays in both cases.
    EXPECT_TRUE(UserDravoAccountInfo::shared()->getPassword().empty());
    EXPECT_EQ(UserDravoAccountInfo::shared()->getMailAddress(), "m@x");
    if (c.refused) {
        ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
        EXPECT_EQ(notice()->getDialogID(), MessageState::NOTICE_BACK);
        notice()->answerOk();
    } else {
        EXPECT_EQ(UserDravoAccountInfo::shared()->getLinkState(), 1);
        request->touchBackPressed();
    }
    // After a refusal, OK on the notice leads to the input form for another try. After a link, the
    // back button leads to the account page.
    EXPECT_TRUE(pumpUntil([&] { return runningId() == c.after; })) << runningId();
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DravoAccountLinkEndTest,
                         ::testing::Values(LinkCase{"Linked", false, AccountScene::SCENE_ID},
                                           LinkCase{"Refused", true, DravoAccountInputScene::SCENE_ID}),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

}  // namespace
