// The obtained presentations: the rarity bands, the stars, the start
// jingles, the fade, the skip and the leaving touch, the leaves' captions
// and comments, and the evolution SQB banner.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "master/SkillMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "player/UserUnitInfo.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "unit/UnitGetScenes.h"

using namespace engine;

namespace {

// Puts units of chosen rarities into the shared lists, runs presentation scenes over them and
// checks what they show frame by frame. present() adds the unit row, runs a landing screen, pushes
// a DrivenGet over it and waits for step 2, where the scene holds until its caption frame passes
// 50. passCaption() supplies that frame, and circle, stars and fade follow. The leaf and evolution
// tests push nothing: they fill the lists, create a scene and ask its getters. Layers are looked
// up relative to kOffset, so the lookups and setParams must use the same value.
constexpr int kOffset = 20;
// The evolution tests take kUnit + 1 for the evolved unit, so 7101 is in use here as well.
constexpr int kUnit = 7100;
// Compared in full with a player's animation name, so the number of players found under it is the
// number of stars.
const char* const kStar = "unit_evo_raritystar/anime";

// The caption's frame is the test's to set: no animation data is loaded.
class DrivenGet : public ResultUnitGetScene {
public:
    // Starts below the threshold of 50, which keeps the scene in step 2 until a test raises it.
    int frame = 0;
    bool missing = false;  // as a caption whose package is not there

protected:
    int getCaptionFrameNo() const override { return frame; }
    bool isCaptionMissing() const override { return missing; }
};

// The skills are ids joined by commas, such as "900,901"; an empty string leaves the skill info
// unset. Tests built on LeafStoresTest already have a row for kUnit from SetUp, and present()
// would add a second one under the same id.
void addUnit(int id, int rarity, const std::string& skills = "") {
    auto* unit = new UnitMst();
    unit->setUnitID(id);
    unit->setRare(rarity);
    unit->setUnitName("Unit " + std::to_string(id));
    if (!skills.empty()) unit->setSkillInfo(skills);
    UnitMstList::shared()->addObject(unit);
}

// The pointers are borrowed from the scene's players and are good only while the scene keeps them.
// They come in the order of getPlayers(), which the star test relies on when it pairs star i with
// place i and wait i.
std::vector<SSAnime*> playersOf(const CommonGetScene& scene, const std::string& anime) {
    std::vector<SSAnime*> found;
    for (const engine::RefPtr<SSAnime>& p : scene.getPlayers())
        if (p->getAnimeName() == anime) found.push_back(p.get());
    return found;
}

struct LookCase {
    int rarity;
    std::string colour;
    std::string trigger;
    int jingle;
};
// The test library finds PrintTo by the argument's type, so it must stay in the namespace of
// LookCase; a failure then names the rarity instead of dumping bytes.
void PrintTo(const LookCase& c, std::ostream* os) { *os << "rarity " << c.rarity; }

class RarityLookTest : public ::testing::TestWithParam<LookCase> {};

// Colour and trigger come from one lookup and the jingle from another, and their bands differ:
// rarity 3 is already gold with trigger "2" but still plays jingle 1, as rarities 1 and 2 do.
TEST_P(RarityLookTest, TheRarityChoosesColourTriggerAndJingle) {
    const CommonGetScene::RarityLook look = CommonGetScene::getRarityLook(GetParam().rarity);
    EXPECT_EQ(look.colour, GetParam().colour);
    EXPECT_EQ(look.trigger, GetParam().trigger);
    EXPECT_EQ(UnitGetScene::getUnitJingle(GetParam().rarity), GetParam().jingle);
}

INSTANTIATE_TEST_SUITE_P(Bands, RarityLookTest,
                         ::testing::Values(LookCase{1, "silver", "1", 1}, LookCase{2, "silver", "1", 1},
                                           LookCase{3, "gold", "2", 1}, LookCase{4, "red", "3", 2},
                                           LookCase{5, "rainbow", "4", 3}, LookCase{6, "rainbow", "4", 3}));

struct SqbCase {
    const char* what;
    SqbOpenFacts facts;
    bool shown;
};
void PrintTo(const SqbCase& c, std::ostream* os) { *os << c.what; }

class SqbBannerTest : public ::testing::TestWithParam<SqbCase> {};

// The refused rows differ from the "opened" row in one fact apiece, so the name of a failing row
// tells which condition broke. With QB at level 9 of 10, for example, the banner stays away
// although the evolved unit has SQB 901 at level 1.
TEST_P(SqbBannerTest, OnlyAnEvolutionThatOpensTheSqbSkillShowsTheBanner) {
    EXPECT_EQ(isSqbOpened(GetParam().facts), GetParam().shown);
}

// Facts: base SQB, evolved SQB, base QB, QB level, QB max level, SQB level.
INSTANTIATE_TEST_SUITE_P(Facts, SqbBannerTest,
                         ::testing::Values(SqbCase{"opened", {0, 901, 900, 10, 10, 1}, true},
                                           SqbCase{"base had SQB already", {801, 901, 900, 10, 10, 1}, false},
                                           SqbCase{"evolved has no SQB", {0, 0, 900, 10, 10, 1}, false},
                                           SqbCase{"base has no QB", {0, 901, 0, 10, 10, 1}, false},
                                           SqbCase{"QB below its maximum", {0, 901, 900, 9, 10, 1}, false},
                                           SqbCase{"SQB level 0", {0, 901, 900, 10, 10, 0}, false}));

struct LeafCase {
    const char* name;
    // A function and not a finished scene, because the parameter table is built before SetUp runs;
    // the scene is made in the test body, when the unit row is there.
    CommonGetScene* (*make)();
    std::string file;
    std::string anime;  // for a rarity-4 subject
    // The y part of the caption's offset; x is expected to be 0 for all leaves.
    float offsetY;
};
void PrintTo(const LeafCase& c, std::ostream* os) { *os << c.name; }

class GetScenesTest : public SceneServerFixture {
protected:
    // The scenes are let go before the fixture takes its world down, the presentation ahead of the
    // screen it was pushed over.
    void TearDown() override {
        get.reset();
        base.reset();
        SceneServerFixture::TearDown();
    }
    // One whole tap, handed straight to the scene without stepping a frame. Calls in a row are
    // therefore several taps within the same frame.
    void touch(GameScene* scene) {
        RefPtr<Touch> t(adoptRef(new Touch()));
        t->setTouchInfo(0, Vec2(320, 500), director()->convertToGL(Vec2(320, 500)));
        EXPECT_TRUE(scene->onTouchBegan(t.get(), nullptr));
        scene->onTouchEnded(t.get(), nullptr);
    }
    // Pushed over a landing screen, held in step 2 (caption frame 0).
    DrivenGet* present(int rarity) {
        // The row has to be in the list before the scene starts, since setParams passes an id and
        // no rarity.
        addUnit(kUnit, rarity);
        base = new LandingScene();
        runScene(base.get());
        get = new DrivenGet();
        get->setParams(kUnit, kOffset);
        base->pushScene(get.get());
        // The push needs some frames to take effect. Waiting for both the running scene and step 2
        // gives the tests a fixed starting point, with no star on screen yet.
        EXPECT_TRUE(pumpUntil([&] { return director()->getRunningScene() == get.get() && get->getStep() == 2; }));
        return get.get();
    }
    // One frame in which the caption passes frame 50.
    void passCaption() {
        // 51 is the first frame number past 50. The single step also carries the first fade step,
        // so the fade test begins its count at 1.
        get->frame = 51;
        stepFrames(1);
    }

