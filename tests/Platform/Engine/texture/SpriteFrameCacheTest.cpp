/*
 * Loads sprite sheets in several plist formats into the shared frame cache and checks the frames,
 * aliases, textures and loaded-sheet records that result, then the different ways of removing
 * them. Sheets are built as PlistValue trees, turned into text by the test writer and loaded from
 * a temporary directory or straight from memory. The cache, the texture cache and the autorelease
 * pool are singletons that outlive a test, so the tests empty them around their work. Frame
 * lifetime matters throughout: a frame counts as unused only once the pool and outside holders
 * have let go of it.
 */
#include <cstdio>
#include <functional>
#include <vector>
#include <gtest/gtest.h>
#include "GLTestContext.h"
#include "ImageFixtures.h"
#include "PlistWriter.h"
#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "texture/TextureCache.h"

using engine::PlistValue;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Vec2;
using tv2test::plistBool;
using tv2test::plistInt;
using tv2test::plistString;

namespace {

// Shortens the nested sheet literals below; d is taken by value so that it can be moved on.
PlistValue dict(PlistValue::Dictionary d) { return PlistValue::makeDictionary(std::move(d)); }

// A TexturePacker-style sheet in format 2: a rotated, trimmed hero and a
// plain gem.
PlistValue format2Sheet(const std::string& textureFile) {
    PlistValue::Dictionary metadata = {{"format", plistInt(2)}, {"size", plistString("{32,32}")}};
    // The key is written only when there is a name, so a sheet can also leave the choice of
    // texture to its caller.
    if (!textureFile.empty()) metadata["textureFileName"] = plistString(textureFile);
    return dict({
        {"frames", dict({
             {"hero.png", dict({{"frame", plistString("{{2,4},{10,20}}")},
                                {"offset", plistString("{1,-2}")},
                                {"rotated", plistBool(true)},
                                {"sourceColorRect", plistString("{{3,1},{10,20}}")},
                                {"sourceSize", plistString("{14,26}")}})},
             {"gem.png", dict({{"frame", plistString("{{20,0},{8,8}}")},
                               {"offset", plistString("{0,0}")},
                               {"rotated", plistBool(false)},
                               {"sourceSize", plistString("{8,8}")}})},
         })},
        {"metadata", dict(std::move(metadata))},
    });
}

// Gives a test empty caches and a directory holding sheet.png, a 32x32 RGBA image that most sheets
// here refer to.
class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        TV2_REQUIRE_GL();
        // Frames left by an earlier test would distort the counts and name lists that the tests
        // compare.
        cache()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        ASSERT_TRUE(tv2test::writePNG(dir.file("sheet.png"), 32, 32, 4, tv2test::solidPixels(32, 32, {9, 9, 9, 255})));
    }
    void TearDown() override {
        // Frames go first, then cached textures, and the pool last, which drops the references
        // still waiting there from the test body.
        cache()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::AutoreleasePool::getInstance()->clear();
    }
    static SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }
    // Returns the full path, which is also the key under which the cache remembers the sheet. A
    // failed write is reported but does not stop the test.
    std::string writeSheet(const std::string& name, const PlistValue& sheet) {
        const std::string path = dir.file(name);
        EXPECT_TRUE(tv2test::writeFile(path, tv2test::writePlist(sheet)));
        return path;
    }
    // A member, so the files exist for the whole test, and each test gets a directory of its own.
    tv2test::ScopedTempDir dir;
};

TEST_F(SpriteFrameCacheTest, Format2SheetWithRotatedTrimmedFrame) {
    const std::string plist = writeSheet("battle.plist", format2Sheet("sheet.png"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(plist));
    EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded(plist));
    // The comparison includes order: gem.png comes before hero.png although the sheet lists the
    // hero first.
    EXPECT_EQ(cache()->getSpriteFrameNames(), (std::vector<std::string>{"gem.png", "hero.png"}));

    SpriteFrame* hero = cache()->getSpriteFrameByName("hero.png");
    ASSERT_NE(hero, nullptr);
    // The rect keeps the width and height as written in the sheet, 10 by 20, even though the frame
    // is rotated; the rotation is reported by the flag alone.
    EXPECT_EQ(hero->getRectInPixels(), Rect(2, 4, 10, 20));
    EXPECT_TRUE(hero->isRotated());
    EXPECT_EQ(hero->getOffsetInPixels(), Vec2(1, -2));
    // This is the untrimmed size from sourceSize, larger than the 10 by 20 that is stored in the
    // sheet.
    EXPECT_EQ(hero->getOriginalSizeInPixels(), Size(14, 26));
    ASSERT_NE(hero->getTexture(), nullptr);
    EXPECT_EQ(hero->getTexture(), engine::TextureCache::getInstance()->getTextureForKey(dir.file("sheet.png")))
        << "the texture named by the metadata, beside the plist";

    SpriteFrame* gem = cache()->getSpriteFrameByName("gem.png");
    ASSERT_NE(gem, nullptr);
    EXPECT_FALSE(gem->isRotated());
    EXPECT_EQ(gem->getOffsetInPixels(), Vec2(0, 0));
    // Both frames share one texture object, so the sheet image is loaded once and not per frame.
    EXPECT_EQ(gem->getTexture(), hero->getTexture());

    // Unknown names give null, so callers have to check before using the frame.
    EXPECT_EQ(cache()->getSpriteFrameByName("missing.png"), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameByName(""), nullptr);
}

