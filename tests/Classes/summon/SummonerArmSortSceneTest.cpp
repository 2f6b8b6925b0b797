// The arms and arms skill sort dialogs' own rules: the keys offered and the
// order each brings, every filter button's tag and bit in both modes, the
// pair rule, and what closing writes into the sort store for the opener.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "platform/UserDefault.h"
#include "common/SaveUtils.h"
#include "player/ArmsSortInfo.h"
#include "player/UnitSortInfo.h"
#include "summon/SummonerArmSortScene.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {

using Group = ArmsSortDialogBase::FilterGroup;

// Reads the stored text for a scene; a key never written gives an empty string. For the arms
// dialog the second number is the tab, while the skill tests read 0.
std::string storedFor(int sceneId, int kind) {
    return SaveUtils::loadUserDefaults("unit_sort_filter_key" + std::to_string(sceneId) + "_" + std::to_string(kind));
}

// Runs the dialogs without drawing them. Stored user defaults and the shared sort infos are the
// state that could leak between tests, so SetUp clears both.
class ArmsSortDialogTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // A fatal failure inside open() would only return from open(), so this macro is needed to
        // stop SetUp as well.
        ASSERT_NO_FATAL_FAILURE(world.open());
        UserDefault::resetForTests();
        for (SortInfoBase* sort : {static_cast<SortInfoBase*>(UnitStatusSortInfo::shared()),
                                   static_cast<SortInfoBase*>(ArmsSkillSortInfo::shared())}) {
            sort->setFilterState(std::map<int, bool>{});
            sort->setSortState(0);
            sort->setOrderFlg(0);
            sort->setSelectTab(false);
        }
        // Selects the key ending in _0. One test moves to tab 1, which is why TearDown sets it
        // back even if that test fails half way.
        UnitStatusSortInfo::shared()->setTabNo(0);
    }
    void TearDown() override {
        UnitStatusSortInfo::shared()->setTabNo(0);
        world.close();
        UserDefault::resetForTests();
        tv2test::GameTestFixture::TearDown();
    }
    // A dialog as its opener sets it up, its buttons registered as the
    // base's initialisation does, without drawing.
    template <class Dialog>
    static RefPtr<Dialog> opened(int sceneId, bool createMode = false) {
        // The steps depend on each other: setParam names the scene whose stored choice is used,
        // resistFilterBtn fills the button map, and launderFilter comes last because it needs that
        // map to tell which bits have a button.
        RefPtr<Dialog> d(new Dialog());
        // The constexpr test keeps this call from being compiled for the skill dialog, where the
        // createMode argument has no effect. The mode goes in first since it decides which groups
        // are registered.
        if constexpr (std::is_same_v<Dialog, SummonerArmSortScene>) d->setCreateMode(createMode);
        d->setParam(3, 12, sceneId);
        d->resistFilterBtn();
        d->launderFilter();
        return d;
    }

    critest::CriWorld world;
};

TEST_F(ArmsSortDialogTest, TheArmsKeysAndTheOrderEachPositionForces) {
    // The lists map a position to a key, and the two differ: normal position 8 is key 9 and
    // position 9 is key 8, while crafting position 1 is already key 2.
    EXPECT_EQ(SummonerArmSortScene::sortKeys(false), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 8}));
    EXPECT_EQ(SummonerArmSortScene::sortKeys(true), (std::vector<int>{0, 2, 4, 5, 6, 7, 9}));
    for (bool create : {false, true}) {
        SCOPED_TRACE(create ? "crafting" : "normal");
        RefPtr<SummonerArmSortScene> d = opened<SummonerArmSortScene>(5000, create);
        const std::vector<int>& keys = d->getSortKeys();
        for (size_t p = 0; p < keys.size(); ++p) {
            EXPECT_FALSE(SummonerArmSortScene::labelForKey(keys[p]).empty()) << keys[p];
            // The order comes from the position whatever it was before.
            d->setDescending(p == 0);
            d->chooseSortPosition(static_cast<int>(p));
            EXPECT_EQ(d->getSortState(), keys[p]);
            // Position 0 was primed descending and must end ascending; all others were primed
            // ascending and must end descending. A dialog that left the flag alone would fail at
            // each position.
            EXPECT_EQ(d->isDescending(), p != 0) << p;
        }
        // One past the end, so position 10 normally and 7 in crafting. The last valid choice must
        // survive, which is key 8 or key 9.
        d->chooseSortPosition(static_cast<int>(keys.size()));
        EXPECT_EQ(d->getSortState(), keys.back()) << "no button there: nothing chosen";
    }
}

