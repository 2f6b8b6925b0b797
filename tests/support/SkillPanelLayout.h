/*
 * Defines a constant table of named layout rows and the plain struct that shapes them; there is no
 * code to run and no state to set up.
 */
#pragma once
// The layout entries of a unit detail screen's skill panels, as its layout
// files give them: shared by the panel tests and the page benchmark.
namespace skillpanels {

// The table fills this struct by position, so adding or reordering members changes what the
// numbers in the existing rows mean.
struct LayoutEntry {
    const char* name;
    float x, y, w, h;
    int id;
};
// Being inline, the array is one object shared by the sources that include it. The names are
// distinct and are data: a spelling such as "phisical_attack" must stay as it stands for a lookup
// by that name to work.
inline const LayoutEntry kLayout[] = {
    {"skill_headline_base", 0, 0, 600, 50, 0},
    {"skill_headline_bg", 0, 0, 600, 50, 0},
    {"skill_headline_title", 10, 5, 100, 40, 0},
    {"phisical_attack", 400, 10, 20, 20, 0},
    {"magical_attack", 450, 10, 20, 20, 0},
    {"phisical_attack_label", 400, 32, 40, 12, 0},
    {"magical_attack_label", 450, 32, 40, 12, 0},
    {"skill_headline_name_label", 0, 10, 200, 30, 20},
    {"skill_headline_level", 500, 5, 30, 20, 0},
    {"skill_headline_level_label", 530, 5, 30, 20, 0},
    {"skill_headline_exp_bar", 500, 30, 80, 6, 0},
    {"skill_headline_line2", 0, 48, 600, 2, 0},
    {"skill_equip_headline_base", 0, 0, 600, 60, 0},
    {"equip_headline_title", 10, 5, 60, 20, 0},
    {"sphere_thum", 20, 10, 40, 40, 0},
    {"skill_headline_equip_label", 70, 10, 300, 30, 20},
    {"skill_headline_equip_btn", 480, 10, 100, 40, 0},
    {"skill_headline_btn_line", 0, 58, 600, 2, 0},
    {"skill_headline_none_btn_line", 0, 58, 600, 2, 0},
    {"skill_icon", 10, 5, 30, 30, 0},
    {"skill_desc_base", 0, 0, 600, 40, 0},
    {"skill_desc_un_btn_line", 50, 5, 500, 30, 20},
    {"skill_desc_use_btn_line", 50, 5, 400, 30, 20},
    {"detail_separator_line_3", 10, 0, 580, 2, 0},
    {"detail_separator_btn_line", 10, 0, 400, 2, 0},
    {"detail_separator_line_2", 5, 0, 590, 4, 0},
};

}  // namespace skillpanels
