// The scene-cached thumbnails and icons: sprites made once per key and only
// moved on later calls, the frame a small cell takes, the red box naming a
// missing icon file, icons of one image on one batch, rows of rarity stars,
// the common thumbnail's choice, and rows missing from their tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "ControlsFixture.h"
#include "common/CommonUtils.h"
#include "master/ArmsMst.h"
#include "master/BookMst.h"
#include "master/ItemMst.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "nodes/SpriteBatchNode.h"
#include "player/UserUnitInfo.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {

constexpr int kLayer = 16;
// The number is also part of the packed file name "unit_ills_thum_10011.png", so the two must
// change together.
constexpr int kUnit = 10011;
constexpr int kItem = 20001;
// Both icons get a table row in SetUp, but only the image of this one is packed. That separates a
// missing file from a missing row.
constexpr int kIconShown = 5;
constexpr int kIconMissing = 6;
const std::string kShownImage = "item_thum_5.png";
const std::string kMissingImage = "item_thum_6.png";
const std::string kSummonerImage = "summoner_thum_2.png";
const std::string kHeroImage = "summoner_thum_1.png";
// The two arms rows whose pictures the summoner test compares. Their packed images are 70 and 60
// wide, so the width tells which one was drawn.
constexpr int kSummonerArms = 200;
constexpr int kHeroArms = 100102;

// Adds nothing to its base. It is what the tests pass as the scene, the holder in which the
// drawing calls look up and keep their sprites.
class Owner : public UICacheOwner {};

class ThumbnailTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base SetUp returns from that function only, so the rest of this one has to
        // be left by hand.
        if (IsSkipped()) return;
        openLayers();
        // Where a test must tell two pictures apart, their sizes differ: the small frame is 30
        // wide against 100, and the lit page mark 16 against 12. A sprite's content width then
        // names its picture.
        addFrames({{GraphicUtils::THUMBNAIL_BACKGROUND, 100, 100},
                   {"chara_frame_3.png", 100, 100},
                   {"item_frame_1.png", 100, 100},
                   {"common_frame.png", 100, 100},
                   {"common_frame_small.png", 30, 30},
                   {"zod_icon.png", 40, 40},
                   {"secret.png", 40, 40},
                   {"raritystar_on.png", 14, 14},
                   {"chara_frame_6.png", 100, 100},
                   {"item_frame_12.png", 100, 100},
                   {"frame_grayout.png", 100, 100},
                   {"star_favorite.png", 24, 24},
                   {"text_equipment.png", 40, 24},
                   {"list_plate1.png", 460, 120},
                   {"list_plate2.png", 460, 120},
                   {"positionmark_on.png", 16, 16},
                   {"positionmark_off.png", 12, 12}});
        // A fatal failure inside packFiles would end only that helper; the macro makes it end
        // SetUp too. kMissingImage is left out of the pack on purpose, as the missing-file cases
        // depend on it.
        ASSERT_NO_FATAL_FAILURE(packFiles({{"unit_ills_thum_10011.png", 64, 64},
                                           {kShownImage, 80, 80},
                                           {kSummonerImage, 70, 70},
                                           {kHeroImage, 60, 60},
                                           {"book_thum.png", 64, 80},
                                           {"book_frame.png", 64, 80},
                                           {GraphicUtils::getSphereTexturePath(), 320, 64},
                                           {"plain.png", 50, 40}}));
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
    // Adds the row to the item list as well as returning it, so a test calls this once for an id
    // and may later look the row up by that id.
    static ItemMst* item(int id, int icon) {
        auto* row = new ItemMst();
        row->setItemID(id);
        row->setItemKind(1);
        row->setIconID(icon);
        ItemMstList::shared()->addObject(id, row);
        return row;
    }
    // The owner goes before the world does: a batch it empties hands its
    // sprites to the pool, which the world's end drains.
    void TearDown() override {
        // After this the reference `scene` refers to nothing, so nothing later in the teardown may
        // use it.
        held.reset();
        controlstest::ControlsFixture::TearDown();
    }
    // Counts direct children only: a batch is one child however many sprites it carries.
    size_t count(int id = kLayer) const { return layer(id)->getChildrenCount(); }
    // Must stay declared before `scene`, because members are initialised in the order of
    // declaration and the reference is bound to what this points to.
    std::unique_ptr<Owner> held = std::make_unique<Owner>();
    Owner& scene = *held;
};

