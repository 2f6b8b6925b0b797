// Monster figures of the sprite-animation player inside a battle: a figure
// restarting at its "loop" label tells the running battle to keep its
// monster animations looping (and finds no battle outside one); the
// battle's every update steps the figure list.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "BattleHarness.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "battle/view/SSMonsterAnime.h"

namespace {

// Steps the shared animation lists by hand to show how a figure and a running battle affect each
// other. SetUp registers generated animation data under the key "emblem", from which loopingFigure
// builds a player and wraps it in a figure. Players and figures are stepped by separate lists, so
// the first test drives SSAnimeList itself while the second lets the battle's own update reach
// SSMonsterAnimeList. Creating a battle manager is enough to make it the current one in
// BattleState, and releasing it clears that again.
class SSMonsterAnimeBattleTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        ss::ResourceManager::setImageLoader([](const std::string&) { return nullptr; });
        const std::string text = ssbptest::write(ssbptest::twoAnimationEmblem());
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData("emblem", text.data(), text.size(), "img"), "emblem");
    }
    void TearDown() override {
        // The loader is set through a static call and would outlast this fixture, so it is taken
        // out again after each test.
        ss::ResourceManager::setImageLoader(nullptr);
        tv2test::GameTestFixture::TearDown();
    }
    // A figure whose only player runs "move" (label "loop" at 10) once.
    static SSMonsterAnime* loopingFigure() {
        SSAnime* player = SSAnime::createSSAnime();
        player->setData("emblem");
        player->setAnimeName("move");
        player->setLoop(1);
        SSAnimeList::shared()->appendPlayer(player);
        SSMonsterAnime* figure = SSMonsterAnime::create();
        figure->addAnime(0, player);
        figure->setActiveAnimeID(0, false);
        return figure;
    }
    static void step(int n) {
        for (int i = 0; i < n; ++i) SSAnimeList::shared()->update(1.0f / 30);
    }
};

TEST_F(SSMonsterAnimeBattleTest, ALoopLabelAtTheEndKeepsTheRunningBattlesMonstersLooping) {
    SSMonsterAnime* figure = loopingFigure();
    EXPECT_EQ(BattleState::shared()->getBattleManager(), nullptr) << "outside a battle";
    step(20);
    EXPECT_EQ(figure->getActiveAnime()->getFrameNo(), 10) << "restarted at the label with no battle to tell";
    auto* manager = new battleharness::HarnessManager(battleharness::FightScript());
    ASSERT_EQ(BattleState::shared()->getBattleManager(), manager);
    EXPECT_FALSE(manager->getBattleEndMonsterAnimeRetain());
    // Ten more frames lead from label 10 back to it, now with a manager present, so this restart
    // raises the flag that was false just before.
    step(10);
    EXPECT_TRUE(manager->getBattleEndMonsterAnimeRetain());
    EXPECT_FALSE(figure->isEnd());
    manager->release();
    EXPECT_EQ(BattleState::shared()->getBattleManager(), nullptr);
}

TEST_F(SSMonsterAnimeBattleTest, EveryBattleUpdateStepsTheFigureList) {
    auto* manager = new battleharness::HarnessManager(battleharness::FightScript());
    SSMonsterAnime* figure = loopingFigure();
    SSMonsterAnimeList::shared()->addAnime(figure);
    // A step of the list drops disabled figures, so an empty list proves that updateCommon stepped
    // it.
    figure->setIsEnable(false);
    manager->updateCommon();
    EXPECT_EQ(SSMonsterAnimeList::shared()->getCount(), 0u) << "a disabled figure left at the battle's update";
    manager->release();
}

}  // namespace
