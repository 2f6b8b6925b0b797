// The battle item's target choice over real panels: what opening does for
// each target kind, the guides on the panels, a use by a tap with the count
// shown and the score's use count, the last item closing at once, taps that
// do nothing or close, the confirmation, the script hooks and the close.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../ui/ControlsFixture.h"
#include "BattleHarness.h"
#include "GameWorld.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleState.h"
#include "battle/DamageList.h"
#include "battle/overlay/BattleItemTargetSelectScene.h"
#include "battle/view/PlayerPanel.h"
#include "battle/view/PlayerPanelManager.h"
#include "master/ItemMst.h"
#include "player/BattleEquipItemInfo.h"
#include "ui/GameLayer.h"
#include "ui/GraphicUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"

using namespace engine;
using ItemScene = BattleItemTargetSelectScene;

namespace {

// The item ids stay within a narrow range because addItem also registers records under id + 100:
// 9601 to 9604 take 9701 to 9704 as well. An id that landed on one of those would clash with
// another item's records.
constexpr int kHeal = 9601, kRevive = 9602, kBomb = 9603, kHorn = 9604;
// A slot is the display order given to the equip entry in addItem and the number open() hands to
// setParam, so these values are the link between the stored items and the screen under test.
constexpr int kHealSlot = 0, kReviveSlot = 1, kBombSlot = 2, kHornSlot = 3;
// The item row covers y 820 to 880 and the panels start right below it at 880. The tests tap at
// (600, 850), halfway down the row, when they need a touch that hits no panel.
const Rect kItemRect(0, 820, 640, 60);
const Rect kPanelsRect(0, 880, 640, 250);

// An item of that target kind whose battle skill runs the process.
void addItem(int id, int targetKind, const std::string& processes, int slot, int count, const char* name) {
    battleharness::addItemRecords(id, id + 100, processes);
    ItemMst* item = ItemMstList::shared()->getObject(id);
    // The target kind picks the branch under test: 0 and 2 aim at the player side, 1 at the
    // enemies, and 4 asks for a confirmation instead of a target.
    item->setExtraInt1(targetKind);
    item->setName(name);
    auto* entry = new BattleEquipItemInfo();
    entry->setItemID(id);
    entry->setDispOrder(slot);
    entry->setItemNum(count);
    BattleEquipItemInfoList::shared()->addObject(entry);
}

// Holds a three against two battle, a real panel strip and four items, one for each way of
// targeting the tests need. A test first puts HP, state or score in place, then calls open(),
// because the guides are judged while the screen opens. It then drives touches or script events
// and checks the units, the item list and the layers. Closing is done by hand through
// onSceneInvisible, and the scene, strip and battle are torn down in that order.
class BattleItemTargetSelect : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // The base fixture may skip the test, and a skip raised in SetUp does not leave this
        // override by itself. TearDown makes the same check, since nothing below has then been
        // built.
        if (IsSkipped()) return;
        openLayers();
        std::vector<controlstest::Picture> pictures = {{ItemScene::USE_LABEL_FRAME, 120, 30},
                                                       {ItemScene::HAVE_LABEL_FRAME, 60, 20},
                                                       {"item_frame_1.png", 90, 90},
                                                       {"battle_dead_icon.png", 30, 30},
                                                       {"battle_finger.png", 30, 30}};
        // Six frame numbers with four suffixes give 24 pictures, from battle_frame_1.png to
        // battle_frame_6_xqb.png.
        for (int index = 1; index <= 6; ++index)
            for (const char* suffix : {".png", "_mask.png", "_none.png", "_xqb.png"})
                pictures.push_back({"battle_frame_" + std::to_string(index) + suffix, 100, 100});
        addFrames(pictures);
        battle = std::make_unique<battleharness::HarnessWorld>(battleharness::plainFight(3, 2));
        GameScene* host = battle->host();
        // The item area and the panels come from the battle layout's boxes.
        host->getLayoutCacheList()->addLayout("item_frame", kItemRect, 0);
        host->getLayoutCacheList()->addLayout("player_panel_area", kPanelsRect, 0);
        // The manager reads the field layout only after both boxes are in the host's cache. The
        // item row test later expects getItemMaskRect to give back the y and height of kItemRect.
        manager()->readFieldLayout();
        // Layout names count from one while positions count from zero, so position 0 supplies
        // unit_panel1 and dead_icon1. The dead icon is set 10 in from the panel's corner. These
        // boxes are added before the strip makes its panels.
        for (int position = 0; position < 3; ++position) {
            const Rect r = battleharness::HarnessManager::panelRect(position);
            const std::string n = std::to_string(position + 1);
            host->getLayoutCacheList()->addLayout("unit_panel" + n, r, 0);
            host->getLayoutCacheList()->addLayout("dead_icon" + n, Rect(r.origin.x + 10, r.origin.y + 10, 30, 30), 0);
        }
        strip = PlayerPanelManager::create(host, 0);
        for (int i = 0; i < 3; ++i) strip->createPanel(battle->player(i));
        // The manager gets a plain pointer while the fixture's strip keeps the ownership, so
        // TearDown has to clear this pointer before it lets the strip go.
        manager()->panels = strip.get();
        // Two potions allow one use that keeps the screen open and a second that closes it. The
        // other items have a count of one.
        addItem(kHeal, 0, "2:9004:2:1:30@0@0@0:0", kHealSlot, 2, "Potion");
        addItem(kRevive, 2, "13:9004:2:1:50@0@0@0:0", kReviveSlot, 1, "Phoenix");
        addItem(kBomb, 1, "1:9004:1:1:40@0@0@0:0", kBombSlot, 1, "Bomb");
        addItem(kHorn, 4, "2:9004:2:3:10@0@0@0:0", kHornSlot, 1, "Horn");
        // Only the potion gets an explanation record. The test of an item without one opens the
        // revival item and relies on this gap, so adding a record there would break it.
        auto* explain = new ItemExplainMst();
        explain->setItemID(kHeal);
        explain->setExplainLong("Heals one ally");
        ItemExplainMstList::shared()->storeRecord(explain);
        // At full HP no unit may take the heal, so a test has to lower HP to make a taker. Putting
        // the figures on FIGURE_LAYER gives a known start, against which a lift to LIFT_LAYER and
        // the return from it can be seen.
        for (FixtureUnitPtr u : {battle->player(0), battle->player(1), battle->player(2)}) {
            u->setHp(u->getTotalMaxHp());
            u->getAnime()->changeLayer(ItemScene::FIGURE_LAYER);
        }
        for (int i = 0; i < 2; ++i) battle->enemy(i)->getAnime()->changeLayer(ItemScene::FIGURE_LAYER);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The scene goes first because it works on the panels and units. The manager's pointer
            // is cleared before the strip is dropped, and the battle goes last because the strip
            // was created on its host and holds panels of its players.
            scene.reset();
            manager()->panels = nullptr;
            strip.reset();
            battle.reset();
        }
        controlstest::ControlsFixture::TearDown();
    }
    using FixtureUnitPtr = battleharness::FixtureUnit*;
    battleharness::HarnessManager* manager() const { return battle->manager(); }
    ItemScene* open(int slot) {
        // Every call builds a new scene and replaces the previous one, so a test that opens twice
        // calls onSceneInvisible first to put masks, guides and figure layers back.
        scene = engine::RefPtr<ItemScene>(new ItemScene());
        scene->setParam(slot);
        // Each line is a layout script with comma-separated values and the control's name last;
        // the first four give its x, y, width and height. The use label's box runs from y 830 to
        // 870, so its middle is 850, the same as the item row's.
        for (const char* line : {"20,40,600,240,0,back_ground", "40,60,90,90,0,icon", "150,60,300,40,28,item_name",
                                 "150,110,60,20,0,have_label", "560,110,40,24,24,have_cnt",
                                 "30,160,580,2,0,frame_division_line", "40,170,560,100,22,desc_text",
                                 "30,830,200,40,0,use_text_label"}) {
            RefPtr<LayoutControl> control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            scene->setLayoutControl(control.get());
        }
        // The slot and the layout controls have to be in place by now, because initialize builds
        // the item texts, masks and guides from them.
        scene->initialize();
        return scene.get();
    }
    PlayerPanel* panel(int i) const { return strip->getPlayerPanel(battle->player(i)); }
    // A panel that has no off frame yet counts as not masked, so the check also works on a panel
    // that was never dimmed. fingerShown treats a missing finger in the same way.
    static bool masked(PlayerPanel* p) { return p->getOffFrame() && p->getOffFrame()->isVisible(); }
    static bool fingerShown(PlayerPanel* p) { return p->getFingerSprite() && p->getFingerSprite()->isVisible(); }
    static std::vector<std::string> infoTexts() {
        // Collects only labels that are direct children of the information layer, and has()
        // compares whole strings. A search for "2" therefore finds the count label and not some
        // longer text with a 2 in it.
        std::vector<std::string> out;
        for (Node* child : layer(ItemScene::INFO_LAYER)->getChildren())
            if (auto* label = dynamic_cast<StringLabelList*>(child)) out.push_back(label->getString());
        return out;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    void tapPanel(int position) {
        // Sends only the begin of a touch, at the panel's middle. The scene acts on that alone, so
        // no matching end is needed for a use or a close.
        const Rect r = battleharness::HarnessManager::panelRect(position);
        RefPtr<Touch> touch = touchAt(Vec2(r.getMidX(), r.getMidY()));
        scene->onTouchBegan(touch.get(), nullptr);
    }
    void tapAt(const Vec2& ui) {
        RefPtr<Touch> touch = touchAt(ui);
        scene->onTouchBegan(touch.get(), nullptr);
    }
    // Frames of the open screen: the item's pending hits land.
    void play(int frames = 40) {
        // One frame updates the scene first and then steps the battle. Using an item only queues
        // its effect, so HP has to be read after these frames and not right after the tap.
        for (int i = 0; i < frames; ++i) {
            scene->updateEvent();
            battle->stepWorld();
        }
    }
    int figureLayer(int player) const { return battle->player(player)->getAnime()->getLayerID(); }
    int enemyFigureLayer(int enemy) const { return battle->enemy(enemy)->getAnime()->getLayerID(); }

    std::unique_ptr<battleharness::HarnessWorld> battle;
    engine::RefPtr<PlayerPanelManager> strip;
    engine::RefPtr<ItemScene> scene;
};

