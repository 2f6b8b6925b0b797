// The world select screen and its warp gate: the remembered world, the
// plate shown first, the arrows, the gate taps and the warp, swipes, the
// waves and the white-out between pictures, a world without its picture,
// and where the warp leads.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "QuestMapFixture.h"
#include "core/ActionInterval.h"
#include "lib/anime/SSAnime.h"
#include "nodes/NodeGrid.h"
#include "player/UserState.h"
#include "quest/AreaSelectScene.h"
#include "quest/DungeonSelectScene.h"
#include "quest/NodeHorizontalScroll.h"
#include "scene/SceneManager.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

using namespace engine;
using namespace questmaptest;

namespace {

using Gate = WorldSelectGateUI;

// Holds one scene and one gate per test. A test first adds its worlds, areas and missions and then
// calls buildGate, because the plates and pictures are made from the rows that exist at that
// moment.
class WorldSelectTest : public QuestMapFixture {
protected:
    void TearDown() override {
        if (!IsSkipped()) {
            // The gate was created with a pointer to the scene, so its reference is dropped first,
            // and both go before the base fixture takes down what they were built on.
            gate.reset();
            scene.reset();
        }
        QuestMapFixture::TearDown();
    }
    // The gate of the listed worlds on layer 2 of a running scene.
    Gate* buildGate(int initialWorld = 0) {
        // The layers must be open before the gate is made, since it is added to layer 2 below. An
        // initial world of 0 means none was asked for.
        scene = new MapPartsScene();
        openLayers(scene.get());
        gate = Gate::Create(scene.get(), initialWorld);
        EXPECT_NE(gate.get(), nullptr);
        // EXPECT_NE doesn't stop the helper, so it returns null here and leaves stopping to the
        // caller's ASSERT_TRUE.
        if (!gate) return nullptr;
        gate->BuildUI();
        layer(2)->addChild(gate.get());
        stepFrames(1);
        return gate.get();
    }
    // Runs frames until the band rests, but at most 60, so a band that never settles fails a later
    // check instead of hanging the test.
    void settleScroll() {
        for (int i = 0; i < 60 && gate->getScroll()->IsInStateScrolling(); ++i) stepFrames(1);
    }
    RefPtr<MapPartsScene> scene;
    RefPtr<Gate> gate;
};

TEST_F(WorldSelectTest, TheRememberedWorldIsForgottenKeptOrReplaced) {
    struct Case {
        int before, worldId;
        bool forget;
        int after;
    };
    // World -1 means no choice: the remembered world stays unless forget is set. Another ID
    // replaces it whatever forget says, and 0 counts as such an ID.
    const Case cases[] = {{5, -1, true, -1}, {5, -1, false, 5}, {5, 3, false, 3}, {5, 3, true, 3}, {-1, 0, false, 0}};
    for (const Case& c : cases) {
        // The remembered world is static and outlives each scene, so every case has to set its own
        // starting value.
        WorldSelectScene::setSelectedWorldAreaID(c.before);
        RefPtr<WorldSelectScene> made(WorldSelectScene::Create(c.worldId, c.forget));
        EXPECT_EQ(WorldSelectScene::getSelectedWorldAreaID(), c.after) << c.worldId << (c.forget ? " forget" : "");
        EXPECT_EQ(made->getMySceneID(), 15000);
        EXPECT_EQ(made->getBackSceneID(), 1000);
    }
    // The factory's row asks for Create(-1, false): the world stays.
    WorldSelectScene::setSelectedWorldAreaID(7);
    RefPtr<GameScene> byId(SceneUtils::getGameScene(15000));
    ASSERT_NE(dynamic_cast<WorldSelectScene*>(byId.get()), nullptr);
    EXPECT_EQ(WorldSelectScene::getSelectedWorldAreaID(), 7);
}

struct MainCase {
    const char* name;
    int initialWorld;
    int nextWorld;  // 0: none
    int shown;
};

// GoogleTest picks this up when it prints the parameter of a failed case; without it the struct
// would appear as raw bytes.
void PrintTo(const MainCase& c, std::ostream* os) { *os << c.name; }

class WorldSelectMainTest : public WorldSelectTest, public ::testing::WithParamInterface<MainCase> {};

// The requested world comes first, even when another holds the next mission: 102 is shown while
// 103 is next. Without a request the next world is shown, and without that the last plate, 103. A
// requested world that isn't listed, 999, leads to the first plate.
TEST_P(WorldSelectMainTest, TheFirstPlateShownFollowsTheMainIndexRule) {
    const MainCase& c = GetParam();
    addWorld(101, 1);
    addWorld(102, 2);
    addWorld(103, 3);
    // World 102 gets area 1020, and the mission helper is given 10200 and 102000. A case with
    // nextWorld 0 adds no rows, so getNextWorldID must give 0.
    if (c.nextWorld) {
        addArea(c.nextWorld * 10, c.nextWorld, 1);
        addNextMission(c.nextWorld * 10, c.nextWorld * 100, c.nextWorld * 1000);
    }
    ASSERT_TRUE(buildGate(c.initialWorld));
    EXPECT_EQ(gate->getPlateWorlds(), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(gate->GetAreaIDOfMainDispWorld(), c.shown);
    EXPECT_EQ(gate->getNextWorldID(), c.nextWorld);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorldSelectMainTest,
                         ::testing::Values(MainCase{"Initial", 102, 103, 102}, MainCase{"FirstNext", 0, 102, 102},
                                           MainCase{"LastWithoutNext", 0, 0, 103},
                                           MainCase{"UnlistedInitialIsTheFirst", 999, 0, 101}),
                         [](const ::testing::TestParamInfo<MainCase>& info) { return std::string(info.param.name); });

TEST_F(WorldSelectTest, ThePartsOfTheGateStandWhereTheLayoutPutsThem) {
    addWorld(101, 1);
    addWorld(104, 2);
    addArea(1041, 104, 1);
    addNextMission(1041, 10411, 104111);
    ASSERT_TRUE(buildGate());
    EXPECT_EQ(gate->getContentSize().width, 640);
    ASSERT_TRUE(gate->getGateRotation());
    // Centre: (320, 900 - (80 + 400 / 2)).
    EXPECT_EQ(gate->getGateRotation()->getPosition(), Vec2(320, 620));
    ASSERT_TRUE(gate->getWarp());
    // The warp animation is built along with the gate but stays hidden and stopped until a warp
    // starts.
    EXPECT_FALSE(gate->getWarp()->isVisible());
    EXPECT_FALSE(gate->getWarp()->isPlaying());
    ASSERT_TRUE(gate->getDestination(104));
    EXPECT_EQ(gate->getDestination(104)->getAnimeName(), "destination_1/anime");
    // The names don't follow the world numbers: 104 has destination_1, 105 has destination_4 and 7
    // has destination_3. The static function is asked directly, as these two worlds have no plate
    // here.
    EXPECT_EQ(std::string(Gate::destinationAnimeName(105)), "destination_4/anime");
    EXPECT_EQ(std::string(Gate::destinationAnimeName(7)), "destination_3/anime");
    // Badges are kept by world ID. The one for 104 exists because the next mission was put in its
    // area, and the count is checked before at() so that a missing badge can't throw.
    ASSERT_EQ(gate->getStateBadges().count(104), 1u);
    SSAnime* next = gate->getStateBadges().at(104);
    EXPECT_EQ(next->getAnimeName(), "next/anime");
    EXPECT_EQ(next->getPosition(), Vec2(56, kPlateHeight));
    ASSERT_TRUE(gate->getLeftArrow());
    ASSERT_TRUE(gate->getRightArrow());
    // The band's y is 900 - 560; the arrows sit half the frame's height lower.
    EXPECT_EQ(gate->getLeftArrow()->getPosition(), Vec2(100, 340 - 60));
    // The arrows mirror each other across the 640 wide gate: 100 from the left edge and 640 - 100
    // = 540.
    EXPECT_EQ(gate->getRightArrow()->getPosition(), Vec2(540, 280));
    // The left arrow's cursor is turned by 180 degrees and the right one's is not.
    EXPECT_FLOAT_EQ(gate->getLeftArrow()->getCursor()->getRotation(), 180);
    EXPECT_FLOAT_EQ(gate->getRightArrow()->getCursor()->getRotation(), 0);
    ASSERT_TRUE(gate->getLight());
    // Opacity 0 with no action running is the state from which a white-out may start.
    EXPECT_EQ(gate->getLight()->getOpacity(), 0);
}

TEST_F(WorldSelectTest, OneWorldHasNoArrowsAndATapStillWarps) {
    addWorld(101, 1);
    ASSERT_TRUE(buildGate());
    EXPECT_EQ(gate->getPlateWorlds().size(), 1u);
    // With a single plate there is nothing to scroll to and the arrows are never made, so code
    // that uses them has to allow for null.
    EXPECT_EQ(gate->getLeftArrow(), nullptr);
    EXPECT_EQ(gate->getRightArrow(), nullptr);
    gate->touchBegan(Vec2(320, 500));
    gate->touchTapped();
    EXPECT_TRUE(gate->IsInStateWarping());
}

TEST_F(WorldSelectTest, ATapWhileThePlatesScrollNeitherWarpsNorLocksTheBand) {
    addWorld(101, 1);
    addWorld(102, 2);
    ASSERT_TRUE(buildGate());
    // The push starts a scroll without a touch, so the tap below arrives while the band is moving.
    gate->getScroll()->MoveForceScroll(Vec2(-1, 0));
    ASSERT_TRUE(gate->getScroll()->IsInStateScrolling());
    gate->touchBegan(Vec2(320, 500));
    gate->touchTapped();
    EXPECT_EQ(gate->getState(), Gate::STATE_IDLE);
    // A tap that starts no warp must leave the band unlocked, or the player could no longer scroll
    // it.
    EXPECT_FALSE(gate->getScroll()->isLock());
}

TEST_F(WorldSelectTest, ATapStartsTheWarpAndASecondEndsIt) {
    addWorld(101, 1);
    addWorld(102, 2);
    ASSERT_TRUE(buildGate());
    gate->touchBegan(Vec2(320, 500));
    gate->touchTapped();
    EXPECT_TRUE(gate->IsInStateWarping());
    EXPECT_TRUE(gate->getScroll()->isLock()) << "the band takes no more touches";
    EXPECT_TRUE(gate->getWarp()->isVisible());
    EXPECT_TRUE(gate->getWarp()->isPlaying());
    EXPECT_FLOAT_EQ(gate->getGateRotation()->getStep(), Gate::WARP_STEP);

    // The gate turns faster every frame.
    gate->onUpdate(0.1f);
    // The step grows with elapsed time. The values fit a start of 3 and a gain of 5 per second: 3
    // + 0.1 * 5 = 3.5, then 3.5 + 0.2 * 5 = 4.5.
    EXPECT_FLOAT_EQ(gate->getGateRotation()->getStep(), 3.5f);
    gate->onUpdate(0.2f);
    EXPECT_FLOAT_EQ(gate->getGateRotation()->getStep(), 4.5f);
    EXPECT_TRUE(gate->IsInStateWarping());

    gate->touchBegan(Vec2(320, 500));
    // During a warp a tap has another meaning: it goes straight to the finished state without
    // waiting for the animation.
    gate->touchTapped();
    EXPECT_TRUE(gate->IsInStateWarpFinish());
}

TEST_F(WorldSelectTest, TheWarpEndsWhenItsAnimationHasPlayed) {
    addWorld(101, 1);
    ASSERT_TRUE(buildGate());
    gate->StartWarpAnim();
    int frames = 0;
    // The limit of 60 frames keeps the loop finite if the warp never ends; the state check after
    // it then fails.
    while (gate->IsInStateWarping() && frames < 60) {
        // Both calls are needed: the frame advances the animation, and onUpdate notices that it
        // has ended and changes the state.
        stepFrames(1);
        gate->onUpdate(1.0f / 60);
        ++frames;
    }
    EXPECT_TRUE(gate->IsInStateWarpFinish());
    EXPECT_GE(frames, kWarpFrames) << "not before its frames have played";
}

TEST_F(WorldSelectTest, AMovedTouchIsNoTapAndTenUnitsPushTheBand) {
    addWorld(101, 1);
    addWorld(102, 2);
    addWorld(103, 3);
    ASSERT_TRUE(buildGate(101));
    ASSERT_EQ(gate->getScroll()->GetDispMainIndex(), 0);
    struct Case {
        float dx;
        int index;  // after the release
    };
    // Left brings the next plate; 9 units does nothing.
    for (const Case& c : {Case{-9, 0}, Case{-10, 1}, Case{12, 0}}) {
        // The cases run on one gate and build on each other: -9 leaves index 0, -10 moves to 1,
        // and 12 moves back to 0.
        gate->touchBegan(Vec2(300, 500));
        gate->touchMoved();
        // The distance is taken from the point given to touchBegan, so the release at 290 counts
        // as 10 units to the left.
        gate->touchMoveEnded(Vec2(300 + c.dx, 500));
        gate->touchTapped();
        // The flag must be cleared by the end of the gesture, otherwise the next real tap would
        // still count as moved.
        EXPECT_FALSE(gate->isMoved());
        EXPECT_EQ(gate->getState(), Gate::STATE_IDLE) << "a moved touch never warps";
        settleScroll();
        EXPECT_EQ(gate->getScroll()->GetDispMainIndex(), c.index) << c.dx;
    }
}

TEST_F(WorldSelectTest, TheArrowsPushTheBandAndHoldTheShownWorld) {
    addWorld(101, 1);
    addWorld(102, 2);
    addWorld(103, 3);
    ASSERT_TRUE(buildGate(102));
    ASSERT_EQ(gate->getScroll()->GetDispMainIndex(), 1);
    gate->getRightArrow()->tap();
    // The target holds the index that was shown when the arrow was tapped, 1, and not the index
    // the band is heading for, 0.
    EXPECT_EQ(gate->getTargetIndex(), 1);
    EXPECT_TRUE(gate->getScroll()->IsInStateScrolling());
    settleScroll();
    EXPECT_EQ(gate->getScroll()->GetDispMainIndex(), 0) << "the right arrow brings the plate before";
    // No time needs to pass: an update that finds the band at rest is enough to drop the target.
    gate->onUpdate(0);
    EXPECT_EQ(gate->getTargetIndex(), -1) << "dropped once the band rests";
    gate->getLeftArrow()->tap();
    settleScroll();
    EXPECT_EQ(gate->getScroll()->GetDispMainIndex(), 1);
}

// The scripted draws: totals and intervals by their ranges, the grid size.
struct Draws {
    // Fixed answers for the gate's random draws. Each request is also recorded with its range, so
    // a test can check what was asked for and how often.
    float total = 2.0f, interval = 7.0f;
    int grid = 4;
    std::vector<std::pair<float, float>> floatRanges;
    std::vector<std::pair<int, int>> intRanges;
    // Install before buildGate, because the gate draws its first wave interval while it is built.
    // The callbacks point into this object, so it has to stay alive while the gate draws.
    void install() {
        Gate::setRandomSource(
            [this](float a, float b) {
                floatRanges.push_back({a, b});
                // Both kinds of float draw come through one callback and are told apart by their
                // lower bound: 4 for the interval and 1 for the total.
                return a == Gate::WAVE_INTERVAL_MIN ? interval : total;
            },
            [this](int a, int b) {
                intRanges.push_back({a, b});
                return grid;
            });
    }
};

TEST_F(WorldSelectTest, AWaveIsASequenceOfGrowingWavesUntilItsTotalIsSpent) {
    addWorld(101, 1);
    Draws draws;
    draws.install();
    ASSERT_TRUE(buildGate());
    EXPECT_FLOAT_EQ(gate->getWaveTimer(), 7.0f);
    ASSERT_EQ(draws.floatRanges.size(), 1u);
    EXPECT_EQ(draws.floatRanges[0], std::make_pair(4.0f, 10.0f));

    Gate::UIWorldVision* vision = gate->GetUIWorldVisionByListIndex(0);
    ASSERT_TRUE(vision);
    vision->StartWave3DAction();
    EXPECT_EQ(draws.floatRanges.back(), std::make_pair(1.0f, 3.0f));
    EXPECT_EQ(draws.intRanges.back(), std::make_pair(3, 6));
    auto* waves = dynamic_cast<Sequence*>(vision->getGridNode()->getActionByTag(Gate::UIWorldVision::WAVE_TAG));
    ASSERT_TRUE(waves);
    // Waves are added while the time used is below the total of 2 s. Five of them last 0.3 + 0.3 +
    // 0.4 + 0.4 + 0.5 = 1.9 s, so a sixth is added and the sequence runs to 2.4 s.
    const float seconds[] = {0.3f, 0.3f, 0.4f, 0.4f, 0.5f, 0.5f};
    ASSERT_EQ(waves->getActionCount(), std::size(seconds)) << "until the total of 2 s is used up";
    for (size_t i = 0; i < std::size(seconds); ++i) {
        auto* wave = dynamic_cast<Waves3D*>(waves->getAction(i));
        ASSERT_TRUE(wave) << i;
        EXPECT_NEAR(wave->getDuration(), seconds[i], 1e-5) << i;
        // The amplitude rises by 5 with each wave, from 5 for the first to 30 for the sixth.
        EXPECT_FLOAT_EQ(wave->getAmplitude(), 5.0f * static_cast<float>(i + 1)) << i;
        EXPECT_EQ(wave->getGridColumns(), 4);
        EXPECT_EQ(wave->getGridRows(), 4);
        EXPECT_EQ(wave->getWaves(), 1u);
    }
    // The number of grid draws serves as a counter: a second start during a running sequence must
    // return before it draws.
    const size_t drawn = draws.intRanges.size();
    vision->StartWave3DAction();
    EXPECT_EQ(draws.intRanges.size(), drawn) << "nothing while a wave runs";

    // The timer runs down on the frames and is drawn again.
    draws.interval = 5.0f;
    // The running waves are stopped first, since a new sequence is refused while one is active and
    // the timer would then start nothing.
    vision->getGridNode()->stopAllActions();
    gate->onUpdate(7.5f);
    // The timer had 7 s left and 7.5 s passed. It is set to the new draw of 5, and the extra half
    // second is not taken off.
    EXPECT_FLOAT_EQ(gate->getWaveTimer(), 5.0f);
    EXPECT_NE(vision->getGridNode()->getActionByTag(Gate::UIWorldVision::WAVE_TAG), nullptr);
}

TEST_F(WorldSelectTest, TheWhiteOutAndTheFadeInTakeTurnsOnTheLight) {
    addWorld(101, 1);
    addWorld(102, 2);
    Draws draws;
    draws.install();
    ASSERT_TRUE(buildGate(101));
    GameSprite* light = gate->getLight();
    ASSERT_TRUE(light);
    EXPECT_TRUE(gate->IsExecWhiteOut4ChangeVision()) << "opacity 0, nothing running";
    EXPECT_FALSE(gate->IsExecFadeIn4ChangeVision());
    gate->StartWhiteOut4ChangeVision();
    EXPECT_NE(light->getActionByTag(Gate::TAG_WHITE_OUT), nullptr);
    EXPECT_FALSE(gate->IsExecWhiteOut4ChangeVision()) << "not while it runs";
    // Fifteen frames are enough for the white-out to finish, and the same number is used for the
    // fade-in below.
    stepFrames(15);
    EXPECT_EQ(light->getOpacity(), Gate::WHITE_OUT_OPACITY);
    // A white-out is refused both while one runs and once the light is white; from there only the
    // fade-in is open.
    EXPECT_FALSE(gate->IsExecWhiteOut4ChangeVision()) << "white and resting";
    EXPECT_TRUE(gate->IsExecFadeIn4ChangeVision());

    // The shown picture shows through what the light leaves.
    gate->onUpdate(0);
    Gate::UIWorldVision* shown = gate->getVision(101);
    Gate::UIWorldVision* other = gate->getVision(102);
    ASSERT_TRUE(shown && other);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(other->isVisible());
    // The picture of a world that isn't shown is hidden and also has opacity 0.
    EXPECT_EQ(other->getSprite()->getOpacity(), 0);

    gate->StartFadeIn4ChangeVision();
    EXPECT_NE(light->getActionByTag(Gate::TAG_FADE_IN), nullptr);
    // If the plates move again during a fade-in, the gate need not wait for it to finish before it
    // covers the picture.
    EXPECT_TRUE(gate->IsExecWhiteOut4ChangeVision()) << "a fade-in may be turned back to white";
    stepFrames(15);
    EXPECT_EQ(light->getOpacity(), 0);
    EXPECT_NE(shown->getGridNode()->getActionByTag(Gate::UIWorldVision::WAVE_TAG), nullptr)
        << "the new picture waves once it is in";
}

TEST_F(WorldSelectTest, MovingPlatesWhiteOutAndTheRestingBandFadesTheNextPictureIn) {
    addWorld(101, 1);
    addWorld(102, 2);
    ASSERT_TRUE(buildGate(101));
    // The right arrow brings the plate before. From index 0 of two plates the band goes round to
    // the last, which is world 102.
    gate->getRightArrow()->tap();
    // The first update that sees the band moving starts the white-out.
    gate->onUpdate(1.0f / 60);
    EXPECT_NE(gate->getLight()->getActionByTag(Gate::TAG_WHITE_OUT), nullptr);
    // Forty rounds cover the whole chain: the white-out, the end of the scroll and the fade-in.
    // Each round moves the actions by a frame and then lets the gate react to them.
    for (int i = 0; i < 40; ++i) {
        stepFrames(1);
        gate->onUpdate(1.0f / 60);
    }
    EXPECT_FALSE(gate->getScroll()->IsInStateScrolling());
    EXPECT_EQ(gate->getLight()->getOpacity(), 0);
    EXPECT_TRUE(gate->getVision(102)->isVisible());
    EXPECT_EQ(gate->getVision(102)->getSprite()->getOpacity(), 255);
    EXPECT_FALSE(gate->getVision(101)->isVisible());
}

TEST_F(WorldSelectTest, AWorldWithoutItsPictureIsSkippedAndTheOthersKeepTheirs) {
    addWorld(101, 1);
    // This picture can't be loaded. World 102 is also the initial world below, so the gap is the
    // one on show.
    addWorld(102, 2, "vision_missing.png");
    addWorld(103, 3);
    ASSERT_TRUE(buildGate(102));
    EXPECT_EQ(gate->getPlateWorlds(), (std::vector<int>{101, 102, 103})) << "its plate still shows";
    EXPECT_TRUE(gate->getVision(101));
    EXPECT_EQ(gate->getVision(102), nullptr);
    EXPECT_TRUE(gate->getVision(103)) << "the worlds after it still get theirs";
    EXPECT_TRUE(gate->getLight());
    // List indexes stay in step with the plates: the gap keeps index 1 as null and 103 stays at 2
    // instead of moving up. An index past the end, 3, also gives null.
    EXPECT_EQ(gate->GetUIWorldVisionByListIndex(1), nullptr);
    EXPECT_EQ(gate->GetUIWorldVisionByListIndex(2), gate->getVision(103));
    EXPECT_EQ(gate->GetUIWorldVisionByListIndex(3), nullptr);
    // Shown, it hides every picture and waves none.
    gate->onUpdate(20.0f);
    // Twenty seconds exceed the longest wave interval of 10, so the wave timer ran out in that
    // update with no picture to wave.
    EXPECT_FALSE(gate->getVision(101)->isVisible());
    EXPECT_FALSE(gate->getVision(103)->isVisible());
}

// ---------------------------------------------------------------- the screen

class WorldSelectSceneFlowTest : public WorldSelectTest {
protected:
    void SetUp() override {
        WorldSelectTest::SetUp();
        if (IsSkipped()) return;
        // The area map (15100) and the screen behind the world select (1000) are replaced by plain
        // scenes, so a test can follow the change of scene without building the real screens.
        for (int id : {15100, 1000})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new questtest::PartsScene(); });
    }
    WorldSelectScene* enter(int worldId) {
        // A test may call this more than once; the layers are opened just when no scene is running
        // yet.
        if (!running()) openLayers();
        auto* screen = WorldSelectScene::Create(worldId, true);
        Director::getInstance()->replaceScene(screen);
        // A replaced scene isn't ready at once. Frames are run until it is initialized and has its
        // gate, with 60 as the limit.
        EXPECT_TRUE(stepUntil([&] { return screen->isInitialized() && screen->getGate(); }, 60));
        return screen;
    }
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(running());
        // The -100 for a scene that is no GameScene matches none of the IDs the tests wait for, so
        // stepUntil simply goes on.
        return game ? game->getMySceneID() : -100;
    }
};

