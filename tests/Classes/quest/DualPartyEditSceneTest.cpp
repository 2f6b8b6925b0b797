// The two-party edit screen: the remembered back screen and the helpers
// cleared only by a given id, the layers by party, nothing built without
// the mission (the next step goes home), an empty main deck refused, and
// each party's deck stored before the mission check of the world follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "GLTestContext.h"
#include "ImageFixtures.h"
#include "MissionDeckRecords.h"
#include "player/UserMissionInfo.h"
#include "quest/DualPartyEditScene.h"
#include "quest/DualPartyEditSceneDataController.h"
#include "quest/MissionCheckScene.h"
#include "quest/UIPartsMissionCheckPartyDecks.h"
#include "quest/UIPartsPartyDeck.h"
#include "quest/UIPartsUnitIcon.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "texture/TextureCache.h"
#include "ui/TextManager.h"

using namespace engine;
using namespace missiondecktest;

namespace {

// The mission SetUp() creates with parties 41 and 42 and names as the last mission. A case that
// wants no mission names another id, 7777, for which no row is added.
constexpr int kTwoParty = 9004;

// The demo's layouts of the screen and its strips.
std::vector<std::string> demoLayoutLines() {
    // Without the variable the path is relative to the working directory:
    // tests/../demo/base/src/layout/, which works only when the run starts in the directory above
    // tests.
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    const std::string dir = std::string(root ? root : "tests") + "/../demo/base/src/layout/";
    std::vector<std::string> lines;
    for (const char* file : {"unit/UnitThum.csv", "mission/UIPartsPartyDeck.csv",
                             "mission/UIPartsMissionCheckPartyDecks.csv", "mission/DualPartyEdit.csv"}) {
        // A missing file is reported with its path but doesn't stop the loop, so one run names
        // whichever files are absent. The cases that need the layouts then fail on their own
        // checks.
        std::ifstream in(dir + file);
        EXPECT_TRUE(in) << dir + file;
        // Blank lines and # lines are dropped here because the caller gives the remaining lines to
        // the layout parser one by one.
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

// SetUp() builds the areas, mission, units and decks. A case may then change them, and only
// afterwards calls shown(), which creates the screen and waits for it. Derived fixtures add their
// rows after the base SetUp(), since they build on its units and areas.
class DualPartyEditSceneTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        // The two screens these cases may land on, home and the default back screen, become plain
        // landing scenes, so that a change of scene completes and runningId() can report it.
        for (int id : {GameScene::HOME_SCENE_ID, 15300})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new LandingScene(); });
        TextManager::shared()->addLines({"DUAL_PARTY_ERROR_EMPTY_DECK,A party is empty"});
        UserInfo::shared()->setUserID(kMe);
        UserState::shared()->setFunctionType(1);
        area(kRoot, 2, 0);  // a story world
        // The virtual call reaches a derived override because SetUp() runs on the finished object.
        // From a constructor it would give 0 even in the story fixture.
        area(kDungeon, 100, kRoot, dungeonDispType());
        mission(kTwoParty)->setMissionType(1);
        parties(kTwoParty, {41, 42});
        unitRow(10030, 1003);
        for (const char* id : {"u1", "u2", "u3", "u4"}) unit(id, 10030);
        // The first number is the deck's function type, the second its deck number. Deck 0 holds
        // u1 at order 0 and u2 at order 1, deck 1 holds u3 and u4, so the two share no unit.
        deck(1, 0, {{0, "u1", 0}, {1, "u2"}});
        deck(1, 1, {{0, "u3", 0}, {1, "u4"}});
        activeDeck(1, 0);
        // The screen takes its mission from this remembered id, not from an argument to Create(),
        // so it has to be set before shown().
        UserState::shared()->setLastMissionID(kTwoParty);
    }
    // 2 keeps story decks.
    virtual int dungeonDispType() const { return 0; }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }
    // Back id 0 keeps the remembered back screen and stands for a return to this screen, while any
    // other id counts as a fresh entry. The returned RefPtr keeps the scene alive after the call.
    RefPtr<DualPartyEditScene> shown(int back = 15300) {
        RefPtr<DualPartyEditScene> scene(DualPartyEditScene::Create(back));
        for (const std::string& line : demoLayoutLines()) {
            auto control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            // The layouts go in before show(), since the initialization that show() starts builds
            // the parts from them. Lines that give no control are passed over.
            if (control) scene->setLayoutControl(control.get());
        }
        show(scene.get());
        // EXPECT and not ASSERT, because gtest's fatal checks need a function that returns void. A
        // scene that never initializes is still returned to the case.
        EXPECT_TRUE(pumpUntil([&] { return scene->isInitialized(); }));
        return scene;
    }
};

