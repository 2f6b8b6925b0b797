// The unit icon on the unit thumbnail layout: its size, the picture it
// chooses, the overlays of an ordered list (stars, level, spheres, badges)
// and the operations that change them, the two deck recipes and whether a
// slot may open the member choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../ui/BitmapFontFixture.h"
#include "../ui/ControlsFixture.h"
#include "ArmsRecords.h"
#include "base/AutoreleasePool.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/MissionDeckMst.h"
#include "master/UnitMst.h"
#include "player/ReinforcementInfo.h"
#include "player/UserInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "quest/UIPartsUnitIcon.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/CenterPlacementNode.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/UICacheOwner.h"

using namespace engine;
using Kind = UnitIconElemDispOrder::Kind;

namespace {

// The layout measures y downward from the top of the icon, while nodes measure it upward from the
// bottom. Expected positions are therefore written as kIcon minus the layout's y: unit_thum at (4,
// 4) has its top left corner at (4, 116).
constexpr float kIcon = 120;

struct Control {
    const char* name;
    float x, y, w, h;
};

// The seventeen controls of the unit thumbnail layout, relative to the icon.
const Control kControls[] = {
    {"unit_thum_frame_filter", 0, 0, 120, 120}, {"unit_thum", 4, 4, 112, 112},
    {"unit_thum_frame", 0, 0, 120, 120},        {"unit_thum_top_cap", 0, 0, 120, 20},
    {"unit_thum_leader", 0, 2, 60, 20},         {"unit_thum_friend", 0, 24, 60, 20},
    {"unit_thum_favo", 90, 0, 30, 30},          {"unit_thum_level_label", 0, 96, 120, 24},
    {"unit_thum_under_cap", 0, 90, 120, 30},    {"unit_thum_rarity_line1", 0, 70, 120, 14},
    {"unit_thum_rarity_line2", 0, 84, 120, 14}, {"unit_check_mark", 80, 80, 40, 40},
    {"unit_thum_sphere_1", 2, 40, 30, 30},      {"unit_thum_sphere_2", 2, 72, 30, 30},
    {"unit_thum_equip", 0, 40, 34, 64},         {"unit_thum_lock", 84, 4, 32, 32},
    {"unit_thum_guest", 0, 4, 120, 20},
};

// Hands the icon its layout rectangles. The list is public so that a test can remove or replace a
// control before it creates an icon, as the size test does with unit_thum_frame.
class LayoutOwner : public UICacheOwner {
public:
    LayoutCache* getCacheLayout(const std::string& name) const override { return layouts.getObject(name); }
    LayoutCacheList layouts;
};

// Every picture has a width of its own, so a sprite's width names it.
const std::vector<controlstest::Picture> kPictures = {
    {"unit_frame_free.png", 121, 121},   {"unit_frame_improper.png", 122, 122},
    {"common_chara_frame_filter.png", 123, 123}, {"chara_frame_4.png", 124, 124},
    {"chara_frame_7.png", 125, 125},     {"chara_frame_2.png", 126, 126},
    {"frame_grayout.png", 119, 119},     {"raritystar_on.png", 14, 14},
    {"c_label_red20_notpossession.png", 80, 20}, {"txt_leader.png", 50, 18},
    {"txt_friend.png", 52, 18},          {"c_label_blue20_follow.png", 54, 18},
    {"c_label_blue_guest.png", 56, 18},  {"c_label_blue20_order.png", 58, 18},
    {"lock.png", 30, 30},                {"txt_lv.png", 24, 16},
    {"txt_lv_orange.png", 26, 16},
};

// Content size ignores scaling, so a picture that has been stretched to its control still reports
// the width of its file: a 60 wide illustration drawn at 112 still counts as 60.
float widthOf(const Node* node) { return node->getContentSize().width; }

class UIPartsUnitIconTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // The base set-up can skip the test. The preparation below is then left out, and TearDown
        // looks at the same flag before it touches the pool.
        if (IsSkipped()) return;
        for (const Control& c : kControls) owner.layouts.addLayout(c.name, Rect(c.x, c.y, c.w, c.h), 0);
        addFrames(kPictures);
        UserInfo::shared()->setUserID("p1");
        // The arguments are ID, element, rarity and series. Element 4 leads to chara_frame_4.png
        // (124 wide) and element 0 to chara_frame_7.png (125 wide), which is how the thumbnail
        // test tells the two units apart.
        addUnitRow(100, 4, 5, 7);
        addUnitRow(101, 0, 3, 7);
        addUnitRow(200, 2, 4, 8);
    }
    void TearDown() override {
        // Pooled objects, such as the records made by loose(), go before the base fixture takes
        // down its own state.
        if (!IsSkipped()) AutoreleasePool::getInstance()->clear();
        controlstest::ControlsFixture::TearDown();
    }
    static UnitMst* addUnitRow(int id, int element, int rare, int series) {
        auto* row = new UnitMst();
        row->setUnitID(id);
        row->setElement(element);
        row->setRare(rare);
        row->setSeriesID(series);
        row->setMaxLv(80);
        UnitMstList::shared()->addObject(row);
        return row;
    }
    // Puts the record in the player's shared list, in contrast to loose(), whose record is known
    // just to the test that asked for it.
    static UserUnitInfo* own(const std::string& id, int unitID, int level = 1) {
        auto* u = new UserUnitInfo();
        u->setUserUnitID(id);
        u->setUnitID(unitID);
        u->setUnitLv(level);
        UserUnitInfoList::shared()->addObject(u);
        return u;
    }
    // A record the test holds (released with the pool).
    static UserUnitInfo* loose(const std::string& id, int unitID, int deckFlags = 0) {
        auto* u = new UserUnitInfo();
        // No list holds this record, so the pool is what releases it. It stays usable until
        // TearDown clears the pool.
        u->autorelease();
        u->setUserUnitID(id);
        u->setUnitID(unitID);
        u->setDeckFlags(deckFlags);
        return u;
    }
    // Creates and builds in one step. A null from the factory is passed on instead of being built,
    // so the caller's own ASSERT_NE reports the failure.
    UIPartsUnitIcon* icon(UserUnitInfo* unit, Size display = Size(0, 0)) {
        UIPartsUnitIcon* part = UIPartsUnitIcon::CreateByUserUnitInfo(&owner, unit, display, 0);
        if (part) part->BuildUI();
        return part;
    }
    // The widths of the icon's own pictures, element layer aside, by z order.
    static std::vector<Node*> pictureNodes(UIPartsUnitIcon* part) {
        std::vector<Node*> out;
        for (Node* child : part->getChildren()) {
            if (child != part->getElementLayer()) out.push_back(child);
        }
        // A stable sort keeps pictures of equal z order in the order of the child list, so the
        // expected lists of widths don't depend on how ties are broken.
        std::stable_sort(out.begin(), out.end(),
                         [](Node* a, Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
        return out;
    }
    // Turns the picture nodes into the widths that name them: {123, 60, 124} reads as the filter,
    // a 60 wide illustration and the frame of element 4, from back to front.
    static std::vector<float> pictures(UIPartsUnitIcon* part) {
        std::vector<float> out;
        for (Node* child : pictureNodes(part)) out.push_back(widthOf(child));
        return out;
    }
    // Overlay nodes carry their kind as tag. One record may yield several nodes (a level gives an
    // image and a number, seven stars give two rows), and they come back in child order, which the
    // level, star and sphere tests rely on when they index the result.
    static std::vector<Node*> elementsOf(UIPartsUnitIcon* part, int kind) {
        std::vector<Node*> out;
        for (Node* child : part->getElementLayer()->getChildren()) {
            if (child->getTag() == kind) out.push_back(child);
        }
        return out;
    }
    static std::vector<int> kinds(const UnitIconElemDispOrderList& list) {
        std::vector<int> out;
        for (const UnitIconElemDispOrder& r : list) out.push_back(r.kind);
        return out;
    }
    // What the parameters mean depends on the kind. RARITY takes the star count in p1; LEVEL takes
    // the level in p1 and the maximum in p3; SPHERE takes two item IDs in p1 and p2 and the number
    // of slots in p3.
    static UnitIconElemDispOrder rec(int kind, int p1 = 0, int p2 = 0, int p3 = 0) {
        UnitIconElemDispOrder r;
        r.kind = kind;
        r.param1 = p1;
        r.param2 = p2;
        r.param3 = p3;
        return r;
    }

    // Icons are created with the address of this member. It lives as long as the fixture, so it is
    // still there when TearDown clears the pool.
    LayoutOwner owner;
};

TEST_F(UIPartsUnitIconTest, TheThumbnailFollowsTheUnit) {
    // Just the illustration of unit 100 is packed. Unit 101 therefore shows the missing file case:
    // its picture node is still made, with width 0, and the filter and the element frame around it
    // are unaffected.
    packFiles({{GameUtils::getUnitThumImage(100, 0), 60, 60}});
    UserUnitInfo* element4 = own("u1", 100);
    UserUnitInfo* element0 = own("u2", 101);
    // A record with the empty slot flag is not the same as no record: it gets
    // unit_frame_improper.png (122), while a null unit gets unit_frame_free.png (121). In both
    // cases that frame is the sole picture.
    UserUnitInfo* blocked = loose("", 0, UserUnitInfo::kDeckEmptySlot);
    const struct {
        const char* name;
        UserUnitInfo* unit;
        std::vector<float> widths;  // the pictures by width, in z order
    } cases[] = {
        {"no unit", nullptr, {121}},
        {"blocked slot", blocked, {122}},
        {"element 4", element4, {123, 60, 124}},
        {"element 0, its illustration not in the archives", element0, {123, 0, 125}},
    };
    for (const auto& c : cases) {
        UIPartsUnitIcon* part = icon(c.unit);
        ASSERT_NE(part, nullptr) << c.name;
        EXPECT_EQ(pictures(part), c.widths) << c.name;
        EXPECT_EQ(pictureNodes(part).front()->getPosition(), Vec2(0, kIcon)) << c.name << ": at the filter";
    }
    EXPECT_EQ(icon(blocked)->getUnitMst(), nullptr) << "a placeholder has no master row";
    UIPartsUnitIcon* part = icon(element4);
    EXPECT_EQ(part->getUnitMst(), UnitMstList::shared()->getObject(100));
    Node* picture = pictureNodes(part).at(1);
    // The file is 60 wide and the control 112, so the scale must be 112 / 60, about 1.87.
    // Multiplying it back by the content width gives the drawn width.
    EXPECT_FLOAT_EQ(picture->getContentSize().width * picture->getScaleX(), 112) << "sized to unit_thum";
    EXPECT_EQ(picture->getPosition(), Vec2(4, kIcon - 4));
}

TEST_F(UIPartsUnitIconTest, ASummonerShowsItsArmsPictureSizedToTheThumbAndItsArmsFrame) {
    packFiles({{"arms_thum_900.png", 64, 64}});
    // Element 2 is set on the arms row, and chara_frame_2.png is 126 wide. Finding that width
    // below shows that the frame comes from the arms.
    tv2test::addArmsRow({900, 1, 0, 0, {}, {}, {}, {}})->setElement(2);
    auto* image = new ArmsImageMst();
    image->setArmsID(900);
    // Arms ID, sex and hair together pick the image row. The hero below carries the same three
    // values (900, 1, 2); a difference in one of them is enough to miss it, as the last check
    // shows with the hair.
    image->setSummonerSex(1);
    image->setSummonerHair(2);
    image->setImgThum("arms_thum_900.png");
    ArmsImageMstList::shared()->addObject(image);
    auto* hero = new ReinforcementInfo();
    hero->autorelease();
    hero->setUserUnitID("-1");
    // For a summoner this number is matched against the arms row 900 added above. No unit row has
    // that ID, and getUnitMst stays null although the icon has a picture.
    hero->setUnitID(900);
    hero->setSummonerSex(1);
    hero->setSummonerHair(2);
    UIPartsUnitIcon* part = icon(hero);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getUnitMst(), nullptr);
    const std::vector<float> widths = pictures(part);
    // This has to stop the test on a mismatch, because the lines after it index the third width
    // and the second picture node.
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_EQ(widths[0], 123);
    EXPECT_EQ(widths[2], 126) << "the arms' element frame";
    Node* picture = pictureNodes(part).at(1);
    EXPECT_EQ(picture->getContentSize().width * picture->getScaleX(), 112) << "sized to unit_thum";
    EXPECT_EQ(picture->getPosition(), Vec2(4, kIcon - 4));

    // The record is changed and a new icon is built from it. With no image row for hair 3 both the
    // illustration and the arms frame are left out, unlike a unit whose file is missing, which
    // keeps an empty picture and its frame.
    hero->setSummonerHair(3);
    EXPECT_EQ(pictures(icon(hero)), (std::vector<float>{123})) << "no image set for that hair";
}

