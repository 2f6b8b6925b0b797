/*
 * Pins down on which step an action ends and what value it leaves, then how sequences, repeats and
 * speed changes pass time along. A table runs one action of each kind to its end, and the later
 * tests step by hand and look at values in between. Time left over when a child or a repetition
 * ends goes to what follows it, so composite actions do not drift from the frames of their summed
 * duration. Exact comparisons are used for final values and small tolerances for values on the
 * way.
 */
#include "ActionFixture.h"

#include <cmath>

using namespace engine;
using tv2test::ActionFixture;

namespace {

// --- the main action kinds on exact frames at 1/60 s.
// Step counting: the first update after runAction is step 1 and already
// advances by one frame, so duration d finishes on step ceil(d * 60).

struct TimingCase {
    const char* name;
    // May be null, which leaves the node in its fresh state.
    std::function<void(Node*)> prepare;
    // A function and not a ready action: the table is built before the test's SetUp, and an
    // autoreleased action made there would not be kept for the test.
    std::function<Action*()> make;
    int expectedSteps;
    // Called without a check, so a case with nothing to verify passes an empty function.
    std::function<void(Node*)> checkFinal;
};

// GoogleTest finds this by the type's namespace and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class ActionTimingTable : public ActionFixture, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTimingTable, FinishesOnTheExpectedStepWithTheFinalValue) {
    const TimingCase& tc = GetParam();
    if (tc.prepare) tc.prepare(node.get());
    // An action that never ends gives 10001, the default limit plus one, so such a case fails
    // instead of hanging.
    EXPECT_EQ(stepsUntilDone(tc.make()), tc.expectedSteps);
    tc.checkFinal(node.get());
}

void at(Node* n, float x, float y) {
    EXPECT_FLOAT_EQ(n->getPositionX(), x);
    EXPECT_FLOAT_EQ(n->getPositionY(), y);
}

