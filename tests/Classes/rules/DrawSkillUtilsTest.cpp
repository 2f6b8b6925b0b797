// The skill panels of the unit detail: headline partitions, the level plate
// and bar, description line heights and separators, panels stacked of
// their pieces, extra skills gated by their conditions, the pet skill's own
// line cut, the sphere slot's buttons, the window frame, nodes made once per
// key and handed once to the window controller, and pieces whose layout
// entry is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "SkillPanelLayout.h"
#include "base/Log.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/PetMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "nodes/ProgressTimer.h"
#include "player/UserFontSetting.h"
#include "rules/DrawSkillUtils.h"
#include "rules/DrawSkillUtils2.h"
#include "rules/PassiveGroupConditions.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/ProgressBar.h"
#include "ui/SkillTitleView.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"
#include "ui/WindowController.h"
#include "unit/WindowController.h"

using namespace engine;

namespace {

// Every drawer call in these tests puts its nodes on this layer and caches them under the one
// group below, so lookups and node counts need no further arguments.
constexpr int kLayer = 16;
const std::string kGroup = "skills";

// A screen with its layout entries.
class Screen : public UICacheOwner {
public:
    Screen() : layouts(adoptRef(new LayoutCacheList())) {}
    // Answers from the list the test owns, so a test can take an entry away and see how a drawer
    // copes with a null layout.
    LayoutCache* getCacheLayout(const std::string& name) const override { return layouts->getObject(name); }
    RefPtr<LayoutCacheList> layouts;
};

using skillpanels::kLayout;
using skillpanels::LayoutEntry;

// The height of the end line picture packed in SetUp. Panels add it to their total, so the
// expected heights use this constant and follow it if the picture changes.
constexpr float kEndLineHeight = 6;

// Digits 0 to 9, 8 wide.
std::string digitsTable() {
    // Code 48 is the character 0, so digit i has code 48 + i and starts at x = 8 * i in the
    // picture. Equal advances make a number's width depend on its digit count alone.
    std::string t = "info face=\"d\" size=10\ncommon lineHeight=12 base=10 scaleW=128 scaleH=16 pages=1\n"
                    "page id=0 file=\"d.png\"\nchars count=10\n";
    for (int i = 0; i < 10; ++i) {
        t += "char id=" + std::to_string(48 + i) + " x=" + std::to_string(8 * i) +
             " y=0 width=6 height=10 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n";
    }
    return t;
}

// Supplies all that the drawers look up: layout entries, sheet frames, archive images and digit
// fonts, each picture with a known size. The drawers keep what they make in the screen's cache,
// and the tests read it back from there by group and key.
class DrawSkillUtilsTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base set-up returns from that function alone, so it has to be checked here
        // before anything is built on it.
        if (IsSkipped()) return;
        openLayers();
        // Positions expected in the tests are these entries plus the origin handed to the drawer:
        // a headline drawn at y 100 has its attack icons at y 110.
        for (const LayoutEntry& e : kLayout) screen.layouts->addLayout(e.name, Rect(e.x, e.y, e.w, e.h), e.id);
        std::vector<controlstest::Picture> frames;
        for (const char* f : {"unit_txt_normalattack.png", "unit_txt_qb.png", "unit_txt_sqb.png", "unit_txt_leader.png",
                              "unit_txt_extra.png", "unit_txt_sphere.png", "unit_txt_alt.png", "unit_txt_enchant.png"}) {
            frames.push_back({f, 90, 30});
        }
        for (const char* f : {"unit_base_color_normal.png", "unit_base_color_qb.png", "unit_base_color_sqb.png",
                              "unit_base_color_alt.png"}) {
            frames.push_back({f, 600, 50});
        }
        for (const char* f : {"unit_attackicon.png", "unit_magicaicon.png", "unit_status_lv.png", "unit_sphere_a.png",
                              "unit_sphere_b.png", "btn_square_sub1.png", "btn_square_sub2.png", "txt_change.png",
                              "btn_square_sub_label_equipment.png"}) {
            frames.push_back({f, 20, 20});
        }
        // The bar's two pictures exist both as sheet frames and, below, as archive files of the
        // same sizes, because the two looks of the panel take them from different places.
        frames.push_back({"unit_exp_line.png", 160, 12});
        frames.push_back({"unit_exp_line_active.png", 150, 8});
        addFrames(frames);
        // A fatal assertion inside a helper ends just that helper. This wrapper also ends SetUp,
        // so no test goes on without its images.
        ASSERT_NO_FATAL_FAILURE(packFiles({{"image/ui/window/common_window_line_large.png", 590, kEndLineHeight},
                                           {"image/ui/window/unit_exp_line.png", 160, 12},
                                           {"image/ui/window/unit_exp_line_active.png", 150, 8},
                                           {"skill_icon.png", 320, 320},
                                           {"sphere_icon.png", 320, 320},
                                           {"unit_view_top.png", 100, 20},
                                           {"unit_view_bottom.png", 100, 30},
                                           {"unit_view_center.png", 100, 10},
                                           {"unit_view_line_a.png", 600, 2}}));
        // Both digit fonts share one table and one picture size, so number positions do not depend
        // on which of them a drawer picks.
        ASSERT_NO_FATAL_FAILURE(world.pack("font.cpk", {{"font/common_num14_font.fnt", digitsTable(), "", ""},
                                                        {"font/common_num14_font.png", png(128, 16), "", ""},
                                                        {"font/common_num16_font.fnt", digitsTable(), "", ""},
                                                        {"font/common_num16_font.png", png(128, 16), "", ""}}));
        // The archive must be packed before it is bound, and the wait makes its fonts readable
        // before the first number is drawn.
        FileManager::shared()->bindCpkAndWait("font.cpk");
    }
    static std::string png(int w, int h) { return tv2test::solidPNG(w, h, tv2test::colors::kWhite); }

    UICacheList* cache() { return screen.getUICacheList(); }
    // Gives null when nothing was made under the key, which is how the tests prove that a piece
    // was left out.
    GameSprite* sprite(const std::string& key) { return cache()->getSprite(kGroup, key); }
    BitmapLabelEx* number(const std::string& key) { return cache()->getBitmapLabelEx(kGroup, key); }
    // Every kind's count in the group, and the layer's children.
    std::vector<size_t> counts() {
        // A snapshot for spotting surplus nodes. The cache is counted kind by kind and the layer's
        // children separately, since a node could be put on the layer again without a new cache
        // entry, or cached without being shown.
        std::vector<size_t> out;
        UICache* group = cache()->getCache(kGroup);
        for (int k = 0; k < UICache::KIND_COUNT; ++k) out.push_back(group->count(static_cast<UICache::Kind>(k)));
        out.push_back(layer(kLayer)->getChildrenCount());
        return out;
    }
    // Draws at x 0, y 100 with a fixed name. Level 0 and an empty partition leave out the parts a
    // test is not about.
    int headline(int kind, const std::string& partition, int level, float exp, const std::string& key,
                 WindowNodeHolder* controller = nullptr) {
        return DrawSkillUtils::drawSkillHeadLine(&screen, kLayer, kind, "Slash", partition, level, exp, 0, 100, kGroup,
                                                 key, true, controller);
    }
    // Stores the skill with a row for level 1 alone. The explanation is a list of lines parted by
    // commas, each an icon number, a colon and the text: "1:a,2:b,3:c" is three lines.
    static SkillMst* addSkill(int id, const std::string& partition, const std::string& explain) {
        auto* skill = new SkillMst();
        skill->setSkillID(id);
        skill->setSkillName("Skill " + std::to_string(id));
        skill->setAtkPartitionText(partition);
        SkillMstList::shared()->storeRecord(skill);
        auto* level = new SkillLevelMst();
        level->setSkillID(id);
        level->setLv(1);
        level->setExplain(explain);
        SkillLevelMstList::shared()->storeRecord(level);
        return skill;
    }
    // The conditions are read when the check flag is 1. In "1:50" the number after the colon is
    // the id of a row made by addCond.
    static void addGroup(int id, const std::string& text, int checkFlag, const std::string& conds) {
        auto* row = new PassiveSkillGroupMst();
        row->setPassiveSkillGroupID(id);
        row->setGroupName("Group " + std::to_string(id));
        row->setDescriptionText(text);
        row->setCondCheckFlag(checkFlag);
        if (!conds.empty()) row->setActivateCondList(conds);
        PassiveSkillGroupMstList::shared()->storeRecord(row);
    }
    static void addCond(int id, int type, const std::string& value) {
        auto* row = new ActivateCondMst();
        row->setActivateCondID(id);
        row->setCondType(type);
        row->setCondValue(value);
        ActivateCondMstList::shared()->storeRecord(row);
    }

    Screen screen;
};

