/*
 * Loads four combo-related master tables from fixture sources into their shared lists and checks
 * what lookups by id and by position return. Further tests feed the setters of fresh records with
 * awkward texts, to fix where a text is cut and which earlier values survive. The last test drives
 * the combo reader directly and compares the shared list's ids after each read. Because the lists
 * are shared, tests that need table contents call loadAll first, and the reads within a test build
 * on each other.
 */
#include <picojson.h>

#include <string>
#include <vector>

#include "MasterFixture.h"
#include "base/Ref.h"
#include "master/XQBMst.h"

namespace {

// The combo, combo process, incidental and explanation tables, each loaded
// from its readable fixture source.
class MasterXQBTables : public MasterFixture {
protected:
    // A fatal assertion in here only returns from this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void loadAll() {
        ASSERT_EQ(loadFromSource(XQBMstList::shared(), "xqb_mst.src.jsonl"), 0);
        ASSERT_EQ(loadFromSource(XQBProcessMstList::shared(), "xqb_process_mst.src.jsonl"), 0);
        ASSERT_EQ(loadFromSource(XQBIncidentalMstList::shared(), "xqb_incidental_mst.src.jsonl"), 0);
        ASSERT_EQ(loadFromSource(XQBExplainMstList::shared(), "xqb_explain_mst.src.jsonl"), 0);
    }
    // Lists the ids in the order of the shared list, so one comparison covers count, content and
    // order together.
    static std::vector<int> comboIDs() {
        std::vector<int> ids;
        for (const XQBMst* c : XQBMstList::shared()->getList()) ids.push_back(c->getXqbID());
        return ids;
    }
    // A reply group of combos read by the reader given.
    static void readGroup(BaseResponse* reader, const std::string& json) {
        picojson::value group;
        // picojson::parse returns its error text, so an empty string means success. Reading stops
        // here on bad JSON, and the text is printed.
        ASSERT_EQ(picojson::parse(group, json), "") << json;
        EXPECT_TRUE(reader->parse(group));
    }
};

TEST_F(MasterXQBTables, CombosInFileOrderByIdAndByPosition) {
    ASSERT_NO_FATAL_FAILURE(loadAll());
    XQBMstList* combos = XQBMstList::shared();
    ASSERT_EQ(combos->getCount(), 3);
    EXPECT_EQ(comboIDs(), (std::vector<int>{1, 2, 3}));
    // getObject takes an id while getObjectAtIndex counts from 0, so id 1 and index 0 must give
    // the same pointer, as checked below.
    const XQBMst* twin = combos->getObject(1);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->getXqbName(), "Twin Flame");
    EXPECT_EQ(twin->getCostInfo(), "3:100");
    EXPECT_EQ(twin->getIncidentalInfo(), "5");
    EXPECT_EQ(twin->getNameDispFrame(), 30);
    EXPECT_EQ(twin->getRangeValue1(), 2);
    EXPECT_EQ(twin->getRangeValue2(), 3);
    EXPECT_EQ(twin->getCutInEffectFront(), "cutin_front_1");
    EXPECT_EQ(twin->getCutinFrame(), 90);
    EXPECT_EQ(twin->getIconImgID(), 401);
    EXPECT_EQ(twin->getDictSortValue(), 20);
    EXPECT_EQ(twin->getOpenSwitchInfo(), "4");
    // The list is split into separate texts, but each "10:10011" pair stays whole.
    EXPECT_EQ(twin->getActiveCondUnitID(), (std::vector<std::string>{"10:10011", "10:10030"}));
    EXPECT_EQ(combos->getObject(2)->getNeedSwitchInfo(), "20");
    EXPECT_EQ(combos->getObject(99), nullptr);
    EXPECT_EQ(combos->getObjectAtIndex(0), twin);
    EXPECT_EQ(combos->getObjectAtIndex(2)->getXqbID(), 3);
    // One past the end and -1 are the two nearest positions outside the valid range, and both must
    // give null.
    EXPECT_EQ(combos->getObjectAtIndex(combos->getCount()), nullptr);
    EXPECT_EQ(combos->getObjectAtIndex(-1), nullptr);

    EXPECT_EQ(XQBExplainMstList::shared()->getObject(1)->getExplainText1(), "Two flames as one");
    EXPECT_EQ(XQBExplainMstList::shared()->getObject(1)->getExplainText2(), "Both fire swordsmen strike together.");
    // The first set of an id in file order answers.
    EXPECT_EQ(XQBIncidentalMstList::shared()->getCount(), 3);
    EXPECT_EQ(XQBIncidentalMstList::shared()->getObject(5)->getIncidentalParam(), "1:20,2:10");
    EXPECT_EQ(XQBIncidentalMstList::shared()->getObject(7), nullptr);
}

struct RangeCase {
    const char* text;
    int first;
    int second;  // the earlier value 9 stays without a second one
};

