// The single features' constants: the summon gate's animation names for
// both summon scenes, and texts that archives and layouts hold as they are.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "constants/FeatureConstants.h"

namespace {

// One gate value with the names expected for it. An empty fogColor is an expected result too: the
// silver gate still has a fog animation but no fog colour.
struct GateCase {
    int value;
    const char* doorIn;
    const char* doorOpen;
    const char* fog;
    const char* gateColor;
    const char* fogColor;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in GateCase's namespace.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.value; }

class SummonGateTest : public ::testing::TestWithParam<GateCase> {};

// Runs once for each case listed below, which sit on both sides of the steps: -1 and 2 give
// silver, 3 gold, 4 red. From 4 to 5 the door stays red and only the fog turns to rainbow, and 9
// matches 5, so door and fog have to be checked separately.
TEST_P(SummonGateTest, TheGachaGateNamesFollowItsValue) {
    const summon_gate::Animes animes = summon_gate::animesOf(summon_gate::Scene::GACHA, GetParam().value);
    EXPECT_EQ(animes.package, "summon_gate.ssbp");
    EXPECT_EQ(animes.doorIn, GetParam().doorIn);
    EXPECT_EQ(animes.doorOpen, GetParam().doorOpen);
    EXPECT_EQ(animes.fogs, std::vector<std::string>{GetParam().fog});
    EXPECT_EQ(summon_gate::gateColorOf(GetParam().value), GetParam().gateColor);
    EXPECT_EQ(summon_gate::fogColorOf(GetParam().value), GetParam().fogColor);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SummonGateTest,
    ::testing::Values(GateCase{-1, "silver_in/anime", "silver_open/anime", "fx_smoke/anime", "silver", ""},
                      GateCase{2, "silver_in/anime", "silver_open/anime", "fx_smoke/anime", "silver", ""},
                      GateCase{3, "gold_in/anime", "gold_open/anime", "fx_smokegold/anime", "gold", "gold"},
                      GateCase{4, "red_in/anime", "red_open/anime", "fx_smokered/anime", "red", "red"},
                      GateCase{5, "red_in/anime", "red_open/anime", "fx_smokerainbow/anime", "red", "rainbow"},
                      GateCase{9, "red_in/anime", "red_open/anime", "fx_smokerainbow/anime", "red", "rainbow"}));

TEST(SummonGate, TheUnitShopGateIsFixedWhateverTheValue) {
    // In the other scene 3 selects the gold door, so getting silver for it here shows that the
    // value is ignored.
    for (int value : {0, 3, 7}) {
        const summon_gate::Animes animes = summon_gate::animesOf(summon_gate::Scene::UNIT_SHOP, value);
        EXPECT_EQ(animes.package, "spritestudio/summon_gate/summon_gate.ssbp");
        EXPECT_EQ(animes.doorIn, "gate_silver_in/anime");
        EXPECT_EQ(animes.doorOpen, "gate_silver_open/anime");
        // The outer parentheses keep the macro from splitting its arguments at the comma inside
        // the braces. This scene has two fogs, in this order, where the other has one.
        EXPECT_EQ(animes.fogs, (std::vector<std::string>{"fx_smoke_1/anime", "fx_smoke_2/anime"}));
    }
}

TEST(FeatureConstants, TextsAreExact) {
    struct Row { const char* actual; const char* expected; };
    const Row rows[] = {
        {TAP_EFFECT_PACKAGE, "ui_tapeffect01.vfxb"},
        {CACHE_KEY_WINDOW_XQB_FLASH, "CACHE_KEY_WINDOW_XQB_FLASH"},
        {CARD_ARENA_IMAGE_DIR, "/image/ui/gamecenter/"},
        {CACHE_KEY_QB_SKILL, "cache_key_qb_skill"},
        {button_images::LONG_TOGGLE_NORMAL, "btn_short1.png"},
        {quest_parts::IMAGE_AREA_PLATE_EXTRA, "quest_areaplate_bg_extra.png"},
        {summon_gate::RESULT_BONDS_IMAGE, "summon_result_bonds.png"},
    };
    for (const auto& r : rows) EXPECT_STREQ(r.actual, r.expected);
    // The counts catch a name dropped from a list, which a test that only looks up the listed
    // names in a layout would not notice.
    EXPECT_EQ(quest_parts::UNIT_ICON_CONTROLS.size(), 17u);
    EXPECT_EQ(quest_parts::PARTY_DECK_CONTROLS.size(), 13u);
    // The needed controls are all the gate controls but the first, in the same order, so a control
    // added to one list has to be added to the other. The begin() + 1 relies on the list not being
    // empty.
    EXPECT_EQ(quest_parts::WORLD_SELECT_GATE_NEEDED,
              std::vector<std::string>(quest_parts::WORLD_SELECT_GATE_CONTROLS.begin() + 1,
                                       quest_parts::WORLD_SELECT_GATE_CONTROLS.end()));
    EXPECT_EQ(quest_parts::FLICK_DIRECTIONS.size(), 5u);
    // The last direction repeats the first, so the five entries hold at most four different ones.
    EXPECT_EQ(quest_parts::FLICK_DIRECTIONS.front(), quest_parts::FLICK_DIRECTIONS.back());
}

}  // namespace
