// The dimension top: the tab images by the number of worlds, where the tabs
// stand, the world a type falls back to, each tab's remembered scroll
// position (kept through the ten-second rebuild, forgotten by a reset), the
// banner taps with their routes and the tap ignored while the bar is dragged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DimentionFixture.h"
#include "quest/DimentionMissionListScene.h"
#include "quest/DimentionTopScene.h"
#include "quest/UIPartsDimentionBannerPlate.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"

using namespace engine;
using dimentiontest::kEventTabX;
using dimentiontest::kEventTabY;
using dimentiontest::kTabWidth;

namespace {

// Each test works on one scene at a time, held by the fixture. The helpers next and list are read
// only after open, since next goes through that held scene.
class DimentionTopTest : public dimentiontest::DimentionFixture {
protected:
    // The scene reference is dropped first, so the fixture's hold on it does not outlast what the
    // base class tears down.
    void TearDown() override {
        scene.reset();
        dimentiontest::DimentionFixture::TearDown();
    }
    // Each call replaces the scene held before it. With the default reset of false, scroll
    // positions remembered by earlier scenes stay in force. The returned pointer is borrowed from
    // the member.
    DimentionTopScene* open(bool reset = false) {
        scene = DimentionTopScene::Create(reset);
        EXPECT_TRUE(enter(scene.get()));
        return scene.get();
    }
    // Two worlds (event and story), each with banners.
    void twoWorlds(int eventBanners = 8, int storyBanners = 8) {
        // The third argument is the display type: 3 gives the event tab, which is type 1, and 2
        // gives the story tab, which is type 2. With eight banners the event areas are 2100 to
        // 2107, enough for its list to scroll.
        addWorld(210, 1, 3);
        addWorld(220, 2, 2);
        for (int i = 0; i < eventBanners; ++i) area(2100 + i, 100, 210, i + 1, 4);
        for (int i = 0; i < storyBanners; ++i) area(2200 + i, 2, 220, i + 1, 2);
    }
    GameScene* next() const { return scene->getChangecSceneInstance(); }
    GameLayer* list() const { return layer(DimentionTopScene::LIST_LAYER); }

