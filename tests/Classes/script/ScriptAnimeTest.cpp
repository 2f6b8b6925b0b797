// The particle, sprite-animation and frame-sprite animation commands on a
// running screen's stage layer, over the script archive with a particle
// description and a sprite-animation package; and the talk step of an
// event character. Names from scripts that climb out of the archive or
// name no file make nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "ImageFixtures.h"
#include "RenderTestFixture.h"
#include "ScriptFixtures.h"
#include "ScriptStageFixture.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "base/AutoreleasePool.h"
#include "common/Coord.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FileManager.h"
#include "script/GmAnimes.h"
#include "script/GmNodes.h"
#include "script/LayoutMng.h"
#include "script/Script.h"
#include "texture/SpriteFrameCache.h"
#include "texture/TextureCache.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

namespace {

// Both the name in the archive and the key a player reports for its package, so the two must stay
// the same string.
const char* const kPackage = "ss/story.ssbp";

// The story package: "pause" stops at its "PAUSE" entry (frame 3), "loop"
// restarts at its "loop" label (frame 12), "jump" jumps from frame 2 to
// its label "x" (frame 15), "once" has no label and ends after 5 frames.
ssbptest::Project storyPackage() {
    ssbptest::Project p;
    // One small cell serves all four animations; the tests look at frame numbers, labels and user
    // entries, not at the picture.
    p.cellMap("emblem", "emblem.png").cell("emblem", "a", 0, 0, 8, 8, 0, 0);
    p.anime("pause", 30, 10).user(3, "PAUSE").part("body").key(0, "cell", 0, "emblem/a");
    p.anime("loop", 30, 20).label("loop", 12).part("body").key(0, "cell", 0, "emblem/a");
    p.anime("jump", 30, 20).label("x", 15).user(2, "JMP1:x").part("body").key(0, "cell", 0, "emblem/a");
    p.anime("once", 30, 5).part("body").key(0, "cell", 0, "emblem/a");
    return p;
}

// Supplies the archive that the base fixture packs, and finds the nodes a script has made by the
// names the script gave them.
class ScriptAnimes : public scripttest::ScriptStageFixture {
protected:
    const char* archiveName() const override { return "animes"; }
    std::vector<critest::Entry> archive() override {
        std::vector<critest::Entry> entries = scripttest::archiveEntries(scripttest::allTables());
        const std::string spark = scripttest::fixture("script", "spark.plist");
        const std::string package = ssbptest::write(storyPackage());
        entries.push_back({"effect/spark.plist", spark, "", ""});
        entries.push_back({"effect/spark.png", tv2test::solidPNG(4, 4, engine::Color4B(255, 255, 0, 255)), "", ""});
        entries.push_back({kPackage, package, "", ""});
        // Opened only when a script's names went unchecked.
        entries.push_back({"../outside/spark.plist", spark, "", ""});
        // The same file is packed under this name with and without the leading slash, and the
        // climbing names exist as well. A test that expects nothing from such a name therefore
        // shows that the name was refused, not that the file was missing.
        entries.push_back({"/effect/spark.plist", spark, "", ""});
        entries.push_back({"../outside/story.ssbp", package, "", ""});
        return entries;
    }
    // Script frames; the sprite-animation list steps with them, as the
    // scene framework steps it.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // One call is a sixtieth of a second, so 30 calls make half a second. The script goes
            // before the players: a command it runs reaches a player ahead of that frame's step,
            // while a change made by the step is seen by the script one frame later.
            script->ExcCmd(kScriptFrame);
            SSAnimeList::shared()->update(kScriptFrame);
        }
    }
    // Null when the name is not registered, which the tests use to tell that a node was deleted.
    engine::Node* node(const std::string& name) const {
        COpeNodeIf* entry = script->getResMng().getCOpeNodeIf(name);
        return entry ? entry->getNode() : nullptr;
    }
    // The first cast checks the wrapper and the second the player inside it. A cast of null gives
    // null, so an unknown name and a node of another kind both end as null.
    SSAnimeUd* player(const std::string& name) const {
        auto* wrapper = dynamic_cast<CGmSSAnime*>(node(name));
        return wrapper ? dynamic_cast<SSAnimeUd*>(wrapper->getPlayer()) : nullptr;
    }
    EdgeAnime* edge(const std::string& name) const {
        auto* wrapper = dynamic_cast<CGmEdgeAnime*>(node(name));
        return wrapper ? wrapper->getAnime() : nullptr;
    }
};

