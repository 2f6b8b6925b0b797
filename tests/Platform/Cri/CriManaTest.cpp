// The movie stand-in: header reading and its refusals, the status from
// header through playing to play end on the time source, stops, restarts,
// and the deleter called exactly once whatever ends the data's use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Cri/CriMana.h"
#include "MovieFileWriter.h"

namespace {

// Gives each test a player on a clock it controls. The time source reads now, and step() moves it
// and pumps the player once, so a test sees one status change at a time without real waiting.
class CriManaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds this, so TearDown has to replace the time source before the fixture
        // goes away.
        criMana_SetTimeSource([this] { return now; });
        player = criManaPlayer_Create();
    }
    void TearDown() override {
        // Destroying the player can run a deleter that counts in this fixture, so it happens here
        // while the members are alive. The handle is null when a test has already destroyed it.
        criManaPlayer_Destroy(player);
        criMana_SetTimeSource(nullptr);
    }
    // Hands a copy of the bytes over, counting the deleter's calls.
    void give(const std::string& bytes) {
        // The player is given a pointer into this heap copy, which stays valid until the deleter
        // frees it. The deleter must therefore run exactly once: never would leak the copy, twice
        // would free it again.
        auto* copy = new std::string(bytes);
        criManaPlayer_SetData(player, copy->data(), copy->size(), [copy, this] {
            ++deletes;
            delete copy;
        });
    }
    void step(int64_t ms) {
        now += ms;
        criManaPlayer_ExecuteMain(player);
    }
    // Starts away from zero so that movie time must be counted from the start of playing; taken as
    // movie time, 2000 ms would already be past the end of a one-second movie.
    int64_t now = 2000;
    int deletes = 0;
    CriManaPlayerHn player = nullptr;
};

TEST_F(CriManaTest, AMovieGoesThroughHeaderAndPreparationToPlayEndAfterItsFrames) {
    // 30 frames at 30 per second last 1000 ms, which the steps below add up to once playing has
    // begun.
    give(tv2test::movieFile(30, 30, 640, 360));
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_STOP);
    // A null info only asks whether the header is known; it is not before the first pump after the
    // start.
    EXPECT_FALSE(criManaPlayer_GetMovieInfo(player, nullptr));
    criManaPlayer_Start(player);
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_DECHDR);
    step(0);
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PREP);
    CriManaMovieInfo info{};
    ASSERT_TRUE(criManaPlayer_GetMovieInfo(player, &info));
    EXPECT_EQ(info.frames, 30);
    EXPECT_EQ(info.framerate, 30);
    EXPECT_EQ(info.width, 640);
    EXPECT_EQ(info.height, 360);
    step(500);  // preparation takes no movie time
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PLAYING);
    step(500);
    // 500 ms at 30 frames per second is frame 15; the 500 ms spent in preparation are not counted.
    EXPECT_EQ(criManaPlayer_GetFrameNo(player), 15);
    step(499);
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PLAYING) << "999 ms of a 1000 ms movie";
    step(1);
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PLAYEND);
    EXPECT_EQ(criManaPlayer_GetFrameNo(player), 30);
    EXPECT_EQ(deletes, 0) << "the data stays the player's until it is let go";
}

TEST_F(CriManaTest, DamagedHeadersAndMissingDataEndInTheErrorStatus) {
    const std::string good = tv2test::movieFile(10, 30, 64, 64);
    // Each text breaks the header in one way. The first is cut just before "size", so its last
    // line is missing.
    const struct { const char* what; std::string bytes; } cases[] = {
        {"cut inside the header", good.substr(0, good.find("size"))},
        {"another magic", "TV2ACB 1\nframes 1\nrate 1\nsize 1 1\n"},
        {"a later version", "TV2USM 2\nframes 1\nrate 1\nsize 1 1\n"},
        {"no frames", "TV2USM 1\nframes 0\nrate 30\nsize 1 1\n"},
        {"a signed count", "TV2USM 1\nframes -5\nrate 30\nsize 1 1\n"},
        {"a rate past the limit", "TV2USM 1\nframes 5\nrate 241\nsize 1 1\n"},
        {"one side only", "TV2USM 1\nframes 5\nrate 30\nsize 64\n"},
        {"a huge number", "TV2USM 1\nframes 99999999999\nrate 30\nsize 1 1\n"},
        {"lines out of order", "TV2USM 1\nrate 30\nframes 5\nsize 1 1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CriManaMovieInfo info{};
        std::string why;
        // The parser is called directly for its reason; the same bytes then go through the player,
        // which has only a status to show.
        EXPECT_FALSE(cri::parseMovieHeader(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), info, &why));
        EXPECT_FALSE(why.empty());
        // The player is still in the error status of the case before, so new data and a start must
        // bring it out again.
        give(c.bytes);
        criManaPlayer_Start(player);
        step(0);
        EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_ERROR);
        EXPECT_FALSE(criManaPlayer_GetMovieInfo(player, nullptr));
    }
    // A null pointer with a size of 100 must end in the error status without a read; the deleter
    // may be null too.
    criManaPlayer_SetData(player, nullptr, 100, nullptr);
    criManaPlayer_Start(player);
    step(0);
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_ERROR) << "no data";
}

TEST_F(CriManaTest, TheDeleterRunsOnceWhenTheDataIsReplacedOrThePlayerGoes) {
    give(tv2test::movieFile(3, 30, 8, 8));
    give(tv2test::movieFile(3, 30, 8, 8));
    EXPECT_EQ(deletes, 1) << "new data lets the old go";
    criManaPlayer_Start(player);
    step(0);
    step(0);
    // 3 frames at 30 per second last 100 ms, so 200 ms is well past the end.
    step(200);
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PLAYEND);
    EXPECT_EQ(deletes, 1) << "play end keeps the data";
    criManaPlayer_Destroy(player);
    // Cleared so that TearDown does not destroy the same player again; the next call also shows
    // that destroying null does nothing.
    player = nullptr;
    EXPECT_EQ(deletes, 2);
    criManaPlayer_Destroy(player);
    EXPECT_EQ(deletes, 2);
}

TEST_F(CriManaTest, AStopGoesBackToStopAndAStartPlaysFromTheFirstFrame) {
    give(tv2test::movieFile(60, 60, 8, 8));
    criManaPlayer_SetVolume(player, 1.5f);
    // A volume above 1 is held at 1.
    EXPECT_FLOAT_EQ(criManaPlayer_GetVolume(player), 1.0f);
    criManaPlayer_Start(player);
    step(0);
    step(0);
    step(400);
    // 400 ms at 60 frames per second is frame 24.
    EXPECT_EQ(criManaPlayer_GetFrameNo(player), 24);
    criManaPlayer_Start(player);  // refused while playing
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PLAYING);
    criManaPlayer_Stop(player);
    // Ten seconds would run far past the one-second movie if the stopped player still followed the
    // clock.
    step(10000);
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_STOP) << "a stopped player stays stopped";
    // No data is given again, so the stop must have kept it.
    criManaPlayer_Start(player);
    step(0);
    step(0);
    // Going on from frame 24 would leave only 600 ms, so still playing after 999 ms shows that the
    // movie began again at its first frame.
    step(999);
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PLAYING);
    step(1);
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PLAYEND);
}

}  // namespace
