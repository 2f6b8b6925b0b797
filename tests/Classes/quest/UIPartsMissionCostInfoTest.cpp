// The mission check footer's cost plates: which icon each cost type shows,
// the free trial, the owned key count, and the key area's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/BitmapFontFixture.h"
#include "../ui/ControlsFixture.h"
#include "QuestRecords.h"
#include "base/AutoreleasePool.h"
#include "lib/cri/FileManager.h"
#include "master/AreaMst.h"
#include "master/MissionMst.h"
#include "player/UserItemInfo.h"
#include "player/UserMissionInfo.h"
#include "quest/UIPartsMissionCostInfo.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {

using questtest::own;
using questtest::named;
using CostScene = questtest::PartsScene;

// Layout rectangles count y down from the plate's top, while node positions count y up from its
// bottom, so an expected y is the plate height minus the layout y. The label at 6 in a plate 40
// high is therefore expected at 34.
constexpr float kPlateW = 220, kPlateH = 40;
constexpr float kLabelX = 4, kLabelY = 6, kLabelH = 18;
constexpr float kIconX = 90, kIconY = 2;
constexpr float kKeyX = 100, kKeyY = 3;
constexpr float kNumX = 150, kNumY = 8, kNumW = 60;

// These pictures are registered as frames. The key picture is not among them, because the area
// record names it and SetUp packs it as a file of its own.
const std::vector<controlstest::Picture> kPictures = {
    {"c_label_yellow18_consumption.png", 70, 18}, {"c_label_yellow18_possession.png", 71, 18},
    {"c_label_orange18_possession.png", 72, 18},  {"heart_large.png", 30, 30},
    {"lab_orb.png", 31, 31},
};

class MissionCostInfoTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip raised in the base SetUp only leaves that function, so this one has to stop by
        // itself before it touches the file world.
        if (IsSkipped()) return;
        addFrames(kPictures);
        // The key picture is 24 by 26, and the key area test uses that height of 26 to work out
        // where the centred icon must sit.
        std::vector<critest::Entry> entries = {
            {"key_area.png", tv2test::solidPNG(24, 26, tv2test::colors::kWhite), "", ""},
            {"font/common_num20_font.fnt", uitest::digitsFnt(), "", ""},
            {"font/common_num20_font.png", uitest::digitsPagePNG(), "", ""},
        };
        // A fatal assertion inside the helper returns from the helper alone. The wrapper ends
        // SetUp too, so a pack that failed to be written is never bound.
        ASSERT_NO_FATAL_FAILURE(world.pack("costs.cpk", entries));
        FileManager::shared()->bindCpkAndWait("costs.cpk");
        scene = new CostScene();
        LayoutCacheList* layouts = scene->getLayoutCacheList();
        // The plate takes its content size from this rectangle, and the key area part is expected
        // to be exactly twice as high.
        layouts->addLayout("bg_dummy", Rect(0, 0, kPlateW, kPlateH), 0);
        layouts->addLayout("txt_consumption", Rect(kLabelX, kLabelY, 70, kLabelH), 0);
        layouts->addLayout("heart_icon", Rect(kIconX, kIconY, 30, 30), 0);
        layouts->addLayout("key_icon", Rect(kKeyX, kKeyY, 30, 30), 0);
        layouts->addLayout("cost_num_string", Rect(kNumX, kNumY, kNumW, 20), 0);
    }
    void TearDown() override {
        // TearDown also runs after a skip, when there is no scene. Otherwise the scene goes first
        // and the pool is emptied next, so autoreleased objects are let go while the base fixture
        // still stands.
        if (!IsSkipped()) {
            scene.reset();
            AutoreleasePool::getInstance()->clear();
        }
        controlstest::ControlsFixture::TearDown();
    }
    // The key picture is the second entry of the comma separated banner text. With "banner.png"
    // alone the area has no key image, which the tests use to switch the icon off.
    static void area(int id, const std::string& banners) {
        auto* a = new AreaMst();
        a->setAreaID(id);
        a->setBannerImg(banners);
        AreaMstList::shared()->addObject(a);
    }
    // Costs are a comma separated list of type:id:amount, so "20:51:3" asks for three of key 51.
    // Area 30 is the default and must match an area() call wherever a key icon is expected.
    static MissionMst* mission(int id, const std::string& costs, int questType = 0, int areaId = 30) {
        auto* m = new MissionMst();
        m->setMissionID(id);
        m->setAreaID(areaId);
        m->setQuestType(questType);
        m->setCostInfo(costs);
        MissionMstList::shared()->addObject(m);
        return m;
    }
    static std::vector<std::string> numbers(Node* parent) {
        std::vector<std::string> out;
        // The cast is unchecked, so the name "cost_num_string" may belong to bitmap labels only.
        // The texts keep the order in which named() finds the nodes, and the key area tests depend
        // on it.
        for (Node* n : named(parent, "cost_num_string")) out.push_back(static_cast<BitmapLabelEx*>(n)->getString());
        return out;
    }
    // Create only makes the part; its children and size are checked after BuildUI. Null is passed
    // on, so callers assert before using the result.
    UIPartsMissionCostInfo* cost(int missionId, int index, int type) {
        UIPartsMissionCostInfo* part = UIPartsMissionCostInfo::Create(scene.get(), missionId, index, type);
        if (part) part->BuildUI();
        return part;
    }
    RefPtr<CostScene> scene;
};

