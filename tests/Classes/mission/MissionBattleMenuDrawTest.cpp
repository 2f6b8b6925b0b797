// The battle menu drawn over a running screen: its entries and auto panel
// at their layout boxes, the shadows of the options that are off, the
// rewards so far and the wave banner in a mission only, the dark mask and
// the layers given back on leaving, and the give-up question that opens
// only once the button's press has shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "battle/BattleRewardList.h"
#include "battle/MissionBattleManager.h"
#include "mission/MissionBattleGiveupScene.h"
#include "mission/MissionBattleMenuScene.h"
#include "player/LocalSaveData.h"
#include "player/UserConfigInfo.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// Each test opens the real menu scene over a running opener screen and reads the outcome from the
// layers, buttons and shared settings it touches. SetUp fills the shared text, layout, option and
// reward objects first, because the menu takes them in when openMenu starts it. From then on a
// test drives the menu by touch tags and by stepping or settling frames. TearDown puts the shared
// objects back, as they outlive the fixture and would carry over into the next test.
class BattleMenuDrawTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TextManager::shared()->addLines({"ARENA_BATTLE_TITLE,Arena battle", "GIVEUP,Give up",
                                         "GIVEUP_CONFIRM_TEXT,Really give up?"});
        // Each box is given as x, y, width and height, with the control's name last, so
        // button_give_up stands at x 350. No box is packed for the settings and help buttons.
        packLayouts({{MissionBattleMenuScene::LAYOUT,
                      {"40,300,250,84,0,button_party_info", "350,300,250,84,0,button_give_up",
                       "40,400,250,84,0,button_skill_log", "40,520,560,60,0,drop_reward_info",
                       "50,530,30,30,0,drop_zod_icon", "90,534,80,20,0,drop_zod_text",
                       "230,530,30,30,0,drop_unit_icon", "270,534,80,20,0,drop_unit_text",
                       "410,530,30,30,0,drop_item_icon", "450,534,80,20,0,drop_item_text",
                       "40,620,200,30,0,auto_label", "40,660,100,100,0,auto_qb_btn",
                       "160,660,100,100,0,auto_sqb_btn", "280,660,100,100,0,auto_treasure_btn"}}});
        manager = adoptRef(new MissionBattleManager());
        UserConfigInfo* config = UserConfigInfo::shared();
        // One option is off between two that are on, so a shadow test can tell a covered button
        // from an uncovered one: only the shadow with tag 4 has to show.
        config->setAutoQB(1);
        config->setAutoSQB(0);
        config->setAutoOpenTreasure(1);
        BattleRewardList* rewards = BattleRewardList::shared();
        // The reward list is shared and its counts add up, so it is emptied first to make the
        // expected labels exactly 1200, 3 and 5.
        rewards->removeAllRewardObjects();
        rewards->addDispZod(1200);
        rewards->addDispUnit(3);
        // The menu shows the second argument, 5, as the item count; the 20 appears in no label.
        rewards->addDispItem(20, 5);
    }
    void TearDown() override {
        BattleRewardList::shared()->removeAllRewardObjects();
        UserConfigInfo* config = UserConfigInfo::shared();
        // All three options go back to 1, since SetUp leaves one at 0 and the tests switch them
        // through the shared config.
        config->setAutoQB(1);
        config->setAutoSQB(1);
        config->setAutoOpenTreasure(1);
        TextManager::shared()->clear();
        // The fixture ends its screens while the menus are still referenced here. The menus are
        // dropped next and the manager last, because each menu was built with the manager's raw
        // pointer.
        dialogtest::DialogFixture::TearDown();
        menus.clear();
        manager.reset();
    }
    // Returns the menu once it is the running, initialized screen, or nullptr when it does not get
    // that far, so callers assert on the result before using it. The counters are captured by
    // pointer and must stay alive for as long as the menu can call its hooks.
    MissionBattleMenuScene* openMenu(bool arena, int* banners = nullptr, int* cleared = nullptr) {
        // The reference kept in the vector lets a test go on using the raw pointer after the menu
        // has left the screen.
        menus.emplace_back(new MissionBattleMenuScene(manager.get()));
        MissionBattleMenuScene* menu = menus.back().get();
        menu->setParam(false, arena);
        MissionBattleMenuScene::Host host;
        // A hook is set only when its counter is passed; the menus opened without counters run
        // with both hooks empty.
        if (banners) host.showWaveBanner = [banners] { ++*banners; };
        if (cleared) host.clearWaveBanner = [cleared] { ++*cleared; };
        menu->setHost(host);
        // Without an opener, openOver brings the menu up. With one already there, as in a loop's
        // second case, the menu is pushed on it and has to become both running and initialized
        // within 20 steps.
        if (!opener) return openOver(menu) ? menu : nullptr;
        opener->pushScene(menu, false);
        settle();
        return running() == menu && stepUntil([&] { return menu->isInitialized(); }, 20) ? menu : nullptr;
    }
    // Lists the strings of the bitmap labels directly on a layer, in child order. A missing layer
    // gives an empty list, just like a layer without numbers.
    static std::vector<std::string> numbers(int layerId) {
        std::vector<std::string> found;
        if (GameLayer* l = layer(layerId))
            for (Node* child : l->getChildren())
                if (auto* label = dynamic_cast<BitmapLabelEx*>(child)) found.push_back(label->getString());
        return found;
    }
    RefPtr<MissionBattleManager> manager;
    std::vector<RefPtr<MissionBattleMenuScene>> menus;
};

