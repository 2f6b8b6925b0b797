// The battle's footer and items: item use in the arena, the turn label, the
// automatic party record, the auto-battle options and their saving, which
// items may be used, and an item spent on a unit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "BattleHarness.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleLog.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/EnemyPartyList.h"
#include "common/CommonUtils.h"
#include "core/ActionManager.h"
#include "core/Director.h"
#include "player/BattleEquipItemInfo.h"
#include "player/LocalSaveData.h"
#include "player/UserConfigInfo.h"
#include "HostStorageDir.h"
#include "common/Talvessa2JNI.h"
#include "platform/UserDefault.h"
#include "scene/GameScene.h"
#include "ui/LayoutCacheList.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"

using namespace battleharness;

namespace {

// One test also takes the number after each, so 9601 is a skill id in the first pair and an item
// id in the second.
constexpr int kComboItem = 9600;
constexpr int kComboSkill = 9601;

class ArenaHarnessManager : public HarnessManager {
public:
    using HarnessManager::HarnessManager;
    // Overriding the two mode queries is enough to try the arena's item rule; everything else
    // stays as HarnessManager has it.
    bool isArena() override { return true; }
    bool isMission() override { return false; }
};

// The player has 1200 HP and 120 attack, the enemy 1500 HP and 90 attack. The item tests rely on
// the 1200: they set the player to 600, which leaves room for a heal to show.
FightScript oneOnOne() {
    FightScript script;
    script.players = {UnitSetup{1200, 120, "", 100, 0, "", false}};
    script.enemies = {UnitSetup{1500, 90, "", 80, 0, "", false}};
    return script;
}

class BattleFooter : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        world = std::make_unique<HarnessWorld>(oneOnOne());
        // Set before the first step, so that the fight stands in the player's turn with no action
        // taken when a test begins.
        world->manager()->waitForTouch = true;
        world->step();
    }
    void TearDown() override {
        world.reset();
        // Objects the world left to the pool are released here, while the base fixture is still
        // up.
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    HarnessManager* manager() const { return world->manager(); }
    HarnessParty* playerParty() const {
        // The cast is unchecked: it relies on the active party having been built by the harness as
        // a HarnessParty.
        return static_cast<HarnessParty*>(manager()->getPlayerPartyList()->getActiveBattleParty());
    }
    std::unique_ptr<HarnessWorld> world;
};

TEST_F(BattleFooter, TheArenaCarriesNoItemsWhateverIsAsked) {
    EXPECT_TRUE(manager()->isItemUseEnable()) << "a mission starts with items";
    manager()->setItemUseEnable(false);
    EXPECT_FALSE(manager()->isItemUseEnable());
    manager()->setItemUseEnable(true);
    EXPECT_TRUE(manager()->isItemUseEnable());
    auto arena = engine::adoptRef(new ArenaHarnessManager(oneOnOne()));
    // The setter is called with true on purpose. The same call turned items on for the mission
    // manager above, so a false answer here shows that the mode outweighs the request.
    arena->setItemUseEnable(true);
    EXPECT_FALSE(arena->isItemUseEnable());
}

TEST_F(BattleFooter, TheTurnLabelCountsPlayerTurnsUpTo999) {
    // The count takes two steps for each turn shown, so the label is (count + 1) / 2 in whole
    // numbers: 2 gives 1, 3 gives 2, 999 gives 500. The limit applies to the count before halving:
    // 1000 would still halve to 500, yet it reads "999+".
    struct Case {
        int dispTurnCnt;
        const char* text;
    } cases[] = {{1, "1"}, {2, "1"}, {3, "2"}, {999, "500"}, {1000, "999+"}, {5000, "999+"}};
    for (const Case& c : cases) {
        manager()->setDispTurnCnt(c.dispTurnCnt);
        EXPECT_EQ(manager()->getTurnCntText(), c.text) << c.dispTurnCnt;
    }
    // The last case left the count at 5000, so "1" can come only from a reset.
    manager()->confirmAnswerYes(3000);
    EXPECT_EQ(manager()->getTurnCntText(), "1") << "the reset confirmation starts the count again";
}

