// The arms panels over real frames and fonts: the panel's window, thumbnail,
// name and line; the slot panel's skill type icons, its cost against the
// arms' limit placed from the right edge, and the cost's colour at and below
// the limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "ArmsRecords.h"
#include "core/Director.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "master/PassiveSkillMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserSummonerInfo.h"
#include "scene/GameScene.h"
#include "summon/ArmsSkillView.h"
#include "summon/ArmsView.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"

using namespace engine;

namespace {

// Layer and origin given to every panel here; the expected positions are written as offsets from
// kX and kY.
constexpr int kLayer = 10;
constexpr float kX = 15;
constexpr float kY = 300;

// A digit font whose glyphs advance 8 units; "/" is glyph 47.
std::string digitsTable() {
    // The texture size and the count must fit the loop below: eleven glyphs in cells of 8 take 88
    // of the 128 units.
    std::string t = "info face=\"d\" size=10\ncommon lineHeight=12 base=10 scaleW=128 scaleH=16 pages=1\n"
                    "page id=0 file=\"d.png\"\nchars count=11\n";
    // Runs from "/" (47) to "9" (57), which are neighbours in ASCII. For i = 3 it writes id 50,
    // the digit "2", at x 24.
    for (int i = 0; i <= 10; ++i) {
        // The glyph is 6 wide but advances 8. The fixed advance lets the cost test state its
        // positions as multiples of 8.
        t += "char id=" + std::to_string(47 + i) + " x=" + std::to_string(8 * i) +
             " y=0 width=6 height=10 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15 letter=\"" +
             std::string(1, static_cast<char>(47 + i)) + "\"\n";
    }
    return t;
}

class SlotArmsViewTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        addFrames({{"c_label_yellow18_slot.png", 70, 20}, {"c_label_yellow18_cost.png", 50, 20}});
        ASSERT_NO_FATAL_FAILURE(packFiles({{"sphere_icon.png", 320, 320}, {"weapon_thum_100.png", 98, 98}}));
        // The font table and its texture are packed under the names the view itself asks for, so
        // the real label code loads them.
        ASSERT_NO_FATAL_FAILURE(
            world.pack("font.cpk", {{SlotArmsView::NUM_FONT, digitsTable(), "", ""},
                                    {SlotArmsView::NUM_TEXTURE, tv2test::solidPNG(128, 16, tv2test::colors::kWhite),
                                     "", ""}}));
        // The archive must be bound before a panel is made, since the labels read their font from
        // it.
        FileManager::shared()->bindCpkAndWait("font.cpk");
        scene = RefPtr<GameScene>(new GameScene());
        arms = tv2test::addArmsRow({100, 1, 0, 0, {}, {}, {}, {}});
        arms->setName("Hero Sword");
        // This is the limit shown after the slash; the skills' costs below are chosen around it.
        arms->setCost(5);
        arms->setSkillSlotNum(3);
        // Id, cost and icon of three skills. The costs 2, 3 and 1 allow sums of 4 and 5, just
        // below the limit and exactly at it.
        for (auto [id, cost, icon] : {std::tuple{700, 2, 11}, {701, 3, 12}, {702, 1, 13}}) {
            auto* skill = new ArmsSkillMst();
            skill->setArmsSkillID(id);
            // A skill's cost is carried by its sort value; the panel adds these up.
            skill->setSortValue(cost);
            skill->setIconID(icon);
            ArmsSkillMstList::shared()->addObject(id, skill);
        }
        owned = tv2test::addUserArms("a1", 100, 12);
    }
    void TearDown() override {
        // The view was created from a raw scene pointer, so it is released before the scene.
        if (!IsSkipped()) {
            view.reset();
            scene.reset();
        }
        controlstest::ControlsFixture::TearDown();
    }
    // Builds the panel from the records as they stand at the call, so equipment has to be added
    // first. The fixture owns the result and a further call replaces it.
    SlotArmsView* make() {
        view = SlotArmsView::create(scene.get(), kLayer, kX, kY, owned);
        return view.get();
    }

    RefPtr<GameScene> scene;
    ArmsMst* arms = nullptr;       // the table's
    UserArmsInfo* owned = nullptr;  // the store's
    RefPtr<SlotArmsView> view;
};