// Two creations in a row show that the back id outlives the scene object: the second scene is made
// with 0 and still answers 15300.
TEST_F(DualPartyEditSceneTest, AGivenIdClearsTheHelpersAndIsRememberedTheFactorysKeepsBoth) {
    UserMissionInfo* run = UserMissionInfo::shared();
    for (int party : {1, 2}) {
        run->setReinUserID("friend", party);
        run->setReinUserUnitID("f-unit", party);
    }
    RefPtr<DualPartyEditScene> first(DualPartyEditScene::Create(15300));
    EXPECT_EQ(first->getBackSceneID(), 15300);
    for (int party : {1, 2}) EXPECT_EQ(run->getReinUserID(party), "") << party;
    // A helper chosen after the first creation is what a creation with id 0 must leave alone. The
    // lists were just cleared, so without it there would be nothing to lose.
    run->setReinUserID("chosen", 2);
    RefPtr<DualPartyEditScene> again(DualPartyEditScene::Create(0));
    EXPECT_EQ(again->getBackSceneID(), 15300);
    EXPECT_EQ(run->getReinUserID(2), "chosen");
}

TEST_F(DualPartyEditSceneTest, EachPartysStripAndButtonStandOnTheirLayers) {
    const struct {
        int party, strip, button;
    } cases[] = {{1, 5, 6}, {2, 3, 4}};
    // Party 1 takes layers 5 and 6, numbers higher than party 2's 3 and 4. The window cases below
    // rely on this order, with party 1's open window lying over party 2's parts. The mapping is
    // static and needs no scene.
    for (const auto& c : cases) {
        EXPECT_EQ(DualPartyEditScene::stripLayerOf(c.party), c.strip);
        EXPECT_EQ(DualPartyEditScene::editButtonLayerOf(c.party), c.button);
    }
}

TEST_F(DualPartyEditSceneTest, WithoutTheMissionNothingIsBuiltAndNextGoesHome) {
    // The screen still reports itself initialized, which shown() waits for. It merely ends up
    // without controller, strips and next button.
    UserState::shared()->setLastMissionID(7777);
    RefPtr<DualPartyEditScene> scene = shown();
    EXPECT_EQ(scene->getController(), nullptr);
    EXPECT_TRUE(scene->getStrips().empty());
    EXPECT_EQ(scene->getNextButton(), nullptr);
    // Called directly, as there is no button to press. The handler has to cope with the missing
    // controller and choose home instead of the mission check.
    scene->onTouchNext();
    EXPECT_TRUE(pumpUntil([&] { return runningId() == GameScene::HOME_SCENE_ID; }));
}

TEST_F(DualPartyEditSceneTest, BothStripsAndTheLockedButtonsAreBuilt) {
    RefPtr<DualPartyEditScene> scene = shown();
    ASSERT_TRUE(scene->getController());
    ASSERT_EQ(scene->getStrips().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(scene->getStrips()[i]) << i;
        // The strips are stored from index 0 and the parties count from 1, so strip 0 belongs to
        // party 1. Other cases use getStrips()[1] for party 2 on this ground.
        EXPECT_EQ(scene->getStrips()[i]->getPartyIndex(), static_cast<int>(i) + 1);
        ASSERT_TRUE(scene->getEditButtons()[i]) << i;
        EXPECT_FALSE(scene->getEditButtons()[i]->getIsEnable()) << i;
    }
    EXPECT_TRUE(scene->getNextButton());
}

