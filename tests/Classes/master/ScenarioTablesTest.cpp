/*
 * Checks which scenario a moment in the game picks, and which script it plays, as the player's
 * switches change. Tests put rows into the shared scenario list, by hand or from a fixture source,
 * and switch bits into the shared player list. A lookup then reaches those bits through the two
 * conditions that set-up installs. Because the bits are read at lookup time, the same row can
 * answer differently after a group changes, and the order of the setGroup calls and expectations
 * within a test matters. The last tests cover the category tree and the reload list, which are
 * asked without switch bits.
 */
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "MasterFixture.h"
#include "master/MstConditions.h"
#include "master/ScenarioMstList.h"
#include "master/SwitchMst.h"
#include "player/UserSwitchInfo.h"

namespace {

// The scenario and category tables over the switch fixtures: the switch
// table of the full set and the player's switch groups, asked through the
// conditions the launch installs. Switches of group 1: 3 bit 0, 4 bit 1, 7
// bit 3; group 2: 20 bit 4.
class MasterScenarioTables : public MasterFixture {
protected:
    void SetUp() override {
        MasterFixture::SetUp();
        ASSERT_EQ(loadFromSource(SwitchMstList::shared(), "switch_mst.src.jsonl"), 0);
        // Both conditions fetch the player's list when they are called, not when they are
        // installed, so groups that a test adds later still count.
        MstSwitchConditions::set(
            [](const std::string& need) { return UserSwitchInfoList::shared()->isSwitchValid(need); },
            [](const std::string& hide) { return UserSwitchInfoList::shared()->isHideSwitchValid(hide); });
    }
    // The conditions are shared state that outlives the test object. They are cleared before the
    // base tear-down, in the reverse order of set-up.
    void TearDown() override {
        MstSwitchConditions::set(nullptr, nullptr);
        MasterFixture::TearDown();
    }
    // The bits of a group, as the player's switch reply carries them.
    static void setGroup(long long group, const std::string& bits) {
        // The bits are hex digits with the highest bit of the first digit as bit 0. For group 1,
        // "8" is 1000 and turns on switch 3, "C" is 1100 and turns on 3 and 4, and "1" turns on 7.
        // In group 2, "08" reaches bit 4, switch 20. Setting a group again makes the later bits
        // count.
        auto* g = new UserSwitchInfo();
        g->setGroupID(group);
        g->setValue(bits);
        UserSwitchInfoList::shared()->addObject(group, g);
    }
    static ScenarioMstList* scenarios() { return ScenarioMstList::shared(); }
};

// A row of a mission's battle start (type 3, timing 1, selector 0); its
// first script is "s<id>".
struct Row {
    int id;
    // The case tables fill these fields by position, and five neighbours share one type.
    // Reordering them would still compile but would swap the meaning of the texts.
    const char* key;
    const char* open;
    const char* replay;
    const char* release;
    const char* hide;
};

// Sets no selector, so the row keeps the default, which a lookup with 0 matches and one with 1
// does not. The script name comes from the id, so a wrong choice shows up in the script too.
void addRow(const Row& r) {
    auto* row = new ScenarioMst();
    row->setScenarioID(r.id);
    row->setEventType(3);
    row->setEventKey(r.key);
    row->setTiming(1);
    row->setScriptFileName("s" + std::to_string(r.id));
    row->setReplayScriptFileName(r.replay);
    row->setOpenSwitchInfo(r.open);
    row->setReleaseSwitchText(r.release);
    row->setHideSwitchText(r.hide);
    ScenarioMstList::shared()->addObject(r.id, row);
}

struct ChoiceCase {
    const char* what;
    std::vector<Row> rows;  // added in this order
    std::vector<std::pair<long long, const char*>> groups;
    const char* key;
    // -1 means that no row plays; the script expected with it is then the empty text.
    int expectedID;
    const char* expectedScript;  // getScriptFileName of the chosen id
};

TEST_F(MasterScenarioTables, TheScenarioOfAMomentFollowsTheSeenAndReplayRules) {
    const ChoiceCase cases[] = {
        {"a seen row without a replay is passed over for the next",
         {{10, "1201", "3", "", "", ""}, {20, "1201", "4", "", "", ""}}, {{1, "8"}}, "1201", 20, "s20"},
        {"both seen, neither replays", {{10, "1201", "3", "", "", ""}, {20, "1201", "4", "", "", ""}}, {{1, "C"}},
         "1201", -1, ""},
        {"a seen row with a replay plays the replay", {{10, "1201", "3", "r10", "", ""}}, {{1, "8"}}, "1201", 10, "r10"},
        {"an unseen row plays its first script", {{10, "1201", "3", "r10", "", ""}}, {}, "1201", 10, "s10"},
        {"open \"0\": every time the first script", {{10, "1201", "0", "r10", "", ""}}, {{1, "F"}, {2, "F"}}, "1201",
         10, "s10"},
        {"open empty counts as seen: no replay, no play", {{10, "1201", "", "", "", ""}}, {}, "1201", -1, ""},
        {"open empty counts as seen: only the replay plays", {{10, "1201", "", "r10", "", ""}}, {}, "1201", 10, "r10"},
        {"the key is text: 12 is not 012", {{10, "012", "0", "", "", ""}}, {}, "12", -1, ""},
        {"the smaller id plays, added last", {{30, "1201", "0", "", "", ""}, {20, "1201", "0", "", "", ""}}, {},
         "1201", 20, "s20"},
        {"the smaller id plays, added first", {{20, "1201", "0", "", "", ""}, {30, "1201", "0", "", "", ""}}, {},
         "1201", 20, "s20"},
        {"release switch off", {{10, "1201", "0", "", "20", ""}}, {{2, "00"}}, "1201", -1, ""},
        {"release switch on", {{10, "1201", "0", "", "20", ""}}, {{2, "08"}}, "1201", 10, "s10"},
        {"a holding hide condition passes the row over", {{10, "1201", "0", "", "", "7"}, {20, "1201", "0", "", "", ""}},
         {{1, "1"}}, "1201", 20, "s20"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows and switch groups live in shared lists, so each case empties both first. Otherwise
        // a row or a bit from the previous case could decide this one.
        scenarios()->removeAllObjects();
        UserSwitchInfoList::shared()->removeAllObjects();
        for (const Row& r : c.rows) addRow(r);
        for (const auto& [group, bits] : c.groups) setGroup(group, bits);
        const int id = scenarios()->getScenarioID(3, c.key, 1, 0);
        EXPECT_EQ(id, c.expectedID);
        // Only the id is passed on, so this call decides between first script and replay from the
        // switches again. In the first case "8" marks row 10 as seen without a replay; row 20
        // waits on switch 4, which is off, so "s20" plays.
        EXPECT_EQ(scenarios()->getScriptFileName(id), c.expectedScript);
    }
}

TEST_F(MasterScenarioTables, OtherSelectorsDoNotMatchAndTheScriptFileTestsNoSwitch) {
    addRow({10, "1201", "3", "", "", "7"});
    setGroup(1, "9");  // switches 3 and 7 on: seen and hidden
    EXPECT_EQ(scenarios()->getScenarioID(3, "1201", 1, 0), -1);
    EXPECT_EQ(scenarios()->getScriptFile(3, "1201", 1, 0, 0), "s10");
    EXPECT_EQ(scenarios()->getScriptFile(3, "1201", 1, 0, 77), "s10") << "the last argument is not read";
    // With the switches gone, the row itself could be chosen, so each -1 in the loop comes from
    // the one argument that differs: type, key, timing or selector. The last check of the test
    // confirms that the row is still eligible.
    UserSwitchInfoList::shared()->removeAllObjects();
    for (const auto& [type, key, timing, param] : std::vector<std::tuple<int, const char*, int, int>>{
             {2, "1201", 1, 0}, {3, "1202", 1, 0}, {3, "1201", 6, 0}, {3, "1201", 1, 1}}) {
        SCOPED_TRACE(std::to_string(type) + " " + key + " " + std::to_string(timing) + " " + std::to_string(param));
        EXPECT_EQ(scenarios()->getScenarioID(type, key, timing, param), -1);
        EXPECT_EQ(scenarios()->getScriptFile(type, key, timing, param, 0), "");
    }
    EXPECT_EQ(scenarios()->getScenarioID(3, "1201", 1, 0), 10);
}

TEST_F(MasterScenarioTables, TheFixtureRowsPlayByTheirSwitches) {
    ASSERT_EQ(loadFromSource(scenarios(), "scenario_mst.src.jsonl"), 0);
    ASSERT_EQ(scenarios()->getCount(), 4);
    const ScenarioMst* prologue = scenarios()->getMstFromScenarioID(1001);
    ASSERT_NE(prologue, nullptr);
    EXPECT_EQ(prologue->getName(), "Prologue");
    EXPECT_EQ(prologue->getExtraInt1(), 3);
    EXPECT_EQ(scenarios()->getMstFromScenarioID(1003)->getExtraText2(), "epilogue");
    EXPECT_EQ(scenarios()->getMstFromScenarioID(999), nullptr);
    EXPECT_EQ(scenarios()->getScriptFileName(-1), "");

    // The world select's opening, first and then as a replay.
    EXPECT_EQ(scenarios()->getScenarioID(1, "10000", 1, 0), 1001);
    EXPECT_EQ(scenarios()->getScriptFileName(1001), "scenario_1001.txt");
    EXPECT_FALSE(scenarios()->isScenarioPlayed(prologue));
    setGroup(1, "8");
    // The same row is chosen before and after it is seen, because it has a replay; only the script
    // name changes.
    EXPECT_EQ(scenarios()->getScenarioID(1, "10000", 1, 0), 1001);
    EXPECT_EQ(scenarios()->getScriptFileName(1001), "scenario_1001_replay.txt");
    EXPECT_TRUE(scenarios()->isScenarioPlayed(prologue));

    // A mission result released by switch 20, seen through switch 4.
    EXPECT_EQ(scenarios()->getScenarioID(2, "1201", 2, 0), -1);
    setGroup(2, "08");
    EXPECT_EQ(scenarios()->getScenarioID(2, "1201", 2, 0), 1003);
    // "C" turns on switches 3 and 4. Switch 20 is still on from the step before, so it is being
    // seen that now stops the row.
    setGroup(1, "C");
    EXPECT_EQ(scenarios()->getScenarioID(2, "1201", 2, 0), -1);

    // The check screen's row names no switch: never played, always shown.
    EXPECT_EQ(scenarios()->getScenarioID(3, "1201", 6, 0), 1002);
    EXPECT_FALSE(scenarios()->isScenarioPlayed(scenarios()->getMstFromScenarioID(1002)));
    // "012" is hidden by switch 7, which also counts it as played.
    EXPECT_EQ(scenarios()->getScenarioID(3, "12", 1, 0), -1);
    EXPECT_EQ(scenarios()->getScenarioID(3, "012", 1, 0), 1004);
    // "D" is 1101, which adds switch 7 to 3 and 4. Until here group 1 held "C", with 7 off, so row
    // 1004 could still play.
    setGroup(1, "D");
    EXPECT_EQ(scenarios()->getScenarioID(3, "012", 1, 0), -1);
    EXPECT_TRUE(scenarios()->isScenarioPlayed(scenarios()->getMstFromScenarioID(1004)));
    EXPECT_FALSE(scenarios()->isScenarioPlayed(nullptr));
}

// Keeps the order of the rows, so the comparisons check the order of a listing as well as its
// members.
std::vector<int> idsOf(const std::vector<ScenarioMst*>& rows) {
    std::vector<int> ids;
    for (const ScenarioMst* r : rows) ids.push_back(r->getScenarioID());
    return ids;
}

std::vector<int> idsOf(const std::vector<ScenarioCategoryMst*>& rows) {
    std::vector<int> ids;
    for (const ScenarioCategoryMst* r : rows) ids.push_back(r->getCategoryID());
    return ids;
}

TEST_F(MasterScenarioTables, CategoriesListTheirScenariosAndChildren) {
    ASSERT_EQ(loadFromSource(scenarios(), "scenario_mst.src.jsonl"), 0);
    ScenarioCategoryMstList* categories = ScenarioCategoryMstList::shared();
    ASSERT_EQ(loadFromSource(categories, "scenario_category_mst.src.jsonl"), 0);
    EXPECT_EQ(idsOf(scenarios()->getMstByCategoryID(11)), (std::vector<int>{1001, 1002}));
    EXPECT_EQ(idsOf(scenarios()->getMstByCategoryID(12)), (std::vector<int>{1003, 1004}));
    // Category 1 holds child categories only. The lookup does not gather the scenarios of its
    // children 11 and 12.
    EXPECT_EQ(idsOf(scenarios()->getMstByCategoryID(1)), std::vector<int>{});
    EXPECT_EQ(idsOf(categories->getMstbyUpperCategoryId(1)), (std::vector<int>{11, 12}));
    EXPECT_EQ(idsOf(categories->getMstbyUpperCategoryId(0)), std::vector<int>{1});
    EXPECT_EQ(idsOf(categories->getMstbyUpperCategoryId(11)), std::vector<int>{});
    EXPECT_FALSE(categories->isLowest(1));
    EXPECT_TRUE(categories->isLowest(11));
    // An id that the table lacks also counts as lowest, so true does not prove that the category
    // exists.
    EXPECT_TRUE(categories->isLowest(999));
    const ScenarioCategoryMst* second = categories->getObject(12);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getName(), "Chapter 2");
    EXPECT_EQ(second->getDispOrder(), 2);
    EXPECT_EQ(second->getReleaseSwitchText(), "20");
}

TEST_F(MasterScenarioTables, TheReloadListHoldsWhatIsAddedUntilEmptied) {
    ReloadFileMstList* list = ReloadFileMstList::shared();
    EXPECT_EQ(list->getCount(), 0);
    auto* file = new ReloadFileMst();
    file->setReloadID(4);
    file->setUpdateFileInfo("a.png,b.png");
    list->addObject(file);
    ASSERT_EQ(list->getCount(), 1);
    EXPECT_EQ(list->getObject(0)->getReloadID(), 4);
    EXPECT_EQ(list->getObject(0)->getUpdateFileInfo(), "a.png,b.png");
    // Entries are asked for by position, not by reload id: the file with id 4 sits at 0, and a
    // position past the end gives null.
    EXPECT_EQ(list->getObject(1), nullptr);
    list->removeAllObjects();
    EXPECT_EQ(list->getCount(), 0);
}

}  // namespace