// ---------------------------------------------------------------- particles

TEST_F(ScriptAnimes, AParticleEmitterStandsInItsWrapperUntilItsEmissionEnds) {
    // After the path come the order, x, y and the scale. The order 5 comes out as local z order
    // 405 on the stage.
    run("*PTCL_0000,param=fire:effect/spark.plist:5:100:200:2,#");
    auto* wrapper = dynamic_cast<CGmParticleAnime*>(node("fire"));
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("fire")->getKind(), COpeNodeIf::kKindAnime);
    EXPECT_EQ(wrapper->getParent(), stage());
    EXPECT_EQ(wrapper->getLocalZOrder(), 405);
    EXPECT_EQ(wrapper->getPositionUI(), engine::Vec2(100, 200));
    EXPECT_EQ(wrapper->getContentSize(), engine::Size(64, 64));
    ASSERT_EQ(wrapper->getChildrenCount(), 1u);
    auto* system = dynamic_cast<ParticleAnime2*>(wrapper->getChildren().at(0));
    ASSERT_NE(system, nullptr);
    // This flag is what empties the wrapper further down: the system removes itself when it has
    // finished, and the wrapper stays.
    EXPECT_TRUE(system->isAutoRemoveOnFinish());
    EXPECT_FLOAT_EQ(system->getScale(), 2.0f);
    // On another scheduler the particles would not step with the script's frames, and frames()
    // could not drive them.
    EXPECT_EQ(system->getScheduler(), script->getScheduler()) << "on the script's clock";
    ASSERT_NE(system->getTexture(), nullptr);
    // The 4 x 4 size is that of the spark.png packed next to the description, which shows where
    // the picture came from.
    EXPECT_EQ(system->getTexture()->getContentSize(), engine::Size(4, 4)) << "the picture beside the file";
    frames(2);
    EXPECT_TRUE(system->isStepped());
    frames(40);
    EXPECT_EQ(wrapper->getChildrenCount(), 0u) << "the finished system left";
    EXPECT_EQ(node("fire"), wrapper) << "the empty wrapper stays registered";
}

TEST_F(ScriptAnimes, AParticleFileMissingOrOutsideTheArchiveMakesNothing) {
    // One name without a file, and two whose files are in the archive but whose paths climb out or
    // start at the root.
    for (const char* path : {"effect/none.plist", "../outside/spark.plist", "/effect/spark.plist"}) {
        frames(1);  // the stage's control node goes on first
        const size_t before = stage()->getChildrenCount();
        // The move asks for 0.5 s, so a minimum wait of 0 afterwards shows that it had no emitter
        // to work on.
        run(std::string("*PTCL_0000,param=fire:") + path + ":0:0:0:1,#*PTCL_0001,param=fire:50:60:0.5,#");
        EXPECT_EQ(script->getResMng().getCOpeNodeIf("fire"), nullptr) << path;
        EXPECT_EQ(stage()->getChildrenCount(), before) << path;
        EXPECT_EQ(script->getMinWait(), 0.0f) << "the move finds nothing: " << path;
    }
}

TEST_F(ScriptAnimes, AnEmitterMovesOverItsSecondsAndItsEntryIsDeleted) {
    run("*PTCL_0000,param=fire:effect/spark.plist:0:0:0:1,#*PTCL_0001,param=fire:50:60:0.5,#");
    EXPECT_FLOAT_EQ(script->getMinWait(), 0.5f);
    // 40 frames are about 0.67 s, enough for the 0.5 s move to finish.
    frames(40);
    // The node stores its position with y counted upwards, so it is converted before it is
    // compared with the script's numbers.
    EXPECT_EQ(Coord::CCStoUI(node("fire")->getPosition()), engine::Vec2(50, 60));
    run("*PTCL_0002,param=fire,#");
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("fire"), nullptr);
}

