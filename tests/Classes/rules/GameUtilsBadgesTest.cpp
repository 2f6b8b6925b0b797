// The small pieces over thumbnails and layout slots: count badges made once
// per shown text and cleared by key, the flashing signs, the favourite
// check and star batch, the equipped-sphere icons cut from their sheet, and
// the count and status numbers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/BitmapFontFixture.h"
#include "../ui/ControlsFixture.h"
#include "lib/cri/FileManager.h"
#include "master/ItemMst.h"
#include "nodes/SpriteBatchNode.h"
#include "player/UserSphereInfo.h"
#include "player/UserUnitEquipInfo.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {

constexpr int kLayer = 14;

// Stands in for a screen that owns cached nodes. Both lists are handed out by address, so a test
// can read from the members what the tested code has put in.
class Owner : public UICacheOwner {
public:
    RefVector<Node>* getAnimeStopList() override { return &stopList; }
    RefVector<Node>* getAnimeFlashList() override { return &flashList; }
    RefVector<Node> stopList, flashList;
};

class GameUtilsBadges : public controlstest::ControlsFixture {
protected:
    // Packs the few images and fonts the tests draw with into one archive and binds it. Frame and
    // image sizes matter where a test reads a position or a texture rectangle back.
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base returns from the base's function alone, so without this line the rest
        // would run on a fixture that was not set up.
        if (IsSkipped()) return;
        openLayers();
        addFrames({{"countbadge.png", 30, 30},
                   {"txt_new.png", 40, 16},
                   {"c_label_green22_evo_possible.png", 60, 22},
                   {"check_mark.png", 20, 20}});
        const std::string page = uitest::digitsPagePNG();
        std::vector<critest::Entry> files;
        for (const char* font : {"font/badge_num18_font", "font/badge_num18_font_sort", "font/common_num24_font",
                                 "font/num32_n_font", "font/other_font"}) {
            // A bitmap font needs its description and its page. All five fonts share the same
            // digits, as the tests tell them apart by file name.
            files.push_back({std::string(font) + ".fnt", uitest::digitsFnt(), "", ""});
            files.push_back({std::string(font) + ".png", page, "", ""});
        }
        // 320 by 320 makes ten cells of 32 in each direction, which the cell checks below rely on.
        files.push_back({"sphere_icon.png", tv2test::solidPNG(320, 320, tv2test::colors::kWhite), "", ""});
        files.push_back(
            {"image/ui/common/star_favorite.png", tv2test::solidPNG(24, 24, tv2test::colors::kWhite), "", ""});
        files.push_back({"image/ui/profile/plate.png", tv2test::solidPNG(50, 40, tv2test::colors::kWhite), "", ""});
        // A fatal failure inside pack would merely leave pack; the macro stops SetUp too, before
        // an archive that was not written is bound.
        ASSERT_NO_FATAL_FAILURE(world.pack("badges.cpk", files));
        FileManager::shared()->bindCpkAndWait("badges.cpk");
    }
    void TearDown() override {
        // The owner and the units hold engine objects, so they are let go before the base takes
        // its world down. The reference "scene" must not be used after this.
        held.reset();
        units.clear();
        controlstest::ControlsFixture::TearDown();
    }

    BitmapLabelEx* label(const std::string& name, const std::string& key) const {
        return scene.getUICacheList()->getBitmapLabelEx(name, key);
    }
    // A badge counts as shown when both its sprite and its number are visible. A pair that was not
    // made is reported as a failure, so that a test expecting a hidden badge cannot pass just
    // because there is none.
    bool badgeShown(const std::string& key) const {
        GameSprite* s = scene.getCacheSprite(GameUtils::COUNT_BADGE, key);
        BitmapLabelEx* l = label(GameUtils::COUNT_BADGE, key);
        EXPECT_TRUE(s && l) << "no badge pair under " << key;
        return s && l && s->isVisible() && l->isVisible();
    }
    // The vector keeps the unit alive until TearDown, so tests may use the raw pointer freely.
    UserUnitInfo* unit(const std::string& userUnitId, int sphereSlots) {
        RefPtr<UserUnitInfo> u = adoptRef(new UserUnitInfo());
        u->setUserUnitID(userUnitId);
        u->setSphereCnt(sphereSlots);
        units.push_back(u);
        return u.get();
    }
    // Sets up both links of the chain from a worn sphere to its picture: the player's "us1" leads
    // to sphere 301, and the master row of 301 leads to icon 23.
    static void sphere(const std::string& userSphereId, int sphereId, int icon) {
        auto* row = new SphereItemMst();
        row->setItemID(sphereId);
        row->setIconID(icon);
        SphereItemMstList::shared()->storeRecord(row);
        auto* owned = new UserSphereInfo();
        owned->setUserSphereId(userSphereId);
        owned->setSphereId(sphereId);
        UserSphereInfoList::shared()->addObject(userSphereId, owned);
    }
    // The text lists user sphere ids by slot, separated by a comma. "0" marks an empty slot, so
    // "0,us2" wears a sphere in the second slot alone.
    static void wear(const std::string& userUnitId, const std::string& spheres) {
        auto* equip = new UserUnitEquipInfo();
        equip->setFunctionType(1);
        equip->setUserUnitID(userUnitId);
        equip->setEquipInfo(spheres);
        UserUnitEquipInfoList::shared()->addObjectInfo(equip);
    }

    std::vector<RefPtr<UserUnitInfo>> units;
    // Must be declared before "scene": members are initialised in the order of declaration, and
    // the reference is bound to the object this pointer owns.
    std::unique_ptr<Owner> held = std::make_unique<Owner>();
    Owner& scene = *held;
};