TEST_F(UIPartsUnitIconTest, TheIconTakesItsSizeFromTheFrameAndScalesToTheDisplaySize) {
    // The usual frame is square and would hide which side is used. At 120 x 100 the size, the
    // scale and the place of the element layer each show whether they follow the width or the
    // height.
    owner.layouts.remove("unit_thum_frame");
    owner.layouts.addLayout("unit_thum_frame", Rect(0, 0, 120, 100), 0);
    // The factor is display width over frame width, provided both display sides are given: 80 /
    // 120 for 80 x 80, and 240 / 120 = 2 for 240 x 10, whose height plays no part. A zero on
    // either side leaves the scale at 1.
    const struct {
        Size display;
        float scale;
    } cases[] = {{Size(80, 80), 80.0f / 120}, {Size(0, 80), 1}, {Size(80, 0), 1}, {Size(240, 10), 2}};
    for (const auto& c : cases) {
        UIPartsUnitIcon* part = icon(nullptr, c.display);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->getContentSize(), Size(120, 100));
        EXPECT_FLOAT_EQ(part->getScaleX(), c.scale) << c.display.width << "x" << c.display.height;
        EXPECT_FLOAT_EQ(part->getScaleY(), c.scale) << "one factor for both";
        // The layer's y is the height of the frame control, here 100, and not the 120 of the other
        // tests.
        EXPECT_EQ(part->getElementLayer()->getPosition(), Vec2(0, 100));
        EXPECT_EQ(part->getElementLayer()->getLocalZOrder(), 3);
    }
    // The frame control is the source of the icon's size, so without it both factories return
    // null, even when a display size is passed. Callers must be ready for that.
    owner.layouts.remove("unit_thum_frame");
    EXPECT_EQ(UIPartsUnitIcon::CreateByUserUnitInfo(&owner, nullptr, Size(80, 80), 0), nullptr);
    EXPECT_EQ(UIPartsUnitIcon::CreateByUnitMst(&owner, UnitMstList::shared()->getObject(100), Size(0, 0), 0), nullptr);
}

