// The player info over the loopback server: the arms icon following the
// summoner's look, the helper arms put back when both are gone, the name
// confirmed, cut, refused and rolled back, the comment made one line and
// queued, forbidden words found through spaces, and the back key while a box
// is edited.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "GLTestContext.h"
#include "lib/cri/FileManager.h"
#include "ArmsRecords.h"
#include "GameWorld.h"
#include "home/HomeScenes.h"
#include "home/PlayerInfoScene.h"
#include "common/CommonUtils.h"
#include "player/UserInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "ui/CEditBox.h"
#include "ui/EditBox.h"
#include "ui/TextInputUtils.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// The request the name confirmation sends. The same key picks both the good and the refused reply
// on the loopback server, so the two rounds of the confirm test differ in the answer alone.
const char* const kPlayerUpdate = "nr73zpvq";

// For kind 1 the third and fourth fields are replaced by the given sex and hair, or appended when
// the text stops after the arms id: "1,5001" with 1 and 2 becomes "1,5001,1,2". Kinds 10 and 2
// come back as they went in, and so do a lone "1" with no id behind it and an empty text.
TEST(PlayerInfoRules, AnArmsIconTakesTheSummonersLookOtherIconsStayAsTheyAre) {
    const struct {
        const char* in;
        int sex, hair;
        const char* out;
    } cases[] = {
        {"1,5001,1,1", 2, 3, "1,5001,2,3"},
        {"1,5001", 1, 2, "1,5001,1,2"},
        {"10,1001", 2, 3, "10,1001"},
        {"2,6001", 2, 3, "2,6001"},
        {"1", 2, 3, "1"},
        {"", 2, 3, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayerInfoScene::repairProfileInfo(c.in, c.sex, c.hair), c.out) << c.in;
}

class PlayerInfoRulesWorld : public tv2test::GameTestFixture {};

// The hero wears arms "77", the one user arms in this world, so ids 90 and 91 count as gone. A
// repair replaces the whole text: "1:90,2:91" becomes "1:77" and the key 2 entry is dropped. One
// owned id under either key is enough to leave the text alone, including its dead half, and a text
// with neither key 1 nor key 2 is no reason to repair.
TEST_F(PlayerInfoRulesWorld, BothHelperArmsGonePutsTheHerosWornArmsUnderKeyOne) {
    tv2test::addArmsRow({5001, 1});
    tv2test::addSummonerEntry(1, 1, "77");
    tv2test::addUserArms("77", 5001, 1);
    const struct {
        const char* rein;
        bool changed;
        const char* after;
    } cases[] = {
        {"1:90,2:91", true, "1:77"},      // both gone
        {"1:77,2:91", false, "1:77,2:91"},  // one still owned
        {"1:90,2:77", false, "1:90,2:77"},
        {"10:5", false, "10:5"},          // no helper arms at all
    };
    for (const auto& c : cases) {
        UserTeamInfo::shared()->setReinInfo(c.rein);
        // The return value matters as much as the text, because it tells a caller whether there is
        // a change worth sending. It has to be read before the text is compared, since this call
        // does the rewriting.
        EXPECT_EQ(PlayerInfoScene::repairHelperArms(), c.changed) << c.rein;
        EXPECT_EQ(UserTeamInfo::shared()->getReinInfo(), c.after) << c.rein;
    }
}

TEST_F(PlayerInfoRulesWorld, ForbiddenWordsAreFoundWithTheSpacesTakenOut) {
    TextInputUtils::setNgWords({"bad"});
    // The bytes E3 80 80 are the full-width space in UTF-8, which has to be dropped like the ASCII
    // one. The literal is split before "a d" because a hex escape takes in every hex digit that
    // follows, so \x80a would be read as one escape. "xbadx" shows that a match inside a longer
    // word counts.
    for (const char* text : {"bad", "b a d", "b\xE3\x80\x80" "a d", "xbadx"})
        EXPECT_TRUE(PlayerInfoScene::hasForbiddenWord(text)) << text;
    // The start of a forbidden word is no match, and an empty text passes this check. An empty
    // name is refused elsewhere, with its own notice.
    for (const char* text : {"ba", "good", ""}) EXPECT_FALSE(PlayerInfoScene::hasForbiddenWord(text)) << text;
}

class PlayerInfoSceneTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        TV2_REQUIRE_GL();
        // A fatal failure inside open() would merely return from open(); the macro makes SetUp
        // stop there too, before anything is packed into a world that did not open.
        ASSERT_NO_FATAL_FAILURE(world.open());
        // The card's name and comment places; no buttons, so no sheets are needed.
        world.pack("playerinfo.cpk", {{"layout/playerinfo/PlayerInfo_Common.csv",
                                       "170,252,420,32,28,handle_name_text\n15,682,610,61,0,comment_info_frame\n"
                                       "25,692,590,40,22,comment_info_text\n",
                                       "", ""}});
        // The wait matters: the layout has to be readable before enter() builds a scene, because
        // the name and comment boxes take their places from it.
        FileManager::shared()->bindCpkAndWait("playerinfo.cpk");
        registerHomeScenes();
        // Simple landing scenes stand behind these ids, so leaving the player info does not build
        // a full screen. The back key test arrives at 7000.
        for (int id : {7000, 7120, 7130, 2900}) SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new LandingScene(); });
        // Each line is a key, a comma and the text. The tests compare against these texts, so they
        // must stay in step: the space that ends the length message is what separates it from
        // "Change?" when the two are joined in one dialog, and trimMessage() repeats the same
        // template.
        TextManager::shared()->addLines({"NG_WORD_NOTICE,Not allowed", "OVER_INPUT_WORD_COUNT,At most <length1>. ",
                                         "NAME_CHANG_WINDOW1,Change?", "EMPTY_USER_NAME,Empty",
                                         "NAME_CHANGE_DONE_TEXT,Done"});
        UserInfo::shared()->setHandleName("Old");
    }
    // The request list is shared by the whole process and several tests check its exact count, so
    // queued requests must not outlive the test that queued them.
    void TearDown() override {
        ConnectRequestList::shared()->removeAllObjects();
        SceneServerFixture::TearDown();
    }
    critest::CriWorld world;
    engine::Scene* running() const { return director()->getRunningScene(); }
    // Null while some other kind of scene is running, which lets pumpUntil poll it until the
    // dialog is up.
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }
    // The returned reference keeps the player info alive while a dialog runs in its place, so
    // tests can still read its label and boxes. The wait is an EXPECT because a gtest ASSERT
    // cannot be used in a function that returns a value.
    RefPtr<PlayerInfoScene> enter() {
        RefPtr<PlayerInfoScene> scene(new PlayerInfoScene());
        show(scene.get());
        EXPECT_TRUE(pumpUntil([&] { return scene->isInitialized(); }));
        return scene;
    }
    // The keyboard opened on the name box, its text replaced, editing ended.
    static void typeName(PlayerInfoScene* scene, const std::string& text) {
        // Editing has to be started first, as the field takes the typed text while it is being
        // edited. An ASSERT that fails here ends this helper, not the test that called it.
        scene->startNameEdit();
        ui::EditBox* field = scene->getNameBox() ? scene->getNameBox()->getEditBox() : nullptr;
        ASSERT_TRUE(field && field->isEditing());
        // More backspaces than any name used here has characters, so the old text is gone before
        // the new one is typed.
        field->testDeleteBackward(100);
        // With an empty text nothing is typed and editing ends on the cleared field, which is how
        // the empty name is entered.
        if (!text.empty()) field->testType(text);
        field->testEndEditing();
    }
    static void typeComment(PlayerInfoScene* scene, const std::string& text) {
        scene->startCommentEdit();
        ui::EditBox* field = scene->getCommentBox() ? scene->getCommentBox()->getEditBox() : nullptr;
        ASSERT_TRUE(field && field->isEditing());
        field->testDeleteBackward(100);
        field->testType(text);
        field->testEndEditing();
    }
    // Built with the scene's own NAME_LIMIT, so the expected message follows the limit if it
    // changes. The typed names of eight and nine letters would not.
    static std::string trimMessage() {
        return CommonUtils::getNameTrimingNoticeMessage("At most <length1>. ", PlayerInfoScene::NAME_LIMIT);
    }
    // The dialog's text as the scene asked for it.
    static std::string textOf(ConfirmScene* dialog) { return dialog ? dialog->getMessage() : std::string(); }
};