TEST_F(GameUtilsBadges, EachCountKeepsItsOwnBadgePair) {
    // This form takes no name and files the pair under COUNT_BADGE, with the shown text as key.
    // Two different counts are therefore two badges, and drawing 7 does not move 5.
    GameUtils::drawCountBadge(&scene, kLayer, 5, 100, 200, 5);
    GameUtils::drawCountBadge(&scene, kLayer, 5, 300, 400, 7);
    ASSERT_TRUE(badgeShown("5"));
    ASSERT_TRUE(badgeShown("7"));
    EXPECT_EQ(scene.getCacheSprite(GameUtils::COUNT_BADGE, "5")->getPositionUI(), Vec2(100, 200));
    EXPECT_EQ(scene.getCacheSprite(GameUtils::COUNT_BADGE, "7")->getPositionUI(), Vec2(300, 400));
    EXPECT_EQ(label(GameUtils::COUNT_BADGE, "7")->getString(), "7");
    EXPECT_EQ(label(GameUtils::COUNT_BADGE, "7")->getFontFile(), "font/badge_num18_font.fnt");
    EXPECT_EQ(label(GameUtils::COUNT_BADGE, "7")->getLocalZOrder(), 6) << "the number over its badge";

    // Drawn again, the cached pair only moves.
    GameSprite* seven = scene.getCacheSprite(GameUtils::COUNT_BADGE, "7");
    GameUtils::drawCountBadge(&scene, kLayer, 5, 50, 60, 7);
    EXPECT_EQ(scene.getCacheSprite(GameUtils::COUNT_BADGE, "7"), seven);
    EXPECT_EQ(seven->getPositionUI(), Vec2(50, 60));
}