TEST_F(UIPartsUnitIconTest, StarsStandInOneOrTwoCentredRows) {
    // Up to six stars share one row; from seven on they are split in two, with the odd star in the
    // first row, so 7 becomes 4 + 3. Zero and negative counts still produce one row node without
    // children.
    const struct {
        int stars;
        std::vector<size_t> rows;  // stars of each row, first row first
        std::vector<float> ys;     // the rows' centres
    } cases[] = {
        {7, {4, 3}, {kIcon - 77, kIcon - 91}},
        {8, {4, 4}, {kIcon - 77, kIcon - 91}},
        {6, {6}, {kIcon - 91}},
        {1, {1}, {kIcon - 91}},
        {0, {0}, {kIcon - 91}},
        {-3, {0}, {kIcon - 91}},  // a negative rarity: an empty row
    };
    for (const auto& c : cases) {
        UIPartsUnitIcon* part = icon(nullptr);
        part->OrderDispElement({rec(Kind::RARITY, c.stars)});
        const std::vector<Node*> rows = elementsOf(part, Kind::RARITY);
        ASSERT_EQ(rows.size(), c.rows.size()) << c.stars;
        for (size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k]->getChildrenCount(), c.rows[k]) << c.stars << " row " << k;
            // x is the middle of the 120 wide control. The position is the row's centre and stays
            // the same whatever the number of stars.
            EXPECT_EQ(rows[k]->getPosition(), Vec2(60, c.ys[k])) << c.stars << " row " << k;
            EXPECT_EQ(rows[k]->getLocalZOrder(), 5);
            // Single stars are not measured here. The test checks instead that the row is the node
            // type that does the centring.
            EXPECT_NE(dynamic_cast<CenterPlacementNode*>(rows[k]), nullptr);
        }
    }
}

