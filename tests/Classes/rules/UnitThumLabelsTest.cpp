// The labels over list thumbnails: which label the sort state shows, the
// level's look fixed when a row is first drawn, the level shrunk to the
// thumbnail's width, the arms list's shared number batches, and where the
// badges go on a second call.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "nodes/SpriteBatchNode.h"
#include "player/UserArmsInfo.h"
#include "player/UserUnitInfo.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitUtils.h"
#include "texture/SpriteFrameCache.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {

// Every node the tests draw goes on this one layer number.
constexpr int kLayer = 14;
constexpr int kUnit = 500;
constexpr int kMaxLv = 120;
constexpr int kArms = 700;
constexpr int kArmsCost = 37;
// Both level images are this wide and each digit advances by kDigitAdvance, so a three-digit level
// is naturally 30 + 3 * 9 = 57 wide. The centring and shrinking expectations below are worked from
// these two values.
constexpr float kLvImageWidth = 30;
constexpr float kDigitAdvance = 9;

// A bare owner is enough: the rule functions keep each row's nodes in its cache under a row key
// and a node name, and the tests read them back from there.
class Owner : public UICacheOwner {};

// Digits 0 to 9, each kDigitAdvance apart.
std::string digitsTable() {
    std::string t = "info face=\"d\" size=10\ncommon lineHeight=12 base=10 scaleW=128 scaleH=16 pages=1\n"
                    "page id=0 file=\"d.png\"\nchars count=10\n";
    // The character id is the ASCII code, 48 for '0'. Glyphs start every 9 pixels and are 7 wide,
    // so the last one ends at 88, inside the 128-wide page.
    for (int i = 0; i < 10; ++i) {
        t += "char id=" + std::to_string(48 + i) + " x=" + std::to_string(9 * i) +
             " y=0 width=7 height=10 xoffset=0 yoffset=0 xadvance=" + std::to_string(int(kDigitAdvance)) +
             " page=0 chnl=15 letter=\"" + std::string(1, static_cast<char>('0' + i)) + "\"\n";
    }
    return t;
}

class UnitThumLabelsTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // The base set-up can skip the test. GTest still runs the rest of this function after
        // that, so it has to return before it touches layers or textures.
        if (IsSkipped()) return;
        openLayers();
        // The frames carry the sizes that the position checks rely on, such as 30 for the level
        // images. They must be registered before a row is drawn, because showsFrame also looks
        // them up by name.
        addFrames({{"txt_lv.png", kLvImageWidth, 16},
                   {"txt_lv_orange.png", kLvImageWidth, 16},
                   {"raritystar_on.png", 14, 14},
                   {"txt_leader.png", 40, 16},
                   {"txt_friend.png", 40, 16},
                   {"c_label_blue20_follow.png", 40, 16},
                   {"c_label_yellow20_follower.png", 40, 16},
                   {"c_label_blue_guest.png", 50, 20},
                   {"txt_party.png", 40, 16}});
        const std::string page = tv2test::solidPNG(128, 16, tv2test::colors::kWhite);
        std::vector<critest::Entry> fonts;
        // Three tables but four pictures: the orange digits get only a picture, so a label that
        // uses them needs its metrics from one of these tables.
        for (const char* name : {"common_num20_font", "common_num22_font", "common_num32_font"})
            fonts.push_back({std::string("font/") + name + ".fnt", digitsTable(), "", ""});
        for (const char* name : {"common_num20_font", "common_num20_font_orange", "common_num22_font",
                                 "common_num32_font"})
            fonts.push_back({std::string("font/") + name + ".png", page, "", ""});
        ASSERT_NO_FATAL_FAILURE(world.pack("font.cpk", fonts));
        FileManager::shared()->bindCpkAndWait("font.cpk");
        // Rarity 3 is what makes the stars case look for rare0 to rare2, and the max level of 120
        // decides between the plain and the orange level look.
        auto* row = new UnitMst();
        row->setUnitID(kUnit);
        row->setMaxLv(kMaxLv);
        row->setRare(3);
        UnitMstList::shared()->addObject(row);
        // The cost of 37 is the number a summoner shows in sort state 9. The arms share the unit's
        // max level.
        auto* arms = new ArmsMst();
        arms->setArmsID(kArms);
        arms->setMaxLv(kMaxLv);
        arms->setCost(kArmsCost);
        ArmsMstList::shared()->addObject(kArms, arms);
    }
    // The units and the owner with its cached nodes are released before the base fixture takes
    // down what they were built on. After the reset the scene reference dangles, so nothing may
    // use it from here on.
    void TearDown() override {
        units.clear();
        held.reset();
        controlstest::ControlsFixture::TearDown();
    }
    // The returned pointer is borrowed: the reference taken over by adoptRef is kept in units
    // until TearDown. An id such as "-1" together with an arms id makes the record a summoner.
    UserUnitInfo* unit(int level, const std::string& userUnitId = "u1", int unitId = kUnit) {
        RefPtr<UserUnitInfo> u = adoptRef(new UserUnitInfo());
        u->setUserUnitID(userUnitId);
        u->setUnitID(unitId);
        u->setUnitLv(level);
        units.push_back(u);
        return u.get();
    }
    BitmapLabelEx* number(const std::string& key, const std::string& name) const {
        return scene.getUICacheList()->getBitmapLabelEx(key, name);
    }
    // Looks for a sprite first and then for a number label under the same name. A node that was
    // never created counts as hidden, so a test need not know whether a state hid a label or never
    // made it.
    bool shown(const std::string& key, const std::string& name) const {
        if (GameSprite* s = scene.getCacheSprite(key, name)) return s->isVisible();
        BitmapLabelEx* label = number(key, name);
        return label && label->isVisible();
    }
    // Compares against the cached frame of that name, so the name has to be one that SetUp
    // registered.
    static bool showsFrame(GameSprite* sprite, const char* frame) {
        return sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    }

    std::vector<RefPtr<UserUnitInfo>> units;
    // Must stay declared before scene: members are initialised in declaration order, and scene
    // binds to the object held points to.
    std::unique_ptr<Owner> held = std::make_unique<Owner>();
    Owner& scene = *held;
};

