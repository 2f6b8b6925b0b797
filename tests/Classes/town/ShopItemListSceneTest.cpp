// The shop's item list: its scene id by the shop type,
// the type and back scene it keeps, and the back key taking the player
// back once however often it is pressed.
#include <gtest/gtest.h>

#include "../scene/DialogFixture.h"
#include "scene/SceneUtils.h"
#include "town/ShopItemListScene.h"
#include "town/TownScenes.h"

namespace {

class ShopItemListTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        registerTownScenes();
        registerStandIns({3000, 16504});
    }
};

TEST_F(ShopItemListTest, TheFactoryBuildsEachShopByItsType) {
    const struct {
        int id;
        int type;
    } cases[] = {{3400, 90}, {3410, 30}};
    for (const auto& c : cases) {
        engine::RefPtr<GameScene> made(SceneUtils::getGameScene(c.id));
        auto* shop = dynamic_cast<ShopItemListScene*>(made.get());
        ASSERT_TRUE(shop) << c.id;
        EXPECT_EQ(shop->getShopType(), c.type);
        EXPECT_EQ(shop->getMySceneID(), c.id);
        EXPECT_EQ(shop->getBackSceneID(), 3000);
    }
}

TEST_F(ShopItemListTest, TheBackKeyGoesToTheSceneThatOpenedItOnce) {
    engine::RefPtr<ShopItemListScene> shop(new ShopItemListScene(90));
    shop->setBackSceneID(16504);
    runScene(shop.get());
    ASSERT_TRUE(stepUntil([&] { return shop->isInitialized(); }, 30));
    EXPECT_TRUE(shop->touchBackPressed());
    GameScene* next = shop->getChangecSceneInstance();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->getMySceneID(), 16504);
    EXPECT_TRUE(shop->touchBackPressed());
    EXPECT_EQ(shop->getChangecSceneInstance(), next) << "a second press changes nothing";
}

}  // namespace