// The step counts follow from duration times 60, rounded up: 0.26 s is 15.6 frames and takes 16
// steps. Speed divides the duration, so 0.3 s at 0.5 becomes 0.6 s, or 36 steps, and instants take
// 1. TintBy holds its channels in 0 to 255, so 250 + 20 ends at 255. The last argument turns the
// names into parts of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ActionTimingTable,
    ::testing::Values(
        TimingCase{"MoveTo0_3", [](Node* n) { n->setPosition(0.1f, 0.7f); },
                   [] { return MoveTo::create(0.3f, Vec2(100.3f, 50.9f)); }, 18, [](Node* n) { at(n, 100.3f, 50.9f); }},
        TimingCase{"MoveBy1_0", [](Node* n) { n->setPosition(5, 5); },
                   [] { return MoveBy::create(1.0f, Vec2(10, -20)); }, 60, [](Node* n) { at(n, 15, -15); }},
        TimingCase{"JumpBy0_5", nullptr, [] { return JumpBy::create(0.5f, Vec2(30, 0), 20, 2); }, 30,
                   [](Node* n) { at(n, 30, 0); }},
        TimingCase{"JumpTo0_25", [](Node* n) { n->setPosition(10, 10); },
                   [] { return JumpTo::create(0.25f, Vec2(-5, 40), 15, 3); }, 15, [](Node* n) { at(n, -5, 40); }},
        TimingCase{"ScaleTo0_2", nullptr, [] { return ScaleTo::create(0.2f, 2.0f); }, 12,
                   [](Node* n) {
                       EXPECT_FLOAT_EQ(n->getScaleX(), 2.0f);
                       EXPECT_FLOAT_EQ(n->getScaleY(), 2.0f);
                   }},
        TimingCase{"ScaleToXY", nullptr, [] { return ScaleTo::create(0.4f, 0.5f, 3.0f); }, 24,
                   [](Node* n) {
                       EXPECT_FLOAT_EQ(n->getScaleX(), 0.5f);
                       EXPECT_FLOAT_EQ(n->getScaleY(), 3.0f);
                       // The two-factor form changes x and y and leaves z at 1.
                       EXPECT_FLOAT_EQ(n->getScaleZ(), 1.0f);
                   }},
        TimingCase{"ScaleBy0_5", [](Node* n) { n->setScale(2.0f); }, [] { return ScaleBy::create(0.5f, 3.0f); },
                   30, [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 6.0f); }},
        TimingCase{"RotateTo0_4", nullptr, [] { return RotateTo::create(0.4f, 90.0f); }, 24,
                   [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 90.0f); }},
        TimingCase{"RotateBy0_35", [](Node* n) { n->setRotation(10); }, [] { return RotateBy::create(0.35f, 45.0f); },
                   21, [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 55.0f); }},
        TimingCase{"FadeIn0_3", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(0.3f); }, 18,
                   [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        TimingCase{"FadeOut0_1", nullptr, [] { return FadeOut::create(0.1f); }, 6,
                   [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        TimingCase{"FadeTo0_7", nullptr, [] { return FadeTo::create(0.7f, 128); }, 42,
                   [](Node* n) { EXPECT_EQ(n->getOpacity(), 128); }},
        TimingCase{"TintTo0_3", nullptr, [] { return TintTo::create(0.3f, Color3B(255, 0, 10)); }, 18,
                   [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(255, 0, 10)); }},
        TimingCase{"TintBy0_5", [](Node* n) { n->setColor(Color3B(100, 100, 250)); },
                   [] { return TintBy::create(0.5f, -100, 20, 20); }, 30,
                   [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(0, 120, 255)); }},
        TimingCase{"Blink0_5", nullptr, [] { return Blink::create(0.5f, 5); }, 30,
                   [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        TimingCase{"Delay1_0", nullptr, [] { return DelayTime::create(1.0f); }, 60, [](Node*) {}},
        TimingCase{"Delay0_26RoundsUp", nullptr, [] { return DelayTime::create(0.26f); }, 16, [](Node*) {}},
        TimingCase{"Delay10s", nullptr, [] { return DelayTime::create(10.0f); }, 600, [](Node*) {}},
        TimingCase{"Show", [](Node* n) { n->setVisible(false); }, [] { return Show::create(); }, 1,
                   [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        TimingCase{"Place", nullptr, [] { return Place::create(Vec2(7, 8)); }, 1, [](Node* n) { at(n, 7, 8); }},
        TimingCase{"SequenceOfInstants", nullptr,
                   [] { return Sequence::create(Hide::create(), Place::create(Vec2(1, 2)), ToggleVisibility::create()); },
                   1,
                   [](Node* n) {
                       at(n, 1, 2);
                       // Hide and ToggleVisibility cancel out within the one step, so a skipped or
                       // reordered child would leave the node hidden.
                       EXPECT_TRUE(n->isVisible());
                   }},
        TimingCase{"SequenceCarriesLeftover", nullptr,
                   // 0.26 + 0.25 = 0.51 s = 30.6 frames: one sequence of
                   // children is exactly as long as one action of the sum.
                   [] {
                       return Sequence::create(MoveBy::create(0.26f, Vec2(26, 0)), MoveBy::create(0.25f, Vec2(0, 25)));
                   },
                   31, [](Node* n) { at(n, 26, 25); }},
        TimingCase{"SequenceDelayThenCall", nullptr,
                   [] { return Sequence::create(DelayTime::create(0.3f), Hide::create()); }, 18,
                   [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        TimingCase{"SpawnLastsAsLongAsTheLongest", nullptr,
                   [] { return Spawn::create(MoveTo::create(0.3f, Vec2(3, 3)), FadeTo::create(0.5f, 10)); }, 30,
                   [](Node* n) {
                       // The move ends after 18 steps and must hold its final position for the 12
                       // steps the fade still needs.
                       at(n, 3, 3);
                       EXPECT_EQ(n->getOpacity(), 10);
                   }},
        TimingCase{"Repeat3", nullptr, [] { return Repeat::create(MoveBy::create(0.1f, Vec2(1, 0)), 3); }, 18,
                   [](Node* n) { at(n, 3, 0); }},
        TimingCase{"SpeedDoubles", nullptr, [] { return Speed::create(MoveBy::create(1.0f, Vec2(60, 0)), 2.0f); },
                   30, [](Node* n) { at(n, 60, 0); }},
        TimingCase{"SpeedHalves", nullptr, [] { return Speed::create(DelayTime::create(0.3f), 0.5f); }, 36,
                   [](Node*) {}},
        TimingCase{"EasedMove", nullptr, [] { return EaseSineInOut::create(MoveTo::create(0.3f, Vec2(9, 9))); }, 18,
                   [](Node* n) { at(n, 9, 9); }},
        TimingCase{"EasedSequence", nullptr,
                   [] {
                       // This easing runs backwards below zero before it rises, so the sequence
                       // inside gets progress outside 0 to 1 and must still end on both full
                       // offsets.
                       return EaseBackIn::create(
                           Sequence::create(MoveBy::create(0.2f, Vec2(10, 0)), MoveBy::create(0.2f, Vec2(0, 10))));
                   },
                   24, [](Node* n) { at(n, 10, 10); }}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

TEST_F(ActionFixture, FirstStepAlreadyAdvancesByOneFrame) {
    run(MoveBy::create(1.0f, Vec2(60, 0)));
    steps(1);
    EXPECT_NEAR(node->getPositionX(), 1.0f, 1e-4);
    steps(29);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-4);
    // One step before the end it is not done yet.
    steps(29);
    EXPECT_NEAR(node->getPositionX(), 59.0f, 1e-4);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node.get()), 1u);
}

TEST_F(ActionFixture, InexactFrameTimeStillFinishesOnTheRightStep) {
    // A clock-derived frame time a little short of 1/60 s.
    run(DelayTime::create(1.0f));
    // 59 updates add up to 0.98332 s and 60 to 0.99999 s, just short of the duration. The action
    // must still end on the 60th, so a tiny shortfall counts as done and does not cost one more
    // frame.
    for (int i = 1; i <= 59; ++i) manager->update(0.0166665f);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node.get()), 1u);
    manager->update(0.0166665f);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node.get()), 0u);
}