TEST_F(UIPartsUnitIconTest, TheLevelTurnsOrangeAtTheMaximumAndIsCentredOnTheBottomEdge) {
    // Both textures are packed from the same image, so their contents can't tell them apart. The
    // checks below compare texture pointers instead.
    const std::string png = uitest::digitsPagePNG();
    ASSERT_NO_FATAL_FAILURE(world.pack("fonts.cpk", {{"font/common_num20_font.fnt", uitest::digitsFnt(), "", ""},
                                                     {"font/common_num20_font.png", png, "", ""},
                                                     {"font/common_num20_font_orange.png", png, "", ""}}));
    // The archive must be bound before the two lookups that follow, since the font files exist
    // nowhere else in this test.
    FileManager::shared()->bindCpkAndWait("fonts.cpk");
    Texture2D* plain = CommonUtils::getTextureForCpk("font/common_num20_font.png");
    Texture2D* orange = CommonUtils::getTextureForCpk("font/common_num20_font_orange.png");
    ASSERT_NE(plain, nullptr);
    // If both names gave one texture, the colour check in the loop would pass for either colour,
    // so the test stops here.
    ASSERT_NE(orange, plain);
    const struct {
        int level, maximum;
        // The image names the colour as well: txt_lv.png is 24 wide and txt_lv_orange.png 26.
        // Orange starts at the maximum itself and stays above it, so 80 and 99 of 80 are orange
        // and 79 is plain.
        float imageWidth;
        bool orange;
    } cases[] = {{80, 80, 26, true}, {79, 80, 24, false}, {99, 80, 26, true}, {1, 80, 24, false}};
    for (const auto& c : cases) {
        UIPartsUnitIcon* part = icon(nullptr);
        part->OrderDispElement({rec(Kind::LEVEL, c.level, 0, c.maximum)});
        const std::vector<Node*> parts = elementsOf(part, Kind::LEVEL);
        ASSERT_EQ(parts.size(), 2u) << c.level;
        Node* image = parts[0];
        auto* number = dynamic_cast<BitmapLabelEx*>(parts[1]);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(widthOf(image), c.imageWidth) << c.level;
        EXPECT_EQ(number->getString(), std::to_string(c.level));
        EXPECT_EQ(number->getFontFile(), "font/common_num20_font.fnt");
        EXPECT_EQ(number->getFontTexture(), c.orange ? orange : plain) << c.level;
        // The width depends on the digits of the font, so it is measured and put into the expected
        // position rather than written as a constant.
        const float numberWidth = number->getWidth();
        EXPECT_GT(numberWidth, 0) << "digits from the font";
        EXPECT_EQ(image->getAnchorPoint(), Vec2(0, 0));
        EXPECT_EQ(number->getAnchorPoint(), Vec2(0, 0));
        // Image and number are centred as one block. With an orange image of 26 and, say, a number
        // 20 wide, the block starts at (120 - 46) / 2 = 37 and the number follows at 63. The y of
        // 0 matches the lower edge of the level label control, 96 + 24 = 120.
        EXPECT_EQ(image->getPosition(), Vec2((kIcon - (c.imageWidth + numberWidth)) / 2, 0)) << c.level;
        EXPECT_EQ(number->getPosition(), Vec2(image->getPositionX() + c.imageWidth, 0)) << "right after the image";
    }
}

