// The arms evolution: the list greys arms without a recipe, the target
// choice loads its layout by the number of targets or goes on at once, the
// detail compares the arms with the target at the arms' maximum level and
// maps the material check onto the shared refusals, the materials taken for
// the request, the request screen and the ways back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "base/AutoreleasePool.h"
#include "ArmsRecords.h"
#include "GLTestContext.h"
#include "constants/LayoutPaths.h"
#include "master/ArmsMst.h"
#include "player/MessageState.h"
#include "player/UserArmsInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/request/ArmsRequests.h"
#include "rules/SummonerUnitUtils.h"
#include "common/CommonUtils.h"
#include "scene/EvoDetailBaseScene.h"
#include "scene/UnitDetailStepScene.h"
#include "scene/UnitGetScreens.h"
#include "summon/SommonerArmEvoPlayScene.h"
#include "summon/SummonerArmConnectScene.h"
#include "summon/SummonerArmEvoBranchScene.h"
#include "summon/SummonerArmEvoDetailScene.h"
#include "summon/SummonerArmEvoScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

// The arms id that most recipes here start from. SetUp gives it a record, so a test adds just its
// targets and recipes; 302 stands in where a second source is needed.
constexpr int kSource = 301;
constexpr int kHero = 1;

// Reads a layout of the demo data, dropping empty lines. A file that cannot be opened fails the
// first getline, so the result is an empty vector and not an error; the caller has to test for
// that.
std::vector<std::string> demoLayout(const std::string& path) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    // The variable names the tests directory, from which the path steps up to its parent. Without
    // it, the relative "tests" requires the run to start in the directory that holds tests.
    std::ifstream in(std::string(root ? root : "tests") + "/../demo/base/src/" + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The cost text is a flat list of type,amount pairs in which 30 marks Zod, so "30,1500" asks for
// 1500. The element text joins type:id:count entries with commas: "10:900:2" asks for two units of
// id 900, while types 20 and 22 name items. Recipes join the shared list in call order, and the
// returned pointer is the listed object, so a test can compare it by address.
ArmsClassUpMst* addRecipe(int source, int target, const std::string& cost = "", const std::string& elems = "") {
    auto* recipe = new ArmsClassUpMst();
    recipe->setArmsID(source);
    recipe->setClassUpArmsID(target);
    recipe->setCostInfo(cost);
    recipe->setElemInfo(elems);
    ArmsClassUpMstList::shared()->addObject(recipe);
    return recipe;
}

// The source 301 of the hero, maximum level 40; targets 311 to 314.
ArmsMst* addSource() { return tv2test::addArmsRow({kSource, kHero, 40, 1, {100, 200}, {10, 20}, {5, 6}, {7, 8}}); }
// The target's cap of 60 differs from the source's 40, and its stat ranges are wider, so a detail
// that took the wrong cap or the wrong arms would show different numbers.
ArmsMst* addTarget(int id) { return tv2test::addArmsRow({id, kHero, 60, 1, {100, 300}, {20, 60}, {10, 30}, {8, 28}}); }

// Units are stored in call order, which the material test relies on. The function type takes kHero
// because both are 1, the type SetUp selects in UserState.
UserUnitInfo* addUnit(const std::string& id, int unitId) {
    auto* unit = new UserUnitInfo();
    unit->setUserUnitID(id);
    unit->setUnitID(unitId);
    unit->setSummonerID(kHero);
    unit->setFunctionType(kHero);
    UserUnitInfoList::shared()->addObject(unit);
    return unit;
}

// Puts the named units into party deck 0 of function type 1. The ids are user unit ids, not unit
// ids, so one unit can be in a party while others of its kind stay free.
void addDeck(const std::vector<std::string>& members) {
    auto* deck = new UserPartyDeck();
    deck->setFunctionType(1);
    deck->setDeckNo(0);
    for (const std::string& m : members) {
        auto* member = new UserPartyInfo();
        member->setUserUnitID(m);
        deck->addObject(member);
    }
    UserPartyDeckList::shared()->addObject(deck, 1);
}

class SummonerArmEvoTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TV2_REQUIRE_GL();
        std::vector<std::pair<std::string, std::vector<std::string>>> files;
        for (const char* path : {LAYOUT_SUMMONER_ARM_EVO_BRANCH, LAYOUT_SUMMONER_ARM_EVO_BRANCH_PARTS,
                                 LAYOUT_SUMMONER_ARM_EVO_BRANCH2WAY, LAYOUT_SUMMONER_ARM_EVO_BRANCH3WAY,
                                 LAYOUT_UNIT_BASE_WEAPON})
            files.emplace_back(path, demoLayout(path));
        // A layout that could not be read arrives as no lines. The fatal assertion ends SetUp here
        // with the path in the message, and gtest then skips the test body instead of running it
        // against an empty layout.
        for (const auto& [path, lines] : files) ASSERT_FALSE(lines.empty()) << path;
        packLayouts(files);
        // Must agree with the 1 given to addSummonerEntry below, since the tests look the summoner
        // up by its id together with this function type.
        UserState::shared()->setFunctionType(1);
        // Stand-ins that carry their ids.
        for (int id : {SummonerArmEvoScene::SCENE_ID, SummonerArmEvoConnectScene::SCENE_ID,
                       SummonerArmMixConnectScene::BASE_SCENE_ID, SummonerArmMixConnectScene::PLAY_SCENE_ID})
            SceneUtils::registerGameScene(id, [](int sceneId) -> GameScene* {
                auto* scene = new dialogtest::StandIn();
                scene->setMySceneID(sceneId);
                return scene;
            });
        addSource();
        // The summoner wears an arms with the id "s", which differs from the ids the tests evolve,
        // so none of those is the worn one.
        tv2test::addSummonerEntry(1, kHero, "s");
        auto* zod = new UserPointInfo();
        zod->setCommonType(UserPointInfoList::ZOD);
        UserPointInfoList::shared()->addObject(zod);
        // Enough for the dearest recipe here, 1500. The test of the shortage sets its own amounts.
        UserPointInfoList::shared()->setZod(5000);
    }
    void TearDown() override {
        // Screens built here go before the layers they refresh.
        AutoreleasePool::getInstance()->clear();
        // These selections live in the shared UserState and would otherwise still be set when the
        // next test starts.
        UserState::shared()->armsEvoClassUpMst.reset();
        UserState::shared()->removeSelectUserUnitIDList();
        UserState::shared()->removeSelectUserItemDataList();
        // The play test installs a lambda that captures its local variables by reference. Left in
        // place, a later call would reach into a stack frame that is gone.
        UnitGetScreens::setEvoArmsMaker(nullptr);
        dialogtest::DialogFixture::TearDown();
    }
    // The target choice for the arms, run until it settled or left.
    RefPtr<SummonerArmEvoBranchScene> runBranch(UserArmsInfo* arms, bool back = false) {
        // The counted reference keeps the choice alive after another scene has replaced it, so a
        // caller can still read its targets and flags.
        RefPtr<SummonerArmEvoBranchScene> branch(SummonerArmEvoBranchScene::create());
        // The parameters go in before the scene runs, because the choice may decide on entry to
        // leave at once, and that depends on the arms and on the back flag.
        branch->setParam(arms);
        branch->setBackFlg(back);
        runScene(branch.get());
        // Either it settles drawn or it leaves at once.
        EXPECT_TRUE(stepUntil([&] { return branch->isInitialized() && !SceneManager::getInstance()->isSwitching(); }, 600));
        settle();
        return branch;
    }
    void checkTargets(int count);
    void checkPassOn(const std::vector<int>& targets, bool back, bool toDetail);
    // Reads the change a scene has asked for without carrying it out, so the ways out can be
    // tested on scenes that were never run. It gives -1 when no change is pending.
    static int changeIdOf(const GameScene* scene) {
        const GameScene* next = scene->getChangecSceneInstance();
        return next ? next->getMySceneID() : -1;
    }
    // Builds the detail without running it; the stats, names, cost and material check answer from
    // setParam on. The target's record must already be in the master list, because it is looked up
    // here by id.
    static RefPtr<SummonerArmEvoDetailScene> detailOf(UserArmsInfo* arms, int target, bool single = true) {
        RefPtr<SummonerArmEvoDetailScene> detail(SummonerArmEvoDetailScene::create());
        detail->setParam(arms, ArmsMstList::shared()->getObject(target), single);
        return detail;
    }
};