// Checks the rule table by itself, without a battle or layers. Kind 1 alone aims at enemies and
// kind 4 alone asks for confirmation; 0, 2 and 3 share the plain ally rule, and kind 3 is tested
// nowhere else here.
TEST(BattleItemTargetRules, OneTableOfTargetKinds) {
    struct Case {
        int kind;
        bool enemy, confirm;
    } const cases[] = {{0, false, false}, {1, true, false}, {2, false, false}, {3, false, false}, {4, false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(ItemScene::ruleOf(c.kind).enemyTarget, c.enemy) << c.kind;
        EXPECT_EQ(ItemScene::ruleOf(c.kind).confirmOnly, c.confirm) << c.kind;
    }
}

TEST_F(BattleItemTargetSelect, OpeningDoesWhatTheTargetKindAsks) {
    LayerManager* layers = LayerManager::getInstance();
    struct Case {
        int slot;
        bool enemy, confirm;
    } const cases[] = {{kHealSlot, false, false}, {kReviveSlot, false, false}, {kBombSlot, true, false},
                       {kHornSlot, false, true}};
    // The four slots run through one battle, so each round depends on the one before having closed
    // properly: a mask or lifted figure left behind would show up in the next round's checks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        open(c.slot);
        EXPECT_EQ(scene->isEnemyTarget(), c.enemy);
        EXPECT_EQ(scene->isConfirmOnly(), c.confirm);
        // The confirming item gets one mask over the screen, and the others get the field and item
        // area masks instead. The party panels are dimmed only for an enemy target, since
        // otherwise they are what the player taps.
        EXPECT_EQ(layers->existMask(ItemScene::SCREEN_MASK, ItemScene::LABEL_LAYER), c.confirm);
        EXPECT_EQ(layers->existMask(ItemScene::FIELD_MASK, ItemScene::FIELD_MASK_LAYER), !c.confirm);
        EXPECT_EQ(layers->existMask(ItemScene::ITEM_AREA_MASK, ItemScene::ITEM_AREA_LAYER), !c.confirm);
        EXPECT_EQ(layers->existMask(ItemScene::PARTY_PANEL_MASK, ItemScene::ITEM_AREA_LAYER), c.enemy);
        // The side that can be chosen is lifted. For the potion that is player 0 on LIFT_LAYER
        // with enemy 0 left on FIGURE_LAYER, the bomb reverses this, and the horn lifts neither
        // because nobody is picked.
        EXPECT_EQ(figureLayer(0), !c.enemy && !c.confirm ? ItemScene::LIFT_LAYER : ItemScene::FIGURE_LAYER);
        EXPECT_EQ(enemyFigureLayer(0), c.enemy ? ItemScene::LIFT_LAYER : ItemScene::FIGURE_LAYER);
        if (c.confirm) {
            auto* confirm = battle->host() ? scene->getChangecSceneInstance() : nullptr;
            EXPECT_NE(confirm, nullptr) << "confirmation 1000 asked";
        }
        // Closing is called directly, as no scene stack runs here. It has to remove every mask and
        // bring both sides' figures down, whichever of them was lifted.
        scene->onSceneInvisible();
        EXPECT_EQ(layers->getMaskCount(), 0u) << "closing removes the masks";
        EXPECT_EQ(figureLayer(0), ItemScene::FIGURE_LAYER);
        EXPECT_EQ(enemyFigureLayer(0), ItemScene::FIGURE_LAYER);
    }
}