    RefPtr<LandingScene> base;
    // Holding a reference keeps the presentation alive after it has been popped, so that a test
    // can still use its pointer.
    RefPtr<DrivenGet> get;
};

class StarRowTest : public GetScenesTest, public ::testing::WithParamInterface<int> {};

TEST_P(StarRowTest, OneStarPerRarityPointCentredOn320WithRisingWaits) {
    const int rarity = GetParam();
    {
        DrivenGet* scene = present(rarity);
        EXPECT_EQ(playersOf(*scene, kStar).size(), 0u) << "no star before the caption passes frame 50";
        passCaption();
        const std::vector<SSAnime*> stars = playersOf(*scene, kStar);
        // Stops the test on a wrong count, because the loop below indexes the stars by rarity.
        ASSERT_EQ(stars.size(), size_t(rarity));
        for (int i = 0; i < rarity; ++i) {
            // The row has a pitch of 72 and is centred on 320. Rarity 6 starts at 320 - 216 + 36 =
            // 140 and goes on with 212, 284, 356, 428 and 500; rarity 1 gives 320 - 36 + 36 = 320.
            EXPECT_EQ(stars[i]->getPositionUI().x, 320 - rarity * 36 + 36 + 72 * i);
            EXPECT_EQ(stars[i]->getPositionUI().y, 226);
            EXPECT_EQ(stars[i]->getWait(), i);
        }
        // The ends are written as plain numbers, so they also catch a mistake in the loop's
        // formula. Another rarity in the instantiation needs its own ends here and its own circle
        // colour below.
        EXPECT_EQ(stars.front()->getPositionUI().x, rarity == 1 ? 320 : 140);
        EXPECT_EQ(stars.back()->getPositionUI().x, rarity == 1 ? 320 : 500);
        const std::string circle = std::string(rarity == 1 ? "silver" : "rainbow") + "_back/anime";
        EXPECT_EQ(playersOf(*scene, circle).size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Rarities, StarRowTest, ::testing::Values(1, 6));

// The presentation is a screen of its own: its ground covers the caller's
// layers below the work layer it hides (a result step's list and buttons),
// under its circle, caption and stars.
TEST_F(GetScenesTest, ItsGroundCoversTheWholeScreenUnderItsOwnPieces) {
    present(3);
    GameLayer* layer = LayerManager::getInstance()->get(kOffset + 2);
    ASSERT_TRUE(layer);
    const Size screen = Director::getInstance()->getWinSize();
    Node* ground = nullptr;
    for (Node* child : layer->getChildren()) {
        const Rect box = child->getBoundingBox();
        // The ground is recognised by size alone: the full width less 1 and at least 90% of the
        // height. If several children are that large, the last one is taken.
        if (box.size.width >= screen.width - 1 && box.size.height >= screen.height * 0.9f) ground = child;
    }
    ASSERT_NE(ground, nullptr) << "no ground over the screen on the presentation's first layer";
    EXPECT_GE(ground->getOpacity(), 200);
    // The comparison is strict, so a piece sharing the ground's order fails too.
    for (Node* child : layer->getChildren())
        if (child != ground) EXPECT_GT(child->getLocalZOrder(), ground->getLocalZOrder());
}

TEST_F(GetScenesTest, TheFadeTakes26FramesThenNextIsEnabled) {
    DrivenGet* scene = present(3);
    ASSERT_TRUE(scene->getNextButton());
    EXPECT_FALSE(scene->getNextButton()->getIsEnable());
    GameLayer* fade = LayerManager::getInstance()->get(kOffset + CommonGetScene::FADE_LAYER);
    ASSERT_TRUE(fade);
    passCaption();
    // passCaption() has already stepped one frame, and that frame brought the alpha to 10.
    int frames = 1;
    // The bound of 100 ends the loop if the scene never leaves step 6; the count of 26 below then
    // fails.
    while (scene->getStep() == 6 && frames < 100) {
        // The alpha grows by 10 a frame: 10 in the first, 250 in the 25th. The 26th would make 260
        // and ends at 255, the frame in which the step changes and the next button is enabled.
        EXPECT_EQ(scene->getFadeAlpha(), 10 * frames);
        EXPECT_EQ(fade->getOpacity(), 10 * frames);
        EXPECT_FALSE(scene->getNextButton()->getIsEnable());
        stepFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 26);
    EXPECT_EQ(scene->getStep(), CommonGetScene::STEP_WAIT_PLAYER);
    EXPECT_EQ(scene->getFadeAlpha(), 255);
    EXPECT_EQ(fade->getOpacity(), 255);
    EXPECT_TRUE(fade->isVisible());
    EXPECT_TRUE(scene->getNextButton()->getIsEnable());
}

TEST_F(GetScenesTest, AfterAFirstTouchStarsCarryNoWaitAndTheFadeEndsInOneFrame) {
    DrivenGet* scene = present(5);
    touch(scene);
    EXPECT_TRUE(scene->isSkip());
    // A few frames with the caption still at 0 show that a skip alone does not end the wait in
    // step 2.
    stepFrames(3);
    EXPECT_EQ(scene->getStep(), 2) << "the skip does not pass the caption before frame 50";
    EXPECT_EQ(director()->getRunningScene(), scene) << "a first touch only skips";
    // The same single frame that only starts the fade in an unskipped scene must finish it here.
    passCaption();
    EXPECT_EQ(scene->getStep(), CommonGetScene::STEP_WAIT_PLAYER);
    EXPECT_EQ(scene->getFadeAlpha(), 255);
    const std::vector<SSAnime*> stars = playersOf(*scene, kStar);
    ASSERT_EQ(stars.size(), 5u);
    // Without the skip the five stars would wait 0 to 4.
    for (SSAnime* star : stars) EXPECT_EQ(star->getWait(), 0);
}

TEST_F(GetScenesTest, AMissingCaptionLetsTheStarsComeAtOnceRatherThanNever) {
    DrivenGet* scene = present(3);
    scene->missing = true;
    // A frame of -1 never passes 50, so nothing but the missing flag can move the scene on.
    scene->frame = -1;
    // The limit turns a scene that waits forever into a failed test; it leaves room for the 26
    // frames of the fade.
    ASSERT_TRUE(pumpUntil([&] { return scene->getStep() == CommonGetScene::STEP_WAIT_PLAYER; }, 120));
    EXPECT_EQ(playersOf(*scene, kStar).size(), 3u);
    EXPECT_TRUE(scene->getNextButton()->getIsEnable());
}

TEST_F(GetScenesTest, ASecondTouchLeavesAtOnceWhileNextIsStillDisabled) {
    DrivenGet* scene = present(2);
    // The layer just below the scene's offset, 19 here, is the one the presentation hides and must
    // show again on leaving.
    GameLayer* work = LayerManager::getInstance()->get(kOffset - 1);
    ASSERT_TRUE(work);
    EXPECT_FALSE(work->isVisible()) << "the caller's work layer is hidden while it shows";
    touch(scene);
    // With the button still disabled, the leaving that follows can only come from the touch on the
    // scene.
    ASSERT_FALSE(scene->getNextButton()->getIsEnable());
    touch(scene);
    touch(scene);  // a third touch must not pop the screen below
    ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == base.get(); }));
    // Further frames give a second pop, had the third touch queued one, time to show.
    stepFrames(5);
    EXPECT_EQ(director()->getRunningScene(), base.get());
    EXPECT_TRUE(work->isVisible());
    EXPECT_TRUE(LayerManager::getInstance()->get(LayerManager::LAYER_HEADER)->isVisible());
}