TEST_F(BattleFooter, TheAutoPartyRecordKeepsEachPairOnce) {
    EXPECT_TRUE(manager()->incAutoPartyInfo(3, 5));
    EXPECT_EQ(manager()->getAutoPartyInfo(), "3|5");
    EXPECT_FALSE(manager()->incAutoPartyInfo(3, 5));
    EXPECT_EQ(manager()->getAutoPartyInfo(), "3|5");
    // Order within a pair counts, so 5|3 is a new entry beside 3|5. New entries go to the end
    // after a "$", and the return value tells whether one was added. The final repeat looks for a
    // pair at the end of the list, where the first repeat found the sole entry.
    EXPECT_TRUE(manager()->incAutoPartyInfo(5, 3));
    EXPECT_TRUE(manager()->incAutoPartyInfo(13, 5));
    EXPECT_EQ(manager()->getAutoPartyInfo(), "3|5$5|3$13|5");
    EXPECT_FALSE(manager()->incAutoPartyInfo(13, 5));
}

// With the host's store, so that saved options can be read back.
class BattleFooterSaving : public BattleFooter {
protected:
    void SetUp() override {
        BattleFooter::SetUp();
        // The directory is open before UserDefault is reset and the natives start, and TearDown
        // undoes these steps in reverse, so the store is not used without its directory.
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2battle"));
        engine::UserDefault::resetForTests();
        Talvessa2JNI::startUp();
    }
    void TearDown() override {
        Talvessa2JNI::unregisterNatives();
        engine::UserDefault::resetForTests();
        _storage.close();
        BattleFooter::TearDown();
    }

private:
    tv2test::HostStorageDir _storage;
};

TEST_F(BattleFooterSaving, AnAutoOptionIsChangedAndSavedAtOnce) {
    UserConfigInfo* config = UserConfigInfo::shared();
    config->setAutoQB(1);
    manager()->autoBattleOptionPlay(BattleManager::TAG_AUTO_OPTION_BASE);  // QB off
    EXPECT_EQ(config->getAutoQB(), 0);
    // Sets memory at odds with the store: 1 here, 0 saved. If the option press had changed memory
    // alone, the load below would have no saved 0 to bring back. The second half does the same
    // with the values swapped.
    config->setAutoQB(1);
    LocalSaveData::shared()->loadGameConfig();
    EXPECT_EQ(config->getAutoQB(), 0) << "the change was saved";
    manager()->autoBattleOptionPlay(BattleManager::TAG_AUTO_OPTION_BASE + 1);  // QB on
    config->setAutoQB(0);
    LocalSaveData::shared()->loadGameConfig();
    EXPECT_EQ(config->getAutoQB(), 1) << "and saved again";
    const std::vector<std::string>& asked = manager()->getHostRequests();
    // Looks at the last two requests, so at least two must exist; the two presses supply them, "se
    // cancel" for turning off and "se ok" for turning on.
    EXPECT_EQ(std::vector<std::string>(asked.end() - 2, asked.end()), (std::vector<std::string>{"se cancel", "se ok"}));
    // The tags go in pairs from the base, off before on: +0 and +1 are QB, +2 turns SQB off and +5
    // turns the treasure option on.
    manager()->autoBattleOptionPlay(BattleManager::TAG_AUTO_OPTION_BASE + 2);
    EXPECT_EQ(config->getAutoSQB(), 0);
    manager()->autoBattleOptionPlay(BattleManager::TAG_AUTO_OPTION_BASE + 5);
    EXPECT_EQ(config->getAutoOpenTreasure(), 1);
}

