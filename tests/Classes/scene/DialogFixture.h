#pragma once
// The framework's pushed windows over a running opener: layouts packed into
// an archive of their own and bound, the texts the windows read, stand-ins
// the factory builds for the screens they lead to, and taps played through
// the engine's touch input (view space is UI space here).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../scenekernel/KernelFixture.h"
#include "GameWorld.h"
#include "core/TouchInput.h"
#include "lib/cri/FileManager.h"
#include "platform/UserDefault.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"
#include "common/Screen.h"
#include "ui/LayerManager.h"
#include "ui/TextManager.h"

namespace dialogtest {

// The screen a window opens over, and what the factory builds.
class StandIn : public GameScene {
public:
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
};

inline std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

class DialogFixture : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        Screen::setWindowSize(0, 0);  // the view's size
        ASSERT_NO_FATAL_FAILURE(world.open());
        engine::UserDefault::resetForTests();
        tv2test::GameWorld::openLayers();
    }
    void TearDown() override {
        opener.reset();  // scenes go before the world they stand in
        world.close();
        engine::UserDefault::resetForTests();
        kerneltest::KernelFixture::TearDown();
    }
    // Each file its lines; bound before the window is pushed.
    void packLayouts(const std::vector<std::pair<std::string, std::vector<std::string>>>& files) {
        std::vector<critest::Entry> entries;
        for (const auto& [path, lines] : files) entries.push_back({path, joinLines(lines), "", ""});
        world.pack("dialog.cpk", entries);
        FileManager::shared()->bindCpkAndWait("dialog.cpk");
    }
    static void registerStandIns(const std::vector<int>& ids) {
        for (int id : ids) SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new StandIn(); });
    }
    // The opener runs with the window pushed over it, initialised.
    bool openOver(GameScene* window, int openerId = 2000) {
        opener = new StandIn();
        opener->setMySceneID(openerId);
        runScene(opener.get());
        if (!stepUntil([&] { return opener->isInitialized(); }, 20)) return false;
        opener->pushScene(window, false);
        settle();
        return running() == window && stepUntil([&] { return window->isInitialized(); }, 20);
    }
    // Frames until the scene manager has been idle three frames in a row.
    void settle() {
        int idle = 0;
        for (int i = 0; i < 240 && idle < 3; ++i) {
            stepFrames(1);
            idle = SceneManager::getInstance()->isSwitching() ? 0 : idle + 1;
        }
    }
    static void touchDown(const engine::Vec2& point) { engine::TouchInput::getInstance()->begin(point); }
    static void touchMove(const engine::Vec2& point) { engine::TouchInput::getInstance()->move(point); }
    static void touchUp(const engine::Vec2& point) { engine::TouchInput::getInstance()->end(point); }
    static void tap(const engine::Vec2& point) {
        touchDown(point);
        touchUp(point);
    }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }

    critest::CriWorld world;
    engine::RefPtr<StandIn> opener;
};

}  // namespace dialogtest