TEST_F(BattleMenuDrawTest, AMissionMenuShowsItsRewardsAndBannerAndTheArenaMenuNeither) {
    struct Case {
        bool arena;
        std::vector<std::string> counts;
        int banners;
        bool skillLog;
    };
    // The arena case runs on the same filled reward list as the mission case, so its empty counts
    // come from the menu leaving them out and not from a lack of rewards.
    const Case cases[] = {{false, {"1200", "3", "5"}, 1, true}, {true, {}, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arena);
        int banners = 0, cleared = 0;
        MissionBattleMenuScene* menu = openMenu(c.arena, &banners, &cleared);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(numbers(MissionBattleMenuScene::LAYER_REWARDS), c.counts);
        EXPECT_EQ(banners, c.banners);
        // The lookups are asserted here because the checks below dereference the same buttons.
        for (int tag : {MissionBattleMenuScene::TAG_FORMATION, MissionBattleMenuScene::TAG_GIVE_UP,
                        MissionBattleMenuScene::TAG_SKILL_LOG, MissionBattleMenuScene::TAG_SETTINGS,
                        MissionBattleMenuScene::TAG_HELP})
            ASSERT_NE(menu->getButton(tag), nullptr) << tag;
        // In the arena the skill log button still exists but is disabled.
        EXPECT_EQ(menu->getButton(MissionBattleMenuScene::TAG_SKILL_LOG)->getIsEnable(), c.skillLog);
        EXPECT_EQ(menu->getButton(MissionBattleMenuScene::TAG_GIVE_UP)->getPositionX(), 350);
        // These two positions, 84 apart, come from the menu itself, as the packed layout has no
        // boxes for them.
        EXPECT_EQ(menu->getButton(MissionBattleMenuScene::TAG_SETTINGS)->getPositionX(), 464);
        EXPECT_EQ(menu->getButton(MissionBattleMenuScene::TAG_HELP)->getPositionX(), 548);
        menu->touchBackPressed();
        settle();
        EXPECT_EQ(running(), opener.get());
        // The clear hook runs once in the arena case too, although no banner was shown there.
        EXPECT_EQ(cleared, 1) << "leaving takes the banner away";
        // Both layers must be empty again, or the second case would count the first menu's labels
        // as its own.
        EXPECT_EQ(layer(MissionBattleMenuScene::LAYER_BUTTONS)->getChildrenCount(), 0u);
        EXPECT_EQ(layer(MissionBattleMenuScene::LAYER_REWARDS)->getChildrenCount(), 0u);
    }
}