TEST_F(UIPartsUnitIconTest, SpheresTakeTheFreeSlotsInOrder) {
    packFiles({{GraphicUtils::getSphereTexturePath(), 320, 320}});
    // Item rows exist for 11 and 12. The IDs 99 and 98 used below have none, which makes them the
    // unknown spheres.
    for (int id : {11, 12}) {
        auto* sphere = new SphereItemMst();
        sphere->setItemID(id);
        SphereItemMstList::shared()->addObject(id, sphere);
    }
    // Top left corners of unit_thum_sphere_1 (2, 40) and unit_thum_sphere_2 (2, 72), turned into
    // node coordinates.
    const Vec2 slot1(2, kIcon - 40), slot2(2, kIcon - 72);
    const struct {
        const char* name;
        // An unknown ID uses up no slot: with 99 and 12 in two slots, sphere 12 moves up to the
        // first. The slot count limits how many are drawn, but a count of 3 can't give more than
        // the two IDs in the record.
        UnitIconElemDispOrder record;
        std::vector<int> ids;
        std::vector<Vec2> at;
    } cases[] = {
        {"two slots", rec(Kind::SPHERE, 11, 12, 2), {11, 12}, {slot1, slot2}},
        {"one slot", rec(Kind::SPHERE, 11, 12, 1), {11}, {slot1}},
        {"no slot", rec(Kind::SPHERE, 11, 12, 0), {}, {}},
        {"three slots use two", rec(Kind::SPHERE, 11, 12, 3), {11, 12}, {slot1, slot2}},
        {"unknown first id", rec(Kind::SPHERE, 99, 12, 2), {12}, {slot1}},
        {"unknown second id", rec(Kind::SPHERE, 12, 98, 2), {12}, {slot1}},
    };
    for (const auto& c : cases) {
        UIPartsUnitIcon* part = icon(nullptr);
        part->OrderDispElement({c.record});
        const std::vector<Node*> spheres = elementsOf(part, Kind::SPHERE);
        ASSERT_EQ(spheres.size(), c.ids.size()) << c.name;
        for (size_t k = 0; k < spheres.size(); ++k) {
            auto* sprite = static_cast<GameSprite*>(spheres[k]);
            // Spheres share one sheet, so the texture alone doesn't identify them. The cell cut
            // out of it shows which item was drawn.
            EXPECT_EQ(sprite->getTextureRect(), GraphicUtils::getIconCellRect(c.ids[k])) << c.name;
            EXPECT_EQ(sprite->getPosition(), c.at[k]) << c.name;
            EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
        }
    }
}