TEST_F(BattleFooter, TheAutoSwitchHidesTheFooterAndSlidesTheOptionPanel) {
    manager()->createCommonSprite();
    UserConfigInfo::shared()->setAutoBattle(1);
    UserConfigInfo::shared()->setAutoModeButton(1);
    manager()->autoBattlePlay(true);
    EXPECT_TRUE(BattleState::shared()->isAutoBattle(false));
    EXPECT_FALSE(manager()->getButtonState(BattleManager::TAG_AUTO_ON).visible);
    EXPECT_TRUE(manager()->getButtonState(BattleManager::TAG_AUTO_OFF).enabled);
    EXPECT_FALSE(manager()->getButtonState(BattleManager::TAG_GUARD_BTN).enabled);
    // Offset 0 is the panel's shown place; 140, the height of its plate, is the place out of
    // sight.
    EXPECT_EQ(manager()->getAutoPanelOffsetY(), 0);
    manager()->autoBattlePlay(false);
    EXPECT_TRUE(manager()->getButtonState(BattleManager::TAG_AUTO_ON).enabled);
    EXPECT_EQ(manager()->getAutoPanelOffsetY(), 140);
}

// The frame sets the auto buttons again only when something moved: each
// change below, made between two frames by another road, shows at the next.
TEST_F(BattleFooter, TheFrameSetsTheAutoButtonsAgainAfterAnyChange) {
    // The change runs between two frames, and after the next frame the button with this tag must
    // have the given enabled and visible flags. The text names the case when it fails.
    struct Case {
        const char* what;
        std::function<void(HarnessManager*)> change;
        int tag;
        bool enabled;
        bool visible;
    };
    // The second case ends with the footer as visible as it began, so comparing end values would
    // miss it; GUARD must come back visible but still disabled, because auto battle is playing. In
    // the third, the button for turning QB on disappears once QB is on.
    const std::vector<Case> cases = {
        {"buttons made invalid", [](HarnessManager* m) { m->updateAutoBattleBtnValid(false); },
         BattleManager::TAG_AUTO_OFF, true, true},
        {"footer hidden and shown", [](HarnessManager* m) { m->setFooterBtnVisible(false); m->setFooterBtnVisible(true); },
         BattleManager::TAG_GUARD_BTN, false, true},
        {"an option turned on", [](HarnessManager*) { UserConfigInfo::shared()->setAutoQB(1); },
         BattleManager::TAG_AUTO_OPTION_BASE + 1, false, false},
        {"auto battle left", [](HarnessManager*) { BattleState::shared()->setAutoBattleFlg(false); },
         BattleManager::TAG_AUTO_ON, true, true},
        {"auto battle forbidden", [](HarnessManager*) { UserConfigInfo::shared()->setAutoBattle(0); },
         BattleManager::TAG_AUTO_OFF, false, false},
    };
    // The cases share one world, so each turn first restores the config and auto battle that the
    // case before may have changed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager()->createCommonSprite();
        UserConfigInfo::shared()->setAutoBattle(1);
        UserConfigInfo::shared()->setAutoModeButton(1);
        UserConfigInfo::shared()->setAutoQB(0);
        manager()->autoBattlePlay(true);
        // Two frames let the switch settle before the change. The assertions that follow prove the
        // starting state, so a case cannot pass on what an earlier one left behind.
        world->step();
        world->step();
        ASSERT_TRUE(manager()->getButtonState(BattleManager::TAG_AUTO_OFF).enabled);
        ASSERT_FALSE(manager()->getButtonState(BattleManager::TAG_GUARD_BTN).enabled);
        c.change(manager());
        world->step();
        const BattleManager::ButtonState state = manager()->getButtonState(c.tag);
        EXPECT_TRUE(state.exists);
        EXPECT_EQ(state.enabled, c.enabled);
        EXPECT_EQ(state.visible, c.visible);
    }
}