TEST_F(DrawSkillUtilsTest, HeadlinePartitionsShowTheirIconsAndNumbersInTheirSlots) {
    // Both slots lie at y 110, the headline's 100 plus 10. When both shares are above zero the
    // physical icon goes left and the magical one right.
    const Vec2 physicalSlot(400, 110), magicalSlot(450, 110);
    // A purely physical attack moves to the right-hand slot, so its number is centred at 470
    // instead of 420. Text that does not hold two numbers, such as "100" or "x,y", shows neither
    // icon nor number.
    const struct {
        std::string partition;
        bool attackIcon, magicIcon;
        Vec2 attackAt;
        std::string physicalNumber, magicalNumber;
        float physicalLabelX;  // centre of the slot its number takes
    } cases[] = {
        {"0,100", false, true, {}, "", "100", 0},
        {"100,0", true, false, magicalSlot, "100", "", 470},
        {"60,40", true, true, physicalSlot, "60", "40", 420},
        {"", false, false, {}, "", "", 0},
        {"100", false, false, {}, "", "", 0},
        {"x,y", false, false, {}, "", "", 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Nodes are reused by key, so each case needs a fresh one or it would be checking the
        // pieces of the case before.
        const std::string key = "p" + std::to_string(n++);
        EXPECT_EQ(headline(DrawSkillUtils::KIND_QB, c.partition, 0, 0, key), 50);
        GameSprite* attack = sprite(key + "pisical_attack");
        GameSprite* magic = sprite(key + "magical_attack");
        EXPECT_EQ(attack != nullptr, c.attackIcon) << c.partition;
        EXPECT_EQ(magic != nullptr, c.magicIcon) << c.partition;
        if (attack) EXPECT_EQ(attack->getPositionUI(), c.attackAt) << c.partition;
        if (magic) EXPECT_EQ(magic->getPositionUI(), magicalSlot) << c.partition;
        BitmapLabelEx* physical = number(key + "_pisical_per");
        BitmapLabelEx* magical = number(key + "_magical_per");
        EXPECT_EQ(physical ? physical->getString() : "", c.physicalNumber) << c.partition;
        EXPECT_EQ(magical ? magical->getString() : "", c.magicalNumber) << c.partition;
        if (physical) {
            // The label's position is its left edge. Adding half the width compares centres, which
            // holds for "60" as well as for the wider "100".
            EXPECT_FLOAT_EQ(physical->getPositionUI().x + physical->getWidth() / 2, c.physicalLabelX) << c.partition;
            EXPECT_FLOAT_EQ(physical->getPositionUI().y, 132) << c.partition;
        }
        if (magical) EXPECT_FLOAT_EQ(magical->getPositionUI().x + magical->getWidth() / 2, 470) << c.partition;
    }
}

TEST_F(DrawSkillUtilsTest, TheLevelPlateDropsWithoutABarAndTheBarIsScaledToItsEntry) {
    // Level 0 suppresses both plate and bar, even though an experience value of 40 is given.
    headline(DrawSkillUtils::KIND_QB, "", 0, 40, "none");
    EXPECT_EQ(sprite("none_level"), nullptr);
    EXPECT_EQ(cache()->getCProgressBar(kGroup, "nonecprog_base"), nullptr);
    // With a level but no experience the plate and its number move down 5 together, and no bar is
    // made.
    headline(DrawSkillUtils::KIND_QB, "", 5, DrawSkillUtils::NO_EXP, "nobar");
    headline(DrawSkillUtils::KIND_QB, "", 5, 40, "bar");
    ASSERT_NE(sprite("nobar_level"), nullptr);
    ASSERT_NE(sprite("bar_level"), nullptr);
    EXPECT_FLOAT_EQ(sprite("nobar_level")->getPositionUI().y - sprite("bar_level")->getPositionUI().y, 5);
    EXPECT_FLOAT_EQ(number("nobar_level_label")->getPositionUI().y - number("bar_level_label")->getPositionUI().y, 5);
    EXPECT_EQ(number("bar_level_label")->getString(), "5");
    EXPECT_EQ(cache()->getCProgressBar(kGroup, "nobarcprog_base"), nullptr);
    CProgressBar* bar = cache()->getCProgressBar(kGroup, "barcprog_base");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetPercent(), 40);
    // The bar picture is 160 by 12 and its layout entry 80 by 6, so both scales come to one half.
    EXPECT_FLOAT_EQ(bar->getScaleX(), 80.0f / 160);
    EXPECT_FLOAT_EQ(bar->getScaleY(), 6.0f / 12);
    // The bar's own position is in engine coordinates and must be converted before it can be
    // compared: the origin's y 100 plus 30 gives 130.
    EXPECT_EQ(Coord::CCStoUI(bar->getPosition()), Vec2(500, 130));
    EXPECT_EQ(bar->getParent(), layer(kLayer));
}