// All the states are drawn one after another under one key. Each case therefore also proves that
// the labels left by the states before it are hidden again.
TEST_F(UnitThumLabelsTest, TheSortStateShowsOnlyItsOwnLabelOnTheSameRow) {
    UserUnitInfo* u = unit(42);
    const std::vector<std::string> numbers = {"hp_num", "atk_num", "def_num", "mdef_num", "cost_frame"};
    // The expected stat values are read from the record itself, so the test checks which stat a
    // state picks, not how the stat is computed. An empty number means that none of the five
    // number labels may show, which for this ordinary unit includes state 9.
    const struct {
        int state;
        bool level, stars;
        std::string number;
        int value;
    } cases[] = {
        {0, true, false, "", 0},
        {4, false, false, "hp_num", u->getTotalHp()},
        {2, false, true, "", 0},
        {5, false, false, "atk_num", u->getTotalAtk()},
        {3, true, false, "", 0},
        {6, false, false, "def_num", u->getTotalDef()},
        {7, false, false, "mdef_num", u->getTotalMDef()},
        {9, false, false, "", 0},
        {11, false, false, "", 0},
    };
    for (const auto& c : cases) {
        UnitUtils::setParamIcon(&scene, "row", kLayer, u, c.state, 20, 30, 100, 100);
        EXPECT_EQ(shown("row", "lv_label"), c.level) << c.state;
        EXPECT_EQ(shown("row", "lv_num"), c.level) << c.state;
        for (int s = 0; s < 3; ++s) EXPECT_EQ(shown("row", "rare" + std::to_string(s)), c.stars) << c.state;
        for (const std::string& n : numbers) EXPECT_EQ(shown("row", n), n == c.number) << c.state << " " << n;
        if (!c.number.empty()) {
            BitmapLabelEx* label = number("row", c.number);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), std::to_string(c.value)) << c.state;
            EXPECT_EQ(label->getFontFile(), "font/common_num22_font.fnt");
            // The row stands at (20, 30) and measures 100 by 100, so the middle of its foot is (20
            // + 50, 30 + 100).
            EXPECT_EQ(label->getPositionUI(), Vec2(70, 130)) << "the middle of the foot";
        }
    }
}

// The record's unit id is an arms id here, and the cost comes from that arms row. The ordinary
// unit in the test above shows no number in the same state.
TEST_F(UnitThumLabelsTest, ASummonerShowsItsArmsCostForStateNine) {
    UserUnitInfo* summoner = unit(10, "-1", kArms);
    ASSERT_TRUE(summoner->isSummoner());
    UnitUtils::setParamIcon(&scene, "hero", kLayer, summoner, 9, 0, 0, 100, 100);
    ASSERT_TRUE(shown("hero", "cost_frame"));
    EXPECT_EQ(number("hero", "cost_frame")->getString(), std::to_string(kArmsCost));
    EXPECT_FALSE(shown("hero", "lv_label"));
}