TEST_F(SpriteFrameCacheTest, Format3SheetWithAliasesAndRealTextureName) {
    // 16 pixels wide where the fixture's sheet.png has 32, so the width checked below tells which
    // image was loaded.
    ASSERT_TRUE(tv2test::writePNG(dir.file("real.png"), 16, 16, 3, tv2test::solidPixels(16, 16, {1, 1, 1})));
    // The sizes in spriteSize (6x4) and textureRect (4x6) differ on purpose, to show which one the
    // frame takes. The file gone.png is never written, so falling back to textureFileName could
    // not succeed.
    const PlistValue sheet = dict({
        {"frames", dict({{"a.png", dict({{"spriteSize", plistString("{6,4}")},
                                         {"spriteOffset", plistString("{-1,1}")},
                                         {"spriteSourceSize", plistString("{10,8}")},
                                         {"textureRect", plistString("{{3,5},{4,6}}")},
                                         {"textureRotated", plistBool(true)},
                                         {"aliases", PlistValue::makeArray({plistString("alias_a.png")})}})}})},
        {"metadata", dict({{"format", plistInt(3)},
                           {"realTextureFileName", plistString("real.png")},
                           {"textureFileName", plistString("gone.png")}})},
    });
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(writeSheet("label.plist", sheet)));
    SpriteFrame* a = cache()->getSpriteFrameByName("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getRectInPixels(), Rect(3, 5, 6, 4)) << "origin from textureRect, size from spriteSize";
    EXPECT_TRUE(a->isRotated());
    EXPECT_EQ(a->getOffsetInPixels(), Vec2(-1, 1));
    EXPECT_EQ(a->getOriginalSizeInPixels(), Size(10, 8));
    EXPECT_EQ(a->getTexture()->getPixelsWide(), 16) << "realTextureFileName wins";
    // An alias is a second name for the same frame object, not a copy, hence the pointer
    // comparison.
    EXPECT_EQ(cache()->getSpriteFrameByName("alias_a.png"), a);
}

// Removing frames left their aliases behind (a sheet's removal lets the next
// sheet in, as the sprite_sheet fuzz target does), and an alias left behind
// named the frame of a later sheet that reused the frame's name.
TEST(SpriteFrameCacheAliases, RemovingFramesTakesTheirAliasesAlong) {
    RefPtr<engine::Texture2D> texture(new engine::Texture2D());  // no pixels needed
    // RefPtr holds a reference of its own, so the one that came with new is given up here and the
    // texture goes away with the RefPtr.
    texture->release();
    // Builds the same sheet with or without the alias. The frame is called a.png in both, which is
    // what would let a stale alias resolve to the second sheet's frame.
    auto sheet = [](bool withAlias) {
        PlistValue::Dictionary frame = {{"textureRect", plistString("{{0,0},{4,4}}")}};
        if (withAlias) frame["aliases"] = PlistValue::makeArray({plistString("alias_a.png")});
        return tv2test::writePlist(dict({{"frames", dict({{"a.png", dict(frame)}})},
                                         {"metadata", dict({{"format", plistInt(3)}})}}));
    };
    // One way of removing the frame, with a label for failure messages. Each is run against the
    // same load, remove and reload sequence.
    struct Case {
        const char* what;
        std::function<void(SpriteFrameCache*)> remove;
    };
    const std::vector<Case> cases = {
        {"the sheet removed", [](SpriteFrameCache* c) { c->removeSpriteFramesFromFile("first.plist"); }},
        {"the frame removed by name", [](SpriteFrameCache* c) { c->removeSpriteFrameByName("a.png"); }},
        {"the texture's frames removed", [&](SpriteFrameCache* c) { c->removeSpriteFramesFromTexture(texture.get()); }},
        {"unused frames removed", [](SpriteFrameCache* c) {
             engine::AutoreleasePool::getInstance()->clear();  // the new frames' own references
             c->removeUnusedSpriteFrames();
         }},
    };
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (const Case& c : cases) {
        // The round before ends with second.plist loaded, so its a.png has to go before
        // first.plist brings in a frame of that name.
        cache->removeSpriteFrames();
        ASSERT_TRUE(cache->addSpriteFramesWithFileContent(sheet(true), texture.get(), "first.plist")) << c.what;
        // Proves that the alias worked before the removal; otherwise the null checks below would
        // pass for nothing.
        ASSERT_NE(cache->getSpriteFrameByName("alias_a.png"), nullptr) << c.what;
        c.remove(cache);
        EXPECT_EQ(cache->getSpriteFrameByName("alias_a.png"), nullptr) << c.what;
        ASSERT_TRUE(cache->addSpriteFramesWithFileContent(sheet(false), texture.get(), "second.plist")) << c.what;
        EXPECT_EQ(cache->getSpriteFrameByName("alias_a.png"), nullptr) << c.what << ": the second sheet has no alias";
    }
    // The cache would otherwise carry this test's frame and its texture into later tests.
    cache->removeSpriteFrames();
    engine::AutoreleasePool::getInstance()->clear();
}

