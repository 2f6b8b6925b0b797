// The first unit's summon animation: the summon sound by rarity, the
// unit-obtained presentation pushed when the effect ends or after a touch's
// white fade (it clears the transition layer, takes a first touch as a skip
// and leaves on the next), then black and the next scene; without the
// presentation it goes on.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "GameWorld.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "master/UnitMst.h"
#include "rules/TutorialManager.h"
#include "scene/SceneUtils.h"
#include "scene/UnitGetScreens.h"
#include "summon/SummonScenes.h"
#include "summon/SummonsSelectAnimeScene.h"
#include "summon/TutorialUnitSelectAnimeScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "unit/SummonSelectUnitGetScene.h"
#include "unit/UnitScenes.h"

using namespace engine;

namespace {

// Scene id handed to the animation as its way on. SetUp registers a LandingScene under it, so
// arrival shows up in runningId().
constexpr int kNext = 51;
constexpr int kUnit = 10010;

struct SeCase {
    int rarity;
    int se;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case prints its rarity
// instead of the struct's raw bytes.
void PrintTo(const SeCase& c, std::ostream* os) { *os << "rarity " << c.rarity; }

class SummonSeTest : public ::testing::TestWithParam<SeCase> {};

// The values pin where the sound changes: rarities 1 and 3 give 29, 4 gives 30, and 5 and 6 share
// 31.
TEST_P(SummonSeTest, TheHighestRarityChoosesTheSummonSound) {
    EXPECT_EQ(SummonsSelectAnimeScene::getSummonSe(GetParam().rarity), GetParam().se);
}

INSTANTIATE_TEST_SUITE_P(Rarities, SummonSeTest,
                         ::testing::Values(SeCase{1, 29}, SeCase{3, 29}, SeCase{4, 30}, SeCase{5, 31},
                                           SeCase{6, 31}));

class FirstUnitAnimeTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerSummonScenes();
        SceneUtils::registerGameScene(kNext, [](int) -> GameScene* { return new LandingScene(); });
        auto* unit = new UnitMst();
        unit->setUnitID(kUnit);
        // Rarity 4 differs from the fallback of 1, so a record that was not found cannot pass for
        // this one.
        unit->setRare(4);
        UnitMstList::shared()->addObject(unit);
    }
    void TearDown() override {
        // Both makers are set through static calls and outlive the fixture. One test's maker
        // captures a local counter by reference, so leaving it set would let a later test call
        // into a dead stack frame.
        TutorialManager::setFirstUnitAnimeMaker(nullptr);
        UnitGetScreens::setMaker(UnitGetScreens::Kind::SummonSelect, nullptr);
        anime.reset();
        SceneServerFixture::TearDown();
    }
    // An ASSERT inside this helper returns from the helper alone; the calling test carries on.
    void play() {
        anime = dynamic_cast<TutorialUnitSelectAnimeScene*>(TutorialManager::makeFirstUnitAnime(kUnit, kNext));
        ASSERT_TRUE(anime);
        runScene(anime.get());
    }
    // Gives null while a scene of another type runs, which lets the tests poll it until the
    // presentation appears.
    SummonSelectUnitGetScene* getScreen() const {
        return dynamic_cast<SummonSelectUnitGetScene*>(director()->getRunningScene());
    }
    // One complete tap: the same Touch object begins and ends at one point, given both in screen
    // and in GL coordinates. The scene must accept the beginning.
    void touch(GameScene* scene) {
        RefPtr<Touch> t(adoptRef(new Touch()));
        t->setTouchInfo(0, Vec2(320, 500), director()->convertToGL(Vec2(320, 500)));
        EXPECT_TRUE(scene->onTouchBegan(t.get(), nullptr));
        scene->onTouchEnded(t.get(), nullptr);
    }
    // A layer that does not exist counts as not shown.
    static bool layerShown(int id) {
        GameLayer* layer = LayerManager::getInstance()->get(id);
        return layer && layer->isVisible();
    }
    static size_t transitionChildren() {
        GameLayer* layer = LayerManager::getInstance()->get(LayerManager::LAYER_SCENE_TRANSITION);
        return layer ? layer->getChildrenCount() : 0;
    }

    // Keeps the animation alive after the director has moved on to another scene, so its phase can
    // still be read.
    RefPtr<TutorialUnitSelectAnimeScene> anime;
};

