// The scene-cached thumbnails and icons: sprites made once per key and only
// moved on later calls, the frame a small cell takes, the red box naming a
// missing icon file, icons of one image on one batch, rows of rarity stars,
// the common thumbnail's choice, and rows missing from their tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "master/ItemMst.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "nodes/SpriteBatchNode.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {

constexpr int kLayer = 16;
constexpr int kUnit = 10011;
constexpr int kItem = 20001;
constexpr int kIconShown = 5;
constexpr int kIconMissing = 6;
const std::string kShownImage = "item_thum_5.png";
const std::string kMissingImage = "item_thum_6.png";

class Owner : public UICacheOwner {};

class ThumbnailTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        addFrames({{GraphicUtils::THUMBNAIL_BACKGROUND, 100, 100},
                   {"chara_frame_3.png", 100, 100},
                   {"item_frame_1.png", 100, 100},
                   {"common_frame.png", 100, 100},
                   {"common_frame_small.png", 30, 30},
                   {"zod_icon.png", 40, 40},
                   {"secret.png", 40, 40},
                   {"raritystar_on.png", 14, 14}});
        ASSERT_NO_FATAL_FAILURE(packFiles({{"unit_ills_thum_10011.png", 64, 64}, {kShownImage, 80, 80}}));
        auto* unit = new UnitMst();
        unit->setUnitID(kUnit);
        unit->setElement(3);
        UnitMstList::shared()->addObject(unit);
        for (int icon : {kIconShown, kIconMissing}) {
            auto* row = new IconMst();
            row->setIconId(icon);
            row->setImageName(icon == kIconShown ? kShownImage : kMissingImage);
            IconMstList::shared()->addObject(icon, row);
        }
    }
    static ItemMst* item(int id, int icon) {
        auto* row = new ItemMst();
        row->setItemID(id);
        row->setItemKind(1);
        row->setIconID(icon);
        ItemMstList::shared()->addObject(id, row);
        return row;
    }
    size_t count(int id = kLayer) const { return layer(id)->getChildrenCount(); }
    Owner scene;
};

TEST_F(ThumbnailTest, AUnitThumbnailIsMadeOnceAndOnlyMovedByTheNextCall) {
    const UnitMst* unit = UnitMstList::shared()->getObject(kUnit);
    ASSERT_NE(unit, nullptr);
    GraphicUtils::SpriteList first =
        GraphicUtils::drawUnitThumbnail(&scene, kLayer, 2, 100, 200, 50, 50, 7, "row0", unit, 0);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(count(), 3u);
    GraphicUtils::SpriteList second =
        GraphicUtils::drawUnitThumbnail(&scene, kLayer, 2, 300, 400, 50, 50, 7, "row0", unit, 0);
    EXPECT_EQ(count(), 3u) << "the second call creates nothing";
    EXPECT_EQ(second, first);
    // The cell is half size: the picture is 44 x 44, 3 in from the corner.
    const struct {
        size_t index;
        Vec2 corner;
        Size shown;
        int z;
    } cases[] = {{0, {300, 400}, {50, 50}, 2}, {1, {303, 403}, {44, 44}, 3}, {2, {300, 400}, {50, 50}, 4}};
    for (const auto& c : cases) {
        GameSprite* s = second[c.index];
        EXPECT_EQ(s->getPositionUI(), c.corner) << c.index;
        EXPECT_NEAR(s->getScaledWidth(), c.shown.width, 1e-3) << c.index;
        EXPECT_NEAR(s->getScaledHeight(), c.shown.height, 1e-3) << c.index;
        EXPECT_EQ(s->getLocalZOrder(), c.z) << c.index;
    }
    EXPECT_EQ(second[1]->getTag(), 7);
    EXPECT_EQ(scene.getCacheSprite("row0", "unit_ills_thum_10011.png"), second[1]);
    EXPECT_EQ(scene.getCacheSprite("row0", "frame_sprite"), second[2]);
}

TEST_F(ThumbnailTest, ASmallCellTakesTheSmallFrame) {
    const struct {
        float w, h;
        float frameWidth;
    } cases[] = {{30, 30, 30}, {100, 100, 100}, {34, 80, 30}, {80, 35, 100}};
    int n = 0;
    for (const auto& c : cases) {
        const std::string key = "type" + std::to_string(n++);
        GraphicUtils::SpriteList sprites = GraphicUtils::drawTypeThumbnail(&scene, kLayer, 0, 10, 10, c.w, c.h, 0, key, 30);
        ASSERT_EQ(sprites.size(), 3u);
        GameSprite* frame = scene.getCacheSprite(key, "thum_frame");
        ASSERT_NE(frame, nullptr);
        EXPECT_FLOAT_EQ(frame->getContentSize().width, c.frameWidth) << c.w << " x " << c.h;
        EXPECT_EQ(scene.getCacheSprite(key, "zod_icon.png"), sprites[2]);
        EXPECT_EQ(sprites[2]->getPositionUI(), Vec2(10 + c.w / 2, 10 + c.h / 2));
        EXPECT_NEAR(sprites[2]->getScaledWidth(), 0.7f * c.w, 1e-3);
    }
}

