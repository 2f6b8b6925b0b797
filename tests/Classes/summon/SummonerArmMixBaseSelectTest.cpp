// The fusion's base choice: which arms can still grow (the level first,
// then the SQB skill, else the QB skill, against their caps), greyed bases
// ignoring taps, and a tap on another choosing it for the material choice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "ArmsRecords.h"
#include "GLTestContext.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "constants/LayoutPaths.h"
#include "master/ArmsMst.h"
#include "master/SkillMst.h"
#include "player/UnitSortInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"
#include "player/UnitStatusInfo.h"
#include "rules/SummonerUnitUtils.h"
#include "summon/SummonerArmMixBaseSelectScene.h"
#include "summon/SummonerArmMixMaterialListScene.h"
#include "summon/SummonerArmMixPlayScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

constexpr int kHero = 1;
// These ids appear as text in the skills strings: "50,60" names the QB skill first and the SQB
// skill second.
constexpr int kQb = 50, kSqb = 60;

// Reads a layout of the demo as its non-empty lines. The root comes from the environment, else
// from "tests" under the working directory. A file that cannot be opened gives an empty list, as
// the first getline already fails.
std::vector<std::string> demoLayout(const std::string& path) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : "tests") + "/../demo/base/src/" + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Levels 1 to top of the skill.
void addSkillLevels(int skillId, int top) {
    // One row for each level, so the number of rows is the cap the tests expect: a top of 10 makes
    // getQbMaxLv() answer 10.
    for (int lv = 1; lv <= top; ++lv) {
        auto* row = new SkillLevelMst();
        row->setSkillID(skillId);
        row->setLv(lv);
        SkillLevelMstList::shared()->addObject(row);
    }
}

// Adds one owned arms and, at the first use of armsId, its master row with a level cap of 40. A
// later call with the same armsId keeps the first row, so a different skills text passed then has
// no effect.
UserArmsInfo* addArms(const std::string& id, int armsId, const std::string& skills, int lv, int qb, int sqb) {
    if (!ArmsMstList::shared()->getObject(armsId))
        tv2test::addArmsRow({armsId, kHero, 40})->setSkillInfo(skills);
    UserArmsInfo* arms = tv2test::addUserArms(id, armsId, lv);
    arms->setQbLv(qb);
    arms->setSqbLv(sqb);
    return arms;
}

// The tests on this fixture create scenes and question them directly, without running them, so
// they need no layouts.
class SummonerArmMixBaseRuleTest : public tv2test::GameTestFixture {};