TEST_F(FirstUnitAnimeTest, TheChosenUnitsRarityIsTheAnimations) {
    play();
    EXPECT_EQ(anime->getUnitRarity(), 4);
    anime->setParams(99999, kNext);
    EXPECT_EQ(anime->getUnitRarity(), 1) << "a unit without its record counts as rarity 1";
}

TEST_F(FirstUnitAnimeTest, TheEffectsEndShowsTheUnitObtainedThenBlackThenTheNextScene) {
    registerUnitScenes();
    // The black of the screens before.
    LayerManager::getInstance()->addChild(LayerManager::LAYER_SCENE_TRANSITION, 0, GameSprite::create());
    play();
    // Running is not enough: the unit and layer checks below wait until the presentation is
    // initialized as well.
    ASSERT_TRUE(pumpUntil([&] { return getScreen() && getScreen()->isInitialized(); }, 10));
    SummonSelectUnitGetScene* get = getScreen();
    EXPECT_EQ(get->getUnitID(), kUnit);
    EXPECT_EQ(get->getLayerOffset(), TutorialUnitSelectAnimeScene::GET_LAYER_OFFSET);
    ASSERT_TRUE(get->getUnitMst());
    EXPECT_EQ(get->getUnitMst()->getUnitID(), kUnit);
    EXPECT_EQ(anime->getPhase(), TutorialUnitSelectAnimeScene::GET_SCREEN);
    EXPECT_EQ(transitionChildren(), 0u) << "the presentation clears the transition layer";
    // The layer directly under the presentation's own range.
    const int below = TutorialUnitSelectAnimeScene::GET_LAYER_OFFSET - 1;
    EXPECT_FALSE(layerShown(below)) << "the caller's work layer is hidden";
    EXPECT_FALSE(layerShown(LayerManager::LAYER_HEADER));

    touch(get);
    stepFrames(3);
    EXPECT_EQ(getScreen(), get) << "a first touch only skips";
    EXPECT_TRUE(get->isSkip());
    touch(get);
    // Polls the phase rather than the next scene, because the cover and the restored layers have
    // to be seen before kNext takes over.
    ASSERT_TRUE(pumpUntil([&] { return anime->getPhase() == TutorialUnitSelectAnimeScene::LEAVING; }, 10));
    EXPECT_GT(transitionChildren(), 0u) << "black until the next scene";
    EXPECT_TRUE(layerShown(below));
    EXPECT_TRUE(layerShown(LayerManager::LAYER_HEADER));
    ASSERT_TRUE(pumpUntil([&] { return runningId() == kNext; }, 10));
}

TEST_F(FirstUnitAnimeTest, ATouchSkipsBehindWhiteAndTheEffectsEndDoesNotHandOverAgain) {
    int made = 0;
    // Replaces the presentation's maker with one that counts its calls, so a second handover would
    // show as made == 2.
    UnitGetScreens::setMaker(UnitGetScreens::Kind::SummonSelect, [&](int unitID, int layerOffset) -> GameScene* {
        ++made;
        SummonSelectUnitGetScene* get = SummonSelectUnitGetScene::create();
        get->setParams(unitID, layerOffset);
        return get;
    });
    play();
    ASSERT_TRUE(pumpUntil([&] { return anime->isInitialized(); }, 10));
    // The effect must still be running here, otherwise the handover could come from its end and
    // not from the touch.
    ASSERT_FALSE(anime->isEffectEnded());
    touch(anime.get());
    touch(anime.get());  // later touches do nothing
    EXPECT_TRUE(anime->isSkip());
    EXPECT_EQ(transitionChildren(), 1u) << "one white cover";
    stepFrames(10);
    EXPECT_EQ(made, 0) << "the result waits for the fade";
    ASSERT_TRUE(pumpUntil([&] { return getScreen() != nullptr; }, 10));
    // Runs the effect's full length after the handover, so its end surely passes while the count
    // must stay at 1.
    stepFrames(SummonsSelectAnimeScene::EFFECT_FRAMES);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(anime->isEffectEnded());
}

// Neither registerUnitScenes() nor a maker is called here, so no presentation can be built and the
// effect's end leads straight to kNext.
TEST_F(FirstUnitAnimeTest, WithoutThePresentationTheAnimationGoesOn) {
    play();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == kNext; }, 10));
    EXPECT_EQ(anime->getPhase(), TutorialUnitSelectAnimeScene::LEAVING);
}

}  // namespace