TEST_F(ThumbnailTest, AnItemWhoseIconFileIsMissingShowsARedBoxNamingThePath) {
    GraphicUtils::SpriteList sprites =
        GraphicUtils::drawItemThumbnail(&scene, kLayer, 0, 40, 60, 100, 100, 3, "item", item(kItem, kIconMissing));
    ASSERT_EQ(sprites.size(), 3u);
    GameSprite* box = sprites[2];
    EXPECT_EQ(box->getParent(), layer(kLayer + 1));
    EXPECT_EQ(box->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(box->getOpacity(), 255);
    EXPECT_NEAR(box->getScaledWidth(), 100, 1e-3);
    StringLabelList* text = scene.getUICacheList()->getStringLabelList("item", "thum_img_sprite_" + kMissingImage);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), kMissingImage);
    EXPECT_EQ(text->getParent(), layer(kLayer + 1));
    const size_t above = count(kLayer + 1);
    GraphicUtils::drawItemThumbnail(&scene, kLayer, 0, 40, 60, 100, 100, 3, "item", ItemMstList::shared()->getObject(kItem));
    EXPECT_EQ(count(kLayer + 1), above) << "the box is drawn once";
}

TEST_F(ThumbnailTest, IconsOfOneImageShareOneBatchAndSitCentredOnTheFrame) {
    item(kItem, kIconShown);
    GraphicUtils::SpriteList a = GraphicUtils::drawItemThumbnail(&scene, kLayer, 0, 0, 0, 100, 100, 0, "a",
                                                                 ItemMstList::shared()->getObject(kItem));
    GraphicUtils::SpriteList b = GraphicUtils::drawItemThumbnail(&scene, kLayer, 0, 0, 120, 100, 100, 0, "b",
                                                                 ItemMstList::shared()->getObject(kItem));
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    SpriteBatchNode* batch = scene.getCacheBatchNode("thum_img_batch_" + kShownImage, "");
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(a[2]->getParent(), batch);
    EXPECT_EQ(b[2]->getParent(), batch);
    EXPECT_EQ(batch->getParent(), layer(kLayer));
    EXPECT_EQ(batch->getLocalZOrder(), 1);
    EXPECT_EQ(b[2]->getPositionUI(), Vec2(0, 120)) << "fitted to the cell, so centred at its corner";
    EXPECT_EQ(a[1], scene.getCacheSprite("a", "thum_frame_sprite_item_frame_1.png"));
}

TEST_F(ThumbnailTest, StarsStandInOneRowUpToSixAndInTwoFromSeven) {
    const struct {
        int count;
        std::vector<Vec2> at;
    } cases[] = {
        {5, {{122, 250}, {136, 250}, {150, 250}, {164, 250}, {178, 250}}},
        {8, {{129, 236}, {143, 236}, {157, 236}, {171, 236}, {129, 250}, {143, 250}, {157, 250}, {171, 250}}},
        {7, {{129, 236}, {143, 236}, {157, 236}, {171, 236}, {136, 250}, {150, 250}, {164, 250}}},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string key = "stars" + std::to_string(n++);
        GraphicUtils::setRareIcon(&scene, key, kLayer, 1, c.count, 100, 150, 100, 100, true);
        for (int i = 0; i < c.count; ++i) {
            GameSprite* star = scene.getCacheSprite(key, "rare" + std::to_string(i));
            ASSERT_NE(star, nullptr);
            EXPECT_EQ(star->getPositionUI(), c.at[i]) << c.count << " stars, star " << i;
            EXPECT_EQ(star->getAnchorPoint(), Vec2(0.5f, 0));
            EXPECT_TRUE(star->isVisible());
        }
    }
    GraphicUtils::setRareIcon(&scene, "stars1", kLayer, 1, 3, 100, 150, 100, 100, false);
    EXPECT_FALSE(scene.getCacheSprite("stars1", "rare0")->isVisible());
    EXPECT_FALSE(scene.getCacheSprite("stars1", "rare6")->isVisible()) << "stars past the count hide";
}

TEST_F(ThumbnailTest, TheCommonThumbnailChoosesByTypeAndDrawsOnlyTheBackgroundOfAMissingRow) {
    const struct {
        int type, id;
        size_t sprites;
    } cases[] = {{12, 0, 0}, {71, 0, 0}, {74, 0, 0}, {10, kUnit, 3}, {10, 999, 1}, {11, 999, 1},
                 {20, 999, 1}, {21, 999, 1}, {30, 0, 3}, {99, 999, 0}};
    int n = 0;
    for (const auto& c : cases) {
        const size_t before = count();
        const std::string key = "common" + std::to_string(n++);
        GraphicUtils::SpriteList sprites =
            GraphicUtils::drawCommonThumbnail(&scene, kLayer, 0, 0, 0, 100, 100, 0, key, c.type, c.id);
        EXPECT_EQ(sprites.size(), c.sprites) << "type " << c.type << " id " << c.id;
        EXPECT_EQ(count() - before, c.sprites) << "type " << c.type << " id " << c.id;
    }
}

TEST_F(ThumbnailTest, WithoutASceneNothingIsDrawn) {
    EXPECT_TRUE(GraphicUtils::drawUnitThumbnail(nullptr, kLayer, 0, 0, 0, 10, 10, 0, "k",
                                                UnitMstList::shared()->getObject(kUnit), 0)
                    .empty());
    EXPECT_TRUE(GraphicUtils::drawTypeThumbnail(nullptr, kLayer, 0, 0, 0, 10, 10, 0, "k", 30).empty());
    GraphicUtils::setRareIcon(nullptr, "k", kLayer, 0, 5, 0, 0, 10, 10, true);
    EXPECT_EQ(count(), 0u);
}

}  // namespace