TEST_F(SpriteFrameCacheTest, Format0AndTextureFromThePlistName) {
    // There is no metadata at all, so the format counts as 0, with plain number fields in place of
    // brace strings, and no texture is named. The width of the untrimmed size is negative on
    // purpose.
    const PlistValue sheet = dict({
        {"frames", dict({{"old.png", dict({{"x", plistInt(1)}, {"y", plistInt(2)}, {"width", plistInt(3)},
                                           {"height", plistInt(4)}, {"offsetX", plistInt(5)},
                                           {"offsetY", plistInt(-6)}, {"originalWidth", plistInt(-7)},
                                           {"originalHeight", plistInt(8)}})}})},
    });
    // The file name matters: without a named texture the cache swaps the extension, so sheet.plist
    // leads to sheet.png beside it.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(writeSheet("sheet.plist", sheet)));
    SpriteFrame* f = cache()->getSpriteFrameByName("old.png");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getRectInPixels(), Rect(1, 2, 3, 4));
    EXPECT_EQ(f->getOffsetInPixels(), Vec2(5, -6));
    // Original sizes are taken as absolute values, so -7 by 8 reads as 7 by 8, while the offset
    // above keeps its sign.
    EXPECT_EQ(f->getOriginalSizeInPixels(), Size(7, 8));
    EXPECT_EQ(f->getTexture(), engine::TextureCache::getInstance()->getTextureForKey(dir.file("sheet.png")));
}

TEST_F(SpriteFrameCacheTest, BrokenSheetsAddNothing) {
    engine::LogCapture log;
    EXPECT_FALSE(cache()->addSpriteFramesWithFile(dir.file("none.plist")));
    // The sheet itself is valid; loading fails because absent.png does not exist, and the log has
    // to say so.
    EXPECT_FALSE(cache()->addSpriteFramesWithFile(writeSheet("notex.plist", format2Sheet("absent.png"))));
    EXPECT_TRUE(log.contains("no texture for sprite sheet")) << log.joined();
    ASSERT_TRUE(tv2test::writeFile(dir.file("bad.plist"), std::string("<plist><dict><key>frames</key></dict>")));
    // The texture is given and exists, so this failure comes from the malformed text and not from
    // a missing image.
    EXPECT_FALSE(cache()->addSpriteFramesWithFile(dir.file("bad.plist"), dir.file("sheet.png")));
    // Well-formed and with a usable texture, so the unknown format number is what gets it refused.
    const PlistValue unknownFormat = dict({{"frames", dict({})}, {"metadata", dict({{"format", plistInt(9)}})}});
    EXPECT_FALSE(cache()->addSpriteFramesWithFile(writeSheet("f9.plist", unknownFormat), dir.file("sheet.png")));
    EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);
    // A sheet that failed is not recorded as loaded, so a later call can try it again.
    EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded(dir.file("notex.plist")));
}

