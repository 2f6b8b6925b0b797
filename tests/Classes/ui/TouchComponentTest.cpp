// The touch component over injected touches on a numbered layer, the
// component registry and the callback wrapper.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "core/TouchInput.h"
#include "ui/LayerManager.h"
#include "scene/SceneManager.h"
#include "common/Screen.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"
#include "ui/NodeUtils.h"
#include "ui/TouchComponent.h"

using namespace engine;
using ccsutil::component::component_impl;

namespace {

// The fixture's sprite stands here; the mask, drawing order and reparenting tests also use the
// layers one or two steps away, so those numbers have to be usable layers too.
constexpr int kLayer = 10;

// Base of the plain tests and of the three parameterised suites. The component's callbacks all
// write into one log, so a test can check both how often something happened and in what order. The
// sprite covers UI 100..200 on both axes: (150, 150) is the usual point inside, while (50, 150)
// and (250, 150) miss it.
class TouchComponentTest : public tv2test::GameTestFixture {
protected:
    // The view and the layers come first because the sprite is placed on a layer, and the
    // component is attached only once its owner stands there. The closing frame matters: without
    // an update no listener is registered and an injected touch would reach nobody. A failed
    // ASSERT here makes gtest skip the test body, so the tests can use touch without checking it.
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayersOnView();
        Scene* scene = runScene();
        LayerManager::getInstance()->addToScene(scene);
        // UI (100, 100)..(200, 200) on layer 10.
        sprite = GameSprite::createFill(100, 100, Color3B(255, 255, 255));
        LayerManager::getInstance()->addSprite(kLayer, sprite, 100, 100, 0);
        touch = ccsutil::component::add_component<TouchComponent>(sprite);
        ASSERT_NE(touch, nullptr);
        record(touch);
        stepFrames(1);  // the first update registers the listeners
    }
    // Undoes SetUp in reverse. The input object is a singleton, so a finger left down by one test
    // has to be cleared before the layers go, or it would carry over into the next test.
    void TearDown() override {
        TouchInput::getInstance()->reset();
        tv2test::GameWorld::closeLayers();
        tv2test::GameTestFixture::TearDown();
    }
    // Replaces every handler listed here. A test that later assigns its own onTap or onLongTouch
    // loses the log entry for it unless it pushes one itself.
    void record(TouchComponent* c) {
        c->onTap = [this] { log.push_back("tap"); };
        c->onBegan = [this] { log.push_back("began"); };
        c->onLongTouch = [this] { log.push_back("long"); };
        c->onRelease = [this] { log.push_back("release"); };
        c->onCancelled = [this] { log.push_back("cancelled"); };
        // A null first touch gets a word of its own, so count("moved") covers only the calls that
        // were given the touch's start.
        c->onMoved = [this](Touch*, Touch* first) { log.push_back(first ? "moved" : "moved-nofirst"); };
        c->onMoveEnded = [this](Touch*, Touch*) { log.push_back("moveEnded"); };
        c->onPressingChanged = [this](bool on) { log.push_back(on ? "press" : "unpress"); };
    }
    static TouchInput* input() { return TouchInput::getInstance(); }
    // Compares whole words: "press" does not count "unpress", and "moved" counts neither
    // "moveEnded" nor "moved-nofirst".
    int count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }

    GameSprite* sprite = nullptr;
    // Neither pointer is owned here. Once a test removes the component, touch may only be
    // compared, not followed.
    TouchComponent* touch = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// The press state is dropped before the tap is reported, and the release comes last, so a tap
// handler already sees the node unpressed.
TEST_F(TouchComponentTest, ATapInsideRunsTheCallbacksInOrder) {
    EXPECT_EQ(touch->getName(), "TouchComponent") << "found by the engine under its type name";
    input()->tap(Vec2(150, 150));
    EXPECT_EQ(log, (Log{"press", "began", "unpress", "tap", "release"}));
    log.clear();
    input()->tap(Vec2(50, 150));
    EXPECT_TRUE(log.empty()) << "outside the node: not taken";
}