TEST_F(GameUtilsBadges, ACountAbove99ShowsTheCappedTextInTheSortFont) {
    // The key is the text shown and not the count, so 150 is found under "99+" and nothing exists
    // under "150". 99 is the last count to show its own number in the normal font.
    GameUtils::drawCountBadge(&scene, "mail", kLayer, 5, 10, 10, 150);
    BitmapLabelEx* capped = label("mail", "99+");
    ASSERT_NE(capped, nullptr);
    EXPECT_EQ(capped->getString(), "99+");
    EXPECT_EQ(capped->getFontFile(), "font/badge_num18_font_sort.fnt");
    EXPECT_EQ(label("mail", "150"), nullptr);
    GameUtils::drawCountBadge(&scene, "mail", kLayer, 5, 10, 10, 99);
    EXPECT_EQ(label("mail", "99")->getFontFile(), "font/badge_num18_font.fnt");
}

TEST_F(GameUtilsBadges, ClearingHidesTheKeysUpToNAndFrom100OnTheCappedOne) {
    // Each row names the number passed to the clearing call and the state expected of the four
    // badges drawn before it. 99 is the last value that spares the capped badge, 100 the first
    // that hides it.
    const struct {
        int n;
        std::vector<const char*> hidden, shown;
    } cases[] = {
        {3, {"1", "3"}, {"5", "99+"}},
        {99, {"1", "3", "5"}, {"99+"}},
        {100, {"1", "3", "5", "99+"}, {}},
        {120, {"1", "3", "5", "99+"}, {}},
    };
    for (const auto& c : cases) {
        // Drawing again makes the badges hidden by the previous row visible, so each row starts
        // with all four shown. 150 stands for the capped one.
        for (int count : {1, 3, 5, 150}) GameUtils::drawCountBadge(&scene, kLayer, 5, 0, 0, count);
        GameUtils::clearCountBadge(&scene, c.n);  // the keys "2" and "4" are missing
        for (const char* key : c.hidden) EXPECT_FALSE(badgeShown(key)) << key << " after clearing " << c.n;
        for (const char* key : c.shown) EXPECT_TRUE(badgeShown(key)) << key << " after clearing " << c.n;
    }
}

TEST_F(GameUtilsBadges, SignsFlashCentredOverTheThumbnail) {
    // The sign is centred over the width and set 7 below the given y: 100 + 80 / 2 = 140 and 200 +
    // 7 = 207. For the second one it is 100 + 60 / 2 = 130 and 307.
    GameSprite* sign = GameUtils::setNewIcon(&scene, "row", kLayer, 3, 100, 200, 80);
    GameSprite* evo = GameUtils::setReadyEvoIcon(&scene, "row", kLayer, 3, 100, 300, 60);
    ASSERT_TRUE(sign && evo);
    EXPECT_EQ(sign->getPositionUI(), Vec2(140, 207));
    EXPECT_EQ(evo->getPositionUI(), Vec2(130, 307));
    for (GameSprite* s : {sign, evo}) {
        EXPECT_EQ(s->getParent(), layer(kLayer));
        EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_GT(s->getNumberOfRunningActions(), 0u) << "flashing from the start";
        EXPECT_TRUE(scene.flashList.contains(s));
    }
    EXPECT_EQ(scene.getCacheSprite("row", "newIcon"), sign);
    // A second call finds the sign in the cache and just moves it to 0 + 10 / 2 = 5 and 0 + 7.
    EXPECT_EQ(GameUtils::setNewIcon(&scene, "row", kLayer, 3, 0, 0, 10), sign);
    EXPECT_EQ(sign->getPositionUI(), Vec2(5, 7));
    EXPECT_EQ(scene.flashList.size(), 2u) << "a cached sign is not listed again";
}

