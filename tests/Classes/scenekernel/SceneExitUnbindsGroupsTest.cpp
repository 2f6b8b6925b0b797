/*
 * Binds two archives while one scene runs, replaces the scene and checks which archive can still
 * be read. The fixture writes the archives into a temporary directory and makes it the file root,
 * so they can be bound by bare name. The switch must finish before the checks, because the release
 * comes with the leaving scene.
 */
#include <gtest/gtest.h>

#include "Cri/CpkArchive.h"
#include "Cri/CriFs.h"
#include "ImageFixtures.h"
#include "KernelFixture.h"
#include "lib/cri/CriFileLoader.h"
#include "lib/cri/FileManager.h"

namespace {

using engine::RefPtr;

class SceneExitUnbindsGroups : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        KernelFixture::SetUp();
        useView(640, 1136);
        criFs_SetRootDirectory(dir.path().c_str());
        for (const char* name : {"group.cpk", "lasting.cpk"}) {
            cri::CpkWriter writer;
            // The entry is named after its archive: group.cpk holds group.cpk.txt, so a lookup
            // tells which archive is bound.
            writer.add(std::string(name) + ".txt", name);
            ASSERT_TRUE(writer.write(dir.file(name)));
        }
    }
    void TearDown() override {
        tv2test::GameWorld::reset();  // the loader goes before the root it read
        criFs_SetRootDirectory("");
        KernelFixture::TearDown();
    }
    tv2test::ScopedTempDir dir;
};

TEST_F(SceneExitUnbindsGroups, ALeavingSceneReleasesGroupBindsAndKeepsLastingOnes) {
    RefPtr<GameScene> first(new kerneltest::RecordingScene<GameScene>());
    SceneManager::getInstance()->runWithScene(first.get());
    stepFrames(2);
    // Mind which call does what: the bindCpkAndWait() archive is counted and goes with the scene,
    // the bindGroupCpkAndWait() one stays.
    FileManager::shared()->bindCpkAndWait("group.cpk");
    FileManager::shared()->bindGroupCpkAndWait("lasting.cpk");
    ASSERT_EQ(FileManager::loader()->getGroupBindCount(), 1);
    SceneManager::getInstance()->replaceScene(new kerneltest::RecordingScene<GameScene>(), nullptr, false, false);
    ASSERT_TRUE(stepUntil([&] { return running() != first.get(); }, 60));
    stepFrames(2);
    EXPECT_EQ(FileManager::loader()->getGroupBindCount(), 0);
    EXPECT_FALSE(FileManager::shared()->existsInCpk("group.cpk.txt"));
    EXPECT_TRUE(FileManager::shared()->existsInCpk("lasting.cpk.txt"));
}

}  // namespace
