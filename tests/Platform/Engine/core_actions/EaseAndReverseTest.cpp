/*
 * Checks the easing formulas as plain functions first, then the eased, reversed and cloned actions
 * that change a node. The curve tests call easing::value directly, from a table of worked points
 * or in loops over the kinds. The action tests run an action on the fixture's node, advance it
 * with steps(n) and then read the node or the fixture's log. Sixty steps make one second, so
 * steps(30) brings a one-second action to t = 0.5 before easing.
 */
#include "ActionFixture.h"

#include <cmath>

using namespace engine;
using tv2test::ActionFixture;

namespace {

// --- curve values

struct CurvePoint {
    EaseKind kind;
    // The exponent for In, Out and InOut, the period for ElasticOut; the table passes 0 for the
    // fixed curves.
    float param;
    float t;
    float expected;
};

// gtest picks this overload up by argument lookup and prints it for a failing point instead of the
// struct's raw bytes.
void PrintTo(const CurvePoint& p, std::ostream* os) {
    *os << "kind " << static_cast<int>(p.kind) << " t=" << p.t;
}

class EaseCurveValues : public ::testing::TestWithParam<CurvePoint> {};

TEST_P(EaseCurveValues, MatchesTheClosedForm) {
    const CurvePoint& p = GetParam();
    EXPECT_NEAR(easing::value(p.kind, p.t, p.param), p.expected, 1e-5);
}

const float kPi = 3.14159265358979f;

// In with rate 2 at 0.5 is 0.5^2 = 0.25, InOut at 0.75 is 1 - 0.5 * 0.5^2 = 0.875, and
// ExponentialIn at 0.5 is 2^-5 = 1/32. The BackIn value is negative, about -0.088. The two
// BounceOut points are where one arc hands over to the next, both at exactly 1.
INSTANTIATE_TEST_SUITE_P(
    Points, EaseCurveValues,
    ::testing::Values(
        CurvePoint{EaseKind::In, 2, 0.5f, 0.25f}, CurvePoint{EaseKind::In, 3, 0.5f, 0.125f},
        CurvePoint{EaseKind::Out, 2, 0.25f, 0.5f},  // t^(1/rate)
        CurvePoint{EaseKind::InOut, 2, 0.25f, 0.125f}, CurvePoint{EaseKind::InOut, 2, 0.75f, 0.875f},
        CurvePoint{EaseKind::SineIn, 0, 0.5f, 1.0f - std::cos(kPi / 4)},
        CurvePoint{EaseKind::SineOut, 0, 0.5f, std::sin(kPi / 4)},
        CurvePoint{EaseKind::SineInOut, 0, 0.25f, 0.5f - 0.5f * std::cos(kPi / 4)},
        CurvePoint{EaseKind::ExponentialIn, 0, 0.5f, 1.0f / 32},
        CurvePoint{EaseKind::ExponentialOut, 0, 0.5f, 1.0f - 1.0f / 32},
        CurvePoint{EaseKind::BackIn, 0, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        CurvePoint{EaseKind::BounceOut, 0, 1.0f / 2.75f, 1.0f},
        CurvePoint{EaseKind::BounceOut, 0, 2.0f / 2.75f, 1.0f},
        CurvePoint{EaseKind::ElasticOut, 0.3f, 0.075f, 1.0f},  // first crossing: sin(0) at t = period / 4
        CurvePoint{EaseKind::QuadraticIn, 0, 0.5f, 0.25f}, CurvePoint{EaseKind::QuadraticOut, 0, 0.5f, 0.75f},
        CurvePoint{EaseKind::CubicIn, 0, 0.5f, 0.125f}, CurvePoint{EaseKind::CubicOut, 0, 0.5f, 0.875f}));

// The loop below covers just the kinds listed here, so a new kind must be added by hand.
const EaseKind kAllKinds[] = {
    EaseKind::In,           EaseKind::Out,           EaseKind::InOut,          EaseKind::SineIn,
    EaseKind::SineOut,      EaseKind::SineInOut,     EaseKind::ExponentialIn,  EaseKind::ExponentialOut,
    EaseKind::ExponentialInOut, EaseKind::BackIn,    EaseKind::BackOut,        EaseKind::BackInOut,
    EaseKind::ElasticIn,    EaseKind::ElasticOut,    EaseKind::ElasticInOut,   EaseKind::BounceIn,
    EaseKind::BounceOut,    EaseKind::BounceInOut,   EaseKind::QuadraticIn,    EaseKind::QuadraticOut,
    EaseKind::QuadraticInOut, EaseKind::CubicIn,     EaseKind::CubicOut,       EaseKind::CubicInOut,
};

TEST(EaseCurves, EveryCurveStartsAtZeroEndsAtOneAndInOutPassesTheMiddle) {
    for (EaseKind k : kAllKinds) {
        const float param = easing::defaultParam(k);
        // The ends are compared exactly, because a finished action has to land on its target. The
        // plain formula 2^(10 * (t - 1)) would leave 2^-10, about 0.001, at t = 0; the looser
        // checks just inside the ends leave room for that.
        EXPECT_EQ(easing::value(k, 0.0f, param), 0.0f) << static_cast<int>(k);
        EXPECT_EQ(easing::value(k, 1.0f, param), 1.0f) << static_cast<int>(k);
        // Just inside the ends the curves are continuous.
        EXPECT_NEAR(easing::value(k, 1e-6f, param), 0.0f, 2e-3) << static_cast<int>(k);
        EXPECT_NEAR(easing::value(k, 1.0f - 1e-6f, param), 1.0f, 2e-3) << static_cast<int>(k);
        // A curve that is its own reverse satisfies f(t) = 1 - f(1 - t), so at 0.5 it can only be
        // 0.5.
        if (easing::reverseKind(k) == k) {
            EXPECT_NEAR(easing::value(k, 0.5f, param), 0.5f, 1e-5) << static_cast<int>(k);
        }
    }
}

TEST(EaseCurves, OutCurvesMirrorTheirInCurves) {
    // For the fixed curves out(t) = 1 - in(1 - t): played in reverse, an
    // eased action retraces its path.
    const EaseKind ins[] = {EaseKind::SineIn, EaseKind::ExponentialIn, EaseKind::BackIn, EaseKind::ElasticIn,
                            EaseKind::BounceIn, EaseKind::QuadraticIn, EaseKind::CubicIn};
    // The rate curves are not in this list because Out is t^(1/rate), which is no mirror of In:
    // with rate 2, Out(0.25) is 0.5 but 1 - In(0.75) is 0.4375.
    for (EaseKind in : ins) {
        const EaseKind out = easing::reverseKind(in);
        ASSERT_NE(out, in);
        const float param = easing::defaultParam(in);
        for (float t : {0.1f, 0.3f, 0.5f, 0.8f})
            EXPECT_NEAR(easing::value(out, t, param), 1.0f - easing::value(in, 1.0f - t, param), 1e-4)
                << static_cast<int>(in) << " t=" << t;
    }
}

TEST(EaseCurves, BackAndElasticOvershoot) {
    EXPECT_LT(easing::value(EaseKind::BackIn, 0.2f, 0), 0.0f);
    EXPECT_GT(easing::value(EaseKind::BackOut, 0.8f, 0), 1.0f);
    // At t = 0.15 with period 0.3 the sine is at its peak, so the value is 1 + 2^-1.5, about 1.35.
    EXPECT_GT(easing::value(EaseKind::ElasticOut, 0.15f, 0.3f), 1.0f);
}

// --- eased actions

TEST_F(ActionFixture, EasedMoveFollowsTheCurve) {
    run(EaseIn::create(MoveTo::create(1.0f, Vec2(100, 0)), 2.0f));
    steps(30);
    EXPECT_NEAR(node->getPositionX(), 25.0f, 1e-3);
    steps(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(ActionFixture, OvershootingEasePassesBeyondTheEnds) {
    run(EaseBackIn::create(MoveBy::create(1.0f, Vec2(100, 0))));
    // Twelve steps give t = 0.2, where BackIn is about -0.046, so the node stands near x = -4.6.
    steps(12);
    EXPECT_LT(node->getPositionX(), 0.0f);
    steps(48);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(ActionFixture, EaseOverASequenceBacksIntoTheFirstChild) {
    // The eased progress drops below 0, before the sequence has begun. The first child must take
    // that negative progress; clamping it would leave x at 0.
    run(EaseBackIn::create(Sequence::create(MoveBy::create(0.5f, Vec2(50, 0)), MoveBy::create(0.5f, Vec2(0, 50)))));
    steps(12);
    EXPECT_LT(node->getPositionX(), 0.0f);
    steps(48);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 50.0f);
}

// --- reverse and clone

TEST_F(ActionFixture, RelativeActionsFollowedByTheirReverseReturnToTheStart) {
    node->setPosition(3, 4);
    node->setRotation(10);
    node->setScale(1.5f);
    node->setColor(Color3B(100, 100, 100));
    // The tint stays within 0 to 255 (150, 70, 110), so no channel is clamped and the way back can
    // be exact.
    auto* forward = Spawn::create(MoveBy::create(0.2f, Vec2(10, -5)), JumpBy::create(0.2f, Vec2(1, 2), 5, 2),
                                  RotateBy::create(0.2f, 45), ScaleBy::create(0.2f, 2.0f),
                                  TintBy::create(0.2f, 50, -30, 10));
    // The reverse is built before anything runs, so it cannot depend on start values that forward
    // picks up later.
    auto* back = forward->reverse();
    ASSERT_NE(back, nullptr);
    stepsUntilDone(Sequence::create(forward, back));
    EXPECT_NEAR(node->getPositionX(), 3.0f, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 4.0f, 1e-4);
    EXPECT_NEAR(node->getRotation(), 10.0f, 1e-4);
    EXPECT_NEAR(node->getScaleX(), 1.5f, 1e-4);
    EXPECT_EQ(node->getColor(), Color3B(100, 100, 100));
}

TEST_F(ActionFixture, SequenceReverseRunsTheChildrenBackwards) {
    auto* seq = Sequence::create(mark("a"), DelayTime::create(0.1f), mark("b"));
    stepsUntilDone(seq->reverse());
    // The delay counts from the start of the reversed sequence, so 0.1 s ends on step 6, not 7.
    EXPECT_EQ(log, (std::vector<std::string>{"b@1", "a@6"}));
}

TEST_F(ActionFixture, ReverseOfFadesAndVisibility) {
    // dynamic_cast turns a null pointer into null, so these checks catch a missing reverse as well
    // as one of the wrong type.
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<FadeIn*>(FadeOut::create(1)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Show*>(Hide::create()->reverse()), nullptr);
    // Absolute actions have no reverse, and neither has a sequence holding one.
    EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr);
    EXPECT_EQ(Sequence::create(DelayTime::create(1), FadeTo::create(1, 3))->reverse(), nullptr);
    EXPECT_EQ(RepeatForever::create(MoveTo::create(1, Vec2()))->reverse(), nullptr);
}

TEST_F(ActionFixture, EaseReverseMirrorsTheCurveOverTheReversedAction) {
    // Reversing an ease reverses the inner action and also swaps the curve for its mirror. With
    // just one of the two, the node would still get home but along another path.
    auto* eased = EaseSineIn::create(MoveBy::create(1.0f, Vec2(100, 0)));
    auto* back = eased->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getKind(), EaseKind::SineOut);
    run(Sequence::create(eased, back));
    steps(15);
    const float forwardAtQuarter = node->getPositionX();
    // Step 105 is 45 steps into the way back, t = 0.75. SineOut is 0.924 there, leaving x at 7.6,
    // the same as SineIn(0.25) * 100.
    steps(90);
    // Reversed, the node is at the same place three quarters of the way back.
    EXPECT_NEAR(node->getPositionX(), forwardAtQuarter, 1e-2);
    steps(15);
    EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-4);
}

TEST_F(ActionFixture, CloneIsAFreshCopyThatRunsOnItsOwn) {
    auto* original = Sequence::create(MoveBy::create(0.1f, Vec2(6, 0)), mark("done"));
    original->setTag(3);
    run(original);
    steps(3);
    // The original is halfway through at this point; the clone must take over its settings but
    // neither its target nor its elapsed time.
    auto* copy = original->clone();
    EXPECT_EQ(copy->getTarget(), nullptr);
    EXPECT_FLOAT_EQ(copy->getDuration(), original->getDuration());
    auto* other = Node::create();
    run(copy, other);
    steps(3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 6.0f);
    // The clone began three steps late, so it is halfway when the original is done, and its mark
    // follows at step 9 instead of 6.
    EXPECT_NEAR(other->getPositionX(), 3.0f, 1e-4);
    steps(3);
    EXPECT_FLOAT_EQ(other->getPositionX(), 6.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"done@6", "done@9"}));
}

TEST_F(ActionFixture, CallFuncNGetsTheTarget) {
    Node* seen = nullptr;
    stepsUntilDone(CallFuncN::create([&](Node* n) { seen = n; }));
    EXPECT_EQ(seen, node.get());
}

}  // namespace