TEST_F(WorldSelectSceneFlowTest, AOneAreaWorldWarpsStraightToItsDungeonMap) {
    addWorld(101, 1);
    addArea(1011, 101, 1);
    // A value other than 0 is planted here so that the reset on entering the screen can be seen.
    UserState::shared()->setLastAreaID(55);
    WorldSelectScene* screen = enter(101);
    ASSERT_TRUE(screen->getGate());
    EXPECT_EQ(UserState::shared()->getLastAreaID(), 0) << "the map's last ids start afresh";
    screen->getGate()->StartWarpAnim();
    stepFrames(1);
    // Layers 92 and 94 are switched off for the warp. They belong to the shared LayerManager and
    // outlive this screen, so they have to be switched on again, which is checked for 92 at the
    // end.
    EXPECT_FALSE(LayerManager::getInstance()->get(92)->isActive());
    EXPECT_FALSE(LayerManager::getInstance()->get(94)->isActive());
    ASSERT_TRUE(stepUntil([&] { return runningId() == DungeonSelectScene::SCENE_ID; }, 240));
    auto* dungeons = dynamic_cast<DungeonSelectScene*>(running());
    ASSERT_TRUE(dungeons);
    EXPECT_EQ(dungeons->getBackSceneID(), 15000);
    // The scene itself carries no area ID. The chosen area travels through UserState, where the
    // next line finds 1011, so the warp must write it there.
    EXPECT_EQ(dungeons->getAreaID(), 0);
    EXPECT_EQ(UserState::shared()->getLastAreaID(), 1011);
    EXPECT_EQ(UserState::shared()->getLastWorldID(), 101);
    EXPECT_EQ(WorldSelectScene::getSelectedWorldAreaID(), 101);
    EXPECT_TRUE(LayerManager::getInstance()->get(92)->isActive()) << "active again once the screen is gone";
}

TEST_F(WorldSelectSceneFlowTest, AWorldOfSeveralAreasOrNoneGoesToTheAreaMap) {
    for (int areas : {2, 0}) {
        // Area rows from the round before would add to the count, so they are removed; otherwise
        // the round without areas would still find two.
        AreaMstList::shared()->removeAllObjects();
        addWorld(101, 1);
        for (int k = 0; k < areas; ++k) addArea(1011 + k, 101, k + 1);
        WorldSelectScene* screen = enter(101);
        ASSERT_TRUE(screen->getGate());
        // The first tap starts the warp and the second ends it, so the test doesn't wait for the
        // animation to play out.
        screen->getGate()->touchTapped();
        screen->getGate()->touchTapped();
        ASSERT_TRUE(stepUntil([&] { return runningId() == 15100; }, 240)) << areas << " areas";
        // With several areas or none there is no single one to choose, so the last area stays at
        // 0, unlike in the case of one area.
        EXPECT_EQ(UserState::shared()->getLastAreaID(), 0);
    }
}

}  // namespace