TEST_F(ArmsSortDialogTest, TheSkillKeysAreCostDescendingAndTypeAscending) {
    RefPtr<SummonerArmSkillSortScene> d = opened<SummonerArmSkillSortScene>(24040);
    EXPECT_EQ(d->getSortState(), 0) << "nothing stored: cost order";
    // Opening does not force an order: key 0 starts out ascending here, although choosing it below
    // turns the order to descending.
    EXPECT_FALSE(d->isDescending());
    d->chooseSortPosition(1);
    EXPECT_EQ(d->getSortState(), 1);
    EXPECT_FALSE(d->isDescending());
    // Primed with the value the choice must not leave, so the descending order can only come from
    // position 0 itself. This is the reverse of the arms dialog, where position 0 ascends.
    d->setDescending(false);
    d->chooseSortPosition(0);
    EXPECT_EQ(d->getSortState(), 0);
    EXPECT_TRUE(d->isDescending());
}

TEST_F(ArmsSortDialogTest, EveryGroupsTagsAndBits) {
    // An inclusive run of tags whose bits rise in step with them. {10253, 10266, 51} covers 14
    // buttons, and its last tag gets 51 + 13 = bit 64.
    struct Range {
        int firstTag, lastTag, firstBit;
    };
    struct Case {
        const char* what;
        std::vector<Group> groups;
        std::vector<Range> ranges;
    };
    // The runs found in both modes, 80 buttons in all. Tags and bits are numbered separately:
    // 10266 has bit 64 and the next run starts at tag 10273 with bit 65. Bits end up in stored
    // settings, so renumbering one would change what existing settings mean.
    const std::vector<Range> shared = {{10200, 10206, 1},  {10210, 10214, 8},  {10220, 10225, 17},
                                       {10232, 10233, 27}, {10240, 10244, 43}, {10250, 10252, 48},
                                       {10253, 10266, 51}, {10273, 10277, 65}, {10283, 10285, 70},
                                       {10286, 10299, 73}, {10306, 10321, 87}};
    // Each mode adds its own pairs: level and favourite bring the normal set to 84, the obtained
    // pair brings crafting to 82.
    std::vector<Range> normal = shared, create = shared;
    normal.push_back({10230, 10231, 23});
    normal.push_back({10236, 10237, 39});
    create.push_back({10238, 10239, 41});
    // The skill dialog reuses the tag numbers with its own bits, so a tag means something only
    // together with its dialog: 10210 is bit 8 for arms but bit 11 for skills.
    const Case cases[] = {
        {"arms", SummonerArmSortScene::groupsFor(false), normal},
        {"arms crafting", SummonerArmSortScene::groupsFor(true), create},
        {"arms skills", SummonerArmSkillSortScene::groups(), {{10222, 10227, 19}, {10200, 10215, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing whole maps catches a missing button, an extra one and a wrong bit alike.
        std::map<int, int> expected, actual;
        for (const Range& r : c.ranges)
            for (int tag = r.firstTag; tag <= r.lastTag; ++tag) expected[tag] = r.firstBit + tag - r.firstTag;
        std::set<int> bits;
        for (const Group& g : c.groups) {
            // In these two placements each button has a control of its own, so the names and
            // labels must pair up one to one. Other placements are not held to this.
            if (g.place == ArmsSortDialogBase::Place::Named || g.place == ArmsSortDialogBase::Place::NamedInArea) {
                EXPECT_EQ(g.controls.size(), g.labels.size()) << g.area;
            }
            for (int i = 0; i < g.count(); ++i) {
                // emplace refuses a tag that is already there and keeps the first entry, so second
                // is false for a duplicate.
                EXPECT_TRUE(actual.emplace(g.buttonAt(i), g.bitAt(i)).second) << "a tag in two groups";
                bits.insert(g.bitAt(i));
            }
        }
        EXPECT_EQ(actual, expected);
        // The set merges equal bits and would come out smaller than the map. Two buttons on one
        // bit would hide and show together.
        EXPECT_EQ(bits.size(), actual.size()) << "two buttons for one bit";
    }
    // For example.
    const std::map<int, int> arms = opened<SummonerArmSortScene>(5000)->getButtonMap();
    // Reads the map the opened dialog registered, so resistFilterBtn is checked as well as the
    // static group tables.
    EXPECT_EQ(arms.at(10253), 51);
    EXPECT_EQ(arms.at(10306), 87);
    EXPECT_EQ(opened<SummonerArmSkillSortScene>(24040)->getButtonMap().at(10222), 19);
}

TEST_F(ArmsSortDialogTest, CraftingModeDropsLevelAndFavouriteAndSwapsTheTwoCellSides) {
    // Indexes groups by area name. The map holds pointers into the vector passed in, so that
    // vector must outlive the map; of two groups with one area the later would win.
    auto areas = [](const std::vector<Group>& groups) {
        std::map<std::string, const Group*> m;
        for (const Group& g : groups) m[g.area] = &g;
        return m;
    };
    const auto normal = areas(SummonerArmSortScene::groupsFor(false));
    const auto create = areas(SummonerArmSortScene::groupsFor(true));
    // Thirteen areas. A repeated area name would collapse in the map and show up here as a smaller
    // size.
    EXPECT_EQ(normal.size(), 14u - 1);
    EXPECT_TRUE(normal.count("lv_area") && normal.count("party_area"));
    EXPECT_FALSE(normal.count("obtain_area"));
    EXPECT_FALSE(create.count("lv_area") || create.count("party_area"));
    ASSERT_TRUE(create.count("obtain_area"));
    // Each pair fills one half of a two-cell row. The XQB pair stands on the right in normal mode
    // and moves left in crafting, where the obtained pair takes the right; kind has to change
    // along with the controls, as the caption's cap is looked up by it.
    EXPECT_EQ(normal.at("xqb_area")->controls, (std::vector<std::string>{"two_right_btn_1", "two_right_btn_2"}));
    EXPECT_EQ(normal.at("xqb_area")->kind, "two_right");
    EXPECT_EQ(create.at("xqb_area")->controls, (std::vector<std::string>{"two_left_btn_1", "two_left_btn_2"}));
    EXPECT_EQ(create.at("xqb_area")->kind, "two_left");
    EXPECT_EQ(create.at("obtain_area")->controls, (std::vector<std::string>{"two_right_btn_1", "two_right_btn_2"}));
}

TEST_F(ArmsSortDialogTest, OneOfAPairAlwaysStaysShown) {
    struct Case {
        const char* what;
        bool create;
        int tag, partner;
    };
    // Level and XQB are tried from both sides, so a partner table filled in one direction only
    // would fail.
    const Case cases[] = {
        {"level max", false, 10230, 10231},   {"not level max", false, 10231, 10230},
        {"XQB", false, 10232, 10233},         {"XQB in crafting", true, 10233, 10232},
        {"favourite", false, 10236, 10237},   {"obtained in crafting", true, 10238, 10239},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<SummonerArmSortScene> d = opened<SummonerArmSortScene>(5000, c.create);
        // A set bit means hidden. For 10230 and 10231 the bits are 23 and 24: pressing 10231 hides
        // 24, pressing 10230 hides 23 and shows 24 again, and pressing 10230 once more shows 23,
        // leaving both visible.
        const int bit = d->getButtonMap().at(c.tag), other = d->getButtonMap().at(c.partner);
        d->pushFilterButton(c.partner);
        EXPECT_TRUE(d->checkFilterState(other)) << "the partner hidden first";
        d->pushFilterButton(c.tag);
        EXPECT_TRUE(d->checkFilterState(bit));
        EXPECT_FALSE(d->checkFilterState(other)) << "switched back on";
        // The second press only clears its own bit and must not hide the partner in exchange.
        d->pushFilterButton(c.tag);
        EXPECT_FALSE(d->checkFilterState(bit));
        EXPECT_FALSE(d->checkFilterState(other)) << "showing both is fine";
    }
    // Partners are entered in both directions, so three pairs make 6 entries and crafting's two
    // pairs make 4.
    EXPECT_EQ(SummonerArmSortScene::partnersFor(false).size(), 6u);
    EXPECT_EQ(SummonerArmSortScene::partnersFor(true).size(), 4u);
    EXPECT_FALSE(SummonerArmSortScene::partnersFor(false).count(10238)) << "the obtained pair is crafting's";

    RefPtr<SummonerArmSkillSortScene> skills = opened<SummonerArmSkillSortScene>(24040);
    // The same press code runs for the skill dialog, and its empty partner map is what leaves
    // neighbouring buttons independent.
    EXPECT_TRUE(skills->getPartnerMap().empty());
    skills->pushFilterButton(10222);
    skills->pushFilterButton(10223);
    EXPECT_TRUE(skills->checkFilterState(19) && skills->checkFilterState(20)) << "no pairs: both may hide";
}

TEST_F(ArmsSortDialogTest, ClosingWritesTheChoiceForTheOpenersScene) {
    // The tab has to be chosen before the dialog stores anything, because it picks the key, here
    // the one ending in _1.
    UnitStatusSortInfo::shared()->setTabNo(1);
    RefPtr<SummonerArmSortScene> d = opened<SummonerArmSortScene>(5001);
    d->chooseSortPosition(8);  // key 9
    d->pushFilterButton(10253);
    d->pushDecideButton();
    const std::string decided = storedFor(5001, 1);
    EXPECT_EQ(decided.rfind("sort_order:1,sort_state:9,", 0), 0u) << decided;
    EXPECT_NE(decided.find(",51:1,"), std::string::npos) << decided;
    // A button that was not pressed is written too, with 0, so the stored text names visible bits
    // as well as hidden ones.
    EXPECT_NE(decided.find(",52:0,"), std::string::npos) << decided;
    EXPECT_EQ(storedFor(5001, 0), "") << "the other home's settings untouched";
    // Close and back run the same step.
    SaveUtils::saveUserDefaults("unit_sort_filter_key5001_1", "");
    // The key was blanked just before, so finding the same text again proves that cancelling
    // writes it and does not discard the choice.
    d->pushCancelButton();
    EXPECT_EQ(storedFor(5001, 1), decided);
    // The store now holds it for the opener to read.
    UnitStatusSortInfo::shared()->getFlgWithSceneID(5001);
    EXPECT_EQ(UnitStatusSortInfo::shared()->getSortState(), 9);
    EXPECT_TRUE(UnitStatusSortInfo::shared()->getFilterState(51));
}

TEST_F(ArmsSortDialogTest, AStoredNoKeyStaysNoKeyAndABitWithoutAButtonIsDropped) {
    // Must be stored before the dialog is opened. Sort state -1 stands for no key, bit 19 has a
    // button in the skill dialog and bit 500 has none.
    SaveUtils::saveUserDefaults("unit_sort_filter_key24041_0", "sort_order:1,sort_state:-1,19:1,500:1,");
    RefPtr<SummonerArmSkillSortScene> d = opened<SummonerArmSkillSortScene>(24041);
    // The -1 must not be turned into key 0, which would sort a list that was left without a key.
    EXPECT_EQ(d->getSortState(), -1);
    EXPECT_FALSE(d->getFilterHidden().count(500)) << "dropped on opening";
    EXPECT_TRUE(d->checkFilterState(19));
    int called = 0;
    d->setCallBackOnDisice([&called] { ++called; });
    d->pushDecideButton();
    const std::string stored = storedFor(24041, 0);
    // The text read in had sort_order 1, but with no key chosen the order is written back as 0.
    EXPECT_EQ(stored.rfind("sort_order:0,sort_state:-1,", 0), 0u) << stored;
    // Bit 500 was removed from the hidden set on opening, so closing does not carry it on into the
    // store.
    EXPECT_EQ(stored.find("500:"), std::string::npos) << stored;
    EXPECT_NE(stored.find(",19:1,"), std::string::npos) << stored;
    EXPECT_EQ(called, 0) << "the skill dialog never calls back";

    RefPtr<SummonerArmSortScene> arms = opened<SummonerArmSortScene>(5002);
    arms->setCallBackOnDisice([&called] { ++called; });
    arms->pushDecideButton();
    // The counter is shared by both dialogs, so exactly 1 means the call came from the arms dialog
    // alone.
    EXPECT_EQ(called, 1) << "the arms dialog does";
}

// The dialogs' layouts in the demo data, fed to the dialog in the order its
// initialisation loads them.
void feedDemoLayouts(ArmsSortDialogBase* d, std::initializer_list<const char*> files) {
    // Falls back to a path relative to the working directory when the variable is not set.
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    for (const char* file : files) {
        std::ifstream in(std::string(root ? root : "tests") + "/../demo/base/src/layout/sort/" + file);
        // In a helper a fatal assertion returns from the helper only, so the caller has to wrap
        // this call to stop its own test.
        ASSERT_TRUE(in) << file;
        std::string line;
        while (std::getline(in, line)) {
            // adoptRef takes over the reference that creation hands out without adding another,
            // and it is released at the end of each pass through the loop.
            RefPtr<LayoutControl> control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            ASSERT_TRUE(control) << file << ": " << line;
            d->setLayoutControl(control.get());
        }
    }
}

// Every button of every group finds its place in the demo layouts, inside
// its group's area and the 640-wide page, no two in one place; the sort keys
// stand side by side above the filter page's rows.
TEST_F(ArmsSortDialogTest, EveryButtonStandsInsideItsGroupInTheDemoLayouts) {
    // These references keep the dialogs alive; the table below holds bare pointers to them.
    const RefPtr<SummonerArmSortScene> arms = opened<SummonerArmSortScene>(2100);
    const RefPtr<SummonerArmSortScene> crafting = opened<SummonerArmSortScene>(2100, true);
    const RefPtr<SummonerArmSkillSortScene> skills = opened<SummonerArmSkillSortScene>(2100);
    const struct {
        const char* name;
        ArmsSortDialogBase* dialog;
        std::initializer_list<const char*> files;
        // Number of sort positions to check, equal to the length of the dialog's key list: 10, 7
        // and 2.
        int sortKeys;
    } cases[] = {
        {"arms", arms.get(),
         {"SortFilterBase.csv", "BaseFilterArea.csv", "ArmsSort.csv", "ArmsFilter.csv"}, 10},
        {"arms crafting", crafting.get(),
         {"SortFilterBase.csv", "BaseFilterArea.csv", "ArmsSort.csv", "ArmsCreateFilter.csv"}, 7},
        {"arms skills", skills.get(),
         {"SortFilterBase.csv", "BaseFilterArea.csv", "ArmsSkillSort.csv", "ArmsSkillFilter.csv"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(feedDemoLayouts(c.dialog, c.files));
        int buttons = 0;
        for (const Group& group : c.dialog->filterGroups()) {
            const LayoutCache* area = c.dialog->getCacheLayout(group.area);
            ASSERT_TRUE(area) << group.area;
            // Starts empty for each group, so places are compared within a group; overlap between
            // groups is left to the area bounds.
            std::set<std::pair<float, float>> places;
            for (int i = 0; i < group.count(); ++i) {
                Rect at;
                ASSERT_TRUE(c.dialog->getFilterButtonRect(group.buttonAt(i), at)) << group.area << " button " << i;
                // The four checks keep the whole button inside the area, not just its origin;
                // touching an edge is allowed.
                EXPECT_GE(at.origin.x, area->rect.origin.x) << group.area << " " << i;
                EXPECT_LE(at.origin.x + at.size.width, area->rect.origin.x + area->rect.size.width) << group.area << " " << i;
                EXPECT_GE(at.origin.y, area->rect.origin.y) << group.area << " " << i;
                EXPECT_LE(at.origin.y + at.size.height, area->rect.origin.y + area->rect.size.height) << group.area << " " << i;
                EXPECT_TRUE(places.insert({at.origin.x, at.origin.y}).second) << group.area << " " << i << " overlies another";
                ++buttons;
            }
        }
        // Guards against loops that ran over nothing and so passed. The smallest dialog, skills,
        // has 22 buttons.
        EXPECT_GT(buttons, 20);
        // Sort keys belong to no filter group, so their bounds are the y of clip_area and the page
        // width.
        const LayoutCache* clip = c.dialog->getCacheLayout("clip_area");
        ASSERT_TRUE(clip);
        for (int i = 0; i < c.sortKeys; ++i) {
            Rect at;
            // Each dialog class is asked for its sort button through its own type. The static_cast
            // is valid because the table holds only these two classes, and a null dynamic_cast
            // leaves the arms one.
            auto* skillDialog = dynamic_cast<SummonerArmSkillSortScene*>(c.dialog);
            const bool found = skillDialog ? skillDialog->getSortButtonRect(i, at)
                                           : static_cast<SummonerArmSortScene*>(c.dialog)->getSortButtonRect(i, at);
            ASSERT_TRUE(found) << "sort key " << i;
            EXPECT_GE(at.origin.y, clip->rect.origin.y) << "sort key " << i;
            EXPECT_LE(at.origin.x + at.size.width, 640) << "sort key " << i;
        }
    }
}

}  // namespace