// --- sequences

TEST_F(ActionFixture, SequenceRunsInstantActionsOnTheStepTheyAreReachedInOrder) {
    run(Sequence::create(mark("a"), DelayTime::create(0.1f), mark("b"), mark("c"), DelayTime::create(0.05f), mark("d")));
    steps(20);
    // The first delay ends on step 6 and both marks after it run there. The next 0.05 s counts
    // from that step, giving 6 + 3 = 9.
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@6", "c@6", "d@9"}));
}

TEST_F(ActionFixture, SequenceHandsTheLeftoverOfAStepToTheNextChild) {
    run(Sequence::create(MoveBy::create(0.26f, Vec2(26, 0)), MoveBy::create(0.25f, Vec2(0, 25))));
    // Fifteen steps are 0.25 s, and at 100 units a second the first move stands at 25 with the
    // second not begun.
    steps(15);
    EXPECT_NEAR(node->getPositionX(), 25.0f, 1e-3);
    EXPECT_FLOAT_EQ(node->getPositionY(), 0.0f);
    steps(1);
    // Step 16 ends the first move at 0.26 s; the 1/150 s past it already
    // counts for the second.
    EXPECT_FLOAT_EQ(node->getPositionX(), 26.0f);
    // 16/60 - 0.26 is about 0.00667 s, which at 100 units a second gives roughly 0.667 on y.
    EXPECT_NEAR(node->getPositionY(), (16.0f / 60.0f - 0.26f) / 0.25f * 25.0f, 1e-3);
}

TEST_F(ActionFixture, NestedSequencesKeepTheSameFrames) {
    run(Sequence::create(Sequence::create(DelayTime::create(0.1f), mark("inner")), DelayTime::create(0.1f),
                         mark("outer")));
    steps(15);
    // The inner sequence's end is not rounded to an extra frame, so the outer delay counts from
    // step 6 and ends on step 12.
    EXPECT_EQ(log, (std::vector<std::string>{"inner@6", "outer@12"}));
}

TEST_F(ActionFixture, SequenceStartsEachChildWhenItIsReached) {
    // The second MoveTo starts where the first one ended, not where the node
    // was when the sequence began.
    node->setPosition(0, 0);
    auto* seq = Sequence::createWithTwoActions(MoveBy::create(0.1f, Vec2(10, 0)), MoveTo::create(0.1f, Vec2(10, 10)));
    run(seq);
    // The first move takes 6 steps and the next 3 are half of the second. Had the MoveTo taken its
    // start when the sequence began, x would be halfway between 0 and 10 here.
    steps(9);
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 5.0f, 1e-3);
}

TEST_F(ActionFixture, SequenceAndSpawnRefuseNullChildren) {
    EXPECT_EQ(Sequence::create(DelayTime::create(1), static_cast<FiniteTimeAction*>(nullptr)), nullptr);
    // An empty list has no action to build from, so it gives null like a null child does.
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
    EXPECT_EQ(Spawn::createWithTwoActions(nullptr, DelayTime::create(1)), nullptr);
    auto* seq = Sequence::create(DelayTime::create(0.5f), DelayTime::create(0.25f), mark("x"), DelayTime::create(1));
    ASSERT_NE(seq, nullptr);
    // Counts the children as given, however they are nested inside. The mark has no length, so the
    // total is 0.5 + 0.25 + 0 + 1.
    EXPECT_EQ(seq->getActionCount(), 4u);
    EXPECT_FLOAT_EQ(seq->getDuration(), 1.75f);
}

