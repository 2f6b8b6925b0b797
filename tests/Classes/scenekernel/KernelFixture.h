/*
 * Provides the base fixture and the recording scene shared by the scene tests. KernelFixture
 * advances frames until a condition holds, which lets a test wait for a scene change without
 * knowing its exact length. RecordingScene overrides the scene hooks to log their names, so a test
 * runs a scene and then compares the log with the order it expects.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/Touch.h"
#include "core/TouchInput.h"
#include "player/LocalSaveData.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "scene/BaseScene.h"
#include "scene/GameScene.h"
#include "app/NativeCallbackHandler.h"
#include "scene/SceneManager.h"
#include "ui/StatusBar.h"
#include "scene/ScreenFader.h"
#include "lib/cri/TextureLoader.h"

namespace kerneltest {

// A clean engine and a clean game world (the framework singletons among
// it) around every test.
class KernelFixture : public tv2test::GameTestFixture {
protected:
    // Steps frames until done() or maxFrames; true when done() held.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        // The check comes before the step, so a condition that already holds costs no frame, and a
        // maxFrames of 0 still tests it once.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            stepFrames(1);
        }
        // Sees the effect of the last step.
        return done();
    }

    engine::Scene* running() const { return director()->getRunningScene(); }
};

// Records the hooks of the scene base in the order they run.
template <class Base>
class RecordingScene : public Base {
public:
    std::vector<std::string> calls;
    bool checkResult = true;

    void initialize() override { calls.push_back("initialize"); }
    // Not logged, unlike the hooks, so it leaves no entry in calls.
    bool isCheckConnectResult() const override { return true; }
    void onSceneVisible() override { calls.push_back("visible"); }
    void onSceneInitialize() override { calls.push_back("onSceneInitialize"); }
    void onSceneInvisible() override { calls.push_back("invisible"); }
    void initConnect() override { calls.push_back("initConnect"); }
    void downloadMstFiles() override { calls.push_back("downloadMstFiles"); }
    void loadMstFiles() override { calls.push_back("loadMstFiles"); }
    void downloadResFiles() override { calls.push_back("downloadResFiles"); }
    void loadResFiles() override { calls.push_back("loadResFiles"); }
    void downloadFiles() override { calls.push_back("downloadFiles"); }
    void initializeResource() override { calls.push_back("initializeResource"); }
    void loadFiles() override { calls.push_back("loadFiles"); }
    bool checkConnectResult() override {
        calls.push_back("checkConnectResult");
        return checkResult;
    }

    // Each match adds 1: with {"visible", "initConnect", "visible"} in calls, count("visible") is
    // 2.
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& c : calls) n += c == name;
        return n;
    }
};

}  // namespace kerneltest