TEST_F(BattleItemTargetSelect, TheItemRowIsDimmedWhereTheLayoutPutsItAndTheUseLabelSitsOnIt) {
    open(kHealSlot);
    LayerManager* layers = LayerManager::getInstance();
    // Asks again for the mask under the name and layer that opening used, and takes the returned
    // sprite as the one to measure.
    GameSprite* mask = layers->setMask(ItemScene::ITEM_AREA_MASK, ItemScene::ITEM_AREA_LAYER, nullptr);
    ASSERT_NE(mask, nullptr);
    const Rect area = manager()->getItemMaskRect();
    EXPECT_EQ(area.origin.y, kItemRect.origin.y);
    EXPECT_EQ(area.size.height, kItemRect.size.height);
    EXPECT_FLOAT_EQ(mask->getBoundingBox().size.width, area.size.width);
    EXPECT_FLOAT_EQ(mask->getBoundingBox().size.height, kItemRect.size.height) << "the item slots are dimmed";
    GameSprite* useLabel = nullptr;
    // The use label has no name to look it up by, so it is found as a sprite on the label layer
    // that is not the mask. If another sprite were put on that layer, the last one found would be
    // measured instead.
    for (Node* child : layer(ItemScene::LABEL_LAYER)->getChildren())
        if (auto* sprite = dynamic_cast<GameSprite*>(child); sprite && sprite != mask) useLabel = sprite;
    ASSERT_NE(useLabel, nullptr) << "the use label";
    // The row's middle is 820 + 60 / 2 = 850.
    EXPECT_FLOAT_EQ(useLabel->getPositionUI().y, kItemRect.getMidY()) << "the prompt stands on the item row";
}