// Calls twice with the same key and a different position. The sprites must be the same objects,
// the layer must not grow, and position, size and order must be those of the second call.
TEST_F(ThumbnailTest, AUnitThumbnailIsMadeOnceAndOnlyMovedByTheNextCall) {
    const UnitMst* unit = UnitMstList::shared()->getObject(kUnit);
    ASSERT_NE(unit, nullptr);
    GraphicUtils::SpriteList first =
        GraphicUtils::drawUnitThumbnail(&scene, kLayer, 2, 100, 200, 50, 50, 7, "row0", unit, 0);
    // The list runs background, picture, frame. The z orders follow the same order, counting up
    // from the 2 that is passed in.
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
    // A cell of 50 is half of the 100 that the frames measure, so the picture's 88 becomes 44 and
    // its margin of 6 becomes 3: 300 + 3 and 400 + 3.
    for (const auto& c : cases) {
        GameSprite* s = second[c.index];
        EXPECT_EQ(s->getPositionUI(), c.corner) << c.index;
        EXPECT_NEAR(s->getScaledWidth(), c.shown.width, 1e-3) << c.index;
        EXPECT_NEAR(s->getScaledHeight(), c.shown.height, 1e-3) << c.index;
        EXPECT_EQ(s->getLocalZOrder(), c.z) << c.index;
    }
    EXPECT_EQ(second[1]->getTag(), 7);
    // The picture is cached under its file name and the frame under a fixed role, both within the
    // caller's key. Two cells that shared a key would therefore share their frame.
    EXPECT_EQ(scene.getCacheSprite("row0", "unit_ills_thum_10011.png"), second[1]);
    EXPECT_EQ(scene.getCacheSprite("row0", "frame_sprite"), second[2]);
}

TEST_F(ThumbnailTest, ASmallCellTakesTheSmallFrame) {
    // The width alone decides: 34 x 80 takes the small frame although it is tall, and 80 x 35
    // takes the large one although it is low.
    const struct {
        float w, h;
        float frameWidth;
    } cases[] = {{30, 30, 30}, {100, 100, 100}, {34, 80, 30}, {80, 35, 100}};
    int n = 0;
    for (const auto& c : cases) {
        // Each case needs a key of its own, or it would find the frame cached by the case before.
        const std::string key = "type" + std::to_string(n++);
        GraphicUtils::SpriteList sprites = GraphicUtils::drawTypeThumbnail(&scene, kLayer, 0, 10, 10, c.w, c.h, 0, key, 30);
        ASSERT_EQ(sprites.size(), 3u);
        GameSprite* frame = scene.getCacheSprite(key, "thum_frame");
        ASSERT_NE(frame, nullptr);
        // The content size is the picture's own size before scaling, so it tells which frame was
        // chosen whatever the cell measures.
        EXPECT_FLOAT_EQ(frame->getContentSize().width, c.frameWidth) << c.w << " x " << c.h;
        EXPECT_EQ(scene.getCacheSprite(key, "zod_icon.png"), sprites[2]);
        // The icon is placed at the middle of the cell, not at its corner, and takes 0.7 of the
        // width: in the 30 x 30 cell it is at (25, 25) and 21 wide.
        EXPECT_EQ(sprites[2]->getPositionUI(), Vec2(10 + c.w / 2, 10 + c.h / 2));
        EXPECT_NEAR(sprites[2]->getScaledWidth(), 0.7f * c.w, 1e-3);
    }
}

