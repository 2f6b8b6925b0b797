// The summoner's first-time screens the tutorial opens, over the loopback
// game server: the appearance chosen, confirmed and sent with whatever was
// queued before it; the partner's name checked, sent as typed, refused
// with its message; each going back to the scene that opened it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "ArmsRecords.h"
#include "GameWorld.h"
#include "player/UserPetInfoList.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/TutorialManager.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "summon/SummonScenes.h"
#include "summon/SummonerAppearanceChangeScene.h"
#include "summon/SummonerTameNameInputScene.h"
#include "ui/CEditBox.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// The first-time screens are given this scene ID to go back to; a landing scene stands under it,
// so the tests see the return as runningId() == kBack.
constexpr int kBack = 51;
const char* const kSummonerUpdate = "SmAu8Q5I";
const char* const kPetName = "WmB40h5J";

// Shared ground for both screens: a loopback server that answers their requests with empty
// replies, landing scenes to return to, and the texts the dialogs need.
class SummonerFirstTimeScreensTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerSummonScenes();
        // 51 is the way back for the first-time screens, 7100 the one the change-mode test sets
        // itself.
        for (int id : {kBack, 7100}) SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new LandingScene(); });
        // Each line is a text key, a comma and the text. <length1> is a placeholder that the
        // screen fills in before the notice shows.
        TextManager::shared()->addLines({"SUMMONER_TAMA_NAME_INPUT_BLANK,No name", "NG_WORD_NOTICE,Not allowed",
                                         "OVER_INPUT_WORD_COUNT,At most <length1> characters",
                                         "SUMMONER_APPEARANCE_FIRST_CONFIRM,Decide?"});
        for (const char* id : {kSummonerUpdate, kPetName, "nr73zpvq"}) server.reply(id, emptyReplyFor(id));
    }
    // Null while another kind of scene is running, so it serves both as a wait condition and as
    // access to the dialog.
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }
    NoticeScene* notice() const { return dynamic_cast<NoticeScene*>(director()->getRunningScene()); }
    // The IDs stand in the order the server lists the requests, which lets a test check what went
    // first.
    std::vector<std::string> receivedIds() const {
        std::vector<std::string> ids;
        for (const auto& r : server.received()) ids.push_back(r.requestId);
        return ids;
    }
};

TEST_F(SummonerFirstTimeScreensTest, TheFirstAppearanceStartsPlainIsConfirmedSentAfterWhatWasQueuedAndGoesBack) {
    // The stored look is 2 and 2, so the 1 and 1 expected below cannot have been read from the
    // summoner.
    UserTeamInfo::shared()->setSummonerSex(2);
    UserTeamInfo::shared()->setSummonerHair(2);
    ConnectRequestList::shared()->addObject(new PlayerUpdateRequest());
    // The reference in made lasts for the whole test, so the raw scene pointer stays valid after
    // the game has moved on to the dialog and the back scene.
    RefPtr<GameScene> made(
        TutorialManager::makeFirstTimeScreen(TutorialManager::FirstTimeScreen::Appearance, kBack));
    auto* scene = dynamic_cast<SummonerAppearanceChangeScene*>(made.get());
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isFirstTime());
    EXPECT_FALSE(scene->isPopOnLeave());
    runScene(scene);
    stepFrames(3);
    EXPECT_EQ(scene->getSelectedSex(), 1) << "the first time starts from sex 1";
    EXPECT_EQ(scene->getSelectedHair(), 1);
    // Sex 2 and hair 3 differ from the start and from each other, so a value left unset or swapped
    // with the other would show in the sent fields.
    scene->touchSexBtn(2);
    scene->touchHairBtn(3);
    scene->touchDecideBtn();
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
    EXPECT_EQ(confirm()->getDialogID(), SummonerAppearanceChangeScene::CONFIRM_FREE);
    confirm()->answerYes();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == kBack; }, 10));
    EXPECT_EQ(receivedIds(), (std::vector<std::string>{"nr73zpvq", kSummonerUpdate}))
        << "what was queued goes first";
    // The update is the last request received; its group holds one row with both choices as text.
    auto look = server.received().back().group("fEi17cnx");
    ASSERT_EQ(look.size(), 1u);
    EXPECT_EQ(look[0]["QkXo3AI5"].to_str(), "2");
    EXPECT_EQ(look[0]["4Nf5Ukm7"].to_str(), "3");
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
}