// ---------------------------------------------------------------- the list

TEST_F(SummonerArmEvoTest, TheListGreysOnlyArmsWithoutAnyRecipeWhateverTheirLevel) {
    addTarget(311);
    // 302 has a record and stands at its cap but has no recipe, so the grey can come from nothing
    // but the missing recipe.
    tv2test::addArmsRow({302, kHero, 40});
    addRecipe(kSource, 311);
    // Levels 1 and 40 are the two ends of the source's range. Both stay clear, since the level is
    // not tested until the detail.
    UserArmsInfo* low = tv2test::addUserArms("low", kSource, 1);
    UserArmsInfo* capped = tv2test::addUserArms("capped", kSource, 40);
    UserArmsInfo* plain = tv2test::addUserArms("plain", 302, 40);
    RefPtr<SummonerArmEvoScene> list(SummonerArmEvoScene::create());
    EXPECT_FALSE(list->getMaskVisibleFlg(low));
    EXPECT_FALSE(list->getMaskVisibleFlg(capped));
    EXPECT_TRUE(list->getMaskVisibleFlg(plain));
    EXPECT_EQ(list->getMySceneID(), 21200);
    EXPECT_EQ(list->getBackSceneID(), 2000);
}

// ---------------------------------------------------------------- the target choice

TEST_F(SummonerArmEvoTest, TargetsFollowRecipeOrderWithoutThoseMissingTheirRecord) {
    addTarget(312);
    addTarget(311);
    // 312 comes before 311 so that sorting the targets by id would show up as a wrong order.
    addRecipe(kSource, 312);
    addRecipe(kSource, 399);  // no record
    addRecipe(kSource, 311);
    // A recipe with another source but the same target. If the source were not compared, 311 would
    // appear twice in the result.
    addRecipe(302, 311);
    UserArmsInfo* arms = tv2test::addUserArms("a", kSource, 40);
    std::vector<int> ids;
    for (const ArmsMst* target : SummonerArmEvoBranchScene::targetsOf(arms)) ids.push_back(target->getArmsID());
    EXPECT_EQ(ids, (std::vector<int>{312, 311}));
    EXPECT_TRUE(SummonerArmEvoBranchScene::targetsOf(nullptr).empty());
}

