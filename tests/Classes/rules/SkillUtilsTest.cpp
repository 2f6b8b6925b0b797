// The skill description templates' placeholders and their replacement.
#include <gtest/gtest.h>

#include <string>

#include "rules/SkillUtils.h"

namespace {

TEST(SkillUtils, EveryOccurrenceIsReplacedAndOthersStay) {
    struct Case { std::string text, placeholder, value, expected; };
    const Case cases[] = {
        {"Heals all allies.", SkillUtils::TEXT_TARGET, "one foe", "Heals all allies."},
        {"<turn> turns, then <turn> more", SkillUtils::TEXT_TURN, "3", "3 turns, then 3 more"},
        {"<status2> and <bad_state> for <turn>", SkillUtils::TEXT_TURN, "2", "<status2> and <bad_state> for 2"},
        {"<percent_min>% to <percent_max>%", SkillUtils::TEXT_PERCENT, "50", "<percent_min>% to <percent_max>%"},
        {"<percent>%", SkillUtils::TEXT_PERCENT, "50", "50%"},
        {"<cnt_min>-<cnt_max> hits", SkillUtils::TEXT_CNT_MIN, "2", "2-<cnt_max> hits"},
        {"", SkillUtils::TEXT_RANGE, "all", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkillUtils::replaceText(c.text, c.placeholder, c.value), c.expected) << c.text;
}

TEST(SkillUtils, ThePlaceholdersAreExact) {
    EXPECT_STREQ(SkillUtils::TEXT_STATUS_PER, "<status_percent>");
    EXPECT_STREQ(SkillUtils::TEXT_DROP_PER, "<drop_percent>");
    EXPECT_STREQ(SkillUtils::TEXT_DAMAGETYPE_PER, "<damagetype_percent>");
    EXPECT_STREQ(SkillUtils::TEXT_DAMAGE_TYPE, "<damage_type>");
    EXPECT_STREQ(SkillUtils::TEXT_CONDITION, "<condition>");
    EXPECT_STREQ(SkillUtils::TEXT_ELEMENT, "<element>");
    EXPECT_STREQ(SkillUtils::TEXT_DROP, "<drop>");
    EXPECT_STREQ(SkillUtils::TEXT_STATUS, "<status>");
}

}  // namespace
