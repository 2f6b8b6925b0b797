// The party-combo choice: only the combos the party can fire, in list
// order; an entry whose member cannot take part cannot be chosen; picking
// takes the first unit of each member, a panel swaps another of the same id
// in; the confirmation hands the combo to a free engine, asks for the
// cut-in and counts the use, and with every engine busy it refuses; back
// and the tutorial mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../ui/ControlsFixture.h"
#include "BattleHarness.h"
#include "ImageFixtures.h"
#include "SsbpWriter.h"
#include "SpriteStudio/ResourceManager.h"
#include "GameWorld.h"
#include "XqbCombo.h"
#include "base/AutoreleasePool.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "master/UnitMst.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "battle/BattleLog.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/PlayerPanel.h"
#include "battle/view/PlayerPanelManager.h"
#include "battle/overlay/BattleXQBSelectScene.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "lib/cri/SoundRequestList.h"
#include "master/XQBMst.h"
#include "lib/anime/SSAnime.h"
#include "ui/GameSprite.h"

using namespace battleharness;
using Select = BattleXQBSelectScene;

namespace {

// Tells whether a sound was requested for immediate play; the tests use it both ways, as a refused
// pick or confirmation must stay silent.
bool nowQueued(int sound) {
    for (const auto& r : SoundRequestList::shared()->getNowQueue())
        if (r->getSoundID() == sound) return true;
    return false;
}

// Runs the choice on a battle without real panels, so these tests cover the logic of listing,
// picking, swapping and confirming. What the panels show is tested by the second fixture.
class BattleXQBSelectSceneTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        world = std::make_unique<HarnessWorld>(deckFight(7, 1));
        party = world->manager()->getPlayerPartyList()->getActivePlayerParty();
        ASSERT_NE(party, nullptr);
        units = party->getBattleUnitList();
        // The tests index units up to 3. A fatal failure in SetUp keeps the test body from
        // running, so that index is not reached with fewer units.
        ASSERT_GE(units.size(), 4u);
        // Two units of one kind, the first and the third in party order.
        units[0]->setUnitID(5001);
        units[2]->setUnitID(5001);
        // With these ids, 5001 has a spare unit to swap in, 5002 has a single holder, and 5003 is
        // the kind left out of the two-member combos.
        units[1]->setUnitID(5002);
        units[3]->setUnitID(5003);
        SoundRequestList::shared()->removeAllObjects();
    }
    void TearDown() override {
        scene = nullptr;
        world.reset();
        // The mode lives in the shared battle state and would otherwise carry over into the next
        // test.
        BattleState::shared()->setTutorialMode(0);
        tv2test::GameTestFixture::TearDown();
    }
    // Members are given as comma-joined pieces with the unit id after the colon; their order
    // becomes the order of the required ids. Combos must be registered before enter(), as the
    // scene collects its list when it initializes.
    static XQBMst* combo(int id, const std::string& members) {
        XQBMst* c = addXqbCombo(id, "");
        c->setActivateCond(members);
        c->setCostInfo("3,100");
        c->setIconImgID(0);
        return c;
    }
    Select* enter() {
        scene = engine::RefPtr<Select>(new Select());
        scene->initialize();
        return scene.get();
    }
    // Entry numbers used by pickEntry and isEntryAvailable are positions in this list, not combo
    // ids.
    std::vector<int> listedIds() const {
        std::vector<int> ids;
        for (XQBMst* c : scene->getCombos()) ids.push_back(c->getXqbID());
        return ids;
    }

    std::unique_ptr<HarnessWorld> world;
    BattleParty* party = nullptr;
    std::vector<BattleUnit*> units;
    engine::RefPtr<Select> scene;
};

}  // namespace