TEST_F(GameUtilsBadges, TheFavouriteCheckAndTheStarBatch) {
    // This form takes the mark itself as a bool; the calls below pass a unit and read its
    // favourite mark instead.
    GameUtils::setFavIcon(&scene, "row", 0, 0, true, 30, 40);
    GameSprite* check = scene.getCacheSprite("row", "favIcon");
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isVisible());
    EXPECT_EQ(check->getPositionUI(), Vec2(30, 40));
    EXPECT_EQ(check->getParent(), nullptr) << "only the cache holds it";
    UserUnitInfo* plain = unit("u1", 1);
    // The unit is no favourite yet. The cached check is hidden but still moved, so its position is
    // right once the mark is set.
    GameUtils::setFavIcon(&scene, "row", 0, 0, plain, 50, 60);
    EXPECT_FALSE(check->isVisible());
    EXPECT_EQ(check->getPositionUI(), Vec2(50, 60));
    plain->setFavorite(1);
    GameUtils::setFavIcon(&scene, "row", 7, 9, plain, 50, 60);
    EXPECT_TRUE(check->isVisible());
    // The cast makes the null a unit pointer and so selects that form. The call must leave
    // position and visibility untouched.
    GameUtils::setFavIcon(&scene, "row", 0, 0, static_cast<UserUnitInfo*>(nullptr), 1, 1);
    EXPECT_EQ(check->getPositionUI(), Vec2(50, 60)) << "nothing for no unit";

    SpriteBatchNode* stars = GameUtils::getFavUnitIconNode(&scene, kLayer, 4);
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getCapacity(), 29u);
    EXPECT_EQ(stars->getParent(), layer(kLayer));
    EXPECT_EQ(stars->getLocalZOrder(), 4);
    // Layer and order of a later call are not used for a new batch: the first one made is
    // returned.
    EXPECT_EQ(GameUtils::getFavUnitIconNode(&scene, kLayer + 1, 8), stars) << "made once";
}

TEST_F(GameUtilsBadges, SphereIconsAreCellsOfTheSheet) {
    // Ten icons to a row: 23 lies in column 3 of row 2, so its cell starts at 3 * 32 = 96 and 2 *
    // 32 = 64. Icons 9 and 10 test the step to the next row.
    const struct {
        int icon;
        Rect cell;
    } cells[] = {{0, Rect(0, 0, 32, 32)}, {9, Rect(288, 0, 32, 32)}, {10, Rect(0, 32, 32, 32)},
                 {23, Rect(96, 64, 32, 32)}};
    for (const auto& c : cells) EXPECT_EQ(GameUtils::getSphereIconRect(c.icon), c.cell) << c.icon;
    GameSprite* icon = GameUtils::getSphereIconImage(&scene, "row", "a", kLayer, 23, 6);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTextureRect(), Rect(96, 64, 32, 32));
    EXPECT_EQ(icon->getAnchorPoint(), Vec2(0, 1));
    // The icons hang on a batch of their own, cached under "sphereIcon" with an empty key, while
    // each sprite is cached under the caller's name and key.
    SpriteBatchNode* batch = scene.getCacheBatchNode("sphereIcon", "");
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(icon->getParent(), batch);
    EXPECT_EQ(batch->getCapacity(), 1u);
    EXPECT_EQ(batch->getParent(), layer(kLayer));
    EXPECT_EQ(scene.getCacheSprite("row", "a"), icon);
}