TEST_F(BattleFooter, AComboGaugeItemIsUsableOnlyWhileTheGaugeCanStillFill) {
    addItemRecords(kComboItem, kComboSkill, "61:0:2:1:50:0");
    HarnessParty* party = playerParty();
    party->xqbEnable = 1;
    party->setXqbGaugeLimit(100);
    // 40 leaves room below the limit of 100 and the later 60 reaches it exactly, so the item must
    // be refused at the limit and not just beyond it.
    party->incXqbGauge(40, false);
    EXPECT_TRUE(manager()->isEnableItem(kComboItem));
    party->incXqbGauge(60, false);
    ASSERT_TRUE(party->isFullXqbGauge());
    EXPECT_FALSE(manager()->isEnableItem(kComboItem)) << "the gauge is full";
    // The gauge is emptied first, so the refusal below can come only from the party's xqbEnable of
    // 0 and not from a full gauge.
    party->clearXqbGauge();
    party->xqbEnable = 0;
    EXPECT_FALSE(manager()->isEnableItem(kComboItem)) << "no combo for this party";
    // The comma separates two processes. The party still has no combo here, so the first cannot
    // make the item usable and the answer must come from the second.
    addItemRecords(kComboItem + 1, kComboSkill + 1, "61:0:2:1:50:0,2:0:2:1:30:0");
    EXPECT_TRUE(manager()->isEnableItem(kComboItem + 1)) << "another process makes it usable";
    EXPECT_FALSE(manager()->isEnableItem(4242)) << "no item record";
}

TEST_F(BattleFooter, UsingAnItemSpendsOneAndLogsIt) {
    installFixtureItem();
    FixtureUnit* unit = world->player(0);
    unit->setHp(600);
    // The slot starts with two items and useItem returns how many are left: 1, then 0. A third
    // call returns 0 as well, so the return value does not tell the last item spent from nothing
    // spent; the log does, as its count stays at 2.
    EXPECT_EQ(manager()->useItem(0, kFixtureItemID), 1);
    for (int i = 0; i < 30; ++i) world->step();  // the heal lands as a hit
    EXPECT_GT(unit->getHp(), 600) << "the heal reached the unit";
    EXPECT_EQ(BattleEquipItemInfoList::shared()->getObjectWithItemID(kFixtureItemID)->getItemNum(), 1);
    EXPECT_EQ(BattleUseItemLogList::shared()->getCsv(), std::to_string(kFixtureItemID) + ":1");
    EXPECT_EQ(manager()->useItem(0, kFixtureItemID), 0);
    EXPECT_EQ(manager()->useItem(0, kFixtureItemID), 0) << "used up: nothing more";
    EXPECT_EQ(BattleUseItemLogList::shared()->getCsv(), std::to_string(kFixtureItemID) + ":2");
}

TEST_F(BattleFooter, AnItemThatIsNotEquippedChangesNothing) {
    installFixtureItem();
    addItemRecords(kComboItem, kComboSkill, "2:0:2:1:30@0@0@0:0");  // has records, but is not in a slot
    FixtureUnit* unit = world->player(0);
    unit->setHp(600);
    // A slot just emptied also returns 0, so this result alone proves little. The HP, the empty
    // log and the untouched count of 2 show that nothing happened.
    EXPECT_EQ(manager()->useItem(0, kComboItem), 0);
    EXPECT_EQ(manager()->useItem(0, 777), 0) << "neither records nor a slot";
    // The same 30 frames in which the heal of the test above lands. Checking the HP at once would
    // miss a heal still on its way.
    for (int i = 0; i < 30; ++i) world->step();
    EXPECT_EQ(unit->getHp(), 600);
    EXPECT_EQ(BattleUseItemLogList::shared()->getCount(), 0);
    EXPECT_EQ(BattleEquipItemInfoList::shared()->getObjectWithItemID(kFixtureItemID)->getItemNum(), 2);
}

