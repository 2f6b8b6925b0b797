// The summon animations and results: the gate's colours by rarity, the
// appearing gate replaying while it waits (from its "loop" label, or whole
// without one), one gate open for quick touches and its hand-over; the magic circle's sound by the
// highest rarity and its skip handing over once; the reveal of several
// units (30 frames apart, new ones behind a white fade and their
// presentation, rows after the thirtieth scrolling up, a touch removing the
// waits), the single unit's presentation, detail and next scene, an empty
// result going straight on, and where each result leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "GameWorld.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "lib/cri/FileManager.h"
#include "master/GachaMst.h"
#include "master/UnitMst.h"
#include "player/ShopInfo.h"
#include "player/UnitOpeResults.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/SceneUtils.h"
#include "summon/SummonResultScene.h"
#include "summon/SummonScenes.h"
#include "summon/SummonSetListScene.h"
#include "summon/SummonsGachaAnimeScene.h"
#include "summon/SummonsGachaScenes.h"
#include "summon/SummonsSelectAnimeScene.h"
#include "summon/SummonsSelectListScene.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

// One rarity and the three animation names it must lead to, each written as package part and
// animation.
struct GateCase {
    int rarity;
    const char* appear;
    const char* fog;
    const char* open;
};

// gtest finds this by argument-dependent lookup and names the case by its rarity; without it a
// failure would print the struct's raw bytes.
void PrintTo(const GateCase& c, std::ostream* os) { *os << "rarity " << c.rarity; }

// Needs no server or game world, because the gate is only asked for its names and never shown.
class SummonGateColorTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(SummonGateColorTest, TheRarityChoosesTheGateAndTheFog) {
    RefPtr<SummonsGachaAnimeScene> gate(SummonsGachaAnimeScene::create());
    // The names are chosen from the rarity given here, so this call has to come before the
    // getters.
    gate->setParams(GetParam().rarity);
    EXPECT_EQ(gate->getAppearAnimeName(), GetParam().appear);
    EXPECT_EQ(gate->getFogAnimeName(), GetParam().fog);
    EXPECT_EQ(gate->getOpenAnimeName(), GetParam().open);
}

// Gate and fog change at different steps: 1 and 2 share silver, 3 is gold, and 4 to 6 share the
// red gate while the fog turns from red to rainbow at 5. Rarities 4 and 5 together show that the
// two are chosen separately.
INSTANTIATE_TEST_SUITE_P(
    Rarities, SummonGateColorTest,
    ::testing::Values(GateCase{1, "silver_in/anime", "fx_smoke/anime", "silver_open/anime"},
                      GateCase{2, "silver_in/anime", "fx_smoke/anime", "silver_open/anime"},
                      GateCase{3, "gold_in/anime", "fx_smokegold/anime", "gold_open/anime"},
                      GateCase{4, "red_in/anime", "fx_smokered/anime", "red_open/anime"},
                      GateCase{5, "red_in/anime", "fx_smokerainbow/anime", "red_open/anime"},
                      GateCase{6, "red_in/anime", "fx_smokerainbow/anime", "red_open/anime"}));

// A magic circle that counts its hand-overs instead of changing scene.
class CountingSelectAnime : public SummonsSelectAnimeScene {
public:
    // Because the scene is not replaced, it keeps running after the hand-over, and a second one
    // would be counted.
    void changeResultScene() override { ++handOvers; }
    int handOvers = 0;
};

// A gacha result that records its presentations and its way on.
class RecordingResult : public SummonGachaResultScene {
public:
    // Notes the zero-based index of the unit being presented and the layer offset. No scene is
    // pushed, so the reveal carries on in the same running scene.
    void pushUnitGetScene(GetUnitInfo*, int layerOffset, bool) override {
        pushedAt.push_back(getIndex());
        offsets.push_back(layerOffset);
    }
    // Staying on this scene lets the tests run a few frames more and see whether it is called
    // twice.
    void changeNextScene() override { ++nexts; }
    std::vector<int> pushedAt;
    std::vector<int> offsets;
    int nexts = 0;
};

