/*
 * Checks the texture cache against real picture files that the fixture writes to a temporary
 * directory before each test. A path or a ready image goes in, a texture comes back, and later
 * lookups, removals and sweeps are judged by the keys that remain and by reference counts. The
 * caches, the file lookup and the autorelease pool are process-wide singletons, so state would
 * leak between tests if set-up and tear-down did not empty them. Where a test counts references,
 * it drains the pool first.
 */
#include <gtest/gtest.h>
#include "GLTestContext.h"
#include "ImageFixtures.h"
#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "image/Image.h"
#include "platform/FileUtils.h"
#include "texture/SpriteFrameCache.h"
#include "PlistWriter.h"
#include "texture/TextureCache.h"

using engine::RefPtr;
using engine::Texture2D;
using engine::TextureCache;

namespace {

// Each test starts with an empty cache and three files on disk: two PNGs of 2x3 pixels with four
// channels and a JPEG of 4x4 with three. Nothing is loaded until a test asks for it.
class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        TV2_REQUIRE_GL();
        cache()->removeAllTextures();
        const std::vector<uint8_t> rgba = tv2test::solidPixels(2, 3, {1, 2, 3, 255});
        ASSERT_TRUE(tv2test::writePNG(dir.file("a.png"), 2, 3, 4, rgba));
        ASSERT_TRUE(tv2test::writePNG(dir.file("b.png"), 2, 3, 4, rgba));
        ASSERT_TRUE(tv2test::writeJPEG(dir.file("c.jpg"), 4, 4, tv2test::solidPixels(4, 4, {10, 20, 30})));
    }
    void TearDown() override {
        // Frames refer to textures, so they go before the texture cache is emptied. The pool is
        // drained last, which also lets go of whatever the test itself left there.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        // Undoes the search paths that a test may have set; otherwise short names would go on
        // resolving into a directory of an earlier test.
        engine::FileUtils::resetForTests();
        cache()->removeAllTextures();
        engine::AutoreleasePool::getInstance()->clear();
    }
    static TextureCache* cache() { return TextureCache::getInstance(); }
    tv2test::ScopedTempDir dir;
};

TEST_F(TextureCacheTest, AddImageLoadsOnceUnderItsPath) {
    Texture2D* a = cache()->addImage(dir.file("a.png"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getPixelsWide(), 2);
    EXPECT_EQ(a->getPixelsHigh(), 3);
    // The PNG was written with an alpha channel, and the flag is set although its alpha is 255
    // throughout.
    EXPECT_TRUE(a->hasPremultipliedAlpha());
    EXPECT_EQ(cache()->addImage(dir.file("a.png")), a) << "second add returns the cached texture";
    Texture2D* c = cache()->addImage(dir.file("c.jpg"));
    ASSERT_NE(c, nullptr);
    // A JPEG carries no alpha, so three channels are kept rather than widened to four.
    EXPECT_EQ(c->getPixelFormat(), engine::PixelFormat::RGB888);
    EXPECT_EQ(cache()->getTextureForKey(dir.file("a.png")), a);
    EXPECT_EQ(cache()->getKeyForTexture(a), dir.file("a.png"));
    // The comparison is ordered: a before c. The file b.png exists on disk but was not added, so
    // it must not be listed.
    EXPECT_EQ(cache()->getAllKeys(), (std::vector<std::string>{dir.file("a.png"), dir.file("c.jpg")}));
    EXPECT_EQ(cache()->getTextureForKey(dir.file("b.png")), nullptr) << "not loaded yet";
}

TEST_F(TextureCacheTest, FailedLoadsCacheNothing) {
    // This file exists but cannot be decoded, so it fails at a later stage than missing.png, which
    // is not found at all. The empty name is the third way to fail.
    ASSERT_TRUE(tv2test::writeFile(dir.file("bad.png"), std::string("not a picture")));
    // Must be alive before the loads below, since it is asked afterwards for the message about the
    // missing file.
    engine::LogCapture log;
    EXPECT_EQ(cache()->addImage(dir.file("missing.png")), nullptr);
    EXPECT_EQ(cache()->addImage(dir.file("bad.png")), nullptr);
    EXPECT_EQ(cache()->addImage(""), nullptr);
    // A failed load must not leave an entry behind, not even a null one.
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    EXPECT_TRUE(log.contains("missing.png")) << log.joined();
}

TEST_F(TextureCacheTest, AddImageObjectUnderAKey) {
    RefPtr<engine::Image> image(engine::Image::create());
    ASSERT_TRUE(image->initWithImageFile(dir.file("b.png")));
    // The key is free text here and need not name a file; the pixels come from the image object.
    Texture2D* t = cache()->addImage(image.get(), "memory://b");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cache()->getTextureForKey("memory://b"), t);
    // A second image under the same key does not replace the first.
    EXPECT_EQ(cache()->addImage(image.get(), "memory://b"), t);
    // Either a missing image or an empty key is enough to be refused.
    EXPECT_EQ(cache()->addImage(nullptr, "x"), nullptr);
    EXPECT_EQ(cache()->addImage(image.get(), ""), nullptr);
}

