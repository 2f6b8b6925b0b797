// The movie, music, sound-effect and battle-story fade commands on a running
// screen's stage: movies of the movie stand-in in a bound archive on a movie
// clock that follows the script's, delays on the script clock held by the
// story menu, and event units entering under the battle-story mask.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Cri/CriAtom.h"
#include "Cri/CriMana.h"
#include "MovieFileWriter.h"
#include "ScriptStageFixture.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "lib/cri/CriMovieSprite.h"
#include "lib/cri/SoundRequestList.h"
#include "lib/cri/SoundUtils.h"
#include "master/SoundMst.h"
#include "script/Script.h"
#include "script/ScriptActions.h"
#include "script/WNode.h"
#include "ui/LayerManager.h"

namespace {

// Drives a script through command strings and checks what each command leaves behind: nodes on
// layers, registry entries, shared sound state and recorded unit calls. A test hands its commands
// to run, which carries them out as far as they go at once, then advances the script clock with
// frames. SetUp swaps the fixture's script for a recording subclass, and the movie clock reads
// that script's clock, so movie ends, delays and fades are counted in script frames. Sound state
// and the request queue are shared by all tests, so SetUp puts them back to their starting values
// first.
constexpr int kMovieLayer = 70;

// Records the unit operations with the battle-story mask's opacity then.
class UnitScript : public CScript {
public:
    struct Call {
        std::string what;
        double clock;
        // Is -1 when no mask was registered or it had no node, which keeps that case apart from a
        // mask that is there but fully clear (0).
        int maskOpacity;
    };
    // The base version is not called, so the command's arguments are recorded and no units are set
    // up.
    void CScriptUnitENTRY(const std::string& players, const std::string& enemies) override {
        note("ENTRY " + players + " " + enemies);
    }
    void CScriptUnitDELETE() override { note("DELETE"); }
    std::vector<Call> calls;

private:
    // Samples the mask and the clock during the call. By the time a test looks, the mask has faded
    // out and its registry entry is gone.
    void note(const std::string& what) {
        COpeNodeIf* mask = getResMng().getCOpeNodeIf("CWorkBTLSTORY_Fade");
        calls.push_back({what, getClock(), mask && mask->getNode() ? mask->getNode()->getOpacity() : -1});
    }
};

class ScriptMedia : public scripttest::ScriptStageFixture {
protected:
    const char* archiveName() const override { return "media"; }
    std::vector<critest::Entry> archive() override {
        // Thirty frames at 30 a second last one second, which is why the playback test expects at
        // least 60 script frames.
        const std::string movie = tv2test::movieFile(30, 30, 640, 1136);
        // The damaged file is cut just before the first "rate". The writer must keep putting that
        // word in its output: without it find returns npos, substr copies the whole file and the
        // damaged case would play normally.
        return {{"movie/op.usm", movie, "", ""},
                {"movie/bad.usm", movie.substr(0, movie.find("rate")), "", ""},
                // Found only when a script's movie name went unchecked.
                {"../x.usm", movie, "", ""}};
    }
    void SetUp() override {
        scripttest::ScriptStageFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the script is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // Destroys the fixture's script before the new one is built. A single reset(new
        // UnitScript()) would construct the second while the first still existed.
        script.reset();
        units = new UnitScript();
        // script owns the object and units is only a typed view of it. Tests restart it with term
        // and init, which keep the object and so keep units valid.
        script.reset(units);
        script->init(kStage, nullptr);
        // The movie clock runs with the script's, so frames decide the end.
        criMana_SetTimeSource([this] { return static_cast<int64_t>(script->getClock() * 1000.0); });
        // Tests rely on these starting values: bgmId and fadeOut are both -1 until a command sets
        // them.
        SoundUtils::state() = SoundUtils::State();
        SoundRequestList::shared()->removeAllObjects();
    }
    void TearDown() override {
        // The time source captures this and reads script, so it is removed before the base
        // TearDown takes the fixture apart.
        criMana_SetTimeSource(nullptr);
        scripttest::ScriptStageFixture::TearDown();
        if (soundStarted) criAtomEx_Finalize();  // after the world let its players go
    }
    // Each step is a sixtieth of a second of script time, so a delay of 1.5 s is 90 frames.
    void frames(int n) {
        for (int i = 0; i < n; ++i) script->ExcCmd(kScriptFrame);
    }
    // Returns the first movie sprite among the layer's children, skipping other kinds of node, or
    // null when there is none.
    static CriMovieSprite* movieOnLayer() {
        for (engine::Node* child : LayerManager::getInstance()->get(kMovieLayer)->getChildren())
            if (auto* movie = dynamic_cast<CriMovieSprite*>(child)) return movie;
        return nullptr;
    }
    // Frames until the music has started (or the most), from the next.
    int framesUntilMusic(int most, const std::function<void(int frame)>& before = nullptr) {
        for (int i = 1; i <= most; ++i) {
            // Runs before the step, so a menu change made for frame i already applies while frame
            // i is executed.
            if (before) before(i);
            frames(1);
            // 12 is the sound ID used in the music commands of these tests.
            if (SoundUtils::state().bgmId == 12) return i;
        }
        // -1 lies far outside the tolerance around any expected frame count, so music that never
        // starts fails the caller's check.
        return -1;
    }
    // Null means either no entry under that name or an entry without a node.
    engine::Node* entryNode(const std::string& name) const {
        COpeNodeIf* entry = script->getResMng().getCOpeNodeIf(name);
        return entry ? entry->getNode() : nullptr;
    }
    // The size a fill covers (a small picture scaled up).
    static engine::Size covered(engine::Node* fill) {
        return engine::Size(fill->getContentSize().width * fill->getScaleX(),
                            fill->getContentSize().height * fill->getScaleY());
    }
    // The registry's entries whose names start with the command name.
    std::vector<std::string> timers(const std::string& command) const {
        std::vector<std::string> names;
        script->getResMng().forEachCOpeNodeIf([&](const std::string& name, COpeNodeIf*) {
            if (name.compare(0, command.size(), command) == 0) names.push_back(name);
        });
        return names;
    }
    // Not owned; see SetUp.
    UnitScript* units = nullptr;
    bool soundStarted = false;
};

// ---------------------------------------------------------------- movies

TEST_F(ScriptMedia, AMovieHoldsTheScriptUntilItsEndAndTheNextCommandRunsInTheFrameAfter) {
    // The counter runs on across tests, so the test compares against its value at the start.
    const int64_t released = criMana_GetNumDataReleased();
    run("*PLAYMOVIE_0000,param=movie/op.usm,#*BGM_CONTINUE,#");
    // The extra reference keeps the sprite alive after the script takes it off the layer, so its
    // status and parent can still be read.
    engine::RefPtr<CriMovieSprite> movie(movieOnLayer());
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(script->isMoviePlaying());
    EXPECT_FLOAT_EQ(movie->getVolume(), 1.0f);
    EXPECT_EQ(movie->getQuadRect(), engine::Rect(static_cast<float>(CommonUtils::getScreenStartX()), 0,
                                                 static_cast<float>(CommonUtils::getScreenWidth()),
                                                 static_cast<float>(CommonUtils::getScreenHeight())));
    EXPECT_EQ(movie->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // Starts at 1 because run has already carried out the command. The limit of 200 lets a movie
    // that never ends fail at the assertion below and not hang the test.
    int frame = 1;
    while (movie->getStatus() != CRIMANAPLAYER_STATUS_PLAYEND && frame < 200) {
        EXPECT_EQ(movie->getParent(), LayerManager::getInstance()->get(kMovieLayer)) << frame;
        EXPECT_EQ(script->getProgramCounter(), 0) << frame;
        frames(1);
        ++frame;
    }
    ASSERT_EQ(movie->getStatus(), CRIMANAPLAYER_STATUS_PLAYEND);
    EXPECT_GE(frame, 60) << "30 frames at 30 a second";
    EXPECT_EQ(movie->getParent(), nullptr) << "the frame that saw the end took it off";
    EXPECT_FALSE(script->isMoviePlaying());
    EXPECT_EQ(script->getProgramCounter(), 1);
    EXPECT_FALSE(script->isBgmContinue()) << "the next command waits for the next frame";
    frames(1);
    EXPECT_TRUE(script->isBgmContinue());
    // Both the test's own reference and any held by the autorelease pool must go before the sprite
    // is destroyed and its buffer handed back.
    movie = nullptr;
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(criMana_GetNumDataReleased(), released + 1) << "the buffer went back once";
}

TEST_F(ScriptMedia, ADamagedMissingOrClimbingMovieOrAStopEndsTheCommandWithinTwoFrames) {
    // The climbing name does exist in the archive, so a failed lookup cannot explain its refusal;
    // only a check of the name can. "stop" is no file but selects the case where a good movie is
    // stopped from outside.
    for (const char* name : {"movie/bad.usm", "movie/none.usm", "../x.usm", "stop"}) {
        SCOPED_TRACE(name);
        const bool stop = std::string(name) == "stop";
        run(std::string("*PLAYMOVIE_0000,param=") + (stop ? "movie/op.usm" : name) + ",#*BGM_CONTINUE,#");
        if (stop) {
            frames(10);
            ASSERT_NE(movieOnLayer(), nullptr);
            movieOnLayer()->stop();
        }
        frames(1);
        EXPECT_EQ(script->getProgramCounter(), 1);
        EXPECT_FALSE(script->isMoviePlaying());
        EXPECT_EQ(movieOnLayer(), nullptr);
        EXPECT_EQ(script->getMovieCallback(), nullptr);
        frames(1);
        EXPECT_TRUE(script->isBgmContinue());
        // Gives the next case a freshly initialised script, so a flag or counter left by this one
        // cannot satisfy its checks.
        script->term();
        script->init(kStage, nullptr);
    }
}

TEST_F(ScriptMedia, AScriptEndedDuringAMovieTakesItOffTheLayer) {
    run("*PLAYMOVIE_0000,param=movie/op.usm,#");
    // Five frames is far short of the movie's second, so it is still playing when the script ends.
    frames(5);
    engine::RefPtr<CriMovieSprite> movie(movieOnLayer());
    ASSERT_NE(movie, nullptr);
    script->term();
    EXPECT_EQ(movie->getParent(), nullptr);
    EXPECT_FALSE(script->isMoviePlaying());
    EXPECT_EQ(script->getMovieCallback(), nullptr);
}

TEST_F(ScriptMedia, AMovieReachedAgainByAJumpPlaysAgain) {
    // The damaged movie ends quickly, so one lap through the label takes two frames. Each lap
    // opens one switch, which makes the number of pending switches the number of times the movie
    // command has finished.
    run("*LABEL_0000,param=top,#*PLAYMOVIE_0000,param=movie/bad.usm,#*SWOPEN_0000,param=1:RUNTIME,#*GOTO_0000,param=top,#");
    frames(2);
    EXPECT_EQ(script->getPendingSwitches().size(), 1u);
    frames(2);
    EXPECT_EQ(script->getPendingSwitches().size(), 2u) << "the movie command started afresh and ended again";
}

TEST_F(ScriptMedia, MovieZeroEndsAtOnce) {
    // BGM_CONTINUE comes last, so its flag being set without another frame shows that none of the
    // three commands before it held the script.
    run("*MOVIE_0000,#*BTL_FADE,#*BTL_CHANGE_BGM,#*BGM_CONTINUE,#");
    EXPECT_TRUE(script->isBgmContinue());
    EXPECT_EQ(movieOnLayer(), nullptr);
}

// ---------------------------------------------------------------- music and sound effects

TEST_F(ScriptMedia, DelayedMusicStartsAfterItsScriptTimeAndTheMenuHoldsIt) {
    // The parameters are sound ID, fade-in seconds and delay seconds.
    run("*BGM_0000,param=12:1.0:0,#");
    EXPECT_EQ(SoundUtils::state().bgmId, 12) << "no delay: in the same frame";
    EXPECT_FLOAT_EQ(SoundUtils::state().fadeIn, 1.0f);

    struct Case {
        const char* what;
        // menuFrom is exclusive and menuTo inclusive: 30 and 90 open the menu for frames 31 to 90.
        // Those 60 frames do not count towards the delay, so 90 becomes 150. With 0 and 0 the menu
        // never opens.
        int menuFrom, menuTo;  // frames with the menu open
        int expected;          // frames of the delay
    };
    const Case cases[] = {{"menu closed", 0, 0, 90}, {"menu open for 1 s", 30, 90, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundUtils::state() = SoundUtils::State();
        run("*BGM_0000,param=12:1.0:1.5,#");
        EXPECT_EQ(SoundUtils::state().bgmId, -1);
        const int started = framesUntilMusic(200, [&](int frame) { script->setMenuOpen(frame > c.menuFrom && frame <= c.menuTo); });
        EXPECT_NEAR(started, c.expected, 1);
        EXPECT_FLOAT_EQ(SoundUtils::state().fadeIn, 1.0f);
        // The search can return while the menu is still open, which would hold the next run's
        // delay.
        script->setMenuOpen(false);
    }
}

TEST_F(ScriptMedia, TheSoundStandInsMusicPlayerFadesInOverTheGivenSeconds) {
    ASSERT_TRUE(tv2test::writeFile(world.resource("tv2_sound.acf"), "TV2ACF 1\n"));
    ASSERT_TRUE(tv2test::writeFile(world.resource("BUILTIN.acb"), "TV2ACB 1\n1,select,200\n2,ok,200\n3,cancel,200\n"));
    ASSERT_TRUE(tv2test::writeFile(world.resource("town.acb"), "TV2ACB 1\n0,town,0,loop\n"));
    // The library is initialised before the player is created on it, and the files are written
    // before either.
    criAtomEx_Initialize(nullptr);
    AdxSoundPlayer::shared()->createPlayer();
    auto* row = new SoundMst();
    row->setSoundID(12);
    row->setSoundFile("town.acb");
    SoundMstList::shared()->addObject(12, row);
    world.step(0);
    run("*BGM_0000,param=12:1.0:1.5,#");
    // 85 frames are about 1.42 s, just short of the 1.5 s delay; the ten that follow bring it to
    // about 1.58 s.
    frames(85);
    EXPECT_EQ(AdxSoundPlayer::shared()->getPlayBgmPath(), "") << "before its delay";
    frames(10);
    EXPECT_EQ(AdxSoundPlayer::shared()->getBgmName(), "town.acb");
    // The fade moves with the world's clock in milliseconds, not with script frames, so it is
    // stepped separately here.
    world.step(500);
    EXPECT_NEAR(criAtomExTween_GetValue(AdxSoundPlayer::shared()->getBgmTween()), 0.5f, 1e-3) << "half of 1000 ms";
    world.step(500);
    EXPECT_FLOAT_EQ(criAtomExTween_GetValue(AdxSoundPlayer::shared()->getBgmTween()), 1.0f);
    // Tells TearDown to shut the sound library down.
    soundStarted = true;
}

TEST_F(ScriptMedia, AStopAlwaysFadesOverThreeSecondsWithOrWithoutADelay) {
    const struct { const char* delay; int frames; } cases[] = {{"0", 0}, {"2", 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        SoundUtils::state() = SoundUtils::State();
        run(std::string("*BGM_0002,param=") + c.delay + ",#");
        if (c.frames > 0) {
            // For the delay of 2 s this stops at frame 118 of 120, where fadeOut must still hold
            // its reset value. Three more frames go one past the due time.
            frames(c.frames - 2);
            EXPECT_FLOAT_EQ(SoundUtils::state().fadeOut, -1.0f) << "not before its delay";
            frames(3);
        }
        EXPECT_FLOAT_EQ(SoundUtils::state().fadeOut, 3.0f);
    }
    SoundUtils::state() = SoundUtils::State();
    // This form takes the fade seconds first and the delay second: 0.5 s is 30 frames, and the
    // 31st leaves room for rounding.
    run("*BGM_0001,param=1.5:0.5,#");
    frames(31);
    EXPECT_FLOAT_EQ(SoundUtils::state().fadeOut, 1.5f);
}

TEST_F(ScriptMedia, ADelayedSoundEffectQueuesOnceAndClearingTheStageCancelsIt) {
    // Due after 30 frames, so nothing is queued at 28 and one request is there at 38.
    run("*SE_0000,param=7:0.5,#");
    frames(28);
    EXPECT_EQ(SoundRequestList::shared()->getCount(), 0u);
    frames(10);
    ASSERT_EQ(SoundRequestList::shared()->getFrameQueue().size(), 1u);
    const SoundRequest& request = *SoundRequestList::shared()->getFrameQueue()[0];
    EXPECT_EQ(request.getSoundID(), 7);
    // The script timer has already used up the delay, so the queue is not asked to wait again.
    EXPECT_EQ(request.getWaitFrame(), 0);
    EXPECT_EQ(request.getSoundType(), SoundRequest::TYPE_SE);
    EXPECT_FALSE(request.isLoop());
    EXPECT_FALSE(request.isBattle());
    frames(60);
    EXPECT_EQ(SoundRequestList::shared()->getCount(), 1u) << "once";
    EXPECT_TRUE(timers("SE_0000").empty()) << "the timer's entry went";

    SoundRequestList::shared()->removeAllObjects();
    // Starts one timer of each kind, then clears the stage before either is due. The 60 frames
    // after that are twice the delay, so a surviving timer would show up.
    run("*SE_0000,param=7:0.5,#*BGM_0000,param=12:1:0.5,#");
    EXPECT_EQ(timers("SE_0000").size() + timers("BGM_0000").size(), 2u);
    run("*CLSCR_0000,#");
    frames(60);
    EXPECT_EQ(SoundRequestList::shared()->getCount(), 0u);
    EXPECT_EQ(SoundUtils::state().bgmId, -1);
}

TEST_F(ScriptMedia, AFrozenDelayLetsNoTimePassButStillCallsItsFunction) {
    engine::RefPtr<engine::Node> target(engine::Node::create());
    std::vector<float> seen;
    bool freeze = false;
    // The callback passes the outer flag on at the end of each step, so a change to freeze takes
    // effect one step late.
    engine::RefPtr<ZeroToOne2> delay(ZeroToOne2::create(1.0f, [&](ZeroToOne2* self, float p) {
        self->setFrozen(freeze);
        seen.push_back(p);
    }));
    ASSERT_NE(delay, nullptr);
    EXPECT_FALSE(delay->isFrozen());
    delay->startWithTarget(target.get());
    delay->step(0.25f);
    freeze = true;
    delay->step(0.25f);  // this step still counts: the flag is read for the next
    delay->step(0.25f);
    delay->step(0.25f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.5f, 0.5f}));
    freeze = false;
    // This step is still frozen and reports 0.5 again, but its callback lifts the freeze. The next
    // two reach 0.75 and 1.0.
    delay->step(0.25f);
    delay->step(0.25f);
    delay->step(0.25f);
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_TRUE(delay->isDone());
    // A negative, NaN or infinite duration is refused with null.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_EQ(ZeroToOne2::create(bad, nullptr), nullptr) << bad;
}

TEST_F(ScriptMedia, DelayTimersAreScriptNodesUnderTheCommandNameAndARunningNumber) {
    // Two delays of the same command run side by side, so their entries need different names to
    // coexist in the registry.
    run("*SE_0000,param=7:0.5,#*SE_0000,param=8:0.5,#");
    const std::vector<std::string> names = timers("SE_0000");
    for (const std::string& name : names) {
        COpeNodeIf* entry = script->getResMng().getCOpeNodeIf(name);
        EXPECT_EQ(entry->getKind(), COpeNodeIf::kKindFade);
        ASSERT_NE(dynamic_cast<WNode*>(entry->getNode()), nullptr);
        EXPECT_EQ(entry->getNode()->getParent(), stage());
        EXPECT_EQ(entry->getNode()->getLocalZOrder(), 0);
        // The bare command name has seven characters.
        EXPECT_GT(name.size(), 7u) << "a number follows the name";
    }
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(names[0], names[1]);
}

// ---------------------------------------------------------------- battle-story fades

TEST_F(ScriptMedia, UnitsEnterUnderTheOpaqueMaskAfterAQuarterSecondAndTheCommandEndsAQuarterLater) {
    run("*BTL_STORY,param=START:PYPOS$a:ENPOS$b,#*BGM_CONTINUE,#");
    engine::Node* mask = entryNode("CWorkBTLSTORY_Fade");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getParent(), LayerManager::getInstance()->get(script->getLayerID(0)));
    EXPECT_EQ(mask->getLocalZOrder(), 600);
    EXPECT_EQ(covered(mask), engine::Size(static_cast<float>(CommonUtils::getScreenWidth()), 640));
    // The anchor is the top centre, so the position checked next, converted to UI coordinates, is
    // the middle of the top edge.
    EXPECT_EQ(mask->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(Coord::CCStoUI(mask->getPosition()), engine::Vec2(320, 0));
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("CWorkBTLSTORY_Fade")->getKind(), COpeNodeIf::kKindFade);
    EXPECT_EQ(mask->getOpacity(), 0);
    int frame = 0;
    while (!script->isBgmContinue() && frame < 100) {
        frames(1);
        ++frame;
    }
    ASSERT_EQ(units->calls.size(), 1u);
    EXPECT_EQ(units->calls[0].what, "ENTRY PYPOS$a ENPOS$b");
    // The units enter when the quarter-second fade-in is over, about one frame after 0.25 s; the
    // tolerance is a frame and a half.
    EXPECT_NEAR(units->calls[0].clock, 0.25 + kScriptFrame, kScriptFrame * 1.5);
    EXPECT_EQ(units->calls[0].maskOpacity, 255) << "while dark";
    // Fifteen frames in and fifteen out make 30, and the following command runs one frame later.
    EXPECT_NEAR(frame, 31, 1) << "a quarter second in, a quarter out";
    EXPECT_EQ(entryNode("CWorkBTLSTORY_Fade"), nullptr);
}

TEST_F(ScriptMedia, SkippedBattleStoriesChangeTheUnitsInTheSameFrame) {
    // The skip word is accepted in either case and as the last parameter at different positions.
    // It is not taken out first: in "START:skipfade" it also fills the player slot, and the absent
    // enemy slot becomes "0". An unknown kind with the skip word changes no units.
    const struct { const char* params; const char* call; } cases[] = {
        {"START:PYPOS$a:ENPOS$b:SKIPFADE", "ENTRY PYPOS$a ENPOS$b"},
        {"START:skipfade", "ENTRY skipfade 0"},
        {"END:0:0:skipfade", "DELETE"},
        {"OTHER:SKIPFADE", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        // The recorded calls belong to the script object, which term and init do not replace, so
        // they are emptied by hand.
        units->calls.clear();
        script->term();
        script->init(kStage, nullptr);
        run(std::string("*BTL_STORY,param=") + c.params + ",#*BGM_CONTINUE,#");
        EXPECT_TRUE(script->isBgmContinue());
        // Must be fatal, because the next line indexes the first call.
        ASSERT_EQ(units->calls.size(), c.call ? 1u : 0u);
        if (c.call) EXPECT_EQ(units->calls[0].what, c.call);
        EXPECT_EQ(entryNode("CWorkBTLSTORY_Fade"), nullptr);
    }
}

TEST_F(ScriptMedia, TheBattleFadeInClearsATallFillAndTheNextCommandWaitsForIt) {
    // STOP sits between the fade and BGM_CONTINUE, so the flag shows when the fade's wait has been
    // released.
    run("*BTL_FADEIN,#*STOP,#*BGM_CONTINUE,#");
    engine::Node* fill = entryNode("fade");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->getParent(), stage());
    EXPECT_EQ(fill->getLocalZOrder(), 600);
    // At 668 this fill is taller than the story mask's 640.
    EXPECT_EQ(covered(fill), engine::Size(static_cast<float>(CommonUtils::getScreenWidth()), 668));
    EXPECT_EQ(Coord::CCStoUI(fill->getPosition()), engine::Vec2(320, 0));
    EXPECT_EQ(fill->getOpacity(), 255);
    EXPECT_GE(script->getMinWait(), 0.25f);
    EXPECT_NE(script->getWaitBits() & CScript::kWaitFade, 0u);
    // Keeps the fill alive after the script lets it go, so its final opacity can be read.
    engine::RefPtr<engine::Node> held(fill);
    int frame = 0;
    while (!script->isBgmContinue() && frame < 100) {
        frames(1);
        ++frame;
    }
    // A quarter second is 15 frames; up to two more are allowed for the wait to end and the next
    // command to run.
    EXPECT_GE(frame, 15);
    EXPECT_LE(frame, 17);
    EXPECT_EQ(held->getOpacity(), 0);

    run("*BTL_FADEOUT,#");
    ASSERT_NE(entryNode("fade"), nullptr);
    EXPECT_EQ(entryNode("fade")->getOpacity(), 0) << "fades to black from clear";
    frames(16);
    EXPECT_EQ(held->getParent(), nullptr);
}

}  // namespace