// Shared by the animation and result tests. The list of newly obtained units is global, and it is
// what a result shows, so it is emptied both before and after each test.
class SummonAnimeResultTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerSummonScenes();
        NewUserUnitlList::shared()->clear();
        server.reply("Uo86DcRh", emptyReplyFor("Uo86DcRh"));
    }
    void TearDown() override {
        NewUserUnitlList::shared()->clear();
        SceneServerFixture::TearDown();
    }
    // Registers unit n throughout: its master row, the player's unit "u<n>" and its id in the list
    // of new units. For n = 3 these are master id 10003 and "u3". An existing master row is kept
    // as it is, so the rarity counts only on the first call for a number.
    static void unit(int n, int rarity, bool isNew) {
        const int unitId = 10000 + n;
        if (!UnitMstList::shared()->getObject(unitId)) {
            auto* mst = new UnitMst();
            mst->setUnitID(unitId);
            mst->setRare(rarity);
            UnitMstList::shared()->addObject(mst);
        }
        auto* user = new UserUnitInfo();
        user->setUserUnitID("u" + std::to_string(n));
        user->setUnitID(unitId);
        // 2 is the value used for a unit the player did not have before; 0 gives a plain thumbnail
        // without a presentation.
        user->setNewFlg(isNew ? 2 : 0);
        UserUnitInfoList::shared()->addObject(user);
        NewUserUnitlList::shared()->add("u" + std::to_string(n));
    }
    // Sends a press and a release at one point straight to the scene, with no frame in between, so
    // two calls in a row are two touches within the same frame.
    void touch(GameScene* scene) {
        RefPtr<Touch> t(adoptRef(new Touch()));
        // A touch carries its point in UI and in GL coordinates; both are filled from the same
        // position so that they agree.
        t->setTouchInfo(0, Vec2(320, 500), director()->convertToGL(Vec2(320, 500)));
        scene->onTouchBegan(t.get(), nullptr);
        scene->onTouchEnded(t.get(), nullptr);
    }
    // Gives null while a scene of another type is running, which lets pumpUntil wait on it.
    template <class T>
    T* running() const {
        return dynamic_cast<T*>(director()->getRunningScene());
    }
    // Runs the result until the reveal idles; the frame of each thumbnail.
    std::vector<int> reveal(RecordingResult* result, int maxFrames) {
        std::vector<int> frames;
        // Step 9 is where the reveal rests. The frame limit makes a reveal that gets stuck end in
        // a failed expectation instead of an endless loop.
        for (int f = 0; f < maxFrames && result->getStep() != 9; ++f) {
            const int before = result->getShownCount();
            stepFrames(1);
            // Adds one entry per frame however many thumbnails appeared in it, so as many entries
            // as units also means that they came one at a time.
            if (result->getShownCount() > before) frames.push_back(f);
        }
        return frames;
    }
};

TEST_F(SummonAnimeResultTest, TwoQuickTouchesOpenTheGateOnceAndItsEndLeadsToTheResult) {
    unit(1, 2, false);
    unit(2, 3, false);
    RefPtr<SummonsGachaAnimeScene> gate(SummonsGachaAnimeScene::create());
    // Given before the scene is shown, so that the rarity is known when the gate initializes.
    gate->setParams(2);
    show(gate.get());
    ASSERT_TRUE(pumpUntil([&] { return gate->isInitialized(); }, 10));
    EXPECT_EQ(gate->getStep(), SummonsGachaAnimeScene::WAIT_TOUCH) << "a touch is taken at once";
    touch(gate.get());
    touch(gate.get());
    // Both touches fall before the next frame; the second finds the gate already touched and must
    // not start another open.
    EXPECT_EQ(gate->getStep(), SummonsGachaAnimeScene::TOUCHED);
    ASSERT_TRUE(pumpUntil([&] { return running<SummonGachaResultScene>() != nullptr; }, 10));
    // The gate is no longer the running scene by now; the test's own reference keeps it alive to
    // be asked.
    EXPECT_EQ(gate->getOpenCount(), 1);
    EXPECT_TRUE(gate->isResultChanged());
}

// The gate's package: an appearing gate of six frames, with or without its
// "loop" label, the smoke and an open long enough never to end in a test.
struct AppearCase {
    // 0 is a valid position for the label, which is why its absence needs a negative value.
    int loopLabel;   // -1: none
    int firstAgain;  // the first frame shown again after the end
};

void PrintTo(const AppearCase& c, std::ostream* os) { *os << "loop label " << c.loopLabel; }