TEST_F(DrawSkillUtilsTest, DescriptionLinesGrowByTheFontSizeAndTheirSeparatorSitsOnTheBottom) {
    // A font no drawer would choose. The label must end up with the shifted font while the shared
    // setting reads as before, so the drawer changes it and puts it back.
    UserFontSetting::shared()->setFontName("Before.ttf");
    const struct {
        int icon;
        std::string text;
        int height;
    } cases[] = {{3, "one<br>two<br>three", 80}, {0, "one", 40}, {5, "", 40}};
    int n = 0;
    for (const auto& c : cases) {
        const std::string key = "d" + std::to_string(n++);
        const int used = DrawSkillUtils::drawSkillDescLine(&screen, kLayer, 0, c.icon, c.text, 0, 200, kGroup, key,
                                                           true, nullptr);
        EXPECT_EQ(used, c.height) << c.text;
        EXPECT_EQ(sprite(key + "_desc_icon") != nullptr, c.icon != 0) << c.text;
        StringLabelList* label = cache()->getStringLabelList(kGroup, key + "_desc_label");
        EXPECT_EQ(label != nullptr, !c.text.empty());
        if (label) EXPECT_EQ(label->getFontName(), StringLabelList::SHIFTED_FONT_NAME);
        GameSprite* separator = sprite(key + "_separato3");
        ASSERT_NE(separator, nullptr);
        // The separator goes at the origin plus the height used, 200 + 80 = 280 for three lines,
        // so a wrong height shows here as well as in the return value.
        EXPECT_EQ(separator->getPositionUI(), Vec2(10, 200 + c.height)) << c.text;
        EXPECT_NEAR(separator->getScaledWidth(), 580, 1e-3);
        EXPECT_EQ(UserFontSetting::shared()->getFontName(), "Before.ttf") << "the font before comes back";
    }
    // The font setting is shared by the whole program, so it is reset before the test ends.
    UserFontSetting::shared()->resetFont();
}