// ---------------------------------------------------------------- sprite animations

TEST_F(ScriptAnimes, AMissingOrOutsidePackagePlaysNothing) {
    for (const char* path : {"ss/none.ssbp", "../outside/story.ssbp"}) {
        frames(1);  // the stage's control node goes on first
        // The list is shared by the whole program, so the test compares with the count taken
        // before instead of a fixed number.
        const size_t players = SSAnimeList::shared()->getSize();
        const size_t before = stage()->getChildrenCount();
        run(std::string("*SS5_0000,param=a:") + path + ":0:once:0:0:0:1,#");
        EXPECT_EQ(script->getResMng().getCOpeNodeIf("a"), nullptr) << path;
        EXPECT_EQ(SSAnimeList::shared()->getSize(), players) << path;
        EXPECT_EQ(stage()->getChildrenCount(), before) << path;
        // The path must not stay behind as a key in the resource manager, where a later load could
        // take it for a loaded package.
        EXPECT_FALSE(ss::ResourceManager::getInstance()->isDataKeyExists(path)) << path;
    }
}

TEST_F(ScriptAnimes, TwoAnimationsOfOnePackageLoadItOnce) {
    const size_t before = SSAnimeList::shared()->getResourceCount();
    // The first command gives a colour and a scale after its usual fields and the second stops
    // before them, so the last two fields are optional.
    run(std::string("*SS5_0000,param=a:") + kPackage + ":0:loop:5:10:20:1:255&0&0:2,#*SS5_0000,param=b:" + kPackage +
        ":0:loop:0:0:0:1,#");
    // Two players but one more resource: the second command finds the package under its key and
    // shares it.
    EXPECT_EQ(SSAnimeList::shared()->getResourceCount(), before + 1);
    ASSERT_NE(player("a"), nullptr);
    ASSERT_NE(player("b"), nullptr);
    SSAnimeUd* a = player("a");
    EXPECT_EQ(a->getUdKey(), kPackage);
    EXPECT_EQ(a->getUdAnimeName(), "loop");
    EXPECT_TRUE(a->getEndLoopFlg());
    EXPECT_TRUE(a->getJumpFlg());
    EXPECT_TRUE(a->getPauseTagFlg());
    EXPECT_EQ(a->getColor().g, 0);
    EXPECT_FLOAT_EQ(a->getScale(), 2.0f);
    EXPECT_EQ(node("a")->getParent(), stage());
    EXPECT_EQ(node("a")->getLocalZOrder(), 405);
    EXPECT_EQ(static_cast<WNode*>(node("a"))->getPositionUI(), engine::Vec2(10, 20));
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("a")->getKind(), COpeNodeIf::kKindAnime);
}

TEST_F(ScriptAnimes, AWaitHoldsUntilThePauseEntryAndAResumeLetsTheAnimationEnd) {
    run(std::string("*SS5_0000,param=a:") + kPackage +
        ":0:pause:0:0:0:1,#*SS5_0002,param=a,#*SS5_0003,param=a:RESUME,#");
    SSAnimeUd* a = player("a");
    ASSERT_NE(a, nullptr);
    // The counter stands at 1, the index of the wait, so the resume behind it has not run yet.
    EXPECT_EQ(script->getProgramCounter(), 1) << "held on the wait";
    int held = 0;
    // The limit of 60 frames makes a player that never pauses fail the next assertion instead of
    // hanging the test.
    while (!a->isPausing() && held < 60) {
        frames(1);
        ++held;
    }
    ASSERT_TRUE(a->isPausing()) << "the \"PAUSE\" entry is reached";
    EXPECT_EQ(script->getProgramCounter(), 1);
    // The player paused in its own step, after the script had already run in that frame, so the
    // wait notices it on the next one. The resume then runs in the same frame.
    frames(1);
    EXPECT_TRUE(script->isEnd()) << "the wait ended and the resume ran";
    EXPECT_FALSE(a->isPausing());
    // About 7 animation frames are left at 30 a second, some 14 script frames, so 60 is ample. The
    // wrapper goes when the animation ends, and the plain pointer must not be used after this.
    frames(60);
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("a"), nullptr) << "ended and deleted itself";
    run("*SS5_0002,param=a,#");
    EXPECT_TRUE(script->isEnd()) << "a wait on an ended animation ends at once";
}