// --- repeats and speed

TEST_F(ActionFixture, RepeatRunsTheInnerActionBackToBack) {
    // Three runs of 6 steps. The third ends on step 18 without starting a fourth, so there is no
    // mark there.
    EXPECT_EQ(stepsUntilDone(Repeat::create(Sequence::create(mark("r"), DelayTime::create(0.1f)), 3)), 18);
    // Each run's instant fires on the step the previous run ends.
    EXPECT_EQ(log, (std::vector<std::string>{"r@1", "r@6", "r@12"}));
}

TEST_F(ActionFixture, RepeatForeverRestartsOnExactFrames) {
    run(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), mark("tick"))));
    steps(60);
    // Sixty steps hold ten periods of 6; a restart that lost a frame would give fewer ticks and
    // shift their steps.
    ASSERT_EQ(log.size(), 10u);
    for (size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i], "tick@" + std::to_string(6 * (i + 1)));
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node.get()), 1u);
}

TEST_F(ActionFixture, RepeatForeverCarriesLeftoverAcrossLongSteps) {
    int ticks = 0;
    run(RepeatForever::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++ticks; }))));
    // This step covers three periods of 0.1 s and keeps 0.05 s for the next one. Dropping that
    // remainder would make the total 6 and not 7 after the second step.
    steps(1, 0.35f);
    EXPECT_EQ(ticks, 3);
    steps(1, 0.35f);
    EXPECT_EQ(ticks, 7);  // 0.4, 0.5, 0.6, 0.7
}

TEST_F(ActionFixture, RepeatForeverOfAnInstantRunsOncePerStep) {
    int calls = 0;
    // An action without length uses up no time, so it must be limited to one run a step; repeating
    // until the time was spent would never end.
    run(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }))));
    steps(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionFixture, RepeatForeverOfRelativeMovesAccumulates) {
    run(RepeatForever::create(MoveBy::create(0.25f, Vec2(10, 0))));
    steps(60);
    // Each run lasts 15 steps and starts from where the last one ended, so four runs add up to 40.
    EXPECT_NEAR(node->getPositionX(), 40.0f, 1e-3);
}

TEST_F(ActionFixture, SpeedCanChangeWhileRunning) {
    auto* speed = Speed::create(MoveBy::create(1.0f, Vec2(60, 0)), 1.0f);
    run(speed);
    steps(30);
    speed->setSpeed(3.0f);
    // Half of the move is done after 30 steps at speed 1. The new speed applies from here on, and
    // 10 steps at 3 cover the other 0.5 s.
    steps(10);
    EXPECT_NEAR(node->getPositionX(), 60.0f, 1e-3);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node.get()), 0u);
}

// --- custom interval actions

class Recorder : public ActionInterval {
public:
    // Notes the progress values it is given in the test's vector, which must outlive it. A stop is
    // written as -1, which cannot be mistaken for progress from 0 to 1.
    explicit Recorder(float d, std::vector<float>* ts) : ActionInterval(d), _ts(ts) {}
    Recorder* clone() const override { return makeAutoreleased<Recorder>(_duration, _ts); }
    void update(float t) override { _ts->push_back(t); }
    void stop() override {
        _ts->push_back(-1.0f);
        ActionInterval::stop();
    }

private:
    std::vector<float>* _ts;
};

TEST_F(ActionFixture, CustomIntervalActionSeesProgressAndIsStoppedOnce) {
    std::vector<float> ts;
    EXPECT_EQ(stepsUntilDone(makeAutoreleased<Recorder>(0.05f, &ts)), 3);
    ASSERT_EQ(ts.size(), 4u);
    EXPECT_NEAR(ts[0], 1.0f / 3.0f, 1e-5);
    EXPECT_NEAR(ts[1], 2.0f / 3.0f, 1e-5);
    // Compared exactly: the last value has to be 1 itself, not a sum of frame times that comes
    // close to it.
    EXPECT_EQ(ts[2], 1.0f);
    // The size of 4 checked above means this is the one stop, and it comes after the final
    // progress.
    EXPECT_EQ(ts[3], -1.0f);
}

