// The title screen over its own layout: touches wait 60 updates after
// initialize, then a tap on the title picture stops the music, plays the
// start sound, puts the notice screens in title mode and starts the game
// behind a fade; the two buttons open the title menu in its two modes; the
// back key asks before quitting; the animations start (the touch prompt
// 0.7 s later) and go with the screen.
#include <gtest/gtest.h>

#include "TitleScreensFixture.h"
#include "core/Touch.h"
#include "player/InformationParameter.h"
#include "lib/anime/SSAnime.h"
#include "scene/ConfirmScene.h"
#include "scene/ScreenFader.h"
#include "startup/TitleInfoScene.h"
#include "startup/TitleScene.h"

using namespace engine;

namespace {

// Runs the real title screen as scene 30 and returns once it is initialized, which is before
// touches are accepted. Tests that need a touch taken call waitForTouches() first.
class TitleSceneTest : public titletest::TitleScreensFixture {
protected:
    void SetUp() override {
        titletest::TitleScreensFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        title = dynamic_cast<TitleScene*>(SceneUtils::getGameScene(30));
        ASSERT_TRUE(title);
        runScene(title.get());
        ASSERT_TRUE(stepUntil([&] { return title->isInitialized(); }, 10));
    }
    void TearDown() override {
        title = nullptr;
        titletest::TitleScreensFixture::TearDown();
    }
    // A touch on the middle of the title picture, or on a corner away from it.
    bool tap(bool onPicture) {
        // The touch goes straight to onTouchBegan(), not through the engine's dispatch, so the
        // return value tells whether the title took it. That is a separate question from whether
        // the game starts.
        Node* picture = title->getObjectByTag(TitleScene::PICTURE_LAYER, TitleScene::PICTURE_TAG);
        EXPECT_NE(picture, nullptr);
        if (!picture) return false;
        // The position is relative to the picture's parent, while a touch needs screen
        // coordinates, hence the conversion to world space here and to UI space below.
        Vec2 gl = picture->getParent()->convertToWorldSpace(picture->getPosition());
        if (!onPicture) gl = picture->getParent()->convertToWorldSpace(Vec2(-500, -500));
        RefPtr<Touch> touch(new Touch());
        // The RefPtr holds its own reference; releasing the one from new leaves it as the sole
        // owner, so the touch is freed on return.
        touch->release();
        touch->setTouchInfo(0, director()->convertToUI(gl), gl);
        return title->onTouchBegan(touch.get(), nullptr);
    }
    // Steps until the frame counter reaches the limit, and returns at once if it already has.
    void waitForTouches() {
        while (title->getFrameCounter() < TitleScene::TOUCH_AFTER_UPDATES) stepFrames(1);
    }
    // With no sound effect player yet, nothing can be playing, so null counts as false.
    static bool sePlaying() {
        AdxPlayer* se = AdxSoundPlayer::shared()->getSePlayer();
        return se && criAtomExPlayer_GetStatus(se->getPlayer()) == CRIATOMEXPLAYER_STATUS_PLAYING;
    }
    // Counts the players owned by this title, not those in the shared list; each match adds 1
    // through the bool.
    int playersNamed(const std::string& animation) const {
        int n = 0;
        for (SSAnime* player : title->getAnimePlayers()) n += player->getAnimeName() == animation;
        return n;
    }

    RefPtr<TitleScene> title;
};

TEST_F(TitleSceneTest, ATapBeforeSixtyUpdatesIsNotTakenAndChangesNothing) {
    while (title->getFrameCounter() < TitleScene::TOUCH_AFTER_UPDATES - 1) stepFrames(1);
    // The loop stopped one update short of the limit, so this checks the last moment at which a
    // touch is still refused.
    EXPECT_FALSE(tap(true));
    EXPECT_FALSE(title->isStarting());
    EXPECT_EQ(AdxSoundPlayer::shared()->getPlayBgmPath(), "TV2_029_scr_korv.acb") << "the music plays on";
    // Gives a wrongly started scene change time to show before the id is checked.
    stepFrames(3);
    EXPECT_EQ(runningId(), 30);
}

TEST_F(TitleSceneTest, APictureTapStopsTheMusicPlaysTheStartSoundAndStartsBehindAFade) {
    // Any value other than 0 would do: it makes the 0 expected below proof that the tap changed
    // the mode.
    InformationParameter::shared()->setMode(3);
    waitForTouches();
    EXPECT_TRUE(tap(false)) << "taken and ignored away from the picture";
    EXPECT_FALSE(title->isStarting());
    EXPECT_FALSE(sePlaying());
    EXPECT_TRUE(tap(true));
    EXPECT_TRUE(title->isStarting());
    EXPECT_EQ(AdxSoundPlayer::shared()->getPlayBgmPath(), "") << "the music stopped";
    // The last path is still known while the current one is empty, which tells stopped music from
    // music that was never played.
    EXPECT_EQ(AdxSoundPlayer::shared()->getLastBgmPath(), "TV2_029_scr_korv.acb");
    EXPECT_TRUE(sePlaying()) << "sound effect 1, the only built-in cue here";
    EXPECT_EQ(InformationParameter::shared()->getMode(), 0) << "the notice screens open in title mode";
    // Collected on each poll, because the fade may be over by the time the next scene is running.
    bool faded = false;
    EXPECT_TRUE(stepUntil(
        [&] {
            faded = faded || ScreenFader::getInstance()->isFading();
            return runningId() == TitleScene::NEXT_SCENE_ID;
        },
        120));
    EXPECT_TRUE(faded) << "the game starts behind a fade to black";
}

struct ButtonCase {
    const char* name;
    float x, y;
    bool restoration;
};

// Runs on the same title screen as the other tests, once per button, with the mode the menu should
// open in.
class TitleButtonTest : public TitleSceneTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(TitleButtonTest, OpensTheMenuInItsMode) {
    const ButtonCase& c = GetParam();
    ASSERT_NE(buttonAt(TitleScene::BUTTON_LAYER, c.x, c.y), nullptr);
    // Needed to give the check below its meaning: before the limit the picture refuses touches
    // anyway, so reaching the menu would not show that the button kept the tap to itself.
    waitForTouches();
    tapButton(c.x, c.y);
    // The picture under the button does not take the tap as well.
    ASSERT_TRUE(stepUntil([&] { return runningId() == TitleInfoScene::SCENE_ID; }, 120));
    auto* menu = dynamic_cast<TitleInfoScene*>(running());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->isRestorationMode(), c.restoration);
}