// Just two and three targets have a layout of their own. One target is passed on before anything
// is drawn, and four share the two-line picture but get an empty layout path, which checkTargets
// sees as no target panels.
TEST_F(SummonerArmEvoTest, TheLayoutAndLinesFollowTheTargetCount) {
    struct Case {
        int count;
        std::string layout, lines;
    };
    const std::vector<Case> cases = {
        {1, "", "unit_evo_twoline.png"},
        {2, "layout/summoner/SummonerArmEvoBranch2way.csv", "unit_evo_twoline.png"},
        {3, "layout/summoner/SummonerArmEvoBranch3way.csv", "unit_evo_threeline.png"},
        {4, "", "unit_evo_twoline.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SummonerArmEvoBranchScene::branchLayoutOf(c.count), c.layout) << c.count;
        EXPECT_EQ(SummonerArmEvoBranchScene::lineFrameOf(c.count), c.lines) << c.count;
    }
}

// The arms with recipes for the first count of 311 to 314 on the choice:
// two or three targets show their panels, four or more only the arms.
void SummonerArmEvoTest::checkTargets(int count) {
    // All four records exist whatever the count, so the number of recipes alone decides how many
    // targets the choice finds.
    for (int id = 311; id <= 314; ++id) addTarget(id);
    for (int i = 0; i < count; ++i) addRecipe(kSource, 311 + i);
    UserArmsInfo* arms = tv2test::addUserArms("a", kSource, 40);
    RefPtr<SummonerArmEvoBranchScene> branch = runBranch(arms);
    ASSERT_EQ(running(), branch.get());
    EXPECT_TRUE(branch->isInitialized());
    // The target list stays complete even when no panels are drawn: with four recipes it holds
    // four while the shown count below is 0.
    EXPECT_EQ(static_cast<int>(branch->getTargets().size()), count);
    EXPECT_FALSE(branch->isSubHeaderHidden());
    EXPECT_EQ(branch->getSummonerInfo(), UserSummonerInfoList::shared()->getObject(kHero, 1));
    // The arms' panel: the parts' thumbnail moved by the source area.
    EXPECT_EQ(branch->getTouchRect(SummonerArmEvoBranchScene::SOURCE_TAG).origin, Vec2(240, 330));
    EXPECT_TRUE(layer(SummonerArmEvoBranchScene::PANEL_LAYER)->getChildByTag(20));
    // The callers pass 2, 3 and 4, which gives 2, 3 and 0 shown panels.
    const int shown = count <= 3 ? count : 0;
    EXPECT_EQ(branch->getShownTargetCount(), shown);
    for (int i = 0; i < 4; ++i) {
        // A panel that is not shown must have an empty rect as well as no node, otherwise an
        // invisible target could still be touched.
        const Rect rect = branch->getTouchRect(SummonerArmEvoBranchScene::TARGET_TAG_FIRST + i);
        EXPECT_EQ(rect.size.width > 0, i < shown) << "panel " << i;
        EXPECT_EQ(layer(SummonerArmEvoBranchScene::PANEL_LAYER)->getChildByTag(30 + i) != nullptr, i < shown) << i;
    }
    if (count == 2) {
        // Each origin is the target area's own offset plus the panel's place in it: 20 + 60 and
        // 560 + 40 give (80, 600) for the first target, and the second lies at (400, 600).
        EXPECT_EQ(branch->getTouchRect(30).origin, Vec2(20 + 60, 560 + 40));
        EXPECT_EQ(branch->getTouchRect(31).origin, Vec2(20 + 380, 560 + 40));
    }
    // Only the last panel is measured here; its place of 420 in the area puts it at x 440, where
    // the two-way layout has its last panel at 400.
    if (count == 3) EXPECT_EQ(branch->getTouchRect(32).origin, Vec2(20 + 420, 560 + 40));
    if (shown == 0) return;
    // Target 1's panel takes its touches; its choice opens its detail, not
    // a single-target one.
    const Vec2 screen(static_cast<float>(CommonUtils::getScreenStartX()), static_cast<float>(CommonUtils::getScreenStartY()));
    // Once the layers slid in.
    EXPECT_TRUE(stepUntil([&] { return layer(2)->getPosition().x == 0; }, 240));
    EXPECT_TRUE(branch->isTouchTag(branch->getTouchRect(31).origin + screen + Vec2(10, 10), 2, 31));
    // The counterpart to the line above: a point inside the first panel must not count as a touch
    // on the second one's tag.
    EXPECT_FALSE(branch->isTouchTag(branch->getTouchRect(30).origin + screen + Vec2(10, 10), 2, 31));
    // The index counts from 0, so 1 picks the second recipe, whose target is 311 + 1 = 312.
    branch->touchSelect(1);
    // The result of the wait is not used, because the cast and the assertion below already fail if
    // the detail did not come up in time.
    stepUntil([&] { return dynamic_cast<SummonerArmEvoDetailScene*>(running()) != nullptr; }, 600);
    auto* detail = dynamic_cast<SummonerArmEvoDetailScene*>(running());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getTarget()->getArmsID(), 312);
    EXPECT_FALSE(detail->isSingleTarget());
}