class LeafStoresTest : public GetScenesTest {
protected:
    // Rarity 4 is what the leaf table counts on: it gives the "red" caption of the plain obtain
    // scene and start jingle 2.
    void SetUp() override {
        GetScenesTest::SetUp();
        addUnit(kUnit, 4);
    }
};
class LeafTableTest : public LeafStoresTest, public ::testing::WithParamInterface<LeafCase> {};

template <class T>
CommonGetScene* makeUnitLeaf() {
    T* scene = T::create();
    // The cast picks the setParams of UnitGetScene that takes an id. A leaf that declares its own
    // setParams, such as one for a UserUnitInfo, would hide it from a plain call.
    static_cast<UnitGetScene*>(scene)->setParams(kUnit, kOffset);
    return scene;
}
// Arms leaves are made without parameters, so their getters must answer with no arms set: name and
// comment are empty.
template <class T>
CommonGetScene* makeArmsLeaf() {
    return T::create();
}

TEST_P(LeafTableTest, EachLeafHasItsCaptionAndJingle) {
    RefPtr<CommonGetScene> scene(GetParam().make());
    EXPECT_EQ(scene->getCaptionAnimeFilePath(), GetParam().file);
    // The class of the scene decides which expectations hold, so the anime column is not compared
    // for arms leaves.
    if (dynamic_cast<UnitGetScene*>(scene.get())) {
        EXPECT_EQ(scene->getCaptionAnimeName(), GetParam().anime);
        EXPECT_EQ(scene->getStartJingle(), 2) << "rarity 4";
    } else {
        EXPECT_EQ(scene->getStartJingle(), 0) << "arms play no start jingle";
        EXPECT_EQ(scene->getComment(), "");
    }
    EXPECT_EQ(scene->getCaptionPosOffset(), Vec2(0, GetParam().offsetY));
    // Checks both directions at once: an arms leaf must have no name, and a unit leaf must have
    // one.
    EXPECT_EQ(scene->getName() == "", dynamic_cast<ArmsGetScene*>(scene.get()) != nullptr);
}