TEST_F(GameUtilsBadges, AUnitsWornSpheresTakeTheOuterPositionFirst) {
    sphere("us1", 301, 23);
    sphere("us2", 302, 5);
    const float x = 100, y = 200, width = 90, height = 90;
    // Measured from the right edge of the thumbnail: outer is 100 + 90 - 34 = 156, inner is 125,
    // and both lie at 200 - 3 = 197.
    const Vec2 outer(x + width - 34, y - 3), inner(x + width - 65, y - 3);
    // Icon A is the outer one and takes the first sphere actually worn. With "0,us2" that is us2
    // with icon 5, even on a unit with one slot. A second slot makes sprite B as well, which then
    // carries cell 0.
    const struct {
        const char* spheres;
        int slots;
        int iconA, iconB;  // -1: no icon B made
    } cases[] = {
        {"us1,us2", 2, 23, 5},
        {"0,us2", 2, 5, 0},  // only the second slot worn
        {"us1,us2", 1, 23, -1},
        {"0,us2", 1, 5, -1},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Every case gets its own unit and cache name, otherwise it would find the sprites of the
        // case before, and a missing B could not be seen.
        const std::string id = "u" + std::to_string(++n), name = "row" + std::to_string(n);
        wear(id, c.spheres);
        GameUtils::setEquipSphereIcon(&scene, name, kLayer, unit(id, c.slots), 1, x, y, width, height, 2);
        GameSprite* a = scene.getCacheSprite(name, "equipSphereA");
        ASSERT_NE(a, nullptr) << c.spheres;
        EXPECT_TRUE(a->isVisible());
        EXPECT_EQ(a->getTextureRect(), GameUtils::getSphereIconRect(c.iconA)) << c.spheres;
        EXPECT_EQ(a->getPositionUI(), outer) << c.spheres;
        GameSprite* b = scene.getCacheSprite(name, "equipSphereB");
        if (c.iconB < 0) {
            EXPECT_EQ(b, nullptr) << c.spheres << " with " << c.slots << " slot";
            // There is no sprite B to look at for a unit with one slot, so the checks below must
            // not run.
            continue;
        }
        ASSERT_NE(b, nullptr) << c.spheres;
        EXPECT_EQ(b->getTextureRect(), GameUtils::getSphereIconRect(c.iconB)) << c.spheres;
        EXPECT_EQ(b->getPositionUI(), inner) << c.spheres;
    }
    // A changed sphere cuts the new cell on the cached sprite.
    GameSprite* a = scene.getCacheSprite("row1", "equipSphereA");
    // The first slot of "u1" changes from us1 to us2, so icon A has to go from 23 to 5 on the same
    // sprite.
    UserUnitEquipInfoList::shared()->getObjectWithUserUnitID("u1")->changeEquipID("us2", 0);
    GameUtils::setEquipSphereIcon(&scene, "row1", kLayer, units.front().get(), 1, x, y, width, height, 2);
    EXPECT_EQ(scene.getCacheSprite("row1", "equipSphereA"), a);
    EXPECT_EQ(a->getTextureRect(), GameUtils::getSphereIconRect(5));
    // The number of the icon now shown is kept as text in the cache, under the sprite's key with
    // "_type" added.
    EXPECT_EQ(scene.getUICacheList()->getString("row1", "equipSphereA_type"), "5");
}

TEST_F(GameUtilsBadges, CountLabelsStopAt999) {
    // The plus appears only if it is asked for and the count was really cut: 999 with plus is
    // still "X999", and 1000 is the first to give "X999+".
    const struct {
        int count;
        bool plus;
        const char* text;
    } cases[] = {{1500, false, "X999"}, {1500, true, "X999+"}, {1000, true, "X999+"}, {999, true, "X999"},
                 {12, true, "X12"},     {0, false, "X0"}};
    for (const auto& c : cases) {
        BitmapLabelEx* l = GameUtils::getItemCntLabel(kLayer, 2, c.count, c.plus);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getString(), c.text) << c.count << (c.plus ? " with plus" : "");
        EXPECT_EQ(l->getFontFile(), "font/common_num24_font.fnt");
        EXPECT_EQ(l->getParent(), layer(kLayer));
    }
    EXPECT_EQ(GameUtils::getItemCntLabel(kLayer, 2, 1500)->getString(), "X999");

    // The label is anchored at its right edge and ends 5 before that of the thumbnail: 100 + 80 -
    // 5 = 175. This form adds the plus to a cut count by itself, as 4000 shows.
    BitmapLabelEx* drawn =
        GameUtils::drawItemCntLabel(kLayer, 3, 12, 100, 200, 80, "font/other_font.fnt", "font/other_font.png");
    EXPECT_EQ(drawn->getString(), "X12");
    EXPECT_EQ(drawn->getFontFile(), "font/other_font.fnt");
    EXPECT_EQ(drawn->getAnchorPoint(), Vec2(1, 1));
    EXPECT_EQ(drawn->getPositionUI(), Vec2(175, 200));
    EXPECT_EQ(GameUtils::drawItemCntLabel(kLayer, 3, 4000, 0, 0, 10, "font/other_font.fnt", "font/other_font.png")
                  ->getString(),
              "X999+");
}

