/*
 * Feeds short command texts to a script interpreter, steps it frame by frame with chosen time
 * steps, and compares the labels that ran in each frame with the expected ones. A subclass of the
 * interpreter records each label as it executes, and the fixture loads a text, runs one frame and
 * hands back that frame's records. Taps, speed, the mini-game maker and the switch query are set
 * from outside between frames. Several settings and lists are static or shared between scripts, so
 * the fixture and some tests reset them, and a second case in one test usually begins with a new
 * init.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <memory>

#include <set>

#include "GameWorld.h"
#include "base/Log.h"
#include "base/AutoreleasePool.h"
#include "core/Node.h"
#include "core/Scheduler.h"
#include "master/ScenarioMstList.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/UserState.h"
#include "player/UserMissionInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/BaseRequest.h"
#include "scene/MiniGameBaseScene.h"
#include "lib/cri/SoundUtils.h"
#include "script/Script.h"
#include "ui/StringLabel.h"
#include "rules/TutorialManager.h"

namespace {

// A scenario row with its first script only.
void addScenario(int id, const std::string& script) {
    auto* row = new ScenarioMst();
    row->setScenarioID(id);
    row->setScriptFileName(script);
    ScenarioMstList::shared()->addObject(id, row);
}

// A script whose LABEL_0000 lines (and the named commands) record that they
// ran, so a test sees which commands ran in which frame.
class RecordingScript : public CScript {
public:
    std::vector<std::string> ran;
    // The label's name is parameter 0 of the command text. It is recorded before the base handler
    // runs, and a label counts whether it was reached by a jump or by falling through from the
    // command above.
    int ScriptCMD_LABEL_0000(CScriptCmd* cmd, CMD_RESULT* result) override {
        ran.push_back(paramAt(getParams(cmd->text), 0));
        return CScript::ScriptCMD_LABEL_0000(cmd, result);
    }
    // Copies the records and empties the list, so each call returns just what ran since the
    // previous one.
    std::vector<std::string> take() { auto out = ran; ran.clear(); return out; }
};

struct ScriptRun : tv2test::GameTestFixture {
    // Ended before the frame's end below: what its actions held goes to the pool.
    std::unique_ptr<RecordingScript> held = std::make_unique<RecordingScript>();
    // Bound to the object that held owns, so held must stay declared first. After held.reset() in
    // TearDown this reference must not be used.
    RecordingScript& script = *held;
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // Autofeed, the maker and the switch query are static and outlive a single script, so they
        // are put back to neutral before init and again in TearDown.
        CScript::Autofeed(false);
        MiniGameBaseScene::setMaker(nullptr);
        CScript::setSwitchQuery(nullptr);
        script.init(46, nullptr);
    }
    void TearDown() override {
        // The order matters: the script is ended, then destroyed, and the pool is cleared after
        // that, so objects the script let go of are released before the base fixture is torn down.
        script.term();
        held.reset();
        engine::AutoreleasePool::getInstance()->clear();  // the frame's end
        MiniGameBaseScene::setMaker(nullptr);
        CScript::setSwitchQuery(nullptr);
        CScript::Autofeed(false);
        tv2test::GameTestFixture::TearDown();
    }
    // Adds to the command list instead of replacing it. Two loads without an init between them
    // form one script, and a test that needs a fresh list calls init first.
    void load(const std::string& text) {
        script.clearWaits();
        script.makeCmdList(text);
    }
    // dt is real time in seconds; the script clock advances by dt times the speed factor. The
    // default is one frame at 60 per second.
    std::vector<std::string> frame(float dt = 1.0f / 60.0f) {
        script.ExcCmd(dt);
        return script.take();
    }
    using V = std::vector<std::string>;
};

}  // namespace

TEST_F(ScriptRun, MessageWaitLetsTheFrameFinishThenHoldsUntilATap) {
    load("*LABEL_0000,param=a,#*MSGWAIT,#*LABEL_0000,param=b,#*STOP,#*LABEL_0000,param=c,#");
    // MSGWAIT does not cut the frame short, so b still runs in it. The frame ends at STOP, and c
    // stays held through the 120 untouched frames, about two seconds.
    EXPECT_EQ(frame(), (V{"a", "b"}));
    for (int i = 0; i < 120; ++i) EXPECT_EQ(frame(), V{});
    script.SetTouch();
    EXPECT_EQ(frame(), (V{"c"}));
    EXPECT_TRUE(script.isEnd());
}

TEST_F(ScriptRun, TapWhileTypingCompletesTheTextAndTheNextTapClearsTheWait) {
    load("*MSYN_0000,#*LABEL_0000,param=after,#");
    // Ten letters at 0.05 s each take 0.5 s to type, so after one frame of 0.01 s the text is
    // still far from complete when the first tap comes.
    script.getMsgMng(0).add("0123456789");
    EXPECT_EQ(frame(0.01f), V{});
    script.SetTouch();
    EXPECT_EQ(frame(0.01f), V{});
    EXPECT_TRUE(script.getMsgMng(0).isFinish());
    // An untouched frame between the taps shows that the first tap was used up completing the text
    // and does not also release the wait.
    EXPECT_EQ(frame(), V{});
    script.SetTouch();
    EXPECT_EQ(frame(), (V{"after"}));
}

TEST_F(ScriptRun, ATapWhileAnyManagerTypesShowsEveryManagersWholeTextAndHoldsTheWait) {
    load("*MSYN_0000,#*LABEL_0000,param=after,#");
    const int managers[] = {0, 3, 10};
    // Mixes a colour tag, a three-byte UTF-8 character and a pause tag, so completing the text has
    // to handle tags and multi-byte characters; the tags must not appear in the shown string.
    for (int i : managers) script.getMsgMng(i).add("<color=ff0000>abc</color>\xE3\x81\x82<wait=50>defgh");
    EXPECT_EQ(frame(), V{});
    EXPECT_FALSE(script.getMsgMngs().isFinishDisp());
    script.SetTouch();
    EXPECT_EQ(frame(), V{});
    EXPECT_TRUE(script.getMsgMngs().isFinishDisp());
    for (int i : managers) {
        std::string shown;
        // A message is split into runs, and the shown text is put together from the first label of
        // each run. Runs that have no label add nothing.
        for (const auto& run : script.getMsgMng(i).getMessage(0)->getRuns())
            if (!run->getLabels().empty()) shown += run->getLabels()[0]->getString();
        // The literal is split after \x82 because a hex escape takes in as many hex digits as
        // follow, and the d, e and f of defgh would be read as part of it.
        EXPECT_EQ(shown, "abc\xE3\x81\x82" "defgh") << i;
        // Made in the frame, in the script's face.
        EXPECT_EQ(script.getMsgMng(i).getMessage(0)->getRuns()[1]->getLabels()[0]->getSystemFontName(),
                  "HiraKakuProN-W6");
    }
    EXPECT_EQ(frame(), V{});
    script.SetTouch();
    EXPECT_EQ(frame(), (V{"after"}));
}

TEST_F(ScriptRun, DisplayWaitEndsOnlyWhenEveryManagerIsFinished) {
    load("*CSYN_0001,#*LABEL_0000,param=after,#");
    script.getMsgMng(0).add("ab");
    script.getMsgMng(5).add("abcdef");
    // Starts at 1 because the frame that finally returns a record ends the loop without being
    // counted in it. The cap of 100 turns a wait that does not end into a failed check instead of
    // an endless loop.
    int frames = 1;
    while (frame().empty() && frames < 100) ++frames;
    EXPECT_TRUE(script.getMsgMngs().isFinishDisp());
    // The longer text decides: six letters at 0.05 s each.
    EXPECT_GE(frames * (1.0f / 60.0f), 0.3f - 1e-3f);
    EXPECT_LT(frames, 100);
}

TEST_F(ScriptRun, FeedArrowShowsWhileWaitingForATapWhenNotHidden) {
    load("*MSYN_0000,#*LABEL_0000,param=after,#");
    // No text is added here, so the wait has nothing left to type and is waiting for a tap, which
    // is when the arrow is due.
    script.setArrowHidden(false);
    frame();
    frame();
    EXPECT_TRUE(script.getFeedArrow()->isVisible());
}

TEST_F(ScriptRun, AutomaticFeedClearsAMessageWaitHalfASecondAfterTheTextIsComplete) {
    // Two settings lead to the same automatic feed: the autofeed switch at normal speed, and speed
    // 2 with the switch off.
    for (int mode = 0; mode < 2; ++mode) {
        SCOPED_TRACE(mode == 0 ? "autofeed" : "speed 2");
        if (mode == 0) CScript::Autofeed(true);
        else { CScript::Autofeed(false); script.setSpeed(2.0f); }
        script.init(46, nullptr);
        script.setArrowHidden(false);
        script.resetAutofeedTimer();
        load("*MSYN_0000,#*LABEL_0000,param=after,#");
        script.getMsgMng(0).add("ab");  // complete after 0.1 s of script time
        // Dividing by the speed keeps the script time per frame equal in both modes: at speed 2 a
        // real step of 0.025 s still gives 0.05 s.
        const float dt = 0.05f / script.getSpeed();  // 0.05 s of script time a frame
        double completeAt = -1.0;
        bool ran = false;
        for (int i = 0; i < 100 && !ran; ++i) {
            ran = !frame(dt).empty();
            // Taken once, after the first frame that leaves the text complete, so the half second
            // is measured from there in script time.
            if (completeAt < 0 && script.getMsgMng(0).isFinish()) completeAt = script.getClock();
            // The arrow was allowed above, yet it must stay invisible throughout, as no tap is
            // being asked for.
            EXPECT_FALSE(script.getFeedArrow()->isVisible());
        }
        ASSERT_TRUE(ran);
        double waited = script.getClock() - completeAt;
        // The wait can overshoot by at most one frame, 0.05 s of script time, because its end is
        // noticed at a frame boundary. The small extra tolerance covers rounding.
        EXPECT_GE(waited, 0.5 - 1e-4);
        EXPECT_LE(waited, 0.5 + 0.05 + 1e-4);
        script.setSpeed(1.0f);
    }
}

TEST_F(ScriptRun, WaitRunsTheNextCommandInTheFirstFrameAfterItsScaledTime) {
    for (float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        script.init(46, nullptr);
        script.setSpeed(speed);
        load("*WAIT_0000,param=1.5,#*LABEL_0000,param=after,#");
        const float dt = 0.1f;
        EXPECT_EQ(frame(dt), V{});  // the wait starts and stops this frame
        // Read after the frame that started the wait, so that frame's own time does not count
        // toward the 1.5 s.
        double start = script.getClock();
        int frames = 0;
        while (frame(dt).empty() && frames < 100) ++frames;
        // The frame that runs the next command is the first to begin once
        // 1.5 s of script time have passed.
        double begin = script.getClock() - start - dt * speed;
        // At speed 2 a frame covers 0.2 s of script time. The next command runs in the frame that
        // begins at 1.6 s, and the frame before it began at 1.4 s, still inside the wait.
        EXPECT_GE(begin, 1.5 - 1e-3);
        EXPECT_LT(begin - dt * speed, 1.5);
        EXPECT_EQ(script.getWaitTimer(), 0.0f);
    }
    script.setSpeed(1.0f);
}

TEST_F(ScriptRun, StopHoldsForTheMinimumWait) {
    load("*STOP,#*LABEL_0000,param=after,#");
    // Raised after load, because load begins by calling clearWaits. No tap is given, so the STOP
    // has to end by itself once 0.6 s of script time has passed.
    script.raiseMinWait(0.6f);
    double start = script.getClock();
    while (frame(0.1f).empty()) {}
    EXPECT_GE(script.getClock() - start, 0.6 - 1e-3);
}

TEST_F(ScriptRun, GotoTakesTheEarliestLabelAndAMissingLabelAdvances) {
    // Commands are numbered from 0. NOPE is not found, so command 0 goes on to command 1, which
    // jumps to the first L at 3 and passes over the label at 2. Execution then falls through to
    // the second L at 4, which gives two records.
    load("*GOTO_0000,param=NOPE,#*GOTO_0000,param=L,#*LABEL_0000,param=skipped,#*LABEL_0000,param=L,#"
         "*LABEL_0000,param=L,#");
    EXPECT_EQ(frame(), (V{"L", "L"}));
    EXPECT_EQ(script.LabelSearch("L"), 3);
}

TEST_F(ScriptRun, LabelsAreTakenWhenTheScriptIsReadAndForgottenWithIt) {
    load("*LABEL_0000,param=A,#*GOTO_0000,param=B,#");
    load("*LABEL_0000,param=B,#*LABEL_0000,param=A,#");  // read on after the first text
    // The joined list is label A at 0, the jump at 1, label B at 2 and the second A at 3. The
    // earlier A keeps the name, and the jump at 1 reaches a label that was read after it.
    EXPECT_EQ(script.LabelSearch("A"), 0);
    EXPECT_EQ(script.LabelSearch("B"), 2);
    EXPECT_EQ(frame(), (V{"A", "B", "A"}));
    script.init(46, nullptr);
    load("*GOTO_0000,param=B,#*LABEL_0000,param=C,#");
    EXPECT_EQ(script.LabelSearch("B"), -1) << "the earlier script's labels went with it";
    EXPECT_EQ(script.LabelSearch("C"), 1);
    // With B forgotten, the jump finds no target and goes on to the next command, so C still runs
    // in this frame.
    EXPECT_EQ(frame(), (V{"C"}));
}

// 2,000 labels, each jumping to the next one placed far from it: every jump
// must cost about what a plain command does, not a walk over every label.
TEST_F(ScriptRun, TwoThousandChainedJumpsCostAboutAsMuchAsTheSameCommandsInARow) {
    constexpr int kLabels = 2000;
    std::vector<int> order(kLabels);
    // Gives each number from 0 to 1999 exactly once. Since 797 * 133 leaves remainder 1 when
    // divided by 2000, label n+1 stands 133 places after label n, wrapping at the end. Label 0 is
    // first, so the chain starts at the top of the script.
    for (int i = 0; i < kLabels; ++i) order[static_cast<size_t>(i)] = (i * 797) % kLabels;  // 797 is prime to 2000
    std::string chained;
    std::string straight;
    for (int i : order) {
        const std::string label = "L" + std::to_string(i);
        const std::string next = i + 1 < kLabels ? "L" + std::to_string(i + 1) : std::string("END");
        chained += "*LABEL_0000,param=" + label + ",#*GOTO_0000,param=" + next + ",#";
    }
    // Two commands per label, as in the chained text, so both runs execute the same number of
    // commands. Here both are labels, so 4001 records are expected against 2001.
    for (int i = 0; i < kLabels; ++i)
        straight += "*LABEL_0000,param=L" + std::to_string(i) + ",#*LABEL_0000,param=S" + std::to_string(i) + ",#";
    chained += "*LABEL_0000,param=END,#*STOP,#";
    straight += "*LABEL_0000,param=END,#*STOP,#";
    const auto run = [this](const std::string& text, size_t* count) {
        script.init(46, nullptr);
        load(text);
        // The clock starts after init and load, so reading the text and collecting its labels are
        // not part of the measured time.
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::string> ran;
        // A frame runs a limited number of commands, so frames are repeated until END has been
        // recorded, at most 100 times.
        for (int f = 0; f < 100 && (ran.empty() || ran.back() != "END"); ++f) {
            std::vector<std::string> got = frame();
            ran.insert(ran.end(), got.begin(), got.end());
        }
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        *count = ran.size();
        // Checked after the time has been taken, so building and comparing the expected order does
        // not count toward the jumps.
        if (text.find("GOTO") != std::string::npos) {
            std::vector<std::string> expected;
            for (int i = 0; i < kLabels; ++i) expected.push_back("L" + std::to_string(i));
            expected.push_back("END");
            EXPECT_EQ(ran, expected);
        }
        return took;
    };
    double jumps = 1e9, plain = 1e9;
    // The fastest of three rounds is kept for each text, which filters out pauses caused by other
    // work on the machine. The large starting values are replaced by the first measurement.
    for (int round = 0; round < 3; ++round) {
        size_t count = 0;
        jumps = std::min(jumps, run(chained, &count));
        EXPECT_EQ(count, static_cast<size_t>(kLabels + 1));
        plain = std::min(plain, run(straight, &count));
        EXPECT_EQ(count, static_cast<size_t>(2 * kLabels + 1));
    }
    // A walk over every label's parameters per jump is hundreds of times the plain run.
    EXPECT_LT(jumps, plain * 20) << jumps << " s against " << plain << " s";
}

TEST_F(ScriptRun, ClearingTheRegistryMapTakesEveryNodeOffItsParentFirst) {
    // These references keep the nodes alive after the map has dropped its entries, so their
    // parents can still be asked for. The loose node covers an entry whose node has no parent to
    // leave.
    engine::RefPtr<engine::Node> stage(engine::Node::create());
    engine::RefPtr<engine::Node> shown(engine::Node::create());
    engine::RefPtr<engine::Node> loose(engine::Node::create());
    stage->addChild(shown.get());
    COpeNodeIfMap map;
    for (const auto& [name, node] : {std::pair<const char*, engine::Node*>{"shown", shown.get()}, {"loose", loose.get()}}) {
        auto* entry = TAutoRelease<COpeNode_GameSprite, COpeNodeIf>::create();
        ASSERT_TRUE(entry->setNode(node, 0));
        map.emplace(name, entry);
    }
    map.clear();
    EXPECT_EQ(map.size(), 0u);
    EXPECT_EQ(shown->getParent(), nullptr) << "off the stage";
    EXPECT_EQ(stage->getChildrenCount(), 0u);
    EXPECT_EQ(loose->getParent(), nullptr);
}

TEST_F(ScriptRun, SwitchJumpFollowsTheSwitchState) {
    // Switch 7 is on and 5 is off. A bare number and the SW$ form name the same switch, while
    // another prefix such as XX$ makes no jump even though 7 is on.
    std::set<int> on = {7};
    CScript::setSwitchQuery([&](int id) { return on.count(id) != 0; });
    const struct { const char* mode; const char* sw; bool jumps; } cases[] = {
        {"OFFJUMP", "SW$5", true}, {"ONJUMP", "SW$5", false}, {"ONJUMP", "SW$7", true},
        {"OFFJUMP", "7", false}, {"ONJUMP", "7", true}, {"ONJUMP", "XX$7", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.sw);
        script.init(46, nullptr);
        // ENDSCR stops the path without a jump before it falls into T, so exactly one label is
        // recorded in either case.
        load(std::string("*SWJUMP_0000,param=") + c.mode + ":" + c.sw + ":T,#*LABEL_0000,param=next,#"
             "*ENDSCR_0000,#*LABEL_0000,param=T,#");
        EXPECT_EQ(frame(), c.jumps ? V{"T"} : V{"next"});
    }
}

TEST_F(ScriptRun, MiniGameResultsBranchAndAnUnlistedResultPlaysAgain) {
    MiniGameBaseScene::CResult next{1, 0};
    int played = 0;
    // The maker writes the outcome through the pointer and returns true to say that a game was
    // made. It reads next at the time of the call, so a test can change the outcome between two
    // games.
    MiniGameBaseScene::setMaker([&](int id, int, MiniGameBaseScene::CResult* result) {
        EXPECT_EQ(id, 3);
        ++played;
        *result = next;
        return true;
    });
    // Each RESULT line gives a label, a state and a value. State -1 accepts what the lines above
    // did not, whatever the value: (1, 1) fails the first line on its value and goes to L_ANY
    // although that line says 0.
    const std::string both = "*CALL_MGAME00,param=3,#*RESULT_0000,param=L_OK:1:0,#*RESULT_0000,param=L_ANY:-1:0,#"
                             "*ENDSCR_0000,#*LABEL_0000,param=L_OK,#*ENDSCR_0000,#*LABEL_0000,param=L_ANY,#";
    const struct { MiniGameBaseScene::CResult result; const char* label; } cases[] = {
        {{1, 0}, "L_OK"}, {{2, 0}, "L_ANY"}, {{1, 1}, "L_ANY"}};
    for (const auto& c : cases) {
        script.init(46, nullptr);
        next = c.result;
        load(both);
        // The game takes up this frame even though the maker has already written its result; the
        // branch is taken in the next one. The low three interface bits are off in between and
        // come back with the branch.
        EXPECT_EQ(frame(), V{});
        EXPECT_EQ(script.getSystemUIFlags() & 0x7u, 0u);
        EXPECT_EQ(frame(), V{c.label});
        EXPECT_EQ(script.getSystemUIFlags() & 0x7u, 0x7u);
    }
    script.init(46, nullptr);
    next = {2, 0};
    played = 0;
    load("*CALL_MGAME00,param=3,#*RESULT_0000,param=L_OK:1:0,#*LABEL_0000,param=L_OK,#");
    frame();
    // The first game has already delivered (2, 0), so this change affects the replay alone. The
    // next frame starts game two, and the one after it branches on (1, 0).
    next = {1, 0};
    EXPECT_EQ(frame(), V{});  // (2, 0) is not listed: the game starts again
    EXPECT_EQ(played, 2);
    EXPECT_EQ(frame(), V{"L_OK"});
}

TEST_F(ScriptRun, MiniGameWithoutResultLinesOrWithoutAGameGoesOn) {
    int played = 0;
    MiniGameBaseScene::setMaker([&](int, int, MiniGameBaseScene::CResult* result) {
        ++played;
        *result = {5, 5};
        return true;
    });
    load("*CALL_MGAME00,param=3,#*LABEL_0000,param=after,#");
    frame();
    // Without RESULT lines there is nothing to match, so any outcome lets the script go on and no
    // replay is started.
    EXPECT_EQ(frame(), V{"after"});
    EXPECT_EQ(played, 1);
    MiniGameBaseScene::setMaker([](int, int, MiniGameBaseScene::CResult*) { return false; });
    script.init(46, nullptr);
    load("*CALL_MGAME00,param=3,#*RESULT_0000,param=L:1:0,#*LABEL_0000,param=after,#");
    // When the maker returns false there is no game to wait for, so the script reaches the label
    // in the very frame of the call.
    EXPECT_EQ(frame(), V{"after"});
}

TEST_F(ScriptRun, WithoutAGameTheUntouchedHolderTakesItsBranchAtOnce) {
    // No game is made: the holder stays at state 0 and value -1, the -1 line
    // is taken in the same frame, and without one the script goes on after
    // the result lines rather than into the first branch below them.
    MiniGameBaseScene::setMaker([](int, int, MiniGameBaseScene::CResult*) { return false; });
    const struct { const char* lines; const char* label; } cases[] = {
        {"*RESULT_0000,param=WON:2:1,#*RESULT_0000,param=ANY:-1:0,#", "ANY"},
        {"*RESULT_0000,param=WON:2:1,#*RESULT_0000,param=UNTOUCHED:0:-1,#", "UNTOUCHED"},
        {"*RESULT_0000,param=WON:2:1,#", "after"},
    };
    for (const auto& c : cases) {
        script.init(46, nullptr);
        // Each label is followed by ENDSCR, so a branch records its own name and nothing from the
        // labels below it.
        load(std::string("*CALL_MGAME00,param=99,#") + c.lines +
             "*LABEL_0000,param=after,#*ENDSCR_0000,#*LABEL_0000,param=WON,#*ENDSCR_0000,#"
             "*LABEL_0000,param=ANY,#*ENDSCR_0000,#*LABEL_0000,param=UNTOUCHED,#*ENDSCR_0000,#");
        EXPECT_EQ(frame(), V{c.label}) << c.lines;
        EXPECT_EQ(script.getSystemUIFlags() & 0x7u, 0x7u) << c.lines;
    }
}

TEST_F(ScriptRun, TriggerCheckHoldsAStoryScriptForGood) {
    load("*EVT_CHKTRG,#*EVT_BTL_STARTBTL,#*LABEL_0000,param=block,#*EVT_BLOCKEND,#");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(frame(), V{});
    // The counter still stands on the trigger check itself, so neither the battle start nor the
    // block's label has been passed.
    EXPECT_EQ(script.getProgramCounter(), 0);
}

TEST_F(ScriptRun, BlockEndWithoutAnEnteredBlockGoesOn) {
    // A block end no trigger check entered goes on instead of looping back
    // to the top of the script within the frame.
    load("*LABEL_0000,param=a,#*EVT_TURN,#*LABEL_0000,param=in,#*EVT_BLOCKEND,#*LABEL_0000,param=b,#");
    EXPECT_EQ(frame(), (V{"a", "in", "b"}));
    EXPECT_TRUE(script.isEnd());
}

TEST_F(ScriptRun, SendRequestQueuesSwitchUpdatesAndTheMissionEnd) {
    for (bool withEnd : {true, false}) {
        SCOPED_TRACE(withEnd);
        // Both lists are shared and keep the first round's entries, so they are emptied before the
        // counts are checked again.
        ConnectRequestList::shared()->removeAllObjects();
        OpeUpdateSwitchInfo::shared()->clear();
        script.init(46, nullptr);
        load("*SWOPEN_0000,param=1201,#*SWOPEN_0000,param=1202:RUNTIME,#*SEND_MISSIONEND,#");
        frame();
        ASSERT_TRUE(script.isEnd());
        EXPECT_EQ(UserMissionInfo::shared()->getMissionResultKind(), 2);
        EXPECT_TRUE(script.setSendReq(withEnd));
        ConnectRequestList* list = ConnectRequestList::shared();
        // One request is queued per opened switch, in script order, and the mission end comes last
        // and only when asked for. That makes three requests or two.
        ASSERT_EQ(list->getCount(), withEnd ? 3 : 2);
        EXPECT_EQ(list->getObject(0)->getRequestID(), "udmD4IZ9");
        EXPECT_EQ(list->getObject(1)->getRequestID(), "udmD4IZ9");
        if (withEnd) {
            EXPECT_EQ(list->getObject(2)->getRequestID(), "9TvyNR5H");
        }
        EXPECT_EQ(OpeUpdateSwitchInfo::shared()->getList(), (std::vector<int>{1201, 1202}));
        // Sending uses up the pending switches, and the mission-end request is also down
        // afterwards in the round that did not queue it.
        EXPECT_TRUE(script.getPendingSwitches().empty());
        EXPECT_FALSE(script.isMissionEndRequested());
    }
}

TEST_F(ScriptRun, StoredSwitchesOfEarlierScriptsAreReportedToo) {
    load("*SWOPEN_0000,param=10,#");
    // No frame has run at this point, so the stored switch comes from the loaded text and not from
    // an executed command. The stored list survives the init below, which is why 10 is reported
    // ahead of 11.
    script.StorScriptOpenSwitch();
    EXPECT_EQ(script.getStoredSwitches(), (std::vector<std::string>{"10"}));
    script.init(46, nullptr);
    load("*SWOPEN_0000,param=11,#");
    // The sound state is shared, so it is reset first to make sure the fade read below was set by
    // setSendReq.
    SoundUtils::state() = SoundUtils::State();
    script.setSendReq(false);
    EXPECT_EQ(OpeUpdateSwitchInfo::shared()->getList(), (std::vector<int>{10, 11}));
    EXPECT_FLOAT_EQ(SoundUtils::state().fadeOut, 2.0f);
}

TEST_F(ScriptRun, MenuEnvironmentAndMusicSwitches) {
    load("*MENUCTL_0000,param=skip$off:0:restart$off,#*SETENV_0000,param=SET$EXLAYER,#*BGM_CONTINUE,#");
    frame();
    EXPECT_EQ(script.getSystemUIFlags() & 0x30u, 0u);
    EXPECT_TRUE(script.isExLayer());
    EXPECT_TRUE(script.isBgmContinue());
    script.init(46, nullptr);
    load("*SYSTEM_UI_DISP,param=OFF,#*MENUCTL_0000,param=restart$on,#");
    frame();
    // The first command turns every interface bit off, and restart$on then sets its own bit, 0x20.
    // In the other order nothing would be left on.
    EXPECT_EQ(script.getSystemUIFlags(), 0x20u);
    SoundUtils::state() = SoundUtils::State();
    script.setSendReq(false);
    // The second text has no BGM_CONTINUE, so the setting made by the first one is still in force
    // after init.
    EXPECT_FLOAT_EQ(SoundUtils::state().fadeOut, -1.0f);  // music continues
}

TEST_F(ScriptRun, MissingParametersReadZeroInEveryCommand) {
    // Every command with no parameters at all runs without reading past its list.
    std::string text;
    // Numbering starts at 1, and four commands are left out. EVT_CHKTRG, for one, would hold the
    // script for good and the end would not be reached.
    for (int no = 1; no < kScriptCommandCount; ++no)
        if (no != SCMD_CALL_MGAME00 && no != SCMD_EVT_CHKTRG && no != SCMD_LOADSCR_0000 && no != SCMD_CALLSCR_0000)
            text += std::string("*") + CScript::GetCmdName(no) + "#";
    load(text);
    for (int i = 0; i < 10 && !script.isEnd(); ++i) {
        // A tap before each frame and a full second of time let tap waits and timed waits pass, so
        // ten frames are enough to reach the end.
        script.SetTouch();
        frame(1.0f);
    }
    EXPECT_TRUE(script.isEnd());
}

TEST_F(ScriptRun, ALabelOnlyScriptEndsInOneFrame) {
    load("*LABEL_0000,param=1,#*LABEL_0000,param=2,#");
    EXPECT_EQ(frame(), (V{"1", "2"}));
    EXPECT_TRUE(script.isEnd());
    EXPECT_EQ(script.CmdLoop(0.0f, false), 0);
}

TEST_F(ScriptRun, AJumpLoopWithoutAWaitEndsEachFrame) {
    load("*LABEL_0000,param=L,#*GOTO_0000,param=L,#");
    engine::LogCapture log;
    // One pass of the loop is two commands, a label and a jump, so half of the frame's command
    // limit are labels: a limit of 100 would give 50 records. The second round shows that the
    // script resumes and is cut off in the same way.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(frame().size(), static_cast<size_t>(script.commandsPerFrame() / 2));
    EXPECT_TRUE(log.contains("without waiting"));
    EXPECT_FALSE(script.isEnd());
}

TEST_F(ScriptRun, ChangeScriptWithoutAScenarioRecordLeavesTheLatchClear) {
    // With the list empty, looking up scenario 77 fails. The command still ends the script, but it
    // records no change and leaves the latch open for a later one.
    ScenarioMstList::shared()->removeAllObjects();
    engine::LogCapture log;
    load("*GAM_CHGSCRIPT,param=1:2:3:77,#*LABEL_0000,param=never,#");
    EXPECT_EQ(frame(), V{});
    EXPECT_TRUE(script.isEnd());
    EXPECT_FALSE(script.isSceneChangeLatched());
    EXPECT_EQ(script.getSceneChange().kind, CScript::SceneChange::None);
    EXPECT_TRUE(log.contains("ScriptCMD_GAM_CHGSCRIPT"));
    // A later change of the same interpreter still happens.
    addScenario(77, "scenario_77.txt");
    script.init(46, nullptr);
    // The opened switch comes first so that an update is waiting when the change is made; that is
    // what sends the change through the step scene.
    load("*SWOPEN_0000,param=9,#*GAM_CHGSCRIPT,param=1:2:3:77,#");
    frame();
    EXPECT_TRUE(script.isSceneChangeLatched());
    EXPECT_EQ(script.getSceneChange().kind, CScript::SceneChange::ChangeScript);
    EXPECT_EQ(script.getSceneChange().scriptFile, "scenario_77.txt");
    EXPECT_TRUE(script.getSceneChange().viaStepScene);  // the switch update is queued
    ScenarioMstList::shared()->removeAllObjects();
}

TEST_F(ScriptRun, ChangeSceneAfterStartBattleOnlyEndsTheScript) {
    // The opening must count as finished, otherwise a scene change is redirected to the tutorial.
    TutorialManager::shared()->setEndOpening(true);
    load("*GAM_STARTBTL,param=100:HEROINE:OFF,#*LABEL_0000,param=never,#");
    frame();
    EXPECT_TRUE(script.isEnd());
    EXPECT_EQ(script.getSceneChange().kind, CScript::SceneChange::StartMission);
    EXPECT_EQ(UserState::shared()->getHomeType(), 2);
    // init does not release the latch, so the second script's change ends that script but leaves
    // the first recorded change as it was.
    script.init(46, nullptr);
    load("*GAM_CHGSCENE,param=PopScene:0:0:0,#");
    frame();
    EXPECT_TRUE(script.isEnd());
    EXPECT_EQ(script.getSceneChange().kind, CScript::SceneChange::StartMission);  // latched: nothing new
}

TEST_F(ScriptRun, SceneChangeBeforeTheOpeningTutorialEndsGoesToTheTutorial) {
    TutorialManager::shared()->setEndOpening(false);
    load("*GAM_CHGSCENE,param=Home:0:0:0,#");
    frame();
    EXPECT_EQ(script.getSceneChange().kind, CScript::SceneChange::TutorialMain);
    // The manager is shared, so the flag is set back to finished for whatever runs next.
    TutorialManager::shared()->setEndOpening(true);
}

TEST_F(ScriptRun, TheScriptClockRunsAtTheSpeedFactor) {
    load("*STOP,#");
    script.raiseMinWait(100.0f);  // keep the script running
    float seen = 0.0f;
    int key = 0;
    // The callback is registered under its name and the address of key, and it writes to the local
    // seen. It has to be unscheduled with the same pair before the test body ends and both locals
    // are gone.
    script.getScheduler()->schedule([&](float dt) { seen += dt; }, &key, 0.0f, false, "probe");
    script.setSpeed(2.0f);
    for (int i = 0; i < 10; ++i) frame(0.1f);
    EXPECT_NEAR(seen, 2.0f, 1e-3);  // ten frames of 0.1 s at speed 2
    script.setSpeed(1.0f);
    script.getScheduler()->unschedule("probe", &key);
}

TEST_F(ScriptRun, NodesPutOnTheScriptClockUseItsSchedulerAndActions) {
    engine::RefPtr<engine::Node> node(engine::Node::create());
    // The node outlives this clear because the RefPtr holds its own reference.
    engine::AutoreleasePool::getInstance()->clear();
    script.setScheduler(node.get(), false);
    EXPECT_EQ(node->getScheduler(), script.getScheduler());
    EXPECT_EQ(node->getActionManager(), script.getActionManager());
}

TEST_F(ScriptRun, WorkersRunFrontFirstUntilDone) {
    struct Counter : CScriptWorker {
        int left; std::vector<int>* log; int id;
        Counter(int n, std::vector<int>* l, int i) : left(n), log(l), id(i) {}
        // A nonzero return means done. Worker 1 starts with 2, so it reports done on its second
        // update, and worker 2 gets its first turn after that. Updating both in each frame would
        // log 1, 2, 1 instead.
        int update(float) override { log->push_back(id); return --left <= 0; }
    };
    std::vector<int> order;
    script.addWorker(std::make_shared<Counter>(2, &order, 1));
    script.addWorker(std::make_shared<Counter>(1, &order, 2));
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(order, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(script.getWorkerCount(), 0u);
}