TEST_F(SummonerArmEvoTest, TwoTargetsShowTheTwoWayPanels) { checkTargets(2); }
TEST_F(SummonerArmEvoTest, ThreeTargetsShowTheThreeWayPanels) { checkTargets(3); }
TEST_F(SummonerArmEvoTest, FourTargetsShowOnlyTheArmsAndTheLines) { checkTargets(4); }

// The choice for an arms with recipes to the targets (311 has a record,
// 398 and 399 none), entered with the back flag or not.
void SummonerArmEvoTest::checkPassOn(const std::vector<int>& targets, bool back, bool toDetail) {
    // Only 311 gets a record. Recipes to 398 and 399 are therefore real recipes whose targets are
    // dropped, which lets a test have more recipes than targets.
    addTarget(311);
    for (int id : targets) addRecipe(kSource, id);
    UserArmsInfo* arms = tv2test::addUserArms("a", kSource, 40);
    RefPtr<SummonerArmEvoBranchScene> branch(SummonerArmEvoBranchScene::create());
    branch->setParam(arms);
    branch->setBackFlg(back);
    runScene(branch.get());
    stepUntil([&] { return running() != branch.get() && !SceneManager::getInstance()->isSwitching(); }, 600);
    // On this path the choice is never drawn for the player, so it leaves the sub header hidden,
    // unlike a choice that stays and shows its panels.
    EXPECT_TRUE(branch->isSubHeaderHidden());
    auto* detail = dynamic_cast<SummonerArmEvoDetailScene*>(running());
    EXPECT_EQ(detail != nullptr, toDetail);
    if (detail) {
        EXPECT_TRUE(detail->isSingleTarget());
        EXPECT_EQ(detail->getTarget()->getArmsID(), 311);
    } else {
        auto* list = dynamic_cast<GameScene*>(running());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getMySceneID(), 21200);
    }
}

// Two recipes but one usable target: the count that decides is taken after the targets without a
// record are dropped, so the choice does not stay.
TEST_F(SummonerArmEvoTest, OneTargetGoesStraightToItsDetail) { checkPassOn({398, 311}, false, true); }
// The back flag turns the pass-on round. Without it, going back from the only target's detail
// would open that same detail again.
TEST_F(SummonerArmEvoTest, OneTargetBackFromItsDetailGoesToTheList) { checkPassOn({311}, true, false); }
TEST_F(SummonerArmEvoTest, EveryTargetMissingItsRecordGoesBackToTheList) { checkPassOn({398, 399}, false, false); }

// ---------------------------------------------------------------- the detail

TEST_F(SummonerArmEvoTest, TheAfterStatsAreTheTargetsAtTheArmsMaximumLevel) {
    ArmsMst* target = addTarget(311);
    target->setName("Great Sword");
    target->setRare(5);
    target->setElement(4);
    ArmsMstList::shared()->getObject(kSource)->setName("Sword");
    // Halfway at level 40 of the target's curve, all the way at 60.
    tv2test::addArmsGrowth(60, 1, {{1, 0}, {40, 50}, {60, 100}});
    addRecipe(kSource, 311, "20,5,30,1500,30,9", "");
    // Level 12 lies below the cap of 40, so the before stats at the current level and the after
    // stats at the cap come from different levels.
    UserArmsInfo* arms = tv2test::addUserArms("a", kSource, 12);
    RefPtr<SummonerArmEvoDetailScene> detail = detailOf(arms, 311);
    // Level 40 is 50 percent along the target's growth, so each stat is the middle of its range:
    // HP 100 to 300 gives 200, attack 20 to 60 gives 40, defence 10 to 30 gives 20 and magic
    // defence 8 to 28 gives 18. Using the target's own cap of 60 would give the upper ends
    // instead.
    EXPECT_EQ(detail->getAfterHp(), 200);
    EXPECT_EQ(detail->getAfterAtk(), 40);
    EXPECT_EQ(detail->getAfterDef(), 20);
    EXPECT_EQ(detail->getAfterMdef(), 18);
    // Ties the value to the shared formula as well, so the detail and other users of getArmsBaseHp
    // cannot drift apart unnoticed.
    EXPECT_EQ(detail->getAfterHp(), SummonerUnitUtils::getArmsBaseHp(target, 40));
    EXPECT_EQ(detail->getBeforeHp(), arms->getBaseHp());
    EXPECT_EQ(detail->getBeforeAtk(), arms->getBaseAtk());
    EXPECT_EQ(detail->getBeforeLv(), 12);
    EXPECT_EQ(detail->getBeforeMaxLv(), 40);
    EXPECT_EQ(detail->getAfterMaxLv(), 60);
    EXPECT_EQ(detail->getBeforeName(), "Sword");
    EXPECT_EQ(detail->getAfterName(), "Great Sword");
    EXPECT_EQ(detail->getAfterRare(), 5);
    EXPECT_EQ(detail->getAfterElem(), 4);
    EXPECT_FALSE(detail->isAfterDispDetail());
    // The first Zod pair of the cost text.
    EXPECT_EQ(detail->getNeedZod(), 1500);
    // The selection follows the page.
    EXPECT_EQ(UserState::shared()->getSelectUserUnitID(), "a");
    EXPECT_EQ(UserState::shared()->armsEvoClassUpMst.get(), detail->getRecipe());
    EXPECT_EQ(detail->getMySceneID(), 21210);
}