TEST_F(BattleFooter, TheMenuAndTheItemPanel) {
    manager()->createCommonSprite();
    manager()->updateFooterBtn();
    EXPECT_TRUE(manager()->getButtonState(BattleManager::TAG_ITEM_BTN).enabled) << "the player's turn before any action";
    EXPECT_TRUE(manager()->isMenuBtnEnable());
    manager()->openItemPanel();
    EXPECT_TRUE(manager()->isItemPanelOpen());
    manager()->closeItemPanel();
    EXPECT_FALSE(manager()->isItemPanelOpen());
    manager()->showBattleMenu();
    EXPECT_TRUE(manager()->isPause());
    EXPECT_EQ(manager()->getHostRequests().back(), "scene MissionBattleMenuScene 0 0");
    // No menu scene runs here that could end the pause, so the test ends it by hand before it
    // looks at the menu button again.
    manager()->resume();
    BattleState::shared()->setAutoBattleFlg(true);
    EXPECT_FALSE(manager()->isMenuBtnEnable()) << "not while auto battle plays";
    // BattleState is shared, so the flag is put back for whatever runs next.
    BattleState::shared()->setAutoBattleFlg(false);
}

// The footer over real pictures, the layers and the demo's battle layouts.
class DrawnFooter : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to leave by
        // itself. TearDown makes the same check, because after a skip no world was built.
        if (IsSkipped()) return;
        openLayers();
        std::vector<controlstest::Picture> frames;
        for (const char* name : {"battle_footer_btn_1.png", "battle_footer_btn_2.png", "battle_footer_item.png",
                                 "battle_footer_target.png", "battle_footer_guard.png", "battle_footer_menu.png"})
            frames.push_back({name, 96, 60});
        addFrames(frames);
        world = std::make_unique<HarnessWorld>(oneOnOne());
        world->manager()->waitForTouch = true;
        world->step();
        const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
        std::ifstream in(std::string(root ? root : "tests") + "/../demo/base/src/layout/battle/Battle.csv");
        // A layout file that cannot be opened simply gives no lines. The count turns that into a
        // clear failure here instead of missing button boxes in every test.
        int lines = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            engine::RefPtr<LayoutControl> control = engine::adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            world->host()->setCacheLayout(control.get());
            ++lines;
        }
        ASSERT_GT(lines, 0) << "the demo's battle layout";
    }
    void TearDown() override {
        if (!IsSkipped()) {
            engine::AutoreleasePool::getInstance()->clear();
            world.reset();
            // A failed ASSERT leaves a test before its own reset of the flag, so the shared flag
            // is cleared here too.
            BattleState::shared()->setAutoBattleFlg(false);
            tv2test::GameWorld::reset();
        }
        controlstest::ControlsFixture::TearDown();
    }
    HarnessManager* manager() const { return world->manager(); }
    // The rectangle a footer button is laid out in. The check is an EXPECT because ASSERT cannot
    // be used in a function that returns a value; with no layout the caller gets an empty
    // rectangle and goes on to fail its own comparison.
    engine::Rect box(int tag) const {
        const LayoutCache* at = world->host()->getCacheLayout(BattleManager::footerButtonBox(tag));
        EXPECT_NE(at, nullptr) << tag;
        return at ? at->rect : engine::Rect();
    }
    std::unique_ptr<HarnessWorld> world;
};

