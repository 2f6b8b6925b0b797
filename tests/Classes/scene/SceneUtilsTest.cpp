// The scene factory's registry: creators by id, the home alias, refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scenekernel/KernelFixture.h"
#include "base/Log.h"
#include "scene/SceneUtils.h"

namespace {

class SceneUtilsTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        KernelFixture::SetUp();
        SceneUtils::clearRegistry();
        _oldSink = engine::Log::setSink([this](engine::LogLevel, const std::string& tag, const std::string& text) {
            if (tag == "SceneUtils") lines.push_back(text);
        });
    }
    void TearDown() override {
        engine::Log::setSink(_oldSink);
        SceneUtils::clearRegistry();
        KernelFixture::TearDown();
    }
    std::vector<std::string> lines;

private:
    engine::Log::Sink _oldSink;
};

TEST_F(SceneUtilsTest, ACreatorBuildsItsIdAndMinusOneIsTheHome) {
    std::vector<int> asked;
    auto creator = [&asked](int id) -> GameScene* {
        asked.push_back(id);
        return new GameScene();
    };
    SceneUtils::registerGameScene(1000, creator);
    SceneUtils::registerGameScene(52, creator);
    SceneUtils::registerGameScene(53, creator);

    GameScene* home = SceneUtils::getGameScene(-1);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getMySceneID(), 1000);
    GameScene* a = SceneUtils::getGameScene(52);
    GameScene* b = SceneUtils::getGameScene(53);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getMySceneID(), 52);
    EXPECT_EQ(b->getMySceneID(), 53);
    EXPECT_EQ(asked, (std::vector<int>{1000, 52, 53}));
    EXPECT_TRUE(lines.empty());
}

TEST_F(SceneUtilsTest, AnIdWithoutCreatorGivesNoSceneAndOneLogLine) {
    EXPECT_EQ(SceneUtils::getGameScene(2000), nullptr);
    EXPECT_EQ(SceneUtils::getGameScene(2000), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("2000"), std::string::npos);

    // A creator that declines builds nothing and stamps nothing.
    SceneUtils::registerGameScene(7, [](int) -> GameScene* { return nullptr; });
    EXPECT_EQ(SceneUtils::getGameScene(7), nullptr);
    EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