TEST_F(PlayerInfoSceneTest, EightCharactersAskNineAreCutWithTheMessageFirst) {
    RefPtr<PlayerInfoScene> scene = enter();
    ASSERT_TRUE(scene);
    typeName(scene.get(), "ABCDEFGH");
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
    EXPECT_EQ(confirm()->getDialogID(), PlayerInfoScene::CONFIRM_NAME);
    EXPECT_EQ(textOf(confirm()), "Change?");
    // While the question is open UserState holds the name from before the edit. It is emptied once
    // the question is answered, so a text left there means a change still undecided.
    EXPECT_EQ(UserState::shared()->getChangeHandleName(), "Old");
    confirm()->answerNo();
    // The answer takes effect over the following frames, so the label is read after the player
    // info is running again.
    ASSERT_TRUE(pumpUntil([&] { return running() == scene.get(); }));
    EXPECT_EQ(scene->getNameLabelText(), "Old") << "no puts the old name back";
    EXPECT_EQ(UserState::shared()->getChangeHandleName(), "");

    typeName(scene.get(), "ABCDEFGHI");
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
    EXPECT_EQ(textOf(confirm()), trimMessage() + "Change?");
    // The ninth letter is already gone from both the label and the box while the question is open,
    // so the player is asked about the name that would really be sent.
    EXPECT_EQ(scene->getNameLabelText(), "ABCDEFGH");
    EXPECT_EQ(scene->getNameBox()->getText(), "ABCDEFGH");
    confirm()->answerNo();
    ASSERT_TRUE(pumpUntil([&] { return running() == scene.get(); }));
    // Both rounds ended in a No, so no request may have left.
    EXPECT_EQ(server.receivedCount(), 0u);
}

