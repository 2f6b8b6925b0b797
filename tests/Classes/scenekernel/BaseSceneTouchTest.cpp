/*
 * Checks how a base scene turns raw touches into its own operations: began, moved, the several end
 * calls, the back button and the long touch. A logging scene records the calls and passes them on
 * to the base class, and its public switches decide how it answers. The tests send touches through
 * the engine's input and step frames, since the long touch and the monkey tap depend on updates.
 * The all-at-once listener writes to the same log and is filtered out wherever the order of calls
 * is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "KernelFixture.h"
#include "core/ActionInterval.h"
#include "core/EventListener.h"
#include "platform/Random.h"
#include "scene/CMonkeyTap.h"

namespace {

using engine::RefPtr;
using engine::Touch;
using engine::Vec2;
using Calls = std::vector<std::string>;

// A plain scene base (no game-scene update) that logs the touch operations.
class TouchScene : public BaseScene {
public:
    Calls calls;
    bool touchEnable = true;
    bool backButton = false;     // the touch is on the back button
    int acceptLongAfter = -1;    // onTouchLong returns true on this offer (1-based)
    int longOffers = 0;

    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
    bool checkTouchEnable() override { return touchEnable; }
    bool onTouchBegan(Touch* t, engine::Event* e) override {
        calls.push_back("began");
        // The base call has to stay: it notes the start point, arms the long touch and returns
        // whether the touch is claimed.
        return BaseScene::onTouchBegan(t, e);
    }
    void onTouchMoved(Touch* t, engine::Event* e) override {
        calls.push_back("moved");
        BaseScene::onTouchMoved(t, e);
    }
    bool onTouchLong(Touch* t, engine::Event* e) override {
        ++longOffers;
        EXPECT_NE(t, nullptr);
        EXPECT_NE(e, nullptr);
        // True means the long touch was taken. With the default of -1 this is never the case, so
        // the offers go on until the touch ends.
        return longOffers == acceptLongAfter;
    }
    bool onTouchBackPressed(Touch*, engine::Event*) override {
        calls.push_back("back");
        // True means the back button has used the touch, and the remaining end calls are then left
        // out.
        return backButton;
    }
    void onTouchEnded(Touch* t, engine::Event* e) override {
        calls.push_back("ended");
        BaseScene::onTouchEnded(t, e);
    }
    void onTouchEnded2(Touch*, engine::Event*) override { calls.push_back("ended2"); }
    void onTouchEndedUncondtion(Touch*, engine::Event*) override { calls.push_back("uncondition"); }
    void onTouchCancelled(Touch* t, engine::Event* e) override {
        calls.push_back("cancelled");
        BaseScene::onTouchCancelled(t, e);
    }
    void onTouchesBegan(const std::vector<Touch*>& touches, engine::Event*) override {
        calls.push_back("touches-began:" + std::to_string(touches.size()));
    }
};

class TouchTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        KernelFixture::SetUp();
        useView(640, 1136);  // one design unit per pixel
        scene = new TouchScene();
        runScene(scene.get());
        // Entries from the start of the scene are dropped, so each test begins with an empty log.
        scene->calls.clear();
    }
    void TearDown() override {
        scene.reset();
        KernelFixture::TearDown();
    }
    engine::TouchInput* input() { return engine::TouchInput::getInstance(); }
    // What the one-at-a-time routing called (the all-at-once listener's
    // calls left out: which listener hears a touch first is the engine's).
    Calls routed() const {
        Calls out;
        for (const auto& c : scene->calls) {
            if (c.rfind("touches-", 0) != 0) out.push_back(c);
        }
        return out;
    }
    int count(const std::string& name) const {
        return static_cast<int>(std::count(scene->calls.begin(), scene->calls.end(), name));
    }
    RefPtr<TouchScene> scene;
};

struct MoveCase {
    // The offset from the start point (100, 200), in design units.
    float dx, dy;
    bool moved;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << "move by (" << c.dx << ", " << c.dy << ")"; }

class DeadZone : public TouchTest, public ::testing::WithParamInterface<MoveCase> {};

// Each axis is compared on its own, and the limit itself doesn't count as a move. (8, 8) is still
// a tap although the distance is about 11.3, while (8.5, 0) is a move. A tap goes through the back
// button and "ended"; a move skips both, but "uncondition" and "ended2" come either way.
TEST_P(DeadZone, MovesCountOnlyBeyondEightUnitsOnAnAxis) {
    const MoveCase& c = GetParam();
    input()->begin(Vec2(100, 200));
    EXPECT_EQ(scene->getTouchStart(), Vec2(100, 200));
    input()->move(Vec2(100 + c.dx, 200 + c.dy));
    input()->end(Vec2(100 + c.dx, 200 + c.dy));
    if (c.moved) {
        EXPECT_EQ(routed(), (Calls{"began", "moved", "uncondition", "ended2"}));
    } else {
        EXPECT_EQ(routed(), (Calls{"began", "uncondition", "back", "ended", "ended2"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, DeadZone,
                         ::testing::Values(MoveCase{8, 8, false}, MoveCase{-8, -8, false}, MoveCase{8, -8, false},
                                           MoveCase{8.5f, 0, true}, MoveCase{0, 8.5f, true}, MoveCase{-8.5f, 3, true},
                                           MoveCase{0, -30, true}));

TEST_F(TouchTest, BothListenersHearATap) {
    input()->tap(Vec2(50, 60));
    EXPECT_EQ(routed(), (Calls{"began", "uncondition", "back", "ended", "ended2"}));
    EXPECT_EQ(count("touches-began:1"), 1);
}

TEST_F(TouchTest, TheBackButtonTakesTheTouchAlone) {
    scene->backButton = true;
    input()->tap(Vec2(50, 60));
    // Neither "ended" nor "ended2" follows once the back button has taken the touch; "uncondition"
    // has been called before it was asked.
    EXPECT_EQ(routed(), (Calls{"began", "uncondition", "back"}));
}

TEST_F(TouchTest, AMovedTouchSkipsTheBackButtonAndTheTapEnd) {
    // The switch is on to show that the button isn't even asked after a move, so a drag that ends
    // on it doesn't go back.
    scene->backButton = true;
    input()->begin(Vec2(100, 100));
    input()->move(Vec2(150, 100));
    input()->end(Vec2(150, 100));
    EXPECT_EQ(routed(), (Calls{"began", "moved", "uncondition", "ended2"}));
}

TEST_F(TouchTest, WhileTouchesAreOffABeganTouchIsClaimedAndOnlyItsEndIsHeard) {
    scene->touchEnable = false;
    input()->begin(Vec2(100, 100));
    input()->move(Vec2(300, 300));
    input()->end(Vec2(300, 300));
    // The touch is claimed silently, which is why its end still arrives. The began and moved
    // operations are held back, and no long touch is armed, as the 30 frames below confirm.
    EXPECT_EQ(routed(), (Calls{"uncondition"}));
    stepFrames(30);
    EXPECT_EQ(scene->longOffers, 0);
}

TEST_F(TouchTest, ALongTouchIsFirstOfferedOnTheSixteenthUpdate) {
    input()->begin(Vec2(100, 100));
    EXPECT_TRUE(scene->isLongTouchArmed());
    // Frames 1 to 15 bring no offer and frame 16 brings the first. Four more frames make five
    // offers, and the release ends them.
    stepFrames(15);
    EXPECT_EQ(scene->longOffers, 0);
    stepFrames(1);
    EXPECT_EQ(scene->longOffers, 1);
    // Not taken: offered again every frame until release.
    stepFrames(4);
    EXPECT_EQ(scene->longOffers, 5);
    input()->end(Vec2(100, 100));
    EXPECT_FALSE(scene->isLongTouchArmed());
    stepFrames(5);
    EXPECT_EQ(scene->longOffers, 5);
}

TEST_F(TouchTest, ATakenLongTouchIsNotOfferedAgain) {
    // The offers come on frames 16 and 17, and the second is taken. Without that, 30 frames would
    // have brought 15 offers.
    scene->acceptLongAfter = 2;
    input()->begin(Vec2(100, 100));
    stepFrames(30);
    EXPECT_EQ(scene->longOffers, 2);
    EXPECT_FALSE(scene->isLongTouchArmed());
}

TEST_F(TouchTest, MovingOrCancellingStopsTheLongTouch) {
    input()->begin(Vec2(100, 100));
    stepFrames(10);
    // 20 units on one axis is beyond the dead zone, so the long touch is dropped for good: 30
    // further frames bring nothing. The second half does the same with a cancel on a new touch.
    input()->move(Vec2(100, 120));
    stepFrames(30);
    EXPECT_EQ(scene->longOffers, 0);

    input()->end(Vec2(100, 120));
    input()->begin(Vec2(200, 200), 2);
    stepFrames(10);
    input()->cancel(Vec2(200, 200), 2);
    EXPECT_EQ(scene->calls.back(), "cancelled");
    stepFrames(30);
    EXPECT_EQ(scene->longOffers, 0);
}

TEST_F(TouchTest, ALongTouchWaitsWhileTouchesAreOff) {
    input()->begin(Vec2(100, 100));
    // Switched off after the touch began, so the long touch is already armed. The wait isn't
    // started over: a single frame after switching on brings the offer.
    scene->touchEnable = false;
    stepFrames(40);
    EXPECT_EQ(scene->longOffers, 0);
    scene->touchEnable = true;
    stepFrames(1);
    EXPECT_EQ(scene->longOffers, 1);
}

TEST_F(TouchTest, SetTouchEnabledSwitchesBothListeners) {
    scene->setTouchEnabled(false);
    EXPECT_FALSE(scene->getTouchListener()->isEnabled());
    EXPECT_FALSE(scene->getTouchesListener()->isEnabled());
    input()->tap(Vec2(10, 10));
    // The whole log is checked here, not the filtered one, so the all-at-once listener must be
    // silent too.
    EXPECT_TRUE(scene->calls.empty());
    scene->setTouchEnabled(true);
    input()->tap(Vec2(10, 10));
    EXPECT_FALSE(scene->calls.empty());
}

TEST_F(TouchTest, TheMonkeyTapsOnceASecondWhenSwitchedOn) {
    CMonkeyTap* monkey = nullptr;
    // The scene adds the monkey to its children by itself, so the test has to look for it by type.
    for (engine::Node* child : scene->getChildren()) {
        if (auto* m = dynamic_cast<CMonkeyTap*>(child)) monkey = m;
    }
    ASSERT_NE(monkey, nullptr);
    EXPECT_EQ(monkey->getLocalZOrder(), BaseScene::MONKEY_Z_ORDER);
    EXPECT_FALSE(monkey->isEnabled());  // the switch starts off
    // Two seconds' worth of frames without a tap show that the switch really holds it back.
    stepFrames(120);
    EXPECT_EQ(count("began"), 0);

    // A fixed seed makes the random taps the same in every run.
    engine::Random::seed(7);
    monkey->setEnabled(true);
    // At 60 frames a second the tap is due around frame 60. Nothing may come by frame 59, and two
    // more frames leave one to spare for rounding in the summed time.
    stepFrames(59);
    EXPECT_EQ(count("began"), 0);
    stepFrames(2);
    EXPECT_EQ(count("began"), 1);
    stepFrames(2);  // the end follows on the next frame
    EXPECT_EQ(count("uncondition"), 1);
    stepFrames(30);
    EXPECT_EQ(monkey->getChildrenCount(), 0u);  // the mark has gone
}

}  // namespace