TEST_F(SummonerArmEvoTest, ACostWithoutZodNeedsNone) {
    addTarget(311);
    // The single pair has type 20, so its 5 must not be taken for Zod.
    addRecipe(kSource, 311, "20,5", "");
    EXPECT_EQ(detailOf(tv2test::addUserArms("a", kSource, 40), 311)->getNeedZod(), 0);
}

TEST_F(SummonerArmEvoTest, TheMaterialCheckMapsOntoTheSharedRefusals) {
    struct Case {
        int check;
        const char* text;  // nullptr: no refusal from materials
    };
    // Checks 6 and 7 share the party refusal. The rest, including the negative value, count as
    // free as far as the materials go, so an unlisted result does not block the evolution here.
    const std::vector<Case> cases = {
        {0, nullptr}, {1, nullptr}, {2, "UNIT_EVO_NOT_ELEM"}, {3, "UNIT_EVO_FAVORITE_NG"}, {4, nullptr},
        {5, nullptr}, {6, "UNIT_EVO_PARTY_NG"},  {7, "UNIT_EVO_PARTY_NG"},    {8, nullptr},  {-1, nullptr},
    };
    for (const Case& c : cases) {
        // The mapping has two steps: the arms' check result becomes one of the base scene's
        // element answers, and the base scene turns that into a refusal code. findRefusal gives
        // null when the code has no refusal.
        const int answer = SummonerArmEvoDetailScene::answerOfElemCheck(c.check);
        const EvoDetailBaseScene::Refusal* refusal =
            EvoDetailBaseScene::findRefusal(EvoDetailBaseScene::refusalOfElemResult(answer));
        if (c.text) {
            ASSERT_NE(refusal, nullptr) << c.check;
            EXPECT_STREQ(refusal->textKey, c.text) << c.check;
        } else {
            // Checks the answer itself too, because a null refusal alone could also come from an
            // answer that the base scene does not know.
            EXPECT_EQ(answer, EvoDetailBaseScene::ELEM_FREE) << c.check;
            EXPECT_EQ(refusal, nullptr) << c.check;
        }
    }
}

TEST_F(SummonerArmEvoTest, TheLevelAndTheZodAreTestedOnlyWhenTheMaterialsPass) {
    addTarget(311);
    // The recipe wants 1500 Zod and one unit of id 900, and m1 is the only such unit. Its
    // favourite flag alone therefore decides whether the materials pass.
    addRecipe(kSource, 311, "30,1500", "10:900:1");
    addUnit("m1", 900);
    // Enough other units that taking the material leaves plenty.
    for (int i = 0; i < 20; ++i) addUnit("x" + std::to_string(i), 950);
    struct Case {
        const char* what;
        int level;
        int zod;
        bool favourite;
        const char* text;
    };
    // The third case has exactly the needed 1500, so an equal amount is enough. The last case
    // breaks both the level and the material rule and must report the favourite, which shows that
    // the materials are tested first.
    const std::vector<Case> cases = {
        {"below the cap", 12, 5000, false, "UNIT_EVO_NOT_REACHING_LV"},
        {"at the cap, Zod short", 40, 1000, false, "UNIT_EVO_SHORTAGE_ZOD"},
        {"at the cap with the Zod", 40, 1500, false, nullptr},
        {"below the cap, the material a favourite", 12, 5000, true, "UNIT_EVO_FAVORITE_NG"},
    };
    for (const Case& c : cases) {
        // The unit and the Zod are shared by all cases, so each round sets both again; otherwise a
        // case would inherit the values of the one before it.
        UserUnitInfoList::shared()->getObjectWithUserUnitID("m1")->setFavorite(c.favourite ? 1 : 0);
        UserPointInfoList::shared()->setZod(c.zod);
        RefPtr<SummonerArmEvoDetailScene> detail =
            detailOf(tv2test::addUserArms(std::string("a") + std::to_string(c.level), kSource, c.level), 311);
        EXPECT_EQ(detail->checkPermitEvo(), c.text == nullptr) << c.what;
        // The code is read after checkPermitEvo, whose run it reports on.
        const EvoDetailBaseScene::Refusal* refusal = EvoDetailBaseScene::findRefusal(detail->getRefusalCode());
        if (c.text) {
            ASSERT_NE(refusal, nullptr) << c.what;
            EXPECT_STREQ(refusal->textKey, c.text) << c.what;
        } else {
            EXPECT_EQ(refusal, nullptr) << c.what;
        }
    }
}