// The cut comes before the comparison with the current name: "ABCDEFGHI" becomes "ABCDEFGH", which
// is no change, so there is nothing to ask and the length message appears as a plain notice.
TEST_F(PlayerInfoSceneTest, NineWhoseFirstEightAreTheNameShowTheMessageAloneAndSendNothing) {
    UserInfo::shared()->setHandleName("ABCDEFGH");
    RefPtr<PlayerInfoScene> scene = enter();
    ASSERT_TRUE(scene);
    typeName(scene.get(), "ABCDEFGHI");
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(UserState::shared()->getChangeHandleName(), "");
    EXPECT_EQ(scene->getNameLabelText(), "ABCDEFGH");
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(PlayerInfoSceneTest, AnEmptyNameShowsItsNoticeAndClosingItRestoresTheOldName) {
    RefPtr<PlayerInfoScene> scene = enter();
    ASSERT_TRUE(scene);
    typeName(scene.get(), "");
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getDialogID(), PlayerInfoScene::NOTICE_EMPTY_NAME);
    // The old name is read after this answer, since it is closing the notice that brings it back.
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return running() == scene.get(); }));
    EXPECT_EQ(scene->getNameLabelText(), "Old");
    EXPECT_EQ(scene->getNameBox()->getText(), "Old");
    EXPECT_EQ(UserState::shared()->getChangeHandleName(), "");
}

TEST_F(PlayerInfoSceneTest, AConfirmedNameIsSentAtOnceAndAFailedReplyRollsEverythingBack) {
    const struct {
        bool refused;
        const char* nameAfter;
    } cases[] = {{false, "Newer"}, {true, "Old"}};
    for (const auto& c : cases) {
        // The first round leaves "Newer" behind, so the name has to be put back for the second.
        // The reply is set before the scene is entered, ready for the request that follows the
        // Yes.
        UserInfo::shared()->setHandleName("Old");
        server.reply(kPlayerUpdate, c.refused ? refusalFor(kPlayerUpdate) : emptyReplyFor(kPlayerUpdate));
        RefPtr<PlayerInfoScene> scene = enter();
        ASSERT_TRUE(scene);
        typeName(scene.get(), "Newer");
        ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
        confirm()->answerYes();
        // NAME_DONE is reached for a refused reply as well; it says the exchange is over, not that
        // it succeeded. The outcome is read from the name, the label and the box, which must
        // agree.
        ASSERT_TRUE(pumpUntil([&] { return scene->getNameRequest() == PlayerInfoScene::NAME_DONE; }, 200));
        EXPECT_EQ(UserInfo::shared()->getHandleName(), c.nameAfter) << c.refused;
        EXPECT_EQ(scene->getNameLabelText(), c.nameAfter) << c.refused;
        EXPECT_EQ(scene->getNameBox()->getText(), c.refused ? "Old" : "Newer");
        EXPECT_EQ(UserState::shared()->getChangeHandleName(), "");
        ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
        notice()->answerOk();
        pumpUntil([&] { return running() == scene.get(); });
    }
    // One request per round: a refusal is not sent again.
    EXPECT_EQ(server.receivedCount(), 2u);
}

