/*
 * Plays cues through the CriAtomEx calls against a clock that the tests move by hand. The fixture
 * writes a small text cue sheet to a temporary directory, loads it and creates one player; step()
 * then advances the time and runs one frame, which makes ends, fades and tweens fall on exact
 * milliseconds. The remaining tests feed sheet text straight to the parser. Root directory, time
 * source and the stopped or started sound are global, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Cri/CriAtom.h"
#include "ImageFixtures.h"
#include "ThreadCpuTime.h"

namespace {

class CriAtomTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the load, since "s.acb" is a bare name that is looked up under this
        // directory.
        criFs_SetRootDirectory(dir.path().c_str());
        // The lambda reads a member through this, so TearDown must take it out before the fixture
        // is destroyed.
        criAtomEx_SetTimeSource([this] { return now; });
        // After the header and a comment line a row gives id, name, length in milliseconds and
        // optionally "loop". Cue 0 loops with length 0, and cue 1 lasts 300 ms.
        ASSERT_TRUE(tv2test::writeFile(dir.file("s.acb"), std::string("TV2ACB 1\n# id,name,ms\n0,bgm,0,loop\n1,hit,300\n")));
        acb = criAtomExAcb_LoadAcbFile(nullptr, "s.acb", nullptr, nullptr, nullptr, 0);
        ASSERT_NE(acb, nullptr);
        player = criAtomExPlayer_Create(nullptr, nullptr, 0);
        criAtomEx_ExecuteMain();
    }
    void TearDown() override {
        // The player goes before the sheet whose cues it plays.
        criAtomExPlayer_Destroy(player);
        criAtomExAcb_Release(acb);
        criAtomEx_SetTimeSource(nullptr);
        // Needed when a test fails between stopping and starting the sound; otherwise the next one
        // would begin with playback halted.
        criAtomEx_StartSound_ANDROID();
        criFs_SetRootDirectory("");
    }
    void step(int64_t ms) {
        // The clock moves first, so the frame that follows already sees the new time.
        now += ms;
        criAtomEx_ExecuteMain();
    }
    tv2test::ScopedTempDir dir;
    int64_t now = 1000;
    CriAtomExAcbHn acb = nullptr;
    CriAtomExPlayerHn player = nullptr;
};

TEST_F(CriAtomTest, ACueEndsAfterItsLengthAndALoopPlaysOn) {
    criAtomExPlayer_SetCueName(player, acb, "hit");
    const CriAtomExPlaybackId hit = criAtomExPlayer_Start(player);
    // Choosing another cue affects the next Start; the sound already running keeps its own cue, as
    // the id check below shows.
    criAtomExPlayer_SetCueId(player, acb, 0);
    const CriAtomExPlaybackId bgm = criAtomExPlayer_Start(player);
    EXPECT_EQ(criAtomExPlayback_GetCueId(hit), 1);
    step(299);
    EXPECT_EQ(criAtomExPlayback_GetStatus(hit), CRIATOMEXPLAYBACK_STATUS_PLAYING);
    // 299 + 1 reaches the length of 300 exactly, and the cue ends at that moment, not one frame
    // later.
    step(1);
    EXPECT_EQ(criAtomExPlayback_GetStatus(hit), CRIATOMEXPLAYBACK_STATUS_REMOVED);
    step(100000);
    // 299 + 1 + 100,000 = 100,300: a loop's position runs on and is not wrapped.
    EXPECT_EQ(criAtomExPlayback_GetTime(bgm), 100300);
    EXPECT_EQ(criAtomExPlayer_GetStatus(player), CRIATOMEXPLAYER_STATUS_PLAYING);
    criAtomExPlayer_Stop(player);
    // Stop takes effect at once, with no frame run in between.
    EXPECT_EQ(criAtomExPlayback_GetStatus(bgm), CRIATOMEXPLAYBACK_STATUS_REMOVED);
}

TEST_F(CriAtomTest, AnUnknownCuePlaysNothing) {
    criAtomExPlayer_SetCueId(player, acb, 9);
    EXPECT_EQ(criAtomExPlayer_Start(player), CRIATOMEX_INVALID_PLAYBACK_ID);
    EXPECT_EQ(criAtomExPlayer_GetStatus(player), CRIATOMEXPLAYER_STATUS_ERROR);
}

TEST_F(CriAtomTest, PauseAndTheBackgroundKeepThePosition) {
    criAtomExPlayer_SetCueId(player, acb, 0);
    const CriAtomExPlaybackId id = criAtomExPlayer_Start(player);
    step(100);
    criAtomExPlayer_Pause(player, true);
    step(500);
    EXPECT_EQ(criAtomExPlayback_GetTime(id), 100);
    criAtomExPlayer_Pause(player, false);
    step(50);
    // The position stands at 100 + 50 = 150 here. The 1,000 ms without sound are not added, nor
    // were the 500 ms of the pause, so the last 50 lead to 200.
    criAtomEx_StopSound_ANDROID();
    step(1000);
    criAtomEx_StartSound_ANDROID();
    step(50);
    EXPECT_EQ(criAtomExPlayback_GetTime(id), 200);
}

TEST_F(CriAtomTest, AFaderFadesTheOldSoundOutAndTheNewOneIn) {
    criAtomExPlayer_AttachFader(player, nullptr, nullptr, 0);
    criAtomExPlayer_SetFadeInTime(player, 100);
    criAtomExPlayer_SetFadeOutTime(player, 200);
    criAtomExPlayer_SetFadeOutEndDelay(player, 50);
    criAtomExPlayer_SetCueId(player, acb, 0);
    const CriAtomExPlaybackId first = criAtomExPlayer_Start(player);
    EXPECT_FLOAT_EQ(criAtomExPlayback_GetOutputVolume(first), 0.0f);
    step(50);
    // Halfway through the fade-in: 50 / 100 = 0.5.
    EXPECT_NEAR(criAtomExPlayback_GetOutputVolume(first), 0.5f, 1e-4);
    step(50);
    EXPECT_FALSE(criAtomExPlayer_IsFading(player));
    // Starting again on a player with a fader does not cut the first sound off; it begins to fade
    // out while the second fades in.
    const CriAtomExPlaybackId second = criAtomExPlayer_Start(player);
    step(100);
    EXPECT_TRUE(criAtomExPlayer_IsFading(player));
    // 100 of the 200 ms fade-out have passed, so half the volume is left, while the second sound
    // has finished its 100 ms fade-in.
    EXPECT_NEAR(criAtomExPlayback_GetOutputVolume(first), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(criAtomExPlayback_GetOutputVolume(second), 1.0f);
    // The old sound is held for 200 ms of fade and 50 ms of delay. This step brings it to 249, and
    // the next one to 250, where it is removed.
    step(149);
    EXPECT_EQ(criAtomExPlayback_GetStatus(first), CRIATOMEXPLAYBACK_STATUS_PLAYING) << "the end delay holds it";
    step(1);
    EXPECT_EQ(criAtomExPlayback_GetStatus(first), CRIATOMEXPLAYBACK_STATUS_REMOVED);
    EXPECT_EQ(criAtomExPlayback_GetStatus(second), CRIATOMEXPLAYBACK_STATUS_PLAYING);
}

TEST_F(CriAtomTest, ATweenScalesThePlayersVolumeOverTime) {
    CriAtomExTweenHn tween = criAtomExTween_Create(nullptr, nullptr, 0);
    criAtomExPlayer_AttachTween(player, tween);
    criAtomExPlayer_SetVolume(player, 0.5f);
    criAtomExPlayer_SetCueId(player, acb, 0);
    const CriAtomExPlaybackId id = criAtomExPlayer_Start(player);
    criAtomExTween_MoveTo(tween, 400, 0.0f);
    step(100);
    // The tween has gone a quarter of its way from 1 to 0, so it stands at 0.75 and multiplies the
    // player's 0.5 to 0.375.
    EXPECT_NEAR(criAtomExPlayback_GetOutputVolume(id), 0.5f * 0.75f, 1e-4);
    EXPECT_TRUE(criAtomExTween_IsActive(tween));
    step(300);
    EXPECT_FALSE(criAtomExTween_IsActive(tween));
    EXPECT_FLOAT_EQ(criAtomExTween_GetValue(tween), 0.0f);
    // The tween is detached before it is destroyed so that the player is not left with a dead
    // handle.
    criAtomExPlayer_DetachTween(player, tween);
    criAtomExTween_Destroy(tween);
}

// Each row was checked against every earlier one and each cue found by a
// scan: a 1 MB sheet loaded in 54 s. Eight times the sheet now costs about
// eight times the processor time, loading it and finding every cue.
TEST_F(CriAtomTest, ALongSheetLoadsAndFindsEveryCueInLinearTime) {
    auto loadAndFindAll = [&](size_t bytes) {
        std::string text = "TV2ACB 1\n";
        int32_t count = 0;
        // Rows are added until the text reaches the wanted size, with ids from 0 to count - 1,
        // which lets the loop below ask for each one.
        for (; text.size() < bytes; ++count) text += std::to_string(count) + ",cue" + std::to_string(count) + ",100\n";
        EXPECT_TRUE(tv2test::writeFile(dir.file("long.acb"), text));
        int32_t found = 0;
        // Processor time is measured rather than elapsed time, so other work on the machine
        // distorts the comparison less.
        const double seconds = tv2test::cpuSecondsOf([&] {
            CriAtomExAcbHn sheet = criAtomExAcb_LoadAcbFile(nullptr, "long.acb", nullptr, nullptr, nullptr, 0);
            CriAtomExCueInfo info{};
            for (int32_t id = 0; id < count; ++id) {
                const std::string name = "cue" + std::to_string(id);
                // The order counts: info.name is read last, after the call that fills info has
                // succeeded for this id.
                found += criAtomExAcb_ExistsId(sheet, id) && criAtomExAcb_ExistsName(sheet, name.c_str()) &&
                         criAtomExAcb_GetCueInfoById(sheet, id, &info) && name == info.name;
            }
            criAtomExAcb_Release(sheet);
        });
        EXPECT_EQ(found, count) << bytes;
        return seconds;
    };
    const double small = loadAndFindAll(128 << 10);
    const double large = loadAndFindAll(1 << 20);
    // Linear work would take 8 times as long for 8 times the text, quadratic work 64 times. The
    // limit of 24 times plus 0.1 s leaves room for noise and still lies well below the quadratic
    // case.
    EXPECT_LT(large, 3 * 8 * small + 0.1) << large << " s for 1 MiB against " << small << " s for 128 KiB";

    // A name listed twice still finds its first cue.
    ASSERT_TRUE(tv2test::writeFile(dir.file("twice.acb"), std::string("TV2ACB 1\n4,same,10\n9,same,20\n")));
    CriAtomExAcbHn twice = criAtomExAcb_LoadAcbFile(nullptr, "twice.acb", nullptr, nullptr, nullptr, 0);
    ASSERT_NE(twice, nullptr);
    criAtomExPlayer_SetCueName(player, twice, "same");
    EXPECT_EQ(criAtomExPlayback_GetCueId(criAtomExPlayer_Start(player)), 4);
    // Stopped before the release, because the sound still playing comes from that sheet.
    criAtomExPlayer_Stop(player);
    criAtomExAcb_Release(twice);
}

TEST(CueSheetText, RefusesMalformedSheets) {
    std::vector<CriAtomExCueInfo> cues;
    std::vector<std::string> names;
    // Line ends of both kinds, an empty line and a loop of length 0 are all accepted.
    ASSERT_TRUE(cri::parseCueSheet("TV2ACB 1\r\n\n3,ok,120\r\n7,loop,0,loop\n", cues, names));
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0].id, 3);
    EXPECT_EQ(names[0], "ok");
    EXPECT_EQ(cues[0].length, 120);
    EXPECT_TRUE(cues[1].loop);
    // Among the refused rows, a length of 0 is wrong without "loop", an id may not occur twice,
    // and 99999999999 does not fit into 32 bits.
    for (const char* bad : {"", "TV2ACB 2\n", "1,a,10\n", "TV2ACB 1\n1,a\n", "TV2ACB 1\nx,a,10\n",
                            "TV2ACB 1\n1,a,-4\n", "TV2ACB 1\n1,a,0\n", "TV2ACB 1\n1,a,5,loops\n",
                            "TV2ACB 1\n1,a,5\n1,b,6\n", "TV2ACB 1\n99999999999,a,5\n"}) {
        std::string why;
        EXPECT_FALSE(cri::parseCueSheet(bad, cues, names, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
        // cues still held two entries from the good sheet above, so a refusal has to empty the
        // list and not just leave it alone.
        EXPECT_TRUE(cues.empty()) << bad;
    }
}

// The fixture sheets (also the cue_sheet fuzz seeds) read as they say.
TEST(CueSheetText, TheFixtureSheetsRead) {
    // cues and loops run in parallel: entry i of both describes row i of the sheet.
    struct Case {
        const char* file;
        std::vector<std::pair<CriAtomExCueId, std::string>> cues;
        std::vector<bool> loops;
    };
    // The third sheet shows the range of ids: a negative one and 2147483647, the largest that 32
    // signed bits hold, in no sorted order.
    const Case cases[] = {
        {"builtin.acb", {{1, "select"}, {2, "ok"}, {3, "cancel"}, {4, "slide"}}, {false, false, false, false}},
        {"bgm_loop.acb", {{0, "title"}}, {true}},
        {"crlf_mixed.acb", {{2, "fanfare"}, {10, "hit"}, {-3, "ambience"}, {2147483647, "last"}}, {false, false, true, false}},
    };
    // Without the variable the path is relative, so the test must then be run from the directory
    // that contains tests.
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    for (const Case& c : cases) {
        // Binary mode hands carriage returns to the parser unchanged on platforms that would
        // translate them.
        std::ifstream in(std::string(root ? root : "tests") + "/fixtures/cri/sheets/" + c.file, std::ios::binary);
        ASSERT_TRUE(in) << c.file;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<CriAtomExCueInfo> cues;
        std::vector<std::string> names;
        std::string why;
        ASSERT_TRUE(cri::parseCueSheet(text, cues, names, &why)) << c.file << ": " << why;
        // An ASSERT, because the loop below uses the same index for the parsed and the expected
        // rows.
        ASSERT_EQ(cues.size(), c.cues.size()) << c.file;
        for (size_t i = 0; i < cues.size(); ++i) {
            EXPECT_EQ(cues[i].id, c.cues[i].first) << c.file;
            EXPECT_EQ(names[i], c.cues[i].second) << c.file;
            EXPECT_EQ(cues[i].loop, c.loops[i]) << c.file;
        }
    }
}

}  // namespace
