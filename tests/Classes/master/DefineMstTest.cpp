/*
 * Checks how named constants are loaded into the shared list and read back through typed getters.
 * Each test turns name/value pairs into an encoded table file and loads it at once, so the getters
 * answer from what the loads left in the list. Covered are fallbacks for absent names, conversion
 * of texts, and a second load over the first.
 */
#include <string>
#include <vector>

#include "MasterFixture.h"

namespace {

class MasterDefine : public MasterFixture {
protected:
    // Loads the constant table from name/value pairs at version 0.
    int load(const std::vector<std::pair<std::string, std::string>>& constants) {
        std::string plain;
        for (const auto& c : constants) {
            // One JSON object per line. Names and values are pasted in unescaped, so neither may
            // hold a quote or a backslash.
            plain += "{\"L5PdynB7\":\"" + c.first + "\",\"s35idar9\":\"t\",\"Zty6Gi30\":\"" + c.second + "\"}\n";
        }
        // The key is asked from the same list that reads the file back, and the file must be
        // written before loadMst runs.
        writeEncoded("n7WUbhv2.dat", plain, DefineMstList::shared()->getMstFileKey());
        return DefineMstList::shared()->loadMst();
    }
    DefineMstList* list() { return DefineMstList::shared(); }
};

TEST_F(MasterDefine, AbsentConstantsGiveTheirDefaults) {
    ASSERT_EQ(load({{"OTHER", "1"}}), 0);
    EXPECT_EQ(list()->getTurnDropBcCnt(), 100);
    EXPECT_EQ(list()->getTurnDropHcCnt(), 20);
    EXPECT_EQ(list()->getTreasureBoxBcHcRate(), 50);
    EXPECT_FLOAT_EQ(list()->getHcRecoverMin(), 5.0f);
    EXPECT_FLOAT_EQ(list()->getHcRecoverMax(), 8.0f);
    EXPECT_FLOAT_EQ(list()->getWeakDamageRateMax(), 4.0f);
    EXPECT_EQ(list()->getMaxZod(), 0);
    // Asked by bare name, an absent constant gives 0; fallbacks such as 100 or 5.0 belong to the
    // single getters above.
    EXPECT_EQ(list()->getDefineValue("MISSING"), 0);
    EXPECT_EQ(list()->getXQBMaxGauge(), 0);
    EXPECT_TRUE(list()->getInitialSelectUnit().empty());
}

TEST_F(MasterDefine, PresentConstantsAreConverted) {
    ASSERT_EQ(load({{"TURN_DROP_BC_CNT", "abc"},
                    {"HC_RECOVER_MIN", "6.5"},
                    {"MAX_ZOD_CNT", "999999999"},
                    {"MAX_DIA_CNT", "12.000000"},
                    {"ADD_EXT_BASE", "5000000000"},
                    {"INITIAL_SELECT_UNIT", "101,,103"},
                    {"INIT_PLAYER_TITLE_ID", "T09"},
                    {"XQB_GAUGE_DOWN_RATE", "0.5"}}),
              0);
    EXPECT_EQ(list()->getTurnDropBcCnt(), 0);  // present but not a number: 0, not the default
    EXPECT_FLOAT_EQ(list()->getHcRecoverMin(), 6.5f);
    EXPECT_EQ(list()->getMaxZod(), 999999999);
    EXPECT_EQ(list()->getMaxDiaCnt(), 12);
    EXPECT_EQ(list()->getDefineValue("ADD_EXT_BASE"), 5000000000LL);
    EXPECT_EQ(list()->getAddExtBase(), 2147483647);  // beyond int: held at the limit
    // The empty piece between two commas is kept, so later entries hold their positions: three
    // entries, not two.
    EXPECT_EQ(list()->getInitialSelectUnit(), (std::vector<std::string>{"101", "", "103"}));
    EXPECT_EQ(list()->getInitPlayerTitleID(), "T09");
    EXPECT_FLOAT_EQ(list()->getXQBGaugeDownRate(), 0.5f);
}

TEST_F(MasterDefine, ALaterLoadUpdatesNameByName) {
    ASSERT_EQ(load({{"MAX_TEAM_LV", "150"}, {"MAX_SP_CNT", "9"}}), 0);
    ASSERT_EQ(load({{"MAX_TEAM_LV", "200"}}), 0);
    EXPECT_EQ(list()->getMaxTeamLv(), 200);
    EXPECT_EQ(list()->getMaxSp(), 9);  // absent from the newer file: kept
    // MAX_TEAM_LV was overwritten and not added again, so three pairs over two loads leave two
    // names.
    EXPECT_EQ(list()->count(), 2u);
}

}  // namespace