TEST_F(BattleItemTargetSelect, TheInformationBoxShowsNameCountAndExplanation) {
    open(kHealSlot);
    const std::vector<std::string> texts = infoTexts();
    EXPECT_TRUE(has(texts, "Potion"));
    EXPECT_TRUE(has(texts, "2")) << "the count carried in";
    EXPECT_TRUE(has(texts, "Heals one ally"));
    EXPECT_EQ(scene->getExplainText(), "Heals one ally");
}

TEST_F(BattleItemTargetSelect, AnItemWithoutAnExplanationRecordShowsAnEmptyText) {
    open(kReviveSlot);
    // A missing record gives an empty string and not an error, and the name and count are still
    // drawn.
    EXPECT_EQ(scene->getExplainText(), "");
    const std::vector<std::string> texts = infoTexts();
    EXPECT_TRUE(has(texts, "Phoenix"));
    EXPECT_TRUE(has(texts, "1"));
}

TEST_F(BattleItemTargetSelect, GuidesShowWhoMayTakeTheItem) {
    battle->player(0)->setHp(10);                     // hurt: may take the heal
    battle->player(1)->setUnitState(BattleUnit::STATE_DEAD);  // dead: may take neither
    // The dead picture is switched on by hand because setting the state alone is not relied on to
    // do it. The heal has to leave it visible and the revival has to hide it.
    strip->setDeadSprite(battle->player(1), true);
    battle->player(2)->setBehaviorFlg(true);          // acting: left alone
    // The acting unit's panel is masked before opening, so a guide pass that touched it would be
    // noticed. Its HP is full as well, which means the missing finger alone would prove little.
    strip->setPanelMask(battle->player(2), true);
    open(kHealSlot);
    EXPECT_TRUE(fingerShown(panel(0)));
    EXPECT_FALSE(masked(panel(0)));
    EXPECT_FALSE(fingerShown(panel(1)));
    EXPECT_TRUE(masked(panel(1)));
    EXPECT_TRUE(panel(1)->getDeadSprite()->isVisible());
    EXPECT_TRUE(masked(panel(2))) << "an acting unit keeps its panel as it was";
    EXPECT_FALSE(fingerShown(panel(2)));
    scene->onSceneInvisible();
    // The dead unit's panel is masked again after the first close. Without this, the later check
    // that the revival item uncovers it could pass merely because closing had already removed the
    // mask.
    strip->setPanelMask(battle->player(1), true);
    open(kReviveSlot);
    EXPECT_FALSE(panel(1)->getDeadSprite()->isVisible()) << "the revival target's dead picture goes";
    EXPECT_FALSE(masked(panel(1)));
    EXPECT_TRUE(fingerShown(panel(1)));
    EXPECT_FALSE(fingerShown(panel(0))) << "a living unit takes no revival";
    EXPECT_TRUE(masked(panel(0)));
    scene->onSceneInvisible();
    // Checks the finger on the unit that had one when the revival choice was open, since the
    // others had none to hide.
    EXPECT_FALSE(fingerShown(panel(1))) << "closing hides the guides";
}

