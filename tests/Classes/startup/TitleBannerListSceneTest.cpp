// The title menu's two banner-link lists: built by id, their back button
// returns to the menu, a moved touch is no tap.
#include <gtest/gtest.h>

#include "../scenekernel/KernelFixture.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "scene/LayerManager.h"
#include "scene/SceneUtils.h"
#include "startup/StartupScenes.h"
#include "startup/TitleBannerListScene.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

class MenuStandIn : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

struct ListCase {
    int id;
    const char* name;
    const char* layout;
};

class TitleBannerListSceneTest : public kerneltest::KernelFixture, public ::testing::WithParamInterface<ListCase> {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
        SceneUtils::clearRegistry();
        registerStartupScenes();
        SceneUtils::registerGameScene(31, [](int) -> GameScene* { return new MenuStandIn(); });
    }
    void TearDown() override {
        list = nullptr;
        SceneUtils::clearRegistry();
        LayerManager::getInstance()->init(0);
        kerneltest::KernelFixture::TearDown();
    }
    RefPtr<Touch> touchAt(const Vec2& gl) {
        RefPtr<Touch> touch(new Touch());
        touch->release();
        touch->setTouchInfo(0, director()->convertToUI(gl), gl);
        return touch;
    }
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(running());
        return game ? game->getMySceneID() : -100;
    }
    RefPtr<TitleBannerListScene> list;
};

TEST_P(TitleBannerListSceneTest, TheFactoryBuildsItAndItsBackButtonReturnsToTheMenu) {
    const ListCase& c = GetParam();
    list = dynamic_cast<TitleBannerListScene*>(SceneUtils::getGameScene(c.id));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getName(), c.name);
    EXPECT_EQ(list->getLayoutPath(), c.layout);
    runScene(list.get());
    ASSERT_TRUE(stepUntil([&] { return list->isInitialized(); }, 10));
    // Where the layout's back button sits (its picture comes with the label sheet).
    Node* back = list->getObjectByTag(TitleBannerListScene::BACK_LAYER, TitleBannerListScene::BACK_TAG);
    if (!back) {
        auto* sprite = GameSprite::createFill(80, 80, Color3B(255, 255, 255));
        sprite->setPosition(Vec2(100, 1000));
        sprite->setTag(TitleBannerListScene::BACK_TAG);
        LayerManager::getInstance()->addChild(TitleBannerListScene::BACK_LAYER, 0, sprite);
        back = sprite;
    }
    const Vec2 onBack = back->getParent()->convertToWorldSpace(back->getPosition());
    const Vec2 away = back->getParent()->convertToWorldSpace(back->getPosition() + Vec2(300, -400));

    RefPtr<Touch> elsewhere = touchAt(away);
    EXPECT_TRUE(list->onTouchBegan(elsewhere.get(), nullptr));
    EXPECT_TRUE(list->isTapCandidate());
    list->onTouchMoved(elsewhere.get(), nullptr);
    EXPECT_FALSE(list->isTapCandidate()) << "a touch that moves is no tap";
    EXPECT_FALSE(list->isLeaving());
    stepFrames(3);
    EXPECT_EQ(runningId(), c.id);

    RefPtr<Touch> onButton = touchAt(onBack);
    EXPECT_TRUE(list->onTouchBegan(onButton.get(), nullptr));
    EXPECT_TRUE(list->isLeaving());
    EXPECT_TRUE(stepUntil([&] { return runningId() == TitleBannerListScene::BACK_SCENE_ID; }, 120));
}

INSTANTIATE_TEST_SUITE_P(Lists, TitleBannerListSceneTest,
                         ::testing::Values(ListCase{35, "TitleOfficialScene", "layout/title/layout_titleOfficialScene.csv"},
                                           ListCase{36, "TitleRecommendAppScenne",
                                                    "layout/title/layout_titleRecommendAppScene.csv"}),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

}  // namespace