// The level is asked first: below 40 the skills do not matter. At 40 an SQB id other than 0
// decides alone, so QB 3 of 10 with SQB 5 of 5 is refused. Without an SQB the QB level decides,
// and without either id the arms passes.
TEST_F(SummonerArmMixBaseRuleTest, ABaseCanGrowByItsLevelElseItsSkillLevels) {
    addSkillLevels(kQb, 10);
    addSkillLevels(kSqb, 5);
    struct Case {
        const char* what;
        int armsId;
        std::string skills;
        int lv, qb, sqb;
        bool valid;
    };
    // Cases that share an armsId must share its skills text too, because addArms() sets it just
    // once per armsId: 401 has "50,60" throughout, 403 has "50".
    const std::vector<Case> cases = {
        {"below the cap, skills at their caps", 401, "50,60", 39, 10, 5, true},
        {"below the cap, no skills", 402, "", 1, 0, 0, true},
        {"at the cap, SQB below its cap", 401, "50,60", 40, 10, 4, true},
        {"at the cap, SQB at its cap, QB below", 401, "50,60", 40, 3, 5, false},
        {"at the cap, no SQB, QB below its cap", 403, "50", 40, 9, 0, true},
        {"at the cap, no SQB, QB at its cap", 403, "50", 40, 10, 0, false},
        {"at the cap, SQB id 0, QB at its cap", 404, "50,0", 40, 10, 0, false},
        {"at the cap without QB and SQB ids", 405, "0,0", 40, 0, 0, true},
        {"at the cap, an empty skill text", 402, "", 40, 0, 0, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new user id per case, "a0", "a1" and so on, keeps the levels of one case out of the
        // next while the master rows are shared.
        UserArmsInfo* arms = addArms("a" + std::to_string(n++), c.armsId, c.skills, c.lv, c.qb, c.sqb);
        EXPECT_EQ(SummonerArmMixBaseSelectScene::selectCheck(arms), c.valid) << c.what;
    }
    // A missing arms must be refused with false and not be read.
    EXPECT_FALSE(SummonerArmMixBaseSelectScene::selectCheck(nullptr));
    EXPECT_FALSE(SummonerArmMixBaseSelectScene::selectCheck(tv2test::addUserArms("orphan", 499, 1)))
        << "an arms without its record cannot be a base";
}

// The play scene is given no arms directly: it finds it through the selected id in UserState. The
// id is therefore set before the scene is created, and changing it later changes the answers.
TEST_F(SummonerArmMixBaseRuleTest, TheResultAnswersForTheSelectedArms) {
    addSkillLevels(kQb, 10);
    addSkillLevels(kSqb, 5);
    UserArmsInfo* arms = addArms("r", 401, "50,60", 12, 3, 1);
    ArmsMst* row = ArmsMstList::shared()->getObject(401);
    row->setName("Hero Sword");
    row->setElement(3);
    // The first number of each entry is the level that opens a skill, so 10 and 20 answer true
    // below and 15, which lies between them, answers false.
    row->setArmsSkillInfo("10:700:0,20:701:0");
    UserState::shared()->setSelectUserArmID("r");
    RefPtr<SummonerArmMixPlayScene> play(SummonerArmMixPlayScene::create());
    EXPECT_EQ(play->getMySceneID(), 21330);
    EXPECT_EQ(play->getNextSceneID(), 21310);
    EXPECT_EQ(play->getArms(), arms);
    EXPECT_EQ(play->getQbSkillID(), kQb);
    EXPECT_EQ(play->getSqbSkillID(), kSqb);
    EXPECT_EQ(play->getQbMaxLv(), 10);
    EXPECT_EQ(play->getSqbMaxLv(), 5);
    EXPECT_FLOAT_EQ(play->getBottomButtonOffsety(), -64);
    // The levels that teach an arms skill, and no other.
    EXPECT_TRUE(play->isOpenEnchantLv(10));
    EXPECT_TRUE(play->isOpenEnchantLv(20));
    EXPECT_FALSE(play->isOpenEnchantLv(15));
    // The expected figures come from the rules helper itself. This checks that the scene passes on
    // the right arms id and levels, not that the experience table is right.
    EXPECT_EQ(play->getRestExp(5, 7), SummonerUnitUtils::getRestArmsExp(401, 5, 7));
    EXPECT_EQ(play->getRestExpForString(5, 7), std::to_string(SummonerUnitUtils::getRestArmsExp(401, 5, 7)));
    EXPECT_EQ(play->getRestExpForString(), std::to_string(SummonerUnitUtils::getRestArmsExp(arms)));
    EXPECT_EQ(play->getLvUpNeedUnitExp(12), SummonerUnitUtils::getLvUpNeedArmsExp(401, 12));
    UnitStatusInfo* status = play->getStatusInfo();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->getName(), "Hero Sword");
    EXPECT_EQ(status->getElement(), 3);
    EXPECT_EQ(status->getMaxLv(), 40);
    // No owned arms has this id. The scene must then answer null and false and not go on with the
    // arms it knew before, which still has a skill at level 10.
    UserState::shared()->setSelectUserArmID("gone");
    EXPECT_EQ(play->getStatusInfo(), nullptr);
    EXPECT_FALSE(play->isOpenEnchantLv(10));
    // The test's own reference goes first, then the pool lets go of what it still holds, so both
    // happen before the fixture is torn down.
    play.reset();
    AutoreleasePool::getInstance()->clear();
}