TEST_F(PlayerInfoSceneTest, ASpacedOutForbiddenWordIsRefusedInTheNameAndTheComment) {
    TextInputUtils::setNgWords({"bad"});
    UserTeamInfo::shared()->setMessage("Hello");
    RefPtr<PlayerInfoScene> scene = enter();
    ASSERT_TRUE(scene);
    typeName(scene.get(), "b a d");
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    // Unlike the empty name, a forbidden one is already replaced by the old name while the notice
    // is still open.
    EXPECT_EQ(scene->getNameBox()->getText(), "Old");
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return running() == scene.get(); }));
    // Emptied here so that the count below speaks for the comment alone.
    ConnectRequestList::shared()->removeAllObjects();
    // With the spaces out this reads "sobad", so the word is found although it starts inside the
    // joined text.
    typeComment(scene.get(), "so b a d");
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(UserTeamInfo::shared()->getMessage(), "Hello");
    EXPECT_EQ(scene->getCommentBox()->getText(), "Hello");
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(PlayerInfoSceneTest, ACommentLosesItsLineBreaksAndQueuesOneUpdate) {
    TextInputUtils::setNgWords({"bad"});  // the built-in list refuses "<" and ">"
    RefPtr<PlayerInfoScene> scene = enter();
    ASSERT_TRUE(scene);
    // Entering can queue an update of its own when the helper arms are repaired, so the list is
    // emptied after enter() and before the comment is typed.
    ConnectRequestList::shared()->removeAllObjects();
    typeComment(scene.get(), "one\ntwo<br>three\r");
    // Line feed, carriage return and the <br> tag are cut out with nothing put in their place, so
    // the words run together.
    EXPECT_EQ(UserTeamInfo::shared()->getMessage(), "onetwothree");
    EXPECT_EQ(scene->getCommentBox()->getText(), "onetwothree");
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 1);
    EXPECT_EQ(server.receivedCount(), 0u) << "queued, not sent";
}

TEST_F(PlayerInfoSceneTest, EnteringWithBothHelperArmsGoneQueuesOneUpdate) {
    tv2test::addArmsRow({5001, 1});
    tv2test::addSummonerEntry(1, 1, "77");
    tv2test::addUserArms("77", 5001, 1);
    const struct {
        const char* rein;
        int queued;
    } cases[] = {{"1:90,2:91", 1}, {"1:77", 0}};
    for (const auto& c : cases) {
        // Without this the update queued by the first row would be counted again in the second,
        // which expects none.
        ConnectRequestList::shared()->removeAllObjects();
        UserTeamInfo::shared()->setReinInfo(c.rein);
        RefPtr<PlayerInfoScene> scene = enter();
        ASSERT_TRUE(scene);
        EXPECT_EQ(ConnectRequestList::shared()->getCount(), c.queued) << c.rein;
        EXPECT_EQ(scene->getButtonCount(), 0) << "no layout file: no buttons";
    }
}

TEST_F(PlayerInfoSceneTest, BackWhileABoxIsEditedOnlyDropsTheFocus) {
    RefPtr<PlayerInfoScene> scene = enter();
    ASSERT_TRUE(scene);
    ASSERT_NE(scene->getNameBox(), nullptr);
    scene->startNameEdit();
    ui::EditBox* field = scene->getNameBox()->getEditBox();
    ASSERT_TRUE(field && field->isEditing());
    scene->touchBackPressed();
    // A few frames for the focus to drop, and for a scene change to show itself if the first press
    // had wrongly caused one.
    stepFrames(3);
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(running(), scene.get()) << "the screen stays";
    scene->touchBackPressed();
    EXPECT_TRUE(pumpUntil([&] { return runningId() == 7000; }, 200));
}

}  // namespace