    RefPtr<DimentionTopScene> scene;
};

TEST_F(DimentionTopTest, TheNumberOfWorldsChoosesTheTabImagesAndEachTabStandsBesideTheLast) {
    struct Case {
        const char* name;
        std::vector<int> dispTypes;
        size_t tabs;
        const char* image;
        const char* selected;
    } const cases[] = {
        {"two", {3, 2}, 2, "tab_two1.png", "tab_two2.png"},
        {"three", {3, 2, 5}, 3, "tab_three1.png", "tab_three2.png"},
        // A world of another display type counts but has no tab.
        {"three with one untabbed", {3, 9, 2}, 2, "tab_three1.png", "tab_three2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Worlds of the previous case would add to the count that picks the images, so the table
        // is emptied first.
        AreaMstList::shared()->removeAllObjects();
        for (size_t i = 0; i < c.dispTypes.size(); ++i)
            addWorld(210 + static_cast<int>(i), static_cast<int>(i) + 1, c.dispTypes[i]);
        open();
        const auto& tabs = scene->getTabBtns();
        ASSERT_EQ(tabs.size(), c.tabs);
        for (size_t i = 0; i < tabs.size(); ++i) {
            EXPECT_EQ(tabs[i]->getImage(false), c.image);
            EXPECT_EQ(tabs[i]->getImage(true), c.selected);
            const Vec2 at = tabs[i]->getPositionUI();
            // Tabs advance by three less than their width, so the second stands at kEventTabX - 6
            // + kTabWidth - 3. The index counts tabs, not worlds: with display types 3, 9 and 2
            // the story tab still takes index 1 and no gap is left for the 9.
            EXPECT_FLOAT_EQ(at.x, kEventTabX - 6 + static_cast<float>(i) * (kTabWidth - 3)) << i;
            EXPECT_FLOAT_EQ(at.y, kEventTabY);
        }
        EXPECT_EQ(tabs[0]->getType(), 1);
        // The label names contain "three" in the two-world case as well; only the tab image
        // follows the count.
        EXPECT_EQ(tabs[0]->GetLabelTextureName(true), "tab_three_label_event2.png");
        EXPECT_EQ(tabs[1]->GetLabelTextureName(false), "tab_three_label_story1.png");
        settle();
    }
}

TEST_F(DimentionTopTest, ATabCountOtherThanTwoOrThreeIsRefusedAndAnUnknownTypeHasNoLabel) {
    // Creation succeeds for each count and the refusal comes from Init, so a caller has to look at
    // its result.
    for (int count : {0, 1, 4}) {
        DimentionTopScene::TabBtn* tab = DimentionTopScene::TabBtn::create(1);
        ASSERT_TRUE(tab);
        EXPECT_FALSE(tab->Init(count, Vec2(0, 0), nullptr)) << count;
    }
    EXPECT_EQ(DimentionTopScene::TabBtn::labelTextureName(3, true), "tab_three_label_training2.png");
    // Type 4 has no label and yields an empty name instead of a wrong texture.
    EXPECT_EQ(DimentionTopScene::TabBtn::labelTextureName(4, true), "");
}

TEST_F(DimentionTopTest, OnlyTheCurrentTabShowsItsSelectedImage) {
    twoWorlds(1, 1);
    // Set before opening, because the scene takes its starting tab from the last selected type.
    DimentionInfo::shared()->SetLastSelectDimentionType(2);
    open();
    EXPECT_EQ(scene->getCurrentType(), 2);
    const auto& tabs = scene->getTabBtns();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0]->getLabelSprite()->getName(), "label");
    EXPECT_EQ(scene->getSelectedWorld()->getAreaID(), 220);
    // The handler is called directly, without a tap. It has to move the current type, the
    // remembered type, the selected world and the area list together; checking only one would miss
    // a half-done switch.
    scene->onTouchTabBtn(1);
    EXPECT_EQ(scene->getCurrentType(), 1);
    EXPECT_EQ(DimentionInfo::shared()->GetLastSelectDimentionType(), 1);
    EXPECT_EQ(scene->getSelectedWorld()->getAreaID(), 210);
    ASSERT_EQ(scene->getListAreas().size(), 1u);
    EXPECT_EQ(scene->getListAreas().at(0)->getAreaID(), 2100);
}

TEST_F(DimentionTopTest, ATypeWithoutItsDisplayTypeFallsBackToItsWorldId) {
    struct Case {
        int type;
        int fallback;
    } const cases[] = {{1, 201}, {2, 202}, {3, 203}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        AreaMstList::shared()->removeAllObjects();
        // Both worlds have display type 0, so no type finds its world that way. World 299 is there
        // to show that the choice goes by id and not to just any remaining world.
        addWorld(c.fallback, 1, 0);
        addWorld(299, 2, 0);
        area(c.fallback * 10, 100, c.fallback, 1, 4);
        DimentionInfo::shared()->SetLastSelectDimentionType(c.type);
        open();
        ASSERT_TRUE(scene->getSelectedWorld());
        EXPECT_EQ(scene->getSelectedWorld()->getAreaID(), c.fallback);
        ASSERT_EQ(scene->getPlates().size(), 1u);
        settle();
    }
}

TEST_F(DimentionTopTest, EachTabKeepsItsScrollPositionUntilAReset) {
    twoWorlds();
    // Scroll positions are kept by the class and outlive a scene, so the test starts with a reset
    // to shed those of earlier tests.
    open(true);
    ASSERT_EQ(scene->getPlates().size(), 8u);
    list()->setScrollPosition(Vec2(0, 300));
    // The position is read back and later compared with itself, so the test does not depend on how
    // the list turns 300 into a real position.
    const Vec2 eventAt = list()->getRealPosition();
    // If the list could not scroll, a lost position and a kept one would both read zero and the
    // checks below would prove nothing.
    ASSERT_NE(eventAt.y, 0);
    scene->onTouchTabBtn(2);
    EXPECT_EQ(list()->getRealPosition(), Vec2(0, 0)) << "a type not yet scrolled starts at the top";
    list()->setScrollPosition(Vec2(0, 150));
    const Vec2 storyAt = list()->getRealPosition();
    scene->onTouchTabBtn(1);
    EXPECT_EQ(list()->getRealPosition(), eventAt);
    scene->onTouchTabBtn(2);
    EXPECT_EQ(list()->getRealPosition(), storyAt);

    // A new top without a reset keeps them; a reset forgets them.
    settle();
    // The last tab touched was the story one, so the type is set back to compare the event
    // position.
    DimentionInfo::shared()->SetLastSelectDimentionType(1);
    open(false);
    EXPECT_EQ(list()->getRealPosition(), eventAt);
    settle();
    open(true);
    // One entry is allowed, which leaves room for the type now shown; two would mean an old
    // position survived.
    EXPECT_TRUE(DimentionTopScene::getScrollInfo().size() <= 1u);
    EXPECT_EQ(list()->getRealPosition(), Vec2(0, 0));
}

