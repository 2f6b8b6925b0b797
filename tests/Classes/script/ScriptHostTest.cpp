// The scene-leaving commands hand their scene to the hosting scene: through
// the step scene when reports are queued, behind a black fade otherwise.
#include <gtest/gtest.h>

#include <memory>

#include "../scenekernel/KernelFixture.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "core/Director.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "protocol/ConnectRequestList.h"
#include "ui/LayerManager.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "script/Script.h"
#include "rules/TutorialManager.h"

namespace {

// Runs one scene-leaving script against a live host scene and watches the director for the scene
// that follows. SetUp() opens the layers, registers the scene factories and waits until the host
// is initialized, since run() hands that host to the script. A test keeps the next scene in a
// RefPtr, checks which route the script chose, then steps frames until the director runs that
// scene.
class Screen : public GameScene {
public:
    void initialize() override {}
};

class ScriptHost : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        for (int id : {1000, 15300})
            SceneUtils::registerGameScene(id, [](int) { return static_cast<GameScene*>(new Screen()); });
        TutorialManager::shared()->setEndOpening(true);
        host = new Screen();
        runScene(host.get());
        ASSERT_TRUE(stepUntil([&] { return host->isInitialized(); }, 20));
    }
    void TearDown() override {
        // The script was given the host as a raw pointer, so it goes before the host, and both go
        // before the layers.
        script.reset();
        host = nullptr;
        tv2test::GameWorld::closeLayers();
        kerneltest::KernelFixture::TearDown();
    }
    void run(const std::string& text) {
        script.reset(new CScript());
        script->init(46, host.get());
        script->makeCmdList(text);
        script->ExcCmd(0.1f);
    }
    // Gives up after 300 steps, so a change that does not come fails the test.
    bool landsOn(GameScene* next) {
        return stepUntil([&] { return engine::Director::getInstance()->getRunningScene() == next; }, 300);
    }
    engine::RefPtr<Screen> host;
    std::unique_ptr<CScript> script;
};

}  // namespace

TEST_F(ScriptHost, ChangeSceneWithoutReportsGoesBehindABlackFade) {
    // MissionSelect leads to scene 15300, one of the two ids registered in SetUp().
    run("*GAM_CHGSCENE,param=MissionSelect:0:0:0,#");
    engine::RefPtr<GameScene> next = script->getSceneChange().next;
    ASSERT_TRUE(next);
    ASSERT_FALSE(script->getSceneChange().viaStepScene);
    EXPECT_EQ(host->getChangecSceneInstance(), nullptr) << "not the pending change of the step route";
    EXPECT_TRUE(landsOn(next.get()));
    EXPECT_EQ(next->getMySceneID(), 15300);
}

TEST_F(ScriptHost, ChangeSceneWithQueuedReportsGoesThroughTheStepScene) {
    run("*SWOPEN_0000,param=5,#*GAM_CHGSCENE,param=Home:0:0:0,#");
    engine::RefPtr<GameScene> next = script->getSceneChange().next;
    ASSERT_TRUE(next);
    ASSERT_TRUE(script->getSceneChange().viaStepScene);
    // On this route the host's pending change is the step scene, and the scene named by the script
    // waits inside it.
    auto* step = dynamic_cast<StepScene*>(host->getChangecSceneInstance());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getNextScene(), next.get());
    // No game server here: with the queue emptied the step scene has nothing
    // to send and goes on at once.
    EXPECT_GT(ConnectRequestList::shared()->getCount(), 0);
    ConnectRequestList::shared()->removeAllObjects();
    EXPECT_TRUE(landsOn(next.get()));
}

TEST_F(ScriptHost, AChangeScriptWithoutARecordLeavesTheHostWhereItIs) {
    // No record exists for 424242, so no change is prepared; 30 frames leave time for a wrong one
    // to show.
    run("*GAM_CHGSCRIPT,param=1:key:0:424242,#");
    EXPECT_EQ(script->getSceneChange().kind, CScript::SceneChange::None);
    stepFrames(30);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), host.get());
    EXPECT_EQ(host->getChangecSceneInstance(), nullptr);
}