TEST_F(MissionCostInfoTest, EachCostTypeShowsItsIconAndAmount) {
    area(30, "banner.png,key_area.png");
    // The index picks one entry of this list. Type 40 shows the heart, 42 the orb and 20 the
    // area's key image, while 99 has no icon but still shows its label and amount.
    mission(1, "40:0:10,42:0:7,20:51:3,99:0:5");
    const struct {
        int index;
        const char* icon;  // null: no icon
        // The key icon is expected 6 higher than the other two: 40 - 2 + 6 = 44, which puts its
        // top edge above the plate.
        Vec2 at;
        const char* amount;
    } cases[] = {
        {0, "heart_large.png", {kIconX, kPlateH - kIconY}, "10"},
        {1, "lab_orb.png", {kIconX, kPlateH - kIconY}, "7"},
        {2, "key_area.png", {kIconX, kPlateH - kIconY + 6}, "3"},
        {3, nullptr, {}, "5"},
    };
    const char* icons[] = {"heart_large.png", "lab_orb.png", "key_area.png"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        UIPartsMissionCostInfo* part = cost(1, c.index, UIPartsMissionCostInfo::DISP_TYPE_COST);
        ASSERT_TRUE(part);
        EXPECT_EQ(part->getContentSize(), Size(kPlateW, kPlateH));
        ASSERT_EQ(named(part, "c_label_yellow18_consumption.png").size(), 1u);
        EXPECT_EQ(named(part, "c_label_yellow18_consumption.png")[0]->getPosition(), Vec2(kLabelX, kPlateH - kLabelY));
        for (const char* icon : icons) {
            // Each plate is searched for all three icons, so a stray second icon fails as well.
            // The null test must come first, because a std::string cannot be built from a null
            // pointer.
            const bool shown = c.icon && std::string(c.icon) == icon;
            ASSERT_EQ(named(part, icon).size(), shown ? 1u : 0u) << icon;
            if (shown) {
                EXPECT_EQ(named(part, icon)[0]->getPosition(), c.at);
                EXPECT_EQ(named(part, icon)[0]->getAnchorPoint(), Vec2(0, 1));
            }
        }
        EXPECT_EQ(numbers(part), std::vector<std::string>{c.amount});
        Node* number = named(part, "cost_num_string")[0];
        // The number is anchored at its top centre, so x is the middle of its rectangle: 150 + 60
        // / 2 = 180.
        EXPECT_EQ(number->getPosition(), Vec2(kNumX + kNumW / 2, kPlateH - kNumY));
        EXPECT_EQ(number->getAnchorPoint(), Vec2(0.5f, 1));
    }
}

