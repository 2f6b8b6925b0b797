/*
 * Plays cues through the shared sound player against a clock that moves only when a test steps it,
 * so times, fades and endings can be checked to the millisecond. Each test starts from small text
 * cue sheets written to disk, then an initialised library, then the created player, and takes them
 * down again afterwards. The player routes a request to background music, ordinary effects or
 * battle effects, and the tests follow the returned playback id to see what became of it. Volumes
 * come from the user's options, multiplied by a tween while a fade runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "CriWorld.h"
#include "player/UserConfigInfo.h"
#include "common/CommonUtils.h"

namespace {

// Cue sheets in the resource and writable directories, the sound library
// on a test clock, the shared player created.
class SoundTest : public tv2test::GameTestFixture {
protected:
    // The files come first, because createPlayer() needs the configuration and the sheets to be
    // there, and the library must be initialised before any player is made.
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(world.open());
        writeResource("tv2_sound.acf", "TV2ACF 1\n");
        // A row gives the cue id, its name and its length in milliseconds. Cue 2 is also in the
        // common and jingle sheets written below, so a test can tell which sheet was chosen.
        writeResource("BUILTIN.acb", "TV2ACB 1\n1,select,200\n2,ok,200\n3,cancel,200\n4,slide,200\n");
        writeResource("title.acb", "TV2ACB 1\n0,title,0,loop\n");
        writeResource("town.acb", "TV2ACB 1\n0,town,0,loop\n");
        ASSERT_TRUE(CommonUtils::saveFile("SE.acb", "TV2ACB 1\n2,common2,200\n10,hit,200\n"));
        ASSERT_TRUE(CommonUtils::saveFile("JINGLE.acb", "TV2ACB 1\n2,fanfare,900\n"));
        criAtomEx_Initialize(nullptr);
        player()->createPlayer();
        world.step(0);
    }
    // The world goes while the library is still up, and only then is the library finalised.
    void TearDown() override {
        world.close();
        criAtomEx_Finalize();
        tv2test::GameTestFixture::TearDown();
    }
    void writeResource(const std::string& name, const std::string& text) {
        ASSERT_TRUE(tv2test::writeFile(world.resource(name), text));
    }
    static AdxSoundPlayer* player() { return AdxSoundPlayer::shared(); }
    critest::CriWorld world;
};

TEST_F(SoundTest, CreatePlayerTwiceMakesOneSetAndVolumesFollowTheOptions) {
    AdxPlayer* bgm = player()->getBgmPlayer();
    // The second call must leave everything as it is: the same music player, and still two voice
    // pools instead of four.
    player()->createPlayer();
    EXPECT_EQ(player()->getBgmPlayer(), bgm);
    EXPECT_EQ(criAtomExVoicePool_GetNumAllocated(), 2);
    EXPECT_TRUE(criAtomEx_IsAcfRegistered());
    EXPECT_FLOAT_EQ(player()->getBgmVolume(), 0.7f);
    // Options count in tenths, so 3 becomes 0.3. The new value reaches the players only through
    // setSeVolumeToConfig(), which sets the ordinary and the battle player alike.
    UserConfigInfo::shared()->setSeVol(3);
    player()->setSeVolumeToConfig();
    EXPECT_FLOAT_EQ(player()->getSeVolume(), 0.3f);
    EXPECT_FLOAT_EQ(player()->getBattleSePlayer()->getVolume(), 0.3f);
    player()->finalize();
    EXPECT_EQ(player()->getInitState(), 0);
    EXPECT_EQ(criAtomExVoicePool_GetNumAllocated(), 0);
    EXPECT_FALSE(criAtomEx_IsAcfRegistered());
}

TEST_F(SoundTest, TheSameBgmPathPlayedTwicePlaysOnce) {
    const CriAtomExPlaybackId first = player()->playResourceBgm("title.acb");
    ASSERT_NE(first, CRIATOMEX_INVALID_PLAYBACK_ID);
    EXPECT_EQ(player()->getBgmName(), "title.acb");
    world.step(1000);
    // A request for the path already playing answers 0 and starts nothing; the first id keeps its
    // time of 1000 ms.
    EXPECT_EQ(player()->playResourceBgm("title.acb"), 0u);
    EXPECT_EQ(criAtomExPlayback_GetTime(first), 1000) << "the first playback goes on undisturbed";
    EXPECT_EQ(player()->getPlayBgmPath(), "title.acb");

    // Another path ends the running music first, so the old id is removed at once.
    const CriAtomExPlaybackId town = player()->playBgm("town.acb");
    EXPECT_EQ(criAtomExPlayback_GetStatus(first), CRIATOMEXPLAYBACK_STATUS_REMOVED);
    EXPECT_EQ(player()->getBgmName(), "town.acb");
    // Stopping clears the current path, so the same music may be asked for again, but keeps the
    // last path, which restartBgm() then plays.
    player()->stopBgm(true);
    EXPECT_EQ(criAtomExPlayback_GetStatus(town), CRIATOMEXPLAYBACK_STATUS_REMOVED);
    EXPECT_EQ(player()->getPlayBgmPath(), "");
    EXPECT_EQ(player()->getLastBgmPath(), "town.acb");
    const CriAtomExPlaybackId again = player()->restartBgm();
    EXPECT_EQ(criAtomExPlayback_GetStatus(again), CRIATOMEXPLAYBACK_STATUS_PLAYING);
    EXPECT_EQ(player()->getPlayBgmPath(), "town.acb");
}

TEST_F(SoundTest, FadesGoThroughTheTweenAndEnd) {
    const CriAtomExPlaybackId bgm = player()->playResourceBgm("title.acb");
    EXPECT_NEAR(criAtomExPlayback_GetOutputVolume(bgm), 0.7f, 1e-4);
    player()->fadeOutBgm(1000);
    EXPECT_EQ(player()->getPlayBgmPath(), "") << "the same path starts again after a fade-out";
    world.step(500);
    EXPECT_NEAR(criAtomExPlayback_GetOutputVolume(bgm), 0.35f, 1e-4);
    world.step(500);
    EXPECT_FLOAT_EQ(criAtomExPlayback_GetOutputVolume(bgm), 0.0f);
    EXPECT_FALSE(criAtomExTween_IsActive(player()->getBgmTween()));

    // Playing after the fade-out restores the tween at once, from the start.
    const CriAtomExPlaybackId restarted = player()->playResourceBgm("title.acb");
    ASSERT_NE(restarted, 0u);
    EXPECT_EQ(criAtomExPlayback_GetTime(restarted), 0);
    EXPECT_NEAR(criAtomExPlayback_GetOutputVolume(restarted), 0.7f, 1e-4);

    player()->fadeOutSe(200);
    world.step(200);
    EXPECT_FLOAT_EQ(criAtomExTween_GetValue(player()->getSeTween()), 0.0f);
    const CriAtomExPlaybackId se = player()->playOk();
    EXPECT_EQ(criAtomExPlayback_GetStatus(se), CRIATOMEXPLAYBACK_STATUS_PLAYING);
    EXPECT_NEAR(criAtomExPlayback_GetOutputVolume(se), 0.7f, 1e-4) << "an SE after a fade-out plays at the option volume";
    // A faded-in SE player ends at the option volume too, on both players.
    player()->fadeOutSe(0);
    // The fade-out of 0 ms puts the tween at silence at once, so this fade-in has the full way to
    // go.
    player()->fadeInSe(100);
    world.step(100);
    // Cue 10 with the battle flag goes to the battle player, which shows that the fade covers that
    // player as well.
    const CriAtomExPlaybackId battle = player()->playSeAlloc(10, false, true);
    EXPECT_NEAR(criAtomExPlayback_GetOutputVolume(battle), 0.7f, 1e-4);
}

// Ids 1 to 3 use the built-in sheet and the ordinary player even when battle is set. The jingle
// flag comes before that rule, so id 2 then plays the jingle sheet's cue. Other ids come from the
// common sheet, and there the battle flag picks the player.
TEST_F(SoundTest, SoundEffectsOneToThreeComeFromTheBuiltInSheet) {
    struct Case {
        int id;
        bool jingle, battle;
        CriAtomExCueId cue;  // -1: nothing plays
        // Names the player that is expected to carry the cue; the case where nothing plays has
        // none.
        AdxPlayer* (AdxSoundPlayer::*on)() const;
    };
    const Case cases[] = {
        {-1, false, false, -1, nullptr},
        {1, false, false, 1, &AdxSoundPlayer::getSePlayer},
        {2, false, true, 2, &AdxSoundPlayer::getSePlayer},
        {3, false, false, 3, &AdxSoundPlayer::getSePlayer},
        {2, true, false, 2, &AdxSoundPlayer::getSePlayer},
        {10, false, false, 10, &AdxSoundPlayer::getSePlayer},
        {10, false, true, 10, &AdxSoundPlayer::getBattleSePlayer},
    };
    for (const Case& c : cases) {
        const CriAtomExPlaybackId id = player()->playSeAlloc(c.id, c.jingle, c.battle);
        if (c.cue < 0) {
            EXPECT_EQ(id, CRIATOMEX_INVALID_PLAYBACK_ID);
            continue;
        }
        ASSERT_NE(id, CRIATOMEX_INVALID_PLAYBACK_ID) << c.id;
        EXPECT_EQ(criAtomExPlayback_GetCueId(id), c.cue) << c.id;
        EXPECT_EQ(criAtomExPlayer_GetTime((player()->*c.on)()->getPlayer()), 0) << c.id;
        // The jingle is 900 ms, the built-in and common cues 200 ms.
        world.step(300);
        EXPECT_EQ(criAtomExPlayback_GetStatus(id),
                  c.jingle ? CRIATOMEXPLAYBACK_STATUS_PLAYING : CRIATOMEXPLAYBACK_STATUS_REMOVED) << c.id;
        // The jingle would still be sounding when the next case starts.
        player()->stopSe();
    }
    EXPECT_TRUE(player()->existsSystemSeCueId(10));
    // The question covers the common sheet only: id 1 can be played, but it is in the built-in
    // sheet.
    EXPECT_FALSE(player()->existsSystemSeCueId(1));
    EXPECT_EQ(player()->playCursor(), 0u);
}

TEST_F(SoundTest, PauseAndResumeKeepThePosition) {
    const CriAtomExPlaybackId se = player()->playJingle(2);
    world.step(100);
    player()->pauseSe();
    // Far longer than the 900 ms jingle, so a playback that was not held would have ended. It
    // stays at 100 ms, and 200 ms after the resume it stands at 300.
    world.step(5000);
    EXPECT_EQ(criAtomExPlayback_GetTime(se), 100);
    EXPECT_EQ(criAtomExPlayback_GetStatus(se), CRIATOMEXPLAYBACK_STATUS_PLAYING);
    player()->resumeSe();
    world.step(200);
    EXPECT_EQ(criAtomExPlayback_GetTime(se), 300);
}

TEST_F(SoundTest, TemporaryPlayersAndAMissingSheet) {
    AdxPlayer* temp = player()->createTemporaryAdxPlayer(4);
    EXPECT_FLOAT_EQ(temp->getVolume(), 0.4f);
    player()->removeTemporaryAdxPlayer();
    EXPECT_EQ(player()->playBgm("absent.acb"), CRIATOMEX_INVALID_PLAYBACK_ID);
    EXPECT_EQ(player()->playLocalBgm("../outside.acb"), 0u) << "a local name that climbs out is refused";
    // The failed play before still recorded its path, whereas the refused local name left no
    // trace.
    EXPECT_EQ(player()->getPlayBgmPath(), "absent.acb");
}

}  // namespace