// The count runs in updates, not seconds: 15 give nothing, the next one fires, and 30 more add
// nothing. The lift is then reported as cancelled followed by release, and the final tap shows
// that the long-press state does not leak into the next touch.
TEST_F(TouchComponentTest, HoldingStillFiresTheLongPressOnThe16thUpdateAndTheLiftIsNoTap) {
    input()->begin(Vec2(150, 150));
    stepFrames(15);
    EXPECT_EQ(count("long"), 0) << "not before the 16th update";
    stepFrames(1);
    EXPECT_EQ(count("long"), 1);
    stepFrames(30);
    EXPECT_EQ(count("long"), 1) << "once";
    input()->end(Vec2(150, 150));
    EXPECT_EQ(count("tap"), 0) << "the lift belongs to the long press";
    EXPECT_EQ(count("cancelled"), 1);
    EXPECT_EQ(log.back(), "release");

    log.clear();
    input()->tap(Vec2(150, 150));
    EXPECT_EQ(count("tap"), 1) << "the next touch is a tap of its own";
}

// A long press that opens a page on top (the item box, the trade list's
// arms, a sphere): the page's switch takes the lift away, and the next tap
// on the cell is still a tap.
TEST_F(TouchComponentTest, ALongPressWhoseLiftIsTakenAwayLeavesTheNextTapWhole) {
    // Logs "long" itself, since it replaces the recorder's handler, and then turns the switch on
    // from inside the callback, so the switch is already under way when the finger lifts.
    touch->onLongTouch = [this] {
        log.push_back("long");
        SceneManager::getInstance()->setOnSwitching4TouchComponent();
    };
    input()->begin(Vec2(150, 150));
    stepFrames(16);
    ASSERT_EQ(count("long"), 1);
    input()->end(Vec2(150, 150));
    // The switch has to be over before the second touch, which would otherwise be blocked. The log
    // is cleared after it, so the counts below speak of the second touch alone: a leftover
    // long-press mark would show up as cancelled instead of tap.
    SceneManager::getInstance()->resetForTests();  // the page is up and gone again
    log.clear();
    input()->tap(Vec2(150, 150));
    EXPECT_EQ(count("tap"), 1);
    EXPECT_EQ(count("cancelled"), 0);
}

// Each way a finger goes from (150, 150) before it lifts inside: within the
// touch slop it taps, past it (at once, by small steps, or back to where it
// began) it is a drag, never a tap.
struct MoveCase {
    const char* name;
    // Points visited after the touch begins at (150, 150). They all stay inside the sprite, so
    // only the distance moved decides the outcome, not leaving the node.
    std::vector<Vec2> moves;
    bool tap;
    // Expected calls of onMoved. Moves within the slop are not reported, so this can be smaller
    // than the number of moves.
    int movedCalls;
};

// gtest finds this by argument lookup, so it has to stand in the same namespace as the struct;
// without it a failure would print the parameter as raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class TouchComponentMoveTest : public TouchComponentTest, public ::testing::WithParamInterface<MoveCase> {};

// A tap and a cancel exclude each other, and the release closes both. The closing tap checks that
// the drag state is dropped with its touch.
TEST_P(TouchComponentMoveTest, PastTheSlopAFingerDragsAndNeverTaps) {
    const MoveCase& c = GetParam();
    input()->begin(Vec2(150, 150));
    for (const Vec2& at : c.moves) input()->move(at);
    // Lifts at the last point visited, so the lift adds no movement of its own. The check for an
    // empty list is needed because back() on an empty vector is undefined.
    input()->end(c.moves.empty() ? Vec2(150, 150) : c.moves.back());
    EXPECT_EQ(count("tap"), c.tap ? 1 : 0);
    EXPECT_EQ(count("cancelled"), c.tap ? 0 : 1) << "a drag ends as cancelled";
    EXPECT_EQ(count("moved"), c.movedCalls);
    EXPECT_EQ(count("moveEnded"), c.movedCalls > 0 ? 1 : 0);
    EXPECT_EQ(log.back(), "release");
    log.clear();
    input()->tap(Vec2(150, 150));
    EXPECT_EQ(count("tap"), 1) << "the next touch taps";
}