TEST_F(DrawnFooter, EachButtonStandsAtItsBoxAndShowsItsState) {
    manager()->createCommonSprite();
    manager()->updateFooterBtn();
    for (int tag : {BattleManager::TAG_ITEM_BTN, BattleManager::TAG_TARGET_BTN, BattleManager::TAG_GUARD_BTN,
                    BattleManager::TAG_MENU_BTN}) {
        SCOPED_TRACE(tag);
        SpriteButton* button = manager()->getButtonNode(tag);
        ASSERT_NE(button, nullptr) << "drawn at its box";
        EXPECT_EQ(button->getLayerId(), BattleManager::LAYER_FOOTER);
        // The button's position is the origin corner of its box, not the centre, which is why the
        // tap test adds half the box's size to hit the button.
        EXPECT_EQ(engine::Vec2(button->getPositionX(), button->getPositionY()), box(tag).origin);
        EXPECT_TRUE(button->getNormalSprite()->isVisible());
        EXPECT_NE(button->getLabelSprite(), nullptr) << "its icon";
        // The manager's state and the drawn button each hold an enabled flag. A difference would
        // show the player a button that looks live but is not, or the reverse.
        EXPECT_EQ(button->getIsEnable(), manager()->getButtonState(tag).enabled);
    }
    // The auto switch disables the footer, and the pictures show it.
    manager()->autoBattlePlay(true);
    EXPECT_FALSE(manager()->getButtonNode(BattleManager::TAG_MENU_BTN)->getIsEnable());
    manager()->autoBattlePlay(false);
    EXPECT_TRUE(manager()->getButtonNode(BattleManager::TAG_MENU_BTN)->getIsEnable());
    manager()->setFooterBtnVisible(false);
    EXPECT_FALSE(manager()->getButtonNode(BattleManager::TAG_GUARD_BTN)->getNormalSprite()->isVisible());
}

// A wave starts without a battle frame before its opening ends: the footer
// drawn before the wave's monsters stood takes their state at the wave's
// start, ITEM and TARGET on beside GUARD.
TEST_F(DrawnFooter, TheFooterShowsTheWavesSidesFromTheWavesStart) {
    // Holds a reference of its own, so that the list outlives the manager's letting go of it below
    // and can be handed back.
    engine::RefPtr<EnemyPartyList> enemies(manager()->getEnemyPartyList());
    ASSERT_NE(enemies, nullptr);
    manager()->setEnemyPartyList(nullptr);
    manager()->createCommonSprite();
    const int tags[] = {BattleManager::TAG_ITEM_BTN, BattleManager::TAG_TARGET_BTN, BattleManager::TAG_GUARD_BTN};
    // In the order of the tags: ITEM and TARGET are off without an enemy, GUARD is on regardless.
    const bool before[] = {false, false, true};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(tags[i]);
        EXPECT_EQ(manager()->getButtonState(tags[i]).enabled, before[i]) << "no enemy yet";
    }
    manager()->setEnemyPartyList(enemies.get());
    // No step is made between this call and the checks, so initBattle itself has to bring both the
    // states and the pictures up to date.
    manager()->initBattle();
    for (int tag : tags) {
        SCOPED_TRACE(tag);
        EXPECT_TRUE(manager()->getButtonState(tag).enabled);
        ASSERT_NE(manager()->getButtonNode(tag), nullptr);
        EXPECT_TRUE(manager()->getButtonNode(tag)->getIsEnable()) << "and the picture shows it";
    }
    // A wave started under auto battle keeps them off.
    BattleState::shared()->setAutoBattleFlg(true);
    manager()->initBattle();
    for (int tag : tags) EXPECT_FALSE(manager()->getButtonState(tag).enabled) << tag;
    BattleState::shared()->setAutoBattleFlg(false);
}

