/*
 * Runs a scene with its download and loading stages switched on by flags and compares the hooks it
 * records with an expected order. In the loading cases the log must stop at the stage that waits,
 * a LoadingScene must take the stage and go again, and the remaining hooks must then follow. The
 * last test switches on download stages with nothing queued and expects the full sequence within
 * one frame. Scenes are started through SceneManager and stepped one frame before the log is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KernelFixture.h"
#include "scene/LoadingScene.h"

namespace {

using engine::RefPtr;
using Calls = std::vector<std::string>;

// The options of the download and loading stages, switched on per test.
struct StageFlags {
    bool downloadMst = false;
    bool loadingMst = false;
    bool downloadRes = false;
    bool loadingRes = false;
};

class FlaggedScreen : public kerneltest::RecordingScene<GameScene> {
public:
    // The flags must be in place before start() steps the first frame, since the first hooks run
    // in it.
    explicit FlaggedScreen(const StageFlags& flags) {
        setDownloadMstFlg(flags.downloadMst);
        setLoadingMstFlg(flags.loadingMst);
        setDownloadResFlg(flags.downloadRes);
        setLoadingResFlg(flags.loadingRes);
    }
};

class WaitStagesTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        KernelFixture::SetUp();
        useView(640, 1136);
    }
    // The one step lets the first run of hooks happen, so callers can read calls at once.
    FlaggedScreen* start(const StageFlags& flags) {
        auto* scene = new FlaggedScreen(flags);
        SceneManager::getInstance()->runWithScene(scene);
        stepFrames(1);
        return scene;
    }
};

// The two lists joined make the whole log; "visible" opens both because the scene comes on stage
// again after the pop.
struct LoadingCase {
    const char* name;
    StageFlags flags;
    Calls beforeWait;  // the hooks up to the stage that waits
    Calls afterPop;    // what the return from the loading scene runs
};

class LoadingStageTest : public WaitStagesTest, public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(LoadingStageTest, WaitsBehindTheLoadingSceneAndTheNextStageFollowsThePop) {
    const LoadingCase& c = GetParam();
    RefPtr<FlaggedScreen> scene(start(c.flags));
    EXPECT_EQ(scene->calls, c.beforeWait);
    EXPECT_FALSE(scene->isInitialized());

    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<LoadingScene*>(running()) != nullptr; }, 10));
    ASSERT_TRUE(stepUntil([&] { return running() == scene.get(); }, 60));
    // The hooks before the wait stay in the log once, so a stage run again after the pop would
    // fail the comparison.
    Calls expected = c.beforeWait;
    expected.insert(expected.end(), c.afterPop.begin(), c.afterPop.end());
    EXPECT_EQ(scene->calls, expected);
    EXPECT_TRUE(scene->isInitialized());
}

INSTANTIATE_TEST_SUITE_P(
    Stages, LoadingStageTest,
    ::testing::Values(LoadingCase{"MasterLoad",
                                  {false, true, false, false},
                                  {"visible", "initConnect", "downloadMstFiles", "loadMstFiles"},
                                  {"visible", "downloadResFiles", "loadResFiles", "downloadFiles",
                                   "initializeResource", "loadFiles", "checkConnectResult", "initialize",
                                   "onSceneInitialize"}},
                      LoadingCase{"ResourceLoad",
                                  {false, false, false, true},
                                  {"visible", "initConnect", "downloadMstFiles", "loadMstFiles", "downloadResFiles",
                                   "loadResFiles"},
                                  {"visible", "downloadFiles", "initializeResource", "loadFiles",
                                   "checkConnectResult", "initialize", "onSceneInitialize"}}),
    [](const ::testing::TestParamInfo<LoadingCase>& info) { return std::string(info.param.name); });

TEST_F(WaitStagesTest, ADownloadStageWithNothingQueuedDoesNotWait) {
    // Positional flags: downloadMst and downloadRes are on, both loading stages are off.
    RefPtr<FlaggedScreen> scene(start({true, false, true, false}));
    EXPECT_EQ(scene->calls, (Calls{"visible", "initConnect", "downloadMstFiles", "loadMstFiles", "downloadResFiles",
                                   "loadResFiles", "downloadFiles", "initializeResource", "loadFiles",
                                   "checkConnectResult", "initialize", "onSceneInitialize"}));
    EXPECT_TRUE(scene->isInitialized());
    EXPECT_EQ(running(), scene.get());
}

}  // namespace
