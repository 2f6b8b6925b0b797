// The battle settings page as far as it goes: registered by id, placed by
// its opener, and the back key that closes it over the screen that opened it.
#include <gtest/gtest.h>

#include "../scene/DialogFixture.h"
#include "home/BattleOptionScene.h"
#include "home/HomeScenes.h"

namespace {

using BattleOptionTest = dialogtest::DialogFixture;

TEST_F(BattleOptionTest, TheFactoryBuildsASettingsPageThatKeepsItsPlacing) {
    registerHomeScenes();
    engine::RefPtr<GameScene> scene(SceneUtils::getGameScene(BattleOptionScene::SCENE_ID));
    auto* page = dynamic_cast<BattleOptionScene*>(scene.get());
    ASSERT_NE(page, nullptr);
    page->setParam(59, 57, 45, true);
    EXPECT_EQ(page->getBaseLayer(), 59);
    EXPECT_EQ(page->getWindowsLayer(), 61);
    EXPECT_EQ(page->getSubHeaderX(), 57);
    EXPECT_EQ(page->getSubHeaderY(), 45);
    EXPECT_TRUE(page->isKeepLowerLayers());
}

TEST_F(BattleOptionTest, TheBackKeyClosesIt) {
    engine::RefPtr<BattleOptionScene> page(new BattleOptionScene());
    ASSERT_TRUE(openOver(page.get()));
    EXPECT_TRUE(page->touchBackPressed());
    settle();
    EXPECT_EQ(running(), opener.get());
    EXPECT_TRUE(page->isClosed());
}

}  // namespace