TEST_F(BattleXQBSelectSceneTest, OnlyAvailableCombosAreListedAndAMemberThatCannotTakePartBarsItsEntry) {
    // Combo 2 is left out altogether because no unit has 9999, whereas combo 3 is listed but
    // barred, since its one holder is dead. Entry 1 is therefore combo 3.
    combo(1, "10:5001,10:5002");
    combo(2, "10:5001,10:9999");  // nobody holds 9999
    combo(3, "10:5003");
    // Both the hit points and the state are set, and before enter(), so the unit is fully dead by
    // the time the list is built.
    units[3]->setHp(0);
    units[3]->changeState(BattleUnit::STATE_DEAD);
    enter();
    EXPECT_EQ(listedIds(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(scene->isEntryAvailable(0));
    EXPECT_FALSE(scene->isEntryAvailable(1)) << "its only 5003 is dead";
    // A refused pick must leave nothing behind: no chosen combo and no pick sound.
    EXPECT_FALSE(scene->pickEntry(1));
    EXPECT_EQ(scene->getChosenCombo(), nullptr);
    EXPECT_FALSE(nowQueued(Select::SE_PICK));
}

TEST_F(BattleXQBSelectSceneTest, PickingTakesTheFirstUnitOfEachMemberAndAPanelSwapsTheOtherIn) {
    combo(1, "10:5001,10:5002");
    enter();
    // State 0 is the open choice. A confirmation without a chosen combo is refused and leaves it
    // there, so picking still works afterwards.
    EXPECT_FALSE(scene->confirm()) << "the gauge before a choice does nothing";
    EXPECT_EQ(scene->getState(), 0);
    ASSERT_TRUE(scene->pickEntry(0));
    EXPECT_TRUE(nowQueued(Select::SE_PICK));
    EXPECT_EQ(scene->getChosenUnit(5001), units[0]) << "the first in party order";
    EXPECT_EQ(scene->getChosenUnit(5002), units[1]);
    EXPECT_EQ(scene->getRequiredIds(), (std::vector<int>{5001, 5002}));
    // swapAt takes a party position, not an index into units. It refuses a unit whose id the combo
    // does not require, and otherwise replaces the chosen unit of that same id, leaving the other
    // members alone.
    EXPECT_FALSE(scene->swapAt(units[3]->getPartyPosition())) << "5003 is not required";
    EXPECT_TRUE(scene->swapAt(units[2]->getPartyPosition()));
    EXPECT_EQ(scene->getChosenUnit(5001), units[2]);
    EXPECT_EQ(scene->getChosenUnit(5002), units[1]);
}

TEST_F(BattleXQBSelectSceneTest, ConfirmingHandsTheComboToTheFirstFreeEngineAndAsksForItsCutin) {
    // The members are listed with 5002 first, so the engine should receive units[1] and then the
    // swapped-in units[2]. Sorting by id would give the reverse.
    XQBMst* chosen = combo(7, "10:5002,10:5001");
    chosen->setIconImgID(2);
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    // With engine 0 marked as started, the first free one is 1, and the checks below read that
    // index.
    engines->setStartFlg(0, true);  // engine 0 runs a combo already
    enter();
    ASSERT_TRUE(scene->pickEntry(0));
    scene->swapAt(units[2]->getPartyPosition());
    ASSERT_TRUE(scene->confirm());
    EXPECT_TRUE(nowQueued(Select::SE_CONFIRM));
    // State 1 marks the choice as made. From there a second confirmation is refused, so the combo
    // is not handed over and its use not counted twice.
    EXPECT_EQ(scene->getState(), 1);
    EXPECT_TRUE(engines->isIndexXqb(1));
    EXPECT_EQ(engines->getProcXqbMst(1), chosen);
    EXPECT_EQ(engines->getXQBUnit(1), (std::vector<BattleUnit*>{units[1], units[2]})) << "in required-id order";
    EXPECT_EQ(engines->getProcXqbIndex(), 1);
    // The scene does not open the cut-in itself: it leaves a request with the combo's id on the
    // battle manager and the engine index in the list.
    EXPECT_TRUE(world->manager()->getXQBCutinRequestFlg());
    EXPECT_EQ(world->manager()->getXqbCutinId(), 7);
    EXPECT_EQ(world->manager()->getXqbMinigameRequestNum(), 2);
    EXPECT_NE(BattleLog::shared()->getUseSkillCntDataCsv().find("7"), std::string::npos);
    EXPECT_FALSE(scene->confirm()) << "once";
}

TEST_F(BattleXQBSelectSceneTest, WithEveryEngineBusyTheConfirmationIsRefused) {
    combo(1, "10:5001");
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    // Marks all engines as started, which leaves the confirmation no free index. The pick before
    // it still succeeds, as engines matter only once the choice is confirmed.
    for (int i = 0; i < BattleXqbScriptEngineList::kEngineCount; ++i) engines->setStartFlg(i, true);
    enter();
    ASSERT_TRUE(scene->pickEntry(0));
    EXPECT_FALSE(scene->confirm());
    EXPECT_EQ(scene->getState(), 0) << "the choice stays open";
    EXPECT_FALSE(world->manager()->getXQBCutinRequestFlg());
    EXPECT_FALSE(nowQueued(Select::SE_CONFIRM));
    // The engine count must not grow and no engine may receive units, so a refused confirmation
    // has to stop before it writes to the list.
    EXPECT_EQ(engines->getEngineCount(), size_t(BattleXqbScriptEngineList::kEngineCount)) << "no engine at -1";
    for (int i = 0; i < BattleXqbScriptEngineList::kEngineCount; ++i) EXPECT_TRUE(engines->getXQBUnit(i).empty());
}

TEST_F(BattleXQBSelectSceneTest, TheTutorialModeIsSetBackWhenTheScreenGoes) {
    combo(1, "10:5001");
    BattleState::shared()->setTutorialMode(Select::TUTORIAL_XQB);
    enter();
    // Letting go of the reference is not enough, as the autorelease pool can still hold the scene.
    // The pool is cleared so that the scene is really destroyed before the mode is read.
    scene = nullptr;
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(BattleState::shared()->getTutorialMode(), 0);
    // The scene clears the mode only if it is its own; a different tutorial step that happens to
    // be running must survive the screen.
    BattleState::shared()->setTutorialMode(2);
    enter();
    scene = nullptr;
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(BattleState::shared()->getTutorialMode(), 2) << "another mode stays";
}


// ---------------------------------------------------------------- on the panels

namespace {

// Used both for the unit rows and in the name of the icon picture, which have to agree for the
// icon to be found.
constexpr int kElement = 2;

// The battle's panels over real frames: each position's frame, mask and
// cursor at its "unit_panelN" control; the list's member pictures with their
// badges over the demo party's kinds.
class BattleXQBSelectPanelsTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip inside the base SetUp only returns from that function, so it has to be checked
        // here before anything more is built.
        if (IsSkipped()) return;
        openLayers();
        std::vector<controlstest::Picture> frames = {{"anchor_arrow_length.png", 30, 30},
                                                      {"battle_finger.png", 30, 30},
                                                      {BattleUtils::XQB_IMPROPER_FRAME, 31, 31},
                                                      {"battle_xqb_icon_" + std::to_string(kElement) + ".png", 88, 90},
                                                      {"btn_back1.png", 112, 64},
                                                      {"btn_back2.png", 112, 64},
                                                      {"btn_back_label.png", 80, 30}};
        // Six positions with four pictures each: the frame, its mask, the empty frame and the
        // combo frame.
        for (int index = 1; index <= 6; ++index)
            for (const char* suffix : {".png", "_mask.png", "_none.png", "_xqb.png"})
                frames.push_back({"battle_frame_" + std::to_string(index) + suffix, 300, 80});
        addFrames(frames);
        std::string layout;
        std::vector<critest::Entry> files;
        for (int index = 1; index <= 6; ++index) {
            // Positions 1 to 3 fill the left column and 4 to 6 the right, 84 apart. Position 5,
            // for example, gets x 330 and y 880 + 1 * 84 = 964.
            const int x = index <= 3 ? 10 : 330, y = 880 + (index - 1) % 3 * 84;
            layout += std::to_string(x) + "," + std::to_string(y) + ",300,80,0,unit_panel" + std::to_string(index) + "\n";
        }
        files.push_back({"layout/battle/Battle.csv", layout, "", ""});
        // The scene places its parts by these control names. The 596 height of mask_area is what
        // the wide-screen test expects of the dim.
        files.push_back({Select::LAYOUT,
                         "0,0,640,596,0,mask_area\n20,24,112,64,0,back_btn\n24,150,600,420,0,xqb_frame\n"
                         "0,140,640,450,0,clip_scroll_layer\n624,140,8,450,0,scroll_bar\n",
                         "", ""});
        ssbptest::Project burst;
        burst.cellMap("map", "fx.png").cell("map", "c", 0, 0, 8, 8);
        burst.anime(Select::BURST_ANIME, 30, 10).part("body").key(0, "cell", 0, "map/c");
        files.push_back({Select::BURST_PACKAGE, ssbptest::write(burst), "", ""});
        // One white texture answers all image requests of the animation loader. The fixture keeps
        // its own reference, given back in TearDown.
        image = tv2test::RenderTestFixture::solidTexture(8, 8, tv2test::colors::kWhite);
        image->retain();
        ss::ResourceManager::setImageLoader([this](const std::string&) { return image; });
        for (int id : {5001, 5002, 5003}) {
            files.push_back({"unit_ills_thum_" + std::to_string(id) + ".png",
                             tv2test::solidPNG(80, 80, tv2test::colors::kWhite), "", ""});
            // The battle units are renamed to these ids further down, so each id needs a row and a
            // thumbnail of its own for the list's member pictures.
            auto* row = new UnitMst();
            row->setUnitID(id);
            row->setElement(kElement);
            row->setMaxLv(1);
            UnitMstList::shared()->addObject(row);
        }
        // The package must be bound before the battle is built, because the layout read below
        // comes out of it.
        ASSERT_NO_FATAL_FAILURE(world.pack("xqb_select.cpk", files));
        FileManager::shared()->bindCpkAndWait("xqb_select.cpk");
        battle = std::make_unique<HarnessWorld>(deckFight(7, 1));
        // The host needs the unit_panelN controls in its cache before createPanelManager runs,
        // since the panels take their places from them.
        for (const std::string& line : CommonUtils::getCsvListForResource("layout/battle/Battle.csv")) {
            engine::RefPtr<LayoutControl> control = engine::adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            battle->host()->setCacheLayout(control.get());
        }
        // The cast is needed because the panel manager is reached through PlayerParty; it gives
        // null for another kind of party, which the next check catches.
        party = dynamic_cast<PlayerParty*>(battle->manager()->getPlayerPartyList()->getActivePlayerParty());
        ASSERT_NE(party, nullptr);
        units = party->getBattleUnitList();
        ASSERT_GE(units.size(), 4u);
        // Same mix of ids as in the first fixture, set before the panels are created.
        units[0]->setUnitID(5001);
        units[2]->setUnitID(5001);
        units[1]->setUnitID(5002);
        units[3]->setUnitID(5003);
        party->createPanelManager(battle->host());
        panels = party->getPanelManager();
        ASSERT_NE(panels, nullptr);
        // The masked and cursor helpers use these panels without checking for null, so a missing
        // one has to stop the test here.
        for (size_t u = 0; u < 4; ++u) ASSERT_NE(panels->getPlayerPanel(units[u]), nullptr) << u;
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, when none of this was built and image is still
        // null.
        if (!IsSkipped()) {
            scene = nullptr;
            battle.reset();
            tv2test::GameWorld::reset();
            BattleState::shared()->setTutorialMode(0);
            // The loader captures this fixture, so it is removed before the texture is released
            // and the fixture goes away.
            ss::ResourceManager::setImageLoader(nullptr);
            image->release();
        }
        controlstest::ControlsFixture::TearDown();
    }
    static void combo(int id, const std::string& members) {
        XQBMst* c = addXqbCombo(id, "");
        c->setActivateCond(members);
        c->setCostInfo("3,100");
        c->setIconImgID(0);
    }
    void enter() {
        scene = engine::RefPtr<Select>(new Select());
        scene->initialize();
    }
    // False both for a hidden mask and for a panel that has none, so a false result does not prove
    // that a mask sprite exists. The cursor helper works the same way.
    bool masked(size_t u) const {
        GameSprite* mask = panels->getPlayerPanel(units[u])->getOffFrame();
        return mask && mask->isVisible();
    }
    bool cursor(size_t u) const {
        GameSprite* arrow = panels->getPlayerPanel(units[u])->getCursorSprite();
        return arrow && arrow->isVisible();
    }
    // The scene caches the badges per entry under the entry's tag, then by unit id. The same id
    // can thus have a badge in several entries, each with its own visibility.
    GameSprite* badge(int entry, int unitId) const {
        return scene->getCacheSprite(std::to_string(Select::LIST_TAG_BASE + entry), std::to_string(unitId));
    }

    // The texture is held by a counted reference and the battle is owned, while party, panels and
    // units point into that battle and end with it.
    engine::Texture2D* image = nullptr;
    std::unique_ptr<HarnessWorld> battle;
    PlayerParty* party = nullptr;
    PlayerPanelManager* panels = nullptr;
    std::vector<BattleUnit*> units;
    engine::RefPtr<Select> scene;
};

}  // namespace