TEST_F(TextureCacheTest, RemovalByTextureAndKey) {
    Texture2D* a = cache()->addImage(dir.file("a.png"));
    Texture2D* b = cache()->addImage(dir.file("b.png"));
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(cache()->removeTexture(a));
    // The first call took the entry out, so the second finds nothing and says so instead of
    // failing. Removal by key below behaves alike.
    EXPECT_FALSE(cache()->removeTexture(a));
    EXPECT_EQ(cache()->getTextureForKey(dir.file("a.png")), nullptr);
    EXPECT_TRUE(cache()->removeTextureForKey(dir.file("b.png")));
    EXPECT_FALSE(cache()->removeTextureForKey(dir.file("b.png")));
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    // Loading again after removal gives a fresh texture.
    EXPECT_NE(cache()->addImage(dir.file("a.png")), nullptr);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesHeldElsewhere) {
    Texture2D* a = cache()->addImage(dir.file("a.png"));
    Texture2D* b = cache()->addImage(dir.file("b.png"));
    ASSERT_TRUE(a && b);
    RefPtr<Texture2D> holder(b);  // e.g. a sprite using it
    // References still waiting in the pool would count as use elsewhere. Once they are gone, a is
    // held by the cache alone, while b has two owners: the cache and the holder.
    engine::AutoreleasePool::getInstance()->clear();  // the frame ends
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->getAllKeys(), std::vector<std::string>{dir.file("b.png")});
    EXPECT_EQ(holder->getReferenceCount(), 2u);
    // Takes b from two references to one, so the same sweep that spared it now removes it.
    holder.reset();
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, RemoveAllReleasesEverything) {
    RefPtr<Texture2D> held(cache()->addImage(dir.file("a.png")));
    cache()->addImage(dir.file("b.png"));
    // Without this the count checked below could include a reference of the pool. Here the held
    // texture goes from two references to one when the cache is emptied.
    engine::AutoreleasePool::getInstance()->clear();
    cache()->removeAllTextures();
    EXPECT_TRUE(cache()->getAllKeys().empty());
    EXPECT_EQ(held->getReferenceCount(), 1u) << "the cache let go of its reference";
    EXPECT_NE(held->getName(), 0u) << "a texture still held keeps its GL name";
}

TEST_F(TextureCacheTest, NamesResolveThroughTheSearchPaths) {
    engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
    Texture2D* a = cache()->addImage("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache()->getKeyForTexture(a), dir.file("a.png")) << "cached under the full path";
    // Lookup resolves the short name in the same way as loading did, so both spellings reach one
    // entry and no second texture is made for the full path.
    EXPECT_EQ(cache()->getTextureForKey("a.png"), a);
    EXPECT_EQ(cache()->addImage(dir.file("a.png")), a);

    // A sheet found through the search paths takes its texture from beside it.
    const engine::PlistValue sheet = engine::PlistValue::makeDictionary(
        {{"frames", engine::PlistValue::makeDictionary(
                        {{"f.png", engine::PlistValue::makeDictionary({{"frame", tv2test::plistString("{{0,0},{1,1}}")}})}})},
         {"metadata", engine::PlistValue::makeDictionary(
                          {{"format", tv2test::plistInt(2)}, {"textureFileName", tv2test::plistString("b.png")}})}});
    ASSERT_TRUE(tv2test::writeFile(dir.file("footer.plist"), tv2test::writePlist(sheet)));
    // The sheet is named by its short name and its metadata says only b.png. That picture has not
    // been loaded before, so adding the sheet is what brings it into the cache, under its full
    // path.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("footer.plist"));
    engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("f.png");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getTexture(), cache()->getTextureForKey(dir.file("b.png")));
    EXPECT_TRUE(cache()->removeTextureForKey("a.png")) << "short names remove too";
}

}  // namespace