TEST_F(MissionCostInfoTest, AnIndexOutsideTheCostsGivesAnEmptyPlate) {
    mission(1, "40:0:10,42:0:7");
    mission(2, "");
    const struct {
        // Index 2 is one past the two costs and -1 lies before them. {1, 0, 2} has a valid mission
        // and index, so the display type alone must empty the plate. Mission 2 has no costs and
        // mission 77 is never registered.
        int missionId, index, type;
    } cases[] = {{1, 2, 0}, {1, -1, 0}, {1, 0, 2}, {2, 0, 0}, {2, 0, 1}, {77, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.missionId) + " " + std::to_string(c.index) + " " + std::to_string(c.type));
        UIPartsMissionCostInfo* part = cost(c.missionId, c.index, c.type);
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->getChildren().empty());
        EXPECT_EQ(part->getContentSize(), Size(0, 0));
    }
}

TEST_F(MissionCostInfoTest, ACompleteTrialCostsNothingOnlyInTheCostDisplay) {
    area(30, "banner.png,key_area.png");
    const struct {
        int questType;
        const char* cleared;
        // Quest types 5 and 6 cost nothing once both challenges are cleared. Clearing only the
        // first, or clearing both under quest type 0, leaves the real amount of 4.
        const char* shown;
    } cases[] = {{5, "1,2", "0"}, {6, "1,2", "0"}, {5, "1", "4"}, {0, "1,2", "4"}};
    // Every case takes a fresh mission id, 10 to 13, so the challenges and clear records of an
    // earlier case cannot count towards a later one.
    int id = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.questType) + " " + c.cleared);
        mission(id, "20:51:4", c.questType);
        for (int n : {1, 2}) {
            auto* ch = new MissionChallengeMst();
            ch->setMissionID(id);
            ch->setChallengeNo(n);
            MissionChallengeMstList::shared()->addObject(ch);
        }
        auto* played = new UserClearMissionInfo();
        played->setMissionID(id);
        // The mission counts as cleared in all four cases, so only the quest type and the
        // challenge ids can change the amount.
        played->setClearText("1");
        played->setClearChallengeIds(c.cleared);
        UserClearMissionInfoList::shared()->addObject(id, played);
        UIPartsMissionCostInfo* part = cost(id, 0, UIPartsMissionCostInfo::DISP_TYPE_COST);
        ASSERT_TRUE(part);
        EXPECT_EQ(numbers(part), std::vector<std::string>{c.shown});
        UIPartsMissionCostInfoOfKeyDungeon* key = UIPartsMissionCostInfoOfKeyDungeon::Create(scene.get(), id);
        ASSERT_TRUE(key);
        key->BuildUI();
        // The key area part ignores the free trial and shows 4 even where the plate above shows 0.
        // The leading 0 is the owned count, as this test gives the player no keys.
        EXPECT_EQ(numbers(key), (std::vector<std::string>{"0", "4"})) << "owned, then the real amount";
        ++id;
    }
}

TEST_F(MissionCostInfoTest, ThePossessionDisplayCountsTheFirstKeyWithAnImage) {
    area(30, "banner.png,key_area.png");
    area(31, "banner.png");
    // The two counts differ, so mission 1 must show 9 for its first key, not 4 for its second or
    // 13 for the sum.
    own(51, 9);
    own(52, 4);
    mission(1, "40:0:10,20:51:3,20:52:1");
    mission(2, "40:0:10,20:51:3", 0, 31);
    mission(3, "40:0:10");
    const struct {
        int missionId;
        bool icon;
        const char* count;
    } cases[] = {{1, true, "9"}, {2, false, "0"}, {3, false, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missionId);
        // Index 0 is the heart cost in all three missions, yet mission 1 shows its key: this
        // display searches the costs for a key and does not use the entry at the index.
        UIPartsMissionCostInfo* part = cost(c.missionId, 0, UIPartsMissionCostInfo::DISP_TYPE_POSSESSION);
        ASSERT_TRUE(part);
        EXPECT_EQ(part->getContentSize(), Size(kPlateW, kPlateH));
        ASSERT_EQ(named(part, "c_label_yellow18_possession.png").size(), 1u);
        // The possession label and its key icon both sit 2 to the right of their layout x, and the
        // icon lacks the raise of 6 that the cost display gives it.
        EXPECT_EQ(named(part, "c_label_yellow18_possession.png")[0]->getPosition(),
                  Vec2(kLabelX + 2, kPlateH - kLabelY));
        ASSERT_EQ(named(part, "key_area.png").size(), c.icon ? 1u : 0u);
        if (c.icon) {
            EXPECT_EQ(named(part, "key_area.png")[0]->getPosition(), Vec2(kKeyX + 2, kPlateH - kKeyY));
        }
        EXPECT_EQ(numbers(part), std::vector<std::string>{c.count});
    }
}