TEST_F(DrawSkillUtilsTest, EveryDrawerCalledTwiceMakesNothingMoreAndReturnsTheSameHeight) {
    addSkill(100, "60,40", "1:a,2:b,3:c");
    addGroup(200, "4:extra", 0, "");
    auto* sphere = new SphereItemMst();
    sphere->setItemID(300);
    sphere->setName("Orb");
    SphereItemMstList::shared()->storeRecord(sphere);
    auto* unit = new UnitMst();
    unit->setUnitID(10011);
    unit->setAtkPartitionText("100,0");
    UnitMstList::shared()->addObject(unit);
    using Draw = std::function<int()>;
    // One entry for each kind of panel, wrapped to return its height; the window drawer has none
    // to return and gives 0. The extra skill entry lists group 200 twice, so its pieces cannot be
    // keyed by group id without colliding.
    const std::vector<std::pair<const char*, Draw>> drawers = {
        {"qb", [&] { return DrawSkillUtils::drawQbSqbSkill(&screen, kLayer, 100, 1, 30, 1, 0, 0, kGroup, "qb", nullptr); }},
        {"normal", [&] { return DrawSkillUtils::drawNormalAttack(&screen, UnitMstList::shared()->getObject(10011), kLayer, 0, 0, kGroup, nullptr); }},
        {"extra", [&] { return DrawSkillUtils::drawPassiveSkill(&screen, kLayer, {200, 200}, {}, {}, 0, 0, kGroup, "ex", nullptr); }},
        {"sphere", [&] { return DrawSkillUtils::drawSphereSkill(&screen, kLayer, {300}, 0, 0, kGroup, "sp", nullptr); }},
        {"slot", [&] { return DrawSkillUtils::drawEquipSphere(&screen, kLayer, sphere, 0, 7, 0, 0, kGroup, "eq", nullptr); }},
        {"window", [&] { DrawSkillUtils::drawSkillWindow(&screen, kLayer, 0, 0, 600, 300, kGroup, "win", nullptr); return 0; }},
    };
    for (const auto& d : drawers) {
        // The first call fills the cache and the snapshot is taken after it. The second must find
        // every node by key yet still return the full height, because callers stack the next panel
        // by it.
        const int first = d.second();
        const std::vector<size_t> before = counts();
        EXPECT_EQ(d.second(), first) << d.first;
        EXPECT_EQ(counts(), before) << d.first;
    }
}

TEST_F(DrawSkillUtilsTest, AQbPanelIsItsHeadlineThreeLinesAndItsEndLine) {
    addSkill(100, "60,40", "1:a,2:b,3:c");
    const int height = DrawSkillUtils::drawQbSqbSkill(&screen, kLayer, 100, 1, 30, 1, 0, 10, kGroup, "qb", nullptr);
    // The sum is 50 + 120 + 6 = 176. The starting y of 10 is not part of it: a drawer returns the
    // height it used, not the place where it ended.
    EXPECT_EQ(height, 50 + 3 * 40 + static_cast<int>(kEndLineHeight));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(cache()->getStringLabelList(kGroup, "qb_desc_" + std::to_string(i) + "_desc_label"), nullptr);
        // The last line gets no separator, as the panel's end line comes directly below it.
        EXPECT_EQ(sprite("qb_desc_" + std::to_string(i) + "_separato3") != nullptr, i < 2) << i;
    }
    GameSprite* end = sprite("qb_end_separator2");
    ASSERT_NE(end, nullptr);
    // The end line is set in by 5 from the panel's x and starts at y 10 + 50 + 120 = 180, below
    // the last description line.
    EXPECT_EQ(end->getPositionUI(), Vec2(5, 10 + 50 + 120));
    const size_t children = layer(kLayer)->getChildrenCount();
    // Level 0 means the skill is not owned as far as the panel goes: the height is 0 and the layer
    // gains no child, so a caller can add the result without a gap.
    EXPECT_EQ(DrawSkillUtils::drawQbSqbSkill(&screen, kLayer, 100, 0, 30, 1, 0, 10, kGroup, "lv0", nullptr), 0);
    EXPECT_EQ(layer(kLayer)->getChildrenCount(), children);
}

TEST_F(DrawSkillUtilsTest, ExtraSkillsStackAndAGroupWhoseConditionFailsIsLeftOut) {
    addGroup(1, "4:first", 0, "");
    addGroup(2, "4:gated", 1, "1:50");
    addGroup(3, "4:third", 0, "");
    // Kind 3 looks for the value among the unit ids, so group 2 appears for unit 10011 and not for
    // 10012.
    addCond(50, 3, "10011");
    // Headline, one line and end line make 50 + 40 + 6 = 96, so three panels give 288 and two give
    // 192.
    const int panel = 50 + 40 + static_cast<int>(kEndLineHeight);
    const struct {
        std::vector<int> units;
        int height;
        bool gatedShown;
    } cases[] = {{{10011}, 3 * panel, true}, {{10012}, 2 * panel, false}};
    int n = 0;
    for (const auto& c : cases) {
        const std::string key = "ex" + std::to_string(n++);
        EXPECT_EQ(DrawSkillUtils::drawPassiveSkill(&screen, kLayer, {1, 2, 3}, c.units, {}, 0, 0, kGroup, key,
                                                   nullptr),
                  c.height);
        // Keys use the group's place in the list that was passed in, not its place on screen. The
        // third group therefore stays at index 2 even when the second is left out.
        EXPECT_EQ(sprite(key + "_head_1_head") != nullptr, c.gatedShown);
        GameSprite* end0 = sprite(key + "_end0_separator2");
        GameSprite* third = sprite(key + "_head_2_head");
        ASSERT_NE(end0, nullptr);
        ASSERT_NE(third, nullptr);
        // The next headline starts where the end line above it ends.
        const float expectedTop = c.gatedShown ? 2 * panel : panel;
        EXPECT_FLOAT_EQ(third->getPositionUI().y, expectedTop + 5 + 20) << "title at 5 + 40 / 2";
        EXPECT_FLOAT_EQ(end0->getPositionUI().y + end0->getScaledHeight(), panel);
    }
}

