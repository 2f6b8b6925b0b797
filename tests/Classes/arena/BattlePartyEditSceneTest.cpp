// The in-battle party arrangement as far as it goes: registered by id, its
// title, and the back key that closes it over the screen that opened it.
#include <gtest/gtest.h>

#include "../scene/DialogFixture.h"
#include "arena/ArenaScenes.h"
#include "arena/BattlePartyEditScene.h"

namespace {

class BattlePartyEditTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TextManager::shared()->addLines({"BATTLE_PARTY_EDIT_TITLE,Arrange the party"});
    }
    void TearDown() override {
        TextManager::shared()->clear();
        dialogtest::DialogFixture::TearDown();
    }
};

TEST_F(BattlePartyEditTest, TheFactoryBuildsANewArrangementForItsId) {
    registerArenaScenes();
    engine::RefPtr<GameScene> first(SceneUtils::getGameScene(BattlePartyEditScene::SCENE_ID));
    engine::RefPtr<GameScene> second(SceneUtils::getGameScene(BattlePartyEditScene::SCENE_ID));
    ASSERT_NE(dynamic_cast<BattlePartyEditScene*>(first.get()), nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->getMySceneID(), BattlePartyEditScene::SCENE_ID);
}

TEST_F(BattlePartyEditTest, TheBackKeyClosesItOnce) {
    engine::RefPtr<BattlePartyEditScene> edit(new BattlePartyEditScene());
    ASSERT_TRUE(openOver(edit.get()));
    EXPECT_TRUE(edit->touchBackPressed());
    EXPECT_TRUE(edit->isClosed());
    EXPECT_FALSE(edit->touchBackPressed()) << "a closing arrangement takes no second back key";
    settle();
    EXPECT_EQ(running(), opener.get());
}

}  // namespace