// The base fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class SummonGateAppearTest : public SummonAnimeResultTest, public ::testing::WithParamInterface<AppearCase> {
protected:
    static constexpr int kAppearFrames = 6;

    void SetUp() override {
        SummonAnimeResultTest::SetUp();
        // The archive world is opened after the base fixture is up and closed before it goes down.
        ASSERT_NO_FATAL_FAILURE(world.open());
        ssbptest::Project p;
        p.cellMap("gate", "summon_gate.png").cell("gate", "door", 0, 0, 8, 8);
        for (const char* name : {"silver_in/anime", "fx_smoke/anime", "silver_open/anime"}) {
            const bool open = std::string(name) == "silver_open/anime";
            // At 30 frames a second the open lasts 100 seconds and the other two a fifth of a
            // second.
            ssbptest::Animation& a = p.anime(name, 30, open ? 3000 : kAppearFrames);
            a.part("root");
            a.key(0, "cell", 0, "gate/door");
            // Only the appearing gate gets the label, and only when the case asks for one.
            if (std::string(name) == "silver_in/anime" && GetParam().loopLabel >= 0) a.label("loop", GetParam().loopLabel);
        }
        world.pack("gate.cpk", {{"summon_gate.ssbp", ssbptest::write(p), "", ""}});
        // Bound before any gate is created, because the gate looks for its package while it
        // initializes.
        FileManager::shared()->bindCpkAndWait("gate.cpk");
        // The package names a picture that is not in the archive. The loader answers null for
        // every name, so the players run on timing alone.
        ss::ResourceManager::setImageLoader([](const std::string&) -> Texture2D* { return nullptr; });
    }
    void TearDown() override {
        // The loader is static and would otherwise reach into later tests.
        ss::ResourceManager::setImageLoader(nullptr);
        world.close();
        SummonAnimeResultTest::TearDown();
    }
    critest::CriWorld world;
};

TEST_P(SummonGateAppearTest, TheAppearingGateReplaysWhileItWaitsForATouch) {
    RefPtr<SummonsGachaAnimeScene> gate(SummonsGachaAnimeScene::create());
    gate->setParams(2);
    show(gate.get());
    ASSERT_TRUE(pumpUntil([&] { return gate->isInitialized(); }, 10));
    // Holds its own reference, so the player can still be asked even if the gate lets go of it.
    RefPtr<SSAnime> appear(gate->getAppearPlayer());
    ASSERT_NE(appear, nullptr) << "the gate's package is bound";
    // Past its end (six frames at 30 a second), then three runs more.
    int last = -1;
    bool ended = false;
    std::vector<int> again;
    // The steps are sixtieths of a second, so the six frames take about 12 steps and 90 steps
    // leave room for several replays. The loop also ends if the player stops, which the check
    // after it reports.
    for (int i = 0; i < 90 && appear->isPlaying(); ++i) {
        stepFrames(1);
        const int frame = appear->getFrameNo();
        // A frame number that goes down means that the animation began again.
        if (frame < last) ended = true;
        if (ended) again.push_back(frame);
        last = frame;
    }
    EXPECT_TRUE(appear->isPlaying()) << "the gate stopped on its last frame";
    ASSERT_TRUE(ended) << "the gate never began again";
    // Every frame from the first restart on is collected, so the lowest is where the replay
    // begins. With the label at 3 the run goes 0 to 5, then 3, 4, 5 over and over, giving 3. The
    // ASSERT above makes sure the list isn't empty.
    EXPECT_EQ(*std::min_element(again.begin(), again.end()), GetParam().firstAgain);
    EXPECT_EQ(gate->getStep(), SummonsGachaAnimeScene::WAIT_TOUCH);
}

// Without a label and with one at 0 the replay starts at frame 0; the label at 3 is the case that
// tells a jump to the label from a plain restart.
INSTANTIATE_TEST_SUITE_P(Labels, SummonGateAppearTest,
                         ::testing::Values(AppearCase{-1, 0}, AppearCase{3, 3}, AppearCase{0, 0}));

TEST_F(SummonAnimeResultTest, TheMagicCirclesSoundFollowsTheHighestRarityObtained) {
    RefPtr<SummonsSelectAnimeScene> circle(new SummonsSelectAnimeScene());
    // Without units the rarity falls back to 1, so there is still a valid sound to choose.
    EXPECT_EQ(circle->getUnitRarity(), 1) << "an empty result";
    EXPECT_EQ(SummonsSelectAnimeScene::getSummonSe(circle->getUnitRarity()), 29);
    unit(1, 2, false);
    unit(2, 5, false);
    // The highest rarity is in the middle of the list, so taking the first or the last unit would
    // give a wrong answer.
    unit(3, 4, false);
    NewUserUnitlList::shared()->add("nobody");  // no unit: skipped
    EXPECT_EQ(circle->getUnitRarity(), 5);
    EXPECT_EQ(SummonsSelectAnimeScene::getSummonSe(circle->getUnitRarity()), 31);
}