TEST_F(UIPartsUnitIconTest, BadgesStandByTheirTable) {
    // MASK has the lowest z order of the table, 4, so the other badges stay above the greyed
    // picture when they are ordered along with it.
    const struct {
        int kind;
        float width;
        // Leader, friend and follower badges end flush with the right edge: their anchor is the
        // middle, so x is 120 minus half the width, 120 - 25 = 95 for the leader. NOT_OWNED is
        // centred in the under cap: (120 - 80) / 2 = 20 across and 90 + (30 - 20) / 2 = 95 down.
        Vec2 at;
        Vec2 anchor;
        int z;
        bool flashing;
    } cases[] = {
        {Kind::MASK, 119, Vec2(0, kIcon), Vec2(0, 1), 4, false},
        {Kind::NOT_OWNED, 80, Vec2(20, kIcon - 95), Vec2(0, 1), 6, false},
        {Kind::LEADER, 50, Vec2(kIcon - 25, kIcon - 2), Vec2(0.5f, 1), 8, true},
        {Kind::FRIEND, 52, Vec2(kIcon - 26, kIcon - 24), Vec2(0.5f, 1), 8, true},
        {Kind::FOLLOWER, 54, Vec2(kIcon - 27, kIcon - 24), Vec2(0.5f, 1), 8, true},
        {Kind::GUEST, 56, Vec2(60, kIcon - 4), Vec2(0.5f, 1), 7, false},
        {Kind::ORDER, 58, Vec2(60, kIcon - 4), Vec2(0.5f, 1), 7, true},
        {Kind::LOCK, 30, Vec2(84, kIcon - 4), Vec2(0, 1), 7, false},
    };
    for (const auto& c : cases) {
        UIPartsUnitIcon* part = icon(nullptr);
        part->OrderDispElement({rec(c.kind)});
        const std::vector<Node*> found = elementsOf(part, c.kind);
        ASSERT_EQ(found.size(), 1u) << c.kind;
        EXPECT_EQ(widthOf(found[0]), c.width) << c.kind;
        EXPECT_EQ(found[0]->getPosition(), c.at) << c.kind;
        EXPECT_EQ(found[0]->getAnchorPoint(), c.anchor) << c.kind;
        EXPECT_EQ(found[0]->getLocalZOrder(), c.z) << c.kind;
        // A flashing badge is recognised by having a running action; which action it is remains
        // unchecked.
        EXPECT_EQ(found[0]->getNumberOfRunningActions() > 0, c.flashing) << c.kind;
    }
    UIPartsUnitIcon* part = icon(nullptr);
    // Three records leave one node, so the length of the current list must not be taken for the
    // number of overlays on the icon.
    part->OrderDispElement({rec(0), rec(12), rec(Kind::LOCK)});
    EXPECT_EQ(part->getElementLayer()->getChildrenCount(), 1u) << "0 and 12 draw nothing";
    EXPECT_EQ(kinds(part->getCurrentElements()), (std::vector<int>{0, 12, Kind::LOCK})) << "but are kept";
}

TEST_F(UIPartsUnitIconTest, AddingAPresentKindOrRemovingAnAbsentOneChangesNothing) {
    UIPartsUnitIcon* part = icon(nullptr);
    part->OrderDispElement({rec(Kind::LEADER), rec(Kind::LOCK)});
    // A whole ordered list costs one redraw, not one per record. The counts below build on this 1.
    ASSERT_EQ(part->getRedrawCount(), 1);
    Node* leader = elementsOf(part, Kind::LEADER).at(0);

    // The record differs in param1, but presence is decided by kind alone, so the new value is
    // ignored and the existing node stays in place.
    part->AddOrderDispElement(rec(Kind::LEADER, 5));
    EXPECT_EQ(part->getRedrawCount(), 1);
    EXPECT_EQ(elementsOf(part, Kind::LEADER).at(0), leader) << "the same badge";
    part->RemoveOrderDispElement(rec(Kind::GUEST));
    EXPECT_EQ(part->getRedrawCount(), 1) << "no redraw";

    // A new kind goes to the end of the list, and removing one closes the gap without reordering
    // the rest.
    part->AddOrderDispElement(rec(Kind::GUEST));
    EXPECT_EQ(kinds(part->getCurrentElements()), (std::vector<int>{Kind::LEADER, Kind::LOCK, Kind::GUEST}));
    part->RemoveOrderDispElement(rec(Kind::LEADER));
    EXPECT_EQ(kinds(part->getCurrentElements()), (std::vector<int>{Kind::LOCK, Kind::GUEST}));
    EXPECT_TRUE(elementsOf(part, Kind::LEADER).empty());
    // One for the first order, one for adding GUEST and one for removing LEADER. The two calls
    // without effect add nothing.
    EXPECT_EQ(part->getRedrawCount(), 3);
}

// --- recipes -------------------------------------------------------------------

