// The sphere choice of one unit: what a tap on a row's equip control does to
// the unit's slots and to the unit wearing the sphere, the one queued
// equipment request, the count badges and the remove button, the rows drawn
// a batch at a time, the name search and its reset, and the pages it opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "SphereChoiceFixture.h"
#include "base/AutoreleasePool.h"
#include "common/ParamList.h"
#include "constants/ViewMessages.h"
#include "item/SphereItemDetailScene.h"
#include "item/SphereSortScene.h"
#include "protocol/request/UnitRequests.h"
#include "rules/ItemUtils.h"
#include "scene/ConfirmScene.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {

using Ids = std::vector<std::string>;

// Keeps the start and count of every batch asked for. The count is the one requested, not the rows
// that exist: with 45 rows the last batch still reads {40, 20}.
class RecordingChoice : public UnitEqpSphereSelectScene {
public:
    void drawSphereList(int start, int count) override {
        batches.emplace_back(start, count);
        UnitEqpSphereSelectScene::drawSphereList(start, count);
    }
    std::vector<std::pair<int, int>> batches;
};

class SphereChoiceTest : public unittest::SphereChoiceFixture {
protected:
    // The choice is released before the pool is emptied and before the fixture takes down the
    // shared lists that the choice reads.
    void TearDown() override {
        choice.reset();
        AutoreleasePool::getInstance()->clear();
        unittest::SphereChoiceFixture::TearDown();
    }
    // The unit and the chosen slot are set before the scene runs. The default slot 0 stands for no
    // chosen slot; chosen slots count from 1.
    RecordingChoice* open(const std::string& unitId, int selectSlot = 0) {
        choice = RefPtr<RecordingChoice>(new RecordingChoice());
        choice->setParam(unitId, 2, 1);
        choice->setSelectFrame(selectSlot);
        runScene(choice.get());
        EXPECT_TRUE(stepUntil([&] { return choice->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return choice.get();
    }
    // Every sphere of ownSpheres, unit "1" of three slots wearing those
    // given, its choice open.
    RecordingChoice* openWithSpheres(const std::string& worn = "") {
        // Spheres, slots and worn spheres are in place before the choice opens, so its first list
        // and badges already show them.
        ownSpheres();
        slottedUnit("1", 3);
        if (!worn.empty()) equip("1", worn);
        return open("1");
    }
    // Gives -1 for a sphere that is not listed. The index belongs to the present list, so it has
    // to be asked for again after a search, a filter or a removal.
    int row(const std::string& userSphereId) const { return choice->getSphereIndex(userSphereId); }
    // The page the choice pushed, once it runs; its back, until the choice
    // runs again.
    template <class Page>
    Page* pageOver() {
        // The page is taken from the pending scene change before any frame is stepped. A missing
        // page or one of another type fails here and returns null, so callers assert on the result
        // before using it.
        auto* page = dynamic_cast<Page*>(choice->getChangecSceneInstance());
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        EXPECT_TRUE(stepUntil([&] { return running() == page; }));
        settle();
        return page;
    }
    // Waits until the choice itself is running again and has settled, because its reaction to the
    // closed page belongs to that return.
    void back(GameScene* page) {
        page->touchBackPressed();
        EXPECT_TRUE(stepUntil([&] { return running() == choice.get(); }));
        settle();
    }
    // Null when no equipment request is queued, which is how the tests see that a tap changed
    // nothing.
    UnitEquipSphereRequest* queued() const {
        return dynamic_cast<UnitEquipSphereRequest*>(
            ConnectRequestList::shared()->getObjectRequestID(UnitEquipSphereRequest::kRequestID));
    }
    RefPtr<RecordingChoice> choice;
};

// One tap and its expected result. The sphere lists are comma-separated ids in slot order, and an
// empty string means that nothing is worn. When asks is set, the two after lists equal the state
// before the tap, since nothing may change until the answer.
struct TapCase {
    const char* what;
    int slots;
    const char* unitSpheres;
    const char* otherSpheres;
    int selectSlot;
    const char* tapped;
    bool asks;
    Ids unitAfter;
    Ids otherAfter;
};

// The two full-unit rows show the slot numbering. With "a1,c1,d1" worn and e1 tapped, slot 0 means
// none was chosen: a1 drops out and e1 joins at the end, giving c1, d1, e1. Chosen slot 2 is the
// second one, so c1 alone is replaced, giving a1, e1, d1.
const TapCase kTapCases[] = {
    {"the unit's own sphere comes off", 3, "a1,c1", "", 0, "c1", false, {"a1"}, {}},
    {"another kind of a worn type asks first", 3, "a1,c1", "", 0, "b1", true, {"a1", "c1"}, {}},
    {"the same kind is replaced at once", 3, "c1,a1", "", 0, "a2", false, {"c1", "a2"}, {}},
    {"a one-slot unit never asks: an empty slot", 1, "", "", 0, "b1", false, {"b1"}, {}},
    {"a one-slot unit never asks: a full slot", 1, "a1", "", 0, "b1", false, {"b1"}, {}},
    {"full, no chosen slot: slot 0 goes, the rest move down", 3, "a1,c1,d1", "", 0, "e1", false, {"c1", "d1", "e1"}, {}},
    {"full, chosen slot 2: only slot 2 changes", 3, "a1,c1,d1", "", 2, "e1", false, {"a1", "e1", "d1"}, {}},
    {"a sphere another unit wears moves", 3, "a1", "d1,c2", 0, "d1", false, {"a1", "d1"}, {"c2"}},
};

// Named by what it shows, not by its bytes.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.what; }

class SphereTapTest : public SphereChoiceTest, public ::testing::WithParamInterface<TapCase> {};

// Both units are dressed first, then one tap is made and the slots of both are compared. A case
// that asks ends at the confirmation; the others go on to the wearer map and the queued request.
TEST_P(SphereTapTest, ATapOnTheEquipControlFollowsTheSphereRules) {
    const TapCase& c = GetParam();
    SCOPED_TRACE(c.what);
    // ParamList is shared, so names left by an earlier case could otherwise satisfy the name
    // checks below.
    ParamList::shared()->clear();
    ownSpheres();
    slottedUnit("1", c.slots);
    // Unit "2" has three slots in every case, even when the tapped unit has one, so its slots do
    // not limit what it wears.
    slottedUnit("2", 3);
    equip("1", c.unitSpheres);
    equip("2", c.otherSpheres);
    RecordingChoice* scene = open("1", c.selectSlot);
    scene->checkChangeSpherEquip(row(c.tapped));
    EXPECT_EQ(slotsOf("1"), c.unitAfter);
    EXPECT_EQ(slotsOf("2"), c.otherAfter);
    auto* confirm = dynamic_cast<ConfirmScene*>(scene->getChangecSceneInstance());
    EXPECT_EQ(confirm != nullptr, c.asks);
    if (c.asks) {
        EXPECT_EQ(ParamList::shared()->getValue("name1"), "Brass Orb");
        EXPECT_EQ(ParamList::shared()->getValue("name2"), "Amber Orb");
        // The tapped row is kept as pending, since the later answer has to know which sphere was
        // meant.
        EXPECT_EQ(scene->getPendingRow(), row(c.tapped));
        EXPECT_EQ(queued(), nullptr) << "nothing changed yet";
        return;
    }
    // Worked out from the expected slots: true for a sphere that was put on, false for one taken
    // off, as with c1 in the first case.
    const bool on = std::find(c.unitAfter.begin(), c.unitAfter.end(), c.tapped) != c.unitAfter.end();
    const auto wearer = scene->getWearerMap().find(c.tapped);
    // A sphere that nobody wears has no entry in the map at all, so a missing entry is read as an
    // empty wearer id.
    EXPECT_EQ(wearer != scene->getWearerMap().end() ? wearer->second : "", on ? "1" : "");
    ASSERT_NE(queued(), nullptr);
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 1);
    // True when the tapped sphere was on unit "2" before. Looking for the id as plain text is
    // enough, as the ids in the table are two characters long and no id hides inside another.
    const bool moved = std::string(c.otherSpheres).find(c.tapped) != std::string::npos;
    // A moved sphere changes two units, and the one that loses it is noted first: d1 going from
    // "2" to "1" gives "2", "1". Both travel in a single request.
    EXPECT_EQ(queued()->getUserUnitIDList(), moved ? (Ids{"2", "1"}) : (Ids{"1"}));
}

INSTANTIATE_TEST_SUITE_P(Rules, SphereTapTest, ::testing::ValuesIn(kTapCases));

// b1 shares its type with a1, which sits in the second slot. The sphere must land exactly there,
// so "c1,a1" becomes c1, b1 and not b1, a1 or c1, a1, b1.
TEST_F(SphereChoiceTest, TheReplaceConfirmationPutsTheSphereInTheSlotOfItsTypeOnYesOnly) {
    RecordingChoice* scene = openWithSpheres("c1,a1");
    scene->checkChangeSpherEquip(row("b1"));
    scene->confirmAnswerNo(UnitEqpSphereSelectScene::CONFIRM_REPLACE);
    EXPECT_EQ(scene->getPendingRow(), -1);
    EXPECT_EQ(slotsOf("1"), (Ids{"c1", "a1"}));
    // The No above dropped the pending row, so the sphere has to be tapped again before a Yes has
    // something to act on.
    scene->checkChangeSpherEquip(row("b1"));
    scene->confirmAnswerYes(UnitEqpSphereSelectScene::CONFIRM_REPLACE);
    EXPECT_EQ(scene->getPendingRow(), -1);
    EXPECT_EQ(slotsOf("1"), (Ids{"c1", "b1"}));
    // The replaced sphere must leave the wearer map too, or its row would still count as worn.
    EXPECT_EQ(scene->getWearerMap().count("a1"), 0u);
    EXPECT_EQ(scene->getWearerMap().at("b1"), "1");
}

// With no slots there is nothing to fill and nothing to ask, so the tap must leave the pending
// row, the wearer map and the request queue as they were.
TEST_F(SphereChoiceTest, AUnitWithoutASphereSlotIgnoresTheTap) {
    ownSpheres();
    slottedUnit("1", 0);
    RecordingChoice* scene = open("1");
    scene->checkChangeSpherEquip(row("a1"));
    EXPECT_EQ(scene->getPendingRow(), -1);
    EXPECT_TRUE(slotsOf("1").empty());
    EXPECT_EQ(scene->getWearerMap().count("a1"), 0u);
    EXPECT_EQ(queued(), nullptr);
}

// The request must hold its own list of changed units. Here the shared selection is emptied
// between two taps, and unit "1" must still be in the request afterwards.
TEST_F(SphereChoiceTest, TheQueuedRequestKeepsTheChangedUnitsWhenAFusionScreenEmptiesTheSelection) {
    ownSpheres();
    slottedUnit("1", 3);
    slottedUnit("2", 3);
    equip("2", "d1");
    UserState::shared()->addSelectUserUnitIDList("1");  // a fusion base chosen before
    RecordingChoice* scene = open("1");
    scene->checkChangeSpherEquip(row("a1"));
    UserState::shared()->removeSelectUserUnitIDList();  // a fusion screen before the step scene
    // This tap moves d1 from unit "2" to unit "1". Unit "1" is already listed from the first tap,
    // so it keeps its place and is not added twice: the list ends as "1", "2".
    scene->checkChangeSpherEquip(row("d1"));
    ASSERT_NE(queued(), nullptr);
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 1);
    EXPECT_EQ(queued()->getUserUnitIDList(), (Ids{"1", "2"}));
    EXPECT_TRUE(scene->isRequestQueued());
}

TEST_F(SphereChoiceTest, BadgesNumberOnlyTheListedSpheresOfTheUnitAndTheRemoveButtonFollowsTheWearers) {
    RecordingChoice* scene = openWithSpheres("d1,c1,a1");
    // The badge rows follow the slots, not the order of the list: d1 is in the first slot and so
    // gets the first badge.
    EXPECT_EQ(scene->getBadgeRows(), (std::vector<int>{row("d1"), row("c1"), row("a1")}));
    EXPECT_TRUE(scene->isRemoveButtonEnabled());
    ASSERT_NE(scene->getRemoveButton(), nullptr);
    EXPECT_TRUE(scene->getRemoveButton()->getIsEnable());

    // The search leaves two rows, of which the unit wears c1 alone. Spheres worn but not listed
    // use up no number, so c1 moves from badge 2 to badge 1.
    scene->doCustomEvent(VIEW_MSG_SEARCH_NAME_EXE, "Coral");
    ASSERT_EQ(scene->getSphereList().size(), 2u);
    EXPECT_EQ(scene->getBadgeRows(), (std::vector<int>{row("c1")})) << "badge 1 on the only listed one";

    // The search is still on here. Taking everything off must also empty the slots of d1 and a1,
    // whose rows are not listed.
    scene->confirmAnswerYes(UnitEqpSphereSelectScene::CONFIRM_TAKEOFF_ALL);
    EXPECT_TRUE(slotsOf("1").empty()) << "every slot, from the last to the first";
    EXPECT_TRUE(scene->getBadgeRows().empty());
    EXPECT_FALSE(scene->isRemoveButtonEnabled());
    EXPECT_FALSE(scene->getRemoveButton()->getIsEnable());
    ASSERT_NE(queued(), nullptr);
    // Three spheres came off one unit, yet the unit is named once.
    EXPECT_EQ(queued()->getUserUnitIDList(), (Ids{"1"}));
}

TEST_F(SphereChoiceTest, ASummonerWithoutSpheresShowsTheNoSphereText) {
    slottedUnit("1", 3);
    // No sphere is given to the summoner before this, so the list is empty from the start and the
    // text takes its place.
    RecordingChoice* scene = open("1");
    EXPECT_TRUE(scene->isNoSpheres());
    EXPECT_TRUE(scene->getSphereList().empty());
    StringLabel* none = scene->getCacheStringLabel("none_sphere", "text");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getString(), "No spheres");
    EXPECT_TRUE(none->isVisible());
}