TEST_F(DrawSkillUtilsTest, APetSkillCutsItsTextIntoLinesOnlyWithAnExplanationRow) {
    addSkill(400, "", "");
    auto* pet = new PetSkillMst();
    pet->setSkillId(400);
    // This row goes into no list, so the test itself holds the reference that keeps it alive
    // during the draws.
    RefPtr<PetSkillMst> hold = adoptRef(pet);
    // Without an explanation row there is just the headline of 50, with no end line under it.
    EXPECT_EQ(DrawSkillUtils::drawPetAltSkill(&screen, kLayer, pet, 0, 0, kGroup, "pet0", nullptr), 50);
    EXPECT_EQ(sprite("pet0_end_separator2"), nullptr);
    auto* explain = new XQBExplainMst();
    explain->setXqbID(400);
    // The number ahead of the colon is the icon of the first line. The rest is cut at the line
    // break mark into separate description lines, unlike in the other panels, where a break makes
    // one line taller.
    explain->setExplainText2("12:Heal all<br>Buff");
    XQBExplainMstList::shared()->storeRecord(explain);
    // A second key keeps the headline drawn before from being reused. The two lines give 50 + 80 +
    // 6 = 136.
    EXPECT_EQ(DrawSkillUtils::drawPetAltSkill(&screen, kLayer, pet, 0, 0, kGroup, "pet1", nullptr),
              50 + 2 * 40 + static_cast<int>(kEndLineHeight));
    EXPECT_NE(sprite("pet1_desc_0_desc_icon"), nullptr) << "icon 12";
    EXPECT_EQ(sprite("pet1_desc_1_desc_icon"), nullptr);
    EXPECT_EQ(cache()->getStringLabelList(kGroup, "pet1_desc_0_desc_label")->getString(), "Heal all");
    EXPECT_EQ(cache()->getStringLabelList(kGroup, "pet1_desc_1_desc_label")->getString(), "Buff");
}

TEST_F(DrawSkillUtilsTest, AnEmptySphereSlotShowsTheEquipButtonAndASetOneTheChangeButton) {
    // The headline of a sphere slot is 60 high, not 50, so the empty slot comes to 60 + 40 + 6 =
    // 106.
    const int empty = DrawSkillUtils::drawEquipSphere(&screen, kLayer, nullptr, 0, 7, 0, 0, kGroup, "slot", nullptr);
    EXPECT_EQ(empty, 60 + 40 + static_cast<int>(kEndLineHeight));
    SpriteButton* equip = cache()->getSpriteButton(kGroup, "slot_head_0_equip_btn");
    SpriteButton* change = cache()->getSpriteButton(kGroup, "slot_head_0_change_btn");
    ASSERT_NE(equip, nullptr);
    ASSERT_NE(change, nullptr);
    // Both buttons are made on the first draw and one of them is hidden, so a later draw can
    // switch between them without making a new node.
    EXPECT_TRUE(equip->getNormalSprite()->isVisible());
    EXPECT_FALSE(change->getNormalSprite()->isVisible());
    EXPECT_EQ(sprite("slot_desc_0_0_separato3"), nullptr) << "the empty line has no separator";
    StringLabelList* text = cache()->getStringLabelList(kGroup, "slot_head_0_e_head");
    ASSERT_NE(text, nullptr);
    const std::string first = text->getString();
    auto* sphere = new SphereItemMst();
    sphere->setItemID(300);
    sphere->setName("Orb");
    RefPtr<SphereItemMst> hold = adoptRef(sphere);
    // The same key is used on purpose: the buttons already made must change their visibility with
    // the new sphere, while the label is returned from the cache as it was.
    DrawSkillUtils::drawEquipSphere(&screen, kLayer, sphere, 0, 7, 0, 0, kGroup, "slot", nullptr);
    EXPECT_FALSE(equip->getNormalSprite()->isVisible());
    EXPECT_TRUE(change->getNormalSprite()->isVisible());
    EXPECT_EQ(text->getString(), first) << "the cached text keeps its first text";
}

TEST_F(DrawSkillUtilsTest, TheNormalAttackReadsTheUnitsFieldsAndMissingPartitionNumbersAsZero) {
    const struct {
        std::string partition;
        bool icon;
    } cases[] = {{"100,0", true}, {"100", false}, {"", false}};
    for (const auto& c : cases) {
        // This drawer takes no key from its caller and uses fixed ones, so the group is emptied
        // between cases to have the pieces made anew.
        cache()->removeObject(kGroup);
        auto* unit = new UnitMst();
        unit->setUnitID(10011);
        unit->setEffectProcessID(9);
        unit->setElement(2);
        unit->setAtkPartitionText(c.partition);
        RefPtr<UnitMst> hold = adoptRef(unit);
        const int height = DrawSkillUtils::drawNormalAttack(&screen, unit, kLayer, 0, 0, kGroup, nullptr);
        EXPECT_EQ(height, 50 + 40 + static_cast<int>(kEndLineHeight)) << c.partition;
        // The headline's key runs straight into the icon's name with no underscore between them.
        // The spelling has to match the drawer's, or the lookup gives null and proves nothing.
        EXPECT_EQ(sprite("atack_headpisical_attack") != nullptr, c.icon) << c.partition;
        EXPECT_NE(sprite("atack_desc_desc_icon"), nullptr);
        EXPECT_NE(sprite("attack_end_separator2"), nullptr);
    }
}