// The lock mark stands over the locked enemy's target cursor, turning,
// and goes with the lock.
TEST_F(DrawnFooter, TheLockMarkTurnsOverTheLockedEnemyAndGoesWithTheLock) {
    // SetUp's pictures do not include the mark's, so it is added before createCommonSprite, after
    // which the mark must exist.
    addFrames({{BattleManager::LOCK_MARK_FRAME, 80, 80}});
    manager()->createCommonSprite();
    GameSprite* mark = manager()->getLockMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getParent(), LayerManager::getInstance()->get(BattleManager::LAYER_LOCK_MARK));
    EXPECT_EQ(mark->getLocalZOrder(), BattleManager::LOCK_MARK_Z);
    EXPECT_FALSE(mark->isVisible()) << "hidden until a lock";
    ASSERT_NE(manager()->getEnemyPartyList(), nullptr);
    // The script has exactly one enemy, so index 0 is valid.
    BattleUnit* enemy = manager()->getEnemyPartyList()->getBattleUnitList().at(0);
    manager()->lockOn(enemy);
    EXPECT_TRUE(mark->isVisible());
    const engine::Vec2 cursor = enemy->getTargetCursorDispPos();
    EXPECT_EQ(mark->getPosition(),
              CommonUtils::convertPosition(LayerManager::getInstance()->get(BattleManager::LAYER_LOCK_MARK), cursor.x,
                                           cursor.y));
    EXPECT_EQ(mark->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    const float before = mark->getRotation();
    // Advances the actions by one second without a frame of the fight, so nothing but the turning
    // moves the mark. At 180 degrees in two seconds that makes 90, and the anchor in the middle
    // lets it turn on the spot.
    engine::Director::getInstance()->getActionManager()->update(1.0f);
    EXPECT_NEAR(mark->getRotation() - before, 90, 0.5) << "half round in two seconds";
    // Hiding the mark does not give up the lock: it can be shown again without another lockOn.
    manager()->setLockMarkVisible(false);
    EXPECT_FALSE(mark->isVisible());
    manager()->setLockMarkVisible(true);
    EXPECT_TRUE(mark->isVisible());
    manager()->lockOff();
    EXPECT_FALSE(mark->isVisible());
    // lockOff must also end the endless turning, or the action would go on running on a hidden
    // sprite.
    EXPECT_EQ(engine::Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(mark), 0u);
}

// The auto option panel: its plate and caption and each option's icon with
// the shadow over it while the option is off, on a layer that stands below
// its place until auto battle slides it in.
TEST_F(DrawnFooter, TheAutoOptionPanelShowsEachOptionsStateAndSlidesInWithAutoBattle) {
    std::vector<controlstest::Picture> frames = {{"battle_item_plate.png", 640, 140},
                                                 {"c_label_orange24_autoconf.png", 300, 24},
                                                 {"battle_btn_qb.png", 100, 100},
                                                 {"battle_btn_sqb.png", 100, 100},
                                                 {"battle_btn_tb.png", 100, 100},
                                                 {"battle_btn_shadow.png", 100, 100}};
    addFrames(frames);
    UserConfigInfo* config = UserConfigInfo::shared();
    // The config is shared, so the three options are remembered here and put back at the end of
    // the test.
    const int kept[3] = {config->getAutoQB(), config->getAutoSQB(), config->getAutoOpenTreasure()};
    config->setAutoQB(0);
    config->setAutoSQB(1);
    config->setAutoOpenTreasure(1);
    manager()->createAutoPanel();
    ASSERT_EQ(manager()->getAutoPanelSprites().size(), 2u) << "the plate and the caption";
    GameLayer* layer = LayerManager::getInstance()->get(BattleManager::LAYER_AUTO_PANEL);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(layer->getPositionUI(), engine::Vec2(0, 140));
    const float centre = static_cast<float>(CommonUtils::getGameCanvasWidth()) / 2;
    const float plateTop = static_cast<float>(CommonUtils::getGameCanvasHeight()) - 140;
    // Odd tags are the icons and even ones the shadows, each pair at one place, with the pairs 187
    // apart around the middle of the canvas. QB is the one option set to off, so 1520 is the one
    // shadow expected to show, while 1522 and 1524 stay hidden.
    const struct {
        int tag;
        float x;
        bool shown;
    } cases[] = {{1519, centre - 187, true}, {1520, centre - 187, true},  {1521, centre, true},
                 {1522, centre, false},      {1523, centre + 187, true}, {1524, centre + 187, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        SpriteButton* button = manager()->getButtonNode(c.tag);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getLayerId(), BattleManager::LAYER_AUTO_PANEL);
        // The position is the icon's upper left corner and the pictures are 100 by 100, so adding
        // 50 gives the centre across and adding 100 below gives the lower edge.
        EXPECT_FLOAT_EQ(button->getPositionX() + 50, c.x) << "centred on its third of the plate";
        EXPECT_GE(button->getPositionY(), plateTop + 5 + 24) << "below the caption";
        EXPECT_LE(button->getPositionY() + 100, plateTop + 140) << "whole on the plate, above the screen's edge";
        EXPECT_EQ(button->getNormalSprite()->isVisible(), c.shown);
        EXPECT_EQ(button->getNormalSprite()->getLocalZOrder(), c.tag % 2 == 0 ? 11 : 10) << "the shadow over the icon";
    }
    manager()->autoBattlePlay(true);
    EXPECT_EQ(manager()->getAutoPanelOffsetY(), 0);
    EXPECT_TRUE(layer->isVisible());
    // The manager's offset names the goal at once, while the layer is still on its way there. Both
    // are checked, since an offset of 0 does not yet mean that the panel has arrived.
    EXPECT_TRUE(layer->IsInStateSlide());
    // Six updates of 0.05 make 0.3 seconds, by which time the slide must be over. The action
    // manager is driven by hand because the test runs no frames of the fight.
    for (int i = 0; i < 6; ++i) engine::Director::getInstance()->getActionManager()->update(0.05f);
    EXPECT_NEAR(layer->getPositionUI().y, 0, 0.01) << "in its shown place";
    // Turning an option on takes its shadow away.
    manager()->autoBattleOptionPlay(1520);
    EXPECT_FALSE(manager()->getButtonNode(1520)->getNormalSprite()->isVisible());
    manager()->autoBattlePlay(false);
    for (int i = 0; i < 6; ++i) engine::Director::getInstance()->getActionManager()->update(0.05f);
    EXPECT_NEAR(layer->getPositionUI().y, 140, 0.01);
    EXPECT_FALSE(layer->isVisible()) << "out of sight below the screen";
    config->setAutoQB(kept[0]);
    config->setAutoSQB(kept[1]);
    config->setAutoOpenTreasure(kept[2]);
}