TEST_F(ScriptAnimes, ALoopLabelRestartsTheAnimationUntilEndLoopIsSwitchedOff) {
    run(std::string("*SS5_0000,param=a:") + kPackage + ":0:loop:0:0:0:1,#");
    SSAnimeUd* a = player("a");
    ASSERT_NE(a, nullptr);
    // 2.5 s are 75 animation frames: the first run takes 20 and each later one, from frame 12 to
    // 20, takes 8. That gives room for several ends, of which at least two are asked for.
    frames(150);  // several runs of the 20-frame animation at 30 fps
    EXPECT_GE(a->getEndLoopCount(), 2);
    EXPECT_EQ(player("a"), a) << "never deletes its entry";
    // Once the first run is over the frame number cannot fall below 12, so a smaller one would
    // mean a restart from the beginning.
    EXPECT_GE(a->getFrameNo(), 12) << "restarts at the label";
    run("*SS5_0004,param=a:END_LOOP:OFF,#");
    EXPECT_FALSE(a->getEndLoopFlg());
    // 60 script frames are 30 animation frames, more than one pass from the label to the end.
    frames(60);
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("a"), nullptr) << "the next end deletes it";
}

TEST_F(ScriptAnimes, SwitchesAndPausesReachOnlyAScriptedPlayer) {
    run(std::string("*SS5_0000,param=a:") + kPackage + ":0:jump:0:0:0:1,#");
    SSAnimeUd* a = player("a");
    ASSERT_NE(a, nullptr);
    // Eight script frames are four animation frames: past the jump entry at frame 2, yet short of
    // the end at frame 20, so the player is still there for the commands below.
    frames(8);
    EXPECT_EQ(a->getJumpCount(), 1) << "\"JMP1:x\" jumps to its label";
    // PAUSE appears in two roles. In SS5_0004 it switches whether the "PAUSE" entry is obeyed, and
    // "no" turns that off; in SS5_0003 it pauses the player straight away.
    run("*SS5_0004,param=a:JMP1:ON,#*SS5_0004,param=a:PAUSE:no,#*SS5_0003,param=a:PAUSE,#");
    EXPECT_TRUE(a->getJumpFlg());
    EXPECT_FALSE(a->getPauseTagFlg());
    EXPECT_TRUE(a->isPausing());
    // Another node under a name: nothing happens, the wait ends.
    run("*MSKS_0001,param=m:0:0:10:10,#*SS5_0003,param=m:PAUSE,#*SS5_0004,param=m:JMP1:ON,#*SS5_0002,param=m,#");
    // Reaching the end shows that the wait did not hold on a node that has no player.
    EXPECT_TRUE(script->isEnd());
}

TEST_F(ScriptAnimes, APlayerThatOutlivesItsScriptEndsWithoutReachingIt) {
    run(std::string("*SS5_0000,param=a:") + kPackage + ":0:once:0:0:0:1,#");
    // Holds a reference of its own, so the player can still be read after its script and wrapper
    // have gone.
    engine::RefPtr<SSAnimeUd> a(player("a"));
    ASSERT_NE(a.get(), nullptr);
    SSAnimeList::shared()->update(kScriptFrame);
    // The script goes first; the list steps on before the pool lets the wrapper go.
    script.reset();
    // Runs the 5-frame animation to its end. What the player does on ending must not reach back to
    // the script, which has been destroyed by now.
    for (int i = 0; i < 60; ++i) SSAnimeList::shared()->update(kScriptFrame);
    EXPECT_FALSE(a->isPlaying());
    // Gives the fixture a script again, as it had before the reset.
    script = std::make_unique<CScript>();
}