TEST_F(BattleItemTargetSelect, ATapOnATakerUsesTheItemAndTheLastOneCloses) {
    battle->player(0)->setHp(10);
    // Player 2 is hurt too, so it could take the heal. That its HP stays at 10 after the first tap
    // shows the item went to the tapped position and not to every possible taker.
    battle->player(2)->setHp(10);
    // The score is kept per battle order. The list has to be enabled and hold an entry for order
    // 1, the one getItemUseCnt(1) reads below.
    BattleState::shared()->setBattleOrder(1);
    BattleScoreInfoList::shared()->setIsEnable(true);
    BattleScoreInfoList::shared()->addObject(1);
    open(kHealSlot);
    tapPanel(0);
    play();
    EXPECT_GT(battle->player(0)->getHp(), 10) << "used on that position";
    EXPECT_EQ(battle->player(2)->getHp(), 10);
    EXPECT_EQ(BattleEquipItemInfoList::shared()->getObjectWithItemID(kHeal)->getItemNum(), 1);
    EXPECT_EQ(BattleScoreInfoList::shared()->getItemUseCnt(1), 1);
    // Both checks are needed: "1" shows that the new count was drawn, and the missing "2" that the
    // old label was removed and not drawn over.
    EXPECT_TRUE(has(infoTexts(), "1")) << "the count redrawn one lower";
    EXPECT_FALSE(has(infoTexts(), "2"));
    EXPECT_FALSE(scene->isPopPending()) << "one left: the screen stays";
    EXPECT_TRUE(DamageList::shared()->getItemUseFlg());
    tapPanel(2);
    // Checked before play(), so the request to close comes from the tap itself. With a count of 2,
    // the first tap leaves 1 and stays open, and the second leaves 0 and closes.
    EXPECT_TRUE(scene->isPopPending()) << "the last one closes at once";
    // The queued heal still has to land after the screen has asked to close, so the frames go on
    // running.
    play();
    EXPECT_GT(battle->player(2)->getHp(), 10);
    EXPECT_EQ(BattleScoreInfoList::shared()->getItemUseCnt(1), 2) << "one count a use";
    scene->onSceneInvisible();
    // The item use flag stays set between uses and is dropped only when the screen goes away.
    EXPECT_FALSE(DamageList::shared()->getItemUseFlg());
}

TEST_F(BattleItemTargetSelect, ATapOnANonTakerDoesNothingAnyOtherTapCloses) {
    // Makes one valid taker, so the tap on player 1 is refused because of that unit's full HP and
    // not because nobody can use the item.
    battle->player(0)->setHp(10);
    open(kHealSlot);
    const int hp = battle->player(1)->getHp();
    tapPanel(1);  // full HP: may not take the heal
    EXPECT_EQ(battle->player(1)->getHp(), hp);
    EXPECT_FALSE(scene->isPopPending());
    EXPECT_EQ(BattleEquipItemInfoList::shared()->getObjectWithItemID(kHeal)->getItemNum(), 2);
    // The same point serves the confirmation test, where the tap has to be ignored.
    tapAt(Vec2(600, 850));  // the close button's place on the item area
    EXPECT_TRUE(scene->isPopPending());
    EXPECT_EQ(BattleEquipItemInfoList::shared()->getObjectWithItemID(kHeal)->getItemNum(), 2);
}