TEST_F(BattleXQBSelectPanelsTest, AMemberWhoseUnitsAllCannotTakePartShowsItsBadgeAndDimsItsEntry) {
    combo(1, "10:5001,10:5003");
    combo(2, "10:5001,10:5002");
    units[3]->setHp(0);
    units[3]->changeState(BattleUnit::STATE_DEAD);
    enter();
    ASSERT_EQ(scene->getCombos().size(), 2u);
    ASSERT_NE(badge(0, 5003), nullptr) << "each member's picture has its hidden badge";
    ASSERT_NE(badge(0, 5001), nullptr);
    // The badge follows the kind, not the single unit: 5003 has no holder left alive, while 5001
    // has two. One such member is enough to dim the whole entry and bar the pick.
    EXPECT_TRUE(badge(0, 5003)->isVisible()) << "its only 5003 is dead";
    EXPECT_FALSE(badge(0, 5001)->isVisible()) << "a 5001 can take part";
    EXPECT_FALSE(badge(1, 5001)->isVisible());
    EXPECT_FALSE(badge(1, 5002)->isVisible());
    ASSERT_NE(scene->getEntryDim(0), nullptr);
    EXPECT_TRUE(scene->getEntryDim(0)->isVisible());
    EXPECT_EQ(scene->getEntryDim(0)->getOpacity(), Select::DIM_OPACITY);
    EXPECT_FALSE(scene->getEntryDim(1)->isVisible());
    EXPECT_FALSE(scene->pickEntry(0));
    EXPECT_TRUE(scene->pickEntry(1));
}

