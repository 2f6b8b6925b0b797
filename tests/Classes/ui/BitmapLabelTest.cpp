// Bitmap-font glyph tables, their cache, and the labels built from them.
#include <gtest/gtest.h>

#include <string>

#include "../lib/cri/CriWorld.h"
#include "BitmapFontFixture.h"
#include "GameWorld.h"
#include "ImageFixtures.h"
#include "core/ActionInterval.h"
#include "core/Scene.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "ui/BitmapLabelEx.h"
#include "ui/BitmapLabelUtil.h"
#include "ui/FontInfo.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

// Feeds the text straight to readContent, so neither the shared font cache nor a file lookup of
// the label code plays a part in these tests.
class GlyphTableTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        table = new FontInfoList();
        table->retain();
        table->readContent(uitest::digitsFnt());
    }
    void TearDown() override {
        table->release();
        tv2test::GameTestFixture::TearDown();
    }
    FontInfoList* table = nullptr;
};

TEST_F(GlyphTableTest, OnlyLetterLinesAreReadAndTheLaterOfTwoWins) {
    const struct {
        const char* letter;
        float x, width, height, xoffset, yoffset, xadvance;
    } cases[] = {
        {"0", 0, 6, 10, 0, 0, 8},    {"1", 8, 6, 10, 0, 0, 10},  {"2", 16, 6, 10, 1, 2, 11},
        {"9", 72, 6, 10, 0, 0, 8},   {"+", 80, 6, 6, 0, 2, 8},   {"/", 88, 6, 10, 0, 0, 7},
        {":", 96, 2, 8, 2, 1, 5},    {"X", 112, 4, 10, 1, 0, 6},
    };
    // The page is a single row of cells 8 pixels wide, so y is 0 for each letter and x is the cell
    // number times 8: "9" is in cell 9 at 72, "+" in cell 10 at 80.
    for (const auto& c : cases) {
        const FontInfo* info = table->getFontInfo(c.letter);
        ASSERT_NE(info, nullptr) << c.letter;
        EXPECT_EQ(info->letter, c.letter);
        EXPECT_FLOAT_EQ(info->x, c.x) << c.letter;
        EXPECT_FLOAT_EQ(info->y, 0) << c.letter;
        EXPECT_FLOAT_EQ(info->width, c.width) << c.letter;
        EXPECT_FLOAT_EQ(info->height, c.height) << c.letter;
        EXPECT_FLOAT_EQ(info->xoffset, c.xoffset) << c.letter;
        EXPECT_FLOAT_EQ(info->yoffset, c.yoffset) << c.letter;
        EXPECT_FLOAT_EQ(info->xadvance, c.xadvance) << c.letter;
    }
    // The size counts distinct letters. A letter given twice adds one entry, and a skipped line
    // adds none.
    EXPECT_EQ(table->size(), 14u);
    EXPECT_EQ(table->getFontInfo("A"), nullptr) << "a line without letter= has every other key";
    EXPECT_EQ(table->getFontInfo(";"), nullptr) << "a line ending before its letter is skipped";
    EXPECT_EQ(table->getFontInfo("\n"), nullptr);
}

TEST_F(GlyphTableTest, ValuesAreReadUpToTheNextSpaceAndCarriageReturnsDoNoHarm) {
    FontInfoList* list = new FontInfoList();
    list->retain();
    // Three lines in one string: two end in a carriage return and a newline, the last in a lone
    // carriage return with no newline. This covers a table saved with either line ending and one
    // whose last line is not closed.
    list->readContent(
        "char x=+3.5 y=abc width=7\r\n"
        "letter=\"Q\" xadvance=nan yoffset=1e999 x=4 x=9 width=\r\n"
        "letter=\"W\" width=2\r");
    // The first line has no letter=.
    const FontInfo* q = list->getFontInfo("Q");
    ASSERT_NE(q, nullptr);
    EXPECT_FLOAT_EQ(q->x, 4) << "the first x= of the line";
    EXPECT_FLOAT_EQ(q->xadvance, 0) << "not a finite number";
    // 1e999 is too large for a float. Like nan it is stored as 0, so a bad value can't spread into
    // the pen positions of a label.
    EXPECT_FLOAT_EQ(q->yoffset, 0);
    // Nothing stands between width= and the carriage return, and an empty value reads as 0.
    EXPECT_FLOAT_EQ(q->width, 0);
    const FontInfo* w = list->getFontInfo("W");
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->width, 2) << "the carriage return ends the number";
    EXPECT_EQ(list->size(), 2u);
    // A second text replaces the table: a cached table read again is that text's.
    list->readContent("letter=\"Z\" width=5\n");
    EXPECT_EQ(list->size(), 1u);
    EXPECT_EQ(list->getFontInfo("Q"), nullptr);
    ASSERT_NE(list->getFontInfo("Z"), nullptr);
    list->release();
}