TEST_F(SphereChoiceTest, AnEmptySearchOnlyClearsTheTextAndTheResetShowsTheFullListAndItsSortButton) {
    RecordingChoice* scene = openWithSpheres();
    // The full size is kept as the measure for the later steps; the check for 8 makes sure that a
    // search result can be told from the full list.
    const size_t all = scene->getSphereList().size();
    ASSERT_EQ(all, 8u);
    scene->doCustomEvent(VIEW_MSG_SEARCH_NAME_EXE, "Orb");
    EXPECT_EQ(scene->getSphereList().size(), all);
    scene->doCustomEvent(VIEW_MSG_SEARCH_NAME_EXE, "Dusk");
    EXPECT_EQ(scene->getSphereList().size(), 2u);
    EXPECT_EQ(scene->getSearchText(), "Dusk");
    EXPECT_TRUE(scene->isResetButtonShown());
    // The sort button exists in two looks, one for a filter in use and one without. Both must be
    // off during a search, whichever is showing.
    for (bool used : {false, true}) {
        ASSERT_NE(scene->getSortFilterButton(used), nullptr);
        EXPECT_FALSE(scene->getSortFilterButton(used)->getIsEnable()) << "no sort while searching";
    }
    // Comparing the number of batches shows that the empty search drew nothing, which the
    // unchanged size of 2 would not prove on its own.
    const size_t batches = scene->batches.size();
    scene->doCustomEvent(VIEW_MSG_SEARCH_NAME_EXE, "");
    EXPECT_EQ(scene->getSphereList().size(), 2u);
    EXPECT_EQ(scene->batches.size(), batches) << "nothing drawn again";
    EXPECT_EQ(scene->getSearchText(), "");

    // The reset event, unlike the empty search, brings back all 8 rows. No filter is set, so just
    // the plain look of the sort button becomes usable again.
    scene->doCustomEvent(VIEW_MSG_SEARCH_NAME_RESET, "");
    EXPECT_EQ(scene->getSphereList().size(), all);
    EXPECT_FALSE(scene->isResetButtonShown());
    EXPECT_TRUE(scene->getSortFilterButton(false)->getIsEnable());
    EXPECT_FALSE(scene->getSortFilterButton(true)->getIsEnable());
    EXPECT_FALSE(scene->doCustomEvent("VIEW_MSG_SOMETHING_ELSE", "")) << "not handled";
}