// The slop is measured per axis: (158, 142) is 8 away on each axis, about 11.3 in a straight line,
// and still taps, while 8.5 on one axis drags. It is measured from the start, not from the
// previous point: the small steps are 3 each, yet the offsets 3 and 6 stay silent and 9, 12 and 15
// give three calls. Once a drag has begun every move is reported, so going out and back gives two.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchComponentMoveTest,
    ::testing::Values(MoveCase{"still", {}, true, 0},
                      MoveCase{"within_the_slop", {Vec2(154, 146), Vec2(158, 142)}, true, 0},
                      MoveCase{"just_past_it", {Vec2(158.5f, 150)}, false, 1},
                      MoveCase{"at_once", {Vec2(180, 150)}, false, 1},
                      MoveCase{"by_small_steps",
                               {Vec2(153, 150), Vec2(156, 150), Vec2(159, 150), Vec2(162, 150), Vec2(165, 150)},
                               false, 3},
                      MoveCase{"out_and_back", {Vec2(150, 170), Vec2(150, 150)}, false, 2}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// The move is 10 from the start, past the slop. Twenty updates are more than the 16 a still finger
// needs, so the silence comes from the move and not from too short a wait.
TEST_F(TouchComponentTest, AMoveDisarmsTheLongPress) {
    input()->begin(Vec2(150, 150));
    input()->move(Vec2(160, 150));
    stepFrames(20);
    EXPECT_EQ(count("long"), 0);
    input()->end(Vec2(160, 150));
}

// Leaving the node drops the press state at once, but the touch remains the component's: it still
// gets its cancelled and release when lifted outside. In the second half, coming back restores the
// press state only; the touch stays a drag and cannot become a tap again.
TEST_F(TouchComponentTest, LeavingTheNodeCancelsAndComingBackIsStillADrag) {
    input()->begin(Vec2(150, 150));
    input()->move(Vec2(250, 150));
    EXPECT_FALSE(touch->isPressing());
    input()->end(Vec2(250, 150));
    EXPECT_EQ(count("tap"), 0);
    EXPECT_EQ(count("cancelled"), 1);
    EXPECT_EQ(log.back(), "release");

    log.clear();
    input()->begin(Vec2(150, 150));
    input()->move(Vec2(250, 150));
    input()->move(Vec2(160, 150));
    EXPECT_TRUE(touch->isPressing()) << "pressed again inside";
    input()->end(Vec2(160, 150));
    EXPECT_EQ(count("tap"), 0);
    EXPECT_EQ(count("cancelled"), 1);
}

struct BlockCase {
    const char* name;
    // Puts the obstacle in place after SetUp, when the listener is already registered, so each
    // case tests the check made when a touch begins. It is given the fixture and the component,
    // though some cases need neither.
    std::function<void(TouchComponentTest*, TouchComponent*)> block;
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class TouchComponentBlockTest : public TouchComponentTest, public ::testing::WithParamInterface<BlockCase> {};

// Holding for 20 updates covers the long press as well as the tap. The log must stay wholly empty:
// a blocked touch gives no press, cancelled or release either.
TEST_P(TouchComponentBlockTest, ABlockedComponentTakesNoTouch) {
    GetParam().block(this, touch);
    input()->begin(Vec2(150, 150));
    stepFrames(20);
    input()->end(Vec2(150, 150));
    EXPECT_TRUE(log.empty()) << GetParam().name;
    EXPECT_FALSE(touch->isPressing());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TouchComponentBlockTest,
    ::testing::Values(BlockCase{"disabled", [](TouchComponentTest*, TouchComponent* c) { c->setEnabled(false); }},
                      BlockCase{"layer touches off",
                                [](TouchComponentTest*, TouchComponent*) {
                                    // The component itself stays enabled; the layer alone turns
                                    // the touch away.
                                    LayerManager::getInstance()->get(kLayer)->setActive(false);
                                }},
                      BlockCase{"layer sliding",
                                [](TouchComponentTest*, TouchComponent*) {
                                    // The slide has to have started for the case to mean anything,
                                    // hence the check. ASSERT leaves only this lambda, not the
                                    // test, and compiles here because the lambda returns void.
                                    ASSERT_TRUE(LayerManager::getInstance()->get(kLayer)->startSlide(
                                        Vec2(0, 0), Vec2(0, 10), 10.0f, 0, 0, 2.0f));
                                }},
                      BlockCase{"scene switch",
                                [](TouchComponentTest*, TouchComponent*) {
                                    // Stays on for the whole touch, so begin and end both fall
                                    // within the switch.
                                    SceneManager::getInstance()->setOnSwitching4TouchComponent();
                                }}),
    [](const ::testing::TestParamInfo<BlockCase>& info) {
        // gtest accepts only letters, digits and underscores in a parameter's name, so the spaces
        // kept for readable failure messages are replaced here.
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

// A held touch that goes away by any road never fires the long press (the
// old rule left it armed).
struct GoneCase {
    const char* name;
    // Runs in the middle of a held touch, after the press and before the long press is due.
    std::function<void()> takeAway;
    bool pressStays = false;  // a blocked end leaves the press state to the next touch
};

void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

class TouchComponentGoneTest : public TouchComponentTest, public ::testing::WithParamInterface<GoneCase> {};

// Five updates before and thirty after pass the 16th by far. The switch is reset before the wait,
// so that a switch still under way cannot be what keeps the long press silent. A touch taken away
// is not reported as cancelled or released: handlers hear of those only when a lift reaches the
// component.
TEST_P(TouchComponentGoneTest, AGoneTouchNeverFiresTheLongPress) {
    input()->begin(Vec2(150, 150));
    stepFrames(5);
    ASSERT_TRUE(touch->isPressing());
    GetParam().takeAway();
    SceneManager::getInstance()->resetForTests();  // any switch is over
    stepFrames(30);
    EXPECT_EQ(count("long"), 0) << GetParam().name;
    EXPECT_EQ(count("tap"), 0);
    EXPECT_EQ(count("cancelled"), 0);
    EXPECT_EQ(count("release"), 0);
    EXPECT_EQ(touch->isPressing(), GetParam().pressStays);
    EXPECT_FALSE(touch->isLongTouchArmed());
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchComponentGoneTest,
                         ::testing::Values(GoneCase{"engine_cancel", [] { TouchInput::getInstance()->cancel(Vec2(150, 150)); }},
                                           GoneCase{"cancelAll", [] { TouchComponent::cancelAll(); }},
                                           GoneCase{"ended_during_a_scene_switch",
                                                    [] {
                                                        // The order matters: the switch must be on before
                                                        // the lift arrives. The other way round the lift
                                                        // would be an ordinary tap and the tap count would
                                                        // be 1.
                                                        SceneManager::getInstance()->setOnSwitching4TouchComponent();
                                                        TouchInput::getInstance()->end(Vec2(150, 150));
                                                        TouchInput::getInstance()->reset();
                                                    },
                                                    true}),
                         [](const ::testing::TestParamInfo<GoneCase>& info) { return std::string(info.param.name); });

// A shown, registered mask over the point takes the touch when it is drawn
// above the component: on a higher layer, or on the same layer above it.
// One beneath it, hidden, elsewhere or no longer registered leaves the tap.
TEST_F(TouchComponentTest, AMaskDrawnOverTheComponentTakesItsTouches) {
    // The sprite has z-order 0 on kLayer, so 5 and -5 put the mask just over and just under it.
    // The mask is 200 wide: from x 0 it covers the point at 150, from x 400 it spans 400..600 and
    // misses it.
    const struct {
        const char* name;
        int layer;
        int z;
        float x;
        bool hidden;
        bool taken;
    } cases[] = {{"a higher layer", kLayer + 2, 0, 0, false, true},
                 {"the same layer above it", kLayer, 5, 0, false, true},
                 {"the same layer beneath it", kLayer, -5, 0, false, false},
                 {"a lower layer", kLayer - 2, 0, 0, false, false},
                 {"hidden", kLayer + 2, 0, 0, true, false},
                 {"beside the point", kLayer + 2, 0, 400, false, false}};
    LayerManager* layers = LayerManager::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The same name is used in every round, so each round must remove its mask before the next
        // one sets it.
        GameSprite* mask = layers->setMask("touch_test_mask", c.layer, c.x, 0, 200, 1136, c.z, 180,
                                           Color3B(0, 0, 0));
        ASSERT_NE(mask, nullptr);
        mask->setVisible(!c.hidden);
        // Asks the layer manager directly before going through the input. This call wants the
        // point in GL coordinates, while the injected touches take it in UI coordinates, hence the
        // conversion.
        EXPECT_EQ(layers->isUnderMask(sprite, Director::getInstance()->convertToGL(Vec2(150, 150))), c.taken);
        input()->tap(Vec2(150, 150));
        EXPECT_EQ(count("tap"), c.taken ? 0 : 1);
        // A masked component must not even show the pressed state, so the press is counted along
        // with the tap.
        EXPECT_EQ(count("press"), c.taken ? 0 : 1);
        layers->removeMask("touch_test_mask");
        log.clear();
        input()->tap(Vec2(150, 150));
        EXPECT_EQ(count("tap"), 1) << "the mask gone, the tap is back";
    }
}

// A node over the mask, on its layer or a higher one, or inside the mask,
// keeps its touches: a window's own buttons stand there.
TEST_F(TouchComponentTest, TheDrawingOrderOfTwoNodesFollowsLayersZOrderAndArrival) {
    LayerManager* layers = LayerManager::getInstance();
    GameSprite* mask = layers->setMask("order_test_mask", kLayer, 0, 0, 640, 1136, 0, 180, Color3B(0, 0, 0));
    ASSERT_NE(mask, nullptr);
    GameSprite* later = GameSprite::createFill(10, 10, Color3B(255, 0, 0));
    layers->addSprite(kLayer, later, 0, 0, 0);
    GameSprite* inside = GameSprite::createFill(10, 10, Color3B(0, 255, 0));
    mask->addChild(inside);
    GameSprite* higher = GameSprite::createFill(10, 10, Color3B(0, 0, 255));
    layers->addSprite(kLayer + 1, higher, 0, 0, 0);
    EXPECT_TRUE(LayerManager::isDrawnAbove(mask, sprite)) << "added to the layer after the sprite";
    EXPECT_TRUE(LayerManager::isDrawnAbove(later, mask)) << "same z-order, added after the mask";
    EXPECT_TRUE(LayerManager::isDrawnAbove(inside, mask)) << "a child over its parent";
    EXPECT_TRUE(LayerManager::isDrawnAbove(higher, mask)) << "a higher layer";
    EXPECT_FALSE(LayerManager::isDrawnAbove(mask, higher));
    EXPECT_FALSE(LayerManager::isDrawnAbove(mask, mask));
    layers->removeMask("order_test_mask");
}

// The press is released inside cancelAll itself, without waiting for a frame or for the finger.
// The later lift then finds no touch to finish.
TEST_F(TouchComponentTest, CancelAllWhileHeldReleasesThePress) {
    input()->begin(Vec2(150, 150));
    TouchComponent::cancelAll();
    EXPECT_EQ(log.back(), "unpress");
    input()->end(Vec2(150, 150));
    EXPECT_EQ(count("tap"), 0) << "the cancelled touch ends without a tap";
}

// The flag silences the tap callback alone; the touch is still taken and followed to its end.
TEST_F(TouchComponentTest, AClearedTapFlagKeepsTheReleaseOnly) {
    touch->setTapEnabled(false);
    input()->tap(Vec2(150, 150));
    EXPECT_EQ(count("tap"), 0);
    EXPECT_EQ(count("release"), 1);
}

// The sprite covers y 100..200 and the clip ends at 120, so only the strip 100..120 can be
// touched: y 150 misses, y 110 hits.
TEST_F(TouchComponentTest, TheClipOfTheLayerBoundsTheTouch) {
    LayerManager::getInstance()->get(kLayer)->setClip(0, 0, 640, 120);  // UI y 0..120
    input()->tap(Vec2(150, 150));
    EXPECT_EQ(count("tap"), 0) << "inside the node but outside the clip";
    input()->tap(Vec2(150, 110));
    EXPECT_EQ(count("tap"), 1);
}

// Removal must take the touch listener along; a listener left behind would call into a component
// that may be freed.
TEST_F(TouchComponentTest, ARemovedComponentHearsNothing) {
    sprite->removeComponent(touch);
    input()->tap(Vec2(150, 150));
    EXPECT_TRUE(log.empty());
}

// Each round moves the sprite to a new parent and then taps twice. The first tap shows that the
// listener followed its owner, the second that following did not register it a second time, which
// would add two per tap.
TEST_F(TouchComponentTest, AnOwnerMovedToAnotherParentKeepsTakingTouches) {
    struct Case {
        const char* name;
        bool duringTap;  // the tap callback itself moves the owner
        bool ontoLayer;  // onto another layer, else onto a node on the same layer
    };
    for (const Case& c : {Case{"to another layer", false, true}, Case{"to a node of its layer", false, false},
                          Case{"by its own tap", true, true}}) {
        SCOPED_TRACE(c.name);
        GameLayer* from = LayerManager::getInstance()->get(kLayer);
        // The round before left the sprite under its own target, so it is brought back to the
        // starting layer, and the component gets a frame to notice.
        if (sprite->getParent() != from) ccsutil::node::addOtherChild(from, sprite);
        stepFrames(1);
        Node* target = LayerManager::getInstance()->get(kLayer + 1);
        if (!c.ontoLayer) {
            target = Node::create();
            from->addChild(target);
        }
        int taps = 0;
        // Holds references to this round's locals, so it must be replaced before the next round
        // injects a touch. The parent check makes the move happen on the first tap only.
        touch->onTap = [&] {
            ++taps;
            if (c.duringTap && sprite->getParent() != target) ccsutil::node::addOtherChild(target, sprite);
        };
        if (c.duringTap) {
            // Here the owner changes parent while its own touch is still being handled, the
            // hardest moment for the listener. This tap already counts, so the totals run 1, 2, 3
            // instead of 0, 1, 2.
            input()->tap(Vec2(150, 150));
        } else {
            ccsutil::node::addOtherChild(target, sprite);
        }
        ASSERT_EQ(sprite->getParent(), target);
        stepFrames(1);
        const int before = taps;
        input()->tap(Vec2(150, 150));
        EXPECT_EQ(taps, before + 1) << "moved, it still hears the finger";
        EXPECT_EQ(touch->getTouchListener()->getAssociatedNode(), sprite);
        input()->tap(Vec2(150, 150));
        EXPECT_EQ(taps, before + 2) << "once per tap: not listed twice";
    }
}

// ---------------------------------------------------------------- registry

TEST_F(TouchComponentTest, TheRegistryFollowsAttachmentAndDestruction) {
    EXPECT_EQ(component_impl::get_components(sprite).size(), 1u);
    EXPECT_EQ(ccsutil::node::getTouchComponent(sprite), touch);
    EXPECT_EQ(sprite->getComponent(), touch) << "GameNodeBase::getComponent";
    // Held to the end of the test, so that its component is still registered for the last check.
    RefPtr<GameNode> other(GameNode::create());
    TouchComponent* second = other->addComponent([this] { log.push_back("other"); });
    ASSERT_NE(second, nullptr);
    const auto& all = component_impl::get_components(nullptr);
    EXPECT_TRUE(all.count(touch) && all.count(second)) << "a null node gives every component";
    // Asking about a node without components gives an empty set, not a failure.
    EXPECT_TRUE(component_impl::get_components(GameNode::create()).empty());

    sprite->removeComponent(touch);
    EXPECT_TRUE(component_impl::get_components(sprite).empty()) << "the node's last component: its entry goes";
    EXPECT_EQ(ccsutil::node::getTouchComponent(sprite), nullptr);

    // A node destroys its components without removing them: the registry
    // must not keep the freed component.
    RefPtr<GameNode> holder(GameNode::create());
    // An empty callback still attaches a component; only the tap has nothing to run.
    TouchComponent* doomed = holder->addComponent(std::function<void()>());
    ASSERT_NE(doomed, nullptr);
    EXPECT_EQ(component_impl::get_components(holder.get()).size(), 1u);
    // Taken while the doomed component is registered, so exactly one entry fewer is expected
    // afterwards.
    const size_t before = component_impl::get_components(nullptr).size();
    holder = nullptr;
    // Dropping the pointer does not destroy the node yet: the autorelease pool still holds a
    // reference until the frame ends.
    stepFrames(1);  // the pool lets the node go
    EXPECT_EQ(component_impl::get_components(nullptr).size(), before - 1);
    // The pointer dangles by now; it serves only as a key to look up and is not followed.
    EXPECT_EQ(component_impl::get_components(nullptr).count(doomed), 0u);
    EXPECT_EQ(component_impl::get_components(nullptr).count(second), 1u);
}

// Records its stages.
class StagedComponent : public GameComponent {
public:
    // The log is borrowed, not copied, so it must outlive the component; the tests pass the
    // fixture's own.
    explicit StagedComponent(std::vector<std::string>* log) : _log(log) {}
    // The type name becomes the component's name, under which the node finds it again.
    std::string getTypeName() const override { return "Staged"; }
    // The comma records the stage and then answers true; false would refuse the attachment.
    bool onInit() override { return _log->push_back("init"), true; }
    void onStart() override { _log->push_back("start"); }
    void onUpdate(float) override { _log->push_back("update"); }

private:
    std::vector<std::string>* _log;
};

// Refuses its own initialisation, to reach the path where add_component gives back null.
class FailingComponent : public GameComponent {
public:
    std::string getTypeName() const override { return "Failing"; }
    bool onInit() override { return false; }
};

// The init stage runs inside add_component, the start stage waits for a frame. The first frame
// gives both start and update, so two frames make one start and two updates.
TEST_F(TouchComponentTest, TheStagedLifeCycleStartsOnTheFirstUpdate) {
    StagedComponent* staged = ccsutil::component::add_component<StagedComponent>(sprite, &log);
    ASSERT_NE(staged, nullptr);
    EXPECT_EQ(staged->getName(), "Staged");
    EXPECT_EQ(sprite->getComponent("Staged"), staged);
    EXPECT_EQ(staged->getOwnerLayer(), LayerManager::getInstance()->get(kLayer));
    EXPECT_TRUE(staged->isActive());
    stepFrames(2);
    EXPECT_EQ(log, (Log{"init", "start", "update", "update"}));
    EXPECT_TRUE(staged->isStarted());
    EXPECT_EQ(ccsutil::component::add_component<FailingComponent>(sprite), nullptr) << "a failed init attaches nothing";
    EXPECT_EQ(sprite->getComponent("Failing"), nullptr);
    RefPtr<Node> loose(Node::create());
    // Created after the log was compared, because its own init adds another entry to the same log.
    StagedComponent* noLayer = ccsutil::component::add_component<StagedComponent>(loose.get(), &log);
    EXPECT_EQ(noLayer->getOwnerLayer(), nullptr);
    EXPECT_FALSE(noLayer->isActive()) << "no owner layer: not active";
}

// Needs no scene or layers, so it runs without the fixture. The wrapper lets callers invoke it
// without checking: an empty one and one returning nothing both answer 1, while a callable with a
// result passes its own through.
TEST(ComponentCallbackTest, EmptyAndVoidCallablesAnswerOne) {
    ComponentCallback<> empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty(), 1);
    int runs = 0;
    ComponentCallback<> voidOne = [&] { ++runs; };
    EXPECT_EQ(voidOne(), 1);
    EXPECT_EQ(runs, 1);
    ComponentCallback<bool> answering = [](bool on) { return on ? 7 : 3; };
    EXPECT_EQ(answering(true), 7);
    EXPECT_EQ(answering(false), 3);
    std::function<void()> none;
    // An empty std::function must not be wrapped as if it were callable: the wrapper would test
    // true, and calling it would throw.
    ComponentCallback<> fromEmpty = none;
    EXPECT_FALSE(fromEmpty) << "an empty function stays empty";
    EXPECT_EQ(fromEmpty(), 1);
    // Made with new and attached to no node, so the test holds the only reference and gives it up
    // with release at the end. The counter stands at 1 from voidOne, and the tap makes it 2.
    auto* withTap = new TouchComponent([&] { ++runs; });
    EXPECT_FALSE(withTap->onPressingChanged);
    withTap->onTap();
    EXPECT_EQ(runs, 2);
    withTap->release();
}

}  // namespace
