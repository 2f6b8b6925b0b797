// The ready sprites of GameUtils over real pictures: the element icons from
// loaded frames (the stand-in frame of element 0 at its own size, scaling
// each axis on its own), the summoner's full and thumbnail pictures from an
// archive, the party-combo list icons with and without their frames, and
// the three item thumbnails.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ArmsRecords.h"
#include "../ui/ControlsFixture.h"
#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "rules/GameUtils.h"
#include "texture/Texture2D.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

// The unit's row gets element 3 and the arms row gets element 5. Their battle_xqb_icon pictures
// differ in size, so a frame's content size tells which element was looked up.
constexpr int kUnit = 10011;
constexpr int kArms = 300;
constexpr int kIcon = 5;
// No IconMst row is ever added for this id, so an item that names it has an icon id leading
// nowhere.
constexpr int kIconWithoutRow = 6;

class GameUtilsSprites : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself before it touches layers or files.
        if (IsSkipped()) return;
        openLayers();
        // Within each group of names the sizes differ, because the tests recognise a frame by its
        // content size alone. The two marks numbered 7 are the ones expected for element 0.
        addFrames({{"attribute_mark_7.png", 30, 20},
                   {"attribute_mark_3.png", 40, 40},
                   {"weapon_attribute_mark7.png", 12, 10},
                   {"weapon_attribute_mark2.png", 16, 16},
                   {"battle_xqb_icon_3.png", 140, 60},
                   {"battle_xqb_icon_5.png", 150, 70}});
        // A fatal failure inside packFiles would only leave packFiles. The wrapper ends SetUp as
        // well, so no test runs on after a half-written archive.
        ASSERT_NO_FATAL_FAILURE(packFiles({{GameUtils::getUnitThumImage(kUnit), 128, 128},
                                           {"summoner_full_a.png", 100, 200},
                                           {"summoner_full_b.png", 50, 60},
                                           {"summoner_thum.png", 124, 120},
                                           {"item_thum_5.png", 120, 110}}));
        auto* unit = new UnitMst();
        unit->setUnitID(kUnit);
        unit->setElement(3);
        UnitMstList::shared()->addObject(unit);
        // The image record below carries only the arms id, so its element has to be found through
        // this row. Element 5 is what makes the summoner's framed icon 150 x 70.
        tv2test::addArmsRow({kArms, 2})->setElement(5);
        // The new object starts with one reference, which adoptRef takes over without adding
        // another. The fixture's member then holds the record until the test object goes.
        image = engine::adoptRef(new ArmsImageMst());
        image->setArmsID(kArms);
        image->setFullImg1("summoner_full_a.png");
        image->setFullImg2("summoner_full_b.png");
        image->setImgThum("summoner_thum.png");
        auto* icon = new IconMst();
        icon->setIconId(kIcon);
        icon->setImageName("item_thum_5.png");
        IconMstList::shared()->addObject(kIcon, icon);
    }

    engine::RefPtr<ArmsImageMst> image;
};

// A requested size of -1 leaves that axis at scale 1, and any other size is divided by the frame's
// own size on the same axis. Width 80 on the 40 wide frame gives 2, and height 10 on the 20 high
// frame gives 0.5, with the other axis untouched in both cases.
TEST_F(GameUtilsSprites, ElementIconsTakeTheStandInFrameForNoElementAndScaleEachAxisOnItsOwn) {
    struct Case {
        const char* what;
        // Each case holds a call instead of a finished sprite, so the icon is made inside the
        // loop, just before its own checks.
        std::function<GameSprite*()> make;
        Size frame;
        float scaleX, scaleY;
    };
    const Case cases[] = {
        {"no element, own size", [] { return GameUtils::getElementIcon(0, -1, -1); }, {30, 20}, 1, 1},
        {"width only", [] { return GameUtils::getElementIcon(3, 80, -1); }, {40, 40}, 2, 1},
        {"height only", [] { return GameUtils::getElementIcon(0, -1, 10); }, {30, 20}, 1, 0.5f},
        {"small, own size", [] { return GameUtils::getSmallElementIcon(0, -1, -1); }, {12, 10}, 1, 1},
        {"small, both", [] { return GameUtils::getSmallElementIcon(2, 32, 8); }, {16, 16}, 2, 0.5f},
    };
    for (const Case& c : cases) {
        GameSprite* icon = c.make();
        ASSERT_NE(icon, nullptr) << c.what;
        EXPECT_EQ(icon->getContentSize(), c.frame) << c.what;
        EXPECT_FLOAT_EQ(icon->getScaleX(), c.scaleX) << c.what;
        EXPECT_FLOAT_EQ(icon->getScaleY(), c.scaleY) << c.what;
        // The icon comes back attached to nothing, so placing it in a scene is left to the caller.
        EXPECT_EQ(icon->getParent(), nullptr) << c.what;
    }
}

// The first full picture is the returned sprite and the second is its only child. The sizes 100 x
// 200 and 50 x 60 would show a swap of the two. The thumbnail is a separate sprite made from the
// third picture.
TEST_F(GameUtilsSprites, TheSummonersFullPictureCarriesItsOverlay) {
    GameSprite* body = GameUtils::createSummonerFullImage(image.get());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getContentSize(), Size(100, 200));
    ASSERT_EQ(body->getChildrenCount(), 1u);
    EXPECT_EQ(body->getChildren().at(0)->getContentSize(), Size(50, 60));
    GameSprite* thumb = GameUtils::createSummonerImgThum(image.get());
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->getContentSize(), Size(124, 120));
    EXPECT_FLOAT_EQ(thumb->getScale(), 1.0f) << "the plain thumbnail is not cut";
}