TEST_F(ThumbnailTest, AnItemWhoseIconFileIsMissingShowsARedBoxNamingThePath) {
    GraphicUtils::SpriteList sprites =
        GraphicUtils::drawItemThumbnail(&scene, kLayer, 0, 40, 60, 100, 100, 3, "item", item(kItem, kIconMissing));
    ASSERT_EQ(sprites.size(), 3u);
    // The box takes the icon's place as the third sprite, so the list keeps its length, but it
    // hangs on the layer above the one asked for.
    GameSprite* box = sprites[2];
    EXPECT_EQ(box->getParent(), layer(kLayer + 1));
    EXPECT_EQ(box->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(box->getOpacity(), 255);
    EXPECT_NEAR(box->getScaledWidth(), 100, 1e-3);
    // The label has its own cache of strings, under the same key as the sprites and a role that
    // ends in the image name.
    StringLabelList* text = scene.getUICacheList()->getStringLabelList("item", "thum_img_sprite_" + kMissingImage);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), kMissingImage);
    EXPECT_EQ(text->getParent(), layer(kLayer + 1));
    // Taken after the first drawing, so it already includes the box and its label. The second
    // drawing must add neither.
    const size_t above = count(kLayer + 1);
    GraphicUtils::drawItemThumbnail(&scene, kLayer, 0, 40, 60, 100, 100, 3, "item", ItemMstList::shared()->getObject(kItem));
    EXPECT_EQ(count(kLayer + 1), above) << "the box is drawn once";
}

TEST_F(ThumbnailTest, IconsOfOneImageShareOneBatchAndSitCentredOnTheFrame) {
    // Both drawings use one item, and so one image, under two keys. Each cell has its own
    // background and frame, while the icons meet on one batch.
    item(kItem, kIconShown);
    GraphicUtils::SpriteList a = GraphicUtils::drawItemThumbnail(&scene, kLayer, 0, 0, 0, 100, 100, 0, "a",
                                                                 ItemMstList::shared()->getObject(kItem));
    GraphicUtils::SpriteList b = GraphicUtils::drawItemThumbnail(&scene, kLayer, 0, 0, 120, 100, 100, 0, "b",
                                                                 ItemMstList::shared()->getObject(kItem));
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    // The batch is cached by image name with an empty second key instead of the cell's key. That
    // is how cell "b" finds the batch made for cell "a".
    SpriteBatchNode* batch = scene.getCacheBatchNode("thum_img_batch_" + kShownImage, "");
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(a[2]->getParent(), batch);
    EXPECT_EQ(b[2]->getParent(), batch);
    EXPECT_EQ(batch->getParent(), layer(kLayer));
    EXPECT_EQ(batch->getLocalZOrder(), 1);
    EXPECT_EQ(b[2]->getPositionUI(), Vec2(0, 120)) << "fitted to the cell, so centred at its corner";
    // For an item the frame comes second in the list and the icon last, unlike a unit, whose
    // picture comes before its frame.
    EXPECT_EQ(a[1], scene.getCacheSprite("a", "thum_frame_sprite_item_frame_1.png"));
}

TEST_F(ThumbnailTest, StarsStandInOneRowUpToSixAndInTwoFromSeven) {
    // Stars are 14 wide and each row is centred on x = 150, the middle of the cell. Five start at
    // 150 - 2 * 14 = 122, and a row of four at 150 - 1.5 * 14 = 129. The last row stands at y =
    // 150 + 100 = 250 and the one above it at 236. Seven split into four above and three below.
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
            // The anchor is halfway across the star, so the x values in the table are star
            // centres.
            EXPECT_EQ(star->getAnchorPoint(), Vec2(0.5f, 0));
            EXPECT_TRUE(star->isVisible());
        }
    }
    // "stars1" is the key that got eight stars in the loop. Star 0 is within the new count and
    // hides because of the flag; star 6 is past the count.
    GraphicUtils::setRareIcon(&scene, "stars1", kLayer, 1, 3, 100, 150, 100, 100, false);
    EXPECT_FALSE(scene.getCacheSprite("stars1", "rare0")->isVisible());
    EXPECT_FALSE(scene.getCacheSprite("stars1", "rare6")->isVisible()) << "stars past the count hide";
}

TEST_F(ThumbnailTest, TheCommonThumbnailChoosesByTypeAndDrawsOnlyTheBackgroundOfAMissingRow) {
    // The expected number tells three outcomes apart: 0 for types that draw nothing, 1 for a known
    // type whose row is missing, and 3 for a full thumbnail. Type 30 is full even with id 0.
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
        // The layer must grow by exactly as many sprites as are returned, so nothing is drawn
        // without being reported. This works only because each case has a fresh key.
        EXPECT_EQ(count() - before, c.sprites) << "type " << c.type << " id " << c.id;
    }
}