// The function at the end turns the leaf's name into the test's name, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Leaves, LeafTableTest,
    ::testing::Values(
        LeafCase{"ResultUnit", &makeUnitLeaf<ResultUnitGetScene>, "unit_get.ssbp", "red/anime", 32},
        LeafCase{"SummonGacha", &makeUnitLeaf<SummonGachaUnitGetScene>, "unit_summons_confirmed.ssbp",
                 "summons_text_bonds/anime", 0},
        LeafCase{"SummonSelect", &makeUnitLeaf<SummonSelectUnitGetScene>, "unit_summons_confirmed.ssbp",
                 "summons_text/anime", 0},
        LeafCase{"EvoUnit", &makeUnitLeaf<EvoUnitGetScene>, "unit_evolution.ssbp", "unit_text_evo/anime", 32},
        LeafCase{"ResultArms", &makeArmsLeaf<ResultArmsGetScene>, "unit_get.ssbp", "", 32},
        LeafCase{"EvoArms", &makeArmsLeaf<EvoArmsGetScene>, "unit_evolution.ssbp", "", 32}),
    [](const ::testing::TestParamInfo<LeafCase>& info) { return std::string(info.param.name); });

TEST_F(LeafStoresTest, TheObtainAndEvolutionCommentsComeFromTheExplanationRow) {
    RefPtr<ResultUnitGetScene> result(ResultUnitGetScene::create());
    result->setParams(kUnit, kOffset);
    // The same scene is asked again once the row exists, so the comment must be looked up at the
    // call and not kept from setParams.
    EXPECT_EQ(result->getComment(), "") << "no explanation row, no comment";
    auto* explain = new UnitExplainMst();
    explain->setUnitID(kUnit);
    // The first comment belongs to the obtain scene and the third to the evolution; different
    // texts expose a mix-up.
    explain->setComment1("Glad to join.");
    explain->setComment3("Stronger now.");
    UnitExplainMstList::shared()->addObject(kUnit, explain);
    EXPECT_EQ(result->getComment(), "Glad to join.");
    RefPtr<EvoUnitGetScene> evo(EvoUnitGetScene::create());
    RefPtr<UserUnitInfo> mine(new UserUnitInfo());
    // Drops the count that came with new, which leaves the RefPtr as the holder.
    mine->release();
    mine->setUnitID(kUnit);
    evo->setParams(mine.get(), kOffset);
    EXPECT_EQ(evo->getComment(), "Stronger now.");
}

