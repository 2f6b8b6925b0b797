/*
 * Tests the request queue that delays, merges and plays sounds, and separately the effect cache
 * and background music of SoundPlayer. Queue tests add requests, call process() once per simulated
 * frame and read what played from a log filled by the play observer, or from a player's own time.
 * SoundPlayer tests look at its effect list and at the calls the audio engine recorded. The
 * players are shared singletons, so setup and teardown bring them back to a known state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CriWorld.h"
#include "GameWorld.h"
#include "audio/SimpleAudioEngine.h"
#include "player/UserConfigInfo.h"
#include "common/CommonUtils.h"
#include "lib/cri/SoundPlayer.h"
#include "lib/cri/SoundRequestList.h"

namespace {

// What one played request looked like: its type (1 background music, 2 effect, 3 jingle), id, name
// and battle flag. Effects are logged with an empty name, music with id -1.
struct Played {
    int type;
    int id;
    std::string name;
    bool battle;
    bool operator==(const Played& o) const {
        return type == o.type && id == o.id && name == o.name && battle == o.battle;
    }
};

std::ostream& operator<<(std::ostream& os, const Played& p) {
    return os << "{" << p.type << "," << p.id << "," << p.name << "," << p.battle << "}";
}

// The sound players over cue sheets on a test clock, and a log of what the
// queue played.
class SoundQueueTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(world.open());
        ASSERT_TRUE(tv2test::writeFile(world.resource("tv2_sound.acf"), "TV2ACF 1\n"));
        ASSERT_TRUE(tv2test::writeFile(world.resource("BUILTIN.acb"), "TV2ACB 1\n1,select,200\n2,ok,200\n"));
        ASSERT_TRUE(tv2test::writeFile(world.resource("title.acb"), "TV2ACB 1\n0,title,0,loop\n"));
        // These two sheets go through the game's save function, the ones above into the resource
        // directory. Effect and jingle share id 10 so that the dedupe test can set the types
        // against each other.
        ASSERT_TRUE(CommonUtils::saveFile("SE.acb", "TV2ACB 1\n10,hit,200\n11,slash,200\n"));
        ASSERT_TRUE(CommonUtils::saveFile("JINGLE.acb", "TV2ACB 1\n10,fanfare,900\n"));
        criAtomEx_Initialize(nullptr);
        AdxSoundPlayer::shared()->createPlayer();
        world.step(0);
        SoundRequest::setPlayObserver([this](const SoundRequest& r) {
            played.push_back({r.getSoundType(), r.getSoundID(), r.getFileName(), r.isBattle()});
        });
    }
    void TearDown() override {
        // The observer writes to this fixture, so it is removed before anything else is torn down.
        SoundRequest::setPlayObserver(nullptr);
        // Closing the world lets go of the players while the sound library is still initialised.
        world.close();
        criAtomEx_Finalize();
        tv2test::GameTestFixture::TearDown();
    }
    static SoundRequestList* list() { return SoundRequestList::shared(); }
    // The clock stands still during a test, so a cue begun in it is at time 0; a player that has
    // begun nothing gives another value.
    static bool justStarted(AdxPlayer* player) { return criAtomExPlayer_GetTime(player->getPlayer()) == 0; }

    critest::CriWorld world;
    std::vector<Played> played;
};

TEST_F(SoundQueueTest, ARequestWithWaitThreePlaysOnTheThirdProcess) {
    // The second argument is the wait, counted in process() calls: two pass in silence, the third
    // plays, and a fourth shows that the sound isn't played again.
    list()->playSeAlloc(10, 3, false, false);
    list()->process();
    list()->process();
    EXPECT_TRUE(played.empty());
    list()->process();
    EXPECT_EQ(played, (std::vector<Played>{{2, 10, "", false}}));
    EXPECT_EQ(list()->getCount(), 0u);
    list()->process();
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(SoundQueueTest, WaitsZeroAndOnePlayAtTheFirstProcess) {
    list()->playSeAlloc(10, 0, false, false);
    list()->playSeAlloc(11, 1, false, false);
    list()->process();
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(SoundQueueTest, TwoIdenticalBattleRequestsInOneFramePlayOnceOnTheBattlePlayer) {
    list()->playSeAllocNowBattle(10, false, false);
    list()->playSeAllocNowBattle(10, false, false);
    list()->process();
    EXPECT_EQ(played, (std::vector<Played>{{2, 10, "", true}}));
    EXPECT_TRUE(justStarted(AdxSoundPlayer::shared()->getBattleSePlayer())) << "battle requests go to the battle player";
    EXPECT_FALSE(justStarted(AdxSoundPlayer::shared()->getSePlayer()));
}

TEST_F(SoundQueueTest, DifferentIdsPlayInCallOrderInTheSameFrame) {
    list()->playSeAllocNowBattle(11, false, false);
    list()->playSeAllocNowBattle(10, false, false);
    list()->process();
    EXPECT_EQ(played, (std::vector<Played>{{2, 11, "", true}, {2, 10, "", true}}));
}

TEST_F(SoundQueueTest, TheDedupeComparesTypeAndBattle) {
    struct Case {
        const char* what;
        int typeA, typeB;
        bool battleA, battleB;
        size_t plays;
    };
    const Case cases[] = {
        {"an effect and a jingle of one id", 2, 3, false, false, 2},
        {"a battle and a screen effect of one id", 2, 2, true, false, 2},
        {"the same effect twice", 2, 2, false, false, 1},
        {"the same jingle twice", 3, 3, false, false, 1},
    };
    for (const Case& c : cases) {
        played.clear();
        // Both requests agree in id and name; between the cases just the type (fifth argument) and
        // the battle flag (last) change.
        list()->playSound(false, "", 10, false, c.typeA, 0, false, c.battleA);
        list()->playSound(false, "", 10, false, c.typeB, 0, false, c.battleB);
        list()->process();
        EXPECT_EQ(played.size(), c.plays) << c.what;
    }
}

TEST_F(SoundQueueTest, ABgmRequestLikeAWaitingOneIsDroppedAnotherWaitIsAdded) {
    list()->playBgm("title", true, 2, true);
    list()->playBgm("title", true, 2, true);
    EXPECT_EQ(list()->getCount(), 1u);
    // A different wait makes it another request. After two process() calls the one with wait 2 has
    // played and the one with wait 5 is still waiting, hence one log entry.
    list()->playBgm("title", true, 5, true);
    EXPECT_EQ(list()->getCount(), 2u);
    list()->process();
    list()->process();
    EXPECT_EQ(played, (std::vector<Played>{{1, -1, "title", false}}));
    EXPECT_EQ(AdxSoundPlayer::shared()->getBgmName(), "title");
}

TEST_F(SoundQueueTest, WhileTheFrameQueueIsPausedImmediateRequestsStillPlay) {
    list()->playSeAlloc(10, 0, false, false);
    list()->pause();
    list()->playSeAllocNow(11, false, false);
    // pause() holds back the request with wait 0 that would have played at the first call, while
    // the immediate queue is still served. After resume() a single process() is enough for it.
    for (int i = 0; i < 3; ++i) list()->process();
    EXPECT_EQ(played, (std::vector<Played>{{2, 11, "", false}}));
    list()->resume();
    list()->process();
    EXPECT_EQ(played.size(), 2u);
    EXPECT_EQ(played[1].id, 10);
}

TEST_F(SoundQueueTest, OtherTypesAreConsumedWithoutPlaying) {
    // Type 7 is neither music, effect nor jingle; the request still leaves the queue, so it can't
    // pile up there.
    list()->playSound(false, "", 10, false, 7, 0, false, false);
    list()->process();
    EXPECT_EQ(list()->getCount(), 0u);
    EXPECT_FALSE(justStarted(AdxSoundPlayer::shared()->getSePlayer()));
}

TEST_F(SoundQueueTest, RemoveAllObjectsEmptiesBothQueues) {
    list()->playSeAlloc(10, 4, false, false);
    list()->playSeAllocNow(10, false, false);
    list()->removeAllObjects();
    list()->process();
    EXPECT_TRUE(played.empty());
}

class SoundPlayerTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // Ending the engine drops what an earlier test loaded and recorded; recreate() then builds
        // a new player.
        engine::audio::SimpleAudioEngine::end();
        SoundPlayer::recreate();
    }
    void TearDown() override {
        engine::audio::SimpleAudioEngine::end();
        tv2test::GameTestFixture::TearDown();
    }
    static SoundPlayer* player() { return SoundPlayer::shared(); }
    static engine::audio::SimpleAudioEngine* audio() { return engine::audio::SimpleAudioEngine::getInstance(); }
};

TEST_F(SoundPlayerTest, TheFiftyFirstEffectUnloadsTheOldestAndReplayMovesToTheNewestEnd) {
    EXPECT_EQ(player()->getEffectLimit(), 50);
    ASSERT_EQ(player()->getEffectList(), std::vector<std::string>{"vq113_zin_title.mp3"});
    // The title effect is in the list from the start, so 49 more fill it to exactly 50 and nothing
    // is dropped yet.
    for (int i = 1; i < 50; ++i) player()->preloadEffect("e" + std::to_string(i) + ".mp3");
    EXPECT_EQ(player()->getEffectList().size(), 50u);
    EXPECT_TRUE(audio()->isEffectPreloaded("vq113_zin_title.mp3"));
    // Playing e1 moves it to the newest end, leaving the order title, e2 to e49, e1. The next new
    // effect then pushes out the title, and e2 becomes the oldest.
    player()->playSe("e1.mp3");
    EXPECT_EQ(player()->getEffectList().back(), "e1.mp3");
    player()->preloadEffect("e50.mp3");
    EXPECT_EQ(player()->getEffectList().size(), 50u);
    EXPECT_FALSE(audio()->isEffectPreloaded("vq113_zin_title.mp3")) << "the oldest goes first";
    EXPECT_EQ(player()->getEffectList().front(), "e2.mp3");
    EXPECT_EQ(player()->getEffectList().back(), "e50.mp3");
}

TEST_F(SoundPlayerTest, WithTheSeOptionAtZeroNothingPlays) {
    UserConfigInfo::shared()->setSeVol(0);
    EXPECT_EQ(player()->playSe("a.mp3"), 0u);
    EXPECT_EQ(player()->playSe(""), 0u);
    UserConfigInfo::shared()->setSeVol(5);
    EXPECT_NE(player()->playSe("a.mp3"), 0u);
}

TEST_F(SoundPlayerTest, BgmPlaysOnceForTheSamePathAndStopForgetsIt) {
    player()->playBgm("m.mp3");
    player()->playBgm("m.mp3");
    player()->playBgm("");
    int plays = 0;
    // The comparison adds 1 for a match. Of the three calls one plays: the second repeats the path
    // and the third is empty, which also leaves the remembered path alone.
    for (const auto& c : audio()->getCalls()) plays += c.name == "playBackgroundMusic";
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(player()->isPlayBgm());
    EXPECT_EQ(player()->getBgmPath(), "m.mp3");
    player()->stopAll();
    EXPECT_FALSE(player()->isPlayBgm());
    player()->stopBgm();
    EXPECT_EQ(player()->getBgmPath(), "");
}

TEST(SoundPlayerModels, LowMemoryModelsKeepTwentyEffectsAndSkipTheBattleSet) {
    tv2test::HostStorageDir storage;
    ASSERT_NO_FATAL_FAILURE(storage.open("tv2snd"));
    engine::audio::SimpleAudioEngine::end();
    storage.host().setDeviceModel("docomo SC-02C");
    // The new limit shows once the player is built again, so recreate() follows each change of the
    // device model.
    SoundPlayer::recreate();
    EXPECT_EQ(SoundPlayer::shared()->getEffectLimit(), 20);
    SoundPlayer::shared()->preloadLocalSe();
    EXPECT_EQ(SoundPlayer::shared()->getEffectList().size(), 8u) << "title + the seven distinct always-loaded effects";
    storage.host().setDeviceModel("Pixel 7");
    SoundPlayer::recreate();
    EXPECT_EQ(SoundPlayer::shared()->getEffectLimit(), 50);
    SoundPlayer::shared()->preloadLocalSe();
    // That is 21 more than on the low-memory model. The totals 8 and 29 stay under the limits 20
    // and 50, so nothing was unloaded and the size counts what was loaded.
    EXPECT_EQ(SoundPlayer::shared()->getEffectList().size(), 29u);
    storage.close();
    engine::audio::SimpleAudioEngine::end();
}

}  // namespace