TEST_F(UnitThumLabelsTest, TheMaxLevelLookIsTheOneOfTheRowsFirstDrawing) {
    UserUnitInfo* atMax = unit(kMaxLv, "u1");
    UserUnitInfo* below = unit(kMaxLv - 1, "u2");
    UnitUtils::setParamIcon(&scene, "max", kLayer, atMax, 0, 0, 0, 100, 100);
    UnitUtils::setParamIcon(&scene, "below", kLayer, below, 0, 0, 150, 100, 100);
    // Raising the level between two drawings under one key separates the two effects: the text
    // follows to 120, while the image and the digit picture stay the plain ones chosen at level
    // 119.
    below->setUnitLv(kMaxLv);
    UnitUtils::setParamIcon(&scene, "below", kLayer, below, 0, 0, 150, 100, 100);
    Texture2D* orange = CommonUtils::getTextureForResourceCpk("font/common_num20_font_orange.png");
    Texture2D* plain = CommonUtils::getTextureForResourceCpk("font/common_num20_font.png");
    // Both pictures hold the same white pixels, so the looks are told apart by texture object. If
    // the two were one object, the checks below would prove nothing.
    ASSERT_NE(orange, plain);
    const struct {
        std::string key;
        const char* frame;
        Texture2D* digits;
    } cases[] = {{"max", "txt_lv_orange.png", orange}, {"below", "txt_lv.png", plain}};
    for (const auto& c : cases) {
        GameSprite* image = scene.getCacheSprite(c.key, "lv_label");
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(showsFrame(image, c.frame)) << c.key;
        EXPECT_EQ(number(c.key, "lv_num")->getFontTexture(), c.digits) << c.key;
        EXPECT_EQ(number(c.key, "lv_num")->getString(), std::to_string(kMaxLv)) << c.key;
    }
}

TEST_F(UnitThumLabelsTest, TheLevelIsCentredAndShrunkToANarrowThumbnail) {
    const float natural = kLvImageWidth + 3 * kDigitAdvance;
    const struct {
        float w;
        // At width 100 the 57-wide level is centred at 20 + 43 / 2 = 41.5, unscaled. At 40 it
        // starts at the left edge with scale 40 / 57, about 0.70. At exactly 57 it fits without
        // shrinking, which pins the boundary.
        float left;
        float scale;
    } cases[] = {{100, 20 + (100 - natural) / 2, 1}, {40, 20, 40 / natural}, {natural, 20, 1}};
    int n = 0;
    for (const auto& c : cases) {
        // A new key for each width makes every case a first drawing, with no node left from the
        // width before.
        const std::string key = "row" + std::to_string(n++);
        UnitUtils::setLvIconNoneBatch(&scene, key, kLayer, kUnit, 100, 20, 30, c.w, 80, false, true);
        GameSprite* image = scene.getCacheSprite(key, "lv_label");
        BitmapLabelEx* digits = number(key, "lv_num");
        ASSERT_NE(image, nullptr);
        ASSERT_NE(digits, nullptr);
        // The digits begin where the scaled image ends: at width 40 the image takes about 21.05
        // and the digits about 18.95, which together fill the 40 exactly.
        const float imageWidth = image->getContentSize().width * image->getScaleX();
        EXPECT_NEAR(image->getPositionUI().x, c.left, 1e-3) << c.w;
        EXPECT_NEAR(image->getPositionUI().y, 110, 1e-3) << c.w;
        EXPECT_NEAR(image->getScaleX(), c.scale, 1e-5) << c.w;
        EXPECT_NEAR(digits->getScaleX(), c.scale, 1e-5) << c.w;
        EXPECT_NEAR(digits->getPositionUI().x, c.left + imageWidth, 1e-3) << c.w;
        EXPECT_NEAR(imageWidth + digits->getWidth() * digits->getScaleX(), std::min(c.w, natural), 1e-3) << c.w;
    }
}