// Replaces both step and isDone, so the end depends on its own countdown and not on the 1 s passed
// to the base, which would take 60 steps. A clone shares the call counter but starts with a full
// countdown.
class OwnStepper : public ActionInterval {
public:
    explicit OwnStepper(int* calls) : ActionInterval(1.0f), _calls(calls) {}
    OwnStepper* clone() const override { return makeAutoreleased<OwnStepper>(_calls); }
    // Finishes after three steps whatever its duration says.
    void step(float) override { _left--; ++*_calls; }
    bool isDone() const override { return _left <= 0; }

private:
    int* _calls;
    int _left = 3;
};

TEST_F(ActionFixture, CustomStepOverrideDecidesItsOwnEnd) {
    int calls = 0;
    EXPECT_EQ(stepsUntilDone(makeAutoreleased<OwnStepper>(&calls)), 3);
    EXPECT_EQ(calls, 3);
}

// --- relative actions compose

TEST_F(ActionFixture, RelativeActionsOnOneNodeAddUp) {
    node->setPosition(0, 0);
    node->setRotation(0);
    node->setScale(1.0f);
    // These run together for 30 steps, and each adds its own change to what the others did. On x
    // the move gives 10 and the jump 5.
    run(MoveBy::create(0.5f, Vec2(10, 0)));
    run(MoveBy::create(0.25f, Vec2(0, 20)));
    run(JumpBy::create(0.5f, Vec2(5, 0), 10, 1));
    run(RotateBy::create(0.5f, 30));
    run(RotateBy::create(0.5f, 60));
    run(ScaleBy::create(0.5f, 2.0f));
    run(ScaleBy::create(0.5f, 2.0f));
    steps(30);
    EXPECT_NEAR(node->getPositionX(), 15.0f, 1e-3);
    // The shorter move's 20 stays after it ends on step 15, and the jump has landed, so its height
    // adds nothing.
    EXPECT_NEAR(node->getPositionY(), 20.0f, 1e-3);
    EXPECT_NEAR(node->getRotation(), 90.0f, 1e-3);
    // Each ScaleBy adds the difference it worked out from the starting scale of 1, so the result
    // is 1 + 1 + 1 = 3 and not 2 * 2 = 4.
    EXPECT_NEAR(node->getScaleX(), 3.0f, 1e-3);
}

TEST_F(ActionFixture, MoveByKeepsMovesMadeByOthers) {
    run(MoveBy::create(1.0f, Vec2(60, 0)));
    steps(30);
    // The move must work from the node's present position; writing positions from its own start
    // would pull y back to 0.
    node->setPosition(node->getPositionX(), 100);  // someone else moves it
    steps(30);
    EXPECT_NEAR(node->getPositionX(), 60.0f, 1e-3);
    EXPECT_FLOAT_EQ(node->getPositionY(), 100.0f);
}

TEST_F(ActionFixture, RotateToTakesTheShortWay) {
    node->setRotation(350);
    run(RotateTo::create(0.2f, 10));
    steps(6);
    EXPECT_NEAR(node->getRotation(), 360.0f, 1e-3);  // halfway through a 20 degree turn
    steps(6);
    // On the way the angle runs past 360 toward 370, and the end sets the requested 10, which is
    // the same direction.
    EXPECT_FLOAT_EQ(node->getRotation(), 10.0f);
}

TEST_F(ActionFixture, BlinkTogglesAndRestoresVisibility) {
    std::vector<bool> seen;
    run(Blink::create(0.2f, 2));  // 6 frames per blink: hidden 3, shown 3
    for (int i = 0; i < 12; ++i) {
        steps(1);
        seen.push_back(node->isVisible());
    }
    // The value read after steps 3 and 9 is already the shown half, and after step 6 the next
    // hidden half. Step 12 would start another hidden half, but the finished action puts back the
    // visibility the node had.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true, true, true, false, false, false, true, true, true, true}));
}

TEST_F(ActionFixture, JumpRisesToItsHeightHalfwayThroughAHop) {
    run(JumpBy::create(0.2f, Vec2(0, 0), 40, 1));
    // Six of the 12 steps are the middle of the single hop. The offset is zero, so y is the hop's
    // height alone.
    steps(6);
    EXPECT_NEAR(node->getPositionY(), 40.0f, 1e-3);
}

}  // namespace