TEST_F(MasterXQBTables, TheRangeTextIsCutExactlyAtTheComma) {
    // An empty piece counts as 0 here: ",4" gives 0 and 4, and "5,,7" gives 5 and 0, not 5 and 7.
    // A third value is ignored. With no comma, as in "1", only the first value is written.
    const RangeCase cases[] = {{"2,3", 2, 3}, {"1", 1, 9}, {"", 0, 9}, {",4", 0, 4}, {"5,6,7", 5, 6}, {"5,,7", 5, 0}};
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.text);
        XQBMst combo;
        // Set before the text, so that a second value left untouched shows as 9 and can be told
        // from one cut as 0.
        combo.setRangeValue2(9);
        combo.setRangeInfo(c.text);
        EXPECT_EQ(combo.getRangeValue1(), c.first);
        EXPECT_EQ(combo.getRangeValue2(), c.second);
    }
}

struct ProcessMemberCase {
    const char* text;
    int cmdID;  // 7 and "kept": the values before, left by a member without values
    const char* param;
};

TEST_F(MasterXQBTables, AProcessMemberGivesTheCommandAndItsParameter) {
    // Unlike the range text, empty pieces are skipped: ",,103,,7:1,9" gives 103 and "7:1", and the
    // 9 is ignored. A command that is not a number reads as 0, and "12abc" reads as its leading
    // 12. A text of only a comma or a space changes neither member.
    const ProcessMemberCase cases[] = {
        {"101,5:3", 101, "5:3"}, {"101", 101, "kept"},      {",,103,,7:1,9", 103, "7:1"},
        {"", 7, "kept"},         {",", 7, "kept"},          {" ", 7, "kept"},
        {"x,y", 0, "y"},         {"12abc,a b", 12, "a b"},
    };
    for (const ProcessMemberCase& c : cases) {
        SCOPED_TRACE(c.text);
        XQBProcessMst process;
        process.setCmdID(7);
        process.setProcessParam("kept");
        process.setProcessInfo(c.text);
        EXPECT_EQ(process.getCmdID(), c.cmdID);
        EXPECT_EQ(process.getProcessParam(), c.param);
    }
}

TEST_F(MasterXQBTables, ProcessesOfAComboInFileOrderAndTheirGettersLeaveBreadcrumbs) {
    ASSERT_NO_FATAL_FAILURE(loadAll());
    const engine::RefVector<XQBProcessMst> twin = XQBProcessMstList::shared()->getListWithID(1);
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(twin.size(), 2u);
    EXPECT_EQ(twin.at(0)->getPriority(), 1);
    EXPECT_EQ(twin.at(1)->getPriority(), 2);
    EXPECT_EQ(twin.at(1)->getTargetID(), "1:2");
    EXPECT_EQ(XQBProcessMstList::shared()->getListWithID(99).size(), 0u);
    const XQBProcessMst* first = twin.at(0);
    EXPECT_EQ(first->getTargetType(), 2);

    // Counted after the other getters have run, so only the two calls below can account for the
    // growth.
    const size_t before = host().breadcrumbs().size();
    EXPECT_EQ(first->getCmdID(), 101);
    EXPECT_EQ(first->getProcessParam(), "5:3");
    const std::vector<std::string> crumbs = host().breadcrumbs();
    // Exactly two new entries are expected, in call order. The assertion is fatal because the next
    // lines index them.
    ASSERT_EQ(crumbs.size(), before + 2);
    EXPECT_EQ(crumbs[before], "get cmdID");
    EXPECT_EQ(crumbs[before + 1], "get ProcessParam");
}

TEST_F(MasterXQBTables, TheComboReaderEmptiesTheListUnlessItsFlagIsSet) {
    ASSERT_NO_FATAL_FAILURE(loadAll());
    // The id arrives as the text "9" and must read back as the number 9.
    const std::string group = R"([{"m7iQE6qG":"9","AKqjXu73":"Late"}])";
    // adoptRef takes over the reference from new, so the reader is released when the pointer goes
    // out of scope.
    engine::RefPtr<XQBMstResponse> keeping = engine::adoptRef(new XQBMstResponse(true));
    ASSERT_NO_FATAL_FAILURE(readGroup(keeping.get(), group));
    EXPECT_EQ(comboIDs(), (std::vector<int>{1, 2, 3, 9}));

    // The flag defaults to false. The list holds four combos at this point, and reading the same
    // group leaves only 9.
    engine::RefPtr<XQBMstResponse> plain = engine::adoptRef(new XQBMstResponse());
    EXPECT_FALSE(plain->isKeepList());
    ASSERT_NO_FATAL_FAILURE(readGroup(plain.get(), group));
    EXPECT_EQ(comboIDs(), std::vector<int>{9});

    // A file load goes through the list's own reader, which empties.
    ASSERT_EQ(loadFromSource(XQBMstList::shared(), "xqb_mst.src.jsonl"), 0);
    EXPECT_EQ(comboIDs(), (std::vector<int>{1, 2, 3}));
}

}  // namespace