// ---------------------------------------------------------------- frame-sprite animations

TEST_F(ScriptAnimes, AFrameSpriteAnimationIsMadeHiddenAndShowsWithANamedAnimation) {
    run("*EDGE_0000,param=box:5:2,#");
    auto* wrapper = dynamic_cast<CGmEdgeAnime*>(node("box"));
    ASSERT_NE(wrapper, nullptr);
    EdgeAnime* anime = wrapper->getAnime();
    ASSERT_NE(anime, nullptr);
    EXPECT_EQ(wrapper->getParent(), stage());
    EXPECT_EQ(wrapper->getLocalZOrder(), 405);
    EXPECT_EQ(wrapper->getContentSize(), engine::Size(64, 64));
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("box")->getKind(), COpeNodeIf::kKindAnime);
    EXPECT_FLOAT_EQ(anime->getAnimeScaleX(), 2.0f);
    // Lets some steps pass first, since a hidden animation must also stay hidden while it is being
    // stepped.
    frames(5);
    // Looks at the sprites themselves, because the animation's own flag could say hidden while a
    // sprite still draws.
    auto anyVisible = [anime] {
        for (GameSprite* sprite : anime->getShownSprites())
            if (sprite->isVisible()) return true;
        return false;
    };
    EXPECT_FALSE(anime->getIsVisible());
    EXPECT_FALSE(anyVisible()) << "EDGE_0000 alone shows nothing";
    run("*EDGE_0002,param=box:wait,#");
    frames(2);
    EXPECT_TRUE(anime->getIsVisible());
    // The script names a sequence by a word and the layout turns it into a number: "wait" gives 3
    // and "open" gives 7.
    EXPECT_EQ(anime->getActiveAnimeID(), 3);
    EXPECT_TRUE(anyVisible()) << "EDGE_0002 makes it appear";
    run("*EDGE_0001,param=box:open:30:40,#");
    EXPECT_EQ(anime->getActiveAnimeID(), 7);
    EXPECT_EQ(anime->getPositionUI(), engine::Vec2(30, 40));
    // The wrapper must move together with its animation, so both positions are checked.
    EXPECT_EQ(wrapper->getPositionUI(), engine::Vec2(30, 40));
    // EDGE_0004 hides the animation and leaves it registered; EDGE_0005 below is what removes the
    // entry.
    run("*EDGE_0004,param=box,#");
    EXPECT_FALSE(anime->getIsVisible());
    run("*EDGE_0005,param=box,#");
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("box"), nullptr);
}

TEST_F(ScriptAnimes, MovesTakeWholeSeconds) {
    struct Case {
        const char* seconds;
        int framesToArrive;
        float minWait;
    };
    // The seconds lose their fraction: 1.5 becomes 1, a move of 60 frames and a wait of 1.0, and
    // 0.5 becomes 0, which puts the animation at its target at once with no wait.
    const std::vector<Case> cases = {{"1.5", 60, 1.0f}, {"0.5", 1, 0.0f}};
    for (const Case& c : cases) {
        run(std::string("*EDGE_0000,param=box:0:1,#*EDGE_0003,param=box:100:200:") + c.seconds + ",#");
        EdgeAnime* anime = edge("box");
        ASSERT_NE(anime, nullptr);
        EXPECT_FLOAT_EQ(script->getMinWait(), c.minWait) << c.seconds;
            if (c.framesToArrive > 2) {
            // 29 frames are just under half of the move, so x should be near 48, well short of 99.
            // The instant case has no half way and skips this.
            frames(c.framesToArrive / 2 - 1);
            EXPECT_LT(anime->getPositionUI().x, 99.0f) << "still on its way: " << c.seconds;
        }
        frames(c.framesToArrive + 1);
        EXPECT_NEAR(anime->getPositionUI().x, 100.0f, 0.01f) << c.seconds;
        EXPECT_NEAR(anime->getPositionUI().y, 200.0f, 0.01f) << c.seconds;
        // Frees the name, so the next case starts from a new animation at the origin.
        run("*EDGE_0005,param=box,#");
    }
}

