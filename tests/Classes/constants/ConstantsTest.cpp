/*
 * Pins the values of shared constants by comparing them with literals written out again here, so
 * an edit on one side alone fails. Texts and colours go through small tables of actual and
 * expected values, walked by one loop each, while the view message ids are checked as a whole list
 * for prefix, uniqueness and count. The tests share no state and run in any order. The two
 * assertions at the end act while compiling, so a break there stops the build instead of failing a
 * run.
 */
#include "constants/ColorPalette.h"
#include "constants/LayoutPaths.h"
#include "constants/SaveKeys.h"
#include "constants/TextConstants.h"
#include "constants/ViewMessages.h"
#include "constants/WebKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Texts stored on devices and packed in archives: a changed letter loses data.
TEST(Constants, TextsAreExact) {
    struct Row { const char* actual; const char* expected; };
    const Row rows[] = {
        {LAYOUT_HEADER, "layout/header/Header.csv"},
        {LAYOUT_ITEM_DETAIL, "layout/item/ItemDetail"},  // no extension
        {LAYOUT_MINI_GAME_PASS_WARD, "layout/minigame/MiniGamePassWard.csv"},
        {LAYOUT_DIMENTION_BASE, "layout/mission/DimentionBase.csv"},
        {LAYOUT_UNIT_THUM, "layout/unit/UnitThum.csv"},
        {LAYOUT_UNIT_EVO, "layout/unit/evo/UnitEvo.csv"},
        {LAYOUT_SHOP_BUY_FRIEND_EXT, "layout/shop/friendExt/layout_shop_buy_friend_ext.csv"},
        {LAYOUT_MENU_PLAYER_INFO, "layout/menu/playerInfo/layout_menu_player_info.csv"},
        {LAYOUT_BATTLE_OPTION2, "layout/battleinfo/option/layout_battle_option2.csv"},
        {LAYOUT_ARENA_BATTLE, "layout/battle/ArenaBattle.csv"},
        {LAYOUT_RECIPE_MATE_FRAME, "layout/item/RecipeMateFrame.csv"},
        {LAYOUT_QUELHUN_LIST_PARTS, "layout/quelhun/QuelhunListParts.csv"},
        {LAYOUT_FRIEND_LIST_COMMON, "layout/friend/FriendList_Common.csv"},
        {SAVE_PREFIX_SORT_UNIT_DICT_KEY, "sort_unit_dict_key_"},
        {SAVE_KEY_UNUSED_MST_FILE_COUNT, "mst_file_count_"},
        {SAVE_KEY_PARENT_MST_VERSION, "parent_mst_version"},
        {SAVE_PAIR_GAME_CONFIG_MIRN_WISP_LOW_MODE, "game_config_mirn_wisp_low_mode"},
        {SAVE_KEYCHAIN_DATA_MODEL_CHANGE_CNT, "keychain_data_model_change_cnt"},
        {URL_KEY_WEBVIEW_TITLE_CREDEIT, "WEBVIEW_TITLE_CREDEIT"},
        {WEBVIEW_SCHEME, "tv2call"},
        {WEBVIEW_FIX_HTTPS_NO_COLON, "=https//"},
        {URL_PARAM_PLATFORM, "Platform"},
        {BUILD_INFO, "JenkinsBuldInfo"},
        {SCRIPT_COMMAND_TYPE, ",type="},
        {BGM_TITLE, "TV2_029_scr_korv.acb"},
        {DEV_LOG_FILE_NAME, "LOG_SAVE.txt"},
    };
    // EXPECT_STREQ compares characters, not addresses, and lets the loop go on after a mismatch,
    // so one run shows every wrong row.
    for (const auto& r : rows) EXPECT_STREQ(r.actual, r.expected);
}

TEST(Constants, EqualTextsStaySeparateConstants) {
    EXPECT_STREQ(URL_OPEN_TYPE_WEBVIEW, URL_ENCODE_TYPE_ENCODED);
    // The cast to void pointers makes this a comparison of addresses, and a failure prints them as
    // such. Two names for one object would fail here although their texts are equal.
    EXPECT_NE(static_cast<const void*>(URL_OPEN_TYPE_WEBVIEW), static_cast<const void*>(URL_ENCODE_TYPE_ENCODED));
    EXPECT_STREQ(EVENT_PARAM_SEPARATOR, SUSPEND_GROUP_SEPARATOR);
    EXPECT_EQ(COLOR_ORANGE, COLOR_CAPTION_ORANGE);
    EXPECT_EQ(COLOR_CREAM, COLOR_CREAM_2);
}

// Listeners pair with views by the whole text: each id is its own name and none repeats.
TEST(Constants, ViewMessageIdsAreTheirNamesAndDistinct) {
    EXPECT_STREQ(VIEW_MSG_UNIT_THUM_TOUCH_LONG2, "VIEW_MSG_UNIT_THUM_TOUCH_LONG2");
    EXPECT_STREQ(VIEW_MSG_SEARCH_NAME_RESET, "VIEW_MSG_SEARCH_NAME_RESET");
    EXPECT_STREQ(VIEW_MESSAGE_IDS[0], "VIEW_MSG_SUMMONER_THUM");
    std::set<std::string> seen;
    for (const char* id : VIEW_MESSAGE_IDS) {
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test: "X_VIEW_MSG_A" would give npos, not 0.
        EXPECT_EQ(std::string(id).rfind("VIEW_MSG_", 0), 0u) << id;
        // insert returns false in second when the text is already in the set, so the repeated id
        // itself is named in the failure.
        EXPECT_TRUE(seen.insert(id).second) << id;
    }
    // Adding or removing an id means changing this count too.
    EXPECT_EQ(seen.size(), 28u);
}

TEST(Constants, PaletteValues) {
    // The expected channels are int, so the failure message prints them as numbers; byte-sized
    // ones would be streamed as characters.
    struct Row { engine::Color3B actual; int r, g, b; };
    const Row rows[] = {
        {COLOR_BLACK, 0, 0, 0},           {COLOR_WHITE, 255, 255, 255},    {COLOR_DEEP_RED, 230, 30, 0},
        {COLOR_SKY_BLUE, 35, 211, 255},   {COLOR_DARK_GOLD, 181, 140, 57}, {COLOR_NAME_RED, 253, 126, 117},
        {COLOR_NAME_PURPLE, 223, 204, 250}, {COLOR_SKILL_TEXT, 90, 91, 77}, {COLOR_LEVEL_ORANGE, 253, 132, 1},
        {COLOR_LEADER_SKILL_TEXT, 198, 198, 168},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.actual, engine::Color3B(r.r, r.g, r.b)) << r.r << "," << r.g << "," << r.b;
    }
}

// Usable in constant expressions, so they are ready before any code runs.
static_assert(COLOR_NAME_BLUE.g == 200, "palette is constexpr");
// sizeof counts a whole array with its terminator, here 24 characters + 1 = 25, whereas a pointer
// would give only the pointer's size. It compares lengths, not letters.
static_assert(sizeof(LAYOUT_FOOTER) == sizeof("layout/footer/Footer.csv"), "paths are constexpr arrays");

}  // namespace