// The material list answers for a target arms. After each later change of the selected id the test
// calls findTarget(), so that the list looks the arms up again before it is questioned.
TEST_F(SummonerArmMixBaseRuleTest, TheMaterialListAnswersForTheSelectedArms) {
    addSkillLevels(kQb, 10);
    addSkillLevels(kSqb, 5);
    UserArmsInfo* arms = addArms("m", 401, "50,60", 12, 3, 2);
    UserState::shared()->setSelectUserArmID("m");
    RefPtr<SummonerArmMixMaterialListScene> list(SummonerArmMixMaterialListScene::create());
    EXPECT_EQ(list->getMySceneID(), 21320);
    EXPECT_EQ(list->getBackSceneID(), 21310);
    EXPECT_EQ(list->getTarget(), arms);
    EXPECT_TRUE(list->isSummoner());
    EXPECT_EQ(list->getTargetUserId(), "m");
    EXPECT_EQ(list->getTargetId(), 401);
    EXPECT_EQ(list->getCurrentLv(), 12);
    EXPECT_EQ(list->getMaxLv(), 40);
    EXPECT_EQ(list->getQBID(), kQb);
    EXPECT_EQ(list->getSQBID(), kSqb);
    EXPECT_EQ(list->getMaxQBSkillLevel(), 10);
    EXPECT_EQ(list->getMaxSQBSkillLevel(), 5);
    EXPECT_EQ(list->getCurrentQBSkillLevel(), 3);
    EXPECT_EQ(list->getCurrentSQBSkillLevel(), 2);
    EXPECT_TRUE(list->isHaveSQBSkill());
    EXPECT_TRUE(list->isExistSQBSkill());
    // Without an argument the current level counts, here 12; the next line asks for a level of its
    // own.
    EXPECT_EQ(list->getNeedExp(), SummonerUnitUtils::getLvUpNeedArmsExp(arms, 12));
    EXPECT_EQ(list->getNeedExp(20), SummonerUnitUtils::getLvUpNeedArmsExp(arms, 20));
    EXPECT_EQ(list->getRestExp(), SummonerUnitUtils::getRestArmsExp(arms));
    EXPECT_EQ(list->addFirstListNum(), 0);
    // What the result compares with.
    const std::vector<int> before = SummonerArmMixMaterialListScene::beforeMixStatusOf(arms);
    // Stops the test on a wrong size, since the reads by index below would otherwise run past the
    // end. Index 4 holds the level, 7 the QB level and 8 the SQB level.
    ASSERT_EQ(before.size(), 11u);
    EXPECT_EQ(before[4], 12);
    EXPECT_EQ(before[7], 3);
    EXPECT_EQ(before[8], 2);

    // Without an SQB id the arms has none; without a record the caps are 0.
    addArms("q", 403, "50", 40, 10, 0);
    UserState::shared()->setSelectUserArmID("q");
    list->findTarget();
    EXPECT_FALSE(list->isExistSQBSkill());
    UserState::shared()->setSelectUserArmID("orphan");
    // Master row 499 does not exist. The list still says that an SQB skill exists while the three
    // caps are 0, so a true from isExistSQBSkill() does not promise a cap above 0.
    tv2test::addUserArms("orphan", 499, 1);
    list->findTarget();
    EXPECT_TRUE(list->isExistSQBSkill());
    EXPECT_EQ(list->getMaxLv(), 0);
    EXPECT_EQ(list->getMaxQBSkillLevel(), 0);
    EXPECT_EQ(list->getMaxSQBSkillLevel(), 0);
    list.reset();
    AutoreleasePool::getInstance()->clear();
}

class SummonerArmMixBaseSelectTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TV2_REQUIRE_GL();
        std::vector<std::pair<std::string, std::vector<std::string>>> files;
        for (const char* path : {LAYOUT_SUMMONER_ARM_LIST, LAYOUT_SUMMONER_ARM_LIST_CLIP_SCROLL, LAYOUT_UNIT_THUM})
            files.emplace_back(path, demoLayout(path));
        packLayouts(files);
        // The summoner entry below is added for this same function type 1, which is what makes
        // "grow" the worn arms here.
        UserState::shared()->setFunctionType(1);
        // The filter is shared state, so it is emptied to keep both arms in the list.
        UnitStatusSortInfo::shared()->setFilterState(std::map<int, bool>{});
        addSkillLevels(kQb, 10);
        // Both arms use row 401 with a QB skill and no SQB. "grow" is at level 12 of 40 and
        // passes; "done" is at 40 of 40 with QB 10 of 10, so nothing is left to grow and it is
        // greyed.
        addArms("grow", 401, "50", 12, 1, 0);
        addArms("done", 401, "50", 40, 10, 0);
        tv2test::addSummonerEntry(1, kHero, "grow");
        for (int id : {SummonerArmMixBaseSelectScene::MATERIAL_SCENE_ID, SummonerArmMixBaseSelectScene::BACK_SCENE_ID})
            SceneUtils::registerGameScene(id, [](int sceneId) -> GameScene* {
                auto* scene = new dialogtest::StandIn();
                scene->setMySceneID(sceneId);
                return scene;
            });
        // A material left from an earlier base, and no selected arms. A refused tap must leave
        // both as they are; an accepted one must replace the id and empty the list.
        UserState::shared()->addSelectUserUnitIDList("left over");
        UserState::shared()->setSelectUserArmID("");
        scene = SummonerArmMixBaseSelectScene::create();
        runScene(scene.get());
        // The list has to be built before a test looks up masks or taps by index, so frames are
        // run until the scene is ready, 60 at most.
        ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 60));
        settle();
    }
    // The scene is released while the fixture's surroundings still stand. The material list
    // belongs to the shared UserState and is emptied here so that nothing reaches the next test.
    void TearDown() override {
        scene.reset();
        AutoreleasePool::getInstance()->clear();
        UserState::shared()->removeSelectUserUnitIDList();
        dialogtest::DialogFixture::TearDown();
    }
    // Taps go by position in the shown list, so the tests look the position up by id. An id that
    // is not listed gives -1, which callers must rule out before they use it.
    int indexOf(const std::string& id) const {
        const auto& list = scene->getArmList();
        for (size_t i = 0; i < list.size(); ++i)
            if (list.at(i)->getUserArmsId() == id) return static_cast<int>(i);
        return -1;
    }
    RefPtr<SummonerArmMixBaseSelectScene> scene;
};

