// The transfer password rule of the issue form: empty, then the kind of the
// characters, then 4 to 12 of them.
#include <gtest/gtest.h>

#include <string>

#include "account/ModelChangeIDIssueScene.h"

namespace {

// One password and the text key it must be refused with. An empty key means that the password is
// accepted.
struct PasswordCase {
    std::string password;
    std::string errorKey;
};

// The rule is a static function, so these cases need no scene, server or GL context.
class IssuePassword : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(IssuePassword, IsRefusedWithTheFirstRuleItBreaks) {
    const PasswordCase& c = GetParam();
    EXPECT_EQ(ModelChangeIDIssueScene::getPasswordErrorKey(c.password), c.errorKey) << '"' << c.password << '"';
}

// The bounds are tried on both sides: 3 and 13 characters are refused, 4 and 12 accepted. The
// bytes EF BB BF are a UTF-8 byte order mark, which is neither counted nor judged: alone it is too
// short rather than empty, and before "abcd" it passes. That literal is split in two because
// "abcd" are hex digits and would otherwise be read as part of the escape. The bytes C3 A9 are one
// accented letter, refused for its kind.
INSTANTIATE_TEST_SUITE_P(
    Account, IssuePassword,
    ::testing::Values(PasswordCase{"", "TRANSFER_CODE_ISSUE_ERROR_EMPTY"},
                      PasswordCase{"\xEF\xBB\xBF", "TRANSFER_CODE_ISSUE_ERROR_NUM"},
                      PasswordCase{"abc", "TRANSFER_CODE_ISSUE_ERROR_NUM"},
                      PasswordCase{"abcdefghijklm", "TRANSFER_CODE_ISSUE_ERROR_NUM"},
                      PasswordCase{"abc-", "TRANSFER_CODE_ISSUE_ERROR_TYPE"},
                      PasswordCase{"ab\xC3\xA9", "TRANSFER_CODE_ISSUE_ERROR_TYPE"},
                      PasswordCase{"ab c", "TRANSFER_CODE_ISSUE_ERROR_TYPE"},
                      PasswordCase{"a1B2", ""}, PasswordCase{"abcdefghij12", ""},
                      PasswordCase{"\xEF\xBB\xBF" "abcd", ""}));

}  // namespace

// The screens over the loopback game server: the form's notices in rule
// order, the result's screenshot only confirmed once the copy is made, and a
// mail that carries the code, never the password.
#include <cstdio>
#include <fstream>

#include "../protocol/SceneServerFixture.h"
#include "GLTestContext.h"
#include "account/AccountScene.h"
#include "account/AccountScenes.h"
#include "player/UserAccountInfo.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "ui/CEditBox.h"
#include "ui/LayoutCacheList.h"
#include "ui/TextManager.h"

namespace {

using namespace engine;

// Fixture for the issue form and its result screen. It asks for no GL context itself; only the
// tests that really take a screenshot do, so the others still run without one.
class IssueScenesTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerAccountScenes();
        // The password's mail text is a fixed sentence with no place for a value, and the mail
        // test compares the whole body with it.
        TextManager::shared()->addLines({"TRANSFER_CODE_ISSUE_ERROR_EMPTY,Empty", "TRANSFER_CODE_ISSUE_ERROR_TYPE,Kind",
                                         "TRANSFER_CODE_ISSUE_ERROR_NUM,Length", "SCREENSHOT_SAVED,Saved",
                                         "NO_ACCESS_AUTHORITY_ANDROID,No access", "MAIL_SUBJECT_TRANSFER_CODE,Your code",
                                         "MAIL_TEXT_TRANSFER_CODE,Code: ", "MAIL_TEXT_TRANSFER_PASSWORD,Password: see your notes"});
        UserAccountInfo::shared()->clear();
        // Queued for every test, since the result screen sends this request as soon as it is
        // shown. The code and the password in it are the values the mail test looks for.
        server.reply("LK9e0WyX", SceneServerFixture::replyOf(
                                     R"({"request": "LK9e0WyX", "header": {"e2LPRjc8": "t"},)"
                                     R"( "body": {"1hgGV4Kn": [{"U2RP7BZV": 1, "LZ2PfNm4": "7654321098", "4WSu1irc": "abcd1234"}]}})"));
    }
    void TearDown() override {
        UserAccountInfo::shared()->clear();
        // Storage permission, mails and gallery copies are kept by the host, so they are reset
        // here and cannot reach the next test.
        host().resetState();
        SceneServerFixture::TearDown();
    }
    // The result screen by id, its request answered and the screen drawn.
    RefPtr<ModelChangeIDIssueRequestScene> openResult() {
        RefPtr<GameScene> scene(SceneUtils::getGameScene(ModelChangeIDIssueRequestScene::SCENE_ID));
        RefPtr<ModelChangeIDIssueRequestScene> result(dynamic_cast<ModelChangeIDIssueRequestScene*>(scene.get()));
        EXPECT_NE(result, nullptr);
        if (!result) return result;
        show(result.get());
        EXPECT_TRUE(pumpUntil([&] { return result->isInitialized(); }));
        return result;
    }
};