TEST_F(GameUtilsBadges, StatusNumbersImagesAndPlatesAtALayoutSlot) {
    // The slot's corner (100, 200) and width 80 are the base of all positions below.
    RefPtr<LayoutCache> slot = adoptRef(new LayoutCache(Rect(100, 200, 80, 30), 1));
    BitmapLabelEx* right = GameUtils::setBitNumV3(slot.get(), kLayer, 42, 5.5f, 3, true);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getString(), "42");
    EXPECT_EQ(right->getFontFile(), "font/num32_n_font.fnt");
    EXPECT_EQ(right->getAnchorPoint(), Vec2(1, 1));
    EXPECT_EQ(right->getPositionUI(), Vec2(185, 205)) << "dx + width truncated";
    EXPECT_FLOAT_EQ(right->getScaleX(), 0.8f);
    // Aligned left, the offset keeps its fraction: 100 + 5.5 = 105.5. Aligned right, 5.5 + 80 =
    // 85.5 was cut to 85 before the slot's 100 was added.
    BitmapLabelEx* left = GameUtils::setBitNumV3(slot.get(), kLayer, -7, 5.5f, 3, false);
    EXPECT_EQ(left->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(left->getPositionUI(), Vec2(105.5f, 205));
    EXPECT_EQ(GameUtils::setBitNumV3(nullptr, kLayer, 1, 0, 0, true), nullptr);

    BitmapLabelEx* status = GameUtils::getStatusBitmapLabelEx(kLayer, 1, "1234", 9);
    EXPECT_EQ(status->getString(), "1234");
    EXPECT_EQ(status->getFontFile(), "font/num32_n_font.fnt");
    EXPECT_EQ(status->getAnchorPoint(), Vec2(0, 1));

    // The path is given without the ending; the packed file has ".png". The sprite takes the
    // image's size of 50 by 40 and not the slot's 80 by 30, and the offsets add to the slot's
    // corner.
    GameSprite* image = GameUtils::setImage(slot.get(), kLayer, "image/ui/profile/plate", 10, 20, 7);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getParent(), layer(kLayer));
    EXPECT_EQ(image->getLocalZOrder(), 7);
    EXPECT_EQ(image->getPositionUI(), Vec2(110, 220));
    EXPECT_EQ(image->getContentSize(), Size(50, 40));
    EXPECT_EQ(GameUtils::setImage(nullptr, kLayer, "image/ui/profile/plate", 0, 0, 0), nullptr);

    RefPtr<SpriteBatchNode> batch =
        SpriteBatchNode::createWithTexture(tv2test::RenderTestFixture::solidTexture(64, 64, tv2test::colors::kWhite));
    // The rectangle selects a part of the batch's texture and the last two numbers shift the plate
    // from the slot's corner: 100 - 4 = 96 and 200 + 6 = 206.
    GameSprite* plate = GameUtils::setProfileLabel(slot.get(), batch.get(), Rect(8, 16, 24, 12), -4, 6);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getParent(), batch.get());
    EXPECT_EQ(plate->getTextureRect(), Rect(8, 16, 24, 12));
    EXPECT_EQ(plate->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(plate->getPositionUI(), Vec2(96, 206));
    // Without a batch or without a slot there is nothing to attach to or to measure from, and the
    // result is null.
    EXPECT_EQ(GameUtils::setProfileLabel(slot.get(), nullptr, Rect(0, 0, 1, 1), 0, 0), nullptr);
    EXPECT_EQ(GameUtils::setProfileLabel(nullptr, batch.get(), Rect(0, 0, 1, 1), 0, 0), nullptr);
}

}  // namespace