TEST_F(DrawSkillUtilsTest, TheWindowFrameReachesItsBottomAndItsNodesFollowTheController) {
    WindowController controller;
    DrawSkillUtils::drawSkillWindow(&screen, kLayer, 10, 20, 300, 200, kGroup, "win", &controller);
    GameSprite* top = sprite("win_t");
    GameSprite* centre = sprite("win_c");
    GameSprite* bottom = sprite("win_b");
    ASSERT_TRUE(top && centre && bottom);
    // The bottom piece is 30 high and must end at 20 + 200 = 220, so it starts at 190. The centre
    // starts under the 20 high top piece, at 40, and is stretched from 10 to 150 to meet it.
    EXPECT_EQ(bottom->getPositionUI(), Vec2(10, 20 + 200 - 30));
    EXPECT_EQ(centre->getPositionUI(), Vec2(10, 40));
    EXPECT_NEAR(centre->getPositionUI().y + centre->getScaledHeight(), bottom->getPositionUI().y, 1e-3);
    for (GameSprite* s : {top, centre, bottom}) EXPECT_NEAR(s->getScaledWidth(), 300, 1e-3);
    EXPECT_EQ(controller.getCount(), 3u);
    // The controller keeps each node's place relative to itself. It stands at its starting
    // position here, so the offset equals the node's position.
    EXPECT_EQ(controller.getOffset(bottom), Vec2(10, 190));
    DrawSkillUtils::drawSkillWindow(&screen, kLayer, 10, 20, 300, 200, kGroup, "win", &controller);
    EXPECT_EQ(controller.getCount(), 3u) << "each node is handed over once";
    // A headline goes to the same controller, so sprites, labels and the progress bar are all seen
    // to move, including the bar with its engine coordinates.
    headline(DrawSkillUtils::KIND_QB, "60,40", 5, 40, "moved", &controller);
    controller.setPosition(Vec2(0, -100));
    // Update writes the position plus each offset to the nodes. With -100 the bottom piece goes
    // from 190 to 90, the icon from 110 to 10 and the bar from 130 to 30.
    controller.update();
    EXPECT_EQ(bottom->getPositionUI(), Vec2(10, 90));
    EXPECT_EQ(sprite("movedmagical_attack")->getPositionUI(), Vec2(450, 10));
    EXPECT_EQ(Coord::CCStoUI(cache()->getCProgressBar(kGroup, "movedcprog_base")->getPosition()), Vec2(500, 30));
    EXPECT_FLOAT_EQ(number("moved_level_label")->getPositionUI().y, 5);
}

TEST_F(DrawSkillUtilsTest, APieceWhoseLayoutEntryIsMissingIsLeftOutWithOneLogLine) {
    // Each case names the entry to remove, a draw that then has to come to 0, and the key of the
    // piece that must not exist. An empty key skips that last check.
    const struct {
        const char* missing;
        std::function<int()> draw;
        std::string absentKey;
    } cases[] = {
        {"skill_headline_base", [&] { return headline(1, "", 0, 0, "h"); }, ""},
        {"skill_desc_base", [&] { return DrawSkillUtils::drawSkillDescLine(&screen, kLayer, 0, 0, "t", 0, 0, kGroup, "d", true, nullptr); }, "d_desc_label"},
        {"detail_separator_line_2", [&] { return DrawSkillUtils::drawEndLine(&screen, kLayer, kGroup, "e", Vec2(0, 0), nullptr); }, "e_separator2"},
        {"magical_attack", [&] { return headline(1, "60,40", 0, 0, "m") - 50; }, "mmagical_attack"},
    };
    for (const auto& c : cases) {
        // Removing the entry from the list may drop the last other reference, so it is held here;
        // its rectangle and id are needed to put it back.
        RefPtr<LayoutCache> kept(screen.layouts->getObject(c.missing));
        screen.layouts->remove(c.missing);
        // Capturing starts after the removal and lasts for one pass, so the lines counted below
        // come from this case's draw.
        LogCapture log;
        EXPECT_EQ(c.draw(), 0) << c.missing;
        size_t naming = 0;
        // Counts the lines that contain the entry's name. None would mean a silent gap, and more
        // than one would flood the log if the panel has several pieces.
        for (const auto& line : log.lines()) naming += line.message.find(c.missing) != std::string::npos;
        EXPECT_EQ(naming, 1u) << c.missing;
        if (!c.absentKey.empty()) {
            // The key may belong to a sprite or to a label, depending on the case, so both kinds
            // are looked up.
            EXPECT_EQ(sprite(c.absentKey), nullptr);
            EXPECT_EQ(cache()->getStringLabelList(kGroup, c.absentKey), nullptr);
        }
        // The following cases need the entry again: the magical icon, for one, can be tested only
        // while the headline's base entry is there.
        screen.layouts->addLayout(c.missing, kept->rect, kept->id);
    }
}