TEST_F(ScriptAnimes, AJumpOfTwoSecondsMakesTwoJumps) {
    // The fields are the target (100, 300), the height 80, a 0 and the 2 seconds. Each jump takes
    // one second, so the tops fall on frames 30 and 90 and the landings on 60 and 120.
    run("*EDGE_0000,param=box:0:1,#*EDGE_0006,param=box:100:300:80:0:2,#");
    EdgeAnime* anime = edge("box");
    ASSERT_NE(anime, nullptr);
    EXPECT_FLOAT_EQ(script->getMinWait(), 2.0f);
    // On the line from (0, 0) to (100, 300) between the jumps, 80 above it at their tops.
    const struct {
        int frame;
        float above;
    } samples[] = {{30, 80.0f}, {60, 0.0f}, {90, 80.0f}, {120, 0.0f}};
    // The move starts on the next frame and the animation copies it a frame later.
    int at = -1;
    for (const auto& s : samples) {
        // The first batch is 30 + 1 = 31 frames, the extra one making up for the late start; each
        // later batch is 30.
        frames(s.frame - at);
        at = s.frame;
        const float t = s.frame / 120.0f;
        EXPECT_NEAR(anime->getPositionUI().x, 100.0f * t, 2.0f) << s.frame;
        // UI y grows downwards, so a point above the line has the smaller y. At frame 30 the line
        // is at 300 * 0.25 = 75 and the animation at 75 - 80 = -5, which gives 80 above.
        EXPECT_NEAR(300.0f * t - anime->getPositionUI().y, s.above, 3.0f) << s.frame;
    }
}

TEST_F(ScriptAnimes, MovesAndJumpsLeaveANodeOfAnotherKindAlone) {
    run("*MSKS_0001,param=m:0:0:10:10,#");
    engine::Node* mask = node("m");
    // Confirms that the name belongs to a node of another kind; without this the checks below
    // could pass because there was no node at all.
    ASSERT_NE(dynamic_cast<CGmFocusMask*>(mask), nullptr);
    const size_t children = mask->getChildrenCount();
    run("*EDGE_0006,param=m:100:300:80:0:2,#*EDGE_0003,param=m:5:5:1,#*EDGE_0002,param=m:wait,#");
    EXPECT_EQ(mask->getChildrenCount(), children);
    EXPECT_EQ(script->getMinWait(), 0.0f);
    // The script also runs through: a command that finds the wrong kind of node does not hold it.
    EXPECT_TRUE(script->isEnd());
}

TEST_F(ScriptAnimes, AWrapperStepsItsAnimationOnceAFrameAndOnceMoreForEachFurtherSixtieth) {
    // The "wait" sequence's delays 2, 0, 3 tell the steps apart: after 1, 2
    // and 3 steps it stands at frame 0, 1 and 2.
    struct Case {
        float dt;
        int frameIndex;
    };
    // 0.03 s is less than two sixtieths and still gives a single step; the two longer times must
    // carry the sequence further within one call.
    const std::vector<Case> cases = {{1.0f / 60.0f, 0}, {0.03f, 0}, {0.05f, 1}, {0.07f, 2}};
    run("*EDGE_0000,param=box:0:1,#*EDGE_0002,param=box:wait,#");
    auto* wrapper = dynamic_cast<CGmEdgeAnime*>(node("box"));
    ASSERT_NE(wrapper, nullptr);
    EdgeAnime* anime = wrapper->getAnime();
    for (const Case& c : cases) {
        // Starts the sequence over for each case, so that the steps are counted from its first
        // frame.
        anime->setActiveAnimeID(3, true);
        // Called directly and not through frames(), so the wrapper gets exactly this time and
        // nothing else steps it in between.
        wrapper->update(c.dt);
        EXPECT_EQ(anime->getFrameIndex(), c.frameIndex) << c.dt;
    }
}