TEST_F(DrawnFooter, ATapOnTheMenuButtonAsksForTheBattleMenu) {
    manager()->createCommonSprite();
    manager()->updateFooterBtn();
    // With the list emptied, the menu request found below must come from this tap and not from
    // building the footer.
    manager()->clearHostRequests();
    const engine::Rect at = box(BattleManager::TAG_MENU_BTN);
    engine::RefPtr<engine::Touch> touch =
        touchAt(engine::Vec2(at.origin.x + at.size.width / 2, at.origin.y + at.size.height / 2));
    // Began and ended are sent at the same point, the middle of the box, as one complete tap.
    manager()->touchBeganChildBattle(touch.get(), nullptr, 0);
    manager()->touchEndedChildBattle(touch.get(), nullptr, 0);
    ASSERT_FALSE(manager()->getHostRequests().empty()) << "the tap found no button";
    EXPECT_EQ(manager()->getHostRequests().back(), "scene MissionBattleMenuScene 0 0");
    EXPECT_TRUE(manager()->isPause());
    // The menu paused the fight. Resuming it lets the second tap meet the same state as the first,
    // so that its place alone decides the outcome.
    manager()->resume();
    // A tap beside every button asks for nothing.
    manager()->clearHostRequests();
    engine::RefPtr<engine::Touch> beside = touchAt(engine::Vec2(at.origin.x - 10, at.origin.y - 40));
    manager()->touchBeganChildBattle(beside.get(), nullptr, 0);
    manager()->touchEndedChildBattle(beside.get(), nullptr, 0);
    // Looks just for the menu scene, so some other request would not fail the test.
    for (const std::string& r : manager()->getHostRequests()) EXPECT_EQ(r.find("MissionBattleMenuScene"), std::string::npos);
}

}  // namespace
