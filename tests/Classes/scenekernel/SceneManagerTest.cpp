/*
 * Drives SceneManager and ScreenFader frame by frame and checks when a scene change happens, what
 * covers it and which callbacks run. A request sets the switching flags, the fades or the next
 * tick bring the change to the director, and the director shows the scene one frame after that. So
 * the tests wait for the flag to clear and then step once more before they look at the running
 * scene. The later tests interrupt fades part way, where the callbacks still owed must run, or the
 * switch would stay open and block later requests.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "KernelFixture.h"
#include "core/ActionManager.h"
#include "core/Layer.h"
#include "core/Scheduler.h"
#include "ui/GameComponent.h"
#include "ui/SceneSwitchFlags.h"

namespace {

using engine::RefPtr;
using engine::Scene;

// An engine scene that says when it goes and what the fader drew when it
// came on stage.
class TrackedScene : public Scene {
public:
    // The scene starts in the autorelease pool, so a test that needs it in later frames must hold
    // it in a RefPtr or hand it to something that keeps it.
    static TrackedScene* create(bool* destroyed = nullptr) {
        auto* s = new TrackedScene();
        s->init();
        s->_destroyed = destroyed;
        s->autorelease();
        return s;
    }
    // Writes through the pointer given to create(), so the flag must outlive the scene.
    ~TrackedScene() override {
        if (_destroyed) *_destroyed = true;
    }
    void onEnter() override {
        Scene::onEnter();
        ++enters;
        // Read on entry because the cover may be gone by the time the test can look.
        const engine::LayerColor* cover = ScreenFader::getInstance()->getFadeNode();
        opacityAtEnter = cover ? cover->getOpacity() : -1;
    }
    int enters = 0;
    // -2 means never entered, -1 entered with no cover, and other values are the cover's opacity
    // at that moment.
    int opacityAtEnter = -2;

private:
    bool* _destroyed = nullptr;
};

// Starts a test with root running and layer as its child; layer is what the tests pass to the
// manager and the fader to carry the cover.
class SceneManagerTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        KernelFixture::SetUp();
        useView(640, 1136);
        layer = engine::Layer::create();
        root = TrackedScene::create();
        root->addChild(layer.get());
        runScene(root.get());
    }
    void TearDown() override {
        // The references go before the base fixture tears down.
        layer.reset();
        root.reset();
        KernelFixture::TearDown();
    }
    SceneManager* manager() const { return SceneManager::getInstance(); }
    ScreenFader* fader() const { return ScreenFader::getInstance(); }
    // True once the switching flag has cleared, which comes a frame before the new scene is
    // running.
    bool finishSwitch(int maxFrames = 120) {
        return stepUntil([this] { return !manager()->isSwitching(); }, maxFrames);
    }
    // Pushes a plain scene without fades and lets it arrive.
    TrackedScene* pushPlain() {
        TrackedScene* s = TrackedScene::create();
        EXPECT_TRUE(manager()->pushScene(s, layer.get(), false, false));
        stepFrames(2);
        EXPECT_EQ(running(), s);
        return s;
    }

    RefPtr<engine::Layer> layer;
    RefPtr<TrackedScene> root;
};

TEST_F(SceneManagerTest, RunWithSceneChangesNoFlag) {
    // SetUp() has already put root on stage; the reset gives runWithScene() a fresh director to
    // start on.
    engine::Director::resetForTests();
    useView(640, 1136);
    TrackedScene* first = TrackedScene::create();
    manager()->runWithScene(first);
    EXPECT_FALSE(manager()->isSwitching());
    EXPECT_FALSE(manager()->isSwitching4TouchComponent());
    stepFrames(1);
    EXPECT_EQ(running(), first);
}

TEST_F(SceneManagerTest, AFadeLessSwitchHappensOnTheNextTick) {
    RefPtr<TrackedScene> next(TrackedScene::create());
    // Asked for inside a frame: nothing happens in that frame.
    director()->getScheduler()->scheduleOnce(
        [&](float) { EXPECT_TRUE(manager()->pushScene(next.get(), layer.get(), false, false)); }, this, 0, "ask");
    // This step runs the scheduled request; the switch waits for a tick of its own, so root still
    // runs afterwards.
    stepFrames(1);
    EXPECT_TRUE(manager()->isSwitching());
    EXPECT_TRUE(manager()->isSwitching4TouchComponent());
    EXPECT_EQ(manager()->getPendingScene(), next.get());
    EXPECT_EQ(running(), root.get());
    EXPECT_TRUE(manager()->isSwitchScheduled());
    // The next tick hands the push to the director and ends the switch...
    stepFrames(1);
    EXPECT_FALSE(manager()->isSwitching());
    EXPECT_FALSE(manager()->isSwitching4TouchComponent());
    EXPECT_EQ(manager()->getPendingScene(), nullptr);
    EXPECT_FALSE(manager()->isSwitchScheduled());
    // ...which shows it when the following frame starts.
    stepFrames(1);
    EXPECT_EQ(running(), next.get());
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    EXPECT_FALSE(fader()->isDrawing());
}

TEST_F(SceneManagerTest, ASecondRequestIsRefusedAndItsSceneNotKept) {
    bool refusedGone = false;
    TrackedScene* first = TrackedScene::create();
    TrackedScene* refused = TrackedScene::create(&refusedGone);
    EXPECT_TRUE(manager()->pushScene(first, layer.get(), false, false));
    EXPECT_FALSE(manager()->pushScene(refused, layer.get(), false, false));
    EXPECT_FALSE(manager()->replaceScene(refused, layer.get(), true, true));
    // A refusal does not depend on the kind of change or its fades: an open switch turns down a
    // pop as well as a push.
    EXPECT_FALSE(manager()->popScene(layer.get(), false, false));
    EXPECT_FALSE(manager()->popToRootScene(layer.get(), true, false));
    EXPECT_EQ(refused->getReferenceCount(), 1u);  // the pool's only
    EXPECT_EQ(manager()->getPendingScene(), first);
    // The pool lets go of the refused scene in this frame; had the manager retained it,
    // refusedGone would stay false.
    stepFrames(1);
    EXPECT_TRUE(refusedGone);
    stepFrames(1);
    EXPECT_EQ(running(), first);
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
}

// One mix of fades with the inclusive range of frames its switch may take: both fades need 18 + 18
// = 36, and up to 38 is allowed for the frames around them.
struct FadeCase {
    const char* name;
    bool fadeOut, fadeIn;
    int minFrames, maxFrames;  // until the switch has finished
};
// GoogleTest picks this up to print the case by name instead of as raw bytes.
void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

class SwitchKinds : public SceneManagerTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(SwitchKinds, PushPopPopToRootAndReplace) {
    const FadeCase& c = GetParam();
    // Makes the request, counts frames until the switch ends and checks the count. The cap of 200
    // turns a switch that never ends into a failure instead of an endless loop.
    auto run = [&](const std::function<bool()>& ask) {
        ASSERT_TRUE(ask());
        int frames = 0;
        while (manager()->isSwitching() && frames < 200) {
            stepFrames(1);
            ++frames;
        }
        EXPECT_GE(frames, c.minFrames) << c.name;
        EXPECT_LE(frames, c.maxFrames) << c.name;
        EXPECT_FALSE(manager()->isSwitching());
        stepFrames(1);  // the director applies the change
        EXPECT_FALSE(fader()->isDrawing()) << c.name;
    };

    RefPtr<TrackedScene> a(TrackedScene::create());
    run([&] { return manager()->pushScene(a.get(), layer.get(), c.fadeOut, c.fadeIn); });
    EXPECT_EQ(running(), a.get());
    if (c.fadeIn) {
        // One step of an 18-frame fade takes off about 14 (255 / 18), so 240 leaves room for a
        // fade-in that has just begun.
        EXPECT_GE(a->opacityAtEnter, 240) << "the new scene appears behind the cover";
    } else if (c.fadeOut) {
        EXPECT_EQ(a->opacityAtEnter, -1) << "without a fade-in the cover goes at once";
    }
    // The RefPtr keeps b alive through its pop below, so that it can be pushed a second time.
    RefPtr<TrackedScene> b(TrackedScene::create());
    run([&] { return manager()->pushScene(b.get(), layer.get(), c.fadeOut, c.fadeIn); });
    EXPECT_EQ(director()->getSceneStackSize(), 3u);

    run([&] { return manager()->popScene(layer.get(), c.fadeOut, c.fadeIn); });
    EXPECT_EQ(running(), a.get());
    EXPECT_EQ(director()->getSceneStackSize(), 2u);

    run([&] { return manager()->pushScene(b.get(), layer.get(), c.fadeOut, c.fadeIn); });
    // The stack is root, a, b here, so this drops two scenes at once where popScene() dropped one.
    run([&] { return manager()->popToRootScene(layer.get(), c.fadeOut, c.fadeIn); });
    EXPECT_EQ(running(), root.get());
    EXPECT_EQ(director()->getSceneStackSize(), 1u);

    // Puts a above root first, so that a size of 1 after the replace shows root went too.
    run([&] { return manager()->pushScene(a.get(), layer.get(), c.fadeOut, c.fadeIn); });
    RefPtr<TrackedScene> c2(TrackedScene::create());
    run([&] { return manager()->replaceScene(c2.get(), layer.get(), c.fadeOut, c.fadeIn); });
    EXPECT_EQ(running(), c2.get());
    EXPECT_EQ(director()->getSceneStackSize(), 1u);  // the whole stack gave way
}

// 0.3 s is 18 frames of 1/60 s.
INSTANTIATE_TEST_SUITE_P(Fades, SwitchKinds,
                         ::testing::Values(FadeCase{"none", false, false, 1, 1},
                                           FadeCase{"out and in", true, true, 36, 38},
                                           FadeCase{"out", true, false, 18, 19},
                                           FadeCase{"in", false, true, 18, 19}),
                         [](const ::testing::TestParamInfo<FadeCase>& info) {
                             std::string n = info.param.name;
                             // Test names may not hold spaces: "out and in" becomes "out_and_in".
                             for (char& ch : n) ch = ch == ' ' ? '_' : ch;
                             return n;
                         });

TEST_F(SceneManagerTest, FadesRunWhateverTheScenesDoWithTheirActions) {
    RefPtr<TrackedScene> next(TrackedScene::create());
    ASSERT_TRUE(manager()->pushScene(next.get(), layer.get(), true, true));
    // Five of the 18 fade-out frames, so the calls below hit a fade that is under way.
    stepFrames(5);
    // From here on the scene's actions are gone and its layer is paused; the switch must reach its
    // end without them.
    root->stopAllActions();
    director()->getActionManager()->removeAllActions();
    layer->pause();
    root->cleanup();
    EXPECT_TRUE(finishSwitch());
    stepFrames(1);
    EXPECT_EQ(running(), next.get());
}

TEST_F(SceneManagerTest, FadeOutCoversThenMiddleThenFadeInClears) {
    fader()->setFadeColor(engine::Color3B(10, 20, 30));
    std::vector<std::string> log;
    // The log takes the opacity inside the callback, since the cover is already clearing when the
    // test looks.
    fader()->fadeOutAndIn(
        layer.get(), [&] { log.push_back("middle@" + std::to_string(fader()->getFadeNode()->getOpacity())); },
        [&] { log.push_back("end"); });
    engine::LayerColor* node = fader()->getFadeNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getTag(), static_cast<int>(0xFADEFADEu));
    EXPECT_EQ(node->getParent(), layer.get());
    EXPECT_EQ(node->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(node->getOpacity(), 0);
    stepFrames(9);
    // Half of 18 frames gives 255 * 9 / 18 = 127.5; the tolerance of 8 is just over half a step of
    // 14.
    EXPECT_NEAR(node->getOpacity(), 127, 8);
    EXPECT_TRUE(log.empty());
    // 19 frames in total, one past the end of the fade-out; the 20 further on cover the 18 of the
    // fade-in.
    stepFrames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"middle@255"}));
    stepFrames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"middle@255", "end"}));
    EXPECT_FALSE(fader()->isDrawing());
    EXPECT_EQ(fader()->getLayer(), nullptr);
}

TEST_F(SceneManagerTest, SetFadeDurationHalvesTheTimeForEachDirection) {
    fader()->setFadeDuration(1.0f);
    EXPECT_FLOAT_EQ(fader()->getFadeInDuration(), 0.5f);
    EXPECT_FLOAT_EQ(fader()->getFadeOutDuration(), 0.5f);
    int covered = -1, frame = 0;
    fader()->fadeOut(layer.get(), [&] { covered = frame; });
    // The callback stores the number of the step it ran in: 0.5 s at 60 frames a second is step
    // 30. The limit of 40 ends the loop if it never runs.
    for (frame = 1; frame <= 40 && covered < 0; ++frame) stepFrames(1);
    EXPECT_EQ(covered, 30);
    EXPECT_TRUE(fader()->isDrawing());  // a fade-out leaves the cover
}

TEST_F(SceneManagerTest, FadeInWithNothingDrawnDoesNothing) {
    bool called = false;
    // With no cover there is no fade to end, so the callback is dropped, not run late; a caller
    // must not wait for it in this state.
    fader()->fadeIn(layer.get(), [&] { called = true; });
    stepFrames(30);
    EXPECT_FALSE(called);
    EXPECT_FALSE(fader()->isDrawing());
    EXPECT_EQ(layer->getChildByTag(ScreenFader::FADE_NODE_TAG), nullptr);
}

TEST_F(SceneManagerTest, ForcedFormsCoverAndClearAtOnce) {
    // No frame is stepped in this test: both forms take effect inside the call.
    fader()->forceFadeOut(layer.get());
    ASSERT_TRUE(fader()->isDrawing());
    EXPECT_EQ(fader()->getFadeNode()->getOpacity(), 255);
    fader()->forceFadeIn();
    EXPECT_FALSE(fader()->isDrawing());
    EXPECT_EQ(layer->getChildByTag(ScreenFader::FADE_NODE_TAG), nullptr);
}

// The lock: a cover left drawn used to swallow the next switch's callbacks,
// so the switch never finished and every later change was refused.
TEST_F(SceneManagerTest, ASwitchOverALeftCoverStillFinishes) {
    // Each round ends on root with no cover, so the second starts from the same state as the
    // first.
    for (bool fadeIn : {true, false}) {
        fader()->forceFadeOut(layer.get());
        ASSERT_TRUE(fader()->isDrawing());
        RefPtr<TrackedScene> next(TrackedScene::create());
        ASSERT_TRUE(manager()->pushScene(next.get(), layer.get(), true, fadeIn));
        ASSERT_TRUE(finishSwitch()) << "locked with fadeIn " << fadeIn;
        stepFrames(1);
        EXPECT_EQ(running(), next.get());
        EXPECT_FALSE(fader()->isDrawing());
        // Later changes are accepted again.
        ASSERT_TRUE(manager()->popScene(layer.get(), false, false));
        ASSERT_TRUE(finishSwitch());
        stepFrames(1);
        EXPECT_EQ(running(), root.get());
    }
}

TEST_F(SceneManagerTest, AFadeAskedForWhileOneIsDrawnTakesOverFromTheCover) {
    fader()->fadeOut(layer.get(), nullptr);
    // Past the 18 frames of the fade-out, so the cover is fully opaque and stays drawn.
    stepFrames(25);
    ASSERT_TRUE(fader()->isDrawing());
    engine::LayerColor* cover = fader()->getFadeNode();
    bool covered = false;
    fader()->fadeOut(layer.get(), [&] { covered = true; });
    EXPECT_EQ(fader()->getFadeNode(), cover);  // the same node goes on
    EXPECT_EQ(cover->getOpacity(), 255);
    stepFrames(19);
    // The callback comes although the cover was opaque from the start and had nothing left to
    // darken.
    EXPECT_TRUE(covered);

    std::vector<std::string> log;
    fader()->fadeOutAndIn(layer.get(), [&] { log.push_back("middle"); }, [&] { log.push_back("end"); });
    stepFrames(40);
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "end"}));
    EXPECT_FALSE(fader()->isDrawing());
}

TEST_F(SceneManagerTest, AnInterruptedFadeStillRunsItsCallbacks) {
    std::vector<std::string> log;
    fader()->fadeOutAndIn(layer.get(), [&] { log.push_back("a-middle"); }, [&] { log.push_back("a-end"); });
    // Six of 18 frames leave the cover near 255 * 6 / 18 = 85.
    stepFrames(6);
    fader()->fadeOut(layer.get(), [&] { log.push_back("b"); });
    // Both owed callbacks ran in order inside the fadeOut() call, even a-end, whose fade-in had
    // not begun.
    EXPECT_EQ(log, (std::vector<std::string>{"a-middle", "a-end"}));
    const int partial = fader()->getFadeNode()->getOpacity();
    EXPECT_GT(partial, 0);
    EXPECT_LT(partial, 255);  // took over part way, not from clear
    stepFrames(19);
    EXPECT_EQ(log.back(), "b");

    log.clear();
    fader()->fadeIn(layer.get(), [&] { log.push_back("c"); });
    stepFrames(3);
    fader()->forceFadeIn();
    EXPECT_EQ(log, (std::vector<std::string>{"c"}));
    // Longer than the cancelled fade would have lasted, to show that its callback does not run a
    // second time.
    stepFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"c"}));
}

TEST_F(SceneManagerTest, ASwitchDuringAnotherCallersFadeFinishesAndSoDoesTheFade) {
    bool otherDone = false;
    fader()->fadeOut(layer.get(), [&] { otherDone = true; });
    stepFrames(4);
    RefPtr<TrackedScene> next(TrackedScene::create());
    ASSERT_TRUE(manager()->pushScene(next.get(), layer.get(), true, true));
    // The other caller's callback ran inside pushScene(), before any further frame.
    EXPECT_TRUE(otherDone);
    ASSERT_TRUE(finishSwitch());
    stepFrames(1);
    EXPECT_EQ(running(), next.get());
}

// The callback an interrupted fade still owed starts a switch; the switch's
// own fade is then cut short by the request that interrupted: its
// callbacks used to be dropped, so the switch never finished and every
// later switch was refused.
TEST_P(SwitchKinds, ASwitchStartedByAnInterruptedFadesCallbackStillFinishes) {
    const FadeCase& c = GetParam();
    RefPtr<TrackedScene> next(TrackedScene::create());
    bool started = false;
    // The answer goes into started because the push is made in the middle of the later fadeOut()
    // call, not by the test itself.
    fader()->fadeOut(layer.get(), [&] { started = manager()->pushScene(next.get(), layer.get(), c.fadeOut, c.fadeIn); });
    stepFrames(4);
    bool laterDone = false;
    fader()->fadeOut(layer.get(), [&] { laterDone = true; });  // interrupts: the owed callback runs now
    ASSERT_TRUE(started);
    EXPECT_TRUE(finishSwitch()) << "the nested switch reached its end";
    // Gives the later fade time to end as well, since it may outlast the switch.
    stepFrames(30);
    EXPECT_TRUE(laterDone);
    EXPECT_EQ(running(), next.get());
    // Removes a cover the later fade-out may have left, so the next switch starts clear.
    fader()->forceFadeIn();

    // And the next switch is accepted and happens.
    RefPtr<TrackedScene> after(TrackedScene::create());
    ASSERT_TRUE(manager()->pushScene(after.get(), layer.get(), c.fadeOut, c.fadeIn));
    ASSERT_TRUE(finishSwitch());
    stepFrames(1);
    EXPECT_EQ(running(), after.get());
}

// Two levels: the owed callback starts a fade whose own callback starts a
// switch, all cut short by one request.
TEST_F(SceneManagerTest, CallbacksOfFadesStartedWhileInterruptingAllRun) {
    RefPtr<TrackedScene> next(TrackedScene::create());
    std::vector<std::string> log;
    fader()->fadeOutAndIn(layer.get(), [&] { log.push_back("a-middle"); }, [&] {
        log.push_back("a-end");
        fader()->fadeOut(layer.get(), [&] {
            log.push_back("b");
            EXPECT_TRUE(manager()->replaceScene(next.get(), layer.get(), true, true));
        });
    });
    stepFrames(5);
    fader()->fadeOut(layer.get(), [&] { log.push_back("c"); });
    // c is not in the log yet: its own fade has only started, while the three owed callbacks ran
    // before fadeOut() returned.
    EXPECT_EQ(log, (std::vector<std::string>{"a-middle", "a-end", "b"}));
    ASSERT_TRUE(finishSwitch());
    stepFrames(30);
    EXPECT_EQ(log.back(), "c");
    EXPECT_EQ(running(), next.get());
    fader()->forceFadeIn();
    EXPECT_FALSE(fader()->isDrawing());
    // Acceptance is the point here: a switch still open would make this false.
    EXPECT_TRUE(manager()->popScene(layer.get(), false, false));
}

TEST_F(SceneManagerTest, ATouchComponentFlagCanBeSetAlone) {
    manager()->setOnSwitching4TouchComponent();
    EXPECT_TRUE(manager()->isSwitching4TouchComponent());
    EXPECT_FALSE(manager()->isSwitching());
    // No switch is open that would clear the flag at its end, so it is cleared by hand.
    manager()->finish();
    EXPECT_FALSE(manager()->isSwitching4TouchComponent());
}

// The toolkit below reads the switch through its own flags, which only the
// manager writes: both flags for a switch, the components' flag alone for a
// scene with a change pending, none once finished.
TEST_F(SceneManagerTest, TheToolkitSeesTheFlagsTheManagerSets) {
    ASSERT_TRUE(manager()->pushScene(TrackedScene::create(), layer.get(), false, false));
    EXPECT_TRUE(SceneSwitchFlags::isSwitching());
    EXPECT_TRUE(GameComponent::IsSceneSwitching());
    ASSERT_TRUE(finishSwitch());
    EXPECT_FALSE(SceneSwitchFlags::isSwitching());
    EXPECT_FALSE(GameComponent::IsSceneSwitching());
    manager()->setOnSwitching4TouchComponent();
    // Here the two readers differ: the components see a change coming while no switch is reported.
    EXPECT_FALSE(SceneSwitchFlags::isSwitching());
    EXPECT_TRUE(GameComponent::IsSceneSwitching());
    manager()->finish();
    EXPECT_FALSE(GameComponent::IsSceneSwitching());
}

TEST_F(SceneManagerTest, FadesSurviveADirectorReset) {
    engine::Director::resetForTests();
    useView(640, 1136);
    // This layer is not added to any scene, so the fade must advance without its layer being on
    // stage.
    RefPtr<engine::Layer> other(engine::Layer::create());
    bool done = false;
    ScreenFader::getInstance()->fadeOut(other.get(), [&] { done = true; });
    EXPECT_TRUE(stepUntil([&] { return done; }, 30));
}

}  // namespace