INSTANTIATE_TEST_SUITE_P(Title, TitleButtonTest,
                         ::testing::Values(ButtonCase{"info_btn", 40, 1000, false},
                                           ButtonCase{"transfer_btn", 360, 1000, true}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                             return std::string(info.param.restoration ? "Restoration" : "Information");
                         });

TEST_F(TitleSceneTest, TheBackKeyAsksBeforeQuittingYesQuitsBehindAFadeNoStays) {
    // The refusal comes first because it leaves the title running for the second case; the yes
    // answer leaves the title for good.
    struct Case {
        bool yes;
        int sceneAfter;
    } cases[] = {{false, TitleScene::SCENE_ID}, {true, TitleScene::APP_EXIT_SCENE_ID}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yes ? "yes" : "no");
        title->onTouchAndroidBackKey();
        ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ConfirmScene*>(running()) != nullptr; }, 60));
        auto* confirm = dynamic_cast<ConfirmScene*>(running());
        EXPECT_EQ(confirm->getDialogID(), TitleScene::CONFIRM_EXIT);
        EXPECT_EQ(confirm->getParentScene(), title.get());
        if (c.yes) {
            confirm->answerYes();
        } else {
            confirm->answerNo();
        }
        bool faded = false;
        ASSERT_TRUE(stepUntil(
            [&] {
                faded = faded || ScreenFader::getInstance()->isFading();
                // The dialog must be gone as well as the expected scene running, so the wait
                // cannot end on the dialog itself.
                return running() != confirm && runningId() == c.sceneAfter;
            },
            120));
        EXPECT_EQ(faded, c.yes) << "only the quit goes through a fade to black";
        // isStarting() is raised by quitting too, not just by starting the game, and a refusal has
        // to leave it down.
        EXPECT_EQ(title->isStarting(), c.yes);
    }
}

TEST_F(TitleSceneTest, TheTitleAnimationStartsAtOnceTheTouchPromptAfterAPauseAndBothGoWithTheScreen) {
    EXPECT_EQ(playersNamed(TitleScene::TITLE_ANIME), 1);
    EXPECT_EQ(playersNamed(TitleScene::TOUCH_ANIME), 0) << "not before 0.7 s";
    // Enough for the pause if an update lasts 1/60 s: 0.7 s is then 42 updates.
    stepFrames(50);
    EXPECT_EQ(playersNamed(TitleScene::TOUCH_ANIME), 1);
    // Fatal on purpose, since the lines below read the players at index 0 and 1.
    ASSERT_EQ(title->getAnimePlayers().size(), 2u);
    // Centred on the start button's rectangle (120, 700, 400 x 120).
    const Vec2 prompt = title->getAnimePlayers().at(1)->getPositionUI();
    // The middle of that rectangle: 120 + 400 / 2 = 320 and 700 + 120 / 2 = 760.
    EXPECT_EQ(prompt, Vec2(320, 760));
    // Another screen's player stays when the title goes.
    RefPtr<SSAnime> other(
        SSAnimeList::shared()->addPlayer("title_animation", TitleScene::TITLE_ANIME, 5, 1, 1, 0, 0, 0, 0));
    // This player uses the same animation name as the title's own, so a cleanup that went by name
    // would drop it too.
    ASSERT_NE(other, nullptr);
    // The reference keeps the object alive after the title drops it, so that isValid() can still
    // be asked.
    RefPtr<SSAnime> kept(title->getAnimePlayers().at(0));
    title->changeScene(TitleScene::NEXT_SCENE_ID);
    ASSERT_TRUE(stepUntil([&] { return runningId() == TitleScene::NEXT_SCENE_ID; }, 120));
    // The test's own reference would keep the old title alive, so it is let go before the players
    // are checked.
    title = nullptr;
    stepFrames(2);
    EXPECT_FALSE(kept->isValid()) << "the title's own player is dropped";
    EXPECT_TRUE(other->isValid());
}

}  // namespace