TEST_F(SummonAnimeResultTest, ATouchOnTheCircleHandsOverAfterTheWhiteFadeAndOnlyOnce) {
    RefPtr<CountingSelectAnime> circle(new CountingSelectAnime());
    show(circle.get());
    ASSERT_TRUE(pumpUntil([&] { return circle->isInitialized(); }, 10));
    touch(circle.get());
    touch(circle.get());
    // Short enough to fall inside the fade, so a hand-over made at the touch itself would show up
    // here.
    stepFrames(10);  // a sixth of a second: the fade runs
    EXPECT_EQ(circle->handOvers, 0);
    ASSERT_TRUE(pumpUntil([&] { return circle->handOvers > 0; }, 10));
    // Runs past the circle's own natural end, the other path that could hand over.
    stepFrames(SummonsSelectAnimeScene::EFFECT_FRAMES + 10);
    EXPECT_EQ(circle->handOvers, 1) << "the circle's end does not hand over again";
}

TEST_F(SummonAnimeResultTest, TwelveUnitsAppearThirtyFramesApartAndNewOnesOpenTheirPresentation) {
    // Two new units with plain ones before, between and after them, so both kinds of gap occur.
    for (int n = 1; n <= 12; ++n) unit(n, 3, n == 3 || n == 7);
    RefPtr<RecordingResult> result(new RecordingResult());
    show(result.get());
    ASSERT_TRUE(pumpUntil([&] { return result->isInitialized(); }, 10));
    ASSERT_EQ(result->getThums().size(), 12u);
    ASSERT_NE(result->getNextButton(), nullptr);
    // The button is there from the start but stays off until the last thumbnail is out.
    EXPECT_FALSE(result->getNextButton()->getIsEnable());
    const std::vector<int> frames = reveal(result.get(), 2000);
    ASSERT_EQ(frames.size(), 12u);
    // The recorded indices count from zero, hence 2 and 6.
    EXPECT_EQ(result->pushedAt, (std::vector<int>{2, 6})) << "units 3 and 7";
    EXPECT_EQ(result->offsets, (std::vector<int>{5, 5}));
    for (size_t i = 1; i < frames.size(); ++i) {
        const int gap = frames[i] - frames[i - 1];
        // frames[3] - frames[2] is the gap that follows unit 3, so the presentation of a new unit
        // lengthens the wait for the next one. 0.2 s is 12 frames at 60 a second, on top of the
        // usual 30.
        if (i == 3 || i == 7) {
            EXPECT_GE(gap, 30 + 12) << "after a new unit: its 0.2 s fade-in first (" << i << ")";
        } else {
            EXPECT_GE(gap, 30) << i;
            // One frame of slack for the step in which the wait runs out.
            EXPECT_LE(gap, 31) << i;
        }
    }
    EXPECT_EQ(result->getStep(), 9);
    EXPECT_TRUE(result->getNextButton()->getIsEnable());
    // With a list on show the result stays until the button is pressed; it does not go on by
    // itself.
    EXPECT_EQ(result->nexts, 0);
}