TEST_F(SlotArmsViewTest, ThePanelHasItsWindowThumbnailNameAndLine) {
    SlotArmsView* panel = make();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getCacheKey(), "11");
    ASSERT_NE(panel->getWindow(), nullptr);
    EXPECT_FLOAT_EQ(panel->getWindow()->getWidth(), 610);
    EXPECT_FLOAT_EQ(panel->getWindow()->getHeight(), 112);
    // Checked with ASSERT because front() on an empty list is undefined.
    ASSERT_FALSE(panel->getThumbnail().empty());
    EXPECT_EQ(panel->getThumbnail().front()->getPositionUI(), Vec2(kX + 14, kY + 6));
    ASSERT_NE(panel->getNameLabel(), nullptr);
    EXPECT_EQ(panel->getNameLabel()->getString(), "Hero Sword");
    ASSERT_NE(panel->getDivLine(), nullptr);
    EXPECT_EQ(panel->getDivLine()->getPositionUI(), Vec2(kX + 120, kY + 56));
    EXPECT_FLOAT_EQ(panel->getDivLine()->getBoundingBox().size.width, 474);
    ASSERT_NE(panel->getSlotCaption(), nullptr);
    EXPECT_EQ(panel->getSlotCaption()->getPositionUI(), Vec2(kX + 122, kY + 69));
}

TEST_F(SlotArmsViewTest, TheIconsFollowTheSlotsAndTheCostStandsRightAligned) {
    // Has to come before make(): the panel reads the equipped skills while it is created.
    tv2test::addSummonerEquip(1, "a1", "700");
    SlotArmsView* panel = make();
    // The list is as long as the arms' slot number, 3, and a slot without a skill stands as 0.
    EXPECT_EQ(panel->getEquipSkillTypeList(), (std::vector<int>{11, 0, 0})) << "three slots, one filled";
    ASSERT_NE(panel->getIconView(), nullptr);
    EXPECT_EQ(panel->getIconView()->getIconTypeList(), (std::vector<int>{11, 0, 0}));
    ASSERT_NE(panel->getLimitLabel(), nullptr);
    EXPECT_EQ(panel->getLimitLabel()->getString(), "5");
    // The three labels step left by one glyph each: limit at 15 + 594 = 609, slash at 601, current
    // cost at 593.
    EXPECT_EQ(panel->getLimitLabel()->getPositionUI(), Vec2(kX + 594, kY + 74));
    EXPECT_EQ(panel->getSlashLabel()->getPositionUI(), Vec2(kX + 594 - 8, kY + 74));
    EXPECT_EQ(panel->getCostLabel()->getPositionUI(), Vec2(kX + 594 - 16, kY + 74));
    EXPECT_EQ(panel->getCostLabel()->getString(), "2");
    ASSERT_NE(panel->getCostCaption(), nullptr);
    // With one-digit numbers the width is 8, so the caption ends up at 593 - 8 - 4 = 581.
    EXPECT_EQ(panel->getCostCaption()->getPositionUI(), Vec2(kX + 594 - 16 - 8 - 4, kY + 70))
        << "a limit's width and 4 left of the current cost";

    // A second skill set: the icons and the cost follow.
    UserSummonerEquipInfoList::shared()->getObjectAtUserArmsID(1, "a1")->setArmsSkillInfo("700,701");
    panel->updateView();
    EXPECT_EQ(panel->getIconView()->getIconTypeList(), (std::vector<int>{11, 12, 0}));
    EXPECT_EQ(panel->getCostLabel()->getString(), "5");
}

TEST_F(SlotArmsViewTest, TheCostIsGreenAtTheLimitAndWhiteBelowIt) {
    struct Case {
        const char* what;
        const char* skills;
        const char* cost;
        Color3B colour;
    };
    // The sums come from the skill rows in SetUp: 701 and 702 give 3 + 1 = 4, 700 and 701 give 2 +
    // 3 = 5, against a limit of 5.
    const Case cases[] = {{"nothing set", "", "0", SlotArmsView::COST_BELOW_LIMIT},
                          {"one below the limit", "701,702", "4", SlotArmsView::COST_BELOW_LIMIT},
                          {"at the limit", "700,701", "5", SlotArmsView::COST_AT_LIMIT}};
    // One record serves all the cases, so each pass has to undo what the pass before it set.
    UserSummonerEquipInfo* equip = tv2test::addSummonerEquip(1, "a1", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes out every id a case may have set. Without this, skills from the previous case
        // could stay and raise the sum.
        equip->removeArmsSkillInfo(700);
        equip->removeArmsSkillInfo(701);
        equip->removeArmsSkillInfo(702);
        // For the empty case nothing is set, so the record stays as the removals left it.
        if (*c.skills) equip->setArmsSkillInfo(c.skills);
        // A new panel for each case, so the colour tested is the one chosen on creation and not
        // left over from an earlier sum.
        SlotArmsView* panel = make();
        EXPECT_EQ(panel->getCostLabel()->getString(), c.cost);
        EXPECT_EQ(panel->getCostLabel()->getColor(), c.colour);
    }
}

}  // namespace