TEST_F(ThumbnailTest, WithoutASceneNothingIsDrawn) {
    EXPECT_TRUE(GraphicUtils::drawUnitThumbnail(nullptr, kLayer, 0, 0, 0, 10, 10, 0, "k",
                                                UnitMstList::shared()->getObject(kUnit), 0)
                    .empty());
    EXPECT_TRUE(GraphicUtils::drawTypeThumbnail(nullptr, kLayer, 0, 0, 0, 10, 10, 0, "k", 30).empty());
    GraphicUtils::setRareIcon(nullptr, "k", kLayer, 0, 5, 0, 0, 10, 10, true);
    // The empty lists alone would not show a sprite added and then not returned, nor what
    // setRareIcon did, as its result is not read. The layer's count covers both.
    EXPECT_EQ(count(), 0u);
}

// A picture of the cell's size: its scale is the cell's scale.
void expectShown(GameSprite* s, const Vec2& corner, float w, float h, const std::string& what) {
    // ASSERT_NE returns from this helper only, and the calling test goes on after it.
    ASSERT_NE(s, nullptr) << what;
    EXPECT_EQ(s->getPositionUI(), corner) << what;
    EXPECT_NEAR(s->getScaledWidth(), w, 1e-3) << what;
    EXPECT_NEAR(s->getScaledHeight(), h, 1e-3) << what;
    EXPECT_TRUE(s->isVisible()) << what;
}

// Registers the row as well as returning it, so a call also changes what later lookups by arms id
// can find.
ArmsImageMst* armsImage(int armsId, const std::string& file) {
    auto* row = new ArmsImageMst();
    row->setArmsID(armsId);
    row->setImgThum(file);
    ArmsImageMstList::shared()->addObject(row);
    return row;
}

TEST_F(ThumbnailTest, ASummonerThumbnailTakesItsArmsPictureOrElseTheHeros) {
    tv2test::addArmsRow({kSummonerArms, 2});
    tv2test::addArmsRow({kHeroArms, 1});
    // Both cases ask for the same arms. Only the file differs, so the second shows that the hero's
    // picture is used when the file cannot be loaded, not when the row is missing.
    const struct {
        const char* what;
        std::string file;
        float pictureWidth;  // the picture's own width, before the 88 x 88 scale
    } cases[] = {{"its own picture", kSummonerImage, 70}, {"a missing file: the hero's", "no_such.png", 60}};
    // The hero's row has to be in the list before the loop, since the second case falls back to
    // it.
    armsImage(kHeroArms, kHeroImage);
    int n = 0;
    for (const auto& c : cases) {
        const std::string key = "summoner" + std::to_string(n++);
        const size_t before = count();
        GraphicUtils::drawSummonerUnitThumbnail(&scene, kLayer, 20, 40, 50, 50, 9, key,
                                                armsImage(kSummonerArms, c.file), 1);
        EXPECT_EQ(count() - before, 3u) << c.what;
        GameSprite* picture = scene.getCacheSprite(key, "thum_sprite");
        // The cell of 50 halves the 88 x 88 picture to 44 and its margin of 6 to 3. Both pictures
        // end at the same size, so their own width, checked next, has to tell them apart.
        expectShown(picture, Vec2(23, 43), 44, 44, c.what);
        EXPECT_FLOAT_EQ(picture->getContentSize().width, c.pictureWidth) << c.what;
        EXPECT_EQ(picture->getTag(), 9) << c.what;
        EXPECT_EQ(picture->getLocalZOrder(), 2) << c.what;
        GameSprite* frame = scene.getCacheSprite(key, "frame_sprite");
        expectShown(frame, Vec2(20, 40), 50, 50, c.what);
        EXPECT_EQ(frame->getLocalZOrder(), 3) << c.what;
        GraphicUtils::drawSummonerUnitThumbnail(&scene, kLayer, 0, 0, 50, 50, 9, key,
                                                ArmsImageMstList::shared()->getObject(1u), 1);
        EXPECT_EQ(count() - before, 3u) << c.what << ": the second call only moves";
        EXPECT_EQ(frame->getPositionUI(), Vec2(0, 0)) << c.what;
    }
    const size_t before = count();
    // The cast gives the null a type, as the same function name is also called with a UserUnitInfo
    // pointer further down.
    GraphicUtils::drawSummonerUnitThumbnail(&scene, kLayer, 0, 0, 50, 50, 0, "none",
                                            static_cast<const ArmsImageMst*>(nullptr), 0);
    // A unit that is no summoner draws nothing either.
    auto unit = engine::adoptRef(new UserUnitInfo());
    unit->setUserUnitID("12345");
    GraphicUtils::drawSummonerUnitThumbnail(&scene, kLayer, 0, 0, 50, 50, 0, "unit", unit.get(), 1, 0);
    EXPECT_EQ(count(), before);
    // Nothing may be left in the cache either, or a later call with this key would find a
    // half-built thumbnail.
    EXPECT_EQ(scene.getCacheSprite("unit", "base_sprite"), nullptr);
}

