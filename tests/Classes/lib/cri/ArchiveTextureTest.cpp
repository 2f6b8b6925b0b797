/*
 * Loads textures from packed archives and from the writable directory, and checks that each is
 * cached under the name it was asked for by. An archive has to be bound before it is read, but a
 * cached texture no longer needs it. Deferred loads go through a queue that a timer works off one
 * at a time. The last test covers names that lead out of their directory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CriWorld.h"
#include "ImageFixtures.h"
#include "GameWorld.h"
#include "lib/cri/FilePath.h"
#include "common/CommonUtils.h"
#include "lib/cri/TextureLoader.h"
#include "ui/GraphicUtils.h"
#include "texture/TextureCache.h"

namespace {

std::string png(const engine::Color4B& color) { return tv2test::solidPNG(1, 1, color); }

class ArchiveTextureTest : public tv2test::GameRenderTestFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderTestFixture::SetUp();
        // Without a renderer the base fixture skips, and then the world is neither opened here nor
        // closed in TearDown().
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(world.open());
    }
    void TearDown() override {
        if (!IsSkipped()) world.close();
        tv2test::GameRenderTestFixture::TearDown();
    }
    critest::CriWorld world;
};

TEST_F(ArchiveTextureTest, ATextureLoadsOnceAndIsCachedByItsPath) {
    // The three entries cover a plain image, one stored scrambled, and bytes that are no image at
    // all.
    world.pack("tex.cpk", {{"img/red.png", png({255, 0, 0, 255}), "", ""},
                           {"img/blue.png", png({0, 0, 255, 255}), "scrambled", ""},
                           {"img/not.png", "not an image", "", ""}});
    FileManager::shared()->bindCpkAndWait("tex.cpk");
    engine::Texture2D* red = FileManager::shared()->getTextureFromCpk("img/red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("img/red.png"), red);
    // With the archive unbound, only the cache can still answer for this path.
    FileManager::shared()->unbindGroupCpk("tex.cpk");
    EXPECT_EQ(CommonUtils::getTextureForCpk("img/red.png"), red) << "the second ask never reads the archive";
    // The entries asked for next are not cached yet, so the archive has to be there again.
    FileManager::shared()->bindCpkAndWait("tex.cpk");
    EXPECT_NE(CommonUtils::getTextureForResourceCpk("img/blue.png"), nullptr) << "a scrambled image decodes";
    EXPECT_EQ(FileManager::shared()->getTextureFromCpk("img/missing.png"), nullptr);
    EXPECT_EQ(FileManager::shared()->getTextureFromCpk("img/not.png"), nullptr);
    // An empty name is not an error: it gives the shared fill texture, while a missing or
    // unreadable entry gives null.
    engine::Texture2D* fill = FileManager::shared()->getTextureFromCpk("");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill, GraphicUtils::getFillTexture());
}

TEST_F(ArchiveTextureTest, ALocalTextureIsReadFromTheWritableDirectoryAndCached) {
    ASSERT_TRUE(CommonUtils::saveFile("banner.png", png({0, 255, 0, 255})));
    engine::Texture2D* banner = CommonUtils::getTextureForLocal("banner.png", false);
    ASSERT_NE(banner, nullptr);
    // Both ways in share one cache entry, so the same pointer comes back and the file is decoded
    // once.
    EXPECT_EQ(TextureLoader::shared()->getTextureForLocal("banner.png"), banner);
    EXPECT_EQ(CommonUtils::getTextureForLocal("banner.png", false), banner);
    EXPECT_EQ(CommonUtils::getTextureForLocal("absent.png", false), nullptr);
}

// Loaded keys are not taken off while several are queued, so getQueue()[tick] is the key loaded in
// that tick and the count stays 3. isFinished() turns true only after the third.
TEST_F(ArchiveTextureTest, DeferredKeysLoadOnePerTickInOrderAndStayQueued) {
    for (const char* name : {"a.png", "b.png", "c.png"}) ASSERT_TRUE(CommonUtils::saveFile(name, png({1, 2, 3, 255})));
    TextureLoader* loader = TextureLoader::shared();
    for (const char* name : {"a.png", "b.png", "c.png"}) loader->loadStartForLocal(name, true);
    ASSERT_EQ(loader->getLoadCount(), 3);
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_FALSE(loader->isFinished()) << tick;
        loader->timerEvent(TextureLoader::TIMER_INTERVAL);
        EXPECT_TRUE(loader->isLoadTexture(loader->getQueue()[tick])) << tick;
        // The last key has no successor, and index 3 would lie past the end of the queue.
        if (tick < 2) {
            EXPECT_FALSE(loader->isLoadTexture(loader->getQueue()[tick + 1])) << tick;
        }
    }
    EXPECT_TRUE(loader->isFinished());
    EXPECT_EQ(loader->getLoadCount(), 3);
    // Already cached: nothing queued.
    loader->reset();
    loader->loadStartForLocal("a.png", true);
    EXPECT_EQ(loader->getLoadCount(), 0);
    ASSERT_TRUE(CommonUtils::saveFile("d.png", png({1, 2, 3, 255})));
    loader->loadStartForLocal("d.png", true);
    loader->timerEvent(TextureLoader::TIMER_INTERVAL);
    EXPECT_EQ(loader->getLoadCount(), 0) << "a single loaded key leaves the queue";
}

// Every entry point that builds a path from an outside name refuses one
// that climbs out, before any bind, read, write or delete.
TEST_F(ArchiveTextureTest, RefusedNamesForEveryPathBuildingEntryPoint) {
    const std::string outsideDir = world.storage.path() + "../";
    // The archive and the image really exist in the parent directory. Without them every check
    // below would pass merely because nothing was found.
    world.pack("../tv2_outside.cpk", {{"secret.txt", "secret", "", ""}});
    ASSERT_TRUE(tv2test::writeFile(outsideDir + "tv2_outside.png", png({9, 9, 9, 255})));
    FileManager* files = FileManager::shared();
    files->bindCpkAndWait("../tv2_outside.cpk");
    files->bindGroupCpkAndWait("../tv2_outside.cpk");
    // The name starts inside, but the second ".." steps above the starting directory: one level
    // down, back to it, then out.
    files->bindGroupCpkListAndWait({"ok/../../tv2_outside.cpk"});
    EXPECT_FALSE(FileManager::loader()->isBoundGroup("../tv2_outside.cpk"));
    EXPECT_FALSE(files->existsInCpk("secret.txt"));
    CriGroupLoader group;
    EXPECT_FALSE(group.bindCpkAndWait("../tv2_outside.cpk"));

    // Both the queued and the immediate way are tried, and neither may leave a key in the queue.
    TextureLoader::shared()->loadStartForLocal("../tv2_outside.png", true);
    TextureLoader::shared()->loadStartForLocal("../tv2_outside.png", false);
    EXPECT_EQ(TextureLoader::shared()->getLoadCount(), 0);
    EXPECT_EQ(CommonUtils::getTextureForLocal("../tv2_outside.png", false), nullptr);
    EXPECT_FALSE(FilePath("cache://x/..").exists());
    EXPECT_TRUE(FilePath("storage://..").load().empty());
    // This one does not refuse but makes a flat file name, with no slash left that could lead to
    // another directory.
    EXPECT_EQ(CriUtilFileLoader::savedPlistName("../../x.plist").find('/'), std::string::npos);
    // These two lie outside the test's own directory, so they are deleted by hand.
    engine::FileUtils::getInstance()->removeFile(world.resource("../tv2_outside.cpk"));
    engine::FileUtils::getInstance()->removeFile(outsideDir + "tv2_outside.png");
}

}  // namespace