// With 45 rows the first opening asks for rows from 0, 20 and 40. A redraw starts with 12 rows and
// goes on by 20, so its batches start at 0, 12 and 32; the last one reaches past row 44 and ends
// the drawing.
TEST_F(SphereChoiceTest, RowsAreDrawnTwentyAtEntryTwelveOnARedrawThenTwentyAFrame) {
    for (int i = 0; i < 45; ++i) ownSphere("s" + std::to_string(100 + i), 11 + 10 * (i % 4));
    slottedUnit("1", 3);
    RecordingChoice* scene = open("1");
    ASSERT_TRUE(stepUntil([&] { return scene->isAllDrawn(); }));
    using Batches = std::vector<std::pair<int, int>>;
    EXPECT_EQ(scene->batches, (Batches{{0, 20}, {20, 20}, {40, 20}}));
    EXPECT_EQ(scene->getDrawnRowCount(), 45);
    // Emptied so that the second comparison sees the batches of the redraw alone.
    scene->batches.clear();
    scene->redrawSphereList();
    EXPECT_FALSE(scene->isAllDrawn());
    ASSERT_TRUE(stepUntil([&] { return scene->isAllDrawn(); }));
    EXPECT_EQ(scene->batches, (Batches{{0, 12}, {12, 20}, {32, 20}}));
}