TEST_F(ThumbnailTest, ABookThumbnailLeavesOutThePicturesItsFilesLack) {
    // The roles are listed in the order in which the sprites are returned: background first, item
    // frame last, and between them only the pictures whose files load.
    const struct {
        const char* what;
        std::string picture, frame;
        std::vector<std::string> roles;
    } cases[] = {
        {"both files", "book_thum.png", "book_frame.png",
         {"thum_base_sprite", "thum_img_book", "frame_img_frame", "thum_frame_sprite_item_frame_12.png"}},
        {"no frame file", "book_thum.png", "missing.png",
         {"thum_base_sprite", "thum_img_book", "thum_frame_sprite_item_frame_12.png"}},
        {"neither", "", "missing.png", {"thum_base_sprite", "thum_frame_sprite_item_frame_12.png"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A new book and a new key for each case. With a shared key, a picture cached by the first
        // case could turn up in the cases that lack it.
        auto* book = new BookMst();
        book->setBookID(100 + n);
        book->setThumbImg1(c.picture);
        book->setThumbImg2(c.frame);
        BookMstList::shared()->addObject(100 + n, book);
        const std::string key = "book" + std::to_string(n++);
        GraphicUtils::SpriteList sprites =
            GraphicUtils::drawBookThumbnail(&scene, kLayer, 4, 10, 20, 100, 100, 6, key, book);
        // Fatal, because the loop below indexes the roles by the sprites' positions and would run
        // past their end if the lengths differed.
        ASSERT_EQ(sprites.size(), c.roles.size()) << c.what;
        for (size_t i = 0; i < sprites.size(); ++i) {
            EXPECT_EQ(scene.getCacheSprite(key, c.roles[i]), sprites[i]) << c.what << ", " << c.roles[i];
            EXPECT_EQ(sprites[i]->getPositionUI(), Vec2(10, 20)) << c.what << ", " << c.roles[i];
        }
        EXPECT_EQ(sprites.front()->getTag(), 6);
        // The frame stands 3 above the 4 passed in, even in the case where both pictures between
        // are left out, so the order is fixed and not counted up from what was drawn.
        EXPECT_EQ(sprites.back()->getLocalZOrder(), 7) << "the frame over everything";
        // More than two roles means that the book's picture was drawn, and it is then at index 1.
        if (c.roles.size() > 2) {
            EXPECT_NEAR(sprites[1]->getScaledWidth(), 64, 1e-3) << "0.64 of the width";
            EXPECT_NEAR(sprites[1]->getScaledHeight(), 80, 1e-3) << "0.8 of the height";
            // The position stays at the cell's corner, as the loop above checks, so the anchor
            // does the shifting. An x of -0.29 moves a 64 wide picture about 18.6 to the right,
            // close to the 18 that would centre it in 100.
            EXPECT_EQ(sprites[1]->getAnchorPoint(), Vec2(-0.29f, 1.14f));
        }
    }
    EXPECT_EQ(GraphicUtils::drawBookThumbnail(&scene, kLayer, 0, 0, 0, 100, 100, 0, "nobook", nullptr).size(), 1u)
        << "no book: the background only";
}

TEST_F(ThumbnailTest, ASwitchRewardShowsItsIconOrTheSecretAndTheFrameItsSizeAsks) {
    // Icon 77 has no table row and falls back to the secret picture, which is 40 wide. Its role is
    // built from the cell's key and the icon, "reward2" and "77", so that case must stay third in
    // the table or its expected role must change.
    const struct {
        int icon;
        bool small;
        std::string iconRole;
        float iconWidth, frameWidth;
    } cases[] = {{kIconShown, false, "switch_icon_sprite_" + kShownImage + "5", 80, 100},
                 {kIconShown, true, "switch_icon_sprite_" + kShownImage + "5", 80, 30},
                 {77, false, "switch_icon_sprite_reward277", 40, 100}};
    int n = 0;
    for (const auto& c : cases) {
        const std::string key = "reward" + std::to_string(n++);
        GraphicUtils::SpriteList sprites =
            GraphicUtils::drawSwitchRewardThumnail(&scene, kLayer, 2, 30, 40, 60, 60, 0, key, c.icon, c.small);
        ASSERT_EQ(sprites.size(), 3u) << key;
        EXPECT_EQ(sprites[0], scene.getCacheSprite(key, "switch_base_sprite"));
        EXPECT_EQ(sprites[1], scene.getCacheSprite(key, c.iconRole)) << key;
        EXPECT_EQ(sprites[2], scene.getCacheSprite(key, "switch_frame_sprite"));
        // The content widths tell the pictures apart, since the last check shows all three sprites
        // scaled to the same 60 x 60.
        EXPECT_FLOAT_EQ(sprites[1]->getContentSize().width, c.iconWidth) << key;
        EXPECT_FLOAT_EQ(sprites[2]->getContentSize().width, c.frameWidth) << key;
        for (GameSprite* s : sprites) expectShown(s, Vec2(30, 40), 60, 60, key);
    }
}

TEST_F(ThumbnailTest, TheFavouriteAndEquippedMarksSitByTheCellAndShowAsTold) {
    layer(kLayer + 2)->addChild(GameSprite::create());
    GameSprite* star = GraphicUtils::setFavoIcon(&scene, "row", kLayer, 4, false, 100, 200, 100, 100);
    ASSERT_NE(star, nullptr);
    // The mark stands 75 right and 62 down from the corner of a 100 x 100 cell. The later call
    // with its corner at (0, 0) gives the bare offset.
    EXPECT_EQ(star->getPositionUI(), Vec2(175, 262));
    EXPECT_FALSE(star->isVisible());
    EXPECT_EQ(star->getLocalZOrder(), 4);
    EXPECT_EQ(star->getParent(), layer(kLayer));
    // Same key, other layer: the cached star is taken off its old parent and put on the new layer,
    // and its visibility follows the flag of this call.
    EXPECT_EQ(GraphicUtils::setFavoIcon(&scene, "row", kLayer + 2, 4, true, 0, 0, 100, 100), star);
    EXPECT_EQ(star->getParent(), layer(kLayer + 2)) << "moved to the layer asked for";
    EXPECT_EQ(star->getPositionUI(), Vec2(75, 62));
    EXPECT_TRUE(star->isVisible());

    // The label may use the star's key "row" because each has its own role in the cache, "equip"
    // for the label.
    GameSprite* label = GraphicUtils::setEquipIcon(&scene, "row", kLayer, 0, 100, 200, 80, 60);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getPositionUI(), Vec2(157, 212));
    EXPECT_EQ(label->getLocalZOrder(), 10);
    EXPECT_TRUE(label->isVisible());
    GraphicUtils::setEquipIconVisible(&scene, "row", false);
    EXPECT_FALSE(label->isVisible());
    const size_t before = count();
    EXPECT_EQ(GraphicUtils::setEquipIcon(&scene, "row", kLayer, 0, 0, 0, 80, 60), label);
    EXPECT_EQ(count(), before) << "found again, not made";
    // A key that was never drawn must be accepted, and asking for visibility must not create a
    // label.
    GraphicUtils::setEquipIconVisible(&scene, "other", true);  // nothing cached: nothing to show
    EXPECT_EQ(scene.getCacheSprite("other", "equip"), nullptr);
}

TEST_F(ThumbnailTest, AListPlateCarriesItsHiddenHighlightAndIsAddedOnce) {
    GameSprite* plate = GraphicUtils::setListFrame(&scene, "plate", kLayer, 12, 20, 300);
    ASSERT_NE(plate, nullptr);
    // The highlight is cached under a key of its own, the plate's key with "_light_frame_cache"
    // added, and not as a role under the plate's key.
    GameSprite* light = scene.getCacheSprite("plate_light_frame_cache", "light_frame_sprite");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(plate->getFlashLight(), light);
    EXPECT_EQ(plate->getTag(), 12);
    EXPECT_FLOAT_EQ(plate->getContentSize().width, 460);
    for (GameSprite* s : {plate, light}) {
        EXPECT_EQ(s->getParent(), layer(kLayer));
        EXPECT_EQ(s->getPositionUI(), Vec2(20, 300));
    }
    // The highlight is hidden by opacity 0 and remains on the layer, which is why the count is 2.
    EXPECT_EQ(light->getOpacity(), 0);
    EXPECT_EQ(count(), 2u);
    // The second call finds both sprites, moves the highlight along with the plate and renews the
    // tag, so one plate can be used again for another row of a list.
    EXPECT_EQ(GraphicUtils::setListFrame(&scene, "plate", kLayer, 13, 20, 440), plate);
    EXPECT_EQ(count(), 2u);
    EXPECT_EQ(light->getPositionUI(), Vec2(20, 440));
    EXPECT_EQ(plate->getTag(), 13);
}

TEST_F(ThumbnailTest, SphereIconsShareOneBatchAndTakeTheirCells) {
    // The sheet is 320 wide with cells of 32, ten to a row. Icon 12 is therefore in column 2 of
    // row 1, at (64, 32), and icon 3 at (96, 0).
    const struct {
        int icon;
        Rect cell;
    } cases[] = {{0, {0, 0, 32, 32}}, {3, {96, 0, 32, 32}}, {12, {64, 32, 32, 32}}};
    int n = 0;
    for (const auto& c : cases) {
        GameSprite* icon = GraphicUtils::drawSphereIcon(&scene, kLayer, 50.0f * n, 70, "spheres",
                                                        "s" + std::to_string(n), c.icon, 2);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getTextureRect(), c.cell) << c.icon;
        EXPECT_EQ(icon->getPositionUI(), Vec2(50.0f * n, 70)) << c.icon;
        EXPECT_EQ(icon->getParent(), scene.getCacheBatchNode("sphereIcon", "")) << c.icon;
        // Raised only here, because the position, the cache name and the position check above all
        // need the same value.
        ++n;
    }
    SpriteBatchNode* batch = scene.getCacheBatchNode("sphereIcon", "");
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getChildrenCount(), 3u);
    EXPECT_EQ(count(), 1u) << "one batch on the layer";
    // "s0" is already cached, so the icon is moved to the new place and the batch still holds
    // three.
    EXPECT_EQ(GraphicUtils::drawSphereIcon(&scene, kLayer, 5, 6, "spheres", "s0", 0, 2)->getPositionUI(), Vec2(5, 6));
    EXPECT_EQ(batch->getChildrenCount(), 3u);
}