TEST_F(UnitThumLabelsTest, ArmsShowTheLevelAndOnlyTheBatchesOfTheirSort) {
    RefPtr<UserArmsInfo> arms = adoptRef(new UserArmsInfo());
    arms->setArmsId(kArms);
    arms->setLv(12);
    // One texture serves all the batches, since only their visibility is checked.
    Texture2D* white = tv2test::RenderTestFixture::solidTexture(16, 16, tv2test::colors::kWhite);
    const std::vector<std::string> names = {"lv_batch", "lvmax_batch", "font_batch", "font_hp",   "font_atk",
                                            "font_def", "font_heal",   "rare_batch", "cost_batch", "qblv_batch",
                                            "sphere_batch"};
    // The batches are stored under their own name with an empty second key, not under a row key,
    // because all rows of the list share them.
    for (const std::string& name : names) scene.setCacheBatchNode(name, "", SpriteBatchNode::createWithTexture(white));
    // States 0 and 12 show the same three batches, but only state 0 draws the level. State 3 draws
    // the level with no batch visible, and state 10 shows neither.
    const struct {
        int state;
        std::vector<std::string> batches;
        bool level;
    } cases[] = {
        {0, {"lv_batch", "lvmax_batch", "font_batch"}, true},
        {3, {}, true},
        {12, {"lv_batch", "lvmax_batch", "font_batch"}, false},
        {2, {"rare_batch"}, false},
        {4, {"font_hp"}, false},
        {7, {"font_heal"}, false},
        {9, {"qblv_batch"}, false},
        {10, {}, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The row key is new for each case, so a missing lv_label means that this state made none.
        // The batches carry over, so each call also has to hide those of the state before.
        const std::string key = "arms" + std::to_string(n++);
        SummonerUnitUtils::setParamIcon(&scene, key, kLayer, arms.get(), c.state, 0, 0, 100, 100);
        for (const std::string& name : names) {
            const bool expected = std::find(c.batches.begin(), c.batches.end(), name) != c.batches.end();
            EXPECT_EQ(scene.getCacheBatchNode(name, "")->isVisible(), expected) << c.state << " " << name;
        }
        EXPECT_EQ(scene.getCacheSprite(key, "lv_label") != nullptr, c.level) << c.state;
        if (c.level) EXPECT_EQ(number(key, "lv_num")->getString(), "12");
    }
}

TEST_F(UnitThumLabelsTest, TheArmsLevelSitsAtThreeQuartersTenAboveTheFoot) {
    SummonerUnitUtils::setLvIcon(&scene, "a", "", kLayer, 7, 10, 20, 200, 100, 5);
    GameSprite* image = scene.getCacheSprite("a", "lv_label");
    BitmapLabelEx* digits = number("a", "lv_num");
    ASSERT_NE(image, nullptr);
    ASSERT_NE(digits, nullptr);
    // One digit makes 39 wide, and three quarters of that is 29.25. The image then starts at 10 +
    // (200 - 29.25) / 2 = 95.375. The foot is at 120, so ten above it is 110.
    const float total = 0.75f * (kLvImageWidth + kDigitAdvance);
    EXPECT_FLOAT_EQ(image->getScaleX(), 0.75f);
    EXPECT_EQ(image->getLocalZOrder(), 5);
    EXPECT_NEAR(image->getPositionUI().x, 10 + (200 - total) / 2, 1e-3);
    EXPECT_NEAR(image->getPositionUI().y, 110, 1e-3);
    EXPECT_NEAR(digits->getPositionUI().y, 111, 1e-3) << "one unit lower";
}

// The second call with the same key and name must return the same sprite, not a new one. For the
// first five badges it also moves that sprite.
TEST_F(UnitThumLabelsTest, BadgesMoveWithTheRowButTheGuestLabelStaysWhereItWasFirstPlaced) {
    using Draw = std::function<GameSprite*(float x, float y)>;
    const struct {
        const char* name;
        Draw draw;
        // The offset is counted from the position passed in. The party badge is asked for with 101
        // and lands 50 to the right, not 50.5.
        Vec2 offset;
    } cases[] = {
        {"leader_icon", [&](float x, float y) { return UnitUtils::setLeaderLabelIcon(&scene, "b", kLayer, x, y, false); },
         {2.5f, -4}},
        {"friend_icon", [&](float x, float y) { return UnitUtils::setLeaderLabelIcon(&scene, "b", kLayer, x, y, true); },
         {2.5f, -4}},
        {"follow_icon", [&](float x, float y) { return UnitUtils::setFollowLabelIcon(&scene, "b", kLayer, x, y); },
         {2.5f, -4}},
        {"follower_icon", [&](float x, float y) { return UnitUtils::setFollowerLabelIcon(&scene, "b", kLayer, x, y); },
         {2.5f, -4}},
        {"party_icon",
         [&](float x, float y) { return UnitUtils::setPartyIcon(&scene, "b", kLayer, x, y, 101, true); },
         {50, 7}},
    };
    for (const auto& c : cases) {
        GameSprite* first = c.draw(10, 20);
        ASSERT_NE(first, nullptr) << c.name;
        EXPECT_EQ(c.draw(300, 400), first) << c.name;
        // Checked after the second call only: the leader badge, for example, must now be at
        // (302.5, 396) and no longer near (10, 20).
        EXPECT_EQ(first->getPositionUI(), Vec2(300, 400) + c.offset) << c.name;
    }
    GameSprite* guest = UnitUtils::setGuestIcon(&scene, "g", kLayer, 10, 20, 100, 100);
    ASSERT_NE(guest, nullptr);
    const Vec2 placed = guest->getPositionUI();
    // The x is the middle of the 100-wide row, 10 + 50. The later call passes (300, 400), yet the
    // sprite keeps this place.
    EXPECT_EQ(placed, Vec2(60, 100));
    EXPECT_EQ(UnitUtils::setGuestIcon(&scene, "g", kLayer, 300, 400, 100, 100), guest);
    EXPECT_EQ(guest->getPositionUI(), placed);
}

}  // namespace