TEST_F(SphereChoiceTest, ChangedRowsAreRefreshedAtTheNextFrame) {
    RecordingChoice* scene = openWithSpheres("a1");
    scene->checkChangeSpherEquip(row("c1"));
    // The tap just marks the rows as changed; the refresh waits for the next frame, so the flag is
    // still set here and gone after one step.
    EXPECT_TRUE(scene->isRefreshRows());
    stepFrames(1);
    EXPECT_FALSE(scene->isRefreshRows());
    EXPECT_EQ(scene->getBadgeRows(), (std::vector<int>{row("a1"), row("c1")}));
}

TEST_F(SphereChoiceTest, TheLongTouchAndSortPagesGetTheirParameters) {
    RecordingChoice* scene = openWithSpheres();
    scene->openSphereDetail(row("c2"));
    auto* detail = pageOver<SphereItemDetailScene>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getSphere(), UserSphereInfoList::shared()->getObjectWithUserSphereId("c2"));
    EXPECT_EQ(detail->getReturnLayer(), 73);
    back(detail);

    scene->openSortFilter();
    // The sort page is read while its change is still pending, as its parameters are set before it
    // runs.
    auto* sort = dynamic_cast<SphereSortScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->getFirstLayer(), 3);
    EXPECT_EQ(sort->getEndLayer(), 6);
    EXPECT_EQ(sort->getTargetSceneID(), UnitEqpSphereSelectScene::SCENE_ID);
    EXPECT_EQ(sort->getSubheaderString(), "Spheres");
    EXPECT_TRUE(scene->isSortFilterOpened());
}