TEST_F(ThumbnailTest, PageIconsMarkTheCurrentPageAlongTheRectangle) {
    LayoutCacheList layouts;
    layouts.addLayout("marks", Rect(200, 900, 100, 16), 0);
    // Four marks, 24 apart, starting at the rectangle's corner. The current page counts from 0, so
    // page 1 lights the second mark, at x = 224.
    GraphicUtils::SpriteList icons = GraphicUtils::drawPageIcons(kLayer, layouts.getObject("marks"), 24, 4, 1);
    ASSERT_EQ(icons.size(), 4u);
    for (size_t i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(icons[i]->getPositionUI(), Vec2(200 + 24.0f * i, 900)) << i;
        EXPECT_EQ(icons[i]->getLocalZOrder(), 100) << i;
        EXPECT_FLOAT_EQ(icons[i]->getContentSize().width, i == 1 ? 16 : 12) << "the current page's mark is on";
    }
    EXPECT_TRUE(GraphicUtils::drawPageIcons(kLayer, nullptr, 24, 4, 1).empty());
    // Still the four marks from the first call: the call without a rectangle added nothing.
    EXPECT_EQ(count(), 4u) << "no rectangle: nothing";
}

// Unlike the thumbnail calls, which move what they find, these helpers place a sprite only when
// they make it. Counters in the loader and the maker show whether a call built something or found
// it.
TEST_F(ThumbnailTest, TheCacheHelpersMakeOnceAndPlaceOnlyWhatTheyMake) {
    int loads = 0;
    const GraphicUtils::TextureMaker files = [&loads](const std::string& path) {
        ++loads;
        return CommonUtils::getTextureForCpk(path);
    };
    SpriteBatchNode* batch = GraphicUtils::getBatchNodeSetCache(&scene, kLayer, files, "plain.png", 3, "b", "");
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getLocalZOrder(), 3);
    EXPECT_EQ(GraphicUtils::getBatchNodeSetCache(&scene, kLayer, files, "plain.png", 3, "b", ""), batch);
    // Read before the missing file is tried, because that call may use the loader too and would
    // blur the count.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(GraphicUtils::getBatchNodeSetCache(&scene, kLayer, files, "missing.png", 3, "c", ""), nullptr);
    EXPECT_EQ(count(), 1u) << "no texture, no batch";

    // The batch made above is found by its key "b", so the new sprite goes on that batch and no
    // second one is added.
    GameSprite* onBatch = GraphicUtils::getSpriteFromCache(&scene, "k", "n", kLayer, files, "plain.png", 3, "b", "");
    ASSERT_NE(onBatch, nullptr);
    EXPECT_EQ(onBatch->getParent(), batch);
    EXPECT_EQ(GraphicUtils::getSpriteFromCache(&scene, "k", "n", kLayer, files, "plain.png", 3, "b", ""), onBatch);
    int made = 0;
    const GraphicUtils::SpriteMaker maker = [&made](const std::string& name) {
        ++made;
        return GameSprite::createWithSpriteFrameName(name);
    };
    GameSprite* byMaker = GraphicUtils::getSpriteFromCache(&scene, "k", "m", kLayer, 5, maker, "secret.png");
    // The maker form puts no batch between: it calls the maker once, and the second request is
    // answered from the cache, so `made` stays at 1.
    ASSERT_NE(byMaker, nullptr);
    EXPECT_EQ(GraphicUtils::getSpriteFromCache(&scene, "k", "m", kLayer, 5, maker, "secret.png"), byMaker);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(byMaker->getLocalZOrder(), 5);

    LayoutCacheList layouts;
    layouts.addLayout("r", Rect(10, 20, 80, 60), 0);
    const LayoutCache* r = layouts.getObject("r");
    // The offset is added to the rectangle's corner, 10 + 1 and 20 + 2, and the 40 x 40 frame is
    // stretched to the rectangle's 80 x 60.
    GameSprite* fitted =
        GraphicUtils::drawGameSpriteFrameNameCache(&scene, kLayer, "secret.png", r, Vec2(1, 2), 0, "k", "f");
    expectShown(fitted, Vec2(11, 22), 80, 60, "a frame on a rectangle");
    GameSprite* atPoint = GraphicUtils::drawGameSpriteFrameNameCache(&scene, kLayer, "secret.png", Vec2(5, 6), 0, "k", "p");
    expectShown(atPoint, Vec2(5, 6), 40, 40, "a frame at a point keeps its size");
    // The file is 50 x 40, so the two directions are scaled differently, by 1.6 and 1.5, to fill
    // the rectangle.
    GameSprite* file = GraphicUtils::drawGameSpriteCache(&scene, kLayer, "plain.png", r, Vec2(), 0, "k", "i");
    expectShown(file, Vec2(10, 20), 80, 60, "a file on a rectangle");
    // Found again: neither moved nor scaled.
    layouts.addLayout("s", Rect(300, 300, 20, 20), 0);
    // The names "k" and "i" decide, not the rectangle. A caller that wants a cached sprite to
    // follow a changed layout has to move it itself.
    EXPECT_EQ(GraphicUtils::drawGameSpriteCache(&scene, kLayer, "plain.png", layouts.getObject("s"), Vec2(), 0, "k", "i"),
              file);
    expectShown(file, Vec2(10, 20), 80, 60, "the file found again");
    // The name "j" is new, so this is a real attempt to make a sprite and not a cache hit. Without
    // a rectangle it gives null.
    EXPECT_EQ(GraphicUtils::drawGameSpriteCache(&scene, kLayer, "plain.png", nullptr, Vec2(), 0, "k", "j"), nullptr);
    EXPECT_EQ(GraphicUtils::getSpriteFromCache(nullptr, "k", "m", kLayer, 5, maker, "secret.png"), nullptr);
}

}  // namespace