TEST_F(SummonerFirstTimeScreensTest, AChangeWithNothingChangedLeavesWithoutADialogOrARequest) {
    // Hair 2 tells the modes apart: a first-time screen would start from hair 1.
    UserTeamInfo::shared()->setSummonerSex(1);
    UserTeamInfo::shared()->setSummonerHair(2);
    RefPtr<SummonerAppearanceChangeScene> scene(SummonerAppearanceChangeScene::create());
    scene->setPopOnLeave(false);
    scene->setBackSceneID(7100);
    runScene(scene.get());
    stepFrames(3);
    EXPECT_EQ(scene->getSelectedHair(), 2) << "change mode starts from the summoner's look";
    // Touching the hair already chosen leaves the look equal to the stored one, so deciding has
    // nothing to confirm or send.
    scene->touchHairBtn(2);
    scene->touchDecideBtn();
    bool asked = false;
    ASSERT_TRUE(pumpUntil([&] {
        // The flag stays set once a dialog was seen, so one that opened and closed before the
        // landing scene would still be caught.
        asked = asked || confirm() != nullptr;
        return runningId() == 7100;
    }));
    EXPECT_FALSE(asked);
    EXPECT_EQ(server.receivedCount(), 0u);
}

struct NameCase {
    const char* name;
    const char* error;  // the text key; empty: valid
};

TEST(SummonerTameName, OnlySpacesAreBlankAForbiddenWordIsRefusedInnerSpacesPass) {
    // The first name is two full-width spaces around a plain one: both kinds count as blank. A
    // leading full-width space passes once other characters follow.
    const NameCase cases[] = {
        {"\xE3\x80\x80 \xE3\x80\x80", "SUMMONER_TAMA_NAME_INPUT_BLANK"},
        {"", "SUMMONER_TAMA_NAME_INPUT_BLANK"},
        {"a>b", "NG_WORD_NOTICE"},
        {"Ta ma", ""},
        {"\xE3\x80\x80Tama", ""},
    };
    for (const NameCase& c : cases) EXPECT_EQ(SummonerTameNameInputScene::checkName(c.name), c.error) << c.name;
}

class TameNameTest : public SummonerFirstTimeScreensTest {
protected:
    // Returns the partner's name screen, ready for typing. The checks here are non-fatal because a
    // fatal one needs a void function, so callers must assert the result before using it.
    RefPtr<SummonerTameNameInputScene> entry() {
        // The pet must exist before the screen is made: its nickname fills the box and its ID, 40,
        // goes out with the name.
        tv2test::addUserPet(40, 1, 1, "Poco");
        RefPtr<GameScene> made(
            TutorialManager::makeFirstTimeScreen(TutorialManager::FirstTimeScreen::PartnerName, kBack));
        RefPtr<SummonerTameNameInputScene> scene(dynamic_cast<SummonerTameNameInputScene*>(made.get()));
        EXPECT_NE(scene.get(), nullptr);
        if (!scene) return scene;
        runScene(scene.get());
        stepFrames(3);
        EXPECT_EQ(scene->getStep(), SummonerTameNameInputScene::ENTRY);
        return scene;
    }
};

TEST_F(TameNameTest, AValidNameIsSentAsTypedAndTheScreenGoesBack) {
    RefPtr<SummonerTameNameInputScene> scene = entry();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->isFirstTime());
    EXPECT_EQ(scene->getNameBox()->getText(), "Poco") << "the box starts with the current nickname";
    scene->getNameBox()->setText("Ta ma");
    scene->decide();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == kBack; }, 10));
    // Fatal, because the next line indexes the first request.
    ASSERT_EQ(receivedIds(), std::vector<std::string>{kPetName});
    auto sent = server.received()[0].group("DGYTv95i");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["76neXh9Z"].to_str(), "40");
    EXPECT_EQ(sent[0]["N81Tibre"].to_str(), "Ta ma");
}

TEST_F(TameNameTest, ANinthCharacterCutsTheNameToEightWithTheTrimmingNotice) {
    RefPtr<SummonerTameNameInputScene> scene = entry();
    ASSERT_TRUE(scene);
    // The handler is called directly with the new text: eight characters are the longest name that
    // passes uncut, nine the shortest that is cut.
    scene->onNameChanged("abcdefgh");
    EXPECT_EQ(notice(), nullptr) << "eight characters are fine";
    scene->onNameChanged("abcdefghi");
    EXPECT_EQ(scene->getNameBox()->getText(), "abcdefgh");
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    // The three bytes are the full-width digit eight in UTF-8, put in place of <length1>.
    EXPECT_EQ(notice()->getMessage(), "At most \xEF\xBC\x98 characters");
}

}  // namespace
