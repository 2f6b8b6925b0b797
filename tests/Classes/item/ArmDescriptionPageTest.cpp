// The arms' dictionary page: no words tab, its motion button lower, the
// swipe over the arms whose bit of switch 51 is set, the combo button and
// its story.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/Ref.h"
#include "item/ArmDescriptionScene.h"
#include "master/XQBMst.h"
#include "player/UserFontSetting.h"
#include "player/UserSwitchInfo.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"

namespace {

// The bit is the arms' index in the text of switch group 51. The pointer returned is looked up in
// the list by id after storing, so callers get the record the list really holds.
ArmsMst* addArms(int id, int bit) {
    auto* arms = new ArmsMst();
    arms->setArmsID(id);
    arms->setName("Arms " + std::to_string(id));
    arms->setDictionarySwitchID(bit);
    ArmsMstList::shared()->storeRecord(arms);
    return ArmsMstList::shared()->getObject(id);
}

// The shown id and the open tab are static members of UnitDictBaseScene and outlive any page, so
// they are reset both before and after each test.
class ArmDescriptionPageTest : public tv2test::GameLayersFixture {
protected:
    void SetUp() override {
        tv2test::GameLayersFixture::SetUp();
        UnitDictBaseScene::initStaticStatus();
    }
    void TearDown() override {
        // The page is released first, while the layers and lists it was built on still exist.
        page.reset();
        UnitDictBaseScene::initStaticStatus();
        tv2test::GameLayersFixture::TearDown();
    }
    // Stores the switch text of one group. Each character is a hex digit whose highest bit comes
    // first, so "A" (1010) sets bits 0 and 2.
    static void obtained(int group, const std::string& text) {
        auto* info = new UserSwitchInfo();
        info->setGroupID(group);
        info->setValue(text);
        UserSwitchInfoList::shared()->addObject(group, info);
    }
    // The ids are the arms a swipe can reach, and the shown one is passed apart from them, so a
    // test without swipes gives an empty list. The member keeps the page alive; opening again
    // replaces it, and earlier pointers must not be used after that.
    ArmDescriptionScene* open(const std::vector<int>& ids, int shown) {
        engine::RefVector<ArmsMst> list;
        for (int id : ids) list.pushBack(ArmsMstList::shared()->getObject(id));
        page = engine::RefPtr<ArmDescriptionScene>(new ArmDescriptionScene());
        // The text area's layout and the page's parameters are both set before initialize(), which
        // builds the window from them.
        page->getLayoutCacheList()->addLayout("unit_desc_text", engine::Rect(44, 690, 552, 270), 26);
        page->setParams(list, ArmsMstList::shared()->getObject(shown));
        page->initialize();
        return page.get();
    }
    engine::RefPtr<ArmDescriptionScene> page;
};

TEST_F(ArmDescriptionPageTest, TheArmsPageHasNoWordsAndItsMotionButtonStandsLower) {
    addArms(101, 0);
    open({}, 101);
    EXPECT_EQ(101, UnitDictBaseScene::unitId);
    EXPECT_FALSE(page->hasWordTab());
    EXPECT_EQ(51, page->getSwitchType());
    EXPECT_EQ(1, page->getBackMoveType());
    GameLayer* buttons = LayerManager::getInstance()->get(page->layerAt(11));
    // The cast gives null both for a missing child and for one of another type, and the assertion
    // stops the test before the pointer is used.
    auto* motion = dynamic_cast<GameSprite*>(buttons->getChildByTag(DescriptionBaseScene::TAG_MOTION));
    ASSERT_NE(nullptr, motion);
    EXPECT_FLOAT_EQ(50, motion->getPositionUI().y) << "50 below the control (at 0 here)";
    EXPECT_EQ(nullptr, LayerManager::getInstance()->get(page->layerAt(7))->getChildByTag(DescriptionBaseScene::TAG_WORD_TAB));
    // The handler is called although the button does not exist, to show that the tab stays at 0.
    page->tapWordTab();
    EXPECT_EQ(0, UnitDictBaseScene::unitDescriptionTab) << "no words tab to go to";
    EXPECT_EQ(nullptr, page->getWindow()->getWordLabel());
}

// A negative distance goes forward. From 101 the swipe skips 102, whose bit 1 is clear, and lands
// on 103; the next wraps to 101. A positive distance goes back and wraps the other way, to 103.
TEST_F(ArmDescriptionPageTest, SwipesPassOverArmsWhoseBitIsClear) {
    addArms(101, 0);
    addArms(102, 1);
    addArms(103, 2);
    obtained(51, "A");  // bits 0 and 2
    open({101, 102, 103}, 101);
    page->swipeChangeUnit(-100);
    EXPECT_EQ(103, UnitDictBaseScene::unitId);
    page->swipeChangeUnit(-100);
    EXPECT_EQ(101, UnitDictBaseScene::unitId) << "forward wraps to the first";
    page->swipeChangeUnit(100);
    EXPECT_EQ(103, UnitDictBaseScene::unitId);
}

TEST_F(ArmDescriptionPageTest, AComboNamingTheArmsGivesItsButton) {
    addArms(101, 0);
    addArms(102, 1);
    auto* combo = new XQBMst();
    // The condition text names arms 102 after the colon, so 102 gets the button and 101 does not.
    combo->setActivateCond("2:102");
    XQBMstList::shared()->storeRecord(combo);
    open({}, 101);
    EXPECT_FALSE(page->hasXqbButton());
    open({}, 102);
    EXPECT_TRUE(page->hasXqbButton());
    EXPECT_NE(nullptr, LayerManager::getInstance()->get(page->layerAt(12))->getChildByTag(ArmDescriptionScene::TAG_XQB));
}

TEST_F(ArmDescriptionPageTest, TheWindowShowsTheArmsStory) {
    addArms(101, 0);
    // The story is a record of its own, tied to the arms by the same id.
    auto* explain = new ArmsExplainMst();
    explain->setArmsID(101);
    explain->setDescription("Forged in the north.");
    ArmsExplainMstList::shared()->storeRecord(explain);
    open({}, 101);
    ASSERT_NE(nullptr, page->getWindow()->getStoryLabel());
    EXPECT_EQ("Forged in the north.", page->getWindow()->getStoryLabel()->getString());
}

TEST_F(ArmDescriptionPageTest, TheStoryIsDrawnInTheTextFontAndTheFontComesBack) {
    addArms(101, 0);
    auto* explain = new ArmsExplainMst();
    explain->setArmsID(101);
    explain->setDescription("Forged in the north.");
    ArmsExplainMstList::shared()->storeRecord(explain);
    UserFontSetting::shared()->setFontName("Before.ttf");
    open({}, 101);
    // The font setting is shared, so its value is copied right after opening and the setting is
    // reset before the assertions. A failing assertion then cannot leave "Before.ttf" set for
    // later tests.
    const std::string after = UserFontSetting::shared()->getFontName();
    UserFontSetting::shared()->resetFont();
    ASSERT_NE(nullptr, page->getWindow()->getStoryLabel());
    EXPECT_EQ(DescriptionBaseWindow::TEXT_FONT, page->getWindow()->getStoryLabel()->getFontName());
    EXPECT_EQ("Before.ttf", after) << "the font before comes back";
}

}  // namespace