TEST_F(SummonerArmEvoTest, TheMaterialsTakenAreFreeUnitsInStoreOrderAndTheItems) {
    addTarget(311);
    // Unit and item entries alternate on purpose. The units go to one selection and the items to
    // another, and each keeps the order of the recipe.
    addRecipe(kSource, 311, "30,100", "10:900:2,22:4:3,10:901:1,20:7:1");
    // Of the 900s, "fav" is skipped as a favourite and "party" as a deck member, though both come
    // first in the store. u1 and u2 then fill the count of two, u3 is left over, and "other" has
    // an id the recipe does not ask for.
    addUnit("fav", 900)->setFavorite(1);
    addUnit("party", 900);
    addUnit("u1", 900);
    addUnit("other", 902);
    addUnit("u2", 900);
    addUnit("u3", 900);
    addUnit("v1", 901);
    addDeck({"party"});
    RefPtr<SummonerArmEvoDetailScene> detail = detailOf(tv2test::addUserArms("a", kSource, 40), 311);
    // The second round must give the same lists as the first: setAllElem replaces the earlier
    // selection, where appending would double the materials in the request.
    for (int round = 0; round < 2; ++round) {
        detail->setAllElem();
        EXPECT_EQ(UserState::shared()->getSelectUserUnitList(), (std::vector<std::string>{"u1", "u2", "v1"}))
            << "round " << round;
        const auto items = UserState::shared()->getSelectUserItemDataList();
        ASSERT_EQ(items.size(), 2u) << "round " << round;
        EXPECT_EQ(items[0].id, 4);
        EXPECT_EQ(items[0].elementType, 22);
        EXPECT_EQ(items[0].count, 3);
        EXPECT_EQ(items[1].id, 7);
        EXPECT_EQ(items[1].elementType, 20);
        EXPECT_EQ(items[1].count, 1);
    }
}

TEST_F(SummonerArmEvoTest, EvolveGoesToTheRequestWithTheSelectionSetAgain) {
    addTarget(311);
    addTarget(312);
    addRecipe(kSource, 311);
    // Both recipes start from the same arms, so looking one up by source alone would find the
    // first. The request has to carry the one that leads to 312.
    ArmsClassUpMst* second = addRecipe(kSource, 312);
    UserArmsInfo* arms = tv2test::addUserArms("a", kSource, 40);
    RefPtr<SummonerArmEvoDetailScene> detail = detailOf(arms, 312, false);
    // Building the detail already set the selection. It is spoiled here so that the expectations
    // below hold only if changeRequestScene writes it again.
    UserState::shared()->armsEvoClassUpMst.reset();
    UserState::shared()->setSelectUserUnitID("else");
    detail->changeRequestScene();
    EXPECT_EQ(changeIdOf(detail.get()), 21211);
    EXPECT_EQ(UserState::shared()->armsEvoClassUpMst.get(), second);
    EXPECT_EQ(UserState::shared()->getSelectUserUnitID(), "a");
    // The arms id is stored under the unit selection and under the arms selection. The play later
    // finds the evolved arms by the second one.
    EXPECT_EQ(UserState::shared()->getSelectUserArmID(), "a");
}

TEST_F(SummonerArmEvoTest, BackFromASingleTargetReachesTheListFromAChosenOneTheChoice) {
    addTarget(311);
    addRecipe(kSource, 311);
    UserArmsInfo* arms = tv2test::addUserArms("a", kSource, 40);
    RefPtr<SummonerArmEvoDetailScene> single = detailOf(arms, 311, true);
    EXPECT_TRUE(single->touchBackPressed());
    // With a single target the choice is left out on the way back, as it would have nothing to
    // offer.
    EXPECT_EQ(changeIdOf(single.get()), 21200);
    RefPtr<SummonerArmEvoDetailScene> chosen = detailOf(arms, 311, false);
    EXPECT_TRUE(chosen->touchBackPressed());
    auto* branch = dynamic_cast<SummonerArmEvoBranchScene*>(chosen->getChangecSceneInstance());
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(branch->getArms(), arms);
    // The flag travels with the new choice, which then knows it was entered from a detail if its
    // targets have come down to one.
    EXPECT_TRUE(branch->getBackFlg());
}