TEST_F(SphereChoiceTest, ASphereGoneWhileItsDetailPageWasOpenRedrawsTheList) {
    RecordingChoice* scene = openWithSpheres();
    scene->openSphereDetail(row("c2"));
    auto* detail = pageOver<SphereItemDetailScene>();
    ASSERT_NE(detail, nullptr);
    // Removing the sphere from the shared list while the detail page covers the choice stands for
    // a sale there; the choice has to notice it on its return.
    UserSphereInfoList::shared()->removeObject("c2");  // sold from its page
    back(detail);
    // The list has really been rebuilt: the sphere has no row any more and 7 of the 8 are left.
    EXPECT_EQ(row("c2"), -1);
    EXPECT_EQ(scene->getSphereList().size(), 7u);
}

TEST_F(SphereChoiceTest, AnUnchangedSphereBackFromItsDetailPageLeavesTheList) {
    RecordingChoice* scene = openWithSpheres();
    scene->openSphereDetail(row("c2"));
    auto* detail = pageOver<SphereItemDetailScene>();
    ASSERT_NE(detail, nullptr);
    // Cleared while the detail page is on top, so that a batch found later could come from nothing
    // but the return.
    scene->batches.clear();
    back(detail);
    EXPECT_TRUE(scene->batches.empty());
}

TEST_F(SphereChoiceTest, AChangedFilterOnTheSortPageRebuildsTheListAndItsResetShowsEverySphere) {
    RecordingChoice* scene = openWithSpheres();
    scene->openSortFilter();
    auto* sort = pageOver<SphereSortScene>();
    ASSERT_NE(sort, nullptr);
    // Makes sure that this button belongs to type 1 before it is pushed; otherwise the counts
    // below would speak about another type.
    ASSERT_EQ(sort->getButtonMap().at(SphereSortScene::TYPE_TAG_FIRST + 1), ItemUtils::sphereType2BitFlg(1));
    sort->pushFilterButton(SphereSortScene::TYPE_TAG_FIRST + 1);  // type 1 hidden
    back(sort);
    // The result of this call is not used. It comes first so that the state read next is the one
    // kept under the scene id of the choice.
    SphereSortInfo::shared()->getFlgWithSceneID(UnitEqpSphereSelectScene::SCENE_ID);
    EXPECT_TRUE(SphereSortInfo::shared()->getFilterState(ItemUtils::sphereType2BitFlg(1))) << "stored for the choice";
    EXPECT_FALSE(scene->isSortFilterOpened());
    EXPECT_EQ(row("a1"), -1);
    EXPECT_EQ(row("b1"), -1);
    // Three spheres are hidden with their type: 8 - 3 = 5.
    EXPECT_EQ(scene->getSphereList().size(), 5u);
    EXPECT_TRUE(scene->getSortFilterButton(true)->getIsEnable()) << "the filter-in-use look";
    EXPECT_FALSE(scene->getSortFilterButton(false)->getIsEnable());

    // The reset must clear the stored filter as well as the list, since the list is built from
    // that filter.
    scene->touchFilterReset();
    EXPECT_EQ(scene->getSphereList().size(), 8u);
    EXPECT_FALSE(SphereSortInfo::shared()->isFilterUse());
    EXPECT_TRUE(scene->getSortFilterButton(false)->getIsEnable());
    EXPECT_FALSE(scene->getSortFilterButton(true)->getIsEnable());
}

}  // namespace