TEST_F(DrawSkillUtilsTest, EachConditionKindTestsItsOwnList) {
    auto* sphere = new SphereItemMst();
    sphere->setItemID(301);
    // The name is a number so that a condition of kind 2 can be met by "77", which is not the
    // sphere's id 301.
    sphere->setName("77");
    SphereItemMstList::shared()->storeRecord(sphere);
    auto* unit = new UnitMst();
    unit->setUnitID(10021);
    unit->setSeriesID(88);
    UnitMstList::shared()->addObject(unit);
    addCond(61, 1, "301");
    addCond(62, 2, "77");
    addCond(63, 3, "10021");
    addCond(64, 4, "88");
    // A kind the rule does not know. Its case passes the matching sphere and a stored unit, and
    // the condition must still fail.
    addCond(65, 9, "301");
    const struct {
        int cond;
        std::vector<int> units, spheres;
        bool holds;
    } cases[] = {
        {61, {}, {301}, true},       {61, {301}, {}, false},    {62, {}, {301}, true}, {62, {}, {302}, false},
        {63, {10021}, {}, true},     {63, {}, {10021}, false},  {64, {10021}, {}, true}, {64, {10011}, {}, false},
        {65, {10021}, {301}, false},
    };
    int group = 500;
    for (const auto& c : cases) {
        // Each case gets a group of its own with the check flag on and a single condition, so the
        // result depends on that condition alone.
        addGroup(group, "", 1, "1:" + std::to_string(c.cond));
        EXPECT_EQ(PassiveGroupConditions::isEnablePassive(PassiveSkillGroupMstList::shared()->getObject(group),
                                                          c.units, c.spheres),
                  c.holds)
            << "condition " << c.cond;
        ++group;
    }
    // With no group there is nothing to forbid, so the answer is true.
    EXPECT_TRUE(PassiveGroupConditions::isEnablePassive(nullptr, {}, {}));
}

// ---- the older window's look

// The title view of the older window's QB panel drawn on the layer.
std::vector<SkillTitleView*> titleViews(Node* on) {
    // Title views are picked out of the layer's children by type, in child order. The tests
    // compare the count before and after a draw and take the last one as the newest.
    std::vector<SkillTitleView*> out;
    for (Node* child : on->getChildren()) {
        if (auto* view = dynamic_cast<SkillTitleView*>(child)) out.push_back(view);
    }
    return out;
}

TEST_F(DrawSkillUtilsTest, TheOlderWindowsLevelPlateStaysAndItsBarIsOfSheetFrames) {
    for (const char* key : {"nobar", "bar"}) {
        // The two headlines differ in their experience value alone. Here the plate keeps its place
        // without a bar, whereas the unit detail moves it down by 5.
        DrawSkillUtils2::drawSkillHeadLine(&screen, kLayer, DrawSkillUtils::KIND_QB, "Slash", "", 5,
                                           std::string(key) == "bar" ? 40 : DrawSkillUtils::NO_EXP, 0, 100, kGroup,
                                           key, true, nullptr);
    }
    ASSERT_NE(sprite("nobar_level"), nullptr);
    ASSERT_NE(sprite("bar_level"), nullptr);
    EXPECT_EQ(sprite("nobar_level")->getPositionUI(), sprite("bar_level")->getPositionUI());
    EXPECT_EQ(number("nobar_level_label")->getPositionUI(), number("bar_level_label")->getPositionUI());
    CProgressBar* bar = cache()->getCProgressBar(kGroup, "barcprog_base");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetPercent(), 40);
    EXPECT_FLOAT_EQ(bar->getScaleX(), 80.0f / 160) << "the sheet frame is the base";
}

TEST_F(DrawSkillUtilsTest, TheOlderWindowsQbPanelIsATitleViewAndItsEndLine) {
    addSkill(100, "60,40", "1:a,2:b,3:c");
    // The three description lines add nothing to the height: this panel is the title view and the
    // end line of 6.
    const int expected = SkillTitleView::HEIGHT + static_cast<int>(kEndLineHeight);
    const struct {
        int kind;
        float exp;
    } cases[] = {{DrawSkillUtils::KIND_QB, 30}, {DrawSkillUtils::KIND_SQB, DrawSkillUtils::NO_EXP}};
    int n = 0;
    for (const auto& c : cases) {
        const std::string key = "qb" + std::to_string(n++);
        const size_t before = titleViews(layer(kLayer)).size();
        // Level 3 has no explanation row, as addSkill stores one for level 1 alone. The panel
        // still draws, since it shows the level and needs no description.
        EXPECT_EQ(DrawSkillUtils2::drawQbSqbSkill(&screen, kLayer, 100, 3, c.exp, c.kind, 12, 20, kGroup, key,
                                                  nullptr),
                  expected);
        const std::vector<SkillTitleView*> views = titleViews(layer(kLayer));
        ASSERT_EQ(views.size(), before + 1) << c.kind;
        const SkillTitleView* view = views.back();
        // Both kinds get the same background and the same icon, so a change that chooses frames by
        // kind would fail here.
        EXPECT_EQ(view->getData().backgroundFrame, "unit_base_color_qb.png") << c.kind;
        EXPECT_EQ(view->getData().iconFrame, "unit_txt_qb.png") << "whatever the kind";
        EXPECT_EQ(view->getData().title, "Skill 100");
        EXPECT_EQ(view->getData().level, 3);
        EXPECT_EQ(view->getData().attackValues, (std::vector<int32_t>{60, 40}));
        EXPECT_EQ(Coord::CCStoUI(view->getPosition()), Vec2(12, 20));
        // The no-experience value is below zero, so the sign decides whether the view holds a bar.
        EXPECT_EQ(view->getExpBar() != nullptr, c.exp >= 0);
        EXPECT_EQ(cache()->getStringLabelList(kGroup, key + "_desc_0_desc_label"), nullptr) << "no lines";
        GameSprite* end = sprite(key + "_end_separator2");
        ASSERT_NE(end, nullptr);
        // The end line starts at x 12, the panel's own x, without the 5 of inset that the unit
        // detail's panel has.
        EXPECT_EQ(end->getPositionUI(), Vec2(12, 20 + SkillTitleView::HEIGHT)) << "at the position itself";
        const std::vector<size_t> counted = counts();
        EXPECT_EQ(DrawSkillUtils2::drawQbSqbSkill(&screen, kLayer, 100, 3, c.exp, c.kind, 12, 20, kGroup, key,
                                                  nullptr),
                  expected);
        EXPECT_EQ(counts(), counted) << "made once";
    }
    EXPECT_EQ(DrawSkillUtils2::drawQbSqbSkill(&screen, kLayer, 100, 0, 30, 1, 0, 0, kGroup, "lv0", nullptr), 0);
}