TEST_F(SummonerArmEvoTest, TheDetailOfAnArmsWithoutThatRecipeGoesBackToTheList) {
    addTarget(311);
    // The target has its record but no recipe leads to it from this arms. setParam leaves the
    // recipe null, and the scene asks for the list once it is run.
    RefPtr<SummonerArmEvoDetailScene> detail = detailOf(tv2test::addUserArms("a", kSource, 40), 311);
    EXPECT_EQ(detail->getRecipe(), nullptr);
    runScene(detail.get());
    // Waits for either outcome, so a detail that wrongly initialises ends the wait at once and
    // fails on the id below.
    ASSERT_TRUE(stepUntil([&] { return detail->isChangePending() || detail->isInitialized(); }, 120));
    EXPECT_EQ(changeIdOf(detail.get()), 21200);
}

TEST_F(SummonerArmEvoTest, ThePlatesOfTheDetailFollowRarityAndElement) {
    EXPECT_EQ(SummonerArmEvoDetailScene::baseFrameOf(1), "unit_base_weapon_1.png");
    EXPECT_EQ(SummonerArmEvoDetailScene::baseFrameOf(4), "unit_base_weapon_2.png");
    EXPECT_EQ(SummonerArmEvoDetailScene::baseFrameOf(5), "unit_base_weapon_3.png");
    // Element 0 uses mark 7, and 6 uses its own number. Element 7 is out of range although a
    // picture with that number exists; it gets an empty name, as a negative element does.
    EXPECT_EQ(SummonerArmEvoDetailScene::elementMarkOf(0), "weapon_attribute_mark7.png");
    EXPECT_EQ(SummonerArmEvoDetailScene::elementMarkOf(6), "weapon_attribute_mark6.png");
    EXPECT_EQ(SummonerArmEvoDetailScene::elementMarkOf(7), "");
    EXPECT_EQ(SummonerArmEvoDetailScene::elementMarkOf(-1), "");
}

// ---------------------------------------------------------------- the request and the play

TEST_F(SummonerArmEvoTest, TheRequestScreensSendTheirRequestAndGoBackOnTheNoticesBackId) {
    RefPtr<SummonerArmEvoConnectScene> evo(SummonerArmEvoConnectScene::create());
    // createRequest hands over a new request, so the test owns it and the unique_ptr frees it.
    std::unique_ptr<BaseRequest> evoRequest(evo->createRequest());
    EXPECT_NE(dynamic_cast<ArmsEvoRequest*>(evoRequest.get()), nullptr);
    evo->noticeOK(MessageState::NOTICE_BACK);
    EXPECT_EQ(changeIdOf(evo.get()), 21200);
    EXPECT_EQ(evo->getMySceneID(), 21211);
    RefPtr<SummonerArmMixConnectScene> mix(SummonerArmMixConnectScene::create());
    std::unique_ptr<BaseRequest> mixRequest(mix->createRequest());
    EXPECT_NE(dynamic_cast<ArmsMixRequest*>(mixRequest.get()), nullptr);
    mix->noticeOK(MessageState::NOTICE_BACK);
    EXPECT_EQ(changeIdOf(mix.get()), 21310);
    EXPECT_EQ(mix->getMySceneID(), 21331);
    // After the reply: the evolution's play, the fusion's result.
    RefPtr<SummonerArmEvoConnectScene> evoDone(SummonerArmEvoConnectScene::create());
    // Calling this directly stands for the reply having arrived; no request is sent.
    evoDone->changeNextScene();
    EXPECT_NE(dynamic_cast<SommonerArmEvoPlayScene*>(evoDone->getChangecSceneInstance()), nullptr);
    RefPtr<SummonerArmMixConnectScene> mixDone(SummonerArmMixConnectScene::create());
    mixDone->changeNextScene();
    EXPECT_EQ(changeIdOf(mixDone.get()), 21330);
    // Another notice stays.
    RefPtr<SummonerArmEvoConnectScene> other(SummonerArmEvoConnectScene::create());
    // A notice with another id must leave the request screen where it is, with no change pending.
    other->noticeOK(1);
    EXPECT_EQ(other->getChangecSceneInstance(), nullptr);
}

TEST_F(SummonerArmEvoTest, TheFusionRequestCoversTheScreenUntilItIsLeft) {
    RefPtr<SummonerArmMixConnectScene> mix(SummonerArmMixConnectScene::create());
    GameLayer* cover = layer(SummonerArmMixConnectScene::COVER_LAYER);
    ASSERT_NE(cover, nullptr);
    // Building the scene must not darken anything yet; the cover belongs to the time the scene is
    // visible.
    EXPECT_TRUE(cover->getChildren().empty());
    mix->onSceneVisible();
    ASSERT_EQ(cover->getChildren().size(), 1u);
    auto* fill = dynamic_cast<GameSprite*>(cover->getChildren().at(0));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->getOpacity(), 255);
    EXPECT_EQ(fill->getColor(), Color3B(0, 0, 0));
    // The bounding box takes the sprite's scale into account, so a small picture stretched to the
    // screen width passes. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(fill->getBoundingBox().size.width, CommonUtils::getScreenWidth(), 1.0f);
    // The cover is on a layer of its own, so it has to be taken down when the scene goes;
    // otherwise the next screen would stay black.
    mix->onSceneInvisible();
    EXPECT_TRUE(cover->getChildren().empty());
}