struct EvoCase {
    const char* what;
    // The skills of the unit before the evolution: QB first, then SQB, so "900,801" has SQB 801
    // and "" has neither.
    const char* baseSkills;
    int qbLv;
    int sqbLv;
    bool shown;
};
void PrintTo(const EvoCase& c, std::ostream* os) { *os << c.what; }

class EvoUnitBannerTest : public GetScenesTest, public ::testing::WithParamInterface<EvoCase> {};

// The evolved unit 7101 has QB 900 and SQB 901; 900 has levels 1 to 5.
TEST_P(EvoUnitBannerTest, TheRecordsOfTheEvolutionDecideTheBanner) {
    addUnit(kUnit, 4, GetParam().baseSkills);
    addUnit(kUnit + 1, 5, "900,901");
    // The scene is given only the evolved unit; this recipe from 7100 to 7101 is what leads back
    // to the base unit and its skills.
    auto* recipe = new UnitClassUpMst();
    recipe->setUnitID(kUnit);
    recipe->setClassUpUnitID(kUnit + 1);
    UnitClassUpMstList::shared()->addObject(recipe);
    // The highest row sets the maximum level of QB 900, so level 5 is full and level 4 falls
    // short.
    for (int lv = 1; lv <= 5; ++lv) {
        auto* row = new SkillLevelMst();
        row->setSkillID(900);
        row->setLv(lv);
        SkillLevelMstList::shared()->addObject(row);
    }
    RefPtr<UserUnitInfo> mine(new UserUnitInfo());
    mine->release();
    // The player's record already carries the evolved id, as it does once the evolution is done.
    mine->setUnitID(kUnit + 1);
    mine->setQbSkillLv(GetParam().qbLv);
    mine->setSqbSkillLv(GetParam().sqbLv);
    RefPtr<EvoUnitGetScene> evo(EvoUnitGetScene::create());
    evo->setParams(mine.get(), kOffset);
    EXPECT_EQ(evo->isSQBOpen(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Evolutions, EvoUnitBannerTest,
                         ::testing::Values(EvoCase{"opened", "900", 5, 1, true},
                                           EvoCase{"base had SQB already", "900,801", 5, 1, false},
                                           EvoCase{"base without QB", "", 5, 1, false},
                                           EvoCase{"QB below maximum", "900", 4, 1, false},
                                           EvoCase{"SQB level 0", "900", 5, 0, false}));

}  // namespace
