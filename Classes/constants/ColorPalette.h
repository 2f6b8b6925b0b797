/*
 * Gives the shared colours compile-time names, each made of three parts in the order red, green,
 * blue, with no alpha part. As inline constants they are one object each in the whole program, and
 * being constexpr they are ready before any static initialisation runs.
 */
#pragma once
#include "base/Types.h"

// The shared colour palette. Entries with equal values stay separate names:
// each carries its own meaning for the screens that draw with it.

inline constexpr engine::Color3B COLOR_BLACK{0, 0, 0};
inline constexpr engine::Color3B COLOR_WHITE{255, 255, 255};
inline constexpr engine::Color3B COLOR_ORANGE{255, 165, 0};
inline constexpr engine::Color3B COLOR_DEEP_RED{230, 30, 0};
inline constexpr engine::Color3B COLOR_SKY_BLUE{35, 211, 255};
inline constexpr engine::Color3B COLOR_RED{255, 0, 0};
// Full green; the CSS colour called green is 0, 128, 0, so the two do not match.
inline constexpr engine::Color3B COLOR_GREEN{0, 255, 0};
inline constexpr engine::Color3B COLOR_BLUE{0, 0, 255};
inline constexpr engine::Color3B COLOR_DARK_GOLD{181, 140, 57};
inline constexpr engine::Color3B COLOR_YELLOW{255, 255, 0};
inline constexpr engine::Color3B COLOR_KHAKI{209, 189, 90};
inline constexpr engine::Color3B COLOR_LIGHT_YELLOW{255, 255, 192};
inline constexpr engine::Color3B COLOR_SLATE{122, 138, 165};
inline constexpr engine::Color3B COLOR_DARK_GREY{96, 96, 96};
inline constexpr engine::Color3B COLOR_NEAR_BLACK{32, 32, 32};
// The same three numbers as COLOR_ORANGE: comparing colours cannot tell which name was used, and a
// change here leaves the other as it is.
inline constexpr engine::Color3B COLOR_CAPTION_ORANGE{255, 165, 0};
inline constexpr engine::Color3B COLOR_AQUA{16, 240, 190};
inline constexpr engine::Color3B COLOR_VIOLET{224, 124, 255};
// The NAME entries are softer tones than the plain names: NAME_RED is 253, 126, 117 against 255,
// 0, 0, and NAME_WHITE is 220, 234, 245, so the prefix must not be dropped.
inline constexpr engine::Color3B COLOR_NAME_GREY{204, 204, 204};
inline constexpr engine::Color3B COLOR_NAME_RED{253, 126, 117};
inline constexpr engine::Color3B COLOR_NAME_BLUE{151, 200, 255};
inline constexpr engine::Color3B COLOR_NAME_GREEN{187, 253, 155};
inline constexpr engine::Color3B COLOR_NAME_YELLOW{253, 241, 199};
inline constexpr engine::Color3B COLOR_NAME_WHITE{220, 234, 245};
inline constexpr engine::Color3B COLOR_NAME_PURPLE{223, 204, 250};
inline constexpr engine::Color3B COLOR_PALE_YELLOW{246, 242, 169};
inline constexpr engine::Color3B COLOR_PALE_BLUE{155, 204, 247};
inline constexpr engine::Color3B COLOR_SUN_YELLOW{255, 220, 72};
inline constexpr engine::Color3B COLOR_PEACH{241, 187, 140};
inline constexpr engine::Color3B COLOR_PALE_VIOLET{203, 164, 245};
inline constexpr engine::Color3B COLOR_SPHERE_HEADLINE{161, 251, 251};
inline constexpr engine::Color3B COLOR_SKILL_HEADLINE{219, 210, 179};
inline constexpr engine::Color3B COLOR_SKILL_TEXT{90, 91, 77};
inline constexpr engine::Color3B COLOR_DETAIL_TEXT{65, 69, 61};
inline constexpr engine::Color3B COLOR_CREAM{255, 236, 185};
inline constexpr engine::Color3B COLOR_OLIVE{181, 176, 92};
inline constexpr engine::Color3B COLOR_LIGHT_GOLD{253, 218, 122};
// Equal to COLOR_CREAM; a new tone for both takes two edits.
inline constexpr engine::Color3B COLOR_CREAM_2{255, 236, 185};
inline constexpr engine::Color3B COLOR_LEVEL_ORANGE{253, 132, 1};
inline constexpr engine::Color3B COLOR_LEADER_SKILL_TEXT{198, 198, 168};