TEST_F(IssueScenesTest, TheFormRefusesInRuleOrderAndSendsAValidPasswordOn) {
    struct Case {
        const char* password;
        const char* notice;  // empty: accepted
    };
    // "abc-" has enough characters and fails by kind, "abc" is of the right kind and fails by
    // length, and the last two are the shortest and the longest accepted.
    for (const Case& c : {Case{"", "Empty"}, Case{"abc-", "Kind"}, Case{"abc", "Length"}, Case{"abcd", ""},
                          Case{"abcdefghij12", ""}}) {
        SCOPED_TRACE(c.password);
        // Cleared on each pass, so that an empty password after a refusal is the form's doing and
        // not left over from an earlier case.
        UserAccountInfo::shared()->clear();
        RefPtr<ModelChangeIDIssueScene> form(ModelChangeIDIssueScene::create());
        show(form.get());
        ASSERT_TRUE(pumpUntil([&] { return form->isInitialized(); }, 2));
        RefPtr<LayoutControl> cell =
            adoptRef(LayoutControl::createFromScript("70,500,500,60,24,transfer_password_area", 0, 0, false));
        // The cell has to be handed over before the box can be asked for.
        form->setLayoutControl(cell.get());
        ASSERT_NE(form->getPasswordBox(), nullptr);
        EXPECT_EQ(form->getPasswordBox()->getMaxLength(), 12);
        form->getPasswordBox()->setText(c.password);
        form->submit();
        if (*c.notice) {
            ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 2));
            EXPECT_EQ(notice()->getDialogID(), ModelChangeIDIssueScene::NOTICE_ID);
            EXPECT_EQ(notice()->getMessage(), c.notice);
            EXPECT_TRUE(UserAccountInfo::shared()->transferPassword.empty());
        } else {
            // Checked straight after submit, because the reply to the next screen's request
            // carries a password of its own.
            EXPECT_EQ(UserAccountInfo::shared()->transferPassword, c.password);
            ASSERT_TRUE(pumpUntil([&] { return runningId() == ModelChangeIDIssueRequestScene::SCENE_ID; }));
            // Waits for the request to end, so that a late answer cannot write to the record after
            // the next pass has cleared it.
            ASSERT_TRUE(pumpUntil([&] { return HttpConnector::shared()->isFinished() && server.receivedCount() > 0; }));
        }
    }
}

TEST_F(IssueScenesTest, TheMailCarriesTheCodeAndNeverThePassword) {
    RefPtr<ModelChangeIDIssueRequestScene> result = openResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(UserAccountInfo::shared()->transferCode, "7654321098") << "the reply wrote the record";
    result->sendMail();
    ASSERT_EQ(host().mails().size(), 1u);
    EXPECT_EQ(host().mails()[0].subject, "Your code");
    // The two mail texts are joined by a line break, with the code placed right after the first.
    EXPECT_EQ(host().mails()[0].body, "Code: 7654321098\nPassword: see your notes");
    // The record was filled from a reply holding this password, so the search would find it if the
    // mail took it from there.
    EXPECT_EQ(host().mails()[0].body.find("abcd1234"), std::string::npos);
    result->finish();
    EXPECT_TRUE(pumpUntil([&] { return runningId() == AccountScene::SCENE_ID; }));
}

TEST_F(IssueScenesTest, AScreenshotAsksForAccessFirstAndIsConfirmedOnlyOnceCopied) {
    TV2_REQUIRE_GL();
    RefPtr<ModelChangeIDIssueRequestScene> result = openResult();
    ASSERT_NE(result, nullptr);
    // Permission 0 means that access still has to be asked for, and the answer 1 grants it. The
    // first call therefore only asks, and saving takes a second call.
    host().setStoragePermission(0);
    host().setPermissionAnswer(1);
    result->takeScreenshot();
    // A few frames give a save or a notice that should not happen the time to show up.
    stepFrames(3);
    EXPECT_EQ(host().storagePermissionRequests(), 1);
    EXPECT_TRUE(host().galleryCopies().empty()) << "nothing saved before access";
    EXPECT_EQ(notice(), nullptr);

    result->takeScreenshot();
    // The notice waits for the copy: none the moment the save starts.
    EXPECT_EQ(notice(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    // The wait ends on the first sight of the notice, so a copy already counted here was made
    // before it.
    EXPECT_EQ(host().galleryCopies().size(), 1u) << "copied before the notice";
    EXPECT_EQ(notice()->getDialogID(), ModelChangeIDIssueRequestScene::SAVED_NOTICE_ID);
    EXPECT_EQ(notice()->getMessage(), "Saved");
}

TEST_F(IssueScenesTest, AccessRefusedForGoodShowsItsNoticeAndSavesNothing) {
    RefPtr<ModelChangeIDIssueRequestScene> result = openResult();
    ASSERT_NE(result, nullptr);
    // Permission 2 is the lasting refusal. The notice comes without a picture being taken, so this
    // test needs no GL context.
    host().setStoragePermission(2);
    result->takeScreenshot();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 2));
    EXPECT_EQ(notice()->getDialogID(), ModelChangeIDIssueRequestScene::REFUSED_NOTICE_ID);
    EXPECT_EQ(notice()->getMessage(), "No access");
    EXPECT_TRUE(host().galleryCopies().empty());
}

TEST_F(IssueScenesTest, AScreenshotThatCouldNotBeCopiedShowsNoNotice) {
    TV2_REQUIRE_GL();
    RefPtr<ModelChangeIDIssueRequestScene> result = openResult();
    ASSERT_NE(result, nullptr);
    // With access already granted, the failed copy is the only thing that can hold the notice
    // back.
    host().setStoragePermission(1);
    // A plain file where the gallery directory would go: the copy fails.
    const std::string gallery = host().storageDirectory() + "/gallery";
    // Clears the path first. The stream below is a temporary, closed at the end of its statement,
    // so the file is in place before the screenshot starts.
    std::remove(gallery.c_str());
    { std::ofstream(gallery) << "x"; }
    result->takeScreenshot();
    // That a notice stays away can only be seen by letting frames pass.
    stepFrames(10);
    EXPECT_EQ(notice(), nullptr) << "a failed save confirms nothing";
    EXPECT_TRUE(host().galleryCopies().empty());
    // Removed again, because a plain file left here would make later gallery copies fail.
    std::remove(gallery.c_str());
}

}  // namespace