TEST_F(BattleXQBSelectPanelsTest, ThePickShowsTheChosenUnitsCursorsLeavesTheSameKindUnmaskedAndMasksTheRest) {
    combo(1, "10:5001,10:5002");
    combo(2, "10:5003");
    enter();
    ASSERT_TRUE(scene->pickEntry(0));
    EXPECT_FALSE(scene->getEntryDim(0)->isVisible()) << "the picked entry stays lit";
    EXPECT_TRUE(scene->getEntryDim(1)->isVisible()) << "every other entry is dimmed";
    // The four units cover the cases: 0 and 1 are chosen and carry a cursor, 2 is a spare 5001
    // with neither cursor nor mask, and 3 is of no use to the combo and masked.
    EXPECT_TRUE(cursor(0)) << "the first 5001 is chosen";
    EXPECT_TRUE(cursor(1));
    EXPECT_FALSE(cursor(2));
    EXPECT_FALSE(masked(2)) << "another 5001 may be swapped in";
    EXPECT_TRUE(masked(3)) << "5003 takes no part in this combo";
    EXPECT_FALSE(cursor(3));
    EXPECT_FALSE(masked(0));
    EXPECT_FALSE(masked(1));
    ASSERT_TRUE(scene->swapAt(units[2]->getPartyPosition()));
    EXPECT_TRUE(cursor(2)) << "the cursor moves to the unit swapped in";
    // The unit swapped out loses its cursor but stays unmasked, because it can be swapped back in.
    EXPECT_FALSE(cursor(0));
    EXPECT_FALSE(masked(0));
    EXPECT_TRUE(masked(3));
    ASSERT_TRUE(scene->confirm());
    // Masks left on after the confirmation would stay over the panels in the battle that follows.
    for (size_t u = 0; u < 4; ++u) EXPECT_FALSE(masked(u)) << "the confirmation unmasks all, " << u;
}

