// The two account-transfer forms: built by id through the factory, each
// answers to the scene to come back to; built by id (not pushed) the back
// key goes there, once.
#include <gtest/gtest.h>

#include <string>

#include "../scenekernel/KernelFixture.h"
#include "GameWorld.h"
#include "account/AccountScenes.h"
#include "account/DravoAccountTransferInputScene.h"
#include "account/ModelChangeIDTransferInputScene.h"
#include "ui/LayerManager.h"
#include "scene/SceneUtils.h"
#include "common/Screen.h"

using namespace engine;

namespace {

class BackScene : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

struct FormCase {
    int id;
    const char* className;
};

class TransferInputScenesTest : public kerneltest::KernelFixture, public ::testing::WithParamInterface<FormCase> {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayersOnView();
        registerAccountScenes();
        SceneUtils::registerGameScene(31, [this](int) -> GameScene* {
            ++backScenesBuilt;
            return new BackScene();
        });
    }
    void TearDown() override {
        tv2test::GameWorld::closeLayers();
        kerneltest::KernelFixture::TearDown();
    }
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(running());
        return game ? game->getMySceneID() : -100;
    }
    int backScenesBuilt = 0;
};

TEST_P(TransferInputScenesTest, BuiltByIdTheBackKeyReturnsToTheSceneGivenOnce) {
    const FormCase& c = GetParam();
    RefPtr<GameScene> built(SceneUtils::getGameScene(c.id));
    ASSERT_NE(built, nullptr);
    auto* form = dynamic_cast<TransferInputSceneBase*>(built.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getName(), c.className);
    EXPECT_EQ(form->getMySceneID(), c.id);
    EXPECT_EQ(form->getBackSceneID(), TransferInputSceneBase::ACCOUNT_SCENE_ID) << "the account page by default";
    form->setParam(31);
    runScene(form);
    ASSERT_TRUE(stepUntil([&] { return form->isInitialized(); }, 10));
    EXPECT_TRUE(LayerManager::getInstance()->isExistMask(TransferInputSceneBase::MASK_NAME));
    EXPECT_NE(form->getReturnButton(), nullptr);
    form->onTouchAndroidBackKey();
    form->onTouchAndroidBackKey();
    EXPECT_FALSE(LayerManager::getInstance()->isExistMask(TransferInputSceneBase::MASK_NAME));
    ASSERT_TRUE(stepUntil([&] { return runningId() == 31; }, 120));
    EXPECT_EQ(backScenesBuilt, 1);
}

INSTANTIATE_TEST_SUITE_P(Account, TransferInputScenesTest,
                         ::testing::Values(FormCase{143, "DravoAccountTransferInputScene"},
                                           FormCase{102, "ModelChangeIDTransferInputScene"}),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                             return std::string(info.param.className);
                         });

}  // namespace
