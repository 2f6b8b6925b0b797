/*
 * Checks how replies fill the shared results of evolution, fusion, summoning and unit operations.
 * These results outlive a single reply, so the tests parse several in a row and look at what
 * stays. Evolution overwrites just the members sent, the summoned units change when a group brings
 * new ones, and the operation result is cleared by constructing its reader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "player/UnitOpeResults.h"
#include "protocol/response/UnitOpeResponses.h"

namespace {

using UnitOpeReaders = UserInfoReplyFixture;

TEST_F(UnitOpeReaders, EvolutionSetsOnlyWhatTheObjectCarries) {
    EvoResult::shared()->setUserUnitID(700);
    ASSERT_TRUE(parse("unit_ope_groups"));
    EXPECT_EQ(EvoResult::shared()->getUserArmsID(), 55);
    EXPECT_EQ(EvoResult::shared()->getUserUnitID(), 700) << "not in the object: kept";

    ASSERT_TRUE(parse("unit_ope_summon_next"));
    EXPECT_EQ(EvoResult::shared()->getUserUnitID(), 812);
    // This reply names no arms id, so the 55 of the first one stays.
    EXPECT_EQ(EvoResult::shared()->getUserArmsID(), 55);
}

TEST_F(UnitOpeReaders, FusionExperienceIsReadByKind) {
    ASSERT_TRUE(parse("unit_ope_groups"));
    const MixResult* mix = MixResult::shared();
    EXPECT_EQ(mix->getExpInfo(), "71:1200,72:30,71:5,73");
    // Kind 71 is listed twice and the first entry counts: 1200, not 5 or the sum 1205. Kind 73 has
    // no amount and reads as 0.
    EXPECT_EQ(mix->getExp(71), 1200);
    EXPECT_EQ(mix->getExp(72), 30);
    EXPECT_EQ(mix->getExp(73), 0);
    EXPECT_EQ(mix->getSuccessType(), 2);
}

TEST_F(UnitOpeReaders, ASummonReplacesTheNewUnitsAndAnEmptyGroupKeepsThem) {
    NewUserUnitlList::shared()->add("stale");
    ASSERT_TRUE(parse("unit_ope_groups"));
    EXPECT_EQ(NewUserUnitlList::shared()->get(), (std::vector<std::string>{"u1", "u2", "u3"}));
    // Has to come between the two filled groups, while there are still units that an empty group
    // could wipe.
    ASSERT_TRUE(parse("unit_ope_summon_empty"));
    EXPECT_EQ(NewUserUnitlList::shared()->get(), (std::vector<std::string>{"u1", "u2", "u3"}));
    ASSERT_TRUE(parse("unit_ope_summon_next"));
    EXPECT_EQ(NewUserUnitlList::shared()->get(), (std::vector<std::string>{"u9"}));
}

TEST_F(UnitOpeReaders, TheOperationResultStartsClearWhenItsReaderIsMade) {
    UnitOpeResult::shared()->setAfterFeInfo("stale");
    UnitOpeResult::shared()->setZod(9);
    UnitOpeResultResponse reader;
    // Checked before any readParam call, so the constructor alone did the clearing.
    EXPECT_EQ(UnitOpeResult::shared()->getAfterFeInfo(), "");
    EXPECT_EQ(UnitOpeResult::shared()->getZod(), 0);

    struct Member {
        const char* key;
        const char* value;
    } const members[] = {
        {"pn16CNah", "100"}, {"edy7fq3L", "u1"}, {"Najhr8m6", "350"}, {"MD8r7Wa0", "31"},
        {"0xgWq5bD", "4"},  {"Wyn8wrxw", "1:2"}, {"zzzzzzzz", "7"},
    };
    int field = 0;
    for (const Member& m : members) {
        // The last argument marks the final member: with seven members it is true at field 6. That
        // member has an unknown key, so the record must also end well on a key that is ignored.
        reader.readParam(0, field, m.key, m.value, field + 1 == static_cast<int>(std::size(members)));
        ++field;
    }
    const UnitOpeResult* result = UnitOpeResult::shared();
    EXPECT_EQ(result->getUnitID(), "100");
    EXPECT_EQ(result->getUserUnitID(), "u1");
    EXPECT_EQ(result->getZod(), 350);
    EXPECT_EQ(result->getAfterLv(), 31);
    EXPECT_EQ(result->getAfterExtraSkillLv(), 4);
    EXPECT_EQ(result->getAfterFeInfo(), "1:2");
    EXPECT_EQ(result->getBeforeLv(), 0);
}

}  // namespace