TEST_F(BattleXQBSelectPanelsTest, OutsideTheTutorialTheBackButtonStandsAndTheBurstTextWaitsForAChoice) {
    combo(1, "10:5001,10:5002");
    enter();
    // The button is looked up by tag on the top layer; the tutorial test makes the same lookup and
    // expects null.
    EXPECT_NE(scene->getObjectByTag(Select::TOP_LAYER, Select::BACK_TAG), nullptr) << "the way back";
    EXPECT_EQ(scene->getTutorialFinger(), nullptr);
    ASSERT_NE(scene->getBurstText(), nullptr);
    // The text exists from the start and is merely hidden, so the pick has to show it and not
    // create it.
    EXPECT_FALSE(scene->getBurstText()->isVisible()) << "hidden until a combo is chosen";
    ASSERT_TRUE(scene->pickEntry(0));
    EXPECT_TRUE(scene->getBurstText()->isVisible());
}

TEST_F(BattleXQBSelectPanelsTest, TheTutorialHasNoWayBackAndItsFingerLeadsFromTheListToAboveTheBurstText) {
    combo(1, "10:5001,10:5002");
    // The mode must be set before enter(), as the scene decides on the back button and the finger
    // while it initializes.
    BattleState::shared()->setTutorialMode(Select::TUTORIAL_XQB);
    enter();
    EXPECT_EQ(scene->getObjectByTag(Select::TOP_LAYER, Select::BACK_TAG), nullptr) << "no way back in the tutorial";
    GameSprite* finger = scene->getTutorialFinger();
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->getPositionUI().x, CommonUtils::getGameCanvasWidth() / 2.0f) << "over the list";
    ASSERT_NE(scene->getBurstText(), nullptr);
    // A copy taken before the pick, since the finger is the same sprite afterwards and only its
    // position changes.
    const engine::Vec2 before = finger->getPositionUI();
    ASSERT_TRUE(scene->pickEntry(0));
    const engine::Vec2 burst = scene->getBurstText()->getPositionUI();
    EXPECT_NE(finger->getPositionUI(), before) << "it moved on";
    // UI y grows downwards, so "above" means subtracting from the text's y while x stays the same.
    EXPECT_EQ(finger->getPositionUI(), engine::Vec2(burst.x, burst.y - 50)) << "50 above the burst text";
}