TEST_F(DrawSkillUtilsTest, TheOlderWindowsAltSkillIsOneLineAndEveryExtraGroupIsDrawn) {
    auto* alt = new AltSkillMst();
    alt->setAltSkillID(70);
    alt->setAltSkillName("Switch");
    AltSkillMstList::shared()->storeRecord(alt);
    auto* explain = new AltSkillExplainMst();
    explain->setAltSkillID(70);
    // The same text serves both looks. The older one prints it raw as a single line of 40, with
    // commas and icon numbers in it, for 96 in all; the unit detail cuts it into two lines, for
    // 136.
    explain->setExplainText2("1:first,2:second");
    AltSkillExplainMstList::shared()->storeRecord(explain);
    const int panel = 50 + 40 + static_cast<int>(kEndLineHeight);
    EXPECT_EQ(DrawSkillUtils2::drawAltSkill(&screen, kLayer, 70, 0, 0, 0, 0, kGroup, "alt", nullptr), panel);
    // The line's key has no index, so two underscores meet in it.
    StringLabelList* line = cache()->getStringLabelList(kGroup, "alt_desc__desc_label");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getString(), "1:first,2:second");
    EXPECT_EQ(sprite("alt_desc__desc_icon"), nullptr);
    EXPECT_EQ(sprite("alt_desc__separato3"), nullptr);
    EXPECT_EQ(DrawSkillUtils::drawAltSkill(&screen, kLayer, 70, 0, 0, 0, 0, kGroup, "alt1", nullptr), 50 + 2 * 40 +
              static_cast<int>(kEndLineHeight)) << "the unit detail's look cuts it";

    addGroup(1, "4:first", 0, "");
    addGroup(2, "4:gated", 1, "1:50");
    addCond(50, 3, "10011");
    // Group 99 has no row and adds no height, so the total is two panels, 192. Group 2 is drawn
    // although no units are passed that could meet its condition.
    EXPECT_EQ(DrawSkillUtils2::drawPassiveSkill(&screen, kLayer, {1, 2, 99}, 0, 0, kGroup, "ex", nullptr), 2 * panel);
    EXPECT_NE(sprite("ex_head_1_head"), nullptr) << "no condition check";
}

TEST_F(DrawSkillUtilsTest, TheOlderWindowsLinesAreImagesAndItsControllerMovesTheNodes) {
    DrawSkillUtils2::drawSphereHeadLine(&screen, kLayer, nullptr, 0, -1, 0, 100, kGroup, "sph", true, nullptr);
    GameSprite* line = sprite("sph_head_line");
    ASSERT_NE(line, nullptr);
    // The headline starts at y 100 and the line's entry lies 58 below that.
    EXPECT_EQ(line->getPositionUI(), Vec2(0, 158)) << "at skill_headline_btn_line";
    // The packed picture is 600 by 2, and finding that size at scale 1 shows that the image is
    // used as it is.
    EXPECT_EQ(line->getContentSize(), Size(600, 2)) << "the archive image itself, not a scaled fill";
    EXPECT_FLOAT_EQ(line->getScaleY(), 1);

    // This is a different class from the WindowController used with the unit detail's panels. The
    // smart pointer keeps it alive while the drawers get a plain one.
    RefPtr<CWindowController> window(CWindowController::create());
    window->setWindow(0, 0, 640, 800);
    DrawSkillUtils2::drawSkillWindow(&screen, kLayer, 10, 20, 300, 200, kGroup, "win", window.get());
    EXPECT_EQ(window->getItemCount(), 3u);
    DrawSkillUtils2::drawSkillWindow(&screen, kLayer, 10, 20, 300, 200, kGroup, "win", window.get());
    EXPECT_EQ(window->getItemCount(), 3u) << "each node is handed over once";
    window->setPositionUI(Vec2(0, 50));
    window->update();
    // The bottom piece was at 190 and follows the window's 50 down to 240, which shows that the
    // nodes handed over were kept with their own places.
    EXPECT_EQ(sprite("win_b")->getPositionUI(), Vec2(10, 20 + 200 - 30 + 50));
}

}  // namespace