TEST_F(BattleItemTargetSelect, ConfirmationYesUsesTheItemOnTheFirstUnitNoDoesNot) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        // Both rounds share one battle, so HP and the item count are put back first: the yes round
        // leaves a healed unit and a count of 0, which would spoil the no round.
        for (int i = 0; i < 3; ++i) battle->player(i)->setHp(10);
        // The index and the party position are made to differ on purpose. Code that assumed the
        // first unit stands at position 0 would miss it, while the heal has to follow the unit to
        // 4.
        battle->player(0)->setPartyPosition(4);  // the party's first unit stands at 4
        BattleEquipItemInfoList::shared()->getObjectWithItemID(kHorn)->setItemNum(1);
        open(kHornSlot);
        tapAt(Vec2(600, 850));
        EXPECT_FALSE(scene->isPopPending()) << "taps wait for the answer";
        if (yes) scene->confirmAnswerYes(ItemScene::CONFIRM_ID);
        else scene->confirmAnswerNo(ItemScene::CONFIRM_ID);
        // The entry is still found in the list after its count has fallen to 0, so a used-up item
        // is not removed at this point.
        EXPECT_EQ(BattleEquipItemInfoList::shared()->getObjectWithItemID(kHorn)->getItemNum(), yes ? 0 : 1);
        EXPECT_FALSE(scene->isPopPending()) << "it pops on the next frame";
        // The answer only marks the screen for closing and the next update carries it out. This
        // holds for no as well as for yes.
        scene->updateEvent();
        EXPECT_TRUE(scene->isPopPending());
        // The scene has already asked to pop, so play() is not used here. The damage list is
        // updated directly and the battle stepped, which lets the hits land without running the
        // scene again.
        for (int i = 0; i < 40; ++i) {
            DamageList::shared()->update();
            battle->stepWorld();
        }
        // In the yes round HP rises above 10. In the no round it stays at exactly 10, so the
        // comparison gives false and matches.
        EXPECT_EQ(battle->player(0)->getHp() > 10, yes) << "on the first unit, at its position";
        EXPECT_EQ(battle->player(1)->getHp(), 10);
        scene->onSceneInvisible();
        // Puts the position back before the next round opens a new scene.
        battle->player(0)->setPartyPosition(0);
    }
}

TEST_F(BattleItemTargetSelect, TheScriptHooksUseOnPositionTwo) {
    battle->player(2)->setHp(10);
    open(kHealSlot);
    // The use_item event takes no target from its arguments. It goes to position 2, so that unit
    // is the one hurt beforehand.
    scene->scriptEvent("use_item", "");
    play();
    EXPECT_GT(battle->player(2)->getHp(), 10);
    EXPECT_EQ(battle->player(0)->getHp(), battle->player(0)->getTotalMaxHp());
    EXPECT_EQ(BattleEquipItemInfoList::shared()->getObjectWithItemID(kHeal)->getItemNum(), 1);
    // Only use_item and change_item_scene report as finished. The event that closes the screen
    // does not, nor does an unknown or empty name.
    for (const char* name : {"use_item", "change_item_scene"}) EXPECT_TRUE(scene->isFinishedScriptEvent(name, "")) << name;
    for (const char* name : {"change_mission_scene", "other", ""}) EXPECT_FALSE(scene->isFinishedScriptEvent(name, "")) << name;
    EXPECT_FALSE(scene->isPopPending());
    scene->scriptEvent("change_mission_scene", "");
    EXPECT_TRUE(scene->isPopPending());
}

TEST_F(BattleItemTargetSelect, ClosingClearsTheWindowLayers) {
    open(kHealSlot);
    // Puts a rectangle on each window layer first, as a layer that was empty from the start would
    // pass the check without being cleared.
    for (int id : {ItemScene::SUB_HEADER_LAYER, 41, 42, 43})
        GraphicUtils::fillRect(id, 0, 0, 10, 10, Color3B(1, 2, 3), 0, 255);
    ASSERT_GT(layer(ItemScene::INFO_LAYER)->getChildrenCount(), 0u);
    scene->onSceneInvisible();
    for (int id : {ItemScene::SUB_HEADER_LAYER, 41, 42, 43}) EXPECT_EQ(layer(id)->getChildrenCount(), 0u) << id;
}

}  // namespace