class UnitIconRecipeTest : public tv2test::GameTestFixture {
protected:
    // The recipes just fill a list of records and build no node, so these tests need master rows
    // and a player but no layout, pictures or fonts.
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // The helper recipe compares this ID with the helper's owner, so "p1" in a case below
        // means the player's own unit.
        UserInfo::shared()->setUserID("p1");
        // Units 100 and 101 share series 7, so 101 also satisfies a condition that names unit 100.
        // Unit 200 is in series 8 and fails it.
        for (auto [id, series] : {std::pair{100, 7}, {101, 7}, {200, 8}}) {
            auto* row = new UnitMst();
            row->setUnitID(id);
            row->setSeriesID(series);
            row->setRare(3);
            row->setMaxLv(80);
            UnitMstList::shared()->addObject(row);
        }
        // Deck 40: position 0 the series of unit 100, 1 an NPC, 2 the summoner,
        // 3 any own unit, 5 the series (the friend frame).
        for (auto [position, condition, unit] :
             {std::tuple{0, 5, 100}, {1, 1, 5001}, {2, 3, 1}, {3, 2, 0}, {5, 5, 100}}) {
            // A slot finds its row by deck ID and position. Deck 0 has no rows, which is how the
            // cases below make a slot unconditioned.
            auto* r = new MissionDeckMst();
            r->setDeckID(40);
            r->setPositionNo(position);
            r->setRole(1);
            r->setConditionType(condition);
            r->setUnitID(unit);
            MissionDeckMstList::shared()->addObject(r);
        }
    }
    void TearDown() override {
        AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    static UserUnitInfo* own(const std::string& id, int unitID) {
        auto* u = new UserUnitInfo();
        u->setUserUnitID(id);
        u->setUnitID(unitID);
        u->setUnitLv(12);
        UserUnitInfoList::shared()->addObject(u);
        return u;
    }
    // Type 0 is the leader and type 1 a plain member. The order is the position looked up in the
    // deck, and the flags can close the frame.
    static UserPartyInfo* slot(int type, int order, int deckID, const std::string& userUnitID = "", unsigned flags = 0) {
        auto* m = new UserPartyInfo();
        m->autorelease();
        m->setMemberType(type);
        m->setDispOrder(order);
        m->SetConditionedMissionDeckID(deckID);
        m->setUserUnitID(userUnitID);
        m->setFrameFlags(flags);
        return m;
    }
    // Friend type 1 stands for a friend and 2 for a follower; 0 gives no badge. The default unit
    // 200 fails the series condition of position 5.
    static ReinforcementInfo* helper(const std::string& owner, int friendType, int unitID = 200) {
        auto* r = new ReinforcementInfo();
        r->autorelease();
        r->setUserUnitID("h1");
        r->setUnitID(unitID);
        // The cast picks the setter of the owner part, the ID that separates the player's own
        // helper from somebody else's.
        static_cast<ReinforcementOwner*>(r)->setUserID(owner);
        r->setFriendType(friendType);
        return r;
    }
    static std::vector<int> kinds(const UnitIconElemDispOrderList& list) {
        std::vector<int> out;
        for (const UnitIconElemDispOrder& r : list) out.push_back(r.kind);
        return out;
    }
};

TEST_F(UnitIconRecipeTest, MembersOfAMissionCheckDeck) {
    UserUnitInfo* series = own("u1", 100);
    UserUnitInfo* other = own("u2", 200);
    UserUnitInfo* guest = own("g1", 5001);
    // This flag makes the unit a guest for the recipe. A guest gets neither level nor spheres, and
    // no unit row exists for 5001.
    guest->setDeckFlags(UserUnitInfo::kDeckGivenByRow);
    const struct {
        const char* name;
        UserUnitInfo* unit;
        UserPartyInfo* party;
        // Order counts as well as content. A failed condition ends the list after MASK and
        // NOT_OWNED, even for a leader. ORDER appears when the series condition is met, not for a
        // slot that takes any own unit. LOCK needs the NPC condition and an open frame.
        std::vector<int> kinds;
    } cases[] = {
        {"no unit", nullptr, slot(1, 0, 40), {}},
        {"fails the series", other, slot(1, 0, 40), {Kind::MASK, Kind::NOT_OWNED}},
        {"fails the series as leader", other, slot(0, 0, 40), {Kind::MASK, Kind::NOT_OWNED}},
        {"series leader", series, slot(0, 0, 40), {Kind::LEADER, Kind::ORDER, Kind::LEVEL, Kind::SPHERE}},
        {"series member", series, slot(1, 0, 40), {Kind::ORDER, Kind::LEVEL, Kind::SPHERE}},
        {"free slot leader", other, slot(0, 3, 40), {Kind::LEADER, Kind::LEVEL, Kind::SPHERE}},
        {"no party info", other, nullptr, {Kind::LEVEL, Kind::SPHERE}},
        {"guest in the npc slot", guest, slot(1, 1, 40), {Kind::GUEST, Kind::LOCK}},
        {"guest unconditioned", guest, slot(1, 1, 0), {Kind::GUEST}},
        {"npc slot blocked", guest, slot(1, 1, 40, "", UserPartyInfo::kFrameClosed), {Kind::GUEST}},
    };
    for (const auto& c : cases) {
        UnitIconElemDispOrderList list;
        UIPartsUnitIcon::MakeUnitIconDispOrder4PartyDeckOfMissionCheck(list, c.unit, c.party, 1);
        EXPECT_EQ(kinds(list), c.kinds) << c.name;
    }
    series->setUnitLv(34);
    UnitIconElemDispOrderList list;
    UIPartsUnitIcon::MakeUnitIconDispOrder4PartyDeckOfMissionCheck(list, series, nullptr, 1);
    ASSERT_EQ(list.size(), 2u);
    // These are the two values the LEVEL overlay compares to choose its colour, so a wrong maximum
    // here would show up as a wrong colour on the icon.
    EXPECT_EQ(list[0].param1, 34);
    EXPECT_EQ(list[0].param3, 80) << "the row's maximum level";
}