TEST_F(DualPartyEditSceneTest, AnEmptyMainDeckIsRefusedAndNothingStored) {
    RefPtr<DualPartyEditScene> scene = shown();
    ASSERT_TRUE(scene->getController());
    ASSERT_EQ(scene->getStrips().size(), 2u);
    UIPartsMissionCheckPartyDecks* second = scene->getStrips()[1];
    ASSERT_TRUE(second);
    // Party 2 keeps only the members the mission fixes: none here.
    ASSERT_TRUE(second->IsEmptyMainDispDeck());
    // Emptied after the screen is up, so that an entry found at the end could only come from the
    // press on Next.
    UserMissionInfo::shared()->ClearPartyIndexList();
    scene->onTouchNext();
    // The notice is opened over the following frames and not within onTouchNext(), hence the
    // pumping before its id and text are read.
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getDialogID(), DualPartyEditScene::NOTICE_ID);
    EXPECT_EQ(notice()->getMessage(), "A party is empty");
    EXPECT_TRUE(UserMissionInfo::shared()->getPartyIndexList().empty()) << "no deck stored";
}

// Party 2 keeps the member its series frame fixes: u2 at order 1.
class DualPartyEditSceneFixedTest : public DualPartyEditSceneTest {
protected:
    void SetUp() override {
        DualPartyEditSceneTest::SetUp();
        TextManager::shared()->addLines({"DUAL_PARTY_DUPLICATE_UNIT,A unit is in both parties"});
        // The row belongs to party 42, the mission's second. It is what keeps party 2 from being
        // empty, so that a press gets past the empty-deck check and reaches the check for shared
        // units.
        deckRow(42, 1, 5, 10030);
    }
    // Looks in the strip's main deck for the icon at the order and asks whether a MASK element is
    // among those it shows now. A missing deck or icon also reads as unmarked, so it is the true
    // result that proves the icon is there.
    static bool highlighted(UIPartsMissionCheckPartyDecks* strip, int order) {
        UIPartsPartyDeck* deck = strip->GetUIPartsPartyDeckByIndex(strip->getMainIndex());
        UIPartsUnitIcon* icon = deck ? deck->GetUIPartsUnitIconByDispOrder(order) : nullptr;
        if (!icon) return false;
        const auto& shown = icon->getCurrentElements();
        return std::any_of(shown.begin(), shown.end(),
                           [](const UnitIconElemDispOrder& e) { return e.kind == UnitIconElemDispOrder::MASK; });
    }
};

TEST_F(DualPartyEditSceneFixedTest, AGoodNextStoresBothDecksAndOpensTheMissionCheck) {
    // With deck 0 left active u2 would stand in both parties and the press would be refused, as
    // the next case shows.
    activeDeck(1, 1);  // u3 and u4: nothing shared with party 2
    RefPtr<DualPartyEditScene> scene = shown();
    ASSERT_EQ(scene->getStrips().size(), 2u);
    ASSERT_FALSE(scene->getStrips()[1]->IsEmptyMainDispDeck());
    UserMissionInfo::shared()->ClearPartyIndexList();
    scene->onTouchNext();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == MissionCheckScene::SCENE_ID; }));
    EXPECT_EQ(UserMissionInfo::shared()->getDeckNo(1), 1);
    // Party 2's deck was cut down to its fixed member, so it is stored under the temporary deck
    // number for type 0 and party 2, not under the player's deck 0 or 1.
    EXPECT_EQ(UserMissionInfo::shared()->getDeckNo(2), UserPartyDeckList::GetDeckNumOfTemporaryType(0, 2));
    auto* check = dynamic_cast<GameScene*>(director()->getRunningScene());
    ASSERT_TRUE(check);
    // The mission check must lead back here. The number comes from the scene that is really
    // running, not from what was asked for.
    EXPECT_EQ(check->getBackSceneID(), DualPartyEditScene::SCENE_ID);
}

TEST_F(DualPartyEditSceneFixedTest, AUnitInBothPartiesIsMarkedInBothAndNothingStored) {
    // Party 1's deck 0 also holds u2 at order 1.
    RefPtr<DualPartyEditScene> scene = shown();
    ASSERT_EQ(scene->getStrips().size(), 2u);
    UserMissionInfo::shared()->ClearPartyIndexList();
    // Taken before the press, so that the marks seen afterwards are known to come from it.
    for (UIPartsMissionCheckPartyDecks* strip : scene->getStrips()) ASSERT_FALSE(highlighted(strip, 1));
    scene->onTouchNext();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getDialogID(), DualPartyEditScene::NOTICE_ID);
    EXPECT_TRUE(UserMissionInfo::shared()->getPartyIndexList().empty()) << "no deck stored";
    for (UIPartsMissionCheckPartyDecks* strip : scene->getStrips()) {
        // Both strips carry the mark at order 1, where u2 stands. Order 0 stays clear, which shows
        // that the shared unit is picked out and not the whole deck.
        EXPECT_TRUE(highlighted(strip, 1)) << strip->getPartyIndex();
        EXPECT_FALSE(highlighted(strip, 0)) << strip->getPartyIndex();
    }
    // Back from a member choice the icons are built again, unmarked.
    scene->onSceneVisible();
    for (UIPartsMissionCheckPartyDecks* strip : scene->getStrips()) EXPECT_FALSE(highlighted(strip, 1)) << strip->getPartyIndex();
}