TEST_F(SummonerArmEvoTest, ThePlayShowsTheObtainedScreenThenTheDetailThenTheList) {
    addTarget(311);
    ArmsClassUpMst* recipe = addRecipe(kSource, 311);
    // The reply left the arms evolved.
    UserArmsInfo* arms = tv2test::addUserArms("a", 311, 1);
    // The arms id is the only selection set, and no recipe is. The play has to find the recipe
    // from the arms, which already carries the target's id 311.
    UserState::shared()->setSelectUserArmID("a");
    std::vector<std::string> calls;
    // Takes the place of the obtained screen and records the call. Returning null shows no screen,
    // and the play still has to advance through its steps.
    UnitGetScreens::setEvoArmsMaker([&](UserSummonerInfo* summoner, UserArmsInfo* shown, int offset) -> GameScene* {
        calls.push_back("obtained");
        EXPECT_EQ(summoner, UserSummonerInfoList::shared()->getObject(kHero, 1));
        EXPECT_EQ(shown, arms);
        EXPECT_EQ(offset, 3);
        return nullptr;
    });
    RefPtr<SommonerArmEvoPlayScene> play(SommonerArmEvoPlayScene::create());
    runScene(play.get());
    ASSERT_TRUE(stepUntil([&] { return play->isInitialized() || play->isChangePending(); }, 120));
    // If the play had already asked to leave, the steps below would not mean anything, so the test
    // stops here.
    ASSERT_FALSE(play->isChangePending());
    EXPECT_EQ(play->getRecipe(), recipe);
    EXPECT_EQ(play->getAfterMst()->getArmsID(), 311);
    EXPECT_EQ(play->getStep(), EvoPlayScene::STEP_PLAYING);
    // The play waits in STEP_PLAYING until the effect reports its end. After that each updateEvent
    // moves on by one step: the obtained screen, the arms' detail, then the list.
    play->onEndEffect();
    play->updateEvent();
    // One entry means the maker was called exactly once for the finished effect.
    EXPECT_EQ(calls, std::vector<std::string>{"obtained"});
    EXPECT_EQ(play->getBaseUnitView(), nullptr) << "the figure goes with the obtained screen";
    EXPECT_EQ(play->getStep(), EvoPlayScene::STEP_GET_SHOWN);
    play->updateEvent();
    EXPECT_EQ(play->getStep(), EvoPlayScene::STEP_DETAIL_SHOWN);
    EXPECT_NE(dynamic_cast<UnitDetailStepScene*>(play->getChangecSceneInstance()), nullptr)
        << "the arms' detail comes after the obtained screen";
    play->updateEvent();
    EXPECT_EQ(changeIdOf(play.get()), 21200);
}

TEST_F(SummonerArmEvoTest, APlayWithoutItsEvolvedArmsGoesBackToTheList) {
    UserState::shared()->setSelectUserArmID("gone");
    RefPtr<SommonerArmEvoPlayScene> play(SommonerArmEvoPlayScene::create());
    runScene(play.get());
    ASSERT_TRUE(stepUntil([&] {
        auto* list = dynamic_cast<GameScene*>(running());
        return list && list->getMySceneID() == 21200;
    }, 600));
    // The play gave up before it started an effect, so no player was left running behind the list.
    EXPECT_TRUE(play->getPlayers().empty());
}

// Developer builds only carry the preview's writer.
template <typename T, typename = void>
struct HasDummy : std::false_type {};
// Chosen when &T::setDummyData is well formed. If the member does not exist, the substitution
// fails without an error and the false primary template is used, so the question can be asked in
// either build.
template <typename T>
struct HasDummy<T, std::void_t<decltype(&T::setDummyData)>> : std::true_type {};

TEST_F(SummonerArmEvoTest, OnlyADeveloperBuildOffersThePreviewArms) {
#ifdef NDEBUG
    EXPECT_FALSE(HasDummy<SommonerArmEvoPlayScene>::value);
#else
    EXPECT_TRUE(HasDummy<SommonerArmEvoPlayScene>::value);
    RefPtr<SommonerArmEvoPlayScene> play(SommonerArmEvoPlayScene::create());
    // This call has to stay in the branch without NDEBUG. The trait above merely answers false
    // when the member is missing, whereas a direct call would not compile.
    play->setDummyData();
    EXPECT_EQ(UserState::shared()->getSelectUserArmID(), "51770");
#endif
}

}  // namespace