TEST_F(DimentionTopTest, TheBannersAreRebuiltEveryTenSecondsAtTheirScrollPosition) {
    twoWorlds();
    open(true);
    // Held, so that a rebuilt plate cannot take the old one's address.
    const RefPtr<UIPartsDimentionBannerPlate> before(scene->getPlates().at(0));
    list()->setScrollPosition(Vec2(0, 240));
    const Vec2 scrolled = list()->getRealPosition();
    // The timer counts down, and the step limit turns a timer that never runs out into a failure
    // instead of a hang.
    ASSERT_TRUE(stepUntil([&] { return scene->getRefreshTimer() < 0.5f; }, 700));
    EXPECT_EQ(scene->getPlates().at(0), before.get()) << "not yet";
    ASSERT_TRUE(stepUntil([&] { return scene->getPlates().at(0) != before.get(); }, 60));
    EXPECT_EQ(list()->getRealPosition(), scrolled);
    // A value above nine shows that the rebuild also restarted the countdown.
    EXPECT_GT(scene->getRefreshTimer(), 9.0f);
}

TEST_F(DimentionTopTest, BannerTapsPushTheAreaAndOpenItsScreen) {
    addWorld(210, 1, 3);
    area(2101, 100, 210, 1, 4);  // a key area: its missions
    area(2102, 2, 210, 2, 2);    // a story: its chapters
    area(2103, 2, 210, 3, 0);    // neither
    struct Case {
        int area;
        int scene;  // 0: nothing opens
    } const cases[] = {{2101, 16504}, {2102, 16505}, {2103, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        open();
        // From the second case on, the previous tap has left an area selected, so this also shows
        // that opening a new top clears it.
        EXPECT_TRUE(DimentionInfo::shared()->getSelectAreaIDs().empty()) << "entering clears the way";
        const UIPartsDimentionBannerPlate* plate = nullptr;
        for (const UIPartsDimentionBannerPlate* p : scene->getPlates()) {
            if (p->getAreaMst()->getAreaID() == c.area) plate = p;
        }
        ASSERT_TRUE(plate);
        ASSERT_TRUE(tapOn(const_cast<UIPartsDimentionBannerPlate*>(plate)));
        // The area is pushed even for 2103, which opens no screen.
        EXPECT_EQ(DimentionInfo::shared()->GetLatestSelectAreaID(), c.area);
        if (c.scene == 0) {
            EXPECT_EQ(next(), nullptr);
            continue;
        }
        ASSERT_TRUE(next());
        EXPECT_EQ(next()->getMySceneID(), c.scene);
        if (c.scene == 16504) {
            EXPECT_EQ(next()->getBackSceneID(), 16500);
            EXPECT_EQ(DimentionMissionListScene::getRememberedBackSceneID(), 16500);
        }
        settle();
    }
}

TEST_F(DimentionTopTest, ABannerTapWhileTheScrollBarIsDraggedDoesNothing) {
    twoWorlds(2, 0);
    open();
    // State 2 stands for the bar being dragged. The same plate is tapped again in state 0 below,
    // which shows that the state blocked the first tap and not the plate.
    list()->setTouchState(2);
    ASSERT_TRUE(tapOn(scene->getPlates().at(0)));
    EXPECT_EQ(next(), nullptr);
    EXPECT_TRUE(DimentionInfo::shared()->getSelectAreaIDs().empty());
    list()->setTouchState(0);
    ASSERT_TRUE(tapOn(scene->getPlates().at(0)));
    ASSERT_TRUE(next());
    EXPECT_EQ(next()->getMySceneID(), 16504);
}

}  // namespace