// The skill windows need their plate's pictures, drawn.
class DualPartyEditSceneWindowTest : public DualPartyEditSceneFixedTest {
protected:
    void SetUp() override {
        DualPartyEditSceneFixedTest::SetUp();
        // Without a GL context the case is skipped at this point, before the world is opened.
        // TearDown() therefore asks IsSkipped() before it closes anything.
        TV2_REQUIRE_GL();
        // A fatal failure inside open() would only leave open() itself. The wrapper makes it end
        // SetUp() as well.
        ASSERT_NO_FATAL_FAILURE(world.open());
        std::vector<critest::Entry> entries;
        // Nine slices of one window frame: four corners, four edges and the base. A plain white 16
        // by 16 picture serves for each, as only the window's state is examined.
        for (const char* slice : {"lt", "top", "rt", "ll", "base", "lr", "lb", "bottom", "rb"})
            entries.push_back({std::string("image/ui/window/sys_window_") + slice + ".png",
                               tv2test::solidPNG(16, 16, tv2test::colors::kWhite), "", ""});
        ASSERT_NO_FATAL_FAILURE(world.pack("window.cpk", entries));
        // Binding comes after packing, since the archive has to exist before the file manager can
        // find the pictures in it.
        FileManager::shared()->bindCpkAndWait("window.cpk");
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The undoing runs in reverse: cached textures first, then the world with its archive,
            // and the base fixture last.
            TextureCache::getInstance()->removeAllTextures();
            world.close();
        }
        DualPartyEditSceneFixedTest::TearDown();
    }
    critest::CriWorld world;
};