TEST_F(SummonAnimeResultTest, ATouchRemovesTheWaitsAndRowsAfterTheThirtiethScrollUpByARow) {
    // Seven rows of five, so two rows are completed from the thirtieth unit on.
    for (int n = 1; n <= 35; ++n) unit(n, 3, false);
    RefPtr<RecordingResult> result(new RecordingResult());
    show(result.get());
    // Waits for the first thumbnail, so that the touch falls into the running reveal.
    ASSERT_TRUE(pumpUntil([&] { return result->isInitialized() && result->getShownCount() == 1; }, 10));
    GameLayer* list = LayerManager::getInstance()->get(SummonResultScene::THUM_LAYER);
    ASSERT_NE(list, nullptr);
    touch(result.get());
    EXPECT_TRUE(result->isSkip());
    std::vector<float> destinations;
    int frames = 0;
    while (result->getStep() != 9 && frames < 200) {
        const int before = result->getIndex();
        // The layer's position before the step. If this step starts a scroll, the new destination
        // must lie exactly one row from it.
        const float from = list->getRealPosition().y;
        stepFrames(1);
        ++frames;
        // Picks the frame in which the index has just moved on to a multiple of five above 29,
        // here 30 and 35. The comparison with before keeps an unchanged index from being counted
        // on each frame.
        if (result->getIndex() != before && result->getIndex() % 5 == 0 && result->getIndex() > 29)
            destinations.push_back(list->getDestination().y - from);
    }
    // With the waits in place, 35 units would take over a thousand frames; 70 allows two for each.
    EXPECT_LE(frames, 2 * 35) << "no 30-frame waits once touched";
    ASSERT_EQ(destinations.size(), 2u) << "after units 30 and 35";
    EXPECT_NEAR(destinations[0], SummonResultScene::ROW_HEIGHT, 0.01);
    EXPECT_NEAR(destinations[1], SummonResultScene::ROW_HEIGHT, 0.01);
    EXPECT_EQ(result->getShownCount(), 35);
}

TEST_F(SummonAnimeResultTest, OneUnitGoesToItsPresentationThenItsDetailThenTheNextScene) {
    unit(1, 4, true);
    RefPtr<RecordingResult> result(new RecordingResult());
    show(result.get());
    ASSERT_TRUE(pumpUntil([&] { return result->nexts > 0; }, 10));
    EXPECT_EQ(result->pushedAt, (std::vector<int>{0}));
    EXPECT_TRUE(result->getThums().empty()) << "no list for one unit";
    EXPECT_EQ(result->getNextButton(), nullptr);
    // A few frames more, to catch a second call of the next scene.
    stepFrames(5);
    EXPECT_EQ(result->nexts, 1);
}

// The empty list must not leave the result waiting for a thumbnail or a button that never comes.
TEST_F(SummonAnimeResultTest, AResultWithoutUnitsGoesStraightToItsNextScene) {
    RefPtr<RecordingResult> result(new RecordingResult());
    show(result.get());
    ASSERT_TRUE(pumpUntil([&] { return result->nexts > 0; }, 10));
    stepFrames(5);
    EXPECT_EQ(result->nexts, 1);
    EXPECT_TRUE(result->pushedAt.empty());
}

TEST_F(SummonAnimeResultTest, AGachaResultLeadsToTheSameGachaAndAShopResultToItsList) {
    // Set before the result is shown, since the result reads from here which gacha to go back to.
    // No units are registered in this test, so each result moves on without a touch.
    UserState::shared()->setGachaID(700);
    RefPtr<SummonGachaResultScene> gacha(SummonGachaResultScene::create());
    show(gacha.get());
    ASSERT_TRUE(pumpUntil([&] { return running<SummonsGachaTopScene>() != nullptr; }, 10));
    EXPECT_EQ(running<SummonsGachaTopScene>()->getGachaId(), 700);

    // Type 2 leads to the set list; type 1, further down, leads to the select list and also needs
    // a page and an index.
    ShopUseInfo::shared()->setSummonSceneType(2);
    RefPtr<SummonSelectResultScene> set(SummonSelectResultScene::create());
    show(set.get());
    ASSERT_TRUE(pumpUntil([&] { return running<SummonSetListScene>() != nullptr; }, 10));

    // Two details on the same page that differ only in their parameter, so the last check can tell
    // which one was picked.
    for (const char* param : {"55", "56"}) {
        auto* e = new SummonPageDetailMst();
        e->setSummonPageID(10);
        e->setSceneType(1);
        e->setParam(param);
        SummonPageDetailMstList::shared()->addObject(e);
    }
    ShopUseInfo::shared()->setSummonSceneType(1);
    ShopUseInfo::shared()->setSummonPageID(10);
    // The index counts from zero within the page: 1 is the second detail, the one with "56".
    ShopUseInfo::shared()->setSummonPageIndex(1);
    RefPtr<SummonSelectResultScene> shop(SummonSelectResultScene::create());
    show(shop.get());
    ASSERT_TRUE(pumpUntil([&] { return running<SummonsSelectListScene>() != nullptr; }, 10));
    // Stops here on null, as the next line reads through the pointer.
    ASSERT_NE(running<SummonsSelectListScene>()->getPageDetail(), nullptr);
    EXPECT_EQ(running<SummonsSelectListScene>()->getPageDetail()->getParam(), "56");
}

}  // namespace