TEST_F(BattleMenuDrawTest, TheShadowsCoverTheOptionsThatAreOffAndATapStoresTheSwitchAtOnce) {
    MissionBattleMenuScene* menu = openMenu(false);
    ASSERT_NE(menu, nullptr);
    struct Shadow {
        int tag;
        bool shown;
    };
    // Even tags are the shadows and the odd tag just below is the button each one covers: 2 over
    // 1, 4 over 3, 6 over 5. A shadow that is not shown still exists, only disabled.
    for (const Shadow& s : {Shadow{2, false}, Shadow{4, true}, Shadow{6, false}}) {
        SpriteButton* shadow = menu->getAutoButton(s.tag);
        ASSERT_NE(shadow, nullptr) << s.tag;
        EXPECT_EQ(shadow->getIsEnable(), s.shown) << s.tag;
        EXPECT_EQ(shadow->getPositionX(), menu->getAutoButton(s.tag - 1)->getPositionX()) << s.tag;
    }
    menu->touchTag(4);
    EXPECT_EQ(UserConfigInfo::shared()->getAutoSQB(), 1);
    EXPECT_FALSE(menu->getAutoButton(4)->getIsEnable());
    // The value in memory is set back to 0 before loading, so the 1 that follows can only come
    // from what the tap stored.
    UserConfigInfo::shared()->setAutoSQB(0);
    LocalSaveData::shared()->loadGameConfig();
    EXPECT_EQ(UserConfigInfo::shared()->getAutoSQB(), 1) << "stored at the tap";
}

TEST_F(BattleMenuDrawTest, TheDarkMaskAndTheMenuLayersShowWhileItIsUp) {
    MissionBattleMenuScene* menu = openMenu(false);
    ASSERT_NE(menu, nullptr);
    EXPECT_GT(layer(MissionBattleMenuScene::LAYER_MASK)->getChildrenCount(), 0u);
    // The menu's layer ids run without a gap from the mask to the rewards, which lets one loop
    // cover them.
    for (int id = MissionBattleMenuScene::LAYER_MASK; id <= MissionBattleMenuScene::LAYER_REWARDS; ++id)
        EXPECT_TRUE(layer(id)->isVisible()) << id;
    // The manager's flag follows the menu: set while it is up and cleared once it has left.
    EXPECT_TRUE(manager->getAutoOptionButtonDispFlg());
    menu->touchBackPressed();
    settle();
    EXPECT_FALSE(manager->getAutoOptionButtonDispFlg());
    EXPECT_EQ(layer(MissionBattleMenuScene::LAYER_MASK)->getChildrenCount(), 0u);
}

TEST_F(BattleMenuDrawTest, TheTitleStandsOnTheBattlesSubHeaderLayerWithItsBackButton) {
    MissionBattleMenuScene* menu = openMenu(true);
    ASSERT_NE(menu, nullptr);
    // 57 is the layer the battle's screens use for their sub-header, apart from LAYER_SUB_HEADER,
    // which has to stay empty.
    auto* title = dynamic_cast<StringLabelList*>(layer(57)->getChildByName("subheader_title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Arena battle");
    ASSERT_NE(menu->getBackBtn(), nullptr);
    EXPECT_EQ(menu->getBackBtn()->getLayerId(), 57);
    EXPECT_EQ(layer(LayerManager::LAYER_SUB_HEADER)->getChildrenCount(), 0u)
        << "nothing of the menu's stays over the screens it opens";
    menu->touchBackPressed();
    settle();
    EXPECT_EQ(layer(57)->getChildByName("subheader_title"), nullptr) << "cleared when the menu leaves";
}

TEST_F(BattleMenuDrawTest, TheGiveUpQuestionWaitsForThePressAndItsYesClosesTheMenu) {
    MissionBattleMenuScene* menu = openMenu(false);
    ASSERT_NE(menu, nullptr);
    menu->touchTag(MissionBattleMenuScene::TAG_GIVE_UP);
    // Two frames after the tap the menu must still be running with the tap noted but the question
    // not yet pushed.
    stepFrames(2);
    EXPECT_EQ(running(), menu) << "the press shows first";
    EXPECT_TRUE(menu->isGiveUpTapped());
    // The wait is bounded at 60 steps, and its dynamic_cast is what makes the static_cast on the
    // next line valid.
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<MissionBattleGiveupScene*>(running()) != nullptr; }, 60));
    auto* giveUp = static_cast<MissionBattleGiveupScene*>(running());
    // The question has to be initialized before it is answered, since becoming the running screen
    // comes earlier than that.
    ASSERT_TRUE(stepUntil([&] { return giveUp->isInitialized(); }, 20));
    giveUp->answerYes();
    // The yes sets the flag on the manager at once, before any further frame; the screens close
    // during the settle that follows.
    EXPECT_TRUE(manager->getGiveupFlg());
    settle();
    EXPECT_EQ(running(), opener.get()) << "the menu closes itself once the battle gave up";
}

}  // namespace