// ---------------------------------------------------------------- the talk step

class ScriptTalkStep : public ScriptAnimes {
protected:
    void SetUp() override {
        ScriptAnimes::SetUp();
        if (IsSkipped()) return;
        // The tests below call the script's methods themselves, so the script that runs here holds
        // no more than a label.
        run("*LABEL_0000,param=top,#");
        std::shared_ptr<CEdgeAnmLayout> layout = script->getResMng().GetLayoutEdgeAnm("box");
        ASSERT_NE(layout, nullptr);
        anime = layout->mkEdgeAnime(kStage, 0);
        ASSERT_NE(anime, nullptr);
        anime->setPositionUI(engine::Vec2(100, 200));
        info = std::make_shared<CScriptEvtEdgeAnimeInf>();
        info->setKey(1);
        // The step goes 50 along this direction, so a unit at x 100 facing (-1, 0) moves to x 50.
        info->setDirection(engine::Vec2(-1, 0));
        info->addAnime(anime);
        // The key 1 in the players' table is the number that "PY$1" asks for.
        script->getUnitMng().getPlayers()[1] = info;
    }
    // Lets go of the fixture's share of the unit before the base class takes the script and the
    // stage down.
    void TearDown() override {
        info.reset();
        ScriptAnimes::TearDown();
    }
    EdgeAnime* anime = nullptr;
    std::shared_ptr<CScriptEvtEdgeAnimeInf> info;
};

TEST_F(ScriptTalkStep, TheUnitStepsForwardHoldsWhileAMessageShowsAndStepsBack) {
    // The message has to be there before the step starts, since it is what keeps the unit forward.
    script->getMsgMng(3).add("hello");
    script->EvtEdgeTK00("PY$1");
    EXPECT_TRUE(info->isStarted());
    EXPECT_EQ(info->getStepCount(), 1u);
    frames(8);  // past 0.125 s
    EXPECT_EQ(anime->getPositionUI(), engine::Vec2(50, 200)) << "50 forward";
    script->EvtEdgeTK00("PY$1");
    EXPECT_EQ(info->getStepCount(), 1u) << "a second start while it runs does nothing";
    // 2.5 s pass two of the once-a-second checks, so the unit is seen to stay after a check and
    // not just before the first.
    frames(150);
    EXPECT_EQ(anime->getPositionUI(), engine::Vec2(50, 200)) << "held while the message shows";
    script->getMsgMng(3).Release(-1);
    // The unit arrives near frame 8, so its checks fall near frames 68, 128 and 188. The message
    // went at 158: at 178 the unit still stands forward, and by 208 it has passed the check and
    // made the 8-frame way back.
    frames(20);
    EXPECT_EQ(anime->getPositionUI(), engine::Vec2(50, 200)) << "the message is checked once a second";
    frames(30);
    EXPECT_EQ(anime->getPositionUI(), engine::Vec2(100, 200)) << "back at the start";
    // The mark that a step is running is cleared shortly after the unit is back, so it gets two
    // more frames.
    frames(2);
    EXPECT_FALSE(info->isStarted());
}

TEST_F(ScriptTalkStep, TheTablesAreChosenByTheirWordAndAGoneUnitEndsItsStep) {
    script->EvtEdgeTK00("EN$1");
    EXPECT_FALSE(info->isStarted()) << "other units: none has number 1";
    script->EvtEdgeTK00("PY");
    EXPECT_FALSE(info->isStarted()) << "no number";
    script->EvtEdgeTK00("PY$1");
    EXPECT_TRUE(info->isStarted());
    frames(3);
    // Takes the animation away while the step is still moving it. The step must notice this and
    // end instead of going on with an animation its unit no longer has.
    info->clearAnimes();
    frames(2);
    EXPECT_EQ(info->getStepCount(), 0u) << "the step left its unit's list";
    // Drops the table's share of the unit; the fixture still holds its own until TearDown.
    script->getUnitMng().clear();
    EXPECT_TRUE(script->getUnitMng().getPlayers().empty());
}

}  // namespace
