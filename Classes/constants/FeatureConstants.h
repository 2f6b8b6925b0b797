#pragma once
#include <string>
#include <vector>

#include "base/Types.h"

// The small constant tables single features keep: the quest map parts'
// control names and images, the summon gate's animations, the button
// factory's images and a few cache keys and file names.

// ---- quest map and mission preparation parts
namespace quest_parts {

inline constexpr const char* IMAGE_ROUTE_ARROW = "quest_map_routearrow.png";
inline constexpr const char* IMAGE_AREA_PLATE = "quest_areaplate_bg.png";
inline constexpr const char* IMAGE_AREA_PLATE_EXTRA = "quest_areaplate_bg_extra.png";
inline constexpr const char* IMAGE_DECORATION_FRAME_SHORT = "decoration_frame_short.png";
inline constexpr const char* IMAGE_QUEST_COMPLETE = "quest_complete.png";
inline constexpr const char* IMAGE_TXT_CLEAR = "txt_clear.png";
inline constexpr const char* IMAGE_TXT_NEW = "txt_new.png";
inline constexpr const char* IMAGE_TXT_RANK = "txt_rank.png";
inline constexpr const char* IMAGE_PAGE_ARROW = "quest_pagearrow.png";

// The plate arrow creator's direction, and the flick controller's (its page
// arrows and the map's moves on a flick).
inline constexpr engine::Vec2 ROUTE_ARROW_DIRECTION{0, -1};
inline const std::vector<engine::Vec2> FLICK_DIRECTIONS = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};

inline const std::vector<std::string> WORLD_SELECT_GATE_CONTROLS = {"warp_gate", "ui_parts_contents_size",
                                                                    "warp_gate_base", "gate_text_frame",
                                                                    "world_vision"};
// The controls WorldSelectGateUI needs before it is built, in order.
inline const std::vector<std::string> WORLD_SELECT_GATE_NEEDED = {"ui_parts_contents_size", "warp_gate_base",
                                                                  "gate_text_frame", "world_vision"};
inline const std::vector<std::string> AREA_SELECTION_PLATE_CONTROLS = {"plate_base"};
inline const std::vector<std::string> MISSION_SELECTION_PLATE_CONTROLS = {
    "quest_frame_base", "decoration_frame_large", "quest_complete",  "mission_name",
    "condition_0",      "condition_1",            "quest_star_0",    "quest_star_1",
    "quest_star_2",     "loupe",                  "heart_large",     "heart_num_label",
    "sword",            "sword_num_label",        "quest_questbonus", "line"};
// The plates' badge animations, registered by each plate it is made.
inline const std::vector<std::string> PLATE_ANIME_PACKAGES = {"spritestudio/common/common.ssbp", "next.ssbp"};
inline const std::vector<std::string> DIMENTION_BANNER_PLATE_CONTROLS = {
    "plate_base", "lock_on_plate", "new_on_plate", "key_icon", "key_num_str", "quest_name_label"};
inline const std::vector<std::string> MISSION_CHECK_PARTY_DECKS_CONTROLS = {
    "base_contents", "deck_bg_pos", "name_prate", "party_name_label", "scroll_potch_rect", "left_arrow",
    "right_arrow"};
inline const std::vector<std::string> MISSION_COST_INFO_CONTROLS = {"bg_dummy", "txt_consumption", "heart_icon",
                                                                    "key_icon", "cost_num_string"};
inline const std::vector<std::string> PARTY_DECK_CONTROLS = {
    "deck_bg",           "unit_icon_0",        "unit_icon_1",          "unit_icon_2",
    "unit_icon_3",       "unit_icon_4",        "unit_icon_5",          "leader_skill_label",
    "friend_skill_label", "leader_skill_explain", "friend_skill_explain", "open_window_btn",
    "skill_line"};
inline const std::vector<std::string> UNIT_ICON_CONTROLS = {
    "unit_thum_frame_filter", "unit_thum",          "unit_thum_frame",        "unit_thum_top_cap",
    "unit_thum_leader",       "unit_thum_friend",   "unit_thum_favo",         "unit_thum_level_label",
    "unit_thum_under_cap",    "unit_thum_rarity_line1", "unit_thum_rarity_line2", "unit_check_mark",
    "unit_thum_sphere_1",     "unit_thum_sphere_2", "unit_thum_equip",        "unit_thum_lock",
    "unit_thum_guest"};

}  // namespace quest_parts

// ---- the summon gate
namespace summon_gate {

// The colour words the gate, and the common get screen's captions, build
// their animation names from.
inline constexpr const char* COLOR_SILVER = "silver";
inline constexpr const char* COLOR_GOLD = "gold";
inline constexpr const char* COLOR_RED = "red";
inline constexpr const char* COLOR_RAINBOW = "rainbow";
inline constexpr const char* ANIME_END = "/anime";
inline constexpr const char* RESULT_BONDS_IMAGE = "summon_result_bonds.png";

enum class Scene { GACHA, UNIT_SHOP };

struct Animes {
    std::string package;
    std::string doorIn;
    std::string doorOpen;
    std::vector<std::string> fogs;
};

// The gacha gate's colour word and its fog's ("" for the plain smoke) by
// the value its scene was given.
std::string gateColorOf(int value);
std::string fogColorOf(int value);

// The gate of either summon scene; the gacha's by the value its scene was
// given (the unit shop's are fixed).
Animes animesOf(Scene scene, int value);

}  // namespace summon_gate

// ---- the button factory
namespace button_images {

inline constexpr const char* MIDDLE_NORMAL = "btn_middle1.png";
inline constexpr const char* MIDDLE_PRESSED = "btn_middle2.png";
inline constexpr const char* LONG_TOGGLE_NORMAL = "btn_short1.png";
inline constexpr const char* LONG_TOGGLE_PRESSED = "btn_short2.png";

}  // namespace button_images

// ---- small keys and file names
inline constexpr const char* TAP_EFFECT_PACKAGE = "ui_tapeffect01.vfxb";
// The tutorial hand that points at what to tap, and its animation.
inline constexpr const char* TUTORIAL_HAND_PROJECT = "spritestudio/tutorial/tutorial_animation.ssbp";
inline constexpr const char* TUTORIAL_HAND_ANIME = "tutorial_tap/anime";
inline constexpr const char* CACHE_KEY_WINDOW_XQB_FLASH = "CACHE_KEY_WINDOW_XQB_FLASH";
inline constexpr const char* CARD_ARENA_IMAGE_DIR = "/image/ui/gamecenter/";
inline constexpr const char* CACHE_KEY_QB_SKILL = "cache_key_qb_skill";
inline constexpr const char* CACHE_KEY_UNIT_SKILL = "cache_key_unit_skill";
inline constexpr const char* CACHE_KEY_SPHERE = "cache_key_sphere";