TEST_F(BattleXQBSelectPanelsTest, TheDimOverTheFieldSpansTheWholeScreenOnAWiderFrame) {
    useView(852, 1136, 852, 1136, engine::ResolutionPolicy::EXACT_FIT);
    // Without this the canvas and the screen would share their left edge, and the check could pass
    // with a dim that covers the canvas alone.
    ASSERT_LT(CommonUtils::getScreenStartX(), 0) << "the screen reaches past the canvas's sides";
    combo(1, "10:5001,10:5002");
    enter();
    engine::Node* layer = LayerManager::getInstance()->getLayer(Select::MASK_LAYER);
    ASSERT_NE(layer, nullptr);
    GameSprite* dim = nullptr;
    // The dim has no getter, so it is found as a sprite among the mask layer's children; if there
    // were several, the last would be taken.
    for (engine::Node* child : layer->getChildren())
        if (auto* sprite = dynamic_cast<GameSprite*>(child)) dim = sprite;
    ASSERT_NE(dim, nullptr);
    const engine::Rect box = dim->getBoundingBox();
    // Left edge and width must come from the screen and not from the control, whose own x of 0 and
    // width of 640 would leave the sides uncovered. Only the height is taken from the layout.
    EXPECT_FLOAT_EQ(box.getMinX(), static_cast<float>(CommonUtils::getScreenStartX()));
    EXPECT_FLOAT_EQ(box.size.width, static_cast<float>(CommonUtils::getScreenWidth()));
    EXPECT_FLOAT_EQ(box.size.height, 596.0f) << "the mask area's height";
}