TEST_F(MissionCostInfoTest, TheKeyAreaPlateShowsOwnedKeysAndOneRowPerKeyCost) {
    area(30, "banner.png,key_area.png");
    own(51, 12);
    mission(1, "40:0:10,20:51:3,20:52:2");
    UIPartsMissionCostInfoOfKeyDungeon* part = UIPartsMissionCostInfoOfKeyDungeon::Create(scene.get(), 1);
    ASSERT_TRUE(part);
    part->BuildUI();
    // The upper half holds the owned count and the cost rows start at the middle, so their
    // expected positions count down from h / 2 = 40.
    const float h = kPlateH * 2;
    EXPECT_EQ(part->getContentSize(), Size(kPlateW, h));
    ASSERT_EQ(named(part, "key_area.png").size(), 1u);
    // With h = 80 and a picture 26 high the margin is 27, so the icon's top lies at 53 and its
    // bottom at 27.
    EXPECT_EQ(named(part, "key_area.png")[0]->getPosition(), Vec2(0, h - (h - 26) / 2)) << "centred vertically";
    ASSERT_EQ(named(part, "c_label_orange18_possession.png").size(), 1u);
    EXPECT_EQ(named(part, "c_label_orange18_possession.png")[0]->getPosition(), Vec2(kKeyX + 2, h - kLabelY));
    const std::vector<Node*> rows = named(part, "c_label_yellow18_consumption.png");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getPosition(), Vec2(kKeyX, h / 2 - kLabelY));
    // The rows step down by the label's height of 18: the first label is at 34 and the second at
    // 16. The heart cost gets no row.
    EXPECT_EQ(rows[1]->getPosition(), Vec2(kKeyX, h / 2 - kLabelH - kLabelY)) << "one label height lower";
    EXPECT_EQ(numbers(part), (std::vector<std::string>{"12", "3", "2"}));
    const std::vector<Node*> shown = named(part, "cost_num_string");
    EXPECT_EQ(shown[0]->getPosition(), Vec2(kNumX + kNumW / 2, h - kNumY));
    EXPECT_EQ(shown[1]->getPosition(), Vec2(kNumX + kNumW / 2, h / 2 - kNumY));
    EXPECT_EQ(shown[2]->getPosition(), Vec2(kNumX + kNumW / 2, h / 2 - kLabelH - kNumY));
}

TEST_F(MissionCostInfoTest, AKeyAreaWithoutKeyImageShowsNoIconAndNoneOwned) {
    area(30, "banner.png");
    own(51, 12);
    mission(1, "20:51:3");
    mission(2, "");
    UIPartsMissionCostInfoOfKeyDungeon* part = UIPartsMissionCostInfoOfKeyDungeon::Create(scene.get(), 1);
    ASSERT_TRUE(part);
    part->BuildUI();
    EXPECT_TRUE(named(part, "key_area.png").empty());
    // Twelve keys are owned, but without a key image the count stays 0. The cost row does not
    // depend on the image and still shows 3.
    EXPECT_EQ(numbers(part), (std::vector<std::string>{"0", "3"}));
    // A mission with no costs and an id that was never registered must both give a part without
    // children or size, not a null.
    for (int id : {2, 77}) {
        UIPartsMissionCostInfoOfKeyDungeon* empty = UIPartsMissionCostInfoOfKeyDungeon::Create(scene.get(), id);
        ASSERT_TRUE(empty);
        empty->BuildUI();
        EXPECT_TRUE(empty->getChildren().empty()) << id;
        EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    }
}

}  // namespace