TEST_F(SpriteFrameCacheTest, RemovingBySheetAndName) {
    const std::string battle = writeSheet("battle.plist", format2Sheet("sheet.png"));
    const PlistValue other = dict({{"frames", dict({{"footer_bg.png", dict({{"frame", plistString("{{0,0},{4,4}}")},
                                                                            {"offset", plistString("{0,0}")},
                                                                            {"sourceSize", plistString("{4,4}")}})}})},
                                   {"metadata", dict({{"format", plistInt(1)}})}});
    const std::string footer = writeSheet("footer.plist", other);
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(battle));
    // The footer sheet names no texture, and there is no footer.png to derive from its file name,
    // so the texture path is passed in.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(footer, dir.file("sheet.png")));
    // Two frames from the battle sheet and one from the footer.
    EXPECT_EQ(cache()->getSpriteFrameCount(), 3u);

    cache()->removeSpriteFrameByName("gem.png");
    EXPECT_EQ(cache()->getSpriteFrameByName("gem.png"), nullptr);
    EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded(battle)) << "a sheet missing a frame loads again";
    // Because the sheet no longer counts as loaded, this call reads it again and brings gem.png
    // back. Had the record survived the removal, the call would return true and the frame would
    // stay missing.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(battle));
    EXPECT_NE(cache()->getSpriteFrameByName("gem.png"), nullptr);

    cache()->removeSpriteFramesFromFile(battle);
    // Only the frames of the named sheet go; the footer's frame stays although it uses the same
    // texture.
    EXPECT_EQ(cache()->getSpriteFrameNames(), std::vector<std::string>{"footer_bg.png"});
    cache()->removeSpriteFramesFromFile(dir.file("never.plist"));  // unknown sheet: nothing happens
    EXPECT_EQ(cache()->getSpriteFrameCount(), 1u);
}

TEST_F(SpriteFrameCacheTest, LoadedSheetIsNotReadAgain) {
    const std::string plist = writeSheet("header.plist", format2Sheet("sheet.png"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(plist));
    SpriteFrame* hero = cache()->getSpriteFrameByName("hero.png");
    // With the file gone, the second call can succeed only from the record of loaded sheets. The
    // unchanged hero pointer shows that the frames were not rebuilt either.
    std::remove(plist.c_str());
    EXPECT_TRUE(cache()->addSpriteFramesWithFile(plist));
    EXPECT_EQ(cache()->getSpriteFrameByName("hero.png"), hero);
}

TEST_F(SpriteFrameCacheTest, RemoveUnusedKeepsHeldFrames) {
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(writeSheet("battle.plist", format2Sheet("sheet.png"))));
    // Takes a reference besides the cache's own, and does so before the pool is emptied.
    RefPtr<SpriteFrame> held(cache()->getSpriteFrameByName("hero.png"));
    // New frames still have references waiting in the pool, which count as use. Without this step
    // gem.png would survive the call below too.
    engine::AutoreleasePool::getInstance()->clear();
    cache()->removeUnusedSpriteFrames();
    EXPECT_EQ(cache()->getSpriteFrameNames(), std::vector<std::string>{"hero.png"});
    // Leaves the cache as the last holder, so the next pass drops the hero as well.
    held.reset();
    cache()->removeUnusedSpriteFrames();
    EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, SheetTextWithAGivenTextureAndFramesByHand) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(dir.file("sheet.png"));
    ASSERT_NE(texture, nullptr);
    // The third argument stands in for a path: it is the name under which the sheet is recorded
    // and can be asked for later.
    ASSERT_TRUE(cache()->addSpriteFramesWithFileContent(tv2test::writePlist(format2Sheet("")), texture, "mem.plist"));
    EXPECT_EQ(cache()->getSpriteFrameByName("gem.png")->getTexture(), texture);
    EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded("mem.plist"));
    // Needs a valid texture, so that the unclosed text is the reason for the failure.
    EXPECT_FALSE(cache()->addSpriteFramesWithFileContent("<plist>", texture));

    SpriteFrame* made = SpriteFrame::createWithTexture(texture, Rect(0, 0, 5, 6));
    cache()->addSpriteFrame(made, "made.png");
    EXPECT_EQ(cache()->getSpriteFrameByName("made.png"), made);
    // With no original size given, the frame counts as untrimmed and takes the size of its rect.
    EXPECT_EQ(made->getOriginalSizeInPixels(), Size(5, 6));
    EXPECT_EQ(SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 1, 1)), nullptr);
    // Frames are matched by texture, so this removes the two from the sheet text and also the one
    // added by hand.
    cache()->removeSpriteFramesFromTexture(texture);
    EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);

    // The cache has already let go of this frame. It can still be used because the pool is not
    // emptied before TearDown.
    SpriteFrame* copy = made->clone();
    EXPECT_NE(copy, made);
    EXPECT_EQ(copy->getRectInPixels(), made->getRectInPixels());
    EXPECT_EQ(copy->getTexture(), texture);
}

}  // namespace
