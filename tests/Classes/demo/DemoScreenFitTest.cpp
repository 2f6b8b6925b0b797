// The demo layouts on the smallest view the host shows them on: every frame
// smaller than 1136 pixels high gets the 640x960 view, whose footer covers
// its bottom. The controls a player taps stand between the header strip and
// the footer there, and the back button leaves the title's first letters to
// the title plate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DemoPictures.h"
#include "ui/LayoutCacheList.h"

namespace {

constexpr float kSmallViewHeight = 960;

std::string demoFile(const std::string& sub) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/../demo/base/" + sub;
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The controls of a demo layout by name.
std::map<std::string, engine::Rect> layout(const std::string& name) {
    std::map<std::string, engine::Rect> out;
    std::istringstream lines(readText(demoFile("src/layout/" + name)));
    std::string line;
    while (std::getline(lines, line)) {
        engine::RefPtr<LayoutControl> control = engine::adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
        if (control) out[control->name] = control->rect;
    }
    EXPECT_FALSE(out.empty()) << name;
    return out;
}

float bottom(const engine::Rect& r) { return r.origin.y + r.size.height; }

float footerTop() {
    const auto footer = layout("footer/Footer.csv");
    const auto base = footer.find("footer_base");
    EXPECT_NE(base, footer.end());
    return base == footer.end() ? 0 : kSmallViewHeight - base->second.size.height;
}

float headerBottom() {
    const auto header = layout("header/HomeHeader.csv");
    const auto base = header.find("header_base");
    EXPECT_NE(base, header.end());
    return base == header.end() ? 0 : bottom(base->second);
}

TEST(DemoScreenFit, TheControlsAPlayerTapsStandAboveTheFooterOfTheSmallView) {
    const float footer = footerTop();
    ASSERT_GT(footer, 0);
    const struct {
        const char* layout;
        std::vector<std::string> controls;
    } cases[] = {
        {"home/Home.csv",
         {"reel_menu_area", "unit_frame_0", "unit_frame_1", "unit_frame_2", "unit_frame_3", "unit_frame_4",
          "menu_btn", "info_btn", "mail_btn", "book_btn"}},
        {"sort/SortFilterBase.csv", {"decide_btn", "clip_area", "scroll_area"}},
        // The present box's rows, and its dialog's buttons before any growth.
        {"mail/MailList.csv", {"clip_area", "scroll_area", "scroll_bar"}},
        {"mail/MailDetail.csv", {"present_receive_btn", "present_back_btn", "present_center_btn", "present_detail_frame"}},
    };
    for (const auto& c : cases) {
        const auto controls = layout(c.layout);
        for (const std::string& name : c.controls) {
            const auto it = controls.find(name);
            ASSERT_NE(it, controls.end()) << c.layout << " lacks " << name;
            EXPECT_LE(bottom(it->second), footer) << c.layout << ": " << name << " reaches under the footer";
        }
    }
}

TEST(DemoScreenFit, TheSortDialogsTabsAndPlateStandBelowTheHeaderStrip) {
    const float header = headerBottom();
    ASSERT_GT(header, 0);
    const auto controls = layout("sort/SortFilterBase.csv");
    for (const char* name : {"tab_sort", "tab_filter", "ui_area", "ui_left_btn", "clip_area"}) {
        const auto it = controls.find(name);
        ASSERT_NE(it, controls.end()) << name;
        EXPECT_GE(it->second.origin.y, header) << name << " lies under the header strip";
    }
    // The page's rows start inside the scrolled area.
    const float top = controls.at("clip_area").origin.y;
    for (const char* name : {"sort/UnitSort.csv", "sort/UnitFilter.csv", "sort/UnitSummonFilter.csv", "sort/ArmsSort.csv",
                             "sort/ArmsFilter.csv", "sort/ArmsCreateFilter.csv", "sort/ArmsSkillSort.csv",
                             "sort/ArmsSkillFilter.csv"})
        for (const auto& [control, rect] : layout(name))
            if (control.size() > 5 && (control.compare(control.size() - 5, 5, "_area") == 0 || control == "sort_type_btn"))
                EXPECT_GE(rect.origin.y, top) << name << ": " << control;
}

// The dialogs draw their own sub-header over the screen's (57, 175, 68
// high): the two tabs stand below it, side by side in the function plate's
// row, right of the plate (drawn on a layer above theirs) and its button.
TEST(DemoScreenFit, TheSortDialogsTabsStandBesideThePlateBelowTheSubHeader) {
    const float subHeaderBottom = 175 + 68;
    const auto controls = layout("sort/SortFilterBase.csv");
    const engine::Rect plate = controls.at("ui_area");
    const engine::Rect button = controls.at("ui_left_btn");
    const engine::Rect sort = controls.at("tab_sort");
    const engine::Rect filter = controls.at("tab_filter");
    // The plate is drawn 5 wider on each side.
    const float plateRight = plate.origin.x + plate.size.width + 5;
    EXPECT_LE(button.origin.x + button.size.width, plateRight) << "the button leaves its plate";
    for (const engine::Rect& tab : {sort, filter}) {
        EXPECT_GE(tab.origin.y, subHeaderBottom);
        EXPECT_GE(tab.origin.y, plate.origin.y);
        EXPECT_LE(bottom(tab), bottom(plate));
        EXPECT_GE(tab.origin.x, plateRight) << "under the plate";
        EXPECT_LE(tab.origin.x + tab.size.width, 640 - 40);
    }
    EXPECT_LE(sort.origin.x + sort.size.width, filter.origin.x) << "the tabs overlap";
}

// The puzzles hide the header and the footer and load their layouts as they
// are on every view: each control, the menu and the reset or delete button
// among them, stands inside the small view.
TEST(DemoScreenFit, ThePuzzlesControlsStandInsideTheSmallView) {
    for (const char* name : {"minigame/MiniGameCommonLayout.csv", "minigame/MiniGameFifteenPuzzle.csv",
                             "minigame/MiniGamePassWard.csv", "minigame/MiniGameMenu.csv"})
        for (const auto& [control, rect] : layout(name)) {
            EXPECT_GE(rect.origin.y, 0) << name << ": " << control;
            EXPECT_LE(bottom(rect), kSmallViewHeight) << name << ": " << control << " reaches under the view's bottom";
        }
}

// The sub-header's plate starts at x 57 and its title 68 further in; the
// back button stands at x 5.
TEST(DemoScreenFit, TheBackButtonEndsBeforeTheTitleBegins) {
    std::vector<demodata::Sheet> sheets;
    std::string why;
    ASSERT_TRUE(demodata::parseSheets(readText(demoFile("sheets.src.txt")), &sheets, &why)) << why;
    int found = 0;
    for (const demodata::Sheet& sheet : sheets)
        for (const demodata::Picture& frame : sheet.frames)
            if (frame.name == "btn_back1.png" || frame.name == "btn_back2.png") {
                ++found;
                EXPECT_LE(5 + frame.width, 57 + 68) << frame.name << " covers the title's first letters";
            }
    EXPECT_EQ(found, 2);
}

}  // namespace