// Both kinds of icon share one cut and one scale, although their source pictures are 128 x 128 and
// 124 x 120. The cut starts at x 10 and is 113 wide, so it ends at 123 and still fits the narrower
// picture.
TEST_F(GameUtilsSprites, ListIconsAreCutScaledAndSetInTheFrameOfTheirElement) {
    struct Case {
        const char* what;
        // The plain and the framed maker stand side by side, so the picture inside the frame can
        // be held to the same cut as the bare icon.
        std::function<GameSprite*()> plain, framed;
        Size frame;
    };
    const Case cases[] = {
        {"unit", [] { return GameUtils::createUnitXQBListThum(kUnit); },
         [] { return GameUtils::createUnitXQBListThumWithFrame(kUnit); }, {140, 60}},
        {"summoner", [this] { return GameUtils::createSummonerListThum(image.get()); },
         [this] { return GameUtils::createSummonerListThumWithFrame(image.get()); }, {150, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSprite* icon = c.plain();
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->getScale(), 0.8f);
        EXPECT_EQ(icon->getTextureRect(), Rect(10, 28, 113, 48));
        GameSprite* frame = c.framed();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getContentSize(), c.frame) << "the frame of the row's element";
        ASSERT_EQ(frame->getChildrenCount(), 1u);
        // The children are kept as a general node type, so the cast is needed to read a texture
        // rectangle and also proves that the child is a sprite.
        auto* inside = dynamic_cast<GameSprite*>(frame->getChildren().at(0));
        ASSERT_NE(inside, nullptr);
        EXPECT_EQ(inside->getTextureRect(), Rect(10, 28, 113, 48));
        const Vec2 at = frame->getPositionUI();
        // The icon's place depends on the frame's height: 4 to the right of the frame's position,
        // and the height less 4 off its y. The 60 high frame gives y - 56 and the 70 high one y -
        // 66, so a fixed offset could not pass both cases.
        EXPECT_EQ(inside->getPositionUI(), Vec2(at.x + 4, at.y - c.frame.height + 4));
    }
}

// A frame missing from the sheets would come as an empty sprite of no size,
// and the combo rows stacked by its height would overlap.
TEST_F(GameUtilsSprites, AListIconWhoseElementHasNoFramePictureStandsAlone) {
    // Only the frames numbered 3 and 5 were loaded in SetUp. Changing the row already in the list
    // sends the lookup to a picture that does not exist.
    UnitMstList::shared()->getObject(kUnit)->setElement(4);
    GameSprite* icon = GameUtils::createUnitXQBListThumWithFrame(kUnit);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTextureRect(), Rect(10, 28, 113, 48)) << "the cut icon itself";
    EXPECT_EQ(icon->getChildrenCount(), 0u);
    // At the plain icon's scale of 0.8 a 48 high cut stands 38.4 high, well over the bound, while
    // an empty sprite would give 0.
    EXPECT_GT(icon->getContentSize().height * icon->getScaleY(), 30.0f);
}

TEST_F(GameUtilsSprites, ItemThumbnailsShowTheIconOfTheirTableCutFromTheTopLeft) {
    // The three tables get different item ids but the same icon id, so each getter has to search
    // its own table and still end at the same 120 x 110 picture.
    auto* item = new ItemMst();
    item->setItemID(20001);
    item->setIconID(kIcon);
    ItemMstList::shared()->addObject(20001, item);
    auto* important = new ImportantItemMst();
    important->setItemID(30001);
    important->setIconID(kIcon);
    ImportantItemMstList::shared()->addObject(30001, important);
    auto* material = new ElementItemMst();
    material->setItemID(40001);
    material->setIconID(kIcon);
    ElementItemMstList::shared()->addObject(40001, material);
    // This item is found and only its icon is missing, which is a different way to fail from an
    // unknown item id.
    auto* orphan = new ItemMst();
    orphan->setItemID(20002);
    orphan->setIconID(kIconWithoutRow);
    ItemMstList::shared()->addObject(20002, orphan);
    struct Case {
        const char* what;
        GameSprite* sprite;
    };
    // The sprites are made while this array is filled, so all the item rows must already be in
    // their lists.
    const Case cases[] = {
        {"item", GameUtils::getItemThumbnail(20001)},
        {"important", GameUtils::getImportantItemThumbnail(30001)},
        {"material", GameUtils::getMaterialItemThumbnail(40001)},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.sprite, nullptr) << c.what;
        EXPECT_EQ(c.sprite->getTextureRect(), Rect(0, 0, 98, 98)) << c.what;
        EXPECT_EQ(c.sprite->getAnchorPoint(), Vec2(0, 1)) << c.what;
        // The texture keeps its full width of 120 while the rectangle shows 98 of it, so the
        // thumbnail is a cut of the picture and not a resized copy.
        EXPECT_EQ(c.sprite->getTexture()->getPixelsWide(), 120) << c.what;
    }
    EXPECT_EQ(GameUtils::getItemThumbnail(30001), nullptr) << "a key item's id is no item of the item table";
    EXPECT_EQ(GameUtils::getItemThumbnail(20002), nullptr) << "its icon has no row";
}

}  // namespace
