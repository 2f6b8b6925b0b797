/*
 * Drives the sound engine without listening to it: commands go in, and the tests read back the
 * call log, the states and the lengths. Time comes from a clock that the tests move by hand, so an
 * effect of two seconds ends at an exact moment and no test waits. The engine is a singleton that
 * is ended before and after each test, which gives every test a fresh log and fresh volumes. A
 * second fixture adds real sound files, from which the engine reads the lengths that decide when a
 * sound is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageFixtures.h"
#include "SoundFileWriter.h"
#include "audio/SimpleAudioEngine.h"

using engine::audio::SimpleAudioEngine;
using State = SimpleAudioEngine::State;

namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimpleAudioEngine::end();
        // Has to follow end(), so that the clock is given to the new instance. The lambda captures
        // the fixture, so the engine must not keep it beyond the test; ending the engine in
        // TearDown sees to that.
        audio()->setTimeSource([this] { return _now; });
    }
    void TearDown() override { SimpleAudioEngine::end(); }
    SimpleAudioEngine* audio() { return SimpleAudioEngine::getInstance(); }

    // The engine's clock, in seconds. Tests only move it forward, and only differences matter, so
    // the starting value has no meaning of its own.
    double _now = 100;
};

TEST_F(AudioEngineTest, RecordsEveryCommandWithItsArguments) {
    audio()->playBackgroundMusic("bgm.mp3", true);
    audio()->setBackgroundMusicVolume(1.5f);
    unsigned a = audio()->playEffect("a.mp3");
    unsigned b = audio()->playEffect("b.mp3", true, 1.5f, -0.5f, 0.25f);
    audio()->stopEffect(a);
    audio()->preloadEffect("c.mp3");
    audio()->unloadEffect("c.mp3");
    audio()->setEffectsVolume(-1);
    audio()->stopBackgroundMusic();

    // Zero is the id of an effect that was not started, so real ids must differ from it as well as
    // from each other.
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(audio()->getCallNames(),
              (std::vector<std::string>{"playBackgroundMusic", "setBackgroundMusicVolume", "playEffect", "playEffect",
                                        "stopEffect", "preloadEffect", "unloadEffect", "setEffectsVolume",
                                        "stopBackgroundMusic"}));
    const auto& calls = audio()->getCalls();
    EXPECT_EQ(calls[0].toString(), "playBackgroundMusic(bgm.mp3, loop=1)");
    // Entry 3 is the second playEffect. Flags print as 0 or 1 and numbers with two decimals, and
    // the id that was handed out follows the arrow.
    EXPECT_EQ(calls[3].toString(), "playEffect(b.mp3, loop=1, pitch=1.50, pan=-0.50, gain=0.25) -> " + std::to_string(b));
    EXPECT_EQ(calls[4].id, a);
    // The log keeps what was asked; the state keeps what a player allows.
    EXPECT_FLOAT_EQ(calls[1].volume, 1.5f);
    // Volumes are held to the range 0 to 1: the 1.5 asked for above becomes 1, and the effects
    // volume of -1 becomes 0.
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.0f);

    audio()->clearCalls();
    EXPECT_TRUE(audio()->getCalls().empty());
}

TEST_F(AudioEngineTest, EffectOfKnownLengthEndsAfterItUnlessPaused) {
    // Gives the name a length of two seconds, so no such file has to exist.
    audio()->setDurationForTests("hit.wav", 2.0);
    unsigned id = audio()->playEffect("hit.wav");
    EXPECT_EQ(audio()->getEffectState(id), State::Playing);
    _now += 1.0;
    audio()->pauseEffect(id);
    _now += 10.0;  // paused time does not count
    EXPECT_EQ(audio()->getEffectState(id), State::Paused);
    audio()->resumeEffect(id);
    _now += 0.9;
    EXPECT_TRUE(audio()->isEffectPlaying(id));
    // The effect played from 100 to 101, stood still until 111 and has now played from 111 to 112.
    // That makes 1 + 1 = 2 seconds, its full length, and reaching the length exactly already
    // counts as ended.
    _now += 0.1;
    EXPECT_EQ(audio()->getEffectState(id), State::Stopped);
    // An effect that ran out is no longer counted as active, though nobody stopped it.
    EXPECT_EQ(audio()->getActiveEffectCount(), 0u);

    // Twice the pitch plays twice as fast.
    unsigned fast = audio()->playEffect("hit.wav", false, 2.0f);
    // Two seconds at pitch 2 last 2 / 2 = 1 second, so it still plays at 0.99 and is over at 1.00.
    _now += 0.99;
    EXPECT_TRUE(audio()->isEffectPlaying(fast));
    _now += 0.01;
    EXPECT_FALSE(audio()->isEffectPlaying(fast));
}

TEST_F(AudioEngineTest, LoopingAndUnknownLengthEffectsPlayUntilStopped) {
    audio()->setDurationForTests("short.wav", 0.5);
    // Looping overrides the length: an hour later, 7200 rounds of half a second have passed and it
    // is still playing.
    unsigned loop = audio()->playEffect("short.wav", true);
    // No length is set and no file is there to read one from. An unknown length must not be taken
    // for zero, or the effect would end at once.
    unsigned unknown = audio()->playEffect("missing.mp3");
    unsigned other = audio()->playEffect("other.mp3");
    _now += 3600;
    EXPECT_TRUE(audio()->isEffectPlaying(loop));
    EXPECT_TRUE(audio()->isEffectPlaying(unknown));
    EXPECT_EQ(audio()->getActiveEffectCount(), 3u);

    audio()->pauseAllEffects();
    EXPECT_EQ(audio()->getEffectState(loop), State::Paused);
    EXPECT_EQ(audio()->getEffectState(other), State::Paused);
    audio()->resumeAllEffects();
    EXPECT_EQ(audio()->getEffectState(other), State::Playing);

    audio()->unloadEffect("missing.mp3");  // stops what plays that file
    EXPECT_EQ(audio()->getEffectState(unknown), State::Stopped);
    // Unloading works by file name, so effects that play other files go on.
    EXPECT_TRUE(audio()->isEffectPlaying(loop));
    audio()->stopAllEffects();
    EXPECT_EQ(audio()->getActiveEffectCount(), 0u);
    EXPECT_EQ(audio()->getEffectState(loop), State::Stopped);

    // An empty name starts nothing and yields id 0.
    EXPECT_EQ(audio()->playEffect(""), 0u);
    EXPECT_EQ(audio()->getActiveEffectCount(), 0u);
    // An id that was never handed out reads as Stopped, just like an effect that has ended, so
    // callers cannot tell the two apart by state.
    EXPECT_EQ(audio()->getEffectState(12345), State::Stopped);
}

TEST_F(AudioEngineTest, BackgroundMusicStates) {
    audio()->setDurationForTests("jingle.mp3", 3.0);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->playBackgroundMusic("jingle.mp3");
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->isBackgroundMusicPaused());
    // The pause came before any time had passed, so these 100 seconds must leave the whole jingle
    // still to play.
    _now += 100;
    audio()->resumeBackgroundMusic();
    _now += 2.5;
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->rewindBackgroundMusic();
    // Without the rewind the music would now stand at 2.5 + 2.5 = 5 seconds, past its length of 3.
    // With it, 2.5 have been played, and the next half second ends it.
    _now += 2.5;
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    _now += 0.5;
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());  // played once, ended
    // The name outlives the natural end of the music; the explicit stop further down is what
    // clears it.
    EXPECT_EQ(audio()->getBackgroundMusicFile(), "jingle.mp3");

    audio()->playBackgroundMusic("theme.mp3", true);
    _now += 1000;
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->getBackgroundMusicFile(), "theme.mp3");
    audio()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->getBackgroundMusicFile(), "");
}

// Adds a temporary directory to the clock and engine set-up, for tests in which the length must
// come from the bytes of a file.
class AudioFileLengthTest : public AudioEngineTest {
protected:
    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) {
        const std::string path = _dir.file(name);
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and would not
        // compile in a function that returns a string.
        EXPECT_TRUE(tv2test::writeFile(path, bytes));
        return path;
    }
    tv2test::ScopedTempDir _dir;
};

TEST_F(AudioFileLengthTest, ReadsWavAndMp3Lengths) {
    // 8 kHz mono 8-bit: 8000 bytes a second; 12000 bytes after a "LIST" chunk.
    const std::vector<uint8_t> wav = tv2test::wavFile(8000, 12000, true);
    std::string wavPath = write("tone.wav", std::vector<unsigned char>(wav.begin(), wav.end()));
    // 12000 / 8000 = 1.5 seconds. The extra chunk before the samples must be stepped over and not
    // counted.
    EXPECT_NEAR(audio()->getDuration(wavPath), 1.5, 1e-9);

    // An ID3 tag, then 10 MPEG-1 layer III frames at 128 kbit/s, 44.1 kHz
    // (417 bytes each without padding), then an ID3v1 trailer.
    const std::vector<uint8_t> mp3 = tv2test::mp3File(10, true);
    std::string mp3Path = write("se.mp3", std::vector<unsigned char>(mp3.begin(), mp3.end()));
    // Each frame holds 1152 samples, so ten frames last 11520 / 44100, about 0.261 seconds. The
    // tags at both ends must not add to that.
    EXPECT_NEAR(audio()->getDuration(mp3Path), 10 * 1152 / 44100.0, 1e-9);

    // A negative length stands for unknown, whether the content is not recognised or the file is
    // absent.
    EXPECT_LT(audio()->getDuration(write("noise.bin", {1, 2, 3, 4, 5})), 0);
    EXPECT_LT(audio()->getDuration(_dir.file("absent.mp3")), 0);

    // No length was set for tests here, so the 1.5 seconds read from the file decide when the
    // effect ends.
    unsigned id = audio()->playEffect(wavPath);
    _now += 1.49;
    EXPECT_TRUE(audio()->isEffectPlaying(id));
    _now += 0.01;
    EXPECT_FALSE(audio()->isEffectPlaying(id));
}

// A length read once was kept for the file forever, whatever the file held
// later and however many files were played: an unloaded effect's length now
// goes with it, a length a test set stays.
TEST_F(AudioFileLengthTest, AnUnloadedEffectsLengthIsReadAgainAndATestLengthStays) {
    const std::vector<uint8_t> oneSecond = tv2test::wavFile(8000, 8000, false);
    const std::vector<uint8_t> twoSeconds = tv2test::wavFile(8000, 16000, false);
    const std::string path = write("swap.wav", std::vector<unsigned char>(oneSecond.begin(), oneSecond.end()));
    // Playing loads the effect, and a loaded effect keeps its length. That is why the longer file
    // written over it below is not noticed until the unload.
    audio()->playEffect(path);
    EXPECT_NEAR(audio()->getDuration(path), 1.0, 1e-9);
    write("swap.wav", std::vector<unsigned char>(twoSeconds.begin(), twoSeconds.end()));
    EXPECT_NEAR(audio()->getDuration(path), 1.0, 1e-9) << "loaded: the length stays with the sample";
    audio()->unloadEffect(path);
    EXPECT_NEAR(audio()->getDuration(path), 2.0, 1e-9) << "unloaded: read from the file again";

    audio()->setDurationForTests("set.wav", 4.0);
    audio()->unloadEffect("set.wav");
    // Compared exactly, since a length that was set is handed back and not computed. Unloading
    // must not forget it, as there is no file to read it from again.
    EXPECT_EQ(audio()->getDuration("set.wav"), 4.0);
}

// The call log of a long session grew without end.
TEST_F(AudioEngineTest, TheCallLogKeepsTheRecentCallsOnly) {
    for (int i = 0; i < 5000; ++i) {
        audio()->playEffect("e" + std::to_string(i % 7) + ".mp3");
        // Stops everything after each hundred plays, which keeps the number of active effects
        // small. The log still receives 5000 plays and 50 stops here, then two more calls.
        if (i % 100 == 99) audio()->stopAllEffects();
    }
    audio()->playEffect("last.mp3");
    audio()->stopAllEffects();
    const auto& calls = audio()->getCalls();
    // The log may grow past the kept number before it is cut, but not past twice that number. The
    // bounds leave open when exactly the cut happens.
    EXPECT_GE(calls.size(), SimpleAudioEngine::kKeptCalls);
    EXPECT_LE(calls.size(), 2 * SimpleAudioEngine::kKeptCalls);
    // The oldest entries are the ones to go, so the last two calls must still stand at the end, in
    // the order they were made.
    EXPECT_EQ(calls.back().name, "stopAllEffects");
    EXPECT_EQ(calls[calls.size() - 2].file, "last.mp3");
}

}  // namespace
