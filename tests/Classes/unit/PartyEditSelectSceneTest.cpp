// The party editor's member choice (2610) and the arena's (50410): the
// remove button only for a member that is not the leader and the cells it
// shifts, a choice and a removal stored with one deck save and the editor
// opened again with its own back scene, the back key, a cell that is no
// entry choosing nothing, and a missing deck.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitListFixture.h"
#include "player/UserActualInfo.h"
#include "player/UserPartyDeck.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/MissionRequests.h"
#include "quest/ArenaPartyEditScenes.h"
#include "quest/PartyEditMainScene.h"
#include "quest/QuestScenes.h"
#include "scene/SceneUtils.h"
#include "unit/ArenaPartyEditSelectScene.h"
#include "unit/PartyEditSelectScene.h"
#include "unit/UnitScenes.h"

using namespace engine;

namespace {

// Puts a two-member deck into the player lists, runs the member-choice scene until it takes
// touches, acts on it and reads back the deck, the request queue and the scene asked for next. The
// deck has to be stored before the scene opens, because its members are left out of the offered
// units. The slot being edited reaches the scene through UserState, so that is set before the
// scene is created. The opening helper keeps the scene in the fixture, where the tests and the
// look at the next scene share it until tear-down.
class PartyEditSelectTest : public unittest::UnitListFixture {
protected:
    void SetUp() override {
        unittest::UnitListFixture::SetUp();
        // A skip or fatal failure in the base only ends the base's function, so without this check
        // the rest would run on a half-built world.
        if (IsSkipped() || HasFatalFailure()) return;
        TV2_REQUIRE_GL();
        useFrames();
        addFrames(unittest::listFrameNames());
        registerQuestScenes();
        registerArenaPartyEditScenes();
        registerUnitScenes();
        for (const char* id : {"1", "2", "3", "4", "5"}) addUnit(id);
        // The queue is shared by the whole process; emptied here, the request counts below start
        // from zero.
        ConnectRequestList::shared()->removeAllObjects();
    }
    void TearDown() override {
        // The scene goes first, while the pool and the base fixture's world that it may still use
        // exist.
        select.reset();
        ConnectRequestList::shared()->removeAllObjects();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    // Deck 0 of the kind, in use: unit 1 leads from slot 0, unit 2 in slot 1.
    static void deck(int kind) {
        auto* d = new UserPartyDeck();
        d->setFunctionType(kind);
        d->setDeckNo(0);
        for (const auto& [slot, id] : std::vector<std::pair<int, std::string>>{{0, "1"}, {1, "2"}}) {
            auto* member = new UserPartyInfo();
            member->setUserUnitID(id);
            member->setDispOrder(slot);
            // Slot 0 gets member type 0 and the other slot type 1, so type and display order agree
            // on who leads.
            member->setMemberType(slot == 0 ? 0 : 1);
            d->addObject(member);
        }
        // The 1 passed here is the same last key memberAt uses to find the deck again.
        UserPartyDeckList::shared()->addObject(d, 1);
        UserActualInfoList::shared()->setActiveDeckNum(0, kind);
    }
    // Keeps a reference before the scene runs, then steps frames until it is initialized, no
    // switch or slide is under way and touches are enabled; a tap sent earlier could be lost. The
    // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    template <class Scene>
    Scene* open(Scene* scene) {
        select = RefPtr<PartyEditSelectScene>(scene);
        runScene(scene);
        EXPECT_TRUE(stepUntil([&] {
            return scene->isInitialized() && !SceneManager::getInstance()->isSwitching() && !scene->isSlideLayer() &&
                   scene->checkTouchEnable();
        }));
        EXPECT_TRUE(stepUntil([&] { return scene->isAllDrawn(); }, 200));
        return scene;
    }
    // Function type 1 selects the deck made by deck(1). The third parameter, 12000, is the back
    // scene the tests expect to find on the editor afterwards.
    PartyEditSelectScene* openSlot(int slot, const std::vector<int>& params = {2600, 2600, 12000, 0}) {
        UserState::shared()->setFunctionType(1);
        UserState::shared()->setPartyIndex(slot);
        return open(PartyEditSelectScene::Create(params));
    }
    static int deckRequests(int kind) {
        int n = 0;
        ConnectRequestList* list = ConnectRequestList::shared();
        // Requests of other classes fail the cast and are not counted, nor are deck saves of
        // another kind.
        for (int i = 0; i < list->getCount(); ++i)
            if (auto* r = dynamic_cast<DeckEditRequest*>(list->getObject(i))) n += r->getDeckType() == kind ? 1 : 0;
        return n;
    }
    // Gives an empty string both for a missing deck and for an empty slot, so a test that expects
    // "" needs a second check that the deck is there.
    static std::string memberAt(int kind, int slot) {
        const UserPartyDeck* d = UserPartyDeckList::shared()->getObject(kind, 0, 1);
        const UserPartyInfo* m = d ? d->getObjectWithOrder(slot) : nullptr;
        return m ? m->getUserUnitID() : std::string();
    }
    // The cells of the list's layout: 100 x 100 from (30, 230), 120 apart.
    static Vec2 cellCentre(int index) { return Vec2(80 + 120 * (index % 5), 280 + 120 * (index / 5)); }
    // Null until the scene has asked for a change, which is how the tests tell that a touch did
    // nothing.
    GameScene* next() const { return select->getChangecSceneInstance(); }
    static void tap(const Vec2& point) {
        TouchInput::getInstance()->begin(point);
        TouchInput::getInstance()->end(point);
    }

    RefPtr<PartyEditSelectScene> select;
};

TEST_F(PartyEditSelectTest, TheLeadersSlotHasNoRemoveButtonAndItsFirstCellIsAUnit) {
    deck(1);
    openSlot(0);
    EXPECT_EQ(select->addFirstListNum(), 0);
    EXPECT_EQ(select->getObjectByTag(UnitListBaseScene::LIST_LAYER, PartyEditSelectScene::REMOVE_TAG), nullptr);
    ASSERT_FALSE(select->getUnitListEntries().empty());
    // Copied before the touch, so the comparison does not depend on the list after the choice.
    const std::string first = select->getUnitListEntries().at(0)->getUserUnitID();
    EXPECT_NE(first, "1");
    EXPECT_NE(first, "2") << "members of the deck are not listed";
    select->touchUnitThum(0);
    EXPECT_EQ(memberAt(1, 0), first);
    EXPECT_EQ(deckRequests(1), 1);
    ASSERT_NE(next(), nullptr);
    EXPECT_EQ(next()->getMySceneID(), PartyEditMainScene::SCENE_ID);
    EXPECT_EQ(next()->getBackSceneID(), 12000) << "the editor opens with its own back scene";
}

TEST_F(PartyEditSelectTest, WithTheRemoveButtonCellIChoosesEntryIMinusOne) {
    deck(1);
    openSlot(1);
    EXPECT_EQ(select->addFirstListNum(), 1);
    EXPECT_NE(select->getObjectByTag(UnitListBaseScene::LIST_LAYER, PartyEditSelectScene::REMOVE_TAG), nullptr);
    ASSERT_GE(select->getUnitListEntries().size(), 2u);
    const std::string second = select->getUnitListEntries().at(1)->getUserUnitID();
    // The button takes cell 0 and shifts the units by one: cell 2 is entry 2 - 1 = 1.
    select->touchUnitThum(2);
    EXPECT_EQ(memberAt(1, 1), second);
    EXPECT_EQ(deckRequests(1), 1);
}

TEST_F(PartyEditSelectTest, TheRemoveButtonEmptiesTheSlotButNeverTheLeaders) {
    deck(1);
    openSlot(1);
    // Cell 0 has its centre at (80, 280), where the button stands, so this goes through real touch
    // input and not a direct call.
    tap(cellCentre(0));
    EXPECT_EQ(memberAt(1, 1), "");
    // The leader still being found shows that the empty slot 1 is not just a missing deck.
    EXPECT_EQ(memberAt(1, 0), "1");
    EXPECT_EQ(deckRequests(1), 1);
    ASSERT_NE(next(), nullptr);
    EXPECT_EQ(next()->getMySceneID(), PartyEditMainScene::SCENE_ID);
}

TEST_F(PartyEditSelectTest, TheLeaderIsNeverRemoved) {
    deck(1);
    openSlot(0);
    // Called directly, since the leader's slot has no button to tap; the refusal must also leave
    // the queue and the scene alone.
    EXPECT_FALSE(select->removeMember());
    EXPECT_EQ(memberAt(1, 0), "1");
    EXPECT_EQ(deckRequests(1), 0);
    EXPECT_EQ(next(), nullptr);
}

// A cell past the entries, and the button's own cell, choose nothing.
TEST_F(PartyEditSelectTest, AnIndexOutsideTheListChangesNothingAndQueuesNothing) {
    deck(1);
    openSlot(1);
    const int size = int(select->getUnitListEntries().size());
    // Cells 1 to size are units here. Cell 0 would be entry -1 and cell size + 1 would be entry
    // size, the first one past the end; with 3 entries that is cell 4, entry 3.
    for (int index : {0, size + 1, size + 5, -3}) {
        select->touchUnitThum(index);
        EXPECT_EQ(next(), nullptr) << "index " << index;
    }
    EXPECT_EQ(memberAt(1, 1), "2");
    EXPECT_EQ(deckRequests(1), 0);
}

TEST_F(PartyEditSelectTest, TheBackKeyOpensTheEditorWithItsBackSceneAndTheDeckUnchanged) {
    deck(1);
    openSlot(1);
    select->touchBackPressed();
    ASSERT_NE(next(), nullptr);
    EXPECT_EQ(next()->getMySceneID(), PartyEditMainScene::SCENE_ID);
    EXPECT_EQ(next()->getBackSceneID(), 12000);
    EXPECT_EQ(memberAt(1, 1), "2");
    EXPECT_EQ(deckRequests(1), 0);
}

TEST_F(PartyEditSelectTest, WithoutTheDeckAChoiceOnlyChangesTheScene) {
    openSlot(0);
    ASSERT_FALSE(select->getUnitListEntries().empty());
    select->touchUnitThum(0);
    EXPECT_NE(next(), nullptr);
    // Counts requests of every class, so a save of any deck kind would show.
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
}

TEST_F(PartyEditSelectTest, FromTheUnitMenuTheChoiceComesBackToTheMenu) {
    deck(1);
    UserState::shared()->setPartyIndex(1);
    // Made through the scene factory with two parameters only, so no third one names a back scene
    // as in openSlot.
    GameScene* made = SceneUtils::getGameScene(PartyEditSelectScene::SCENE_ID, {2000, 2000});
    // Checked first because the static_cast below is valid only for this type.
    ASSERT_NE(dynamic_cast<PartyEditSelectScene*>(made), nullptr);
    open(static_cast<PartyEditSelectScene*>(made));
    select->touchBackPressed();
    ASSERT_NE(next(), nullptr);
    EXPECT_EQ(next()->getMySceneID(), 2000);
}

TEST_F(PartyEditSelectTest, TheArenaChoiceEditsTheArenaDeckAndGoesOnToTheArenaEditor) {
    deck(1);
    deck(3);
    // Starts from the ordinary kind on purpose: the 3 read after opening can then only come from
    // the arena scene.
    UserState::shared()->setFunctionType(1);
    UserState::shared()->setPartyIndex(1);
    auto* arena = open(ArenaPartyEditSelectScene::Create({50400, 50400}));
    EXPECT_EQ(UserState::shared()->getFunctionType(), 3);
    EXPECT_EQ(arena->getHeaderActionPointType(), 41);
    ASSERT_GE(arena->getUnitListEntries().size(), 1u);
    const std::string first = arena->getUnitListEntries().at(0)->getUserUnitID();
    // Slot 1 is not the leader's, so the button shifts the cells here too and cell 1 is entry 0.
    arena->touchUnitThum(1);
    EXPECT_EQ(memberAt(3, 1), first);
    // Both decks began with the same members, so a save to the wrong kind would change this one.
    EXPECT_EQ(memberAt(1, 1), "2") << "the ordinary deck stays";
    EXPECT_EQ(deckRequests(3), 1);
    ASSERT_NE(next(), nullptr);
    EXPECT_EQ(next()->getMySceneID(), 50400);
}

}  // namespace