TEST_F(UnitIconRecipeTest, TheHelperOfAMissionCheckDeck) {
    const struct {
        const char* name;
        UserUnitInfo* unit;
        UserPartyInfo* party;
        // Unlike the member recipe, a failed condition doesn't end the list: the badge, level and
        // spheres still follow. An empty slot with a condition gets MASK and NOT_OWNED instead of
        // nothing. LEADER takes the place of FRIEND, and the player's own helper has no relation
        // badge whatever its friend type.
        std::vector<int> kinds;
    } cases[] = {
        {"friend", helper("p2", 1), nullptr, {Kind::FRIEND, Kind::LEVEL, Kind::SPHERE}},
        {"follower", helper("p2", 2), nullptr, {Kind::FOLLOWER, Kind::LEVEL, Kind::SPHERE}},
        {"other type", helper("p2", 0), nullptr, {Kind::LEVEL, Kind::SPHERE}},
        {"the player's own", helper("p1", 1), nullptr, {Kind::LEVEL, Kind::SPHERE}},
        {"leader slot", helper("p2", 1), slot(0, 3, 0), {Kind::LEADER, Kind::LEVEL, Kind::SPHERE}},
        {"fails the series", helper("p2", 1), slot(1, 5, 40),
         {Kind::MASK, Kind::NOT_OWNED, Kind::FRIEND, Kind::LEVEL, Kind::SPHERE}},
        {"the player's own meets the series", helper("p1", 2, 101), slot(1, 5, 40),
         {Kind::ORDER, Kind::LEVEL, Kind::SPHERE}},
        {"no unit", nullptr, slot(1, 5, 40), {Kind::MASK, Kind::NOT_OWNED}},
    };
    for (const auto& c : cases) {
        UnitIconElemDispOrderList list;
        UIPartsUnitIcon::MakeUnitIconDispOrder4ReinUnitInfoOfMissionCheck(list, c.unit, c.party, 1);
        EXPECT_EQ(kinds(list), c.kinds) << c.name;
    }
}

TEST_F(UnitIconRecipeTest, WhichSlotsOpenTheMemberChoice) {
    UserUnitInfo* unit = own("u1", 100);
    // A closed frame wins over the condition: position 3 is open to any own unit, yet the flag
    // disables it. NPC and summoner slots are fixed. A series slot opens just when the party
    // record already names a unit.
    const struct {
        const char* name;
        UserPartyInfo* party;
        bool enabled;
    } cases[] = {
        {"no party info", nullptr, true},
        {"blocked", slot(1, 3, 40, "u1", UserPartyInfo::kFrameClosed), false},
        {"npc", slot(1, 1, 40, "u1"), false},
        {"summoner", slot(1, 2, 40, "-1"), false},
        {"any own unit", slot(1, 3, 40), true},
        {"unconditioned", slot(1, 4, 0), true},
        {"series with a unit", slot(1, 0, 40, "u1"), true},
        {"series empty", slot(1, 0, 40), false},
    };
    // The same unit is passed in each case, so the answers differ through the party record alone;
    // "series empty" is refused although a unit is given.
    for (const auto& c : cases) EXPECT_EQ(UIPartsUnitIcon::IsEnableClickPartyEdit(c.party, unit), c.enabled) << c.name;
}

}  // namespace