// The first party's skill window covers the second party's strip and edit
// button; the second party's covers the next button. Either way both edit
// buttons stay locked.
TEST_F(DualPartyEditSceneWindowTest, AnOpenSkillWindowHidesWhatLiesUnderIt) {
    const struct {
        const char* name;
        int open;  // the party whose window is open (0 none)
        bool strip2, layer4, next;
    } cases[] = {{"both closed", 0, true, true, true},
                 {"party 1's open", 1, false, false, true},
                 {"party 2's open", 2, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case, so a window opened by the case before is not carried over.
        RefPtr<DualPartyEditScene> scene = shown();
        ASSERT_EQ(scene->getStrips().size(), 2u);
        if (c.open) {
            // The party number becomes a strip index by taking one off: party 2's window is opened
            // on strip 1.
            UIPartsMissionCheckPartyDecks* strip = scene->getStrips()[static_cast<size_t>(c.open - 1)];
            UIPartsPartyDeck* deck = strip->GetUIPartsPartyDeckByIndex(strip->getMainIndex());
            ASSERT_TRUE(deck);
            deck->StartPopDownWindow();
            ASSERT_TRUE(strip->IsPopDownWndOfMainDispDeck());
        }
        // The update is what turns the window's state into visible and hidden parts. It is called
        // by hand, so the checks don't hang on when a frame passes.
        scene->updateEvent();
        EXPECT_EQ(scene->getStrips()[1]->isVisible(), c.strip2);
        EXPECT_EQ(layer(DualPartyEditScene::editButtonLayerOf(2))->isVisible(), c.layer4);
        EXPECT_EQ(layer(DualPartyEditScene::NEXT_LAYER)->isVisible(), c.next);
        EXPECT_TRUE(layer(DualPartyEditScene::stripLayerOf(1))->isVisible());
        for (SpriteButton* button : scene->getEditButtons()) EXPECT_FALSE(button->getIsEnable());
    }
}

// A laboratory mission: the screen shows the laboratory's dim, the one
// registered mask the list put up or its own, and a return puts up no
// second one.
class DualPartyEditSceneLabTest : public DualPartyEditSceneTest {
protected:
    static constexpr const char* kLabDim = "lab_base_mask";
    void SetUp() override {
        DualPartyEditSceneTest::SetUp();
        // The base fixture placed the dungeon under the story world. The list is emptied so that
        // the same dungeon id can be added again under world 3.
        AreaMstList::shared()->removeAllObjects();
        area(3, 2, 0);  // the laboratory's world
        area(kDungeon, 100, 3);
    }
    void TearDown() override {
        // The mask is held by the layer manager, not by the scene, and would still be registered
        // when the next case starts.
        LayerManager::getInstance()->removeMask(kLabDim);
        DualPartyEditSceneTest::TearDown();
    }
    // The dims on the background layer: registered masks and nodes of the
    // laboratory dim's name.
    static int dims() {
        int n = 0;
        // Counting by registration and by name also catches a dim that was put up as a plain node
        // beside the registered one.
        for (Node* child : layer(1)->getChildren())
            if (LayerManager::getInstance()->isMask(child) || child->getName() == kLabDim) ++n;
        return n;
    }
};

TEST_F(DualPartyEditSceneLabTest, TheLaboratorysDimIsOneRegisteredMaskAndAReturnKeepsIt) {
    for (const bool listDim : {true, false}) {
        SCOPED_TRACE(listDim ? "the list's dim up" : "no dim before");
        // The first round leaves its mask behind. Without the removal the second round would not
        // start from a screen with no dim.
        LayerManager::getInstance()->removeMask(kLabDim);
        // Placed on layer 1, the layer dims() counts, before the screen exists. The screen must
        // then find it and add none of its own.
        if (listDim) LayerManager::getInstance()->setMask(kLabDim, 1, 0, 0, 640, 1136, 100, 180, Color3B(0, 0, 0));
        RefPtr<DualPartyEditScene> scene = shown();
        ASSERT_TRUE(scene->getController());
        // The dim depends on the world, so the case first makes sure that the mission really
        // resolves to world 3.
        ASSERT_EQ(scene->getController()->GetWorldIDOfSelectedMission(), 3);
        EXPECT_TRUE(LayerManager::getInstance()->isExistMask(kLabDim));
        EXPECT_EQ(dims(), 1);
        // Back from the mission check: the screen is made again.
        RefPtr<DualPartyEditScene> again = shown(0);
        EXPECT_TRUE(LayerManager::getInstance()->isExistMask(kLabDim));
        EXPECT_EQ(dims(), 1);
    }
}

// Story decks: each party's stored deck stays whole and Next stores the
// party's active story deck (the area's first deck number 9010 plus the
// party index less one).
class DualPartyEditSceneStoryTest : public DualPartyEditSceneTest {
protected:
    // With this value the controller reports deck function type 100 in place of 1, and the decks
    // of that type below are the ones used.
    int dungeonDispType() const override { return 2; }
    void SetUp() override {
        DualPartyEditSceneTest::SetUp();
        deck(100, 9010, {{0, "u1", 0}, {1, "u2"}});
        deck(100, 9011, {{0, "u3", 0}, {1, "u4"}});
    }
};

TEST_F(DualPartyEditSceneStoryTest, NextStoresEachPartysActiveStoryDeck) {
    RefPtr<DualPartyEditScene> scene = shown();
    ASSERT_TRUE(scene->getController());
    ASSERT_EQ(scene->getController()->getDeckFunctionType(), 100);
    ASSERT_EQ(scene->getStrips().size(), 2u);
    // No deck row fixes a member here either, yet the deck isn't empty: story decks are not cut
    // down to the fixed members as in the base fixture.
    EXPECT_FALSE(scene->getStrips()[1]->IsEmptyMainDispDeck()) << "party 2 keeps its stored deck";
    UserMissionInfo::shared()->ClearPartyIndexList();
    scene->onTouchNext();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == MissionCheckScene::SCENE_ID; }));
    // Party 1 gives 9010 + 1 - 1 = 9010 and party 2 gives 9010 + 2 - 1 = 9011. Neither is a
    // temporary deck number.
    EXPECT_EQ(UserMissionInfo::shared()->getDeckNo(1), 9010);
    EXPECT_EQ(UserMissionInfo::shared()->getDeckNo(2), 9011);
}

}  // namespace
