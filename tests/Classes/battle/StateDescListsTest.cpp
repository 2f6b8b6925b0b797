// The buff and bad-state description tables, read from an archive.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "battle/BattleUnitBuffList.h"
#include "battle/StateDescLists.h"
#include "lib/cri/FileManager.h"

namespace {

// A source file of tests/fixtures/battle/src.
std::string fixture(const std::string& name) {
    // Without the variable the path starts at "tests", relative to the working directory.
    const char* dir = std::getenv("TV2_TEST_SOURCE_DIR");
    // Binary mode keeps line ends as they are stored, so the packed table has the fixture's exact
    // bytes.
    std::ifstream in(std::string(dir ? dir : "tests") + "/fixtures/battle/src/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    // A non-fatal check: a missing file is reported, and an empty string still goes back to the
    // caller.
    EXPECT_FALSE(out.str().empty()) << "missing fixture " << name;
    return out.str();
}

class StateDescListsTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // A fatal failure inside open would only leave open itself; the wrapper makes SetUp return
        // too, before anything is packed.
        ASSERT_NO_FATAL_FAILURE(world.open());
        world.pack("text.cpk", {{BuffDescList::FILE, fixture("buff_desc_utf8.csv"), "", ""},
                                {BadStateDescList::FILE, fixture("badstate_desc.csv"), "", ""}});
        // The archive has to be packed and bound before a test calls loadCsvList, which reads its
        // table from it.
        FileManager::shared()->bindCpkAndWait("text.cpk");
    }
    void TearDown() override {
        world.close();
        tv2test::GameTestFixture::TearDown();
    }
    critest::CriWorld world;
};

}  // namespace

// Rows count from 0, so with three rows both 3 and -1 lie outside and yield empty texts. Row 2
// shows why empty fields must stay: its first pattern text is empty, and dropping it would move
// "a" from the second pattern to the first.
TEST_F(StateDescListsTest, BuffRowsKeepEmptyFields) {
    BuffDescList* list = BuffDescList::shared();
    list->loadCsvList();
    ASSERT_EQ(list->getRowCount(), 3u);
    struct Case {
        int row;
        const char* pattern;
        const char* desc;
        const char* p1;
        const char* p2;
        const char* p3;
        const char* p4;
    } cases[] = {
        {1, "1", "Attack down", "", "lowers attack by {0} %", "", ""},
        {2, "3", "d", "", "a", "b", ""},
        {3, "", "", "", "", "", ""},
        {-1, "", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list->getPatternNum(c.row), c.pattern) << c.row;
        EXPECT_EQ(list->getDesc(c.row), c.desc) << c.row;
        EXPECT_EQ(list->getPattern1Desc(c.row), c.p1) << c.row;
        EXPECT_EQ(list->getPattern2Desc(c.row), c.p2) << c.row;
        EXPECT_EQ(list->getPattern3Desc(c.row), c.p3) << c.row;
        EXPECT_EQ(list->getPattern4Desc(c.row), c.p4) << c.row;
    }
    list->loadCsvList();
    EXPECT_EQ(list->getRowCount(), 3u) << "loading twice adds no rows";
}

// A dropped field shifts the later ones forward: in row 1 "x" comes after an empty field yet
// becomes the first pattern text. Rows -1 and 9 lie outside the table and read as empty.
TEST_F(StateDescListsTest, BadStateRowsDropEmptyFields) {
    BadStateDescList* list = BadStateDescList::shared();
    list->loadCsvList();
    // The second load comes before the count, so rows added twice would show as 6 instead of 3.
    list->loadCsvList();
    ASSERT_EQ(list->getRowCount(), 3u);
    struct Case {
        int row;
        const char* desc;
        const char* p1;
        const char* p2;
    } cases[] = {
        {0, "Poison", "loses {0} % of HP", ""},
        {1, "d", "x", ""},   // the empty middle field is dropped
        {2, "", "", ""},     // a lone comma gives no fields
        {-1, "", "", ""},
        {9, "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list->getDesc(c.row), c.desc) << c.row;
        EXPECT_EQ(list->getPattern1Desc(c.row), c.p1) << c.row;
        EXPECT_EQ(list->getPattern2Desc(c.row), c.p2) << c.row;
        EXPECT_EQ(list->getPattern3Desc(c.row), "") << c.row;
    }
}

// Follows one lookup through: buff ID 2 gives icon 1, and icon 1 picks row 1, whose texts are the
// ones BuffRowsKeepEmptyFields expects there. The state returns the pattern number as the integer
// 1, where the list returns the text "1".
TEST_F(StateDescListsTest, AStateReadsTheRowOfItsIcon) {
    BuffDescList::shared()->loadCsvList();
    engine::RefPtr<BattleUnitBuff> buff = engine::adoptRef(new BattleUnitBuff(nullptr));
    buff->setBuffID(2);  // attack down: icon 1
    EXPECT_EQ(buff->getDesc(), "Attack down");
    EXPECT_EQ(buff->getPatternNum(), 1);
    EXPECT_EQ(buff->getDescP2(), "lowers attack by {0} %");
    engine::RefPtr<BattleUnitBuff> unbound = engine::adoptRef(new BattleUnitBuff(nullptr));
    unbound->setBuffID(13);  // bound to no element: no icon, no texts
    EXPECT_EQ(unbound->getDesc(), "");
}