// Writes the glyph table to a temporary directory and opens the layers on the view, because the
// labels made here are placed by layer id and read their table by path.
class BitmapLabelTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayersOnView();
        fnt = dir.file("digits.fnt");
        // The table must be on disk before the first label asks for it: a failed read is cached
        // and would leave the later labels of that path without glyphs.
        ASSERT_TRUE(tv2test::writeFile(fnt, uitest::digitsFnt()));
    }
    void TearDown() override {
        tv2test::GameWorld::closeLayers();
        tv2test::GameTestFixture::TearDown();
    }
    // From the file system, no texture: the glyph sprites have their
    // rectangles' sizes.
    BitmapLabelEx* make(const std::string& text, const Vec2& anchor) {
        return BitmapLabelEx::createV3(kLayer, 0, 100, 200, text, 1, fnt, "", anchor, false);
    }
    static constexpr int kLayer = 10;
    tv2test::ScopedTempDir dir;
    std::string fnt;
};

TEST_F(BitmapLabelTest, TheGlyphsSitAroundTheLabelByItsAnchor) {
    // "12": advances 10 and 11 (W 21), the glyphs 10 high (H 10); "2" has
    // offsets (1, 2). Centre-anchored glyph sprites, positions in label space.
    const struct {
        // startX is -W times anchor.x and top is H times (1 - anchor.y): anchor (1, 0) gives -21
        // and 10. The last row shows that this does not hold for an arbitrary anchor: (0.25, 0.75)
        // would give -5.25 and 2.5, yet it is laid out like the top-left one.
        Vec2 anchor;
        float startX, top;
    } cases[] = {
        {Vec2(0.5f, 0.5f), -10.5f, 5},
        {Vec2(0, 1), 0, 0},
        {Vec2(1, 0), -21, 10},
        {Vec2(0.25f, 0.75f), 0, 0},
    };
    for (const auto& c : cases) {
        BitmapLabelEx* label = make("12", c.anchor);
        ASSERT_EQ(label->getGlyphSprites().size(), 2u);
        const GameSprite* one = label->getGlyphSprites().at(0);
        const GameSprite* two = label->getGlyphSprites().at(1);
        EXPECT_EQ(one->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(one->getPosition(), Vec2(c.startX + 0 + 3, c.top - 0 - 5)) << c.anchor.x << "," << c.anchor.y;
        // x is the start, plus the advance of "1", plus the glyph's xoffset, plus half its width;
        // y goes down from the top by yoffset and half the height. For the centre anchor that is
        // -10.5 + 10 + 1 + 3 = 3.5 and 5 - 2 - 5 = -2.
        EXPECT_EQ(two->getPosition(), Vec2(c.startX + 10 + 1 + 3, c.top - 2 - 5)) << c.anchor.x << "," << c.anchor.y;
        EXPECT_EQ(label->getLabelSize(true), Size(21, 10));
    }
}

TEST_F(BitmapLabelTest, ALabelIsOnItsLayerAtItsUIPointWithItsScale) {
    // This overload takes no anchor and falls back to top-left, (0, 1).
    BitmapLabelEx* label = BitmapLabelEx::createV3(kLayer, 3, 100, 200, "1:2", 2, fnt, "", false);
    EXPECT_EQ(label->getParent(), LayerManager::getInstance()->get(kLayer));
    EXPECT_EQ(label->getLocalZOrder(), 3);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(label->getPositionX(), 100);
    EXPECT_FLOAT_EQ(label->getPositionY(), 200);
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_TRUE(label->isCascadeOpacityEnabled());
    EXPECT_TRUE(label->isCascadeColorEnabled());
    // The node itself has no size, so its anchor shifts nothing by itself. It acts through the
    // positions given to the glyph sprites, and the text's extent has to be asked from the width
    // and height getters.
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_FLOAT_EQ(label->getWidth(), 10 + 5 + 11) << "advances in label space: the scale does not count";
    label->setScale(3);
    EXPECT_FLOAT_EQ(label->getWidth(), 26);
    // Adds up the glyph widths and not the advances, so the gaps between letters are left out: 14
    // here against a getWidth of 26.
    EXPECT_FLOAT_EQ(label->getLabelWidth(), 6 + 2 + 6);
    EXPECT_FLOAT_EQ(label->getHeight(), 10);

    label->setPositionUI(10, 20);
    EXPECT_EQ(label->getPositionUI(), Vec2(10, 20));
    // The three escaped bytes are a single character and have to be skipped together, or the
    // reading of "?" and "9" would go out of step. "X" and "9" remain, with advances 6 and 8.
    label->updateStringV3("X\xE3\x81\x82?9");
    ASSERT_EQ(label->getGlyphSprites().size(), 2u) << "a two-byte and an unknown character are left out";
    EXPECT_FLOAT_EQ(label->getWidth(), 6 + 8);
    EXPECT_EQ(label->getChildrenCount(), 2u);
    label->removeSpritesV3();
    EXPECT_EQ(label->getChildrenCount(), 0u);
    label->setString("0");
    // Without an argument the update builds from the text already stored, here the "0" given to
    // setString. The label can be filled again after its sprites were removed.
    label->updateStringV3();
    EXPECT_EQ(label->getGlyphSprites().size(), 1u);
}

TEST_F(BitmapLabelTest, AnUnreadableTableIsCachedEmpty) {
    // The file does not exist yet. The cache still stores a list for the path, and the later write
    // does not replace it, so a table has to be in place before its first use.
    FontInfoList* missing = FontInfoCache::shared()->get(dir.file("late.fnt"));
    EXPECT_EQ(missing->size(), 0u);
    ASSERT_TRUE(tv2test::writeFile(dir.file("late.fnt"), uitest::digitsFnt()));
    EXPECT_EQ(FontInfoCache::shared()->get(dir.file("late.fnt")), missing) << "not read again";
    EXPECT_EQ(missing->size(), 0u);
    FontInfoList* digits = FontInfoCache::shared()->get(fnt);
    EXPECT_EQ(digits->size(), 14u);
    // The path alone is the key. Whichever source is asked first decides what the other one gets
    // for the same path.
    EXPECT_EQ(FontInfoCache::shared()->getFromCpk(fnt), digits) << "one map for both sources";
    // A label on an empty table is still created and has no glyphs and no extent, so a caller gets
    // a usable node and not null.
    BitmapLabelEx* empty = BitmapLabelEx::createV3(kLayer, 0, 0, 0, "12", 1, dir.file("late.fnt"), "", false);
    EXPECT_TRUE(empty->getGlyphSprites().empty());
    EXPECT_FLOAT_EQ(empty->getWidth(), 0);
    EXPECT_FLOAT_EQ(empty->getHeight(), 0);
}

TEST_F(BitmapLabelTest, WhileActionsRunTheGlyphsHangTopLeftAndOnceMoreAfter) {
    Scene* scene = runScene();
    // The layers have to hang in the running scene, or stepping frames would not advance the
    // actions of a label on them.
    LayerManager::getInstance()->addToScene(scene);
    BitmapLabelEx* label = make("12", Vec2(0.5f, 0.5f));
    MoveBy* move = MoveBy::create(0.1f, Vec2(10, 0));
    label->runAction(move);
    EXPECT_TRUE(label->isRunningAction());
    // The action passed in stays untouched. Progress has to be read from the label, and keeping
    // the pointer to stop the movement later would have no effect.
    EXPECT_EQ(move->getTarget(), nullptr) << "a copy runs";
    stepFrames(1);
    EXPECT_TRUE(label->isRelayout());
    const GameSprite* two = label->getGlyphSprites().at(1);
    EXPECT_EQ(two->getAnchorPoint(), Vec2(0, 1));
    // With a top-left anchor the half sizes drop out of the formula: x is -10.5 + 10 + 1 = 0.5 and
    // y is 5 - 2 = 3. The glyph covers the same pixels as the centred one at (3.5, -2).
    EXPECT_EQ(two->getPosition(), Vec2(-10.5f + 10 + 1, 5 - 2));
    // Eleven frames of 1/60 s have passed by then, about 0.18 s, which is past the 0.1 s of the
    // move.
    stepFrames(10);
    EXPECT_FALSE(label->isRunningAction());
    EXPECT_FALSE(label->isRelayout());
    // The layout does not go back to centre anchors, so code that compares glyph positions has to
    // know whether the label ever ran an action.
    EXPECT_EQ(two->getAnchorPoint(), Vec2(0, 1)) << "laid out once more the same way";

    label->runUIAction();
    stepFrames(1);
    EXPECT_FALSE(two->isVisible()) << "hidden at first";
    // Together with the frame above this makes 93 frames, or 1.55 s, just past the moment the
    // glyphs appear.
    stepFrames(92);
    EXPECT_TRUE(two->isVisible()) << "shown after 1.5 s";
    label->setFlashingAnime(1);
    // The flashing runs on the glyph sprites, so stopping it has to reach down to them. Looking at
    // the label's own actions would not show it.
    EXPECT_GT(two->getNumberOfRunningActions(), 0u);
    label->stopAllAnime();
    EXPECT_EQ(two->getNumberOfRunningActions(), 0u);
}

TEST_F(BitmapLabelTest, TheStandardFontsAndTheBatchKey) {
    EXPECT_EQ(BitmapLabelUtil::getSpriteBatchNodeCacheKey(3, 20, 5), "BitmapLabelUtil_3_20_5");
    // The numbers go into the key as they are, sign included, so layer -1 gets a key of its own
    // and can't be mixed up with layer 1.
    EXPECT_EQ(BitmapLabelUtil::getSpriteBatchNodeCacheKey(10, -1, 0), "BitmapLabelUtil_10_-1_0");
    EXPECT_STREQ(BitmapLabelUtil::FONT_RESOURCE_PATH[0], "font/unit_num12");
    EXPECT_STREQ(BitmapLabelUtil::FONT_RESOURCE_PATH[4], "font/common_num24_font");
    EXPECT_STREQ(BitmapLabelUtil::FONT_RESOURCE_PATH[10], "font/battle_damage_font_test1");
    // Valid indexes run from 0 to 10. Both 11 and -1 give null, so an index out of range has to be
    // caught by the caller before the label is used.
    EXPECT_EQ(BitmapLabelUtil::createBitmapLabelExV3(11, kLayer, 0, 0, 0, "1", Vec2(0, 1), 1), nullptr);
    EXPECT_EQ(BitmapLabelUtil::createBitmapLabelExV3(-1, kLayer, 0, 0, 0, "1", Vec2(0, 1), 1), nullptr);
    BitmapLabelEx* label = BitmapLabelUtil::createBitmapLabelExV3(8, kLayer, 2, 5, 6, "1", Vec2(0.5f, 0.5f), 0.5f);
    ASSERT_NE(label, nullptr);
    // The resource path table holds names without an extension; the utility appends .fnt for the
    // glyph table. The archive is the source here, unlike for the labels of make().
    EXPECT_EQ(label->getFontFile(), "font/num32_font.fnt");
    EXPECT_TRUE(label->getUseCpk());
    EXPECT_FLOAT_EQ(label->getScale(), 0.5f);
    EXPECT_EQ(label->getLocalZOrder(), 2);
    RefPtr<Node> scene(Node::create());
    // This overload takes a parent node in place of a layer id and z, for labels that belong
    // inside another node.
    BitmapLabelEx* child = BitmapLabelUtil::createBitmapLabelExV3(9, scene.get(), 5, 6, "1", Vec2(0, 1), 1);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->getParent(), scene.get());
    EXPECT_EQ(child->getFontFile(), "font/num64_font.fnt");
}

}  // namespace