// The refused tap comes first on purpose: it must leave no scene change behind, so that the one
// found after the second tap belongs to that tap.
TEST_F(SummonerArmMixBaseSelectTest, AGreyedBaseIgnoresTapsAndAnotherOpensTheMaterials) {
    EXPECT_EQ(scene->getMySceneID(), 21310);
    const int done = indexOf("done");
    const int grow = indexOf("grow");
    ASSERT_GE(done, 0);
    ASSERT_GE(grow, 0);
    const GameSprite* mask = scene->getCacheSprite(SummonerArmListBaseScene::getCacheKey(scene->getArmList().at(done)), "mask");
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->isVisible());
    // A greyed arms has three things to leave alone: the pending scene change, the selected id and
    // the one left-over material.
    scene->touchSummonerArm(done);
    EXPECT_EQ(scene->getChangecSceneInstance(), nullptr);
    EXPECT_EQ(UserState::shared()->getSelectUserArmID(), "");
    EXPECT_EQ(UserState::shared()->getSelectUserUnitList().size(), 1u);
    scene->touchSummonerArm(grow);
    ASSERT_NE(scene->getChangecSceneInstance(), nullptr);
    EXPECT_EQ(scene->getChangecSceneInstance()->getMySceneID(), 21320);
    EXPECT_EQ(UserState::shared()->getSelectUserArmID(), "grow");
    EXPECT_TRUE(UserState::shared()->getSelectUserUnitList().empty()) << "a new base starts without materials";
}

// The material list is created but not run, so the base choice stays the running scene until the
// change to the request scene has gone through.
TEST_F(SummonerArmMixBaseSelectTest, AfterTheConfirmationTheRequestFollowsBehindAFadeWithTheStatusKept) {
    SceneUtils::registerGameScene(SummonerArmMixMaterialListScene::CONNECT_SCENE_ID, [](int sceneId) -> GameScene* {
        auto* next = new dialogtest::StandIn();
        next->setMySceneID(sceneId);
        return next;
    });
    UserState::shared()->setSelectUserArmID("grow");
    // Emptied first, so the match below can come only from what changeConnectScene() stores.
    UserState::shared()->setBeforeMixStatus(std::vector<int>{});
    RefPtr<SummonerArmMixMaterialListScene> list(SummonerArmMixMaterialListScene::create());
    list->changeConnectScene();
    EXPECT_EQ(UserState::shared()->getBeforeMixStatus(),
              SummonerArmMixMaterialListScene::beforeMixStatusOf(list->getTarget()));
    // The request scene appears only after the fade, so frames are run until it is the running
    // one, 600 at most. The cast guards against a running scene that is not a GameScene or is
    // null.
    EXPECT_TRUE(stepUntil([&] {
        auto* next = dynamic_cast<GameScene*>(running());
        return next && next->getMySceneID() == 21331;
    }, 600));
    list.reset();
}

TEST_F(SummonerArmMixBaseSelectTest, TheScrollIsKeptUnderTheScreensIdWhileAway) {
    GameLayer* list = layer(SummonerArmListBaseScene::LIST_LAYER);
    list->setScrollPosition(Vec2(0, 30));
    // The expected value is read back from the layer, so the test does not depend on whether the
    // layer took the 30 exactly as given.
    const Vec2 at = list->getRealPosition();
    // Called directly in place of leaving the screen. The position must then be found under 21310,
    // the screen's own id.
    scene->onSceneInvisible();
    EXPECT_EQ(UserState::shared()->getScrollPosition(21310), at);
}

}  // namespace
